#pragma once
// HitFeedback: what the HUD shows of the fight, on the HUD canvas. It watches the player
// ("FPS Player") each frame rather than being called, so the kit knows nothing of it:
//  - hit marker: `hitMarker` shows for kMarkerSeconds after each round that lands on
//    something the player fights (WeaponEffects::targetHits grows), fading out;
//  - hurt flash: on each damage (FpsPlayer::hitsTaken grows) the screen edges flash red,
//    the edge toward the attacker brightest (`edgeFront` top, `edgeBack` bottom,
//    `edgeLeft`, `edgeRight`; every edge alike when the damage has no attacker), fading over
//    kHurtSeconds;
//  - kill pulse: each kill (PlayerPref::KillEnemy grows) swells `killText` to kKillPulseScale
//    and back over kKillPulseSeconds.
// All three run in scaled time: a frozen game (pause, end windows) holds them where they are.
// The marker and the edges are faded through their CanvasGroup's alpha (1 at full strength).

#include "engine/core/Component.h"

namespace gw {

class CanvasGroup;
class RectTransform;

class HitFeedback : public Component {
    GW_COMPONENT(HitFeedback, Component)
public:
    static void describe(TypeBuilder<HitFeedback>& t);

    static constexpr float kMarkerSeconds = 0.25f;
    static constexpr float kHurtSeconds = 0.8f;
    static constexpr float kKillPulseSeconds = 0.35f;
    static constexpr float kKillPulseScale = 1.6f;
    static constexpr float kEdgeFloor = 0.35f;  // share of the flash on the edges away from the attacker

    Ref<CanvasGroup> hitMarker;
    Ref<CanvasGroup> edgeFront, edgeBack, edgeLeft, edgeRight;
    Ref<RectTransform> killText;

    // Strength now, 0..1 (read by tests and the screenshot tools).
    float markerStrength() const { return marker_; }
    float edgeStrength(int edge) const { return edges_[edge] * hurt_; } // 0 front, 1 back, 2 left, 3 right
    float killPulse() const { return pulse_; }

protected:
    void Start() override;
    void Update() override;

private:
    void watchPlayer();
    void apply();

    Ref<GameObject> player_, eye_;  // "FPS Player" and its "Main Camera", found again when gone
    int seenHits_ = 0, seenHurts_ = 0, seenKills_ = 0;
    bool primed_ = false;
    float marker_ = 0.f, hurt_ = 0.f, pulse_ = 0.f;
    float edges_[4] = {0.f, 0.f, 0.f, 0.f};
};

} // namespace gw
