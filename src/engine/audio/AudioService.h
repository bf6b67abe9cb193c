#pragma once
// AudioService: the book of every sound that plays, the master volume and the device.
// Sounds run in real time (a frozen game still hears its music) and end when their clip's
// length has run, divided by the pitch; looping sounds run until stopped. A sound started
// during a frame counts from the next frame, so a 1 s clip played on frame 0 has ended by
// the end of frame 60. Gains are refreshed once per frame in render().
//
// Clips are named without folder: "shot" is assets/audio/shot.wav (a name with an
// extension is used as it stands). Clip lengths come from the device (WAV headers on the
// null device); unknown clips play for kDefaultClipSeconds.

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class AudioListener;
class AudioSource;
class Engine;

class AudioService : public EngineService {
public:
    static constexpr double kDefaultClipSeconds = 1.0;

    explicit AudioService(Engine& engine);
    ~AudioService() override;

    // Replaces the device (the window front end does this); nullptr restores the null device.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }

    void setMasterVolume(float volume); // clamped to [0, 1]
    float masterVolume() const { return master_; }

    // Seconds the clip lasts at pitch 1.
    double clipSeconds(const std::string& clip);
    std::string clipPath(const std::string& clip) const;

    // Voices of a source. `main` is the source's own clip (Play); one-shots are extra.
    VoiceId start(AudioSource& source, const std::string& clip, bool loop, bool main, float volumeScale);
    // A 2-D interface sound of no object (a button's click): played at `volume`, not scaled by
    // the master volume, and left to run to its end. 0 when the clip is not in the assets.
    VoiceId playInterface(const std::string& clip, float volume = 1.0f);
    void stopAll(const AudioSource& source);
    void stopMain(const AudioSource& source);
    void setPaused(const AudioSource& source, bool paused);
    bool isPlaying(const AudioSource& source) const; // any unpaused voice of the source
    bool hasMain(const AudioSource& source) const;   // its own clip is playing or paused
    std::size_t voiceCount() const { return voices_.size(); }
    // Clips of the source's sounds now playing or paused, in the order they started.
    std::vector<std::string> clipsOf(const AudioSource& source) const;
    // How many times a clip has been started since the service began (tests count sounds).
    int timesStarted(const std::string& clip) const;

    // The final gain of a source's voices now (master, volume, mute, 3-D roll-off).
    float gainOf(const AudioSource& source) const;

    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);

    void endFrame() override;
    void render() override;
    void shutdown() override;

private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        std::string clip;
        bool loop = false;
        bool main = false;
        bool paused = false;
        bool interface = false;  // no source: see playInterface
        float volumeScale = 1.0f;
        float gain = -1.0f;
        int64_t remainingNs = 0; // real time left, when not looping
        int64_t startFrame = 0;
    };

    void stopVoice(Voice& v);
    const AudioListener* listener() const;

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, double, std::less<>> lengths_;
    std::map<std::string, bool, std::less<>> present_; // clips found in the assets
    std::map<std::string, int, std::less<>> starts_;
    std::vector<Voice> voices_;
    std::vector<Ref<AudioListener>> listeners_;
    float master_ = 1.0f;
    VoiceId nextVoice_ = 1;
};

} // namespace gw
