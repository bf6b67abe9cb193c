#pragma once
// UIService: lays out every canvas of the loaded scenes and routes pointers to controls.
//
// Layout (update()): canvases in sortOrder (then scene order), each covering the screen;
// below a canvas, active objects in hierarchy order (parents before children, children in
// order), each placed by its RectTransform inside its parent. The result is a flat draw list
// (what the renderer draws, later items on top) and a hit list for pointers. It runs in the
// render step of every frame and again before each pointer event, so input always meets the
// layout as it is now.
//
// Pointers (screen pixels, top-left origin; id -1 the mouse, >= 0 fingers): a press goes to
// the top-most control under it (see HitTester.h: a graphic above blocks what is under it),
// only on canvases whose raycaster is on; the mouse passes through touch-only canvases. The pressed control then gets every move and the
// release, and a click when released over itself while it still accepts input.
//
// The screen defaults to the reference 1280 x 720; the window sets its real size.
//
// Keys and pads (the input actions "ui_up", "ui_down", "ui_left", "ui_right", "ui_submit",
// read after the components' Update): one control at a time holds the focus.
//  - Focusable: a navigable control that accepts input, on a canvas whose raycaster is on,
//    inside no canvas group that blocks pointers, with its centre on screen and not covered
//    there by anything drawn over it.
//  - Windows: an object with a canvas group and a graphic that catches pointers, holding
//    focusable controls, is a window. While one is on screen only the controls of the top-most
//    (the last drawn) can hold the focus; what is under it cannot.
//  - The first focus key shows the focus (on the control that had it, else the first
//    focusable one in hierarchy order) and does nothing else. Then an arrow moves it to the
//    nearest focusable control in that direction (the control's own navUp/... neighbour first;
//    a slider keeps left and right to change its value); nothing in that direction keeps it.
//    Submit calls the focused control's onSubmit (a button clicks, a toggle flips). An arrow
//    held down repeats after kRepeatDelaySeconds, every kRepeatEverySeconds (real time). A
//    pad's left stick pushed past kStickPush works as its d-pad.
//  - When the focused control stops being focusable (hidden, covered by a window that
//    opened, its window closed), the focus goes to the first focusable control, if any. A
//    submit within kSettleSeconds (real time) of such a move is ignored, so a jump on the pad
//    (also its A) as an end window opens does not press the window's first button.
//  - A mouse press or a touch hides the focus; the control pressed takes it.
//  - While the mouse is captured for play (and no window is up), or nothing can hold the
//    focus, the UI does nothing with the keys (the arrows are also movement keys).
// Every click a button delivers (pointer, keys or script) plays clickClip() as an interface
// sound (see AudioService::playInterface), in every scene, with nothing to place in it.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIDrawItem.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gw {

class Canvas;
class Engine;
class GameObject;
class ScrollRect;

class UIService : public EngineService {
public:
    UIService() = default;
    explicit UIService(Engine& engine) : engine_(&engine) {}

    void setScreenSize(float width, float height);
    glm::vec2 screenSize() const { return {screenW_, screenH_}; }

    void update();
    const std::vector<UIDrawItem>& drawList() const { return draw_; }
    std::size_t widgetCount() const { return widgets_; }

    // The control that a press at `position` would reach now, or nullptr.
    Selectable* hitTest(glm::vec2 position);

    // True when the press landed on the UI: a control took it, or a graphic that catches
    // pointers stopped it (the window then leaves it out of the game's own mouse handling,
    // so a click on a button or a window does not also fire the gun).
    bool pointerDown(int pointerId, glm::vec2 position);
    bool capturing(int pointerId) const;
    void pointerMove(int pointerId, glm::vec2 position);
    void pointerUp(int pointerId, glm::vec2 position);
    // A mouse wheel turn of `notches` (positive away from the user) at `position`: the
    // top-most scrolling list under it moves. False when there is none there.
    bool scroll(glm::vec2 position, float notches);
    // Press and release at one point (a tap).
    void tap(glm::vec2 position, int pointerId = -1);
    // Every pointer released where it was last (window focus lost, controls hidden).
    void releaseAll();
    // True once a finger (pointer id >= 0) has pressed the screen in this run; the mouse
    // (id -1) never sets it.
    bool fingerSeen() const { return fingerSeen_; }

    // The focused control, whether its frame is shown or not (nullptr when none).
    Selectable* focused() const { return focused_.get(); }
    // True while the focus frame is drawn (keys or a pad moved it since the last pointer).
    bool focusShown() const { return focusShown_ && focused_; }
    // Where the window draws the focus frame (screen pixels) and the focused control's scale
    // (screen pixels per canvas unit); false when no frame is shown.
    bool focusFrame(UIRect& rect, float& scale) const;
    // Gives `control` the focus and shows it (a window's default control, say); it keeps it
    // only while it can hold it.
    void focus(Selectable* control);
    // Focus moves as the keys make them (the input step calls these with the pressed actions).
    void navigate(NavDirection direction);
    void submit();

    static constexpr double kSettleSeconds = 0.3;
    static constexpr double kRepeatDelaySeconds = 0.45;
    static constexpr double kRepeatEverySeconds = 0.12;
    static constexpr float kStickPush = 0.6f;

    void afterUpdate() override;
    // "ui_click" unless set; empty: clicks are silent.
    void setClickClip(std::string clip) { clickClip_ = std::move(clip); }
    // Asked at each click whether sound is on (the game's sound setting); none: always on.
    void setClicksHeard(std::function<bool()> soundOn) { clicksHeard_ = std::move(soundOn); }
    const std::string& clickClip() const { return clickClip_; }
    // A button delivered a click: plays the click sound.
    void buttonClicked();

    void render() override { update(); }
    void sceneUnloading(Scene& scene) override;

private:
    struct Walk {
        float scale;      // screen pixels per canvas unit
        float zoom;       // animation scale of the subtree: layout = zoomOrigin + zoom * local
        glm::vec2 zoomOrigin;
        float alpha;
        bool blocks;
        bool interactable;
        bool raycaster;
        bool touchOnly;
        int receiver;
        int window; // innermost window around the subtree, -1 for none
        bool clipping = false; // inside a scrolling list: nothing shows or takes input outside `clip`
        UIRect clip{};         // screen pixels
        int scroller = -1;     // the innermost scrolling list around the subtree, -1 for none
    };
    struct Scroller {
        Ref<ScrollRect> list;
        UIRect rect;    // screen pixels, as far as it shows
        bool reachable; // pointers reach it (its canvas's raycaster is on, nothing blocks)
    };
    struct NavCandidate {
        UIRect rect; // screen pixels
        int window;
        bool eligible; // navigable, interactable, reachable by pointers (or by scrolling its list)
        int scroller;  // the scrolling list it is in, -1 for none
    };
    struct Receiver {
        Ref<Selectable> control;
        Selectable* raw; // valid during update() only
        float scale;
    };
    struct Capture {
        int pointerId;
        Ref<Selectable> control;
        glm::vec2 pressPosition;
        glm::vec2 lastPosition;
        float scale;
    };
    void layoutCanvas(Canvas& canvas);
    void walk(GameObject& object, const UIRect& parent, Walk w);
    Capture* captureOf(int pointerId);
    int pickReceiver(glm::vec2 position, int pointerId = 0);
    // The hit list a pointer sees (the mouse skips touch-only canvases).
    const std::vector<HitCandidate>& hitsFor(int pointerId);
    // From the last layout: the receivers that can hold the focus now, in hierarchy order.
    // `window` (when given) is the window they are in, -1 for none.
    std::vector<int> focusable(int* window = nullptr) const;
    bool insideWindow(int window, int scope) const;
    void keepFocusValid();
    void setFocus(Selectable* control, bool shown);
    // Scrolls the list around receiver `r` so that it shows whole (keys moved the focus there).
    void reveal(int r);

    float screenW_ = 1280.0f;
    float screenH_ = 720.0f;
    std::vector<UIDrawItem> draw_;
    std::vector<HitCandidate> hits_, mouseHits_;
    std::vector<Receiver> receivers_;
    std::vector<Canvas*> canvases_;
    std::vector<Capture> captures_;
    std::vector<NavCandidate> nav_;
    std::vector<Scroller> scrollers_;
    std::vector<int> windowParents_; // per window, the window around it or -1
    Ref<Selectable> focused_;
    bool focusShown_ = false;
    int64_t focusMovedAtNs_ = -1; // real time of the last move the keys did not make; -1 none
    int64_t repeatAtNs_[4] = {0, 0, 0, 0}; // per NavDirection, real time of a held arrow's next step
    bool stickHeld_[4] = {false, false, false, false}; // per NavDirection, the pad's stick that way
    std::size_t widgets_ = 0;
    bool fingerSeen_ = false;
    Engine* engine_ = nullptr;
    std::string clickClip_ = "ui_click";
    std::function<bool()> clicksHeard_;
};

} // namespace gw
