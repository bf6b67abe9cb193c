// MM_manager: leaving the shop, and quitting from the exit window.
#include "menu/MM_manager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game_state/PlayerPref.h"
#include "menu/MenuWidgets.h"

namespace gw {

using namespace menu_widgets;

// Binds each handler to the string the scene's buttons call it by, so changing a string here cuts
// off the buttons that carry it.
void MM_manager::describeCommands(TypeBuilder<MM_manager>& t)
{
    t.method("MenutoShop", &MM_manager::MenutoShop)
        .method("ShoptoStores", &MM_manager::ShoptoStores)
        .method("ShoptoMenu", &MM_manager::ShoptoMenu)
        .method("exitGame", &MM_manager::exitGame);
}

void MM_manager::MenutoShop() {}

// Only takes the gun model off the stage; unlike ShoptoMenu, it leaves the balance texts as they
// are.
void MM_manager::ShoptoStores() { show(CurrentGun, false); }

void MM_manager::ShoptoMenu()
{
    show(CurrentGun, false);
    // Both balances are written straight from PlayerPref, not through animation_number, so the
    // menu shows the final totals at once.
    setText(OBMenu.TxtCash, std::to_string(PlayerPref::TotalDoller));
    setText(OBMenu.TxtMedal, std::to_string(PlayerPref::TotalMedal));
}

void MM_manager::exitGame() { Engine::current().service<Platform>().Quit(); }

} // namespace gw
