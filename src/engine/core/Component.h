#pragma once
// Component: behaviour attached to a GameObject.
//
// Lifecycle (see Engine.h for where each runs in the frame):
//   Awake      once, when the object is first active after its scene or template copy is
//              built whole (every object made, every reference resolved), in hierarchy order
//   OnEnable   after Awake, and whenever it becomes active and enabled again
//   Start      once, before its first Update
//   FixedUpdate / Update / LateUpdate / OnGUI   each frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before it is destroyed)
//   OnDestroy  once, when it is destroyed at the end of the frame
// Deactivating the object (not merely disabling the component) destroys its routines.
//
// A component type is one class plus one description:
//   class Spinner : public Component {
//       GW_COMPONENT(Spinner, Component)
//   public:
//       static void describe(TypeBuilder<Spinner>& t);   // fields and methods it publishes
//       float speed = 90.f;
//   protected:
//       void Update() override;
//   };
//   GW_REGISTER_COMPONENT(Spinner)   // in the .cpp, inside the namespace of the class

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Collider;
class GameObject;
class Transform;
template <class T>
class TypeBuilder;

#define GW_COMPONENT(Self, Base)                                                   \
public:                                                                            \
    using Super = Base;                                                            \
    static const ::gw::TypeInfo& staticType();                                     \
    const ::gw::TypeInfo& type() const override { return Self::staticType(); }     \
                                                                                   \
private:

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    static const TypeInfo& staticType();
    virtual const TypeInfo& type() const { return staticType(); }
    static void describe(TypeBuilder<Component>& t);

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    // Delayed calls by method name, in scaled time (see Scheduler.h).
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float firstSeconds, float everySeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Routines (see Routine.h). A named routine can be stopped by name.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    // Starts the published routine method `method` (no parameters), named after it.
    RoutineHandle StartCoroutine(std::string_view method);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls a published method by name with arguments; false (logged) when it does not fit.
    bool CallMethod(std::string_view method, std::span<const Value> args = {});

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics callbacks; the physics service calls them.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    // Application pause (focus lost, minimised) and resume.
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // on the engine's update list (OnEnable ran, OnDisable not yet)
    bool destroyed_ = false;  // OnDestroy ran
};

} // namespace gw

// The template members of Component are defined after GameObject, in GameObject.h.
#include "engine/core/GameObject.h"
