/*
 * Works out the main camera's field of view from the current weapon and writes it, with the weapon
 * camera's, into the Camera components. It is recomputed on each Refresh(), so lowering the sights
 * or having no weapon goes back to normalFov by itself.
 */
#include "kits/fps/AimingView.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/KitLinks.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSet.h"

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(AimingView)

void AimingView::describe(TypeBuilder<AimingView>& t) {
    t.field("normalFov", &AimingView::normalFov)
        .field("aimFovFactor", &AimingView::aimFovFactor)
        .field("weaponCameraFov", &AimingView::weaponCameraFov);
}

void AimingView::Refresh() {
    fieldOfView = normalFov;
    WeaponSet* set = kit::weaponSet();
    Weapon* w = set ? set->current() : nullptr;
    if (w && w->aiming) {
        // The preference is kept within 1 to 179 degrees, as a perspective view degenerates at 0
        // and 180. With the defaults, other guns get 65 × 0.8 = 52.
        if (w->isSniper()) fieldOfView = std::clamp(static_cast<float>(PlayerPref::Fov), 1.f, 179.f);
        else fieldOfView = normalFov * aimFovFactor;
    }
    if (Camera* cam = GetComponent<Camera>().get()) cam->fieldOfView = fieldOfView;
    // Searched again on each Refresh() until found, then kept.
    if (!weaponCamera) {
        for (std::size_t i = 0; i < gameObject()->childCount(); ++i)
            if (GameObject* c = gameObject()->child(i); c->name() == "Weapon Camera") weaponCamera = c->GetComponent<Camera>();
    }
    if (Camera* wc = weaponCamera.get()) wc->fieldOfView = weaponCameraFov;
}

} // namespace gw
