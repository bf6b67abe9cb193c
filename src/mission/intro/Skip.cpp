/*
 * Destroys the listed objects and mutes the listed sounds when SkipF is called, passing over empty
 * entries. The sounds are set to volume 0, not stopped, and their old volumes are not kept.
 */
#include "mission/intro/Skip.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(Skip)

void Skip::describe(TypeBuilder<Skip>& t)
{
    t.field("DeleteGameobject", &Skip::DeleteGameobject).field("SkipSound", &Skip::SkipSound);
    t.method("SkipF", &Skip::SkipF);
}

void Skip::SkipF()
{
    for (const Ref<GameObject>& object : DeleteGameobject)
        if (object) Destroy(object.get());
    for (const Ref<AudioSource>& sound : SkipSound)
        if (sound) sound->volume = 0.f;
}

} // namespace gw
