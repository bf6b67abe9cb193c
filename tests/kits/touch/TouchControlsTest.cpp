/*
 * Plays a small touch layout by sending fingers to the UI service and reading the outcome from
 * InputActions, the same place where keys end up. Pointer ids keep the fingers apart, so a stick,
 * a look drag and a button can be worked at once. The last test sends its events through
 * InputRouter instead, because there the difference between mouse, touch and key matters.
 */
#include "support/TestEngine.h"

#include "engine/input/InputActions.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"
#include "kits/touch/TouchControls.h"
#include "kits/touch/TouchStick.h"

namespace gw::test {
namespace {

// Stick: 200 x 200 at the bottom-left (screen 100..300 x 420..620, centre 200,520).
// Look area: the right half. Fire and jump buttons over the look area, bottom right.
const char* kScene = R"({"objects": [
  {"name": "TouchCanvas", "components": [{"type": "Canvas"}, {"type": "TouchControls"}], "children": [
    {"name": "Stick", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [100, 100], "sizeDelta": [200, 200]},
      {"type": "Image"}, {"type": "TouchStick", "radius": 80, "knob": "@./Knob"}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image"}]}]},
    {"name": "Look", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "TouchLookArea", "sensitivity": 2}]},
    {"name": "Fire", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "anchoredPosition": [-50, 50], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "TouchButton", "action": "fire"}]},
    {"name": "Jump", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "anchoredPosition": [-200, 50], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "TouchButton", "action": "jump"}]}]}]})";

// Pointer positions count y down from the top, while the anchors in the scene count up from the
// bottom. The points fit a screen of 1280 x 720: the stick's centre is 200 above the bottom, so
// 720 - 200 = 520. These constants must change along with the layout above.
constexpr glm::vec2 kStickCentre{200, 520};
// Centre of the Fire button: 1280 - 50 - 50 = 1180 across and 720 - 50 - 50 = 620 down.
constexpr glm::vec2 kFire{1180, 620};
constexpr glm::vec2 kJump{1030, 620};

class TouchControlsTest : public EngineTest {
protected:
    TouchControlsTest() { loadScene(kScene); }
    UIService& ui() { return engine.service<UIService>(); }
    InputActions& input() { return engine.service<InputActions>(); }
};

TEST_F(TouchControlsTest, StickMovesByHowFarItIsDragged) {
    struct Step {
        glm::vec2 finger;
        glm::vec2 move;
    } steps[] = {
        {kStickCentre, {0, 0}},
        {kStickCentre + glm::vec2(0, -80), {0, 1}},   // up the screen is forward
        {kStickCentre + glm::vec2(40, 0), {0.5f, 0}},  // half the radius to the right
        {kStickCentre + glm::vec2(-400, 0), {-1, 0}},  // past the radius: full speed
        {kStickCentre + glm::vec2(4, 4), {0, 0}},      // inside the dead zone
    };
    // The finger goes down once and stays down through all the steps, so each result must follow
    // from its present distance to the centre and not from the step before.
    ui().pointerDown(0, steps[0].finger);
    // With a radius of 80, 40 px to the right give 40 / 80 = 0.5 and 400 px to the left are cut to
    // -1. The offset (4, 4) is about 5.7 px, or 7 % of the radius, and counts as no movement.
    for (const Step& s : steps) {
        ui().pointerMove(0, s.finger);
        EXPECT_NEAR(input().move().x, s.move.x, 1e-5f) << s.finger.x << "," << s.finger.y;
        EXPECT_NEAR(input().move().y, s.move.y, 1e-5f) << s.finger.x << "," << s.finger.y;
    }
    ui().pointerMove(0, kStickCentre + glm::vec2(0, 80));
    // anchoredPosition counts y upward, so a finger 80 px down the screen puts the knob at -80.
    EXPECT_EQ(object("Knob")->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0, -80));
    ui().pointerUp(0, kStickCentre + glm::vec2(0, 80));
    EXPECT_EQ(input().move(), glm::vec2(0, 0)) << "letting go stops the player";
}

TEST_F(TouchControlsTest, ButtonsGiveTheSameActionsAsKeys) {
    ui().pointerDown(1, kFire);
    EXPECT_TRUE(input().held("fire"));
    EXPECT_TRUE(input().pressed("fire"));
    // A press lasts only for the frame it happened in, while the hold goes on until the finger
    // lifts.
    frames(1);
    EXPECT_TRUE(input().held("fire"));
    EXPECT_FALSE(input().pressed("fire"));
    ui().pointerUp(1, kFire);
    EXPECT_FALSE(input().held("fire"));
    EXPECT_TRUE(input().released("fire"));

    // A key and a finger on the same action: held until both let go.
    input().setButton("jump", InputSource::Keyboard, true);
    // The tap both begins and ends while the key is down, so lifting the finger must not clear the
    // keyboard's hold.
    ui().tap(kJump, 2);
    EXPECT_TRUE(input().held("jump"));
    input().setButton("jump", InputSource::Keyboard, false);
    EXPECT_FALSE(input().held("jump"));
}

TEST_F(TouchControlsTest, FingersWorkTogether) {
    ui().pointerDown(0, kStickCentre);
    ui().pointerDown(1, {900, 300}); // look area
    // Fire covers part of the look area; the button takes this finger, and the look value below
    // comes from pointer 1 alone.
    ui().pointerDown(2, kFire);
    ui().pointerMove(0, kStickCentre + glm::vec2(0, -80));
    // y falls from 300 to 295, which is upward on the screen and gives a positive look value.
    ui().pointerMove(1, {910, 295});
    EXPECT_EQ(input().move(), glm::vec2(0, 1));
    EXPECT_EQ(input().look(), glm::vec2(20, 10)) << "10 px right and 5 up, sensitivity 2";
    EXPECT_TRUE(input().held("fire"));
    frames(1);
    EXPECT_EQ(input().look(), glm::vec2(0, 0)) << "look is per frame";
    EXPECT_EQ(input().move(), glm::vec2(0, 1)) << "the stick holds";
}

TEST_F(TouchControlsTest, HiddenAsAWholeLetsGoOfEverything) {
    Ref<TouchControls> touch = TouchControls::Find();
    ASSERT_TRUE(touch);
    ui().pointerDown(0, kStickCentre + glm::vec2(0, -80));
    ui().pointerDown(1, kFire);
    ASSERT_TRUE(input().held("fire"));

    // Both fingers are still down here, so hiding has to release the button and centre the stick
    // without any pointerUp.
    touch->Hide();
    EXPECT_FALSE(touch->IsShown());
    EXPECT_FALSE(input().held("fire"));
    EXPECT_EQ(input().move(), glm::vec2(0, 0));
    ui().pointerMove(0, kStickCentre + glm::vec2(80, 0)); // the finger still moves: nothing
    EXPECT_EQ(input().move(), glm::vec2(0, 0));
    ui().pointerUp(0, kStickCentre);
    ui().pointerUp(1, kFire);
    EXPECT_EQ(ui().hitTest(kFire), nullptr);
    EXPECT_EQ(TouchControls::Find(), touch) << "found while hidden";

    touch->Show();
    EXPECT_TRUE(touch->IsShown());
    // The tap is already over, so fire is no longer held, but its press can still be read because
    // no frame has run since.
    ui().tap(kFire, 4);
    EXPECT_TRUE(input().pressed("fire"));
}

TEST_F(TouchControlsTest, HiddenFromTheMouseShownWhileFingersPlay) {
    GameObject* canvas = object("TouchCanvas");
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    TouchControls* touch = canvas->GetComponent<TouchControls>().get();
    touch->alphaWithoutTouch = 0.f;
    InputRouter& router = engine.service<InputRouter>();
    // The controls set the group's alpha during a frame, so a frame has to run before each check
    // of it.
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    router.handle(InputEvent::mouseButton(1, true, kFire)); // the mouse passes through the controls
    router.handle(InputEvent::mouseButton(1, false, kFire));
    EXPECT_FALSE(input().pressed("fire"));
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);

    // The group still has alpha 0 from the mouse part, so the finger must reach the button before
    // the controls are drawn.
    router.handle(InputEvent::touch(TouchPhase::Down, 7, kFire));
    EXPECT_TRUE(input().held("fire")) << "a finger reaches them";
    router.handle(InputEvent::touch(TouchPhase::Up, 7, kFire));
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.f) << "drawn while fingers play";

    router.handle(InputEvent::key("W", true));
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.f) << "hidden again on the next key";
    router.handle(InputEvent::key("W", false));
}

} // namespace
} // namespace gw::test
