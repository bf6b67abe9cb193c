/*
 * Shows, hides and fades the touch controls as one group, and finds them in the loaded scenes.
 * Visibility is the object's active state, so hiding leads to OnDisable, which releases all touch
 * input.
 */
#include "kits/touch/TouchControls.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIService.h"

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(TouchControls)

void TouchControls::describe(TypeBuilder<TouchControls>& t) {
    t.field("alphaWithoutTouch", &TouchControls::alphaWithoutTouch).method("Show", &TouchControls::Show).method("Hide", &TouchControls::Hide);
}

void TouchControls::Show() { gameObject()->SetActive(true); }

void TouchControls::Hide() { gameObject()->SetActive(false); }

// Asks about the whole hierarchy: after Show, a group under an inactive parent still counts as not
// shown.
bool TouchControls::IsShown() const { return gameObject()->activeInHierarchy(); }

void TouchControls::Awake() {
    if (auto canvas = GetComponent<Canvas>()) canvas->touchOnly = true;
}

void TouchControls::Update() {
    if (alphaWithoutTouch >= 1.f) return;
    CanvasGroup* group = GetComponent<CanvasGroup>().get();
    if (!group) return;
    // Written on each update, so an alpha set elsewhere does not last while this setting is below
    // 1.
    group->alpha = Engine::current().service<InputRouter>().touchMode() ? 1.f : std::clamp(alphaWithoutTouch, 0.f, 1.f);
}

void TouchControls::OnDisable() {
    // Its controls let go of their own actions; this catches one that was already gone.
    Engine::current().service<InputActions>().releaseAll(InputSource::Touch);
}

Ref<TouchControls> TouchControls::Find() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return {};
    for (Scene* scene : engine->scenes().loadedScenes()) {
        // The first match wins, in the order of loaded scenes and then of their roots; inactive
        // objects are searched too.
        for (const auto& root : scene->roots()) {
            if (Ref<TouchControls> t = root->GetComponentInChildren<TouchControls>(true)) return t;
        }
    }
    return {};
}

} // namespace gw
