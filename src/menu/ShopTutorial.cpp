/*
 * Runs the lesson as a two-step sequence whose state is the visible hint plus one stored key.
 * Begin shows the first hint, Gun1 swaps it for the second, and Gun2 stores the key that ends the
 * lesson. The purchases themselves are left to MM_manager.
 */
#include "menu/ShopTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MM_manager.h"
#include "menu/MenuWidgets.h"

namespace gw {

GW_REGISTER_COMPONENT(ShopTutorial)

using namespace menu_widgets;

void ShopTutorial::describe(TypeBuilder<ShopTutorial>& t)
{
    t.field("manager", &ShopTutorial::manager)
        .field("Step1", &ShopTutorial::Step1)
        .field("Step2", &ShopTutorial::Step2)
        .method("Begin", &ShopTutorial::Begin)
        .method("Gun1", &ShopTutorial::Gun1)
        .method("Gun2", &ShopTutorial::Gun2);
}

bool ShopTutorial::running() const { return !Prefs::HasKey(PrefKeys::TutotialComplete); }

void ShopTutorial::Begin()
{
    show(Step1, running());
    show(Step2, false);
}

void ShopTutorial::Gun1()
{
    MM_manager* m = manager.get();
    // The hint must be on screen, which keeps the steps in order and makes a second press do
    // nothing, since the step hides its own hint.
    if (!m || !running() || !isShown(Step1)) return;
    m->Tutorial_Gun1();
    show(m->Tutorial_Lock_gun1, false);
    show(m->Tutorial_price_gun1, false);
    show(Step1, false);
    show(Step2, true);
}

void ShopTutorial::Gun2()
{
    MM_manager* m = manager.get();
    if (!m || !running() || !isShown(Step2)) return;
    m->Tutorial_Gun2();
    show(m->Tutorial_Lock_gun2, false);
    show(m->Tutorial_price_gun2, false);
    show(Step2, false);
    // From here running() is false, so neither step can run again.
    Prefs::SetInt(PrefKeys::TutotialComplete, 1);
    // The lesson is over: the page the weapon panel shows outside the tutorial.
    show(m->OBWeapon.BtnGuns, true);
    // A slot that is negative or past the end of its list marks no tile.
    const int32_t slots[2] = {PlayerPref::primarygun, PlayerPref::secondarygun};
    if (slots[0] >= 0 && static_cast<std::size_t>(slots[0]) < m->WPrimary.size()) show(m->WPrimary[static_cast<std::size_t>(slots[0])], true);
    if (slots[1] >= 0 && static_cast<std::size_t>(slots[1]) < m->WSeconary.size()) show(m->WSeconary[static_cast<std::size_t>(slots[1])], true);
    m->SelectGun(MM_manager::Gun_Num);
}

} // namespace gw
