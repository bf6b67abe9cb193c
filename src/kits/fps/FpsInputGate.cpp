/*
 * Works out the gate's state at the start of a frame, keeps it for open() and hands InputRouter
 * the same value, so both agree until the next beginFrame().
 */
#include "kits/fps/FpsInputGate.h"

#include "engine/core/Engine.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/ModalWindow.h"
#include "kits/touch/TouchControls.h"

namespace gw {

void FpsInputGate::beginFrame()
{
    if (!touch_) touch_ = TouchControls::Find();
    open_ = (!touch_ || touch_->IsShown()) && !ModalWindow::AnyOpen();
    Engine::current().service<InputRouter>().setPlayerInputOpen(open_);
}

} // namespace gw
