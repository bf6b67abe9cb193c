/*
 * Finds the top-most candidate under a point and turns it into a receiver index.
 */
#include "engine/ui/HitTester.h"

namespace gw {

int HitTester::top(std::span<const HitCandidate> candidates, float px, float py) {
    // Walks from the last drawn to the first; testing before the decrement keeps the unsigned
    // index from wrapping, also for an empty list.
    for (std::size_t i = candidates.size(); i-- > 0;)
        if (candidates[i].rect.contains(px, py)) return static_cast<int>(i);
    return -1;
}

int HitTester::pick(std::span<const HitCandidate> candidates, float px, float py) {
    const int i = top(candidates, px, py);
    return i >= 0 && candidates[i].accepts ? candidates[i].receiver : -1;
}

} // namespace gw
