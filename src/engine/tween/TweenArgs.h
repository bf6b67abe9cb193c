#pragma once
// What a value tween does: run a float from `from` to `to` over `seconds`, calling
// `onUpdate(float value)` on every step and `onComplete()` at the end, both by method name
// on the component that started the tween.

#include "engine/tween/Easing.h"

#include <string>

namespace gw {

enum class TweenTime {
    Scaled, // follows the time scale: frozen at time scale 0
    Real,   // real time: runs on while the game is frozen (menus, windows)
};

struct ValueTweenArgs {
    float from = 0.0f;
    float to = 1.0f;
    float seconds = 1.0f;
    Ease ease = kDefaultEase;
    TweenTime time = TweenTime::Scaled;
    std::string onUpdate;   // published method taking one float; empty: none
    std::string onComplete; // published method taking no arguments; empty: none
};

} // namespace gw
