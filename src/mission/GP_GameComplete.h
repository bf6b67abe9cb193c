#pragma once
// GP_GameComplete: the mission-complete window, references set in the scene file.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class GameObject;
class Text;

struct GP_GameComplete {
    Ref<Text> TxtCash, TxtQuest, Hint;
    Ref<GameObject> Gamecompleted;  // the window; its child "NextMission" is the next-mission button

    static void describeFields(FieldsBuilder<GP_GameComplete>& b);
};

} // namespace gw
