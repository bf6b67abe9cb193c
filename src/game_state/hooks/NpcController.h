#pragma once
// NpcController: the NPC controller as the character kit sees it. The game's AI component
// implements it; the kit's NPC registry keeps a list of Ref<NpcController> (each controller
// adds itself before its first frame), its NPC damage component and the NPC attack component
// find it on the NPC's object, and its spawner configures new NPCs through it.
//
// Contract for the kit:
//  - Spawner: on a new NPC set fields().spawned = true, then huntPlayer, waypointGroup,
//    firstWaypoint, walkOnPatrol and standWatch; then call SpawnNPC(); it may then call
//    GoToPosition().
//  - Damage component, when the NPC is hurt: attackedTime = now, power = hit points left
//    (rounded toward zero). Hurt by the player and ignoreFriendlyFire false: target = the
//    player, targetEyeHeight = player capsule height / 4, playerAttacked = damaged = true,
//    TargetAIComponent = none. Hurt by an NPC of another faction: target = that NPC's object,
//    TargetAIComponent = its controller, targetEyeHeight = its eyeHeight, damaged = true.
//  - Registry, closest-target search (asked by the controller): may set target,
//    TargetAIComponent, targetEyeHeight and lastVisibleTargetPosition; reads sneakRangeMod,
//    factionNum and eyeHeight of the candidates.
//  - The player's use action calls CommandNPC().
// A Ref<NpcController> reads empty once the NPC is destroyed; a controller whose component
// is disabled (controllerComponent().enabled() false) counts as no target.
// All calls on the main thread, from frame code; none may throw.

#include <glm/vec3.hpp>

namespace gw {

class Component;
struct NpcControllerFields;

class NpcController {
public:
    virtual ~NpcController() = default;

    // The shared fields, owned by the controller; valid as long as the controller.
    virtual NpcControllerFields& fields() = 0;
    virtual const NpcControllerFields& fields() const = 0;

    // The controller as an engine component: its object (name, position, active) and
    // whether it is enabled.
    virtual Component& controllerComponent() = 0;

    // Start the NPC's life: hunt, stand watch or patrol according to the fields. Without a
    // navigation mesh under the NPC it logs why and the NPC stays inert. Calling it again
    // restarts the behaviour.
    virtual void SpawnNPC() = 0;

    // Order the NPC to a new post at `position` (world space), running there when
    // `runToPos`, walking otherwise. Cancels a pending turn.
    virtual void GoToPosition(glm::vec3 position, bool runToPos) = 0;

    // The player pressed use on this NPC: a faction-1 companion (followOnUse) toggles between
    // following the player and keeping its post; others ignore it. A command within 0.5 s of
    // the last accepted one is ignored.
    virtual void CommandNPC() = 0;

protected:
    NpcController() = default;
    NpcController(const NpcController&) = default;
    NpcController& operator=(const NpcController&) = default;
};

} // namespace gw
