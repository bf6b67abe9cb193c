/*
 * Turns look input into yaw on the player object and pitch on this one. Each frame Update() feeds
 * the input to Look(), which scales it, adds it to rotationX and rotationY and calls apply().
 * Those two fields are the source of the view: apply() overwrites both transforms from them, so a
 * rotation set directly on a transform is lost at the next look.
 */
#include "kits/fps/MouseLook.h"

#include "engine/core/TypeBuilder.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsInput.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(MouseLook)

void MouseLook::describe(TypeBuilder<MouseLook>& t) {
    t.field("baseSpeed", &MouseLook::baseSpeed)
        .field("minimumX", &MouseLook::minimumX)
        .field("maximumX", &MouseLook::maximumX)
        .field("normalFov", &MouseLook::normalFov)
        .field("playerObj", &MouseLook::playerObj)
        .field("rotationX", &MouseLook::rotationX)
        .field("rotationY", &MouseLook::rotationY);
}

void MouseLook::Start() {
    if (!playerObj) playerObj = GameObject::Find("FPS Player");
    // Keep the heading the player was placed with.
    if (playerObj && playerObj.get() != gameObject()) rotationY = playerObj->transform().eulerAngles().y;
    apply();
}

void MouseLook::Update() { Look(fpsinput::look()); }

float MouseLook::lookSpeed() const {
    float speed = std::max(0.f, baseSpeed + PlayerPref::Sensitivity);
    // With the defaults and Sensitivity 1 the speed is 1.5 points; zoomed to a Fov of 13 against
    // normalFov 65 it is 1.5 × 0.2 = 0.3, or 0.03 degrees per look unit. The clamp keeps zoom from
    // ever speeding up the view.
    if (PlayerPref::IsZoom && normalFov > 0.f) speed *= std::clamp(static_cast<float>(PlayerPref::Fov) / normalFov, 0.f, 1.f);
    return speed;
}

void MouseLook::pitchLimits(float& lo, float& hi) const {
    lo = std::isfinite(minimumX) ? std::max(minimumX, -maxPitch) : -maxPitch;
    hi = std::isfinite(maximumX) ? std::min(maximumX, maxPitch) : maxPitch;
    // Limits of -360 and 360 have become -85 and 85 by now. A crossed pair, such as a minimum of
    // 100, falls back to the full range, because std::clamp in apply() requires lo <= hi.
    if (lo > hi) { lo = -maxPitch; hi = maxPitch; }
}

void MouseLook::Look(glm::vec2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    float speed = degreesPerLookUnit();
    // Wrapping keeps the yaw small over a long game: 350 + 20 becomes 10. fmod keeps the sign, so
    // yaw may be negative.
    rotationY = std::fmod(rotationY + delta.x * speed, 360.f);
    rotationX += delta.y * speed;
    apply();
}

void MouseLook::apply() {
    float lo = 0.f, hi = 0.f;
    pitchLimits(lo, hi);
    rotationX = std::clamp(rotationX, lo, hi);
    transform().setLocalEulerAngles({-rotationX, 0.f, 0.f});
    // Skipped when the player object is this object, since setting yaw there would overwrite the
    // pitch just applied.
    if (playerObj && playerObj.get() != gameObject()) playerObj->transform().setEulerAngles({0.f, rotationY, 0.f});
}

} // namespace gw
