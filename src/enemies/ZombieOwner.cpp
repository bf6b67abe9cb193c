/*
 * Finds a body part's zombie by searching the part and its parents.
 */
#include "enemies/ZombieOwner.h"

#include "enemies/AI_For_Zombie.h"
#include "engine/core/GameObject.h"

namespace gw {

Ref<AI_For_Zombie> zombieOwning(const GameObject& part) { return part.GetComponentInParent<AI_For_Zombie>(); }

} // namespace gw
