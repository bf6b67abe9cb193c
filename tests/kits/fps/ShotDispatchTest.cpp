#include "kits/fps/ShotDispatch.h"

#include "engine/physics/SphereCollider.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class ShotDispatchTest : public FpsLevelTest {
protected:
    void SetUp() override {
        PlayerPref::primarygun = 1;  // M4 in hand
        PlayerPref::secondarygun = 0;
        loadLevel();
        frames(1);
        set = object("Weapons")->GetComponent<WeaponSet>().get();
        m4 = set->current();
        ASSERT_EQ(m4->gameObject()->name(), "M4");
        m4->stats.spread = 0.f;  // every round straight ahead
    }
    // Fires one round of the weapon in hand, the next frame, after the fire-rate wait.
    void fireOnce() {
        frames(10);
        ASSERT_TRUE(m4->Fire());
    }
    WeaponSet* set = nullptr;
    Weapon* m4 = nullptr;
};

TEST_F(ShotDispatchTest, ALayer13HitReachesEveryHookOnceAndIndependently) {
    // A hostage root with its collider on a child; a separate zombie with head and computer.
    GameObject* hostage = engine.scenes().createObject("Hostage");
    hostage->AddComponent<FakeHostage>();
    GameObject* body = box("HostageBody", 13, eye() + glm::vec3(0, 0, 6));
    body->SetParent(hostage);

    box("Shield", 0, eye() + glm::vec3(3, 0, 0));  // off the line of fire
    fireOnce();
    EXPECT_EQ(hostage->GetComponent<FakeHostage>()->died, 1);
    fireOnce();
    EXPECT_EQ(hostage->GetComponent<FakeHostage>()->died, 2);
    Destroy(hostage);
    frames(1);

    GameObject* target = box("Zombie", 13, eye() + glm::vec3(0, 0, 6));
    auto* zombie = target->AddComponent<FakeZombie>();
    auto* head = target->AddComponent<FakeHead>();
    auto* computer = target->AddComponent<FakeComputer>();
    fireOnce();
    fireOnce();
    EXPECT_EQ(zombie->damage, (std::vector<float>{m4->damage, m4->damage}));
    EXPECT_EQ(head->damage, (std::vector<float>{m4->damage, m4->damage}));
    EXPECT_EQ(computer->fired, 2);
}

TEST_F(ShotDispatchTest, LayersDecideWhichHooksApply) {
    GameObject* bomber = box("Bomber", 23, eye() + glm::vec3(0, 0, 8));
    auto* b = bomber->AddComponent<FakeBomber>();
    auto* notAZombieHere = bomber->AddComponent<FakeZombie>();
    fireOnce();
    EXPECT_EQ(b->attacks, 1);
    EXPECT_TRUE(notAZombieHere->damage.empty());

    // A wall on layer 0 in front stops the round; nothing behind it is told.
    GameObject* wall = box("Wall", 0, eye() + glm::vec3(0, 0, 4));
    auto* wallZombie = wall->AddComponent<FakeZombie>();
    fireOnce();
    EXPECT_EQ(b->attacks, 1);
    EXPECT_TRUE(wallZombie->damage.empty());

    // Out of range: nothing.
    Destroy(wall);
    frames(1);
    bomber->transform().setPosition(eye() + glm::vec3(0, 0, m4->range + 5.f));
    fireOnce();
    EXPECT_EQ(b->attacks, 1);
}

TEST_F(ShotDispatchTest, MeleeStrikesUseMeleeDamageAndReach) {
    GameObject* target = box("Zombie", 13, eye() + glm::vec3(0, 0, 1.2f));
    auto* zombie = target->AddComponent<FakeZombie>();
    frames(1);
    ASSERT_TRUE(m4->Melee());
    EXPECT_EQ(zombie->damage, std::vector<float>{m4->stats.meleeDamage});
    EXPECT_FALSE(m4->Melee()) << "strikes are paced by meleeTime";
    target->transform().setPosition(eye() + glm::vec3(0, 0, 5));
    frames(60);
    ASSERT_TRUE(m4->Melee());
    EXPECT_EQ(zombie->damage.size(), 1u);
}

} // namespace
} // namespace gw::test
