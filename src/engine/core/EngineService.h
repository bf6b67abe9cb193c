#pragma once
// EngineService: a subsystem owned by the Engine (physics, navigation, store, audio,
// tweens, input, ...). Created on first use by Engine::service<S>(), destroyed with the
// Engine after every scene is gone. The Engine calls the hooks below at fixed points of
// the frame; see Engine.h for the whole frame order.

#include <cstdint>

namespace gw {

class Engine;
class Scene;

class EngineService {
public:
    virtual ~EngineService() = default;

    // Start of the frame, before any component runs (input is sampled here).
    virtual void beginFrame() {}
    // One fixed step of `seconds` (scaled), after the components' FixedUpdate.
    virtual void fixedStep(double seconds) { (void)seconds; }
    // After Update and the routines, before the delayed calls.
    virtual void afterUpdate() {}
    // After the delayed calls: tweens step here.
    virtual void afterInvokes() {}
    // After LateUpdate and OnGUI, where drawing happens when there is a window.
    virtual void render() {}
    // Last step of the frame, after destroys and scene switches took effect.
    virtual void endFrame() {}
    // A scene is about to be torn down (before its objects are destroyed).
    virtual void sceneUnloading(Scene& scene) { (void)scene; }
    // Application pause (true) and resume (false); quit calls shutdown().
    virtual void applicationPause(bool paused) { (void)paused; }
    virtual void shutdown() {}
};

} // namespace gw
