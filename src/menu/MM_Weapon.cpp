/*
 * Registers the whole shop record, catalogue and widgets alike, so that both can be filled from
 * scene data. There is no logic here: the record only carries data, and the menu manager reads it
 * by gun index, upgrade level or widget. A new member needs a line here before scene data can
 * reach it.
 */
#include "menu/MM_Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gw {

void MM_Weapon::describeFields(FieldsBuilder<MM_Weapon>& b)
{
    using W = MM_Weapon;
    // Each string equals its member's name, odd spellings such as "CUpdrage" and "TxtTotalDaller"
    // included; a string changed on its own no longer matches data saved under the old name. The
    // order of the calls follows the record, and nothing checks that the lists of one gun have
    // equal lengths. `grenadePrice` and `ArmorPrice` start at 100 in the record, unlike the price
    // lists, which start empty.
    b.field("Gun", &W::Gun).field("GunPanel", &W::GunPanel).field("GunName", &W::GunName)
        .field("GunPrice", &W::GunPrice).field("IsBuyedByDoller", &W::IsBuyedByDoller)
        .field("range", &W::range).field("damage", &W::damage).field("accuracy", &W::accuracy)
        .field("upgRange", &W::upgRange).field("upgDamage", &W::upgDamage).field("upgAccuracy", &W::upgAccuracy)
        .field("upgradePrice", &W::upgradePrice).field("OtherItemPrice", &W::OtherItemPrice)
        .field("grenadePrice", &W::grenadePrice).field("ArmorPrice", &W::ArmorPrice)
        .field("slRange", &W::slRange).field("slDamage", &W::slDamage).field("slAccuracy", &W::slAccuracy)
        .field("slUpgRange", &W::slUpgRange).field("slUpgDamage", &W::slUpgDamage).field("slUpgAccuracy", &W::slUpgAccuracy)
        .field("slBRange", &W::slBRange).field("slBDamage", &W::slBDamage).field("slBAccuracy", &W::slBAccuracy)
        .field("slBUpgRange", &W::slBUpgRange).field("slBUpgDamage", &W::slBUpgDamage).field("slBUpgAccuracy", &W::slBUpgAccuracy)
        .field("slBPlusRange", &W::slBPlusRange).field("slBPlusDamage", &W::slBPlusDamage).field("slBPlusAccuracy", &W::slBPlusAccuracy)
        .field("TxtTotalDaller", &W::TxtTotalDaller).field("TxtTotalMedal", &W::TxtTotalMedal)
        .field("TxtTotalGarnade", &W::TxtTotalGarnade).field("TxtTotalArmor", &W::TxtTotalArmor)
        .field("TxtGunName", &W::TxtGunName).field("txtCDollerBuy", &W::txtCDollerBuy)
        .field("TxtCMedalUpgrade", &W::TxtCMedalUpgrade).field("CTxtupgradePrice", &W::CTxtupgradePrice)
        .field("Buy", &W::Buy).field("upgrade", &W::upgrade).field("ItemUpgrade", &W::ItemUpgrade)
        .field("primary", &W::primary).field("secondary", &W::secondary)
        .field("Select_Pr_Sec", &W::Select_Pr_Sec).field("UnSelect_Pr_Sec", &W::UnSelect_Pr_Sec)
        .field("CDoller", &W::CDoller).field("CMedal", &W::CMedal).field("CUpdrage", &W::CUpdrage)
        .field("CSliders", &W::CSliders).field("CGarnade", &W::CGarnade).field("CArmor", &W::CArmor)
        .field("BtnOtherItem", &W::BtnOtherItem).field("BtnGuns", &W::BtnGuns)
        .field("LOfMondy", &W::LOfMondy).field("SWantoBuyGun", &W::SWantoBuyGun)
        .field("SWantoBuyOtherItem", &W::SWantoBuyOtherItem).field("SWantoUpgradeGun", &W::SWantoUpgradeGun)
        .field("SWantoUpgradeItem", &W::SWantoUpgradeItem);
}

} // namespace gw
