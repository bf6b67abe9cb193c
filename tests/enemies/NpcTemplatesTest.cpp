// The NPC templates and the NPC test level with the character kit's own components.
#include "support/TestEngine.h"

#include "enemies/AI.h"
#include "engine/anim/AnimService.h"
#include "engine/anim/AnimStateSet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/nav/Navigation.h"
#include "kits/fps/BodyPart.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/NpcAttack.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/NpcRegistry.h"

#include <glm/geometric.hpp>

#include <set>
#include <string>

namespace gw::test {
namespace {

class NpcLevelTest : public EngineTest {
protected:
    // The returned service is dropped: the call matters only for asking the engine for navigation
    // before a test body spawns an NPC or loads a level.
    NpcLevelTest() { engine.service<Navigation>(); }
};

TEST_F(NpcLevelTest, TemplatesCarryControllerStatesAndShotAreas) {
    // One row per template. The three differ in faction, in whether the attack is melee, and in
    // whether use makes them follow; the checks on animation states, death without ragdoll and
    // head shots apply to all three alike.
    struct Case { const char* name; int faction; bool melee; bool followOnUse; };
    const Case cases[] = {{"npc_soldier", 2, false, false}, {"npc_zombie", 2, true, false}, {"npc_companion", 1, false, true}};
    for (const Case& c : cases) {
        // glm::quat takes w first, so (1, 0, 0, 0) is the identity and the NPC stands unrotated at
        // the origin.
        Ref<GameObject> npc = Instantiate(TemplateRef{c.name}, glm::vec3(0), glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(npc) << c.name;
        Ref<AI> ai = npc->GetComponent<AI>();
        ASSERT_TRUE(ai) << c.name;
        EXPECT_EQ(ai->factionNum, c.faction) << c.name;
        EXPECT_EQ(ai->followOnUse, c.followOnUse) << c.name;
        ASSERT_TRUE(npc->GetComponent<NpcAttack>() && npc->GetComponent<NpcDamage>()) << c.name;
        EXPECT_EQ(npc->GetComponent<NpcAttack>()->melee, c.melee) << c.name;
        EXPECT_TRUE(npc->GetComponent<NpcDamage>()->dieWithoutRagdoll) << c.name;
        // The animator is looked up on the object the AI names in objectWithAnims, not on the
        // NPC's root. An unset reference gives an empty Ref, so the assertion below reports the
        // template by name instead of the test dereferencing null.
        Ref<Animator> anim = ai->objectWithAnims ? ai->objectWithAnims->GetComponent<Animator>() : Ref<Animator>();
        ASSERT_TRUE(anim) << c.name;
        // The set is loaded by the name stored in the template's own animator, so a template that
        // points at a wrong or incomplete set fails here.
        auto set = engine.service<AnimService>().load(anim->stateSet);
        ASSERT_TRUE(set) << c.name;
        EXPECT_TRUE(AI::missingAnimParts(*set).empty()) << c.name;
        // A set, because several body parts may share one area: the test needs at least one
        // "HeadShot" and does not care how many parts carry it.
        std::set<std::string> areas;
        for (const Ref<BodyPart>& part : npc->GetComponentsInChildren<BodyPart>()) areas.insert(part->ShotArea);
        EXPECT_TRUE(areas.count("HeadShot")) << c.name;
        // The old NPC is destroyed and a frame is run before the next template is put at the same
        // origin.
        Destroy(npc);
        frames(1);
    }
}

TEST_F(NpcLevelTest, TestLevelPatrolsWatchesAndFollows) {
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow("NpcTest", &error)) << error;
    frames(2);
    // The registry is read after two frames, and its count of four must match the four NPCs looked
    // up by name below.
    NpcRegistry* registry = object("NPC Manager")->GetComponent<NpcRegistry>().get();
    EXPECT_EQ(registry->Npcs.size(), 4u);
    for (const char* name : {"Patrol East", "Patrol West", "Watch Post", "Companion"}) {
        ASSERT_TRUE(object(name)) << name;
        EXPECT_FALSE(object(name)->GetComponent<AI>()->inert()) << name;
    }
    // Starting positions are copied by value here, since the same transforms are read again after
    // ten seconds of walking.
    const glm::vec3 east = object("Patrol East")->transform().position();
    const glm::vec3 west = object("Patrol West")->transform().position();
    const glm::vec3 post = object("Watch Post")->transform().position();
    // Out of everyone's sight, with the companion away: the routes are walked undisturbed.
    object("FPS Player")->transform().setPosition({-36, 0.95f, -36});
    GameObject* companion = object("Companion");
    companion->SetActive(false);
    engine.runSeconds(10.0);
    // No attack by this patroller shows that its route was not broken off for a fight.
    EXPECT_EQ(object("Patrol East")->GetComponent<NpcAttack>()->attacks, 0);
    // This is the straight-line distance from the start at one moment, not the length walked, so a
    // route that is back near its start after exactly ten seconds would fail. The watch post is
    // held to the opposite rule and must stay within 1 of its place.
    EXPECT_GT(glm::distance(object("Patrol East")->transform().position(), east), 3.f);
    EXPECT_GT(glm::distance(object("Patrol West")->transform().position(), west), 3.f);
    EXPECT_LT(glm::distance(object("Watch Post")->transform().position(), post), 1.f);
    companion->SetActive(true);
    frames(1);
    AI& buddy = *companion->GetComponent<AI>();
    // The command is given only after the companion is active again and has had a frame to run.
    buddy.CommandNPC();
    EXPECT_TRUE(buddy.followPlayer);
}

TEST_F(NpcLevelTest, WatchPostShootsAPlayerInFront) {
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow("NpcTestAttack", &error)) << error;
    // Six seconds must be enough for at least two attacks (the count has to exceed 1), and for one
    // of them to lower the player's hit points below 100.
    engine.runSeconds(6.0);
    EXPECT_GT(object("Watch Post")->GetComponent<NpcAttack>()->attacks, 1);
    EXPECT_LT(object("FPS Player")->GetComponent<FpsPlayer>()->hitPoints, 100.f);
}

TEST_F(NpcLevelTest, HurtFromBehindTheWatchPostTurnsAndFightsBack) {
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow("NpcTest", &error)) << error;
    GameObject* post = object("Watch Post");
    // The companion is switched off so that it takes no part in the fight between the guard and
    // the player.
    object("Companion")->SetActive(false);
    // 8 m straight behind the post, in range but unseen.
    object("FPS Player")->transform().setPosition({0, 0.95f, 28});
    engine.runSeconds(2.0);
    AI& guard = *post->GetComponent<AI>();
    // Target and eye height are set by hand, so what follows tests how the guard treats a target
    // it already has and not how it finds one.
    guard.target = object("FPS Player");  // as the registry hands it the player
    guard.targetEyeHeight = 0.45f;
    engine.runSeconds(1.0);
    // The state before the hit: the guard has a target, knows it is behind, does not see it and
    // has not fired. Without this check the attacks counted at the end could not be put down to
    // the hit.
    EXPECT_FALSE(guard.targetVisible);
    EXPECT_TRUE(guard.playerIsBehind);
    EXPECT_EQ(post->GetComponent<NpcAttack>()->attacks, 0);

    // The second argument names the attacker, which is how the guard can tell that the player did
    // it. A hit of 10 leaves 90, and both results are checked at once, with no frame in between.
    post->GetComponent<NpcDamage>()->hit(10.f, object("FPS Player"));
    EXPECT_EQ(guard.power, 90);
    EXPECT_TRUE(guard.playerAttacked);
    engine.runSeconds(0.4);
    // The widened range is read after 0.4 s of running, not straight after the hit.
    EXPECT_FLOAT_EQ(guard.attackRangeAmt, 180.f);
    // Time to turn round and fire. The count was 0 before the hit, so a single attack is enough
    // proof.
    engine.runSeconds(5.0);
    EXPECT_GT(post->GetComponent<NpcAttack>()->attacks, 0) << "it turned and shot back";
}

// The companion's target is a zombie with the player's own rig in between: the player's body
// (and its lean collider) block the companion's sight, so it does not fire into the player.
TEST_F(NpcLevelTest, ThePlayerInTheCompanionsLineBlocksItsSight) {
    std::string error;
    ASSERT_TRUE(engine.scenes().loadNow("NpcTest", &error)) << error;
    // Of the level's four NPCs only the companion and the zombie used as its target stay active.
    for (const char* other : {"Patrol East", "Watch Post"}) object(other)->SetActive(false);
    GameObject* zombie = object("Patrol West");
    GameObject* player = object("FPS Player");
    AI& companion = *object("Companion")->GetComponent<AI>();
    ASSERT_EQ(companion.factionNum, 1);
    engine.runSeconds(1.2);

    // Both NPCs walk on their own: the player is put between (or beside) where they stand now.
    struct Case { const char* where; float aside; bool seen; };
    // The same check runs with the player on the line and 4 to the side of it, so the first result
    // is due to the player's position and not to something else in the level.
    const Case cases[] = {{"in the line", 0.f, false}, {"beside the line", 4.f, true}};
    for (const Case& c : cases) {
        const glm::vec3 from = companion.transform().position();
        const glm::vec3 to = zombie->transform().position();
        // The cross product with the up axis gives a horizontal direction at right angles to the
        // line. From (0, 0, 0) to (0, 0, 10) it is (-1, 0, 0), so an offset of 4 puts the player
        // at (-4, 0.95, 5). The two NPCs must not stand on the same spot, or there is no direction
        // to normalize.
        const glm::vec3 across = glm::normalize(glm::cross(to - from, glm::vec3(0.f, 1.f, 0.f)));
        player->transform().setPosition((from + to) * 0.5f + across * c.aside + glm::vec3(0.f, 0.95f, 0.f));
        frames(1);  // the colliders follow their objects at the physics step
        // The target fields are written after the frame and CanSeeTarget is called directly, so no
        // update of the companion can choose another target between setting and checking.
        companion.target = zombie;
        companion.TargetAIComponent = zombie->GetComponent<AI>().get();
        companion.targetEyeHeight = 0.9f;
        companion.CanSeeTarget();
        EXPECT_EQ(companion.targetVisible, c.seen) << c.where;
    }
}

} // namespace
} // namespace gw::test
