#include "kits/fps/Weapon.h"

#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "kits/fps/WeaponSet.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class WeaponTest : public FpsLevelTest {
protected:
    void load() {
        loadLevel();
        frames(1);
        set = object("Weapons")->GetComponent<WeaponSet>().get();
    }
    // Looks the gun up by its object's name and skips empty rig slots. It returns nullptr when the
    // rig has no such gun, so callers must ask for one that is there.
    Weapon* weapon(const char* name) {
        for (const Ref<Weapon>& w : set->weapons)
            if (w && w->gameObject()->name() == name) return w.get();
        return nullptr;
    }
    WeaponSet* set = nullptr;
};

TEST_F(WeaponTest, UpgradeLevelsRaiseDamageForceAndRangeNeverBelowBase) {
    // Level 1 is the base, and anything lower counts the same, negatives included. Level 3 adds
    // 0.2, so a base damage of 18 would become 21.6.
    EXPECT_FLOAT_EQ(Weapon::upgradeBonus(3), 0.2f);
    EXPECT_FLOAT_EQ(Weapon::upgradeBonus(1), 0.f);
    EXPECT_FLOAT_EQ(Weapon::upgradeBonus(0), 0.f) << "a gun bought in this menu visit has level 0: no malus";
    EXPECT_FLOAT_EQ(Weapon::upgradeBonus(-7), 0.f);

    Prefs::SetInt(PrefKeys::upgrade(1), 3);  // M4: +20 %
    Prefs::SetInt(PrefKeys::upgrade(0), 0);  // M1911 bought this visit
    PlayerPref::primarygun = 1;
    PlayerPref::secondarygun = 0;
    load();
    Weapon* m4 = weapon("M4");
    EXPECT_FLOAT_EQ(m4->damage, m4->stats.damage * 1.2f);
    EXPECT_FLOAT_EQ(m4->force, m4->stats.force * 1.2f);
    EXPECT_FLOAT_EQ(m4->range, m4->stats.range * 1.2f);
    // The pistol is the second gun of the loadout and not in hand yet; it is drawn and given a
    // frame before its values are checked.
    set->SelectWeapon(2);
    frames(1);
    Weapon* pistol = weapon("M1911");
    EXPECT_FLOAT_EQ(pistol->damage, pistol->stats.damage);
    EXPECT_FLOAT_EQ(pistol->range, pistol->stats.range);
}

TEST_F(WeaponTest, EveryFrameTheWeaponInHandReportsItsRounds) {
    PlayerPref::primarygun = 1;
    load();
    Weapon* m4 = weapon("M4");
    const int before = mission().count("Ammo");
    frames(3);
    EXPECT_EQ(mission().count("Ammo"), before + 3);
    ASSERT_TRUE(m4->Fire());
    // Fire() runs between frames here, so the next frame has to carry the new count into
    // PlayerPref and to the mission.
    frames(1);
    EXPECT_EQ(PlayerPref::BulletLeft, m4->stats.magazine - 1);
    EXPECT_EQ(PlayerPref::Ammo, m4->stats.spare);
    EXPECT_EQ(mission().bulletLeftSeen.back(), m4->stats.magazine - 1);
}

TEST_F(WeaponTest, FireRateMagazineAndReloadInScaledTime) {
    PlayerPref::primarygun = 1;
    load();
    Weapon* m4 = weapon("M4");
    EXPECT_TRUE(m4->Fire());
    EXPECT_FALSE(m4->Fire()) << "the next round waits 1 / fireRate";
    EXPECT_GT(m4->shootStartTime, 0.f);
    m4->bulletsLeft = 0;
    // Ten frames are about 0.17 s, longer than the 0.1 s between rounds at 10 a second, so the
    // refusal below is due to the empty magazine.
    frames(10);
    EXPECT_FALSE(m4->Fire());
    EXPECT_TRUE(m4->reloading) << "an empty magazine starts a reload";
    const int reloadFrames = static_cast<int>(m4->stats.reloadTime * 60.f);
    // With a reloadTime of 2 s this is 120 frames: at frame 118 the magazine must still be empty,
    // at 121 it must be full. The rounds arrive at the end, not gradually.
    frames(reloadFrames - 2);
    EXPECT_EQ(m4->bulletsLeft, 0);
    frames(3);
    EXPECT_FALSE(m4->reloading);
    EXPECT_EQ(m4->bulletsLeft, m4->stats.magazine);
    EXPECT_EQ(m4->ammo, m4->stats.spare - m4->stats.magazine);

    // Only what is spare goes in.
    m4->bulletsLeft = 0;
    m4->ammo = 4;
    ASSERT_TRUE(m4->Reload());
    frames(reloadFrames + 2);
    EXPECT_EQ(m4->bulletsLeft, 4);
    EXPECT_EQ(m4->ammo, 0);
    // With no spare rounds left a reload is refused, even though the magazine is not full.
    EXPECT_FALSE(m4->Reload());
}

TEST_F(WeaponTest, SniperSightsZoomAndItsReloadZoomsOut) {
    PlayerPref::primarygun = 6;
    PlayerPref::secondarygun = 1;
    load();
    Weapon* sniper = weapon("Sniper");
    ASSERT_EQ(set->current(), sniper);
    sniper->RaiseSights();
    EXPECT_EQ(mission().count("Zoom_in1"), 1);
    EXPECT_EQ(mission().count("CrossHairHide"), 1);
    sniper->LowerSights();
    EXPECT_EQ(mission().count("Zoom_out"), 1);
    sniper->RaiseSights();
    // One round short of empty leaves room in the magazine, so Reload() starts while the sights
    // are up and has to lower them itself.
    sniper->bulletsLeft = 1;
    ASSERT_TRUE(sniper->Reload());
    EXPECT_FALSE(sniper->aiming);
    EXPECT_GE(mission().count("Zoom_out"), 2);

    // Another gun never zooms the scope.
    set->SelectWeapon(3);
    Weapon* m4 = weapon("M4");
    const int zoomIn = mission().count("Zoom_in1");
    m4->RaiseSights();
    m4->LowerSights();
    m4->bulletsLeft = 0;
    m4->Reload();
    EXPECT_EQ(mission().count("Zoom_in1"), zoomIn);
}

} // namespace
} // namespace gw::test
