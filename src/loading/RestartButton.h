#pragma once
// RestartButton: Restart loads the demonstration scene "demo" at once (at the end of the
// frame). A build without that scene refuses the load and logs it; the current scene stays.

#include "engine/core/Component.h"

namespace gw {

class RestartButton : public Component {
    GW_COMPONENT(RestartButton, Component)
public:
    static void describe(TypeBuilder<RestartButton>& t);

    void Restart();
};

} // namespace gw
