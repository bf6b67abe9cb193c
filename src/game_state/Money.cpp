#include "game_state/Money.h"

#include <algorithm>
#include <limits>

namespace gw {

int32_t Money::add(int32_t balance, int64_t amount)
{
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // |amount| may be up to 2^63; clamp it first so the sum cannot overflow 64 bits.
    const int64_t step = std::clamp(amount, lo - hi, hi - lo);
    return static_cast<int32_t>(std::clamp(static_cast<int64_t>(balance) + step, lo, hi));
}

bool Money::spend(int32_t& balance, int32_t price)
{
    if (price < 0 || balance < price) return false;
    balance -= price;
    return true;
}

} // namespace gw
