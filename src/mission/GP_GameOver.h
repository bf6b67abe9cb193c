#pragma once
// GP_GameOver: the mission-failed window, references set in the scene file.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class GameObject;
class Text;

struct GP_GameOver {
    Ref<GameObject> GameOver;  // the window
    Ref<Text> Cash, Quest, Hint;

    static void describeFields(FieldsBuilder<GP_GameOver>& b);
};

} // namespace gw
