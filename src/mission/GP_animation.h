#pragma once
// GP_animation: the mission-task banner and the extra-task-complete banner. Each hides
// itself 10 s (scaled time) after it moved in.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace gw {

class Canvas;
class PanelAnimation;
class Text;

class GP_animation : public Component {
    GW_COMPONENT(GP_animation, Component)
public:
    static void describe(TypeBuilder<GP_animation>& t);

    static constexpr float kBannerSeconds = 10.f;  // scaled time

    Ref<Canvas> m_Canvas;
    Ref<PanelAnimation> TargetTask, ExtraTaskComplete;
    Ref<Text> TxtTargetTask, TxtExtraTaskComple;

    void TargetTaskTextShow();
    void TargetTaskTextHide();
    void ExtraTaskCompleteShow(const std::string& Task);
    void ExtraTaskCompleteHide();

protected:
    void Awake() override;
};

} // namespace gw
