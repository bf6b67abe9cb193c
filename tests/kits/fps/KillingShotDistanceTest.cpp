// "Total Distance Shot": the metres of the player's killing shots.
#include "kits/fps/ShotDispatch.h"

#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// A zombie that dies on its `hits`-th hit and reports the kill as the real one does.
class CountedZombie : public Component, public ZombieHooks {
    GW_COMPONENT(CountedZombie, Component)
public:
    static void describe(TypeBuilder<CountedZombie>&) {}
    int hits = 1;
    void ApplyDemange(float) override {
        if (hits <= 0) return;  // already dead
        if (--hits == 0) PlayerPref::KillEnemy += 1;
    }
};

GW_REGISTER_COMPONENT(CountedZombie)

class KillingShotDistanceTest : public FpsLevelTest {
protected:
    void SetUp() override {
        PlayerPref::primarygun = 1;
        PlayerPref::secondarygun = 0;
        loadLevel();
        frames(1);
        m4 = object("Weapons")->GetComponent<WeaponSet>()->current();
        m4->stats.spread = 0.f;
    }
    void fireOnce() {
        frames(10);
        ASSERT_TRUE(m4->Fire());
    }
    int distance() const { return Prefs::GetInt(PrefKeys::TotalDistanceShot); }
    Weapon* m4 = nullptr;
};

TEST_F(KillingShotDistanceTest, OnlyTheKillingShotCountsItsWholeMetres) {
    // The near face of the box is a little over 9 m away, whichever way its size is taken.
    GameObject* target = box("Zombie", 13, eye() + glm::vec3(0, 0, 10.3f));
    target->AddComponent<CountedZombie>()->hits = 2;
    fireOnce();
    EXPECT_EQ(distance(), 0) << "a wound is no kill";
    fireOnce();
    EXPECT_EQ(distance(), 9);
    fireOnce();
    EXPECT_EQ(distance(), 9) << "a dead zombie adds nothing";

    Prefs::SetInt(PrefKeys::TotalDistanceShot, 2147483640);
    GameObject* next = box("Zombie2", 13, eye() + glm::vec3(0, 0, 10.3f));
    Destroy(target);
    frames(1);
    next->AddComponent<CountedZombie>();
    fireOnce();
    EXPECT_EQ(distance(), 2147483647) << "the total stays at the top instead of wrapping";
}

TEST_F(KillingShotDistanceTest, NothingOutsideAMission) {
    PlayerPref::is_apply_chang = false;  // no manager takes the kill
    box("Zombie", 13, eye() + glm::vec3(0, 0, 10.3f))->AddComponent<CountedZombie>();
    fireOnce();
    EXPECT_EQ(distance(), 0);
    PlayerPref::is_apply_chang = true;
}

} // namespace
} // namespace gw::test
