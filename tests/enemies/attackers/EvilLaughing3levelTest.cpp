// The laughing attacker: two timed lines, one strike at the camera, the scene's zombies gone.
#include "enemies/attackers/EvilLaughing3level.h"

#include "enemies/attackers/AttackerScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gw {
namespace {

class EvilLaughing3levelTest : public test::AttackerScene {
protected:
    // The target is at a height of 1.6 m and the tests place the laugher at the same height with x
    // = 0, so the distance between them is simply the laugher's z.
    EvilLaughing3levelTest() {
        allZombie = engine.scenes().createObject("AllZombie");
        GameObject* z = engine.scenes().createObject("Zombie1");
        z->SetParent(allZombie);
        allZombie->wake();
        player->transform().setPosition({0, 1.6f, 0});
    }
    EvilLaughing3level* laugher(glm::vec3 at) {
        GameObject* o = place("attacker_laugher", at);
        auto* l = o->GetComponent<EvilLaughing3level>().get();
        l->Target_ = Ref<GameObject>(player);
        l->AllZombie = Ref<GameObject>(allZombie);
        return l;
    }
    // The rest rotation is the identity, so the quaternion's own angle is already the tilt; glm
    // gives it in radians.
    static float tilt(const GameObject& o) {  // degrees away from the rest rotation
        return glm::degrees(glm::angle(o.transform().rotation()));
    }
    GameObject* allZombie = nullptr;
};

TEST_F(EvilLaughing3levelTest, LaughsAtFourSecondsAndThreatensAtTen) {
    // At 30 m the strike cannot mix with the timed lines. The waits add up to 3.9, 4.1, 9.8 and 10
    // s after the first frame, and the last one runs on to 20 s to show that neither line repeats.
    laugher({0, 1.6f, 30});
    frames(1);
    seconds(3.9);
    EXPECT_EQ(played("laugh"), 0);
    seconds(0.2);
    EXPECT_EQ(played("laugh"), 1);
    seconds(5.7);
    EXPECT_EQ(played("evil_threat"), 0);
    seconds(0.2);
    EXPECT_EQ(played("evil_threat"), 1);
    seconds(10.0);
    EXPECT_EQ(played("laugh") + played("evil_threat"), 2) << "each line once";
    EXPECT_EQ(played("zombie_attack"), 0) << "the target never came within 6 m";
}

TEST_F(EvilLaughing3levelTest, StrikesOnceWithinSixMetresShakesTheTargetAndClearsTheZombies) {
    EvilLaughing3level* l = laugher({0, 1.6f, 6.01f});
    frames(1);
    EXPECT_EQ(l->behavior, "SeeTarget") << "6.01 m is out of reach";
    // Moved by one centimetre to exactly 6 m, which shows that the limit itself is within reach.
    l->transform().setPosition({0, 1.6f, 6.f});
    frames(1);
    EXPECT_FLOAT_EQ(l->TargetDistance, 6.f);
    EXPECT_EQ(l->behavior, "default");
    Animator* anim = l->gameObject()->GetComponentInChildren<Animator>().get();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->currentStateName(), "attack");
    EXPECT_EQ(played("zombie_attack"), 1);

    // Now far inside the reach, where a laugher still watching would strike again; the count at
    // the end of the test shows that it does not.
    l->transform().setPosition({0, 1.6f, 1.f});
    seconds(0.95);
    EXPECT_EQ(Tween::Count(*player), 0u);
    seconds(0.1);
    EXPECT_EQ(Tween::Count(*player), 1u) << "the shake starts 1 s after the strike";
    // This is 1.35 s after the strike, well into the shake, when the target must be visibly
    // tilted. The next wait reaches 2.6 s, just past the end of the shake at 1 + 1.5 = 2.5 s.
    seconds(0.3);
    EXPECT_GT(tilt(*player), 5.f);
    seconds(1.25);
    EXPECT_EQ(Tween::Count(*player), 0u);
    EXPECT_NEAR(tilt(*player), 0.f, 0.01f) << "back at rest after 1.5 s";

    Ref<GameObject> zombies(allZombie);
    // The waits since the strike add up to 2.6 s so far, and these 7.3 s bring them to 9.9 s, just
    // short of the removal.
    seconds(10.0 - 2.65 - 0.05);
    EXPECT_TRUE(zombies);
    seconds(0.1);
    EXPECT_FALSE(zombies) << "AllZombie removed 10 s after the strike";
    EXPECT_EQ(played("zombie_attack"), 1) << "one strike only";
}

TEST_F(EvilLaughing3levelTest, KillAllZombieSilencesItAndRemovesTheZombiesAtOnce) {
    EvilLaughing3level* l = laugher({0, 1.6f, 5.f});
    // Two frames are enough for it to start and strike, since 5 m is already within reach.
    frames(2);
    ASSERT_TRUE(l->asAttack->isPlaying());
    Ref<GameObject> zombies(allZombie);
    // Called directly instead of waiting out the 10 s. The sound stops within the call, while the
    // zombies are looked for only after another frame, once the removal has gone through.
    l->KillAllZombie();
    EXPECT_FALSE(l->asAttack->isPlaying());
    frames(1);
    EXPECT_FALSE(zombies);
}

} // namespace
} // namespace gw
