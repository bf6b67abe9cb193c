/*
 * Keeps time as integer nanoseconds in Clock, and lets Time convert it to seconds for callers.
 * Each frame, advance() must run before takeFixedSteps(), which spends the scaled time it
 * accumulated.
 */
#include "engine/time/Clock.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>

namespace gw {

void Clock::advance(int64_t realNs) {
    if (realNs < 0) realNs = 0;
    if (realNs > kMaxFrameNs) realNs = kMaxFrameNs;
    unscaledDeltaNs_ = realNs;
    // Scale 1 skips the trip through double. At 0.5, a frame of 16666667 ns gives 8333333.5,
    // rounded to 8333334.
    deltaNs_ = timeScale_ == 1.f ? realNs
                                 : static_cast<int64_t>(std::llround(static_cast<double>(realNs) * timeScale_));
    unscaledNs_ += unscaledDeltaNs_;
    scaledNs_ += deltaNs_;
    fixedAccumulatorNs_ += deltaNs_;
    ++frameCount_;
}

bool Clock::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f) {
        Log::warning("Time: refused time scale {} (must be finite and not negative)", scale);
        return false;
    }
    timeScale_ = scale;
    return true;
}

int Clock::takeFixedSteps() {
    int steps = 0;
    while (fixedAccumulatorNs_ >= fixedStepNs_ && steps < 8) {
        fixedAccumulatorNs_ -= fixedStepNs_;
        ++steps;
    }
    // With 20 ms steps, a 333333333 ns frame runs 8 steps (160 ms), and the other 173333333 ns are
    // discarded.
    if (steps == 8) fixedAccumulatorNs_ = 0;  // too far behind: drop the rest rather than spiral
    return steps;
}

namespace {
Clock& clock() { return Engine::current().clock(); }
}

float Time::deltaTime() {
    const Clock& c = clock();
    return static_cast<float>(nsToSeconds(c.inFixedStep() ? c.fixedStepNs() : c.deltaNs()));
}
float Time::unscaledDeltaTime() { return static_cast<float>(nsToSeconds(clock().unscaledDeltaNs())); }
float Time::time() { return static_cast<float>(nsToSeconds(clock().scaledNs())); }
double Time::timeAsDouble() { return nsToSeconds(clock().scaledNs()); }
float Time::unscaledTime() { return static_cast<float>(nsToSeconds(clock().unscaledNs())); }
float Time::timeSinceLevelLoad() {
    const Clock& c = clock();
    // Subtracts in nanoseconds first, so a short time since the load stays precise however long
    // the run.
    return static_cast<float>(nsToSeconds(c.scaledNs() - c.levelLoadNs()));
}
float Time::realtimeSinceStartup() { return static_cast<float>(nsToSeconds(clock().unscaledNs())); }
float Time::timeScale() { return clock().timeScale(); }
void Time::setTimeScale(float scale) { clock().setTimeScale(scale); }
float Time::fixedDeltaTime() { return static_cast<float>(nsToSeconds(clock().fixedStepNs())); }
// Rounding absorbs float error: 0.02f becomes exactly 20000000 ns. Results of zero or less are
// ignored.
void Time::setFixedDeltaTime(float seconds) { clock().setFixedStepNs(secondsToNs(seconds)); }
int64_t Time::frameCount() { return clock().frameCount(); }

} // namespace gw
