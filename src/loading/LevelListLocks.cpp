/*
 * Opens the first level buttons, as many as the stored unlock count, and shows locks on the rest.
 * It runs once at start, and the stored count replaces the field's scene value.
 */
#include "loading/LevelListLocks.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "game_state/PrefKeys.h"

namespace gw {

GW_REGISTER_COMPONENT(LevelListLocks)

void LevelListLocks::describe(TypeBuilder<LevelListLocks>& t) {
    t.field("buttons", &LevelListLocks::buttons)
        .field("locks", &LevelListLocks::locks)
        .field("total_level_unlock", &LevelListLocks::total_level_unlock);
}

void LevelListLocks::Start() {
    // Without a stored count, 1 is saved, so the first level is open.
    if (!Prefs::HasKey(PrefKeys::Total_unlock_levels)) Prefs::SetInt(PrefKeys::Total_unlock_levels, 1);
    total_level_unlock = Prefs::GetInt(PrefKeys::Total_unlock_levels, 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A count of 3 opens indexes 0, 1 and 2.
        const bool open = static_cast<int64_t>(i) < total_level_unlock;
        if (Button* b = buttons[i].get()) b->interactable = open;
        // The lock list may be shorter than the button list or have gaps.
        if (i < locks.size() && locks[i]) locks[i]->SetActive(!open);
    }
}

} // namespace gw
