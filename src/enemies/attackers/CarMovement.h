#pragma once
// CarMovement: a car that carries zombies to a crash point and then on toward the player,
// where it stops for good as an obstacle.
//
// When it starts its own navigation agent heads for P1, every rider in Zombie plays
// "carattack" on the animation state machine of its child "Zombie" and the riders' voices
// (sound_Monster) start; the engine sound starts kEngineDelaySeconds later (Delaysound).
// Then, by behavior:
//   "FirstTarget"  within kFirstReach of P1: on to P2, "SecondTarget"; the crash sound
//                  plays, the engine and the monster sounds stop.
//   "SecondTarget" within kSecondReach of P2, once (IsReachAtTarget): the riders are
//                  removed kRidersGoneSeconds later (attacktoplayer); the agent goes off and
//                  the car's NavMeshObstacle on (other agents path around it); Fire comes on.
//   "default"      nothing.
// Distances are measured in 3-D from the car's position, which the agent keeps on the
// ground: P1 and P2 must lie on the navigation mesh. All delays run in scaled time.
//
// The stored "sound" setting (1 on, 0 off; on when it has never been stored, as the
// settings screen writes it on first run): at start, with "sound" 0, the car's own
// AudioSource gets volume 1; in Delaysound, with "sound" 1, sound_Monster and sound_engine
// get kSoundOnVolume. Every sound plays only while PlayerPref::IsSoundOn.
//
// P1 and P2 must be set before it starts; without either the component logs an error naming its
// object when it starts and switches itself off.
//
// Scene fields: "P1", "P2", "agr", "Fire", "Zombie", "sound_CarCrash", "sound_engine",
// "sound_Monster", "TargetDistance", "behavior", "IsReachAtTarget".
// Published methods: Delaysound(), attacktoplayer().

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace gw {

class AudioSource;
class NavMeshAgent;

class CarMovement : public Component {
    GW_COMPONENT(CarMovement, Component)
public:
    static void describe(TypeBuilder<CarMovement>& t);

    static constexpr float kFirstReach = 0.5f;          // metres, inclusive
    static constexpr float kSecondReach = 1.f;          // metres, inclusive
    static constexpr float kEngineDelaySeconds = 0.5f;  // scaled time, from start
    static constexpr float kRidersGoneSeconds = 2.f;    // scaled time, from reaching P2
    static constexpr float kSoundOnVolume = 0.5f;

    Ref<GameObject> P1, P2;
    Ref<NavMeshAgent> agr;               // its own agent, taken when it starts
    Ref<GameObject> Fire;                // shown when the car reaches P2
    std::vector<Ref<GameObject>> Zombie; // the riders
    Ref<AudioSource> sound_CarCrash, sound_engine, sound_Monster;
    float TargetDistance = 0.f;          // metres to the current waypoint, this frame
    std::string behavior = "default";
    bool IsReachAtTarget = false;

    void Delaysound();
    void attacktoplayer();

protected:
    void Start() override;
    void Update() override;

private:
    void driveToFirstTarget();
    void driveToSecondTarget();
    void crash();
    void stopAtTarget();
    static int storedSound();
};

} // namespace gw
