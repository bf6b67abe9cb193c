/*
 * Spawns zombies on a repeating timer. Start resets the point index and schedules inszombie; each
 * call checks the lists, advances the index, picks a random template and hands the copy its
 * target. The index moves before the point is read, so a point that is gone costs one turn and the
 * next call goes on to the following one.
 */
#include "enemies/ZombieInstantiate.h"

#include "enemies/AI_For_Zombie.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Random.h"

namespace gw {

GW_REGISTER_COMPONENT(ZombieInstantiate)

void ZombieInstantiate::describe(TypeBuilder<ZombieInstantiate>& t) {
    t.field("Point", &ZombieInstantiate::Point)
        .field("Zombie", &ZombieInstantiate::Zombie)
        .field("Target_", &ZombieInstantiate::Target_)
        .field("timeinstantiate", &ZombieInstantiate::timeinstantiate)
        .field("temp", &ZombieInstantiate::temp)
        .method("inszombie", &ZombieInstantiate::inszombie);
}

void ZombieInstantiate::Start() {
    temp = 0;
    InvokeRepeating("inszombie", kFirstSpawnSeconds, timeinstantiate);
}

void ZombieInstantiate::nextPoint() {
    // With three points the index runs 1, 2, 0, 1. Comparing with the current size also brings it
    // back to 0 if the list has shrunk.
    temp += 1;
    if (temp >= static_cast<int32_t>(Point.size())) temp = 0;
}

bool ZombieInstantiate::canSpawn() {
    // Guards the indexing in inszombie: with an empty list even index 0 would be out of range.
    if (!Point.empty() && !Zombie.empty()) return true;
    if (!faultLogged_) {
        faultLogged_ = true;
        Log::error("ZombieInstantiate on '{}': needs at least one Point and one Zombie template ({} points, {} templates)",
                   name(), Point.size(), Zombie.size());
    }
    return false;
}

void ZombieInstantiate::inszombie() {
    if (!canSpawn()) return;
    nextPoint();
    // Relies on Range leaving out its upper bound: two templates give Range(0, 2), so 0 or 1.
    const TemplateRef& templ = Zombie[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Zombie.size())))];
    const Ref<GameObject>& point = Point[static_cast<std::size_t>(temp)];
    if (!point) {
        Log::warning("ZombieInstantiate on '{}': spawn point {} is gone; no zombie this time", name(), temp);
        return;
    }
    Ref<GameObject> copy = Instantiate(templ, point->transform().position(), point->transform().rotation());
    if (!copy) return;  // the engine logged why
    copy->setName("Enemy");
    if (Ref<AI_For_Zombie> zombie = copy->GetComponent<AI_For_Zombie>()) zombie->Target_ = Target_;
    else Log::error("ZombieInstantiate on '{}': template '{}' has no AI_For_Zombie", name(), templ.name);
}

} // namespace gw
