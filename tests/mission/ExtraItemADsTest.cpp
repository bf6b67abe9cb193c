/*
 * Plays the health and bullet purchases inside a running mission and checks cash, healing, rounds,
 * notices and frozen time together. startWithCash seeds the store and loads the scene; the tests
 * then call the window and purchase methods, and read the results from the store, the HUD and the
 * kit, which records heals and holds the rounds. An open purchase window holds the time scale at
 * 0, and closing the last one sets it back to 1. Notices count scaled time, so they cannot run out
 * behind an open window. The last two tests time a notice and the task banner without a purchase.
 */
#include "mission/MissionFixture.h"

#include "game_state/PrefKeys.h"

namespace gw::test {
namespace {

class QuickPurchaseTest : public MissionTest {
protected:
    // The cash must be stored before the scene loads, because the mission copies it into
    // PlayerPref and the HUD at its start.
    void startWithCash(int cash)
    {
        Prefs::SetInt(PrefKeys::TotalDoller, cash);
        startMission();
    }
};

TEST_F(QuickPurchaseTest, HealthAtFullChangesNothingButTheNotice)
{
    startWithCash(500);
    notices().healthAnimate_in();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(shown("/HUD/HealthWindow"));
    // A mission starts at health 100, so there is nothing to heal: the purchase is refused with a
    // notice and all 500 cash stays.
    notices().useButon_health();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 500);
    EXPECT_TRUE(kit.heals.empty());
    EXPECT_TRUE(shown("/HUD/healthFull"));
    notices().healthAnimate_out();
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(QuickPurchaseTest, HealthCountsTheCashDownOverOneSecond)
{
    startWithCash(250);
    // Makes room for healing; at full health the purchase would be refused.
    gp().Health(60.f);
    notices().useButon_health();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 150);
    EXPECT_EQ(PlayerPref::TotalDoller, 150);
    ASSERT_EQ(kit.heals.size(), 1u);
    EXPECT_EQ(kit.heals[0], 10.f);
    EXPECT_TRUE(shown("/HUD/healthEquiped"));
    // The store and the mirror drop by the whole 100 at once and only the text counts down. 30 of
    // its 60 frames leave it between 250 and 150.
    frames(30);
    const int halfway = std::stoi(textAt("/HUD/Menu/TxtCash"));
    EXPECT_LT(halfway, 250);
    EXPECT_GT(halfway, 150);
    frames(30);
    EXPECT_EQ(textAt("/HUD/Menu/TxtCash"), "150");
    // The notice hides itself 3 s (scaled) after it came in.
    seconds(2.0);
    EXPECT_TRUE(shown("/HUD/healthEquiped"));
    // One second of frames plus 2.0 had the notice still up at 3.0 s after the purchase; this
    // takes it to 4.5.
    seconds(1.5);
    EXPECT_FALSE(shown("/HUD/healthEquiped"));
}

TEST_F(QuickPurchaseTest, ShortOfCashOpensTheMatchingOfferAndStaysFrozen)
{
    // Pointers to the purchase methods let both run through the same steps, each with the offer it
    // must open and the one it must not.
    struct Case { void (ExtraItemADs::*buy)(); const char* offer; const char* other; };
    const Case cases[] = {
        {&ExtraItemADs::useButon_health, "/HUD/LackOfCashWindow/LackoffCash_Health", "/HUD/LackOfCashWindow/LackoffCash_Bullet"},
        {&ExtraItemADs::useButon_Bullet, "/HUD/LackOfCashWindow/LackoffCash_Bullet", "/HUD/LackOfCashWindow/LackoffCash_Health"},
    };
    startWithCash(99);
    // Health is below full, so that the missing cash and not the full-health rule stops the
    // purchase. 99 is one short of the price of 100.
    gp().Health(50.f);
    for (const Case& c : cases) {
        (notices().*c.buy)();
        EXPECT_TRUE(shown("/HUD/LackOfCashWindow"));
        EXPECT_TRUE(at(c.offer)->activeSelf());
        EXPECT_FALSE(at(c.other)->activeSelf());
        EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 99);
        EXPECT_EQ(kit.rounds.ammo, 30);
        seconds(3.0);  // real time passes; the game stays frozen while the window is open
        EXPECT_EQ(Time::timeScale(), 0.f);
        notices().lackofcash_out();
        EXPECT_EQ(Time::timeScale(), 1.f);
        // Lets the window finish leaving the screen, and shows that its end does not change the
        // time scale again.
        seconds(2.0);
        EXPECT_EQ(Time::timeScale(), 1.f);
        EXPECT_FALSE(shown("/HUD/LackOfCashWindow"));
    }
    EXPECT_TRUE(kit.heals.empty());
}

// Short of cash from the bullet window: closing the lack-of-cash window leaves the bullet
// window up, and the game stays frozen under it until that one closes too.
TEST_F(QuickPurchaseTest, TheGameStaysFrozenWhileAnyPurchaseWindowIsOpen)
{
    startWithCash(99);
    notices().BulletAnimate_in();
    notices().useButon_Bullet();
    EXPECT_TRUE(shown("/HUD/LackOfCashWindow"));
    notices().lackofcash_out();
    seconds(1.0);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_FALSE(shown("/HUD/LackOfCashWindow"));
    EXPECT_TRUE(shown("/HUD/BulletWindow"));
    notices().bulletAnimate_out();
    EXPECT_EQ(Time::timeScale(), 1.f);
    seconds(1.0);
    EXPECT_FALSE(shown("/HUD/BulletWindow"));

    // From the health window the lack-of-cash window takes its place: closing it lets time run.
    gp().Health(50.f);
    notices().healthAnimate_in();
    notices().useButon_health();
    EXPECT_EQ(Time::timeScale(), 0.f);
    notices().lackofcash_out();
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(QuickPurchaseTest, BulletsUpToTheMaximum)
{
    // A purchase adds 6 spare rounds, up to the maximum. From 10 it makes 16 and from 54 exactly
    // 60, each for 100 cash. From 58 the spare goes to 60, but no cash is taken and the full
    // notice shows.
    struct Case { int spare; int max; int afterSpare; int cashAfter; const char* notice; };
    const Case cases[] = {
        {58, 60, 60, 500, "/HUD/MagazineFull"},
        {54, 60, 60, 400, "/HUD/AmmoEquiped"},
        {10, 60, 16, 400, "/HUD/AmmoEquiped"},
    };
    for (const Case& c : cases) {
        startWithCash(500);
        // Magazine, spare and maximum, in that order; the HUD text is built from the first two.
        kit.rounds = {7, c.spare, c.max};
        notices().useButon_Bullet();
        EXPECT_EQ(kit.rounds.ammo, c.afterSpare) << c.spare;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), c.cashAfter) << c.spare;
        EXPECT_TRUE(shown(c.notice)) << c.spare;
        EXPECT_EQ(textAt("/HUD/Menu/TxtAmmo"), "7/" + std::to_string(c.afterSpare));
    }
}

TEST_F(QuickPurchaseTest, VideoRewardsGiveTheSameForFree)
{
    startWithCash(0);
    gp().Health(100.f);
    notices().HealthAdsByVedioAds();
    EXPECT_TRUE(kit.heals.empty());
    EXPECT_TRUE(shown("/HUD/healthFull"));
    gp().Health(40.f);
    notices().HealthAdsByVedioAds();
    EXPECT_EQ(kit.heals.size(), 1u);
    EXPECT_EQ(Time::timeScale(), 1.f);

    // The reward adds the same 6 rounds as a purchase, 20 + 6 = 26, and leaves the 5 in the
    // magazine alone.
    kit.rounds = {5, 20, 60};
    notices().BulletAdsByVedioAds();
    EXPECT_EQ(kit.rounds.ammo, 26);
    EXPECT_EQ(textAt("/HUD/Menu/TxtAmmo"), "5/26");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 0);
}

TEST_F(QuickPurchaseTest, NoticesWaitWhileTheGameIsFrozen)
{
    startMission();
    gp().magzinefullanimation();
    EXPECT_TRUE(shown("/HUD/MagazineFull"));
    Time::setTimeScale(0.f);
    seconds(5.0);
    EXPECT_TRUE(shown("/HUD/MagazineFull"));
    Time::setTimeScale(1.f);
    seconds(3.5);
    EXPECT_FALSE(shown("/HUD/MagazineFull"));
}

TEST_F(QuickPurchaseTest, TaskBannerHidesAfterTenSeconds)
{
    startMission();
    GameObject* manager = GameObject::Find("GP_Manager").get();
    GP_animation& banners = *manager->GetComponent<GP_animation>();
    banners.ExtraTaskCompleteShow("Bomb defused");
    EXPECT_EQ(textAt("/HUD/ExtraTaskComplete/Label"), "Bomb defused");
    EXPECT_TRUE(shown("/HUD/ExtraTaskComplete"));
    // 9.5 s and then 10.5 s lie on either side of the banner's ten seconds.
    seconds(9.5);
    EXPECT_TRUE(shown("/HUD/ExtraTaskComplete"));
    seconds(1.0);
    EXPECT_FALSE(shown("/HUD/ExtraTaskComplete"));
}

} // namespace
} // namespace gw::test
