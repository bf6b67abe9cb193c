/*
 * A press starts two routines that meet only in the screen's fadeCol: the fade raises its alpha
 * while Load watches it each frame.
 */
#include "loading/LoadSceneButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneManager.h"
#include "loading/LoadingScreen.h"

namespace gw {

GW_REGISTER_COMPONENT(LoadSceneButton)

void LoadSceneButton::describe(TypeBuilder<LoadSceneButton>& t) {
    t.field("SceneID", &LoadSceneButton::SceneID)
        .method("StartLoading", &LoadSceneButton::StartLoading)
        .method("Load", &LoadSceneButton::Load);
}

void LoadSceneButton::Start() { findLoadingScreen(); }

void LoadSceneButton::findLoadingScreen() {
    if (Camera* camera = Camera::main()) LS = camera->GetComponent<LoadingScreen>();
}

void LoadSceneButton::StartLoading() {
    if (!LS) findLoadingScreen(); // pressed before this component started
    LoadingScreen* screen = LS.get();
    if (screen == nullptr) {
        Log::warning("LoadSceneButton on '{}': no LoadingScreen on the main camera; scene {} loads without a fade",
                     name(), SceneID);
        loadNow();
        return;
    }
    screen->StopAllCoroutines();
    // The fade goes first because it resets alpha to 0; a Load that saw the 1 left by the opening
    // picture would not wait.
    StartCoroutine("FadeToBlack", screen->FadeToBlack());
    StartCoroutine("Load", Load());
}

// The exact comparison works because stepFadeIn assigns opaque white at its end; a screen
// destroyed meanwhile also ends the wait.
Routine LoadSceneButton::Load() {
    // One frame at a time; the fade it waits for runs on scaled time.
    while (LS && LS->fadeCol.a != 1.0f) co_await NextFrame{};
    loadNow();
}

void LoadSceneButton::loadNow() { Engine::current().scenes().LoadScene(SceneID); }

} // namespace gw
