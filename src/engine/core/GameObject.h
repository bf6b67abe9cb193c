#pragma once
// GameObject: a named node of a scene with a Transform, ordered children and components.
// Owned by its parent, or by its scene when it is a root. Destroy() takes effect at the
// end of the frame; a Ref to it reads empty from then on.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Scene;
class TypeInfo;
struct TemplateRef;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31; others are refused with a log line

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Moves this object under `parent` (nullptr: a root of its scene), last among its children.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    Scene* scene() const { return scene_; }
    GameObject* root();

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(addComponent(std::make_unique<T>()));
    }
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `method` on every component whose type publishes it; false when none does.
    bool SendMessage(std::string_view method, std::span<const Value> args = {});

    // Lookups over every loaded scene, scenes in load order, depth first.
    static Ref<GameObject> Find(std::string_view name);           // active objects only
    static Ref<GameObject> FindWithTag(std::string_view tag);     // active objects only
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    // Internal: building, waking and tearing down (scene loader, Engine).
    Component* addComponent(std::unique_ptr<Component> component);
    GameObject* addChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> detachChild(GameObject* child);
    void setSceneRecursive(Scene* scene);
    void setActiveSelfSilently(bool active) { activeSelf_ = active; }
    void wake();                    // Awake + OnEnable of active components, hierarchy order
    void runDisable();              // OnDisable of live components, children first... then self
    void runDestroy();              // OnDestroy of every component, stops routines and calls
    std::unique_ptr<Component> removeComponent(Component* component);

private:
    void activate();
    void deactivate();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool woken_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Makes a copy of a template (assets/templates/NAME.json), woken and placed in the active
// scene (or under `parent`). Empty when the template cannot be built (logged).
Ref<GameObject> Instantiate(const TemplateRef& templ, glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr);
Ref<GameObject> Instantiate(const TemplateRef& templ, GameObject* parent = nullptr);
// Copies a live object with its children and components, references inside it remapped.
Ref<GameObject> Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr);
// Destroys an object or a component at the end of the frame, or `delaySeconds` of scaled
// time later.
void Destroy(Object* target, float delaySeconds = 0.f);
template <class T>
void Destroy(const Ref<T>& target, float delaySeconds = 0.f) { Destroy(target.get(), delaySeconds); }
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- template members ----

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
    return {};
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return {};
    if (Ref<T> r = GetComponent<T>()) return r;
    for (const auto& c : children_)
        if (Ref<T> r = c->GetComponentInChildren<T>(includeInactive)) return r;
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(Ref<T>(t));
    for (const auto& c : children_) {
        auto sub = c->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (Ref<T> r = g->GetComponent<T>()) return r;
    return {};
}

template <class T>
Ref<T> Component::GetComponent() const { return owner_ ? owner_->GetComponent<T>() : Ref<T>(); }

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : Ref<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>{};
}

} // namespace gw
