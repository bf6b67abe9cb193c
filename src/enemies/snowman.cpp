/*
 * Runs a trap that turns toward targetObj, shows or hides itself and explodes on contact. Update
 * first refreshes isVisible and n, which updateShown() then reads to change behaviour and the
 * animator's "hidden" flag together. OnTriggerEnter() acts on that same behaviour, so a hidden
 * snowman ignores contact.
 */
#include "enemies/snowman.h"

#include "enemies/SeenByCamera.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(snowman)

void snowman::describe(TypeBuilder<snowman>& t) {
    t.field("targetObj", &snowman::targetObj)
        .field("seeDistance", &snowman::seeDistance)
        .field("exploderObj", &snowman::exploderObj)
        .field("anim", &snowman::anim)
        .field("behaviour", &snowman::behaviour)
        .field("n", &snowman::n)
        .field("isVisible", &snowman::isVisible)
        .method("faceTarget", &snowman::faceTarget)
        .method("explode", &snowman::explode)
        .method("reset", &snowman::reset);
}

void snowman::Start() {
    anim = GetComponentInChildren<Animator>();
    if (!targetObj) Log::warning("snowman on '{}': no targetObj; it stays hidden", name());
}

void snowman::Update() {
    Ref<MeshRenderer> body = GetComponentInChildren<MeshRenderer>();
    // Without a renderer this is false, so the snowman can't pop up.
    isVisible = body && SeenByCamera::isSeen(*body);
    if (!targetObj) return;
    n = glm::distance(transform().position(), targetObj->transform().position());
    faceTarget();
    updateShown();
}

void snowman::faceTarget() {
    if (!targetObj) return;
    Transform& self = transform();
    // LookAt overwrites the rotation, so the starting one is kept for the slerp.
    const glm::quat before = self.rotation();
    self.LookAt(targetObj->transform().position());
    // A frame of 0.02 s gives a step of 0.1. One of 0.3 s would give 1.5 and is cut to 1, so a
    // slow frame can't swing past the target.
    const float step = std::clamp(kTurnRate * Time::deltaTime(), 0.f, 1.f);
    self.setRotation(glm::slerp(before, self.rotation(), step));
    // Drops pitch and roll, so a target higher or lower doesn't tilt the snowman.
    self.setEulerAngles({0.f, self.eulerAngles().y, 0.f});
}

void snowman::updateShown() {
    // Showing needs both conditions and hiding needs both to fail, which prevents flicker at the
    // border. With seeDistance 60, a shown snowman at 50 m stays up when it leaves the screen, and
    // at 70 m it stays up while on screen.
    if (behaviour == kHidden && isVisible && n <= seeDistance) {
        behaviour = kIdle;
        setHidden(false);
    } else if (behaviour == kIdle && !isVisible && n > seeDistance) {
        behaviour = kHidden;
        setHidden(true);
    }
}

void snowman::setHidden(bool hidden) {
    if (anim) anim->SetBool("hidden", hidden);
}

void snowman::OnTriggerEnter(Collider& other) {
    if (behaviour == kHidden || other.gameObject()->name() != kTriggerName) return;
    explode(other.transform().position());
}

void snowman::explode(glm::vec3 colPos) {
    (void)colPos;  // the blast is centred on the snowman, not on what touched it
    // Several suspension colliders may enter in the same step: one explosion only.
    if (exploded_) return;
    // Set before anything else happens, so a second contact during the steps below returns at the
    // check above.
    exploded_ = true;
    const glm::vec3 at = transform().position();
    const glm::quat facing = transform().rotation();
    gameObject()->SetActive(false);
    if (exploderObj.valid()) Instantiate(exploderObj, at, facing);
    else Log::warning("snowman on '{}': no exploderObj; it vanishes without a blast", name());
    Destroy(gameObject());
}

void snowman::reset() {
    exploded_ = false;
    gameObject()->SetActive(true);
    behaviour = kHidden;
    setHidden(true);
    // Jumps straight to the hidden state, while the flag set just before keeps the animator's
    // parameter in line with behaviour.
    if (anim) anim->Play("snowman_hide");
}

} // namespace gw
