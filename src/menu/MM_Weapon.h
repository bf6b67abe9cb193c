#pragma once
// MM_Weapon: the shop's gun catalogue and the widgets of the shop panel (record `Weapon` of
// the menu manager). All of it is scene data.
//
// Catalogue: parallel lists indexed by gun index (0 and 1 are owned from the start): the
// model on the shop stage (`Gun`), the tile of the gun list (`GunPanel`, with the children
// "lock", "primary", "secondary" and "price", whose child "Text" shows the price), the name,
// the price and its currency (`IsBuyedByDoller`: true cash, false medals), the base value and
// the fully upgraded value of each of the three stat bars (points on the bars' scale).
// `upgradePrice` is the cash price of the next gun upgrade by the gun's level 0..4 and
// `OtherItemPrice` the medal price of the next grenade or armor upgrade by the item's level
// 0..4; entry 4 of each is only shown. `grenadePrice` and `ArmorPrice` are cash per unit.
//
// The menu manager bounds-checks every index it takes from the saved progress against these
// lists; the scene is trusted to give the lists of one gun the same length.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class GameObject;
class Image;
class Slider;
class Text;

struct MM_Weapon {
    // Catalogue.
    std::vector<Ref<GameObject>> Gun;
    std::vector<Ref<GameObject>> GunPanel;
    std::vector<std::string> GunName;
    std::vector<int32_t> GunPrice;
    std::vector<bool> IsBuyedByDoller;
    std::vector<int32_t> range, damage, accuracy;
    std::vector<int32_t> upgRange, upgDamage, upgAccuracy;
    std::vector<int32_t> upgradePrice;
    std::vector<int32_t> OtherItemPrice;
    int32_t grenadePrice = 100;
    int32_t ArmorPrice = 100;

    // Stat bars: the selected gun, its full upgrade, and the upgrade dialog's before,
    // full-upgrade and after bars.
    Ref<Slider> slRange, slDamage, slAccuracy;
    Ref<Slider> slUpgRange, slUpgDamage, slUpgAccuracy;
    Ref<Slider> slBRange, slBDamage, slBAccuracy;
    Ref<Slider> slBUpgRange, slBUpgDamage, slBUpgAccuracy;
    Ref<Slider> slBPlusRange, slBPlusDamage, slBPlusAccuracy;

    // Texts.
    Ref<Text> TxtTotalDaller, TxtTotalMedal, TxtTotalGarnade, TxtTotalArmor;
    Ref<Text> TxtGunName, txtCDollerBuy, TxtCMedalUpgrade, CTxtupgradePrice;

    // Buttons and groups.
    Ref<GameObject> Buy, upgrade, ItemUpgrade;
    Ref<GameObject> primary, secondary;  // each with an Image showing one of the two sprites
    std::string Select_Pr_Sec, UnSelect_Pr_Sec;  // sprite names
    Ref<GameObject> CDoller, CMedal;
    std::vector<Ref<GameObject>> CUpdrage;  // level indicators 0..4
    Ref<GameObject> CSliders, CGarnade, CArmor, BtnOtherItem, BtnGuns;

    // Dialogs.
    Ref<GameObject> LOfMondy, SWantoBuyGun, SWantoBuyOtherItem, SWantoUpgradeGun, SWantoUpgradeItem;

    static void describeFields(FieldsBuilder<MM_Weapon>& b);
};

} // namespace gw
