#pragma once
// Quest: the quest panel of the menu. It sits on the object whose direct children are the
// quest rows, named "quest1 (1)", "quest1 (2)", ... in sibling order (see forEachRow).
//
// When it starts (once per visit of the menu) it builds the 100 task texts from `Target`,
// recomputes and stores the progress of every open quest (QuestRules), and counts the
// claimable ones into PlayerPref::TotalQuest, shown in `TextTotalQuest` with two digits.
// Statistics only change during missions, so nothing is recomputed while the menu is open.
// The panel is inactive until opened, so QuestMenuStart (on the menu manager) asks for the
// recomputation at menu start; every opening of the panel redraws the list (resetQuest).
//
// resetQuest rebuilds the list from the store and draws it: highest percentage first, ties
// in row order, claimed quests (-10) last. Row k shows the k-th quest of that order. A row's
// children: "Task", "slider_percentage", "Txt_percent" ("P%"), "Text_medal" ("+" reward),
// "Completed" and "GOOD" (a claimed quest), "Claim" (a quest at 100 % or more) whose sliders
// "No" and "Price" carry the quest number and the reward to the menu manager's claim.
//
// Stored keys: "Temp_percentage =" + n (written here; -10 x n once claimed) and
// "TaskCompleted" + n (read here; 1 once claimed). A claimed quest is never recomputed.
// Scene data: `Target` has at least 100 entries and `medal` one per row; entries missing from
// a broken scene read as 0, with one log line.

#include "engine/core/Component.h"
#include "quests/QuestItem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gw {

class Text;

class Quest : public Component {
    GW_COMPONENT(Quest, Component)
public:
    static void describe(TypeBuilder<Quest>& t);

    std::vector<std::string> QuestTask;
    std::vector<int32_t> Target;
    std::vector<int32_t> medal;
    std::vector<QuestItem> items;
    std::vector<Ref<GameObject>> quest;
    int32_t totalquest = 0;
    Ref<Text> TextTotalQuest;

    // Builds the task texts, stores every open quest's progress, counts the claimable ones.
    void recompute();
    // The recomputation of this visit of the menu: the first call runs it, later ones do
    // nothing (the menu start and the panel's own start both ask).
    void startOnce();
    void resetQuest();
    void LogItems(const std::string& title);
    // Draws again, from the store, the row that holds `claim` (its "Claim" control): a claimed
    // quest shows its stamp at once. The order of the list changes only with the next
    // resetQuest (the next opening of the panel), so a double click on a claim never lands on
    // another quest that moved into its row.
    void redrawRow(GameObject* claim);

    // Visits the accepted quest rows in sibling order with their quest numbers; counts them
    // in `totalquest` (from 0). A child is accepted when it is named "quest1 (" +
    // (totalquest + 1) + ")"; any other child is passed over without counting.
    void forEachRow(const std::function<void(GameObject& row, int32_t n)>& visit);

protected:
    void OnEnable() override;
    void Start() override;

private:
    int32_t targetOf(int n);
    int32_t medalOf(int n);
    void drawRow(GameObject& row, const QuestItem& item);
    bool warnedTarget_ = false;
    bool warnedMedal_ = false;
    bool computed_ = false;
};

} // namespace gw
