#pragma once
// LoadingScreen: a full-screen picture over the scene (on the main camera). When its scene
// starts it fades out once: the picture shows opaque white, waits 1.5 s of scaled time the
// first time, then blends toward transparent black and hides at alpha 0.04 or less
// (FadeToWhite). FadeToBlack blends it back in from transparent to opaque white and always
// ends at exactly alpha 1, which LoadSceneButton waits for.
//
// Each fade step moves every channel of fadeCol the fraction fadeSpeed x frame time of the
// way to its target (scaled frame time, so a frozen game holds the fade; a fraction above 1
// counts as 1), once per frame. fadeSpeed is scene content and must be positive: with 0 a
// fade never finishes (this is logged once per screen).
//
// The fades may run as routines of another component (LoadSceneButton starts FadeToBlack as
// its own); they end quietly if the screen goes first.

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

#include <string>

namespace gw {

class LoadingScreen : public Component {
    GW_COMPONENT(LoadingScreen, Component)
public:
    static void describe(TypeBuilder<LoadingScreen>& t);

    std::string image;              // picture drawn over the whole screen (assets/pictures name)
    float fadeSpeed = 0.0f;         // blend rate per second; scene content, must be > 0
    bool showTex = false;           // the picture is drawn
    glm::vec4 fadeCol{0.0f};        // tint of the picture, RGBA 0..1; its alpha is the fade level
    bool isStart = true;            // cleared after the first fade-out's opening pause

    Routine FadeToWhite();          // fade out
    Routine FadeToBlack();          // fade in

protected:
    void Start() override;
    void OnGUI() override;

private:
    static Routine fadeOut(Ref<LoadingScreen> screen);
    static Routine fadeIn(Ref<LoadingScreen> screen);
    // One fade step toward the target; true when the fade has ended.
    bool stepFadeOut();
    bool stepFadeIn();
    void blendToward(const glm::vec4& target);

    bool warnedNoSpeed_ = false;
};

} // namespace gw
