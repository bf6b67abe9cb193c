/*
 * Connects the settings widgets to the saved settings in both directions. At start it collects the
 * sound nodes, subscribes the widget handlers and then restores the saved values; afterwards each
 * handler saves its own setting and applies it where there is something to apply. The sound switch
 * acts on the list of nodes collected at start, so that list must exist before the restore. Music
 * is kept apart and is left out when the other sources are muted.
 */
#include "menu/MM_Setting.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game_state/GameSettings.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MenuWidgets.h"

#include <fmt/format.h>

namespace gw {

GW_REGISTER_COMPONENT(MM_Setting)

using namespace menu_widgets;

namespace {

// The toggle's "Background": the image that says the switch is off.
void showOff(const Ref<Toggle>& toggle, bool off)
{
    if (Toggle* t = toggle.get()) show(child(t->gameObject(), "Background"), off);
}

void setOn(const Ref<Toggle>& toggle, bool on)
{
    if (Toggle* t = toggle.get()) t->setIsOn(on);
}

void setQualityLevel(int level) { Engine::current().service<Platform>().SetQualityLevel(level); }

// Adds the node itself and then its children, depth first. An inactive node ends its whole branch,
// so sounds switched on later are not in the list; a null root leaves the list empty.
void collectActive(GameObject* node, std::vector<Ref<GameObject>>& out)
{
    if (node == nullptr || !node->activeInHierarchy()) return;
    out.emplace_back(node);
    const Transform& t = node->transform();
    for (int i = 0; i < t.childCount(); ++i) collectActive(t.GetChild(i)->gameObject(), out);
}

} // namespace

void MM_Setting::describe(TypeBuilder<MM_Setting>& t)
{
    t.field("sound", &MM_Setting::sound)
        .field("music", &MM_Setting::music)
        .field("quality", &MM_Setting::quality)
        .field("auto_shoot", &MM_Setting::auto_shoot)
        .field("sensitivity", &MM_Setting::sensitivity)
        .field("sensitivityText", &MM_Setting::sensitivityText)
        .field("bbmusic", &MM_Setting::bbmusic)
        .field("OBSound", &MM_Setting::OBSound)
        .method("defaultsetting", &MM_Setting::defaultsetting)
        .method("Sound", &MM_Setting::Sound)
        .method("Music", &MM_Setting::Music)
        .method("Quality", &MM_Setting::Quality)
        .method("Auto_shoot", &MM_Setting::Auto_shoot)
        .method("ValueChangeCheck", &MM_Setting::ValueChangeCheck);
}

void MM_Setting::Start()
{
    ObSound_no.clear();
    collectActive(OBSound.get(), ObSound_no);
    subscribe();
    defaultsetting();
}

// The listeners hold a reference to this component and test it at each call, since a widget may
// outlive the component. A missing widget is skipped.
void MM_Setting::subscribe()
{
    Ref<MM_Setting> self(this);
    auto hook = [&](const Ref<Toggle>& toggle, void (MM_Setting::*handler)(int)) {
        if (Toggle* t = toggle.get())
            t->addListener([self, handler](bool on) {
                if (MM_Setting* s = self.get()) (s->*handler)(on ? 1 : 0);
            });
    };
    hook(sound, &MM_Setting::Sound);
    hook(music, &MM_Setting::Music);
    hook(quality, &MM_Setting::Quality);
    hook(auto_shoot, &MM_Setting::Auto_shoot);
    if (Slider* s = sensitivity.get())
        s->addListener([self](float) {
            if (MM_Setting* m = self.get()) m->ValueChangeCheck();
        });
}

// Can be called again by name: it subscribes nothing, so handlers do not pile up.
void MM_Setting::defaultsetting()
{
    GameSettings::writeDefaultsIfMissing();

    // The volumes are applied here directly because the toggle's handler runs only if the restore
    // changes the toggle's state.
    if (GameSettings::soundOn()) {
        PlayerPref::IsSoundOn = true;
        setOn(sound, true);
        showOff(sound, false);
        applyMenuVolumes(true);
    } else {
        PlayerPref::IsSoundOn = false;
        setOn(sound, false);
        applyMenuVolumes(false);
    }

    if (GameSettings::musicOn()) {
        setOn(music, true);
        showOff(music, false);
        // Music that is already playing is left to run instead of starting over.
        if (AudioSource* m = bbmusic.get(); m && !m->isPlaying()) m->Play();
    } else {
        setOn(music, false);
        // Comes after setOn, whose handler may only have paused the music.
        if (AudioSource* m = bbmusic.get()) m->Stop();
    }

    if (GameSettings::autoShootOn()) {
        setOn(auto_shoot, true);
        showOff(auto_shoot, false);
    } else {
        setOn(auto_shoot, false);
    }

    if (GameSettings::lowQuality()) {
        setOn(quality, true);
        showOff(quality, false);
        setQualityLevel(GameSettings::kQualityLevelA);
    } else {
        setQualityLevel(GameSettings::kQualityLevelB);
        setOn(quality, false);
    }

    PlayerPref::Sensitivity = GameSettings::sensitivity();
    if (Slider* s = sensitivity.get()) s->setValue(PlayerPref::Sensitivity);
    // Written here too, since the slider's listener may not run when the value is unchanged. One
    // decimal is shown, so 0.72 reads "0.7".
    setText(sensitivityText, fmt::format("{:.1f}", PlayerPref::Sensitivity));
}

// The stored value is normalised: a call with 2 counts as off and saves 0.
void MM_Setting::Sound(int value)
{
    const bool on = value == 1;
    showOff(sound, !on);
    PlayerPref::IsSoundOn = on;
    Prefs::SetInt(PrefKeys::sound, on ? 1 : 0);
    applyMenuVolumes(on);
}

void MM_Setting::Music(int value)
{
    const bool on = value == 1;
    showOff(music, !on);
    // Saved before the source is looked up, so the choice is kept even in a scene without menu
    // music.
    Prefs::SetInt(PrefKeys::music, on ? 1 : 0);
    AudioSource* m = bbmusic.get();
    if (m == nullptr) return;
    if (on) {
        // Paused by the toggle: carry on where it stopped.
        if (m->isPaused()) m->UnPause();
        else if (!m->isPlaying()) m->Play();
    } else {
        m->Pause();
    }
}

void MM_Setting::Quality(int value)
{
    const bool on = value == 1;
    showOff(quality, !on);
    Prefs::SetInt(PrefKeys::lowquality, on ? 1 : 0);
    setQualityLevel(on ? GameSettings::kQualityLevelB : GameSettings::kQualityLevelA);
}

// Only saves the choice and updates the image; nothing in the menu itself changes with it.
void MM_Setting::Auto_shoot(int value)
{
    const bool on = value == 1;
    showOff(auto_shoot, !on);
    Prefs::SetInt(PrefKeys::autoshoot, on ? 1 : 0);
}

// Reads the slider instead of taking the value as an argument; without a slider nothing is saved
// and the last sensitivity stays in force.
void MM_Setting::ValueChangeCheck()
{
    const Slider* s = sensitivity.get();
    if (s == nullptr) return;
    PlayerPref::Sensitivity = s->value();
    Prefs::SetFloat(PrefKeys::sensivity, s->value());
    setText(sensitivityText, fmt::format("{:.1f}", s->value()));
}

void MM_Setting::applyMenuVolumes(bool on)
{
    // The backdrop's and any other sources of the scene go quiet with the switch as well
    // (muted, so their own volumes are kept); the music has its own switch.
    GameSettings::muteEffects(gameObject()->scene(), bbmusic.get(), on);
    for (const Ref<GameObject>& node : ObSound_no) {
        GameObject* g = node.get();
        if (g == nullptr) continue;
        AudioSource* a = g->GetComponent<AudioSource>().get();
        if (a == nullptr) continue;
        // This overwrites the source's volume, so a volume set in the scene for one of these nodes
        // is not kept, unlike that of the sources muted above.
        a->volume = !on ? 0.f : (g->name() == "Fire" ? kFireVolume : 1.f);
    }
}

} // namespace gw
