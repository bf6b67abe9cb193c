#include "engine/ui/HitTester.h"

#include <gtest/gtest.h>

#include <vector>

namespace gw {
namespace {

TEST(HitTesterTest, TopMostCandidateDecides) {
    const std::vector<HitCandidate> list = {
        {{0, 0, 1280, 720}, -1, false}, // backdrop image, receives nothing
        {{100, 100, 200, 100}, 1, true}, // button 1
        {{150, 120, 200, 100}, 2, true}, // button 2, drawn over part of button 1
        {{600, 300, 100, 100}, 3, false}, // disabled button
        {{900, 0, 380, 720}, -1, false}, // window backdrop over the right side
        {{1000, 100, 100, 50}, 4, true},  // a button in that window
        {{0, 600, 50, 50}, 5, true},
    };
    struct Case {
        float x, y;
        int expected;
    } cases[] = {
        {110, 110, 1},  // only button 1
        {200, 150, 2},  // overlap: the later one is on top
        {320, 150, 2},  // only button 2
        {650, 350, -1}, // disabled button swallows the touch
        {950, 50, -1},  // the window backdrop blocks what is under it
        {1050, 120, 4}, // the window's own button
        {50, 650, 5},   // on the border
        {500, 500, -1}, // only the backdrop
        {-5, -5, -1},   // off screen
    };
    for (const Case& c : cases) EXPECT_EQ(HitTester::pick(list, c.x, c.y), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(HitTester::top(list, 650, 350), 3) << "the disabled button is what is there";
    EXPECT_EQ(HitTester::top(list, 500, 500), 0);
    EXPECT_EQ(HitTester::top(list, -5, -5), -1);
}

TEST(HitTesterTest, EmptyListHitsNothing) { EXPECT_EQ(HitTester::pick({}, 10, 10), -1); }

} // namespace
} // namespace gw
