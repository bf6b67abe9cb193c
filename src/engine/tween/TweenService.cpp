/*
 * Keeps the running tweens in a list and advances them once per frame by the engine clock.
 * Starting a tween fills an Active record, with callback names already resolved to methods;
 * afterInvokes() then steps each record, which writes a rotation or calls the owner. Callbacks run
 * in the middle of that loop and may start or stop tweens, so ending a tween only sets its dead
 * flag, new tweens wait in incoming_, and both lists are tidied after the loop.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

#include <algorithm>
#include <array>
#include <string>

namespace gw {

namespace {

enum class Role { Update, Complete };

const char* roleName(Role role) { return role == Role::Update ? "per-step callback" : "completion callback"; }

bool fits(const MethodInfo& m, Role role) {
    if (role == Role::Complete) return m.params.empty();
    // This tests conversion, not an exact type: a parameter that is not a float still fits if a
    // float Value converts to it.
    return m.params.size() == 1 && Value(0.0f).canConvertTo(m.params[0]);
}

// The owner's published method `name`, or nullptr (logged) when it is missing or does not fit.
const MethodInfo* resolve(const Component& owner, const GameObject& target, const std::string& name, Role role) {
    // An empty name means that no callback was asked for, so nothing is logged.
    if (name.empty()) return nullptr;
    const MethodInfo* m = owner.type().findMethod(name);
    if (!m) {
        Log::error("tween on '{}': {} has no method '{}' for its {}; the call is skipped", target.name(),
                   owner.type().name, name, roleName(role));
        return nullptr;
    }
    if (!fits(*m, role)) {
        Log::error("tween on '{}': {}.{} cannot be its {} (it needs {}); the call is skipped", target.name(),
                   owner.type().name, m->signature(), roleName(role), role == Role::Update ? "(float)" : "()");
        return nullptr;
    }
    return m;
}

} // namespace

TweenService::TweenService(Engine& engine) : engine_(engine) {}

// Includes incoming_, so a tween started by a callback can be stopped in the same frame, before it
// has joined the main list.
void TweenService::forEach(auto&& f) {
    for (Active& t : tweens_) f(t);
    for (Active& t : incoming_) f(t);
}

TweenHandle TweenService::add(Active tween) {
    tween.handle = nextHandle_++;
    tween.startFrame = engine_.clock().frameCount();
    // Copied out first because the record is moved into a list below. During a step that list is
    // incoming_: growing tweens_ could reallocate it and invalidate the reference that step()
    // still holds.
    const TweenHandle handle = tween.handle;
    (stepping_ ? incoming_ : tweens_).push_back(std::move(tween));
    return handle;
}

TweenHandle TweenService::valueTo(Component& owner, GameObject& target, const ValueTweenArgs& args) {
    Active t;
    t.kind = Kind::Value;
    t.target = Ref<GameObject>(&target);
    t.owner = Ref<Component>(&owner);
    t.track = TweenTrack(args.from, args.to, args.seconds, args.ease);
    t.time = args.time;
    t.onUpdate = resolve(owner, target, args.onUpdate, Role::Update);
    t.onComplete = resolve(owner, target, args.onComplete, Role::Complete);
    return add(std::move(t));
}

TweenHandle TweenService::punchRotation(GameObject& target, glm::vec3 amountDegrees, float seconds, TweenTime time) {
    // One punch per object: a new one starts from rest, not from the middle of a swing.
    forEach([&](Active& t) {
        if (!t.dead && t.kind == Kind::Punch && t.target.get() == &target) {
            // Must happen before localRotation() is read below, or the half-swung pose would be
            // stored as the new rest rotation.
            restPunch(t);
            t.dead = true;
        }
    });
    Active t;
    t.kind = Kind::Punch;
    t.target = Ref<GameObject>(&target);
    // The track only supplies the timing here: step() passes its uneased progress to punchCurve,
    // which shapes the swing.
    t.track = TweenTrack(0.0f, 1.0f, seconds, Ease::Linear);
    t.time = time;
    t.punchAmount = amountDegrees;
    t.restRotation = target.transform().localRotation();
    return add(std::move(t));
}

void TweenService::stop(GameObject& target) {
    forEach([&](Active& t) {
        if (t.dead || t.target.get() != &target) return;
        if (t.kind == Kind::Punch) restPunch(t);
        t.dead = true;
    });
}

void TweenService::stop(TweenHandle handle) {
    forEach([&](Active& t) {
        if (t.dead || t.handle != handle) return;
        if (t.kind == Kind::Punch) restPunch(t);
        t.dead = true;
    });
}

bool TweenService::isRunning(TweenHandle handle) const {
    // A tween whose target is gone counts as ended at once, even before the next step has flagged
    // it.
    auto match = [&](const Active& t) { return !t.dead && t.handle == handle && t.target.alive(); };
    return std::any_of(tweens_.begin(), tweens_.end(), match) || std::any_of(incoming_.begin(), incoming_.end(), match);
}

std::size_t TweenService::countOn(const GameObject& target) const {
    auto match = [&](const Active& t) { return !t.dead && t.target.get() == &target; };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), match) +
                                    std::count_if(incoming_.begin(), incoming_.end(), match));
}

std::size_t TweenService::activeCount() const {
    auto live = [](const Active& t) { return !t.dead && t.target.alive(); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(incoming_.begin(), incoming_.end(), live));
}

void TweenService::restPunch(Active& t) {
    if (GameObject* go = t.target.get()) go->transform().setLocalRotation(t.restRotation);
}

void TweenService::callUpdate(Active& t) {
    if (!t.onUpdate) return;
    Component* owner = t.owner.get();
    if (!owner) return;
    const std::array<Value, 1> args{Value(t.track.value())};
    std::string error;
    // A failed call is logged but does not end the tween; the next step calls the method again.
    if (!t.onUpdate->call(*owner, args, error)) {
        Log::error("tween on '{}': {}.{} failed: {}", owner->name(), owner->type().name, t.onUpdate->name, error);
    }
}

void TweenService::callComplete(Active& t) {
    if (!t.onComplete) return;
    Component* owner = t.owner.get();
    if (!owner) return;
    std::string error;
    if (!t.onComplete->call(*owner, {}, error)) {
        Log::error("tween on '{}': {}.{} failed: {}", owner->name(), owner->type().name, t.onComplete->name, error);
    }
}

bool TweenService::step(Active& t, int64_t scaledNs, int64_t realNs) {
    GameObject* target = t.target.get();
    if (!target || target->isDestroyRequested()) return false;
    // Punch tweens are created without an owner, so this test applies to value tweens only.
    if (t.kind == Kind::Value && !t.owner.alive()) return false;
    // A tween started on frame 10 is left alone for the rest of that frame and first advances on
    // frame 11.
    if (t.startFrame == engine_.clock().frameCount()) return true;
    // Returns before advancing, so the elapsed time is kept and the tween resumes where it paused
    // once the target is active again.
    if (!target->activeInHierarchy()) return true;

    const int64_t deltaNs = t.time == TweenTime::Real ? realNs : scaledNs;
    // A frozen clock leaves the tween exactly as it was: no step, no call.
    if (deltaNs <= 0 && !t.track.finished()) return true;
    // A track of zero duration is finished from the start, so it gets here even with a delta of 0
    // and ends on this step.
    const bool ended = t.track.advance(deltaNs);
    if (t.kind == Kind::Punch) {
        const glm::vec3 offset = t.punchAmount * punchCurve(t.track.progress());
        // The offset is applied to the stored rest rotation, not the current one, so swings do not
        // add up from frame to frame. At progress 0.1 the curve gives 0.81, so an amount of 100
        // about x tilts by 81 degrees. The last step writes the rest rotation itself, without
        // rounding error.
        target->transform().setLocalRotation(ended ? t.restRotation : t.restRotation * Transform::fromEuler(offset));
        return !ended;
    }
    // On the last step the track's value is exactly its end value, so the owner receives that
    // before the completion call.
    callUpdate(t);
    // The per-step call may have stopped this tween or destroyed its owner.
    if (t.dead) return false;
    if (ended) {
        // Set before the call, so code run by the completion callback already finds this tween
        // ended and stop() passes over it.
        t.dead = true;
        callComplete(t);
        return false;
    }
    return true;
}

void TweenService::afterInvokes() {
    const Clock& clock = engine_.clock();
    const int64_t scaledNs = clock.deltaNs();
    const int64_t realNs = clock.unscaledDeltaNs();

    stepping_ = true;
    // Index loop: callbacks may stop tweens (flags only); new ones go to incoming_.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead) continue;
        if (!step(tweens_[i], scaledNs, realNs)) tweens_[i].dead = true;
    }
    stepping_ = false;

    // Erasing moves records, so it waits until no step is running. Tweens started during the loop
    // join afterwards, except those already stopped.
    std::erase_if(tweens_, [](const Active& t) { return t.dead; });
    for (Active& t : incoming_) {
        if (!t.dead) tweens_.push_back(std::move(t));
    }
    incoming_.clear();
}

// Drops the records as they are: no completion calls, and punched objects are not put back at
// rest.
void TweenService::shutdown() {
    tweens_.clear();
    incoming_.clear();
}

} // namespace gw
