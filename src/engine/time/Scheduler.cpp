/*
 * Keeps delayed calls in a heap ordered by due time and then by the order they were made, and runs
 * those that have fallen due on the scaled clock. Scheduling checks that the method exists, and
 * runDue() looks it up again by name for the call. Cancelling only marks an entry, which leaves
 * the heap later, so live_ and not the heap's size counts the pending calls.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace gw {

bool Scheduler::invoke(Component& target, std::string_view method, double delaySeconds) {
    // With 0.0 as the first argument, std::max also turns a NaN delay into 0.
    return schedule(target, method, clock_.scaledNs() + secondsToNs(std::max(0.0, delaySeconds)), 0);
}

bool Scheduler::invokeRepeating(Component& target, std::string_view method, double firstSeconds, double everySeconds) {
    // Written as a negation so that NaN is refused too.
    if (!(everySeconds > 0.0)) {
        Log::error("InvokeRepeating: '{}' on '{}' needs a repeat time above 0 (got {})", method,
                   target.gameObject() ? target.gameObject()->name() : "?", everySeconds);
        return false;
    }
    return schedule(target, method, clock_.scaledNs() + secondsToNs(std::max(0.0, firstSeconds)), secondsToNs(everySeconds));
}

bool Scheduler::schedule(Component& target, std::string_view method, int64_t dueNs, int64_t everyNs) {
    const MethodInfo* m = target.type().findMethod(method);
    if (!m || !m->params.empty()) {
        Log::error("Invoke: {} on '{}' has no method '{}' without parameters; the call is skipped", target.type().name,
                   target.gameObject() ? target.gameObject()->name() : "?", method);
        return false;
    }
    heap_.push_back(Call{dueNs, nextSeq_++, everyNs, Ref<Component>(&target), std::string(method)});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
    ++live_;
    return true;
}

void Scheduler::cancel(const Component& target, std::string_view method) {
    for (Call& c : heap_)
        if (!c.cancelled && c.method == method && c.target.get() == &target) {
            // Erasing from the middle would break the heap order. The flag also keeps live_ from
            // being lowered twice for one call.
            c.cancelled = true;
            --live_;
        }
}

void Scheduler::cancelAll(const Component& target) {
    for (Call& c : heap_)
        if (!c.cancelled && c.target.get() == &target) {
            c.cancelled = true;
            --live_;
        }
}

bool Scheduler::isInvoking(const Component& target, std::string_view method) const {
    return std::any_of(heap_.begin(), heap_.end(),
                       [&](const Call& c) { return !c.cancelled && c.method == method && c.target.get() == &target; });
}

bool Scheduler::isInvoking(const Component& target) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Call& c) { return !c.cancelled && c.target.get() == &target; });
}

void Scheduler::runDue() {
    const int64_t now = clock_.scaledNs();
    const uint64_t limit = nextSeq_;  // calls made during this step wait for a later frame
    while (!heap_.empty() && heap_.front().dueNs <= now && heap_.front().seq < limit) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        // Moved out before running, since the method may schedule calls and reallocate heap_.
        Call call = std::move(heap_.back());
        heap_.pop_back();
        if (call.cancelled) continue;
        --live_;
        Component* target = call.target.get();
        // A repeating call ends here too, as it is not rescheduled.
        if (!target) continue;
        if (call.everyNs > 0) {
            // Rescheduled before the call, so CancelInvoke inside the call still finds it.
            Call next{call.dueNs + call.everyNs, nextSeq_++, call.everyNs, call.target, call.method};
            // Counting from the due time keeps the beat: every 1 s, due at 5.0 and run at 5.3,
            // gives 6.0. When it runs at 7.5, 6.0 is already past, so the next is 8.5 and the
            // missed calls are dropped.
            if (next.dueNs <= now) next.dueNs = now + call.everyNs;  // never more than once a frame
            heap_.push_back(std::move(next));
            std::push_heap(heap_.begin(), heap_.end(), Later{});
            ++live_;
        }
        const MethodInfo* m = target->type().findMethod(call.method);
        std::string error;
        if (!m || !m->call(*target, {}, error))
            Log::error("Invoke: calling {}.{} failed: {}", target->type().name, call.method, error);
    }
    // Drop cancelled calls that piled up at the top.
    while (!heap_.empty() && heap_.front().cancelled) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        heap_.pop_back();
    }
}

} // namespace gw
