/*
 * Sets off Explosive components in small levels by damage, a direct call, a fuse, a touch and
 * being switched on, then looks at who was hurt. Each kind of target shows the blast differently:
 * FakeSample lists the amounts it was given, NpcDamage and FpsPlayer lose hit points, and
 * FakeGenerator and WeaponEffects keep counts. The levels are JSON object lists that loadLevel
 * adds to the common player level.
 */
#include "kits/fps/Explosive.h"

#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/WeaponEffects.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// Barrel stands at z 21 with radius 4, so the Zombie's parts and the Soldier, about 2.2 m away,
// are in reach, while the player near z 0 is not. The text is a bare list of objects, without
// outer brackets, because it is spliced into an existing array.
const char* kYard = R"(
  {"name": "Generator", "tag": "generator", "components": [{"type": "FakeGenerator"}]},
  {"name": "Zombie", "layer": 13, "transform": {"position": [0, 1, 20]},
   "components": [{"type": "FakeZombie"}],
   "children": [
     {"name": "Leg", "layer": 13, "components": [{"type": "BoxCollider"}, {"type": "FakeSample"}]},
     {"name": "Arm", "layer": 13, "transform": {"position": [0.6, 0, 0]},
      "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]}, {"type": "FakeSample"}]}]},
  {"name": "Soldier", "layer": 13, "transform": {"position": [2, 1, 20]},
   "components": [{"type": "FakeNpc", "factionNum": 2}, {"type": "NpcDamage", "hitPoints": 500},
                  {"type": "BoxCollider"}, {"type": "SphereCollider", "radius": 0.4}]},
  {"name": "Barrel", "transform": {"position": [0, 1, 21]},
   "components": [{"type": "BoxCollider"},
                  {"type": "Explosive", "damage": 80, "radius": 4, "hitPoints": 10,
                   "repeatable": true, "deactivateOnExplode": true}]},
  {"name": "FarBarrel", "transform": {"position": [0, 1, 60]},
   "components": [{"type": "BoxCollider"}, {"type": "Explosive", "hitPoints": 10, "deactivateOnExplode": true}]}
)";

class ExplosiveTest : public FpsLevelTest {
protected:
    void SetUp() override {
        loadLevel(kYard);
        // Gives the loaded components frames to start in before a test touches them.
        frames(2);
    }
    // Returns the amounts in the order the relay received them, so a test can check the number of
    // hits and their size in one comparison.
    std::vector<float> samples(const char* name) { return object(name)->GetComponent<FakeSample>()->damage; }
};

TEST_F(ExplosiveTest, ABarrelBlastReachesEverySampleNpcsAndTheGenerator) {
    Explosive* barrel = object("Barrel")->GetComponent<Explosive>().get();
    // Damage adds up against the 10 hit points: 4 leaves 6, and the next 6 brings it to exactly 0,
    // which is enough to explode.
    barrel->TakeDamage(4.f);
    EXPECT_FALSE(barrel->exploded());
    barrel->TakeDamage(6.f);
    EXPECT_TRUE(barrel->exploded());
    // Relays get the full 80 whatever their distance; the fall-off shows up in the Soldier's hit
    // points instead.
    EXPECT_EQ(samples("Leg"), std::vector<float>{80.f});
    EXPECT_EQ(samples("Arm"), std::vector<float>{80.f});
    NpcDamage* soldier = object("Soldier")->GetComponent<NpcDamage>().get();
    EXPECT_LT(soldier->hitPoints, 500.f);
    // A full hit would leave 500 - 80 = 420, so a value above 420 shows that distance reduced the
    // damage.
    EXPECT_GT(soldier->hitPoints, 420.f) << "hurt once, with the fall-off, though it has two colliders";
    EXPECT_TRUE(object("Zombie")->GetComponent<FakeZombie>()->damage.empty()) << "only relays get blast damage";
    EXPECT_EQ(object("Generator")->GetComponent<FakeGenerator>()->requests, 1);
    EXPECT_EQ(object("FPS Player")->GetComponent<WeaponEffects>()->explosionsShown, 1);
    EXPECT_FALSE(object("Barrel"));  // switched off, found no more
    EXPECT_EQ(object("FPS Player")->GetComponent<FpsPlayer>()->hitPoints, 100.f) << "the player is far away";

    Ref<GameObject> far = GameObject::Find("FarBarrel");
    // Explode goes off without any damage first. The generator's count stays at the 1 that came
    // from the first barrel.
    far->GetComponent<Explosive>()->Explode();
    EXPECT_EQ(object("Generator")->GetComponent<FakeGenerator>()->requests, 1) << "not repeatable";
}

TEST_F(ExplosiveTest, AThrownGrenadeExplodesAfterItsFuseWithTheUpgrade) {
    Prefs::SetInt("upgradegrenade", 3);  // +30 %
    PlayerPref::TotalGrenade = 2;
    // Brings the Zombie close to the player, so that its relay is within reach of a grenade
    // dropped there.
    object("Zombie")->transform().setPosition({0, 1, 2.5f});
    WeaponSet* set = object("Weapons")->GetComponent<WeaponSet>().get();
    set->throwSpeed = 0.f;  // dropped in front of the player
    frames(1);
    ASSERT_TRUE(set->ThrowGrenade());
    // The fuse is in seconds and a frame lasts 1/60 s. The checks sit 3 frames before and 2 frames
    // after the computed end, which leaves room for the frame on which the throw itself happens.
    const int fuseFrames = static_cast<int>(set->grenadeFuse * 60.f);
    frames(fuseFrames - 3);
    EXPECT_TRUE(samples("Leg").empty());
    ASSERT_TRUE(GameObject::Find("Grenade"));
    frames(5);
    // The relay receives the upgraded amount without fall-off, as it does from a barrel.
    EXPECT_EQ(samples("Leg"), std::vector<float>{set->grenadeDamage * 1.3f});
    EXPECT_FALSE(GameObject::Find("Grenade")) << "a grenade is used up";
    EXPECT_EQ(mission().count("usegarnade"), 1);
}

// A mine 3 m ahead of the player with its trigger, a stray crate that slides through it, and a
// switched-off blast that goes off where it is switched on.
const char* kMinefield = R"(
  {"name": "Mine", "transform": {"position": [0, 0, 3]},
   "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.6},
                  {"type": "Explosive", "damage": 60, "radius": 3, "explodeOnTouch": true}]},
  {"name": "Crate", "transform": {"position": [3, 0, 3]}, "components": [{"type": "BoxCollider"}]},
  {"name": "Holder", "children": [{"name": "Blast", "active": false, "transform": {"position": [0, 1, 20]},
   "components": [{"type": "Explosive", "damage": 40, "radius": 3, "fuseOnEnable": 0}]}]},
  {"name": "Zombie", "layer": 13, "transform": {"position": [0, 1, 21]},
   "components": [{"type": "BoxCollider"}, {"type": "FakeSample"}]}
)";

class ExplosiveSetPieceTest : public FpsLevelTest {
protected:
    void SetUp() override {
        loadLevel(kMinefield);
        frames(2);
    }
    // Moves the object in small steps with a frame after each one, so that physics sees it pass
    // through the trigger instead of jumping over it.
    void slide(const char* name, glm::vec3 step, int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* o = object(name);
            o->transform().setPosition(o->transform().position() + step);
            frames(1);
        }
    }
};

TEST_F(ExplosiveSetPieceTest, AMineGoesOffUnderThePlayerOnly) {
    // 60 steps of 0.1 take the crate from x 3 to x -3, across the mine at x 0.
    slide("Crate", {-0.1f, 0, 0}, 60);  // right through the mine
    ASSERT_TRUE(object("Mine"));
    EXPECT_FALSE(object("Mine")->GetComponent<Explosive>()->exploded()) << "only the player sets a mine off";

    FpsPlayer* player = object("FPS Player")->GetComponent<FpsPlayer>().get();
    // 50 steps of 0.05 bring the player to z 2.5, past the trigger's near edge at 3 - 0.6 = 2.4.
    slide("FPS Player", {0, 0, 0.05f}, 50);
    EXPECT_FALSE(object("Mine")) << "gone with its blast";
    EXPECT_LT(player->hitPoints, 100.f);
    // The full 60 would leave exactly 40, so anything above that shows the fall-off.
    EXPECT_GT(player->hitPoints, 40.f) << "hurt by the fall-off, not killed";
    EXPECT_EQ(object("FPS Player")->GetComponent<WeaponEffects>()->explosionsShown, 1);
}

TEST_F(ExplosiveSetPieceTest, ABlastArmedWhenSwitchedOnGoesOffWhereItIs) {
    FakeSample* relay = object("Zombie")->GetComponent<FakeSample>().get();
    frames(5);
    EXPECT_TRUE(relay->damage.empty()) << "switched off: not armed";
    // Reached through its active parent, because a lookup by name does not find an object that is
    // switched off.
    object("Holder")->child(0)->SetActive(true);
    frames(2);
    // The Zombie is 1 m from the blast, inside its radius of 3, and its relay gets the full 40
    // once.
    EXPECT_EQ(relay->damage, std::vector<float>{40.f});
}

} // namespace
} // namespace gw::test
