// The dog scene: eat, bark, run at the intro camera, bite, and end the intro.
#include "enemies/attackers/DogEating.h"

#include "enemies/attackers/AttackerScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Clock.h"
#include "mission/intro/FlythroughCameraController.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace gw {
namespace {

// Each row changes the eating time or the object that is named, and the later steps must follow
// from both.
struct DogCase {
    float timestop;        // seconds of eating
    const char* flyingAt;  // what FlyingCAmera names: the camera, or its rig
};

class DogEatingTest : public test::AttackerScene, public ::testing::WithParamInterface<DogCase> {
protected:
    // The intro controller sits on the camera, a child of the rig, so a dog given the rig has to
    // find it further down. The other dog begins inactive, so that the test can see this one
    // switch it on.
    DogEatingTest() {
        rig = engine.scenes().createObject("FlyingCamera");
        camera = engine.scenes().createObject("Camera");
        camera->SetParent(rig);
        camera->transform().setPosition({0, 1.5f, 0});
        intro = camera->AddComponent<FlythroughCameraController>();
        rig->wake();
        otherDog = engine.scenes().createObject("OtherDog");
        otherDog->SetActive(false);
    }
    // Runs until `t` scaled seconds after the dog started.
    void until(double t) {
        while (Time::timeAsDouble() - started < t) frames(1);
    }

    GameObject* rig = nullptr;
    GameObject* camera = nullptr;
    GameObject* otherDog = nullptr;
    FlythroughCameraController* intro = nullptr;
    double started = 0.0;
};

TEST_P(DogEatingTest, EatsBarksRunsAtTheCameraBitesAndEndsTheIntro) {
    const DogCase& k = GetParam();
    GameObject* o = place("attacker_dog", {0, 0, 12});
    auto* dog = o->GetComponent<DogEating>().get();
    dog->Target_ = Ref<GameObject>(camera);
    dog->OtherDog = Ref<GameObject>(otherDog);
    // Text other than "camera" selects the rig.
    dog->FlyingCAmera = Ref<GameObject>(std::string(k.flyingAt) == "camera" ? camera : rig);
    dog->timestop = k.timestop;
    Ref<GameObject> self(o);
    frames(1);
    // Read after the first frame, the one in which the dog starts, so the times below count from
    // its start and not from when it was placed.
    started = Time::timeAsDouble();
    EXPECT_EQ(played("dog_eating"), 1);
    EXPECT_TRUE(otherDog->activeSelf());

    // Each step is checked 0.05 s before and after it is due, three frames either way at 60 a
    // second.
    until(k.timestop - 0.05);
    EXPECT_EQ(played("dog_bark"), 0);
    until(k.timestop + 0.05);
    EXPECT_EQ(played("dog_bark"), 1);
    EXPECT_FALSE(dog->Dog_eatingSound->isPlaying());
    EXPECT_TRUE(dog->Dog_Barking->isPlaying());

    // The run begins 2.5 s after the bark. With 1 s of eating that makes the bark at 1 s, the run
    // at 3.5 s, the bite at 4.5 s and the end at 5 s; with 0.25 s each comes 0.75 s sooner.
    const double run = k.timestop + 2.5;
    until(run - 0.05);
    EXPECT_NEAR(o->transform().position().z, 12.f, 0.05f) << "still eating where it was";
    until(run + 0.05);
    ASSERT_TRUE(dog->agr);
    // Height is left out of the comparison, since the camera hangs at 1.5 m while the dog runs on
    // the floor.
    EXPECT_EQ(dog->agr->destination().x, 0.f);
    EXPECT_EQ(dog->agr->destination().z, 0.f);

    until(run + 0.95);
    EXPECT_EQ(played("dog_bite"), 0);
    EXPECT_LT(o->transform().position().z, 11.f) << "running at the camera";
    until(run + 1.05);
    EXPECT_EQ(played("dog_bite"), 1);
    EXPECT_FALSE(dog->Dog_Barking->isPlaying());

    until(run + 1.45);
    // Checked through the Ref, as the dog removes itself in the step that ends the intro and the
    // raw pointers must not be used after that.
    ASSERT_TRUE(self);
    EXPECT_FALSE(intro->introEnded());
    until(run + 1.55);
    EXPECT_TRUE(intro->introEnded()) << "the dog's last step ends the intro";
    EXPECT_FALSE(self);
}

// The short second row shows that the later steps are timed from the end of eating, not from fixed
// moments.
INSTANTIATE_TEST_SUITE_P(Scenes, DogEatingTest,
                         ::testing::Values(DogCase{1.f, "camera"}, DogCase{0.25f, "camera"}, DogCase{1.f, "rig"}));

} // namespace
} // namespace gw
