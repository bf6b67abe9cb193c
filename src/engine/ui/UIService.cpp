/*
 * Lays out the active canvases, keeps flat lists of what to draw and what can be hit or focused,
 * and routes pointer, wheel, keyboard and pad input to controls. update() rebuilds the lists by
 * walking each canvas tree; most input calls run it first, so they work on the current state of
 * the scene. The lists refer to each other by index, so an index is good only until the next
 * update(). A press captures its control by reference, which lets moves and the release reach it
 * across rebuilds. Focus is kept the same way and moved to a reachable control when a shown one
 * drops out.
 */
#include "engine/ui/UIService.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputActions.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace gw {

namespace {

// Finds the topmost enabled canvases below an object. An inactive object hides its whole subtree,
// but a disabled canvas does not: the search goes on below it and may find an enabled one there.
void collectCanvases(GameObject& g, std::vector<Canvas*>& out) {
    if (!g.activeSelf()) return;
    for (const auto& c : g.components()) {
        if (c->type().isA(Canvas::staticType()) && c->enabled()) {
            out.push_back(static_cast<Canvas*>(c.get()));
            return; // canvases below it belong to its tree
        }
    }
    for (std::size_t i = 0; i < g.childCount(); ++i) collectCanvases(*g.child(i), out);
}

// The widget types the layout looks for, looked up once.
struct UITypeSet {
    const TypeInfo& rect = RectTransform::staticType();
    const TypeInfo& group = CanvasGroup::staticType();
    const TypeInfo& canvas = Canvas::staticType();
    const TypeInfo& selectable = Selectable::staticType();
    const TypeInfo& graphic = Graphic::staticType();
    const TypeInfo& text = Text::staticType();
    const TypeInfo& rawImage = RawImage::staticType();
    const TypeInfo& scroll = ScrollRect::staticType();
};

// Built on the first call and then kept, so the per-frame walk compares types without asking for
// them again.
const UITypeSet& uiTypes() {
    static const UITypeSet types;
    return types;
}

// The part of `a` inside `b`; empty (w or h 0) when they do not meet.
UIRect intersect(const UIRect& a, const UIRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // When the two do not meet, the far edge lies before the near one: spans 0 to 10 and 20 to 30
    // give x0 = 20, x1 = 10, and the width -10 is raised to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool empty(const UIRect& r) { return r.w <= 0.0f || r.h <= 0.0f; }

// Any graphic that is neither a Text nor a RawImage is drawn as an Image.
UIDrawItem::Kind kindOf(const TypeInfo& type) {
    if (type.isA(uiTypes().text)) return UIDrawItem::Kind::Text;
    if (type.isA(uiTypes().rawImage)) return UIDrawItem::Kind::RawImage;
    return UIDrawItem::Kind::Image;
}

} // namespace

void UIService::setScreenSize(float width, float height) {
    // A zero or negative size is ignored and the last usable one stays in force.
    if (width > 0.0f && height > 0.0f) {
        screenW_ = width;
        screenH_ = height;
    }
}

// Rebuilds every list below from nothing. Anything that kept an index or a pointer into them must
// fetch it again afterwards. Without an engine they stay empty.
void UIService::update() {
    draw_.clear();
    hits_.clear();
    receivers_.clear();
    canvases_.clear();
    nav_.clear();
    scrollers_.clear();
    windowParents_.clear();
    widgets_ = 0;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    for (Scene* scene : engine->scenes().loadedScenes())
        for (const auto& root : scene->roots()) collectCanvases(*root, canvases_);
    // Stable, so canvases with equal sortOrder keep the order of their scenes and hierarchy, and
    // the one on top does not change from frame to frame.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : canvases_) layoutCanvas(*canvas);
    // Must come last: it judges the focused control by the lists just built.
    keepFocusValid();
}

void UIService::layoutCanvas(Canvas& canvas) {
    GameObject& root = *canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    const float scale = canvas.scaleFactorFor(screenW_, screenH_);
    const UIRect full = RectLayout::canvasRect(screenW_, screenH_, scale);
    // The walk begins neutral: full alpha, no zoom or offset, input allowed, and -1 for the
    // indices that nothing has set yet.
    Walk w{scale, 1.0f, {0.0f, 0.0f}, 1.0f, true, true, true, canvas.touchOnly, -1, -1};
    // The canvas covers the screen whatever its own rectangle says.
    if (auto rt = root.GetComponent<RectTransform>()) rt->setComputed(full, RectLayout::toScreen(full, screenH_, scale));
    walk(root, full, w);
}

// Lays out one object and its subtree. `w` is passed by value, so what an object adds to it
// (alpha, zoom, clip, receiver, window) reaches its children but not its siblings. The first pass
// over the components gathers that state, the second emits the graphics with it.
void UIService::walk(GameObject& g, const UIRect& parent, Walk w) {
    if (!g.activeSelf()) return;
    UIRect local = parent; // before the animation scales of this subtree
    RectTransform* rt = nullptr;
    Selectable* control = nullptr;
    bool isCanvas = false;
    bool hasGroup = false;
    bool catchesPointers = false;
    // Type tables instead of dynamic casts: this runs for every widget every frame.
    const UITypeSet& t = uiTypes();
    for (const auto& c : g.components()) {
        Component* comp = c.get();
        const TypeInfo& type = comp->type();
        if (type.isA(t.rect)) {
            rt = static_cast<RectTransform*>(comp);
        } else if (type.isA(t.group)) {
            if (!comp->enabled()) continue;
            const auto* group = static_cast<CanvasGroup*>(comp);
            hasGroup = true;
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. The input flags can only be
            // switched off on the way down; an inner group cannot allow what an outer one forbids.
            w.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            w.blocks = w.blocks && group->blocksRaycasts;
            w.interactable = w.interactable && group->interactable;
        } else if (type.isA(t.canvas)) {
            isCanvas = true;
            w.raycaster = w.raycaster && static_cast<Canvas*>(comp)->raycasterEnabled();
            w.touchOnly = w.touchOnly || static_cast<Canvas*>(comp)->touchOnly;
        } else if (!control && comp->enabled() && type.isA(t.selectable)) {
            control = static_cast<Selectable*>(comp);
        } else if (comp->enabled() && type.isA(t.graphic) && static_cast<Graphic*>(comp)->raycastTarget) {
            catchesPointers = true;
        }
    }
    // A panel that fades as one and stops pointers: a window, if controls turn up inside it.
    if (hasGroup && catchesPointers && !control && w.blocks && w.raycaster) {
        // The enclosing window is stored first, then the new index taken: the first window stores
        // -1 and becomes 0, one nested in it stores 0 and becomes 1. A parent's index is therefore
        // smaller than its child's, which insideWindow relies on to come to an end.
        windowParents_.push_back(w.window);
        w.window = static_cast<int>(windowParents_.size()) - 1;
    }
    // A canvas, nested ones too, covers what it is in.
    if (rt && !isCanvas) {
        local = rt->place(parent);
        if (rt->animScale != 1.0f) {
            const float s = std::max(0.0f, rt->animScale);
            const glm::vec2 pivotAt{local.x + local.w * rt->pivot.x, local.y + local.h * rt->pivot.y};
            // Scales around the pivot, which must stay where it is. With the pivot at 100, s = 0.5
            // and no outer zoom, the origin becomes 50 and the zoom 0.5: 100 maps to 50 + 50 =
            // 100, while 200 maps to 150. The origin has to change before the zoom, because it is
            // worked out in the outer zoom.
            w.zoomOrigin += w.zoom * pivotAt * (1.0f - s);
            w.zoom *= s;
        }
    }
    const UIRect layout{w.zoomOrigin.x + w.zoom * local.x, w.zoomOrigin.y + w.zoom * local.y, w.zoom * local.w, w.zoom * local.h};
    const UIRect screen = RectLayout::toScreen(layout, screenH_, w.scale);
    if (rt) rt->setComputed(layout, screen);
    // Inside a scrolling list only the part within the viewport shows and takes pointers.
    const UIRect reach = w.clipping ? intersect(screen, w.clip) : screen;
    // Outside the viewport nothing is drawn or hit, but the walk goes on, so controls there still
    // enter nav_ and can take the focus.
    const bool outside = w.clipping && empty(reach);

    if (control) {
        // receivers_ and nav_ grow together, one entry each per control, so the same index serves
        // both. focusable, navigate and reveal depend on that.
        w.receiver = static_cast<int>(receivers_.size());
        receivers_.push_back({Ref<Selectable>(control), control, w.scale * w.zoom});
        // A control scrolled out of its list is still a focus stop: the list scrolls to it.
        const bool listVisible = w.scroller < 0 || !empty(w.clip);
        // The whole screen rectangle goes in here, not the clipped one: reveal needs to know how
        // far the control sticks out of its list.
        nav_.push_back({screen, w.window,
                        listVisible && control->navigable && control->interactable && w.interactable && w.blocks && w.raycaster,
                        w.scroller});
        ++widgets_;
        if (w.blocks && w.raycaster && !outside)
            hits_.push_back({reach, w.receiver, w.interactable && control->interactable, w.touchOnly});
        if (control->type().isA(t.scroll) && !outside) {
            // From here on the list's own graphics and its children are clipped to it. `reach` is
            // already cut by any outer list, so nested lists clip to what both show.
            scrollers_.push_back({Ref<ScrollRect>(static_cast<ScrollRect*>(control)), reach, w.blocks && w.raycaster});
            w.scroller = static_cast<int>(scrollers_.size()) - 1;
            w.clipping = true;
            w.clip = reach;
        }
    }
    // A separate pass because a group may stand after the graphic among the components, and alpha,
    // clip and receiver must be final before anything is emitted.
    for (const auto& c : g.components()) {
        const TypeInfo& type = c->type();
        if (!c->enabled() || !type.isA(t.graphic)) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        ++widgets_;
        if (outside) continue;
        UIDrawItem item;
        item.kind = kindOf(type);
        item.rect = screen;
        item.color = graphic->color;
        item.color.a *= w.alpha;
        item.scale = w.scale * w.zoom;
        item.graphic = graphic;
        item.clipped = w.clipping;
        item.clip = w.clip;
        draw_.push_back(item);
        if (graphic->raycastTarget && w.blocks && w.raycaster) {
            // The graphic answers for the nearest control at or above it, so pressing a label
            // presses its button. With no such control the receiver is -1: the graphic stops the
            // pointer and nobody hears it.
            const bool accepts = w.receiver >= 0 && w.interactable && receivers_[w.receiver].raw->interactable;
            hits_.push_back({reach, w.receiver, accepts, w.touchOnly});
        }
    }
    // Children come after the object's own graphics and so are drawn over them. They are placed in
    // `local`, the rectangle before zoom; the zoom travels in `w` and would count twice if `local`
    // held it too.
    for (std::size_t i = 0; i < g.childCount(); ++i) walk(*g.child(i), local, w);
}

// Ids from 0 up are fingers and see every candidate; negative ids skip the ones meant for touch
// only. The filtered list is a shared buffer, refilled by each such call, so the reference should
// not be kept.
const std::vector<HitCandidate>& UIService::hitsFor(int pointerId) {
    if (pointerId >= 0) return hits_;
    mouseHits_.clear();
    for (const HitCandidate& h : hits_)
        if (!h.touchOnly) mouseHits_.push_back(h);
    return mouseHits_;
}

int UIService::pickReceiver(glm::vec2 position, int pointerId) {
    update();
    const int r = HitTester::pick(hitsFor(pointerId), position.x, position.y);
    // The index may name a control destroyed since the layout, hence the second test.
    if (r < 0 || !receivers_[r].control) return -1;
    return r;
}

Selectable* UIService::hitTest(glm::vec2 position) {
    const int r = pickReceiver(position);
    return r < 0 ? nullptr : receivers_[r].control.get();
}

UIService::Capture* UIService::captureOf(int pointerId) {
    for (Capture& c : captures_)
        if (c.pointerId == pointerId) return &c;
    return nullptr;
}

bool UIService::capturing(int pointerId) const {
    for (const Capture& c : captures_)
        if (c.pointerId == pointerId) return true;
    return false;
}

// True means the interface took the press, even if no control heard it: a bare panel or a control
// that refuses input still keeps the press from what lies behind.
bool UIService::pointerDown(int pointerId, glm::vec2 position) {
    if (pointerId >= 0) fingerSeen_ = true;
    focusShown_ = false; // the pointer's user sees what they press; no focus frame
    if (captureOf(pointerId)) pointerUp(pointerId, position); // a lost release
    update();
    const std::vector<HitCandidate>& hits = hitsFor(pointerId);
    if (HitTester::top(hits, position.x, position.y) < 0) return false;
    const int r = HitTester::pick(hits, position.x, position.y);
    Selectable* s = r >= 0 ? receivers_[r].control.get() : nullptr;
    if (!s || !s->acceptsInput()) return true;
    if (s->navigable) focused_ = receivers_[r].control;
    // From here on moves and the release go to this control, wherever the pointer wanders. The
    // scale is stored with it because receivers_ is rebuilt before those events come.
    captures_.push_back({pointerId, receivers_[r].control, position, position, receivers_[r].scale});
    s->pointerPressed();
    s->onPointerDown({pointerId, position, position, {0.0f, 0.0f}, receivers_[r].scale});
    return true;
}

void UIService::pointerMove(int pointerId, glm::vec2 position) {
    Capture* c = captureOf(pointerId);
    if (!c) return;
    Selectable* s = c->control.get();
    // The movement is measured from the last position, so the event must be built before that is
    // overwritten: a press at 100 with moves to 110 and 125 reports 10 and 15.
    const PointerEvent e{pointerId, position, c->pressPosition, position - c->lastPosition, c->scale};
    c->lastPosition = position;
    // A control hidden under the finger hears no more of it.
    if (s && s->isActiveAndEnabled()) s->onPointerDrag(e);
}

void UIService::pointerUp(int pointerId, glm::vec2 position) {
    Capture* found = captureOf(pointerId);
    if (!found) return;
    // Copied and erased before any handler runs, since a handler may start or end captures and so
    // move the vector's elements.
    const Capture c = *found;
    std::erase_if(captures_, [pointerId](const Capture& k) { return k.pointerId == pointerId; });
    Selectable* s = c.control.get();
    if (!s) return;
    const PointerEvent e{pointerId, position, c.pressPosition, position - c.lastPosition, c.scale};
    // Answers the pointerPressed of the press, so it is sent even to a control hidden meanwhile;
    // the up and click events are not.
    s->pointerReleased();
    if (!s->isActiveAndEnabled()) return;
    s->onPointerUp(e);
    if (!c.control) return; // the release handler may have destroyed it
    // Lays out again because the release handler may have moved or hidden things. It is a click
    // only if the pointer is still over the control that was pressed.
    const int r = pickReceiver(position, pointerId);
    if (r >= 0 && receivers_[r].control == c.control && s->acceptsInput()) s->onPointerClick(e);
}

bool UIService::scroll(glm::vec2 position, float notches) {
    update();
    // Later in the list is drawn later, so on top.
    for (auto it = scrollers_.rbegin(); it != scrollers_.rend(); ++it) {
        ScrollRect* list = it->list.get();
        // A list that is gone, covered by a refusing group or not accepting input lets the wheel
        // pass to the next list beneath.
        if (!list || !it->reachable || !it->rect.contains(position.x, position.y) || !list->acceptsInput()) continue;
        list->wheel(notches);
        return true;
    }
    return false;
}

void UIService::tap(glm::vec2 position, int pointerId) {
    pointerDown(pointerId, position);
    pointerUp(pointerId, position);
}

void UIService::releaseAll() {
    // A copy, because pointerUp erases from captures_. Each pointer is released where it was last
    // seen, by the ordinary path.
    const std::vector<Capture> held = captures_;
    for (const Capture& c : held) pointerUp(c.pointerId, c.lastPosition);
}

// ---- keyboard and pad focus ----

bool UIService::insideWindow(int window, int scope) const {
    // Tells whether `window` is `scope` or nested in it. With parents {-1, 0}, window 1 is inside
    // 0 (1, then 0), but window 0 is not inside 1 (0, then -1).
    for (int w = window; w >= 0; w = windowParents_[static_cast<std::size_t>(w)])
        if (w == scope) return true;
    return false;
}

// Gives the indices of controls the focus may stop at, in the order they were walked. `scope` ends
// as the highest window index among them, the window walked last; if there is one, only controls
// in it or nested in it stay. With stops in windows -1, 0 and 2, the result keeps those inside 2.
std::vector<int> UIService::focusable(int* window) const {
    std::vector<int> out;
    int scope = -1;
    for (std::size_t r = 0; r < nav_.size(); ++r) {
        const NavCandidate& c = nav_[r];
        if (!c.eligible || !receivers_[r].control || c.rect.w <= 0.0f || c.rect.h <= 0.0f) continue;
        const float cx = c.rect.x + c.rect.w * 0.5f, cy = c.rect.y + c.rect.h * 0.5f;
        // Scrolled out of its list: a stop all the same while the list itself is reachable
        // (the list scrolls to it when the focus arrives).
        if (c.scroller >= 0 && !scrollers_[static_cast<std::size_t>(c.scroller)].rect.contains(cx, cy)) {
            if (!scrollers_[static_cast<std::size_t>(c.scroller)].reachable) continue;
            out.push_back(static_cast<int>(r));
            scope = std::max(scope, c.window);
            continue;
        }
        if (cx < 0.0f || cy < 0.0f || cx > screenW_ || cy > screenH_) continue;
        // Covered: something drawn over the control's centre takes the pointer there.
        const int top = HitTester::top(hits_, cx, cy);
        if (top < 0 || hits_[static_cast<std::size_t>(top)].receiver != static_cast<int>(r)) continue;
        out.push_back(static_cast<int>(r));
        scope = std::max(scope, c.window);
    }
    if (scope >= 0)
        std::erase_if(out, [&](int r) { return !insideWindow(nav_[static_cast<std::size_t>(r)].window, scope); });
    if (window) *window = scope;
    return out;
}

void UIService::setFocus(Selectable* control, bool shown) {
    focused_ = Ref<Selectable>(control);
    focusShown_ = shown;
    // Ends the settling wait of submit: this focus was set on purpose, not moved by itself.
    focusMovedAtNs_ = -1;
}

void UIService::focus(Selectable* control) {
    setFocus(control, true);
    update();
}

// Runs at the end of update, so it must not call update itself. While the focus is shown and its
// control can no longer be reached, the focus goes to the first stop, or to none.
void UIService::keepFocusValid() {
    if (!focusShown_) return;
    const std::vector<int> list = focusable();
    Selectable* current = focused_.get();
    for (int r : list)
        if (receivers_[static_cast<std::size_t>(r)].control.get() == current) return;
    focused_ = list.empty() ? Ref<Selectable>() : receivers_[static_cast<std::size_t>(list.front())].control;
    // Marks when the focus jumped without the player's doing; submit holds back for a while after
    // that.
    if (Engine* engine = Engine::currentOrNull(); engine && focused_) focusMovedAtNs_ = engine->clock().unscaledNs();
}

namespace {

// The free space between two spans, 0 when they touch or overlap: 0 to 10 and 15 to 20 give 5.
float gapBetween(float aMin, float aMax, float bMin, float bMax) { return std::max({0.0f, bMin - aMax, aMin - bMax}); }

// How far `to` lies from `from` going `direction` (smaller is nearer), or a negative number
// when it does not lie that way. Screen space: y runs down.
float distanceToward(const UIRect& from, const UIRect& to, NavDirection direction) {
    const glm::vec2 a{from.x + from.w * 0.5f, from.y + from.h * 0.5f};
    const glm::vec2 b{to.x + to.w * 0.5f, to.y + to.h * 0.5f};
    const bool horizontal = direction == NavDirection::Left || direction == NavDirection::Right;
    const float sign = direction == NavDirection::Right || direction == NavDirection::Down ? 1.0f : -1.0f;
    const float along = horizontal ? (b.x - a.x) * sign : (b.y - a.y) * sign;
    // The centre must lie more than one pixel that way, so controls that are level with each other
    // do not count as neighbours in that direction.
    if (along <= 1.0f) return -1.0f;
    const float edge = horizontal ? gapBetween(from.x, from.xMax(), to.x, to.xMax()) : gapBetween(from.y, from.yMax(), to.y, to.yMax());
    // Sideways: a control in the same row or column beats a nearer one off to the side.
    const float side = horizontal ? gapBetween(from.y, from.yMax(), to.y, to.yMax()) : gapBetween(from.x, from.xMax(), to.x, to.xMax());
    const float offset = horizontal ? std::abs(b.y - a.y) : std::abs(b.x - a.x);
    // From a control at (0, 0) sized 100 by 40, going right: one at (150, 0) of the same size
    // scores 50 + 0 + 0 = 50; one at (110, 60) has edge 10, side 20 and offset 60 and scores 10 +
    // 60 + 6 = 76. The one in the same row wins though it is farther off.
    return edge + 3.0f * side + 0.1f * offset;
}

} // namespace

void UIService::navigate(NavDirection direction) {
    update();
    const std::vector<int> list = focusable();
    if (list.empty()) return;
    Selectable* current = focused_.get();
    int at = -1;
    for (int r : list)
        if (receivers_[static_cast<std::size_t>(r)].control.get() == current) at = r;
    if (!focusShown_ || at < 0) {
        // The first key only shows where the focus is.
        setFocus(at >= 0 ? current : receivers_[static_cast<std::size_t>(list.front())].control.get(), true);
        return;
    }
    focusMovedAtNs_ = -1; // the player has seen where the focus is
    // The control may use the key itself, in which case the focus stays. `current` is not null
    // here, since it matched a live control in the list.
    if (current->onNavigate(direction)) return;
    const Ref<Selectable>* named = direction == NavDirection::Up     ? &current->navUp
                                   : direction == NavDirection::Down ? &current->navDown
                                   : direction == NavDirection::Left ? &current->navLeft
                                                                     : &current->navRight;
    // A named neighbour settles the matter: if it cannot take the focus now, the focus stays put
    // and no search by distance follows.
    if (Selectable* next = named->get()) {
        for (int r : list)
            if (receivers_[static_cast<std::size_t>(r)].control.get() == next) setFocus(next, true);
        return;
    }
    const UIRect& from = nav_[static_cast<std::size_t>(at)].rect;
    int best = -1;
    float bestDistance = 0.0f;
    for (int r : list) {
        if (r == at) continue;
        const float d = distanceToward(from, nav_[static_cast<std::size_t>(r)].rect, direction);
        // Strictly smaller, so of two equally near controls the one walked first wins.
        if (d >= 0.0f && (best < 0 || d < bestDistance)) {
            best = r;
            bestDistance = d;
        }
    }
    if (best >= 0) {
        setFocus(receivers_[static_cast<std::size_t>(best)].control.get(), true);
        reveal(best);
    }
}

// Scrolls the control's list just far enough to show it. Rectangles are in screen pixels and
// scrollBy is given canvas units, hence the division: a control ending at 520 in a list ending at
// 500, at scale 2, scrolls by 10.
void UIService::reveal(int r) {
    const NavCandidate& c = nav_[static_cast<std::size_t>(r)];
    if (c.scroller < 0) return;
    const Scroller& s = scrollers_[static_cast<std::size_t>(c.scroller)];
    ScrollRect* list = s.list.get();
    const float scale = receivers_[static_cast<std::size_t>(r)].scale;
    if (!list || scale <= 0.0f) return;
    if (c.rect.y < s.rect.y) list->scrollBy(-(s.rect.y - c.rect.y) / scale);
    else if (c.rect.yMax() > s.rect.yMax()) list->scrollBy((c.rect.yMax() - s.rect.yMax()) / scale);
    else return;
    // Lays out at the new scroll position. `c` and `s` refer into lists this rebuilds, so nothing
    // may read them afterwards.
    update();
}

void UIService::submit() {
    update();
    const std::vector<int> list = focusable();
    if (list.empty()) return;
    Selectable* current = focused_.get();
    const bool reachable = std::any_of(list.begin(), list.end(), [&](int r) { return receivers_[static_cast<std::size_t>(r)].control.get() == current; });
    // As in navigate, the first key only brings up the focus, so nothing is activated that the
    // player has not seen marked.
    if (!focusShown_ || !reachable) {
        setFocus(reachable ? current : receivers_[static_cast<std::size_t>(list.front())].control.get(), true);
        return;
    }
    if (focusMovedAtNs_ >= 0) {
        Engine* engine = Engine::currentOrNull();
        // The focus has just jumped here by itself; a submit meant for the control that vanished
        // must not set off its replacement.
        if (engine && engine->clock().unscaledNs() - focusMovedAtNs_ < secondsToNs(kSettleSeconds)) return;
    }
    current->onSubmit();
}

void UIService::afterUpdate() {
    Engine* engine = Engine::currentOrNull();
    InputActions* input = engine ? engine->findService<InputActions>() : nullptr;
    if (!input) return;
    struct Key {
        std::string_view action;
        NavDirection direction;
    };
    static constexpr Key kArrows[] = {{InputAction::UiUp, NavDirection::Up},
                                      {InputAction::UiDown, NavDirection::Down},
                                      {InputAction::UiLeft, NavDirection::Left},
                                      {InputAction::UiRight, NavDirection::Right}};
    // The stick as a d-pad: held while pushed that way, pressed on the frame it got there.
    const glm::vec2 stick = input->move(InputSource::Controller);
    // Up, down, left, right: the entries are indexed by NavDirection, so its values must run in
    // this order.
    const bool stickNow[4] = {stick.y > kStickPush, stick.y < -kStickPush, stick.x < -kStickPush, stick.x > kStickPush};
    bool stickPressed[4];
    for (int d = 0; d < 4; ++d) {
        // Compared with the last frame before stickHeld_ is overwritten. This runs ahead of the
        // early returns below, so letting go of the stick is noticed even in a frame with no key.
        stickPressed[d] = stickNow[d] && !stickHeld_[d];
        stickHeld_[d] = stickNow[d];
    }
    const bool submitting = input->pressed(InputAction::UiSubmit);
    bool anyKey = submitting;
    for (const Key& k : kArrows) anyKey = anyKey || input->held(k.action) || input->pressed(k.action) || stickNow[static_cast<int>(k.direction)];
    // Spares the layout below in frames without any key.
    if (!anyKey) return;
    if (input->pointerCaptured()) {
        // In play the arrows walk; a window up (the game frozen under it) still takes them.
        update();
        int window = -1;
        if (focusable(&window).empty() || window < 0) return;
    }
    // A press moves the focus at once and puts the first repeat kRepeatDelaySeconds away; while
    // the key is held, further moves follow at least kRepeatEverySeconds apart and at most one per
    // frame for each direction.
    const int64_t now = engine->clock().unscaledNs();
    for (const Key& k : kArrows) {
        const int d = static_cast<int>(k.direction);
        int64_t& repeatAt = repeatAtNs_[d];
        if (input->pressed(k.action) || stickPressed[d]) {
            navigate(k.direction);
            repeatAt = now + secondsToNs(kRepeatDelaySeconds);
        } else if ((input->held(k.action) || stickNow[d]) && now >= repeatAt) {
            navigate(k.direction);
            repeatAt = now + secondsToNs(kRepeatEverySeconds);
        }
    }
    // After the arrows, so a submit in the same frame acts on the control they moved to.
    if (submitting) submit();
}

// Where to draw the focus mark, from the last layout. On false, `rect` and `scale` are left
// untouched.
bool UIService::focusFrame(UIRect& rect, float& scale) const {
    if (!focusShown_) return false;
    const Selectable* current = focused_.get();
    if (!current) return false;
    for (std::size_t r = 0; r < receivers_.size(); ++r) {
        if (receivers_[r].control.get() != current) continue;
        rect = nav_[r].rect;
        scale = receivers_[r].scale;
        return true;
    }
    return false;
}

void UIService::sceneUnloading(Scene&) {
    for (const Capture& c : captures_)
        if (Selectable* s = c.control.get()) s->pointerReleased();
    captures_.clear();
    // draw_, receivers_ and canvases_ hold plain pointers into the scene's objects, so they must
    // be emptied before those are destroyed.
    draw_.clear();
    hits_.clear();
    receivers_.clear();
    canvases_.clear();
    nav_.clear();
    windowParents_.clear();
}

void UIService::buttonClicked() {
    // With no clicksHeard_ function set, clicks count as heard.
    if (engine_ == nullptr || clickClip_.empty() || (clicksHeard_ && !clicksHeard_())) return;
    if (auto* audio = engine_->findService<AudioService>()) audio->playInterface(clickClip_);
}

} // namespace gw
