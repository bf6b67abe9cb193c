#pragma once
// LoadSceneButton: loads the scene with build number SceneID behind the main camera's
// LoadingScreen. StartLoading stops the screen's routines (its opening fade-out too), then
// runs the screen's FadeToBlack and Load as this component's routines; Load waits, one frame
// at a time, until the picture is exactly opaque and then loads the scene at once.
// Without a LoadingScreen on the main camera the scene loads at once, with no fade (logged).
//
// Full screen: in any scene that has an active LoadSceneButton, a press of F toggles full
// screen. The window front end does that toggle (it reads the keyboard; see
// WindowFrontEnd::handleFrontEndKeys), once per press however many buttons the scene has,
// so this component does not toggle it again.

#include "engine/core/Component.h"

namespace gw {

class LoadingScreen;

class LoadSceneButton : public Component {
    GW_COMPONENT(LoadSceneButton, Component)
public:
    static void describe(TypeBuilder<LoadSceneButton>& t);

    int SceneID = 0;           // build number of the scene to load
    Ref<LoadingScreen> LS;     // the main camera's loading screen, looked up at start

    void StartLoading();
    Routine Load();

protected:
    void Start() override;

private:
    void findLoadingScreen();
    void loadNow();
};

} // namespace gw
