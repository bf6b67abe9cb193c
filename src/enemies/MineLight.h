#pragma once
// MineLight: the pulsing light of a land mine, which also raises the mines-nearby notice.
//
// When it starts it takes its own renderer, logs "pack id   =   " followed by the game's
// package identifier (setting "package_id"; empty when not set), starts the pulse, takes
// "FPS Player" as Target_ and, while PlayerPref::is_apply_chang says the scene has a mission
// manager, the notices component (the one publishing MinesNearby_in) on "GP_Manager".
//
// Pulse, endlessly (scaled time: it stops while the game is frozen): the renderer's float
// "_InnerColorPower" goes 0.25 -> 1 in 0.35 s, then 1 -> 0.25 in 0.35 s, easing in and out
// (cubic). The renderer's emissive "glow" follows it (kGlowPerPower × the power), so the
// light is seen to pulse in the window.
//
// Every frame, while the notice has not been shown in this mission (PlayerPref::
// isMinesTextShow, cleared by the mission manager at mission start) and the player is
// within 9 m: MinesNearby_in() on the notices component, when there is one, and the latch is
// set — one notice per mission for all mines together, and the latch is set even when there
// is no component to show it.
//
// Published methods: increasingPower(), decreasingPower(), colorUpdate(float).

#include "engine/core/Component.h"

namespace gw {

class MeshRenderer;

class MineLight : public Component {
    GW_COMPONENT(MineLight, Component)
public:
    static void describe(TypeBuilder<MineLight>& t);

    static constexpr float kLowPower = 0.25f;
    static constexpr float kHighPower = 1.f;
    static constexpr float kHalfPulseSeconds = 0.35f;  // scaled time
    static constexpr float kNoticeDistance = 9.f;      // metres, inclusive
    static constexpr const char* kPowerProperty = "_InnerColorPower";
    static constexpr const char* kGlowProperty = "glow";
    static constexpr float kGlowPerPower = 2.f;
    static constexpr const char* kPackageSetting = "package_id";

    Ref<MeshRenderer> rend;
    Ref<GameObject> Target_;      // the player, "FPS Player"
    Ref<Component> Ob_GPmanaer;   // the in-mission notices on "GP_Manager"
    float playerDistance = 0.f;   // metres, this frame

    void increasingPower();
    void decreasingPower();
    void colorUpdate(float t);

protected:
    void Start() override;
    void Update() override;

private:
    void pulse(float from, float to, const char* next);
    void logPackageId() const;
    static Ref<Component> findNotices();
};

} // namespace gw
