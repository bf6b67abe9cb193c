#pragma once
// The simple zombie a body part belongs to: the AI_For_Zombie nearest at or above `part`.
// For a zombie that stands at a scene root this is the root's; for zombies kept under a
// holder object it is still the zombie's own, never the holder's. Empty when there is none.

#include "engine/core/Ref.h"

namespace gw {

class AI_For_Zombie;
class GameObject;

Ref<AI_For_Zombie> zombieOwning(const GameObject& part);

} // namespace gw
