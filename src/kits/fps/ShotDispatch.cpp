#include "kits/fps/ShotDispatch.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "game_state/Money.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "game_state/hooks/BomberHooks.h"
#include "game_state/hooks/ComputerHooks.h"
#include "game_state/hooks/HeadShotHooks.h"
#include "game_state/hooks/HostageHooks.h"
#include "game_state/hooks/ZombieHooks.h"
#include "kits/fps/BodyPart.h"
#include "kits/fps/Explosive.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/NpcDamage.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace gw::shots {

std::uint32_t defaultPlayerMask() {
    return kAllLayers & ~(1u << kit::kIgnoreRaycastLayer) & ~(1u << kit::kPlayerLayer) & ~(1u << kit::kScopeLayer);
}

bool fire(const Shot& shot, RaycastHit* out) {
    RaycastHit hit;
    if (!Physics::Raycast(shot.origin, shot.direction, hit, shot.range, shot.mask, TriggerQuery::Ignore)) return false;
    Collider* col = hit.collider.get();
    if (!col || !col->gameObject()) return false;
    apply(shot, *col->gameObject(), hit.point);
    if (out) *out = hit;
    return true;
}

namespace {

// A kill by a shot of the player's gun adds the shot's length in whole metres to the
// lifetime "Total Distance Shot", once per enemy it killed; only in a mission (a scene whose
// manager takes the kill reports), like every other statistic.
void countKillingShot(const Shot& shot, glm::vec3 point, int32_t killsBefore) {
    const int32_t kills = PlayerPref::KillEnemy - killsBefore;
    if (kills <= 0 || shot.melee || !kit::isPlayer(shot.attacker) || !kit::missionHooks()) return;
    const double metres = std::floor(static_cast<double>(glm::length(point - shot.origin)));
    if (!std::isfinite(metres) || metres <= 0.0) return;
    const auto added = static_cast<int64_t>(std::min(metres, 2147483647.0)) * kills;
    Prefs::SetInt(PrefKeys::TotalDistanceShot, Money::add(Prefs::GetInt(PrefKeys::TotalDistanceShot), added));
}

void applyNpcLayer(const Shot& shot, GameObject& obj) {
    // The kit's own NPC damage: a body part reports its shot area, else the NPC above it.
    if (BodyPart* part = obj.GetComponent<BodyPart>().get()) {
        part->Hit(shot.damage, shot.attacker);
    } else if (NpcDamage* npc = kit::inParents<NpcDamage>(&obj)) {
        npc->ApplyDamage(shot.damage, shot.attacker);
    }
    // Ref lookups again after each call: a hook may have destroyed or changed the object.
    if (ZombieHooks* z = obj.GetComponent<ZombieHooks>().get()) z->ApplyDemange(shot.damage);
    if (HeadShotHooks* h = obj.GetComponent<HeadShotHooks>().get()) h->HeadShotf(shot.damage);
    if (HostageHooks* hostage = kit::inParents<HostageHooks>(&obj)) hostage->Die();
    if (ComputerHooks* c = obj.GetComponent<ComputerHooks>().get()) c->FireAtComputer();
}

} // namespace

void apply(const Shot& shot, GameObject& hitObject, glm::vec3 point) {
    Ref<GameObject> obj(&hitObject);
    const int layer = hitObject.layer();
    if (layer == kit::kNpcLayer) {
        const int32_t killsBefore = PlayerPref::KillEnemy;
        applyNpcLayer(shot, hitObject);
        countKillingShot(shot, point, killsBefore);
    }
    else if (layer == kit::kBomberLayer) {
        if (BomberHooks* b = kit::inParents<BomberHooks>(&hitObject)) b->Attack();
    }
    if (!obj) return;
    if (Explosive* e = kit::inParents<Explosive>(obj.get())) e->TakeDamage(shot.damage);
    if (!obj) return;
    if (Rigidbody* rb = kit::inParents<Rigidbody>(obj.get()); rb && !rb->isKinematic && shot.force > 0.f)
        rb->AddForce(shot.direction * shot.force, ForceMode::Impulse);
}

} // namespace gw::shots
