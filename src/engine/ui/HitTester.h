#pragma once
// HitTester: which widget a pointer or touch at a screen point reaches.
//
// Candidates are listed in draw order (later ones are drawn on top). The top-most candidate
// under the point decides: a panel background above a button blocks it, as on screen. The
// decider gives its `receiver` when it currently accepts input, and nothing otherwise (a
// disabled button under the finger swallows the touch, it does not pass it through).

#include "engine/ui/UIRect.h"

#include <span>

namespace gw {

struct HitCandidate {
    UIRect rect;          // screen pixels
    int receiver = -1;    // caller's index of the widget that takes the input, -1 for none
    bool accepts = false; // receiver is interactable right now
    bool touchOnly = false; // on a canvas the mouse passes through
};

class HitTester {
public:
    // The receiver hit at (px, py) in screen pixels, or -1.
    static int pick(std::span<const HitCandidate> candidates, float px, float py);
    // The index of the top-most candidate under (px, py), whether it accepts or not, or -1.
    static int top(std::span<const HitCandidate> candidates, float px, float py);
};

} // namespace gw
