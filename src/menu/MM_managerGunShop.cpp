// MM_manager: buying and upgrading guns, and the not-enough-currency dialog.
#include "menu/MM_manager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/Money.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MenuWidgets.h"

#include <array>

namespace gw {

using namespace menu_widgets;

namespace {

// Stored level at which upgrading ends. Levels below it can still be upgraded, so the last sale is
// made at level 3 and stores 4.
constexpr int32_t kTopLevel = 4;
// Names of the message children under the LOfMondy panel, one per currency or item and a
// "_withoutnet" twin for the offline case. showNotEnough builds the same names from its argument,
// so a message missing from this list would stay visible after clearNotEnough.
constexpr std::array<std::string_view, 8> kNotEnoughVariants = {
    "Cash", "Medal", "Grenade", "Armor", "Cash_withoutnet", "Medal_withoutnet", "Grenade_withoutnet", "Armor_withoutnet"};

// Copies the stored balances over the in-memory ones. The shop methods here call it before they
// compare or spend, so that a decision rests on what is saved and not on an older number in
// memory.
void reloadBalances()
{
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
}

} // namespace

void MM_manager::describeGunShop(TypeBuilder<MM_manager>& t)
{
    // The strings are the names these methods are reached by, odd spellings included, so a C++
    // rename must leave them as they are.
    t.method("Buy_Gun", &MM_manager::Buy_Gun)
        .method("YesBuyGun", &MM_manager::YesBuyGun)
        .method("WeaponUpgrade", &MM_manager::WeaponUpgrade)
        .method("YesUpdrage", &MM_manager::YesUpdrage);
}

// One upgrade step: a third of the gap between the base value and the fully upgraded one. The
// division drops the remainder: from 50 to 100 the step is 16, and three steps give 48, so the bar
// ends at 98.
int MM_manager::upgragevalue(int up, int org) { return (up - org) / 3; }

bool MM_manager::networkReachable() const { return Engine::current().service<Platform>().networkReachable(); }

// Hides the messages inside the dialog but not the dialog itself. The grenade and armor pages use
// it as well.
void MM_manager::clearNotEnough()
{
    GameObject* panel = child(OBWeapon.LOfMondy, "Panel");
    for (std::string_view v : kNotEnoughVariants) show(child(panel, v), false);
}

// Opens the dialog with one message, picked by whether the network is reachable at this moment. It
// does not hide a message shown earlier, so callers run clearNotEnough first; otherwise two
// messages could overlap.
void MM_manager::showNotEnough(std::string_view currency)
{
    const std::string variant = networkReachable() ? std::string(currency) : std::string(currency) + "_withoutnet";
    show(child(child(OBWeapon.LOfMondy, "Panel"), variant), true);
    show(OBWeapon.LOfMondy, true);
}

// Decides which dialog a press on the buy button opens: the confirm dialog if the balance covers
// the price, else the not-enough one. No money moves here; YesBuyGun does the spending.
void MM_manager::Buy_Gun()
{
    const Weapon& w = OBWeapon;
    reloadBalances();
    clearNotEnough();
    // A negative Gun_Num turns into a huge unsigned number, so the single >= test below rejects it
    // along with numbers past the end.
    const auto g = static_cast<std::size_t>(Gun_Num);
    if (g >= w.GunPrice.size() || g >= w.IsBuyedByDoller.size()) {
        Log::warning("menu: Buy_Gun: gun {} has no price in the catalogue", Gun_Num);
        return;
    }
    const int32_t price = w.GunPrice[g];
    // False means the gun is priced in medals, true means cash. The same price list serves both
    // currencies.
    if (!w.IsBuyedByDoller[g]) {
        if (PlayerPref::TotalMedal < price) showNotEnough("Medal");
        else show(w.SWantoBuyGun, true);
    } else if (PlayerPref::TotalDoller < price) {
        showNotEnough("Cash");
    } else {
        show(w.SWantoBuyGun, true);
        if (!networkReachable()) {
            // Offline the advert cannot play: its button is dimmed and stays off for this visit.
            GameObject* ads = child(child(w.SWantoBuyGun, "Panel"), "ADS");
            if (ads) {
                if (Image* image = ads->GetComponent<Image>().get()) image->color = ColorDark;
                if (Button* button = ads->GetComponent<Button>().get()) button->interactable = false;
                if (GameObject* icon = child(ads, "icon"))
                    if (Image* image = icon->GetComponent<Image>().get()) image->color = ColorLowAlpha;
            }
        }
    }
    // Reached whichever dialog was opened, since only a gun without a catalogue entry returns
    // earlier.
    if (isadshown)
        for (const Ref<GameObject>& b : RewardButtons) show(b, false);
}

// Completes the purchase that Buy_Gun offered: takes the price, saves the balance, swaps the lock
// and price for the owned-gun controls, then records the gun as bought.
void MM_manager::YesBuyGun()
{
    Weapon& w = OBWeapon;
    // Only the open dialog's confirm buys; it closes the dialog, so a second press is a no-op.
    if (!isShown(w.SWantoBuyGun)) return;
    reloadBalances();
    const int g = Gun_Num;
    const auto gi = static_cast<std::size_t>(g);
    if (gi >= w.GunPrice.size() || gi >= w.IsBuyedByDoller.size()) return;
    const int32_t price = w.GunPrice[gi];
    const bool cash = w.IsBuyedByDoller[gi];
    // A reference to the balance the gun is priced in, so that the spend below changes the shared
    // value in place and one code path serves both currencies.
    int32_t& balance = cash ? PlayerPref::TotalDoller : PlayerPref::TotalMedal;
    // Kept because the spend overwrites the balance, and the counting animation needs the number
    // to start from.
    const int32_t before = balance;
    // The balance was read again above and may no longer cover the price, even though the dialog
    // was opened when it did. In that case the confirm dialog gives way to the not-enough one and
    // the gun stays locked.
    if (!Money::spend(balance, price)) {
        show(w.SWantoBuyGun, false);
        clearNotEnough();
        showNotEnough(cash ? "Cash" : "Medal");
        return;
    }
    animation_number(before, balance, cash ? "shopCashAnaimation" : "shopMedalAnaimation");
    Prefs::SetInt(cash ? PrefKeys::TotalDoller : PrefKeys::TotalMedal, balance);
    // The lock and price tiles are separate lists that may be shorter than the price list; a gun
    // without a tile is still sold.
    if (gi < WLock.size()) show(WLock[gi], false);
    if (gi < WPrice.size()) show(WPrice[gi], false);
    show(w.Buy, false);
    show(w.upgrade, true);
    show(w.primary, true);
    show(w.secondary, true);
    show(w.SWantoBuyGun, false);
    Prefs::SetInt(PrefKeys::IsGunBuyed(g), 1);
    showLevelIndicator(Prefs::GetInt(PrefKeys::upgrade(g)));
}

// The upgrade dialog's bars of gun g: what it has now (base and stored bonus) and where it can go.
void MM_manager::showUpgradeDialogBars(int g)
{
    const Weapon& w = OBWeapon;
    const auto gi = static_cast<std::size_t>(g);
    // A gun missing from a stat list counts as 0, so its bar shows the stored bonus alone.
    auto at = [&](const std::vector<int32_t>& list) { return gi < list.size() ? list[gi] : 0; };
    setBar(w.slBRange, at(w.range) + Prefs::GetInt(PrefKeys::PlusRange(g)));
    setBar(w.slBDamage, at(w.damage) + Prefs::GetInt(PrefKeys::PlusDamage(g)));
    setBar(w.slBAccuracy, at(w.accuracy) + Prefs::GetInt(PrefKeys::PlusAccuracy(g)));
    setBar(w.slBUpgRange, at(w.upgRange));
    setBar(w.slBUpgDamage, at(w.upgDamage));
    setBar(w.slBUpgAccuracy, at(w.upgAccuracy));
}

// Type 1 offers the next upgrade for cash, type 2 offers the gun itself for medals. Any other type
// just refreshes the price text and clears the not-enough messages. The plus_ values worked out
// here are what YesUpdrage later stores.
void MM_manager::WeaponUpgrade(int type)
{
    Weapon& w = OBWeapon;
    reloadBalances();
    const int g = Gun_Num;
    const auto gi = static_cast<std::size_t>(g);
    const int32_t level = Prefs::GetInt(PrefKeys::upgrade(g));
    const int32_t price = entryOf(w.upgradePrice, level, "upgradePrice (\"" + PrefKeys::upgrade(g) + "\")");
    setText(w.CTxtupgradePrice, std::to_string(price));
    clearNotEnough();
    if (type == 2) {
        if (gi < w.GunPrice.size() && PlayerPref::TotalMedal < w.GunPrice[gi]) showNotEnough("Medal");
        else show(w.SWantoBuyGun, true);
        return;
    }
    if (type != 1) return;
    if (level >= kTopLevel) return;  // the top level has no next upgrade to sell
    // Whichever dialog opens, the code goes on to fill the bars and the plus_ values.
    if (PlayerPref::TotalDoller < price) showNotEnough("Cash");
    else show(w.SWantoUpgradeGun, true);

    auto at = [&](const std::vector<int32_t>& list) { return gi < list.size() ? list[gi] : 0; };
    showUpgradeDialogBars(g);
    const int fR = upgragevalue(at(w.upgRange), at(w.range));
    const int fD = upgragevalue(at(w.upgDamage), at(w.damage));
    const int fA = upgragevalue(at(w.upgAccuracy), at(w.accuracy));
    // The whole bonus for this purchase, not an increase on the stored one. With range 40,
    // upgRange 70 and level 2, the step is 10, plus_range is 20 and the preview bar shows 60.
    plus_range = fR * level;
    plus_demage = fD * level;
    plus_accuracy = fA * level;
    setBar(w.slBPlusRange, at(w.range) + plus_range);
    setBar(w.slBPlusDamage, at(w.damage) + plus_demage);
    setBar(w.slBPlusAccuracy, at(w.accuracy) + plus_accuracy);
}

// Carries out the upgrade prepared by WeaponUpgrade. It stores the plus_ values left by that call
// and does not work them out again, so WeaponUpgrade has to run first for the same gun.
void MM_manager::YesUpdrage(int type)
{
    Weapon& w = OBWeapon;
    if (type != 1 || !isShown(w.SWantoUpgradeGun)) return;
    reloadBalances();
    const int g = Gun_Num;
    const auto gi = static_cast<std::size_t>(g);
    const int32_t level = Prefs::GetInt(PrefKeys::upgrade(g));
    const int32_t price = entryOf(w.upgradePrice, level, "upgradePrice (\"" + PrefKeys::upgrade(g) + "\")");
    const int32_t before = PlayerPref::TotalDoller;
    // Tested before the spend, so a gun already at the top closes the dialog without costing
    // anything.
    if (level >= kTopLevel) {
        show(w.SWantoUpgradeGun, false);
        return;
    }
    if (!Money::spend(PlayerPref::TotalDoller, price)) {
        show(w.SWantoUpgradeGun, false);
        clearNotEnough();
        showNotEnough("Cash");
        return;
    }
    auto at = [&](const std::vector<int32_t>& list) { return gi < list.size() ? list[gi] : 0; };
    // Runs before the new bonuses are stored, so the dialog's bars read the previous ones. The
    // bars set further down take the new values.
    showUpgradeDialogBars(g);
    // Overwrites the stored bonus. Since plus_range already covers the steps up to this level,
    // adding it to the old value would count them twice.
    Prefs::SetInt(PrefKeys::PlusRange(g), plus_range);
    Prefs::SetInt(PrefKeys::PlusDamage(g), plus_demage);
    Prefs::SetInt(PrefKeys::PlusAccuracy(g), plus_accuracy);
    setBar(w.slRange, at(w.range) + plus_range);
    setBar(w.slDamage, at(w.damage) + plus_demage);
    setBar(w.slAccuracy, at(w.accuracy) + plus_accuracy);
    animation_number(before, PlayerPref::TotalDoller, "shopCashAnaimation");
    Prefs::SetInt(PrefKeys::TotalDoller, PlayerPref::TotalDoller);
    Prefs::SetInt(PrefKeys::upgrade(g), level + 1);
    // An upgrade bought at level 3 stores 4, which hides the upgrade button; one bought at level 2
    // leaves it visible.
    show(w.upgrade, level + 1 < kTopLevel);
    showLevelIndicator(level + 1);
    show(w.SWantoUpgradeGun, false);
}

} // namespace gw
