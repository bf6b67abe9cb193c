// The ambusher: idle until its target comes within reach, then one scream, and gone.
#include "enemies/attackers/AttackonCamera.h"

#include "enemies/attackers/AttackerScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "game_state/PlayerPref.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

class AttackonCameraTest : public test::AttackerScene {
protected:
    // The target is assigned and moved 30 m from the default spot before the first frame, so the
    // ambusher starts with a valid target that is well out of reach.
    AttackonCamera* ambusher(glm::vec3 at = {0, 0, 10}) {
        GameObject* o = place("attacker_ambusher", at);
        auto* a = o->GetComponent<AttackonCamera>().get();
        a->Target_ = Ref<GameObject>(player);
        player->transform().setPosition({0, 0, -20});
        frames(1);
        return a;
    }
    // The target straight ahead of the ambusher at `metres`, at its height.
    void targetAt(const AttackonCamera& a, float metres) {
        // Only x differs between the two, so the straight-line distance is exactly metres.
        const glm::vec3 p = a.transform().position();
        player->transform().setPosition({p.x + metres, p.y, p.z});
    }
    // The Animator sits one level down, on a child that is also named "Zombie". An unset Zombie
    // field gives nullptr, but the child itself must exist.
    static Animator* model(const AttackonCamera& a) {
        return a.Zombie ? a.Zombie->transform().Find("Zombie")->gameObject()->GetComponent<Animator>().get() : nullptr;
    }
};

TEST_F(AttackonCameraTest, WaitsIdleThenScreamsOnceAndIsGoneTwoSecondsLater) {
    AttackonCamera* a = ambusher();
    ASSERT_TRUE(a->Zombie);
    EXPECT_EQ(a->Zombie->name(), "Zombie");
    ASSERT_NE(model(*a), nullptr);
    EXPECT_EQ(model(*a)->currentStateName(), "Zombie Idle");
    EXPECT_EQ(a->behavior, "SeeTarget");

    // 4.51 m and then 4.5 m close in on the reach from outside and show that the limit itself
    // counts as within it.
    targetAt(*a, 4.51f);
    frames(1);
    EXPECT_FLOAT_EQ(a->TargetDistance, 4.51f);
    EXPECT_EQ(a->behavior, "SeeTarget") << "just out of reach";
    EXPECT_EQ(played("scream"), 0);

    targetAt(*a, 4.5f);
    frames(1);
    EXPECT_EQ(a->behavior, "default") << "4.5 m is within reach";
    EXPECT_EQ(model(*a)->currentStateName(), "Scream");
    EXPECT_EQ(played("scream"), 1);
    EXPECT_TRUE(a->sound_scream->isPlaying());
    ASSERT_TRUE(a->agr);
    EXPECT_FALSE(a->agr->enabled());

    // The raw pointer is no use once the object is gone, so a Ref is kept, which turns false on
    // removal.
    Ref<GameObject> self(a->gameObject());
    // Coming closer still would set off a second scream if the ambusher were still watching. The
    // waits then reach 1.95 s and 2.05 s, either side of the removal.
    targetAt(*a, 1.f);
    seconds(1.95);
    ASSERT_TRUE(self);
    EXPECT_EQ(played("scream"), 1) << "one scream only";
    seconds(0.1);
    EXPECT_FALSE(self);
}

TEST_F(AttackonCameraTest, WithSoundOffItScreamsSilentlyAndStillLeaves) {
    // Switched off before the ambusher exists, so the setting holds from its first frame. Only the
    // clip depends on it: the change of behavior and the removal after 2 s come as usual.
    PlayerPref::IsSoundOn = false;
    AttackonCamera* a = ambusher();
    Ref<GameObject> self(a->gameObject());
    targetAt(*a, 2.f);
    frames(1);
    EXPECT_EQ(a->behavior, "default");
    EXPECT_EQ(played("scream"), 0);
    seconds(2.05);
    EXPECT_FALSE(self);
}

} // namespace
} // namespace gw
