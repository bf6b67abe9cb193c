#pragma once
// GP_manager: runs a mission. It sits on "GP_Manager" (tag "manager") in the mission scene
// and prepares the HUD and the shared state at start, counts the mission clock, shows health
// and ammunition as the character kit reports them, keeps the kill statistics, decides the
// mission's end and pays for it, spends grenades and armor, and drives the sniper scope.
//
// Outcome: a mission has exactly one. The first decision — completion by the deciding kill
// or extra task, or failure (the player's death, a hostage's death, time over, a bomber) —
// is final. Later kills still count in the statistics, but pay nothing and open no second
// window; time-over runs once per mission.
//
// Timings (all scaled time unless said): complete window 2 s after the deciding kill, time
// stopped at 3 s; GameOver 1 s after time-over; rate offer 2.7 s of REAL time; armor gauge
// empties over 5 x upgrade-level seconds from the first hit; scope overlay 0.25 s after
// raising.

#include "engine/core/Component.h"
#include "game_state/hooks/MissionHooks.h"
#include "game_state/hooks/TimeoverHooks.h"
#include "mission/GP_GameComplete.h"
#include "mission/GP_GameOver.h"
#include "mission/GP_GamePause.h"
#include "mission/GP_MainC.h"
#include "mission/GP_MissionInfo.h"
#include "mission/Zoom.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class AllMissionInfo;

class GP_manager : public Component, public MissionHooks, public TimeoverHooks {
    GW_COMPONENT(GP_manager, Component)
public:
    static void describe(TypeBuilder<GP_manager>& t);

    // Mission pay, on success and on failure alike.
    static int32_t missionPay(int32_t kills) { return 2 * kills + 12; }

    bool is_apply_change = true;
    Ref<GameObject> MedalButton, CoinsButton;
    GP_MainC GPMain;
    Zoom GPZoom;
    GP_GameComplete GPGameCompleted;
    GP_GamePause GPGamePause;
    GP_GameOver GPGameOver;
    GP_MissionInfo GPMissionInfo;
    float minutes = 0.f;  // clock display parts of the current frame
    float seconds = 0.f;
    float tempt = 0.f;    // remaining time of a timed mission, seconds, >= 0
    // Mission clock: scaled seconds since set-up, frozen while over or paused. Shared by the
    // class: it keeps its last value until the next set-up.
    inline static float timer = 0.f;
    float armortime = 1.f;
    int32_t bulletLeft = 0;
    Ref<AllMissionInfo> info;
    std::vector<std::string> hints;

    // The kit's hooks (see MissionHooks.h).
    void Health(float health) override;
    void StartArmor() override;
    void GameOver() override;
    void Ammo() override;
    void Zoom_in1() override;
    void Zoom_out() override;
    void CrossHairShow() override;
    void CrossHairHide() override;
    void usegarnade() override;
    void KillEnemy() override;
    void SaveTotalHeadShoot(const std::string& shotType) override;
    void healthTextanimate() override;
    void magzinefullanimation() override;

    // HUD and set-up.
    void Reset();
    void ValueChangeCheck();
    void musiconnoff();
    // The saved settings felt in the mission (sound, music, look sensitivity; see
    // GameSettings.h). Runs at mission start; a settings panel calls it after each change.
    void applySettings();

    // Kills, statistics and the end.
    void CheckMissionCompleteCondition();
    void ratesusandlevelcompletesave();
    void TimeControll();
    void GameCompleted();
    void Timeover(glm::vec3 position) override;
    void saveTotalEnemiesInMission();
    void SaveTotalEnemiesKillInAllMission();
    void SaveTotalEnemiesKillByWeapon();
    void saveTotalTime();
    void Pause();
    void Resume();
    void setting();
    void unsetting();
    void Replay();
    void NextMission();
    void Home();
    Routine EnjoyingWindow_in();
    void EnjoyingWindow_out();
    void RateUs(const std::string& url);

    // Consumables and the scope.
    void usearmor();
    void UpdateArmor(float newvalue);
    void armorend();
    void ArmorAdsShow();

    // The level's values: the record, and the shared-state copies when set-up already ran.
    void applyMissionInfo(const GP_MissionInfo& values);

    // The mission's decided outcome.
    enum class Outcome { None, Completed, Failed };
    Outcome outcome() const { return outcome_; }
    // True while a switch of the weapon to the scope layer is still waiting.
    bool scopeSwitchPending() const { return static_cast<bool>(scopeSwitch_); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void setUp();
    void updateClock();
    void showCurrencies();
    void showConsumables();
    void showKills();
    void setHudShown(bool shown);
    void showTwoDigits(const Ref<Text>& text, int32_t value);
    std::string randomHint();
    void decide(Outcome outcome);
    void payMission(const Ref<Text>& cashText);
    void setScopeControlsShown(bool shown);
    void setCrosshairImages(bool on);
    void startLayerSwitch(int layer, float delaySeconds);
    Routine LayerSwitch(int layer, float delaySeconds);
    class ExtraItemADs* notices() const;
    class GP_animation* banners() const;

    Outcome outcome_ = Outcome::None;
    int32_t decidedKills_ = 0;  // kills when the outcome was decided: the pay
    bool failedShown_ = false;
    bool clockRed_ = false;
    RoutineHandle scopeSwitch_;  // the pending switch to layer 22
};

// "{0:0}:{1:00}" of a clock value: the total seconds are rounded half away from zero first,
// then split, so the seconds part is 0..59 (119.98 s shows "2:00", never "1:60").
std::string formatMissionClock(float totalSeconds);
// The HUD's "00" format: at least two digits.
std::string formatTwoDigits(int32_t value);
// Nearest integer, halves to the even neighbour (the health display).
int32_t roundHalfToEven(float value);

} // namespace gw
