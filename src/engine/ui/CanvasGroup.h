#pragma once
// CanvasGroup: fades and gates a whole subtree of widgets. `alpha` (0..1) multiplies the
// colour alpha of everything below; `interactable` false makes every control below refuse
// input; `blocksRaycasts` false makes the subtree invisible to pointers (touches pass through
// to what is underneath). Nested groups multiply / combine.

#include "engine/core/Component.h"

namespace gw {

class CanvasGroup : public Component {
    GW_COMPONENT(CanvasGroup, Component)
public:
    static void describe(TypeBuilder<CanvasGroup>& t);

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace gw
