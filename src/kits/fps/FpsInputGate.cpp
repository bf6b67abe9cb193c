#include "kits/fps/FpsInputGate.h"

#include "kits/touch/TouchControls.h"

namespace gw {

void FpsInputGate::beginFrame()
{
    if (!touch_) touch_ = TouchControls::Find();
    open_ = !touch_ || touch_->IsShown();
}

} // namespace gw
