#pragma once
// ShopTutorial: the shop's first-visit lesson. While "TutotialComplete" is absent, opening the
// weapon panel (Begin) shows tiles 0 and 1 locked with their prices and the hint `Step1`.
// Its button (Gun1) takes the first gun for its price through the menu manager's first
// tutorial step and shows `Step2`; that button (Gun2) takes the second, writes
// "TutotialComplete" = 1, hides the hints and gives the player the normal gun page back.
// With the key present Begin only hides the hints.

#include "engine/core/Component.h"

namespace gw {

class MM_manager;

class ShopTutorial : public Component {
    GW_COMPONENT(ShopTutorial, Component)
public:
    static void describe(TypeBuilder<ShopTutorial>& t);

    Ref<MM_manager> manager;
    Ref<GameObject> Step1, Step2;

    void Begin();
    void Gun1();
    void Gun2();

private:
    bool running() const;
};

} // namespace gw
