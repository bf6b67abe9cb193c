/*
 * Turns three growing counters of the fight into fading HUD effects. Each frame watchPlayer
 * compares the counters with the values last seen and sets a strength to 1 where one has grown;
 * Update then lets the strengths run down and apply writes them to the canvas groups and the text
 * scale. Several hits within one frame give a single flash, and a new hit during a fade restarts
 * it at full strength.
 */
#include "mission/HitFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game_state/PlayerPref.h"
#include "kits/fps/FpsPlayer.h"
#include "kits/fps/WeaponEffects.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(HitFeedback)

void HitFeedback::describe(TypeBuilder<HitFeedback>& t) {
    t.field("hitMarker", &HitFeedback::hitMarker)
        .field("edgeFront", &HitFeedback::edgeFront)
        .field("edgeBack", &HitFeedback::edgeBack)
        .field("edgeLeft", &HitFeedback::edgeLeft)
        .field("edgeRight", &HitFeedback::edgeRight)
        .field("killText", &HitFeedback::killText);
}

void HitFeedback::Start() { apply(); }

void HitFeedback::Update() {
    watchPlayer();
    const float dt = Time::deltaTime();
    // New events are read before the decay, so a fresh marker has already lost one frame when
    // first drawn: at dt 0.05 s it shows 1 - 0.05 / 0.25 = 0.8.
    marker_ = std::max(0.f, marker_ - dt / kMarkerSeconds);
    hurt_ = std::max(0.f, hurt_ - dt / kHurtSeconds);
    pulse_ = std::max(0.f, pulse_ - dt / kKillPulseSeconds);
    apply();
}

void HitFeedback::watchPlayer() {
    if (!player_) player_ = GameObject::Find("FPS Player");
    if (!eye_) eye_ = GameObject::Find("Main Camera");
    GameObject* player = player_.get();
    FpsPlayer* body = player ? player->GetComponent<FpsPlayer>().get() : nullptr;
    WeaponEffects* gun = player ? player->GetComponent<WeaponEffects>().get() : nullptr;
    const int hits = gun ? gun->targetHits : 0;
    const int hurts = body ? body->hitsTaken() : 0;
    const int kills = PlayerPref::KillEnemy;
    if (!primed_) {  // what happened before this HUD existed is not news
        primed_ = true;
        seenHits_ = hits, seenHurts_ = hurts, seenKills_ = kills;
        return;
    }
    if (hits > seenHits_) marker_ = 1.f;
    if (kills > seenKills_) pulse_ = 1.f;
    if (hurts > seenHurts_ && body) {
        hurt_ = 1.f;
        // All edges start at full and stay so when the damage has no attacker or no usable
        // direction.
        std::fill(std::begin(edges_), std::end(edges_), 1.f);
        glm::vec3 from;
        if (body->lastAttackFrom(from)) {
            // The attacker's bearing in the view: the camera's forward and right on the ground.
            const Transform& view = eye_ ? eye_->transform() : player->transform();
            glm::vec3 to = from - player->transform().position();
            to.y = 0.f;
            glm::vec3 fwd = view.forward(), right = view.right();
            fwd.y = right.y = 0.f;
            // Normalizing a vector of almost no length would divide by about zero. This happens
            // when the attacker stands directly above or below, or the camera looks straight down.
            if (glm::length(to) > 1e-3f && glm::length(fwd) > 1e-3f && glm::length(right) > 1e-3f) {
                to = glm::normalize(to);
                const float ahead = glm::dot(to, glm::normalize(fwd)), side = glm::dot(to, glm::normalize(right));
                // The order is front, back, left, right, as in apply. An attacker 30 degrees right
                // of the view gives ahead 0.87 and side 0.5, so front gets about 0.91, right
                // 0.675, and back and left the floor of 0.35.
                const float share[4] = {std::max(0.f, ahead), std::max(0.f, -ahead), std::max(0.f, -side), std::max(0.f, side)};
                for (int i = 0; i < 4; ++i) edges_[i] = kEdgeFloor + (1.f - kEdgeFloor) * share[i];
            }
        }
    }
    // Stored even when a counter has dropped, so after a reset to 0 the next kill or hit still
    // counts as growth.
    seenHits_ = hits, seenHurts_ = hurts, seenKills_ = kills;
}

void HitFeedback::apply() {
    auto set = [](CanvasGroup* group, float strength) {
        if (group) group->alpha = std::clamp(strength, 0.f, 1.f);
    };
    set(hitMarker.get(), marker_);
    const Ref<CanvasGroup>* edges[4] = {&edgeFront, &edgeBack, &edgeLeft, &edgeRight};
    const float fade = hurt_ * hurt_;  // eased out: bright at the blow, gone gently
    for (int i = 0; i < 4; ++i) set(edges[i]->get(), edges_[i] * fade);
    if (RectTransform* text = killText.get()) {
        // Halfway through the pulse, at 0.5, the sine is about 0.71 and the scale about 1.42.
        const float swell = std::sin(pulse_ * 3.14159265f * 0.5f);  // 1 at the kill, easing back to 0
        text->animScale = 1.f + (kKillPulseScale - 1.f) * swell;
    }
}

} // namespace gw
