#pragma once
// MM_manager: runs the main menu scene. It sits on the menu's manager object (tag
// "manager") beside MM_Animation, which moves its panels.
//
// The class is one component whose operations are grouped by concern, each concern in its
// own source file and registering its own methods from describe():
//   MM_manager.cpp          creation, menu start (first-run grant, mission list, balances,
//                           loadout), the weapon panel, the slots, the tutorial steps and the
//                           count-up of balances
//   MM_managerGunShop.cpp   buying and upgrading guns, the not-enough-currency dialog
//   MM_managerItemShop.cpp  the grenade and armor pages
//   MM_managerCommands.cpp  the score screen, sharing, picking a mission, the game mode,
//                           leaving the shop, links, quitting
//   MM_managerQuests.cpp    claiming a quest's medals
// Almost every operation is a button handler: the scene's buttons call it by name, with the
// argument the button carries (a gun index, an item type).
//
// Money: a purchase is two steps. The check (Buy_Gun, WeaponUpgrade, Buy_OtherItem,
// ItemUpgrade) opens a confirm dialog or the not-enough-currency dialog; the dialog's
// confirm spends. A confirm acts only while its dialog is open and hides it, so a second
// press before the dialog is gone spends nothing more; a balance that no longer covers the
// price is refused (nothing spent, the not-enough dialog shown), never clamped.
//
// Stored numbers used as list positions (star values, gun levels, item levels, the two slots)
// go through StoredIndex: a hand-edited store shows the nearest entry, logs once, and keeps
// its value.
//
// Count-up: animation_number runs a display from one balance to another in REAL time (the
// menu never freezes, and a frozen clock must not stop a display): 0.1 s per unit for a change
// of up to 5, 0.08 s up to 10, 0.05 s up to 15, 0.02 s up to 50, 0.01 s up to 100, 0.005 s
// up to 200 and 0.002 s beyond, with the ticking sound `counting` playing until it ends.

#include "engine/core/Component.h"
#include "menu/MM_Balances.h"
#include "menu/MM_LevelSelection.h"
#include "menu/MM_Score.h"
#include "menu/MM_Weapon.h"
#include "menu/StoredIndex.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class AudioSource;
class Text;
class MM_Animation;
class Text;

class MM_manager : public Component {
    GW_COMPONENT(MM_manager, Component)
public:
    static void describe(TypeBuilder<MM_manager>& t);

    using Menu = MM_Balances;
    using Quest = MM_Balances;
    using Store = MM_Balances;
    using Score = MM_Score;
    using LevelSelection = MM_LevelSelection;
    using Weapon = MM_Weapon;

    // Development switches.
    bool IsclearData = false;       // erase all saved progress when created
    bool AlllevelUnlocked = false;  // open five missions from the next menu start on

    Menu OBMenu;
    LevelSelection OBLevelselection;
    Weapon OBWeapon;
    Quest OBQuest;
    Score OBScore;
    Store OBStore;

    int32_t total_level_unlock = 0;  // open missions, as read at menu start
    inline static int32_t TotalGrenade = 0;  // the menu's mirror of "TotalGarnade"
    inline static int32_t TotalArmor = 0;    // the menu's mirror of "TotalArmor"
    Ref<AudioSource> counting;       // ticking of the count-up

    // Weapon panel.
    inline static int32_t Gun_Num = 0;  // gun selected on the weapon panel
    Ref<GameObject> CurrentGun;               // model shown on the shop stage
    Ref<GameObject> CurrentUpgradeGun_Level;  // level indicator shown
    std::vector<Ref<GameObject>> WLock, WPrimary, WSeconary, WPrice, WTextPrice;
    int32_t plus_range = 0, plus_demage = 0, plus_accuracy = 0;
    std::string itemtype, otheritemtype;
    glm::vec4 ColorDark{0.25f, 0.25f, 0.25f, 1.0f};
    glm::vec4 ColorLowAlpha{1.0f, 1.0f, 1.0f, 0.3f};
    Ref<GameObject> Tutorial_Lock_gun1, Tutorial_Lock_gun2, Tutorial_price_gun1, Tutorial_price_gun2;

    // Advert hand-over.
    std::vector<Ref<GameObject>> RewardButtons;  // hidden at menu start
    bool isadshown = false;
    std::string GameName = "Gravewatch";
    Ref<Text> TxtMode;  // optional: shows the chosen mode, "MISSIONS" or "ENDLESS"
    Ref<Text> TextTotalQuest;  // the claimable quests, two digits

    // --- Start-up, weapon panel, slots, tutorial, count-up (MM_manager.cpp) ---------------
    void defaultvaluesset();
    void Open_Waapon();
    void SelectGun(int Gunno);
    void Primary();
    void Secondary();
    void BWeapon();
    void Tutorial_Gun1();
    void Tutorial_Gun2();
    // Runs the display from `from_value` to `to_value`, calling the operation named
    // `updatefunction` (taking a float) on every step and stopsound at the end.
    void animation_number(int from_value, int to_value, const std::string& updatefunction);
    void shopCashAnaimation(float newvalue);
    void shopMedalAnaimation(float newvalue);
    void stopsound();
    // Seconds per unit of change of the count-up, for a change of `d` units (d >= 0).
    static float countUpSecondsPerUnit(int64_t d);

    // --- Gun shop (MM_managerGunShop.cpp) -------------------------------------------------
    void Buy_Gun();
    void YesBuyGun();
    void WeaponUpgrade(int type);  // 1 upgrade check, 2 medal purchase check
    void YesUpdrage(int type);     // only 1 does anything
    // Per-level increment of a stat bar: (up - org) / 3, truncated toward zero.
    static int upgragevalue(int up, int org);

    // --- Grenade and armor (MM_managerItemShop.cpp) ---------------------------------------
    void openOtherItem(const std::string& type);
    void Buy_OtherItem();
    void YesBuyOtherItem();
    void ItemUpgrade();
    void YesUpgradeItem();

    // --- Score screen and menu commands (MM_managerCommands.cpp) ---------------------------
    // Fills OBScore from the lifetime statistics.
    void MenuToScore();
    // Lifetime play time as minutes:seconds, each at least two digits ("02:05", "100:00");
    // seconds are the whole seconds (59.7 s shows 00:59). Negative or broken totals show 00:00.
    static std::string playTimeText(float seconds);
    // Hands `body` to the platform's share service, with GameName as the subject.
    void ShareLink(const std::string& body);
    // Selects mission `missionno` (1-based) and shows its row's loading bar; loading is the
    // loader's job. A number outside the level list is refused with a log line.
    void OpenLevel(int missionno);
    void isEndlessRun();   // "endlsess" = 1
    void notEndlessRun();  // "endlsess" = 0
    void showMode();       // TxtMode from "endlsess"
    // Asks the platform to open `url`; only http and https addresses are handed on.
    void openurl(const std::string& url);
    void MenutoShop();
    void ShoptoStores();
    void ShoptoMenu();
    // Commits the saved progress and asks the engine to quit (the window closes, status 0).
    void exitGame();

    // --- Quest claims (MM_managerQuests.cpp) -------------------------------------------------
    // The claim of one quest row: `gm` is the row's "Claim" control, whose sliders "No" and
    // "Price" hold the quest number and the reward. A quest pays once: a claim of a quest
    // already claimed or below 100 % pays nothing. The control is hidden at once.
    void QuestTaskComplete(GameObject* gm);
    // One step of the quest panel's medal count-up.
    void questmadal(float newvalue);

protected:
    void Awake() override;
    void Start() override;

private:
    static void describeStartup(TypeBuilder<MM_manager>& t);
    static void describeGunShop(TypeBuilder<MM_manager>& t);
    static void describeItemShop(TypeBuilder<MM_manager>& t);
    static void describeCommands(TypeBuilder<MM_manager>& t);
    static void describeQuests(TypeBuilder<MM_manager>& t);

    // Start-up steps.
    void firstRunGrant();
    void readUnlockedLevels();
    void fillLevelList();
    void handBarsToLoader();
    void loadLoadout();

    // Shared helpers of the panels.
    void applySlotImages();
    void showLevelIndicator(int32_t level);   // also sets CTxtupgradePrice
    void setBars(int g, bool withBonus);
    void showUpgradeDialogBars(int g);
    void showBalances();
    void clearNotEnough();
    void showNotEnough(std::string_view currency);
    bool networkReachable() const;
    MM_Animation* animation() const;

    // Positions from stored numbers (see StoredIndex).
    int gunIndex(long long g, std::string_view what);
    int levelIndex(long long level, std::size_t size, std::string_view what);
    int32_t entryOf(const std::vector<int32_t>& list, long long index, std::string_view what);

    StoredIndex storedIndex_;
    // The exact end values of the running count-ups: the tween runs on floats, which cannot
    // hold every balance above 2^24, so the end of a count-up writes the true number.
    std::optional<int32_t> cashTarget_, medalTarget_, questMedalTarget_;
    // The count-up running on each display: a newer balance on the same display replaces it,
    // so a slow count-up never writes an old number over a newer one.
    uint64_t cashCount_ = 0, medalCount_ = 0, questMedalCount_ = 0;

public:
    // Ends the count-up of the cash display (with its ticking) before a balance is shown
    // there directly.
    void stopCashCount();
};

} // namespace gw
