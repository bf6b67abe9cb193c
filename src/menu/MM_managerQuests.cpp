// MM_manager: claiming the medals of a finished quest.
#include "menu/MM_manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game_state/Money.h"
#include "game_state/PlayerPref.h"
#include "game_state/PrefKeys.h"
#include "menu/MM_Animation.h"
#include "menu/MenuWidgets.h"

#include <cmath>
#include <limits>

namespace gw {

using namespace menu_widgets;

namespace {

// The value of the slider `name` under the claim control, truncated toward zero.
int32_t holder(GameObject* claim, std::string_view name)
{
    GameObject* g = child(claim, name);
    const Slider* s = g ? g->GetComponent<Slider>().get() : nullptr;
    if (!s) {
        Log::warning("quests: the claim control \"{}\" has no slider \"{}\"; it reads as 0", claim->name(), name);
        return 0;
    }
    const double v = std::trunc(static_cast<double>(s->value()));
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

std::string twoDigits(int32_t v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

} // namespace

void MM_manager::describeQuests(TypeBuilder<MM_manager>& t)
{
    t.method("QuestTaskComplete", &MM_manager::QuestTaskComplete).method("questmadal", &MM_manager::questmadal);
}

void MM_manager::QuestTaskComplete(GameObject* gm)
{
    if (!gm) {
        Log::warning("quests: a claim arrived without its claim control; nothing paid");
        return;
    }
    // The control goes at once, so a second press of the same row reaches nothing.
    show(gm, false);
    const int32_t n = holder(gm, "No");
    // A quest pays once, and only when it is done: the holders alone cannot tell.
    if (Prefs::GetInt(PrefKeys::TaskCompleted(n)) != 0) {
        Log::info("quests: quest {} was already claimed; nothing paid", n);
        return;
    }
    if (Prefs::GetInt(PrefKeys::TempPercentage(n)) < 100) {
        Log::info("quests: quest {} is not done yet ({} %); nothing paid", n, Prefs::GetInt(PrefKeys::TempPercentage(n)));
        return;
    }
    Prefs::SetInt(PrefKeys::TaskCompleted(n), 1);
    const int32_t price = holder(gm, "Price");
    PlayerPref::TotalDoller = Prefs::GetInt(PrefKeys::TotalDoller);
    PlayerPref::TotalMedal = Prefs::GetInt(PrefKeys::TotalMedal);
    const int32_t before = PlayerPref::TotalMedal;
    const int32_t after = Money::add(before, price);
    animation_number(before, after, "questmadal");
    PlayerPref::TotalMedal = after;
    Prefs::SetInt(PrefKeys::TotalMedal, PlayerPref::TotalMedal);
    setText(OBQuest.TxtCash, std::to_string(PlayerPref::TotalDoller));
    // The main panel shows the new balance when the player goes back to it.
    setText(OBMenu.TxtMedal, std::to_string(PlayerPref::TotalMedal));
    setText(OBMenu.TxtCash, std::to_string(PlayerPref::TotalDoller));
    Prefs::SetInt(PrefKeys::TempPercentage(n), static_cast<int32_t>(static_cast<int64_t>(-10) * n));
    PlayerPref::TotalQuest -= 1;
    setText(TextTotalQuest, twoDigits(PlayerPref::TotalQuest));
}

void MM_manager::questmadal(float newvalue)
{
    setText(OBQuest.TxtMedal, std::to_string(static_cast<long long>(std::trunc(newvalue))));
    if (MM_Animation* a = animation()) a->QuestMedalA();
}

} // namespace gw
