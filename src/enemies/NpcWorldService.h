#pragma once
// NpcWorldService: the engine's one NpcWorld, made on first use. It starts with the world
// of the running game (character kit, physics, navigation); a test may install another
// before the NPCs wake.

#include "engine/core/EngineService.h"
#include "enemies/NpcWorld.h"

#include <cstdint>
#include <memory>

namespace gw {

class Engine;

class NpcWorldService : public EngineService {
public:
    explicit NpcWorldService(Engine& engine);
    ~NpcWorldService() override;

    NpcWorld& world() { return *world_; }
    // nullptr restores the game's own world.
    void install(std::unique_ptr<NpcWorld> world);

    static NpcWorld& current();

    // Delay (scaled seconds, in [0, spread)) before the first iteration of an NPC spawned
    // now: the first NPC of a frame starts at once, the ones spawned with it in the same
    // frame are spread over `spread`, so their perception does not all fall in one frame.
    float firstIterationDelay(float spread);

private:
    static constexpr int kSpreadSlots = 18;  // 0.3 s at 60 frames per second
    Engine& engine_;
    std::unique_ptr<NpcWorld> world_;
    int64_t spawnFrame_ = -1;
    int spawnedThisFrame_ = 0;
};

// The world of the running game.
std::unique_ptr<NpcWorld> makeGameNpcWorld();

} // namespace gw
