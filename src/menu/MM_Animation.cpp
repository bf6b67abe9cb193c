/*
 * Switches the menu between its panels and keeps the name of the panel in front in one text, which
 * the back key later uses to choose its step. Button methods go through two shared helpers that
 * set that text and then move two panels, so the text and the screen change together. BackKey
 * first offers the press to the open dialogs, then looks the text up in a table. Code that moves a
 * panel by another route has to set the text as well, or the back key will act for the wrong
 * panel.
 */
#include "menu/MM_Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Canvas.h"
#include "kits/panels/PanelAnimation.h"
#include "kits/panels/PanelKit.h"
#include "menu/MM_manager.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace gw {

GW_REGISTER_COMPONENT(MM_Animation)

void MM_Animation::describe(TypeBuilder<MM_Animation>& t)
{
    t.field("m_Canvas", &MM_Animation::m_Canvas)
        .field("MainMenu", &MM_Animation::MainMenu)
        .field("LevelSelection", &MM_Animation::LevelSelection)
        .field("Shop", &MM_Animation::Shop)
        .field("Score", &MM_Animation::Score)
        .field("Store", &MM_Animation::Store)
        .field("Quest", &MM_Animation::Quest)
        .field("Setting", &MM_Animation::Setting)
        .field("QuestMedal", &MM_Animation::QuestMedal)
        .field("ShopMedal", &MM_Animation::ShopMedal)
        .field("ShopCash", &MM_Animation::ShopCash)
        .field("Fire", &MM_Animation::Fire)
        .field("Exit_window", &MM_Animation::Exit_window)
        .field("dialogs", &MM_Animation::dialogs)
        .field("status", &MM_Animation::status)
        .method("MenuToLevelSelection", &MM_Animation::MenuToLevelSelection)
        .method("MenuToShop", &MM_Animation::MenuToShop)
        .method("MenuToScore", &MM_Animation::MenuToScore)
        .method("MenuToStore", &MM_Animation::MenuToStore)
        .method("MenuToQuest", &MM_Animation::MenuToQuest)
        .method("MenuToSetting", &MM_Animation::MenuToSetting)
        .method("LevelSelectionToMenu", &MM_Animation::LevelSelectionToMenu)
        .method("ShopToMenu", &MM_Animation::ShopToMenu)
        .method("ScoreToMenu", &MM_Animation::ScoreToMenu)
        .method("StoreToMenu", &MM_Animation::StoreToMenu)
        .method("QuestToMenu", &MM_Animation::QuestToMenu)
        .method("SettingToMenu", &MM_Animation::SettingToMenu)
        .method("ShopToStore", &MM_Animation::ShopToStore)
        .method("QuestMedalA", &MM_Animation::QuestMedalA)
        .method("ShopCashA", &MM_Animation::ShopCashA)
        .method("ShopMedalA", &MM_Animation::ShopMedalA)
        .method("BackKey", &MM_Animation::BackKey)
        .method("CloseDialog", &MM_Animation::CloseDialog)
        .method("HideFire", &MM_Animation::HideFire);
}

void MM_Animation::Awake()
{
    // Panels move only when a transition asks.
    PanelKit::DisablePlayOnStart(*this);
}

void MM_Animation::Start()
{
    // The default status is "Menu", so this first move brings the screen in line with it.
    PanelKit::MoveIn(MainMenu, PanelScope::WithChildren);
    PanelKit::EnableRaycaster(m_Canvas);
}

void MM_Animation::Update()
{
    if (Engine::current().service<InputActions>().released("back")) BackKey();
}

// `next` has to equal a key of the table in BackKey, letter for letter; with any other text the
// back key finds no step and does nothing.
void MM_Animation::into(const char* next, const Ref<PanelAnimation>& panel)
{
    status = next;
    PanelKit::MoveOut(MainMenu, PanelScope::WithChildren);
    PanelKit::MoveIn(panel, PanelScope::WithChildren);
}

// The panel to move out comes from the caller and is not checked against `status`, so calling this
// for a panel that is not in front leaves the real one on screen.
void MM_Animation::back(const Ref<PanelAnimation>& panel)
{
    status = "Menu";
    PanelKit::MoveIn(MainMenu, PanelScope::WithChildren);
    PanelKit::MoveOut(panel, PanelScope::WithChildren);
}

// The texts mix upper and lower case ("Levelselection", "setting") and are compared exactly.
void MM_Animation::MenuToLevelSelection() { into("Levelselection", LevelSelection); }
void MM_Animation::MenuToShop() { into("Shop", Shop); }
void MM_Animation::MenuToScore() { into("Score", Score); }
void MM_Animation::MenuToStore() { into("Store", Store); }
void MM_Animation::MenuToQuest() { into("Quest", Quest); }
void MM_Animation::MenuToSetting() { into("setting", Setting); }
void MM_Animation::LevelSelectionToMenu() { back(LevelSelection); }
void MM_Animation::ShopToMenu() { back(Shop); }
void MM_Animation::ScoreToMenu() { back(Score); }
void MM_Animation::StoreToMenu() { back(Store); }
void MM_Animation::QuestToMenu() { back(Quest); }
void MM_Animation::SettingToMenu() { back(Setting); }

// The main panel is already out while the shop is open, so it is not moved here. The back key then
// goes from the store straight to the main panel, not back to the shop.
void MM_Animation::ShopToStore()
{
    status = "Store";
    PanelKit::MoveOut(Shop, PanelScope::WithChildren);
    PanelKit::MoveIn(Store, PanelScope::WithChildren);
}

// These replays leave `status` alone, so a running count-up has no effect on the back key.
void MM_Animation::QuestMedalA() { PanelKit::MoveIn(QuestMedal, PanelScope::Alone); }
void MM_Animation::ShopCashA() { PanelKit::MoveIn(ShopCash, PanelScope::Alone); }
void MM_Animation::ShopMedalA() { PanelKit::MoveIn(ShopMedal, PanelScope::Alone); }

void MM_Animation::CloseDialog(GameObject* dialog)
{
    if (dialog && dialog->activeSelf()) dialog->SetActive(false);
}

void MM_Animation::HideFire()
{
    if (GameObject* f = Fire.get()) f->SetActive(false);
}

// Walks the list from its end: with entries 0 and 2 open, one call closes 2 and the next closes 0.
// Empty references are passed over, and so is a dialog hidden through its parent, which would
// otherwise use up a press with nothing to see.
bool MM_Animation::closeTopDialog()
{
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        GameObject* d = it->get();
        if (d && d->activeInHierarchy()) {
            CloseDialog(d);
            return true;
        }
    }
    return false;
}

void MM_Animation::BackKey()
{
    // Closing a dialog uses up the press, so the panel behind it stays.
    if (closeTopDialog()) return;
    // Captures this object and is therefore kept out of the static table, whose steps take the
    // object as an argument because the table outlives any one menu.
    auto showFire = [this] {
        if (GameObject* f = Fire.get()) f->SetActive(true);
    };
    using Step = std::function<void(MM_Animation&)>;
    // Built once: the panel in front decides.
    static const std::unordered_map<std::string_view, Step> table = {
        {"Menu", [](MM_Animation& a) { if (GameObject* w = a.Exit_window.get()) w->SetActive(true); }},
        {"Levelselection", [](MM_Animation& a) { a.LevelSelectionToMenu(); }},
        {"Shop", [](MM_Animation& a) {
             if (MM_manager* m = a.GetComponent<MM_manager>().get()) m->ShoptoMenu();
             a.ShopToMenu();
         }},
        {"Score", [](MM_Animation& a) { a.ScoreToMenu(); }},
        {"Store", [](MM_Animation& a) { a.StoreToMenu(); }},
        {"Quest", [](MM_Animation& a) { a.QuestToMenu(); }},
        {"setting", [](MM_Animation& a) { a.SettingToMenu(); }},
    };
    const auto it = table.find(status);
    if (it == table.end()) return;
    // Has to be worked out before the step runs, because the step sets `status` to "Menu".
    const bool fromSidePanel = status == "Score" || status == "Store" || status == "Quest" || status == "setting";
    it->second(*this);
    if (fromSidePanel) showFire();
}

} // namespace gw
