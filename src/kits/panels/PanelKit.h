#pragma once
// PanelKit: the kit-wide calls of the panel kit.
//  - DisablePlayOnStart(caller): no panel of the caller's scene plays its move-in on start.
//    Called from Awake (every Awake of a scene runs before any Start), it holds for that
//    scene until it is unloaded.
//  - EnableRaycaster(canvas): switches the canvas's input raycaster on (null-safe).
//  - MoveIn / MoveOut of a panel reference, null-safe (a missing panel is skipped).

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "kits/panels/PanelAnimation.h"

#include <vector>

namespace gw {

class Canvas;
class Component;
class Scene;

class PanelKit : public EngineService {
public:
    PanelKit() = default;
    explicit PanelKit(Engine&) {}

    static void DisablePlayOnStart(const Component& caller);
    static bool PlayOnStartAllowed(const Component& panel);
    static void EnableRaycaster(const Ref<Canvas>& canvas);
    static void MoveIn(const Ref<PanelAnimation>& panel, PanelScope scope);
    static void MoveOut(const Ref<PanelAnimation>& panel, PanelScope scope);

    void sceneUnloading(Scene& scene) override;

private:
    std::vector<const Scene*> noPlayOnStart_;
};

} // namespace gw
