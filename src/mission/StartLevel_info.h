#pragma once
// StartLevel_info: at scene start, chooses between the briefing (entered from the menu or by
// the next-mission command) and the short replay path (task banner, skip button, level built
// here). Until the briefing and fly-through exist, the menu path goes straight to what the
// end of the intro does: the player's camera gets its full view, the enemy waves start, the
// HUD controls and the touch controls come on.

#include "engine/core/Component.h"

namespace gw {

class StartLevel_info : public Component {
    GW_COMPONENT(StartLevel_info, Component)
public:
    static void describe(TypeBuilder<StartLevel_info>& t);

    static constexpr float kFarClip = 500.f;   // metres
    static constexpr float kNearClip = 0.01f;  // metres

    Ref<GameObject> other_level_info;  // the briefing panel
    Ref<GameObject> SkipButton;
    Ref<GameObject> Level_One_info;    // briefing of mission number 200 only
    Ref<GameObject> WaveManger;        // the kit's wave manager, switched on when play starts

protected:
    void Start() override;

private:
    void endOfIntro();
};

} // namespace gw
