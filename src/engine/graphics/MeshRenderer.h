#pragma once
// MeshRenderer: draws a primitive shape at its object's transform: "box" (1 m cube),
// "sphere" (1 m across), "capsule" and "cylinder" (1 m across, 2 m tall), "plane"
// (10 m square, facing up). A colour, and named float properties: "glow" (emissive
// strength, 0..2) is the one the renderer reads; others are kept for game code.
// `shadow` puts a soft contact shadow under the object (characters, props).

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace gw {

template <class T>
class TypeBuilder;
template <class S>
class FieldsBuilder;

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
    static void describeFields(FieldsBuilder<MaterialFloat>& f);
};

class MeshRenderer : public Component {
    GW_COMPONENT(MeshRenderer, Component)
public:
    static void describe(TypeBuilder<MeshRenderer>& t);

    std::string shape = "box";
    glm::vec4 color{0.6f, 0.6f, 0.6f, 1.0f};
    std::vector<MaterialFloat> floats;
    bool shadow = false;

    void SetFloat(std::string name, float value);
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    void SetColor(glm::vec4 c) { color = c; }

    // Pose offset applied after the transform (local space), written by the animator pose
    // each frame: a bob, a lunge, a fall. Not a scene field.
    glm::vec3 poseOffset{0.0f};
    float posePitch = 0.0f; // degrees about the object's x axis (falling over)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gw
