#pragma once
// ModalWindow: marks a window or dialog panel that holds the game while it is shown (pause,
// mission end, purchases, the mission briefing). While any such panel is active in the
// hierarchy the mouse is left free for the UI (never captured for looking) and the player's
// own actions are held back; the panel's buttons work as usual.

#include "engine/core/Component.h"

#include <cstdint>

namespace gw {

class ModalWindow : public Component {
    GW_COMPONENT(ModalWindow, Component)
public:
    static void describe(TypeBuilder<ModalWindow>& t);

    // The frame count (Time::frameCount) at which it was last shown.
    int64_t openedAtFrame() const { return openedAt_; }

    // True while at least one modal window of the current engine is shown.
    static bool AnyOpen();
    // The innermost shown modal window that `object` is part of, or nullptr.
    static ModalWindow* Enclosing(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int64_t openedAt_ = 0;
};

} // namespace gw
