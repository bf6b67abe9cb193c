#pragma once
// TweenTrack: the timing of one tween, independent of what it drives. It runs from
// `from` to `to` over a duration in integer nanoseconds, so a 1 s track advanced by
// 60 frames of 16,666,667 ns ends on exactly the 60th frame. The caller decides which
// clock (scaled or real) feeds advance().

#include "engine/tween/Easing.h"

#include <cstdint>

namespace gw {

class TweenTrack {
public:
    TweenTrack() = default;
    // `seconds` <= 0 (or NaN) makes a track that ends on its first advance().
    TweenTrack(float from, float to, double seconds, Ease ease = kDefaultEase);

    // Adds `deltaNs` (negative counts as 0) and returns true once the track has ended.
    bool advance(int64_t deltaNs);

    // Progress in [0, 1] before easing.
    float progress() const;
    // The eased value; exactly `to` once ended.
    float value() const;
    bool finished() const { return elapsedNs_ >= durationNs_; }

    float from() const { return from_; }
    float to() const { return to_; }
    Ease ease() const { return ease_; }
    int64_t durationNs() const { return durationNs_; }
    int64_t elapsedNs() const { return elapsedNs_; }

    static int64_t secondsToNs(double seconds);

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
    Ease ease_ = kDefaultEase;
    int64_t durationNs_ = 0;
    int64_t elapsedNs_ = 0;
};

// Offset curve of a rotation punch for progress t in [0, 1]: 0 at both ends, a first swing
// of about 0.8 towards +1 early on, then damped swings back and forth. Multiply by the
// punch amount.
float punchCurve(float t);

} // namespace gw
