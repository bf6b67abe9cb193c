#include "engine/ui/HitTester.h"

namespace gw {

int HitTester::pick(std::span<const HitCandidate> candidates, float px, float py) {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if (!it->rect.contains(px, py)) continue;
        return it->accepts ? it->receiver : -1;
    }
    return -1;
}

} // namespace gw
