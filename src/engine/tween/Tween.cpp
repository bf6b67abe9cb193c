/*
 * Thin static layer over the tween service: the tween calls look up the TweenService of the
 * current engine each time and keep no state here, so an engine must be current when they run. The
 * path helpers need no service; they combine pointOnPath with the transforms of objects.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/CatmullRom.h"

namespace gw {

namespace {
TweenService& tweens() { return Engine::current().service<TweenService>(); }
} // namespace

TweenHandle Tween::ValueTo(Component& owner, const ValueTweenArgs& args) {
    GameObject* go = owner.gameObject();
    // Without a game object there is nothing to run the tween on, so the caller gets 0, which is
    // never a valid handle.
    if (!go) return 0;
    return tweens().valueTo(owner, *go, args);
}

TweenHandle Tween::ValueTo(Component& owner, GameObject& target, const ValueTweenArgs& args) {
    return tweens().valueTo(owner, target, args);
}

TweenHandle Tween::PunchRotation(GameObject& target, glm::vec3 amountDegrees, float seconds, TweenTime time) {
    return tweens().punchRotation(target, amountDegrees, seconds, time);
}

void Tween::Stop(GameObject& target) { tweens().stop(target); }

void Tween::Stop(TweenHandle handle) { tweens().stop(handle); }

std::size_t Tween::Count(const GameObject& target) { return tweens().countOn(target); }

glm::vec3 Tween::PointOnPath(std::span<const glm::vec3> points, float t) { return pointOnPath(points, t); }

void Tween::PutOnPath(GameObject& object, std::span<const glm::vec3> points, float t) {
    if (points.empty()) return;
    object.transform().setPosition(pointOnPath(points, t));
}

std::vector<glm::vec3> Tween::PathPoints(std::span<const Ref<GameObject>> markers) {
    std::vector<glm::vec3> points;
    points.reserve(markers.size());
    for (const Ref<GameObject>& m : markers) {
        // Markers whose object is gone are left out, so the result can be shorter than the list:
        // live, gone, live gives two points.
        if (GameObject* go = m.get()) points.push_back(go->transform().position());
    }
    return points;
}

} // namespace gw
