#pragma once
// AI_For_Zombie: a simple zombie. When it starts it sends its navigation agent once to the
// position of Target_ (which must be set before then; the spawner does it). Every frame it
// measures the distance to Target_; the first time that is 2 m or less it strikes the player
// ("FPS Player") once for 10 hit points as a melee blow, turns inert ("default") and is
// removed 1 s later (scaled time).
//
// Damage arrives from the kit's shots (ApplyDemange), from blasts through Sample and from head
// hits through HeadShoot. While alive each hit plays "hit" and the first one plays acHurt. The
// hit that brings Zombie_power to 0 or below kills it: PlayerPref::KillEnemy + 1 and
// GP_manager.KillEnemy() on "GP_Manager" (only while PlayerPref::is_apply_chang), exactly
// once; "death1" or "death2" at random; acDeath; the capsule collider on its own object stops
// catching shots (head colliders stay); the agent stops; the body is removed 3 s later
// (scaled time). A dead zombie ignores further damage and never strikes.
//
// Sounds play on the zombie's own AudioSource only while PlayerPref::IsSoundOn: while it
// walks it growls (acGrowl) every kGrowlSeconds or a little more (scaled time; zombies spawned
// together do not growl in chorus), its blow plays acAttack and the "attack" pose, and the
// player learns where the blow came from (the blow itself names no attacker).
//
// Scene fields: "Target_", "Zombie_power", "acHurt", "acDeath", "acGrowl", "acAttack", "behavior". Published
// methods: ApplyDemange(float), Hit().

#include "engine/core/Component.h"
#include "game_state/hooks/ZombieHooks.h"

#include <string>

namespace gw {

class Animator;
class FpsPlayer;
class NavMeshAgent;

class AI_For_Zombie : public Component, public ZombieHooks {
    GW_COMPONENT(AI_For_Zombie, Component)
public:
    static void describe(TypeBuilder<AI_For_Zombie>& t);

    // Distance (metres) to Target_ at which the zombie strikes, and the blow's hit points.
    static constexpr float kStrikeDistance = 2.0f;
    static constexpr float kStrikeDamage = 10.0f;
    // Scaled seconds from the blow, and from death, to the removal of the zombie.
    static constexpr float kRemoveAfterStrikeSeconds = 1.0f;
    static constexpr float kRemoveAfterDeathSeconds = 3.0f;
    // Scaled seconds between two growls of a walking zombie (plus up to 2 s of its own).
    static constexpr float kGrowlSeconds = 4.0f;

    Ref<GameObject> Target_;
    Ref<NavMeshAgent> nav;
    Ref<Animator> anim;
    float Zombie_power = 100.f;  // hit points
    bool Is_zombie_kill = false;
    std::string acHurt;
    std::string acDeath;
    std::string acGrowl;
    std::string acAttack;
    std::string behavior = "SeeTarget";
    float TargetDistance = 0.f;  // metres, measured in the last frame
    bool is_play_hurtsound = false;

    void ApplyDemange(float demage) override;
    void Hit();

    // The player component of "FPS Player" taken at start; empty without a player.
    FpsPlayer* player() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void takeHurt();
    void die();
    void reportKill();
    void playDeathPose();
    void playSound(const std::string& clip);

    Ref<FpsPlayer> player_;
    float nextGrowl_ = 0.f;  // scaled time of the next growl
};

} // namespace gw
