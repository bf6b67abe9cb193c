#pragma once
// PanelAnimation: a UI panel of the panel kit that moves in and out on request.
//
// Moving in shows the panel (activates its object) and brings it from `edge` (just off that
// side of the screen; Center grows it from nothing about its pivot; None leaves it in place)
// to where the scene put it, fading in with `fade`. Moving out takes it back the same way and
// then hides it (deactivates the object). Timings are seconds of REAL time, so windows move
// while the game is frozen (time scale 0).
//
// "With children" moves every panel below it (each with its own settings) together with it;
// "alone" moves this panel only (its children still ride along inside it, they just do not
// play their own animations). Moving in with children brings back the child panels the kit
// hid, but not those that game code hid itself (a window's alternative contents).
//
// Play-on-start: when the panel starts, it moves in from its edge, unless its own
// `playOnStart` is off or a component of its scene switched the kit's play-on-start off in
// its Awake (PanelKit::DisablePlayOnStart), as windows driven by game code do.

#include "engine/core/Component.h"
#include "kits/panels/PanelTrack.h"

#include <glm/vec2.hpp>

namespace gw {

class CanvasGroup;
class RectTransform;

enum class PanelEdge { Left, Right, Top, Bottom, Center, None };
enum class PanelScope { Alone, WithChildren };

class PanelAnimation : public Component {
    GW_COMPONENT(PanelAnimation, Component)
public:
    static void describe(TypeBuilder<PanelAnimation>& t);

    PanelEdge edge = PanelEdge::Left;
    bool fade = true;
    bool playOnStart = true;
    float inSeconds = 0.35f;  // real time
    float outSeconds = 0.35f; // real time
    float inDelay = 0.0f;     // real time
    float outDelay = 0.0f;    // real time

    void MoveIn(PanelScope scope);
    void MoveOut(PanelScope scope);
    // Published for buttons and scripts.
    void MoveInWithChildren() { MoveIn(PanelScope::WithChildren); }
    void MoveOutWithChildren() { MoveOut(PanelScope::WithChildren); }
    void MoveInAlone() { MoveIn(PanelScope::Alone); }
    void MoveOutAlone() { MoveOut(PanelScope::Alone); }

    PanelPhase phase() const { return track_.phase(); }
    bool isMoving() const { return phase() == PanelPhase::MovingIn || phase() == PanelPhase::MovingOut; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void beginIn();
    void beginOut();
    void measure();
    void apply();
    void hideNow();
    template <class F>
    void forEachChildPanel(F&& f);

    PanelTrack track_;
    glm::vec2 away_{0.0f, 0.0f}; // canvas units from home to off-screen
    float baseAlpha_ = 1.0f;      // the group alpha the scene gave
    bool hiddenByKit_ = false;
    bool activating_ = false;     // the kit itself is showing the panel
};

} // namespace gw
