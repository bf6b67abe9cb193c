#pragma once
// GameNpcWorld: the NpcWorld of the running game. Sight rays use the engine's physics, the
// agent is the NPC's NavMeshAgent; the player is the camera control's player object (else
// "FPS Player") with its body capsule (CharacterController), movement and current weapon;
// the registry is on "NPC Manager", attack and damage components on the NPC, routes are
// WaypointGroups. Every lookup is virtual so that a test can stand in for it.

#include "enemies/NpcWorld.h"
#include "engine/core/Ref.h"

namespace gw {

class GameNpcWorld : public NpcWorld {
public:
    NpcPlayerView player() override;
    void registerNpc(NpcController& controller) override;
    void findClosestTarget(NpcController& seeker, float range) override;
    void fireAttack(GameObject& npc) override;
    bool hitPoints(GameObject& npc, float& out) override;
    int waypointCount(GameObject& group) override;
    bool waypointPosition(GameObject& group, int index, glm::vec3& out) override;
    std::vector<NpcRayHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float distance,
                                      std::uint32_t layerMask) override;
    bool ignorePlayerCapsule(GameObject& npc) override;
    std::unique_ptr<NpcAgent> agentOf(GameObject& npc) override;

protected:
    // "FPS Player", looked up again only once the last one is gone.
    GameObject* playerObject();

private:
    Ref<GameObject> player_;
};

} // namespace gw
