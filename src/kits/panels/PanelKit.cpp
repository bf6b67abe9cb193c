/*
 * Holds the static calls of the panel kit and the list of scenes whose panels do not play on
 * start. Scenes are kept as plain pointers that are only compared, and a scene's entry goes when
 * it unloads.
 */
#include "kits/panels/PanelKit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace gw {

void PanelKit::DisablePlayOnStart(const Component& caller) {
    const GameObject* g = caller.gameObject();
    if (!g || !g->scene()) return;
    auto& kit = Engine::current().service<PanelKit>();
    if (std::find(kit.noPlayOnStart_.begin(), kit.noPlayOnStart_.end(), g->scene()) == kit.noPlayOnStart_.end())
        kit.noPlayOnStart_.push_back(g->scene());
}

bool PanelKit::PlayOnStartAllowed(const Component& panel) {
    // No kit service means that no scene has been switched off, so the answer is yes.
    const PanelKit* kit = Engine::current().findService<PanelKit>();
    const GameObject* g = panel.gameObject();
    if (!kit || !g) return true;
    return std::find(kit->noPlayOnStart_.begin(), kit->noPlayOnStart_.end(), g->scene()) == kit->noPlayOnStart_.end();
}

void PanelKit::EnableRaycaster(const Ref<Canvas>& canvas) {
    if (Canvas* c = canvas.get()) c->setRaycasterEnabled(true);
}

void PanelKit::MoveIn(const Ref<PanelAnimation>& panel, PanelScope scope) {
    if (PanelAnimation* p = panel.get()) p->MoveIn(scope);
}

void PanelKit::MoveOut(const Ref<PanelAnimation>& panel, PanelScope scope) {
    if (PanelAnimation* p = panel.get()) p->MoveOut(scope);
}

// Left in place, the old pointer could match a later scene created at the same address and silence
// its panels.
void PanelKit::sceneUnloading(Scene& scene) { std::erase(noPlayOnStart_, &scene); }

} // namespace gw
