// The behaviour routines of AI: patrol, watch, attack, turning, model yaw and footsteps.
// Every wait here is in scaled time (WaitForSeconds, NextFrame): a frozen game freezes NPCs.

#include "enemies/AI.h"

#include "enemies/NpcWorld.h"
#include "enemies/NpcWorldService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game_state/PlayerPref.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

// Raises the range for 6 s of scaled time after attackedTime: with the default attackRange of 30
// it becomes 180 m, then falls back to 30. Patrol and StandWatch call it before looking for
// targets, because findClosestTarget is given the result.
void AI::updateRangeInForce() {
    attackRangeAmt = attackedTime + kSearchSeconds > Time::time() ? attackRange * kHurtRangeFactor : attackRange;
}

void AI::ignorePlayerOnce() {
    GameObject* player = playerObj.get();
    // collisionState latches only when the world reports success, so a player who is absent or
    // inactive now is tried again on the next iteration.
    if (collisionState || !player || !player->activeInHierarchy()) return;
    if (world().ignorePlayerCapsule(*gameObject())) collisionState = true;
}

// Stop and show the idle pose; the log line names the branch (diagnostics).
void AI::standStill(const char* debugLine) {
    speedAmt = 0.f;
    stopAgent();
    SetSpeed(speedAmt);
    if (!useMecanim) {
        // The leading space in the text is a flag, not formatting: it marks the following branch,
        // where a running attack animation must not be replaced by Idle. Editing the log strings
        // can therefore change behaviour.
        const bool following = debugLine[0] == ' ';
        if (!(following && inAttackState())) playAnim("Idle");
        Log::debug("{}", debugLine);
    } else if (attackFinished && attackTime < Time::time()) {
        playAnim("Idle");
    }
}

// A follower runs when far behind and keeps running at least 2 s once it started.
void AI::chooseFollowSpeed(float distance) {
    const float now = Time::time();
    // With pickNextDestDist at 2.5 a follower runs beyond 5 m, and every such call renews
    // lastRunTime. Nearer than that, speedAmt stays untouched until 2 s have passed: running last
    // ordered at t = 10 means walking only after t = 12. This keeps it from switching gait around
    // the 5 m mark.
    if (distance > 2.f * pickNextDestDist) {
        speedAmt = runSpeed;
        lastRunTime = now;
    } else if (lastRunTime + 2.f < now) {
        speedAmt = walkSpeed;
    }
}

// Walks the route back and forth, with countBackwards holding the direction between calls: three
// waypoints give 0, 1, 2, 1, 0, 1. It needs at least two waypoints, since a single one would yield
// -1; patrolArrive handles that case before calling.
int AI::PickNextWaypoint(int, int curWaypointNumber) {
    const int count = waypointGroup ? world().waypointCount(*waypointGroup) : 0;
    if (!countBackwards) {
        if (curWaypointNumber < count - 1) return curWaypointNumber + 1;
        countBackwards = true;
        return curWaypointNumber - 1;
    }
    if (curWaypointNumber != 0) return curWaypointNumber - 1;
    countBackwards = false;
    return 1;
}

// Step 4 of a patrol iteration. True when the patrol ends here at its last post.
bool AI::patrolArrive(int index, float distance, glm::vec3 waypointPos, int count) {
    const bool last = index == count - 1;
    if (patrolOnce && last) {
        if (distance < pickNextDestDist) {
            speedAmt = 0.f;
            // The reached waypoint becomes the post, so the StandWatch that follows holds this
            // place instead of walking back to the old startPosition.
            startPosition = waypointPos;
            return true;
        }
        return false;
    }
    if (distance < pickNextDestDist) {
        if (count == 1) {
            startPosition = waypointPos;
            return true;
        }
        // Patrol has already read the position of the old waypoint, so the new index takes effect
        // on its next iteration.
        curWayPoint = PickNextWaypoint(curWayPoint, index);
        if (spawned) walkOnPatrol = true;
    }
    return false;
}

Routine AI::patrolAfter(float firstDelay) {
    co_await WaitForSeconds{firstDelay};  // scaled
    co_await Patrol();
}

Routine AI::standWatchAfter(float firstDelay) {
    co_await WaitForSeconds{firstDelay};  // scaled
    co_await StandWatch();
}

// Each pass checks the route, then arrival, then targets, and only then gives a travel order. The
// routine ends either in SpawnNPC for a hunter or by starting StandWatch, and returns straight
// after, so that two behaviours do not steer the same agent.
Routine AI::Patrol() {
    while (true) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        GameObject* group = waypointGroup.get();
        glm::vec3 waypointPos{0.f};
        const int count = group ? world().waypointCount(*group) : -1;
        // A missing group, an empty group, an index of -1 and a waypoint without a position all
        // end the same way: the NPC stands watch.
        if (!group || count <= 0 || curWayPoint < 0 || !world().waypointPosition(*group, curWayPoint, waypointPos)) {
            StartCoroutine("StandWatch", StandWatch());
            co_return;
        }
        const int index = curWayPoint;
        const float d = glm::distance(position(), waypointPos);
        if (patrolArrive(index, d, waypointPos, count)) {
            StartCoroutine("StandWatch", StandWatch());
            co_return;
        }
        updateRangeInForce();
        ignorePlayerOnce();

        CanSeeTarget();
        if ((target && targetVisible) || heardPlayer || heardTarget) {
            co_await startAttack();
            co_await WaitForSeconds{kIterationWait};  // scaled
            // Going back to the top rereads huntPlayer and the waypoint, which may have changed
            // during the fight, and skips the travel orders below.
            continue;
        }
        world().findClosestTarget(*this, attackRangeAmt);

        const float now = Time::time();
        // While attackTime lies ahead the NPC gets no travel order. Its initial value of -16
        // leaves a new NPC free to move at once.
        if (attackTime < now) {
            // The two flags select the goal: orderedMove alone runs to startPosition, followPlayer
            // alone follows the player, and both or neither walk the waypoints.
            if (orderedMove && !followPlayer) {
                if (glm::distance(position(), startPosition) > pickNextDestDist) {
                    speedAmt = runSpeed;
                    TravelToPoint(startPosition);
                } else {
                    standStill("idle   3");
                    StartCoroutine("StandWatch", StandWatch());
                    co_return;
                }
            } else if (orderedMove || !followPlayer) {
                speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
                TravelToPoint(waypointPos);
            } else if (GameObject* player = playerObj.get()) {
                const float dp = glm::distance(position(), player->transform().position());
                if (dp > pickNextDestDist) {
                    chooseFollowSpeed(dp);
                    TravelToPoint(player->transform().position());
                } else {
                    standStill(" idle   4");
                }
            }
        }
        co_await WaitForSeconds{kIterationWait};  // scaled
    }
}

Routine AI::StandWatch() {
    while (true) {
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        updateRangeInForce();
        ignorePlayerOnce();

        CanSeeTarget();
        if ((target && targetVisible) || heardPlayer || heardTarget) {
            co_await startAttack();
        } else {
            world().findClosestTarget(*this, attackRangeAmt);
        }

        if (attackTime < Time::time()) {
            GameObject* player = playerObj.get();
            const float toPost = glm::distance(position(), startPosition);
            // An order to move outranks following, so a follower sent somewhere holds that post
            // until orderedMove is cleared.
            const bool keepingPost = !followPlayer || orderedMove;
            const float toPlayer = player ? glm::distance(position(), player->transform().position()) : 0.f;
            if (keepingPost && toPost > pickNextDestDist) {
                speedAmt = orderedMove ? runSpeed : walkSpeed;
                InitializeAnim();
                TravelToPoint(startPosition);
            } else if (!keepingPost && player && toPlayer > pickNextDestDist) {
                chooseFollowSpeed(toPlayer);
                InitializeAnim();
                TravelToPoint(player->transform().position());
            } else {
                // Also reached by a follower without a player object, which then waits where it
                // is.
                standStill("idle   2");
            }
        }
        if (animInit) co_await NextFrame{};
        else co_await WaitForSeconds{kIterationWait};  // scaled
    }
}

// Runs one fight until the target is gone, leaves the range or stays unseen too long. A hunter is
// exempt from the last two and keeps chasing the player.
Routine AI::AttackTarget() {
    while (true) {
        if (Time::timeSinceLevelLoad() < 1.f) co_await WaitForSeconds{1.f};  // scaled

        // A target that has a TargetAIComponent counts only while that AI is enabled. Without such
        // a component this test is skipped.
        if (!target || (TargetAIComponent && !hasEnabledTargetAI() && !huntPlayer)) {
            timeout = 0.f;
            heardPlayer = heardTarget = damaged = false;
            TargetAIComponent.reset();
            co_return;
        }
        const float now = Time::time();
        // Taunts hold back until the alert line has been spoken, unless there are no alert clips.
        // The order of the conditions matters: a random number is drawn only once tauntDelay has
        // passed, so moving that test changes how many numbers are used.
        if (lastTauntTime + tauntDelay < now && Random::value() < tauntChance &&
            (alertTaunt || alertSnds.empty()) && !tauntSnds.empty()) {
            speak(tauntSnds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tauntSnds.size())))], tauntVol);
            lastTauntTime = now;
        }
        if (!alertTaunt && !alertSnds.empty()) {
            speak(alertSnds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(alertSnds.size())))], alertVol);
            // The alert also restarts the taunt delay, which keeps a taunt from following directly
            // on it.
            lastTauntTime = now;
            alertTaunt = true;
        }

        NpcPlayerView p = world().player();
        const float D = glm::distance(position(), target->transform().position());
        if (huntPlayer) {
            InitializeAnim();
            target = p.object;
            speedAmt = runSpeed;
            if (target) TravelToPoint(target->transform().position());
        } else {
            if (heardPlayer && (targetIsPlayer(p) || targetIsLean(p))) {
                InitializeAnim();
                speedAmt = runSpeed;
                SearchTarget(lastVisibleTargetPosition);
            }
            if (heardTarget) {
                InitializeAnim();
                speedAmt = runSpeed;
                SearchTarget(lastVisibleTargetPosition);
            }
            if (D > attackRangeAmt) {
                speedAmt = walkSpeed;
                target.reset();
                co_return;
            }
        }
        // The player view may hold no object for a hunter; the next pass then clears the flags at
        // the top and ends the routine.
        if (!target) {
            co_await NextFrame{};
            continue;
        }

        // Written on each pass before sight is tested, so despite its name the position does not
        // prove that the target was seen.
        if (pursueTarget && p.leanObject) lastVisibleTargetPosition = p.leanObject->transform().position();
        else lastVisibleTargetPosition = target->transform().position() + target->transform().up() * targetEyeHeight;

        CanSeeTarget();

        if (targetVisible) {
            // Each sighting renews the deadline: last seen at t = 20, the target is given up from
            // t = 26.
            timeout = Time::time() + kSearchSeconds;
            if (D > shootRange) {
                if (!huntPlayer) SearchTarget(lastVisibleTargetPosition);
            } else {
                // RotateTowards keeps turning set while it runs, which prevents a second turn from
                // starting on top of it.
                if (!turning) startTurn(lastVisibleTargetPosition, 20.f, true);
                speedAmt = 0.f;
                SetSpeed(speedAmt);
                if (agent_) agent_->setSpeed(0.f);
            }
            InitializeAnim();
            // Only the field returns to run speed; SetSpeed is not called here, so this line does
            // not undo the stop above.
            speedAmt = runSpeed;

            glm::vec3 toAim = lastVisibleTargetPosition - eyePoint();
            toAim.y = 0.f;
            const glm::vec3 fwd = transform().forward();
            // Starting at 180 means no shot when the target is straight above or below and no
            // direction can be computed.
            float A = 180.f;
            if (glm::length(toAim) > 0.f && glm::length(fwd) > 0.f) {
                // Rounding can push the dot product slightly past 1, where acos gives NaN; the
                // clamp prevents that.
                const float c = std::clamp(glm::dot(glm::normalize(fwd), glm::normalize(toAim)), -1.f, 1.f);
                A = glm::degrees(std::acos(c));
            }
            // For a level forward vector, an aim point 10 m ahead and 0.5 m aside is 2.9 degrees
            // off and passes the default limit of 3; at 0.6 m aside it is 3.4 and the NPC keeps
            // turning.
            if (D < shootRange && A < shootAngle) {
                if (attackFinished) {
                    Shoot();
                } else {
                    speedAmt = 0.f;
                    SetSpeed(speedAmt);
                    stopAgent();
                }
            }
        } else if (!huntPlayer && attackFinished) {
            // Tested only between attacks, so a running attack is not cut short by the deadline.
            if (timeout <= Time::time()) {
                // Clearing alertTaunt lets the next fight open with an alert line again.
                heardPlayer = heardTarget = alertTaunt = false;
                speedAmt = 0.f;
                SetSpeed(speedAmt);
                stopAgent();
                target.reset();
                co_return;
            }
            InitializeAnim();
            speedAmt = runSpeed;
            SetSpeed(speedAmt);
            SearchTarget(lastVisibleTargetPosition);
        }

        if (animInit) co_await NextFrame{};
        else co_await WaitForSeconds{kIterationWait};  // scaled
    }
}

// Turns the body for at most turnTimer seconds, or until cancelRotate is set. The agent is stopped
// first so that it does not travel during the turn.
Routine AI::RotateTowards(glm::vec3 aim, float rotationSpeed, float turnTimer, bool attacking) {
    const float startTime = Time::time();
    SetSpeed(0.f);
    stopAgent();
    while (Time::time() < startTime + turnTimer && !cancelRotate) {
        turning = true;
        NpcPlayerView p = world().player();
        GameObject* tgt = target.get();
        if (pursueTarget && p.leanObject) {
            aim = p.leanObject->transform().position();
        } else if (tgt && attacking && (targetIsPlayer(p) || hasEnabledTargetAI())) {
            lastVisibleTargetPosition = tgt->transform().position() + tgt->transform().up() * targetEyeHeight;
        } else {
            lastVisibleTargetPosition = aim;
        }
        (void)aim;  // kept on the lean object while pursuing; the turn follows lastVisibleTargetPosition
        glm::vec3 dir = lastVisibleTargetPosition - position();
        dir.y = 0.f;
        if (dir.x == 0.f && dir.z == 0.f) break;  // standing on the aim point: nowhere to turn
        // Yaw 0 faces +z, so a direction of (1, 0, 0) gives 90 degrees.
        const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
        const glm::quat look = Transform::fromEuler(glm::vec3(0.f, yaw, 0.f));
        // The turn covers a share of the remaining angle: speed 20 at 0.02 s per frame gives 0.4,
        // so 90 degrees shrink to 54, then to about 32. From 0.05 s per frame the clamp makes it
        // complete in one step.
        const float t = std::clamp(rotationSpeed * Time::deltaTime(), 0.f, 1.f);
        const glm::quat turned = glm::slerp(transform().rotation(), look, t);
        // Keeping only the yaw holds the body upright even if the previous rotation was tilted.
        const glm::vec3 euler = Transform::toEuler(turned);
        transform().setRotation(Transform::fromEuler(glm::vec3(0.f, euler.y, 0.f)));
        co_await NextFrame{};
    }
    // A cancel set before the turn began ends it before its first step and is used up here.
    cancelRotate = false;
    turning = false;
}

Routine AI::UpdateModelYaw() {
    while (true) {
        const float goal = stepInterval > 0.f ? movingYaw : idleYaw;
        const float maxStep = kModelTurnRate * Time::deltaTime();
        // Gives the shorter way round, from -180 up to 180: from 350 to 10 the sum is 200, so
        // delta is +20 rather than -340.
        float delta = std::fmod(goal - yawAmt + 540.f, 360.f) - 180.f;
        // Landing exactly on the goal avoids swinging around it, and brings yawAmt back from
        // values past 360 reached while crossing zero.
        if (std::fabs(delta) <= maxStep) yawAmt = goal;
        else yawAmt += delta > 0.f ? maxStep : -maxStep;
        if (GameObject* model = objectWithAnims.get())
            model->transform().setLocalRotation(Transform::fromEuler(glm::vec3(0.f, yawAmt, 0.f)));
        co_await NextFrame{};
    }
}

Routine AI::PlayFootSteps() {
    while (true) {
        if (!footSteps.empty() && stepInterval > 0.f) {
            if (AudioSource* f = footstepsFx.get()) {
                f->pitch = 1.f;
                f->volume = footStepVol;
                // The clip is drawn before the sound setting is checked, so muting the game does
                // not change the sequence of random numbers.
                const auto& clip = footSteps[static_cast<std::size_t>(Random::Range(0, static_cast<int>(footSteps.size())))];
                if (PlayerPref::IsSoundOn) f->PlayOneShot(clip);
            }
        }
        // The interval is read once per step, so a change of pace counts from the following step,
        // while a standing NPC is checked each frame and its first step sounds promptly.
        co_await WaitForSeconds{stepInterval};  // scaled; -1 (standing) ends at the next frame
    }
}

} // namespace gw
