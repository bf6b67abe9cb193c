#pragma once
// AI: the controller of a navigating NPC — walking zombies, soldiers and companions. It
// perceives targets (sight, the player's gunfire, fighting NPCs nearby), runs one of three
// behaviour routines (Patrol, StandWatch, AttackTarget), steers its navigation agent,
// picks animation states and footsteps, speaks, and starts the attacks that the kit's NPC
// attack component carries out. It has no frame work of its own: everything runs in
// routines that wait 0.3 s of scaled time between iterations (one frame right after the
// first InitializeAnim).
//
// Units: times are seconds of the scaled clock (Time::time(), "now"); distances metres;
// angles degrees. Sounds play only while PlayerPref::IsSoundOn.
//
// The world around it (player rig, registry, attack and damage components, waypoints, sight
// rays, agent) is reached through NpcWorldService (NpcWorld.h). The animation state set of
// objectWithAnims must have the states "Idle", "Walk", "Run", "Attack" and the bool
// parameter "Attacking".
//
// Published routines: Patrol, StandWatch, AttackTarget, UpdateModelYaw, PlayFootSteps.
// Published methods: SpawnNPC, GoToPosition(vector, bool), CommandNPC, Shoot,
// attackeffectf (called by name delayShootTime after Shoot), ChangeFaction(int),
// InitializeAnim.

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class AnimStateSet;
class Animator;
class AudioSource;
class NpcAgent;
class NpcWorld;
struct NpcPlayerView;
struct NpcRayHit;

class AI : public Component, public NpcController, public NpcControllerFields {
    GW_COMPONENT(AI, Component)
public:
    static void describe(TypeBuilder<AI>& t);

    // Layers the sight ray collects: 0, 10, 11, 13 and 20.
    static constexpr std::uint32_t kSearchMask = 1059841u;
    static constexpr float kIterationWait = 0.3f;     // seconds, scaled
    static constexpr float kSearchSeconds = 6.f;      // scaled
    static constexpr float kHurtRangeFactor = 6.f;
    static constexpr float kAttackLock = 2.f;         // seconds, scaled
    static constexpr float kCommandDebounce = 0.5f;   // seconds, scaled
    static constexpr float kModelTurnRate = 180.f;    // degrees per second, scaled
    static constexpr const char* kNoNavmeshMessage =
        "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or reposition NPC closer to navmesh.";

    // --- Perception and targeting (see also NpcControllerFields) ---
    float listenRange = 30.f;
    float attackRange = 30.f;
    float attackRangeAmt = 30.f;
    float shootRange = 15.f;
    float shootAngle = 3.f;
    std::uint32_t searchMask = 0;
    bool targetVisible = false;
    glm::vec3 targetPos{0.f};
    float targetDistance = 0.f;
    glm::vec3 targetDirection{0.f};
    std::vector<Ref<GameObject>> hits;  // objects hit by the last sight ray, in query order
    Ref<GameObject> attackHit;          // the hit on the target of the last successful check
    bool sightBlocked = false;
    bool playerIsBehind = false;
    bool pursueTarget = false;
    float timeout = 0.f;
    bool heardPlayer = false;
    bool heardTarget = false;
    float spawnTime = 0.f;

    // --- Movement and posts ---
    float runSpeed = 6.f;
    float walkSpeed = 1.f;
    float speedAmt = 1.f;
    float lastRunTime = 0.f;
    float pickNextDestDist = 2.5f;
    glm::vec3 startPosition{0.f};
    bool patrolOnce = false;
    int32_t curWayPoint = -1;  // 0-based index of the waypoint headed for; -1: none
    bool countBackwards = false;
    bool followOnUse = false;
    bool followPlayer = false;
    bool orderedMove = false;
    float commandedTime = 0.f;
    float talkedTime = 0.f;
    bool turning = false;
    bool cancelRotate = false;
    float randomSpawnChance = 1.f;

    // --- Animation ---
    bool useMecanim = false;
    bool animInit = false;
    bool animInitialized = false;
    float idleYaw = 0.f;
    float movingYaw = 0.f;
    float yawAmt = 0.f;
    float stepInterval = 0.f;

    // --- Audio (clip names) ---
    float vocalVol = 0.7f;
    float footStepVol = 0.5f;
    std::vector<std::string> footSteps;
    float walkStepTime = 1.f;
    float runStepTime = 1.f;
    std::vector<std::string> tauntSnds;
    float tauntDelay = 2.f;
    float tauntChance = 0.5f;
    float tauntVol = 0.7f;
    float lastTauntTime = 0.f;
    std::vector<std::string> alertSnds;
    float alertVol = 0.7f;
    bool alertTaunt = false;
    bool cancelAttackTaunt = false;
    std::string stayFx1, stayFx2, followFx1, followFx2, jokeFx, jokeFx2;
    int32_t jokeActivate = 33;
    int32_t jokeCount = 0;
    float jokePlaying = 0.f;

    // --- Attack ---
    float attackTime = -16.f;
    bool attackFinished = true;
    float delayShootTime = 0.35f;  // seconds, scaled
    TemplateRef AttackEffect;
    Ref<GameObject> AttackEffectPosition;

    // --- Created and found when enabled ---
    Ref<AudioSource> vocalFx;
    Ref<AudioSource> footstepsFx;
    Ref<Animator> AnimatorComponent;
    Ref<GameObject> playerObj;
    bool collisionState = false;

    AI();
    ~AI() override;

    // NpcController
    NpcControllerFields& fields() override { return *this; }
    const NpcControllerFields& fields() const override { return *this; }
    Component& controllerComponent() override { return *this; }
    void SpawnNPC() override;
    void GoToPosition(glm::vec3 position, bool runToPos) override;
    void CommandNPC() override;

    void CanSeeTarget();
    void SearchTarget(glm::vec3 position);
    void TravelToPoint(glm::vec3 position);
    void SetSpeed(float speed);
    void InitializeAnim();
    void ChangeFaction(int factionChange);
    void Shoot();
    void attackeffectf();
    int PickNextWaypoint(int currentWaypoint, int curWaypointNumber);

    Routine Patrol();
    Routine StandWatch();
    Routine AttackTarget();
    Routine RotateTowards(glm::vec3 position, float rotationSpeed, float turnTimer, bool attacking);
    Routine UpdateModelYaw();
    Routine PlayFootSteps();

    // What a state set lacks of the states and parameter the routines use, e.g. "state 'Run'".
    static std::vector<std::string> missingAnimParts(const AnimStateSet& set);

    bool isHunter() const { return huntPlayer; }
    bool inert() const { return inert_; }
    NpcAgent* agent() const { return agent_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    NpcWorld& world() const;
    glm::vec3 position() const;
    glm::vec3 eyePoint() const;
    bool targetIsPlayer(const NpcPlayerView& p) const;
    bool targetIsLean(const NpcPlayerView& p) const;
    bool hasEnabledTargetAI() const;
    bool belongsTo(const GameObject* hit, const GameObject* owner) const;
    bool inAttackState() const;
    void playAnim(const char* state);
    void stopAgent();
    void speak(const std::string& clip, float volume);
    void speakLine(const std::string& first, const std::string& second);
    bool jokeIsPlaying() const;
    float clipSeconds(const std::string& clip) const;
    void updateRangeInForce();
    void ignorePlayerOnce();
    void standStill(const char* debugLine);
    void chooseFollowSpeed(float distance);
    bool hearPlayer(const NpcPlayerView& p, float distance);
    void aimAtLeaningPlayer(const NpcPlayerView& p, float distance);
    bool walkSightHits(const std::vector<NpcRayHit>& rayHits, const NpcPlayerView& p);
    // A friendly NPC's sight ray also meets the player's capsule and lean collider (put first).
    void addPlayerInLine(std::vector<NpcRayHit>& rayHits, const NpcPlayerView& p, glm::vec3 eye);
    void hearFight();
    void stopBehaviour();
    RoutineHandle startAttack();
    float spreadDelay() const;
    // Patrol / StandWatch after `firstDelay` scaled seconds (NPCs spawned in one frame are
    // spread over the 0.3 s; see NpcWorldService::firstIterationDelay).
    Routine patrolAfter(float firstDelay);
    Routine standWatchAfter(float firstDelay);
    void startTurn(glm::vec3 position, float rotationSpeed, bool attacking);
    bool patrolArrive(int index, float distance, glm::vec3 waypointPos, int count);

    std::unique_ptr<NpcAgent> agent_;
    bool inert_ = false;
};

} // namespace gw
