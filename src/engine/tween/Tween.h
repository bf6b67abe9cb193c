#pragma once
// Tween: the static face of the current engine's TweenService, plus path helpers.
//
//   ValueTweenArgs a;                       // armor countdown, scaled time
//   a.from = 1; a.to = 0; a.seconds = 5 * level;
//   a.onUpdate = "UpdateArmor"; a.onComplete = "armorend";
//   Tween::ValueTo(*this, a);
//
//   Tween::PunchRotation(*target, {100, 0, 0}, 1.5f);  // shake about x, back at rest after 1.5 s

#include "engine/core/Ref.h"
#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenService.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace gw {

class Component;
class GameObject;

class Tween {
public:
    // A value tween on the owner's own object.
    static TweenHandle ValueTo(Component& owner, const ValueTweenArgs& args);
    // A value tween on another object (stopped with that object's tweens).
    static TweenHandle ValueTo(Component& owner, GameObject& target, const ValueTweenArgs& args);
    static TweenHandle PunchRotation(GameObject& target, glm::vec3 amountDegrees, float seconds,
                                     TweenTime time = TweenTime::Scaled);
    static void Stop(GameObject& target);
    static void Stop(TweenHandle handle);
    static std::size_t Count(const GameObject& target);

    // The point at progress t (0..1) on the smooth path through `points` (see CatmullRom.h).
    static glm::vec3 PointOnPath(std::span<const glm::vec3> points, float t);
    // Moves `object` (world position) to progress t on the path.
    static void PutOnPath(GameObject& object, std::span<const glm::vec3> points, float t);
    // World positions of the live objects of a list of path markers, in order.
    static std::vector<glm::vec3> PathPoints(std::span<const Ref<GameObject>> markers);
};

} // namespace gw
