/*
 * Checks a toggle's state, its notifications and its check mark in a loaded scene. Changes come
 * from code or from a tap, and reach listeners added in code as well as the two scene bindings
 * that feed the probe. Setting the current state, the silent setter and loading must notify
 * nobody.
 */
#include "UITestScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIService.h"

namespace gw::test {
namespace {

using Calls = std::vector<std::string>;

// The bindings give no arguments, so the new state itself is passed. The check mark's image has
// raycastTarget off so that it does not take taps meant for the toggle beneath it.
const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Sound", "components": [
      {"type": "RectTransform", "sizeDelta": [60, 60]},
      {"type": "Image"},
      {"type": "Toggle", "isOn": true, "graphic": "@./Check", "onValueChanged": [
        {"target": "@/Probe", "method": "Flag"},
        {"target": "@/Probe", "method": "Count"}]}],
     "children": [{"name": "Check", "components": [{"type": "Image", "raycastTarget": false}]}]}]}]})";

class ToggleTest : public UITestScene {};

TEST_F(ToggleTest, ListenersHearEveryChangeAlsoFromCode) {
    loadScene(kScene);
    Toggle* t = widget<Toggle>("/Canvas/Sound");
    ASSERT_TRUE(t);
    std::vector<bool> heard;
    t->addListener([&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(t->isOn());

    t->setIsOn(true); // no change: nobody hears it
    EXPECT_TRUE(heard.empty());
    t->setIsOn(false);
    t->setIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The scene bindings get the state as bool, and as 1 / 0 for an int parameter.
    EXPECT_EQ(probe().calls, (Calls{"Flag off", "Count 0", "Flag on", "Count 1"}));

    t->setIsOnWithoutNotify(false);
    // The size stays at 2 from the earlier changes, while the state still flips.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(t->isOn());
}

TEST_F(ToggleTest, TapFlipsItAndTheCheckMarkFollows) {
    loadScene(kScene);
    Toggle* t = widget<Toggle>("/Canvas/Sound");
    Image* check = widget<Image>("/Canvas/Sound/Check");
    EXPECT_TRUE(check->enabled());
    engine.service<UIService>().tap({640, 360});
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(check->enabled());
    engine.service<UIService>().tap({640, 360});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(check->enabled());
    // Two taps with two bindings each make four calls.
    EXPECT_EQ(probe().calls.size(), 4u);
}

TEST_F(ToggleTest, StartsOffWhenTheSceneSaysSo) {
    std::string scene = kScene;
    // 12 is the length of the replaced text "isOn": true, quotes and space included, so the scene
    // must keep exactly that spelling.
    scene.replace(scene.find("\"isOn\": true"), 12, "\"isOn\": false");
    loadScene(scene);
    EXPECT_FALSE(widget<Toggle>("/Canvas/Sound")->isOn());
    EXPECT_FALSE(widget<Image>("/Canvas/Sound/Check")->enabled());
    EXPECT_TRUE(probe().calls.empty()) << "loading is not a change";
}

} // namespace
} // namespace gw::test
