/*
 * Starts coroutines on a component and checks on which frame each one resumes, and what ends it
 * early. Every routine writes a label through mark(), which also stores the current frame; the
 * tests then read the order from log and the timing from frameOf(). A routine runs at once up to
 * its first wait, and from there engine frames drive it until it returns, is stopped, or its
 * object is deactivated or destroyed.
 */
#include "engine/core/TypeBuilder.h"
#include "support/TestEngine.h"

namespace gw {
namespace {

class Runner : public Component {
    GW_COMPONENT(Runner, Component)
public:
    static void describe(TypeBuilder<Runner>& t) { t.method("Loop", &Runner::Loop); }
    std::vector<std::string> log;
    // Gives the frame of the first entry with this label, or -1 if it was not logged. It reads
    // marks at the index found in log, so the two vectors must grow together, which mark() sees
    // to.
    int64_t frameOf(const std::string& what) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == what) return marks[i];
        return -1;
    }
    std::vector<int64_t> marks;
    void mark(std::string s) {
        log.push_back(std::move(s));
        marks.push_back(Time::frameCount());
    }

    Routine Scaled(float s) {
        mark("scaled.start");
        co_await WaitForSeconds{s};
        mark("scaled.end");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime{s};
        mark("real.end");
    }
    Routine Child() {
        mark("child.start");
        co_await WaitForSeconds{0.5f};
        mark("child.end");
    }
    Routine Parent() {
        mark("parent.start");
        co_await Child();
        mark("parent.after");
    }
    Routine Instant() {
        mark("instant");
        co_return;
    }
    Routine ParentOfInstant() {
        co_await Instant();
        mark("parent.sameframe");
    }
    // Has no end of its own. It waits before its first mark, so starting it logs nothing and each
    // later frame logs one "loop".
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            mark("loop");
        }
    }
    // The stop comes from inside the running step. That step still goes on to the next co_await,
    // and the routine is not resumed after it.
    Routine StopsItself() {
        mark("self.before");
        StopAllCoroutines();
        co_await NextFrame{};
        mark("self.after");
    }
    // Deactivates its own object in the middle of a step: the label after SetActive is still
    // logged, the one after the next wait is not.
    Routine Hides() {
        co_await NextFrame{};
        gameObject()->SetActive(false);
        mark("hide.same-step");
        co_await NextFrame{};
        mark("hide.never");
    }
};
GW_REGISTER_COMPONENT(Runner)

class RoutineTest : public test::EngineTest {
protected:
    RoutineTest() {
        engine.classes().add<Runner>();
        r = engine.scenes().createObject("R")->AddComponent<Runner>();
        // One frame runs first, so start is the frame the tests count from and need not be zero.
        frames(1);
        start = Time::frameCount();
    }
    Runner* r;
    int64_t start = 0;
};

TEST_F(RoutineTest, ScaledAndRealWaitsUnderTimeScaleZero) {
    r->StartCoroutine(r->Scaled(2.f));
    r->StartCoroutine(r->Real(2.f));
    Time::setTimeScale(0.f);
    frames(120);
    EXPECT_EQ(r->frameOf("real.end") - start, 120);
    EXPECT_EQ(r->frameOf("scaled.end"), -1);
    Time::setTimeScale(1.f);
    frames(120);
    // 120 frozen frames plus the 120 frames that 2 s of scaled time takes.
    EXPECT_EQ(r->frameOf("scaled.end") - start, 240);
}

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
    r->StartCoroutine(r->Scaled(1.f));
    EXPECT_EQ(r->log, std::vector<std::string>{"scaled.start"});
}

TEST_F(RoutineTest, AwaitingARoutineResumesWhenItEnds) {
    r->StartCoroutine(r->Parent());
    frames(30);
    EXPECT_EQ(r->frameOf("child.end") - start, 30);
    // The parent goes on in the same frame in which the child ends, so awaiting a routine adds no
    // frame of delay.
    EXPECT_EQ(r->frameOf("parent.after"), r->frameOf("child.end"));
}

TEST_F(RoutineTest, AwaitingAnInstantRoutineDoesNotSuspend) {
    r->StartCoroutine(r->ParentOfInstant());
    EXPECT_EQ(r->log, (std::vector<std::string>{"instant", "parent.sameframe"}));
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineIsStopped) {
    RoutineHandle loop = r->StartCoroutine("loop", r->Loop());
    struct Waiter {
        // The runner and the handle are passed as parameters because a coroutine keeps its own
        // copies of those. Captures of a lambda stay in the lambda object and could be gone by the
        // time the routine resumes.
        static Routine wait(Runner* self, RoutineHandle h) {
            co_await h;
            self->mark("waiter.resumed");
        }
    };
    r->StartCoroutine(Waiter::wait(r, loop));
    frames(3);
    EXPECT_EQ(r->frameOf("waiter.resumed"), -1);
    r->StopCoroutine("loop");
    // No frame runs between the stop and this check: StopCoroutine itself resumes the waiter,
    // which then ends, so the count below is zero.
    EXPECT_NE(r->frameOf("waiter.resumed"), -1);
    EXPECT_EQ(engine.routines().countFor(*r), 0u);
}

TEST_F(RoutineTest, StopByNameAndStopAll) {
    r->StartCoroutine("a", r->Loop());
    r->StartCoroutine("b", r->Loop());
    frames(2);
    EXPECT_EQ(engine.routines().countFor(*r), 2u);
    r->StopCoroutine("a");
    EXPECT_EQ(engine.routines().countFor(*r), 1u);
    r->StopAllCoroutines();
    EXPECT_EQ(engine.routines().countFor(*r), 0u);
    const auto loops = std::count(r->log.begin(), r->log.end(), "loop");
    frames(5);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "loop"), loops);
}

TEST_F(RoutineTest, RoutineMethodStartsByName) {
    EXPECT_TRUE(r->StartCoroutine(std::string_view("Loop")));
    frames(2);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "loop"), 2);
    // A routine started by its method's name is stopped by that same name.
    r->StopCoroutine("Loop");
    EXPECT_EQ(engine.routines().countFor(*r), 0u);
}

TEST_F(RoutineTest, StoppingItselfFinishesTheStepSafely) {
    r->StartCoroutine(r->StopsItself());
    frames(3);
    EXPECT_EQ(r->log, std::vector<std::string>{"self.before"});
}

TEST_F(RoutineTest, DeactivationDestroysRoutinesAndTheyNeverResume) {
    r->StartCoroutine(r->Hides());
    r->StartCoroutine(r->Loop());
    frames(3);
    EXPECT_NE(r->frameOf("hide.same-step"), -1);
    EXPECT_EQ(r->frameOf("hide.never"), -1);
    EXPECT_EQ(engine.routines().countFor(*r), 0u);
    // Activating the object again does not bring back routines that were destroyed when it was
    // deactivated.
    r->gameObject()->SetActive(true);
    frames(3);
    EXPECT_EQ(r->frameOf("hide.never"), -1);
}

TEST_F(RoutineTest, RoutineOfADestroyedObjectIsDestroyedUnresumed) {
    r->StartCoroutine(r->Scaled(0.1f));
    Ref<Runner> ref(r);
    Destroy(r->gameObject());
    // The wait was six frames long, so 30 frames leave ample time for a wrong resume.
    frames(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(r->Loop()));
    EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
}  // namespace gw
