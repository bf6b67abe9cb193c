/*
 * Checks the layout arithmetic without an engine or scene: a rectangle is placed in its parent by
 * anchors, pivot, position and size, and then converted to screen pixels. Layout counts y upward
 * from the bottom-left, while the screen counts it downward from the top-left, so expected values
 * differ between the two.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

const UIRect kCanvas{0, 0, 1280, 720};

struct PlaceCase {
    const char* name;
    RectSpec spec;
    UIRect expected;
};

// Size is the anchor span plus the size delta, and the pivot lands at the anchor point plus the
// position. For the bottom-right case the pivot is at (1280 - 60, 0 + 40) = (1220, 40), and taking
// off half of 80 x 40 gives the corner (1180, 20).
TEST(RectLayoutTest, PlacesByAnchorsPivotAndPosition) {
    const PlaceCase cases[] = {
        {"centred box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {540, 310, 200, 100}},
        {"pinned top-left by its corner", {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}}, {20, 640, 100, 50}},
        {"pinned bottom-right, pivot centre", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-60, 40}, {80, 40}}, {1180, 20, 80, 40}},
        {"stretched full screen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0, 1280, 720}},
        {"stretched with 10 unit margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {10, 10, 1260, 700}},
        {"stretched along the top edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, {0, 640, 1280, 80}},
        {"shrunk below zero is empty", {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {-10, -10}}, {5, 5, 0, 0}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(RectLayout::place(kCanvas, c.spec), c.expected) << c.name;
    }
}

TEST(RectLayoutTest, ChildFollowsItsParent) {
    const UIRect parent = RectLayout::place(kCanvas, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {300, 200}});
    const UIRect child = RectLayout::place(parent, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
    EXPECT_EQ(parent, (UIRect{970, 510, 300, 200}));
    EXPECT_EQ(child, (UIRect{970, 510, 50, 50}));
}

TEST(RectLayoutTest, CanvasScalesTheReferenceResolution) {
    EXPECT_FLOAT_EQ(RectLayout::scaleFactor(1280, 720, 1280, 720, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(RectLayout::scaleFactor(2560, 1440, 1280, 720, 0.5f), 2.0f);
    // A wider phone: width matches at 0, height at 1, the geometric blend between.
    EXPECT_FLOAT_EQ(RectLayout::scaleFactor(2560, 720, 1280, 720, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(RectLayout::scaleFactor(2560, 720, 1280, 720, 1.0f), 1.0f);
    // The width ratio is 2 and the height ratio 1, so the even blend is sqrt(2 * 1), not 1.5.
    EXPECT_NEAR(RectLayout::scaleFactor(2560, 720, 1280, 720, 0.5f), 1.41421f, 1e-4f);
    // A screen without width falls back to scale 1.
    EXPECT_FLOAT_EQ(RectLayout::scaleFactor(0, 720, 1280, 720, 0.5f), 1.0f);
}

TEST(RectLayoutTest, ScreenRectsAreInPixelsFromTheTopLeft) {
    const float scale = 1.5f; // 1920 x 1080 screen
    const UIRect canvas = RectLayout::canvasRect(1920, 1080, scale);
    EXPECT_EQ(canvas, (UIRect{0, 0, 1280, 720}));
    // 100 x 50 in the top-left corner of the layout is at the top of the screen.
    const UIRect topLeft = RectLayout::place(canvas, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}});
    EXPECT_EQ(RectLayout::toScreen(topLeft, 1080, scale), (UIRect{0, 0, 150, 75}));
    const UIRect bottomRight = RectLayout::place(canvas, {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50}});
    // In canvas units the box starts at x 1180, so 1180 * 1.5 = 1770, and its top edge is at 1080
    // - 50 * 1.5 = 1005.
    EXPECT_EQ(RectLayout::toScreen(bottomRight, 1080, scale), (UIRect{1770, 1005, 150, 75}));
}

} // namespace
} // namespace gw
