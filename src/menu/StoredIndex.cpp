/*
 * Clamps a stored number to a list's range and remembers which list and value pairs were already
 * reported.
 */
#include "menu/StoredIndex.h"

#include "engine/core/Log.h"

namespace gw {

int StoredIndex::clamp(long long value, std::size_t size, std::string_view what)
{
    if (size > 0 && value >= 0 && value < static_cast<long long>(size)) return static_cast<int>(value);
    // With 5 entries, 7 gives 4 and -2 gives 0.
    const int nearest = size == 0 ? -1 : (value < 0 ? 0 : static_cast<int>(size) - 1);
    // The insert succeeds only for a new pair, so repeated lookups stay quiet.
    if (reported_.emplace(std::string(what), value).second) {
        if (size == 0)
            Log::warning("menu: {} is empty; stored value {} has nothing to show", what, value);
        else
            Log::warning("menu: stored value {} is outside {} (0..{}); showing entry {}", value, what, size - 1, nearest);
    }
    return nearest;
}

} // namespace gw
