#pragma once
// MissionSettings: the settings panel the pause window opens. It shows and changes the same
// saved settings as the menu's panel: "sound" (int 1 on / 0 off, also the shared IsSoundOn),
// "music" (int 1 / 0) and "sensivity" (float, also the shared Sensitivity the look uses),
// with the menu's defaults (1, 1, 1.0) while nothing is saved. Every change is saved at once.
// Music off mutes the mission music source (its volume goes to 0 and comes back when turned
// on), so the pause window's resume cannot bring it back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gw {

class AudioSource;
class Slider;
class Toggle;

class MissionSettings : public Component {
    GW_COMPONENT(MissionSettings, Component)
public:
    static void describe(TypeBuilder<MissionSettings>& t);

    Ref<Toggle> sound;
    Ref<Toggle> music;
    Ref<Slider> sensitivity;
    Ref<AudioSource> missionMusic;

    void Sound(int value);
    void Music(int value);
    void Sensitivity(float value);

protected:
    void Awake() override;

private:
    void applyMusic(bool on);
    float musicVolume_ = 1.f; // the mission music's own volume, restored when turned on
};

} // namespace gw
