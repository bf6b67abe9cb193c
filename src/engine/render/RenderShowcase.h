#pragma once
// RenderShowcase: a mission-sized street built in code, for the render tests and benchmarks:
// ground, 500 props, 40 animated characters with contact shadows, a main and a weapon
// camera, a light, fog, 3-D text, a spark burst, and a HUD canvas of panels, bars, labels.

#include <filesystem>

namespace gw {

class Engine;
class GameObject;

struct ShowcaseCounts {
    int props = 500;
    int characters = 40;
    bool hud = true;
};

// Writes the characters' state set (assets/anim/walker.json) under `assetsDir`.
void writeShowcaseAssets(const std::filesystem::path& assetsDir);
// Builds the scene into the engine's active scene (an empty one is made first).
void buildShowcaseScene(Engine& engine, const ShowcaseCounts& counts = {});
// One HUD: a canvas with health and ammo panels, gauges, labels and a pause button.
GameObject* buildShowcaseHud(Engine& engine);

} // namespace gw
