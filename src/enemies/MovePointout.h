#pragma once
// MovePointout: a marker that bobs endlessly, 5 m down in 0.25 s and 5 m back up in 0.25 s
// (scaled time, the tween's default easing), keeping its horizontal position. Each half
// starts from the height where the marker is then.
//
// Scene fields: "from_value", "to_value" (the height range of the current half, metres).
// Published methods: uptodown(), downtoup(), updatefunction(float).

#include "engine/core/Component.h"

namespace gw {

class MovePointout : public Component {
    GW_COMPONENT(MovePointout, Component)
public:
    static void describe(TypeBuilder<MovePointout>& t);

    static constexpr float kDrop = 5.f;             // metres
    static constexpr float kHalfBobSeconds = 0.25f; // scaled time

    float from_value = 0.f;
    float to_value = 0.f;

    void uptodown();
    void downtoup();
    void updatefunction(float t);

protected:
    void Start() override;

private:
    void bob(float delta, const char* next);
};

} // namespace gw
