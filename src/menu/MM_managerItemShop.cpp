// MM_manager: the grenade and armor pages of the shop.
#include "menu/MM_manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game_state/Money.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MenuWidgets.h"

namespace gw {

using namespace menu_widgets;

namespace {

// Upgrade limit for grenade and armor. The gun shop has its own constant of this name, so changing
// one leaves the other as it was.
constexpr int32_t kTopLevel = 4;
// The two item types this page knows. The same text is compared with the type passed in and handed
// to PrefKeys::upgrade to form the level's key, so it must match on both sides.
constexpr std::string_view kGrenade = "grenade";
constexpr std::string_view kArmor = "armor";

} // namespace

void MM_manager::describeItemShop(TypeBuilder<MM_manager>& t)
{
    // Names these methods are called by; openOtherItem is the one that takes the item type as
    // text.
    t.method("openOtherItem", &MM_manager::openOtherItem)
        .method("Buy_OtherItem", &MM_manager::Buy_OtherItem)
        .method("YesBuyOtherItem", &MM_manager::YesBuyOtherItem)
        .method("ItemUpgrade", &MM_manager::ItemUpgrade)
        .method("YesUpgradeItem", &MM_manager::YesUpgradeItem);
}

// Switches the shop from the gun page to the page of one item and remembers which item it is. The
// buy and upgrade methods take no item argument and rely on this having run.
void MM_manager::openOtherItem(const std::string& type)
{
    Weapon& w = OBWeapon;
    // Items start at level 1, not 0, which leaves three upgrades before the limit of 4. The
    // grenade key stands for both: if it is absent, both levels are written.
    if (!Prefs::HasKey(PrefKeys::upgradegrenade)) {
        Prefs::SetInt(PrefKeys::upgradegrenade, 1);
        Prefs::SetInt(PrefKeys::upgradearmor, 1);
    }
    // Two copies of the choice: the purchase methods read otheritemtype, the upgrade methods read
    // itemtype. They have to be set together or a page could sell one item and upgrade the other.
    itemtype = otheritemtype = type;
    const int32_t level = Prefs::GetInt(PrefKeys::upgrade(type));
    show(w.ItemUpgrade, level <= 3);
    setText(child(w.ItemUpgrade, "price"), std::to_string(entryOf(w.OtherItemPrice, level, "OtherItemPrice (\"upgrade" + type + "\")")));
    showLevelIndicator(level);
    std::string title;
    // An unknown type leaves here with the price and level indicator already updated but the
    // previous page still on screen.
    if (type == kGrenade) title = "GRENADE";
    else if (type == kArmor) title = "ARMOR";
    else return;
    // From here the gun's controls are hidden and the item's take their place; of the two item
    // displays just the one matching the type is on.
    show(CurrentGun, false);
    setText(w.TxtGunName, title);
    show(w.CSliders, false);
    show(w.primary, false);
    show(w.secondary, false);
    show(w.CArmor, type == kArmor);
    show(w.CGarnade, type == kGrenade);
    show(w.BtnOtherItem, true);
    show(w.BtnGuns, false);
}

// Offers one more grenade or armor for cash. It opens either the confirm dialog or the not-enough
// one and spends nothing; YesBuyOtherItem takes the money.
void MM_manager::Buy_OtherItem()
{
    Weapon& w = OBWeapon;
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
    GameObject* panel = child(w.SWantoBuyOtherItem, "Panel");
    // These captions sit in the confirm dialog's panel. The not-enough dialog has children of the
    // same names in a panel of its own, which clearNotEnough handles.
    for (std::string_view v : {"Grenade", "Armor", "Grenade_withoutnet", "Armor_withoutnet"}) show(child(panel, v), false);
    clearNotEnough();
    std::string variant;
    int32_t price = 0;
    if (otheritemtype == kGrenade) {
        variant = "Grenade";
        price = w.grenadePrice;
    } else if (otheritemtype == kArmor) {
        variant = "Armor";
        price = w.ArmorPrice;
    } else {
        return;
    }
    // The not-enough variant is the item's own, though the price is in cash.
    if (PlayerPref::TotalDoller < price) {
        showNotEnough(variant);
        return;
    }
    show(w.SWantoBuyOtherItem, true);
    // One caption is turned on after the four were hidden above, so a change of item or network
    // since the last opening leaves no old caption behind.
    show(child(panel, networkReachable() ? variant : variant + "_withoutnet"), true);
}

// Sells one item: takes the cash, saves it, then raises the count in memory, in the store and on
// screen.
void MM_manager::YesBuyOtherItem()
{
    Weapon& w = OBWeapon;
    if (!isShown(w.SWantoBuyOtherItem)) return;  // one purchase per opened dialog
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
    // The counts are read again as well, because the new count is the stored one plus one; a stale
    // number in memory would overwrite the saved count.
    PlayerPref::TotalArmor = Prefs::GetInt(PrefKeys::TotalArmor);
    PlayerPref::TotalGrenade = Prefs::GetInt(PrefKeys::TotalGarnade);
    const bool grenade = otheritemtype == kGrenade;
    if (!grenade && otheritemtype != kArmor) return;
    const int32_t price = grenade ? w.grenadePrice : w.ArmorPrice;
    if (!Money::spend(PlayerPref::TotalDoller, price)) {
        show(w.SWantoBuyOtherItem, false);
        clearNotEnough();
        showNotEnough(grenade ? "Grenade" : "Armor");
        return;
    }
    Prefs::SetInt(PrefKeys::TotalDoller, PlayerPref::TotalDoller);
    // Cash is written to the label outright here instead of being counted down, so stopCashCount
    // goes first.
    stopCashCount();
    setText(w.TxtTotalDaller, std::to_string(PlayerPref::TotalDoller));
    show(w.SWantoBuyOtherItem, false);
    if (grenade) {
        PlayerPref::TotalGrenade = Money::add(PlayerPref::TotalGrenade, 1);
        // The manager keeps its own copy of the count beside the one in PlayerPref, and both must
        // follow the purchase. The armor branch does the same.
        TotalGrenade = PlayerPref::TotalGrenade;
        Prefs::SetInt(PrefKeys::TotalGarnade, PlayerPref::TotalGrenade);
        setText(w.TxtTotalGarnade, std::to_string(PlayerPref::TotalGrenade));
    } else {
        PlayerPref::TotalArmor = Money::add(PlayerPref::TotalArmor, 1);
        TotalArmor = PlayerPref::TotalArmor;
        Prefs::SetInt(PrefKeys::TotalArmor, PlayerPref::TotalArmor);
        setText(w.TxtTotalArmor, std::to_string(PlayerPref::TotalArmor));
    }
}

// Offers the next level of the open item for medals. It compares the price with the medal balance
// in memory; YesUpgradeItem reads the stored balance again before it spends.
void MM_manager::ItemUpgrade()
{
    Weapon& w = OBWeapon;
    clearNotEnough();
    const int32_t level = Prefs::GetInt(PrefKeys::upgrade(itemtype));
    if (level >= kTopLevel) return;  // nothing left to sell
    if (PlayerPref::TotalMedal < entryOf(w.OtherItemPrice, level, "OtherItemPrice (\"upgrade" + itemtype + "\")")) {
        showNotEnough("Medal");
        return;
    }
    show(w.SWantoUpgradeItem, true);
    GameObject* panel = child(w.SWantoUpgradeItem, "Panel");
    // Both captions go off before one comes on, so that a network change between two openings
    // cannot leave the pair visible together.
    show(child(panel, "ADS_withoutnet"), false);
    show(child(panel, "ADS"), false);
    show(child(panel, networkReachable() ? "ADS" : "ADS_withoutnet"), true);
}

// Takes the medals and stores the next level. The price is looked up by the stored level at this
// moment, not carried over from the time the dialog opened.
void MM_manager::YesUpgradeItem()
{
    Weapon& w = OBWeapon;
    if (!isShown(w.SWantoUpgradeItem)) return;  // one upgrade per opened dialog
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
    const int32_t level = Prefs::GetInt(PrefKeys::upgrade(itemtype));
    const int32_t price = entryOf(w.OtherItemPrice, level, "OtherItemPrice (\"upgrade" + itemtype + "\")");
    const int32_t before = PlayerPref::TotalMedal;
    // Comes before the spend, so a finished item closes the dialog and keeps the medals.
    if (level >= kTopLevel) {
        show(w.SWantoUpgradeItem, false);
        return;
    }
    if (!Money::spend(PlayerPref::TotalMedal, price)) {
        show(w.SWantoUpgradeItem, false);
        clearNotEnough();
        showNotEnough("Medal");
        return;
    }
    animation_number(before, PlayerPref::TotalMedal, "shopMedalAnaimation");
    Prefs::SetInt(PrefKeys::TotalMedal, PlayerPref::TotalMedal);
    Prefs::SetInt(PrefKeys::upgrade(itemtype), level + 1);
    show(w.ItemUpgrade, level + 1 < kTopLevel);
    showLevelIndicator(level + 1);
    show(w.SWantoUpgradeItem, false);
    // The label moves on to the price of the following upgrade: after going from level 2 to 3 it
    // shows the entry for level 3.
    setText(child(w.ItemUpgrade, "price"), std::to_string(entryOf(w.OtherItemPrice, level + 1, "OtherItemPrice (\"upgrade" + itemtype + "\")")));
}

} // namespace gw
