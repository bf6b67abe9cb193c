/*
 * Schedules methods of a small component by name and runs engine frames to see when, how often and
 * whether they are called. The component counts its calls and notes the frame of each Tick, and
 * the tests compare these with delays turned into frames at 60 per second. Freezing, cancelling
 * and destroying are each tried while a call is still waiting.
 */
#include "engine/core/TypeBuilder.h"
#include "support/TestEngine.h"

namespace gw {
namespace {

class Counter : public Component {
    GW_COMPONENT(Counter, Component)
public:
    static void describe(TypeBuilder<Counter>& t) {
        // Invoke and CallMethod find a method by the string given here, so a method left out of
        // this list cannot be called by name.
        t.method("Tick", &Counter::Tick).method("StopTicking", &Counter::StopTicking).method("Add", &Counter::Add);
    }
    int ticks = 0;
    std::vector<int64_t> frames;
    void Tick() {
        ++ticks;
        frames.push_back(Time::frameCount());
    }
    void StopTicking() { CancelInvoke("Tick"); }
    void Add(int n) { ticks += n; }
};
GW_REGISTER_COMPONENT(Counter)

class DelayedCallTest : public test::EngineTest {
protected:
    DelayedCallTest() {
        engine.classes().add<Counter>();
        counter = engine.scenes().createObject("C")->AddComponent<Counter>();
    }
    Counter* counter;
};

TEST_F(DelayedCallTest, TwoSecondDelayFromFrameZeroFiresOnFrame120) {
    const int64_t start = Time::frameCount();
    counter->Invoke("Tick", 2.f);
    frames(119);
    EXPECT_EQ(counter->ticks, 0);
    frames(1);
    ASSERT_EQ(counter->ticks, 1);
    EXPECT_EQ(counter->frames[0] - start, 120);
}

TEST_F(DelayedCallTest, EachInvokeSchedulesOneMoreCall) {
    counter->Invoke("Tick", 0.5f);
    counter->Invoke("Tick", 0.5f);
    // 0.5 s is 30 frames; the 31st is slack. A second Invoke of the same name adds a call and does
    // not replace the first.
    frames(31);
    EXPECT_EQ(counter->ticks, 2);
}

TEST_F(DelayedCallTest, ScaledDelayWaitsWhileFrozen) {
    counter->Invoke("Tick", 0.1f);
    Time::setTimeScale(0.f);
    frames(600);
    EXPECT_EQ(counter->ticks, 0);
    Time::setTimeScale(1.f);
    // The 600 frozen frames count for nothing: the full 0.1 s, six frames, is still to run.
    frames(7);
    EXPECT_EQ(counter->ticks, 1);
}

TEST_F(DelayedCallTest, RepeatingCallsAndCancel) {
    counter->InvokeRepeating("Tick", 0.1f, 1.f);
    EXPECT_TRUE(counter->IsInvoking("Tick"));
    frames(6);  // 0.1 s
    EXPECT_EQ(counter->ticks, 1);
    frames(60);
    EXPECT_EQ(counter->ticks, 2);
    counter->CancelInvoke("Tick");
    EXPECT_FALSE(counter->IsInvoking("Tick"));
    frames(300);
    EXPECT_EQ(counter->ticks, 2);
}

TEST_F(DelayedCallTest, CancelFromInsideAnotherCall) {
    counter->InvokeRepeating("Tick", 0.f, 0.5f);
    // The cancel at 1.2 s falls between the ticks due at 1.0 and 1.5 s, so three of them get
    // through in the 3 s run.
    counter->Invoke("StopTicking", 1.2f);
    frames(180);
    EXPECT_EQ(counter->ticks, 3);  // at 0, 0.5 and 1.0 s
}

TEST_F(DelayedCallTest, UnknownOrParameterisedMethodIsLoggedAndSkipped) {
    counter->Invoke("Nope", 0.f);
    counter->Invoke("Add", 0.f);  // Add takes an int: not callable by a plain Invoke
    EXPECT_FALSE(counter->IsInvoking());
    EXPECT_TRUE(engine.log().containsFragment("has no method 'Nope'"));
    frames(2);
    EXPECT_EQ(counter->ticks, 0);
}

TEST_F(DelayedCallTest, CallsToADestroyedComponentAreDropped) {
    counter->Invoke("Tick", 0.5f);
    Destroy(counter->gameObject());
    // The call was due on frame 30, so 60 frames would show it if it had outlived its component.
    frames(60);
    EXPECT_EQ(engine.scheduler().pending(), 0u);
}

TEST_F(DelayedCallTest, CallByNameWithArguments) {
    std::vector<Value> args{Value(5)};
    EXPECT_TRUE(counter->CallMethod("Add", args));
    EXPECT_EQ(counter->ticks, 5);
    std::vector<Value> wrong{Value("five")};
    EXPECT_FALSE(counter->CallMethod("Add", wrong));
    EXPECT_TRUE(engine.log().containsFragment("argument 1 must be int"));
}

}  // namespace
}  // namespace gw
