/*
 * Reads the player's settings from Prefs and carries them into a scene. The getters go to the
 * store on every call, while loadSharedState copies sound, sensitivity and automatic fire into
 * static fields, which keep the old values after a store change until it runs again. applyInScene
 * refreshes those copies first, then sets the muting and the music.
 */
#include "game_state/GameSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"

#include <cmath>

namespace gw {

bool GameSettings::writeDefaultsIfMissing()
{
    // Only this key is tested: a store that has it but lacks another is left as it is, and the
    // getters' matching fallbacks fill the gap.
    if (Prefs::HasKey(PrefKeys::sound)) return false;
    Prefs::SetInt(PrefKeys::sound, 1);
    Prefs::SetInt(PrefKeys::music, 1);
    Prefs::SetInt(PrefKeys::autoshoot, 1);
    Prefs::SetInt(PrefKeys::lowquality, 1);
    Prefs::SetFloat(PrefKeys::sensivity, 1.0f);
    return true;
}

bool GameSettings::soundOn() { return Prefs::GetInt(PrefKeys::sound, 1) == 1; }
bool GameSettings::musicOn() { return Prefs::GetInt(PrefKeys::music, 1) == 1; }
bool GameSettings::autoShootOn() { return Prefs::GetInt(PrefKeys::autoshoot, 1) == 1; }
bool GameSettings::lowQuality() { return Prefs::GetInt(PrefKeys::lowquality, 1) == 1; }

float GameSettings::sensitivity()
{
    const float s = Prefs::GetFloat(PrefKeys::sensivity, 1.0f);
    // A hand-edited store must not turn the view by NaN.
    return std::isfinite(s) ? s : 1.0f;
}

int GameSettings::startQualityLevel() { return lowQuality() ? kQualityLevelA : kQualityLevelB; }

void GameSettings::loadSharedState()
{
    PlayerPref::IsSoundOn = soundOn();
    PlayerPref::Sensitivity = sensitivity();
    autoShoot_ = autoShootOn();
}

void GameSettings::muteEffects(Scene* scene, const AudioSource* music, bool soundOn)
{
    if (scene == nullptr) return;
    for (const auto& root : scene->roots())
        for (const Ref<AudioSource>& source : root->GetComponentsInChildren<AudioSource>(true))
            if (source.get() != music) source->mute = !soundOn;
}

void GameSettings::applyInScene(Scene* scene, AudioSource* music)
{
    // Has to come before the muting, which takes the IsSoundOn value refreshed here.
    loadSharedState();
    muteEffects(scene, music, PlayerPref::IsSoundOn);
    if (music == nullptr) return;
    if (!musicOn())
        music->Stop();
    else if (!music->isPlaying() && !music->isPaused())
        music->Play();
}

} // namespace gw
