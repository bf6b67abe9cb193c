/*
 * Chooses how a mission opens from the shared PlayerPref::IsComeFromMenu and MissionNo. Without
 * the flag, the banner, skip button and level builder are run at once; with it, only a briefing
 * panel is activated and the rest is left to what that panel starts.
 */
#include "mission/StartLevel_info.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game_state/PlayerPref.h"
#include "mission/GP_animation.h"
#include "mission/LevelZombieInfo.h"

namespace gw {

GW_REGISTER_COMPONENT(StartLevel_info)

namespace {

constexpr int32_t kLevelOneInfoMission = 200;

// Null covers both a missing "GP_Manager" and one without the component, so callers test once.
template <class T>
T* onManager()
{
    GameObject* manager = GameObject::Find("GP_Manager").get();
    return manager ? manager->GetComponent<T>().get() : nullptr;
}

} // namespace

void StartLevel_info::describe(TypeBuilder<StartLevel_info>& t)
{
    t.field("other_level_info", &StartLevel_info::other_level_info)
        .field("SkipButton", &StartLevel_info::SkipButton)
        .field("Level_One_info", &StartLevel_info::Level_One_info);
}

void StartLevel_info::Start()
{
    if (!PlayerPref::IsComeFromMenu) {
        if (GP_animation* banners = onManager<GP_animation>()) banners->TargetTaskTextShow();
        if (SkipButton) SkipButton->SetActive(true);
        if (LevelZombieInfo* builder = onManager<LevelZombieInfo>()) builder->startinfo();
    } else {
        // Mission 200 takes Level_One_info; 1 or 201 takes other_level_info.
        GameObject* briefing = PlayerPref::MissionNo == kLevelOneInfoMission ? Level_One_info.get() : other_level_info.get();
        if (briefing) briefing->SetActive(true);
        else Log::error("Mission {} has no briefing panel; the intro cannot start", PlayerPref::MissionNo);
    }
    // Cleared on both paths, so the next scene start takes the short path unless the flag is set
    // again.
    PlayerPref::IsComeFromMenu = false;
}

} // namespace gw
