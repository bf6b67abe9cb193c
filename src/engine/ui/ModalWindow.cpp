/*
 * Tracks the enabled modal windows in a list held by a service of the engine: OnEnable adds a
 * window, OnDisable removes it and AnyOpen checks for entries. Enclosing does not use the list but
 * climbs the object tree.
 */
#include "engine/ui/ModalWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <vector>

namespace gw {

GW_REGISTER_COMPONENT(ModalWindow)

namespace {

// The shown modal windows of one engine.
class OpenModalWindows : public EngineService {
public:
    explicit OpenModalWindows(Engine&) {}
    // Non-owning pointers: a window has to leave the list through OnDisable before it is
    // destroyed.
    std::vector<const ModalWindow*> open;
};

} // namespace

void ModalWindow::describe(TypeBuilder<ModalWindow>&) {}

void ModalWindow::OnEnable() {
    openedAt_ = Engine::current().clock().frameCount();
    auto& list = Engine::current().service<OpenModalWindows>().open;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void ModalWindow::OnDisable() {
    Engine* engine = Engine::currentOrNull();
    // With no current engine there is no list to leave.
    if (!engine) return;
    if (auto* windows = engine->findService<OpenModalWindows>()) std::erase(windows->open, this);
}

bool ModalWindow::AnyOpen() {
    Engine* engine = Engine::currentOrNull();
    auto* windows = engine ? engine->findService<OpenModalWindows>() : nullptr;
    return windows && !windows->open.empty();
}

ModalWindow* ModalWindow::Enclosing(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        // The search starts at the object itself, and an inactive object on the way up ends it. A
        // disabled modal window is passed over and the climb goes on.
        if (!at->activeInHierarchy()) return nullptr;
        if (Ref<ModalWindow> modal = at->GetComponent<ModalWindow>(); modal && modal->enabled()) return modal.get();
    }
    return nullptr;
}

} // namespace gw
