#pragma once
// FlythroughHooks: what a scripted scene of a level calls on the intro's fly-through camera
// controller (FlythroughCameraController, on the level's "FlyingCamera/Camera") to end the
// intro early — the dog attack (DogEating) does it at the end of its run at the camera.
// Enemies reach the intro only through this interface; they never include mission code.

namespace gw {

class FlythroughHooks {
public:
    virtual ~FlythroughHooks() = default;

    // End the intro now: the player's camera gets its full view, enemy waves start, the
    // fly-through rig is removed and the touch controls return. Only the first call of a
    // mission has an effect; later ones (the controller's own, the skip button's) do nothing.
    virtual void delay() = 0;

protected:
    FlythroughHooks() = default;
    FlythroughHooks(const FlythroughHooks&) = default;
    FlythroughHooks& operator=(const FlythroughHooks&) = default;
};

} // namespace gw
