/*
 * Runs small scripts that ask how often a clip has started, and plays clips through the scene's
 * audio source in between. Every run builds a new driver on the same engine, so the starts of
 * earlier plays still count in later scripts.
 */
#include "app/ScriptDriver.h"
#include "engine/audio/AudioSource.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class SoundScriptCommandsTest : public EngineTest {
protected:
    void SetUp() override {
        loadScene(R"({"objects": [{"name": "Gun", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})");
        frames(1);
    }
    std::string run(const std::string& text) {
        ScriptDriver driver(engine);
        // Load errors and run errors come back through the same string, so an empty result means
        // that the whole script passed.
        if (!driver.load("sound.gws", text)) return driver.failure();
        int64_t n = 0;
        return driver.runUntilFrames(n) ? "" : driver.failure();
    }
};

TEST_F(SoundScriptCommandsTest, HeardCountsTheStartsOfAClip) {
    AudioSource& gun = *object("Gun")->GetComponent<AudioSource>();
    EXPECT_NE(run("heard pistol_shot\n").find("expected to hear pistol_shot, it started 0 times"), std::string::npos);
    gun.PlayOneShot("pistol_shot");
    gun.PlayOneShot("pistol_shot");
    // Two starts satisfy the line without a number as well as the count of 2, while 3 below is
    // refused.
    EXPECT_EQ(run("heard pistol_shot\nheard pistol_shot 2\n"), "");
    EXPECT_NE(run("heard pistol_shot 3\n").find("3 times, it started 2 times"), std::string::npos);
    for (const char* bad : {"heard pistol_shot 0\n", "heard pistol_shot two\n", "heard pistol_shot 1.5\n"})
        EXPECT_NE(run(bad).find("whole number"), std::string::npos) << bad;
}

} // namespace
} // namespace gw::test
