/*
 * Gives components their enable switch, their lookups through the owning GameObject and their
 * calls by method name. setEnabled drives Awake, OnEnable and OnDisable and keeps the Engine's
 * live list in step with live_, while delayed calls and routine starts go to the current Engine's
 * scheduler and routine runner together with this component. Method names are resolved through
 * type(), so they reach what the concrete class published.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

const TypeInfo& Component::staticType() {
    // Built once, on the first call, so the returned reference stays valid and ClassDB can tell
    // types apart by address.
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Component";
        TypeBuilder<Component> b(t);
        describe(b);
        return t;
    }();
    return info;
}

void Component::describe(TypeBuilder<Component>& t) {
    t.field("enabled", &Component::enabled_);
}

Component::~Component() {
    // The live list holds raw pointers, so a component that dies while live must leave it, or the
    // next pass would call through a dangling one. The engine may be gone by then, hence the null
    // check.
    if (live_)
        if (Engine* e = Engine::currentOrNull()) e->componentDisabled(this);
}

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const {
    // A reference is returned, so a component without an owner needs an empty string that outlives
    // the call.
    static const std::string none;
    return owner_ ? owner_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return owner_ ? owner_->tag() : none;
}

bool Component::CompareTag(std::string_view t) const { return owner_ && owner_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag has changed by now even if nothing runs; GameObject::wake reads it when the object
    // becomes active.
    if (!owner_ || !owner_->scene() || !owner_->activeInHierarchy() || destroyed_) return;
    Engine& engine = Engine::current();
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Awake may have disabled this component or made it live through a nested call, so both
        // flags are read again.
        if (enabled_ && !live_) {
            engine.componentEnabled(this);
            OnEnable();
        }
    } else if (live_) {
        engine.componentDisabled(this);
        OnDisable();
    }
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    Engine::current().scheduler().invoke(*this, method, delaySeconds);
}

void Component::InvokeRepeating(std::string_view method, float firstSeconds, float everySeconds) {
    Engine::current().scheduler().invokeRepeating(*this, method, firstSeconds, everySeconds);
}

void Component::CancelInvoke() { Engine::current().scheduler().cancelAll(*this); }
void Component::CancelInvoke(std::string_view method) { Engine::current().scheduler().cancel(*this, method); }
bool Component::IsInvoking() const { return Engine::current().scheduler().isInvoking(*this); }
bool Component::IsInvoking(std::string_view method) const { return Engine::current().scheduler().isInvoking(*this, method); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Engine::current().routines().start(*this, std::move(routine));
}

RoutineHandle Component::StartCoroutine(std::string name, Routine routine) {
    return Engine::current().routines().start(*this, std::move(routine), std::move(name));
}

RoutineHandle Component::StartCoroutine(std::string_view method) {
    const MethodInfo* m = type().findMethod(method);
    if (!m || !m->startsRoutine || !m->params.empty()) {
        Log::error("StartCoroutine: {} on '{}' has no routine '{}' without parameters", type().name, name(), method);
        return {};
    }
    std::string error;
    RoutineRunner& runner = Engine::current().routines();
    // The call gives no handle back, so a start is noticed by the id moving: 7 before and 8 after
    // yields handle 8, while an unchanged id yields an empty handle.
    const uint64_t before = runner.lastStartedId();
    m->call(*this, {}, error);
    return runner.lastStartedId() != before ? RoutineHandle{runner.lastStartedId()} : RoutineHandle{};
}

void Component::StopCoroutine(std::string_view name) { Engine::current().routines().stopNamed(*this, name); }
void Component::StopCoroutine(RoutineHandle handle) { Engine::current().routines().stop(handle.id); }
void Component::StopAllCoroutines() { Engine::current().routines().stopAll(*this); }

bool Component::CallMethod(std::string_view method, std::span<const Value> args) {
    const MethodInfo* m = type().findMethod(method);
    if (!m) {
        Log::error("{} on '{}' has no method '{}'", type().name, name(), method);
        return false;
    }
    std::string error;
    if (!m->call(*this, args, error)) {
        Log::error("{}.{} on '{}': {}", type().name, m->signature(), name(), error);
        return false;
    }
    return true;
}

} // namespace gw
