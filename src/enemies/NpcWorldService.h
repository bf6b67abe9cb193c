#pragma once
// NpcWorldService: the engine's one NpcWorld, made on first use. It starts with the world
// of the running game (character kit, physics, navigation); a test may install another
// before the NPCs wake.

#include "engine/core/EngineService.h"
#include "enemies/NpcWorld.h"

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

private:
    std::unique_ptr<NpcWorld> world_;
};

// The world of the running game.
std::unique_ptr<NpcWorld> makeGameNpcWorld();

} // namespace gw
