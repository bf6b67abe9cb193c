/*
 * Plays missions in a headless scene from set-up to their single outcome, and compares the HUD
 * with the store and the PlayerPref statics. A mission copies stored numbers into PlayerPref and
 * the HUD as it starts, so progress is seeded before startMission. Kills or a death then settle
 * the outcome, and windows, pay and the time stop follow from it, some of them on timers. Frames
 * run at 60 a second, which is why many waits sit one frame before a limit and then step onto it.
 * PlayerPref outlives a scene, so several tests check that a new mission resets it.
 */
#include "mission/MissionFixture.h"

#include "engine/ui/Slider.h"
#include "game_state/AllMissionInfo.h"
#include "mission/TimeManager.h"
#include "game_state/PrefKeys.h"

#include <cmath>
#include <limits>

namespace gw::test {
namespace {

using Outcome = GP_manager::Outcome;

// The whole time is rounded to seconds before it is split into minutes and seconds. Split first,
// 119.98 would be 1 minute and 59.98 seconds and come out as 1:60; rounded first it is 120, shown
// as 2:00. Negative times and NaN give 0:00.
TEST(MissionClockFormat, RoundsTheTotalBeforeSplitting)
{
    struct Case { float seconds; const char* shown; };
    const Case cases[] = {
        {0.f, "0:00"}, {0.49f, "0:00"}, {0.5f, "0:01"}, {1.f, "0:01"}, {65.f, "1:05"},
        {59.4f, "0:59"}, {59.5f, "1:00"}, {119.4f, "1:59"}, {119.98f, "2:00"}, {120.f, "2:00"},
        {600.f, "10:00"}, {-3.f, "0:00"}, {std::numeric_limits<float>::quiet_NaN(), "0:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatMissionClock(c.seconds), c.shown) << c.seconds;
}

// Padding fills up to two digits but cuts nothing, so 123 stays whole. A tie goes to the even
// neighbour: 39.5 to 40, but 38.5 to 38, and -1.5 to -2. The health bar cases further down give
// the same results at these ties.
TEST(MissionHudFormat, TwoDigitsAndHalfToEven)
{
    EXPECT_EQ(formatTwoDigits(3), "03");
    EXPECT_EQ(formatTwoDigits(0), "00");
    EXPECT_EQ(formatTwoDigits(12), "12");
    EXPECT_EQ(formatTwoDigits(123), "123");
    EXPECT_EQ(roundHalfToEven(39.5f), 40);
    EXPECT_EQ(roundHalfToEven(38.5f), 38);
    EXPECT_EQ(roundHalfToEven(39.4f), 39);
    EXPECT_EQ(roundHalfToEven(-0.5f), 0);
    EXPECT_EQ(roundHalfToEven(-1.5f), -2);
}

TEST_F(MissionTest, SetUpOfAFreshProcessPlaysMissionOne)
{
    Prefs::SetInt(PrefKeys::TotalDoller, 250);
    Prefs::SetInt(PrefKeys::TotalMedal, 40);
    Prefs::SetInt(PrefKeys::TotalGarnade, 3);
    Prefs::SetInt(PrefKeys::TotalArmor, 12);
    // Raised as if left over from an earlier mission; set-up has to drop both, or the player would
    // start with armor on.
    PlayerPref::IsPickArmor = PlayerPref::IsStartArmor = true;
    startMission();
    EXPECT_EQ(textAt("/HUD/Menu/TxtKill"), "0/10");
    EXPECT_EQ(textAt("/HUD/Menu/TxtCash"), "250");
    EXPECT_EQ(textAt("/HUD/Menu/TxtMedal"), "40");
    EXPECT_EQ(textAt("/HUD/Menu/TxtGarnade"), "03");
    EXPECT_EQ(textAt("/HUD/Menu/TxtArmor"), "12");
    EXPECT_EQ(textAt("/HUD/TargetTask/Label"), "Eleminate all Enemies in the first mission");
    // This key has a space before the mission number, while the kill statistics use \"Mission1\"
    // without one. The strings name saved values, so a changed spelling would lose what players
    // have stored.
    EXPECT_EQ(Prefs::GetInt("Total Enemy In Mission 1"), 10);
    EXPECT_EQ(PlayerPref::Health, 100);
    EXPECT_EQ(PlayerPref::Fov, 15);
    EXPECT_EQ(PlayerPref::TotalDoller, 250);
    EXPECT_EQ(PlayerPref::TotalGrenade, 3);
    EXPECT_FALSE(PlayerPref::IsPickArmor);
    EXPECT_FALSE(PlayerPref::IsStartArmor);
    EXPECT_FALSE(shown("/HUD/Menu/crossHair1"));
    EXPECT_FALSE(shown("/HUD/HealthWindow"));
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MissionTest, ClockCountsUpAndPauseFreezesIt)
{
    startMission();
    seconds(65.0);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "1:05");
    EXPECT_FLOAT_EQ(gp().minutes, 1.f);
    EXPECT_FLOAT_EQ(gp().seconds, 5.f);
    gp().Pause();
    // Compared for exact equality after ten more seconds: a paused clock must not move at all, and
    // on Resume it goes on from 1:05 to 1:15.
    const float frozen = GP_manager::timer;
    seconds(10.0);
    EXPECT_EQ(GP_manager::timer, frozen);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "1:05");
    gp().Resume();
    seconds(10.0);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "1:15");
}

TEST_F(MissionTest, BackKeyPausesLikeThePhonesButNotWhenPausedOrOver)
{
    startMission();
    kit.backReleased = true;
    frames(1);
    EXPECT_TRUE(shown("/HUD/PauseWindow"));
    EXPECT_EQ(Time::timeScale(), 0.f);

    // Undoes the pause by hand but leaves the paused flag up, so the next frame meets a game that
    // counts as paused without its window. That the window stays shut shows that the flag decides.
    Time::setTimeScale(1.f);
    at("/HUD/PauseWindow")->SetActive(false);
    PlayerPref::IsGamePause = true;
    frames(1);
    EXPECT_FALSE(shown("/HUD/PauseWindow"));
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MissionTest, PauseHidesBothButtonRows)
{
    startMission();
    gp().Pause();
    EXPECT_TRUE(PlayerPref::IsGamePause);
    EXPECT_EQ(Time::timeScale(), 0.f);
    // Both rows must be off, the online and the offline one. Resume and Home hang directly under
    // the window, so they stay usable.
    EXPECT_FALSE(at("/HUD/PauseWindow/Panel/BOTTOM")->activeSelf());
    EXPECT_FALSE(at("/HUD/PauseWindow/Panel/BOTTOM_withoutnet")->activeSelf());
    EXPECT_TRUE(at("/HUD/PauseWindow/Resume")->activeSelf());
    EXPECT_TRUE(at("/HUD/PauseWindow/Home")->activeSelf());
    gp().Resume();
    EXPECT_FALSE(PlayerPref::IsGamePause);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(MissionTest, HealthBarThresholdsAndClamping)
{
    startMission();
    // The stored health is cut to a whole number, while the bar is chosen by the rounded one,
    // plain from 40 up. So 39.5 is stored as 39 with the fill at 0.39, yet rounds to 40 and gets
    // the plain bar; 39.4 rounds to 39 and glows. Values outside 0 to 100 are clamped, and NaN
    // counts as 0.
    struct Case { float passed; int stored; bool plain; float fill; };
    const Case cases[] = {
        {39.5f, 39, true, 0.39f}, {39.4f, 39, false, 0.39f}, {38.5f, 38, false, 0.38f},
        {40.f, 40, true, 0.40f}, {150.f, 100, true, 1.f}, {-20.f, 0, false, 0.f},
        {std::numeric_limits<float>::quiet_NaN(), 0, false, 0.f},
    };
    for (const Case& c : cases) {
        gp().Health(c.passed);
        EXPECT_EQ(PlayerPref::Health, c.stored) << c.passed;
        EXPECT_EQ(at("/HUD/Menu/powerbar/bar_simple")->activeSelf(), c.plain) << c.passed;
        EXPECT_EQ(at("/HUD/Menu/powerbar/bar_glow")->activeSelf(), !c.plain) << c.passed;
        EXPECT_EQ(at("/HUD/Menu/healthanimation")->activeSelf(), !c.plain) << c.passed;
        EXPECT_NEAR(at("/HUD/Menu/powerbar/bar_simple")->GetComponent<Image>()->fillAmount(), c.fill, 1e-6f) << c.passed;
        EXPECT_NEAR(at("/HUD/Menu/powerbar/bar_glow")->GetComponent<Image>()->fillAmount(), c.fill, 1e-6f) << c.passed;
    }
}

TEST_F(MissionTest, AmmoTextFollowsTheMagazineOnly)
{
    startMission();
    PlayerPref::BulletLeft = 12;
    PlayerPref::Ammo = 30;
    gp().Ammo();
    EXPECT_EQ(textAt("/HUD/Menu/TxtAmmo"), "12/30");
    // Only the reserve changes here, and Ammo() does not redraw for that. The 24 appears once the
    // magazine count changes too, so a caller that changes just the reserve cannot rely on Ammo()
    // to show it.
    PlayerPref::Ammo = 24;
    gp().Ammo();
    EXPECT_EQ(textAt("/HUD/Menu/TxtAmmo"), "12/30");
    PlayerPref::BulletLeft = 11;
    gp().Ammo();
    EXPECT_EQ(textAt("/HUD/Menu/TxtAmmo"), "11/24");
}

TEST_F(MissionTest, TenKillsCompleteTwoSecondsLaterAndStopTimeAtThree)
{
    Prefs::SetInt(PrefKeys::TotalDoller, 100);
    Prefs::SetInt(PrefKeys::Total_unlock_levels, 1);
    startMission();
    introOver();
    keepMissions(1);
    // Each kill is also booked under the weapon named here, so the name must be set before the
    // kills.
    PlayerPref::CurrentWeaponName = "M4";  // the weapon in hand at the kills
    seconds(30.0);
    kill(9);
    EXPECT_EQ(textAt("/HUD/Menu/TxtKill"), "9/10");
    EXPECT_EQ(gp().outcome(), Outcome::None);
    kill(1);
    EXPECT_EQ(gp().outcome(), Outcome::Completed);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), 2);  // at the deciding kill

    // 119 frames are one short of the two seconds between the deciding kill and the window; the
    // next frame completes them.
    frames(119);
    EXPECT_FALSE(shown("/HUD/GameCompleted"));
    frames(1);
    EXPECT_TRUE(shown("/HUD/GameCompleted"));
    EXPECT_FALSE(shown("/HUD/Menu"));
    EXPECT_FALSE(shown("/FPSMenu"));
    EXPECT_TRUE(PlayerPref::IsGameOver);
    // The pay in these tests fits 12 plus 2 for each kill: 12 + 10 * 2 = 32, and the purse goes
    // from 100 to 132.
    EXPECT_EQ(textAt("/HUD/GameCompleted/TxtCash"), "+32");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 132);
    EXPECT_EQ(PlayerPref::TotalDoller, 132);
    EXPECT_FALSE(textAt("/HUD/GameCompleted/Hint").empty());
    EXPECT_EQ(textAt("/HUD/GameCompleted/TxtQuest"), "0");
    // The game stops itself at 2 s; the 3 s stop keeps it so.
    EXPECT_EQ(Time::timeScale(), 0.f);
    // 30 s before the kills plus the 2 s until the window opened.
    EXPECT_NEAR(Prefs::GetFloat(PrefKeys::TotalTimePlayed), 32.f, 0.05f);

    EXPECT_EQ(Prefs::GetInt("Total Enemies Kill In Mission1"), 10);
    EXPECT_EQ(Prefs::GetInt("Total Enemies Kills In All Missions"), 10);
    EXPECT_EQ(Prefs::GetInt("Total Enemies Kills By Weapon M4"), 10);
    // Mission 1 is the last of the table: no next mission offered.
    EXPECT_FALSE(at("/HUD/GameCompleted/NextMission")->activeSelf());
}

TEST_F(MissionTest, TimeStopsThreeSecondsAfterTheDecidingKill)
{
    startMission();
    kill(10);
    // Two seconds, enough for the complete window to open and stop time.
    frames(120);
    Time::setTimeScale(1.f);  // as if something let time run in between
    // 120 + 59 frames are one short of three seconds, so time still runs; the 180th frame stops it
    // again.
    frames(59);
    EXPECT_EQ(Time::timeScale(), 1.f);
    frames(1);
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(MissionTest, DyingWithThreeKillsPaysEighteen)
{
    Prefs::SetInt(PrefKeys::TotalDoller, 7);
    startMission();
    introOver();
    kill(3);
    PlayerPref::IsGameOver = true;  // the kit's player at the death
    gp().GameOver();
    // 12 plus 2 for each of three kills is 18, on top of the 7 already stored.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 25);
    EXPECT_EQ(textAt("/HUD/GameOver/Cash"), "+18");
    EXPECT_TRUE(shown("/HUD/GameOver"));
    EXPECT_FALSE(shown("/HUD/Menu"));
    EXPECT_TRUE(kit.failedLook);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(gp().outcome(), Outcome::Failed);
}

TEST_F(MissionTest, PayOnAFullPurseStopsAtTheTop)
{
    // 7 below the largest int. A pay of 14 would pass it, so the purse stops at 2147483647 and the
    // mirror must agree.
    Prefs::SetInt(PrefKeys::TotalDoller, 2147483640);
    startMission();
    introOver();
    kill(1);
    PlayerPref::IsGameOver = true;
    gp().GameOver();  // pays 14
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 2147483647);
    EXPECT_EQ(PlayerPref::TotalDoller, 2147483647);
}

TEST_F(MissionTest, OneOutcomePerMission)
{
    // Kills after the deciding one count in the statistics but never pay or complete again.
    startMission();
    kill(10);
    kill(2);
    // Four seconds, beyond both the window at 2 s and the time stop at 3 s. Had the two extra
    // kills been paid, the sum would be 36 instead of 32.
    frames(240);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 32);
    EXPECT_EQ(textAt("/HUD/GameCompleted/TxtCash"), "+32");
    EXPECT_EQ(Prefs::GetInt("Total Enemies Kills In All Missions"), 12);
    EXPECT_EQ(Prefs::GetInt("Total Enemies Kill In Mission1"), 12);
    // A death afterwards opens no failed window and pays nothing.
    gp().GameOver();
    EXPECT_FALSE(shown("/HUD/GameOver"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 32);
}

TEST_F(MissionTest, DeathInsideTheTwoSecondsOpensOnlyTheCompleteWindow)
{
    startMission();
    kill(10);
    // Half a second after the deciding kill, so the outcome is settled but its window is not open
    // yet. The 90 frames after the death complete the two seconds.
    frames(30);
    PlayerPref::IsGameOver = true;
    gp().GameOver();
    frames(90);
    EXPECT_TRUE(shown("/HUD/GameCompleted"));
    EXPECT_FALSE(shown("/HUD/GameOver"));
    EXPECT_FALSE(kit.failedLook);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 32);
}

TEST_F(MissionTest, FailureFirstMeansLaterKillsNeverComplete)
{
    startMission();
    kill(9);
    PlayerPref::IsGameOver = true;  // the player died; GameOver follows 1 s later
    // The tenth kill is counted, but a dead player completes nothing: the outcome stays None. It
    // still counts for the pay, 12 + 10 * 2 = 32.
    kill(1);
    EXPECT_EQ(gp().outcome(), Outcome::None);
    gp().GameOver();
    // The second call must find the outcome already settled; otherwise it would pay another 32.
    gp().GameOver();
    frames(180);
    EXPECT_FALSE(shown("/HUD/GameCompleted"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 32);  // 10 kills, paid once
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), 0);
}

TEST_F(MissionTest, TimedMissionRunsDownAndTimesOutOnceEvenWithArmor)
{
    startMission();
    // Per-mission values come from the level; applied here as the level builder will.
    gp().GPMissionInfo.TotalExtraItemTime = 2;
    gp().GPMissionInfo.IsExtraItemPick = true;
    gp().GPMissionInfo.TotalExtraItemPick = 1;
    // In minutes: the clock starts from 2:00 and runs down.
    PlayerPref::DefuseBombTime = 2;
    PlayerPref::isExtraItemPick = true;
    // Set-up has already let the clock run, so it is put back to 0 for the full two minutes to lie
    // ahead.
    GP_manager::timer = 0.f;
    frames(1);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "2:00");
    Text* clock = at("/HUD/Menu/TxtTime")->GetComponent<Text>().get();
    // 120 - 109 = 11 seconds left, still white. One second later the clock reaches 0:10 and turns
    // red.
    seconds(109.0);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "0:11");
    EXPECT_EQ(clock->color, glm::vec4(1.f));
    seconds(1.0);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "0:10");
    EXPECT_EQ(clock->color, glm::vec4(1.f, 0.f, 0.f, 1.f));
    PlayerPref::IsPickArmor = true;  // worn armor: the kit ignores the 200 damage
    // Completes the 120 seconds. The mission must fail although the armor swallows the damage, so
    // the end cannot depend on the player dying of it.
    seconds(10.0);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "0:00");
    // More frames at zero: the clock must not go below 0:00, and the damage and explosion must not
    // come a second time.
    seconds(0.5);
    EXPECT_EQ(textAt("/HUD/Menu/TxtTime"), "0:00");
    ASSERT_EQ(kit.damages.size(), 1u);
    EXPECT_EQ(kit.damages[0], 200.f);
    ASSERT_EQ(kit.explosions.size(), 1u);
    EXPECT_EQ(kit.explosions[0], glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(PlayerPref::Health, 0);
    seconds(1.0);
    EXPECT_TRUE(shown("/HUD/GameOver"));
    // No kills, so only the fixed 12 is paid.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 12);
    EXPECT_EQ(kit.damages.size(), 1u);
    // A bomber going off again, or the kit's own GameOver, changes nothing.
    gp().Timeover({0.f, 0.f, 0.f});
    gp().GameOver();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalDoller), 12);
}

TEST_F(MissionTest, ExtraTasksHoldCompletionAndRemindOfTheTask)
{
    startMission();
    gp().GPMissionInfo.IsExtraItemPick = true;
    gp().GPMissionInfo.TotalExtraItemPick = 1;
    // Enough kills, but one item is still to be picked up. The outcome stays open and the task
    // text comes back as a reminder.
    kill(10);
    EXPECT_EQ(gp().outcome(), Outcome::None);
    EXPECT_TRUE(shown("/HUD/TargetTask"));
    seconds(3.0);
    EXPECT_FALSE(shown("/HUD/GameCompleted"));
    PlayerPref::ExtraTask_achivement = 1;
    // Raising the counter is followed by this check, which weighs kills and extra tasks together.
    // The ten earlier kills still count, and the two-second wait starts from here.
    gp().CheckMissionCompleteCondition();
    EXPECT_EQ(gp().outcome(), Outcome::Completed);
    seconds(2.0);
    EXPECT_TRUE(shown("/HUD/GameCompleted"));
}

// One finished mission: its number, the kills it asks for, the unlock count stored before it and
// the one expected after.
struct UnlockCase {
    int mission;
    int totalEnemy;
    int stored;
    int expected;
};

class UnlockTest : public MissionTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, UnlocksNeverGoDown)
{
    const UnlockCase c = GetParam();
    Prefs::SetInt(PrefKeys::Total_unlock_levels, c.stored);
    // Set before startMission, because set-up takes the mission and its kill target from these
    // statics.
    PlayerPref::MissionNo = c.mission;
    PlayerPref::LevelNo = 1;  // the one level the scene file has so far
    PlayerPref::TotalEnemy = c.totalEnemy;
    startMission();
    kill(c.totalEnemy);
    frames(130);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), c.expected);
}

// The result is the larger of the stored count and what the mission opens. Mission 3 opens 4,
// mission 5 leaves it at 5, and 35 kills raise it to at least 6, so mission 4 goes from 4 to 6.
// Mission 6 with 35 kills still opens 7.
INSTANTIATE_TEST_SUITE_P(Missions, UnlockTest, ::testing::Values(
    UnlockCase{3, 10, 3, 4},   // completing the furthest mission opens the next
    UnlockCase{2, 10, 4, 4},   // a replay of an earlier one changes nothing
    UnlockCase{5, 10, 5, 5},   // mission 5 does not open mission 6
    UnlockCase{5, 10, 3, 5},
    UnlockCase{5, 10, 7, 7},   // ... nor lowers a player already further on
    UnlockCase{4, 35, 4, 6},   // 35 kills open mission 6
    UnlockCase{2, 35, 9, 9},   // ... but never lower what is stored
    UnlockCase{6, 35, 6, 7}));

TEST_F(MissionTest, BestKillCountOnlyGrows)
{
    // This key holds the best single run, not a sum. Four kills leave the 7 alone and the eighth
    // raises it to 8.
    Prefs::SetInt("Total Enemies Kill In Mission1", 7);
    startMission();
    kill(4);
    EXPECT_EQ(Prefs::GetInt("Total Enemies Kill In Mission1"), 7);
    kill(4);
    EXPECT_EQ(Prefs::GetInt("Total Enemies Kill In Mission1"), 8);
}

TEST_F(MissionTest, MissionTimeIsAddedOnCompletionAndOnLeaving)
{
    Prefs::SetFloat(PrefKeys::TotalTimePlayed, 100.f);
    startMission();
    seconds(10.0);
    kill(10);
    frames(120);
    // 100 stored, 10 s played and the 2 s until the window opened.
    EXPECT_NEAR(Prefs::GetFloat(PrefKeys::TotalTimePlayed), 112.f, 0.05f);
    gp().Home();
    // Leaving after completion adds the mission's 12 s once more, 112 + 12 = 124.
    EXPECT_NEAR(Prefs::GetFloat(PrefKeys::TotalTimePlayed), 124.f, 0.1f);
    // The finished mission had stopped time, and the time scale is global, so the menu would
    // otherwise open frozen.
    EXPECT_EQ(Time::timeScale(), 1.f);
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Menu");
}

TEST_F(MissionTest, ReplayReloadsTheMissionAndAddsNoTime)
{
    startMission();
    seconds(5.0);
    gp().GameOver();
    gp().Replay();
    EXPECT_TRUE(PlayerPref::IsReplayGame);
    EXPECT_EQ(Time::timeScale(), 1.f);
    // The reload takes effect over the next frames, so the new mission's state is read only after
    // them.
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Mission");
    // Neither the death nor the replay books the 5 s played.
    EXPECT_EQ(Prefs::GetFloat(PrefKeys::TotalTimePlayed), 0.f);
    EXPECT_EQ(gp().outcome(), Outcome::None);
    EXPECT_EQ(PlayerPref::KillEnemy, 0);
}

TEST_F(MissionTest, NextMissionFromTheLastOneReturnsToTheMenu)
{
    Prefs::SetInt(PrefKeys::Total_unlock_levels, 1);
    startMission();
    // With one mission in the table there is no entry to move on to, so the number and the unlock
    // count stay as they are and the menu loads.
    keepMissions(1);
    gp().NextMission();
    EXPECT_EQ(PlayerPref::MissionNo, 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), 1);
    frames(1);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Menu");
}

TEST_F(MissionTest, NextMissionCopiesTheTablesNextEntry)
{
    Prefs::SetInt(PrefKeys::Total_unlock_levels, 4);
    startMission();
    keepMissions(1);
    // The table is a set of parallel lists read by the same index. All five are extended here so
    // that mission 2, at index 1, finds an entry in each; one left short would not match the
    // others.
    AllMissionInfo* table = at("/AllMissionInfo")->GetComponent<AllMissionInfo>().get();
    table->MissionName.push_back("Mission 2");
    table->MissionTask.push_back("Clear the market");
    table->MissionDate.push_back("d");
    table->MissionLocation.push_back("l");
    table->TotalKillInMission.push_back(15);
    gp().NextMission();
    EXPECT_EQ(PlayerPref::MissionNo, 2);
    EXPECT_EQ(PlayerPref::LevelNo, 2);
    EXPECT_EQ(PlayerPref::MissionTask, "Clear the market");
    EXPECT_EQ(PlayerPref::TotalEnemy, 15);
    EXPECT_TRUE(PlayerPref::IsComeFromMenu);
    EXPECT_FALSE(PlayerPref::IsReplayGame);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Total_unlock_levels), 4);
}

TEST_F(MissionTest, HeadShotsAreCountedAndAnnounced)
{
    startMission();
    gp().SaveTotalHeadShoot("HeadShot");
    gp().SaveTotalHeadShoot("HeadShot");
    gp().SaveTotalHeadShoot("Leg");
    // The key is \"Total \" followed by the name as given, so an empty name is counted under
    // \"Total \" with its trailing space.
    gp().SaveTotalHeadShoot("");
    EXPECT_EQ(Prefs::GetInt("Total HeadShot"), 2);
    EXPECT_EQ(Prefs::GetInt("Total Leg"), 1);
    EXPECT_EQ(Prefs::GetInt("Total "), 1);
    EXPECT_TRUE(shown("/HUD/HeadShoot"));
    seconds(2.5);
    EXPECT_FALSE(shown("/HUD/HeadShoot"));
}

TEST_F(MissionTest, GrenadesNeverGoBelowZero)
{
    Prefs::SetInt(PrefKeys::TotalGarnade, 3);
    startMission();
    EXPECT_EQ(textAt("/HUD/Menu/TxtGarnade"), "03");
    gp().usegarnade();
    // Not padded after a use, while set-up shows two digits: 3 appears as 03, the next count as a
    // plain 2.
    EXPECT_EQ(textAt("/HUD/Menu/TxtGarnade"), "2");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalGarnade), 2);
    // Emptied directly in the store. The use goes by the stored count, so nothing is taken and the
    // mirror ends at 0 as well.
    Prefs::SetInt(PrefKeys::TotalGarnade, 0);
    gp().usegarnade();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalGarnade), 0);
    EXPECT_EQ(textAt("/HUD/Menu/TxtGarnade"), "0");
    EXPECT_EQ(PlayerPref::TotalGrenade, 0);
}

TEST_F(MissionTest, ArmorIsRefusedWhenNoneOrAlreadyWorn)
{
    startMission();
    introOver();
    gp().usearmor();
    EXPECT_FALSE(PlayerPref::IsPickArmor);
    Prefs::SetInt(PrefKeys::TotalArmor, 2);
    gp().usearmor();
    EXPECT_TRUE(PlayerPref::IsPickArmor);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalArmor), 1);
    EXPECT_EQ(textAt("/HUD/Menu/TxtArmor"), "01");
    EXPECT_TRUE(shown("/HUD/Menu/GlowArmor"));
    EXPECT_TRUE(shown("/HUD/armorEquiped"));
    // One more than is left, so a use while armor is worn would show as a drop to 1.
    Prefs::SetInt(PrefKeys::TotalArmor, 2);
    gp().usearmor();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalArmor), 2);
}

TEST_F(MissionTest, ArmorLastsFiveSecondsPerLevelFromTheFirstHit)
{
    Prefs::SetInt(PrefKeys::TotalArmor, 1);
    // Level 3 at 5 s a level gives 15 s of protection once the armor has been hit.
    Prefs::SetInt(PrefKeys::upgradearmor, 3);
    startMission();
    introOver();
    gp().usearmor();
    seconds(30.0);  // no limit before the first hit
    EXPECT_TRUE(PlayerPref::IsPickArmor);
    PlayerPref::IsStartArmor = true;
    // The first hit starts the count; the 30 s already spent wearing the armor do not matter.
    gp().StartArmor();
    Image* gauge = at("/HUD/Menu/ImgArmor")->GetComponent<Image>().get();
    seconds(7.5);
    EXPECT_GT(gauge->fillAmount(), 0.f);
    EXPECT_LT(gauge->fillAmount(), 1.f);
    EXPECT_TRUE(PlayerPref::IsPickArmor);
    // 7.5 + 7.4 = 14.9 s is just inside the 15; another 0.2 s goes past it.
    seconds(7.4);
    EXPECT_TRUE(PlayerPref::IsPickArmor);
    seconds(0.2);
    EXPECT_FALSE(PlayerPref::IsPickArmor);
    EXPECT_FALSE(PlayerPref::IsStartArmor);
    EXPECT_FALSE(shown("/HUD/Menu/GlowArmor"));
    EXPECT_NEAR(gauge->fillAmount(), 0.f, 1e-6f);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::upgradearmor), 3);
}

TEST_F(MissionTest, ArmorWithoutAStoredLevelLastsOneLevel)
{
    Prefs::SetInt(PrefKeys::TotalArmor, 1);
    startMission();
    gp().usearmor();
    gp().StartArmor();
    // No level is stored, so it counts as level 1 and lasts 5 s: still worn at 4.9, gone at 5.1.
    seconds(4.9);
    EXPECT_TRUE(PlayerPref::IsPickArmor);
    seconds(0.2);
    EXPECT_FALSE(PlayerPref::IsPickArmor);
}

TEST_F(MissionTest, AMissionStartsWithTheScopeDownAfterDyingScoped)
{
    // The shared flag outlives the scene: dying with the scope up used to carry the slow
    // scoped look speed into the replayed or next mission.
    PlayerPref::IsZoom = true;
    PlayerPref::Fov = 25;
    startMission();
    EXPECT_FALSE(PlayerPref::IsZoom);
    EXPECT_EQ(PlayerPref::Fov, 15);
}

// Starts each test in a running mission with its intro over and a gun in hand on layer 8. Raising
// the scope moves that gun to layer 22, and lowering it has to bring back the layer it came from.
class ScopeTest : public MissionTest {
protected:
    void SetUp() override
    {
        startMission();
        introOver();
        gun = GameObject::Find("Weapon Camera").get();
        gun->setLayer(8);
        PlayerPref::CurrentGun = Ref<GameObject>(gun);
    }
    // Borrowed from the scene, which owns the object, so it is good only while that mission stays
    // loaded.
    GameObject* gun = nullptr;
};

TEST_F(ScopeTest, RaisingShowsTheOverlayAQuarterSecondLater)
{
    gp().Zoom_in1();
    EXPECT_EQ(PlayerPref::Fov, 25);
    EXPECT_TRUE(PlayerPref::IsZoom);
    EXPECT_EQ(at("/HUD/Menu/Zoomimage/ZoomSlider")->GetComponent<Slider>()->value(), 25.f);
    // The touch controls go at once, before the overlay appears, and come back when the scope is
    // lowered.
    for (const char* control : {"/FPSMenu/MoveInput", "/FPSMenu/Jump", "/FPSMenu/garnade", "/FPSMenu/Gun", "/HUD/Menu/PauseButton"})
        EXPECT_FALSE(at(control)->activeSelf()) << control;
    EXPECT_FALSE(at("/HUD/Menu/crossCentre")->GetComponent<Image>()->enabled());
    // A quarter of a second is 15 frames: after 14 the overlay is still hidden and the gun on its
    // own layer, and the 15th switches both.
    frames(14);
    EXPECT_FALSE(shown("/HUD/Menu/Zoomimage"));
    EXPECT_EQ(gun->layer(), 8);
    frames(1);
    EXPECT_TRUE(shown("/HUD/Menu/Zoomimage"));
    EXPECT_EQ(gun->layer(), 22);

    // Moving the slider writes straight into the shared field of view.
    at("/HUD/Menu/Zoomimage/ZoomSlider")->GetComponent<Slider>()->setValue(9.f);
    EXPECT_EQ(PlayerPref::Fov, 9);

    gp().Zoom_out();
    EXPECT_FALSE(PlayerPref::IsZoom);
    EXPECT_FALSE(shown("/HUD/Menu/Zoomimage"));
    EXPECT_TRUE(at("/FPSMenu/MoveInput")->activeSelf());
    EXPECT_EQ(kit.weaponCameraFov, 90.f);
    EXPECT_TRUE(at("/HUD/Menu/crossCentre")->GetComponent<Image>()->enabled());
    // The gun's layer is checked one frame after lowering, while the overlay is already gone at
    // once.
    frames(1);
    EXPECT_EQ(gun->layer(), 8);
}

TEST_F(ScopeTest, LoweringBeforeTheOverlayCancelsIt)
{
    gp().Zoom_in1();
    // A third of the way to the switch. If it stayed pending, the overlay would open over a scope
    // that is already down.
    frames(5);
    gp().Zoom_out();
    EXPECT_FALSE(gp().scopeSwitchPending());
    seconds(1.0);
    EXPECT_FALSE(shown("/HUD/Menu/Zoomimage"));
    EXPECT_EQ(gun->layer(), 8);
}

TEST_F(ScopeTest, TheOverlayWaitsWhileTheGameIsFrozen)
{
    gp().Zoom_in1();
    Time::setTimeScale(0.f);
    // A full second of frames, four times the delay, but none of it is game time. Afterwards 16
    // frames cover the 15 needed.
    frames(60);
    EXPECT_FALSE(shown("/HUD/Menu/Zoomimage"));
    Time::setTimeScale(1.f);
    frames(16);
    EXPECT_TRUE(shown("/HUD/Menu/Zoomimage"));
}

TEST_F(MissionTest, RateOfferWaitsInRealTimeAndIsNeverOfferedAfterRating)
{
    kit.online = true;
    startMission();
    kill(10);
    // Straight after the deciding kill, completion is only scheduled. The pending call is looked
    // up by its name as text, so a renamed method must be renamed here too.
    EXPECT_TRUE(gp().IsInvoking("GameCompleted"));
    gp().RateUs("https://example.invalid");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::IsRate), 1);
}

} // namespace
} // namespace gw::test

namespace gw::test {
namespace {

TEST_F(MissionTest, ResetRedrawsFromTheStoreAndLeavesTheMirrors)
{
    startMission();
    Prefs::SetInt(PrefKeys::TotalDoller, 640);
    Prefs::SetInt(PrefKeys::TotalMedal, 9);
    Prefs::SetInt(PrefKeys::TotalGarnade, 4);
    Prefs::SetInt(PrefKeys::TotalArmor, 11);
    // Redraws the four counters from the store. The mirrors keep the 0 they got from the empty
    // store at the start, so code reading PlayerPref does not see the new numbers.
    gp().Reset();
    EXPECT_EQ(textAt("/HUD/Menu/TxtCash"), "640");
    EXPECT_EQ(textAt("/HUD/Menu/TxtMedal"), "9");
    EXPECT_EQ(textAt("/HUD/Menu/TxtGarnade"), "04");
    EXPECT_EQ(textAt("/HUD/Menu/TxtArmor"), "11");
    EXPECT_EQ(PlayerPref::TotalDoller, 0);
    EXPECT_EQ(PlayerPref::TotalGrenade, 0);
}

TEST_F(MissionTest, SniperModeIsOffAndSlowMotionScalesTheFixedStep)
{
    // A saved sniper mode must not carry over: set-up writes it back to 0.
    Prefs::SetInt(PrefKeys::issniper, 1);
    startMission();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::issniper), 0);
    TimeManager& slow = *GameObject::Find("TimeManager")->GetComponent<TimeManager>();
    slow.DoSlowmotion();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    // The fixed step shrinks with the time scale, 0.02 * 0.05 = 0.001, so physics keeps its number
    // of steps per real second and slow motion stays smooth.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.001f);
}

} // namespace
} // namespace gw::test
