// Panel navigation and the back key.
#include "menu/MenuFixture.h"

#include "kits/panels/PanelAnimation.h"

namespace gw::test {
namespace {

class MenuNavigationTest : public MenuTest {
protected:
    // Gives panel movements half a second to end, since a panel on its way out may still count as
    // shown.
    void settle() { engine.runSeconds(0.5); }
};

TEST_F(MenuNavigationTest, BackOnTheMainPanelShowsTheExitWindowEveryTime)
{
    startMenu();
    settle();
    backKey();
    EXPECT_TRUE(shown(at("/Canvas/Exit_window")));
    // The exit window lies over the main panel without being a panel of its own, so the status
    // stays "Menu".
    EXPECT_EQ(nav().status, "Menu");
    backKey();  // the open window closes first
    EXPECT_FALSE(shown(at("/Canvas/Exit_window")));
    backKey();
    EXPECT_TRUE(shown(at("/Canvas/Exit_window")));
}

TEST_F(MenuNavigationTest, BackFromEveryPanelReturnsToTheMainPanel)
{
    // The last field tells whether coming back switches Fire on again; the level list and the shop
    // leave it as it was.
    struct Case { const char* button; const char* status; const char* panel; bool fire; };
    for (const Case& c : {Case{"Play", "Levelselection", "LevelSelection", false}, Case{"Shop", "Shop", "Shop", false},
                          Case{"Score", "Score", "Score", true}, Case{"Store", "Store", "Store", true},
                          Case{"Quests", "Quest", "Quest", true}, Case{"Settings", "setting", "Setting", true}}) {
        SCOPED_TRACE(c.button);
        startMenu();
        settle();
        // Hidden by hand so that the check after the back key can tell whether the return itself
        // showed it.
        at("/Canvas/Fire")->SetActive(false);
        click(at(std::string("/Canvas/MainMenu/") + c.button));
        settle();
        EXPECT_EQ(nav().status, c.status);
        EXPECT_TRUE(shown(at(std::string("/Canvas/") + c.panel)));
        EXPECT_FALSE(shown(at("/Canvas/MainMenu")));
        backKey();
        settle();
        EXPECT_EQ(nav().status, "Menu");
        EXPECT_TRUE(shown(at("/Canvas/MainMenu")));
        EXPECT_FALSE(shown(at(std::string("/Canvas/") + c.panel)));
        EXPECT_EQ(shown(at("/Canvas/Fire")), c.fire);
        // One press must do one thing: leaving a panel may not open the exit window as well.
        EXPECT_FALSE(shown(at("/Canvas/Exit_window")));
    }
}

TEST_F(MenuNavigationTest, BackOnTheShopHidesTheGunAndRefreshesTheBalances)
{
    returningPlayer(300, 40);
    startMenu();
    openShop();
    EXPECT_TRUE(shown(at("/ShopStage/Gun0")));
    // Any value other than the starting 300 would do; it shows that the bar's text is rewritten on
    // return.
    PlayerPref::TotalDoller = 250;
    backKey();
    EXPECT_FALSE(shown(at("/ShopStage/Gun0")));
    EXPECT_EQ(textOf(at("/Canvas/MainMenu/TopBar/Cash/Value")), "250");
}

TEST_F(MenuNavigationTest, BackClosesTheTopmostDialogBeforeLeavingTheShop)
{
    returningPlayer(0, 0);
    startMenu();
    openShop();
    // With no cash the purchase is refused, which puts the LOfMondy dialog over the shop.
    mm().SelectGun(3);
    mm().Buy_Gun();
    ASSERT_TRUE(shown(shop("LOfMondy")));
    backKey();
    EXPECT_FALSE(shown(shop("LOfMondy")));
    EXPECT_EQ(nav().status, "Shop");
    EXPECT_TRUE(shown(at("/Canvas/Shop")));
    backKey();
    EXPECT_EQ(nav().status, "Menu");
}

TEST_F(MenuNavigationTest, ShopToStoreThenBackShowsFire)
{
    startMenu();
    openShop();
    at("/Canvas/Fire")->SetActive(false);
    // Back from here leads to the main panel, not to the shop the player came from, and shows Fire
    // as for any visit to the store.
    nav().ShopToStore();
    settle();
    EXPECT_EQ(nav().status, "Store");
    EXPECT_FALSE(shown(at("/Canvas/Shop")));
    backKey();
    settle();
    EXPECT_TRUE(shown(at("/Canvas/MainMenu")));
    EXPECT_FALSE(shown(at("/Canvas/Store")));
    EXPECT_TRUE(shown(at("/Canvas/Fire")));
}

TEST_F(MenuNavigationTest, HoldingBackDoesNothingUntilReleased)
{
    startMenu();
    InputActions& input = engine.service<InputActions>();
    input.setButton("back", InputSource::Script, true);
    // The key acts when it is let go, so even 30 frames of holding leave the window closed.
    frames(30);
    EXPECT_FALSE(shown(at("/Canvas/Exit_window")));
    input.setButton("back", InputSource::Script, false);
    frames(1);
    EXPECT_TRUE(shown(at("/Canvas/Exit_window")));
}

TEST_F(MenuNavigationTest, CountUpPulsesTheShopCounter)
{
    returningPlayer(1000, 0);
    startMenu();
    openShop();
    mm().animation_number(1000, 900, "shopCashAnaimation");
    frames(2);
    EXPECT_EQ(shop("TopBar/Cash")->GetComponent<PanelAnimation>()->phase(), PanelPhase::MovingIn);
    // A difference of 100 counts for one second, so 1.1 s is just past the end and the final 900
    // must stand.
    engine.runSeconds(1.1);
    EXPECT_EQ(textOf(shop("TopBar/Cash/Value")), "900");
}

} // namespace
} // namespace gw::test
