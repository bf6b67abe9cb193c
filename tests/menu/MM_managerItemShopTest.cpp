// The grenade and armor pages.
#include "menu/MenuFixture.h"

namespace gw::test {
namespace {

// Adds nothing to MenuTest; the name groups the tests. Each one seeds the store with
// returningPlayer before startMenu, so the menu starts on that progress.
class ItemShopTest : public MenuTest {};

TEST_F(ItemShopTest, FirstOpeningWritesBothLevels)
{
    // returningPlayer stores neither upgrade key, so the 1s expected below must have been written
    // by the menu code itself.
    returningPlayer(0, 0);
    startMenu();
    openShop();
    click(shop("TabArmor"));
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgradegrenade), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgradearmor), 1);
    EXPECT_TRUE(shown(shop("Level1")));
    EXPECT_TRUE(shown(shop("CArmor")));
    EXPECT_FALSE(shown(shop("CGarnade")));
    EXPECT_FALSE(shown(shop("CSliders")));
    EXPECT_FALSE(shown(at("/ShopStage/Gun0")));
    EXPECT_EQ(textOf(shop("GunName")), "ARMOR");
    // Back to the guns.
    click(shop("TabGuns"));
    EXPECT_TRUE(shown(shop("CSliders")));
    EXPECT_TRUE(shown(at("/ShopStage/Gun0")));
    EXPECT_FALSE(shown(shop("CArmor")));
}

TEST_F(ItemShopTest, HundredCashBuysOneGrenade)
{
    // Exactly the price of one grenade: 100 - 100 leaves 0, so the sale must also go through at
    // the limit.
    returningPlayer(100, 0);
    online(true);
    startMenu();
    openShop();
    click(shop("TabGrenade"));
    click(shop("BtnOtherItem/BuyItem"));
    ASSERT_TRUE(shown(shop("SWantoBuyOtherItem")));
    EXPECT_TRUE(shown(shop("SWantoBuyOtherItem/Panel/Grenade")));
    EXPECT_FALSE(shown(shop("SWantoBuyOtherItem/Panel/Grenade_withoutnet")));
    click(shop("SWantoBuyOtherItem/Panel/Yes"));
    // Goes straight to the manager, because click() would fail if the button refused the press. A
    // repeated sale would show as a second grenade or as cash below 0.
    mm().YesBuyOtherItem();  // a second confirm: nothing more
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalGarnade), 1);
    EXPECT_EQ(PlayerPref::TotalGrenade, 1);
    EXPECT_EQ(textOf(shop("TopBar/Grenades/Value")), "1");
    EXPECT_EQ(textOf(shop("TopBar/Cash/Value")), "0");
    // Now short of cash: the grenade's own variant of the dialog.
    click(shop("BtnOtherItem/BuyItem"));
    EXPECT_TRUE(shown(shop("LOfMondy/Panel/Grenade")));
}

TEST_F(ItemShopTest, ArmorShortOfCashShowsTheArmorVariant)
{
    for (bool net : {true, false}) {
        Prefs::DeleteAll();
        // The 1000 medals show that medals never stand in for missing cash. DeleteAll above keeps
        // the first pass out of the second.
        returningPlayer(99, 1000);
        online(net);
        startMenu();
        openShop();
        mm().openOtherItem("armor");
        mm().Buy_OtherItem();
        EXPECT_TRUE(shown(shop(net ? "LOfMondy/Panel/Armor" : "LOfMondy/Panel/Armor_withoutnet")));
        EXPECT_FALSE(shown(shop("LOfMondy/Panel/Cash")));
        EXPECT_FALSE(shown(shop("SWantoBuyOtherItem")));
    }
}

TEST_F(ItemShopTest, UpgradeFromThreeToFour)
{
    returningPlayer(0, 150);
    Prefs::SetInt(PrefKeys::upgradegrenade, 3);
    Prefs::SetInt(PrefKeys::upgradearmor, 1);
    startMenu();
    openShop();
    click(shop("TabGrenade"));
    EXPECT_EQ(textOf(shop("BtnOtherItem/ItemUpgrade/price")), "150");
    click(shop("BtnOtherItem/ItemUpgrade"));  // medals exactly the price
    ASSERT_TRUE(shown(shop("SWantoUpgradeItem")));
    EXPECT_TRUE(shown(shop("SWantoUpgradeItem/Panel/ADS_withoutnet")));
    EXPECT_FALSE(shown(shop("SWantoUpgradeItem/Panel/ADS")));
    click(shop("SWantoUpgradeItem/Panel/Yes"));
    // Presses without click(), which asserts that the press is taken; here the button may refuse
    // it. A second charge would take the medals below 0.
    shop("SWantoUpgradeItem/Panel/Yes")->GetComponent<Button>()->Click();
    EXPECT_EQ(PlayerPref::TotalMedal, 0);
    // The PlayerPref mirror is checked at once, the store only after a frame has run.
    frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgradegrenade), 4);
    EXPECT_FALSE(shown(shop("BtnOtherItem/ItemUpgrade")));
    EXPECT_TRUE(shown(shop("Level4")));
    // textOf reads a label whether or not it is shown, so the price on the hidden button can still
    // be checked.
    EXPECT_EQ(textOf(shop("BtnOtherItem/ItemUpgrade/price")), "200");
    EXPECT_EQ(textOf(shop("BtnGuns/upgrade/Price")), "300");
    mm().ItemUpgrade();  // at the top nothing more is sold
    EXPECT_FALSE(shown(shop("SWantoUpgradeItem")));
    EXPECT_FALSE(shown(shop("LOfMondy")));
}

TEST_F(ItemShopTest, UpgradeShortOfMedals)
{
    // 49 medals are too few for the armor upgrade, and the 1000 cash does not make up for them.
    returningPlayer(1000, 49);
    startMenu();
    openShop();
    mm().openOtherItem("armor");
    mm().ItemUpgrade();
    EXPECT_TRUE(shown(shop("LOfMondy/Panel/Medal_withoutnet")));
    EXPECT_FALSE(shown(shop("SWantoUpgradeItem")));
}

TEST_F(ItemShopTest, UnknownItemTypeOnlyUpdatesTheLabels)
{
    // Plenty of both currencies, so a lack of money cannot be the reason why no dialog opens
    // below.
    returningPlayer(1000, 1000);
    startMenu();
    openShop();
    mm().openOtherItem("rocket");
    EXPECT_TRUE(shown(shop("CSliders")));
    EXPECT_TRUE(shown(at("/ShopStage/Gun0")));
    EXPECT_TRUE(shown(shop("Level0")));
    mm().Buy_OtherItem();
    EXPECT_FALSE(shown(shop("SWantoBuyOtherItem")));
    EXPECT_FALSE(shown(shop("LOfMondy")));
}

} // namespace
} // namespace gw::test
