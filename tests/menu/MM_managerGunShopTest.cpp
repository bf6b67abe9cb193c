// The gun shop: the catalogue, buying with cash or medals, the dialogs, upgrading.
#include "menu/MenuFixture.h"

#include "kits/fps/GunCatalogue.h"

namespace gw::test {
namespace {

TEST(GunShopRulesTest, IncrementPerLevelTruncatesTowardZero)
{
    // The step is a third of the distance, for three upgrades: (70 - 40) / 3 = 10 and (50 - 40) /
    // 3 = 3. Negative distances are cut toward zero too, so -10 gives -3 and -1 gives 0.
    struct Case { int up, org, step; };
    for (const Case& c : {Case{70, 40, 10}, Case{50, 40, 3}, Case{40, 50, -3}, Case{45, 30, 5}, Case{41, 40, 0}, Case{39, 40, 0}})
        EXPECT_EQ(MM_manager::upgragevalue(c.up, c.org), c.step) << c.up << " / " << c.org;
}

TEST(GunShopRulesTest, CountUpDurations)
{
    // The time per unit drops in stages as the difference grows, so the total can shrink: 15 units
    // at 0.05 s take 0.75 s, but 16 at 0.02 s take only 0.32 s. Pairs such as 5 and 6 or 100 and
    // 101 sit on both sides of a stage.
    struct Case { int64_t d; double seconds; };
    for (const Case& c : {Case{0, 0.0}, Case{1, 0.1}, Case{5, 0.5}, Case{6, 0.48}, Case{10, 0.8}, Case{15, 0.75},
                          Case{16, 0.32}, Case{50, 1.0}, Case{100, 1.0}, Case{101, 0.505}, Case{200, 1.0},
                          Case{201, 0.402}, Case{1000, 2.0}})
        EXPECT_NEAR(static_cast<double>(c.d) * MM_manager::countUpSecondsPerUnit(c.d), c.seconds, 1e-6) << c.d;
}

class GunShopTest : public MenuTest {};

// The scene's catalogue is the kit's weapon list in the kit's order, with every list of the
// same length, so a bought gun index is the weapon the mission arms.
TEST_F(GunShopTest, CatalogueMatchesTheKitsGuns)
{
    startMenu();
    const MM_Weapon& w = mm().OBWeapon;
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(w.GunName.size(), guns::kNames.size());
    for (std::size_t i = 0; i < w.GunName.size(); ++i) EXPECT_EQ(w.GunName[i], guns::kNames[i]);
    // One gun index is used across all these lists, so a shorter one would be read past its end.
    for (std::size_t n : {w.Gun.size(), w.GunPanel.size(), w.GunPrice.size(), w.IsBuyedByDoller.size(), w.range.size(),
                          w.damage.size(), w.accuracy.size(), w.upgRange.size(), w.upgDamage.size(), w.upgAccuracy.size()})
        EXPECT_EQ(n, w.GunName.size());
    EXPECT_EQ(w.CUpdrage.size(), 5u);
    EXPECT_EQ(w.upgradePrice.size(), 5u);
    EXPECT_EQ(w.OtherItemPrice.size(), 5u);
    for (const auto& tile : w.GunPanel) ASSERT_TRUE(tile);
}

TEST_F(GunShopTest, CashGunBoughtWithExactlyItsPrice)
{
    // Exactly the price, so the purchase must go through and leave 0.
    returningPlayer(150, 0);
    startMenu();
    openShop();
    click(shop("Gun4"));  // the shotgun, 150 cash
    click(shop("BtnGuns/Buy"));
    ASSERT_TRUE(shown(shop("SWantoBuyGun")));
    EXPECT_FALSE(shown(shop("LOfMondy")));
    AudioSource& tick = *at("/Menu/Counting")->GetComponent<AudioSource>();
    click(shop("SWantoBuyGun/Panel/Yes"));
    shop("SWantoBuyGun/Panel/Yes")->GetComponent<Button>()->Click();  // a second press before the dialog is gone
    mm().YesBuyGun();                        // and a scripted one
    EXPECT_TRUE(tick.isPlaying());
    // The balance in PlayerPref falls at once, while the store, the dialog and the tile are looked
    // at after a frame.
    EXPECT_EQ(PlayerPref::TotalDoller, 0);
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::IsGunBuyed(4)), 1);
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::upgrade(4)));  // level 1 comes with the next menu start
    EXPECT_FALSE(shown(shop("SWantoBuyGun")));
    EXPECT_FALSE(shown(shop("Gun4/lock")));
    EXPECT_TRUE(shown(shop("Level0")));
    EXPECT_TRUE(shown(shop("primary")));
    // 150 units count down in 0.75 s of real time, ticking until the end.
    engine.runSeconds(0.5);
    // At 0.5 s the count is still running; the further 0.35 s takes it to about 0.85 s, past its
    // 0.75 s.
    EXPECT_TRUE(tick.isPlaying());
    engine.runSeconds(0.35);
    EXPECT_FALSE(tick.isPlaying());
    EXPECT_EQ(textOf(shop("TopBar/Cash/Value")), "0");
    startMenu();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgrade(4)), 1);
}

TEST_F(GunShopTest, MedalGunSpendsMedalsAndLeavesTheAdvertButtonAlone)
{
    // The medals match the gun's price of 450 exactly, and the 20 cash is there to show that the
    // other currency isn't touched.
    returningPlayer(20, 450);
    online(false);
    startMenu();
    openShop();
    click(shop("Gun6"));
    click(shop("BtnGuns/Buy"));
    ASSERT_TRUE(shown(shop("SWantoBuyGun")));
    // Being offline dims this button only for cash purchases, so for a medal gun it stays usable.
    EXPECT_TRUE(shop("SWantoBuyGun/Panel/ADS")->GetComponent<Button>()->interactable);
    click(shop("SWantoBuyGun/Panel/Yes"));
    EXPECT_EQ(PlayerPref::TotalMedal, 0);
    EXPECT_EQ(PlayerPref::TotalDoller, 20);
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::IsGunBuyed(6)), 1);
}

TEST_F(GunShopTest, OfflineCashPurchaseDimsTheAdvertButton)
{
    returningPlayer(1000, 0);
    online(false);
    startMenu();
    openShop();
    // A cash gun within the balance, so the confirmation opens and not the shortage dialog.
    mm().SelectGun(2);
    mm().Buy_Gun();
    GameObject* ads = shop("SWantoBuyGun/Panel/ADS");
    EXPECT_FALSE(ads->GetComponent<Button>()->interactable);
    // The button and its icon get different tints, both taken from the manager's own fields.
    EXPECT_EQ(ads->GetComponent<Image>()->color, mm().ColorDark);
    EXPECT_EQ(shop("SWantoBuyGun/Panel/ADS/icon")->GetComponent<Image>()->color, mm().ColorLowAlpha);
}

// Not enough of the gun's currency: the dialog's variant follows the currency and the
// network, and nothing is spent.
TEST_F(GunShopTest, NotEnoughCurrencyShowsTheVariantAndSpendsNothing)
{
    struct Case { int gun; bool online; const char* variant; };
    for (const Case& c : {Case{3, true, "Cash"}, Case{3, false, "Cash_withoutnet"}, Case{5, true, "Medal"},
                          Case{5, false, "Medal_withoutnet"}}) {
        SCOPED_TRACE(c.variant);
        // Each pass starts from an empty store, so no balance or purchase carries over from the
        // previous case.
        Prefs::DeleteAll();
        // Each balance is one short of its gun's price: 599 against 600 cash for gun 3, and 299
        // against 300 medals for gun 5.
        returningPlayer(599, 299);
        online(c.online);
        startMenu();
        openShop();
        mm().SelectGun(c.gun);
        click(shop("BtnGuns/Buy"));
        EXPECT_TRUE(shown(shop("LOfMondy")));
        EXPECT_FALSE(shown(shop("SWantoBuyGun")));
        // Counts across the whole set, so a second variant left visible beside the right one fails
        // too.
        int variants = 0;
        for (const char* v : {"Cash", "Medal", "Grenade", "Armor", "Cash_withoutnet", "Medal_withoutnet", "Grenade_withoutnet", "Armor_withoutnet"})
            variants += shown(shop(std::string("LOfMondy/Panel/") + v)) ? 1 : 0;
        EXPECT_EQ(variants, 1);
        EXPECT_TRUE(shown(shop(std::string("LOfMondy/Panel/") + c.variant)));
        mm().YesBuyGun();  // a confirm without its dialog buys nothing
        frames(1);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 599);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 299);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::IsGunBuyed(c.gun)), 0);
    }
}

TEST_F(GunShopTest, ConfirmRefusesWhenTheBalanceFellShort)
{
    returningPlayer(600, 0);
    startMenu();
    openShop();
    mm().SelectGun(3);
    mm().Buy_Gun();
    ASSERT_TRUE(shown(shop("SWantoBuyGun")));
    // The dialog opened while 600 still covered the price. The confirmation must read the balance
    // again, not rely on that earlier check.
    Prefs::SetInt(PrefKeys::TotalDoller, 599);  // spent elsewhere meanwhile
    mm().YesBuyGun();
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 599);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::IsGunBuyed(3)), 0);
    EXPECT_FALSE(shown(shop("SWantoBuyGun")));
    // The network wasn't switched on in this test, hence the variant for being offline.
    EXPECT_TRUE(shown(shop("LOfMondy/Panel/Cash_withoutnet")));
}

TEST_F(GunShopTest, MedalPurchaseCheck)
{
    returningPlayer(0, 100);
    startMenu();
    openShop();
    mm().SelectGun(5);  // 300 medals
    // With 2 as its argument WeaponUpgrade leads to the purchase dialogs: 100 medals against 300
    // bring up the shortage.
    mm().WeaponUpgrade(2);
    EXPECT_TRUE(shown(shop("LOfMondy/Panel/Medal_withoutnet")));
    // Written to the store without a new menu start, so the next call has to read the balance
    // afresh.
    Prefs::SetInt(PrefKeys::TotalMedal, 300);
    mm().WeaponUpgrade(2);
    EXPECT_TRUE(shown(shop("SWantoBuyGun")));
}

// The shotgun: range 40 -> 70 (10 a level), accuracy 40 -> 50 (3 a level, 49 at the top).
TEST_F(GunShopTest, UpgradesRaiseTheBarsByTheIncrementUpToLevelFour)
{
    returningPlayer(10000, 0);
    // Owned before the menu starts, because that start is what gives a bought gun its level 1.
    Prefs::SetInt(PrefKeys::IsGunBuyed(4), 1);
    startMenu();
    openShop();
    click(shop("Gun4"));
    const int expectedRange[] = {50, 60, 70};
    const int expectedAccuracy[] = {43, 46, 49};
    // Indexed by the current level minus 1: going from level 1 to 2 costs 50, and the three
    // upgrades together cost 350.
    const int price[] = {50, 100, 200};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Read before the purchase, so a second confirmation that spent again would show up as a
        // difference.
        int cash = PlayerPref::TotalDoller;
        click(shop("BtnGuns/upgrade"));
        ASSERT_TRUE(shown(shop("SWantoUpgradeGun")));
        // The dialog previews the range after the upgrade, 50 at level 1, before anything is paid.
        EXPECT_FLOAT_EQ(barOf(shop("SWantoUpgradeGun/Panel/slBPlusRange")), static_cast<float>(expectedRange[level - 1]));
        click(shop("SWantoUpgradeGun/Panel/Yes"));
        shop("SWantoUpgradeGun/Panel/Yes")->GetComponent<Button>()->Click();  // spends once
        EXPECT_EQ(PlayerPref::TotalDoller, cash - price[level - 1]);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::upgrade(4)), level + 1);
        EXPECT_FLOAT_EQ(barOf(shop("CSliders/slRange")), static_cast<float>(expectedRange[level - 1]));
        EXPECT_FLOAT_EQ(barOf(shop("CSliders/slAccuracy")), static_cast<float>(expectedAccuracy[level - 1]));
        // The store keeps the total bonus and not the single step: 10, then 20, then 30.
        EXPECT_EQ(Prefs::GetInt(PrefKeys::PlusRange(4)), 10 * level);
    }
    EXPECT_FALSE(shown(shop("BtnGuns/upgrade")));
    EXPECT_TRUE(shown(shop("Level4")));
    // The price text has moved on to the next entry although the button is now hidden.
    EXPECT_EQ(textOf(shop("BtnGuns/upgrade/Price")), "300");
    // At the top a scripted upgrade sells nothing more.
    mm().WeaponUpgrade(1);
    // Confirming without an open dialog must not raise the level past 4 either.
    mm().YesUpdrage(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgrade(4)), 4);
    // The bars read the stored bonus on the next visit too.
    startMenu();
    openShop();
    mm().SelectGun(4);
    // The base range of 40 plus the stored 30.
    EXPECT_FLOAT_EQ(barOf(shop("CSliders/slRange")), 70.f);
    // Three cut steps of 3 on top of 40 end one short of the target of 50.
    EXPECT_FLOAT_EQ(barOf(shop("CSliders/slAccuracy")), 49.f);
}

TEST_F(GunShopTest, UpgradeWithoutEnoughCashShowsTheDialogVariant)
{
    // One less than the first upgrade costs.
    returningPlayer(49, 0);
    // Being online selects the plain "Cash" variant.
    online(true);
    startMenu();
    openShop();
    mm().SelectGun(0);
    click(shop("BtnGuns/upgrade"));
    EXPECT_TRUE(shown(shop("LOfMondy/Panel/Cash")));
    EXPECT_FALSE(shown(shop("SWantoUpgradeGun")));
    // No upgrade dialog is open, so this confirmation changes nothing and the gun stays at level
    // 1.
    mm().YesUpdrage(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgrade(0)), 1);
}

} // namespace
} // namespace gw::test
