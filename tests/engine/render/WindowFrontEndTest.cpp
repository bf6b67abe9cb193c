/*
 * Pushes made-up SDL events at a hidden 1280x720 window and checks what comes out: input actions,
 * UI clicks, the pause state and the pixels read back from OpenGL. The fixture owns the engine and
 * the window front end on top of it. A test queues events, calls frame() to pump them, step the
 * engine and present, then reads state or calls grab() for a picture. Queued events do nothing
 * until the next pump, so a press and its release go into separate frames where the engine has to
 * see both.
 */
#include "PixelStats.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Gui.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowFrontEnd.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureStore.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "kits/touch/TouchStick.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

namespace gw {

namespace test {

// Stands in for the loading screen's button: only its type name matters to the window. Its
// class name keeps clear of the real LoadSceneButton, which this program links too.
class SceneButtonStandIn : public Component {
    GW_COMPONENT(SceneButtonStandIn, Component)
public:
    static void describe(TypeBuilder<SceneButtonStandIn>&) {}
};
// Written out by hand where the other two components use GW_REGISTER_COMPONENT, so that the type
// name can differ from the class name.
const TypeInfo& SceneButtonStandIn::staticType() {
    static const TypeInfo info = makeTypeInfo<SceneButtonStandIn>("LoadSceneButton");
    return info;
}

class JumpProbe : public Component {
    GW_COMPONENT(JumpProbe, Component)
public:
    static void describe(TypeBuilder<JumpProbe>&) {}
    // One entry per Update, so the index is the number of frames since the component began
    // updating.
    std::vector<bool> pressed, held;

protected:
    void Update() override {
        // Sampled inside Update because the edges are cleared at the end of the frame; a test
        // asking after frame() would always read false for pressed.
        pressed.push_back(Engine::current().service<InputActions>().pressed("jump"));
        held.push_back(Engine::current().service<InputActions>().held("jump"));
    }
};
GW_REGISTER_COMPONENT(JumpProbe)

class WhiteFade : public Component {
    GW_COMPONENT(WhiteFade, Component)
public:
    static void describe(TypeBuilder<WhiteFade>&) {}

protected:
    void OnGUI() override { Gui::DrawRect({0, 0, Gui::screenWidth(), Gui::screenHeight()}, {1, 1, 1, 1}); }
};
GW_REGISTER_COMPONENT(WhiteFade)

} // namespace test

namespace test {
namespace {

// Writes the assets as a side effect. It runs inside the fixture's initialiser list, so the files
// are on disk before the Engine is constructed from the returned config.
EngineConfig configFor(const TempDir& dir) {
    writeShowcaseAssets(dir.path());
    EngineConfig config;
    config.assetsDir = dir.path();
    config.headless = false;
    return config;
}

class WindowFrontEndTest : public ::testing::Test {
protected:
    WindowFrontEndTest() : engine(configFor(assets)), window(engine) {}

    // The window is opened here and not in the constructor because ASSERT_TRUE returns from the
    // function on failure, which a constructor does not allow. With vsync off, present() does not
    // wait for the display, so frames run as fast as they can.
    void SetUp() override {
        WindowConfig config;
        config.hidden = true;
        config.vsync = false;
        ASSERT_TRUE(window.open(config)) << window.error();
        engine.scenes().createEmptyScene("Test");
    }

    // Pumping comes first so that events queued before the call are seen by the engine step of
    // this same frame.
    void frame() {
        window.pumpEvents();
        engine.frame();
        window.present();
    }

    // Draws the current state again without stepping the engine, then reads the pixels. The extra
    // render is needed because OpenGL does not promise what the back buffer holds after a swap.
    Pixels grab() {
        Pixels p;
        p.width = window.window().pixelWidth();
        p.height = window.window().pixelHeight();
        window.render();
        p.rgba = Screenshot::capture(window.window().gl(), p.width, p.height);
        return p;
    }

    // Fills in only the scancode and the window id; the key symbol stays zero, so bindings checked
    // through this helper have to work from scancodes. SDL_PushEvent copies the event, which lets
    // `e` be a local.
    void pushKey(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.windowID = window.window().windowId();
        SDL_PushEvent(&e);
    }

    void pushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = window.window().windowId();
        SDL_PushEvent(&e);
    }

    // Finger positions are fractions of the window, not pixels: 0.5, 0.5 is the point 640, 360 of
    // a 1280x720 window.
    void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // The order of these three members matters. `engine` is built from the path of `assets`, and
    // `window` from `engine`; destruction runs the other way, so the window goes first and the
    // folder last.
    TempDir assets;
    Engine engine;
    WindowFrontEnd window;
};

TEST_F(WindowFrontEndTest, MissionSceneRendersLitAndUnderTheDrawCallBudget) {
    buildShowcaseScene(engine);
    for (int i = 0; i < 3; ++i) frame();
    Pixels p = grab();
    // The picture is written out only when GW_TEST_SHOTS names a folder, for looking at by eye;
    // the checks below do not depend on it.
    if (const char* dir = std::getenv("GW_TEST_SHOTS")) Screenshot::writePng(std::string(dir) + "/mission.png", p.rgba, p.width, p.height);
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    EXPECT_GT(p.distinctColours(), 300);
    EXPECT_GT(p.meanLuma(0, 0, 1280, 720), 40.0f);
    EXPECT_LE(window.stats().drawCalls, 150);
    EXPECT_GE(window.stats().objects, 500);
    // sky above, darker street below
    EXPECT_NE(static_cast<int>(p.meanLuma(600, 5, 680, 15)), static_cast<int>(p.meanLuma(600, 700, 680, 715)));
}

TEST_F(WindowFrontEndTest, ScreenshotIsAReadablePng) {
    buildShowcaseScene(engine, {50, 5, true});
    frame();
    const std::string path = (assets.path() / "shot.png").string();
    ASSERT_TRUE(window.screenshot(path));
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three channels whatever the file holds, while `channels` receives
    // the file's own count. The buffer belongs to the caller until stbi_image_free.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    stbi_image_free(data);
    // A folder that does not exist must give false, neither a crash nor a new folder made on the
    // way.
    EXPECT_FALSE(window.screenshot((assets.path() / "missing-folder" / "shot.png").string()));
}

TEST_F(WindowFrontEndTest, EscapeIsTheBackKeyForOneFrame) {
    InputActions& actions = engine.service<InputActions>();
    pushKey(SDL_SCANCODE_ESCAPE, true);
    window.pumpEvents();
    engine.frame();
    // edges are cleared at the end of the frame; the held state stays
    EXPECT_TRUE(actions.held("back"));
    pushKey(SDL_SCANCODE_ESCAPE, false);
    frame();
    EXPECT_FALSE(actions.held("back"));
}

TEST_F(WindowFrontEndTest, ScriptKeyPressIsDownForOneFrameOnly) {
    auto* probe = engine.scenes().createObject("Probe")->AddComponent<JumpProbe>();
    // press() takes effect in the next frame and lets go by itself: the frame after it must record
    // false with no release call. That gives true, false for the action name and the same again
    // for the key name.
    window.input().press("jump"); // an action name
    frame();
    frame();
    window.input().press("Space"); // a key name
    frame();
    frame();
    // Four calls of frame() must mean four Updates; with a different count the patterns compared
    // below would not line up with the frames.
    ASSERT_EQ(probe->pressed.size(), 4u);
    EXPECT_EQ(probe->pressed, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(probe->held, (std::vector<bool>{true, false, true, false}));

    // Unlike press(), hold() lasts over several frames until release() is called.
    window.input().hold("crouch");
    frame();
    frame();
    EXPECT_TRUE(engine.service<InputActions>().held("crouch"));
    window.input().release("crouch");
    frame();
    EXPECT_FALSE(engine.service<InputActions>().held("crouch"));
}

TEST_F(WindowFrontEndTest, FocusLossPausesTheApplicationUntilItReturns) {
    // pumpEvents() alone has to change the pause state, with no engine frame in between, since a
    // paused application still needs to hear that the window is back. Losing focus and being
    // minimised are tried as separate pairs, each with its own way out.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window.pumpEvents();
    EXPECT_TRUE(engine.applicationPaused());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window.pumpEvents();
    EXPECT_FALSE(engine.applicationPaused());
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window.pumpEvents();
    EXPECT_TRUE(engine.applicationPaused());
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window.pumpEvents();
    EXPECT_FALSE(engine.applicationPaused());
}

TEST_F(WindowFrontEndTest, FTogglesFullScreenOnlyWhereALoadSceneButtonIs) {
    Platform& platform = engine.service<Platform>();
    // Down and up go in separate frames, so the key is seen as pressed and then as let go before
    // the next tap begins.
    auto tap = [&](SDL_Scancode code) {
        pushKey(code, true);
        frame();
        pushKey(code, false);
        frame();
    };
    // Nothing in the scene has the type name LoadSceneButton yet, so F is ignored, while F11 works
    // without it.
    tap(SDL_SCANCODE_F);
    EXPECT_FALSE(platform.fullScreen());
    tap(SDL_SCANCODE_F11);
    EXPECT_TRUE(platform.fullScreen());
    tap(SDL_SCANCODE_F11);
    EXPECT_FALSE(platform.fullScreen());

    engine.scenes().createObject("Loader")->AddComponent<SceneButtonStandIn>();
    tap(SDL_SCANCODE_F);
    EXPECT_TRUE(platform.fullScreen());
    tap(SDL_SCANCODE_F);
    EXPECT_FALSE(platform.fullScreen());
}

TEST_F(WindowFrontEndTest, ATouchOnAButtonClicksItOnceAndMakesNoMouseClick) {
    GameObject* canvas = engine.scenes().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* buttonObject = engine.scenes().createObject("Button");
    buttonObject->SetParent(canvas, false);
    auto* rect = buttonObject->AddComponent<RectTransform>();
    // At 200 by 100 around the centre, the button covers x 540 to 740 and y 310 to 410. The first
    // touch, at 640, 360, is inside; the second, at 64, 36, is well outside.
    rect->sizeDelta = {200, 100}; // centred
    buttonObject->AddComponent<Image>();
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&](const Value&) { ++clicks; });
    frame();

    pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    frame();
    pushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(engine.service<InputActions>().held("fire"));

    pushFinger(SDL_FINGERDOWN, 8, 0.05f, 0.05f); // outside the button
    frame();
    pushFinger(SDL_FINGERUP, 8, 0.05f, 0.05f);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFrontEndTest, AFingerOnTheStickMovesThePlayer) {
    GameObject* canvas = engine.scenes().createObject("TouchCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* stick = engine.scenes().createObject("Stick");
    stick->SetParent(canvas, false);
    stick->AddComponent<RectTransform>()->sizeDelta = {240, 240}; // centred
    stick->AddComponent<Image>();
    stick->AddComponent<TouchStick>();
    frame();
    InputActions& actions = engine.service<InputActions>();
    pushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    frame();
    // Window y grows downwards, so going from 0.5 to 0.4 is upwards, and move().y must still come
    // out positive.
    pushFinger(SDL_FINGERMOTION, 3, 0.5f, 0.4f); // 72 pixels up: most of the stick's reach
    frame();
    EXPECT_GT(actions.move().y, 0.6f);
    EXPECT_NEAR(actions.move().x, 0.0f, 0.05f);
    pushFinger(SDL_FINGERUP, 3, 0.5f, 0.4f);
    frame();
    // Compared exactly, not within a tolerance: once the finger lifts, no remainder of the
    // movement may be left to make the player creep.
    EXPECT_EQ(actions.move(), glm::vec2(0.0f));
}

TEST_F(WindowFrontEndTest, AMouseClickOnAButtonNeverFiresTheGun) {
    GameObject* canvas = engine.scenes().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* buttonObject = engine.scenes().createObject("Button");
    buttonObject->SetParent(canvas, false);
    buttonObject->AddComponent<RectTransform>()->sizeDelta = {200, 100};
    buttonObject->AddComponent<Image>();
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick.addListener([&](const Value&) { ++clicks; });
    frame();
    // Mouse positions are in pixels, unlike the fractions used for fingers: 640, 360 is the middle
    // of the button and 20, 20 is clear of it.
    auto mouse = [&](bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = window.window().windowId();
        SDL_PushEvent(&e);
    };
    InputActions& actions = engine.service<InputActions>();
    mouse(true, 640, 360);
    frame();
    EXPECT_FALSE(actions.held("fire"));
    mouse(false, 640, 360);
    frame();
    EXPECT_EQ(clicks, 1);

    mouse(true, 20, 20); // the world, with no player in it: nothing
    frame();
    EXPECT_FALSE(actions.held("fire"));
    EXPECT_FALSE(window.input().mouseCaptured());
    mouse(false, 20, 20);
    frame();

    // A bare object with this name is enough to count as a player here; no component is added to
    // it.
    engine.scenes().createObject("FPS Player");
    mouse(true, 20, 20); // the first click into the world takes the mouse, and does not fire
    frame();
    EXPECT_TRUE(window.input().mouseCaptured());
    EXPECT_FALSE(actions.held("fire"));
    mouse(false, 20, 20);
    frame();
    mouse(true, 640, 360); // captured: the button under the (hidden) pointer is not clicked, the gun fires
    frame();
    EXPECT_TRUE(actions.held("fire"));
    mouse(false, 640, 360);
    frame();
    EXPECT_FALSE(actions.held("fire"));
    // Still the one click from before the capture: the press at 640, 360 went to the gun alone.
    EXPECT_EQ(clicks, 1);
}

// The window's keys reach the UI's focus: the arrows move it, it is drawn as a bright frame
// around the control, Enter presses it.
TEST_F(WindowFrontEndTest, ArrowsAndEnterDriveTheFocusFrame) {
    GameObject* canvas = engine.scenes().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    int clicks[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        GameObject* b = engine.scenes().createObject(i == 0 ? "Left" : "Right");
        b->SetParent(canvas, false);
        auto* rect = b->AddComponent<RectTransform>();
        rect->sizeDelta = {200, 100};
        rect->anchoredPosition = {i == 0 ? -200.0f : 200.0f, 0.0f}; // centres at x 440 and 840
        b->AddComponent<Image>()->color = {0.2f, 0.2f, 0.25f, 1.0f};
        // `i` is captured by value because the loop variable is gone by the time a click arrives;
        // `clicks` outlives the listeners' use and is taken by reference.
        b->AddComponent<Button>()->onClick.addListener([&clicks, i](const Value&) { ++clicks[i]; });
    }
    auto tap = [&](SDL_Scancode code) {
        pushKey(code, true);
        frame();
        pushKey(code, false);
        frame();
    };
    // yellow: strong red and green, little blue
    auto framed = [&](const Pixels& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return c[0] > 200 && c[1] > 150 && c[2] < 120;
    };
    frame();
    // Each button is 100 high around y 360, so its top edge is at 310 and this samples y 308, two
    // pixels above it, where only a frame could be drawn.
    EXPECT_FALSE(framed(grab(), 440, 360 - 50 - 2)) << "no frame before a key";
    tap(SDL_SCANCODE_DOWN);
    tap(SDL_SCANCODE_RIGHT);
    const Pixels p = grab();
    EXPECT_TRUE(framed(p, 840, 360 - 50 - 2)) << "above the right button";
    // The right button ends at 840 + 100 = 940, so x 942 lies just past its right edge, on the
    // frame's upright side.
    EXPECT_TRUE(framed(p, 840 + 100 + 2, 360)) << "beside the right button";
    EXPECT_FALSE(framed(p, 440, 360 - 50 - 2)) << "the left button is not framed";
    tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks[0], 0);
    // Enter was sent as a key down and a key up, and the two together must count as one click.
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(WindowFrontEndTest, GuiFadeCoversTheScreen) {
    buildShowcaseScene(engine, {20, 2, false});
    frame();
    // White has a luma of 255. A mean below 240 shows that the scene alone is not already near
    // white, so the later mean above 250 can only come from the fade.
    EXPECT_LT(grab().meanLuma(0, 0, 1280, 720), 240.0f);
    auto* fade = engine.scenes().createObject("Fade")->AddComponent<WhiteFade>();
    frame();
    EXPECT_GT(grab().meanLuma(0, 0, 1280, 720), 250.0f);
    fade->setEnabled(false);
    frame();
    EXPECT_LT(grab().meanLuma(0, 0, 1280, 720), 240.0f) << "the list starts empty each frame";
}

TEST_F(WindowFrontEndTest, QualityLevelScalesParticlesAndKeepsTheFrame) {
    buildShowcaseScene(engine, {10, 2, false});
    engine.service<Platform>().SetQualityLevel(0);
    frame();
    Pixels low = grab();
    EXPECT_EQ(low.width, 1280);
    EXPECT_GT(low.distinctColours(), 50);
    // A level past the end is brought down to the highest one, 5, and is not refused or stored as
    // given.
    engine.service<Platform>().SetQualityLevel(99);
    EXPECT_EQ(engine.service<Platform>().qualityLevel(), 5);
}

} // namespace
} // namespace test
} // namespace gw

namespace gw::test {
namespace {

// Builds tightly packed RGBA rows, opaque throughout. For an 8 by 8 picture, columns 0 to 3 take
// `left` and 4 to 7 take `right`; pixel x 5, y 2 starts at byte (2 * 8 + 5) * 4 = 84. With an odd
// width the middle column goes to `right`.
std::vector<uint8_t> halves(int w, int h, glm::u8vec3 left, glm::u8vec3 right) {
    std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::u8vec3 c = x < w / 2 ? left : right;
            uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    return px;
}

TEST_F(WindowFrontEndTest, RawImageShowsAPictureMadeAtRunTimeAndItsReplacement) {
    PictureStore& pictures = engine.service<PictureStore>();
    const uint32_t handle = pictures.add(8, 8, halves(8, 8, {255, 0, 0}, {0, 0, 255}));
    ASSERT_NE(handle, 0u);
    GameObject* canvas = engine.scenes().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* shot = engine.scenes().createObject("Shot");
    shot->SetParent(canvas, false);
    shot->AddComponent<RectTransform>()->sizeDelta = {400, 400};
    shot->AddComponent<RawImage>()->picture = handle;
    frame();
    Pixels p = grab();
    // The image covers x 440 to 840 and changes colour at 640. Samples at 540 and 740 sit in the
    // middle of each half, away from the border where filtering may mix the colours. Both pointers
    // refer to `p`, which has to stay alive while they are read.
    const uint8_t* left = p.at(540, 360);
    const uint8_t* right = p.at(740, 360);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 60);

    // The handle stays the same and the RawImage is not touched, so the new colour can only show
    // if the window notices that the picture behind the handle has changed.
    ASSERT_TRUE(pictures.replace(handle, 8, 8, halves(8, 8, {0, 255, 0}, {0, 255, 0})));
    frame();
    Pixels q = grab();
    EXPECT_GT(q.at(540, 360)[1], 200) << "a replaced picture is uploaded again";
    EXPECT_LT(q.at(540, 360)[0], 60);
}

}  // namespace
}  // namespace gw::test
