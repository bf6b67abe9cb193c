/*
 * Collects play requests for a renderer to take later; no particle is simulated here. Play()
 * raises a counter and PlayAt() queues a position with a direction, and the take calls in the
 * header hand these over and reset them. The component is in the registry's burst list between
 * OnEnable and OnDisable.
 */
#include "engine/graphics/ParticleBurst.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsRegistry.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(ParticleBurst)

void ParticleBurst::describe(TypeBuilder<ParticleBurst>& t) {
    t.field("count", &ParticleBurst::count)
        .field("speed", &ParticleBurst::speed)
        .field("lifetime", &ParticleBurst::lifetime)
        .field("size", &ParticleBurst::size)
        .field("endSize", &ParticleBurst::endSize)
        .field("spread", &ParticleBurst::spread)
        .field("gravity", &ParticleBurst::gravity)
        .field("additive", &ParticleBurst::additive)
        .field("color", &ParticleBurst::color)
        .field("endColor", &ParticleBurst::endColor)
        .field("playOnEnable", &ParticleBurst::playOnEnable)
        .method("Play", &ParticleBurst::Play);
}

void ParticleBurst::OnEnable() {
    GraphicsRegistry::join(Engine::current().service<GraphicsRegistry>().bursts, this);
    // Headless nobody takes plays; keep the count bounded either way.
    pendingPlays_ = playOnEnable ? 1 : 0;
    // Together with the reset above, this drops requests left from before the component was
    // disabled.
    placed_.clear();
}

void ParticleBurst::PlayAt(glm::vec3 position, glm::vec3 up) {
    // Headless nobody takes them: bounded, the newest dropped.
    if (placed_.size() >= kMaxPlacedPerFrame) return;
    const float length = glm::length(up);
    // `up` may have any length: (0, 2, 0) becomes (0, 1, 0), and a near-zero vector falls back to
    // +Y instead of dividing by almost nothing.
    placed_.push_back({position, length > 1e-4f ? up / length : glm::vec3(0.f, 1.f, 0.f)});
}

void ParticleBurst::OnDisable() { GraphicsRegistry::leave(Engine::current().service<GraphicsRegistry>().bursts, this); }

} // namespace gw
