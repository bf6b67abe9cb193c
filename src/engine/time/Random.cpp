/*
 * Draws random numbers, taking a queued value first and turning to the generator only when the
 * queue of that kind is empty.
 */
#include "engine/time/Random.h"

#include "engine/core/Engine.h"

namespace gw {

int RandomSource::rangeInt(int minInclusive, int maxExclusive) {
    if (!ints_.empty()) {
        // A queued value is not checked against the range and leaves the generator's sequence
        // untouched.
        int v = ints_.front();
        ints_.pop_front();
        return v;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends: 0 and 3 become 0 to 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float RandomSource::rangeFloat(float minInclusive, float maxInclusive) {
    if (!floats_.empty()) {
        float v = floats_.front();
        floats_.pop_front();
        return v;
    }
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<double> d(0.0, 1.0);
    // A double just below 1 can round to 1.0f here, so maxInclusive is reachable.
    return minInclusive + static_cast<float>(d(gen_)) * (maxInclusive - minInclusive);
}

int Random::Range(int minInclusive, int maxExclusive) { return Engine::current().random().rangeInt(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Engine::current().random().rangeFloat(minInclusive, maxInclusive); }
float Random::value() { return Engine::current().random().value(); }

} // namespace gw
