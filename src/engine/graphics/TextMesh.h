#pragma once
// TextMesh: text standing in the world, in its object's x/y plane, reading along +X and
// facing -Z (seen from the front by a camera looking along +Z). `characterSize` is the
// em height in metres.

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

#include <string>

namespace gw {

template <class T>
class TypeBuilder;

class TextMesh : public Component {
    GW_COMPONENT(TextMesh, Component)
public:
    static void describe(TypeBuilder<TextMesh>& t);

    std::string text;
    float characterSize = 0.25f;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool centred = true;
    bool faceCamera = false; // turn toward the main camera every frame (labels, power bars)

    void SetText(std::string value) { text = std::move(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gw
