#include "engine/ui/UIService.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace gw {

namespace {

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
};

const UITypeSet& uiTypes() {
    static const UITypeSet types;
    return types;
}

UIDrawItem::Kind kindOf(const TypeInfo& type) {
    if (type.isA(uiTypes().text)) return UIDrawItem::Kind::Text;
    if (type.isA(uiTypes().rawImage)) return UIDrawItem::Kind::RawImage;
    return UIDrawItem::Kind::Image;
}

} // namespace

void UIService::setScreenSize(float width, float height) {
    if (width > 0.0f && height > 0.0f) {
        screenW_ = width;
        screenH_ = height;
    }
}

void UIService::update() {
    draw_.clear();
    hits_.clear();
    receivers_.clear();
    canvases_.clear();
    widgets_ = 0;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    for (Scene* scene : engine->scenes().loadedScenes())
        for (const auto& root : scene->roots()) collectCanvases(*root, canvases_);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : canvases_) layoutCanvas(*canvas);
}

void UIService::layoutCanvas(Canvas& canvas) {
    GameObject& root = *canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    const float scale = canvas.scaleFactorFor(screenW_, screenH_);
    const UIRect full = RectLayout::canvasRect(screenW_, screenH_, scale);
    Walk w{scale, 1.0f, {0.0f, 0.0f}, 1.0f, true, true, true, canvas.touchOnly, -1};
    // The canvas covers the screen whatever its own rectangle says.
    if (auto rt = root.GetComponent<RectTransform>()) rt->setComputed(full, RectLayout::toScreen(full, screenH_, scale));
    walk(root, full, w);
}

void UIService::walk(GameObject& g, const UIRect& parent, Walk w) {
    if (!g.activeSelf()) return;
    UIRect local = parent; // before the animation scales of this subtree
    RectTransform* rt = nullptr;
    Selectable* control = nullptr;
    bool isCanvas = false;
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
            w.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            w.blocks = w.blocks && group->blocksRaycasts;
            w.interactable = w.interactable && group->interactable;
        } else if (type.isA(t.canvas)) {
            isCanvas = true;
            w.raycaster = w.raycaster && static_cast<Canvas*>(comp)->raycasterEnabled();
            w.touchOnly = w.touchOnly || static_cast<Canvas*>(comp)->touchOnly;
        } else if (!control && comp->enabled() && type.isA(t.selectable)) {
            control = static_cast<Selectable*>(comp);
        }
    }
    // A canvas, nested ones too, covers what it is in.
    if (rt && !isCanvas) {
        local = rt->place(parent);
        if (rt->animScale != 1.0f) {
            const float s = std::max(0.0f, rt->animScale);
            const glm::vec2 pivotAt{local.x + local.w * rt->pivot.x, local.y + local.h * rt->pivot.y};
            w.zoomOrigin += w.zoom * pivotAt * (1.0f - s);
            w.zoom *= s;
        }
    }
    const UIRect layout{w.zoomOrigin.x + w.zoom * local.x, w.zoomOrigin.y + w.zoom * local.y, w.zoom * local.w, w.zoom * local.h};
    const UIRect screen = RectLayout::toScreen(layout, screenH_, w.scale);
    if (rt) rt->setComputed(layout, screen);

    if (control) {
        w.receiver = static_cast<int>(receivers_.size());
        receivers_.push_back({Ref<Selectable>(control), control, w.scale * w.zoom});
        ++widgets_;
        if (w.blocks && w.raycaster)
            hits_.push_back({screen, w.receiver, w.interactable && control->interactable, w.touchOnly});
    }
    for (const auto& c : g.components()) {
        const TypeInfo& type = c->type();
        if (!c->enabled() || !type.isA(t.graphic)) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        ++widgets_;
        UIDrawItem item;
        item.kind = kindOf(type);
        item.rect = screen;
        item.color = graphic->color;
        item.color.a *= w.alpha;
        item.scale = w.scale * w.zoom;
        item.graphic = graphic;
        draw_.push_back(item);
        if (graphic->raycastTarget && w.blocks && w.raycaster) {
            const bool accepts = w.receiver >= 0 && w.interactable && receivers_[w.receiver].raw->interactable;
            hits_.push_back({screen, w.receiver, accepts, w.touchOnly});
        }
    }
    for (std::size_t i = 0; i < g.childCount(); ++i) walk(*g.child(i), local, w);
}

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

bool UIService::pointerDown(int pointerId, glm::vec2 position) {
    if (pointerId >= 0) fingerSeen_ = true;
    if (captureOf(pointerId)) pointerUp(pointerId, position); // a lost release
    update();
    const std::vector<HitCandidate>& hits = hitsFor(pointerId);
    if (HitTester::top(hits, position.x, position.y) < 0) return false;
    const int r = HitTester::pick(hits, position.x, position.y);
    Selectable* s = r >= 0 ? receivers_[r].control.get() : nullptr;
    if (!s || !s->acceptsInput()) return true;
    captures_.push_back({pointerId, receivers_[r].control, position, position, receivers_[r].scale});
    s->pointerPressed();
    s->onPointerDown({pointerId, position, position, {0.0f, 0.0f}, receivers_[r].scale});
    return true;
}

void UIService::pointerMove(int pointerId, glm::vec2 position) {
    Capture* c = captureOf(pointerId);
    if (!c) return;
    Selectable* s = c->control.get();
    const PointerEvent e{pointerId, position, c->pressPosition, position - c->lastPosition, c->scale};
    c->lastPosition = position;
    // A control hidden under the finger hears no more of it.
    if (s && s->isActiveAndEnabled()) s->onPointerDrag(e);
}

void UIService::pointerUp(int pointerId, glm::vec2 position) {
    Capture* found = captureOf(pointerId);
    if (!found) return;
    const Capture c = *found;
    std::erase_if(captures_, [pointerId](const Capture& k) { return k.pointerId == pointerId; });
    Selectable* s = c.control.get();
    if (!s) return;
    const PointerEvent e{pointerId, position, c.pressPosition, position - c.lastPosition, c.scale};
    s->pointerReleased();
    if (!s->isActiveAndEnabled()) return;
    s->onPointerUp(e);
    if (!c.control) return; // the release handler may have destroyed it
    const int r = pickReceiver(position, pointerId);
    if (r >= 0 && receivers_[r].control == c.control && s->acceptsInput()) s->onPointerClick(e);
}

void UIService::tap(glm::vec2 position, int pointerId) {
    pointerDown(pointerId, position);
    pointerUp(pointerId, position);
}

void UIService::releaseAll() {
    const std::vector<Capture> held = captures_;
    for (const Capture& c : held) pointerUp(c.pointerId, c.lastPosition);
}

void UIService::sceneUnloading(Scene&) {
    for (const Capture& c : captures_)
        if (Selectable* s = c.control.get()) s->pointerReleased();
    captures_.clear();
    draw_.clear();
    hits_.clear();
    receivers_.clear();
    canvases_.clear();
}

void UIService::buttonClicked() {
    if (engine_ == nullptr || clickClip_.empty() || (clicksHeard_ && !clicksHeard_())) return;
    if (auto* audio = engine_->findService<AudioService>()) audio->playInterface(clickClip_);
}

} // namespace gw
