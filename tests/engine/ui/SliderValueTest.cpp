/*
 * Checks the slider's number logic on its own, with no widget or scene. A value is rounded if
 * whole numbers are asked for, then clamped to the range, and setters report whether the stored
 * value changed. The same constraint applies at construction and after a change of range or
 * rounding.
 */
#include "engine/ui/SliderValue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gw {
namespace {

// Rounding comes before clamping: 90.7 becomes 91 and then 90. Bounds given as 10 and 0 act as
// 0..10, so 20 ends at 10.
TEST(SliderValueTest, ClampsAndRoundsAndReportsChanges) {
    struct Case {
        const char* name;
        float min, max;
        bool whole;
        float start, set;
        float expected;
        bool changed;
    } cases[] = {
        {"inside the range", 0, 100, false, 10, 42.5f, 42.5f, true},
        {"above the maximum", 0, 100, false, 10, 150, 100, true},
        {"below the minimum", 15, 90, false, 20, -3, 15, true},
        {"whole numbers round to nearest", 15, 90, true, 20, 25.4f, 25, true},
        {"whole numbers round half up", 15, 90, true, 20, 25.5f, 26, true},
        {"whole numbers then clamp", 15, 90, true, 20, 90.7f, 90, true},
        {"same value is no change", 0, 1, false, 0.5f, 0.5f, 0.5f, false},
        {"rounding to the same value is no change", 0, 10, true, 3, 3.2f, 3, false},
        {"clamping to the same value is no change", 0, 10, false, 10, 11, 10, false},
        {"range set upside down still holds", 10, 0, false, 5, 20, 10, true},
        {"not a number is ignored", 0, 10, false, 5, NAN, 5, false},
    };
    for (const Case& c : cases) {
        SliderValue s(c.min, c.max, c.whole, c.start);
        EXPECT_EQ(s.setValue(c.set), c.changed) << c.name;
        EXPECT_FLOAT_EQ(s.value(), c.expected) << c.name;
    }
}

TEST(SliderValueTest, StartingValueIsConstrained) {
    EXPECT_FLOAT_EQ(SliderValue(0, 1, false, 7).value(), 1.0f);
    EXPECT_FLOAT_EQ(SliderValue(0, 10, true, 2.6f).value(), 3.0f);
}

TEST(SliderValueTest, ChangingTheRangeReconstrainsTheValue) {
    SliderValue s(0, 100, false, 80);
    EXPECT_TRUE(s.setMaxValue(50));
    EXPECT_FLOAT_EQ(s.value(), 50);
    // The result tells whether the value moved, not whether the bound did: 50 already fits 10..50.
    EXPECT_FALSE(s.setMinValue(10));
    EXPECT_FLOAT_EQ(s.value(), 50);
    s.setValue(12.6f);
    EXPECT_TRUE(s.setWholeNumbers(true));
    EXPECT_FLOAT_EQ(s.value(), 13);
}

TEST(SliderValueTest, NormalizedValue) {
    SliderValue s(10, 30, false, 15);
    // (15 - 10) / (30 - 10) = 0.25.
    EXPECT_FLOAT_EQ(s.normalized(), 0.25f);
    EXPECT_TRUE(s.setNormalized(0.5f));
    EXPECT_FLOAT_EQ(s.value(), 20);
    s.setNormalized(2);
    EXPECT_FLOAT_EQ(s.value(), 30);
    // A range of zero width has no meaningful fraction, and 0 is expected instead of the result of
    // 0 / 0.
    EXPECT_FLOAT_EQ(SliderValue(5, 5, false, 5).normalized(), 0.0f);
}

} // namespace
} // namespace gw
