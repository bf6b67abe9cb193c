#pragma once
// PanelTrack: the timeline of one panel moving in and out, free of any scene object.
//
// Progress runs from 0 (out: off its edge, transparent, hidden) to 1 (in: at its place,
// opaque). Moving in raises it over `inSeconds`, moving out lowers it over `outSeconds`, both
// after an optional delay. Seconds are whatever the caller steps with; panels step in real
// time so windows still move while the game is frozen. A move asked for half-way through the
// opposite move turns back from where the panel is.
//
// The eased progress (cubic ease-out, so a panel arrives gently and leaves by speeding up)
// gives the slide offset factor (1 - eased: 1 = a full edge distance away) and the alpha.

namespace gw {

enum class PanelPhase { Out, MovingIn, In, MovingOut };

class PanelTrack {
public:
    float inSeconds = 0.35f;
    float outSeconds = 0.35f;
    float inDelay = 0.0f;
    float outDelay = 0.0f;

    PanelPhase phase() const { return phase_; }
    float progress() const { return progress_; }
    float eased() const;

    // Places the panel at once (no animation).
    void snapIn();
    void snapOut();

    // Begin moving. moveIn() from Out starts at 0; a replay of an arrived panel starts at 0
    // again; moveIn() while already moving in keeps going (no restart).
    void moveIn();
    void moveOut();

    // Advance by `seconds` (>= 0). Returns true on the step the panel arrives Out, when its
    // owner hides it.
    bool step(float seconds);

private:
    PanelPhase phase_ = PanelPhase::In;
    float progress_ = 1.0f;
    float wait_ = 0.0f;
};

} // namespace gw
