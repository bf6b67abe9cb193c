/*
 * Checks the web-address filter, the network override and the built-in backend that Platform
 * starts with. The address table calls a static function and needs no engine. The other two tests
 * take Platform as a service from an Engine of their own, so a setting, backend or quality level
 * changed in one cannot leak into the other.
 */
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

TEST(PlatformTest, OnlyHttpAndHttpsAddressesAreWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c : {Case{"https://example.com", true}, Case{"http://example.com/a?b=c#d", true},
                          Case{"HTTPS://Example.com/Path", true}, Case{"https://user@example.com/", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"ftp://example.com", false}, Case{"https://", false}, Case{"https:///path", false},
                          Case{"https://example.com/a b", false}, Case{"https://example.com/\n", false},
                          Case{"--help", false}, Case{"https://-oProxy/", false}, Case{"example.com", false},
                          Case{"", false}}) {
        EXPECT_EQ(Platform::isWebAddress(c.url), c.ok) << c.url;
    }
}

// The "network" setting forces either answer; "auto", unset or nonsense ask the backend.
TEST(PlatformTest, NetworkSettingForcesReachability) {
    class Online : public PlatformBackend {
    public:
        void openUrl(const std::string&) override {}
        void share(const std::string&, const std::string&) override {}
        bool networkReachable() override { return true; }
        void setFullScreen(bool) override {}
        bool fullScreen() const override { return false; }
    };
    struct Case {
        const char* setting;  // nullptr: not set
        bool headless;        // the built-in backend: unreachable
        bool online;          // a backend that reaches the network
    };
    for (const Case& c : {Case{nullptr, false, true}, Case{"auto", false, true}, Case{"online", true, true},
                          Case{"offline", false, false}, Case{"sometimes", false, true}}) {
        // A new engine per case keeps the previous case's setting and backend out of this one.
        Engine engine;
        if (c.setting) engine.service<Settings>().set("network", c.setting);
        Platform& platform = engine.service<Platform>();
        EXPECT_EQ(platform.networkReachable(), c.headless) << (c.setting ? c.setting : "unset");
        // The setting stays while the backend changes, which shows where the answer comes from:
        // "offline" still gives false although Online reports true.
        platform.setBackend(std::make_unique<Online>());
        EXPECT_EQ(platform.networkReachable(), c.online) << (c.setting ? c.setting : "unset");
    }
}

TEST(PlatformTest, HeadlessPlatformQuitsAndClampsQuality) {
    Engine engine;
    Platform& platform = engine.service<Platform>();
    EXPECT_EQ(platform.qualityLevel(), 3);
    platform.SetQualityLevel(4);
    EXPECT_EQ(platform.qualityLevel(), 4);
    EXPECT_FLOAT_EQ(platform.quality().resolutionScale, 1.0f);
    // The level was 4, so reading 0 afterwards proves that -2 was clamped and not ignored.
    platform.SetQualityLevel(-2);
    EXPECT_EQ(platform.qualityLevel(), 0);
    EXPECT_FALSE(platform.OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(platform.OpenURL("https://example.com"));
    platform.toggleFullScreen();
    EXPECT_TRUE(platform.fullScreen());
    EXPECT_FALSE(engine.quitRequested());
    platform.Quit();
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
} // namespace gw::test
