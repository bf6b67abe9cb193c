#pragma once
// AudioSource: plays clips on its object. Its own clip plays with Play() (restarting it),
// extra sounds with PlayOneShot() (they overlap and ignore `loop`). isPlaying() is true while
// any of its sounds plays and is not paused. Sounds run in real time; see AudioService.h.
// Disabling the component or its object stops its sounds; playOnAwake plays the clip each
// time it is enabled.
//
// The master volume (AudioListener's) scales every source but those with
// ignoreListenerVolume: the end-of-mission cues and a paused game's interface sounds, which
// must be heard while the game itself is turned down.
//
// 3-D roll-off (spatialBlend 1 = fully 3-D): Linear falls from 1 at minDistance to 0 at
// maxDistance; Logarithmic is minDistance / distance, held from maxDistance on. Distances
// in metres to the active AudioListener.

#include "engine/core/Component.h"

#include <string>

namespace gw {

enum class AudioRolloff { Logarithmic = 0, Linear = 1 };

class AudioSource : public Component {
    GW_COMPONENT(AudioSource, Component)
public:
    static void describe(TypeBuilder<AudioSource>& t);

    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;    // 0 = 2-D, 1 = 3-D
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic; // 0 or 1 in scene files
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float dopplerLevel = 1.0f;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerVolume = false; // plays at its own volume whatever the master volume

    void Play();
    void PlayOneShot(const std::string& oneShotClip);
    void PlayOneShotScaled(const std::string& oneShotClip, float volumeScale);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // Roll-off factor at `distance` metres, in [0, 1].
    float attenuation(float distance) const;
    // What the device is told for this source now, master volume included.
    float effectiveVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool paused_ = false;
};

} // namespace gw
