#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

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

TEST(PlatformTest, HeadlessPlatformQuitsAndClampsQuality) {
    Engine engine;
    Platform& platform = engine.service<Platform>();
    EXPECT_EQ(platform.qualityLevel(), 3);
    platform.SetQualityLevel(4);
    EXPECT_EQ(platform.qualityLevel(), 4);
    EXPECT_FLOAT_EQ(platform.quality().resolutionScale, 1.0f);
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
