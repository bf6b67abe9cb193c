#pragma once
// ParticleBurst: a one-shot spray of particles at its object (explosion, sparks, blood),
// thrown along the object's up (+Y) with `spread` (0 a jet, 1 every direction). It plays
// when enabled if `playOnEnable`, and on every Play(). PlayAt() plays it elsewhere (world
// position, thrown along `up`) without moving the object, so one burst can mark several
// places in a frame (a shotgun's pellets). Particles live in scaled time.
// Headless, nothing is drawn; plays are only counted.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <utility>
#include <vector>

namespace gw {

template <class T>
class TypeBuilder;

class ParticleBurst : public Component {
    GW_COMPONENT(ParticleBurst, Component)
public:
    static void describe(TypeBuilder<ParticleBurst>& t);

    int count = 40;
    float speed = 5.0f;        // metres per second
    float lifetime = 0.9f;     // seconds (scaled)
    float size = 0.25f;        // metres
    float endSize = 0.05f;
    float spread = 1.0f;
    float gravity = -6.0f;     // metres per second squared
    float additive = 1.0f;     // 1 glowing sparks, 0 smoke and dust
    glm::vec4 color{1.0f, 0.72f, 0.35f, 1.0f};
    glm::vec4 endColor{0.25f, 0.22f, 0.2f, 0.0f};
    bool playOnEnable = true;

    struct Placed {
        glm::vec3 position;
        glm::vec3 up;  // normalised
    };
    static constexpr std::size_t kMaxPlacedPerFrame = 64;  // more in one frame are dropped

    void Play() { ++pendingPlays_; }
    void PlayAt(glm::vec3 position, glm::vec3 up);
    // The renderer takes the plays requested since it last looked.
    int takePendingPlays() {
        int n = pendingPlays_;
        pendingPlays_ = 0;
        return n;
    }
    std::vector<Placed> takePlacedPlays() { return std::exchange(placed_, {}); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int pendingPlays_ = 0;
    std::vector<Placed> placed_;
};

} // namespace gw
