#pragma once
// GP_GamePause: the pause window and the mission music, references set in the scene file.

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

class AudioSource;
class GameObject;
class Text;

struct GP_GamePause {
    Ref<Text> hint;
    Ref<GameObject> Pause;  // child "Panel" holds the rows "BOTTOM" and "BOTTOM_withoutnet"
    Ref<AudioSource> music;

    static void describeFields(FieldsBuilder<GP_GamePause>& b);
};

} // namespace gw
