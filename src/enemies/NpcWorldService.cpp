#include "enemies/NpcWorldService.h"

#include "engine/core/Engine.h"

namespace gw {

NpcWorldService::NpcWorldService(Engine&) : world_(makeGameNpcWorld()) {}

NpcWorldService::~NpcWorldService() = default;

void NpcWorldService::install(std::unique_ptr<NpcWorld> world) {
    world_ = world ? std::move(world) : makeGameNpcWorld();
}

NpcWorld& NpcWorldService::current() {
    return Engine::current().service<NpcWorldService>().world();
}

} // namespace gw
