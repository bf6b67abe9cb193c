/*
 * Checks the arithmetic on money balances with tables of edge cases. Adding must stop at the
 * limits of int32_t, and spending must either take the full price or leave the balance untouched.
 */
#include "game_state/Money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace gw {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(MoneyTest, AddSaturatesInsteadOfWrapping)
{
    // The amount is 64 bits wide while the balance has 32. For example, 2147483640 + 14 is
    // 2147483654, which is 7 above kMax, so the sum is kMax.
    struct Case { int32_t balance; int64_t amount; int32_t sum; };
    const Case cases[] = {
        {500, 14, 514},
        {2147483640, 14, kMax},  // a mission's pay on a full purse
        {kMax, 1, kMax},
        {kMax - 1, 1, kMax},
        {0, std::numeric_limits<int64_t>::max(), kMax},
        {10, -30, -20},
        {kMin + 1, -5, kMin},
        {kMin, std::numeric_limits<int64_t>::min(), kMin},
    };
    for (const Case& c : cases) EXPECT_EQ(Money::add(c.balance, c.amount), c.sum) << c.balance << " + " << c.amount;
}

TEST(MoneyTest, SpendTakesThePriceOnlyWhenCovered)
{
    struct Case { int32_t balance; int32_t price; bool taken; int32_t after; };
    const Case cases[] = {
        {150, 150, true, 0},  // exactly the price is enough
        {149, 150, false, 149},
        {0, 0, true, 0},
        {-20, 10, false, -20},
        {100, -5, false, 100},  // a negative price would be a gift
    };
    for (const Case& c : cases) {
        // spend() changes its argument in place, so it gets a copy.
        int32_t balance = c.balance;
        EXPECT_EQ(Money::spend(balance, c.price), c.taken) << c.balance << " - " << c.price;
        EXPECT_EQ(balance, c.after);
    }
}

} // namespace
} // namespace gw
