#pragma once
// NullAudioDevice: plays nothing. Clip lengths come from WAV headers when the file is a
// WAV file; the service falls back to its default length otherwise.

#include "engine/audio/AudioDevice.h"

namespace gw {

class NullAudioDevice : public AudioDevice {
public:
    std::optional<double> clipLength(const std::string& clipPath) override;
    void start(VoiceId, const std::string&, bool, float, float) override { ++starts_; }
    void stop(VoiceId) override {}
    void setPaused(VoiceId, bool) override {}
    void setGain(VoiceId, float) override {}

    int starts() const { return starts_; }

private:
    int starts_ = 0;
};

} // namespace gw
