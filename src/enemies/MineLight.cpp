/*
 * Runs a light pulse as two tweens that start each other by method name, and separately checks the
 * player's distance every frame to raise a notice. Start finds the renderer, player and notice
 * component that the other methods use. The notice latch lives in PlayerPref, so the first mine in
 * range silences the others.
 */
#include "enemies/MineLight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Tween.h"
#include "game_state/PlayerPref.h"

#include <glm/geometric.hpp>

namespace gw {

GW_REGISTER_COMPONENT(MineLight)

void MineLight::describe(TypeBuilder<MineLight>& t) {
    t.field("rend", &MineLight::rend)
        .field("Target_", &MineLight::Target_)
        .field("playerDistance", &MineLight::playerDistance)
        .method("increasingPower", &MineLight::increasingPower)
        .method("decreasingPower", &MineLight::decreasingPower)
        .method("colorUpdate", &MineLight::colorUpdate);
}

void MineLight::Start() {
    rend = GetComponent<MeshRenderer>();
    logPackageId();
    increasingPower();
    if (Ref<GameObject> player = GameObject::Find("FPS Player")) Target_ = player;
    if (PlayerPref::is_apply_chang) Ob_GPmanaer = findNotices();
}

void MineLight::logPackageId() const {
    std::string id;
    // Without an engine or a stored setting the id stays empty and the line is still logged.
    if (Engine* engine = Engine::currentOrNull())
        id = engine->service<Settings>().text(kPackageSetting).value_or(std::string());
    Log::line("pack id   =   " + id);
}

// The component of "GP_Manager" that shows the mines-nearby notice.
Ref<Component> MineLight::findNotices() {
    Ref<GameObject> manager = GameObject::Find("GP_Manager");
    if (!manager) return {};
    for (const auto& c : manager->components())
        if (c->type().findMethod("MinesNearby_in")) return Ref<Component>(c.get());
    return {};
}

// The tween receives method names as text, so they must match the names published in describe.
void MineLight::pulse(float from, float to, const char* next) {
    ValueTweenArgs a;  // scaled time
    a.from = from;
    a.to = to;
    a.seconds = kHalfPulseSeconds;
    a.ease = Ease::InOutCubic;
    a.onUpdate = "colorUpdate";
    a.onComplete = next;
    Tween::ValueTo(*this, a);
}

void MineLight::increasingPower() { pulse(kLowPower, kHighPower, "decreasingPower"); }

void MineLight::decreasingPower() { pulse(kHighPower, kLowPower, "increasingPower"); }

void MineLight::colorUpdate(float t) {
    if (!rend) return;
    rend->SetFloat(kPowerProperty, t);
    // The glow is scaled from the power: 0.25 gives 0.5, and 1 gives 2.
    rend->SetFloat(kGlowProperty, kGlowPerPower * t);
}

void MineLight::Update() {
    if (!Target_) return;
    playerDistance = glm::distance(Target_->transform().position(), transform().position());
    // The distance is stored before this test, so playerDistance stays current even after the
    // notice was raised. Exactly 9 m still counts as near.
    if (PlayerPref::isMinesTextShow || playerDistance > kNoticeDistance) return;
    if (Ob_GPmanaer) Ob_GPmanaer->CallMethod("MinesNearby_in");
    PlayerPref::isMinesTextShow = true;
}

} // namespace gw
