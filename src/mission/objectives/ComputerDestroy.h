#pragma once
// ComputerDestroy: a computer destroyed by a shot (the kit's weapon calls FireAtComputer).
// The first shot counts one extra task, shows the banner, makes the screen flicker for
// kFlickerSeconds (scaled time) and leaves it dark; later shots change nothing.

#include "engine/core/Component.h"
#include "game_state/hooks/ComputerHooks.h"

namespace gw {

class MinimapItem;

class ComputerDestroy : public Component, public ComputerHooks {
    GW_COMPONENT(ComputerDestroy, Component)
public:
    static void describe(TypeBuilder<ComputerDestroy>& t);

    static constexpr float kFlickerSeconds = 1.f;     // scaled time
    static constexpr float kIconRemoveSeconds = 1.f;  // scaled time

    Ref<GameObject> lcd;  // the screen; its MeshRenderer flickers
    Ref<MinimapItem> MMIcon;
    bool Firecomplete = false;

    void FireAtComputer() override;
    void UpdateMonitor(float value);
    void offlcd();

private:
    void removeIcon();
};

} // namespace gw
