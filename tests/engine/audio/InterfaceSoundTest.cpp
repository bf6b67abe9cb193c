// Sounds that must be heard while the game is turned down: interface clicks (no object) and
// sources that ignore the master volume (the end windows' cues).
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIService.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

using InterfaceSoundTest = EngineTest;

TEST_F(InterfaceSoundTest, InterfaceSoundsPlayToTheirEndWhateverTheMasterVolume) {
    AudioService& audio = engine.service<AudioService>();
    audio.setMasterVolume(0.f);
    EXPECT_NE(audio.playInterface("ui_click"), 0u);
    EXPECT_EQ(audio.timesStarted("ui_click"), 1);
    EXPECT_EQ(audio.voiceCount(), 1u);
    frames(1);
    EXPECT_EQ(audio.voiceCount(), 1u) << "no object to outlive: it stays until its clip ends";
    frames(static_cast<int>(audio.clipSeconds("ui_click") * 60.0) + 2);
    EXPECT_EQ(audio.voiceCount(), 0u);

    // A clip the assets do not have plays nothing and counts nothing.
    EXPECT_EQ(audio.playInterface("no_such_clip"), 0u);
    EXPECT_EQ(audio.timesStarted("no_such_clip"), 0);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(InterfaceSoundTest, ASourceIgnoringTheListenerVolumeKeepsItsGain) {
    loadScene(R"({"objects": [
      {"name": "Cue", "components": [{"type": "AudioSource", "volume": 0.8, "ignoreListenerVolume": true, "playOnAwake": false}]},
      {"name": "Game", "components": [{"type": "AudioSource", "volume": 0.8, "playOnAwake": false}]}]})");
    AudioService& audio = engine.service<AudioService>();
    audio.setMasterVolume(0.f);
    EXPECT_FLOAT_EQ(audio.gainOf(*object("Cue")->GetComponent<AudioSource>()), 0.8f);
    EXPECT_FLOAT_EQ(audio.gainOf(*object("Game")->GetComponent<AudioSource>()), 0.f);
}

TEST_F(InterfaceSoundTest, EveryDeliveredButtonClickIsHeard) {
    loadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Go", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Shut", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "interactable": false}]}]}]})");
    AudioService& audio = engine.service<AudioService>();
    EXPECT_TRUE(object("Go")->GetComponent<Button>()->Click());
    EXPECT_EQ(audio.timesStarted("ui_click"), 1);
    EXPECT_FALSE(object("Shut")->GetComponent<Button>()->Click());
    EXPECT_EQ(audio.timesStarted("ui_click"), 1) << "a refused click is silent";
    // with the game's sound off, or no click clip, a click is delivered but silent
    bool soundOn = false;
    engine.service<UIService>().setClicksHeard([&] { return soundOn; });
    EXPECT_TRUE(object("Go")->GetComponent<Button>()->Click());
    EXPECT_EQ(audio.timesStarted("ui_click"), 1);
    soundOn = true;
    engine.service<UIService>().setClickClip("");
    EXPECT_TRUE(object("Go")->GetComponent<Button>()->Click());
    EXPECT_EQ(audio.timesStarted("ui_click"), 1);
}

} // namespace
} // namespace gw::test
