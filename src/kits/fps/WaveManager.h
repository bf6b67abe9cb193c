#pragma once
// WaveManager: the enemy waves of a mission. Its object starts inactive; the mission intro
// switches it on, and when it starts it reads the saved "endlsess" and "sound" settings and
// starts its spawners (all NpcSpawners under it when the list is empty). The endless flag is
// read and kept; it changes nothing.

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace gw {

class NpcSpawner;

class WaveManager : public Component {
    GW_COMPONENT(WaveManager, Component)
public:
    static void describe(TypeBuilder<WaveManager>& t);

    std::vector<Ref<NpcSpawner>> spawners;
    int32_t endless = 0;   // saved "endlsess"
    bool soundOn = true;   // saved "sound" (1 when missing)
    bool wavesStarted = false;

protected:
    void Start() override;
};

} // namespace gw
