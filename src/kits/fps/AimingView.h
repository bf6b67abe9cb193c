#pragma once
// AimingView: the field of view of the player's cameras, on "Main Camera". Unzoomed it is
// normalFov; while the sights of "Sniper" are up it is PlayerPref::Fov (degrees), the
// mission's zoomed view; other guns aim at normalFov × aimFovFactor. The weapon camera
// draws at weaponCameraFov (90°) always. Both are written into the Camera components of
// this object and of its child "Weapon Camera" after every frame's updates.

#include "engine/core/Component.h"

namespace gw {

class Camera;

class AimingView : public Component {
    GW_COMPONENT(AimingView, Component)
public:
    static void describe(TypeBuilder<AimingView>& t);

    float normalFov = 65.f;
    float aimFovFactor = 0.8f;
    float weaponCameraFov = 90.f;
    float fieldOfView = 65.f;  // what the main camera draws with now
    Ref<Camera> weaponCamera;  // the Camera of the child "Weapon Camera" when unset

    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
};

} // namespace gw
