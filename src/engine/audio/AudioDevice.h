#pragma once
// AudioDevice: what the AudioService asks of the sound output. The service keeps the
// book of what plays (it is what tests observe); a device only makes it heard. Headless
// runs use NullAudioDevice; the window front end supplies one on SDL2_mixer.
// Gains are final (master volume, source volume and 3-D roll-off applied), in [0, 1].

#include <cstdint>
#include <optional>
#include <string>

namespace gw {

using VoiceId = uint64_t; // 0 is never a voice

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Length of the clip in seconds when the device knows it, empty otherwise.
    virtual std::optional<double> clipLength(const std::string& clipPath) = 0;
    virtual void start(VoiceId voice, const std::string& clipPath, bool loop, float gain, float pitch) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
};

} // namespace gw
