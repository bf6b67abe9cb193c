/*
 * Checks the easing functions as pure input and output, with no engine or clock. The tests that
 * must hold for a whole family of curves loop over one shared list, while exact shapes are checked
 * at chosen points. Names are turned back into curves as well, since parseEase accepts several
 * spellings.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gw {
namespace {

// A curve is covered by the looping tests just when it is listed here, so a new one has to be
// added by hand.
constexpr Ease kAll[] = {
    Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint, Ease::OutQuint,
    Ease::InOutQuint, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InExpo, Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, Ease::InBack, Ease::OutBack,
    Ease::InOutBack, Ease::OutBounce, Ease::OutElastic,
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(easeName(e)));
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f);
        EXPECT_EQ(evaluateEase(e, -3.0f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 7.0f), 1.0f);
        EXPECT_EQ(evaluateEase(e, std::nanf("")), 0.0f);
        // Continuous at the ends: no jump just inside.
        EXPECT_NEAR(evaluateEase(e, 1e-4f), 0.0f, 0.02f);
        // The slack of 0.02 is needed by the circular curves: at this point InCirc is still about
        // sqrt(0.0002) = 0.014 below 1.
        EXPECT_NEAR(evaluateEase(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

TEST(Easing, KnownShapes) {
    struct Case { Ease ease; float t; float expected; };
    // Worked values: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and OutExpo at 0.5 is 1 -
    // 2^-5.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f},      // 4 t^3
        {Ease::InOutCubic, 0.75f, 0.9375f},      // symmetric
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Easing, NonOvershootingCurvesRiseMonotonically) {
    for (Ease e : kAll) {
        // The Back and Elastic curves pass beyond the ends and Bounce falls back between its hops,
        // so a steady rise is not expected of them.
        if (e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack || e == Ease::OutElastic ||
            e == Ease::OutBounce) continue;
        SCOPED_TRACE(std::string(easeName(e)));
        float previous = 0.0f;
        for (int i = 1; i <= 200; ++i) {
            const float v = evaluateEase(e, static_cast<float>(i) / 200.0f);
            EXPECT_GE(v, previous - 1e-6f);
            previous = v;
        }
    }
}

TEST(Easing, NamesRoundTripAndAcceptCommonSpellings) {
    for (Ease e : kAll) {
        EXPECT_EQ(parseEase(easeName(e)), e) << easeName(e);
    }
    EXPECT_EQ(parseEase("easeInOutCubic"), Ease::InOutCubic);
    EXPECT_EQ(parseEase("inOutCubic"), Ease::InOutCubic);
    EXPECT_EQ(parseEase("ease_in_out_cubic"), Ease::InOutCubic);
    EXPECT_EQ(parseEase("LINEAR"), Ease::Linear);
    EXPECT_FALSE(parseEase("wobbly").has_value());
    EXPECT_FALSE(parseEase("").has_value());
    // With the "ease" prefix taken off nothing is left to name a curve, so the result is empty, as
    // for an unknown word.
    EXPECT_FALSE(parseEase("ease").has_value());
}

} // namespace
} // namespace gw
