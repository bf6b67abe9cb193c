/*
 * Fills the player and weapon references once at Awake, leaving alone those already set; without a
 * WeaponSet under the camera, weaponObj stays empty.
 */
#include "kits/fps/CameraControl.h"

#include "engine/core/TypeBuilder.h"
#include "kits/fps/WeaponSet.h"

namespace gw {

GW_REGISTER_COMPONENT(CameraControl)

void CameraControl::describe(TypeBuilder<CameraControl>& t) {
    t.field("playerObj", &CameraControl::playerObj).field("weaponObj", &CameraControl::weaponObj);
}

void CameraControl::Awake() {
    if (!playerObj) playerObj = GameObject::Find("FPS Player");
    if (!weaponObj) {
        if (Ref<WeaponSet> set = GetComponentInChildren<WeaponSet>(true)) weaponObj = set->gameObject();
    }
}

} // namespace gw
