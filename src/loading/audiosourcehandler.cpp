/*
 * Start schedules one check by name and nothing here repeats it, so a later change of the stored
 * setting reaches these sources only through another SoundController call.
 */
#include "loading/audiosourcehandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "game_state/PrefKeys.h"

namespace gw {

namespace {
constexpr float kCheckDelaySeconds = 1.0f; // scaled
}

GW_REGISTER_COMPONENT(audiosourcehandler)

void audiosourcehandler::describe(TypeBuilder<audiosourcehandler>& t) {
    t.field("Audiosinhere", &audiosourcehandler::Audiosinhere).method("SoundController", &audiosourcehandler::SoundController);
}

void audiosourcehandler::Start() { Invoke("SoundController", kCheckDelaySeconds); }

void audiosourcehandler::SoundController() {
    if (Prefs::GetInt(PrefKeys::sound, 0) != 0) return;
    // No source is stopped, and an empty entry is skipped.
    for (const Ref<AudioSource>& s : Audiosinhere)
        if (AudioSource* source = s.get()) source->volume = 0.0f;
}

} // namespace gw
