#include "UITestScene.h"

#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIService.h"

namespace gw::test {
namespace {

using Calls = std::vector<std::string>;

// Canvas units, bottom-left anchored, 200 x 100 each (screen 1280 x 720, scale 1):
//   y 500:  A   B   U (under the lid Lid)   Off (beyond the right edge)
//   y 300:  C   T (toggle)   N (not interactable)
//   y 100:  S (slider, 300 wide)   H (inactive)   X (not navigable)
// and on a canvas above, an inactive dialog with W1 and W2 side by side.
std::string at(const char* name, int x, int y, const char* rest, int w = 200) {
    return std::string(R"({"name": ")") + name + R"(", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" +
           std::to_string(w) + R"(, 100]}, {"type": "Image"})" + rest + "]}";
}

std::string clicks(const char* label) {
    return std::string(R"(, {"type": "Button", "onClick": [{"target": "@/Probe", "method": "Label", "args": [")") + label + R"("]}]})";
}

std::string scene() {
    return std::string(R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Ui", "components": [{"type": "Canvas"}], "children": [)") +
           at("A", 100, 500, clicks("A").c_str()) + "," + at("B", 400, 500, clicks("B").c_str()) + "," +
           at("U", 700, 500, clicks("U").c_str()) + "," + at("Lid", 650, 450, "") + "," +
           at("Off", 1400, 500, clicks("Off").c_str()) + "," + at("C", 100, 300, clicks("C").c_str()) + "," +
           at("T", 400, 300, R"(, {"type": "Toggle", "isOn": false, "onValueChanged": [{"target": "@/Probe", "method": "Flag"}]})") + "," +
           at("N", 700, 300, R"(, {"type": "Button", "interactable": false})") + "," +
           at("S", 100, 100, R"(, {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 5})", 300) + "," +
           R"({"name": "H", "active": false, "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [450, 100], "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]},)" +
           at("X", 700, 100, R"(, {"type": "Button", "navigable": false})") + R"(]},
  {"name": "Top", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
    {"name": "Dialog", "active": false, "components": [
      {"type": "RectTransform", "sizeDelta": [600, 300]}, {"type": "CanvasGroup"}, {"type": "Image"}],
     "children": [)" +
           at("W1", 50, 100, clicks("W1").c_str()) + "," + at("W2", 350, 100, clicks("W2").c_str()) + "]}]}]}";
}

class UINavigationTest : public UITestScene {
protected:
    void SetUp() override { loadScene(scene()); }
    UIService& ui() { return engine.service<UIService>(); }
    // One press of an input action, as the window or a script gives it: down for a frame.
    void press(std::string_view action) {
        InputActions& input = engine.service<InputActions>();
        input.setButton(action, InputSource::Keyboard, true);
        engine.frame();
        input.setButton(action, InputSource::Keyboard, false);
        engine.frame();
    }
    std::string focus() {
        engine.frame();
        return ui().focusShown() ? ui().focused()->gameObject()->name() : "";
    }
    void focusOn(const char* path) {
        Selectable* s = widget<Selectable>(path);
        ASSERT_TRUE(s) << path;
        ui().focus(s);
        ASSERT_EQ(focus(), s->gameObject()->name());
    }
};

TEST_F(UINavigationTest, FirstKeyOnlyShowsTheFocusOnTheFirstControl) {
    EXPECT_EQ(focus(), "");
    press("ui_submit");
    EXPECT_EQ(focus(), "A");
    EXPECT_TRUE(probe().calls.empty()) << "showing the focus presses nothing";
    press("ui_submit");
    EXPECT_EQ(probe().calls, (Calls{"Label A"}));
}

// Arrows go to the nearest focusable control that way; hidden, inactive, non-interactable,
// non-navigable, covered and off-screen controls are passed over; nothing that way keeps it.
TEST_F(UINavigationTest, ArrowsMoveToTheNearestFocusableControl) {
    struct Case {
        const char* from;
        const char* action;
        const char* to;
    } cases[] = {
        {"/Ui/A", "ui_right", "B"}, {"/Ui/A", "ui_down", "C"},  {"/Ui/A", "ui_left", "A"}, {"/Ui/A", "ui_up", "A"},
        {"/Ui/B", "ui_right", "B"}, // U is under the lid, Off beyond the edge
        {"/Ui/B", "ui_down", "T"},  {"/Ui/B", "ui_left", "A"},
        {"/Ui/T", "ui_right", "T"}, // N refuses input
        {"/Ui/T", "ui_down", "S"},  // H is inactive, X not navigable
        {"/Ui/C", "ui_right", "T"}, {"/Ui/S", "ui_up", "C"},  {"/Ui/S", "ui_right", "S"},
    };
    for (const Case& c : cases) {
        focusOn(c.from);
        press(c.action);
        EXPECT_EQ(focus(), c.to) << c.from << " " << c.action;
    }
}

TEST_F(UINavigationTest, SubmitPressesTogglesAndSliderArrowsStep) {
    focusOn("/Ui/T");
    press("ui_submit");
    EXPECT_TRUE(widget<Toggle>("/Ui/T")->isOn());
    press("ui_submit");
    EXPECT_FALSE(widget<Toggle>("/Ui/T")->isOn());
    EXPECT_EQ(probe().calls, (Calls{"Flag on", "Flag off"}));

    focusOn("/Ui/S");
    Slider* s = widget<Slider>("/Ui/S");
    press("ui_right");
    press("ui_right");
    EXPECT_FLOAT_EQ(s->value(), 7);
    for (int i = 0; i < 9; ++i) press("ui_left");
    EXPECT_FLOAT_EQ(s->value(), 0) << "clamped at the minimum";
    EXPECT_EQ(focus(), "S");
    press("ui_submit");
    EXPECT_EQ(focus(), "S");
}

TEST_F(UINavigationTest, HeldArrowRepeats) {
    focusOn("/Ui/S");
    InputActions& input = engine.service<InputActions>();
    input.setButton("ui_left", InputSource::Controller, true);
    engine.runSeconds(0.4); // the press alone
    EXPECT_FLOAT_EQ(widget<Slider>("/Ui/S")->value(), 4);
    engine.runSeconds(0.2); // first repeat at 0.45 s, the next at 0.57 s
    EXPECT_FLOAT_EQ(widget<Slider>("/Ui/S")->value(), 2);
    input.setButton("ui_left", InputSource::Controller, false);
    engine.runSeconds(1.0);
    EXPECT_FLOAT_EQ(widget<Slider>("/Ui/S")->value(), 2);
}

TEST_F(UINavigationTest, PadStickWorksAsTheDpad) {
    focusOn("/Ui/A");
    InputActions& input = engine.service<InputActions>();
    input.setMove(InputSource::Controller, {0.9f, 0.1f});
    engine.frame();
    input.setMove(InputSource::Controller, {0.3f, 0.0f}); // back inside: no step
    engine.frame();
    EXPECT_EQ(focus(), "B");
    input.setMove(InputSource::Controller, {0.0f, -1.0f});
    engine.frame();
    input.setMove(InputSource::Controller, {0.0f, 0.0f});
    EXPECT_EQ(focus(), "T");
}

TEST_F(UINavigationTest, NamedNeighbourGoesBeforeTheNearest) {
    widget<Button>("/Ui/A")->navDown = Ref<Selectable>(widget<Slider>("/Ui/S"));
    widget<Button>("/Ui/B")->navRight = Ref<Selectable>(widget<Button>("/Ui/X")); // not navigable: stays
    focusOn("/Ui/A");
    press("ui_down");
    EXPECT_EQ(focus(), "S");
    focusOn("/Ui/B");
    press("ui_right");
    EXPECT_EQ(focus(), "B");
}

// An open window takes the focus; what is under it cannot have it back until it closes.
TEST_F(UINavigationTest, OpenWindowKeepsTheFocusInside) {
    focusOn("/Ui/B");
    find("/Top/Dialog")->SetActive(true);
    EXPECT_EQ(focus(), "W1");
    const char* tries[] = {"ui_up", "ui_down", "ui_left"};
    for (const char* action : tries) {
        press(action);
        EXPECT_EQ(focus(), "W1") << action;
    }
    press("ui_right");
    EXPECT_EQ(focus(), "W2");
    press("ui_submit");
    EXPECT_EQ(probe().calls, (Calls{"Label W2"}));

    find("/Top/Dialog")->SetActive(false);
    EXPECT_EQ(focus(), "A");
}

// A press as the window comes up (a pad's A is also jump) is not taken for the window's button.
TEST_F(UINavigationTest, SubmitRightAfterAWindowOpensIsIgnored) {
    focusOn("/Ui/B");
    find("/Top/Dialog")->SetActive(true);
    press("ui_submit");
    EXPECT_EQ(focus(), "W1");
    EXPECT_TRUE(probe().calls.empty());
    engine.runSeconds(UIService::kSettleSeconds);
    press("ui_submit");
    EXPECT_EQ(probe().calls, (Calls{"Label W1"}));
}

TEST_F(UINavigationTest, CapturedMouseLeavesTheKeysToTheGame) {
    engine.service<InputActions>().setPointerCaptured(true);
    press("ui_down");
    press("ui_submit");
    EXPECT_EQ(focus(), "");
    EXPECT_TRUE(probe().calls.empty());

    engine.service<InputActions>().setPointerCaptured(false);
    press("ui_down");
    EXPECT_EQ(focus(), "A");
    ui().tap({1000, 50}); // the mouse, on nothing
    EXPECT_EQ(focus(), "") << "a pointer press hides the focus";

    // A window that is up takes the keys even while the mouse is still held.
    engine.service<InputActions>().setPointerCaptured(true);
    find("/Top/Dialog")->SetActive(true);
    press("ui_down");
    EXPECT_EQ(focus(), "W1");
}

} // namespace
} // namespace gw::test
