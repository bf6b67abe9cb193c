/*
 * Maps progress t to eased progress for a chosen curve, and converts curves to and from text.
 * evaluateEase() settles both ends itself and passes only values strictly between 0 and 1 to the
 * formulas, some of which miss 0 or 1 slightly at the ends. Names are normalised before the
 * lookup, so several spellings reach one curve.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace gw {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabola pieces that meet at 1: the first gives 7.5625 / (2.75 * 2.75) = 1 at t = 1 / 2.75,
// and the second dips to 0.75 at t = 1.5 / 2.75 before it reaches 1 again. The later dips go down
// to 0.9375 and 0.984375.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inPower(float t, int power) {
    float r = 1.0f;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

// The in curve turned about the centre: t = 0.25 with power 2 gives 1 - 0.75 * 0.75 = 0.4375.
float outPower(float t, int power) { return 1.0f - inPower(1.0f - t, power); }

float inOutPower(float t, int power) {
    // Both halves give 0.5 at t = 0.5, so they join; power 2 gives 0.125 at 0.25 and 0.875 at
    // 0.75.
    if (t < 0.5f) return 0.5f * inPower(2.0f * t, power);
    return 1.0f - 0.5f * inPower(2.0f - 2.0f * t, power);
}

float evaluateInterior(Ease ease, float t) {
    constexpr float back = 1.70158f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inPower(t, 2);
    case Ease::OutQuad: return outPower(t, 2);
    case Ease::InOutQuad: return inOutPower(t, 2);
    case Ease::InCubic: return inPower(t, 3);
    case Ease::OutCubic: return outPower(t, 3);
    case Ease::InOutCubic: return inOutPower(t, 3);
    case Ease::InQuart: return inPower(t, 4);
    case Ease::OutQuart: return outPower(t, 4);
    case Ease::InOutQuart: return inOutPower(t, 4);
    case Ease::InQuint: return inPower(t, 5);
    case Ease::OutQuint: return outPower(t, 5);
    case Ease::InOutQuint: return inOutPower(t, 5);
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(t * kPi));
    // Near t = 0 this gives about 0.001, so the exact 0 has to come from evaluateEase().
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    // Negative below about t = 0.63, where 2.70158 * t is less than 1.70158, so callers must
    // accept results outside 0 to 1.
    case Ease::InBack: return t * t * ((back + 1.0f) * t - back);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((back + 1.0f) * u + back) + 1.0f;
    }
    case Ease::InOutBack: {
        const float s = back * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic:
        // Swings around 1 while the power shrinks the swing: at t = 0.15 the sine is 1 and the
        // result about 1.35.
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    }
    // A value that matches no case above is treated as linear.
    return t;
}

struct EaseNameEntry {
    std::string_view name;
    Ease ease;
};

// Names must be stored as parseEase() leaves them: lower case, no separators, no leading "ease".
// The order is free, since the search goes by name.
constexpr std::array<EaseNameEntry, 27> kEaseNames{{
    {"linear", Ease::Linear},
    {"inquad", Ease::InQuad}, {"outquad", Ease::OutQuad}, {"inoutquad", Ease::InOutQuad},
    {"incubic", Ease::InCubic}, {"outcubic", Ease::OutCubic}, {"inoutcubic", Ease::InOutCubic},
    {"inquart", Ease::InQuart}, {"outquart", Ease::OutQuart}, {"inoutquart", Ease::InOutQuart},
    {"inquint", Ease::InQuint}, {"outquint", Ease::OutQuint}, {"inoutquint", Ease::InOutQuint},
    {"insine", Ease::InSine}, {"outsine", Ease::OutSine}, {"inoutsine", Ease::InOutSine},
    {"inexpo", Ease::InExpo}, {"outexpo", Ease::OutExpo}, {"inoutexpo", Ease::InOutExpo},
    {"incirc", Ease::InCirc}, {"outcirc", Ease::OutCirc}, {"inoutcirc", Ease::InOutCirc},
    {"inback", Ease::InBack}, {"outback", Ease::OutBack}, {"inoutback", Ease::InOutBack},
    {"outbounce", Ease::OutBounce},
    {"outelastic", Ease::OutElastic},
}};

// Indexed by the numeric value of Ease, so the order must follow the enum.
constexpr std::array<std::string_view, 27> kDisplayNames{
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeOutBounce",
    "easeOutElastic",
};

} // namespace

float evaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f; // also catches NaN
    if (t >= 1.0f) return 1.0f;
    return evaluateInterior(ease, t);
}

std::optional<Ease> parseEase(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (char c : name) {
        if (c == '_' || c == '-' || c == ' ') continue;
        // The cast matters because std::tolower has undefined behaviour for most negative values.
        key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // "Ease_In-Out Quad" is "easeinoutquad" by now and becomes "inoutquad". A bare "ease" is kept
    // and matches nothing.
    if (key.starts_with("ease") && key != "ease") key.erase(0, 4);
    for (const EaseNameEntry& e : kEaseNames) {
        if (e.name == key) return e.ease;
    }
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // A negative value wraps to a huge index and so falls back to "linear" as well.
    return i < kDisplayNames.size() ? kDisplayNames[i] : std::string_view("linear");
}

} // namespace gw
