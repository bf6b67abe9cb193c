#include "engine/platform/Platform.h"
#include "engine/render/DesktopPlatform.h"
#include "engine/input/KeyBindings.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/ScenePoser.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <thread>

namespace gw::test {
namespace {

TEST(KeyBindingsTest, SettingsReplaceNamedActionsAndKeepTheRest) {
    KeyBindings keys;
    EXPECT_EQ(keys.keysFor("use"), (std::vector<std::string>{"E", "Pad Y"}));
    keys.load(nlohmann::json::parse(R"({"jump": "J", "fire": ["Mouse1", "K"], "fly": "Z", "reload": 5})"), "settings.json");
    EXPECT_EQ(keys.keysFor("jump"), (std::vector<std::string>{"J"}));
    EXPECT_EQ(keys.keysFor("fire"), (std::vector<std::string>{"Mouse1", "K"}));
    EXPECT_FALSE(keys.isAction("fly"));
    EXPECT_EQ(keys.keysFor("reload"), (std::vector<std::string>{"R", "Pad X"})) << "a bad value keeps the default";
    EXPECT_EQ(keys.keysFor("back").front(), "Escape");
}

// The opener gets the address as one argument, shell characters and all, and nothing runs.
TEST(DesktopPlatformTest, AddressReachesTheOpenerAsOneArgument) {
    TempDir dir;
    const auto opener = dir.path() / "opener.sh";
    const auto out = dir.path() / "args.txt";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp' && mv '" << out.string()
                          << ".tmp' '" << out.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    RenderWindow window; // never opened: only full screen would use it
    DesktopPlatform platform(window);
    platform.setOpener(opener.string());
    const std::string url = "https://example.com/$(touch${IFS}pwned);x=`id`&y=1";
    platform.openUrl(url);
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    std::filesystem::remove(out);
    platform.openUrl("file:///etc/passwd");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(out)) << "a refused address never reaches the opener";
}

TEST(DesktopPlatformTest, ShareShowsANoticeForAFewSeconds) {
    RenderWindow window;
    DesktopPlatform platform(window);
    EXPECT_TRUE(platform.notice(0.0).empty());
    platform.share("Gravewatch", "Play it");
    EXPECT_FALSE(platform.notice(10.0).empty());
    EXPECT_FALSE(platform.notice(12.0).empty());
    EXPECT_TRUE(platform.notice(13.0).empty());
}

TEST(ScenePoserTest, StatesMoveTheModelAsAPlayerWouldSeeIt) {
    auto up = [](const glm::mat4& m) { return glm::vec3(m * glm::vec4(0, 1, 0, 0)); };
    auto origin = [](const glm::mat4& m) { return glm::vec3(m * glm::vec4(0, 0, 0, 1)); };
    // dead: lying on its back, head toward -Z
    glm::vec3 deadUp = up(ScenePoser::pose("Death", 1.0f));
    EXPECT_LT(std::abs(deadUp.y), 0.1f);
    EXPECT_LT(deadUp.z, -0.9f);
    EXPECT_GT(up(ScenePoser::pose("Death", 0.1f)).y, up(ScenePoser::pose("Death", 0.4f)).y);
    // attack: lunges forward mid-way and returns
    EXPECT_GT(origin(ScenePoser::pose("Attack", 0.5f)).z, 0.3f);
    EXPECT_NEAR(origin(ScenePoser::pose("Attack", 1.0f)).z, 0.0f, 1e-4f);
    // walk: bobs up and down within a few centimetres
    const float high = origin(ScenePoser::pose("Walk", 0.25f)).y, low = origin(ScenePoser::pose("Walk", 0.0f)).y;
    EXPECT_GT(high, low + 0.03f);
    EXPECT_LT(high, 0.15f);
    // a hidden trap is a low mound; rising, it grows back to full height by the state's end
    const float hidden = up(ScenePoser::pose("snowman_hide", 0.5f)).y;
    EXPECT_LT(hidden, 0.2f);
    EXPECT_NEAR(up(ScenePoser::pose("snowman_up", 0.0f)).y, hidden, 1e-4f);
    EXPECT_NEAR(up(ScenePoser::pose("snowman_up", 1.0f)).y, 1.0f, 1e-4f);
    EXPECT_EQ(ScenePoser::pose("Sing", 0.5f), glm::mat4(1.0f));
    // the zombies' and other sets' numbered or worded death states fall like "Death"
    for (const char* state : {"death1", "death2", "Die forward", "Dead_pose"}) {
        EXPECT_LT(std::abs(up(ScenePoser::pose(state, 1.0f)).y), 0.1f) << state;
    }
    // a hit flinches back and stands straight again
    EXPECT_LT(origin(ScenePoser::pose("hit", 0.5f)).z, -0.05f);
    EXPECT_NEAR(origin(ScenePoser::pose("hit", 1.0f)).z, 0.0f, 1e-4f);
}

TEST(RenderWindowTest, NoVideoDriverGivesAdvice) {
    // A driver name SDL does not know makes SDL_Init fail as on a machine without a display.
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = old != nullptr ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    RenderWindow window;
    EXPECT_FALSE(window.open(WindowConfig{}));
    EXPECT_NE(window.error().find("--headless"), std::string::npos) << window.error();
    EXPECT_NE(window.error().find("SDL_VIDEODRIVER=offscreen"), std::string::npos);
    EXPECT_FALSE(window.isOpen());
    if (old != nullptr) setenv("SDL_VIDEODRIVER", saved.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace gw::test
