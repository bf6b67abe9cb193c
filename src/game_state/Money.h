#pragma once
// Money: the one way a balance (cash, medals, grenades, armor) changes by an amount.
//  - add: pay, grants, claims and purchases of consumables. The sum saturates at the 32-bit
//    limits instead of wrapping, so a rich player's pay never turns into a debt.
//  - spend: a price is taken only when the balance covers it; otherwise the balance is left
//    as it is and false comes back. A spend is never clamped to what is there.
// Plain arithmetic on values the caller read from the store; the caller writes the result.

#include <cstdint>

namespace gw {

class Money {
public:
    Money() = delete;

    // balance + amount, held within INT32_MIN..INT32_MAX.
    static int32_t add(int32_t balance, int64_t amount);
    // Takes `price` (>= 0) from `balance` when balance >= price; false (balance untouched)
    // when it does not cover it or the price is negative.
    static bool spend(int32_t& balance, int32_t price);
};

} // namespace gw
