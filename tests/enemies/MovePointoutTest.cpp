/*
 * Runs a marker through forty half swings and checks its height at the end of each, so an error
 * that grew from swing to swing would show.
 */
#include "enemies/MovePointout.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gw {
namespace {

class MovePointoutTest : public test::EngineTest {};

TEST_F(MovePointoutTest, BobsFiveMetresDownAndUpEveryQuarterSecondWithoutDrifting) {
    loadScene(R"({"objects": [{"name": "Marker", "transform": {"position": [3, 2, -4]},
                               "components": [{"type": "MovePointout"}]}]})");
    Transform& t = object("Marker")->transform();
    frames(1);  // it starts here
    float lo = 100.f, hi = -100.f;
    for (int half = 1; half <= 40; ++half) {
        // 15 frames of 1/60 s make the quarter second of one half.
        for (int f = 0; f < 15; ++f) {
            frames(1);
            lo = std::min(lo, t.position().y);
            hi = std::max(hi, t.position().y);
            ASSERT_FLOAT_EQ(t.position().x, 3.f);
            ASSERT_FLOAT_EQ(t.position().z, -4.f);
        }
        // Odd halves end at the bottom, 2 - 5 = -3, and even halves back at the starting height of
        // 2.
        ASSERT_NEAR(t.position().y, half % 2 ? -3.f : 2.f, 1e-4f) << "after half " << half;
    }
    EXPECT_NEAR(lo, -3.f, 1e-4f);
    EXPECT_NEAR(hi, 2.f, 1e-4f);
    const MovePointout* m = object("Marker")->GetComponent<MovePointout>().get();
    // Half 40 ended at the top, so the two ends are already swapped for half 41.
    EXPECT_NEAR(m->from_value, 2.f, 1e-4f) << "the next half has begun, from the top";
    EXPECT_NEAR(m->to_value, -3.f, 1e-4f);
}

} // namespace
} // namespace gw
