// Menu start: the first-run grant, the mission list, the loadout, and a store edited by hand.
#include "menu/MenuFixture.h"

namespace gw::test {
namespace {

// A test that needs saved progress writes the store before startMenu. A second start in the same
// test stands for the player's next visit, with the store kept between the two.
class MenuStartTest : public MenuTest {};

TEST_F(MenuStartTest, SecondStartPaysNoGrantAndKeepsLevels)
{
    // This start finds an empty store and pays the grant. Cash is then set to 120, so a second
    // grant of 500 would show as 620.
    startMenu();
    Prefs::SetInt(PrefKeys::upgrade(1), 3);
    Prefs::SetInt(PrefKeys::Star(0), 3);
    Prefs::SetInt(PrefKeys::TotalDoller, 120);
    startMenu();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 120);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 500);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalGarnade), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgrade(1)), 3);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Star(0)), 3);
    // Star keys count missions from 0 and rows from 1, so Star(0) = 3 puts star_3 on Mission1.
    EXPECT_EQ(at("/Canvas/LevelSelection/Mission1/Stars")->GetComponent<Image>()->sprite, "star_3");
    EXPECT_EQ(textOf(at("/Canvas/MainMenu/TopBar/Cash/Value")), "120");
}

TEST_F(MenuStartTest, GrantAddsToWhatIsStoredWithoutWrapping)
{
    // Adding the 500 grant would give 2147484100, past the largest int, so the sum stops at
    // 2147483647. The medals have room: 7 + 500 = 507.
    Prefs::SetInt(PrefKeys::TotalDoller, 2147483600);
    Prefs::SetInt(PrefKeys::TotalMedal, 7);
    startMenu();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 2147483647);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 507);
}

TEST_F(MenuStartTest, ClearDataErasesEveryStartAndPaysTheGrantAgain)
{
    // The flag says that the grant was already paid. Reading 500 later proves that the erase came
    // before the grant: without the erase cash would stay at 3, and a grant on top of it would
    // give 503.
    Prefs::SetInt(PrefKeys::isFirstplayed, 1);
    Prefs::SetInt(PrefKeys::TotalDoller, 3);
    Prefs::SetInt(PrefKeys::IsGunBuyed(5), 1);
    startMenuWith(true, false);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 500);
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::IsGunBuyed(5)));
    // Spends the grant again to show that the switch is not used up by one start: the next one
    // erases the 3 and pays 500 anew.
    Prefs::SetInt(PrefKeys::TotalDoller, 3);
    startMenuWith(true, false);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 500);
}

TEST_F(MenuStartTest, AllLevelsSwitchShowsFromTheNextStart)
{
    startMenuWith(false, true);
    // The store already holds 5 after this start, but the manager's own count is still 1, so
    // Mission2 keeps its lock until the next start reads the store.
    EXPECT_EQ(mm().total_level_unlock, 1);
    EXPECT_FALSE(shown(at("/Canvas/LevelSelection/Mission1/Lock")));
    EXPECT_TRUE(at("/Canvas/LevelSelection/Mission2/Lock")->activeSelf());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), 5);
    startMenuWith(false, true);
    EXPECT_EQ(mm().total_level_unlock, 5);
    // Rows 1 to 5 are open with two stars; 6 and 7 stay locked with none. activeSelf reads the
    // lock's own switch, even if the page around it is hidden.
    for (int n = 1; n <= 7; ++n) {
        const std::string row = "/Canvas/LevelSelection/Mission" + std::to_string(n);
        EXPECT_EQ(at(row + "/Lock")->activeSelf(), n > 5) << row;
        EXPECT_EQ(at(row + "/Stars")->GetComponent<Image>()->sprite, n > 5 ? "star_0" : "star_2") << row;
    }
}

TEST_F(MenuStartTest, RowsShowTheMissionTableAndHideTheirBars)
{
    startMenu();
    EXPECT_EQ(textOf(at("/Canvas/LevelSelection/Mission3/LevelName")), "Rail Yard Countdown");
    EXPECT_EQ(textOf(at("/Canvas/LevelSelection/Mission1/TargetTask")), "Eleminate all Enemies in the first mission");
    // A closed mission's row takes no click, whoever clicks.
    EXPECT_TRUE(at("/Canvas/LevelSelection/Mission1/Face")->GetComponent<Button>()->interactable);
    EXPECT_FALSE(at("/Canvas/LevelSelection/Mission2/Face")->GetComponent<Button>()->Click());
    // Checked first because the loop below would pass without testing anything on an empty list.
    ASSERT_EQ(mm().OBLevelselection.LoadingSlder.size(), 7u);
    for (const auto& bar : mm().OBLevelselection.LoadingSlder) {
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->gameObject()->activeSelf());
    }
}

// A store edited by hand: stored numbers outside their lists show the nearest entry, are
// logged once, and stay as stored.
TEST_F(MenuStartTest, HandEditedStoreDoesNotBreakTheMenu)
{
    returningPlayer(1000, 1000);
    // The numbers lie beyond both ends of their lists. Star sprites run from 0 to 3, level badges
    // from 0 to 4 and gun tiles from 0 to 6, so 9 stars show as 3, level 7 as 4 and tile 12 as 6,
    // while the negative ones show entry 0.
    Prefs::SetInt(PrefKeys::Star(0), 9);
    Prefs::SetInt(PrefKeys::upgrade(0), 7);
    Prefs::SetInt(PrefKeys::upgrade(2), -3);
    Prefs::SetInt(PrefKeys::IsGunBuyed(2), 1);
    Prefs::SetInt(PrefKeys::Primary, 12);
    Prefs::SetInt(PrefKeys::Secandary, -1);
    Prefs::SetInt(PrefKeys::upgradegrenade, 9);
    Prefs::SetInt(PrefKeys::upgradearmor, -4);
    startMenu();
    EXPECT_EQ(at("/Canvas/LevelSelection/Mission1/Stars")->GetComponent<Image>()->sprite, "star_3");
    openShop();
    EXPECT_TRUE(shown(shop("Level4")));  // upgrade0 = 7
    // A level shown as 4 also counts as the top one, so no further upgrade is offered.
    EXPECT_FALSE(shown(shop("BtnGuns/upgrade")));
    EXPECT_EQ(textOf(shop("BtnGuns/upgrade/Price")), "300");
    EXPECT_TRUE(shown(shop("Gun6/primary")));    // Primary = 12: the last tile
    EXPECT_TRUE(shown(shop("Gun0/secondary")));  // Secandary = -1: the first
    mm().SelectGun(2);
    EXPECT_TRUE(shown(shop("Level0")));
    mm().SelectGun(99);  // a broken tile argument selects the nearest gun
    // The selection itself takes the corrected index, unlike the stored numbers, which are only
    // corrected for display.
    EXPECT_EQ(MM_manager::Gun_Num, 6);
    mm().openOtherItem("grenade");
    EXPECT_TRUE(shown(shop("Level4")));
    EXPECT_FALSE(shown(shop("BtnOtherItem/ItemUpgrade")));
    mm().openOtherItem("armor");
    EXPECT_TRUE(shown(shop("Level0")));
    mm().Primary();
    mm().Secondary();
    // Gives a late write the chance to happen before the store is read back; the 9, 7 and 9 must
    // survive the slot operations too.
    frames(2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Star(0)), 9);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgrade(0)), 7);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgradegrenade), 9);
    EXPECT_EQ(engine.log().count("menu: stored value 9 is outside the star sprites (\"Star 0\") (0..3); showing entry 3"), 1u);
    EXPECT_TRUE(engine.log().containsFragment("stored value 12 is outside the gun tiles (\"Primary\")"));
}

TEST_F(MenuStartTest, ShopTutorialChargesTheStarterGunsOnceAndEnds)
{
    // No returningPlayer here: the empty store brings up the tutorial and pays the grant of 500
    // cash and 500 medals that the two guns are charged against.
    startMenu();
    openShop();
    EXPECT_TRUE(shown(shop("Tutorial/Step1")));
    EXPECT_TRUE(shown(shop("Gun0/lock")));
    EXPECT_TRUE(shown(shop("Gun1/price")));
    EXPECT_FALSE(shown(shop("primary")));
    EXPECT_FALSE(shown(shop("BtnGuns")));
    click(shop("Tutorial/Step1/Take"));
    shop("Tutorial/Step1/Take")->GetComponent<Button>()->Click();  // already gone: nothing more
    // The first gun costs 100 cash, 500 - 100 = 400; a second charge from the repeated press would
    // leave 300. The second gun takes 100 medals in the same way.
    EXPECT_EQ(PlayerPref::TotalDoller, 400);
    EXPECT_FALSE(shown(shop("Gun0/lock")));
    click(shop("Tutorial/Step2/Take"));
    EXPECT_EQ(PlayerPref::TotalMedal, 400);
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 400);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 400);
    // The same key that returningPlayer sets to get past the tutorial.
    EXPECT_TRUE(Prefs::HasKey(PrefKeys::TutotialComplete));
    EXPECT_FALSE(shown(shop("Gun1/lock")));
    EXPECT_TRUE(shown(shop("primary")));
    EXPECT_TRUE(shown(shop("BtnGuns")));
    EXPECT_TRUE(shown(shop("Gun0/primary")));
    EXPECT_TRUE(shown(shop("Gun1/secondary")));
    // The next visit skips it.
    startMenu();
    openShop();
    EXPECT_FALSE(shown(shop("Tutorial/Step1")));
    EXPECT_FALSE(shown(shop("Gun0/lock")));
}

TEST_F(MenuStartTest, SlotsSwapWhenTheSecondaryGunTakesThePrimarySlot)
{
    // Stores no loadout, so the menu begins with gun 0 as primary and gun 1 as secondary.
    returningPlayer(0, 0);
    startMenu();
    openShop();
    mm().SelectGun(0);
    click(shop("primary"));  // already primary: nothing changes
    EXPECT_EQ(PlayerPref::primarygun, 0);
    EXPECT_EQ(shop("primary")->GetComponent<Image>()->sprite, "slot_selected");
    mm().SelectGun(1);
    EXPECT_EQ(shop("secondary")->GetComponent<Image>()->sprite, "slot_selected");
    // Gun 1 already holds the secondary slot, so the slots trade places: primary and secondary go
    // from 0 and 1 to 1 and 0. Neither slot is left empty and no gun sits in both.
    click(shop("primary"));
    EXPECT_EQ(PlayerPref::primarygun, 1);
    EXPECT_EQ(PlayerPref::secondarygun, 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Primary), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Secandary), 0);
    EXPECT_TRUE(shown(shop("Gun1/primary")));
    EXPECT_FALSE(shown(shop("Gun1/secondary")));
    EXPECT_TRUE(shown(shop("Gun0/secondary")));
    EXPECT_FALSE(shown(shop("Gun0/primary")));
    click(shop("secondary"));  // and back
    EXPECT_EQ(PlayerPref::primarygun, 0);
    EXPECT_EQ(PlayerPref::secondarygun, 1);
}

TEST_F(MenuStartTest, OpeningShowsGunZeroWithoutItsBonusAndSelectingAddsIt)
{
    returningPlayer(0, 0);
    // A stored bonus of 5 on gun 0's range. Opening the shop shows the bare 30; selecting the gun
    // gives 30 + 5 = 35, and the upgrade bar stands 10 above that at 45.
    Prefs::SetInt(PrefKeys::PlusRange(0), 5);
    startMenu();
    openShop();
    EXPECT_FLOAT_EQ(barOf(shop("CSliders/slRange")), 30.f);
    mm().SelectGun(0);
    EXPECT_FLOAT_EQ(barOf(shop("CSliders/slRange")), 35.f);
    EXPECT_FLOAT_EQ(barOf(shop("CSliders/slUpgRange")), 45.f);
}

TEST_F(MenuStartTest, GunNotOwnedShowsItsPriceBadgeAndNoSlots)
{
    // With no cash and no medals the price must still be shown: the Buy button does not wait until
    // the player can pay.
    returningPlayer(0, 0);
    startMenu();
    openShop();
    mm().SelectGun(6);  // a medal gun
    EXPECT_TRUE(shown(shop("BtnGuns/Buy")));
    EXPECT_EQ(textOf(shop("BtnGuns/Buy/Price")), "450");
    EXPECT_TRUE(shown(shop("BtnGuns/Buy/CMedal")));
    EXPECT_FALSE(shown(shop("BtnGuns/Buy/CDoller")));
    EXPECT_EQ(textOf(shop("BtnGuns/upgrade/MedalUpgrade")), "50");
    EXPECT_TRUE(shown(shop("Level0")));
    // Only a gun the player owns can go into a slot, so both slot buttons are hidden.
    EXPECT_FALSE(shown(shop("primary")));
    EXPECT_FALSE(shown(shop("secondary")));
    EXPECT_TRUE(shown(at("/ShopStage/Gun6")));
    EXPECT_FALSE(shown(at("/ShopStage/Gun0")));
}

} // namespace
} // namespace gw::test
