// The score screen and the menu's commands: statistics and their formats, sharing, picking a
// mission from the list, the game mode, links and quitting.
#include "engine/platform/Platform.h"
#include "engine/store/PrefsService.h"
#include "menu/MenuFixture.h"

#include <cmath>
#include <limits>

namespace gw::test {
namespace {

class MenuCommandsTest : public MenuTest {};

TEST(PlayTimeText, MinutesAndWholeSecondsEachAtLeastTwoDigits)
{
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut, not rounded: 125.4 s is 2 minutes and 5 seconds, and 3599.99 s stays
    // 59:59. Minutes don't roll over into hours, so 6000 s gives 100:00, and negative or NaN input
    // falls back to zero.
    for (Case c : {Case{0.f, "00:00"}, Case{125.4f, "02:05"}, Case{59.7f, "00:59"}, Case{6000.f, "100:00"},
                   Case{3599.99f, "59:59"}, Case{-3.f, "00:00"}, Case{std::numeric_limits<float>::quiet_NaN(), "00:00"}})
        EXPECT_EQ(MM_manager::playTimeText(c.seconds), c.shown) << c.seconds;
}

TEST_F(MenuCommandsTest, ScoreScreenShowsTheLifetimeStatistics)
{
    startMenu();
    click(at("/Canvas/MainMenu/Score"));
    // Finds the row afresh at each call, so the same lambda serves before and after the refresh.
    auto value = [](const char* row) { return textOf(at(std::string("/Canvas/Score/Box/") + row + "/Value")); };
    // a fresh install: nothing killed yet, the first-run balances
    EXPECT_EQ(value("Kill"), "0");
    EXPECT_EQ(value("Headshot"), "0");
    EXPECT_EQ(value("TotalTime"), "00:00");
    EXPECT_EQ(value("Cash"), "500");
    EXPECT_EQ(value("Medal"), "500");

    // The figures all differ, so a row showing another row's statistic would fail.
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 1234);
    Prefs::SetInt(PrefKeys::TotalHeadShot, 56);
    Prefs::SetFloat(PrefKeys::TotalTimePlayed, 125.4f);
    Prefs::SetInt(PrefKeys::TotalDoller, 78);
    mm().MenuToScore();  // each visit reads the store again
    EXPECT_EQ(value("Kill"), "1234");
    EXPECT_EQ(value("Headshot"), "56");
    EXPECT_EQ(value("TotalTime"), "02:05");
    EXPECT_EQ(value("Cash"), "78");
}

TEST_F(MenuCommandsTest, OpenLevelSelectsTheRowAndRefusesNumbersOutsideTheList)
{
    startMenu();
    mm().OpenLevel(3);
    EXPECT_EQ(PlayerPref::MissionNo, 3);
    EXPECT_EQ(PlayerPref::LevelNo, 3);
    // Missions count from 1 and row names carry the same number, so mission 3 belongs to Mission3
    // and not to the row after it.
    GameObject* bar = at("/Canvas/LevelSelection/Mission3/Slider");
    // Compares addresses: the loading bar must be this row's own slider, not one with an equal
    // value.
    EXPECT_EQ(PlayerPref::Menu_Loading.get(), bar->GetComponent<Slider>().get());
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(at("/Canvas/LevelSelection/Mission2/Slider")->activeSelf());

    const int rows = static_cast<int>(mm().OBLevelselection.LoadingSlder.size());
    ASSERT_EQ(rows, 7);
    // With 7 rows, 0 and 8 are the nearest numbers outside the list. A refusal must leave the
    // mission, the level and the loading bar from the earlier choice as they were.
    for (int outside : {0, -1, rows + 1, 1000}) {
        mm().OpenLevel(outside);
        EXPECT_EQ(PlayerPref::MissionNo, 3) << outside;
        EXPECT_EQ(PlayerPref::LevelNo, 3) << outside;
        EXPECT_EQ(PlayerPref::Menu_Loading.get(), bar->GetComponent<Slider>().get()) << outside;
    }
}

// Writes each call into a vector it borrows from the test, so that vector must live as long as
// calls can arrive. Shares are stored as subject|text and links with "open " in front, which keeps
// the two apart in one list.
struct RecordingPlatform : PlatformBackend {
    std::vector<std::string>* log;
    explicit RecordingPlatform(std::vector<std::string>* l) : log(l) {}
    void openUrl(const std::string& url) override { log->push_back("open " + url); }
    void share(const std::string& subject, const std::string& text) override { log->push_back(subject + "|" + text); }
    bool networkReachable() override { return false; }
    void setFullScreen(bool) override {}
    bool fullScreen() const override { return false; }
};

TEST_F(MenuCommandsTest, ShareSendsTheGameNameAndTheBodyAndLinksMustBeWebAddresses)
{
    std::vector<std::string> log;
    // Installed before the menu starts; Platform takes over the backend, while the log stays with
    // the test.
    engine.service<Platform>().setBackend(std::make_unique<RecordingPlatform>(&log));
    startMenu();
    // The query characters and quotes check that the body arrives unchanged, without escaping.
    mm().ShareLink("Kill them all: https://gravewatch.example/?a=1&b=\"2\"");
    click(at("/Canvas/MainMenu/Score"));
    engine.runSeconds(0.5);
    click(at("/Canvas/Score/Box/Share"));
    mm().openurl("https://gravewatch.example/more");
    mm().openurl("file:///etc/passwd");
    mm().openurl("javascript:alert(1)");
    // Two shares and one web link make three entries; the file and javascript addresses must leave
    // none. The assertion also guards the indexing below.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Gravewatch|Kill them all: https://gravewatch.example/?a=1&b=\"2\"");
    // A search limited to position 0 is a starts-with test: only the subject is checked, as this
    // body comes from the scene's button.
    EXPECT_EQ(log[1].rfind("Gravewatch|", 0), 0u) << log[1];
    EXPECT_EQ(log[2], "open https://gravewatch.example/more");
}

TEST_F(MenuCommandsTest, ModeButtonsWriteTheChoiceAndShowIt)
{
    startMenu();
    click(at("/Canvas/MainMenu/Settings"));
    engine.runSeconds(0.5);
    GameObject* shownMode = at("/Canvas/Setting/Box/Mode/Value");
    // Endless is stored as 1 and missions as 0; the fallback of -1 keeps an unwritten choice from
    // passing as missions.
    click(at("/Canvas/Setting/Box/Mode/Endless"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::endlsess, -1), 1);
    EXPECT_EQ(textOf(shownMode), "ENDLESS");
    click(at("/Canvas/Setting/Box/Mode/Missions"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::endlsess, -1), 0);
    EXPECT_EQ(textOf(shownMode), "MISSIONS");
}

TEST(MenuQuit, QuittingCommitsTheStoreAndAsksTheEngineToStop)
{
    // Declared before the engine so that it is destroyed after it, and the directory outlasts the
    // store inside.
    TempDir dir;
    EngineConfig config;
    config.dataDir = dir.path();
    Engine onDisk(config);
    Prefs::SetInt(PrefKeys::TotalDoller, 4321);
    // Something must be waiting to be written, or the count of 0 after quitting would show
    // nothing.
    ASSERT_GT(onDisk.service<PrefsService>().store().pendingCount(), 0u);
    // Needs no scene or menu start: the quit command works on a bare object.
    MM_manager quitter;
    quitter.exitGame();
    EXPECT_EQ(onDisk.service<PrefsService>().store().pendingCount(), 0u);
    EXPECT_TRUE(onDisk.quitRequested());
}

} // namespace
} // namespace gw::test
