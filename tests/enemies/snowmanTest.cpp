/*
 * Checks when a snowman shows itself, how it turns towards its target and what makes it explode.
 * Each frame it measures the distance to its target and whether it is on screen, and from these
 * sets its behaviour, which the animator on its child follows through the "hidden" parameter. A
 * suspension touching it while it is shown replaces it with an explosion. The tests steer this by
 * turning the camera, moving the car and either calling the trigger method or driving a collider
 * in.
 */
#include "enemies/snowman.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "support/TestEngine.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

namespace gw {
namespace {

// The camera at the origin looks along +Z at the snowman 30 m ahead; "Car" is what it
// watches. Wheel and Suspension stand off to the side until a test moves them.
const char* kSlope = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "Car", "transform": {"position": [0, 0, 20]}},
  {"name": "Snowman", "transform": {"position": [0, 0, 30]},
   "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 1.5},
                  {"type": "snowman", "targetObj": "@/Car", "exploderObj": "#fps_explosion"}],
   "children": [{"name": "Body", "components": [{"type": "MeshRenderer", "shape": "sphere"},
                                                {"type": "Animator", "stateSet": "snowman"}]}]},
  {"name": "colSuspension", "transform": {"position": [50, 0, 30]}, "components": [{"type": "BoxCollider"}]},
  {"name": "colSuspension", "transform": {"position": [52, 0, 30]}, "components": [{"type": "BoxCollider"}]},
  {"name": "Wheel", "transform": {"position": [54, 0, 30]}, "components": [{"type": "BoxCollider"}]}
]})";

class SnowmanTest : public test::EngineTest {
protected:
    void SetUp() override {
        loadScene(kSlope);
        // These raw pointers are good for as long as the snowman exists. After an explosion and a
        // frame, the tests count objects by name and leave the pointers alone.
        snow = object("Snowman")->GetComponent<snowman>().get();
        body = object("Body")->GetComponent<Animator>().get();
        // The camera is turned away before the first frame, because the car already stands 10 m
        // from the snowman and looking at it would bring it up at once.
        lookAtSnowman(false);
        frames(1);
    }
    void lookAtSnowman(bool toward) {
        object("Main Camera")->transform().setRotation(
            toward ? glm::quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
    }
    // Puts the car on the line between camera and snowman: 10 m gives z = 20, 100 m gives z = -70,
    // behind the camera.
    void carAt(float metresFromSnowman) { object("Car")->transform().setPosition({0, 0, 30 - metresFromSnowman}); }
    // Meets both conditions for popping up. A failed ASSERT leaves just this helper and not the
    // test that called it.
    void show() {
        lookAtSnowman(true);
        carAt(10);
        frames(1);
        ASSERT_EQ(snow->behaviour, "idle");
    }
    // Picks the k-th root of that name, as two suspensions share one; an index beyond the last
    // makes at() throw.
    Collider& collider(const char* name, int k = 0) {
        std::vector<GameObject*> found;
        for (const auto& r : engine.scenes().activeScene()->roots())
            if (r->name() == name) found.push_back(r.get());
        return *found.at(static_cast<std::size_t>(k))->GetComponent<BoxCollider>();
    }
    int count(const char* name) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& r : engine.scenes().activeScene()->roots()) n += r->name() == name;
        return n;
    }

    snowman* snow = nullptr;
    Animator* body = nullptr;
};

TEST_F(SnowmanTest, PopsUpOnScreenAndNearAndHidesOnlyWhenOffScreenAndFar) {
    struct Step {
        bool onScreen;
        float distance;
        const char* behaviour;
    };
    // The order matters, as each step starts from the state the last one left. Off screen at 10 m
    // is "hidden" in the first step but "idle" in the fifth, since by then the snowman has come
    // up.
    const Step steps[] = {
        {false, 10, "hidden"},  // off-screen within 60 stays hidden
        {true, 61, "hidden"},   // on screen but too far
        {true, 60, "idle"},     // on screen within 60 (60 counts) pops up
        {true, 100, "idle"},    // far but still seen
        {false, 10, "idle"},    // off-screen but near
        {false, 60, "idle"},
        {false, 60.5f, "hidden"},  // off-screen and beyond 60
        {true, 5, "idle"},
    };
    EXPECT_EQ(snow->behaviour, "hidden");
    EXPECT_TRUE(body->GetBool("hidden"));
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "on screen " << s.onScreen << ", " << s.distance << " m");
        lookAtSnowman(s.onScreen);
        carAt(s.distance);
        frames(1);
        EXPECT_EQ(snow->isVisible, s.onScreen);
        EXPECT_NEAR(snow->n, s.distance, 1e-3f);
        EXPECT_EQ(snow->behaviour, s.behaviour);
        EXPECT_EQ(body->GetBool("hidden"), std::string(s.behaviour) == "hidden");
    }
}

TEST_F(SnowmanTest, SwingsTowardTheTargetAboutTheVerticalAxisOnly) {
    object("Car")->transform().setPosition({10, 0, 30});  // due +X of the snowman, same height
    // Starts the swing from a known 0 degrees, whatever the setup frame did to the rotation.
    object("Snowman")->transform().setRotation(glm::quat(1, 0, 0, 0));
    frames(1);
    // A frame of 1/60 s covers 5/60 of the remaining angle: 90 / 12 = 7.5 degrees.
    EXPECT_NEAR(object("Snowman")->transform().eulerAngles().y, 90.f * 5.f / 60.f, 0.05f) << "5 x frame time of the way";
    object("Car")->transform().setPosition({10, 8, 30});  // and above it
    // Each frame leaves 11/12 of the angle, so after these 120 about 0.002 degrees remain, well
    // inside the tolerance.
    frames(120);
    const glm::vec3 e = object("Snowman")->transform().eulerAngles();
    EXPECT_NEAR(e.y, 90.f, 0.1f);
    // Shifts the angle into the range around zero, so that a tiny negative tilt reported as
    // 359.9999 counts as -0.0001 and not as a full turn.
    EXPECT_NEAR(std::fmod(e.x + 180.f, 360.f) - 180.f, 0.f, 1e-3f);
    EXPECT_NEAR(std::fmod(e.z + 180.f, 360.f) - 180.f, 0.f, 1e-3f);
}

TEST_F(SnowmanTest, AFrameLongerThanAFifthOfASecondTurnsItOntoTheTargetNotPastIt) {
    object("Car")->transform().setPosition({10, 0, 30});
    object("Snowman")->transform().setRotation(glm::quat(1, 0, 0, 0));
    // The fraction would be 5/3, which without a limit of 1 would swing it to 150 degrees.
    engine.clock().setTimeScale(20.f);  // a scaled frame of 1/3 s: 5 x that is more than the whole way
    frames(1);
    EXPECT_NEAR(object("Snowman")->transform().eulerAngles().y, 90.f, 0.05f);
}

TEST_F(SnowmanTest, OnlyASuspensionTouchingAShownSnowmanMakesItExplode) {
    snow->OnTriggerEnter(collider("colSuspension"));
    frames(1);
    EXPECT_EQ(count("Snowman"), 1) << "hidden: no explosion";
    EXPECT_EQ(count("Explosion"), 0);
    show();
    // Wheel carries the same kind of collider as the suspensions; what sets it apart is its name
    // and place.
    snow->OnTriggerEnter(collider("Wheel"));
    frames(1);
    EXPECT_EQ(count("Explosion"), 0);

    // The position is copied now because the snowman is gone by the time it is compared.
    const glm::vec3 at = object("Snowman")->transform().position();
    snow->OnTriggerEnter(collider("colSuspension", 0));
    snow->OnTriggerEnter(collider("colSuspension", 1));  // both wheels in the same step
    // Checked before any frame runs: the explosion appears at once, and the second touch finds a
    // snowman that has already exploded.
    EXPECT_EQ(count("Explosion"), 1) << "one explosion";
    frames(1);
    EXPECT_EQ(count("Snowman"), 0);
    ASSERT_EQ(count("Explosion"), 1);
    EXPECT_LT(glm::distance(object("Explosion")->transform().position(), at), 1e-4f);
}

TEST_F(SnowmanTest, ASuspensionDrivenIntoTheTriggerSetsItOff) {
    show();
    GameObject* suspension = collider("colSuspension").gameObject();
    // Starting at x = 50, 40 steps of 1.5 m are enough to pass the snowman at x = 0. One step is
    // half the width of the 3 m trigger, so the box cannot jump across it between frames.
    for (int f = 0; f < 40 && count("Snowman") == 1; ++f) {
        glm::vec3 p = suspension->transform().position();
        p.x -= 1.5f;
        suspension->transform().setPosition(p);
        frames(1);
    }
    EXPECT_EQ(count("Snowman"), 0);
    EXPECT_EQ(count("Explosion"), 1);
}

TEST_F(SnowmanTest, AnExplodedSnowmanDoesNotComeBack) {
    show();
    snow->explode({0, 0, 0});
    // Six seconds give a delayed return ample time to show up.
    frames(6 * 60);
    EXPECT_EQ(count("Snowman"), 0);
    EXPECT_EQ(count("Explosion"), 1);
}

TEST_F(SnowmanTest, ResetHidesItAgain) {
    show();
    // A second of frames lets the animator follow the parameter into its idle state, so the reset
    // has something to undo.
    frames(60);
    EXPECT_EQ(body->currentStateName(), "snowman_idle");
    snow->reset();
    EXPECT_EQ(snow->behaviour, "hidden");
    EXPECT_TRUE(body->GetBool("hidden"));
    // No frame runs after the reset, so it must put the animator into this state itself and not
    // leave it to the next update.
    EXPECT_EQ(body->currentStateName(), "snowman_hide");
}

} // namespace
} // namespace gw
