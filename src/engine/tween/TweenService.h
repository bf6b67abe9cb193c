#pragma once
// TweenService: runs every tween of the engine. Tweens step once per frame in
// afterInvokes(), after the delayed calls and before LateUpdate.
//
// A tween belongs to a target object ("the tweens of an object", which stop() ends) and,
// for value tweens, to the component that started it, whose published methods receive the
// callbacks. A tween started during a frame takes its first step on the next frame, so a
// 1 s tween started on frame 0 ends on frame 60 of a 60 Hz run, like a 1 s delayed call.
// A tween whose target or owner is destroyed ends silently; while its target is inactive it
// waits. Callback names are checked when the tween starts: an unknown name (or one whose
// parameters do not fit) is logged with the object, type and name, and that callback is
// skipped; the tween still runs.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenTrack.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace gw {

class Component;
class Engine;
class GameObject;
struct MethodInfo;

using TweenHandle = uint64_t; // 0 is never a tween

class TweenService : public EngineService {
public:
    explicit TweenService(Engine& engine);

    // A value tween on `target`, calling back `owner`.
    TweenHandle valueTo(Component& owner, GameObject& target, const ValueTweenArgs& args);
    // A rotation punch of `target`: its local rotation swings by up to `amountDegrees`
    // (Euler x, y, z) and comes back to where it was when the punch started. A new punch on
    // an object that is still shaking first puts it back at rest.
    TweenHandle punchRotation(GameObject& target, glm::vec3 amountDegrees, float seconds,
                              TweenTime time = TweenTime::Scaled);

    // Ends every tween of `target` at once, without completion calls. A punch stopped this
    // way puts the object back at rest.
    void stop(GameObject& target);
    void stop(TweenHandle handle);
    bool isRunning(TweenHandle handle) const;
    std::size_t countOn(const GameObject& target) const;
    std::size_t activeCount() const;

    void afterInvokes() override;
    void shutdown() override;

private:
    enum class Kind { Value, Punch };
    struct Active {
        TweenHandle handle = 0;
        Kind kind = Kind::Value;
        Ref<GameObject> target;
        Ref<Component> owner;
        TweenTrack track;
        TweenTime time = TweenTime::Scaled;
        const MethodInfo* onUpdate = nullptr;
        const MethodInfo* onComplete = nullptr;
        glm::vec3 punchAmount{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        int64_t startFrame = 0; // frame it started on: first step on the next frame
        bool dead = false;
    };

    TweenHandle add(Active tween);
    // Returns false once the tween has ended.
    bool step(Active& tween, int64_t scaledNs, int64_t realNs);
    void callUpdate(Active& tween);
    void callComplete(Active& tween);
    void restPunch(Active& tween);
    void forEach(auto&& f);

    Engine& engine_;
    std::vector<Active> tweens_;
    std::vector<Active> incoming_; // started while stepping
    bool stepping_ = false;
    TweenHandle nextHandle_ = 1;
};

} // namespace gw
