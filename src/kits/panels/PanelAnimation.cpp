/*
 * Drives a panel's slide, scale and fade from a PanelTrack. A move request copies the timings,
 * measures the way off screen and starts the track; Update then steps it and apply writes the
 * pose, until arrival out deactivates the object. The hiddenByKit_ flag records who hid a panel,
 * so that a parent's move brings back the right children.
 */
#include "kits/panels/PanelAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NamedEnumField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"
#include "kits/panels/PanelKit.h"

namespace gw {

namespace {
constexpr std::array<const char*, 6> kEdgeNames = {"Left", "Right", "Top", "Bottom", "Center", "None"};
} // namespace

GW_NAMED_ENUM_FIELD(PanelEdge, kEdgeNames)

GW_REGISTER_COMPONENT(PanelAnimation)

void PanelAnimation::describe(TypeBuilder<PanelAnimation>& t) {
    t.field("edge", &PanelAnimation::edge)
        .field("fade", &PanelAnimation::fade)
        .field("playOnStart", &PanelAnimation::playOnStart)
        .field("inSeconds", &PanelAnimation::inSeconds)
        .field("outSeconds", &PanelAnimation::outSeconds)
        .field("inDelay", &PanelAnimation::inDelay)
        .field("outDelay", &PanelAnimation::outDelay)
        .method("MoveIn", &PanelAnimation::MoveInWithChildren)
        .method("MoveOut", &PanelAnimation::MoveOutWithChildren)
        .method("MoveInAlone", &PanelAnimation::MoveInAlone)
        .method("MoveOutAlone", &PanelAnimation::MoveOutAlone);
}

void PanelAnimation::Awake() {
    // The group must exist before its alpha is read below, as that alpha is the full value each
    // fade scales.
    if (fade && !GetComponent<CanvasGroup>()) gameObject()->AddComponent<CanvasGroup>();
    if (auto group = GetComponent<CanvasGroup>()) baseAlpha_ = group->alpha;
}

void PanelAnimation::OnEnable() {
    // However the panel got enabled, it is no longer hidden by the kit. activating_ is true only
    // while beginIn activates the object; without it, this would snap the panel in just before its
    // move.
    hiddenByKit_ = false;
    // Shown directly by game code after the kit hid it: it is simply there.
    if (!activating_ && phase() == PanelPhase::Out) {
        track_.snapIn();
        apply();
    }
}

void PanelAnimation::Start() {
    // A panel that something already moved before its Start is not In any more, and keeps that
    // move.
    if (!playOnStart || !PanelKit::PlayOnStartAllowed(*this) || phase() != PanelPhase::In) return;
    track_.snapOut();
    beginIn();
}

void PanelAnimation::Update() {
    if (!isMoving()) return;
    // step gives true only on arriving out. The final pose is applied before hiding, because
    // hideNow does not apply it for this panel.
    const bool arrivedOut = track_.step(static_cast<float>(nsToSeconds(Engine::current().clock().unscaledDeltaNs())));
    apply();
    if (arrivedOut) hideNow();
}

template <class F>
void PanelAnimation::forEachChildPanel(F&& f) {
    // Inactive panels are searched too, or the hidden children could not be brought back; the
    // panel itself is skipped.
    for (const Ref<PanelAnimation>& p : GetComponentsInChildren<PanelAnimation>(true)) {
        if (PanelAnimation* panel = p.get(); panel && panel != this) f(*panel);
    }
}

void PanelAnimation::MoveIn(PanelScope scope) {
    beginIn();
    if (scope != PanelScope::WithChildren) return;
    forEachChildPanel([](PanelAnimation& child) {
        if (child.gameObject()->activeSelf() || child.hiddenByKit_) child.beginIn();
    });
}

void PanelAnimation::MoveOut(PanelScope scope) {
    beginOut();
    if (scope != PanelScope::WithChildren) return;
    forEachChildPanel([](PanelAnimation& child) {
        if (child.gameObject()->activeSelf()) child.beginOut();
    });
}

void PanelAnimation::beginIn() {
    // A panel deactivated in the middle of its move does not stop here, but starts again from out.
    if (phase() == PanelPhase::MovingIn && gameObject()->activeSelf()) return; // keeps going
    GameObject* g = gameObject();
    if (!g->activeSelf()) {
        // The track has to be out before activation, so that the move starts from progress 0.
        track_.snapOut();
        activating_ = true;
        g->SetActive(true);
        activating_ = false;
    }
    // Timings are copied when a move begins, so changing the fields during it affects only a later
    // move.
    track_.inSeconds = inSeconds;
    track_.inDelay = inDelay;
    // apply uses away_, so measuring comes first; applying now puts the panel at its starting pose
    // without waiting for Update.
    measure();
    track_.moveIn();
    apply();
}

void PanelAnimation::beginOut() {
    // An inactive panel has nothing to play and is just marked out. hiddenByKit_ is left alone, so
    // a panel that game code hid does not come back with its parent.
    if (!gameObject()->activeSelf()) {
        track_.snapOut();
        return;
    }
    if (phase() == PanelPhase::MovingOut || phase() == PanelPhase::Out) return;
    track_.outSeconds = outSeconds;
    track_.outDelay = outDelay;
    measure();
    track_.moveOut();
}

void PanelAnimation::measure() {
    // A zero distance stays for Center, None, or a missing rect or canvas: the panel then does not
    // slide.
    away_ = {0.0f, 0.0f};
    RectTransform* rt = GetComponent<RectTransform>().get();
    if (!rt || edge == PanelEdge::Center || edge == PanelEdge::None) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>().get();
    if (!canvas) return;
    UIService& ui = Engine::current().service<UIService>();
    // Where the scene puts the panel now, without the animation's offset.
    const glm::vec2 offset = rt->animOffset;
    const float scale = rt->animScale;
    // The layout is run with the animation cleared, or a panel caught half-way would be measured
    // from its shifted place. The saved values go back right after.
    rt->animOffset = {0.0f, 0.0f};
    rt->animScale = 1.0f;
    ui.update();
    const UIRect home = rt->layoutRect();
    rt->animOffset = offset;
    rt->animScale = scale;
    const glm::vec2 screen = ui.screenSize();
    // Screen size is divided by the canvas scale to match the rect's units: 1920 wide at scale 1.5
    // is 1280.
    const float s = canvas->scaleFactorFor(screen.x, screen.y);
    const float canvasW = screen.x / s;
    const float canvasH = screen.y / s;
    // Each distance just clears the screen. On a 1280 wide canvas, a panel from x 100 to 400 moves
    // -400 to leave left, or 1180 to leave right. Positive y is up.
    switch (edge) {
    case PanelEdge::Left: away_ = {-home.xMax(), 0.0f}; break;
    case PanelEdge::Right: away_ = {canvasW - home.x, 0.0f}; break;
    case PanelEdge::Top: away_ = {0.0f, canvasH - home.y}; break;
    case PanelEdge::Bottom: away_ = {0.0f, -home.yMax()}; break;
    default: break;
    }
}

void PanelAnimation::apply() {
    const float e = track_.eased();
    if (RectTransform* rt = GetComponent<RectTransform>().get()) {
        // At eased 0.875 an eighth of the distance is left, and a base alpha of 0.8 shows as 0.7.
        rt->animOffset = away_ * (1.0f - e);
        rt->animScale = edge == PanelEdge::Center ? e : 1.0f;
    }
    if (fade) {
        if (CanvasGroup* group = GetComponent<CanvasGroup>().get()) group->alpha = baseAlpha_ * e;
    }
}

void PanelAnimation::hideNow() {
    // Child panels still on their way out leave with it, so they are not stuck half-way.
    forEachChildPanel([](PanelAnimation& child) {
        if (child.phase() != PanelPhase::MovingOut) return;
        child.track_.snapOut();
        child.apply();
        child.gameObject()->SetActive(false);
        child.hiddenByKit_ = true;
    });
    gameObject()->SetActive(false);
    hiddenByKit_ = true;
}

} // namespace gw
