#pragma once
// Camera: a view of the scene. Cameras draw in increasing `depth`; a camera that does not
// clear to the sky draws over the ones before it with a fresh depth buffer (the mission's
// weapon camera over its main camera). Only objects whose layer is in `cullingMask` show.
// `colorGrading` switches on the graded look (desaturated, warm and dark: a failed mission).

#include "engine/core/Component.h"

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace gw {

template <class T>
class TypeBuilder;

class Camera : public Component {
    GW_COMPONENT(Camera, Component)
public:
    static void describe(TypeBuilder<Camera>& t);

    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;     // metres
    float farClipPlane = 1000.0f;   // metres
    std::int64_t cullingMask = -1;  // bit n shows layer n; -1 shows all
    float depth = -1.0f;
    bool clearSky = true;           // false: depth only, drawn over the cameras below
    bool colorGrading = false;

    void SetColorGrading(bool on) { colorGrading = on; }
    void SetFarClipPlane(float metres) { farClipPlane = metres; }
    void SetNearClipPlane(float metres) { nearClipPlane = metres; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    // Left-handed world (+Z forward) to GL clip space for a viewport of `aspect` (w / h).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    std::uint32_t layerMask() const { return static_cast<std::uint32_t>(cullingMask); }

    // The enabled camera tagged "MainCamera" (else the first enabled camera), or nullptr.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gw
