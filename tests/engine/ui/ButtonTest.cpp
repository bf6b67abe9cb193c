/*
 * Runs a button from a JSON scene through the real engine and reads the outcome from a probe
 * component that records the calls it receives as text. Clicks come either straight from Click()
 * or as a tap through the UI service, and both must end in the same scene bindings. Later tests
 * add listeners from code, remove the target, or feed in malformed bindings. A scene must be
 * loaded before widgets or the probe are looked up.
 */
#include "UITestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIService.h"

namespace gw::test {
namespace {

// The three bindings cover a method qualified by its component, a bare method name, and arguments
// of text and int type.
const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "sizeDelta": [200, 80]},
      {"type": "Image"},
      {"type": "Button", "onClick": [
        {"target": "@/Probe", "method": "UIProbe.Hit"},
        {"target": "@/Probe", "method": "Label", "args": ["go"]},
        {"target": "@/Probe", "method": "Count", "args": [3]}]}]}]}]})";

using Calls = std::vector<std::string>;

class ButtonTest : public UITestScene {};

TEST_F(ButtonTest, BindingsFromTheSceneFileRunOnClick) {
    loadScene(kScene);
    Button* play = widget<Button>("/Canvas/Play");
    ASSERT_TRUE(play);
    ASSERT_EQ(play->onClick.bindings.size(), 3u);
    EXPECT_TRUE(play->Click());
    EXPECT_EQ(probe().calls, (Calls{"Hit", "Label go", "Count 3"}));

    // A tap on the button's middle does the same.
    probe().calls.clear();
    // The 200 x 80 button is centred on a 1280 x 720 screen, so it covers x 540..740 and y
    // 320..400, and this point is its middle.
    engine.service<UIService>().tap({640, 360});
    EXPECT_EQ(probe().calls, (Calls{"Hit", "Label go", "Count 3"}));
}

TEST_F(ButtonTest, RefusedWhileNotInteractableOrInactive) {
    loadScene(kScene);
    Button* play = widget<Button>("/Canvas/Play");
    play->interactable = false;
    EXPECT_FALSE(play->Click());
    engine.service<UIService>().tap({640, 360});
    // Switching it back on leaves the inactive canvas as the sole reason for the next refusals.
    play->interactable = true;
    find("/Canvas")->SetActive(false);
    EXPECT_FALSE(play->Click());
    engine.service<UIService>().tap({640, 360});
    EXPECT_TRUE(probe().calls.empty());
}

TEST_F(ButtonTest, CodeListenersRunAfterTheBindings) {
    loadScene(kScene);
    Button* play = widget<Button>("/Canvas/Play");
    int heard = 0;
    play->onClick.addListener([&](const Value&) {
        // The check sits inside the listener because the order shows only at that moment: the
        // three binding calls must already be recorded.
        EXPECT_EQ(probe().calls.size(), 3u);
        ++heard;
    });
    // This listener was added second, so its "Hit" must be the fourth and last call.
    play->onClick.addListener(Ref<Component>(&probe()), "Hit");
    play->Click();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(probe().calls.back(), "Hit");
    EXPECT_EQ(probe().calls.size(), 4u);
}

TEST_F(ButtonTest, BindingThatOutlivesItsTargetIsSkipped) {
    loadScene(kScene);
    Destroy(find("/Probe"));
    // The frame between Destroy and the click gives the removal time to take effect.
    engine.frame();
    // A skipped binding is logged, but the click itself still counts as accepted.
    EXPECT_TRUE(widget<Button>("/Canvas/Play")->Click());
    EXPECT_TRUE(engine.log().containsFragment("UI binding of /Canvas/Play skipped: target @/Probe is gone"));
}

TEST_F(ButtonTest, BadBindingsAreReportedWithNameAndPlace) {
    struct Case {
        const char* binding;
        const char* message;
    } cases[] = {
        {R"({"target": "@/Probe", "method": "Nope"})", "unknown method Nope on /Probe"},
        {R"({"target": "@/Probe", "method": "UIProbe.Nope"})", "unknown method UIProbe.Nope on /Probe"},
        {R"({"target": "@/Probe", "method": "Slider.SetValue"})", "/Probe has no Slider component"},
        {R"({"target": "@/Probe", "method": "Label"})", "Label(text) needs arguments"},
        {R"({"target": "@/Probe", "method": "Count", "args": ["three"]})", "argument 1 of Count(int) must be int"},
        {R"({"target": "@/Probe", "method": "Hit", "args": [1]})", "Hit() takes 0 argument(s), the binding gives 1"},
        {R"({"target": "@/Nobody", "method": "Hit"})", "Nobody"},
        {R"({"method": "Hit"})", "\"target\" must be an object path"},
        {R"({"target": "@/Probe", "method": "Hit", "extra": 1})", "unknown key \"extra\""},
    };
    for (const Case& c : cases) {
        const std::string scene = std::string(R"({"objects": [
          {"name": "Probe", "components": [{"type": "UIProbe"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Bad", "components": [{"type": "Button", "onClick": [)") + c.binding + "]}]}]}]}";
        const std::string error = sceneError(scene);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.binding << "\n" << error;
        // The reported place is a path into the JSON: Canvas is objects[1], Bad its children[0],
        // and the button components[0].
        EXPECT_NE(error.find("/objects/1/children/0/components/0/onClick"), std::string::npos) << error;
    }
}

} // namespace
} // namespace gw::test
