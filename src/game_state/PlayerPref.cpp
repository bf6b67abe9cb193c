/*
 * Puts the shared PlayerPref fields back to fixed starting values in one pass, reading nothing
 * from the store. Values that come from saved settings need GameSettings::loadSharedState
 * afterwards.
 */
#include "game_state/PlayerPref.h"

namespace gw {

// Keep in step with the initializers in PlayerPref.h; the tests compare both with one table.
void PlayerPref::ResetToInitialValues()
{
    // Missions count from 1, so this is index 0 in the lists of AllMissionInfo.
    MissionNo = 1;
    LevelNo = 0;
    MissionName.clear();
    MissionTask = "Eleminate all Enemies in the first mission";
    TotalEnemy = 10;
    DefuseBombTime = 0;
    isExtraItemPick = false;
    TotalExtraTask = 0;
    ExtraTask_achivement = 0;

    KillEnemy = 0;
    Total_Enemy_Instantitale = 0;
    Health = 0;
    BulletLeft = 0;
    Ammo = 0;
    TotalTimePlayed = 0.f;
    Fov = 1;
    IsZoom = false;
    IsPickArmor = false;
    IsStartArmor = false;
    isMinesTextShow = false;
    isSkipCamera = false;
    IsGameOver = false;
    IsGamePause = false;
    IsComeFromMenu = true;
    IsReplayGame = false;
    is_apply_chang = true;

    TotalDoller = 0;
    TotalMedal = 0;
    TotalGrenade = 0;
    TotalArmor = 0;
    primarygun = 0;
    secondarygun = 2;
    CurrentGunIndex = 0;
    CurrentGun.reset();
    CurrentWeaponName = "Sniper";
    TotalQuest = 0;

    IsSoundOn = true;
    // Not the 1.0 that an unwritten setting reads as; loadSharedState replaces this 0 with the
    // stored sensitivity.
    Sensitivity = 0.f;
    RewardedBonusType = "Cash";
    Menu_Loading.reset();
}

} // namespace gw
