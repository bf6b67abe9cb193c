#include "mission/StartLevel_info.h"

#include "engine/core/TypeBuilder.h"
#include "game_state/PlayerPref.h"
#include "kits/touch/TouchControls.h"
#include "mission/GP_animation.h"
#include "mission/LevelZombieInfo.h"
#include "mission/MissionKit.h"

namespace gw {

GW_REGISTER_COMPONENT(StartLevel_info)

namespace {

constexpr int32_t kLevelOneInfoMission = 200;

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
        .field("Level_One_info", &StartLevel_info::Level_One_info)
        .field("WaveManger", &StartLevel_info::WaveManger);
}

void StartLevel_info::Start()
{
    if (!PlayerPref::IsComeFromMenu) {
        if (GP_animation* banners = onManager<GP_animation>()) banners->TargetTaskTextShow();
        if (SkipButton) SkipButton->SetActive(true);
        if (LevelZombieInfo* builder = onManager<LevelZombieInfo>()) builder->startinfo();
    } else if (other_level_info || Level_One_info) {
        GameObject* briefing = PlayerPref::MissionNo == kLevelOneInfoMission ? Level_One_info.get() : other_level_info.get();
        if (briefing) briefing->SetActive(true);
    } else {
        endOfIntro();
    }
    PlayerPref::IsComeFromMenu = false;
}

void StartLevel_info::endOfIntro()
{
    // What the briefing's last line and the fly-through's end do, at once.
    PlayerPref::IsReplayGame = false;
    if (GP_animation* banners = onManager<GP_animation>()) banners->TargetTaskTextShow();
    LevelZombieInfo* builder = onManager<LevelZombieInfo>();
    if (builder) {
        if (builder->FlyCamera) builder->FlyCamera->SetActive(true);
        if (builder->Otherobject) builder->Otherobject->SetActive(true);
    }
    GameObject* camera = GameObject::Find("Main Camera").get();
    callPublished(camera, "SetFarClipPlane", {Value(kFarClip)});
    callPublished(camera, "SetNearClipPlane", {Value(kNearClip)});
    if (WaveManger) WaveManger->SetActive(true);
    if (builder) builder->SetEnvironment();
    if (auto touch = TouchControls::Find()) touch->Show();
}

} // namespace gw
