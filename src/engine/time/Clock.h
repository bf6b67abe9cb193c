#pragma once
// Clock: the engine's clocks, in 64-bit integer nanoseconds so that delays end on the frame
// they should (a 2 s delay started on frame 0 of a 60 Hz run fires on frame 120; summing
// floats, or even doubles, frame by frame misses it by one).
//
// Scaled time follows timeScale (0 freezes it); unscaled ("real") time advances by the
// frame's real duration whatever the scale. Headless runs use a fixed real frame of
// kHeadlessFrameNs, so both clocks are deterministic there.

#include <cstdint>

namespace gw {

inline constexpr int64_t kNsPerSecond = 1'000'000'000;
inline constexpr int64_t kHeadlessFrameNs = 16'666'667;  // 1/60 s, rounded up
inline constexpr int64_t kDefaultFixedStepNs = 20'000'000;  // physics step, 50 Hz
inline constexpr int64_t kMaxFrameNs = 333'333'333;  // longer real frames are clamped

inline int64_t secondsToNs(double seconds) {
    return static_cast<int64_t>(seconds * static_cast<double>(kNsPerSecond) + (seconds >= 0 ? 0.5 : -0.5));
}
inline double nsToSeconds(int64_t ns) { return static_cast<double>(ns) / static_cast<double>(kNsPerSecond); }

class Clock {
public:
    // Advances both clocks by one frame of `realNs` (clamped to kMaxFrameNs).
    void advance(int64_t realNs);
    // Marks a level load: timeSinceLevelLoad counts from here.
    void markLevelLoad() { levelLoadNs_ = scaledNs_; }

    int64_t scaledNs() const { return scaledNs_; }
    int64_t unscaledNs() const { return unscaledNs_; }
    int64_t deltaNs() const { return deltaNs_; }
    int64_t unscaledDeltaNs() const { return unscaledDeltaNs_; }
    int64_t levelLoadNs() const { return levelLoadNs_; }
    int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused (kept at the old value).
    bool setTimeScale(float scale);

    int64_t fixedStepNs() const { return fixedStepNs_; }
    void setFixedStepNs(int64_t ns) { if (ns > 0) fixedStepNs_ = ns; }
    // Fixed steps due this frame (scaled time); call once per frame after advance().
    int takeFixedSteps();
    // While fixed steps run, the step's own delta is reported as deltaTime.
    void setInFixedStep(bool on) { inFixedStep_ = on; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    int64_t scaledNs_ = 0;
    int64_t unscaledNs_ = 0;
    int64_t deltaNs_ = 0;
    int64_t unscaledDeltaNs_ = 0;
    int64_t levelLoadNs_ = 0;
    int64_t frameCount_ = 0;
    int64_t fixedAccumulatorNs_ = 0;
    int64_t fixedStepNs_ = kDefaultFixedStepNs;
    float timeScale_ = 1.f;
    bool inFixedStep_ = false;
};

// The static face of the current engine's Clock, in seconds.
class Time {
public:
    static float deltaTime();           // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();                // scaled seconds since start
    static double timeAsDouble();
    static float unscaledTime();
    static float timeSinceLevelLoad();  // scaled
    static float realtimeSinceStartup();// real
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static int64_t frameCount();
};

} // namespace gw
