/*
 * Turns the component's calls into voices held by AudioService, passing itself as the key under
 * which they are found again. The clip started by Play() is the main voice and is replaced on each
 * call, while one-shots are added beside it. Only the pause flag is kept here; what is sounding is
 * asked of the service. attenuation() is the roll-off curve the service uses when it computes the
 * gain.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(AudioSource)

namespace {
// Needs a running engine; code that may run during teardown looks the service up through
// currentOrNull() instead.
AudioService& audio() { return Engine::current().service<AudioService>(); }
} // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("rolloffMode", &AudioSource::rolloffMode)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("dopplerLevel", &AudioSource::dopplerLevel)
        .field("bypassEffects", &AudioSource::bypassEffects)
        .field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .method("Play", &AudioSource::Play)
        .method("PlayOneShot", &AudioSource::PlayOneShot)
        .method("Stop", &AudioSource::Stop)
        .method("Pause", &AudioSource::Pause)
        .method("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    paused_ = false;
    // Only the previous main voice is cut, so one-shots keep sounding. With an empty clip, Play()
    // ends here and acts as a stop of the main voice.
    audio().stopMain(*this);
    if (!clip.empty()) audio().start(*this, clip, loop, true, 1.0f);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) { PlayOneShotScaled(oneShotClip, 1.0f); }

void AudioSource::PlayOneShotScaled(const std::string& oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled() || oneShotClip.empty()) return;
    audio().start(*this, oneShotClip, false, false, volumeScale);
}

void AudioSource::Stop() {
    paused_ = false;
    audio().stopAll(*this);
}

void AudioSource::Pause() {
    // With nothing audible the flag stays false, so a later UnPause() has no effect.
    if (paused_ || !audio().isPlaying(*this)) return;
    paused_ = true;
    audio().setPaused(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    audio().setPaused(*this, false);
}

bool AudioSource::isPlaying() const {
    Engine* e = Engine::currentOrNull();
    AudioService* s = e ? e->findService<AudioService>() : nullptr;
    return s && !paused_ && s->isPlaying(*this);
}

float AudioSource::attenuation(float distance) const {
    // Puts the range in order: a negative minimum counts as 0, and a maximum below the minimum is
    // raised to it.
    const float lo = std::max(0.0f, minDistance);
    const float hi = std::max(lo, maxDistance);
    // Full volume inside the minimum distance; the negated test sends a NaN distance here as well.
    if (!(distance > lo)) return 1.0f;
    if (rolloffMode == AudioRolloff::Linear) {
        // Returning here also keeps the division below from a zero range. With range 1 to 11,
        // distance 6 gives 1 - 5/10 = 0.5.
        if (distance >= hi || hi <= lo) return 0.0f;
        return 1.0f - (distance - lo) / (hi - lo);
    }
    // A zero minimum would give 0 at any distance, or 0/0 if the maximum is 0 too.
    if (lo <= 0.0f) return 0.0f;
    // With minimum 2 and maximum 500, distance 8 gives 0.25, and from 500 on the factor stays at
    // 0.004.
    return lo / std::min(distance, std::max(hi, lo));
}

float AudioSource::effectiveVolume() const { return audio().gainOf(*this); }

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
    // Cleared even when no service is left, so the source does not come back marked as paused when
    // enabled again.
    paused_ = false;
    if (Engine* e = Engine::currentOrNull()) {
        if (AudioService* s = e->findService<AudioService>()) s->stopAll(*this);
    }
}

} // namespace gw
