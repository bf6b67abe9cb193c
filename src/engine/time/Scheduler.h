#pragma once
// Scheduler: delayed calls by method name (Invoke, InvokeRepeating), in scaled time.
// Each Invoke schedules one more call: two invokes of a name run twice. Calls always reach
// the component that asked, through its type's method table; a call whose component is
// gone is dropped. Due calls run in the frame's delayed-call step, in the order they fall
// due (ties: the order they were made). A repeating call runs at most once per frame.

#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Component;
class Clock;

class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}

    // False (logged) when the component's type publishes no such method without parameters.
    bool invoke(Component& target, std::string_view method, double delaySeconds);
    bool invokeRepeating(Component& target, std::string_view method, double firstSeconds, double everySeconds);
    void cancel(const Component& target, std::string_view method);
    void cancelAll(const Component& target);
    bool isInvoking(const Component& target, std::string_view method) const;
    bool isInvoking(const Component& target) const;
    std::size_t pending() const { return live_; }

    // The delayed-call step of the frame.
    void runDue();

private:
    struct Call {
        int64_t dueNs;
        uint64_t seq;
        int64_t everyNs;  // 0: once
        Ref<Component> target;
        std::string method;
        bool cancelled = false;
    };
    struct Later {
        bool operator()(const Call& a, const Call& b) const {
            return a.dueNs != b.dueNs ? a.dueNs > b.dueNs : a.seq > b.seq;
        }
    };
    bool schedule(Component& target, std::string_view method, int64_t dueNs, int64_t everyNs);

    Clock& clock_;
    std::vector<Call> heap_;  // min-heap on (dueNs, seq)
    uint64_t nextSeq_ = 1;
    std::size_t live_ = 0;
};

} // namespace gw
