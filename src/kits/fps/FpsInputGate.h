#pragma once
// FpsInputGate: whether the player's controls reach the kit this frame. While the scene's
// touch-controls group is hidden (the mission's fly-through, the end windows) or any modal
// window is shown (ModalWindow: the briefing, pause, purchases, mission end) the kit hears nothing,
// from the touch controls or from the keyboard, mouse and game controller alike, so nothing
// is fought on the desktop that a phone player could not do. Scenes without touch controls
// (the kit's own test levels) are open unless a modal window is shown. Decided once per frame,
// at its start, and told to the InputRouter (a closed gate lets the mouse go).

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace gw {

class Engine;
class TouchControls;

class FpsInputGate : public EngineService {
public:
    explicit FpsInputGate(Engine&) {}

    bool open() const { return open_; }

    void beginFrame() override;

private:
    Ref<TouchControls> touch_;
    bool open_ = true;
};

} // namespace gw
