#pragma once
// Skip: what skipping the fly-through cleans up, on the level's "otherobject": the intro's
// extra objects are removed and its sounds silenced.

#include "engine/core/Component.h"

#include <vector>

namespace gw {

class AudioSource;

class Skip : public Component {
    GW_COMPONENT(Skip, Component)
public:
    static void describe(TypeBuilder<Skip>& t);

    std::vector<Ref<GameObject>> DeleteGameobject;
    std::vector<Ref<AudioSource>> SkipSound;

    void SkipF();
};

} // namespace gw
