/*
 * Ties the pause window, its hint text and the mission music to their scene data names.
 */
#include "mission/GP_GamePause.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace gw {

void GP_GamePause::describeFields(FieldsBuilder<GP_GamePause>& b)
{
    b.field("hint", &GP_GamePause::hint).field("Pause", &GP_GamePause::Pause).field("music", &GP_GamePause::music);
}

} // namespace gw
