#pragma once
// Hostage: a captive freed after RescueAfterKillEnemies deaths of its linked guards (the kit's
// NPC damage component calls Rescue_hostage). Freed, it runs to `Target` and stands idle once
// within kReachDistance of it. A shot on it (Die) kills it once: "Death" plays, the object is
// removed kRemoveSeconds later and the mission manager's GameOver follows kGameOverSeconds
// after the shot (both scaled time).
//
// Needs a NavMeshAgent and an Animator (states "Run", "Idle", "Death") on its object.

#include "engine/core/Component.h"
#include "game_state/hooks/HostageHooks.h"

#include <cstdint>
#include <string>

namespace gw {

class Animator;
class GP_manager;
class NavMeshAgent;

class Hostage : public Component, public HostageHooks {
    GW_COMPONENT(Hostage, Component)
public:
    static void describe(TypeBuilder<Hostage>& t);

    static constexpr float kReachDistance = 1.f;    // metres
    static constexpr float kRemoveSeconds = 10.f;   // scaled time
    static constexpr float kGameOverSeconds = 2.f;  // scaled time

    std::string behavior = "default";  // "default", "Fredom", "ReachToTargetPosition"
    Ref<GameObject> Target;            // where the freed hostage runs
    Ref<GameObject> Player;
    int32_t RescueAfterKillEnemies = 2;
    int32_t KillEnemies = 0;
    bool isDead = false;

    void Die() override;
    void Rescue_hostage() override;
    void ShowWindowGameover();

protected:
    void Start() override;
    void Update() override;

private:
    void playUnlessPlaying(const std::string& state);

    Ref<NavMeshAgent> agent_;
    Ref<Animator> animator_;
    Ref<GP_manager> manager_;
    float targetDistance_ = 0.f;
};

} // namespace gw
