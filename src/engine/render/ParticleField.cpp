/*
 * Simulates short-lived particles in one flat vector. emit appends randomised particles up to a
 * fixed cap, step ages and moves them and removes the expired, and appendTo turns the survivors
 * into sprites for a frame. Colour and size are not stored per step; appendTo derives them from
 * age over lifetime.
 */
#include "engine/render/ParticleField.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

// A linear congruential step that relies on 32-bit wraparound. The top 24 bits fit a float
// exactly, so the result is at least 0 and stays below 1.
float ParticleField::random01() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleField::emit(const BurstSettings& burst, float countScale) {
    const int count = std::max(0, static_cast<int>(std::lround(static_cast<float>(burst.count) * countScale)));
    const glm::vec3 axis = glm::length(burst.direction) > 1e-4f ? glm::normalize(burst.direction) : glm::vec3(0, 1, 0);
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        // A uniform height plus a uniform angle gives directions spread evenly over the sphere,
        // without bunching at the poles.
        float z = 1.0f - 2.0f * random01();
        float a = glm::two_pi<float>() * random01();
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        glm::vec3 any(r * std::cos(a), z, r * std::sin(a));
        glm::vec3 dir = glm::normalize(glm::mix(axis, any, std::clamp(burst.spread, 0.0f, 1.0f)) + any * 0.05f);
        Particle p;
        p.position = burst.position;
        p.velocity = dir * burst.speed * (0.4f + 0.6f * random01());
        p.color = burst.color;
        p.endColor = burst.endColor;
        p.size = burst.size * (0.7f + 0.6f * random01());
        p.endSize = burst.endSize;
        p.age = 0.0f;
        // The floor keeps lifetime above zero, which appendTo needs for its division.
        p.lifetime = std::max(0.05f, burst.lifetime * (0.6f + 0.4f * random01()));
        p.gravity = burst.gravity;
        p.additive = burst.additive;
        p.layer = burst.layer;
        particles_.push_back(p);
    }
}

void ParticleField::step(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y += p.gravity * seconds;
        // The exponential makes drag independent of step length: two half steps slow a particle by
        // the same factor as one full step.
        p.velocity *= std::exp(-1.5f * seconds); // air drag
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleField::appendTo(RenderQueue& queue) const {
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        ParticleSprite s;
        s.position = p.position;
        s.size = glm::mix(p.size, p.endSize, t);
        s.color = glm::mix(p.color, p.endColor, t);
        s.additive = p.additive;
        s.layer = p.layer;
        queue.particles.push_back(s);
    }
}

} // namespace gw
