/*
 * Holds elapsed time in whole nanoseconds and derives progress and the eased value from it; only
 * advance() moves the time. Also provides the damped curve that punches use.
 */
#include "engine/tween/TweenTrack.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace gw {

TweenTrack::TweenTrack(float from, float to, double seconds, Ease ease)
    : from_(from), to_(to), ease_(ease), durationNs_(secondsToNs(seconds)) {}

int64_t TweenTrack::secondsToNs(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, gives 0 too.
    if (!(seconds > 0.0)) return 0;
    constexpr double kMaxSeconds = 1.0e9; // about 31 years: plenty, and far from overflow
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    return static_cast<int64_t>(std::llround(seconds * 1.0e9));
}

bool TweenTrack::advance(int64_t deltaNs) {
    if (deltaNs > 0 && !finished()) {
        // Compares with the time left instead of adding first, so a huge delta cannot overflow:
        // with 10 ns left, a delta of 25 lands exactly on the duration.
        elapsedNs_ = (deltaNs > durationNs_ - elapsedNs_) ? durationNs_ : elapsedNs_ + deltaNs;
    }
    return finished();
}

float TweenTrack::progress() const {
    if (finished()) return 1.0f;
    return static_cast<float>(static_cast<double>(elapsedNs_) / static_cast<double>(durationNs_));
}

float TweenTrack::value() const {
    if (finished()) return to_;
    return from_ + (to_ - from_) * evaluateEase(ease_, progress());
}

float punchCurve(float t) {
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const float decay = (1.0f - t) * (1.0f - t);
    // Five half waves that cross zero at every fifth of the way. At t = 0.3 the sine is -1 and the
    // decay 0.49, giving -0.49.
    return decay * std::sin(t * std::numbers::pi_v<float> * 5.0f);
}

} // namespace gw
