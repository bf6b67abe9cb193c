/*
 * Moves a progress value between 0 and 1 through a delay and then a timed run. moveIn and moveOut
 * set the phase and the wait, and step does the rest; the snap calls skip it all.
 */
#include "kits/panels/PanelTrack.h"

#include <algorithm>

namespace gw {

namespace {
// Frame steps summed in floats miss the end by a hair; this much is arrival.
constexpr float kArrived = 1e-4f;
} // namespace

float PanelTrack::eased() const {
    // Half-way, u is 0.5 and the result is 1 - 0.125 = 0.875.
    const float u = 1.0f - progress_;
    return 1.0f - u * u * u;
}

void PanelTrack::snapIn() {
    phase_ = PanelPhase::In;
    progress_ = 1.0f;
    wait_ = 0.0f;
}

void PanelTrack::snapOut() {
    phase_ = PanelPhase::Out;
    progress_ = 0.0f;
    wait_ = 0.0f;
}

void PanelTrack::moveIn() {
    if (phase_ == PanelPhase::MovingIn) return;
    // Turning back at 0.4 rises from 0.4; from In or Out it starts at 0.
    if (phase_ != PanelPhase::MovingOut) progress_ = 0.0f;
    phase_ = PanelPhase::MovingIn;
    wait_ = std::max(0.0f, inDelay);
}

void PanelTrack::moveOut() {
    if (phase_ == PanelPhase::MovingOut || phase_ == PanelPhase::Out) return;
    phase_ = PanelPhase::MovingOut;
    wait_ = std::max(0.0f, outDelay);
}

bool PanelTrack::step(float seconds) {
    if (phase_ != PanelPhase::MovingIn && phase_ != PanelPhase::MovingOut) return false;
    seconds = std::max(0.0f, seconds);
    // Time left after the delay counts towards the move: a 0.25 step against a wait of 0.1 moves
    // by 0.15.
    if (wait_ > 0.0f) {
        const float used = std::min(wait_, seconds);
        wait_ -= used;
        seconds -= used;
        if (wait_ > 0.0f) return false;
    }
    if (phase_ == PanelPhase::MovingIn) {
        // A duration of zero or less arrives at once and avoids the division.
        progress_ = inSeconds > 0.0f ? progress_ + seconds / inSeconds : 1.0f;
        if (progress_ < 1.0f - kArrived) return false;
        progress_ = 1.0f;
        phase_ = PanelPhase::In;
        return false;
    }
    progress_ = outSeconds > 0.0f ? progress_ - seconds / outSeconds : 0.0f;
    if (progress_ > kArrived) return false;
    progress_ = 0.0f;
    phase_ = PanelPhase::Out;
    return true;
}

} // namespace gw
