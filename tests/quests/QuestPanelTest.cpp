// The quest panel on the real menu scene: progress at menu start, the list, claiming.
#include "menu/MenuFixture.h"
#include "quests/Quest.h"
#include "quests/QuestRules.h"

#include <nlohmann/json.hpp>

namespace gw::test {
namespace {

// The rows are fixed objects numbered from 1, while the quest a row shows changes with the
// sorting. A quest's number, from 0, is therefore read from the `No` slider under the row's
// `Claim` part, and `items[k - 1]` belongs to row k.
class QuestPanelTest : public MenuTest {
protected:
    static constexpr const char* kRows = "/Canvas/Quest/List/Rows";
    static GameObject* row(int k) { return at(std::string(kRows) + "/quest1 (" + std::to_string(k) + ")"); }
    // The child has to exist: the result of `Find` is used without a check.
    static GameObject* part(int k, const std::string& name) { return row(k)->transform().Find(name)->gameObject(); }
    Quest& quests() const { return *at(kRows)->GetComponent<Quest>(); }
    // Reads the stored value alone. Tests that must tell a missing key from a stored 0 ask
    // `HasKey` as well.
    static int percent(int n) { return Prefs::GetInt(PrefKeys::TempPercentage(n)); }
    void openQuests()
    {
        // The half second lets the panel open and fill its rows before a test reads them.
        click(at("/Canvas/MainMenu/Quests"));
        engine.runSeconds(0.5);
    }
    // The row showing quest n now, or 0.
    int rowOf(int n)
    {
        for (int k = 1; k <= 100; ++k) {
            // The slider holds the quest number as a float, so it is cast back before comparing.
            // Rows count from 1, which leaves 0 free to mean not found.
            Slider* no = part(k, "Claim")->transform().Find("No")->gameObject()->GetComponent<Slider>().get();
            if (static_cast<int>(no->value()) == n) return k;
        }
        return 0;
    }
};

TEST_F(QuestPanelTest, AFirstStartStoresZeroForCountersAndNothingForMissions)
{
    startMenu();
    for (int n = 0; n < 100; ++n) {
        // Numbers ending in 2 or 8 are the mission quests, 20 of the 100. A mission without a
        // stored enemy total has no percentage, so its key stays absent, while the 80 counters get
        // a real 0.
        const bool mission = n % 10 == 2 || n % 10 == 8;
        EXPECT_EQ(Prefs::HasKey(PrefKeys::TempPercentage(n)), !mission) << "quest " << n;
        if (!mission) {
            EXPECT_EQ(percent(n), 0);
        }
    }
    EXPECT_EQ(PlayerPref::TotalQuest, 0);
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Ready/Value")), "00");
    ASSERT_EQ(quests().QuestTask.size(), 100u);
    EXPECT_EQ(quests().QuestTask[0], "Kill 10 Zombies");
}

TEST_F(QuestPanelTest, StatisticsGiveThePercentagesAndTheClaimableCount)
{
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 15);  // quest 0 (10): 150, quest 10 (25): 60
    Prefs::SetFloat(PrefKeys::TotalTimePlayed, 59.f);             // no whole minute yet
    Prefs::SetInt(PrefKeys::TotalEnemyInMission(1), 10);
    Prefs::SetInt(PrefKeys::TotalEnemiesKillInMission(1), 12);     // never above 100
    Prefs::SetInt(PrefKeys::TotalEnemyInMission(2), 12);
    Prefs::SetInt(PrefKeys::TotalEnemiesKillInMission(2), 6);
    Prefs::SetInt(PrefKeys::TempPercentage(22), 77);               // mission 3 never played: kept
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsByWeapon("M1911"), 5);  // quest 56 (M9, 5)
    // Claimed quest 3: frozen at its claimed value while head shots go on.
    Prefs::SetInt(PrefKeys::TaskCompleted(3), 1);
    // A claimed quest stores -10 times its number, here -10 x 3. The 1000 head shots set next
    // would otherwise give it a large positive percentage.
    Prefs::SetInt(PrefKeys::TempPercentage(3), -30);
    Prefs::SetInt(PrefKeys::TotalHeadShot, 1000);
    startMenu();
    EXPECT_EQ(percent(0), 150);
    EXPECT_EQ(percent(10), 60);
    EXPECT_EQ(percent(1), 0);
    // 12 kills of 10 would be 120; mission quests are held at 100, while counters such as quest 0
    // go on to 150.
    EXPECT_EQ(percent(2), 100);
    EXPECT_EQ(percent(12), 50);
    // With no enemy total for mission 3 there is nothing to divide by, so the earlier 77 is left
    // in place instead of being reset to 0.
    EXPECT_EQ(percent(22), 77);
    EXPECT_EQ(percent(56), 100);
    EXPECT_EQ(percent(3), -30);
    EXPECT_EQ(percent(13), 10000);  // 1000 head shots of 10
    // 0, 2, 56, 13 and every other head-shot quest (23 .. 93 reach 100 % with 1000 of at most 500).
    int expected = 0;
    // The expected count is taken from the stored percentages by the same two conditions,
    // unclaimed and at least 100, so it follows the targets in the scene. Quest 3 is left out as
    // claimed.
    for (int n = 0; n < 100; ++n)
        if (Prefs::GetInt(PrefKeys::TaskCompleted(n)) == 0 && percent(n) >= 100) ++expected;
    EXPECT_EQ(PlayerPref::TotalQuest, expected);
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Ready/Value")), QuestRules::twoDigits(expected));
}

TEST_F(QuestPanelTest, TheListSortsHighestFirstTiesInRowOrderClaimedLast)
{
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 10);  // quest 0: 100
    // Percentages are cut, not rounded: 2 of 3 is 66.
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsByWeapon("Sniper"), 2);  // quest 4 (3): 66, 14 (10): 20
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsByWeapon("MP5"), 4);     // quest 7 (10): 40, 17 (25): 16
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsByWeapon("AK47"), 4);    // quest 6 (10): 40
    Prefs::SetInt(PrefKeys::TaskCompleted(5), 1);
    // The stored -50 is the claimed value of quest 5. The list gives it -10 instead, which still
    // puts it below the untouched quests at 0.
    Prefs::SetInt(PrefKeys::TempPercentage(5), -50);
    startMenu();
    openQuests();
    const std::vector<QuestItem>& items = quests().items;
    ASSERT_EQ(items.size(), 100u);
    EXPECT_EQ(items[0].No, 0);
    EXPECT_EQ(items[1].No, 4);
    EXPECT_EQ(items[2].No, 6);  // 40 %, before quest 7 at 40 %: row order
    EXPECT_EQ(items[3].No, 7);
    EXPECT_EQ(items.back().No, 5);
    EXPECT_EQ(items.back().Percentage, -10);
    // The comparison is strict, so equal neighbours pass as sorted. That is why the tie between
    // quests 6 and 7 is checked by position above.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const QuestItem& a, const QuestItem& b) { return a.Percentage > b.Percentage; }));

    // Row 1 offers the claim and no bar; row 2 shows its bar at 66; the last shows the stamp.
    EXPECT_TRUE(shown(part(1, "Claim")));
    EXPECT_FALSE(shown(part(1, "slider_percentage")));
    EXPECT_FALSE(shown(part(1, "Txt_percent")));
    EXPECT_EQ(textOf(part(1, "Task")), "Kill 10 Zombies");
    EXPECT_EQ(textOf(part(1, "Text_medal")), "+5");
    EXPECT_FALSE(shown(part(2, "Claim")));
    EXPECT_TRUE(shown(part(2, "slider_percentage")));
    EXPECT_EQ(barOf(part(2, "slider_percentage")), 66.f);
    EXPECT_EQ(textOf(part(2, "Txt_percent")), "66%");
    EXPECT_TRUE(shown(part(100, "Completed")));
    EXPECT_TRUE(shown(part(100, "GOOD")));
    EXPECT_FALSE(shown(part(100, "Text_medal")));
    EXPECT_FALSE(shown(part(100, "Claim")));
}

TEST_F(QuestPanelTest, AClaimPaysOnceAndCountsTheMedalsUp)
{
    // The player starts with 70 cash and 20 medals. The claim must leave the cash alone and add
    // quest 0's reward of 5 to the medals.
    returningPlayer(70, 20);
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 10);
    startMenu();
    ASSERT_EQ(PlayerPref::TotalQuest, 1);
    openQuests();
    GameObject* claim = part(1, "Claim");
    ASSERT_TRUE(shown(claim));
    click(claim);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TaskCompleted(0)), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 25);
    // Quest 0's claimed value is 0, the same as a fresh counter. The -1 for a missing key makes
    // the check fail unless the value was really stored.
    EXPECT_EQ(Prefs::HasKey(PrefKeys::TempPercentage(0)) ? percent(0) : -1, 0);  // -10 x 0
    EXPECT_EQ(PlayerPref::TotalQuest, 0);
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Ready/Value")), "00");
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Cash/Value")), "70");
    EXPECT_EQ(textOf(at("/Canvas/MainMenu/TopBar/Medal/Value")), "25");
    // The count-up runs from 20 to 25 (0.1 s a unit, real time); the list shows the claim done.
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Medal/Value")), "20");
    // At 0.1 s a unit about two of the five units have passed, so the label is between its ends.
    // The stored total is already 25, as the label alone is animated.
    engine.runSeconds(0.25);
    const int midway = std::stoi(textOf(at("/Canvas/Quest/TopBar/Medal/Value")));
    EXPECT_GT(midway, 20);
    EXPECT_LT(midway, 25);
    engine.runSeconds(0.5);
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Medal/Value")), "25");
    // The row shows the stamp at once; the list moves the quest to its end at the next opening.
    EXPECT_TRUE(shown(part(1, "GOOD")));
    EXPECT_FALSE(shown(part(1, "Claim")));
    EXPECT_EQ(rowOf(0), 1);
    // Closing and reopening the panel is what sorts the list again; until then quest 0 keeps row
    // 1.
    nav().QuestToMenu();
    engine.runSeconds(0.5);
    openQuests();
    EXPECT_EQ(rowOf(0), 100);
    EXPECT_TRUE(shown(part(100, "GOOD")));

    // A second call with the same holders, as a double click or a script would make it.
    mm().QuestTaskComplete(claim);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 25);
    EXPECT_EQ(PlayerPref::TotalQuest, 0);
    // The menu's next start keeps the claimed quest frozen and pays nothing again.
    startMenu();
    // Ten kills would still work out at 100 %, so a 0 shows that the claimed quest was not
    // calculated again.
    EXPECT_EQ(percent(0), 0);
    EXPECT_EQ(PlayerPref::TotalQuest, 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 25);
}

TEST_F(QuestPanelTest, AClaimOfAQuestNotDoneIsRefused)
{
    returningPlayer(0, 20);
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 9);  // quest 0 at 90 %
    startMenu();
    openQuests();
    GameObject* claim = part(1, "Claim");
    // The holders are set by hand to name quest 0 with an inflated reward, and the claim is called
    // directly because its button is not offered below 100 %. The refusal must rest on the stored
    // progress, not on what the row holds.
    claim->transform().Find("No")->gameObject()->GetComponent<Slider>()->setValue(0.f);
    claim->transform().Find("Price")->gameObject()->GetComponent<Slider>()->setValue(999.f);
    mm().QuestTaskComplete(claim);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 20);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TaskCompleted(0)), 0);
    EXPECT_EQ(percent(0), 90);
}

TEST_F(QuestPanelTest, TheHoldersRangesHoldEveryQuestAndReward)
{
    startMenu();
    const Quest& q = quests();
    Slider* no = part(1, "Claim")->transform().Find("No")->gameObject()->GetComponent<Slider>().get();
    Slider* price = part(1, "Claim")->transform().Find("Price")->gameObject()->GetComponent<Slider>().get();
    // The sliders carry a quest number and a reward as floats. Whole steps keep them exact, and a
    // range that did not reach 99 or the largest medal could not hold those values.
    EXPECT_TRUE(no->wholeNumbers());
    EXPECT_TRUE(price->wholeNumbers());
    EXPECT_LE(no->minValue(), 0.f);
    EXPECT_GE(no->maxValue(), 99.f);
    ASSERT_EQ(q.medal.size(), 100u);
    ASSERT_GE(q.Target.size(), 100u);
    for (int32_t m : q.medal) {
        EXPECT_GE(static_cast<float>(m), price->minValue());
        EXPECT_LE(static_cast<float>(m), price->maxValue());
    }
    // A target of 10 or less means mission 1's ten kills give at least 10 x 100 / 10 = 100 %.
    EXPECT_LE(q.Target[0], 10) << "finishing mission 1 (ten kills) completes quest 0";
}

// Rows named out of order: the walk takes "quest1 (1)", "quest1 (2)", ... in sibling order.
TEST_F(QuestPanelTest, OnlyRowsNumberedInSiblingOrderAreListed)
{
    auto rowJson = [](int k) { return nlohmann::json{{"name", "quest1 (" + std::to_string(k) + ")"}}; };
    // Both tables have 100 entries although few rows exist, so a quest number finds its target and
    // reward whatever the rows are.
    nlohmann::json quest = {{"type", "Quest"}, {"Target", std::vector<int>(100, 10)}, {"medal", std::vector<int>(100, 1)}};
    nlohmann::json scene = {{"objects", {{{"name", "Rows"}, {"components", {quest}},
                                          {"children", {rowJson(1), rowJson(3), {{"name", "Other"}}, rowJson(2)}}}}}};
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 100);  // quests 0, 10, 20, ... done
    loadScene(scene.dump());
    frames(1);
    Quest& q = *object("Rows")->GetComponent<Quest>();
    // The walk takes row 1, then looks for row 2, passing row 3 and `Other` on its way. After row
    // 2 no row 3 follows, so two are listed.
    EXPECT_EQ(q.items.size(), 2u);
    EXPECT_EQ(q.totalquest, 2);
    // The two rows stand for quests 0 and 1. Quest 0 has 100 kills of 10, while quest 1 counts
    // played minutes and has none.
    EXPECT_EQ(PlayerPref::TotalQuest, 1) << "only quest 0 has a row";
}

} // namespace
} // namespace gw::test

namespace gw::test {
namespace {

TEST_F(QuestPanelTest, AClaimOnAFullPurseStaysAtTheTop)
{
    // Two below the largest 32-bit value, so the reward of 5 would overflow. The sum must be held
    // at the maximum, in storage and in the counted-up label alike.
    returningPlayer(0, 2147483645);
    Prefs::SetInt(PrefKeys::TotalEnemiesKillsInAllMissions, 10);
    startMenu();
    openQuests();
    click(part(1, "Claim"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::TotalMedal), 2147483647);
    engine.runSeconds(1.0);
    EXPECT_EQ(textOf(at("/Canvas/Quest/TopBar/Medal/Value")), "2147483647");
}

} // namespace
} // namespace gw::test
