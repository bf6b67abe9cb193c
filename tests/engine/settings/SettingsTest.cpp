#include "engine/settings/Settings.h"
#include "support/TestEngine.h"

#include <cstdlib>
#include <fstream>

namespace gw {
namespace {

class SettingsTest : public test::EngineTest {
protected:
    Settings& settings() { return engine.service<Settings>(); }
    test::TempDir dir;
};

TEST_F(SettingsTest, FileValuesAndEnvironmentOverrides) {
    std::ofstream(dir.path() / "settings.json") << R"({"feed_user": "alice", "feed_password": "s3cret", "ad_ready_after": 2})";
    settings().load(dir.path() / "settings.json");
    EXPECT_EQ(settings().text("feed_user"), "alice");
    EXPECT_EQ(settings().number("ad_ready_after"), 2.0);
    ::setenv("GRAVEWATCH_FEED_USER", "bob", 1);
    EXPECT_EQ(settings().text("feed_user"), "bob");
    ::unsetenv("GRAVEWATCH_FEED_USER");
    EXPECT_EQ(Settings::environmentName("store.page-url"), "GRAVEWATCH_STORE_PAGE_URL");
}

TEST_F(SettingsTest, SecretsAreNeverShown) {
    settings().set("feed_password", "hunter2");
    settings().set("feed_user", "alice");
    std::string shown = settings().describe();
    EXPECT_EQ(shown.find("hunter2"), std::string::npos);
    EXPECT_NE(shown.find("feed_password = (set)"), std::string::npos);
    EXPECT_NE(shown.find("\"alice\""), std::string::npos);
}

TEST_F(SettingsTest, MissingSettingTurnsTheFeatureOffWithOneLine) {
    EXPECT_FALSE(settings().require("feed_endpoint", "Cross-promotion feed"));
    EXPECT_FALSE(settings().require("feed_endpoint", "Cross-promotion feed"));
    EXPECT_EQ(engine.log().count("Cross-promotion feed is off: setting feed_endpoint is not set (settings.json or GRAVEWATCH_FEED_ENDPOINT)"), 1u);
}

TEST_F(SettingsTest, BadFileKeepsDefaults) {
    std::ofstream(dir.path() / "settings.json") << "[1, 2";
    settings().load(dir.path() / "settings.json");
    EXPECT_TRUE(engine.log().containsFragment("is not a JSON object"));
    settings().load(dir.path() / "absent.json");  // silently nothing
    EXPECT_FALSE(settings().text("anything"));
}

}  // namespace
}  // namespace gw
