// The quest table: task texts and the three percentage rules.
#include "quests/QuestRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace gw {
namespace {

TEST(QuestRulesTest, TaskTextsOfEveryColumn)
{
    struct Case {
        int n;
        int32_t target;
        const char* text;
    };
    // The last digit picks the kind of task and the leading digits pick the mission: 92 gives 9 +
    // 1 = 10 and 98 gives 9 + 11 = 20. The pairs 45/55, 46/56 and 47/57 show columns whose weapon
    // changes further down. Mission texts do not use the target.
    const Case cases[] = {
        {0, 50, "Kill 50 Zombies"},
        {1, 30, "Loyalty Bonus  30(MINUTE)"},
        {2, 0, "Clear Mission 1"},
        {92, 0, "Clear Mission 10"},
        {3, 25, "25 HeadShots"},
        {4, 7, "Sniper [7] Kills"},
        {45, 5, "ShotGun [5] Kills"},
        {55, 5, "M4 [5] Kills"},
        {46, 9, "AK-47 [9] Kills"},
        {56, 9, "M9 [9] Kills"},
        {47, 3, "MP5 [3] Kills"},
        {57, 3, "FNP-90 [3] Kills"},
        {8, 0, "Clear Mission 11"},
        {18, 0, "Clear Mission 12"},
        {98, 0, "Clear Mission 20"},
        {9, 500, "DISTANCE SHOT 500(METERS)"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestRules::taskText(c.n, c.target), c.text) << "quest " << c.n;
}

TEST(QuestRulesTest, StatisticsOfTheSplitColumns)
{
    EXPECT_EQ(QuestRules::statOf(45), QuestStat::Shotgun);
    EXPECT_EQ(QuestRules::statOf(55), QuestStat::M4);
    // The statistic's weapon name is not the displayed one: quests of this kind read M9 in their
    // text but count kills under M1911. Changing a text must leave this name alone.
    EXPECT_EQ(QuestRules::weaponOf(QuestRules::statOf(66)), "M1911");
    EXPECT_EQ(QuestRules::weaponOf(QuestRules::statOf(97)), "FNP");
    EXPECT_EQ(QuestRules::ruleOf(21), QuestRule::Loyalty);
    EXPECT_EQ(QuestRules::ruleOf(38), QuestRule::Mission);
    EXPECT_EQ(QuestRules::ruleOf(39), QuestRule::Counter);
}

TEST(QuestRulesTest, CounterRule)
{
    struct Case {
        int64_t stat;
        int32_t target;
        int32_t percent;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The result is stat x 100 / target, cut toward zero and held within 32 bits. For example, 1
    // of 3 is 100 / 3 = 33, and a target of 0 gives 0 instead of a division.
    const Case cases[] = {
        {150, 100, 150},          // no upper bound
        {0, 100, 0},
        {9, 10, 90},
        {1, 3, 33},               // truncated
        {-1, 300, 0},             // toward zero
        {-7, 2, -350},
        {5, 0, 0},                // no target
        {kMax, 1, kMax},          // S x 100 does not fit 32 bits: held at the top
        {kMax, 100, kMax},
        {kMax, 1000, 214748364},
        {kMin, 1, kMin},
    };
    // `stat` is 64 bits wide so that the multiplication by 100 cannot overflow before the rule
    // sees the product.
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::counterPercent(c.stat * 100, c.target), c.percent) << c.stat << " of " << c.target;
}

TEST(QuestRulesTest, LoyaltyRuleCountsWholeMinutes)
{
    struct Case {
        float seconds;
        int32_t target;
        int32_t percent;
    };
    // Seconds are cut to whole minutes before the percentage is taken, so 119 s counts as 1 minute
    // and 59 s as none. In the last case the product is about 5e38, beyond a float's range, and
    // has to be held at the top before it becomes an integer.
    const Case cases[] = {
        {90.f * 60.f, 60, 150},
        {59.f, 5, 0},
        {119.f, 1, 100},          // one whole minute
        {600.f, 30, 33},
        {600.f, 0, 0},
        {3.0e38f, 1, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::loyaltyPercent(QuestRules::wholeMinutes(c.seconds) * 100.0f, c.target), c.percent)
            << c.seconds << " s of " << c.target;
}

TEST(QuestRulesTest, MissionRuleHeldWithinItsRange)
{
    EXPECT_EQ(QuestRules::missionPercent(5, 10), 50);
    EXPECT_EQ(QuestRules::missionPercent(10, 10), 100);
    EXPECT_EQ(QuestRules::missionPercent(25, 10), 100);
    // -3 of 1 would be -300; the lower bound is -10, the upper 100.
    EXPECT_EQ(QuestRules::missionPercent(-3, 1), -10);
    EXPECT_EQ(QuestRules::missionPercent(std::numeric_limits<int32_t>::max(), 7), 100);
    // A total of 0 gives no value at all, unlike the counter rule's 0, so a caller can keep what
    // was stored.
    EXPECT_FALSE(QuestRules::missionPercent(4, 0).has_value());
}

TEST(QuestRulesTest, TwoDigits)
{
    EXPECT_EQ(QuestRules::twoDigits(0), "00");
    EXPECT_EQ(QuestRules::twoDigits(3), "03");
    EXPECT_EQ(QuestRules::twoDigits(12), "12");
    // Two digits are a minimum width; longer numbers are not cut.
    EXPECT_EQ(QuestRules::twoDigits(100), "100");
}

} // namespace
} // namespace gw
