#pragma once
// Easing curves for tweens. Each maps progress t in [0, 1] to an eased fraction with
// f(0) = 0 and f(1) = 1 exactly (Back and Elastic overshoot in between). Progress outside
// [0, 1] is clamped first.
//
// The default curve of a tween that names none is Ease::OutExpo: fast start, soft landing,
// which suits gauges and counters that should settle visibly on their final value.

#include <optional>
#include <string_view>

namespace gw {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    OutBounce,
    OutElastic,
};

inline constexpr Ease kDefaultEase = Ease::OutExpo;

// Eased fraction for progress t (clamped to [0, 1]).
float evaluateEase(Ease ease, float t);

// Names as scene files and scripts write them: "linear", "easeInOutCubic", "easeOutExpo", ...
// (case-insensitive; the "ease" prefix is optional). Empty when the name is unknown.
std::optional<Ease> parseEase(std::string_view name);
std::string_view easeName(Ease ease);

} // namespace gw
