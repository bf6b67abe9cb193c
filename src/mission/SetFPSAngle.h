#pragma once
// SetFPSAngle: a marker of the mission scene; it carries no data and does nothing.

#include "engine/core/Component.h"

namespace gw {

class SetFPSAngle : public Component {
    GW_COMPONENT(SetFPSAngle, Component)
public:
    static void describe(TypeBuilder<SetFPSAngle>& t);
};

} // namespace gw
