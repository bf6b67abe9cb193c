#pragma once
// MM_LevelSelection: the menu's mission list (record `LevelSelection` of the menu manager).
// `LevelSelectionO` holds one row per mission in mission order, each with the children
// "TargetTask", "LevelName" (texts), "Slider" (its loading bar), "Stars" (an image) and
// "Lock". `Star` lists the star sprites by star value; entry 0 is shown on a closed row.
// `LoadingSlder` is filled at menu start, one bar per row.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

#include <string>
#include <vector>

namespace gw {

class AllMissionInfo;
class GameObject;
class Slider;

struct MM_LevelSelection {
    std::vector<Ref<GameObject>> LevelSelectionO;
    std::vector<Ref<Slider>> LoadingSlder;
    std::vector<std::string> Star;  // sprite names
    Ref<AllMissionInfo> info;

    static void describeFields(FieldsBuilder<MM_LevelSelection>& b);
};

} // namespace gw
