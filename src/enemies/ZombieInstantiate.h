#pragma once
// ZombieInstantiate: keeps creating simple zombies at a ring of spawn points, without limit,
// for as long as it exists and is enabled. The first spawn comes 0.1 s after it starts, the
// next ones every timeinstantiate seconds (scaled time). Points are used in turn starting
// with point 1 (P1, P2, ..., P0, P1, ...; with one point always P0); each spawn copies one
// of the Zombie templates at random at the point's position and orientation, gives its
// AI_For_Zombie the spawner's Target_ before the copy starts, and names it "Enemy".
//
// A spawner without points or templates, or a template without AI_For_Zombie, spawns nothing
// and says so in the log.
//
// Scene fields: "Point" (objects), "Zombie" (templates), "Target_", "timeinstantiate"
// (seconds, > 0), "temp". Published method: inszombie().

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

#include <cstdint>
#include <vector>

namespace gw {

class ZombieInstantiate : public Component {
    GW_COMPONENT(ZombieInstantiate, Component)
public:
    static void describe(TypeBuilder<ZombieInstantiate>& t);

    static constexpr float kFirstSpawnSeconds = 0.1f;  // scaled time after start

    std::vector<Ref<GameObject>> Point;
    std::vector<TemplateRef> Zombie;
    Ref<GameObject> Target_;
    float timeinstantiate = 3.f;  // seconds between spawns, scaled time
    int32_t temp = 0;             // index of the spawn point used last

    void inszombie();

protected:
    void Start() override;

private:
    void nextPoint();
    bool canSpawn();
    bool faultLogged_ = false;
};

} // namespace gw
