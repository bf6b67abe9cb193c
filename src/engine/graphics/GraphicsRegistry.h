#pragma once
// GraphicsRegistry: the enabled cameras, lights, mesh renderers, 3-D texts and particle
// bursts of every loaded scene, kept by the components themselves (they join in OnEnable
// and leave in OnDisable). The window's renderer reads it each frame; headless, nothing
// reads it and nothing is drawn. Lives in the engine layer so game code can reach a
// camera or start a burst without linking the renderer.

#include "engine/core/EngineService.h"

#include <algorithm>
#include <vector>

namespace gw {

class Camera;
class Engine;
class Light;
class MeshRenderer;
class ParticleBurst;
class RenderSettings;
class TextMesh;

class GraphicsRegistry : public EngineService {
public:
    explicit GraphicsRegistry(Engine&) {}

    template <class T>
    static void join(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void leave(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<TextMesh*> texts;
    std::vector<ParticleBurst*> bursts;
    std::vector<RenderSettings*> settings;  // in the order they were enabled

    // The atmosphere in force: the enabled RenderSettings of highest priority, the one
    // enabled last among equals; null for the renderer's default look.
    const RenderSettings* activeSettings() const;
};

} // namespace gw
