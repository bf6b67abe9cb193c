#pragma once
// NpcRegistry: on "NPC Manager"; the list of every NPC controller of the scene (each adds
// itself before its first frame) and the search for an NPC's closest hostile target.
//
// Factions: 1 is the player's side; any other faction is hostile to the player and to
// faction 1 (two non-1 factions leave each other alone). Candidates are the player (for a
// hostile seeker; within range × sneakRangeMod of the seeker while the player crouches)
// and every other registered NPC that is alive, active, enabled and not a "Deadbody".
// The search looks only at the cells of a grid (kCellSize metres, rebuilt once a frame)
// that the range touches, so a frame of N searches costs about N, not N squared.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace gw {

class NpcController;

class NpcRegistry : public Component {
    GW_COMPONENT(NpcRegistry, Component)
public:
    static void describe(TypeBuilder<NpcRegistry>& t);

    std::vector<Ref<NpcController>> Npcs;

    static bool hostile(int32_t factionA, int32_t factionB) { return (factionA == 1) != (factionB == 1); }

    void Register(NpcController& controller);
    void Unregister(NpcController& controller);
    // Drops controllers that are gone.
    void Prune();
    // Finds the closest hostile target within `range` metres of `seeker`; on success sets
    // its target, TargetAIComponent, targetEyeHeight and lastVisibleTargetPosition.
    bool FindClosestTarget(NpcController& seeker, float range);

    static constexpr float kCellSize = 16.f;  // metres

private:
    struct Candidate {
        NpcController* controller;
        uint32_t order;  // position in Npcs: ties go to the earlier one
    };
    void rebuildGridIfStale();
    template <class F>
    void forEachCandidateNear(glm::vec3 at, float range, F&& visit);

    std::unordered_map<int64_t, std::vector<Candidate>> grid_;
    int64_t gridFrame_ = -1;
    std::size_t gridSize_ = 0;
};

} // namespace gw
