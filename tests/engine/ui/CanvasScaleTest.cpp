#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Screen pixels per canvas unit for a 1280 x 720 reference.
TEST(CanvasScaleTest, MatchModesOnEveryAspect) {
    struct Case {
        ScreenMatchMode mode;
        float w, h, scale;
    } cases[] = {
        {ScreenMatchMode::Expand, 1280, 720, 1.0f},
        {ScreenMatchMode::Expand, 2560, 1440, 2.0f},
        {ScreenMatchMode::Expand, 400, 700, 0.3125f},   // portrait: the width decides
        {ScreenMatchMode::Expand, 2560, 720, 1.0f},     // very wide: the height decides
        {ScreenMatchMode::Shrink, 400, 700, 700.0f / 720.0f},
        {ScreenMatchMode::Shrink, 2560, 720, 2.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 2560, 720, 1.41421f},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.screenMatchMode = c.mode;
        EXPECT_NEAR(canvas.scaleFactorFor(c.w, c.h), c.scale, 1e-4f) << static_cast<int>(c.mode) << " " << c.w << "x" << c.h;
        // Expand keeps the whole reference rectangle on screen.
        if (c.mode == ScreenMatchMode::Expand) {
            EXPECT_LE(1280.0f * canvas.scaleFactorFor(c.w, c.h), c.w + 1e-3f);
            EXPECT_LE(720.0f * canvas.scaleFactorFor(c.w, c.h), c.h + 1e-3f);
        }
    }
}

} // namespace
} // namespace gw
