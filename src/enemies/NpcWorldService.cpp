/*
 * Owns the world that NPCs query and staggers their first perception step.
 */
#include "enemies/NpcWorldService.h"

#include "engine/core/Engine.h"

namespace gw {

NpcWorldService::NpcWorldService(Engine& engine) : engine_(engine), world_(makeGameNpcWorld()) {}

NpcWorldService::~NpcWorldService() = default;

void NpcWorldService::install(std::unique_ptr<NpcWorld> world) {
    // The previous world is destroyed here, so references taken from world() earlier become
    // invalid.
    world_ = world ? std::move(world) : makeGameNpcWorld();
}

float NpcWorldService::firstIterationDelay(float spread) {
    const int64_t frame = engine_.clock().frameCount();
    if (frame != spawnFrame_) {
        spawnFrame_ = frame;
        spawnedThisFrame_ = 0;
    }
    // With a spread of 0.3, the second NPC of a frame waits about 0.017 s; the 19th wraps to 0.
    const int slot = spawnedThisFrame_++ % kSpreadSlots;
    return spread * static_cast<float>(slot) / static_cast<float>(kSpreadSlots);
}

NpcWorld& NpcWorldService::current() {
    return Engine::current().service<NpcWorldService>().world();
}

} // namespace gw
