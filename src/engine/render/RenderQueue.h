#pragma once
// RenderQueue: what one frame draws in 3-D, filled by the front end from the scene (or by
// a test directly) and consumed by SceneRenderer. Plain values only; nothing here touches GL.
// Units: metres, radians, colours as linear 0..1 floats.

#include "engine/render/PrimitiveShape.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

enum class ColorGrading : std::uint8_t { None, Failed };

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{0.6f, 0.6f, 0.6f, 1.0f};
    float glow = 0.0f;        // emissive strength, 0 (none) .. ~2 (bright)
    std::uint32_t layer = 0;  // 0..31, tested against a camera's culling mask
    PrimitiveShape shape = PrimitiveShape::Box;
};

struct TextInstance {
    glm::mat4 model{1.0f};    // the text lies in the model's x/y plane, reading along +x
    std::string text;
    glm::vec4 color{1.0f};
    float characterSize = 0.25f; // em height in metres
    bool centred = true;
    std::uint32_t layer = 0;
};

struct ParticleSprite {
    glm::vec3 position{0.0f};
    float size = 0.1f;        // metres across
    glm::vec4 color{1.0f};
    float additive = 0.0f;    // 0 blends like smoke, 1 adds like sparks
    std::uint32_t layer = 0;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool clearSky = true;     // false: keep the colour below, clear depth only (a weapon camera)
    ColorGrading grading = ColorGrading::None;
    bool leftHanded = false;  // the view flips z (a +Z-forward world): front faces turn clockwise
};

struct Environment {
    glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.4f, -0.8f, -0.35f)); // light travels along this
    glm::vec3 lightColor{1.0f, 0.93f, 0.82f};
    float lightIntensity = 0.95f;
    glm::vec3 ambientSky{0.36f, 0.40f, 0.46f};
    glm::vec3 ambientGround{0.20f, 0.18f, 0.16f};
    glm::vec3 skyTop{0.22f, 0.28f, 0.36f};
    glm::vec3 skyHorizon{0.62f, 0.60f, 0.56f};
    glm::vec3 fogColor{0.56f, 0.56f, 0.54f};
    float fogDensity = 0.018f; // exponential-squared fog per metre; 0 disables it
};

class RenderQueue {
public:
    void clear() {
        meshes.clear();
        texts.clear();
        particles.clear();
    }

    std::vector<MeshInstance> meshes;
    std::vector<TextInstance> texts;
    std::vector<ParticleSprite> particles;
};

} // namespace gw
