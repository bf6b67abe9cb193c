/*
 * Takes a medkit by walking the player into its trigger and an ammo box by calling Take directly,
 * then checks the effect, the notice sent to the mission and the removal of the item.
 */
#include "kits/fps/Pickup.h"

#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

const char* kItems = R"(
  {"name": "Medkit", "transform": {"position": [0, 1, 3]},
   "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true}, {"type": "Pickup", "kind": "health", "amount": 30}]},
  {"name": "AmmoBox", "transform": {"position": [0, 1, -30]},
   "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true}, {"type": "Pickup", "kind": "ammo"}]}
)";

class PickupTest : public FpsLevelTest {};

TEST_F(PickupTest, WalkingIntoItemsHealsRefillsAndShowsTheirNotices) {
    PlayerPref::primarygun = 1;
    loadLevel(kItems);
    frames(1);
    FpsPlayer* player = object("FPS Player")->GetComponent<FpsPlayer>().get();
    player->ApplyDamage(50.f, nullptr, false);
    Weapon* m4 = object("Weapons")->GetComponent<WeaponSet>()->weapons[3].get();
    m4->ammo = 0;

    // Walk forward into the medkit.
    GameObject* p = object("FPS Player");
    // Moves 5 cm a frame, at most 6 m in all, toward a medkit 3 m away, and stops once the item is
    // gone.
    for (int i = 0; i < 120 && object("Medkit"); ++i) {
        p->transform().setPosition(p->transform().position() + glm::vec3(0, 0, 0.05f));
        frames(1);
    }
    EXPECT_FALSE(object("Medkit"));
    // 100 hit points less 50 damage plus the medkit's 30.
    EXPECT_EQ(player->hitPoints, 80.f);
    EXPECT_EQ(mission().count("healthTextanimate"), 1);

    object("AmmoBox")->GetComponent<Pickup>()->Take();
    EXPECT_EQ(m4->ammo, m4->stats.maxSpare);
    EXPECT_EQ(mission().count("magzinefullanimation"), 1);
    // The removal shows only after a frame has passed.
    frames(1);
    EXPECT_FALSE(object("AmmoBox"));
}

} // namespace
} // namespace gw::test
