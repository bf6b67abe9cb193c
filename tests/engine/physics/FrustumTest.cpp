/*
 * Builds a view frustum from a camera pose and tests boxes against it, one table row at a time.
 * The 60 degrees are the vertical angle, and the width follows from the 16:9 aspect ratio.
 */
#include "engine/physics/Frustum.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// A camera at 2 m looking down +z, turned 90 degrees to look down +x in the second half.
TEST(FrustumTest, BoundsInsideTheViewAreVisibleAndOthersAreNot)
{
    const glm::quat ahead(1, 0, 0, 0);
    const glm::quat right = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    struct Case {
        glm::quat rotation;
        glm::vec3 center;
        float half;
        bool visible;
        const char* what;
    };
    const Case cases[] = {
        {ahead, {0, 2, 10}, 0.5f, true, "straight ahead"},
        {ahead, {0, 2, -10}, 0.5f, false, "behind"},
        {ahead, {0, 2, 0.05f}, 0.01f, false, "closer than the near plane"},
        {ahead, {0, 2, 120}, 0.5f, false, "beyond the far plane"},
        {ahead, {30, 2, 10}, 0.5f, false, "far to the right (60 degree view, 16:9)"},
        {ahead, {9.9f, 2, 10}, 0.3f, true, "near the right edge: the view is wider than it is tall"},
        {ahead, {11, 2, 10}, 0.3f, false, "just past the right edge"},
        {ahead, {0, 9, 10}, 0.5f, false, "above the view"},
        {ahead, {0, 7, 10}, 2.0f, true, "a big box straddling the top plane"},
        {right, {10, 2, 0}, 0.5f, true, "ahead once turned"},
        {right, {0, 2, 10}, 0.5f, false, "to the left once turned"},
    };
    // At 10 m the view reaches 10 * tan(30) = 5.8 m up and 5.8 * 16 / 9 = 10.3 m sideways. So a
    // box at x = 9.6 to 10.2 is seen and one at 10.7 to 11.3 is not.
    for (const Case& c : cases) {
        Frustum f = Frustum::fromCamera({0, 2, 0}, c.rotation, 60.0f, 16.0f / 9.0f, 0.3f, 100.0f);
        EXPECT_EQ(f.intersects(c.center - glm::vec3(c.half), c.center + glm::vec3(c.half)), c.visible) << c.what;
    }
}

} // namespace
} // namespace gw
