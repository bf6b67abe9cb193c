/*
 * Registers the fields of the mission list record. LoadingSlder is among them, but the menu
 * manager empties and refills it at each menu start.
 */
#include "menu/MM_LevelSelection.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game_state/AllMissionInfo.h"

namespace gw {

void MM_LevelSelection::describeFields(FieldsBuilder<MM_LevelSelection>& b)
{
    b.field("LevelSelectionO", &MM_LevelSelection::LevelSelectionO)
        .field("LoadingSlder", &MM_LevelSelection::LoadingSlder)
        .field("Star", &MM_LevelSelection::Star)
        .field("info", &MM_LevelSelection::info);
}

} // namespace gw
