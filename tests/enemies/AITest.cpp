/*
 * Checks single decisions of an NPC controller: first how it comes up when a scene loads, then
 * what it sees and hears. The sight tests set the controller's fields and the test world by hand,
 * call CanSeeTarget and read the fields it writes. A test can replace the ray query's answer
 * through hitsOverride; without it the real scene geometry decides. Fields keep their values
 * between calls, so the loops over cases set again what a case depends on, except where a case is
 * meant to build on the one before.
 */
#include "NpcScene.h"

#include "engine/anim/AnimStateSet.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Random.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace gw::test {
namespace {

using nlohmann::json;

class AITest : public NpcScene {};

TEST_F(AITest, RandomSpawnChanceKeepsOrRemovesTheNpc) {
    struct Case { const char* name; float chance; float draw; bool kept; };
    // An NPC stays when the draw is not above its chance. Equal values keep it, so a chance of 0
    // still keeps D on a draw of exactly 0, while 0.001 removes C.
    const Case cases[] = {{"A", 1.f, 1.f, true}, {"B", 1.f, 0.f, true}, {"C", 0.f, 0.001f, false}, {"D", 0.f, 0.f, true}};
    for (const Case& c : cases) {
        addNpc(c.name, {static_cast<float>(c.name[0] - 'A') * 3.f, 0, 0}, {{"randomSpawnChance", c.chance}, {"standWatch", true}});
        engine.random().queueFloat(c.draw);  // Start runs in scene order
    }
    load();
    frames(2);
    for (const Case& c : cases)
        EXPECT_EQ(object(c.name) != nullptr, c.kept) << "chance " << c.chance << " draw " << c.draw;
}

TEST_F(AITest, EnablingRegistersTakesPowerAndBuildsTwoVoices) {
    // The fraction shows that power is cut down to a whole number, 57, and not rounded to 58.
    world.hp = 57.9f;
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}});
    load();
    frames(1);
    AI& s = ai("Soldier");
    ASSERT_EQ(world.registered.size(), 1u);
    // The registry holds controllers by their NpcController base, so the pointer is converted
    // before the two are compared.
    EXPECT_EQ(world.registered[0], static_cast<NpcController*>(&s));
    EXPECT_EQ(s.power, 57);
    EXPECT_EQ(s.searchMask, 1059841u);
    EXPECT_EQ(s.objectWithAnims.get(), object("Soldier"));
    ASSERT_TRUE(s.footstepsFx && s.vocalFx);
    EXPECT_FLOAT_EQ(s.footstepsFx->volume, 0.5f);
    EXPECT_FLOAT_EQ(s.vocalFx->maxDistance, 10.f);
    EXPECT_FALSE(s.inert());
}

TEST_F(AITest, NpcOffTheMeshSaysSoOnceAndStaysInert) {
    addNpc("Lost", {200, 0, 200}, {{"standWatch", true}});
    load();
    frames(30);
    GameObject* lost = object("Lost");
    // Switching the object off and on enables the controller a second time, which must not log the
    // message again.
    lost->SetActive(false);
    lost->SetActive(true);
    frames(30);
    EXPECT_EQ(engine.log().count(AI::kNoNavmeshMessage), 1u);
    EXPECT_TRUE(ai("Lost").inert());
    // The NPC is left where it was put and not moved to the nearest piece of mesh.
    EXPECT_EQ(lost->transform().position(), glm::vec3(200, 0, 200));
}

TEST_F(AITest, StateSetWithoutARequiredStateIsNamed) {
    addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}});
    load();
    EXPECT_FALSE(engine.log().containsFragment("animation set 'npc_soldier' has no"));

    // This set parses without trouble but has no Run state and no parameters. Parsing alone does
    // not tell whether a set is enough for the controller, so missingAnimParts lists what is
    // lacking.
    AnimStateSet set;
    std::vector<std::string> faults;
    ASSERT_TRUE(set.parse(json::parse(R"({"states": [{"name": "Idle", "length": 1, "loop": true},
        {"name": "Walk", "length": 1, "loop": true}, {"name": "Attack", "length": 1}]})"), "npc_broken", faults));
    EXPECT_EQ(AI::missingAnimParts(set), (std::vector<std::string>{"state 'Run'", "parameter 'Attacking'"}));
}

// ---- sight ----

class SightTest : public NpcScene {
protected:
    // A hostile soldier at the origin facing +z, the player ahead of it; spawned, watching.
    void SetUp() override {
        // Loading is left to the tests, which can still add walls and other NPCs or change the
        // soldier's entry before it.
        addNpc("Soldier", {0, 0, 0}, {{"standWatch", true}, {"factionNum", 2}});
    }
    AI& soldier() { return ai("Soldier"); }
    // Just over the first second after spawning, during which CanSeeTarget perceives nothing.
    void pastBlindness() { engine.runSeconds(1.1); }
};

TEST_F(SightTest, NothingIsPerceivedInTheFirstSecond) {
    load();
    AI& s = soldier();
    s.target = &player();
    s.targetVisible = false;
    frames(30);
    s.CanSeeTarget();
    EXPECT_FALSE(s.targetVisible);
    // The distance is still 0, so the call ended before it measured how far the target is.
    EXPECT_FLOAT_EQ(s.targetDistance, 0.f);
    pastBlindness();
    s.CanSeeTarget();
    EXPECT_TRUE(s.targetVisible);
    EXPECT_GT(s.targetDistance, 9.f);
}

TEST_F(SightTest, HitsAreWalkedInQueryOrder) {
    addWall({0, 1, 5}, {4, 2, 0.2f});
    load();
    pastBlindness();
    AI& s = soldier();
    GameObject* self = object("Soldier");
    GameObject* wall = object("Wall");
    GameObject* me = &player();
    struct Case { std::vector<GameObject*> hits; bool visible; };
    // The soldier's own body is passed over, reaching the target means visible, and anything else
    // met first blocks the view. With no hit left to block it, the target counts as visible even
    // if it is not in the list.
    const Case cases[] = {
        {{}, true},
        {{self, me}, true},
        {{self}, true},
        {{wall, me}, false},
        {{me, wall}, true},  // the walk stops at the target: later hits are not looked at
        {{self, wall}, false},
    };
    for (const Case& c : cases) {
        world.hitsOverride = [&] {
            std::vector<NpcRayHit> out;
            // The hits share one distance, so only their order in the list can decide the outcome.
            for (GameObject* g : c.hits) out.push_back({g, 1.f});
            return out;
        };
        // The target is set anew for each case, so that a target dropped by an earlier call cannot
        // affect this one.
        s.target = me;
        s.CanSeeTarget();
        EXPECT_EQ(s.targetVisible, c.visible) << c.hits.size() << " hits";
        EXPECT_EQ(s.sightBlocked, !c.visible);
    }
    world.hitsOverride = nullptr;
    s.target = me;
    s.CanSeeTarget();
    EXPECT_FALSE(s.targetVisible) << "the real wall is in the way";
}

TEST_F(SightTest, PlayerBehindIsNotSeenUnlessAlerted) {
    load();
    pastBlindness();
    AI& s = soldier();
    // Player straight behind the soldier.
    player().transform().setPosition({0, 0.9f, -10});
    struct Case { const char* what; bool sprint; bool hurt; bool searching; bool heard; bool seen; };
    // Each row after the first turns on one alert alone, which shows that any of the four is
    // enough to notice a player behind.
    const Case cases[] = {
        {"calm", false, false, false, false, false},
        {"sprinting", true, false, false, false, true},
        {"hurt lately", false, true, false, false, true},
        {"searching", false, false, true, false, true},
        {"heard the player", false, false, false, true, true},
    };
    for (const Case& c : cases) {
        world.extra.sprinting = c.sprint;
        // A time of -16 lies before the clock's start, more than 17 seconds back by now, so it
        // does not count as hurt lately.
        s.attackedTime = c.hurt ? now() - 1.f : -16.f;
        s.timeout = c.searching ? now() + 3.f : 0.f;
        s.heardPlayer = c.heard;
        s.playerIsBehind = false;
        s.target = &player();
        s.CanSeeTarget();
        EXPECT_EQ(s.targetVisible, c.seen) << c.what;
        EXPECT_EQ(s.playerIsBehind, !c.seen) << c.what;
    }
}

TEST_F(SightTest, BehindMeansBelowMinusPointFortyFive) {
    load();
    pastBlindness();
    AI& s = soldier();
    // Eye at y 0.4; aim point at player y + 0.45. Put the aim point level with the eye.
    auto placeAt = [&](float dot) {
        // Places the player 10 m away at the angle from +z whose cosine is the wanted dot product.
        // With the aim point level with the eye no height enters into it: -0.44 is about 116
        // degrees and still seen, -0.46 is about 117 and counts as behind.
        const float angle = std::acos(dot);
        player().transform().setPosition({10.f * std::sin(angle), 0.4f - 0.45f, 10.f * std::cos(angle)});
    };
    s.targetEyeHeight = 0.45f;
    placeAt(-0.44f);
    s.target = &player();
    s.CanSeeTarget();
    EXPECT_TRUE(s.targetVisible);
    placeAt(-0.46f);
    s.target = &player();
    s.CanSeeTarget();
    EXPECT_FALSE(s.targetVisible);
    EXPECT_TRUE(s.playerIsBehind);
}

TEST_F(SightTest, OutOfRangeIsBlockedWithoutARay) {
    load();
    pastBlindness();
    AI& s = soldier();
    int rays = 0;
    // The override counts the queries and reports nothing in the way, so range alone decides: 29 m
    // is inside the 30, 31 m is outside. A count of 1 at the end shows that the second call gave
    // up before asking.
    world.hitsOverride = [&] { ++rays; return std::vector<NpcRayHit>{}; };
    player().transform().setPosition({0, 0.9f, 29});
    s.target = &player();
    s.CanSeeTarget();
    EXPECT_TRUE(s.targetVisible);
    player().transform().setPosition({0, 0.9f, 31});
    s.CanSeeTarget();
    EXPECT_FALSE(s.targetVisible);
    EXPECT_TRUE(s.sightBlocked);
    EXPECT_EQ(rays, 1);
}

TEST_F(SightTest, HearingNeedsFreshNonSilentFireAfterTheDropWindow) {
    load();
    pastBlindness();
    AI& s = soldier();
    player().transform().setPosition({0, 0.9f, -10});  // behind: heard, never seen
    struct Case { const char* what; float dropAgo; float fireAgo; bool silent; float dist; bool heard; };
    // The first row meets all the conditions. Each later row changes one of its values, so that
    // one condition alone has to prevent hearing.
    const Case cases[] = {
        {"fresh shot", 3.f, 1.f, false, 10.f, true},
        {"shot 2 s ago", 3.f, 2.05f, false, 10.f, false},
        {"landed 2.4 s ago", 2.4f, 1.f, false, 10.f, false},
        {"silent weapon", 3.f, 1.f, true, 10.f, false},
        {"beyond listenRange", 3.f, 1.f, false, 31.f, false},
    };
    for (const Case& c : cases) {
        // A shot that is heard sets the target and a search time, and a searching soldier also
        // notices a player behind. Both are cleared so that the next row starts calm.
        s.heardPlayer = false;
        s.target.reset();
        s.timeout = 0.f;
        world.extra.hasWeapon = true;
        // The world stores moments, not ages, so each age is taken off the current time.
        world.extra.dropTime = now() - c.dropAgo;
        world.extra.weaponFireStart = now() - c.fireAgo;
        world.extra.weaponSilent = c.silent;
        player().transform().setPosition({0, 0.9f - 0.05f, -c.dist});
        s.CanSeeTarget();
        EXPECT_EQ(s.heardPlayer, c.heard) << c.what;
        if (c.heard) {
            EXPECT_EQ(s.target.get(), &player());
            EXPECT_NEAR(s.timeout, now() + 6.f, 1e-3f);
        }
    }
}

TEST_F(SightTest, FriendlyNpcIgnoresThePlayerUntilAttacked) {
    // SetUp has just added the soldier, so its entry is the last one. The faction has to be
    // changed here, before load builds the NPC and before the zombie becomes the last entry.
    scene["objects"].back()["components"][0]["factionNum"] = 1;
    addNpc("Zombie", {0, 0, 20}, {{"standWatch", true}, {"factionNum", 2}}, 180.f, "npc_zombie");
    load();
    pastBlindness();
    AI& s = soldier();
    world.extra.hasWeapon = true;
    world.extra.dropTime = -16.f;
    world.extra.weaponFireStart = now();
    s.CanSeeTarget();
    EXPECT_FALSE(s.heardPlayer);
    EXPECT_FALSE(s.target);

    // Its target is the zombie; the player stands in between, in its line of fire.
    s.target = object("Zombie");
    s.TargetAIComponent = &ai("Zombie");
    // The player comes before the zombie in the list. A friendly soldier does not pass over the
    // player to reach its target, so the zombie counts as not visible until the player is out of
    // the line.
    world.hitsOverride = [&] { return std::vector<NpcRayHit>{{&player(), 10.f}, {object("Zombie"), 20.f}}; };
    s.CanSeeTarget();
    EXPECT_FALSE(s.targetVisible);
    world.hitsOverride = [&] { return std::vector<NpcRayHit>{{object("Zombie"), 20.f}}; };
    s.CanSeeTarget();
    EXPECT_TRUE(s.targetVisible);

    // The shot that went unheard above is still fresh, as no frame has run since. Only this flag
    // has changed, and it makes the soldier hear the shot and take the player as its target.
    s.playerAttacked = true;
    s.target.reset();
    s.TargetAIComponent.reset();
    s.CanSeeTarget();
    EXPECT_TRUE(s.heardPlayer);
    EXPECT_EQ(s.target.get(), &player());
}

TEST_F(SightTest, AlertedNpcAimsAtALeaningHead) {
    load();
    pastBlindness();
    AI& s = soldier();
    GameObject* head = engine.scenes().createObject("Lean");
    head->transform().setPosition({0.4f, 1.6f, 10});
    world.extra.leanObject = world.extra.leanColliderObject = head;
    s.target = &player();
    s.targetEyeHeight = 0.45f;
    // In order: each case starts from the target the one before left.
    struct Case { const char* what; float lean; bool hurt; bool onHead; };
    // A lean of 0.3 counts only when the soldier was hurt lately, and 0.05 is too small to count
    // at all.
    const Case cases[] = {
        {"leaning, hurt lately", 0.3f, true, true},
        {"upright again: back to the body", 0.05f, true, false},
        {"leaning, calm", 0.3f, false, false},
    };
    for (const Case& c : cases) {
        world.extra.leanAmt = c.lean;
        s.attackedTime = c.hurt ? now() - 1.f : -16.f;
        s.CanSeeTarget();
        EXPECT_EQ(s.target.get() == head, c.onHead) << c.what;
        EXPECT_EQ(s.target.get() == &player(), !c.onHead) << c.what;
        // The head is aimed at directly, so its eye height is 0. Going back to the body has to
        // bring back 0.45, or the soldier would aim too low.
        EXPECT_FLOAT_EQ(s.targetEyeHeight, c.onHead ? 0.f : 0.45f) << c.what;
        EXPECT_TRUE(s.targetVisible) << c.what;
        EXPECT_EQ(s.pursueTarget, c.onHead) << c.what;
    }
}

TEST_F(SightTest, DisabledTargetControllerIsDropped) {
    addNpc("Zombie", {0, 0, 20}, {{"standWatch", true}, {"factionNum", 1}}, 180.f, "npc_zombie");
    load();
    pastBlindness();
    AI& s = soldier();
    s.target = object("Zombie");
    s.TargetAIComponent = &ai("Zombie");
    s.heardTarget = true;
    // The zombie's object stays in the scene. Its disabled controller is enough for the soldier to
    // drop the target, the link to that controller and the heard flag together.
    ai("Zombie").setEnabled(false);
    s.CanSeeTarget();
    EXPECT_FALSE(s.target);
    EXPECT_FALSE(s.TargetAIComponent);
    EXPECT_FALSE(s.heardTarget);
}

TEST_F(SightTest, BlockedFightNearbyIsHeard) {
    addNpc("Zombie", {0, 0, 20}, {{"standWatch", true}, {"factionNum", 1}}, 180.f, "npc_zombie");
    addWall({0, 1, 10}, {4, 2, 0.2f});
    load();
    pastBlindness();
    AI& s = soldier();
    AI& z = ai("Zombie");
    s.target = object("Zombie");
    s.TargetAIComponent = &z;
    // An attackTime ahead of the clock means the zombie is fighting at this moment, so it is heard
    // through the wall. Once that time is 0.1 s past, it no longer is.
    z.attackTime = now() + 1.f;
    world.hitsOverride = [&] { return std::vector<NpcRayHit>{{object("Wall"), 10.f}, {object("Zombie"), 20.f}}; };
    s.CanSeeTarget();
    EXPECT_FALSE(s.targetVisible);
    EXPECT_TRUE(s.heardTarget);
    // Cleared by hand, so that the flag from the first call cannot be taken for a result of the
    // second.
    s.heardTarget = false;
    z.attackTime = now() - 0.1f;
    s.CanSeeTarget();
    EXPECT_FALSE(s.heardTarget);
}

} // namespace
} // namespace gw::test
