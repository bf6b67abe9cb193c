#include "kits/fps/NpcRegistry.h"

#include "engine/core/TypeBuilder.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/PlayerMovement.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(NpcRegistry)

void NpcRegistry::describe(TypeBuilder<NpcRegistry>& t) { t.field("Npcs", &NpcRegistry::Npcs); }

void NpcRegistry::Register(NpcController& controller) {
    for (const Ref<NpcController>& r : Npcs)
        if (r.get() == &controller) return;
    Npcs.emplace_back(&controller);
}

void NpcRegistry::Unregister(NpcController& controller) {
    std::erase_if(Npcs, [&](const Ref<NpcController>& r) { return r.get() == &controller; });
}

void NpcRegistry::Prune() {
    std::erase_if(Npcs, [](const Ref<NpcController>& r) { return !r; });
}

bool NpcRegistry::FindClosestTarget(NpcController& seeker, float range) {
    if (!std::isfinite(range) || range <= 0.f) return false;
    NpcControllerFields& f = seeker.fields();
    GameObject* self = seeker.controllerComponent().gameObject();
    const glm::vec3 from = self->transform().position();

    GameObject* best = nullptr;
    NpcController* bestController = nullptr;
    float bestEye = 0.f;
    float bestDistance = range;

    if (FpsPlayer* player = kit::player(); player && !player->dead() && hostile(f.factionNum, 1)) {
        PlayerMovement* move = player->GetComponent<PlayerMovement>().get();
        float reach = range * (move && move->crouched ? std::max(0.f, f.sneakRangeMod) : 1.f);
        float d = glm::length(player->transform().position() - from);
        if (d <= reach && d <= bestDistance) {
            best = player->gameObject();
            bestEye = (move ? move->capsuleHeight() : 2.f) * 0.25f;
            bestDistance = d;
        }
    }
    for (const Ref<NpcController>& r : Npcs) {
        NpcController* other = r.get();
        if (!other || other == &seeker) continue;
        Component& comp = other->controllerComponent();
        GameObject* obj = comp.gameObject();
        if (!comp.isActiveAndEnabled() || obj->name() == "Deadbody") continue;
        if (!hostile(f.factionNum, other->fields().factionNum)) continue;
        float d = glm::length(obj->transform().position() - from);
        if (d < bestDistance || (!best && d <= bestDistance)) {
            best = obj;
            bestController = other;
            bestEye = other->fields().eyeHeight;
            bestDistance = d;
        }
    }
    if (!best) return false;
    f.target = best;
    f.TargetAIComponent = bestController;
    f.targetEyeHeight = bestEye;
    f.lastVisibleTargetPosition = best->transform().position() + best->transform().up() * bestEye;
    return true;
}

} // namespace gw
