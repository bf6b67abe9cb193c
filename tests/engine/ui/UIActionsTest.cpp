/*
 * Operates widgets through static actions that take a game object, and checks what they report
 * back. There are three outcomes: carried out, refused with a note because a player could not do
 * it either, and an error because the object lacks the widget. The probe confirms which actions
 * really reached the bindings.
 */
#include "UITestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIActions.h"

namespace gw::test {
namespace {

using Calls = std::vector<std::string>;

const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [{"type": "Button", "onClick": [{"target": "@/Probe", "method": "Hit"}]}]},
    {"name": "Music", "components": [{"type": "Toggle", "onValueChanged": [{"target": "@/Probe", "method": "Flag"}]}]},
    {"name": "Look", "components": [{"type": "Slider", "maxValue": 10, "onValueChanged": [{"target": "@/Probe", "method": "Level"}]}]},
    {"name": "Title", "components": [{"type": "Text", "text": "Mission 1"}]}]}]})";

class UIActionsTest : public UITestScene {};

TEST_F(UIActionsTest, ActOnTheirWidgetsLikeAPlayer) {
    loadScene(kScene);
    EXPECT_TRUE(UIActions::click(*find("/Canvas/Play")).done);
    // The scene leaves isOn out, and the expected "Flag off" relies on the toggle starting on.
    EXPECT_TRUE(UIActions::toggle(*find("/Canvas/Music"), false).done);
    // The slider's maximum is 10, so 12 is clamped and the probe hears 10.
    EXPECT_TRUE(UIActions::slide(*find("/Canvas/Look"), 12).done);
    std::string text;
    EXPECT_TRUE(UIActions::text(*find("/Canvas/Title"), text).ok());
    EXPECT_EQ(text, "Mission 1");
    EXPECT_EQ(probe().calls, (Calls{"Hit", "Flag off", "Level 10.000000"}));
}

TEST_F(UIActionsTest, AnObjectWithoutTheWidgetIsAnError) {
    loadScene(kScene);
    std::string text;
    EXPECT_EQ(UIActions::click(*find("/Canvas/Title")).error, "/Canvas/Title has no Button");
    EXPECT_EQ(UIActions::toggle(*find("/Canvas/Play"), true).error, "/Canvas/Play has no Toggle");
    EXPECT_EQ(UIActions::slide(*find("/Canvas/Music"), 1).error, "/Canvas/Music has no Slider");
    EXPECT_EQ(UIActions::text(*find("/Canvas/Look"), text).error, "/Canvas/Look has no Text");
}

TEST_F(UIActionsTest, WhatATouchCouldNotReachIsIgnoredWithAReason) {
    loadScene(kScene);
    GameObject& play = *find("/Canvas/Play");
    play.GetComponent<Button>()->interactable = false;
    UIActionResult r = UIActions::click(play);
    // A refusal is not an error: ok() holds while done is false, and the note carries the reason.
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.note, "button /Canvas/Play is not interactable");

    // Each obstacle is lifted before the next is set, so every note has a single possible cause.
    play.GetComponent<Button>()->interactable = true;
    widget<Canvas>("/Canvas")->setRaycasterEnabled(false);
    EXPECT_EQ(UIActions::click(play).note, "button /Canvas/Play: the raycaster of canvas /Canvas is off");
    widget<Canvas>("/Canvas")->setRaycasterEnabled(true);

    find("/Canvas/Music")->SetActive(false);
    // Music starts on, so switching it off would have been a real change and reached the probe had
    // it been let through.
    EXPECT_EQ(UIActions::toggle(*find("/Canvas/Music"), false).note, "toggle /Canvas/Music is not active");
    EXPECT_TRUE(probe().calls.empty());
}

} // namespace
} // namespace gw::test
