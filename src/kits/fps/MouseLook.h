#pragma once
// MouseLook: the look control on "FPS Camera". Yaw turns the player object, pitch tilts this
// object. The look speed is baseSpeed + PlayerPref::Sensitivity (the settings' slider, 0..2,
// 1 by default); each point of speed turns the view kDegreesPerSpeedPoint degrees per look
// unit (a mouse or touch pixel, or a frame's share of the pad stick), so the default setting
// turns 0.15 degrees per pixel. While PlayerPref::IsZoom the speed is scaled by
// Fov / normalFov, so a narrow scope turns slowly.
//
// Pitch limits minimumX / maximumX are degrees (up positive). Whatever they say, the pitch
// stays within ±maxPitch (85°): level poses that give ±360 would otherwise let the view
// tip over the top.

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace gw {

class MouseLook : public Component {
    GW_COMPONENT(MouseLook, Component)
public:
    static void describe(TypeBuilder<MouseLook>& t);
    static constexpr float maxPitch = 85.f;

    static constexpr float kDegreesPerSpeedPoint = 0.1f;

    float baseSpeed = 0.5f;    // speed points before the sensitivity setting
    float minimumX = -60.f;
    float maximumX = 60.f;
    float normalFov = 65.f;    // degrees; the unzoomed view
    Ref<GameObject> playerObj; // turned by yaw; "FPS Player" when unset

    float rotationX = 0.f;     // pitch, degrees, up positive
    float rotationY = 0.f;     // yaw, degrees

    float lookSpeed() const;            // speed points, never below 0
    float degreesPerLookUnit() const { return lookSpeed() * kDegreesPerSpeedPoint; }
    void pitchLimits(float& lo, float& hi) const;
    // Turns the view by `delta` look units (x right, y up).
    void Look(glm::vec2 delta);

protected:
    void Start() override;
    void Update() override;

private:
    void apply();
};

} // namespace gw
