/*
 * Answers an NPC controller's questions by looking up kit and engine components at the moment of
 * each call. One player lookup feeds both the view handed to NPCs and the collision exemption. A
 * missing component gives a neutral result (null, false, -1 or no action) instead of an error. The
 * only state kept between calls is the fallback player.
 */
#include "enemies/GameNpcWorld.h"

#include "enemies/NpcWorldService.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "kits/fps/CameraControl.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcAttack.h"
#include "kits/fps/NpcDamage.h"
#include "kits/fps/NpcRegistry.h"
#include "kits/fps/PlayerMovement.h"
#include "kits/fps/WaypointGroup.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

namespace gw {

namespace {

// Forwards to a NavMeshAgent through a Ref that is tested before each call: with an empty Ref,
// queries give false or 0 and commands do nothing.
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

// The player as the camera control on "Main Camera" names it, else "FPS Player".
GameObject* GameNpcWorld::playerObject() {
    // The camera control is asked on every call and its player is not cached, so a change there
    // takes effect at once.
    if (CameraControl* cam = kit::cameraControl(); cam && cam->playerObj) return cam->playerObj.get();
    if (!player_) player_ = GameObject::Find("FPS Player");
    return player_.get();
}

NpcPlayerView GameNpcWorld::player() {
    NpcPlayerView view;
    view.object = playerObject();
    // Without a player object the weapon is not reported either; the view keeps its defaults, such
    // as a dropTime of -16.
    if (!view.object) return view;
    if (Ref<CharacterController> capsule = view.object->GetComponent<CharacterController>()) {
        view.capsuleObject = view.object;
        view.capsuleHeight = capsule->height.value;
    }
    if (Ref<PlayerMovement> move = view.object->GetComponent<PlayerMovement>()) {
        // Replaces the height read from the CharacterController, so the movement's value wins when
        // both exist. capsuleObject still depends on the CharacterController alone.
        view.capsuleHeight = move->capsuleHeight();
        view.leanObject = move->leanObj.get();
        view.leanColliderObject = view.leanObject;
        view.leanAmt = move->leanAmt;
        view.sprinting = move->sprintActive;
        view.dropTime = move->dropTime;
    }
    // The weapon comes from the kit's weapon set, not from the player object, so hasWeapon stays
    // false when there is no set or no current weapon.
    if (WeaponSet* set = kit::weaponSet())
        if (Weapon* w = set->current()) {
            view.hasWeapon = true;
            view.weaponFireStart = w->shootStartTime;
            view.weaponSilent = w->stats.silent;
        }
    return view;
}

void GameNpcWorld::registerNpc(NpcController& controller) {
    if (NpcRegistry* r = kit::npcRegistry()) r->Register(controller);
}

void GameNpcWorld::findClosestTarget(NpcController& seeker, float range) {
    if (NpcRegistry* r = kit::npcRegistry()) r->FindClosestTarget(seeker, range);
}

void GameNpcWorld::fireAttack(GameObject& npc) {
    if (Ref<NpcAttack> attack = npc.GetComponent<NpcAttack>()) attack->Fire();
}

bool GameNpcWorld::hitPoints(GameObject& npc, float& out) {
    Ref<NpcDamage> damage = npc.GetComponent<NpcDamage>();
    // out is left untouched on failure, so callers must test the result before reading it.
    if (!damage) return false;
    out = damage->hitPoints;
    return true;
}

int GameNpcWorld::waypointCount(GameObject& group) {
    Ref<WaypointGroup> g = group.GetComponent<WaypointGroup>();
    return g ? g->count() : -1;
}

bool GameNpcWorld::waypointPosition(GameObject& group, int index, glm::vec3& out) {
    Ref<WaypointGroup> g = group.GetComponent<WaypointGroup>();
    // Callers count waypoints from 0 but the group counts from 1: index 0 asks for waypoint 1.
    return g && g->position(index + 1, out);
}

std::vector<NpcRayHit> GameNpcWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float distance,
                                                std::uint32_t layerMask) {
    std::vector<NpcRayHit> out;
    for (const RaycastHit& h : Physics::RaycastAll(origin, direction, distance, layerMask)) {
        Collider* c = h.collider.get();
        // Hits without a live collider and object are dropped, so each returned hit has a non-null
        // object.
        if (c && c->gameObject()) out.push_back({c->gameObject(), h.distance});
    }
    return out;
}

bool GameNpcWorld::ignorePlayerCapsule(GameObject& npc) {
    GameObject* p = playerObject();
    Ref<CharacterController> capsule = p ? p->GetComponent<CharacterController>() : Ref<CharacterController>();
    if (!capsule) return false;
    // Covers the colliders found at this moment; one added to the NPC later needs another call.
    for (const Ref<Collider>& c : npc.GetComponentsInChildren<Collider>(true))
        if (c) Physics::IgnoreCollision(*c, *capsule);
    return true;
}

std::unique_ptr<NpcAgent> GameNpcWorld::agentOf(GameObject& npc) {
    Ref<NavMeshAgent> agent = npc.GetComponent<NavMeshAgent>();
    if (!agent) return nullptr;
    // Each call makes a new wrapper owned by the caller. Wrappers of one NPC share the same
    // NavMeshAgent, so a speed set through one is seen through another.
    return std::make_unique<NavNpcAgent>(agent);
}

std::unique_ptr<NpcWorld> makeGameNpcWorld() { return std::make_unique<GameNpcWorld>(); }

} // namespace gw
