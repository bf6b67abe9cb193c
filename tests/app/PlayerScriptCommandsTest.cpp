/*
 * Checks the script commands that aim the player's view and place objects, on a small rig loaded
 * from JSON before each test. The run helper executes a script, plays the frames it asks for and
 * returns the driver's failure text, empty on success. The tests then compare the weapon camera's
 * world position and forward direction with the target, which covers the yaw and pitch of the
 * parents together.
 */
#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/fps/MouseLook.h"
#include "support/TestEngine.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace gw::test {
namespace {

// A player rig as the kit builds it: yaw on the player, pitch on "FPS Camera", the weapon
// camera riding on it, eyes 0.7 m above the capsule centre.
class PlayerScriptCommandsTest : public EngineTest {
protected:
    void SetUp() override {
        loadScene(R"({"objects": [
            {"name": "FPS Player", "transform": {"position": [0, 1, 0]}, "children": [
              {"name": "FPS Camera", "transform": {"position": [0, 0.7, 0]},
               "components": [{"type": "MouseLook", "minimumX": -60, "maximumX": 60}], "children": [
                {"name": "Weapon Camera"}]}]},
            {"name": "Target"}]})");
        frames(1);
    }
    std::string run(const std::string& text) {
        ScriptDriver driver(engine);
        if (!driver.load("player.gws", text)) return driver.failure();
        while (true) {
            int64_t n = 0;
            if (!driver.runUntilFrames(n)) return driver.failure();
            frames(static_cast<int>(n));
            if (driver.finished() && n == 0) return "";
        }
    }
    // At the start this is (0, 1.7, 0): the player's height of 1 plus the camera's 0.7.
    glm::vec3 eye() { return object("Weapon Camera")->transform().position(); }
    glm::vec3 view() { return object("Weapon Camera")->transform().forward(); }
};

TEST_F(PlayerScriptCommandsTest, AimTurnsTheWeaponCameraOntoTheTarget) {
    // Targets at height 1.7 are level with the eye and need yaw alone; the others also need pitch,
    // down for 0.2 and up for 3. Each aim starts from the direction the previous one left.
    const glm::vec3 targets[] = {{0, 1.7f, 5}, {4, 1.7f, 0}, {-3, 0.2f, -4}, {2, 3.f, 2}, {0.5f, 1.7f, -8}};
    for (glm::vec3 at : targets) {
        object("Target")->transform().setPosition(at);
        ASSERT_EQ(run("aim Target\nframes 2\n"), "") << at.x << "," << at.y << "," << at.z;
        // A dot product of 0.9999 between unit vectors allows an error of about 0.8 degrees.
        EXPECT_GT(glm::dot(view(), glm::normalize(at - eye())), 0.9999f) << at.x << "," << at.y << "," << at.z;
    }
}

TEST_F(PlayerScriptCommandsTest, AimKeepsThePitchLimits) {
    // 38.3 m above the eye and 1 m ahead calls for a pitch of about 88.5 degrees, well past the
    // limit of 60 set in the scene.
    object("Target")->transform().setPosition({0.f, 40.f, 1.f});
    ASSERT_EQ(run("aim Target\n"), "");
    EXPECT_FLOAT_EQ(object("FPS Camera")->GetComponent<MouseLook>()->rotationX, 60.f);
}

TEST_F(PlayerScriptCommandsTest, PlaceMovesTheObjectAndTheViewComesWithIt) {
    object("Target")->transform().setPosition({10.f, 1.7f, 10.f});
    // The player ends at the target's x with the eye at 1 + 0.7 = 1.7, the target's height, so the
    // expected view is straight along +z.
    ASSERT_EQ(run("place \"/FPS Player\" 10 1 4.5\naim /Target\nframes 1\n"), "");
    EXPECT_EQ(object("FPS Player")->transform().position(), glm::vec3(10.f, 1.f, 4.5f));
    EXPECT_GT(glm::dot(view(), glm::vec3(0, 0, 1)), 0.9999f);
}

TEST_F(PlayerScriptCommandsTest, BadLinesStopTheRunSayingWhy) {
    struct Case { const char* script; const char* said; };
    const Case cases[] = {
        {"place /Nowhere 1 2 3\n", "Nowhere"},
        {"place /Target 1 two 3\n", "'two' is not a number of metres"},
        {"place /Target 1 2\n", "place"},
        {"aim /Nowhere\n", "Nowhere"},
        {"place /Target 0 1.7 0\naim /Target\n", "is where the weapon camera is"},
    };
    // The second run, after the arrow, is evaluated only when the check fails, to show the actual
    // text.
    for (const Case& c : cases) EXPECT_NE(run(c.script).find(c.said), std::string::npos) << c.script << " -> " << run(c.script);

    // The look control is still in place here, so the message is about the weapon camera. Once
    // both are renamed, the look control is the one reported.
    object("Weapon Camera")->setName("Elsewhere");
    EXPECT_NE(run("aim /Target\n").find("no \"Weapon Camera\""), std::string::npos);
    object("FPS Camera")->setName("Elsewhere");
    EXPECT_NE(run("aim /Target\n").find("no look control on \"FPS Camera\""), std::string::npos);
}

} // namespace
} // namespace gw::test
