/*
 * Connects co_await to the routine runner: suspending writes the reason for the wait into the
 * awaiting routine's entry, and the runner reads it to decide when to resume. An await_suspend
 * that returns false lets the routine carry on without waiting. A Routine owns its coroutine frame
 * until release() hands it on.
 */
#include "engine/time/Routine.h"

#include "engine/core/Engine.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineRunner.h"

namespace gw {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        // Emptied so that only one Routine destroys the frame.
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    return Engine::current().routines().startChild(parent, child);
}

bool RoutineHandle::await_ready() const noexcept {
    Engine* e = Engine::currentOrNull();
    return !e || !e->routines().isRunning(id);
}

bool RoutineHandle::await_suspend(Routine::Handle waiter) const {
    RoutineRunner& runner = Engine::current().routines();
    if (!runner.isRunning(id)) return false;
    RoutineEntry* e = runner.entryOf(waiter);
    e->wait = RoutineWaitKind::Routine;
    e->waitingFor = id;
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineRunner& runner = Engine::current().routines();
    RoutineEntry* e = runner.entryOf(h);
    e->wait = RoutineWaitKind::Scaled;
    // The deadline counts from the clock at the await: a loop of 1 s waits that resumes at 1.02 s
    // is next due at 2.02 s.
    e->untilNs = runner.clock().scaledNs() + secondsToNs(seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineRunner& runner = Engine::current().routines();
    RoutineEntry* e = runner.entryOf(h);
    e->wait = RoutineWaitKind::Realtime;
    e->untilNs = runner.clock().unscaledNs() + secondsToNs(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineRunner& runner = Engine::current().routines();
    RoutineEntry* e = runner.entryOf(h);
    e->wait = RoutineWaitKind::NextFrame;
    e->afterFrame = runner.clock().frameCount();
}

} // namespace gw
