#pragma once
// SceneCollector: builds one frame's 3-D draw list from the loaded scenes: every camera's
// view, the light and atmosphere, every enabled mesh renderer (posed by its model's animator
// state), the 3-D texts and the live particles of the bursts played since the last call.
// Needs no window and no GL context, so headless tests can check what a frame would draw.
//
//   SceneCollector collector(engine);
//   collector.collect(queue, cameras, env, 16.0f / 9.0f); // once per drawn frame
//
// Particles advance by the engine clock's last frame step (scaled time) on every call.

#include "engine/render/ParticleField.h"
#include "engine/render/RenderQueue.h"

#include <vector>

namespace gw {

class Engine;

class SceneCollector {
public:
    explicit SceneCollector(Engine& engine);

    // `aspect` is the viewport's width / height (the cameras' projections use it).
    void collect(RenderQueue& queue, std::vector<CameraView>& cameras, Environment& env, float aspect);
    // Drops the live particles (a scene is unloading: its sparks do not outlive it).
    void clearParticles() { particles_.clear(); }
    std::size_t liveParticles() const { return particles_.size(); }

private:
    Engine& engine_;
    ParticleField particles_;
};

} // namespace gw
