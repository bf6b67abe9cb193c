#pragma once
// RoutineRunner: the engine's list of running routines (see Routine.h for the rules).
// Cost: one check per running routine per frame; 1,000 waiting routines are a few µs.

#include "engine/time/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Clock;

enum class RoutineWaitKind { Run, Scaled, Realtime, NextFrame, Routine };

struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Component> owner;
    std::string name;
    RoutineWaitKind wait = RoutineWaitKind::Run;
    int64_t untilNs = 0;        // Scaled / Realtime
    int64_t afterFrame = 0;     // NextFrame: resume in a later frame than this
    uint64_t waitingFor = 0;    // Routine: id of the routine awaited
    uint64_t parent = 0;        // id of the routine awaiting this one as its child
    int64_t lastResumeFrame = -1;
    bool running = false;
    bool stopped = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(Clock& clock) : clock_(clock) {}
    ~RoutineRunner();

    // Takes the routine, runs it up to its first wait. Empty handle when refused.
    RoutineHandle start(Component& owner, Routine routine, std::string name = {});
    // Starts `child` for the routine `parentHandle`; true when the child is still running.
    bool startChild(Routine::Handle parentHandle, Routine::Handle child);

    void stop(uint64_t id);
    void stopNamed(const Component& owner, std::string_view name);
    void stopAll(const Component& owner);
    void stopEverything();

    bool isRunning(uint64_t id) const;
    uint64_t lastStartedId() const { return lastStarted_; }
    std::size_t count() const;
    std::size_t countFor(const Component& owner) const;

    // The routine step of the frame.
    void resumeDue();

    // Used by the awaiters.
    RoutineEntry* entryOf(Routine::Handle h) const { return h.promise().entry; }
    const Clock& clock() const { return clock_; }

private:
    RoutineEntry* find(uint64_t id) const;
    void resume(RoutineEntry& e);
    void finish(RoutineEntry& e);
    void wakeWaitersOf(uint64_t id);
    bool due(const RoutineEntry& e) const;
    void collect();

    Clock& clock_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t lastStarted_ = 0;
    int depth_ = 0;  // nesting of resumes in progress; frames are destroyed only at 0
    bool garbage_ = false;
};

} // namespace gw
