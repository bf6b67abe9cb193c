#pragma once
// FlythroughCameraController: the camera fly-through over the level, on the fly-through
// camera (the level's "FlyingCamera/Camera"). When it starts, the HUD controls and the touch
// controls are hidden and the player's camera sees only 5 m; after staytimeflycamera seconds
// the camera slides along movePath (looking at lookTarget on lookPath) over kSlideSeconds with
// an ease-in-out cubic curve; kHoldSeconds after the slide, delay() ends the intro.
// All of these timers run in scaled time.
//
// delay() ends the intro once: the player's camera gets its full view, the enemy waves start,
// the fly-through rig is removed, the mission's HUD and fire button come on, the touch
// controls return and the skip button is hidden. The skip button and scripted scenes may call
// it too; any call after the first does nothing.

#include "engine/core/Component.h"
#include "game_state/hooks/FlythroughHooks.h"

#include <cstdint>
#include <vector>

namespace gw {

class FlythroughCameraController : public Component, public FlythroughHooks {
    GW_COMPONENT(FlythroughCameraController, Component)
public:
    static void describe(TypeBuilder<FlythroughCameraController>& t);

    static constexpr float kIntroFarClip = 5.f;    // metres, the player's camera during the intro
    static constexpr float kNearClip = 0.01f;      // metres, the player's camera after it
    static constexpr float kSlideSeconds = 10.f;   // scaled time
    static constexpr float kHoldSeconds = 1.5f;    // scaled time, after the slide

    std::vector<Ref<GameObject>> movePath;  // control points of the camera's path
    std::vector<Ref<GameObject>> lookPath;  // control points of the look target's path
    Ref<GameObject> lookTarget;
    float percentage = 0.f;                 // along both paths, 0..1
    float staytimeflycamera = 0.7f;         // seconds (scaled) before the slide
    int32_t cameraFarplan = 500;            // metres, given back to the player's camera
    Ref<GameObject> WaveManger;             // the kit's wave manager
    Ref<GameObject> FlayingCamera;          // the fly-through rig, removed at the end
    Ref<GameObject> skipButton;             // hidden when the intro ends

    void moveCAmera();
    void SlideTo(float to);
    void SlidePercentage(float value) { percentage = value; }
    void CompleteAniamtion();
    void delay() override;

    bool introEnded() const { return ended_; }

protected:
    void Start() override;
    void OnGUI() override;

private:
    void placeOnPaths();
    static void setPlayerView(float farClip, float nearClip, bool setNear);

    bool ended_ = false;
};

} // namespace gw
