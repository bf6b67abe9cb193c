/*
 * Drives coroutine frames through one list of entries: a started routine runs to its first wait,
 * and the per-frame step resumes the entries that have come due. A routine waiting for another is
 * woken when that one finishes or is ended through stop(). Stopping only sets a flag; collect()
 * frees the frame and its entry later, when depth_ shows that no resume is in progress.
 */
#include "engine/time/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace gw {

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_) e->stopped = true;
    depth_ = 0;
    collect();
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    GameObject* go = owner.gameObject();
    if (!go || !go->activeInHierarchy()) {
        Log::warning("StartCoroutine: '{}' is inactive, so the routine{}{} was not started",
                     go ? go->name() : std::string("?"), name.empty() ? "" : " ", name);
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->handle = routine.release();
    entry->owner = Ref<Component>(&owner);
    entry->name = std::move(name);
    // The awaiters find the entry through the promise, so this must be set before the first
    // resume.
    entry->handle.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    lastStarted_ = e.id;
    // Copied first: a routine that ends at once can be collected inside resume(), and e then
    // dangles.
    const uint64_t id = e.id;
    resume(e);
    return RoutineHandle{id};
}

bool RoutineRunner::startChild(Routine::Handle parentHandle, Routine::Handle child) {
    RoutineEntry* parent = entryOf(parentHandle);
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->handle = child;
    entry->owner = parent->owner;
    entry->parent = parent->id;
    child.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    // The parent is itself inside a resume, so depth_ stays above 0 and both entries survive this
    // call, even if the child ends or stops the parent.
    resume(e);
    if (parent->stopped) return true;   // stopped meanwhile: stay suspended until collected
    if (e.stopped) return false;        // the child ended at once: carry on without waiting
    // Recorded only now, so a child that ended at once did not find its parent among the waiters.
    parent->wait = RoutineWaitKind::Routine;
    parent->waitingFor = e.id;
    return true;
}

void RoutineRunner::resume(RoutineEntry& e) {
    if (e.stopped || e.running) return;
    e.running = true;
    // Reset before the frame runs, since the awaiter it reaches next overwrites it.
    e.wait = RoutineWaitKind::Run;
    e.lastResumeFrame = clock_.frameCount();
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.handle.done()) finish(e);
    // This may free e, so nothing may touch it afterwards.
    if (depth_ == 0) collect();
}

void RoutineRunner::finish(RoutineEntry& e) {
    if (e.stopped) return;
    e.stopped = true;
    garbage_ = true;
    wakeWaitersOf(e.id);
}

void RoutineRunner::wakeWaitersOf(uint64_t id) {
    // Index loop: waking may start new routines, which appends to entries_.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& w = *entries_[i];
        if (!w.stopped && w.wait == RoutineWaitKind::Routine && w.waitingFor == id) {
            w.waitingFor = 0;
            resume(w);
        }
    }
}

// Stops a routine with the chain of children it awaits, then wakes whoever waited for them: with A
// awaiting B awaiting C, stopping B ends B and C and lets A continue.
void RoutineRunner::stop(uint64_t id) {
    RoutineEntry* e = find(id);
    if (!e || e->stopped) return;
    std::vector<uint64_t> stoppedIds;
    // A routine takes the children it awaits down with it.
    for (RoutineEntry* cur = e; cur && !cur->stopped;) {
        cur->stopped = true;
        stoppedIds.push_back(cur->id);
        RoutineEntry* next = nullptr;
        // The parent test spares a routine that is awaited through its RoutineHandle; it runs on.
        if (cur->wait == RoutineWaitKind::Routine)
            for (auto& c : entries_)
                if (c->id == cur->waitingFor && c->parent == cur->id) next = c.get();
        cur = next;
    }
    garbage_ = true;
    // The whole chain is flagged by now, so its members are skipped as waiters. Ids are used
    // because a resumed waiter can lead to a collect that frees entries.
    for (uint64_t s : stoppedIds) wakeWaitersOf(s);
    if (depth_ == 0) collect();
}

void RoutineRunner::stopNamed(const Component& owner, std::string_view name) {
    // Ids are gathered first because stop() can resume waiters, which may change entries_ during
    // the loop.
    std::vector<uint64_t> ids;
    for (auto& e : entries_)
        if (!e->stopped && e->name == name && e->owner.get() == &owner) ids.push_back(e->id);
    for (uint64_t id : ids) stop(id);
}

void RoutineRunner::stopAll(const Component& owner) {
    bool any = false;
    for (auto& e : entries_) {
        if (!e->stopped && e->owner.get() == &owner) {
            e->stopped = true;
            any = true;
        }
    }
    if (!any) return;
    garbage_ = true;
    if (depth_ == 0) collect();
}

void RoutineRunner::stopEverything() {
    for (auto& e : entries_) e->stopped = true;
    garbage_ = true;
    if (depth_ == 0) collect();
}

bool RoutineRunner::isRunning(uint64_t id) const {
    const RoutineEntry* e = find(id);
    return e && !e->stopped;
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; }));
}

std::size_t RoutineRunner::countFor(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](auto& e) { return !e->stopped && e->owner.get() == &owner; }));
}

RoutineEntry* RoutineRunner::find(uint64_t id) const {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

bool RoutineRunner::due(const RoutineEntry& e) const {
    // The frame test makes a routine started in frame 10 wait for frame 11 at the earliest, even
    // after a wait of zero seconds.
    if (e.stopped || e.running || e.lastResumeFrame == clock_.frameCount()) return false;
    switch (e.wait) {
    case RoutineWaitKind::Run: return true;
    case RoutineWaitKind::Scaled: return clock_.scaledNs() >= e.untilNs;
    case RoutineWaitKind::Realtime: return clock_.unscaledNs() >= e.untilNs;
    case RoutineWaitKind::NextFrame: return clock_.frameCount() > e.afterFrame;
    // Not polled: wakeWaitersOf() resumes it.
    case RoutineWaitKind::Routine: return false;
    }
    return false;
}

void RoutineRunner::resumeDue() {
    // Held above 0 so that no nested collect shrinks entries_ under the index loop.
    ++depth_;
    const std::size_t n = entries_.size();  // routines started during this step wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.stopped) continue;
        Component* owner = e.owner.get();
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            // An inactive owner ends the routine for good; activating the object again does not
            // bring it back.
            e.stopped = true;
            garbage_ = true;
            continue;
        }
        if (due(e)) resume(e);
    }
    --depth_;
    collect();
}

void RoutineRunner::collect() {
    if (!garbage_ || depth_ != 0) return;
    garbage_ = false;
    // Dead entries leave entries_ before their frames are destroyed, because destructors of a
    // frame's locals may call back into the runner.
    std::vector<std::unique_ptr<RoutineEntry>> dead;
    auto split = std::stable_partition(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
    std::move(split, entries_.end(), std::back_inserter(dead));
    entries_.erase(split, entries_.end());
    ++depth_;  // destroying a frame may stop more routines; keep them for the next collect
    for (auto& e : dead)
        if (e->handle) e->handle.destroy();
    --depth_;
    if (garbage_) collect();
}

} // namespace gw
