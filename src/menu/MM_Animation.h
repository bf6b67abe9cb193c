#pragma once
// MM_Animation: moves the menu's seven panels in and out with the panel kit, remembers the
// panel in front (`status`), and handles the back key (Escape on the desktop, the back key
// on phones). It sits on the menu manager's object, beside MM_manager.
//
// `status` texts, exact: "Menu", "Levelselection", "Shop", "Score", "Store", "Quest",
// "setting". A transition into a panel moves the main panel out first and the panel in
// second; a transition back moves the main panel in first and the panel out second.
//
// Back key, on release: the topmost open dialog of `dialogs` (the last open one in the list;
// the scene lists them bottom to top) is closed first, as its close control would close it.
// With none open, by `status`: "Menu" shows the exit window; "Levelselection" goes back to
// the main panel; "Shop" lets the menu manager leave the shop (hide the gun, refresh the
// main panel's balances) and goes back; "Score", "Store", "Quest" and "setting" go back and
// show `Fire` again. Any other status does nothing.
//
// Counter pulses: QuestMedalA, ShopCashA and ShopMedalA replay the move-in of one counter
// (alone), on every step of a count-up.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace gw {

class Canvas;
class PanelAnimation;

class MM_Animation : public Component {
    GW_COMPONENT(MM_Animation, Component)
public:
    static void describe(TypeBuilder<MM_Animation>& t);

    Ref<Canvas> m_Canvas;
    Ref<PanelAnimation> MainMenu, LevelSelection, Shop, Score, Store, Quest, Setting;
    Ref<PanelAnimation> QuestMedal, ShopMedal, ShopCash;
    Ref<GameObject> Fire;
    Ref<GameObject> Exit_window;
    std::vector<Ref<GameObject>> dialogs;  // bottom to top; the back key closes the topmost open one
    std::string status = "Menu";

    void MenuToLevelSelection();
    void MenuToShop();
    void MenuToScore();
    void MenuToStore();
    void MenuToQuest();
    void MenuToSetting();
    void LevelSelectionToMenu();
    void ShopToMenu();
    void ScoreToMenu();
    void StoreToMenu();
    void QuestToMenu();
    void SettingToMenu();
    void ShopToStore();

    void QuestMedalA();
    void ShopCashA();
    void ShopMedalA();

    // What the back key does this frame; public so that tests and scripts can press it.
    void BackKey();
    // Hides `dialog` (a dialog's close control).
    void CloseDialog(GameObject* dialog);
    // Hides `Fire` (the buttons to the side panels; the back key shows it again).
    void HideFire();
    // Closes the topmost open dialog; false when none is open.
    bool closeTopDialog();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void into(const char* next, const Ref<PanelAnimation>& panel);
    void back(const Ref<PanelAnimation>& panel);
};

} // namespace gw
