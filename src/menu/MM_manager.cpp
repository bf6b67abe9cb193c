/*
 * Prepares the menu from the saved progress and runs the gun panel, the tutorial charges and the
 * animated balance counts. Awake hands the loading bars over; Start grants the first-run items,
 * reads the progress and fills the mission list and texts. Balances and the two gun slots are held
 * in PlayerPref as well as in the store, so a change has to be written to both. The gun panel
 * works on one selected gun, Gun_Num, which must be set before the slot images are drawn. Stored
 * numbers are brought into range before they index a scene list.
 */
#include "menu/MM_manager.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/AllMissionInfo.h"
#include "game_state/Money.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MM_Animation.h"
#include "menu/MenuWidgets.h"

#include <cmath>
#include <cstdlib>

namespace gw {

GW_REGISTER_COMPONENT(MM_manager)

using namespace menu_widgets;

namespace {

// The four first-run amounts are added to what the store already holds; they do not replace it.
constexpr int32_t kFirstRunCash = 500;
constexpr int32_t kFirstRunMedals = 500;
constexpr int32_t kFirstRunGrenades = 1;
constexpr int32_t kFirstRunArmor = 1;
constexpr int32_t kAllLevels = 5;        // what the development switch opens
// Saved for a mission that has no star value yet, and then used as an index into the star sprites.
constexpr int32_t kDefaultStar = 2;
constexpr int32_t kTutorialPrice = 100;  // each of the two tutorial steps

// Reads, adds and writes back, so a store with 40 cash but no first-run flag ends up with 540
// after the grant of 500.
void addToStored(std::string_view key, int32_t amount)
{
    Prefs::SetInt(key, Money::add(Prefs::GetInt(key), amount));
}

} // namespace

void MM_manager::describe(TypeBuilder<MM_manager>& t)
{
    t.field("IsclearData", &MM_manager::IsclearData)
        .field("AlllevelUnlocked", &MM_manager::AlllevelUnlocked)
        .field("OBMenu", &MM_manager::OBMenu)
        .field("OBLevelselection", &MM_manager::OBLevelselection)
        .field("OBWeapon", &MM_manager::OBWeapon)
        .field("OBQuest", &MM_manager::OBQuest)
        .field("OBScore", &MM_manager::OBScore)
        .field("OBStore", &MM_manager::OBStore)
        .field("total_level_unlock", &MM_manager::total_level_unlock)
        .field("counting", &MM_manager::counting)
        .field("CurrentGun", &MM_manager::CurrentGun)
        .field("CurrentUpgradeGun_Level", &MM_manager::CurrentUpgradeGun_Level)
        .field("plus_range", &MM_manager::plus_range)
        .field("plus_demage", &MM_manager::plus_demage)
        .field("plus_accuracy", &MM_manager::plus_accuracy)
        .field("itemtype", &MM_manager::itemtype)
        .field("otheritemtype", &MM_manager::otheritemtype)
        .field("ColorDark", &MM_manager::ColorDark)
        .field("ColorLowAlpha", &MM_manager::ColorLowAlpha)
        .field("RewardButtons", &MM_manager::RewardButtons)
        .field("isadshown", &MM_manager::isadshown)
        .field("GameName", &MM_manager::GameName)
        .field("TxtMode", &MM_manager::TxtMode)
        .field("TextTotalQuest", &MM_manager::TextTotalQuest);
    describeStartup(t);
    describeGunShop(t);
    describeItemShop(t);
    describeCommands(t);
    describeQuests(t);
}

void MM_manager::describeStartup(TypeBuilder<MM_manager>& t)
{
    // animation_number gives the tween its callbacks as texts, so "shopCashAnaimation",
    // "shopMedalAnaimation" and "stopsound" must be spelled the same here and there.
    t.method("defaultvaluesset", &MM_manager::defaultvaluesset)
        .method("Open_Waapon", &MM_manager::Open_Waapon)
        .method("SelectGun", &MM_manager::SelectGun)
        .method("Primary", &MM_manager::Primary)
        .method("Secondary", &MM_manager::Secondary)
        .method("BWeapon", &MM_manager::BWeapon)
        .method("Tutorial_Gun1", &MM_manager::Tutorial_Gun1)
        .method("Tutorial_Gun2", &MM_manager::Tutorial_Gun2)
        .method("animation_number", &MM_manager::animation_number)
        .method("shopCashAnaimation", &MM_manager::shopCashAnaimation)
        .method("shopMedalAnaimation", &MM_manager::shopMedalAnaimation)
        .method("stopsound", &MM_manager::stopsound);
}

// ---- creation and menu start ----

void MM_manager::Awake()
{
    // A development switch: every visit of the menu starts from an empty store.
    if (IsclearData) {
        Log::warning("menu: IsclearData is set; all saved progress is erased");
        // This erases the first-run flag too, so Start grants the first-run items again.
        Prefs::DeleteAll();
    }
    handBarsToLoader();
}

void MM_manager::handBarsToLoader()
{
    // The mission loader on this object fills a row's bar while its mission loads. Handed
    // over as the menu wakes, so a row (or a script) may start a load before Start has run.
    const std::vector<Ref<GameObject>>& rows = OBLevelselection.LevelSelectionO;
    for (std::size_t a = 0; a < rows.size(); ++a) {
        GameObject* bar = rows[a] ? child(rows[a].get(), "Slider") : nullptr;
        // Missions are counted from 1 here, so row 0 is sent as mission 1. A row without a bar
        // still sends an empty reference, and the numbers of the later rows do not shift.
        const Value args[] = {Value(static_cast<int>(a) + 1), Value(Ref<Object>(bar))};
        gameObject()->SendMessage("SetLoadingBar", args);
    }
}

// The order matters: the grant comes before the balances are read, or a first visit would show
// them without it, and the unlocked count is read before the list is filled, because the rows are
// opened by it.
void MM_manager::Start()
{
    Engine::current().service<AudioService>().setMasterVolume(1.f);
    firstRunGrant();
    readUnlockedLevels();
    fillLevelList();
    Prefs::SetInt(PrefKeys::IsGunBuyed(0), 1);
    // From here on the menu shows and spends these copies; the store is written again when one of
    // them changes.
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
    TotalArmor = Prefs::GetInt(PrefKeys::TotalArmor);
    TotalGrenade = Prefs::GetInt(PrefKeys::TotalGarnade);
    defaultvaluesset();
    for (const MM_Balances* b : {&OBMenu, &OBQuest}) {
        setText(b->TxtCash, std::to_string(PlayerPref::TotalDoller));
        setText(b->TxtMedal, std::to_string(PlayerPref::TotalMedal));
    }
    loadLoadout();
    showMode();
    for (const Ref<GameObject>& b : RewardButtons) show(b, false);
}

void MM_manager::firstRunGrant()
{
    // The flag is set together with the grant, so later starts with the same store return here and
    // add nothing.
    if (Prefs::GetInt(PrefKeys::isFirstplayed, 0) != 0) return;
    addToStored(PrefKeys::TotalDoller, kFirstRunCash);
    addToStored(PrefKeys::TotalMedal, kFirstRunMedals);
    addToStored(PrefKeys::TotalArmor, kFirstRunArmor);
    addToStored(PrefKeys::TotalGarnade, kFirstRunGrenades);
    Prefs::SetInt(PrefKeys::isFirstplayed, 1);
}

void MM_manager::readUnlockedLevels()
{
    // One empty entry per row, which lets fillLevelList write by row index without a check. A row
    // without a bar keeps its empty reference.
    OBLevelselection.LoadingSlder.assign(OBLevelselection.LevelSelectionO.size(), Ref<Slider>{});
    // A store without the key counts as one open mission.
    if (!Prefs::HasKey(PrefKeys::Total_unlock_levels)) Prefs::SetInt(PrefKeys::Total_unlock_levels, 1);
    total_level_unlock = Prefs::GetInt(PrefKeys::Total_unlock_levels);
    // The switch shows on the next start: this visit keeps the count just read.
    if (AlllevelUnlocked) Prefs::SetInt(PrefKeys::Total_unlock_levels, kAllLevels);
}

// Row a stands for mission a, counted from 0. Missing rows are skipped without moving the others,
// and a row beyond the end of the task or name list keeps the texts the scene gave it.
void MM_manager::fillLevelList()
{
    LevelSelection& ls = OBLevelselection;
    const AllMissionInfo* info = ls.info.get();
    for (std::size_t a = 0; a < ls.LevelSelectionO.size(); ++a) {
        GameObject* row = ls.LevelSelectionO[a].get();
        if (!row) continue;
        if (info) {
            if (a < info->MissionTask.size()) setText(child(row, "TargetTask"), info->MissionTask[a]);
            if (a < info->MissionName.size()) setText(child(row, "LevelName"), info->MissionName[a]);
        }
        if (GameObject* bar = child(row, "Slider")) {
            ls.LoadingSlder[a] = bar->GetComponent<Slider>();
            show(bar, false);
        }
        const std::string starKey = PrefKeys::Star(static_cast<int32_t>(a));
        // Done for closed rows as well, so a mission that opens later already has a star value.
        if (!Prefs::HasKey(starKey)) Prefs::SetInt(starKey, kDefaultStar);
        // With a count of 3, rows 0 to 2 are open and row 3 is closed. Both sides are compared as
        // signed numbers, so a negative stored count opens nothing; against the unsigned index it
        // would turn into a huge number and open every row.
        const bool open = static_cast<long long>(a) < total_level_unlock;
        GameObject* stars = child(row, "Stars");
        // A closed row takes sprite 0 whatever its stored value is. A negative result means there
        // is no sprite, and the image is then left alone.
        const int star = open ? storedIndex_.clamp(Prefs::GetInt(starKey), ls.Star.size(), "the star sprites (\"" + starKey + "\")")
                              : (ls.Star.empty() ? -1 : 0);
        if (stars && star >= 0)
            if (Image* image = stars->GetComponent<Image>().get()) image->sprite = ls.Star[static_cast<std::size_t>(star)];
        show(child(row, "Lock"), !open);
        // The veil covers a closed row on screen; keys, pads and scripts reach its button
        // too, so the button itself is shut as well.
        for (const Ref<Button>& b : row->GetComponentsInChildren<Button>(true))
            if (Button* button = b.get()) button->interactable = open;
    }
}

// Makes guns 0 and 1 owned and gives each owned gun without a stored level level 1. Levels already
// stored are kept, so repeated calls change nothing more. On an empty store with four guns, guns 0
// and 1 get level 1 while 2 and 3 get no level key.
void MM_manager::defaultvaluesset()
{
    Prefs::SetInt(PrefKeys::IsGunBuyed(0), 1);
    Prefs::SetInt(PrefKeys::IsGunBuyed(1), 1);
    for (std::size_t i = 0; i < OBWeapon.Gun.size(); ++i) {
        const auto g = static_cast<int32_t>(i);
        if (Prefs::GetInt(PrefKeys::IsGunBuyed(g)) == 1 && !Prefs::HasKey(PrefKeys::upgrade(g)))
            Prefs::SetInt(PrefKeys::upgrade(g), 1);
    }
}

void MM_manager::loadLoadout()
{
    // Only the primary key is tested. If it is missing both slots are written, so a secondary gun
    // stored alone is replaced and the pair starts as 0 and 1.
    if (!Prefs::HasKey(PrefKeys::Primary)) {
        Prefs::SetInt(PrefKeys::Primary, 0);
        Prefs::SetInt(PrefKeys::Secandary, 1);
    }
    PlayerPref::primarygun = Prefs::GetInt(PrefKeys::Primary);
    PlayerPref::secondarygun = Prefs::GetInt(PrefKeys::Secandary);
}

// ---- stored numbers as positions ----

int MM_manager::gunIndex(long long g, std::string_view what)
{
    // The tiles set the range, and the models do so only when there are no tiles. An index from
    // here can therefore still lie beyond another list, which is why callers check that list's
    // size themselves.
    return storedIndex_.clamp(g, OBWeapon.GunPanel.empty() ? OBWeapon.Gun.size() : OBWeapon.GunPanel.size(), what);
}

int MM_manager::levelIndex(long long level, std::size_t size, std::string_view what)
{
    return storedIndex_.clamp(level, size, what);
}

int32_t MM_manager::entryOf(const std::vector<int32_t>& list, long long index, std::string_view what)
{
    const int i = storedIndex_.clamp(index, list.size(), what);
    // An empty list gives 0, so a price text then reads "0".
    return i < 0 ? 0 : list[static_cast<std::size_t>(i)];
}

// ---- shared panel steps ----

MM_Animation* MM_manager::animation() const { return GetComponent<MM_Animation>().get(); }

// Compares the selected gun with both slots. The primary slot wins if both hold the same gun, and
// a gun in neither slot shows both images unselected.
void MM_manager::applySlotImages()
{
    const Weapon& w = OBWeapon;
    const bool isPrimary = PlayerPref::primarygun == Gun_Num;
    const bool isSecondary = !isPrimary && PlayerPref::secondarygun == Gun_Num;
    setSprite(w.primary, isPrimary ? w.Select_Pr_Sec : w.UnSelect_Pr_Sec);
    setSprite(w.secondary, isSecondary ? w.Select_Pr_Sec : w.UnSelect_Pr_Sec);
}

void MM_manager::showLevelIndicator(int32_t level)
{
    const Weapon& w = OBWeapon;
    // The indicator shown last is hidden before the reference moves on; otherwise two levels would
    // be lit at once.
    show(CurrentUpgradeGun_Level, false);
    const int shown = levelIndex(level, w.CUpdrage.size(), "the level indicators (a stored level)");
    if (shown >= 0) {
        CurrentUpgradeGun_Level = w.CUpdrage[static_cast<std::size_t>(shown)];
        show(CurrentUpgradeGun_Level, true);
    }
    setText(w.CTxtupgradePrice, std::to_string(entryOf(w.upgradePrice, level, "upgradePrice (a stored level)")));
}

// Fills the gun's three bars and the three bars of its full upgrade. Only the first three take the
// stored bonus: a base range of 40 with a stored bonus of 10 gives 50, while the full-upgrade bar
// stays at its list value. An index outside a list counts as 0.
void MM_manager::setBars(int g, bool withBonus)
{
    const Weapon& w = OBWeapon;
    auto at = [&](const std::vector<int32_t>& list) {
        return g >= 0 && static_cast<std::size_t>(g) < list.size() ? list[static_cast<std::size_t>(g)] : 0;
    };
    const int32_t plusRange = withBonus ? Prefs::GetInt(PrefKeys::PlusRange(g)) : 0;
    const int32_t plusDamage = withBonus ? Prefs::GetInt(PrefKeys::PlusDamage(g)) : 0;
    const int32_t plusAccuracy = withBonus ? Prefs::GetInt(PrefKeys::PlusAccuracy(g)) : 0;
    setBar(w.slRange, at(w.range) + plusRange);
    setBar(w.slDamage, at(w.damage) + plusDamage);
    setBar(w.slAccuracy, at(w.accuracy) + plusAccuracy);
    setBar(w.slUpgRange, at(w.upgRange));
    setBar(w.slUpgDamage, at(w.upgDamage));
    setBar(w.slUpgAccuracy, at(w.upgAccuracy));
}

// Shows the copies in memory, so they have to be updated before this is called.
void MM_manager::showBalances()
{
    const Weapon& w = OBWeapon;
    setText(w.TxtTotalDaller, std::to_string(PlayerPref::TotalDoller));
    setText(w.TxtTotalMedal, std::to_string(PlayerPref::TotalMedal));
    setText(w.TxtTotalArmor, std::to_string(TotalArmor));
    setText(w.TxtTotalGarnade, std::to_string(TotalGrenade));
}

// ---- the weapon panel ----

void MM_manager::Open_Waapon()
{
    Weapon& w = OBWeapon;
    // Set before applySlotImages, which compares the slots with it.
    Gun_Num = 0;
    const std::size_t tiles = w.GunPanel.size();
    // Sizes all five lists to the tiles and drops references from an earlier opening, so the loops
    // below can index them by tile.
    for (auto* list : {&WLock, &WPrimary, &WSeconary, &WPrice, &WTextPrice}) list->assign(tiles, Ref<GameObject>{});
    for (std::size_t t = 0; t < tiles; ++t) {
        GameObject* tile = w.GunPanel[t].get();
        WLock[t] = Ref<GameObject>(child(tile, "lock"));
        WPrimary[t] = Ref<GameObject>(child(tile, "primary"));
        WSeconary[t] = Ref<GameObject>(child(tile, "secondary"));
        GameObject* price = child(tile, "price");
        WPrice[t] = Ref<GameObject>(price);
        WTextPrice[t] = Ref<GameObject>(child(price, "Text"));
    }
    applySlotImages();
    // Both tiles are needed, because the tutorial works with guns 0 and 1 as a pair.
    if (tiles >= 2) {
        Tutorial_Lock_gun1 = WLock[0];
        Tutorial_Lock_gun2 = WLock[1];
        Tutorial_price_gun1 = WPrice[0];
        Tutorial_price_gun2 = WPrice[1];
    }
    if (!w.Gun.empty()) {
        CurrentGun = w.Gun[0];
        show(CurrentGun, true);
    }
    showBalances();
    if (!w.GunName.empty()) setText(w.TxtGunName, w.GunName[0]);
    show(w.CGarnade, false);
    show(w.CArmor, false);
    setBars(0, false);
    Prefs::SetInt(PrefKeys::IsGunBuyed(0), 1);
    // With at least one tile gunIndex has a range to work in, so its result can be cast to an
    // unsigned index. With none it could be negative.
    if (tiles > 0) {
        show(WPrimary[static_cast<std::size_t>(gunIndex(PlayerPref::primarygun, "the gun tiles (\"Primary\")"))], true);
        show(WSeconary[static_cast<std::size_t>(gunIndex(PlayerPref::secondarygun, "the gun tiles (\"Secandary\")"))], true);
    }
    for (std::size_t i = 0; i < tiles; ++i) {
        const bool owned = Prefs::GetInt(PrefKeys::IsGunBuyed(static_cast<int32_t>(i))) != 0;
        show(WLock[i], !owned);
        show(WPrice[i], !owned);
        // The price is written for owned guns too, though its group is hidden for them.
        if (i < w.GunPrice.size()) setText(WTextPrice[i].get(), std::to_string(w.GunPrice[i]));
    }
    show(w.Buy, false);
    const int32_t level = Prefs::GetInt(PrefKeys::upgrade(0));
    showLevelIndicator(level);
    // Level 4 is the last one: at 3 the upgrade button is still offered, at 4 it is not.
    show(w.upgrade, level < 4);
    show(w.primary, true);
    show(w.secondary, true);
    show(w.BtnGuns, true);
    show(w.BtnOtherItem, false);
    // Tests whether the key exists, not its value. This block has to stay last because it undoes
    // parts of the normal display above: guns 0 and 1 are shown locked and priced for the tutorial
    // although the store already lists them as owned.
    if (!Prefs::HasKey(PrefKeys::TutotialComplete)) {
        show(w.primary, false);
        show(w.secondary, false);
        show(w.BtnGuns, false);
        show(w.BtnOtherItem, false);
        for (std::size_t i = 0; i < 2 && i < tiles; ++i) {
            show(WPrimary[i], false);
            show(WSeconary[i], false);
            show(WLock[i], true);
            show(WPrice[i], true);
        }
        setSprite(w.primary, w.Select_Pr_Sec);
        setSprite(w.secondary, w.UnSelect_Pr_Sec);
    }
}

// Selects a gun and redraws the panel for it. Nothing is saved here: the slots change only through
// Primary and Secondary, which act on the Gun_Num set below.
void MM_manager::SelectGun(int Gunno)
{
    Weapon& w = OBWeapon;
    // Tiles pass their own index; anything else is a broken scene or script.
    const int g = gunIndex(Gunno, "the gun list (a tile's gun index)");
    if (g < 0) return;
    const auto gi = static_cast<std::size_t>(g);
    Gun_Num = g;
    // Has to come before CurrentGun is given the new model, or the old model would stay on the
    // stage.
    show(CurrentGun, false);
    if (gi < w.Gun.size()) {
        CurrentGun = w.Gun[gi];
        show(CurrentGun, true);
    }
    applySlotImages();
    setBars(g, true);
    if (gi < w.GunName.size()) setText(w.TxtGunName, w.GunName[gi]);
    show(w.CSliders, true);
    if (Prefs::GetInt(PrefKeys::IsGunBuyed(g)) != 0) {
        const int32_t level = Prefs::GetInt(PrefKeys::upgrade(g));
        show(w.Buy, false);
        show(w.upgrade, level < 4);
        show(w.primary, true);
        show(w.secondary, true);
        showLevelIndicator(level);
    } else {
        show(w.Buy, true);
        show(w.upgrade, false);
        show(w.primary, false);
        show(w.secondary, false);
        if (gi < w.GunPrice.size()) setText(w.txtCDollerBuy, std::to_string(w.GunPrice[gi]));
        setText(w.TxtCMedalUpgrade, "50");
        show(CurrentUpgradeGun_Level, false);
        // A gun that is not owned shows the first indicator, whatever level is stored for it.
        if (!w.CUpdrage.empty()) {
            CurrentUpgradeGun_Level = w.CUpdrage[0];
            show(CurrentUpgradeGun_Level, true);
        }
        setText(w.CTxtupgradePrice, std::to_string(entryOf(w.upgradePrice, Prefs::GetInt(PrefKeys::upgrade(g)), "upgradePrice (a stored level)")));
        // A gun without an entry in the currency list is shown as priced in medals.
        const bool cash = gi < w.IsBuyedByDoller.size() && w.IsBuyedByDoller[gi];
        show(w.CDoller, cash);
        show(w.CMedal, !cash);
    }
    // Puts away the grenade and armor widgets, so the gun view replaces the item view if that was
    // open.
    show(w.CArmor, false);
    show(w.CGarnade, false);
    show(w.BtnOtherItem, false);
    show(w.BtnGuns, true);
}

// Puts the selected gun in the primary slot without leaving one gun in both. With slots 0 and 1,
// choosing gun 1 swaps them to 1 and 0; choosing gun 3 gives 3 and 1, and gun 0 is in no slot any
// more. A gun that is already primary changes nothing.
void MM_manager::Primary()
{
    const Weapon& w = OBWeapon;
    // Copies, since the slots are overwritten below while the old values are still needed for the
    // markers and the store.
    const int32_t p = PlayerPref::primarygun, s = PlayerPref::secondarygun, g = Gun_Num;
    if (p == g) return;
    auto tile = [&](std::vector<Ref<GameObject>>& list, int32_t gun, std::string_view what) -> Ref<GameObject> {
        const int i = storedIndex_.clamp(gun, list.size(), what);
        return i < 0 ? Ref<GameObject>{} : list[static_cast<std::size_t>(i)];
    };
    setSprite(w.primary, w.Select_Pr_Sec);
    setSprite(w.secondary, w.UnSelect_Pr_Sec);
    // The old markers are cleared before the new ones are set, so a tile that is both old and new
    // ends up marked.
    show(tile(WPrimary, p, "the primary markers (\"Primary\")"), false);
    show(tile(WSeconary, s, "the secondary markers (\"Secandary\")"), false);
    show(tile(WPrimary, g, "the primary markers"), true);
    show(tile(WSeconary, g, "the secondary markers"), false);
    // The selected gun was the secondary one, so the old primary gun takes the place it leaves.
    if (s == g) {
        PlayerPref::secondarygun = p;
        Prefs::SetInt(PrefKeys::Secandary, p);
        show(tile(WSeconary, p, "the secondary markers (\"Primary\")"), true);
    } else {
        show(tile(WSeconary, s, "the secondary markers (\"Secandary\")"), true);
    }
    PlayerPref::primarygun = g;
    Prefs::SetInt(PrefKeys::Primary, g);
}

// The mirror image of Primary: with slots 0 and 1, choosing gun 0 swaps them to 1 and 0, while
// choosing gun 3 gives 0 and 3.
void MM_manager::Secondary()
{
    const Weapon& w = OBWeapon;
    const int32_t p = PlayerPref::primarygun, s = PlayerPref::secondarygun, g = Gun_Num;
    if (s == g) return;
    auto tile = [&](std::vector<Ref<GameObject>>& list, int32_t gun, std::string_view what) -> Ref<GameObject> {
        const int i = storedIndex_.clamp(gun, list.size(), what);
        return i < 0 ? Ref<GameObject>{} : list[static_cast<std::size_t>(i)];
    };
    setSprite(w.primary, w.UnSelect_Pr_Sec);
    setSprite(w.secondary, w.Select_Pr_Sec);
    show(tile(WPrimary, p, "the primary markers (\"Primary\")"), false);
    show(tile(WSeconary, s, "the secondary markers (\"Secandary\")"), false);
    show(tile(WPrimary, g, "the primary markers"), false);
    show(tile(WSeconary, g, "the secondary markers"), true);
    // The selected gun was the primary one, so the old secondary gun moves into that slot and both
    // keys are saved.
    if (p == g) {
        PlayerPref::primarygun = s;
        Prefs::SetInt(PrefKeys::Primary, s);
        show(tile(WPrimary, s, "the primary markers (\"Secandary\")"), true);
    } else {
        show(tile(WPrimary, p, "the primary markers (\"Primary\")"), true);
    }
    PlayerPref::secondarygun = g;
    Prefs::SetInt(PrefKeys::Secandary, g);
}

void MM_manager::BWeapon()
{
    const Weapon& w = OBWeapon;
    // A negative number would become a huge unsigned one and fail each size check below, so no
    // list is read out of range.
    const auto g = static_cast<std::size_t>(Gun_Num);
    if (g < w.Gun.size()) {
        CurrentGun = w.Gun[g];
        show(CurrentGun, true);
    }
    auto at = [&](const std::vector<int32_t>& list) { return g < list.size() ? list[g] : 0; };
    setBar(w.slRange, at(w.range));
    setBar(w.slDamage, at(w.damage));
    setBar(w.slAccuracy, at(w.accuracy));
}

// ---- the two tutorial steps ----

void MM_manager::Tutorial_Gun1()
{
    // The tutorial trusts the first-run balance; a balance that cannot pay is left alone
    // rather than driven below zero.
    const int32_t before = PlayerPref::TotalDoller;
    if (!Money::spend(PlayerPref::TotalDoller, kTutorialPrice)) {
        Log::warning("menu: tutorial step 1 skipped its charge: cash {} is below {}", before, kTutorialPrice);
        return;
    }
    // Only the text counts down; the balance is already reduced and is saved right after. From 500
    // to 400 there are 100 units at 0.01 s each, so the count takes one second.
    animation_number(before, PlayerPref::TotalDoller, "shopCashAnaimation");
    Prefs::SetInt(PrefKeys::TotalDoller, PlayerPref::TotalDoller);
}

void MM_manager::Tutorial_Gun2()
{
    const Weapon& w = OBWeapon;
    // The images change before the charge, so this step shows the gun as secondary even when the
    // medals cannot pay for it.
    setSprite(w.primary, w.UnSelect_Pr_Sec);
    setSprite(w.secondary, w.Select_Pr_Sec);
    const int32_t before = PlayerPref::TotalMedal;
    if (!Money::spend(PlayerPref::TotalMedal, kTutorialPrice)) {
        Log::warning("menu: tutorial step 2 skipped its charge: medals {} are below {}", before, kTutorialPrice);
        return;
    }
    animation_number(before, PlayerPref::TotalMedal, "shopMedalAnaimation");
    Prefs::SetInt(PrefKeys::TotalMedal, PlayerPref::TotalMedal);
}

// ---- count-up ----

float MM_manager::countUpSecondsPerUnit(int64_t d)
{
    // Seconds per unit by the size of the change, so larger changes count faster: 5 units take 0.5
    // s, 100 take 1 s and 101 take about 0.5 s. Above 200 the rate stays the same, so 1000 units
    // take 2 s.
    if (d <= 5) return 0.1f;
    if (d <= 10) return 0.08f;
    if (d <= 15) return 0.05f;
    if (d <= 50) return 0.02f;
    if (d <= 100) return 0.01f;
    if (d <= 200) return 0.005f;
    return 0.002f;
}

void MM_manager::animation_number(int from_value, int to_value, const std::string& updatefunction)
{
    if (AudioSource* tick = counting.get()) tick->Play();
    // Widened before subtracting, because the difference of two 32-bit balances may not fit in 32
    // bits.
    const int64_t d = std::llabs(static_cast<int64_t>(to_value) - from_value);
    ValueTweenArgs count;  // real time
    // The tween works in float, which cannot hold each whole number above 16,777,216. The exact
    // end value is therefore kept in a target below and written by stopsound.
    count.from = static_cast<float>(from_value);
    count.to = static_cast<float>(to_value);
    count.seconds = static_cast<float>(static_cast<double>(d) * countUpSecondsPerUnit(d));
    count.ease = Ease::Linear;
    count.time = TweenTime::Real;
    count.onUpdate = updatefunction;
    count.onComplete = "stopsound";
    // Points at the handle of the counter being animated. A callback name other than the three
    // below leaves it null, and that count runs without a stored handle or target.
    uint64_t* running = nullptr;
    if (updatefunction == "shopCashAnaimation") {
        cashTarget_ = to_value;
        running = &cashCount_;
    } else if (updatefunction == "shopMedalAnaimation") {
        medalTarget_ = to_value;
        running = &medalCount_;
    } else if (updatefunction == "questmadal") {
        questMedalTarget_ = to_value;
        running = &questMedalCount_;
    }
    // Two counts on one text would overwrite each other at each step, so the earlier one is
    // stopped first.
    if (running && *running) Tween::Stop(*running);
    const TweenHandle handle = Tween::ValueTo(*this, count);
    if (running) *running = handle;
}

void MM_manager::stopCashCount()
{
    if (!cashCount_) return;
    Tween::Stop(cashCount_);
    cashCount_ = 0;
    // Otherwise stopsound, called at the end of another count, would write this abandoned value
    // over the cash text.
    cashTarget_.reset();
    // Both counters share one ticking sound, so it goes on while a medal count is still running.
    if (!medalCount_ || !Engine::current().service<TweenService>().isRunning(medalCount_))
        if (AudioSource* tick = counting.get()) tick->Stop();
}

void MM_manager::shopCashAnaimation(float newvalue)
{
    // The tween passes fractions; cutting them off shows whole units, so 400.7 reads "400".
    setText(OBWeapon.TxtTotalDaller, std::to_string(static_cast<long long>(std::trunc(newvalue))));
    if (MM_Animation* a = animation()) a->ShopCashA();
}

void MM_manager::shopMedalAnaimation(float newvalue)
{
    setText(OBWeapon.TxtTotalMedal, std::to_string(static_cast<long long>(std::trunc(newvalue))));
    if (MM_Animation* a = animation()) a->ShopMedalA();
}

// The common end of the count-ups. It writes each target still set, not just that of the count
// that ended, so the texts end on exact integers instead of a truncated float. Clearing the
// targets keeps a later call from writing old values again.
void MM_manager::stopsound()
{
    if (AudioSource* tick = counting.get()) tick->Stop();
    if (cashTarget_) setText(OBWeapon.TxtTotalDaller, std::to_string(*cashTarget_));
    if (medalTarget_) setText(OBWeapon.TxtTotalMedal, std::to_string(*medalTarget_));
    if (questMedalTarget_) setText(OBQuest.TxtMedal, std::to_string(*questMedalTarget_));
    cashTarget_.reset();
    medalTarget_.reset();
    questMedalTarget_.reset();
}

} // namespace gw
