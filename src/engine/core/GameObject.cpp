/*
 * Owns a tree of objects with their components and turns changes of activity into component
 * callbacks. SetActive, SetParent and addComponent test activity through the whole parent chain,
 * then wake or deactivate as needed; wake goes parent before child, runs Awake once and makes
 * enabled components live. Destruction comes from the Engine, which calls runDisable and then
 * runDestroy before it detaches and frees the object. Ownership runs down through unique_ptr, with
 * raw parent_, owner_ and scene_ pointers leading back. The searches walk the loaded scenes depth
 * first.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace gw {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it points at.
    children_.clear();
    components_.clear();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("GameObject '{}': layer {} is outside 0..31; kept {}", name_, layer, layer_);
        return;
    }
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    // Under an inactive parent both values are false, so just the flag changes and callbacks wait
    // until the parent wakes.
    if (!scene_ || wasActive == isActive) return;
    if (isActive) activate();
    else deactivate();
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

void GameObject::activate() { wake(); }

void GameObject::wake() {
    if (!activeInHierarchy() || isDestroyRequested()) return;
    Engine& engine = Engine::current();
    // From here on addComponent wakes a new component at once instead of leaving it to this pass.
    woken_ = true;
    // Index loops: a component's Awake may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Set before the call, so an Awake that causes a nested wake does not run twice.
            c->awoken_ = true;
            c->Awake();
            // Awake may have deactivated this object or an ancestor; going on would enable
            // components of an inactive object.
            if (!activeInHierarchy()) return;
        }
        if (c->enabled_ && !c->live_) {
            engine.componentEnabled(c);
            c->OnEnable();
            if (!activeInHierarchy()) return;
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        if (child->activeSelf_) child->wake();
        if (!activeInHierarchy()) return;
    }
}

void GameObject::deactivate() {
    Engine& engine = Engine::current();
    for (auto& c : components_) {
        // Routines stop for disabled components too, while delayed calls are left in the
        // scheduler.
        engine.routines().stopAll(*c);
        if (c->live_) {
            // Taken off the live list first, so live_ is already false if OnDisable changes the
            // enabled state.
            engine.componentDisabled(c.get());
            c->OnDisable();
        }
    }
    for (auto& child : children_)
        if (child->activeSelf_) child->deactivate();
}

void GameObject::runDisable() {
    if (activeInHierarchy() && scene_) deactivate();
}

void GameObject::runDestroy() {
    Engine& engine = Engine::current();
    // Children hear OnDestroy before their parent's components do.
    for (auto& child : children_) child->runDestroy();
    for (auto& c : components_) {
        engine.routines().stopAll(*c);
        engine.scheduler().cancelAll(*c);
        if (c->live_) engine.componentDisabled(c.get());
        // OnDestroy pairs with Awake: a component that never woke gets none.
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Refuses a cycle: walking up from the new parent must not meet this object.
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) {
            Log::error("SetParent: '{}' cannot become a child of its own descendant '{}'", name_, newParent->name_);
            return;
        }
    // World values are read while the old parent still counts; after the detach they would be
    // worked out without it.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> self;
    if (parent_) self = parent_->detachChild(this);
    else if (scene_) self = scene_->detachRoot(this);
    if (!self) {
        Log::error("SetParent: '{}' is not owned by a scene or a parent", name_);
        return;
    }
    if (newParent) {
        newParent->addChild(std::move(self));
    } else {
        Scene* target = scene_ ? scene_ : Engine::current().scenes().activeScene();
        if (target) target->addRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        glm::vec3 parentScale = newParent ? newParent->transform().lossyScale() : glm::vec3(1.f);
        // Local scale is world scale over the parent's: 6 under a parent of 2 becomes 3. The floor
        // avoids division by zero.
        transform_.setLocalScale(scale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    const bool isActive = activeInHierarchy();
    // Moving between active and inactive parents fires the callbacks as SetActive would; with the
    // same activity on both sides nothing runs.
    if (scene_ && wasActive != isActive) {
        if (isActive) activate();
        else deactivate();
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::error("AddComponent: type {} cannot be made (abstract)", type.name);
        return nullptr;
    }
    return addComponent(std::unique_ptr<Component>(type.create()));
}

Component* GameObject::addComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // Live objects wake a new component at once; objects being built wake with their copy.
    if (scene_ && woken_ && activeInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have disabled or destroyed the component or deactivated the object, so all of
        // it is tested again.
        if (c->enabled_ && !c->live_ && activeInHierarchy() && !c->destroyed_) {
            Engine::current().componentEnabled(c);
            c->OnEnable();
        }
    }
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->type().isA(type)) return c.get();
    return nullptr;
}

std::unique_ptr<Component> GameObject::removeComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> out = std::move(*it);
    components_.erase(it);
    return out;
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
    GameObject* c = child.get();
    c->parent_ = this;
    // The whole subtree takes this object's scene, but nothing is woken here; SetParent does that
    // after the move.
    c->setSceneRecursive(scene_);
    children_.push_back(std::move(child));
    return c;
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    // scene_ is left as it was, which lets SetParent put the object among the roots of the same
    // scene.
    out->parent_ = nullptr;
    return out;
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

bool GameObject::SendMessage(std::string_view method, std::span<const Value> args) {
    bool any = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->type().findMethod(method)) {
            // True means a component publishes the method, even if the call itself fails and is
            // logged.
            any = true;
            c->CallMethod(method, args);
        }
    }
    return any;
}

namespace {
template <class Pred>
GameObject* findDepthFirst(GameObject* g, Pred& pred) {
    // An inactive or dying object hides its whole subtree, so a child below it is not found even
    // if switched on.
    if (!g->activeSelf() || g->isDestroyRequested()) return nullptr;
    if (pred(*g)) return g;
    for (std::size_t i = 0; i < g->childCount(); ++i)
        if (GameObject* r = findDepthFirst(g->child(i), pred)) return r;
    return nullptr;
}

template <class Pred>
GameObject* findInScenes(Pred pred) {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    for (Scene* s : e->scenes().loadedScenes())
        for (const auto& root : s->roots())
            if (GameObject* r = findDepthFirst(root.get(), pred)) return r;
    return nullptr;
}

void collectWithTag(GameObject* g, std::string_view tag, std::vector<Ref<GameObject>>& out) {
    if (!g->activeSelf() || g->isDestroyRequested()) return;
    if (g->CompareTag(tag)) out.push_back(Ref<GameObject>(g));
    for (std::size_t i = 0; i < g->childCount(); ++i) collectWithTag(g->child(i), tag, out);
}
}  // namespace

// The first match in scene, root and depth-first order wins when names repeat.
Ref<GameObject> GameObject::Find(std::string_view name) {
    return Ref<GameObject>(findInScenes([&](const GameObject& g) { return g.name() == name; }));
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return Ref<GameObject>(findInScenes([&](const GameObject& g) { return g.CompareTag(tag); }));
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    Engine* e = Engine::currentOrNull();
    if (!e) return out;
    for (Scene* s : e->scenes().loadedScenes())
        for (const auto& root : s->roots()) collectWithTag(root.get(), tag, out);
    return out;
}

void Destroy(Object* target, float delaySeconds) {
    if (!target) return;
    Engine& e = Engine::current();
    // Due in scaled time: at 5 s a delay of 2 means 7 s, and a negative delay counts as 0. Even
    // with no delay the request waits for processDestroys near the end of a frame, so the object
    // still exists when this returns.
    e.requestDestroy(target, e.clock().scaledNs() + secondsToNs(std::max(0.f, delaySeconds)));
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine::current().scenes().keepAcrossLoads(object);
}

} // namespace gw
