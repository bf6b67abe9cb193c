// The suicide bomber: warned once within 30 m, goes off within 3 m or when shot, and only once.
#include "enemies/attackers/Suicide.h"

#include "enemies/attackers/AttackerScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "kits/fps/ShotDispatch.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace gw {
namespace {

// Adds to the shared attacker scene a bomber that cannot walk, so the distance in a test is the
// one set through the player's position. The collider and layer are still there, so shots can hit
// it.
class SuicideTest : public test::AttackerScene {
protected:
    SuicideTest() {
        // The template's body without its legs: it stays where it is put.
        addTemplate("standing_bomber", R"({
          "name": "Bomber", "layer": 23,
          "components": [
            {"type": "CapsuleCollider", "center": [0, 0.85, 0], "radius": 0.35, "height": 1.7},
            {"type": "Animator", "stateSet": "bomber"},
            {"type": "Suicide"}]
        })");
    }
    Suicide* bomber(glm::vec3 at, const std::string& templ = "standing_bomber") {
        // The target is set by hand straight after placing, before the tests run their frames, so
        // the first measured distance is already the one to the player.
        auto* s = place(templ, at)->GetComponent<Suicide>().get();
        s->Target_ = Ref<GameObject>(player);
        return s;
    }
    bool shoot(glm::vec3 from, glm::vec3 dir) {
        Shot shot;
        shot.origin = from;
        shot.direction = dir;
        shot.damage = 30.f;
        // The template's layer 23 has to be within this mask, or the shots in the tests below
        // would pass through the bomber.
        shot.mask = shots::defaultPlayerMask();
        return shots::fire(shot);
    }
};

// One distance and what is expected after three frames there. The weight is that of animator layer
// 1, which goes from 0 to 0.3 together with the warning.
struct ReachCase {
    float metres;
    float layerWeight;
    bool warned;
    bool detonated;
};

class SuicideReachTest : public SuicideTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SuicideReachTest, WarnsWithinThirtyAndGoesOffWithinThree) {
    const ReachCase& k = GetParam();
    player->transform().setPosition({k.metres, 0, 0});
    Suicide* s = bomber({0, 0, 0});
    frames(3);
    // The player is moved along X alone and the bomber stands at the origin, so the distance
    // equals the case's number without rounding from a square root.
    EXPECT_FLOAT_EQ(s->playerDistance, k.metres);
    EXPECT_FLOAT_EQ(s->anim->GetLayerWeight(1), k.layerWeight);
    EXPECT_EQ(s->is_suiciderNearbyShow, k.warned);
    EXPECT_EQ(mission->warnings, k.warned ? 1 : 0);
    EXPECT_EQ(s->isDead, k.detonated);
    // Going off by reach also switches the bomber's object off. A shot does not, as the test with
    // the distant player shows.
    EXPECT_EQ(s->gameObject()->activeSelf(), !k.detonated);
    if (k.detonated) {
        ASSERT_EQ(mission->timeovers.size(), 1u);
        EXPECT_EQ(mission->timeovers[0], glm::vec3(0, 0, 0)) << "the blast is at the bomber";
    } else {
        EXPECT_TRUE(mission->timeovers.empty());
    }
}

// The values sit on both sides of each limit, and both limits are exclusive: exactly 30 m gives no
// warning and 29.9 m does, exactly 3 m does not set it off and 2.9 m does.
INSTANTIATE_TEST_SUITE_P(Distances, SuicideReachTest,
                         ::testing::Values(ReachCase{30.f, 0.f, false, false}, ReachCase{29.9f, 0.3f, true, false},
                                           ReachCase{3.f, 0.3f, true, false}, ReachCase{2.9f, 0.3f, true, true}));

TEST_F(SuicideTest, EachBomberWarnsOnceOnItsFirstFrameWithinThirty) {
    player->transform().setPosition({0, 0, 40});
    Suicide* a = bomber({0, 0, 0});
    // Standing 5 m to the side barely changes the distance: about 40.3 m at first and 20.6 m after
    // the player moves, so both bombers come within 30 m on the same frame.
    Suicide* b = bomber({5, 0, 0});
    frames(5);
    EXPECT_EQ(mission->warnings, 0);
    player->transform().setPosition({0, 0, 20});
    frames(1);
    EXPECT_EQ(mission->warnings, 2) << "one warning per bomber, the first frame within 30 m";
    frames(30);
    // Leaving and coming back must not warn again, since the flag stays set once the warning has
    // been given.
    player->transform().setPosition({0, 0, 40});
    frames(5);
    player->transform().setPosition({0, 0, 20});
    frames(5);
    EXPECT_EQ(mission->warnings, 2);
    EXPECT_TRUE(a->is_suiciderNearbyShow && b->is_suiciderNearbyShow);
}

TEST_F(SuicideTest, WalksAtItsTargetAndGoesOffOnReachingIt) {
    Suicide* s = bomber({0, 0, -20}, "attacker_bomber");
    GameObject& body = *s->gameObject();
    frames(1);
    EXPECT_EQ(s->anim->layerCount(), 2);
    seconds(2.0);
    EXPECT_GT(body.transform().position().z, -18.f) << "on its way";
    player->transform().setPosition({8, 0, 0});  // the target moves: it follows
    // Waits for the object to be switched off, which is how a detonation by reach shows. The 30 s
    // limit turns a bomber that never arrives into a failed test.
    ASSERT_TRUE(runUntil([&] { return !body.activeSelf(); }, 30.0));
    EXPECT_TRUE(s->isDead);
    EXPECT_LT(s->playerDistance, 3.f);
    ASSERT_EQ(mission->timeovers.size(), 1u);
    EXPECT_EQ(mission->timeovers[0], body.transform().position());
    EXPECT_EQ(mission->warnings, 1);
}

TEST_F(SuicideTest, AShotFromAfarSetsItOffWhereItStandsOnceAndForAll) {
    // The two are 40 m apart, outside both limits, so the shot alone can explain the explosion.
    player->transform().setPosition({0, 0, -25});
    Suicide* s = bomber({0, 0, 15});
    frames(2);
    ASSERT_TRUE(shoot({0, 1.f, 5}, {0, 0, 1}));
    EXPECT_TRUE(s->isDead);
    ASSERT_EQ(mission->timeovers.size(), 1u);
    EXPECT_EQ(mission->timeovers[0], glm::vec3(0, 0, 15));

    // The body is still active and can be hit again. Neither this hit nor a player 1 m away may
    // add a second blast or a late warning.
    ASSERT_TRUE(shoot({0, 1.f, 5}, {0, 0, 1}));
    player->transform().setPosition({0, 0, 14});  // and the player walks right up to it
    frames(5);
    EXPECT_EQ(mission->timeovers.size(), 1u) << "a bomber goes off once";
    EXPECT_EQ(mission->warnings, 0);
    EXPECT_TRUE(s->gameObject()->activeSelf()) << "shot, it stays where it stood";
}

TEST_F(SuicideTest, WithoutAMissionManagerItStillGoesOffOnlyOnce) {
    // The frame lets the destruction finish before a bomber exists. From here on the mission
    // pointer must not be used, so the checks look at the bomber itself.
    Destroy(mission);
    frames(1);
    player->transform().setPosition({0, 0, 2});
    Suicide* s = bomber({0, 0, 0});
    frames(2);
    EXPECT_TRUE(s->isDead);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    // Calls the attack directly on a bomber that has already gone off, with no mission to report
    // to: it has to return normally and leave the state as it was.
    s->Attack();
    EXPECT_TRUE(s->isDead);
}

} // namespace
} // namespace gw
