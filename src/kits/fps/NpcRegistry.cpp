/*
 * Keeps the scene's NPC controllers in one list and finds a seeker's closest hostile target. A
 * search weighs the player first, then the NPCs near the seeker, and writes the winner into the
 * seeker's fields. The grid is derived from the list and the NPCs' positions, so it is refreshed
 * lazily, when a search first needs it in a frame or after the list's length has changed.
 */
#include "kits/fps/NpcRegistry.h"

#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/PlayerMovement.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(NpcRegistry)

void NpcRegistry::describe(TypeBuilder<NpcRegistry>& t) { t.field("Npcs", &NpcRegistry::Npcs); }

void NpcRegistry::Register(NpcController& controller) {
    // A second entry would make searches visit the same NPC twice, so registering again does
    // nothing.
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

namespace {
// floor keeps cells equally wide across zero: -5 gives cell -1, where a plain cast would give 0
// and merge it with +5.
int cellOf(float v) { return static_cast<int>(std::floor(v / NpcRegistry::kCellSize)); }
int64_t cellKey(int x, int z) {
    // Going through uint32_t stops a negative z from sign-extending over the half of the key that
    // holds x.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z));
}
// Agents move between the grid's rebuild and a search later in the frame: look a little wider.
constexpr float kDriftMargin = 2.f;
}  // namespace

void NpcRegistry::rebuildGridIfStale() {
    if (gridFrame_ == Time::frameCount() && gridSize_ == Npcs.size()) return;
    gridFrame_ = Time::frameCount();
    gridSize_ = Npcs.size();
    // Cells are emptied rather than erased, so their storage is reused by the next rebuild.
    for (auto& [key, cell] : grid_) cell.clear();
    for (uint32_t i = 0; i < Npcs.size(); ++i) {
        NpcController* c = Npcs[i].get();
        if (!c) continue;
        const glm::vec3 p = c->controllerComponent().transform().position();
        grid_[cellKey(cellOf(p.x), cellOf(p.z))].push_back({c, i});
    }
}

// May visit NPCs beyond the range and not in list order, so the visitor must check the distance
// and settle ties by Candidate::order itself.
template <class F>
void NpcRegistry::forEachCandidateNear(glm::vec3 at, float range, F&& visit) {
    const float r = range + kDriftMargin;
    const int x0 = cellOf(at.x - r), x1 = cellOf(at.x + r), z0 = cellOf(at.z - r), z1 = cellOf(at.z + r);
    const std::size_t cells = static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(z1 - z0 + 1);
    // Example: range 20 at the origin gives r = 22, cells -2 to 1 on both axes, 16 in all; with 15
    // NPCs or fewer the list is walked instead.
    if (cells > Npcs.size()) {  // a range wider than the crowd: the list is cheaper
        for (uint32_t i = 0; i < Npcs.size(); ++i)
            if (NpcController* c = Npcs[i].get()) visit(Candidate{c, i});
        return;
    }
    rebuildGridIfStale();
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) {
            auto it = grid_.find(cellKey(x, z));
            if (it == grid_.end()) continue;
            for (const Candidate& c : it->second) visit(c);
        }
}

bool NpcRegistry::FindClosestTarget(NpcController& seeker, float range) {
    if (!std::isfinite(range) || range <= 0.f) return false;
    NpcControllerFields& f = seeker.fields();
    GameObject* self = seeker.controllerComponent().gameObject();
    const glm::vec3 from = self->transform().position();

    // The closest candidate within range wins; at equal distance the player first, then
    // the NPC registered first.
    GameObject* best = nullptr;
    NpcController* bestController = nullptr;
    float bestEye = 0.f;
    float bestDistance = range;
    int64_t bestOrder = INT64_MAX;

    if (FpsPlayer* player = kit::player(); player && !player->dead() && hostile(f.factionNum, 1)) {
        PlayerMovement* move = player->GetComponent<PlayerMovement>().get();
        // With range 20 and sneakRangeMod 0.5 a crouching player is noticed within 10 m; a
        // modifier above 1 gains nothing, since bestDistance starts at range.
        float reach = range * (move && move->crouched ? std::max(0.f, f.sneakRangeMod) : 1.f);
        float d = glm::length(player->transform().position() - from);
        if (d <= reach && d <= bestDistance) {
            best = player->gameObject();
            bestEye = (move ? move->capsuleHeight() : 2.f) * 0.25f;
            bestDistance = d;
            // Below every list position, so an NPC at the same distance cannot displace the
            // player.
            bestOrder = -1;
        }
    }
    forEachCandidateNear(from, range, [&](const Candidate& cand) {
        NpcController* other = cand.controller;
        if (other == &seeker) return;
        Component& comp = other->controllerComponent();
        GameObject* obj = comp.gameObject();
        if (!comp.isActiveAndEnabled() || obj->name() == "Deadbody") return;
        if (!hostile(f.factionNum, other->fields().factionNum)) return;
        float d = glm::length(obj->transform().position() - from);
        if (d > bestDistance || (d == bestDistance && cand.order >= bestOrder)) return;
        best = obj;
        bestController = other;
        bestEye = other->fields().eyeHeight;
        bestDistance = d;
        bestOrder = cand.order;
    });
    if (!best) return false;
    // Written only on success, so a failed search leaves the seeker's previous target as it was.
    // TargetAIComponent becomes null when the player wins.
    f.target = best;
    f.TargetAIComponent = bestController;
    f.targetEyeHeight = bestEye;
    f.lastVisibleTargetPosition = best->transform().position() + best->transform().up() * bestEye;
    return true;
}

} // namespace gw
