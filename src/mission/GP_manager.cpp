/*
 * Runs a mission from set-up to its end. Start copies the mission settings into the shared
 * PlayerPref state, Update advances the clock, and reported kills update the statistics and test
 * for completion. Completion, timeout and death all meet in one outcome: the first decision fixes
 * the kill count that is paid for, and the complete or failed window follows, in part through
 * delayed calls by name. Lasting amounts live in Prefs, while PlayerPref holds the running copies
 * that the HUD shows. The rest handles window commands, armor and the scope.
 */
#include "mission/GP_manager.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/GameSettings.h"
#include "game_state/PlayerPref.h"
#include "game_state/Money.h"
#include "game_state/PrefKeys.h"
#include "game_state/hooks/DescribeHooks.h"
#include "kits/adsdk/Advertisement.h"
#include "kits/touch/TouchControls.h"
#include "mission/ExtraItemADs.h"
#include "mission/GP_animation.h"
#include "mission/MissionKit.h"

#include <algorithm>
#include <cmath>

namespace gw {

GW_REGISTER_COMPONENT(GP_manager)

namespace {

constexpr float kCompleteWindowDelay = 2.f;  // scaled time after the deciding kill
constexpr float kTimeStopDelay = 3.f;        // scaled time after the deciding kill
constexpr float kTimeoverGameOverDelay = 1.f;  // scaled time
constexpr float kRateOfferWait = 2.7f;       // REAL time: runs while the game is frozen
constexpr float kScopeOverlayDelay = 0.25f;  // scaled time
constexpr float kArmorSecondsPerLevel = 5.f; // scaled time
constexpr int kScopeLayer = 22;
constexpr int kWeaponLayer = 8;
constexpr float kScopeFov = 25.f;
constexpr float kWeaponCameraFov = 90.f;
constexpr int kTimeoverDamage = 200;
constexpr float kRedClockSeconds = 10.f;

// An empty reference is skipped, so a HUD part not set in the scene does not stop the rest from
// updating.
void setActive(const Ref<GameObject>& object, bool active)
{
    if (GameObject* o = object.get()) o->SetActive(active);
}

void setText(const Ref<Text>& text, std::string value)
{
    if (Text* t = text.get()) t->setText(std::move(value));
}

// Accepts a null parent and returns null for a missing child, so lookups can be chained and
// checked once at the end.
GameObject* childOf(GameObject* parent, std::string_view name)
{
    if (!parent) return nullptr;
    Transform* t = parent->transform().Find(name);
    return t ? t->gameObject() : nullptr;
}

// Sets the layer on the object and then on each child in turn, because setting it on the root
// alone would leave the gun's parts on the old layer.
void setLayerRecursively(GameObject& object, int layer)
{
    object.setLayer(layer);
    for (std::size_t i = 0; i < object.childCount(); ++i) setLayerRecursively(*object.child(i), layer);
}

void setMasterVolume(float volume) { Engine::current().service<AudioService>().setMasterVolume(volume); }

// Stores `value` unless the stored number of open missions is already at least that.
void raiseUnlockedLevels(int32_t value)
{
    if (Prefs::GetInt(PrefKeys::Total_unlock_levels) < value) Prefs::SetInt(PrefKeys::Total_unlock_levels, value);
}

} // namespace

std::string formatMissionClock(float totalSeconds)
{
    if (!(totalSeconds > 0.f)) totalSeconds = 0.f;  // also not-a-number
    // Rounding comes before the split into minutes and seconds, so 59.6 becomes 60 and prints as
    // 1:00, never 0:60; 125.4 prints as 2:05.
    const auto whole = static_cast<int64_t>(std::round(static_cast<double>(totalSeconds)));
    const int64_t mins = whole / 60;
    const int64_t secs = whole % 60;
    return std::to_string(mins) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs);
}

std::string formatTwoDigits(int32_t value)
{
    // The value is widened before it is negated, because the lowest int32_t has no positive
    // counterpart. The padding ignores the sign: 7 gives 07 and -5 gives -05.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

int32_t roundHalfToEven(float value)
{
    const double v = static_cast<double>(value);
    const double lower = std::floor(v);
    const double diff = v - lower;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.6 gives 3.
    double r = lower;
    if (diff > 0.5) r = lower + 1.0;
    else if (diff == 0.5) r = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    // The clamp keeps huge values within int32_t, where the cast would otherwise be undefined.
    return static_cast<int32_t>(std::clamp(r, -1e9, 1e9));
}

void GP_manager::describe(TypeBuilder<GP_manager>& t)
{
    describeMissionHooks(t);
    t.field("is_apply_change", &GP_manager::is_apply_change)
        .field("MedalButton", &GP_manager::MedalButton)
        .field("CoinsButton", &GP_manager::CoinsButton)
        .field("GPMain", &GP_manager::GPMain)
        .field("GPZoom", &GP_manager::GPZoom)
        .field("GPGameCompleted", &GP_manager::GPGameCompleted)
        .field("GPGamePause", &GP_manager::GPGamePause)
        .field("GPGameOver", &GP_manager::GPGameOver)
        .field("GPMissionInfo", &GP_manager::GPMissionInfo)
        .field("armortime", &GP_manager::armortime)
        .field("info", &GP_manager::info)
        .field("hints", &GP_manager::hints);
    // GameCompleted, TimeControll, UpdateArmor and armorend are also called through these strings
    // further down, so a rename must change the string in both places.
    t.method("Reset", &GP_manager::Reset)
        .method("ValueChangeCheck", &GP_manager::ValueChangeCheck)
        .method("musiconnoff", &GP_manager::musiconnoff)
        .method("applySettings", &GP_manager::applySettings)
        .method("CheckMissionCompleteCondition", &GP_manager::CheckMissionCompleteCondition)
        .method("ratesusandlevelcompletesave", &GP_manager::ratesusandlevelcompletesave)
        .method("TimeControll", &GP_manager::TimeControll)
        .method("GameCompleted", &GP_manager::GameCompleted)
        .method("Timeover", &GP_manager::Timeover)
        .method("saveTotalEnemiesInMission", &GP_manager::saveTotalEnemiesInMission)
        .method("SaveTotalEnemiesKillInAllMission", &GP_manager::SaveTotalEnemiesKillInAllMission)
        .method("SaveTotalEnemiesKillByWeapon", &GP_manager::SaveTotalEnemiesKillByWeapon)
        .method("saveTotalTime", &GP_manager::saveTotalTime)
        .method("Pause", &GP_manager::Pause)
        .method("Resume", &GP_manager::Resume)
        .method("setting", &GP_manager::setting)
        .method("unsetting", &GP_manager::unsetting)
        .method("Replay", &GP_manager::Replay)
        .method("NextMission", &GP_manager::NextMission)
        .method("Home", &GP_manager::Home)
        .method("EnjoyingWindow_in", &GP_manager::EnjoyingWindow_in)
        .method("EnjoyingWindow_out", &GP_manager::EnjoyingWindow_out)
        .method("RateUs", &GP_manager::RateUs)
        .method("usearmor", &GP_manager::usearmor)
        .method("UpdateArmor", &GP_manager::UpdateArmor)
        .method("armorend", &GP_manager::armorend)
        .method("ArmorAdsShow", &GP_manager::ArmorAdsShow);
}

// ---- set-up and frame ----

void GP_manager::Awake()
{
    // The level builder on this object may still change GPMissionInfo before Start.
    outcome_ = Outcome::None;
}

void GP_manager::Start() { setUp(); }

void GP_manager::setUp()
{
    // Pause and both end windows set the master volume to 0 and Replay does not raise it again, so
    // set-up has to.
    setMasterVolume(1.f);
    timer = 0.f;
    PlayerPref::DefuseBombTime = GPMissionInfo.TotalExtraItemTime;
    PlayerPref::isExtraItemPick = GPMissionInfo.IsExtraItemPick;
    PlayerPref::ExtraTask_achivement = 0;
    PlayerPref::TotalExtraTask = GPMissionInfo.TotalExtraItemPick;
    PlayerPref::Fov = 15;
    // The flag is shared state and outlives the scene: a death with the scope up must not
    // leave the new mission's look control at the scoped speed.
    PlayerPref::IsZoom = false;
    PlayerPref::Health = 100;
    PlayerPref::KillEnemy = 0;
    PlayerPref::IsGameOver = false;
    PlayerPref::IsGamePause = false;
    PlayerPref::isMinesTextShow = false;
    outcome_ = Outcome::None;
    decidedKills_ = 0;
    failedShown_ = false;
    clockRed_ = false;

    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
    PlayerPref::is_apply_chang = is_apply_change;
    if (Slider* slider = GPZoom.ZoomSlider.get()) {
        Ref<GP_manager> self(this);
        slider->addListener([self](float) {
            if (GP_manager* m = self.get()) m->ValueChangeCheck();
        });
    }
    showKills();
    bulletLeft = PlayerPref::BulletLeft + 1;  // the first Ammo() call refreshes the text
    showCurrencies();
    CrossHairHide();
    Prefs::SetInt(PrefKeys::TotalEnemyInMission(PlayerPref::MissionNo), PlayerPref::TotalEnemy);
    PlayerPref::TotalGrenade = Prefs::GetInt(PrefKeys::TotalGarnade);
    PlayerPref::TotalArmor = Prefs::GetInt(PrefKeys::TotalArmor);
    showConsumables();
    ArmorAdsShow();
    applySettings();
}

void GP_manager::applySettings()
{
    GameSettings::applyInScene(gameObject()->scene(), GPGamePause.music.get());
}

void GP_manager::Update()
{
    // Once either flag is set the clock stands still and the back key is ignored.
    if (PlayerPref::IsGameOver || PlayerPref::IsGamePause) return;
    timer += Time::deltaTime();
    updateClock();
    if (missionKit().backKeyReleased()) {
        setActive(GPMain.Pause, true);
        Time::setTimeScale(0.f);
    }
}

void GP_manager::updateClock()
{
    float shown = timer;
    if (PlayerPref::isExtraItemPick) {
        // The limit is in minutes and the timer in seconds: with a limit of 2 and 115 s played, 5
        // s are left and the clock is already red. The lower bound of 0 keeps a late frame from
        // showing negative time.
        tempt = std::max(0.f, static_cast<float>(PlayerPref::DefuseBombTime) * 60.f - timer);
        shown = tempt;
        if (tempt <= kRedClockSeconds && !clockRed_) {
            clockRed_ = true;
            if (Text* t = GPMain.TxtTime.get()) t->color = {1.f, 0.f, 0.f, 1.f};
        }
    }
    const auto whole = static_cast<int64_t>(std::round(static_cast<double>(shown)));
    minutes = static_cast<float>(whole / 60);
    seconds = static_cast<float>(whole % 60);
    setText(GPMain.TxtTime, formatMissionClock(shown));
    // The text is rounded but this test is not, so the clock can read 0:00 for up to half a second
    // before the timeout comes.
    if (PlayerPref::isExtraItemPick && tempt <= 0.f) Timeover(missionKit().mainCameraPosition());
}

void GP_manager::applyMissionInfo(const GP_MissionInfo& values)
{
    // The completion check reads this struct while the clock reads the PlayerPref copies, so once
    // set-up has run both must change together.
    GPMissionInfo = values;
    if (!started()) return;  // set-up copies them
    PlayerPref::DefuseBombTime = values.TotalExtraItemTime;
    PlayerPref::isExtraItemPick = values.IsExtraItemPick;
    PlayerPref::TotalExtraTask = values.TotalExtraItemPick;
}

// ---- HUD ----

void GP_manager::showCurrencies()
{
    setText(GPMain.TxtCash, std::to_string(PlayerPref::TotalDoller));
    setText(GPMain.TxtMedal, std::to_string(PlayerPref::TotalMedal));
}

void GP_manager::showConsumables()
{
    showTwoDigits(GPMain.TxtGarnade, PlayerPref::TotalGrenade);
    showTwoDigits(GPMain.TxtArmor, PlayerPref::TotalArmor);
}

void GP_manager::showTwoDigits(const Ref<Text>& text, int32_t value) { setText(text, formatTwoDigits(value)); }

void GP_manager::showKills()
{
    setText(GPMain.TxtKill, std::to_string(PlayerPref::KillEnemy) + "/" + std::to_string(PlayerPref::TotalEnemy));
}

void GP_manager::Health(float health)
{
    if (std::isnan(health)) health = 0.f;  // a broken report never leaves 0..100
    PlayerPref::Health = static_cast<int32_t>(std::clamp(health, 0.f, 100.f));
    // The stored value is cut off but the display value is rounded: 39.6 is stored as 39 and fills
    // 0.39 of the bar, yet counts as 40 and still shows the healthy bar without the warning.
    const int32_t display = std::clamp(roundHalfToEven(health), 0, 100);
    GameObject* bar = GPMain.powerbar.get();
    GameObject* simple = childOf(bar, "bar_simple");
    GameObject* glow = childOf(bar, "bar_glow");
    const bool healthy = display >= 40;
    if (simple) simple->SetActive(healthy);
    if (glow) glow->SetActive(!healthy);
    setActive(GPMain.healthanimation, !healthy);
    const float fill = static_cast<float>(PlayerPref::Health) * 0.01f;
    for (GameObject* part : {simple, glow})
        if (part)
            if (auto img = part->GetComponent<Image>()) img->setFillAmount(fill);
}

void GP_manager::Ammo()
{
    // Compares with the value shown last, so the text is rebuilt only when BulletLeft has changed.
    if (PlayerPref::BulletLeft == bulletLeft) return;
    bulletLeft = PlayerPref::BulletLeft;
    setText(GPMain.TxtAmmo, std::to_string(PlayerPref::BulletLeft) + "/" + std::to_string(PlayerPref::Ammo));
}

void GP_manager::ValueChangeCheck()
{
    if (Slider* slider = GPZoom.ZoomSlider.get()) PlayerPref::Fov = static_cast<int32_t>(slider->value());
    PlayerPref::IsGameOver = false;
    PlayerPref::IsGamePause = false;
}

// Shows the stored amounts directly and leaves the running PlayerPref copies as they are, unlike
// showCurrencies and showConsumables, which display those copies.
void GP_manager::Reset()
{
    setText(GPMain.TxtCash, std::to_string(Prefs::GetInt(PrefKeys::TotalDoller)));
    setText(GPMain.TxtMedal, std::to_string(Prefs::GetInt(PrefKeys::TotalMedal)));
    showTwoDigits(GPMain.TxtGarnade, Prefs::GetInt(PrefKeys::TotalGarnade));
    showTwoDigits(GPMain.TxtArmor, Prefs::GetInt(PrefKeys::TotalArmor));
}

void GP_manager::musiconnoff()
{
    AudioSource* music = GPGamePause.music.get();
    if (!music) return;
    if (Prefs::GetInt(PrefKeys::music) == 1) music->Play();
    else music->UnPause();
}

void GP_manager::setHudShown(bool shown)
{
    setActive(GPMain.Menu, shown);
    GameObject* touch = GPMain.FPSMenu.get();
    if (!touch) return;
    // With a TouchControls component the group is shown or hidden through it and the object itself
    // is not deactivated here; SetActive is only the fallback.
    if (auto controls = touch->GetComponent<TouchControls>()) shown ? controls->Show() : controls->Hide();
    else touch->SetActive(shown);
}

// The notices sit on this same object; the result is null when the component is absent, so callers
// test it.
ExtraItemADs* GP_manager::notices() const { return GetComponent<ExtraItemADs>().get(); }

GP_animation* GP_manager::banners() const
{
    // The banners are found through an object name on each call, so renaming that object in the
    // scene silently turns them off.
    GameObject* manager = GameObject::Find("GP_Manager").get();
    return manager ? manager->GetComponent<GP_animation>().get() : nullptr;
}

void GP_manager::healthTextanimate()
{
    if (ExtraItemADs* n = notices()) n->healthfull_in();
}

void GP_manager::magzinefullanimation()
{
    if (ExtraItemADs* n = notices()) n->Resetmagzine();
}

// ---- kills and statistics ----

void GP_manager::KillEnemy()
{
    // PlayerPref::KillEnemy must already include the new kill, since nothing here raises it. The
    // totals below grow by one per call, so this must run exactly once for each kill.
    showKills();
    saveTotalEnemiesInMission();
    SaveTotalEnemiesKillInAllMission();
    SaveTotalEnemiesKillByWeapon();
    CheckMissionCompleteCondition();
    callPublished(gameObject(), "checkClearArea", {});
}

void GP_manager::saveTotalEnemiesInMission()
{
    const std::string key = PrefKeys::TotalEnemiesKillInMission(PlayerPref::MissionNo);
    // Keeps the best run only: with 12 stored, a run that has reached 8 kills changes nothing.
    if (Prefs::GetInt(key) < PlayerPref::KillEnemy) Prefs::SetInt(key, PlayerPref::KillEnemy);
}

void GP_manager::SaveTotalEnemiesKillInAllMission()
{
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, Prefs::GetInt(PrefKeys::TotalEnemiesKillsInAllMissions) + 1);
}

void GP_manager::SaveTotalEnemiesKillByWeapon()
{
    const std::string key = PrefKeys::TotalEnemiesKillsByWeapon(PlayerPref::CurrentWeaponName);
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
}

void GP_manager::SaveTotalHeadShoot(const std::string& shotType)
{
    const std::string key = PrefKeys::Total(shotType);
    const int32_t count = Prefs::GetInt(key);
    // Only a head shot brings up a notice; other shot types are just counted under their own key.
    if (shotType == PrefKeys::HeadShot)
        if (ExtraItemADs* n = notices()) n->headshoot_in();
    Prefs::SetInt(key, count + 1);
}

void GP_manager::saveTotalTime()
{
    PlayerPref::TotalTimePlayed = Prefs::GetFloat(PrefKeys::TotalTimePlayed) + timer;
    Prefs::SetFloat(PrefKeys::TotalTimePlayed, PlayerPref::TotalTimePlayed);
}

// ---- the mission's end ----

void GP_manager::CheckMissionCompleteCondition()
{
    if (PlayerPref::KillEnemy < PlayerPref::TotalEnemy) return;
    // Decided already, or the player died and the failed window is on its way.
    if (outcome_ != Outcome::None || PlayerPref::IsGameOver) return;
    if (!GPMissionInfo.IsExtraItemPick) {
        // The decision comes first, since it fixes the paid kill count and makes a later GameOver
        // or Timeover call return without effect during the delay before the window.
        decide(Outcome::Completed);
        ratesusandlevelcompletesave();
        Invoke("GameCompleted", kCompleteWindowDelay);
        Invoke("TimeControll", kTimeStopDelay);
        return;
    }
    // With 3 tasks needed and all enemies dead, 3 done completes the mission, 1 or 2 done changes
    // nothing, and 0 done shows the task banner. Update does not repeat this test, so it must be
    // called again after a task is finished.
    if (PlayerPref::ExtraTask_achivement >= GPMissionInfo.TotalExtraItemPick) {
        decide(Outcome::Completed);
        if (GP_animation* b = banners()) b->ExtraTaskCompleteHide();
        ratesusandlevelcompletesave();
        Invoke("GameCompleted", kCompleteWindowDelay);
        Log::info("(allkill = {}", PlayerPref::KillEnemy);
        Invoke("TimeControll", kTimeStopDelay);
    }
    if (PlayerPref::ExtraTask_achivement == 0)
        if (GP_animation* b = banners()) b->TargetTaskTextShow();
}

void GP_manager::ratesusandlevelcompletesave()
{
    // The offer needs a network and an IsRate of 0; RateUs stores 1, which ends the offers for
    // good.
    if (missionKit().networkReachable() && Prefs::GetInt(PrefKeys::IsRate) == 0)
        StartCoroutine("EnjoyingWindow_in", EnjoyingWindow_in());
    // Unlocking never lowers the stored number: finishing mission 3 with 3 stored gives 4, and
    // finishing mission 2 with 5 stored keeps 5. Mission 5 with 4 or 5 stored gives 5.
    const int32_t stored = Prefs::GetInt(PrefKeys::Total_unlock_levels);
    const int32_t mission = PlayerPref::MissionNo;
    int32_t unlocked = stored;
    if (mission >= stored) unlocked = mission + 1;
    // Completing mission 5 never opens mission 6 by this rule; a player already further on
    // keeps what he has.
    if (mission == 5) unlocked = std::max(stored, 5);
    if (unlocked != stored) Prefs::SetInt(PrefKeys::Total_unlock_levels, unlocked);
}

void GP_manager::TimeControll() { Time::setTimeScale(0.f); }

void GP_manager::GameCompleted()
{
    // This adds to the rule in ratesusandlevelcompletesave, which does not open mission 6 after
    // mission 5; a higher stored number stays.
    if (PlayerPref::TotalEnemy == 35) raiseUnlockedLevels(6);
    setMasterVolume(0.f);
    if (AudioSource* music = GPGamePause.music.get()) music->Pause();
    // This flag also stops Update, so the timer added to the total play time just below no longer
    // grows.
    PlayerPref::IsGameOver = true;
    saveTotalTime();
    setActive(GPGameCompleted.Gamecompleted, true);
    setHudShown(false);
    // The last mission of the table offers no next mission.
    if (GameObject* next = childOf(GPGameCompleted.Gamecompleted.get(), "NextMission")) {
        AllMissionInfo* table = info.get();
        if (!table)
            if (GameObject* holder = GameObject::Find("AllMissionInfo").get()) table = holder->GetComponent<AllMissionInfo>().get();
        // Without a table, or without an entry for the following mission, the button is hidden.
        next->SetActive(table && table->hasEntry(PlayerPref::MissionNo + 1));
    }
    setText(GPGameCompleted.Hint, randomHint());
    setText(GPGameCompleted.TxtQuest, std::to_string(PlayerPref::TotalQuest));
    payMission(GPGameCompleted.TxtCash);
    Time::setTimeScale(0.f);
}

void GP_manager::GameOver()
{
    // A failed outcome alone does not end the call here, because Timeover decides first and opens
    // this window a second later. failedShown_ is what stops a second call from paying the mission
    // twice.
    if (outcome_ == Outcome::Completed || failedShown_) return;
    // An outcome set by Timeover is kept, since deciding again would replace its kill count with a
    // later one.
    if (outcome_ == Outcome::None) decide(Outcome::Failed);
    failedShown_ = true;
    setMasterVolume(0.f);
    missionKit().setFailedLook(true);
    if (AudioSource* music = GPGamePause.music.get()) music->Pause();
    PlayerPref::IsGameOver = true;
    setHudShown(false);
    setActive(GPGameOver.GameOver, true);
    setText(GPGameOver.Hint, randomHint());
    setText(GPGameOver.Quest, std::to_string(PlayerPref::TotalQuest));
    payMission(GPGameOver.Cash);
    Time::setTimeScale(0.f);
}

// Overwrites without checking, so each caller must first make sure the outcome is still None.
void GP_manager::decide(Outcome outcome)
{
    outcome_ = outcome;
    decidedKills_ = PlayerPref::KillEnemy;
}

void GP_manager::payMission(const Ref<Text>& cashText)
{
    // Kills after the decision count in the statistics but not in the pay.
    const int32_t pay = missionPay(decidedKills_);
    // The sum starts from the stored balance, not the running copy, and the result goes to both so
    // that they agree afterwards.
    PlayerPref::TotalDoller = Money::add(Prefs::GetInt(PrefKeys::TotalDoller), pay);
    setText(cashText, "+" + std::to_string(pay));
    Prefs::SetInt(PrefKeys::TotalDoller, PlayerPref::TotalDoller);
}

std::string GP_manager::randomHint()
{
    // An empty list has no index 0 to fall back on, so this test must come before the draw.
    if (hints.empty()) return {};
    return hints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(hints.size())))];
}

void GP_manager::Timeover(glm::vec3 position)
{
    if (outcome_ != Outcome::None) return;  // once per mission
    // updateClock can call this on each frame once the time is up, and also after a completion
    // until its window opens. Deciding before the damage is dealt fixes the kill count and blocks
    // repeats, whatever the player's death sets off.
    decide(Outcome::Failed);
    missionKit().damagePlayer(static_cast<float>(kTimeoverDamage));
    Health(0.f);
    missionKit().showExplosion(position);
    Invoke("GameOver", kTimeoverGameOverDelay);
}

// ---- window commands ----

void GP_manager::Pause()
{
    setMasterVolume(0.f);
    if (AudioSource* music = GPGamePause.music.get()) music->Pause();
    setText(GPGamePause.hint, randomHint());
    // Stops the mission clock and the back key in Update until Resume clears the flag.
    PlayerPref::IsGamePause = true;
    GameObject* panel = childOf(GPGamePause.Pause.get(), "Panel");
    for (const char* row : {"BOTTOM", "BOTTOM_withoutnet"})
        if (GameObject* r = childOf(panel, row)) r->SetActive(false);
    Time::setTimeScale(0.f);
}

void GP_manager::Resume()
{
    // Reverts the volume, music, time scale and flag changed by Pause; hiding the window is not
    // done here.
    setMasterVolume(1.f);
    musiconnoff();
    Time::setTimeScale(1.f);
    PlayerPref::IsGamePause = false;
}

void GP_manager::setting() { Time::setTimeScale(0.f); }

void GP_manager::unsetting() { Time::setTimeScale(1.f); }

void GP_manager::Replay()
{
    PlayerPref::IsReplayGame = true;
    // setUp does not set the time scale, so a replay started from a frozen window has to put it
    // back to 1 here.
    Time::setTimeScale(1.f);
    SceneManager& scenes = Engine::current().scenes();
    if (Scene* scene = scenes.activeScene()) scenes.LoadScene(scene->name());
}

void GP_manager::Home()
{
    Time::setTimeScale(1.f);
    saveTotalTime();
    Engine::current().scenes().LoadScene(0);
}

void GP_manager::NextMission()
{
    GameObject* holder = GameObject::Find("AllMissionInfo").get();
    info = holder ? holder->GetComponent<AllMissionInfo>() : Ref<AllMissionInfo>();
    const int32_t n = PlayerPref::MissionNo;
    if (!info || !info->hasEntry(n + 1)) {
        Log::info("No mission after mission {}: back to the menu", n);
        Home();
        return;
    }
    if (Advertisement::IsReady()) Advertisement::Show();
    // Starting the next mission also records it as open, so going on from mission 5 stores at
    // least 6 even though completing it did not.
    raiseUnlockedLevels(n + 1);
    PlayerPref::IsComeFromMenu = true;
    // Missions count from 1 and the lists from 0, so the current number is the index of the next
    // entry: after mission 3, index 3 holds mission 4. The hasEntry test above must come before
    // this access.
    const auto index = static_cast<std::size_t>(n);
    PlayerPref::LevelNo = PlayerPref::MissionNo = n + 1;
    PlayerPref::MissionTask = info->MissionTask[index];
    PlayerPref::TotalEnemy = info->TotalKillInMission[index];
    Log::info("Totalkillenmies==  {}", PlayerPref::TotalEnemy);
    Engine::current().scenes().LoadScene(1);
    PlayerPref::IsComeFromMenu = true;
    PlayerPref::IsReplayGame = false;
}

Routine GP_manager::EnjoyingWindow_in()
{
    // GameCompleted freezes the game 2 s after the deciding kill, before this wait is over, so a
    // scaled wait would hang behind the complete window.
    co_await WaitForSecondsRealtime{kRateOfferWait};
    if (ExtraItemADs* n = notices()) n->EnjoyingWindwoAnimate_in();
}

void GP_manager::EnjoyingWindow_out()
{
    if (ExtraItemADs* n = notices()) n->EnjoyingWindwoAnimate_out();
}

void GP_manager::RateUs(const std::string& url)
{
    (void)url;  // the store page is opened by the button itself
    if (ExtraItemADs* n = notices()) n->RateusAnimate_out();
    Prefs::SetInt(PrefKeys::IsRate, 1);
}

// ---- grenades and armor ----

void GP_manager::usegarnade()
{
    // The stored count is read afresh and held at 0 or more, so a call with none left stores 0
    // again.
    PlayerPref::TotalGrenade = std::max(0, Prefs::GetInt(PrefKeys::TotalGarnade) - 1);
    Prefs::SetInt(PrefKeys::TotalGarnade, PlayerPref::TotalGrenade);
    setText(GPMain.TxtGarnade, std::to_string(PlayerPref::TotalGrenade));
}

void GP_manager::usearmor()
{
    PlayerPref::TotalArmor = Prefs::GetInt(PrefKeys::TotalArmor);
    // Armor already picked up blocks another use until armorend clears the flag, so a second press
    // does not spend a second piece.
    if (PlayerPref::IsPickArmor || PlayerPref::TotalArmor < 1) return;
    PlayerPref::TotalArmor = std::max(0, PlayerPref::TotalArmor - 1);
    Prefs::SetInt(PrefKeys::TotalArmor, PlayerPref::TotalArmor);
    showTwoDigits(GPMain.TxtArmor, PlayerPref::TotalArmor);
    if (Image* gauge = GPMain.ImgArmor.get()) gauge->setFillAmount(1.f);
    // From here the armor is only ready, with a full gauge; the countdown begins when StartArmor
    // is called.
    PlayerPref::IsPickArmor = true;
    setActive(GPMain.GlowArmor, true);
    if (ExtraItemADs* n = notices()) n->armorPick_in();
}

void GP_manager::StartArmor()
{
    // Upgrade levels run 1..4; a player who never opened the shop has no level stored yet.
    const int32_t level = std::clamp(Prefs::GetInt(PrefKeys::upgradearmor), 1, 4);
    armortime = 1.f;
    ValueTweenArgs countdown;  // scaled time: freezes with the game
    countdown.from = armortime;
    countdown.to = 0.f;
    // Level 3 gives 15 s, over which the gauge runs evenly in value from 1 towards 0 unless the
    // tween eases it.
    countdown.seconds = kArmorSecondsPerLevel * static_cast<float>(level);
    countdown.onUpdate = "UpdateArmor";
    countdown.onComplete = "armorend";
    Tween::ValueTo(*this, countdown);
}

void GP_manager::UpdateArmor(float newvalue)
{
    if (Image* gauge = GPMain.ImgArmor.get()) gauge->setFillAmount(newvalue);
}

void GP_manager::armorend()
{
    PlayerPref::IsPickArmor = false;
    PlayerPref::IsStartArmor = false;
    setActive(GPMain.GlowArmor, false);
    ArmorAdsShow();
}

// Clears the two armor flags and nothing else. Set-up calls it because the flags are shared state
// and could still be set from the mission before.
void GP_manager::ArmorAdsShow()
{
    PlayerPref::IsPickArmor = false;
    PlayerPref::IsStartArmor = false;
}

// ---- scope and crosshair ----

void GP_manager::setScopeControlsShown(bool shown)
{
    for (const Ref<GameObject>* control : {&GPZoom.MainMenu, &GPZoom.Jump, &GPZoom.garnade, &GPZoom.Gun, &GPZoom.MoveInput})
        setActive(*control, shown);
}

// Switches the images and not their objects, so this stays independent of CrossHairShow and
// CrossHairHide, which activate the crossHair1 object.
void GP_manager::setCrosshairImages(bool on)
{
    for (const Ref<GameObject>* part : {&GPMain.crossHair1, &GPMain.crossCentre})
        if (GameObject* o = part->get())
            if (auto img = o->GetComponent<Image>()) img->setEnabled(on);
}

void GP_manager::Zoom_in1()
{
    setScopeControlsShown(false);
    startLayerSwitch(kScopeLayer, kScopeOverlayDelay);
    if (Slider* slider = GPZoom.ZoomSlider.get()) {
        slider->setValue(kScopeFov);
        // The value is read back from the slider, so Fov matches what the slider holds; without a
        // slider the scope's 25 is used directly.
        PlayerPref::Fov = static_cast<int32_t>(slider->value());
    } else {
        PlayerPref::Fov = static_cast<int32_t>(kScopeFov);
    }
    setCrosshairImages(false);
    CrossHairHide();
    PlayerPref::IsZoom = true;
}

void GP_manager::Zoom_out()
{
    PlayerPref::IsZoom = false;
    setActive(GPZoom.Zoomimage, false);
    // A scope lowered before its overlay came up must not bring the overlay up afterwards.
    if (scopeSwitch_) StopCoroutine(scopeSwitch_);
    scopeSwitch_ = {};
    setScopeControlsShown(true);
    startLayerSwitch(kWeaponLayer, 0.f);
    missionKit().setCameraFieldOfView(GPZoom.WeaponCamera.get(), kWeaponCameraFov);
    setCrosshairImages(true);
    CrossHairHide();
}

void GP_manager::startLayerSwitch(int layer, float delaySeconds)
{
    RoutineHandle h = StartCoroutine(LayerSwitch(layer, delaySeconds));
    // Only the scope switch is remembered, because it is the one that Zoom_out has to cancel.
    if (layer == kScopeLayer) scopeSwitch_ = h;
}

Routine GP_manager::LayerSwitch(int layer, float delaySeconds)
{
    if (delaySeconds > 0.f) co_await WaitForSeconds{delaySeconds};  // scaled time
    else co_await NextFrame{};
    // The wait is over and the routine is about to end, so the handle is dropped and a later
    // Zoom_out has nothing to stop.
    if (layer == kScopeLayer) scopeSwitch_ = {};
    CrossHairHide();
    // The gun is looked up after the wait, so one swapped in during the delay gets the layer.
    if (GameObject* gun = PlayerPref::CurrentGun.get()) setLayerRecursively(*gun, layer);
    if (layer == kScopeLayer) setActive(GPZoom.Zoomimage, true);
}

// Affects crossHair1 alone; crossCentre changes only through setCrosshairImages. After the scope
// is lowered the images are on again, but the crosshair stays hidden until this is called.
void GP_manager::CrossHairShow() { setActive(GPMain.crossHair1, true); }

void GP_manager::CrossHairHide() { setActive(GPMain.crossHair1, false); }

} // namespace gw
