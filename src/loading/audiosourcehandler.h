#pragma once
// audiosourcehandler: mutes a set of sound sources when sound is switched off. One second
// (scaled time) after it starts, SoundController sets every source of Audiosinhere to volume
// 0 when "sound" reads 0 or is absent; with sound on it changes nothing.

#include "engine/core/Component.h"

#include <vector>

namespace gw {

class AudioSource;

class audiosourcehandler : public Component {
    GW_COMPONENT(audiosourcehandler, Component)
public:
    static void describe(TypeBuilder<audiosourcehandler>& t);

    std::vector<Ref<AudioSource>> Audiosinhere;

    void SoundController();

protected:
    void Start() override;
};

} // namespace gw
