/*
 * Controls an NPC that patrols, stands watch, hunts the player or accompanies them. Enabling it
 * gathers its animator, audio sources and agent, then SpawnNPC() starts the named routines that
 * carry the behaviour. CanSeeTarget() turns hearing, range and ray hits into shared state such as
 * target, targetVisible and timeout, while SearchTarget() and Shoot() turn a target into travel or
 * an attack. Movement goes through TravelToPoint() and SetSpeed(), which keep the agent, the
 * animation and the footstep interval in step. CommandNPC() handles orders and jokes for friendly
 * NPCs.
 */
#include "enemies/AI.h"

#include "enemies/NpcWorldService.h"
#include "engine/anim/AnimService.h"
#include "engine/anim/AnimStateSet.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/DescribeHooks.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(AI)

AI::AI() = default;
AI::~AI() = default;

void AI::describe(TypeBuilder<AI>& t) {
    describeNpcController(t);
    t.field("listenRange", &AI::listenRange)
        .field("attackRange", &AI::attackRange)
        .field("attackRangeAmt", &AI::attackRangeAmt)
        .field("shootRange", &AI::shootRange)
        .field("shootAngle", &AI::shootAngle)
        .field("runSpeed", &AI::runSpeed)
        .field("walkSpeed", &AI::walkSpeed)
        .field("speedAmt", &AI::speedAmt)
        .field("pickNextDestDist", &AI::pickNextDestDist)
        .field("patrolOnce", &AI::patrolOnce)
        .field("followOnUse", &AI::followOnUse)
        .field("followPlayer", &AI::followPlayer)
        .field("randomSpawnChance", &AI::randomSpawnChance)
        .field("useMecanim", &AI::useMecanim)
        .field("idleYaw", &AI::idleYaw)
        .field("movingYaw", &AI::movingYaw)
        .field("vocalVol", &AI::vocalVol)
        .field("footStepVol", &AI::footStepVol)
        .field("footSteps", &AI::footSteps)
        .field("walkStepTime", &AI::walkStepTime)
        .field("runStepTime", &AI::runStepTime)
        .field("tauntSnds", &AI::tauntSnds)
        .field("tauntDelay", &AI::tauntDelay)
        .field("tauntChance", &AI::tauntChance)
        .field("tauntVol", &AI::tauntVol)
        .field("alertSnds", &AI::alertSnds)
        .field("alertVol", &AI::alertVol)
        .field("cancelAttackTaunt", &AI::cancelAttackTaunt)
        .field("stayFx1", &AI::stayFx1)
        .field("stayFx2", &AI::stayFx2)
        .field("followFx1", &AI::followFx1)
        .field("followFx2", &AI::followFx2)
        .field("jokeFx", &AI::jokeFx)
        .field("jokeFx2", &AI::jokeFx2)
        .field("jokeActivate", &AI::jokeActivate)
        .field("delayShootTime", &AI::delayShootTime)
        .field("AttackEffect", &AI::AttackEffect)
        .field("AttackEffectPosition", &AI::AttackEffectPosition);
    t.method("Shoot", &AI::Shoot)
        .method("attackeffectf", &AI::attackeffectf)
        .method("ChangeFaction", &AI::ChangeFaction)
        .method("InitializeAnim", &AI::InitializeAnim)
        .method("Patrol", &AI::Patrol)
        .method("StandWatch", &AI::StandWatch)
        .method("AttackTarget", &AI::AttackTarget)
        .method("UpdateModelYaw", &AI::UpdateModelYaw)
        .method("PlayFootSteps", &AI::PlayFootSteps);
}

NpcWorld& AI::world() const { return NpcWorldService::current(); }

glm::vec3 AI::position() const { return transform().position(); }

glm::vec3 AI::eyePoint() const { return position() + glm::vec3(0.f, 1.f, 0.f) * eyeHeight; }

// ---- enabling and spawning ----

namespace {

// Builds a fully positional source whose volume falls off linearly up to 10 units. Footsteps and
// voice each get their own, so stopping a taunt leaves the steps alone.
AudioSource* addNpcAudio(GameObject& owner, float volume) {
    auto* source = owner.AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->volume = volume;
    source->pitch = 1.f;
    source->spatialBlend = 1.f;
    source->dopplerLevel = 0.f;
    source->bypassEffects = true;
    source->bypassListenerEffects = true;
    source->bypassReverbZones = true;
    source->rolloffMode = AudioRolloff::Linear;
    source->maxDistance = 10.f;
    return source;
}

} // namespace

// A model whose state set lacks what the routines play is named once, when the NPC wakes.
void AI::Awake() {
    GameObject* model = objectWithAnims ? objectWithAnims.get() : gameObject();
    Ref<Animator> animator = model->GetComponent<Animator>();
    if (!animator) {
        Log::warning("NPC '{}': no Animator on '{}'", gameObject()->name(), model->name());
        return;
    }
    auto set = Engine::current().service<AnimService>().load(animator->stateSet);
    if (!set) return;  // the animation service has logged why
    for (const std::string& missing : missingAnimParts(*set))
        Log::warning("NPC '{}': animation set '{}' has no {}", gameObject()->name(), animator->stateSet, missing);
}

// Looks for the states on layer 0 only, the layer inAttackState() reads. "Attacking" is required
// because SetSpeed() clears it.
std::vector<std::string> AI::missingAnimParts(const AnimStateSet& set) {
    std::vector<std::string> missing;
    for (const char* state : {"Idle", "Walk", "Run", "Attack"})
        if (set.layers.empty() || set.layers[0].findState(state) < 0) missing.push_back(std::string("state '") + state + "'");
    if (set.findParameter("Attacking") < 0) missing.emplace_back("parameter 'Attacking'");
    return missing;
}

void AI::OnEnable() {
    startPosition = position();
    timeout = 0.f;
    // Far enough back that the tests for a recent attack fail from the start: -16 + 6 is -10,
    // which lies before time 0.
    attackedTime = -16.f;
    // Makes the joke count as finished at time 0: for a 3 s clip this is -6, and -6 + 3 is already
    // past.
    if (!jokeFx.empty()) jokePlaying = -2.f * clipSeconds(jokeFx);
    collisionState = false;
    footstepsFx = addNpcAudio(*gameObject(), footStepVol);
    vocalFx = addNpcAudio(*gameObject(), vocalVol);
    searchMask = kSearchMask;
    if (!objectWithAnims) objectWithAnims = gameObject();
    AnimatorComponent = objectWithAnims->GetComponent<Animator>();
    // The model may wake after this component: load its states now so "Idle" plays.
    if (Animator* a = AnimatorComponent.get(); a && !a->hasStates() && !a->stateSet.empty()) a->setStateSet(a->stateSet);
    playerObj = world().player().object;
    agent_ = world().agentOf(*gameObject());
    if (agent_) {
        agent_->setSpeed(runSpeed);
        agent_->setAcceleration(60.f);
    }
    // attackRangeAmt is the range the sight checks use; each enable sets it back to the configured
    // attackRange.
    attackRangeAmt = attackRange;
    playAnim("Idle");
    if (!spawned) {
        StopAllCoroutines();
        SpawnNPC();
    }
}

// Switched off (the damage component does this when the NPC dies): its routines would go on
// patrolling and attacking, so they end here, and the agent stands.
void AI::OnDisable() {
    StopAllCoroutines();
    turning = false;
    stopAgent();
}

void AI::Start() {
    world().registerNpc(*this);
    playerObj = world().player().object;
    // A draw above the chance removes the NPC: with 0.25, a draw of 0.6 destroys it and 0.1 keeps
    // it. The rest of Start() still runs after Destroy().
    if (Random::value() > randomSpawnChance) Destroy(gameObject());
    float hp = 0.f;
    // The fraction is cut off, so 99.5 hit points give a power of 99; power keeps its value when
    // no hit points are found.
    if (world().hitPoints(*gameObject(), hp)) power = static_cast<int32_t>(hp);
}

// These names must match the ones given to StartCoroutine(), or a routine would survive a respawn.
// turning is cleared as well, because CommandNPC() starts no new turn while it is set.
void AI::stopBehaviour() {
    for (const char* name : {"Patrol", "StandWatch", "AttackTarget", "RotateTowards", "PlayFootSteps", "UpdateModelYaw"})
        StopCoroutine(name);
    turning = false;
}

// Starts the behaviour that fits the NPC: hunting the player, standing watch or patrolling.
// Without an agent on the navigation mesh it starts nothing and can be called again later.
void AI::SpawnNPC() {
    if (!agent_ || !agent_->isOnNavMesh()) {
        // Said once per NPC: an inert NPC asked again (by a re-enable or the spawner) stays quiet.
        if (!inert_) Log::info("{}", kNoNavmeshMessage);
        inert_ = true;
        return;
    }
    inert_ = false;
    // A second spawn (kit spawner after the copy woke, or a new hunter) replaces the running
    // behaviour instead of running two of them side by side.
    stopBehaviour();
    spawnTime = Time::time();
    StartCoroutine("PlayFootSteps", PlayFootSteps());
    if (objectWithAnims.get() != gameObject()) StartCoroutine("UpdateModelYaw", UpdateModelYaw());

    if (huntPlayer) {
        NpcPlayerView p = world().player();
        // A hunter is moved to faction 2, so CanSeeTarget() does not treat it as friendly to the
        // player.
        factionNum = 2;
        target = p.object;
        // A quarter of the capsule height above the player's origin: 0.5 for a capsule of 2.
        targetEyeHeight = p.capsuleHeight * 0.25f;
        if (p.object)
            lastVisibleTargetPosition = p.object->transform().position() + p.object->transform().up() * targetEyeHeight;
        attackRange = 2048.f;
        startAttack();
        // Set before TravelToPoint(), which hands speedAmt to the agent and to the animation
        // choice.
        speedAmt = runSpeed;
        if (p.object) TravelToPoint(p.object->transform().position());
        return;
    }
    GameObject* group = waypointGroup.get();
    glm::vec3 first{0.f};
    // firstWaypoint counts from 1 and the lookup from 0, so 1 asks for index 0. A missing group or
    // a failed lookup makes the NPC stand watch at its start position.
    if (standWatch || !group || !world().waypointPosition(*group, firstWaypoint - 1, first)) {
        TravelToPoint(startPosition);
        const float delay = spreadDelay();
        StartCoroutine("StandWatch", delay > 0.f ? standWatchAfter(delay) : StandWatch());
        return;
    }
    curWayPoint = firstWaypoint - 1;
    speedAmt = runSpeed;
    // From here on the first waypoint, not the place where it was enabled, is the NPC's start
    // position.
    startPosition = first;
    TravelToPoint(first);
    const float delay = spreadDelay();
    StartCoroutine("Patrol", delay > 0.f ? patrolAfter(delay) : Patrol());
}

// Asks the world service how long to hold back the first pass of a patrol or watch, given the
// usual wait between passes. SpawnNPC() starts the plain routine when the answer is not positive.
float AI::spreadDelay() const {
    return Engine::current().service<NpcWorldService>().firstIterationDelay(kIterationWait);
}

RoutineHandle AI::startAttack() { return StartCoroutine("AttackTarget", AttackTarget()); }

void AI::ChangeFaction(int factionChange) {
    // Drops the target so that an enemy of the former faction is not kept.
    target.reset();
    factionNum = factionChange;
}

// ---- movement and animation ----

void AI::TravelToPoint(glm::vec3 point) {
    // While Shoot() has attackFinished cleared, travel requests are ignored and cannot set the
    // agent moving again.
    if (!attackFinished || !agent_) return;
    agent_->setDestination(point);
    agent_->resume();
    agent_->setSpeed(speedAmt);
    // Comes after the destination is set, because SetSpeed() picks the animation by whether the
    // agent has a path.
    SetSpeed(speedAmt);
}

// Ignores its argument and runs to where the target is now. Without a player target or an enabled
// NPC target, it ends the search by clearing timeout and damaged.
void AI::SearchTarget(glm::vec3) {
    if (!attackFinished) return;
    NpcPlayerView p = world().player();
    if (!targetIsPlayer(p) && !targetIsLean(p) && !hasEnabledTargetAI()) {
        timeout = 0.f;
        damaged = false;
        return;
    }
    if (huntPlayer) return;
    speedAmt = runSpeed;
    if (GameObject* t = target.get()) TravelToPoint(t->transform().position());
}

bool AI::inAttackState() const {
    Animator* a = AnimatorComponent.get();
    return a && a->currentStateName(0) == "Attack";
}

void AI::playAnim(const char* state) {
    if (Animator* a = AnimatorComponent.get()) a->Play(state);
}

// Chooses the animation and footstep interval from the speed, the agent's path and the attack
// state; it does not change the agent's own speed. With walkSpeed 1, a speed of 6 on a path runs
// and a speed of 1 walks. Without a path even a high speed counts as standing, and stepInterval
// becomes -1.
void AI::SetSpeed(float speed) {
    const bool path = agent_ && agent_->hasPath();
    const bool attacking = inAttackState();
    const float now = Time::time();
    if (useMecanim) {
        if (speed > walkSpeed && path && !attacking) {
            playAnim("Run");
            stepInterval = runStepTime;
        } else if (speed > 0.f && path) {
            playAnim("Walk");
            stepInterval = walkStepTime;
        } else if (attackFinished && attackTime < now) {
            playAnim("Idle");
            stepInterval = -1.f;
        } else {
            playAnim("Attack");
            stepInterval = -1.f;
        }
        return;
    }
    if (speed > walkSpeed && path) {
        if (!attacking) playAnim("Run");
        stepInterval = runStepTime;
    } else if (speed > 0.f && path) {
        playAnim("Walk");
        stepInterval = walkStepTime;
    } else {
        if (!attacking)
            if (Animator* a = AnimatorComponent.get()) a->SetBool("Attacking", false);
        stepInterval = -1.f;
    }
}

// animInit is true only after the first call; animInitialized stays set, so later calls clear
// animInit.
void AI::InitializeAnim() {
    if (!animInit && !animInitialized) {
        animInit = true;
        animInitialized = true;
    } else {
        animInit = false;
    }
}

void AI::stopAgent() {
    if (agent_) agent_->stop();
}

// ---- perception ----

bool AI::targetIsPlayer(const NpcPlayerView& p) const {
    return p.object && target.get() == p.object;
}

bool AI::targetIsLean(const NpcPlayerView& p) const {
    return p.leanObject && target.get() == p.leanObject;
}

bool AI::hasEnabledTargetAI() const {
    NpcController* other = TargetAIComponent.get();
    return other && other->controllerComponent().enabled();
}

// Climbs from the hit object through its parents, so a collider on a limb counts as part of the
// NPC or player that owns it.
bool AI::belongsTo(const GameObject* hit, const GameObject* owner) const {
    if (!owner) return false;
    for (const GameObject* g = hit; g; g = g->parent())
        if (g == owner) return true;
    return false;
}

// Returns true only when a shot is newly noticed; heardPlayer then blocks further calls until it
// is cleared. The player must be the current target or there must be none, so a fight with another
// NPC is not interrupted.
bool AI::hearPlayer(const NpcPlayerView& p, float distance) {
    const float now = Time::time();
    if (heardPlayer || huntPlayer) return false;
    if (!(now > p.dropTime + 2.5f && distance < listenRange)) return false;
    if (!(targetIsPlayer(p) || targetIsLean(p) || !target)) return false;
    if (!p.hasWeapon) return false;
    // An unsilenced shot stays audible for 2 seconds: one fired at 10 can be heard until just
    // before 12.
    if (!(now < p.weaponFireStart + 2.f && !p.weaponSilent)) return false;
    // A target that is already the lean object is kept and pursued; its position is used without
    // an eye offset.
    if (targetIsLean(p)) {
        targetEyeHeight = 0.f;
        pursueTarget = true;
    } else {
        target = p.object;
        targetEyeHeight = p.capsuleHeight * 0.25f;
    }
    // Gives the search its time limit, which also switches off the check for a player behind the
    // NPC until it runs out.
    timeout = now + kSearchSeconds;
    heardPlayer = true;
    return true;
}

// Moves the aim between the player's body and the lean object. At distance 5 with a lean of 0.3,
// an NPC attacked within 6 seconds, or one that heard the player, aims at the lean object. At
// distance 1.5, or with a lean of 0.05, the aim goes back to the body.
void AI::aimAtLeaningPlayer(const NpcPlayerView& p, float distance) {
    const float now = Time::time();
    if (distance >= attackRangeAmt) return;
    const float lean = std::fabs(p.leanAmt);
    if (distance > 2.f && lean > 0.1f && targetIsPlayer(p) && (attackedTime + 6.f > now || heardPlayer) && p.leanObject) {
        target = p.leanObject;
        targetEyeHeight = 0.f;
    }
    if ((distance < 2.f || lean < 0.1f) && targetIsLean(p)) {
        target = p.object;
        targetEyeHeight = p.capsuleHeight * 0.25f;
    }
}

void AI::addPlayerInLine(std::vector<NpcRayHit>& rayHits, const NpcPlayerView& p, glm::vec3 eye) {
    // The player's capsule and lean collider sit on the player's own layer, which sight masks
    // leave out; a friendly NPC still must not see through (and fire into) the player's back.
    std::uint32_t playerMask = 0;
    // Collects one bit per layer, so layer 8 adds 1 << 8 = 256. The range test keeps the shift
    // within 32 bits.
    for (const GameObject* o : {p.capsuleObject, p.leanColliderObject})
        if (o && o->layer() >= 0 && o->layer() < 32) playerMask |= 1u << static_cast<unsigned>(o->layer());
    // Layers already in searchMask were covered by the first cast; leaving them out avoids a
    // second cast for the same hits.
    playerMask &= ~searchMask;
    if (playerMask == 0) return;
    // Put at the front so that walkSightHits() meets the player before a hit on the target can end
    // its walk with success.
    for (const NpcRayHit& h : world().raycastAll(eye, targetDirection, targetDistance, playerMask))
        if (h.object && (h.object == p.capsuleObject || h.object == p.leanColliderObject)) rayHits.insert(rayHits.begin(), h);
}

// Goes through the hits in list order and lets the first decisive one settle the matter: the
// target means visible, a foreign object means blocked, and the NPC's own colliders are passed
// over.
bool AI::walkSightHits(const std::vector<NpcRayHit>& rayHits, const NpcPlayerView& p) {
    const GameObject* self = gameObject();
    const GameObject* tgt = target.get();
    const bool friendlyToPlayer = factionNum == 1 && !playerAttacked;
    for (const NpcRayHit& h : rayHits) {
        if (friendlyToPlayer && h.object &&
            (h.object == p.capsuleObject || (p.leanColliderObject && h.object == p.leanColliderObject)))
            return false;  // the player stands in a friendly NPC's line of fire
        if (belongsTo(h.object, tgt)) {
            attackHit = h.object;
            return true;
        }
        if (!belongsTo(h.object, self)) return false;
    }
    // Only the NPC's own colliders, or nothing at all, lay on the ray, so the view counts as
    // clear.
    return true;
}

void AI::hearFight() {
    NpcController* other = TargetAIComponent.get();
    if (!other || huntPlayer) return;
    auto* otherAI = dynamic_cast<AI*>(other);
    const float now = Time::time();
    // An attackTime in the future means the other NPC is still inside the lock its last Shoot()
    // set, so it is fighting right now.
    if (!otherAI || !(otherAI->attackTime > now)) return;
    if (glm::distance(position(), otherAI->position()) < listenRange) {
        timeout = now + kSearchSeconds;
        heardTarget = true;
    }
}

// Updates the target and its visibility in stages: drop a dead target, listen for the player, pick
// the aim point, then test range, facing and ray hits. Early returns leave the later fields as
// they were, so the order of the stages matters.
void AI::CanSeeTarget() {
    const float now = Time::time();
    // Blind for the first second: an NPC spawned at 10 starts looking at 11.
    if (now < spawnTime + 1.f) return;

    NpcController* otherAI = TargetAIComponent.get();
    GameObject* tgt = target.get();
    // A disabled controller or an inactive object is no longer a target; clearing both references
    // keeps later stages from using it.
    if ((otherAI && !otherAI->controllerComponent().enabled()) || (tgt && !tgt->activeInHierarchy())) {
        target.reset();
        TargetAIComponent.reset();
        targetVisible = false;
        heardTarget = false;
        return;
    }

    NpcPlayerView p = world().player();
    const glm::vec3 eye = eyePoint();
    // A friendly NPC skips the player entirely until playerAttacked is set.
    if ((factionNum != 1 || playerAttacked) && p.object && p.capsuleObject) {
        const glm::vec3 playerPoint = p.object->transform().position() + glm::vec3(0.f, 1.f, 0.f) * (p.capsuleHeight * 0.25f);
        const float d = glm::distance(eye, playerPoint);
        // A newly heard shot ends this check; visibility is worked out on the next call.
        if (hearPlayer(p, d)) return;
        if (huntPlayer) {
            target = p.object;
            targetEyeHeight = p.capsuleHeight * 0.25f;
        }
        aimAtLeaningPlayer(p, d);
    }

    // Read again, because the hearing, hunting and leaning steps above may have replaced the
    // target.
    tgt = target.get();
    if (!(targetIsPlayer(p) || targetIsLean(p) || (hasEnabledTargetAI() && tgt))) {
        targetVisible = false;
        return;
    }

    targetPos = tgt->transform().position() + tgt->transform().up() * targetEyeHeight;
    targetDistance = glm::distance(eye, targetPos);
    // With the eye exactly on the target point the distance is 0, and a zero direction avoids
    // dividing by it.
    targetDirection = targetDistance > 0.f ? (targetPos - eye) / targetDistance : glm::vec3(0.f);

    if (targetDistance > attackRangeAmt) {
        sightBlocked = true;
        targetVisible = false;
        return;
    }

    std::vector<NpcRayHit> rayHits = world().raycastAll(eye, targetDirection, targetDistance, searchMask);
    if (factionNum == 1 && !playerAttacked) addPlayerInLine(rayHits, p, eye);
    hits.clear();
    for (const NpcRayHit& h : rayHits) hits.emplace_back(h.object);
    sightBlocked = false;

    if (!huntPlayer && timeout < now && attackedTime + 6.f < now && targetIsPlayer(p) && !heardPlayer && !p.sprinting) {
        // A dot product of -0.45 is about 117 degrees from straight ahead, so a player roughly
        // behind the NPC goes unnoticed. Sprinting, being heard, a recent attack or a running
        // search skips this test.
        if (glm::dot(targetDirection, transform().forward()) < -0.45f) {
            sightBlocked = true;
            playerIsBehind = true;
            targetVisible = false;
            return;
        }
        playerIsBehind = false;
    }

    if (walkSightHits(rayHits, p)) {
        pursueTarget = targetIsLean(p);
        targetVisible = true;
        return;
    }
    sightBlocked = true;
    // Even with sight blocked, a nearby fighting target can be heard, which renews the search
    // time.
    hearFight();
    targetVisible = false;
}

// ---- attack ----

void AI::Shoot() {
    // An attack already playing is not restarted, so its effect is not scheduled twice.
    if (inAttackState()) return;
    Invoke("attackeffectf", delayShootTime);  // scaled time
    // Cleared only for the steps below, so SetSpeed(0) cannot fall back to "Idle"; it is set again
    // before the method returns.
    attackFinished = false;
    playAnim("Attack");
    speedAmt = 0.f;
    SetSpeed(0.f);
    // SetSpeed() only changes the animation, so the agent has to be stopped separately.
    stopAgent();
    if (cancelAttackTaunt)
        if (AudioSource* v = vocalFx.get()) v->Stop();
    // Keeps "Attack" in place for kAttackLock seconds, and is what hearFight() in other NPCs
    // reads.
    attackTime = Time::time() + kAttackLock;
    attackFinished = true;
}

void AI::attackeffectf() {
    GameObject* self = gameObject();
    // This runs after a delay, in which the NPC may have died; an object renamed "Deadbody" deals
    // no more damage.
    if (!self || self->name() == "Deadbody") return;
    if (AttackEffect.valid()) {
        GameObject* at = AttackEffectPosition.get();
        glm::vec3 where = at ? at->transform().position() : position();
        Instantiate(AttackEffect, where, transform().rotation());
    }
    world().fireAttack(*self);
}

// ---- voice ----

float AI::clipSeconds(const std::string& clip) const {
    return static_cast<float>(Engine::current().service<AudioService>().clipSeconds(clip));
}

void AI::speak(const std::string& clip, float volume) {
    AudioSource* v = vocalFx.get();
    if (!v || clip.empty()) return;
    v->volume = volume;
    // A slightly different pitch each time keeps repeated lines from sounding identical.
    v->pitch = Random::Range(0.94f, 1.f);
    v->spatialBlend = 1.f;
    if (PlayerPref::IsSoundOn) v->PlayOneShot(clip);
}

bool AI::jokeIsPlaying() const {
    // A joke begun at 20 with a 3 s clip counts as playing until 23.
    return !jokeFx.empty() && !(jokePlaying + clipSeconds(jokeFx) < Time::time());
}

void AI::speakLine(const std::string& first, const std::string& second) {
    // Replies are held back while a joke plays, so the NPC does not talk over itself.
    if ((first.empty() && second.empty()) || jokeIsPlaying()) return;
    speak(Random::value() > 0.5f ? first : second, vocalVol);
}

// ---- companions ----

void AI::GoToPosition(glm::vec3 point, bool runToPos) {
    // Only records the order: the flag says whether to run, and startPosition becomes the new
    // post. No travel starts here.
    orderedMove = runToPos;
    cancelRotate = true;
    startPosition = point;
}

// One call can do two things: switch between following and staying, and count towards a joke.
// Calls too quick to switch again are the ones that build up the joke count.
void AI::CommandNPC() {
    const float now = Time::time();
    if (factionNum == 1 && followOnUse && now > commandedTime + kCommandDebounce) {
        orderedMove = false;
        cancelRotate = false;
        commandedTime = now;
        GameObject* player = world().player().object;
        if (attackFinished && !turning && player) startTurn(player->transform().position(), 10.f, false);
        if (followPlayer) {
            speakLine(stayFx1, stayFx2);
            // Staying makes the present spot the new start position.
            startPosition = position();
            followPlayer = false;
        } else {
            speakLine(followFx1, followFx2);
            followPlayer = true;
        }
    }
    if (jokeFx.empty() || factionNum != 1 || !followOnUse) return;
    float t = talkedTime;
    if (jokeCount == 0) {
        t = now;
        talkedTime = now;
    }
    // talkedTime is renewed on each quick call, so the window runs from the last call, not the
    // first. With jokeActivate 3, the fourth quick call tells the joke. A late call resets the
    // count and is not counted itself.
    if (t + kCommandDebounce > now) {
        talkedTime = now;
        ++jokeCount;
        if (jokeCount > jokeActivate) {
            const bool second = !jokeFx2.empty() && Random::value() <= 0.5f;
            speak(second ? jokeFx2 : jokeFx, vocalVol);
            jokePlaying = now;
            jokeCount = 0;
        }
    } else {
        jokeCount = 0;
    }
}

void AI::startTurn(glm::vec3 point, float rotationSpeed, bool attacking) {
    // Ends a turn in progress first, or two routines would rotate the NPC towards different
    // points.
    StopCoroutine("RotateTowards");
    StartCoroutine("RotateTowards", RotateTowards(point, rotationSpeed, 2.f, attacking));
}

} // namespace gw
