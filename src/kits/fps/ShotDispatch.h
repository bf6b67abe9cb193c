#pragma once
// ShotDispatch: what one hitscan ray or melee strike of the player's weapon does to what it
// hits. On layer 13 it applies, each independently of the others: the kit's NPC damage (a
// BodyPart, or the NpcDamage above the hit collider), ZombieHooks::ApplyDemange and
// HeadShotHooks::HeadShotf on the hit object, HostageHooks::Die on a hostage at or above the
// hit object (any collider under the hostage's root), and ComputerHooks::FireAtComputer on
// the hit object. On layer 23 it calls BomberHooks::Attack. On any layer it damages a kit
// explosive (barrel) and pushes a rigid body along the shot.

#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace gw {

class GameObject;

struct Shot {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};  // normalised
    float range = 100.f;                 // metres
    float damage = 0.f;                  // hit points
    float force = 0.f;                   // impulse, N·s
    bool melee = false;
    GameObject* attacker = nullptr;      // the player object
    std::uint32_t mask = 0;              // layers the ray sees
};

namespace shots {

// Layers a player's shot sees: all but "ignore raycast", the player and the scope layer.
std::uint32_t defaultPlayerMask();
// Casts the shot; on a hit applies it and fills `hit`. False when nothing was hit.
bool fire(const Shot& shot, RaycastHit* hit = nullptr);
// Applies the shot to the object of a hit at `point`.
void apply(const Shot& shot, GameObject& hitObject, glm::vec3 point);

} // namespace shots
} // namespace gw
