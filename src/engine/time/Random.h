#pragma once
// Random: the engine's one generator, seeded from the command line (--seed). Tests queue
// the next draws with queueInt/queueFloat so that every random branch can be reached: a
// queued value is returned as it is by the next draw of its kind.

#include <cstdint>
#include <deque>
#include <random>

namespace gw {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int rangeInt(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float rangeFloat(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value() { return rangeFloat(0.f, 1.f); }

    void queueInt(int v) { ints_.push_back(v); }
    void queueFloat(float v) { floats_.push_back(v); }
    void clearQueue() { ints_.clear(); floats_.clear(); }

private:
    std::mt19937_64 gen_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

// The static face of the current engine's RandomSource.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

} // namespace gw
