#pragma once
// Snipercontroller: keeps the kit's weapon set-up out of sniper mode ("issniper" = 0 at start).

#include "engine/core/Component.h"

namespace gw {

class Snipercontroller : public Component {
    GW_COMPONENT(Snipercontroller, Component)
public:
    static void describe(TypeBuilder<Snipercontroller>& t);

protected:
    void Start() override;
};

} // namespace gw
