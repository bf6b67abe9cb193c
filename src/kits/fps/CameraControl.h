#pragma once
// CameraControl: on "Main Camera"; holds the player object ("FPS Player") and the weapon
// object (the one carrying the WeaponSet). The game finds the player and the weapons through
// it. Unset references are filled at Awake from the scene ("FPS Player", and the first
// WeaponSet under the camera).

#include "engine/core/Component.h"

namespace gw {

class CameraControl : public Component {
    GW_COMPONENT(CameraControl, Component)
public:
    static void describe(TypeBuilder<CameraControl>& t);

    Ref<GameObject> playerObj;
    Ref<GameObject> weaponObj;

protected:
    void Awake() override;
};

} // namespace gw
