/*
 * Checks how panels slide and fade in and out of a canvas, alone or together with their child
 * panels. Tests load one generated scene, start moves through PanelAnimation or PanelKit, step
 * frames, and then read phase, alpha, active flags and the laid-out rectangle. A finished move-out
 * deactivates the panel's object, and a later move-in activates it again, so the tests must tell
 * objects hidden by the kit from objects hidden by game code. Timings assume 60 frames a second:
 * 0.5 s is 30 frames.
 */
#include "support/TestEngine.h"

#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"
#include "kits/panels/PanelAnimation.h"
#include "kits/panels/PanelKit.h"

namespace gw::test {
namespace {

// Switches the kit's play-on-start off in its Awake, as the game's window managers do.
class QuietPanels : public Component {
    GW_COMPONENT(QuietPanels, Component)
public:
    // There are no fields to read from a scene, so nothing is described.
    static void describe(TypeBuilder<QuietPanels>&) {}

protected:
    // Awake comes before the panels begin to play, which is why the switch belongs here; by the
    // time a panel has started, its move would already be under way.
    void Awake() override { PanelKit::DisablePlayOnStart(*this); }
};
GW_REGISTER_COMPONENT(QuietPanels)

// A 400 x 300 window in the middle of the 1280 x 720 canvas, with a child panel, a plain
// child and a second child panel that game code hides.
std::string scene(bool playOnStart, bool quiet) {
    // The manager is written ahead of the canvas, and left out altogether when quiet is false.
    return std::string(R"({"objects": [)") + (quiet ? R"({"name": "Manager", "components": [{"type": "QuietPanels"}]},)" : "") +
           R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Window", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 300]},
      {"type": "Image"},
      {"type": "PanelAnimation", "edge": "Left", "inSeconds": 0.5, "outSeconds": 0.5, "playOnStart": )" +
           (playOnStart ? "true" : "false") + R"(}],
     "children": [
      {"name": "Counter", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 50]},
        {"type": "PanelAnimation", "edge": "Top", "fade": false, "inSeconds": 0.25, "outSeconds": 0.25, "playOnStart": false}]},
      {"name": "Offer", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 50]},
        {"type": "PanelAnimation", "edge": "Center", "playOnStart": false}]},
      {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Health"}]}]}]}]})";
}

class PanelAnimationTest : public EngineTest {
protected:
    // The scene text refers to QuietPanels by name, so the class has to be registered before a
    // test loads it.
    PanelAnimationTest() { engine.classes().add<QuietPanels>(); }
    // Paths below the canvas, inactive objects too.
    GameObject* anyObject(const char* path) { return object("Canvas")->transform().Find(path)->gameObject(); }
    PanelAnimation& panel(const char* path) { return *anyObject(path)->GetComponent<PanelAnimation>(); }
    RectTransform& rect(const char* path) { return *anyObject(path)->GetComponent<RectTransform>(); }
    float alpha(const char* path) { return anyObject(path)->GetComponent<CanvasGroup>()->alpha; }
    UIRect screenRect(const char* path) {
        // Layout is refreshed first, so that the rectangle reflects an animation offset changed
        // since the last frame.
        engine.service<UIService>().update();
        return rect(path).screenRect();
    }
};

TEST_F(PanelAnimationTest, MovedOutPanelIsHidden) {
    loadScene(scene(false, false));
    frames(1);
    // The resting place is the centre of the canvas: (1280 - 400) / 2 = 440 and (720 - 300) / 2 =
    // 210.
    EXPECT_EQ(screenRect("Window"), (UIRect{440, 210, 400, 300}));
    panel("Window").MoveOut(PanelScope::WithChildren);
    // Half of the 0.5 s move. The object stays active until the move ends, so it must still be
    // found, shifted left and partly transparent.
    frames(15);
    EXPECT_TRUE(object("Window")) << "half-way it is still shown";
    EXPECT_LT(screenRect("Window").x, 440.0f);
    EXPECT_LT(alpha("Window"), 1.0f);
    frames(15);
    EXPECT_FALSE(anyObject("Window")->activeSelf());
    EXPECT_FALSE(anyObject("Window/Counter")->activeSelf()) << "its child panel went with it";
}

TEST_F(PanelAnimationTest, AnimatesInRealTimeWhileTheGameIsFrozen) {
    loadScene(scene(false, false));
    frames(1);
    panel("Window").MoveOut(PanelScope::Alone);
    // One frame more than the 30 the move needs.
    frames(31);
    ASSERT_FALSE(anyObject("Window")->activeSelf());

    Time::setTimeScale(0.0f);
    panel("Window").MoveOut(PanelScope::Alone); // already out: nothing
    panel("Window").MoveIn(PanelScope::Alone);
    EXPECT_TRUE(anyObject("Window")->activeSelf()) << "moving in shows it at once";
    // It starts just off the left edge of the screen, transparent.
    EXPECT_FLOAT_EQ(screenRect("Window").xMax(), 0.0f);
    EXPECT_FLOAT_EQ(alpha("Window"), 0.0f);
    // Time scale is 0 here, so progress in these frames shows that the move runs on unscaled time.
    frames(15);
    EXPECT_GT(screenRect("Window").x, 0.0f);
    EXPECT_LT(screenRect("Window").x, 440.0f);
    frames(15);
    EXPECT_EQ(panel("Window").phase(), PanelPhase::In);
    EXPECT_EQ(screenRect("Window"), (UIRect{440, 210, 400, 300}));
    EXPECT_FLOAT_EQ(alpha("Window"), 1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(PanelAnimationTest, PlaysOnStartUnlessSwitchedOff) {
    // The third case has the panel asking to play while the manager switches playing off: the
    // manager wins.
    struct Case {
        bool playOnStart, quiet, plays;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        loadScene(scene(c.playOnStart, c.quiet));
        frames(2);
        EXPECT_EQ(panel("Window").isMoving(), c.plays) << c.playOnStart << c.quiet;
        EXPECT_EQ(screenRect("Window").x < 440.0f, c.plays) << c.playOnStart << c.quiet;
        // 40 frames outlast the 30-frame move, so a panel that played and one that did not must
        // end in the same place.
        frames(40);
        EXPECT_EQ(screenRect("Window"), (UIRect{440, 210, 400, 300}));
    }
}

TEST_F(PanelAnimationTest, WithChildrenOrAlone) {
    loadScene(scene(false, false));
    frames(1);
    // The window is already in place, yet the call plays its entrance again; the child panel must
    // neither move nor carry an offset.
    panel("Window").MoveIn(PanelScope::Alone); // a replay of the window alone
    frames(1);
    EXPECT_FALSE(panel("Window/Counter").isMoving());
    EXPECT_FLOAT_EQ(rect("Window/Counter").animOffset.y, 0.0f);

    // Out with children; then game code hides the offer while the window is away.
    frames(40);
    panel("Window").MoveOut(PanelScope::WithChildren);
    frames(31);
    ASSERT_FALSE(anyObject("Window")->activeSelf());
    panel("Window").MoveIn(PanelScope::WithChildren);
    // The order is the point: the move-in has already brought the offer back when game code hides
    // it, so the kit must not activate it again while the move finishes.
    anyObject("Window/Offer")->SetActive(false);
    frames(40);
    EXPECT_TRUE(anyObject("Window")->activeSelf());
    EXPECT_TRUE(anyObject("Window/Counter")->activeSelf()) << "the kit hid it, the kit brings it back";
    EXPECT_FALSE(anyObject("Window/Offer")->activeSelf()) << "game code hid it";
    EXPECT_EQ(panel("Window/Counter").phase(), PanelPhase::In);

    // A fresh move-in including children must also respect the hidden offer, since the kit was not
    // the one that hid it last.
    panel("Window").MoveIn(PanelScope::WithChildren);
    EXPECT_FALSE(anyObject("Window/Offer")->activeSelf()) << "code-hidden children stay hidden";
}

TEST_F(PanelAnimationTest, RepeatedPulsesDoNotFreezeACounter) {
    loadScene(scene(false, false));
    frames(1);
    // A count-up asks for the counter's move-in every frame for a second.
    int moving = 0;
    // The counter's move takes 0.25 s, or 15 frames, and is requested 60 times. If each request
    // restarted it, it would stay near its start and count as moving in all 60 frames.
    for (int i = 0; i < 60; ++i) {
        panel("Window/Counter").MoveIn(PanelScope::Alone);
        frames(1);
        moving += panel("Window/Counter").isMoving() ? 1 : 0;
    }
    EXPECT_GT(moving, 0);
    EXPECT_LT(moving, 60) << "it arrives between pulses";
    // Longer than the 15-frame move, so whatever the last pulse started has finished.
    frames(20);
    EXPECT_FLOAT_EQ(rect("Window/Counter").animOffset.y, 0.0f);
}

TEST_F(PanelAnimationTest, ShownByCodeAfterMovingOutItCanMoveOutAgain) {
    loadScene(scene(false, false));
    frames(1);
    panel("Window").MoveOut(PanelScope::Alone);
    frames(31);
    // This bypasses MoveIn, so the panel itself has to drop the off-screen offset and the
    // transparency left from moving out. It must also stop counting as out, or the next MoveOut
    // would be ignored as a repeat.
    anyObject("Window")->SetActive(true);
    frames(1);
    EXPECT_EQ(screenRect("Window"), (UIRect{440, 210, 400, 300})) << "in place, not off-screen";
    EXPECT_FLOAT_EQ(alpha("Window"), 1.0f);
    panel("Window").MoveOut(PanelScope::Alone);
    frames(31);
    EXPECT_FALSE(anyObject("Window")->activeSelf());
}

TEST_F(PanelAnimationTest, KitCallsAreSafeOnMissingPanels) {
    // Empty references must be ignored by the kit. There is no result to compare; getting past the
    // three calls is the test.
    PanelKit::MoveIn(Ref<PanelAnimation>(), PanelScope::WithChildren);
    PanelKit::MoveOut(Ref<PanelAnimation>(), PanelScope::Alone);
    PanelKit::EnableRaycaster(Ref<Canvas>());
    SUCCEED();
}

} // namespace
} // namespace gw::test
