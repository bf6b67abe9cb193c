#pragma once
// LevelListLocks: the menu's mission buttons open only the missions the player has reached.
// When it starts it reads the stored "Total_unlock_levels" (writing 1 when missing, so a new
// player has mission 1 open) and, for button n (mission n, counted from 1), makes it
// interactable when n is at most that number and shows its lock marker otherwise.
//
// `buttons` and `locks` are parallel lists in mission order; a missing lock marker is
// allowed. The count is read once per visit of the menu.

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace gw {

class Button;

class LevelListLocks : public Component {
    GW_COMPONENT(LevelListLocks, Component)
public:
    static void describe(TypeBuilder<LevelListLocks>& t);

    std::vector<Ref<Button>> buttons;   // entry n - 1 opens mission n
    std::vector<Ref<GameObject>> locks; // shown over a mission not open yet
    int32_t total_level_unlock = 1;     // missions open, as read at start

protected:
    void Start() override;
};

} // namespace gw
