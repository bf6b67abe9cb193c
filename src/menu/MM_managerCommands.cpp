// MM_manager: the score screen, sharing, picking a mission, the game mode, leaving the shop,
// links and quitting.
#include "menu/MM_manager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/store/PrefsService.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MenuWidgets.h"

#include <cmath>
#include <fmt/format.h>

namespace gw {

using namespace menu_widgets;

void MM_manager::describeCommands(TypeBuilder<MM_manager>& t)
{
    t.method("MenuToScore", &MM_manager::MenuToScore)
        .method("ShareLink", &MM_manager::ShareLink)
        .method("OpenLevel", &MM_manager::OpenLevel)
        .method("isEndlessRun", &MM_manager::isEndlessRun)
        .method("notEndlessRun", &MM_manager::notEndlessRun)
        .method("openurl", &MM_manager::openurl)
        .method("MenutoShop", &MM_manager::MenutoShop)
        .method("ShoptoStores", &MM_manager::ShoptoStores)
        .method("ShoptoMenu", &MM_manager::ShoptoMenu)
        .method("exitGame", &MM_manager::exitGame);
}

std::string MM_manager::playTimeText(float seconds)
{
    // A hand-edited store can hold anything; a negative or broken total shows as no time.
    if (!std::isfinite(seconds) || seconds < 0.f) seconds = 0.f;
    const double t = static_cast<double>(seconds);
    const long long minutes = static_cast<long long>(std::floor(t / 60.0));
    const long long secs = static_cast<long long>(std::floor(t)) % 60;
    return fmt::format("{:02}:{:02}", minutes, secs);
}

void MM_manager::MenuToScore()
{
    setText(OBScore.TxtKill, std::to_string(Prefs::GetInt(PrefKeys::TotalEnemiesKillsInAllMissions)));
    setText(OBScore.TxtHeadshot, std::to_string(Prefs::GetInt(PrefKeys::TotalHeadShot)));
    setText(OBScore.TxtMedal, std::to_string(Prefs::GetInt(PrefKeys::TotalMedal)));
    setText(OBScore.TxtCash, std::to_string(Prefs::GetInt(PrefKeys::TotalDoller)));
    setText(OBScore.TxtTotalTime, playTimeText(Prefs::GetFloat(PrefKeys::TotalTimePlayed)));
}

void MM_manager::ShareLink(const std::string& body) { Engine::current().service<Platform>().Share(GameName, body); }

void MM_manager::OpenLevel(int missionno)
{
    // The number comes from a button or the command line: a row that does not exist would
    // point the loader at no bar, so it is refused and nothing changes.
    const std::vector<Ref<Slider>>& bars = OBLevelselection.LoadingSlder;
    if (missionno < 1 || static_cast<std::size_t>(missionno) > bars.size()) {
        Log::warning("menu: OpenLevel({}) is outside the level list (1..{}); nothing selected", missionno, bars.size());
        return;
    }
    PlayerPref::LevelNo = missionno;
    PlayerPref::MissionNo = missionno;
    const Ref<Slider>& bar = bars[static_cast<std::size_t>(missionno - 1)];
    PlayerPref::Menu_Loading = bar;
    if (Slider* s = bar.get()) s->gameObject()->SetActive(true);
}

void MM_manager::isEndlessRun()
{
    Prefs::SetInt(PrefKeys::endlsess, 1);
    showMode();
}

void MM_manager::notEndlessRun()
{
    Prefs::SetInt(PrefKeys::endlsess, 0);
    showMode();
}

void MM_manager::showMode() { setText(TxtMode, Prefs::GetInt(PrefKeys::endlsess) == 1 ? "ENDLESS" : "MISSIONS"); }

void MM_manager::openurl(const std::string& url) { Engine::current().service<Platform>().OpenURL(url); }

void MM_manager::MenutoShop() {}

void MM_manager::ShoptoStores() { show(CurrentGun, false); }

void MM_manager::ShoptoMenu()
{
    show(CurrentGun, false);
    setText(OBMenu.TxtCash, std::to_string(PlayerPref::TotalDoller));
    setText(OBMenu.TxtMedal, std::to_string(PlayerPref::TotalMedal));
}

void MM_manager::exitGame()
{
    // Whatever this frame wrote reaches the disk before the window closes (a failed commit is
    // logged by the store, and retried once more when the engine shuts down).
    Engine::current().service<PrefsService>().store().commit();
    Engine::current().service<Platform>().Quit();
}

} // namespace gw
