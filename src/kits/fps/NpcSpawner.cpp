/*
 * Copies NPCs into the scene at a fixed interval and hands each copy its orders before starting
 * it. The timer calls SpawnOne(), which goes through spawn(); that checks the mission's limit,
 * picks a place and a source, and counts the copy. The limit and its counter live in PlayerPref,
 * so all spawners draw on the same allowance.
 */
#include "kits/fps/NpcSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Random.h"
#include "game_state/PlayerPref.h"
#include "game_state/hooks/NpcController.h"
#include "game_state/hooks/NpcControllerFields.h"

namespace gw {

GW_REGISTER_COMPONENT(NpcSpawner)

void NpcSpawner::describe(TypeBuilder<NpcSpawner>& t) {
    t.field("npcTemplates", &NpcSpawner::npcTemplates)
        .field("npcObjects", &NpcSpawner::npcObjects)
        .field("spawnPoints", &NpcSpawner::spawnPoints)
        .field("firstDelay", &NpcSpawner::firstDelay)
        .field("spawnInterval", &NpcSpawner::spawnInterval)
        .field("huntPlayer", &NpcSpawner::huntPlayer)
        .field("waypointGroup", &NpcSpawner::waypointGroup)
        .field("firstWaypoint", &NpcSpawner::firstWaypoint)
        .field("walkOnPatrol", &NpcSpawner::walkOnPatrol)
        .field("standWatch", &NpcSpawner::standWatch)
        .method("SpawnOne", &NpcSpawner::SpawnOne)
        .method("StartSpawning", &NpcSpawner::StartSpawning)
        .method("StopSpawning", &NpcSpawner::StopSpawning);
}

// With TotalEnemy at 10 the last permitted spawn happens at a count of 8 and raises it to 9.
bool NpcSpawner::mayspawn() { return PlayerPref::Total_Enemy_Instantitale < PlayerPref::TotalEnemy - 1; }

GameObject* NpcSpawner::spawn() {
    if (!mayspawn()) return nullptr;
    const int templates = static_cast<int>(npcTemplates.size());
    const int originals = static_cast<int>(npcObjects.size());
    if (templates + originals == 0) {
        Log::warning("{}: NPC spawner has nothing to spawn (npcTemplates and npcObjects are empty)", name());
        return nullptr;
    }
    glm::vec3 position = transform().position();
    glm::quat rotation = transform().rotation();
    if (!spawnPoints.empty()) {
        // Wrapping before use keeps the index valid even if spawnPoints has shrunk since the last
        // spawn.
        nextPoint_ %= static_cast<int32_t>(spawnPoints.size());
        if (GameObject* p = spawnPoints[static_cast<size_t>(nextPoint_)].get()) {
            position = p->transform().position();
            rotation = p->transform().rotation();
        }
        // An empty entry still uses up its turn; that NPC appears at the spawner's own place.
        ++nextPoint_;
    }
    // One draw covers both lists, templates first: with 2 templates and 3 originals, a pick of 3
    // means npcObjects[1].
    const int pick = Random::Range(0, templates + originals);
    Ref<GameObject> copy;
    if (pick < templates) copy = Instantiate(npcTemplates[static_cast<size_t>(pick)], position, rotation);
    else if (GameObject* original = npcObjects[static_cast<size_t>(pick - templates)].get())
        copy = Instantiate(*original, position, rotation);
    if (!copy) {
        Log::warning("{}: NPC spawner could not copy its NPC #{}", name(), pick);
        return nullptr;
    }
    if (!copy->activeSelf()) copy->SetActive(true);
    // Counted once the copy exists, even if no controller is found on it below; a failed copy is
    // not counted.
    PlayerPref::Total_Enemy_Instantitale += 1;
    ++spawnedHere;
    NpcController* controller = copy->GetComponentInChildren<NpcController>(true).get();
    if (!controller) {
        Log::warning("{}: spawned '{}' has no NPC controller", name(), copy->name());
        return copy.get();
    }
    // The orders must be in place before SpawnNPC(), which comes last so that it can read them.
    NpcControllerFields& f = controller->fields();
    f.spawned = true;
    f.huntPlayer = huntPlayer;
    f.waypointGroup = waypointGroup;
    f.firstWaypoint = firstWaypoint;
    f.walkOnPatrol = walkOnPatrol;
    f.standWatch = standWatch;
    controller->SpawnNPC();
    return copy.get();
}

void NpcSpawner::StartSpawning() {
    // Written as a negation so that NaN is refused too.
    if (!(spawnInterval > 0.f)) {
        Log::warning("{}: NPC spawner interval {} refused (must be above 0)", name(), spawnInterval);
        return;
    }
    // Without this, calling StartSpawning() twice would leave two series running. Reaching the
    // limit does not end the series: later calls just return early, so spawning resumes if
    // TotalEnemy is raised.
    CancelInvoke("SpawnOne");
    InvokeRepeating("SpawnOne", firstDelay, spawnInterval);  // scaled time
}

void NpcSpawner::StopSpawning() { CancelInvoke("SpawnOne"); }

} // namespace gw
