#pragma once
// PlayerMovement: walks, runs, sprints, jumps, crouches and leans the player's character
// capsule (a CharacterController on the same object, "FPS Player"; the object's position is
// the capsule's centre). Reads the player's input actions each frame; speeds in m/s, gravity
// in m/s², all in scaled time.
//
// For NPC aiming it offers the capsule height, the signed lean amount (metres, right > 0),
// the lean object (a head marker with its own collider that moves sideways while leaning),
// whether the player sprints, and dropTime: the scaled time the player last landed.
//
// Footsteps: every `stepDistance` metres walked on the ground (half of it crouched, so a
// crouched step is not silent) it plays the next of `footSteps` on `audio`, while
// PlayerPref::IsSoundOn; a landing plays one too.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace gw {

class AudioSource;
class CharacterController;

class PlayerMovement : public Component {
    GW_COMPONENT(PlayerMovement, Component)
public:
    static void describe(TypeBuilder<PlayerMovement>& t);

    float walkSpeed = 2.5f;
    float runSpeed = 4.5f;
    float sprintSpeed = 7.0f;
    float crouchSpeed = 1.5f;
    float jumpSpeed = 5.0f;
    float gravity = 20.0f;
    float standHeight = 1.8f;
    float crouchHeight = 1.1f;
    float standEyeHeight = 0.7f;   // camera above the capsule centre, standing
    float crouchEyeHeight = 0.25f; // and crouched
    float leanDistance = 0.45f;    // metres at full lean
    float leanSpeed = 3.0f;        // metres per second
    Ref<GameObject> cameraObj;     // "FPS Camera": raised and lowered with the stance
    Ref<GameObject> leanObj;       // head marker with its own collider
    Ref<AudioSource> audio;        // footsteps; none: silent
    std::vector<std::string> footSteps;
    float stepDistance = 2.2f;     // metres between two footsteps, standing

    // Latest values, readable by NPCs.
    float leanAmt = 0.f;
    bool sprintActive = false;
    bool crouched = false;
    bool grounded = false;
    float dropTime = -16.f;        // scaled seconds of the last landing
    glm::vec3 velocity{0.f};
    int footStepsPlayed = 0;

    float capsuleHeight() const;
    // Moves by one step of `input` (x right, y forward, -1..1) over `dt` scaled seconds;
    // the frame callback calls it with the input actions.
    void Step(glm::vec2 input, bool run, bool sprint, bool jump, bool crouch, float lean, float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void setCrouched(bool crouch);
    void stepSounds(float walked, bool landed);
    CharacterController* controller() const;
    glm::vec3 leanRest_{0.f};
    float walkedSinceStep_ = 0.f; // metres on the ground since the last footstep
};

} // namespace gw
