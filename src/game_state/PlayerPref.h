#pragma once
// PlayerPref: the process-wide record every scene reads and writes directly. Static members
// only; never instantiated. Not persistent: what must outlive the process is written to the
// saved progress (PrefKeys.h), and the currency and consumable fields here are mirrors that
// their owner reloads from the store before changing them and writes back right after.
//
// Lifetime: from first use until the process ends; loading a scene does not reset it. The
// initializers below are the state of a fresh process. The mission manager resets the mission
// counters at every mission start; tests call ResetToInitialValues().
// Threads: main thread only, no locks, no change notification.

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace gw {

class GameObject;
class Slider;

class PlayerPref {
public:
    PlayerPref() = delete;

    // --- Mission selection and objective ------------------------------------------------
    // Mission being played, from 1; suffix of the per-mission statistics keys.
    inline static int32_t MissionNo = 1;
    // Same number as MissionNo, always written together with it; picks the level environment.
    inline static int32_t LevelNo = 0;
    // Display name of the current mission (from AllMissionInfo.MissionName[MissionNo - 1]).
    inline static std::string MissionName;
    // Task sentence of the current mission (AllMissionInfo.MissionTask[MissionNo - 1]).
    inline static std::string MissionTask = "Eleminate all Enemies in the first mission";
    // Kills the current mission needs (AllMissionInfo.TotalKillInMission[MissionNo - 1]).
    inline static int32_t TotalEnemy = 10;
    // Time limit of a timed mission, in minutes; 0 = none.
    inline static int32_t DefuseBombTime = 0;
    // The mission has extra tasks (time limit, bombs, computers).
    inline static bool isExtraItemPick = false;
    // Extra tasks the mission needs, and those done so far.
    inline static int32_t TotalExtraTask = 0;
    inline static int32_t ExtraTask_achivement = 0;

    // --- Mission counters and hand-over values ------------------------------------------
    // Enemies killed in this mission; each death adds exactly 1 before GP_manager.KillEnemy().
    inline static int32_t KillEnemy = 0;
    // Enemies spawned so far; the kit's spawner spawns only while this is < TotalEnemy - 1.
    inline static int32_t Total_Enemy_Instantitale = 0;
    // Player hit points as shown on the HUD, 0..100.
    inline static int32_t Health = 0;
    // Rounds in the magazine, and spare rounds, of the weapon in hand (the kit, every frame).
    inline static int32_t BulletLeft = 0;
    inline static int32_t Ammo = 0;
    // Scratch value, seconds, while adding the mission time to the lifetime total.
    inline static float TotalTimePlayed = 0.f;
    // Zoomed field of view of the sniper scope, degrees (15 at mission start, 25 scoped).
    inline static int32_t Fov = 1;
    // The sniper scope is raised.
    inline static bool IsZoom = false;
    // Armor is worn: the kit's player ignores all incoming damage while this is true.
    inline static bool IsPickArmor = false;
    // The worn armor's countdown has started (set by the kit's player at the first hit).
    inline static bool IsStartArmor = false;
    // The mines-nearby notice was shown in this mission (at most once per mission).
    inline static bool isMinesTextShow = false;
    // The player skipped the fly-through intro.
    inline static bool isSkipCamera = false;
    // The mission has ended (completed or failed), or the pause window is open; both freeze
    // the mission clock.
    inline static bool IsGameOver = false;
    inline static bool IsGamePause = false;
    // The mission scene was entered from the menu or by next mission: show the intro.
    inline static bool IsComeFromMenu = true;
    // The mission scene was re-entered by replay.
    inline static bool IsReplayGame = false;
    // The scene has a mission manager: only then do components report to "GP_Manager".
    inline static bool is_apply_chang = true;

    // --- Currencies, consumables and loadout (mirrors of saved progress) ----------------
    inline static int32_t TotalDoller = 0;   // mirror of "TotalDoller"
    inline static int32_t TotalMedal = 0;    // mirror of "TotalMedal"
    inline static int32_t TotalGrenade = 0;  // mirror of "TotalGarnade"; grenade button needs >= 1
    inline static int32_t TotalArmor = 0;    // mirror of "TotalArmor"
    // Shop gun index in the primary and secondary slot (kit weapon number = index + 2).
    inline static int32_t primarygun = 0;
    inline static int32_t secondarygun = 2;
    // Weapon in hand: its index in the kit's weapon order, its object and its name (the
    // suffix of the per-weapon kill statistics key). Written by the kit on every change.
    inline static int32_t CurrentGunIndex = 0;
    inline static Ref<GameObject> CurrentGun;
    inline static std::string CurrentWeaponName = "Sniper";
    // Quests at 100 % or more that are not yet claimed.
    inline static int32_t TotalQuest = 0;

    // --- Settings, advert hand-over and loading -----------------------------------------
    // Sound effects on; every effect of the game and the kit plays only while true.
    inline static bool IsSoundOn = true;
    // Look sensitivity from the settings, added to the kit's base look speed when unscoped.
    inline static float Sensitivity = 0.f;
    // What the rewarded video being shown grants: "Cash", "Medal", "Grenade", "Armor",
    // "Playmode_Health", "Playmode_Bullet", "Playmode_Grenade" or "Playmode_Armor".
    inline static std::string RewardedBonusType = "Cash";
    // Progress bar of the mission being loaded (the level list entry of MissionNo).
    inline static Ref<Slider> Menu_Loading;

    // Puts every field back to the value of a fresh process. For tests and tools; the game
    // itself never calls it.
    static void ResetToInitialValues();
};

} // namespace gw
