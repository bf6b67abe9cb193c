#pragma once
// snowman: a hidden trap. Every frame it swings toward targetObj about the vertical axis
// (interpolating 5 × frame time of the way, scaled time), pops up when its first renderer
// is on screen and targetObj is within seeDistance, and hides again only when it is both
// off screen and farther than seeDistance. While shown, a collider named "colSuspension"
// entering its trigger makes it explode: it switches itself off, an exploderObj copy
// appears at its place and its object is destroyed.
//
// A snowman does not re-arm: it explodes once and is gone. reset() shows what re-arming
// would be (switched on, hidden, the "snowman_hide" state); it is published for scene
// events and scripts, not scheduled after the explosion.
//
// Animation (first Animator among its children, itself included): bool "hidden", state
// "snowman_hide". Scene fields: "targetObj", "seeDistance" (metres), "exploderObj"
// (template), "behaviour" ("hidden" or "idle"), "n", "isVisible". Published methods:
// faceTarget(), explode(vector), reset().

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace gw {

class Animator;
class Collider;

class snowman : public Component {
    GW_COMPONENT(snowman, Component)
public:
    static void describe(TypeBuilder<snowman>& t);

    static constexpr float kTurnRate = 5.f;  // fraction of the way per second, scaled time
    static constexpr const char* kHidden = "hidden";
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kTriggerName = "colSuspension";

    Ref<GameObject> targetObj;
    float seeDistance = 60.f;     // metres
    TemplateRef exploderObj;
    Ref<Animator> anim;
    std::string behaviour = kHidden;
    float n = 0.f;                // metres to targetObj this frame
    bool isVisible = false;       // its first renderer is on screen this frame

    void faceTarget();
    void explode(glm::vec3 colPos);
    void reset();

    void OnTriggerEnter(Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void updateShown();
    void setHidden(bool hidden);
    bool exploded_ = false;
};

} // namespace gw
