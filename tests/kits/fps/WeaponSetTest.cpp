#include "kits/fps/WeaponSet.h"

#include "engine/input/InputActions.h"
#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "kits/fps/AimingView.h"
#include "kits/fps/Explosive.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/GunCatalogue.h"
#include "kits/fps/Weapon.h"

#include "FpsStandIns.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class WeaponSetTest : public FpsLevelTest {
protected:
    // The loadout has to be in PlayerPref before loadLevel(), since the rig arms itself from it
    // during loading and the first frame. A later change to these two statics would come too late
    // for the set fetched here.
    void load(int primary, int secondary) {
        PlayerPref::primarygun = primary;
        PlayerPref::secondarygun = secondary;
        loadLevel();
        frames(1);
        set = object("Weapons")->GetComponent<WeaponSet>().get();
    }
    WeaponSet* set = nullptr;
};

TEST_F(WeaponSetTest, SetUpArmsTheLoadoutAndAChangeWritesTheSharedState) {
    load(6, 0);
    EXPECT_EQ(set->armed[0], guns::weaponNumber(6));
    EXPECT_EQ(set->armed[1], guns::weaponNumber(0));
    EXPECT_EQ(PlayerPref::CurrentGunIndex, 8);
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "Sniper");
    GameObject* sniper = set->weapons[8]->gameObject();
    GameObject* pistol = set->weapons[2]->gameObject();
    EXPECT_EQ(PlayerPref::CurrentGun.get(), sniper);

    // Switching toggles between the two armed guns, so slot 8 goes to slot 2 and a second call
    // returns to 8. The index, name and object in PlayerPref have to change together, and the gun
    // put away becomes inactive.
    set->SwitchWeapon();
    EXPECT_EQ(PlayerPref::CurrentGunIndex, 2);
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "M1911");
    EXPECT_EQ(PlayerPref::CurrentGun.get(), pistol);
    EXPECT_TRUE(pistol->activeSelf());
    EXPECT_FALSE(sniper->activeSelf());
    set->SwitchWeapon();
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "Sniper");

    // A refused selection returns false and leaves the gun in hand as it was, both for a slot
    // without a weapon and for a number far beyond the rig.
    EXPECT_FALSE(set->SelectWeapon(5)) << "weapon 5 (AK47) is not in this rig";
    EXPECT_FALSE(set->SelectWeapon(99));
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "Sniper");
}

TEST_F(WeaponSetTest, ALoadoutGunMissingFromTheRigFallsBackToTheStartingPair) {
    load(3, 5);  // AK47 and FNP are not in the test rig
    // Both guns of this loadout are missing, and both places are refilled, with slots 2 and 3.
    // Slot 2 is the M1911, which is therefore the gun in hand.
    EXPECT_EQ(set->armed[0], 2);
    EXPECT_EQ(set->armed[1], 3);
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "M1911");
}

TEST_F(WeaponSetTest, TheGrenadeButtonNeedsAGrenade) {
    load(1, 0);
    PlayerPref::TotalGrenade = 0;
    // A refusal has no side effects: no message goes to the mission and the thrown count stays at
    // 0.
    EXPECT_FALSE(set->ThrowGrenade());
    EXPECT_EQ(mission().count("usegarnade"), 0);
    EXPECT_EQ(set->grenadesThrown, 0);

    PlayerPref::TotalGrenade = 1;
    Prefs::SetInt(PrefKeys::upgradegrenade, 2);
    EXPECT_TRUE(set->ThrowGrenade());
    EXPECT_EQ(mission().count("usegarnade"), 1);
    Ref<GameObject> grenade = GameObject::Find("Grenade");
    ASSERT_TRUE(grenade);
    Explosive* bomb = grenade->GetComponent<Explosive>().get();
    // Grenade level 2 already gives a factor of 1.2 on damage and radius, whereas a gun needs
    // level 3 for the same 20 %.
    EXPECT_FLOAT_EQ(bomb->damage, set->grenadeDamage * 1.2f);
    EXPECT_FLOAT_EQ(bomb->radius, set->grenadeRadius * 1.2f);

    // The stand-in manager spent the last one.
    frames(90);
    EXPECT_FALSE(set->ThrowGrenade());
    EXPECT_EQ(mission().count("usegarnade"), 1);
}

TEST_F(WeaponSetTest, TheAimingViewUsesTheMissionFovForTheScope) {
    load(6, 1);
    // Set after the level has loaded and run a frame, so the view must read the value when the
    // scope is raised; a copy taken at start would miss it.
    PlayerPref::Fov = 25;
    AimingView* view = object("Main Camera")->GetComponent<AimingView>().get();
    frames(1);
    EXPECT_FLOAT_EQ(view->fieldOfView, view->normalFov);
    auto& input = engine.service<InputActions>();
    // Aiming follows the held button: one frame after the press the scope is up, and one frame
    // after the release the normal view is back.
    input.setButton(fpsinput::Aim, InputSource::Script, true);
    frames(1);
    EXPECT_TRUE(set->current()->aiming);
    EXPECT_FLOAT_EQ(view->fieldOfView, 25.f);
    EXPECT_FLOAT_EQ(view->weaponCameraFov, 90.f);
    EXPECT_EQ(mission().count("Zoom_in1"), 1);
    input.setButton(fpsinput::Aim, InputSource::Script, false);
    frames(1);
    EXPECT_FLOAT_EQ(view->fieldOfView, view->normalFov);
    EXPECT_EQ(mission().count("Zoom_out"), 1);
}

TEST_F(WeaponSetTest, TheControlsFireSwitchAndThrow) {
    load(1, 0);
    auto& input = engine.service<InputActions>();
    Weapon* m4 = set->current();
    const int full = m4->bulletsLeft;
    input.setButton(fpsinput::Fire, InputSource::Keyboard, true);
    frames(30);  // half a second at 10 rounds a second
    input.setButton(fpsinput::Fire, InputSource::Keyboard, false);
    frames(1);
    // 0.5 s at 10 rounds a second makes 5 rounds. The tolerance of 1 covers the first round
    // leaving at once and the rounding of the wait to whole frames.
    EXPECT_NEAR(full - m4->bulletsLeft, 5, 1);

    PlayerPref::TotalGrenade = 0;
    // Press and release get a frame apiece, so that the second press below is seen as a new one.
    input.setButton(fpsinput::Grenade, InputSource::Touch, true);
    frames(1);
    input.setButton(fpsinput::Grenade, InputSource::Touch, false);
    frames(1);
    EXPECT_EQ(mission().count("usegarnade"), 0) << "the grenade button is refused at 0 grenades";
    PlayerPref::TotalGrenade = 3;
    input.setButton(fpsinput::Grenade, InputSource::Touch, true);
    frames(1);
    input.setButton(fpsinput::Grenade, InputSource::Touch, false);
    frames(1);
    EXPECT_EQ(mission().count("usegarnade"), 1);

    input.setButton(fpsinput::Switch, InputSource::Keyboard, true);
    frames(1);
    EXPECT_EQ(PlayerPref::CurrentWeaponName, "M1911");
}

TEST_F(WeaponSetTest, AWeaponDrawnAndFiredInOneFrameAimsFromTheCamera) {
    load(1, 0);
    Weapon* pistol = set->weapons[2].get();
    pistol->stats.spread = 0.f;
    GameObject* target = box("Zombie", 13, object("Main Camera")->transform().position() + glm::vec3(0, 0, 5));
    auto* zombie = target->AddComponent<FakeZombie>();
    frames(1);
    auto& input = engine.service<InputActions>();
    // Both buttons go down before the same frame, so the switch has to take effect before the
    // shot. The single hit with the pistol's damage shows that the M4 did not fire as well.
    input.setButton(fpsinput::Switch, InputSource::Keyboard, true);
    input.setButton(fpsinput::Fire, InputSource::Keyboard, true);
    frames(1);
    input.releaseAll(InputSource::Keyboard);
    EXPECT_EQ(set->current(), pistol);
    EXPECT_EQ(zombie->damage, std::vector<float>{pistol->damage});
    EXPECT_EQ(mission().count("CrossHairShow"), 1) << "shown on the change, not at the first draw";
}

} // namespace
} // namespace gw::test
