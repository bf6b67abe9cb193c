#pragma once
// Scenes for the render tests and benchmarks, built in code on a fresh engine: a mission-
// sized street (ground, 500 props, 40 animated characters with contact shadows, a main and
// a weapon camera, a light, fog) and a HUD canvas of panels, bars and labels.

#include <filesystem>

namespace gw {
class Engine;
class GameObject;
}

namespace gw::test {

struct MissionSceneCounts {
    int props = 500;
    int characters = 40;
    bool hud = true;
};

// Writes the characters' state set (assets/anim/walker.json) under `assetsDir`.
void writeTestAssets(const std::filesystem::path& assetsDir);
// Builds the scene into the engine's active scene (an empty one is made first).
void buildMissionScene(Engine& engine, const MissionSceneCounts& counts = {});
// One HUD: a canvas with health and ammo panels, gauges, labels and a pause button.
GameObject* buildHud(Engine& engine);

} // namespace gw::test
