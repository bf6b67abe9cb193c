#include "engine/store/PrefsService.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/RawDb.h"
#include "engine/store/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace gw {
namespace {

namespace fs = std::filesystem;

class PrefsServiceTest : public ::testing::Test {
protected:
    EngineConfig config() const {
        EngineConfig c;
        c.dataDir = dataDir;
        return c;
    }
    fs::path file() const { return dataDir / "prefs.db"; }
    std::vector<std::string> savedKeys() { return test::RawDb(file()).column("SELECT key FROM prefs ORDER BY key"); }

    test::TempFolder tmp;
    fs::path dataDir = tmp / "data" / "gravewatch"; // not there yet: made on demand
};

TEST_F(PrefsServiceTest, FacadeReadsAndWritesTheEnginesStore) {
    Engine engine(config());
    EXPECT_EQ(Prefs::GetInt("TotalDoller"), 0);
    EXPECT_EQ(Prefs::GetInt("isFirstplayed", 0), 0);
    EXPECT_FALSE(Prefs::HasKey("sound"));

    Prefs::SetInt("TotalDoller", 500);
    Prefs::SetFloat("sensivity", 1.f);
    EXPECT_EQ(Prefs::GetInt("TotalDoller"), 500);
    EXPECT_EQ(Prefs::GetFloat("sensivity"), 1.f);
    EXPECT_TRUE(Prefs::HasKey("sensivity"));
    EXPECT_EQ(engine.service<PrefsService>().store().getInt("TotalDoller"), 500);

    // Reading the other kind gives the default, with one warning per key.
    EXPECT_EQ(Prefs::GetInt("sensivity", 4), 4);
    EXPECT_EQ(Prefs::GetInt("sensivity"), 0);
    EXPECT_EQ(engine.log().count("prefs: \"sensivity\" is stored as float but was read as int; reading the default instead"),
              1u);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("TotalDoller"));
    engine.frame();
    EXPECT_TRUE(savedKeys().empty());
}

TEST_F(PrefsServiceTest, CommitsAtTheEndOfEachFrame) {
    Engine engine(config());
    Prefs::SetInt("kills", 1);
    EXPECT_TRUE(fs::is_directory(dataDir));
    EXPECT_TRUE(savedKeys().empty()); // not before the frame ends
    engine.frame();
    EXPECT_EQ(savedKeys(), std::vector<std::string>{"kills"});
}

TEST_F(PrefsServiceTest, CommitsWhenTheApplicationPauses) {
    Engine engine(config());
    Prefs::SetInt("paused", 1);
    engine.setApplicationPaused(true);
    EXPECT_EQ(savedKeys(), std::vector<std::string>{"paused"});
    engine.setApplicationPaused(false);
}

TEST_F(PrefsServiceTest, CommitsOnQuitAndTheNextRunReadsIt) {
    {
        Engine engine(config());
        Prefs::SetFloat("Total Time Played", 12.5f);
    }
    Engine engine(config());
    EXPECT_EQ(Prefs::GetFloat("Total Time Played"), 12.5f);
}

TEST_F(PrefsServiceTest, NoDataFolderKeepsEverythingInMemory) {
    {
        Engine engine(EngineConfig{});
        Prefs::SetInt("a", 1);
        engine.frame();
        EXPECT_FALSE(engine.service<PrefsService>().store().isPersistent());
        EXPECT_EQ(Prefs::GetInt("a"), 1);
    }
    Engine engine(EngineConfig{});
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(fs::exists(dataDir));
}

// The game is killed between frames: everything from the frames that ended is there.
TEST_F(PrefsServiceTest, EndedFramesSurviveSigkillOfTheGame) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Engine engine(config());
        for (int frame = 0; frame < 20; ++frame) {
            Prefs::SetInt("Total Enemies Kills In All Missions", frame + 1);
            Prefs::SetInt("Star " + std::to_string(frame), 2);
            engine.frame();
        }
        Prefs::SetInt("unfinished", 1);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PrefsStore store;
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.getInt("Total Enemies Kills In All Missions"), 20);
    for (int frame = 0; frame < 20; ++frame)
        EXPECT_EQ(store.getInt("Star " + std::to_string(frame)), 2) << frame;
    EXPECT_FALSE(store.hasKey("unfinished"));
}

} // namespace
} // namespace gw
