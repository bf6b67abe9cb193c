/*
 * Loads the saved settings into the panel's toggles and slider, then passes each later change to
 * the preferences. Awake fills the controls first and attaches listeners second; the listeners
 * call Sound, Music and Sensitivity, which are also published by name. Both the load and the music
 * toggle end in applyMusic, which sets the source's volume from the level Awake recorded.
 */
#include "mission/MissionSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"

namespace gw {

GW_REGISTER_COMPONENT(MissionSettings)

void MissionSettings::describe(TypeBuilder<MissionSettings>& t)
{
    t.field("sound", &MissionSettings::sound)
        .field("music", &MissionSettings::music)
        .field("sensitivity", &MissionSettings::sensitivity)
        .field("missionMusic", &MissionSettings::missionMusic)
        .method("Sound", &MissionSettings::Sound)
        .method("Music", &MissionSettings::Music)
        .method("Sensitivity", &MissionSettings::Sensitivity);
}

// Runs when the mission scene loads (the panel object is active, hidden by its window), so
// the saved music choice holds from the start of the mission.
void MissionSettings::Awake()
{
    // Must be read before applyMusic below, which may set the volume to 0. A source at 0.6 goes to
    // 0 when music is off and back to 0.6 when it is on; read later, the stored level could be 0
    // and music would stay silent.
    if (missionMusic) musicVolume_ = missionMusic->volume;
    const bool soundOn = Prefs::GetInt(PrefKeys::sound, 1) == 1;
    const bool musicOn = Prefs::GetInt(PrefKeys::music, 1) == 1;
    const float look = Prefs::GetFloat(PrefKeys::sensivity, 1.f);
    // The listeners hold this Ref and test it on each call instead of capturing a raw `this`.
    Ref<MissionSettings> self(this);
    if (Toggle* t = sound.get()) {
        // Set without notifying, so showing the saved value does not count as a change and write
        // it back.
        t->setIsOnWithoutNotify(soundOn);
        t->addListener([self](bool on) {
            if (MissionSettings* s = self.get()) s->Sound(on ? 1 : 0);
        });
    }
    if (Toggle* t = music.get()) {
        t->setIsOnWithoutNotify(musicOn);
        t->addListener([self](bool on) {
            if (MissionSettings* s = self.get()) s->Music(on ? 1 : 0);
        });
    }
    if (Slider* s = sensitivity.get()) {
        s->setValueWithoutNotify(look);
        s->addListener([self](float v) {
            if (MissionSettings* m = self.get()) m->Sensitivity(v);
        });
    }
    // The silent set above calls no listener, so the saved music choice has to be applied here.
    applyMusic(musicOn);
}

// Only exactly 1 means on; any other value, such as 2, is stored as 0. Music follows the same
// rule.
void MissionSettings::Sound(int value)
{
    PlayerPref::IsSoundOn = value == 1;
    Prefs::SetInt(PrefKeys::sound, value == 1 ? 1 : 0);
}

void MissionSettings::Music(int value)
{
    Prefs::SetInt(PrefKeys::music, value == 1 ? 1 : 0);
    applyMusic(value == 1);
}

void MissionSettings::Sensitivity(float value)
{
    PlayerPref::Sensitivity = value;
    Prefs::SetFloat(PrefKeys::sensivity, value);
}

void MissionSettings::applyMusic(bool on)
{
    if (AudioSource* source = missionMusic.get()) source->volume = on ? musicVolume_ : 0.f;
}

} // namespace gw
