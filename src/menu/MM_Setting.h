#pragma once
// MM_Setting: the menu's settings panel. Four on/off toggles (sound effects, music, automatic
// firing, low quality) and the look-sensitivity slider, restored from the saved progress when
// the menu starts and saved at every change (GameSettings.h has the keys and defaults).
//
// Each toggle has a child "Background", an image shown while the toggle is off. The handlers
// are subscribed before the settings are restored, so a toggle whose state the restore changes
// runs its handler then too (it writes the same setting back).
//
// Quality: the start maps "lowquality" 1 to quality level 3 and 0 to level 4; the toggle's
// handler maps on to level 4 and off to level 3. The engine keeps the level for the rest of
// the process, missions included.
//
// Menu sounds: with sound on, every node of ObSound_no (OBSound and its descendants active at
// start) that has an AudioSource plays at volume 1, nodes named "Fire" at 0.1; with sound
// off all of them at 0. Every other sound source of the menu scene (the backdrop's) is muted
// while sound is off, keeping its own volume; the music follows the music switch only.

#include "engine/core/Component.h"

#include <vector>

namespace gw {

class AudioSource;
class Slider;
class Text;
class Toggle;

class MM_Setting : public Component {
    GW_COMPONENT(MM_Setting, Component)
public:
    static void describe(TypeBuilder<MM_Setting>& t);
    static constexpr float kFireVolume = 0.1f;

    Ref<Toggle> sound, music, quality, auto_shoot;
    Ref<Slider> sensitivity;
    Ref<Text> sensitivityText;  // optional: the slider's value, one decimal
    Ref<AudioSource> bbmusic;
    Ref<GameObject> OBSound;
    std::vector<Ref<GameObject>> ObSound_no;

    void defaultsetting();
    // value 1 is on, anything else off.
    void Sound(int value);
    void Music(int value);
    void Quality(int value);
    void Auto_shoot(int value);
    void ValueChangeCheck();

protected:
    void Start() override;

private:
    void subscribe();
    void applyMenuVolumes(bool on);
};

} // namespace gw
