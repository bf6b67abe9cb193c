#pragma once
// NpcSpawner: creates NPCs at its spawn points, in turn, one every spawnInterval seconds of
// scaled time once StartSpawning() runs. A spawn happens only while
// PlayerPref::Total_Enemy_Instantitale < PlayerPref::TotalEnemy − 1 (the last enemy is the
// mission's own end enemy) and adds 1 to it. Each spawn copies one of npcTemplates (or of
// npcObjects, live originals) at random, sets spawned, huntPlayer, waypointGroup,
// firstWaypoint, walkOnPatrol and standWatch on the copy's controller, then calls SpawnNPC().
//
// Published: SpawnOne(), StartSpawning(), StopSpawning().

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

#include <cstdint>
#include <vector>

namespace gw {

class NpcSpawner : public Component {
    GW_COMPONENT(NpcSpawner, Component)
public:
    static void describe(TypeBuilder<NpcSpawner>& t);

    std::vector<TemplateRef> npcTemplates;
    std::vector<Ref<GameObject>> npcObjects;
    std::vector<Ref<GameObject>> spawnPoints;  // this object's position when empty
    float firstDelay = 0.f;                    // seconds, scaled time
    float spawnInterval = 3.f;                 // seconds, scaled time (> 0)
    bool huntPlayer = true;
    Ref<GameObject> waypointGroup;
    int32_t firstWaypoint = 1;
    bool walkOnPatrol = true;
    bool standWatch = false;

    int32_t spawnedHere = 0;

    static bool mayspawn();
    void SpawnOne() { spawn(); }
    // The new NPC's object, or nullptr when none was made (limit reached, nothing to copy).
    GameObject* spawn();
    void StartSpawning();
    void StopSpawning();

private:
    int32_t nextPoint_ = 0;
};

} // namespace gw
