#include "enemies/NpcWorldService.h"

namespace gw {

namespace {

// Until the character kit and physics are in: a world with no player, no registry and no
// navigation, so every NPC reports the missing mesh and stays inert.
class EmptyNpcWorld final : public NpcWorld {
public:
    NpcPlayerView player() override { return {}; }
    void registerNpc(NpcController&) override {}
    void findClosestTarget(NpcController&, float) override {}
    void fireAttack(GameObject&) override {}
    bool hitPoints(GameObject&, float&) override { return false; }
    int waypointCount(GameObject&) override { return -1; }
    bool waypointPosition(GameObject&, int, glm::vec3&) override { return false; }
    std::vector<NpcRayHit> raycastAll(glm::vec3, glm::vec3, float, std::uint32_t) override { return {}; }
    bool ignorePlayerCapsule(GameObject&) override { return false; }
    std::unique_ptr<NpcAgent> agentOf(GameObject&) override { return nullptr; }
};

} // namespace

std::unique_ptr<NpcWorld> makeGameNpcWorld() { return std::make_unique<EmptyNpcWorld>(); }

} // namespace gw
