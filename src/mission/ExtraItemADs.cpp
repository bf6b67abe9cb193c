/*
 * Drives the mission's pop-up notices, the health and bullet windows, and the buying of health and
 * ammunition. A notice slides in with a sound and schedules its own removal by method name. The
 * health, bullet and lack-of-cash windows each keep an open flag, and game time stands still while
 * at least one is set. Purchases re-read the saved cash, then either pay and apply the item
 * through the mission kit or open the lack-of-cash window. The video-advert variants give the same
 * items without touching cash.
 */
#include "mission/ExtraItemADs.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "kits/panels/PanelAnimation.h"
#include "kits/panels/PanelKit.h"
#include "mission/MissionKit.h"

namespace gw {

GW_REGISTER_COMPONENT(ExtraItemADs)

namespace {

constexpr float kNoticeSeconds = 3.f;     // scaled time
constexpr float kHeadShotSeconds = 2.f;   // scaled time
constexpr float kCashTweenSeconds = 1.f;  // scaled time

void play(const Ref<AudioSource>& sound)
{
    // A sound not assigned in the scene is skipped, and the notice still appears.
    if (AudioSource* s = sound.get()) s->Play();
}

void setActive(const Ref<GameObject>& object, bool active)
{
    if (GameObject* o = object.get()) o->SetActive(active);
}

} // namespace

void ExtraItemADs::describe(TypeBuilder<ExtraItemADs>& t)
{
    t.field("m_Canvas", &ExtraItemADs::m_Canvas)
        .field("health", &ExtraItemADs::health)
        .field("bullets", &ExtraItemADs::bullets)
        .field("Lackofcash", &ExtraItemADs::Lackofcash)
        .field("Cash", &ExtraItemADs::Cash)
        .field("LackoffCash_Health", &ExtraItemADs::LackoffCash_Health)
        .field("LackoffCash_Bullet", &ExtraItemADs::LackoffCash_Bullet)
        .field("AmmoEquiped", &ExtraItemADs::AmmoEquiped)
        .field("armorEquiped", &ExtraItemADs::armorEquiped)
        .field("healthEquiped", &ExtraItemADs::healthEquiped)
        .field("healthFull", &ExtraItemADs::healthFull)
        .field("HeadShoot", &ExtraItemADs::HeadShoot)
        .field("MagazineFull", &ExtraItemADs::MagazineFull)
        .field("FreeGrenade", &ExtraItemADs::FreeGrenade)
        .field("TextMinesNearby", &ExtraItemADs::TextMinesNearby)
        .field("TextExtraWarning", &ExtraItemADs::TextExtraWarning)
        .field("FreeArmor", &ExtraItemADs::FreeArmor)
        .field("EnjoyingWindow", &ExtraItemADs::EnjoyingWindow)
        .field("RateusWindow", &ExtraItemADs::RateusWindow)
        .field("TxtCash", &ExtraItemADs::TxtCash)
        .field("TxtAmo", &ExtraItemADs::TxtAmo)
        .field("counting", &ExtraItemADs::counting)
        .field("AudioHeadShoot", &ExtraItemADs::AudioHeadShoot)
        .field("AudioSwipe", &ExtraItemADs::AudioSwipe);
    // The names passed to notice and to the cash tween are among these strings. Renaming one here
    // means changing it there too, or the scheduled call would no longer match.
    t.method("healthPick_in", &ExtraItemADs::healthPick_in)
        .method("healthPick_out", &ExtraItemADs::healthPick_out)
        .method("healthfull_in", &ExtraItemADs::healthfull_in)
        .method("healthFull_out", &ExtraItemADs::healthFull_out)
        .method("MagazineFull_in", &ExtraItemADs::MagazineFull_in)
        .method("MagazineFull_out", &ExtraItemADs::MagazineFull_out)
        .method("ammoPick_in", &ExtraItemADs::ammoPick_in)
        .method("ammoPick_out", &ExtraItemADs::ammoPick_out)
        .method("armorPick_in", &ExtraItemADs::armorPick_in)
        .method("armorPick_out", &ExtraItemADs::armorPick_out)
        .method("headshoot_in", &ExtraItemADs::headshoot_in)
        .method("headshoot_out", &ExtraItemADs::headshoot_out)
        .method("FreeGrenade_in", &ExtraItemADs::FreeGrenade_in)
        .method("FreeGrenade_out", &ExtraItemADs::FreeGrenade_out)
        .method("MinesNearby_in", &ExtraItemADs::MinesNearby_in)
        .method("Minesnearby_out", &ExtraItemADs::Minesnearby_out)
        .method("ExtraTextShow_in", &ExtraItemADs::ExtraTextShow_in)
        .method("ExtraTextShow_out", &ExtraItemADs::ExtraTextShow_out)
        .method("healthAnimate_in", &ExtraItemADs::healthAnimate_in)
        .method("healthAnimate_out", &ExtraItemADs::healthAnimate_out)
        .method("BulletAnimate_in", &ExtraItemADs::BulletAnimate_in)
        .method("bulletAnimate_out", &ExtraItemADs::bulletAnimate_out)
        .method("Lackofcashw", &ExtraItemADs::Lackofcashw)
        .method("lackofcash_out", &ExtraItemADs::lackofcash_out)
        .method("RateusAnimate_out", &ExtraItemADs::RateusAnimate_out)
        .method("EnjoyingWindwoAnimate_in", &ExtraItemADs::EnjoyingWindwoAnimate_in)
        .method("EnjoyingWindwoAnimate_out", &ExtraItemADs::EnjoyingWindwoAnimate_out)
        .method("RateusAnimate_in", &ExtraItemADs::RateusAnimate_in)
        .method("useButon_health", &ExtraItemADs::useButon_health)
        .method("useButon_Bullet", &ExtraItemADs::useButon_Bullet)
        .method("HealthAdsByVedioAds", &ExtraItemADs::HealthAdsByVedioAds)
        .method("BulletAdsByVedioAds", &ExtraItemADs::BulletAdsByVedioAds)
        .method("Resetmagzine", &ExtraItemADs::Resetmagzine)
        .method("shopCashAnaimation", &ExtraItemADs::shopCashAnaimation)
        .method("stopsound", &ExtraItemADs::stopsound);
}

void ExtraItemADs::Awake()
{
    // A disabled component leaves its panels' own start-up behaviour untouched.
    if (enabled()) PanelKit::DisablePlayOnStart(*this);
}

void ExtraItemADs::Start()
{
    // Besides moving the health window out, this clears its flag and sets the time scale again, so
    // the mission starts running unless another window is open.
    healthAnimate_out();
    PanelKit::EnableRaycaster(m_Canvas);
    PanelKit::MoveIn(Cash, PanelScope::Alone);
}

// ---- notices ----

void ExtraItemADs::notice(const Ref<PanelAnimation>& panel, const Ref<AudioSource>& sound, const char* out, float seconds)
{
    // Common path of the timed notices. `out` names the method that hides this same panel; a wrong
    // name would leave the notice on screen.
    play(sound);
    PanelKit::MoveIn(panel, PanelScope::Alone);
    Invoke(out, seconds);  // scaled time: a notice raised while frozen waits for time to run
}

void ExtraItemADs::hide(const Ref<PanelAnimation>& panel) { PanelKit::MoveOut(panel, PanelScope::Alone); }

void ExtraItemADs::healthPick_in() { notice(healthEquiped, AudioSwipe, "healthPick_out", kNoticeSeconds); }
void ExtraItemADs::healthPick_out() { hide(healthEquiped); }
void ExtraItemADs::healthfull_in() { notice(healthFull, AudioSwipe, "healthFull_out", kNoticeSeconds); }
void ExtraItemADs::healthFull_out() { hide(healthFull); }
void ExtraItemADs::MagazineFull_in() { notice(MagazineFull, AudioSwipe, "MagazineFull_out", kNoticeSeconds); }
void ExtraItemADs::MagazineFull_out() { hide(MagazineFull); }
void ExtraItemADs::ammoPick_in() { notice(AmmoEquiped, AudioSwipe, "ammoPick_out", kNoticeSeconds); }
void ExtraItemADs::ammoPick_out() { hide(AmmoEquiped); }
void ExtraItemADs::armorPick_in() { notice(armorEquiped, AudioSwipe, "armorPick_out", kNoticeSeconds); }
void ExtraItemADs::armorPick_out() { hide(armorEquiped); }
// The one notice with its own sound and a shorter stay: 2 seconds instead of 3.
void ExtraItemADs::headshoot_in() { notice(HeadShoot, AudioHeadShoot, "headshoot_out", kHeadShotSeconds); }
void ExtraItemADs::headshoot_out() { hide(HeadShoot); }
void ExtraItemADs::FreeGrenade_in() { notice(FreeGrenade, AudioSwipe, "FreeGrenade_out", kNoticeSeconds); }
void ExtraItemADs::FreeGrenade_out() { hide(FreeGrenade); }
void ExtraItemADs::MinesNearby_in() { notice(TextMinesNearby, AudioSwipe, "Minesnearby_out", kNoticeSeconds); }
void ExtraItemADs::Minesnearby_out() { hide(TextMinesNearby); }
void ExtraItemADs::ExtraTextShow_in() { notice(TextExtraWarning, AudioSwipe, "ExtraTextShow_out", kNoticeSeconds); }
void ExtraItemADs::ExtraTextShow_out() { hide(TextExtraWarning); }

// ---- windows ----

void ExtraItemADs::healthAnimate_in()
{
    // The flag is set before the time scale is worked out, because freezeWhileAWindowIsOpen looks
    // only at the flags. The other window methods keep this order.
    healthOpen_ = true;
    freezeWhileAWindowIsOpen();
    PanelKit::MoveIn(health, PanelScope::WithChildren);
}

void ExtraItemADs::healthAnimate_out()
{
    healthOpen_ = false;
    freezeWhileAWindowIsOpen();
    PanelKit::MoveOut(health, PanelScope::WithChildren);
}

void ExtraItemADs::BulletAnimate_in()
{
    bulletsOpen_ = true;
    freezeWhileAWindowIsOpen();
    PanelKit::MoveIn(bullets, PanelScope::WithChildren);
}

void ExtraItemADs::bulletAnimate_out()
{
    // Time resumes here only if neither the health nor the lack-of-cash window is still open.
    bulletsOpen_ = false;
    freezeWhileAWindowIsOpen();
    PanelKit::MoveOut(bullets, PanelScope::WithChildren);
}

void ExtraItemADs::Lackofcashw()
{
    // Replaces the health window with the lack-of-cash one. The time scale is set once, after both
    // flags have changed, so the game does not run for a moment between the two. The bullet
    // window's flag is left alone: if that window was open, it keeps time frozen until it is
    // closed itself.
    PanelKit::MoveOut(health, PanelScope::WithChildren);
    healthOpen_ = false;
    PanelKit::MoveIn(Lackofcash, PanelScope::WithChildren);
    lackOfCashOpen_ = true;
    freezeWhileAWindowIsOpen();
}

void ExtraItemADs::lackofcash_out()
{
    lackOfCashOpen_ = false;
    freezeWhileAWindowIsOpen();
    PanelKit::MoveOut(Lackofcash, PanelScope::WithChildren);
}

void ExtraItemADs::freezeWhileAWindowIsOpen()
{
    // Worked out from the three flags each time rather than switched on and off, because windows
    // can overlap. With bullets and lack of cash both open, closing one leaves the scale at 0, and
    // closing the second brings it back to 1. Any other time scale in force is replaced by one of
    // these two values.
    Time::setTimeScale(healthOpen_ || bulletsOpen_ || lackOfCashOpen_ ? 0.f : 1.f);
}

// This window has no open flag, so closing it leaves the time scale as it is.
void ExtraItemADs::RateusAnimate_out() { PanelKit::MoveOut(RateusWindow, PanelScope::WithChildren); }

// ---- purchases ----

void ExtraItemADs::spendCash()
{
    // Takes kPrice from the balance without checking it; callers must first make sure the cash is
    // there, or the balance would go negative.
    play(counting);
    ValueTweenArgs countDown;  // scaled time
    // Both ends are taken before the subtraction below, so the label counts from the old balance
    // to the new one.
    countDown.from = static_cast<float>(PlayerPref::TotalDoller);
    countDown.to = static_cast<float>(PlayerPref::TotalDoller - kPrice);
    countDown.seconds = kCashTweenSeconds;
    countDown.onUpdate = "shopCashAnaimation";
    countDown.onComplete = "stopsound";
    // The tween only moves the number on screen. The real balance is reduced and saved right away,
    // so it does not depend on the count reaching its end.
    Tween::ValueTo(*this, countDown);
    PlayerPref::TotalDoller -= kPrice;
    Prefs::SetInt(PrefKeys::TotalDoller, PlayerPref::TotalDoller);
}

void ExtraItemADs::showRounds(const WeaponRounds& rounds)
{
    // Shows the loaded rounds, then the spare ones: 12 loaded and 90 spare read as "12/90".
    if (Text* t = TxtAmo.get()) t->setText(std::to_string(rounds.bulletsLeft) + "/" + std::to_string(rounds.ammo));
}

void ExtraItemADs::useButon_health()
{
    // The stored cash replaces the value in memory before the price is compared with it.
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    // Full health is tested before cash, so a player who needs no healing is neither charged nor
    // told that cash is short.
    if (PlayerPref::Health > 99) {
        healthfull_in();
        return;
    }
    if (PlayerPref::TotalDoller < kPrice) {
        // The lack-of-cash window is shared by both purchases; its health part is switched on and
        // its bullet part off before it slides in.
        setActive(LackoffCash_Health, true);
        setActive(LackoffCash_Bullet, false);
        Lackofcashw();
        return;
    }
    spendCash();
    healthPick_in();
    missionKit().healPlayer(kHealthAmount);
}

// Buys spare rounds for the weapon in hand. Unlike the health purchase, cash is tested first, so a
// player short of cash gets the lack-of-cash window even with a full weapon.
void ExtraItemADs::useButon_Bullet()
{
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    if (PlayerPref::TotalDoller < kPrice) {
        setActive(LackoffCash_Bullet, true);
        setActive(LackoffCash_Health, false);
        Lackofcashw();
        return;
    }
    WeaponRounds rounds;
    // No weapon in hand ends the purchase before anything is charged.
    if (!missionKit().weaponInHand(rounds)) return;
    // If the whole pack does not fit, the spare rounds are filled to the maximum and no cash is
    // taken. With a maximum of 90 and a pack of 30, 80 spare rounds become 90 for free, while 60
    // become exactly 90 and are paid for.
    if (rounds.ammo + kBulletAmount > rounds.maxAmmo) {
        rounds.ammo = rounds.maxAmmo;
        missionKit().setSpareRounds(rounds.ammo);
        MagazineFull_in();
    } else {
        rounds.ammo += kBulletAmount;
        // `rounds` is a local copy, so the new count has to be handed back to the mission kit;
        // changing the copy would alter just the label.
        missionKit().setSpareRounds(rounds.ammo);
        spendCash();
        ammoPick_in();
    }
    showRounds(rounds);
}

// Gives the health without reading or changing cash. Both windows that could have led here are
// closed, since the advert may be offered from either.
void ExtraItemADs::HealthAdsByVedioAds()
{
    if (PlayerPref::Health >= 100) {
        lackofcash_out();
        healthAnimate_out();
        healthfull_in();
        return;
    }
    // The notice is raised while time may still be frozen. Closing the windows below within the
    // same call is what lets its scaled timer run.
    healthPick_in();
    missionKit().healPlayer(kHealthAmount);
    lackofcash_out();
    healthAnimate_out();
}

// Follows the same capacity rule as useButon_Bullet but without the cash test or payment, and
// closes both the bullet and the lack-of-cash window.
void ExtraItemADs::BulletAdsByVedioAds()
{
    WeaponRounds rounds;
    if (!missionKit().weaponInHand(rounds)) return;
    // A pack that would pass the maximum is cut down to it and announced as a full magazine; one
    // that fits is added whole and announced as picked up.
    if (rounds.ammo + kBulletAmount > rounds.maxAmmo) {
        rounds.ammo = rounds.maxAmmo;
        missionKit().setSpareRounds(rounds.ammo);
        bulletAnimate_out();
        MagazineFull_in();
        lackofcash_out();
    } else {
        rounds.ammo += kBulletAmount;
        missionKit().setSpareRounds(rounds.ammo);
        lackofcash_out();
        bulletAnimate_out();
        ammoPick_in();
    }
    showRounds(rounds);
}

// Changes no rounds. It redraws the count if a weapon is in hand and raises the full-magazine
// notice either way.
void ExtraItemADs::Resetmagzine()
{
    WeaponRounds rounds;
    if (missionKit().weaponInHand(rounds)) showRounds(rounds);
    MagazineFull_in();
}

void ExtraItemADs::shopCashAnaimation(float v)
{
    // Called by the tween with in-between values; the fraction is dropped so the label shows whole
    // amounts.
    if (Text* t = TxtCash.get()) t->setText(std::to_string(static_cast<int32_t>(v)));
    PanelKit::MoveIn(Cash, PanelScope::Alone);
}

void ExtraItemADs::stopsound()
{
    // Runs when the countdown completes and ends the counting sound that spendCash started.
    if (AudioSource* s = counting.get()) s->Stop();
}

} // namespace gw
