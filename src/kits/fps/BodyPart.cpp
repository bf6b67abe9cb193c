/*
 * Scales a hit on one body part, passes it to the NPC's damage component and reports a player's
 * killing hit to the mission with the part's ShotArea.
 */
#include "kits/fps/BodyPart.h"

#include "engine/core/TypeBuilder.h"
#include "game_state/hooks/MissionHooks.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcDamage.h"

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(BodyPart)

void BodyPart::describe(TypeBuilder<BodyPart>& t) {
    t.field("ShotArea", &BodyPart::ShotArea).field("damageFactor", &BodyPart::damageFactor).field("npc", &BodyPart::npc);
    t.method("Hit", &BodyPart::Hit);
}

void BodyPart::Awake() {
    if (!npc) npc = Ref<NpcDamage>(kit::inParents<NpcDamage>(gameObject()));
}

bool BodyPart::Hit(float damage, GameObject* attacker) {
    NpcDamage* target = npc.get();
    if (!target) return false;
    // A negative factor counts as 0, so it cannot turn a hit into healing; 30 damage with factor 2
    // arrives as 60.
    bool killed = target->hit(damage * std::max(0.f, damageFactor), attacker);
    bool byPlayer = kit::isPlayer(attacker);
    if (killed && byPlayer) {
        if (MissionHooks* m = kit::missionHooks()) m->SaveTotalHeadShoot(ShotArea);
    }
    return killed;
}

} // namespace gw
