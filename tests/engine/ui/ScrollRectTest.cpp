/*
 * Drives a scrolling list of buttons with taps, wheel, drags and navigation keys, all through the
 * UI service. Each row's button reports its index to the probe, so a tap shows which row currently
 * lies under a screen point. The offset is the distance scrolled down from the top, from 0 to 400,
 * since 600 of content pass through a 200-high viewport.
 */
#include "UITestScene.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIService.h"

#include <string>

namespace gw::test {
namespace {

// A 400 x 200 viewport in the middle of the screen (x 440..840, y 260..460) over a list of
// six 100-high rows, 100 wide at its left edge; the list's right part is free to drag.
std::string scene() {
    // Rows hang from the top-left of their parent, so row k sits at y -100 * k and its button
    // sends k to Count.
    std::string rows;
    for (int k = 0; k < 6; ++k) {
        if (k) rows += ",";
        rows += R"({"name": "Row)" + std::to_string(k) + R"(", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
           "anchoredPosition": [0, )" + std::to_string(-100 * k) + R"(], "sizeDelta": [100, 100]},
          {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "@/Probe", "method": "Count", "args": [)" + std::to_string(k) + R"(]}]}]})";
    }
    return R"({"objects": [
  {"name": "Probe", "components": [{"type": "UIProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "List", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 200]},
      {"type": "ScrollRect", "content": "@./Rows", "wheelStep": 100}], "children": [
      {"name": "Rows", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 600]}],
       "children": [)" + rows + "]}]}]}]}";
}

using Calls = std::vector<std::string>;

class ScrollRectTest : public UITestScene {
protected:
    // The update comes before any pointer input so that the tests start from a computed layout. A
    // failed assertion here keeps the test body from running with a null list.
    void SetUp() override {
        loadScene(scene());
        ui().update();
        list = widget<ScrollRect>("/Canvas/List");
        ASSERT_TRUE(list);
    }
    UIService& ui() { return engine.service<UIService>(); }
    // Clearing first makes the result hold this tap's calls alone.
    Calls tapAt(float x, float y) {
        probe().calls.clear();
        ui().tap({x, y});
        return probe().calls;
    }
    ScrollRect* list = nullptr;
};

TEST_F(ScrollRectTest, OnlyWhatLiesInsideTheViewportTakesPointers) {
    EXPECT_EQ(tapAt(490, 310), (Calls{"Count 0"}));
    EXPECT_EQ(tapAt(490, 410), (Calls{"Count 1"}));
    // Unscrolled, row 2 would cover y 460..560, so the tap is inside the row but outside the
    // viewport.
    EXPECT_EQ(tapAt(490, 510), Calls{}) << "row 2 lies below the viewport";
}

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerWithinItsLength) {
    EXPECT_FALSE(ui().scroll({100, 100}, -1.f)) << "no list there";
    // Two notches of wheelStep 100 scroll by 200, which puts row 2 at the top.
    EXPECT_TRUE(ui().scroll({640, 360}, -2.f));  // toward the user: further down the list
    EXPECT_FLOAT_EQ(list->offset(), 200.f);
    EXPECT_EQ(tapAt(490, 310), (Calls{"Count 2"}));
    EXPECT_EQ(tapAt(490, 410), (Calls{"Count 3"}));
    EXPECT_TRUE(ui().scroll({640, 360}, -10.f));
    EXPECT_FLOAT_EQ(list->offset(), 400.f) << "the last row ends at the viewport's bottom";
    EXPECT_EQ(tapAt(490, 410), (Calls{"Count 5"}));
    EXPECT_TRUE(ui().scroll({640, 360}, 9.f));
    EXPECT_FLOAT_EQ(list->offset(), 0.f);
}

TEST_F(ScrollRectTest, ADragMovesTheListWithThePointer) {
    for (int pointer : {-1, 0}) {  // the mouse, then a finger
        // Both passes must start from the top, or the second would begin at 150.
        list->scrollTo(0.f);
        // The rows' buttons end at x 540, so a press at x 700 starts on the free part of the list.
        // The pointer then travels from y 440 to 290, which is 150 up.
        ui().pointerDown(pointer, {700, 440});
        ui().pointerMove(pointer, {700, 400});
        ui().pointerMove(pointer, {700, 290});
        ui().pointerUp(pointer, {700, 290});
        EXPECT_FLOAT_EQ(list->offset(), 150.f) << "pointer " << pointer;
    }
    // Dragging 60 down takes the offset from the 150 left by the loop back to 90.
    ui().pointerDown(0, {700, 300});
    ui().pointerMove(0, {700, 360});
    ui().pointerUp(0, {700, 360});
    EXPECT_FLOAT_EQ(list->offset(), 90.f);
}

TEST_F(ScrollRectTest, RowsOutsideAreNotDrawnAndThoseAcrossTheEdgeAreClipped) {
    list->scrollTo(50.f);
    // The draw list is read after an update so that it reflects the new offset, where content
    // 50..250 is visible.
    ui().update();
    int drawn = 0;
    for (const UIDrawItem& item : ui().drawList()) {
        ++drawn;
        EXPECT_TRUE(item.clipped);
        EXPECT_EQ(item.clip, (UIRect{440, 260, 400, 200}));
    }
    EXPECT_EQ(drawn, 3) << "rows 0 (half), 1 and 2 (half)";
}

} // namespace
} // namespace gw::test

namespace gw::test {
namespace {

TEST_F(ScrollRectTest, TheKeysReachRowsBelowTheFoldAndTheListFollowsTheFocus) {
    UIService& service = ui();
    service.navigate(NavDirection::Down);  // the first key shows the focus on row 0
    ASSERT_EQ(service.focused(), widget<Selectable>("/Canvas/List/Rows/Row0"));
    for (int k = 1; k <= 4; ++k) service.navigate(NavDirection::Down);
    EXPECT_EQ(service.focused(), widget<Selectable>("/Canvas/List/Rows/Row4"));
    // Row 4 covers content 400..500, so the least scroll that shows it whole is 500 - 200 = 300.
    EXPECT_FLOAT_EQ(list->offset(), 300.f) << "row 4 ends at the viewport's bottom";
    service.navigate(NavDirection::Up);
    service.navigate(NavDirection::Up);
    // Row 3 is already in view at offset 300. Rows 2 and 1 then pull the list up to 200 and 100.
    service.navigate(NavDirection::Up);
    EXPECT_EQ(service.focused(), widget<Selectable>("/Canvas/List/Rows/Row1"));
    EXPECT_FLOAT_EQ(list->offset(), 100.f) << "row 1 starts at the viewport's top";
}

} // namespace
} // namespace gw::test
