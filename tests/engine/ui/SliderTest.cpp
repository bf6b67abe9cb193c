#include "UITestScene.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIService.h"

namespace gw::test {
namespace {

using Calls = std::vector<std::string>;

// The value comes before the range in the file: the order of the fields must not matter.
const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Zoom", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 40]},
      {"type": "Slider", "value": 15, "minValue": 10, "maxValue": 90, "wholeNumbers": true,
       "fillRect": "@./Fill", "onValueChanged": [{"target": "@/Probe", "method": "Count"}]}],
     "children": [{"name": "Fill", "components": [
       {"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image"}]}]}]}]})";

class SliderTest : public UITestScene {};

TEST_F(SliderTest, SceneValuesHoldWhateverTheirOrder) {
    loadScene(kScene);
    Slider* s = widget<Slider>("/Canvas/Zoom");
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->value(), 15);
    EXPECT_FLOAT_EQ(s->minValue(), 10);
    EXPECT_FLOAT_EQ(s->maxValue(), 90);
    EXPECT_TRUE(s->wholeNumbers());
    EXPECT_FLOAT_EQ(widget<RectTransform>("/Canvas/Zoom/Fill")->anchorMax.x, 5.0f / 80.0f);
}

TEST_F(SliderTest, WholeNumbersClampingAndListeners) {
    loadScene(kScene);
    Slider* s = widget<Slider>("/Canvas/Zoom");
    std::vector<float> heard;
    s->addListener([&](float v) { heard.push_back(v); });
    s->setValue(25.4f);  // rounds to 25
    s->setValue(25.2f);  // still 25: no change
    s->setValue(500.0f); // clamps to 90
    s->setValue(-1.0f);  // clamps to 10
    EXPECT_EQ(heard, (std::vector<float>{25, 90, 10}));
    EXPECT_EQ(probe().calls, (Calls{"Count 25", "Count 90", "Count 10"}));
    s->setMaxValue(5); // the range now lies below the value... upside down, 5..10
    EXPECT_FLOAT_EQ(s->value(), 10);
    s->setMinValue(0);
    EXPECT_FLOAT_EQ(s->value(), 5);
    EXPECT_FLOAT_EQ(heard.back(), 5);
}

TEST_F(SliderTest, DraggingSetsTheValueByThePointer) {
    loadScene(kScene);
    Slider* s = widget<Slider>("/Canvas/Zoom");
    UIService& ui = engine.service<UIService>();
    // The slider spans x 440..840 on the 1280 x 720 screen.
    ui.pointerDown(0, {440, 360});
    EXPECT_FLOAT_EQ(s->value(), 10);
    ui.pointerMove(0, {640, 360});
    EXPECT_FLOAT_EQ(s->value(), 50);
    ui.pointerMove(0, {2000, 360}); // dragging past the end stays at the end
    EXPECT_FLOAT_EQ(s->value(), 90);
    ui.pointerUp(0, {2000, 360});
    ui.pointerMove(0, {440, 360}); // released: no more drags
    EXPECT_FLOAT_EQ(s->value(), 90);
    EXPECT_FLOAT_EQ(widget<RectTransform>("/Canvas/Zoom/Fill")->anchorMax.x, 1.0f);
}

} // namespace
} // namespace gw::test
