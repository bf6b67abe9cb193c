#pragma once
// ExtraItemADs: the in-mission notices (slide in, hide themselves after 3 s or 2 s of scaled
// time), the quick purchases of health and bullets for 100 cash each (or through a rewarded
// video), the lack-of-cash window and the cash counter's count-down (1 s, scaled time).
//
// The purchase windows (health, bullets, lack of cash) freeze the game (time scale 0) while
// any of them is open; time runs again only when the last one closes, so closing the
// lack-of-cash window over the bullet window keeps the game frozen for the bullet window.
// Panels move through the panel kit; this component never toggles their visibility itself.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game_state/hooks/BomberWarningHooks.h"

namespace gw {

class AudioSource;
class Canvas;
class PanelAnimation;
class Text;

class ExtraItemADs : public Component, public BomberWarningHooks {
    GW_COMPONENT(ExtraItemADs, Component)
public:
    static void describe(TypeBuilder<ExtraItemADs>& t);

    static constexpr int32_t kPrice = 100;        // cash per purchase
    static constexpr float kHealthAmount = 10.f;  // hit points per health purchase
    static constexpr int32_t kBulletAmount = 6;   // spare rounds per bullet purchase

    Ref<Canvas> m_Canvas;
    Ref<PanelAnimation> health, bullets, Lackofcash, Cash;
    Ref<GameObject> LackoffCash_Health, LackoffCash_Bullet;
    Ref<PanelAnimation> AmmoEquiped, armorEquiped, healthEquiped, healthFull, HeadShoot, MagazineFull,
        FreeGrenade, TextMinesNearby, TextExtraWarning;
    Ref<PanelAnimation> FreeArmor, EnjoyingWindow, RateusWindow;
    Ref<Text> TxtCash, TxtAmo;
    Ref<AudioSource> counting, AudioHeadShoot, AudioSwipe;

    // Notices.
    void healthPick_in();
    void healthPick_out();
    void healthfull_in();
    void healthFull_out();
    void MagazineFull_in();
    void MagazineFull_out();
    void ammoPick_in();
    void ammoPick_out();
    void armorPick_in();
    void armorPick_out();
    void headshoot_in();
    void headshoot_out();
    void FreeGrenade_in();
    void FreeGrenade_out();
    void MinesNearby_in();
    void Minesnearby_out();
    void ExtraTextShow_in() override;
    void ExtraTextShow_out();

    // Windows.
    void healthAnimate_in();
    void healthAnimate_out();
    void BulletAnimate_in();
    void bulletAnimate_out();
    void Lackofcashw();
    void lackofcash_out();
    void RateusAnimate_out();
    void EnjoyingWindwoAnimate_in() {}
    void EnjoyingWindwoAnimate_out() {}
    void RateusAnimate_in() {}

    // Purchases.
    void useButon_health();
    void useButon_Bullet();
    void HealthAdsByVedioAds();
    void BulletAdsByVedioAds();
    void Resetmagzine();
    void shopCashAnaimation(float v);
    void stopsound();

protected:
    void Awake() override;
    void Start() override;

private:
    void notice(const Ref<PanelAnimation>& panel, const Ref<AudioSource>& sound, const char* out, float seconds);
    void hide(const Ref<PanelAnimation>& panel);
    void showRounds(const struct WeaponRounds& rounds);
    void spendCash();
    // Time scale 0 while any purchase window is open, 1 once none is.
    void freezeWhileAWindowIsOpen();

    bool healthOpen_ = false;
    bool bulletsOpen_ = false;
    bool lackOfCashOpen_ = false;
};

} // namespace gw
