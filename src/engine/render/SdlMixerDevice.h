#pragma once
// SdlMixerDevice: the audio service's device on SDL2_mixer. Clips are loaded once by path
// and kept; each voice plays on its own mixer channel. Pitch is not applied (the mixer has
// no resampling per channel); the service still times voices by it.
// open() fails softly: without a sound device the game runs silent after one log line.

#include "engine/audio/AudioDevice.h"

#include <map>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace gw {

class SdlMixerDevice : public AudioDevice {
public:
    static constexpr int kChannels = 48;

    SdlMixerDevice() = default;
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    // Opens the default output. False (one log line) when there is none.
    bool open();
    bool isOpen() const { return open_; }

    std::optional<double> clipLength(const std::string& clipPath) override;
    void start(VoiceId voice, const std::string& clipPath, bool loop, float gain, float pitch) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setGain(VoiceId voice, float gain) override;

private:
    Mix_Chunk* chunk(const std::string& clipPath);
    int channelOf(VoiceId voice) const;

    bool open_ = false;
    bool ownsAudio_ = false;
    int frequency_ = 44100, channelsOut_ = 2;
    unsigned short format_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_; // nullptr: failed once, logged
    std::map<VoiceId, int> channels_;
};

} // namespace gw
