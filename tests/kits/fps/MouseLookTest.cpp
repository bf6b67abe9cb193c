/*
 * Drives the look control of the test level's player rig by calling Look and pitchLimits directly,
 * with no simulated mouse input. Pitch is read back from the control and from the view direction
 * of Main Camera, while yaw is read from the facing of FPS Player, because the two angles turn
 * different objects.
 */
#include "kits/fps/MouseLook.h"

#include "game_state/PlayerPref.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class MouseLookTest : public FpsLevelTest {
protected:
    void SetUp() override {
        loadLevel();  // the rig's look control has the start pose limits -360 and 360
        frames(1);
        look = object("FPS Camera")->GetComponent<MouseLook>().get();
    }
    MouseLook* look = nullptr;
};

TEST_F(MouseLookTest, PitchStaysWithin85DegreesWhateverTheLimitsSay) {
    look->Look({0.f, 100000.f});
    EXPECT_FLOAT_EQ(look->rotationX, 85.f);
    glm::vec3 fwd = object("Main Camera")->transform().forward();
    EXPECT_GT(fwd.y, 0.99f);
    EXPECT_GT(fwd.z, 0.f) << "the view never tips over the top";
    look->Look({0.f, -300000.f});
    EXPECT_FLOAT_EQ(look->rotationX, -85.f);

    struct Case {
        float minX, maxX, lo, hi;
    };
    // Each side is cut to 85 degrees on its own, so -90..10 becomes -85..10, while limits given in
    // reverse order, 50..-50, fall back to the full -85..85.
    for (Case c : {Case{-360, 360, -85, 85}, Case{-30, 40, -30, 40}, Case{-90, 10, -85, 10}, Case{50, -50, -85, 85}}) {
        look->minimumX = c.minX;
        look->maximumX = c.maxX;
        float lo = 0, hi = 0;
        look->pitchLimits(lo, hi);
        EXPECT_EQ(lo, c.lo) << c.minX << ".." << c.maxX;
        EXPECT_EQ(hi, c.hi) << c.minX << ".." << c.maxX;
    }
}

TEST_F(MouseLookTest, YawTurnsThePlayerAndSpeedFollowsSensitivityAndZoom) {
    PlayerPref::Sensitivity = 0.05f;
    const float speed = look->lookSpeed();
    EXPECT_FLOAT_EQ(speed, look->baseSpeed + 0.05f);
    const float degrees = speed * MouseLook::kDegreesPerSpeedPoint;
    look->Look({100.f, 0.f});
    EXPECT_NEAR(look->rotationY, 100.f * degrees, 1e-4f);
    glm::vec3 fwd = object("FPS Player")->transform().forward();
    EXPECT_NEAR(fwd.x, std::sin(glm::radians(100.f * degrees)), 1e-4f);

    PlayerPref::IsZoom = true;
    PlayerPref::Fov = 15;
    // Zoom scales the whole speed, sensitivity included, by Fov / normalFov.
    EXPECT_FLOAT_EQ(look->lookSpeed(), speed * 15.f / look->normalFov);
    EXPECT_LT(look->lookSpeed(), speed);
}

} // namespace
} // namespace gw::test
