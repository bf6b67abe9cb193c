#pragma once
// ParticleField: the live particles of every burst (explosions, sparks, blood). Simulated on
// the CPU in scaled time (they freeze with the game), drawn as one instanced batch.
// Its random numbers are its own, so effects never shift the game's random sequence.

#include "engine/render/RenderQueue.h"

#include <cstdint>
#include <vector>

namespace gw {

struct BurstSettings {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f}; // main direction of the spray
    float spread = 1.0f;      // 0: a narrow jet along direction, 1: every direction
    glm::vec4 color{1.0f, 0.7f, 0.3f, 1.0f};
    glm::vec4 endColor{0.3f, 0.3f, 0.3f, 0.0f};
    int count = 24;
    float speed = 4.0f;       // metres per second at emission
    float lifetime = 0.8f;    // seconds (scaled)
    float size = 0.18f;       // metres across at emission
    float endSize = 0.05f;
    float gravity = -6.0f;    // metres per second squared along y
    float additive = 1.0f;
    std::uint32_t layer = 0;
};

class ParticleField {
public:
    static constexpr std::size_t kMaxParticles = 8192;

    // Adds a burst; `countScale` (quality level) scales the number of particles.
    void emit(const BurstSettings& burst, float countScale = 1.0f);
    // Advances every particle by `seconds` of scaled time and drops the dead ones.
    void step(float seconds);
    void appendTo(RenderQueue& queue) const;
    std::size_t size() const { return particles_.size(); }
    void clear() { particles_.clear(); }

private:
    struct Particle {
        glm::vec3 position, velocity;
        glm::vec4 color, endColor;
        float size, endSize, age, lifetime, gravity, additive;
        std::uint32_t layer;
    };
    float random01();

    std::vector<Particle> particles_;
    std::uint32_t seed_ = 0x9E3779B9u;
};

} // namespace gw
