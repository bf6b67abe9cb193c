/*
 * Keeps a list of voices, one for each sound under way, and passes every start, stop, pause and
 * gain change on to the device. start() and playInterface() add a voice with its gain and
 * remaining time; endFrame() counts that time down and drops voices that ran out or lost their
 * source; render() recomputes gains. Voices refer to sources through Ref handles, so a source may
 * be destroyed while its sound is still listed. Single voices are removed in two steps:
 * stopVoice() marks the entry, then the caller sweeps the list.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace gw {

AudioService::AudioService(Engine& engine) : engine_(engine), device_(std::make_unique<NullAudioDevice>()) {}

AudioService::~AudioService() = default;

void AudioService::setDevice(std::unique_ptr<AudioDevice> device) {
    // Voices must be stopped on the device that started them, before it is replaced. They do not
    // carry on with the new one.
    for (Voice& v : voices_) device_->stop(v.id);
    voices_.clear();
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

// NaN is tested first because std::clamp would let it through.
void AudioService::setMasterVolume(float volume) { master_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

std::string AudioService::clipPath(const std::string& clip) const {
    std::filesystem::path p = engine_.assetsDir() / "audio" / clip;
    // "shot" becomes "shot.wav", while "shot.ogg" is left alone.
    if (!p.has_extension()) p += ".wav";
    return p.string();
}

// The first answer for a clip is cached, the default for an unknown length included, so the device
// is asked once per clip name.
double AudioService::clipSeconds(const std::string& clip) {
    if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    const std::optional<double> known = device_->clipLength(clipPath(clip));
    const double seconds = known && *known >= 0.0 ? *known : kDefaultClipSeconds;
    lengths_.emplace(clip, seconds);
    return seconds;
}

VoiceId AudioService::start(AudioSource& source, const std::string& clip, bool loop, bool main, float volumeScale) {
    Voice v;
    v.id = nextVoice_++;
    v.source = Ref<AudioSource>(&source);
    v.clip = clip;
    v.loop = loop;
    v.main = main;
    // Has no upper bound here; only the product is clamped below, so a scale of 3 on a source gain
    // of 0.25 gives 0.75, and on 0.5 it gives 1.
    v.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    v.startFrame = engine_.clock().frameCount();
    // Only the magnitude affects the duration: a 2 s clip lasts 1 s at pitch 2 and 4 s at pitch
    // 0.5. The device still receives the signed value.
    const float pitch = std::abs(source.pitch);
    const double seconds = clipSeconds(clip);
    // Pitch 0 holds the sound: it never ends by itself.
    v.remainingNs = pitch > 0.0f ? secondsToNs(seconds / pitch) : INT64_MAX;
    v.gain = std::clamp(gainOf(source) * v.volumeScale, 0.0f, 1.0f);
    device_->start(v.id, clipPath(clip), loop, v.gain, source.pitch);
    ++starts_[clip];
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

VoiceId AudioService::playInterface(const std::string& clip, float volume) {
    auto known = present_.find(clip);
    // The disk is checked once per clip name and the result kept, so a file that appears later is
    // not noticed.
    if (known == present_.end()) known = present_.emplace(clip, std::filesystem::exists(clipPath(clip))).first;
    if (!known->second) return 0;
    Voice v;
    v.id = nextVoice_++;
    v.clip = clip;
    // Without this flag endFrame() would take the empty source for a destroyed one and stop the
    // sound.
    v.interface = true;
    v.volumeScale = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    v.gain = v.volumeScale;
    v.startFrame = engine_.clock().frameCount();
    v.remainingNs = secondsToNs(clipSeconds(clip));
    device_->start(v.id, clipPath(clip), false, v.gain, 1.0f);
    ++starts_[clip];
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioService::stopVoice(Voice& v) {
    device_->stop(v.id);
    // Id 0 marks the entry for removal. Erasing it here would disturb the loops that call this, so
    // each caller must sweep the list afterwards.
    v.id = 0;
}

void AudioService::stopAll(const AudioSource& source) {
    // The cast only serves to build a handle for comparison; the source is not modified.
    const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
    for (Voice& v : voices_) {
        if (v.source == ref) stopVoice(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AudioService::stopMain(const AudioSource& source) {
    const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
    for (Voice& v : voices_) {
        if (v.main && v.source == ref) stopVoice(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AudioService::setPaused(const AudioSource& source, bool paused) {
    const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
    for (Voice& v : voices_) {
        // The device hears only of real changes, so repeated calls with the same value send
        // nothing.
        if (v.source == ref && v.paused != paused) {
            v.paused = paused;
            device_->setPaused(v.id, paused);
        }
    }
}

bool AudioService::isPlaying(const AudioSource& source) const {
    const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == ref && !v.paused; });
}

bool AudioService::hasMain(const AudioSource& source) const {
    const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == ref && v.main; });
}

std::vector<std::string> AudioService::clipsOf(const AudioSource& source) const {
    const Ref<AudioSource> ref(const_cast<AudioSource*>(&source));
    std::vector<std::string> clips;
    for (const Voice& v : voices_) {
        if (v.source == ref) clips.push_back(v.clip);
    }
    return clips;
}

int AudioService::timesStarted(const std::string& clip) const {
    auto it = starts_.find(clip);
    return it == starts_.end() ? 0 : it->second;
}

void AudioService::addListener(AudioListener& listener) {
    Ref<AudioListener> ref(&listener);
    // A listener already listed keeps its place, which matters because listener() picks the first
    // live entry.
    if (std::find(listeners_.begin(), listeners_.end(), ref) == listeners_.end()) listeners_.push_back(ref);
}

void AudioService::removeListener(AudioListener& listener) { std::erase(listeners_, Ref<AudioListener>(&listener)); }

const AudioListener* AudioService::listener() const {
    for (const Ref<AudioListener>& l : listeners_) {
        if (const AudioListener* a = l.get()) return a;
    }
    return nullptr;
}

// Multiplies master, source volume and roll-off. With master 0.5, volume 0.8, blend 0.5 and
// attenuation 0.2, the result is 0.4 * (0.5 + 0.5 * 0.2) = 0.24.
float AudioService::gainOf(const AudioSource& source) const {
    if (source.mute) return 0.0f;
    const float master = source.ignoreListenerVolume ? 1.0f : master_;
    float gain = master * std::clamp(std::isnan(source.volume) ? 0.0f : source.volume, 0.0f, 1.0f);
    const float blend = std::clamp(std::isnan(source.spatialBlend) ? 0.0f : source.spatialBlend, 0.0f, 1.0f);
    const AudioListener* ears = listener();
    // With no listener or no object to measure from, a 3-D source is heard without roll-off.
    if (blend > 0.0f && ears && source.gameObject() && ears->gameObject()) {
        const float distance = glm::distance(source.gameObject()->transform().position(), ears->gameObject()->transform().position());
        gain *= (1.0f - blend) + blend * source.attenuation(distance);
    }
    return gain;
}

void AudioService::endFrame() {
    const int64_t realNs = engine_.clock().unscaledDeltaNs();
    const int64_t frame = engine_.clock().frameCount();
    for (Voice& v : voices_) {
        // Must come before the loop and pause test below, or a looping or paused voice would
        // outlive its destroyed source.
        if (!v.interface && !v.source.alive()) {
            stopVoice(v);
            continue;
        }
        // The current delta is not charged to a voice that was started in this same frame.
        if (v.loop || v.paused || v.startFrame == frame) continue;
        v.remainingNs -= realNs;
        if (v.remainingNs <= 0) stopVoice(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AudioService::render() {
    for (Voice& v : voices_) {
        const AudioSource* s = v.source.get();
        // Interface voices have no source, so they keep the gain they started with and ignore
        // master volume changes.
        if (!s) continue;
        const float gain = std::clamp(gainOf(*s) * v.volumeScale, 0.0f, 1.0f);
        if (gain != v.gain) {
            v.gain = gain;
            device_->setGain(v.id, gain);
        }
    }
}

void AudioService::shutdown() {
    // Stops the sounds while the device still exists; the start counts and cached lengths are left
    // in place.
    for (Voice& v : voices_) device_->stop(v.id);
    voices_.clear();
    listeners_.clear();
}

} // namespace gw
