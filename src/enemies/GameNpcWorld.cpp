#include "enemies/GameNpcWorld.h"

#include "enemies/NpcWorldService.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace gw {

namespace {

class NavNpcAgent final : public NpcAgent {
public:
    explicit NavNpcAgent(Ref<NavMeshAgent> agent) : agent_(agent) {}
    bool isOnNavMesh() const override { return agent_ && agent_->isOnNavMesh(); }
    bool hasPath() const override { return agent_ && agent_->hasPath(); }
    float speed() const override { return agent_ ? agent_->speed : 0.f; }
    void setSpeed(float v) override { if (agent_) agent_->speed = v; }
    void setAcceleration(float v) override { if (agent_) agent_->acceleration = v; }
    void setDestination(glm::vec3 p) override { if (agent_) agent_->SetDestination(p); }
    void stop() override { if (agent_) agent_->Stop(); }
    void resume() override { if (agent_) agent_->Resume(); }

private:
    Ref<NavMeshAgent> agent_;
};

} // namespace

GameObject* GameNpcWorld::playerObject() {
    if (!player_) player_ = GameObject::Find("FPS Player");
    return player_.get();
}

NpcPlayerView GameNpcWorld::player() {
    NpcPlayerView view;
    view.object = playerObject();
    if (!view.object) return view;
    if (Ref<CharacterController> capsule = view.object->GetComponent<CharacterController>()) {
        view.capsuleObject = view.object;
        view.capsuleHeight = capsule->height.value;
    }
    return view;
}

void GameNpcWorld::registerNpc(NpcController&) {}
void GameNpcWorld::findClosestTarget(NpcController&, float) {}
void GameNpcWorld::fireAttack(GameObject&) {}
bool GameNpcWorld::hitPoints(GameObject&, float&) { return false; }
int GameNpcWorld::waypointCount(GameObject&) { return -1; }
bool GameNpcWorld::waypointPosition(GameObject&, int, glm::vec3&) { return false; }

std::vector<NpcRayHit> GameNpcWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float distance,
                                                std::uint32_t layerMask) {
    std::vector<NpcRayHit> out;
    for (const RaycastHit& h : Physics::RaycastAll(origin, direction, distance, layerMask)) {
        Collider* c = h.collider.get();
        if (c && c->gameObject()) out.push_back({c->gameObject(), h.distance});
    }
    return out;
}

bool GameNpcWorld::ignorePlayerCapsule(GameObject& npc) {
    GameObject* p = playerObject();
    Ref<CharacterController> capsule = p ? p->GetComponent<CharacterController>() : Ref<CharacterController>();
    if (!capsule) return false;
    for (const Ref<Collider>& c : npc.GetComponentsInChildren<Collider>(true))
        if (c) Physics::IgnoreCollision(*c, *capsule);
    return true;
}

std::unique_ptr<NpcAgent> GameNpcWorld::agentOf(GameObject& npc) {
    Ref<NavMeshAgent> agent = npc.GetComponent<NavMeshAgent>();
    if (!agent) return nullptr;
    return std::make_unique<NavNpcAgent>(agent);
}

std::unique_ptr<NpcWorld> makeGameNpcWorld() { return std::make_unique<GameNpcWorld>(); }

} // namespace gw
