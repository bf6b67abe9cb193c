#pragma once
// explosivesgenerator: brings back exploding barrels one after another. Each repeatable
// barrel of the kit that explodes calls GenerateBarrelaftersometime() on the object tagged
// "generator"; TimeToRegenerate seconds later (scaled time, 10 s, set when it starts) the
// next barrel of Allbarrels is switched on: the second barrel on the first call, the third
// on the second, and so on. Every call schedules exactly one activation, so two explosions
// within 10 s bring back two barrels, each 10 s after its explosion. Once the list is used
// up further activations switch nothing on: at most Allbarrels.size() - 1 come back (the
// first barrel is the one placed in the scene).
//
// Scene fields: "Allbarrels" (objects; the ones after the first start inactive), "t" (index
// of the barrel activated last), "TimeToRegenerate" (seconds). Published methods:
// GenerateBarrelaftersometime(), berrelsgenerate().

#include "engine/core/Component.h"
#include "game_state/hooks/BarrelGeneratorHooks.h"

#include <cstdint>
#include <vector>

namespace gw {

class explosivesgenerator : public Component, public BarrelGeneratorHooks {
    GW_COMPONENT(explosivesgenerator, Component)
public:
    static void describe(TypeBuilder<explosivesgenerator>& b);

    static constexpr float kRegenerateSeconds = 10.f;  // scaled time after an explosion

    std::vector<Ref<GameObject>> Allbarrels;
    int32_t t = 0;                                // index of the barrel activated last
    float TimeToRegenerate = kRegenerateSeconds;  // seconds, scaled time

    void GenerateBarrelaftersometime() override;
    void berrelsgenerate();

protected:
    void Start() override;
};

} // namespace gw
