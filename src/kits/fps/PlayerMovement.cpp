/*
 * Turns input into movement of the player's capsule, along with its stance, lean and footstep
 * sounds. Update() reads the controls and passes them to Step(), which does all the work and can
 * also be driven directly. Step() carries velocity, grounded and leanAmt from one call to the
 * next, and other code such as the NPC target search reads the public results.
 */
#include "kits/fps/PlayerMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CharacterController.h"
#include "engine/time/Clock.h"
#include "kits/fps/FpsInput.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(PlayerMovement)

void PlayerMovement::describe(TypeBuilder<PlayerMovement>& t) {
    t.field("walkSpeed", &PlayerMovement::walkSpeed)
        .field("runSpeed", &PlayerMovement::runSpeed)
        .field("sprintSpeed", &PlayerMovement::sprintSpeed)
        .field("crouchSpeed", &PlayerMovement::crouchSpeed)
        .field("jumpSpeed", &PlayerMovement::jumpSpeed)
        .field("gravity", &PlayerMovement::gravity)
        .field("standHeight", &PlayerMovement::standHeight)
        .field("crouchHeight", &PlayerMovement::crouchHeight)
        .field("standEyeHeight", &PlayerMovement::standEyeHeight)
        .field("crouchEyeHeight", &PlayerMovement::crouchEyeHeight)
        .field("leanDistance", &PlayerMovement::leanDistance)
        .field("leanSpeed", &PlayerMovement::leanSpeed)
        .field("cameraObj", &PlayerMovement::cameraObj)
        .field("leanObj", &PlayerMovement::leanObj)
        .field("audio", &PlayerMovement::audio)
        .field("footSteps", &PlayerMovement::footSteps)
        .field("stepDistance", &PlayerMovement::stepDistance);
}

CharacterController* PlayerMovement::controller() const { return GetComponent<CharacterController>().get(); }

// Prefers the controller's actual height; the stance heights stand in when there is no controller.
float PlayerMovement::capsuleHeight() const {
    if (CharacterController* cc = controller()) return cc->height;
    return crouched ? crouchHeight : standHeight;
}

void PlayerMovement::Start() {
    // The rest position is kept because Step() sets the lean object to rest plus offset each time;
    // adding to its current position would accumulate.
    if (leanObj) leanRest_ = leanObj->transform().localPosition();
    if (CharacterController* cc = controller()) {
        cc->height = standHeight;
        cc->refresh();
    }
}

void PlayerMovement::Update() {
    // A dead player's movement freezes here, leaving the public values as they were after the last
    // step.
    if (FpsPlayer* p = GetComponent<FpsPlayer>().get(); p && p->dead()) return;
    using namespace fpsinput;
    // Holding both lean keys cancels out to 0.
    float lean = (held(LeanRight) ? 1.f : 0.f) - (held(LeanLeft) ? 1.f : 0.f);
    const glm::vec2 stick = move();
    Step(stick, glm::length(stick) > kRunTilt, held(Sprint), pressed(Jump), held(Crouch), lean, Time::deltaTime());
}

void PlayerMovement::setCrouched(bool crouch) {
    if (crouch == crouched) return;
    crouched = crouch;
    if (CharacterController* cc = controller()) {
        cc->height = crouch ? crouchHeight : standHeight;
        cc->refresh();
    }
    if (cameraObj) {
        glm::vec3 p = cameraObj->transform().localPosition();
        p.y = crouch ? crouchEyeHeight : standEyeHeight;
        cameraObj->transform().setLocalPosition(p);
    }
}

void PlayerMovement::Step(glm::vec2 input, bool run, bool sprint, bool jump, bool crouch, float lean, float dt) {
    // No time passed means no step at all, so stance changes wait as well.
    if (dt <= 0.f) return;
    setCrouched(crouch);
    // Only longer input is shortened: (1, 1) becomes about (0.71, 0.71), so diagonals are not
    // faster, while a half-tilted stick keeps its half speed.
    if (glm::length(input) > 1.f) input = glm::normalize(input);
    sprintActive = sprint && !crouched && input.y > 0.1f;
    float speed = crouched ? crouchSpeed : sprintActive ? sprintSpeed : run ? runSpeed : walkSpeed;

    Transform& tr = transform();
    glm::vec3 forward = tr.forward();
    forward.y = 0.f;
    // Looking straight up or down leaves nothing to normalise once y is dropped, hence the
    // fallback to +z.
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    glm::vec3 right(forward.z, 0.f, -forward.x);
    glm::vec3 horizontal = (right * input.x + forward * input.y) * speed;

    bool wasGrounded = grounded;
    const glm::vec3 before = tr.position();
    // Uses the result of the previous step. With the defaults and dt 0.02, vertical speed becomes
    // -1.4 m/s when standing and 4.6 m/s when jumping, after gravity below.
    if (grounded) {
        velocity.y = -1.f;  // keeps the capsule pressed on the ground
        if (jump && !crouched) velocity.y = jumpSpeed;
    }
    velocity.y -= gravity * dt;
    velocity.x = horizontal.x;
    velocity.z = horizontal.z;

    if (CharacterController* cc = controller()) {
        int flags = cc->Move(velocity * dt);
        grounded = (flags & CollisionBelow) != 0 || cc->isGrounded();
        // Ends the rise at a ceiling; otherwise the capsule would hang there until gravity used up
        // the speed.
        if ((flags & CollisionAbove) && velocity.y > 0.f) velocity.y = 0.f;
    } else {
        tr.setPosition(tr.position() + velocity * dt);
        // Without a controller nothing detects ground, so jumping and footsteps stay off.
        grounded = false;
    }
    if (grounded && !wasGrounded) dropTime = Time::time();
    // Measured from the real displacement, so walking against a wall makes no footsteps.
    const glm::vec3 moved = tr.position() - before;
    stepSounds(grounded ? std::sqrt(moved.x * moved.x + moved.z * moved.z) : 0.f, grounded && !wasGrounded);

    float wantLean = std::clamp(lean, -1.f, 1.f) * leanDistance;
    float stepLean = leanSpeed * dt;
    // The clamp limits the change per step without overshooting: at 3 m/s and dt 0.02 it moves
    // 0.06 m, reaching 0.45 m in 8 steps.
    leanAmt += std::clamp(wantLean - leanAmt, -stepLean, stepLean);
    if (leanObj) leanObj->transform().setLocalPosition(leanRest_ + glm::vec3(leanAmt, 0.f, 0.f));
}

void PlayerMovement::stepSounds(float walked, bool landed) {
    if (footSteps.empty() || stepDistance <= 0.f) return;
    walkedSinceStep_ += walked;
    const float stride = crouched ? stepDistance * 0.5f : stepDistance;
    // A landing sounds whatever the distance walked, and also restarts the count towards the next
    // step.
    if (!landed && walkedSinceStep_ < stride) return;
    walkedSinceStep_ = 0.f;
    kit::playSound(audio.get(), footSteps[static_cast<std::size_t>(footStepsPlayed) % footSteps.size()]);
    ++footStepsPlayed;
}

} // namespace gw
