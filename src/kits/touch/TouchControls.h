#pragma once
// TouchControls: the on-screen controls of the touch kit, one group (usually its own canvas)
// holding a movement stick (TouchStick), a look area (TouchLookArea) and buttons
// (TouchButton: fire, aim, reload, jump, crouch, grenade, use, switch). The group is shown and
// hidden as a whole. The controls write the same input actions as the keys (InputActions), so
// the character kit cannot tell them apart; hiding the group lets go of everything they held.
//
// On a machine played with mouse and keys the controls stay usable by fingers but need not
// cover the view: the group's CanvasGroup (when it has one) is drawn at `alphaWithoutTouch`
// except while the game is in touch mode (a finger touched the screen, no mouse or key input
// since; see InputRouter). The mouse never reaches them: their canvas is made touch-only.

#include "engine/core/Component.h"

namespace gw {

class TouchControls : public Component {
    GW_COMPONENT(TouchControls, Component)
public:
    static void describe(TypeBuilder<TouchControls>& t);

    float alphaWithoutTouch = 1.f;  // 0..1; 1 leaves the group's alpha alone

    void Show();
    void Hide();
    bool IsShown() const;

    // The touch controls of the loaded scenes (hidden ones too), or empty.
    static Ref<TouchControls> Find();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace gw
