#pragma once
// StartLevel_info: at scene start, chooses between the briefing (entered from the menu or by
// the next-mission command) and the short replay path (task banner, skip button, level built
// here). The briefing's lines start the fly-through when they are done (Typewriter), and the
// fly-through ends the intro (FlythroughCameraController).

#include "engine/core/Component.h"

namespace gw {

class StartLevel_info : public Component {
    GW_COMPONENT(StartLevel_info, Component)
public:
    static void describe(TypeBuilder<StartLevel_info>& t);

    Ref<GameObject> other_level_info;  // the briefing panel
    Ref<GameObject> SkipButton;
    Ref<GameObject> Level_One_info;    // briefing of mission number 200 only

protected:
    void Start() override;
};

} // namespace gw
