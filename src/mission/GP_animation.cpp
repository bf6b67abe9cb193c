/*
 * Shows two mission banners by moving panels in and scheduling the move back out. Each show method
 * starts its panel and then uses Invoke to call the matching hide method by name after
 * kBannerSeconds. A hide method can also be called early, as the mission manager does on
 * completion.
 */
#include "mission/GP_animation.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game_state/PlayerPref.h"
#include "kits/panels/PanelAnimation.h"
#include "kits/panels/PanelKit.h"

namespace gw {

GW_REGISTER_COMPONENT(GP_animation)

void GP_animation::describe(TypeBuilder<GP_animation>& t)
{
    t.field("m_Canvas", &GP_animation::m_Canvas)
        .field("TargetTask", &GP_animation::TargetTask)
        .field("ExtraTaskComplete", &GP_animation::ExtraTaskComplete)
        .field("TxtTargetTask", &GP_animation::TxtTargetTask)
        .field("TxtExtraTaskComple", &GP_animation::TxtExtraTaskComple);
    // Invoke names the two hide methods by these strings, so a rename has to change both places.
    t.method("TargetTaskTextShow", &GP_animation::TargetTaskTextShow)
        .method("TargetTaskTextHide", &GP_animation::TargetTaskTextHide)
        .method("ExtraTaskCompleteShow", &GP_animation::ExtraTaskCompleteShow)
        .method("ExtraTaskCompleteHide", &GP_animation::ExtraTaskCompleteHide);
}

void GP_animation::Awake()
{
    // The task text is read once, so PlayerPref::MissionTask must be set before this scene loads.
    if (Text* t = TxtTargetTask.get()) t->setText(PlayerPref::MissionTask);
    if (enabled()) PanelKit::DisablePlayOnStart(*this);
}

void GP_animation::TargetTaskTextShow()
{
    PanelKit::MoveIn(TargetTask, PanelScope::WithChildren);
    Invoke("TargetTaskTextHide", kBannerSeconds);
}

void GP_animation::TargetTaskTextHide() { PanelKit::MoveOut(TargetTask, PanelScope::WithChildren); }

void GP_animation::ExtraTaskCompleteShow(const std::string& Task)
{
    if (Text* t = TxtExtraTaskComple.get()) t->setText(Task);
    PanelKit::MoveIn(ExtraTaskComplete, PanelScope::WithChildren);
    Invoke("ExtraTaskCompleteHide", kBannerSeconds);
}

void GP_animation::ExtraTaskCompleteHide() { PanelKit::MoveOut(ExtraTaskComplete, PanelScope::WithChildren); }

} // namespace gw
