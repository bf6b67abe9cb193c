/*
 * Runs the SDL mixer device against two audio drivers chosen through the environment: one that
 * writes the mix to a file, whose samples are then read back, and a name SDL does not know, so
 * that opening fails and the later calls must do nothing. The variables are set before open(),
 * because SDL reads them when audio starts.
 */
#include "engine/render/SdlMixerDevice.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace gw::test {
namespace {

// Runs `body` with the audio driver set to `driver` (and back to what it was after).
template <class F>
void withAudioDriver(const char* driver, F&& body) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may overwrite or free what getenv's pointer refers to; after
    // that `old` is only compared with null.
    const std::string saved = old != nullptr ? old : "";
    setenv("SDL_AUDIODRIVER", driver, 1);
    body();
    if (old != nullptr) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

const std::string kShot = std::string(GW_ASSETS_DIR) + "/audio/pistol_shot.wav";

TEST(SdlMixerDeviceTest, PlaysAClipIntoTheMix) {
    TempDir dir;
    const std::string mixFile = (dir.path() / "mix.raw").string();
    setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    withAudioDriver("disk", [&] {
        SdlMixerDevice device;
        ASSERT_TRUE(device.open());
        auto length = device.clipLength(kShot);
        ASSERT_TRUE(length.has_value());
        EXPECT_NEAR(*length, 0.5, 0.01); // as the generator wrote it
        EXPECT_FALSE(device.clipLength(std::string(GW_ASSETS_DIR) + "/audio/no_such_sound.wav").has_value());
        device.start(1, kShot, false, 1.0f, 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(mixFile, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4000u);
    int loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low byte first; the uint8_t casts stop a negative char from spreading
        // its sign bits. Bytes 0x10 and 0x27 give 0x2710, or 10000, which counts as loud.
        const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        loud += std::abs(sample) > 3000 ? 1 : 0;
    }
    EXPECT_GT(loud, 100) << "the shot is in the mix";
}

TEST(SdlMixerDeviceTest, NoSoundDeviceRunsSilent) {
    withAudioDriver("no-such-driver", [] {
        SdlMixerDevice device;
        EXPECT_FALSE(device.open());
        EXPECT_FALSE(device.isOpen());
        device.start(1, kShot, true, 1.0f, 1.0f); // no crash, nothing plays
        device.setGain(1, 0.5f);
        device.stop(1);
    });
}

} // namespace
} // namespace gw::test
