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
// Every click a button delivers (pointer, keys or script) plays clickClip() as an interface
// sound (see AudioService::playInterface), in every scene, with nothing to place in it.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/UIDrawItem.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace gw {

class Canvas;
class Engine;
class GameObject;
class Selectable;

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
    // Press and release at one point (a tap).
    void tap(glm::vec2 position, int pointerId = -1);
    // Every pointer released where it was last (window focus lost, controls hidden).
    void releaseAll();
    // True once a finger (pointer id >= 0) has pressed the screen in this run; the mouse
    // (id -1) never sets it.
    bool fingerSeen() const { return fingerSeen_; }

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

    float screenW_ = 1280.0f;
    float screenH_ = 720.0f;
    std::vector<UIDrawItem> draw_;
    std::vector<HitCandidate> hits_, mouseHits_;
    std::vector<Receiver> receivers_;
    std::vector<Canvas*> canvases_;
    std::vector<Capture> captures_;
    std::size_t widgets_ = 0;
    bool fingerSeen_ = false;
    Engine* engine_ = nullptr;
    std::string clickClip_ = "ui_click";
    std::function<bool()> clicksHeard_;
};

} // namespace gw
