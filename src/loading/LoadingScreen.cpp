/*
 * Fades one full-screen picture by changing its tint: the routines advance fadeCol once per frame,
 * and OnGUI draws with whatever tint they left. Start first cancels this screen's running
 * routines, so that two fades do not pull fadeCol in opposite directions. Each fade sets its own
 * starting tint, so one begun in the middle of another jumps to that start.
 */
#include "loading/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Gui.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace gw {

namespace {
constexpr glm::vec4 kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kOpeningPauseSeconds = 1.5f; // scaled time
constexpr float kHiddenAlpha = 0.04f;
constexpr float kOpaqueAlpha = 0.96f;
} // namespace

GW_REGISTER_COMPONENT(LoadingScreen)

void LoadingScreen::describe(TypeBuilder<LoadingScreen>& t) {
    t.field("image", &LoadingScreen::image)
        .field("fadeSpeed", &LoadingScreen::fadeSpeed)
        .field("showTex", &LoadingScreen::showTex)
        .field("fadeCol", &LoadingScreen::fadeCol)
        .field("isStart", &LoadingScreen::isStart)
        .method("FadeToWhite", &LoadingScreen::FadeToWhite)
        .method("FadeToBlack", &LoadingScreen::FadeToBlack);
}

void LoadingScreen::Start() {
    StopAllCoroutines();
    StartCoroutine("FadeToWhite", FadeToWhite());
}

void LoadingScreen::OnGUI() {
    if (showTex) Gui::DrawTexture({0, 0, Gui::screenWidth(), Gui::screenHeight()}, image, fadeCol);
}

Routine LoadingScreen::FadeToWhite() { return fadeOut(Ref<LoadingScreen>(this)); }

Routine LoadingScreen::FadeToBlack() { return fadeIn(Ref<LoadingScreen>(this)); }

// The routine holds its own Ref because another component may run it and the screen can be
// destroyed during a wait; each resume tests it before use.
Routine LoadingScreen::fadeOut(Ref<LoadingScreen> screen) {
    screen->fadeCol = kOpaqueWhite;
    screen->showTex = true;
    if (screen->isStart) {
        co_await WaitForSeconds{kOpeningPauseSeconds}; // scaled
        if (!screen) co_return;
        screen->isStart = false;
    }
    while (!screen->stepFadeOut()) {
        co_await NextFrame{}; // one frame; the step uses that frame's scaled time
        if (!screen) co_return;
    }
}

Routine LoadingScreen::fadeIn(Ref<LoadingScreen> screen) {
    screen->fadeCol = kClear;
    screen->showTex = true;
    while (!screen->stepFadeIn()) {
        co_await NextFrame{}; // one frame; the step uses that frame's scaled time
        if (!screen) co_return;
    }
}

bool LoadingScreen::stepFadeOut() {
    blendToward(kClear);
    // A blend covers only a fraction of what is left, so alpha nears 0 without reaching it and
    // needs this cut-off. At fadeSpeed 2 and 0.05 s frames, t is 0.1 and alpha goes 1, 0.9, 0.81,
    // passing 0.04 on step 31.
    if (fadeCol.a > kHiddenAlpha) return false;
    fadeCol = kClear;
    showTex = false;
    return true;
}

bool LoadingScreen::stepFadeIn() {
    blendToward(kOpaqueWhite);
    if (fadeCol.a < kOpaqueAlpha) return false;
    fadeCol = kOpaqueWhite;
    return true;
}

void LoadingScreen::blendToward(const glm::vec4& target) {
    if (fadeSpeed <= 0.0f && !warnedNoSpeed_) {
        warnedNoSpeed_ = true;
        Log::warning("LoadingScreen on '{}': fadeSpeed is {}; its fades never finish (set a positive fadeSpeed)",
                     name(), fadeSpeed);
    }
    // The cap stops a long frame from overshooting: fadeSpeed 2 and a 0.8 s frame give 1.6, used
    // as 1, which lands on the target.
    const float t = std::clamp(fadeSpeed * Time::deltaTime(), 0.0f, 1.0f);
    fadeCol += (target - fadeCol) * t;
}

} // namespace gw
