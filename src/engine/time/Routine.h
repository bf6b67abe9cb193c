#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   Routine Spawner::Loop() {
//       while (true) {
//           co_await WaitForSeconds{3.f};          // scaled time: stops while timeScale is 0
//           co_await WaitForSecondsRealtime{1.f};  // real time: runs on while frozen
//           co_await NextFrame{};
//           co_await Other();                      // runs Other to its end (or stop) first
//       }
//   }
//   StartCoroutine(Loop());  or  StartCoroutine("loop", Loop());
//
// StartCoroutine runs the routine at once up to its first wait. Waiting routines resume in
// the routine step of the frame (after Update). A routine is destroyed, never resumed, when
// its component's object is deactivated or destroyed, on StopCoroutine / StopAllCoroutines,
// and when the engine goes. Stopping is safe from inside any routine: the frame is destroyed
// only once nothing of it is running. A routine never resumes twice in one frame.

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>

namespace gw {

class Component;
class RoutineRunner;
struct RoutineEntry;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;  // set when the runner takes the routine

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }  // no exceptions in frame code
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();  // a routine never handed to the runner is destroyed unrun

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { Handle h = h_; h_ = {}; return h; }

    // co_await on a Routine runs it as a child of the awaiting routine.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    Handle h_;
};

// Identifies a started routine; empty when the start was refused.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    // co_await on a handle waits until that routine ends or is stopped.
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled time (none at all while timeScale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real (unscaled) time; runs on while the game is frozen.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace gw
