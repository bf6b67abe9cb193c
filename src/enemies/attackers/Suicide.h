#pragma once
// Suicide: a suicide bomber. It detonates once — when it comes within kDetonateDistance of
// Target_, or when the player's shot hits it (the kit's weapon calls Attack() on a layer-23
// hit) — and the detonation loses the mission: Timeover(its position) on the mission
// manager of "GP_Manager" (lethal damage, the blast at the bomber, the failed window).
//
// Every frame until it has detonated (isDead): playerDistance = distance to Target_. Within
// kNearDistance (exclusive) the animation layer 1 gets weight kNearLayerWeight and, the first
// such frame only (is_suiciderNearbyShow), the in-mission notices show the bomber warning.
// Within kDetonateDistance (exclusive) it detonates and its object is switched off. A bomber
// shot from afar detonates where it stands and stays there, inert.
//
// Approach: a bomber with its own NavMeshAgent walks at Target_ until it detonates (the
// destination follows the target once it has moved kRepathDistance); one without stays put.
//
// Missing "GP_Manager" or its components: no warning and no Timeover; it still detonates
// only once.
//
// Target_ must be set before it starts (in the scene, or by a spawner right after copying
// it); without it the component logs an error naming its object when it starts and switches
// itself off. A switched-off bomber never detonates, not even when shot.
//
// Scene fields: "Target_", "anim", "is_suiciderNearbyShow", "isDead", "playerDistance".
// Published methods: Attack().

#include "engine/core/Component.h"
#include "game_state/hooks/BomberHooks.h"

#include <glm/vec3.hpp>

namespace gw {

class Animator;
class NavMeshAgent;

class Suicide : public Component, public BomberHooks {
    GW_COMPONENT(Suicide, Component)
public:
    static void describe(TypeBuilder<Suicide>& t);

    static constexpr float kNearDistance = 30.f;      // metres, exclusive
    static constexpr float kDetonateDistance = 3.f;   // metres, exclusive
    static constexpr int kNearLayer = 1;
    static constexpr float kNearLayerWeight = 0.3f;
    static constexpr float kRepathDistance = 0.5f;    // metres the target moves before re-aiming

    Ref<GameObject> Target_;
    Ref<Animator> anim;               // its own (or the first below it), taken when it wakes
    bool is_suiciderNearbyShow = false;
    bool isDead = false;              // detonated
    float playerDistance = 0.f;       // metres, this frame

    void Attack() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void nearTarget();
    void approach();

    Ref<NavMeshAgent> agent_;
    glm::vec3 heading_{0.f};
    bool hasHeading_ = false;
};

} // namespace gw
