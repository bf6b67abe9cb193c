/*
 * Sends raw input events through InputRouter and checks who receives them: the UI's buttons, the
 * touch controls or the player's actions. The scene has one button for each route, and the fixture
 * counts their clicks. A click on the world captures the mouse if a player exists; from then on
 * motion means look and the left button means fire, until a window, the back key or closed player
 * input frees it. Events are handled at once, but windows opening and closing and the end of a tap
 * show up only after a frame, so the tests step frames between them.
 */
#include "support/TestEngine.h"

#include "engine/input/InputActions.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gw::test {
namespace {

// A button in the middle (540..740 x 310..410), a touch-only canvas over the right half with
// a button of its own, a window (modal, hidden) with a button, and optionally a player.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
    {"name": "Middle", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Window", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [0, 250], "sizeDelta": [300, 100]},
       {"type": "Image"}, {"type": "ModalWindow"}],
     "children": [{"name": "Close", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}, {"type": "Image"}, {"type": "Button"},
       {"type": "KeyButton", "action": "pause"}]}]},
    {"name": "Pause", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 60]},
       {"type": "Image"}, {"type": "Button"}, {"type": "KeyButton", "action": "pause"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "II"}]}]}]},
  {"name": "Touch", "components": [{"type": "Canvas", "touchOnly": true}], "children": [
    {"name": "Pad", "components": [{"type": "RectTransform", "anchorMin": [0.6, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Image"}, {"type": "Button"}]}]}]})";

// Points on a 1280 x 720 screen with y running down. The pad starts at 0.6 * 1280 = 768, so 640 is
// outside it and 1100 inside. The window is anchored 250 above the centre, which puts its button
// at 360 - 250 = 110.
constexpr glm::vec2 kMiddle{640, 360};
constexpr glm::vec2 kWorldLeft{100, 600};
constexpr glm::vec2 kTouchPad{1100, 600};
constexpr glm::vec2 kClose{640, 110};

class InputRouterTest : public EngineTest {
protected:
    InputRouterTest() {
        loadScene(kScene);
        // The window starts inactive, and a lookup through its parent's transform finds inactive
        // children too.
        window_ = object("Canvas")->transform().Find("Window")->gameObject();
        count("Middle", middleClicks);
        count("Pad", padClicks);
        count("Pause", pauseClicks);
        window_->transform().Find("Close")->gameObject()->GetComponent<Button>()->onClick.addListener([this](const Value&) { ++closeClicks; });
        frames(1);
    }
    void count(const char* name, int& counter) {
        // The listener keeps a reference to the counter, so the counter must live as long as the
        // button can be clicked; the callers pass fixture fields.
        object(name)->GetComponent<Button>()->onClick.addListener([&counter](const Value&) { ++counter; });
    }
    // Press and release arrive with no frame between them, the hardest case for code that looks at
    // input once a frame.
    void click(glm::vec2 at) {
        router().handle(InputEvent::mouseButton(1, true, at));
        router().handle(InputEvent::mouseButton(1, false, at));
    }
    void key(const char* name) {
        router().handle(InputEvent::key(name, true));
        router().handle(InputEvent::key(name, false));
    }
    InputRouter& router() { return engine.service<InputRouter>(); }
    InputActions& actions() { return engine.service<InputActions>(); }

    GameObject* window_ = nullptr;
    int middleClicks = 0, padClicks = 0, pauseClicks = 0, closeClicks = 0;
};

TEST_F(InputRouterTest, LeftClickGoesToTheUiOrTakesTheMouseNeverToTheTouchControls) {
    // Capture needs three things together: a player in the scene, no window shown, and no ordinary
    // button under the pointer. The cases take these away one at a time, and the pad case shows
    // that a touch-only canvas does not count as a button for the mouse.
    struct Case {
        const char* what;
        bool player, windowShown;
        glm::vec2 at;
        bool captured;
        int middle, pad;
    } cases[] = {
        {"a button", true, false, kMiddle, false, 1, 0},
        {"the world, with a player", true, false, kWorldLeft, true, 0, 0},
        {"the touch controls: the mouse passes through", true, false, kTouchPad, true, 0, 0},
        {"the world, no player", false, false, kWorldLeft, false, 0, 0},
        {"the world under a shown window", true, true, kWorldLeft, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading again gives each case new buttons without the earlier listeners. The old window
        // is gone with its scene, so the pointer must be fetched anew.
        loadScene(kScene);
        window_ = object("Canvas")->transform().Find("Window")->gameObject();
        middleClicks = padClicks = 0;
        count("Middle", middleClicks);
        count("Pad", padClicks);
        // Added by hand because the scene text has no player; the object's name is all this test
        // supplies.
        if (c.player) engine.scenes().createObject("FPS Player");
        window_->SetActive(c.windowShown);
        frames(1);
        click(c.at);
        frames(1);
        EXPECT_EQ(router().mouseCaptured(), c.captured);
        EXPECT_EQ(middleClicks, c.middle);
        EXPECT_EQ(padClicks, c.pad);
        // The click that takes the mouse must not also fire a shot.
        EXPECT_FALSE(actions().held("fire")) << "no click outside capture fires";
        EXPECT_FALSE(actions().pressed("fire"));
        // The router is a service and outlives the scene load, so whatever this case left pressed
        // is dropped before the next one.
        router().releaseAll();
    }
}

TEST_F(InputRouterTest, FingersReachTheTouchControls) {
    // Down and up carry the same finger id, 42, which ties them into one tap on the pad.
    router().handle(InputEvent::touch(TouchPhase::Down, 42, kTouchPad));
    EXPECT_TRUE(router().touchMode());
    router().handle(InputEvent::touch(TouchPhase::Up, 42, kTouchPad));
    EXPECT_EQ(padClicks, 1);
    router().handle(InputEvent::mouseMotion({10, 10}, {3, 0}));
    EXPECT_FALSE(router().touchMode()) << "the mouse ends touch mode";
}

TEST_F(InputRouterTest, CapturedMouseFiresAndLooksAndWindowsTakeItAway) {
    engine.scenes().createObject("FPS Player");
    click(kWorldLeft);
    frames(1);
    ASSERT_TRUE(router().mouseCaptured());

    router().handle(InputEvent::mouseMotion(kMiddle, {12, -5}));
    // Mouse y grows downwards and look y upwards, so (12, -5) becomes (12, 5).
    EXPECT_EQ(actions().look(), glm::vec2(12, 5)) << "x right, up positive";
    click(kMiddle); // over a button, but captured: the gun
    EXPECT_TRUE(actions().pressed("fire"));
    frames(1);
    EXPECT_EQ(middleClicks, 0);
    // The release came before any frame ran. It is held back so that code polling held in Update
    // still sees the shot, and the next frame lets go.
    EXPECT_TRUE(actions().held("fire")) << "a quick click is held for one frame";
    frames(1);
    EXPECT_FALSE(actions().held("fire"));

    // Pressed and not released, so that the window opens while the trigger is down.
    router().handle(InputEvent::mouseButton(1, true, kMiddle));
    frames(1);
    EXPECT_TRUE(actions().held("fire"));
    window_->SetActive(true);
    frames(1);
    EXPECT_FALSE(router().mouseCaptured()) << "a window frees the mouse";
    EXPECT_FALSE(actions().held("fire")) << "and lets go of the trigger";
    // The real button comes up only now, after the capture has ended. It must not count as a
    // click, and the one below starts from a button that is up.
    router().handle(InputEvent::mouseButton(1, false, kMiddle));
    click(kClose);
    EXPECT_EQ(closeClicks, 1) << "its buttons take clicks";
    window_->SetActive(false);
    frames(1);
    // The capture was taken away by the window, not given up by the user, so no new click is
    // needed.
    EXPECT_TRUE(router().mouseCaptured()) << "closing it takes the mouse back";

    // The back key with no window to show: the mouse stays free until the next click.
    key("Escape");
    EXPECT_FALSE(router().mouseCaptured());
    frames(5);
    // Several frames pass with a player present and no window shown, the same state that gave the
    // mouse back above. The back key is what makes the difference.
    EXPECT_FALSE(router().mouseCaptured());
    click(kWorldLeft);
    // Capture is taken while the click is handled; no frame has to run first.
    EXPECT_TRUE(router().mouseCaptured());
    // The back key that opens a window: looking comes back when it closes.
    key("Escape");
    frames(1);
    // The window opens a frame after the key, as it would when the game reacts to the key in its
    // own update. The router has to link the two even so.
    window_->SetActive(true);
    frames(5);
    EXPECT_FALSE(router().mouseCaptured());
    window_->SetActive(false);
    frames(1);
    EXPECT_TRUE(router().mouseCaptured());

    router().setPlayerInputOpen(false); // the intro's fly-through
    frames(1);
    // There is a player and no window, yet the capture ends: this switch overrides both.
    EXPECT_FALSE(router().mouseCaptured());
}

TEST_F(InputRouterTest, KeysHoldTheirActionsAndATapLastsOneFrame) {
    router().handle(InputEvent::key("W", true));
    router().handle(InputEvent::key("Space", true));
    router().handle(InputEvent::key("Space", false)); // before any frame saw it
    // Move follows the key event directly, and W counts as +1 on y.
    EXPECT_EQ(actions().move(), glm::vec2(0, 1));
    EXPECT_TRUE(actions().pressed("jump"));
    frames(1);
    // Same rule as the quick click: press and release both came before the frame, so the hold is
    // stretched over one.
    EXPECT_TRUE(actions().held("jump")) << "through the frame after the tap";
    frames(1);
    EXPECT_FALSE(actions().held("jump"));
    router().handle(InputEvent::key("W", false));
    router().handle(InputEvent::padButton("Pad A", true));
    frames(1);
    EXPECT_EQ(actions().move(), glm::vec2(0, 0));
    EXPECT_TRUE(actions().held("jump")) << "a pad button is a key too";
    router().handle(InputEvent::padAxis(PadAxis::LeftY, -1.f));
    // The stick reports up as -1, and the sign is turned so that it agrees with W.
    EXPECT_EQ(actions().move(), glm::vec2(0, 1)) << "stick up walks forward";
}

TEST_F(InputRouterTest, KeyButtonsClickAndShowTheirKey) {
    // The scene's label is just "II"; the KeyButton has added the key bound to its action.
    EXPECT_EQ(object("Pause")->transform().Find("Label")->gameObject()->GetComponent<Text>()->text, "II [P]");
    key("P");
    frames(1);
    EXPECT_EQ(pauseClicks, 1);

    // The pause button opens the window; the same key is its close button's.
    object("Pause")->GetComponent<Button>()->onClick.addListener([this](const Value&) { window_->SetActive(true); });
    key("P");
    frames(1);
    EXPECT_EQ(pauseClicks, 2);
    ASSERT_TRUE(window_->activeSelf());
    // Both buttons listen to "pause". Without this rule one press would open the window and close
    // it again in the same frame.
    EXPECT_EQ(closeClicks, 0) << "not in the frame its window opened";
    key("P");
    frames(1);
    EXPECT_EQ(closeClicks, 1);
    // While a modal window is shown, the keys of buttons outside it are ignored, so this press
    // reaches only the close button.
    EXPECT_EQ(pauseClicks, 2) << "outside the shown window: no";

    frames(1); // P goes up before it stops being the key
    // From here F9 stands for "pause". The window is hidden next, because while it is shown the
    // pause button would not answer to its key.
    router().bindings().bind("pause", {"F9"});
    window_->SetActive(false);
    key("F9");
    frames(1);
    EXPECT_EQ(pauseClicks, 3) << "rebound";
}

} // namespace
} // namespace gw::test
