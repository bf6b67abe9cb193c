/*
 * Drives the UI service with screen points and pointer events against a scene loaded from JSON,
 * then checks which control is hit, what reaches the probe and what is drawn. Each test loads the
 * scene first and changes widget fields or the screen size afterwards; the tests that compare
 * rectangles or colours call update() before reading them. A click travels from the service
 * through the button's onClick entry to the probe's Label method, which records its argument.
 * Expected positions are for a 1280 by 720 screen unless a test sets another size.
 */
#include "UITestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"

namespace gw::test {
namespace {

using Calls = std::vector<std::string>;

// Two overlapping buttons, a window covering the right half with its own button, and a
// hint label over button B that must not catch touches.
const char* kScene = R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [100, 100], "sizeDelta": [200, 100]},
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "@/Probe", "method": "Label", "args": ["A"]}]}]},
    {"name": "B", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [200, 150], "sizeDelta": [200, 100]},
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "@/Probe", "method": "Label", "args": ["B"]}]}],
     "children": [{"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Text", "text": "B"}]}]}]},
  {"name": "Windows", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
    {"name": "Window", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "CanvasGroup"},
      {"type": "Image", "color": [0, 0, 0, 0.5]}],
     "children": [{"name": "Close", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 100]},
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "@/Probe", "method": "Label", "args": ["Close"]}]}]}]}]}]})";

class UIServiceTest : public UITestScene {
protected:
    // Names the control at a screen point. An empty result covers both a point over nothing and a
    // point stopped by a backdrop; the return value of pointerDown() is what tells those two
    // apart.
    std::string hitName(float x, float y) {
        Selectable* s = engine.service<UIService>().hitTest({x, y});
        return s ? s->gameObject()->name() : "";
    }
};

// Screen y runs down: layout y 100..200 is screen y 520..620.
TEST_F(UIServiceTest, TopMostWidgetTakesThePointer) {
    loadScene(kScene);
    struct Case {
        float x, y;
        const char* hit;
    } cases[] = {
        {150, 600, "A"},       // only A
        {250, 540, "B"},       // A and B overlap: B is later, so on top
        {350, 500, "B"},       // B, through its label
        {960, 360, "Close"},   // the window's button
        {1200, 600, ""},       // the window's backdrop blocks
        {50, 50, ""},          // nothing there
    };
    for (const Case& c : cases) EXPECT_EQ(hitName(c.x, c.y), c.hit) << c.x << "," << c.y;

    // Both buttons contain this point, A spanning x 100 to 300 and B x 200 to 400, yet exactly one
    // call may arrive: the topmost control takes the tap alone.
    engine.service<UIService>().tap({250, 540});
    EXPECT_EQ(probe().calls, (Calls{"Label B"}));
}

TEST_F(UIServiceTest, RaycasterOffMeansNoInput) {
    loadScene(kScene);
    Canvas* hud = widget<Canvas>("/Hud");
    hud->setRaycasterEnabled(false);
    EXPECT_EQ(hitName(150, 600), "");
    engine.service<UIService>().tap({150, 600});
    EXPECT_TRUE(probe().calls.empty());
    EXPECT_EQ(hitName(960, 360), "Close") << "the other canvas still takes input";

    widget<Canvas>("/Windows")->setRaycasterEnabled(false);
    EXPECT_EQ(hitName(960, 360), "");
    hud->EnableRaycaster();
    EXPECT_EQ(hitName(150, 600), "A");
    // The five items are the images of A and B, B's text, the window backdrop and the Close image.
    // The window canvas still has its raycaster off here and counts all the same.
    EXPECT_EQ(engine.service<UIService>().drawList().size(), 5u) << "a canvas without raycaster still draws";
}

TEST_F(UIServiceTest, CanvasGroupGatesAndFadesItsSubtree) {
    loadScene(kScene);
    CanvasGroup* group = widget<CanvasGroup>("/Windows/Window");
    group->interactable = false;
    EXPECT_EQ(hitName(960, 360), "") << "a non-interactable group swallows touches";
    group->interactable = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(hitName(960, 360), "") << "nothing under the window there";
    EXPECT_EQ(hitName(1200, 600), "");
    group->blocksRaycasts = true;
    group->alpha = 0.5f;
    UIService& ui = engine.service<UIService>();
    // The group's alpha is a plain field, so the draw list is read after an update() that follows
    // the write.
    ui.update();
    const auto& items = ui.drawList();
    ASSERT_EQ(items.size(), 5u);
    // Hud first (A, B, B's label), then the window canvas on top (backdrop, button).
    EXPECT_EQ(items[2].kind, UIDrawItem::Kind::Text);
    // Group alpha multiplies the widget's own: the backdrop's 0.5 becomes 0.25, while the button's
    // image ends at the group's 0.5.
    EXPECT_FLOAT_EQ(items[3].color.a, 0.25f);
    EXPECT_FLOAT_EQ(items[4].color.a, 0.5f);
    EXPECT_EQ(items[4].rect, (UIRect{910, 310, 100, 100}));
}

TEST_F(UIServiceTest, AnimationScaleShrinksTheWholeSubtreeAboutThePivot) {
    loadScene(kScene);
    widget<RectTransform>("/Windows/Window")->animScale = 0.5f;
    UIService& ui = engine.service<UIService>();
    ui.update();
    // The window fills x 640 to 1280 and y 0 to 720, with its pivot at (960, 360). Halved about
    // that point it spans x 800 to 1120 and y 180 to 540.
    EXPECT_EQ(widget<RectTransform>("/Windows/Window")->screenRect(), (UIRect{800, 180, 320, 360}));
    // Close shares the centre (960, 360), so its 100 pixel square shrinks in place to 50, starting
    // at 935 and 335.
    EXPECT_EQ(widget<RectTransform>("/Windows/Window/Close")->screenRect(), (UIRect{935, 335, 50, 50}));
    EXPECT_FLOAT_EQ(ui.drawList().back().scale, 0.5f);
    EXPECT_EQ(hitName(940, 340), "Close");
    EXPECT_EQ(hitName(915, 315), "") << "where the button was before shrinking is backdrop now";
}

TEST_F(UIServiceTest, ReleaseOutsideIsNoClick) {
    loadScene(kScene);
    UIService& ui = engine.service<UIService>();
    EXPECT_FALSE(ui.pointerDown(3, {50, 50})) << "nothing there: the press is the game's";
    // True means the UI took the press, even where no control holds it. That is why capturing() is
    // checked separately.
    EXPECT_TRUE(ui.pointerDown(3, {1200, 600})) << "the window backdrop stops the press";
    EXPECT_FALSE(ui.capturing(3)) << "but no control holds it";
    ui.pointerUp(3, {1200, 600});
    EXPECT_TRUE(ui.pointerDown(3, {150, 600}));
    EXPECT_TRUE(ui.capturing(3));
    EXPECT_TRUE(widget<Button>("/Hud/A")->isPressed());
    // The pointer leaves A before it is released, so the release must end both the capture and the
    // pressed state without running onClick.
    ui.pointerMove(3, {50, 50});
    ui.pointerUp(3, {50, 50});
    EXPECT_FALSE(ui.capturing(3));
    EXPECT_FALSE(widget<Button>("/Hud/A")->isPressed());
    EXPECT_TRUE(probe().calls.empty());
}

TEST_F(UIServiceTest, LayoutScalesTheReferenceResolutionToTheScreen) {
    loadScene(kScene);
    UIService& ui = engine.service<UIService>();
    // Twice the reference size in both directions: A's screen rectangle of 100, 520, 200, 100
    // doubles to 200, 1040, 400, 200, and draw items carry the scale 2.
    ui.setScreenSize(2560, 1440);
    ui.update();
    EXPECT_EQ(widget<RectTransform>("/Hud/A")->screenRect(), (UIRect{200, 1040, 400, 200}));
    EXPECT_EQ(hitName(300, 1100), "A");
    EXPECT_FLOAT_EQ(ui.drawList()[0].scale, 2.0f);
}

} // namespace
} // namespace gw::test
