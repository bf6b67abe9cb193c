#pragma once
// AudioListener: marks the ears of the scene (usually on the main camera). 3-D sources are
// heard from the first enabled listener. The static volume is the master volume of every
// sound.

#include "engine/core/Component.h"

namespace gw {

class AudioListener : public Component {
    GW_COMPONENT(AudioListener, Component)
public:
    static void describe(TypeBuilder<AudioListener>& t);

    static float volume();
    static void setVolume(float volume); // clamped to [0, 1]

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gw
