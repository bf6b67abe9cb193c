#include "LoadingFixture.h"

#include "engine/platform/Platform.h"
#include "engine/render/WindowFrontEnd.h"
#include "loading/LoadSceneButton.h"
#include "loading/LoadingScreen.h"

#include <SDL.h>

namespace gw::test {
namespace {

constexpr double kFrame = 0.1;

class LoadSceneButtonTest : public LoadingFixture {
protected:
    void makeScene(bool withScreen) {
        const std::string screen = withScreen ? R"(, { "type": "LoadingScreen", "fadeSpeed": 2 })" : "";
        loadScene(R"({ "objects": [
            { "name": "Main Camera", "tag": "MainCamera", "components": [ { "type": "Camera" })" + screen + R"( ] },
            { "name": "Play", "components": [ { "type": "LoadSceneButton", "SceneID": 1 } ] } ] })");
        button = object("Play")->GetComponent<LoadSceneButton>().get();
        if (withScreen) this->screen = object("Main Camera")->GetComponent<LoadingScreen>().get();
    }
    LoadSceneButton* button = nullptr;
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadSceneButtonTest, PressedDuringTheOpeningFadeOutItFadesInFromClearAndLoadsOnceOpaque) {
    makeScene(true);
    framesOf(18, kFrame); // 1.5 s pause, then three fade-out steps
    ASSERT_TRUE(screen->showTex);
    ASSERT_NEAR(screen->fadeCol.a, 0.512f, 1e-4f);
    ASSERT_EQ(button->LS.get(), screen);

    button->StartLoading();
    EXPECT_NEAR(screen->fadeCol.a, 0.2f, 1e-5f); // from transparent: a fifth of the way up
    EXPECT_EQ(engine.routines().countFor(*screen), 0u); // its fade-out was stopped
    framesOf(13, kFrame);
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_LT(screen->fadeCol.a, 0.96f);
    framesOf(1, kFrame); // the fade reaches exactly 1 and the scene is loaded in that frame
    EXPECT_EQ(sceneName(), "Mission");
}

TEST_F(LoadSceneButtonTest, WithoutALoadingScreenTheSceneLoadsAtOnce) {
    makeScene(false);
    frames(1);
    button->StartLoading();
    frames(1);
    EXPECT_EQ(sceneName(), "Mission");
    EXPECT_TRUE(logged("no LoadingScreen on the main camera"));
}

TEST_F(LoadSceneButtonTest, AScreenRemovedMidFadeEndsItsFadeAndTheSceneStillLoads) {
    makeScene(true);
    frames(1);
    button->StartLoading();
    framesOf(3, kFrame);
    Destroy(object("Main Camera"));
    framesOf(1, kFrame); // gone at the end of this frame; the fade runs on the button
    framesOf(1, kFrame);
    EXPECT_EQ(sceneName(), "Mission");
}

TEST_F(LoadSceneButtonTest, AnUnknownSceneNumberIsRefusedAndTheSceneStays) {
    makeScene(true);
    button->SceneID = 7;
    button->StartLoading();
    framesOf(20, kFrame);
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_TRUE(logged("build index 7"));
}

// F goes through the window: the front end toggles full screen once per press in a scene
// with a LoadSceneButton, however many there are; the button adds no toggle of its own.
class FullScreenKeyTest : public LoadingFixture {
protected:
    FullScreenKeyTest() : window(engine) {}
    void SetUp() override {
        WindowConfig config;
        config.hidden = true;
        config.vsync = false;
        if (!window.open(config)) GTEST_SKIP() << "no offscreen window: " << window.error();
    }
    void pressF() {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = SDL_SCANCODE_F;
            e.key.windowID = window.window().windowId();
            SDL_PushEvent(&e);
            window.pumpEvents();
            engine.frame();
        }
    }
    WindowFrontEnd window;
};

TEST_F(FullScreenKeyTest, EveryPressTogglesOnceWhereALoadSceneButtonIs) {
    Platform& platform = engine.service<Platform>();
    pressF();
    EXPECT_FALSE(platform.fullScreen()); // no button in the scene

    engine.scenes().createObject("Play")->AddComponent<LoadSceneButton>();
    engine.scenes().createObject("Back")->AddComponent<LoadSceneButton>();
    for (bool expected : {true, false, true}) {
        pressF();
        EXPECT_EQ(platform.fullScreen(), expected);
    }
}

} // namespace
} // namespace gw::test
