/*
 * Sends hits through the damage chain of an NPC: a BodyPart or a weapon's shot passes the hurt to
 * NpcDamage, which writes the outcome into the controller's fields, may make the attacker the
 * target, and on death reports to the mission and disables the controller. NpcAttack is tested the
 * other way round, from an NPC to the player or to a second NPC. Shot areas and kill calls are
 * read from FakeMission, which records them.
 */
#include "kits/fps/NpcDamage.h"

#include "engine/time/Clock.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/BodyPart.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/NpcAttack.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"
#include "kits/minimap/MinimapItem.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// Two NPCs in front of the player: "Soldier" (faction 2) with head and chest parts and a
// linked hostage, "Buddy" (faction 1).
const char* kNpcs = R"(
  {"name": "Hostage", "components": [{"type": "FakeHostage"}]},
  {"name": "Soldier", "layer": 13, "transform": {"position": [0, 1, 10]},
   "components": [{"type": "FakeNpc", "factionNum": 2, "eyeHeight": 0.7},
                  {"type": "NpcDamage", "hitPoints": 40, "hostage": "@/Hostage"},
                  {"type": "NpcAttack", "damage": 15, "accuracy": 1},
                  {"type": "MinimapItem", "kind": "enemy"}],
   "children": [
     {"name": "Head", "layer": 13, "transform": {"position": [0, 0.8, 0]},
      "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}, {"type": "BodyPart", "ShotArea": "HeadShot"}]},
     {"name": "Chest", "layer": 13,
      "components": [{"type": "BoxCollider", "size": [0.6, 1, 0.4]}, {"type": "BodyPart", "ShotArea": "Body"}]}]},
  {"name": "Buddy", "layer": 13, "transform": {"position": [6, 1, 10]},
   "components": [{"type": "FakeNpc", "factionNum": 1, "eyeHeight": 0.5},
                  {"type": "NpcDamage", "hitPoints": 100},
                  {"type": "NpcAttack", "damage": 20, "accuracy": 1},
                  {"type": "BoxCollider", "size": [0.6, 1.8, 0.4]}]}
)";

class NpcDamageTest : public FpsLevelTest {
protected:
    void SetUp() override {
        loadLevel(kNpcs);
        frames(1);
        soldier = object("Soldier");
        npc = soldier->GetComponent<FakeNpc>().get();
        damage = soldier->GetComponent<NpcDamage>().get();
        playerObj = object("FPS Player");
    }
    // Looks the part up by object name across the level, so part names must stay unique. A hit on
    // a part reaches the NpcDamage on its parent, the soldier.
    BodyPart* part(const char* name) { return object(name)->GetComponent<BodyPart>().get(); }
    GameObject* soldier = nullptr;
    FakeNpc* npc = nullptr;
    NpcDamage* damage = nullptr;
    GameObject* playerObj = nullptr;
};

TEST_F(NpcDamageTest, APlayerHitTurnsTheNpcOnThePlayer) {
    // power is the controller's whole-number view of the hit points. The level data sets only
    // hitPoints on NpcDamage, so the 40 here shows that it was copied over at start.
    EXPECT_EQ(npc->power, 40);
    frames(30);
    part("Chest")->Hit(12.5f, playerObj);
    EXPECT_FLOAT_EQ(npc->attackedTime, Time::time());
    EXPECT_EQ(npc->power, 27);  // 27.5 rounded toward zero
    EXPECT_EQ(npc->target.get(), playerObj);
    const float capsule = playerObj->GetComponent<PlayerMovement>()->capsuleHeight();
    // For a player target the eye height comes from the capsule, at a quarter of its height; for
    // an NPC target it is that NPC's own eyeHeight, as a later test checks.
    EXPECT_FLOAT_EQ(npc->targetEyeHeight, capsule / 4.f);
    EXPECT_TRUE(npc->playerAttacked);
    EXPECT_TRUE(npc->damaged);
    EXPECT_FALSE(npc->TargetAIComponent);
    EXPECT_TRUE(mission().shotTypes.empty()) << "a hit that leaves hit points reports no shot area";
    EXPECT_EQ(PlayerPref::KillEnemy, 0);

    // Friendly-fire immunity keeps the target, but the hurt is still written.
    npc->target = {};
    // The first hit left the target and this flag set, so both are cleared; otherwise the checks
    // below would see old values.
    npc->playerAttacked = false;
    npc->ignoreFriendlyFire = true;
    part("Chest")->Hit(1.f, playerObj);
    EXPECT_EQ(npc->power, 26);
    EXPECT_FALSE(npc->target);
    EXPECT_FALSE(npc->playerAttacked);
}

TEST_F(NpcDamageTest, AKillingHeadHitReportsTheShotAreaAndRunsTheDeathSteps) {
    PlayerPref::KillEnemy = 4;
    // 100 against 40 hit points kills with one hit, and only a killing hit reports its shot area.
    part("Head")->Hit(100.f, playerObj);
    EXPECT_EQ(mission().shotTypes, std::vector<std::string>{"HeadShot"});
    // The new name also matters to targeting: the registry passes over an object called Deadbody,
    // as its own tests show.
    EXPECT_EQ(soldier->name(), "Deadbody");
    EXPECT_EQ(PlayerPref::KillEnemy, 5);
    EXPECT_EQ(mission().count("KillEnemy"), 1);
    EXPECT_EQ(object("Hostage")->GetComponent<FakeHostage>()->rescued, 1);
    EXPECT_TRUE(soldier->GetComponent<MinimapItem>()->isRemoved());
    EXPECT_FALSE(npc->enabled());
    EXPECT_EQ(damage->healthBar, 0.f);

    // Hits on the dead body change nothing.
    part("Chest")->Hit(100.f, playerObj);
    EXPECT_EQ(PlayerPref::KillEnemy, 5);
    EXPECT_EQ(mission().count("KillEnemy"), 1);
    EXPECT_EQ(mission().shotTypes.size(), 1u);

    // The fixture's raw pointers are no longer valid once the body is removed, so a Ref taken
    // beforehand does the check; it reads as empty after its object is destroyed.
    Ref<GameObject> body(soldier);
    // bodyRemoveDelay is in seconds and the tests run 60 frames to a second; the two extra frames
    // absorb rounding and the removal itself.
    frames(static_cast<int>(damage->bodyRemoveDelay * 60.f) + 2);
    EXPECT_FALSE(body);
}

TEST_F(NpcDamageTest, AShotThroughTheWeaponKillsAndReportsTheBodyPart) {
    Weapon* w = object("Weapons")->GetComponent<WeaponSet>()->current();
    // Without spread the shot follows the aim exactly, so it is sure to meet the chest and not the
    // head 0.8 m above it.
    w->stats.spread = 0.f;
    // Aim at the chest: straight ahead at the soldier's height.
    soldier->transform().setPosition(eye() + glm::vec3(0, 0, 10));
    frames(1);
    int shots = 0;
    // The number of hits needed depends on the weapon's damage, so the loop fires until the name
    // changes, and the limit of 20 shots keeps a failure from looping forever.
    while (soldier->name() != "Deadbody" && shots < 20) {
        frames(30);
        if (w->Fire()) ++shots;
    }
    EXPECT_EQ(soldier->name(), "Deadbody");
    EXPECT_EQ(mission().shotTypes, std::vector<std::string>{"Body"});
    EXPECT_EQ(mission().count("KillEnemy"), 1);
}

TEST_F(NpcDamageTest, AnNpcOfAnotherFactionBecomesTheTarget) {
    GameObject* buddy = object("Buddy");
    FakeNpc* buddyNpc = buddy->GetComponent<FakeNpc>().get();
    damage->hit(5.f, buddy);
    EXPECT_EQ(npc->target.get(), buddy);
    // An NPC target is stored twice, as an object and as its controller. A player target has no
    // controller, which is why the first test expects this reference to be empty.
    EXPECT_EQ(npc->TargetAIComponent.get(), static_cast<NpcController*>(buddyNpc));
    EXPECT_FLOAT_EQ(npc->targetEyeHeight, 0.5f);
    EXPECT_TRUE(npc->damaged);
    EXPECT_FALSE(npc->playerAttacked);

    // The same faction does not turn it.
    npc->target = {};
    // Buddy now shares faction 2 with the soldier. The target was cleared just before, so it stays
    // empty only if the hit does not set it.
    buddyNpc->factionNum = 2;
    damage->hit(5.f, buddy);
    EXPECT_FALSE(npc->target);
}

TEST_F(NpcDamageTest, TheAttackHitsItsTargetWhenInReachAndUnblocked) {
    FpsPlayer* player = playerObj->GetComponent<FpsPlayer>().get();
    NpcAttack* attack = soldier->GetComponent<NpcAttack>().get();
    npc->target = playerObj;
    npc->targetEyeHeight = 0.45f;
    frames(1);
    EXPECT_TRUE(attack->attack());
    // The player starts with 100 hit points and the soldier's damage is 15, which leaves 85.
    EXPECT_EQ(player->hitPoints, 85.f);
    EXPECT_EQ(player->lastAttacker(), soldier);

    // A wall between them stops the shot.
    box("Wall", 0, glm::vec3(0, 1, 5), glm::vec3(4, 4, 0.3f));
    frames(1);
    EXPECT_FALSE(attack->attack());
    EXPECT_EQ(player->hitPoints, 85.f);

    // Melee: only within reach.
    attack->melee = true;
    // The soldier is still 10 m away, beyond the melee reach.
    EXPECT_FALSE(attack->attack());
    // At 1.5 m the soldier stands on the player's side of the wall at 5 m, which stays up for the
    // rest of the test.
    soldier->transform().setPosition(playerObj->transform().position() + glm::vec3(0, 0, 1.5f));
    EXPECT_TRUE(attack->attack());
    EXPECT_EQ(player->hitPoints, 70.f);

    // NPC against NPC.
    NpcAttack* buddyAttack = object("Buddy")->GetComponent<NpcAttack>().get();
    FakeNpc* buddy = object("Buddy")->GetComponent<FakeNpc>().get();
    buddy->target = soldier;
    buddyAttack->melee = true;
    // Buddy is about 10 m from the soldier's new place, so the reach is widened instead of moving
    // him.
    buddyAttack->meleeRange = 100.f;
    EXPECT_TRUE(buddyAttack->attack());
    // Buddy's damage of 20 is taken from the soldier's untouched 40; the attacks on the player
    // cost the soldier nothing.
    EXPECT_EQ(damage->hitPoints, 20.f);

    // The dead do not attack.
    damage->hit(100.f, playerObj);
    EXPECT_FALSE(attack->attack());
}

} // namespace
} // namespace gw::test
