#pragma once
// NpcControllerFields: the part of an NPC controller's state that the character kit reads and
// writes — its NPC registry, NPC damage component and NPC spawner. The game's controller (AI)
// inherits it, so the fields keep their names on the controller (ai.huntPlayer) and its
// editor description can publish them; the kit reaches them through NpcController::fields().
//
// Units: times are seconds on the engine's scaled clock (Time::time()); distances and heights
// are world units; positions are world space. Everything is touched on the main thread only,
// between the controller's routine waits, so a value is whatever was written last.
//
// Defaults are those of a freshly created controller; "scene" fields are normally set by the
// scene file or by the spawner before SpawnNPC(). The controller publishes all of them under
// these names with describeNpcController() (DescribeHooks.h).

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace gw {

class GameObject;
class NpcController;

struct NpcControllerFields {
    // --- Set by the kit's NPC spawner on a new NPC, before it calls SpawnNPC() ------------
    // Created by the spawner, which spawns it itself (the controller then does not
    // self-spawn when enabled).
    bool spawned = false;
    // Hunts the player from the start, wherever the player is (SpawnNPC makes it faction 2).
    bool huntPlayer = false;
    // Patrol route: the object carrying the kit's waypoint group (its ordered waypoint
    // positions). None, or an object without a group, means the NPC stands watch at its post.
    Ref<GameObject> waypointGroup;
    // 1-based number of the first waypoint of the route to head for; a number the route
    // does not have makes the NPC stand watch.
    int32_t firstWaypoint = 1;
    // Walk (true) or run (false) between waypoints.
    bool walkOnPatrol = true;
    // Stand watch at the post instead of patrolling.
    bool standWatch = false;

    // --- Identity, read by the registry and the damage component --------------------------
    // 1 is the player's side; any other value is hostile to the player and to faction 1.
    int32_t factionNum = 1;
    // Height of the NPC's eyes above its position (>= 0). Another NPC that targets this one
    // aims at position + up * eyeHeight.
    float eyeHeight = 0.4f;
    // Factor (>= 0) the registry applies to the search range when it looks for a target.
    float sneakRangeMod = 0.4f;
    // When true, the player's hits do not turn this NPC against the player.
    bool ignoreFriendlyFire = false;
    // The model carrying the NPC's animation state machine; the damage component plays the
    // death states on it. None means the NPC's own object (the controller fills it in when
    // enabled).
    Ref<GameObject> objectWithAnims;

    // --- Target: written by the registry's closest-target search and by the damage component
    // What the NPC is after: the player, the player's lean object, another NPC, or none.
    Ref<GameObject> target;
    // The controller of `target` when the target is another NPC; none otherwise.
    Ref<NpcController> TargetAIComponent;
    // Height above the target's position that the NPC aims its sight at (>= 0): a quarter of
    // the player capsule's height for the player, 0 for the lean object, the other NPC's
    // eyeHeight for an NPC.
    float targetEyeHeight = 0.f;
    // Where the NPC last aimed at the target (world position); the search heads there.
    glm::vec3 lastVisibleTargetPosition{0.f};

    // --- Damage: written by the NPC damage component whenever the NPC is hurt -------------
    // Time the NPC was last hurt; -16 means long ago (hurt within 6 s widens its range).
    float attackedTime = -16.f;
    // Hit points left, rounded toward zero; set from the damage component at start and kept
    // equal to it after every hit.
    int32_t power = 0;
    // Hurt by another NPC or the player; the controller clears it when its search gives up.
    bool damaged = false;
    // The player has attacked this NPC; a faction-1 NPC ignores the player until then.
    bool playerAttacked = false;
};

} // namespace gw
