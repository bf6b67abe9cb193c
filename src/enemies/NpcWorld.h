#pragma once
// NpcWorld: what an NPC controller (AI) asks of the world around it — the player rig, the
// character kit's NPC registry, attack and damage components, waypoint groups, sight rays
// and its navigation agent — gathered behind one interface. The running game uses the
// character kit and the engine's physics and navigation (NpcWorldService installs that);
// tests install their own to script what the NPC sees.
//
// Units: world metres, seconds of the scaled clock (Time::time()). Calls come from the
// main thread, from the controller's routines; none may throw. Every object pointer handed
// out is valid until the end of the current frame at least.

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace gw {

class GameObject;
class NpcController;

// The player as NPCs perceive it, read when asked.
struct NpcPlayerView {
    GameObject* object = nullptr;            // the player object; nullptr when there is none
    GameObject* capsuleObject = nullptr;     // object with the body capsule; nullptr: no capsule
    float capsuleHeight = 0.f;               // metres
    GameObject* leanObject = nullptr;        // head marker that moves out while leaning
    GameObject* leanColliderObject = nullptr;// object of the lean collider (usually leanObject)
    float leanAmt = 0.f;                     // signed, metres (right > 0)
    bool sprinting = false;
    float dropTime = -16.f;                  // scaled time of the last landing
    bool hasWeapon = false;                  // a current weapon is in hand
    float weaponFireStart = -16.f;           // scaled time the current weapon last started firing
    bool weaponSilent = false;               // NPCs do not hear the current weapon
};

// One hit of a sight ray: the object whose collider was hit, and how far along the ray.
struct NpcRayHit {
    GameObject* object = nullptr;
    float distance = 0.f;
};

// The navigation agent of one NPC.
class NpcAgent {
public:
    virtual ~NpcAgent() = default;
    virtual bool isOnNavMesh() const = 0;
    virtual bool hasPath() const = 0;
    virtual float speed() const = 0;
    virtual void setSpeed(float metresPerSecond) = 0;
    virtual void setAcceleration(float metresPerSecond2) = 0;
    virtual void setDestination(glm::vec3 position) = 0;
    virtual void stop() = 0;
    virtual void resume() = 0;
};

class NpcWorld {
public:
    virtual ~NpcWorld() = default;

    virtual NpcPlayerView player() = 0;

    // NPC registry ("NPC Manager"): add a controller once; the closest hostile target within
    // `range` metres, written into the seeker's fields when found.
    virtual void registerNpc(NpcController& controller) = 0;
    virtual void findClosestTarget(NpcController& seeker, float range) = 0;

    // The NPC attack component on `npc`: carry out one attack now.
    virtual void fireAttack(GameObject& npc) = 0;
    // The NPC damage component's hit points on `npc`; false when it has none.
    virtual bool hitPoints(GameObject& npc, float& out) = 0;

    // Waypoint group on `group`: -1 when the object carries none, else the number of
    // waypoints; positions by 0-based index, false when there is no such waypoint.
    virtual int waypointCount(GameObject& group) = 0;
    virtual bool waypointPosition(GameObject& group, int index, glm::vec3& out) = 0;

    // Every hit along the ray (unit `direction`, `distance` metres) on the layers of
    // `layerMask`, in the order the physics query reports them (not sorted).
    virtual std::vector<NpcRayHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float distance,
                                              std::uint32_t layerMask) = 0;
    // Makes every collider of `npc` and its children ignore the player's capsule; false
    // when the player has no capsule.
    virtual bool ignorePlayerCapsule(GameObject& npc) = 0;

    // The navigation agent of `npc`; nullptr when it has none.
    virtual std::unique_ptr<NpcAgent> agentOf(GameObject& npc) = 0;
};

} // namespace gw
