/*
 * Plays sounds through the audio service and checks how long they last, how loud they are and how
 * many run at once. A source starts voices in the service, each lasting as long as its clip's WAV
 * file says, divided by the pitch. Voices run on real time, so stepping frames ends them even
 * while the game clock stands still. Volume is worked out from the source's settings, the
 * listener's master volume and the distance between the two. The clips are silent files written to
 * a temporary folder for each test.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace gw {
namespace {

namespace fs = std::filesystem;

// Writes a mono 16-bit PCM WAV header (and silence) lasting `seconds` at 8 kHz.
void writeWav(const fs::path& path, double seconds) {
    const uint32_t rate = 8000;
    // Two bytes per sample: 0.5 s gives 8,000 bytes and 2 s gives 32,000.
    const auto bytes = static_cast<uint32_t>(seconds * rate * 2);
    std::vector<uint8_t> b;
    // WAV numbers are stored lowest byte first. Shifting the bytes out one by one gives that order
    // on any machine.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i])); };
    // This size counts what follows it: 4 bytes for WAVE, 24 for the format block, 8 for the head
    // of the data block and then the samples, hence 36 plus the data.
    tag("RIFF"); put32(36 + bytes); tag("WAVE");
    // The fields after the block size of 16 are PCM, one channel, samples per second, bytes per
    // second, bytes per sample frame and bits per sample. They have to agree with one another for
    // the length to come out right.
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
    tag("data"); put32(bytes);
    b.resize(b.size() + bytes, 0);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        std::random_device rd;
        assets_ = fs::temp_directory_path() / ("gw-audio-" + std::to_string(rd()));
        fs::create_directories(assets_ / "audio");
        writeWav(assets_ / "audio" / "typing.wav", 0.5);
        writeWav(assets_ / "audio" / "scream.wav", 2.0);
        EngineConfig config;
        config.assetsDir = assets_;
        engine_ = std::make_unique<Engine>(config);
        engine_->scenes().createEmptyScene("Audio");
    }
    ~AudioSourceTest() override {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(assets_, ec);
    }
    // The object is inactive while the source is set up, because playOnAwake acts when the source
    // becomes enabled. Added to an active object, it would be enabled before its clip and flag
    // were set.
    AudioSource* makeSource(const std::string& clip, bool playOnAwake = false) {
        GameObject* go = engine_->scenes().createObject("Speaker");
        go->SetActive(false);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = clip;
        s->playOnAwake = playOnAwake;
        go->SetActive(true);
        return s;
    }
    Engine& engine() { return *engine_; }
    AudioService& audio() { return engine_->service<AudioService>(); }

    fs::path assets_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(AudioSourceTest, ClipsPlayForTheirLengthInRealTime) {
    struct Case { const char* clip; float pitch; int frames; };
    const Case cases[] = {
        {"typing", 1.0f, 30},   // 0.5 s from its header
        {"scream", 1.0f, 120},  // 2 s
        {"scream", 2.0f, 60},   // twice as fast
        {"missing", 1.0f, 60},  // no file: the default second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at pitch " + std::to_string(c.pitch));
        // A new source for each case, so no voice or pitch is left over from the one before.
        AudioSource* s = makeSource(c.clip);
        s->pitch = c.pitch;
        EXPECT_FALSE(s->isPlaying());
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        engine().clock().setTimeScale(0.0f); // frozen game, sound goes on
        // Stops one frame before the expected end, so the check fails if the clip ends even a
        // frame early; the next frame must then end it. For "scream" at pitch 2 that is 2 s / 2 =
        // 60 frames.
        engine().runFrames(c.frames - 1);
        EXPECT_TRUE(s->isPlaying());
        engine().frame();
        EXPECT_FALSE(s->isPlaying());
        engine().clock().setTimeScale(1.0f);
    }
    EXPECT_DOUBLE_EQ(audio().clipSeconds("scream"), 2.0);
    EXPECT_DOUBLE_EQ(audio().clipSeconds("missing"), AudioService::kDefaultClipSeconds);
}

TEST_F(AudioSourceTest, PauseUnPauseStopAndLoop) {
    AudioSource* music = makeSource("scream");
    music->loop = true;
    music->Play();
    // Ten seconds are five rounds of the 2 s clip, so without the loop it would have ended long
    // ago.
    engine().runFrames(600);
    EXPECT_TRUE(music->isPlaying());

    music->Pause();
    // A paused source does not count as playing; isPaused is what separates it from one that has
    // stopped.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    engine().runFrames(10);
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    music->UnPause(); // resumes only what was paused
    EXPECT_FALSE(music->isPlaying());

    // A paused one-shot keeps its remaining time.
    AudioSource* fx = makeSource("");
    // The source has no clip of its own here, since a one-shot names the clip to play.
    fx->PlayOneShot("typing");
    engine().runFrames(10);
    fx->Pause();
    engine().runFrames(100);
    fx->UnPause();
    // 10 frames ran before the pause and 19 run now, so one of the clip's 30 is left. The 100
    // paused frames must not count.
    engine().runFrames(19);
    EXPECT_TRUE(fx->isPlaying());
    engine().frame();
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestarts) {
    AudioSource* s = makeSource("scream");
    s->PlayOneShot("typing");
    s->PlayOneShot("typing");
    // One-shots do not replace each other: each gets its own voice, even for the same clip.
    EXPECT_EQ(audio().voiceCount(), 2u);
    s->Play();
    // Starting the source's own clip leaves the one-shots running, and the voices are listed in
    // the order they began.
    EXPECT_EQ(audio().clipsOf(*s), (std::vector<std::string>{"typing", "typing", "scream"}));
    EXPECT_EQ(audio().timesStarted("typing"), 2);
    engine().runFrames(30);
    EXPECT_EQ(audio().voiceCount(), 1u); // the one-shots ended, the clip plays on
    s->Play();                           // restarts: still one voice, full length again
    EXPECT_EQ(audio().voiceCount(), 1u);
    // 30 frames of the first run are already gone, so lasting another 120 shows that the clip
    // really began again.
    engine().runFrames(119);
    EXPECT_TRUE(s->isPlaying());
    engine().frame();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(audio().clipsOf(*s).empty());
    // The restart counts as a second start, although there was never more than one voice for the
    // clip.
    EXPECT_EQ(audio().timesStarted("scream"), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisablingStops) {
    AudioSource* s = makeSource("scream", true);
    // No frame is needed: switching the object on in makeSource has already started the clip.
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Switching the object off removes the voice altogether and does not just pause it, so
    // switching it on again starts anew.
    EXPECT_EQ(audio().voiceCount(), 0u);
    s->gameObject()->SetActive(true); // plays again when enabled again
    EXPECT_TRUE(s->isPlaying());
    Destroy(s->gameObject());
    engine().frame();
    engine().frame();
    EXPECT_EQ(audio().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, MasterVolumeMuteAndLinearRollOff) {
    // The listener stays at the origin, so the x position given to the source further down is its
    // distance.
    GameObject* ears = engine().scenes().createObject("Main Camera");
    ears->AddComponent<AudioListener>();
    AudioSource* s = makeSource("scream");
    s->volume = 0.8f;
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.8f);

    AudioListener::setVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    // The master volume multiplies the source's own: 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.4f);
    AudioListener::setVolume(0.0f);
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.0f);
    // Values above 1 are cut to 1. This also brings the master back from 0 to full, without which
    // each gain below would read as zero.
    AudioListener::setVolume(7.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);

    s->volume = 1.0f;
    // Fully spatial, so distance takes effect in full.
    s->spatialBlend = 1.0f;
    s->rolloffMode = AudioRolloff::Linear;
    s->minDistance = 1.0f;
    s->maxDistance = 10.0f;
    struct Case { float distance; float gain; };
    // Full volume up to the minimum distance, silence from the maximum on, and a straight line
    // between them: at 5.5 m it is (10 - 5.5) / (10 - 1) = 0.5.
    const Case cases[] = {{0.5f, 1.0f}, {1.0f, 1.0f}, {5.5f, 0.5f}, {10.0f, 0.0f}, {40.0f, 0.0f}};
    for (const Case& c : cases) {
        s->gameObject()->transform().setPosition({c.distance, 0, 0});
        EXPECT_NEAR(s->effectiveVolume(), c.gain, 1e-5f) << c.distance;
    }
    s->rolloffMode = AudioRolloff::Logarithmic;
    s->gameObject()->transform().setPosition({4, 0, 0});
    // Here the gain is the minimum distance divided by the actual one, 1 / 4.
    EXPECT_NEAR(s->effectiveVolume(), 0.25f, 1e-5f);
    s->mute = true;
    EXPECT_EQ(s->effectiveVolume(), 0.0f);
}

// Calls the source by method name with generic values, the way code that does not know its type
// would.
TEST_F(AudioSourceTest, PublishedMethodsReachTheSource) {
    AudioSource* s = makeSource("typing");
    EXPECT_TRUE(s->CallMethod("Play"));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->CallMethod("Pause"));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->CallMethod("Stop"));
    // The argument reaches the method as the clip to play; the source's own clip is "typing", and
    // that was stopped just before.
    EXPECT_TRUE(s->CallMethod("PlayOneShot", std::vector<Value>{Value("scream")}));
    EXPECT_TRUE(s->isPlaying());
}

} // namespace
} // namespace gw
