#pragma once
// GameSettings: the player's settings as the saved progress holds them ("sound", "music",
// "autoshoot", "lowquality", "sensivity"), and the one place where a mission applies them.
// The menu's settings panel and the pause window's settings both write the store and then
// ask for applyInScene, so a change is felt at once, and every mission start applies them
// again.
//
// A setting never written reads as its first-run default (all on, sensitivity 1.0); the
// defaults themselves are written, all five together, by writeDefaultsIfMissing.

#include <string_view>

namespace gw {

class AudioSource;
class Scene;

class GameSettings {
public:
    // Quality levels of the engine's list that the settings switch between.
    static constexpr int kQualityLevelA = 3;
    static constexpr int kQualityLevelB = 4;

    // Writes the five settings with their defaults when "sound" is missing. True when it did.
    static bool writeDefaultsIfMissing();

    static bool soundOn();      // "sound" == 1
    static bool musicOn();      // "music" == 1
    static bool autoShootOn();  // "autoshoot" == 1
    static bool lowQuality();   // "lowquality" == 1
    static float sensitivity(); // "sensivity"

    // The level a start gives the stored choice: "lowquality" 1 is level 3, 0 is level 4.
    static int startQualityLevel();

    // PlayerPref::IsSoundOn, PlayerPref::Sensitivity and autoShootActive() from the store.
    static void loadSharedState();
    // Automatic fire as last loaded: while true the gun in hand fires by itself at a living
    // enemy under the crosshair within its range (the kit's weapon set does it).
    static bool autoShootActive() { return autoShoot_; }

    // A mission's share of the settings, from the store: the shared state above; with sound
    // off every AudioSource of `scene` but `music` is muted (unmuted with sound on); with
    // music off `music` stops, with music on it starts unless it plays or is paused (a paused
    // game resumes it itself). `scene` or `music` may be null.
    static void applyInScene(Scene* scene, AudioSource* music);
    // Mutes (sound off) or unmutes every AudioSource of `scene` but `music`; their volumes
    // stay as the scene set them.
    static void muteEffects(Scene* scene, const AudioSource* music, bool soundOn);

private:
    inline static bool autoShoot_ = false;
};

} // namespace gw
