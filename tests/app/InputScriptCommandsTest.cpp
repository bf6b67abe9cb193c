/*
 * Feeds short input scripts to a ScriptDriver and checks what the input actions, event router,
 * clock, screen size and random generator report. The run helper alternates between the driver,
 * which executes commands until it wants frames, and the engine, which plays them. A probe
 * component samples the actions in its Update, so key timing is judged as game code sees it. The
 * recording test closes the circle: events become commands, and the commands must produce the same
 * events.
 */
#include "app/InputRecorder.h"
#include "app/ScriptDriver.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/UIService.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"
#include "engine/time/Random.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw::test {

// What the input service says during each frame's Update.
class InputProbe : public Component {
    GW_COMPONENT(InputProbe, Component)
public:
    static void describe(TypeBuilder<InputProbe>&) {}
    std::vector<std::string> frames;

protected:
    void Update() override {
        InputActions& input = Engine::current().service<InputActions>();
        std::string seen;
        // The fixed order of this list, with "forward" last, makes the text independent of the
        // order of the presses. "!" marks an action reported as pressed in this frame, not merely
        // held.
        for (const char* action : {"jump", "back", "crouch"})
            if (input.held(action)) seen += std::string(seen.empty() ? "" : "+") + action + (input.pressed(action) ? "!" : "");
        if (input.move().y > 0.5f) seen += seen.empty() ? "forward" : "+forward";
        // Adds one entry per Update, "-" when nothing is held, so the index in the list tells the
        // frame.
        frames.push_back(seen.empty() ? "-" : seen);
    }
};
GW_REGISTER_COMPONENT(InputProbe)

namespace {

class InputScriptCommandsTest : public EngineTest {
protected:
    // Runs the script to its end; returns the failure text ("" when it passed).
    std::string run(const std::string& text) {
        // The driver is new for each call but the engine is the fixture's, so effects on the
        // engine carry over from one run to the next in a test.
        ScriptDriver driver(engine);
        if (!driver.load("input.gws", text)) return driver.failure();
        while (true) {
            int64_t frames = 0;
            if (!driver.runUntilFrames(frames)) return driver.failure();
            // The step is asked for again before each frame; without a positive one from the
            // script, the headless default applies.
            for (int64_t i = 0; i < frames; ++i) engine.frame(driver.frameStepNs() > 0 ? driver.frameStepNs() : kHeadlessFrameNs);
            // The loop ends on a pass that is finished and wanted no frames, so the driver is
            // asked once more after the last frames have been played.
            if (driver.finished() && frames == 0) return "";
        }
    }
};

TEST_F(InputScriptCommandsTest, KeyIsDownForOneFrameAndHoldForItsSeconds) {
    // The probe joins the scene before the script runs, so its first entry belongs to the script's
    // first frame.
    auto* probe = engine.scenes().createObject("Probe")->AddComponent<InputProbe>();
    ASSERT_EQ(run("key Space\n"
                  "frames 2\n"
                  "key Escape\n"
                  "key jump\n"
                  "frames 1\n"
                  "hold W 0.05\n"      // three frames of 1/60 s
                  "hold crouch 0\n"    // at least the next frame
                  "frames 5\n"),
              "");
    // Eight entries for 2 + 1 + 5 frames. Escape and jump have no frame between them and share the
    // third; W lasts 0.05 x 60 = 3 frames, and crouch shows in the first of these.
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"jump!", "-", "jump!+back!", "crouch!+forward", "forward", "forward", "-", "-"}));
}

// A key bound to two actions holds both: the up arrow walks forward and moves the UI's focus.
TEST_F(InputScriptCommandsTest, KeyOfSeveralActionsPressesThemAll) {
    // The script requests no frames, so the press shows in the first frame played by hand below
    // and is gone in the second.
    ASSERT_EQ(run("key Up\n"), "");
    InputActions& input = engine.service<InputActions>();
    engine.frame();
    EXPECT_TRUE(input.held("ui_up"));
    EXPECT_GT(input.move().y, 0.5f);
    engine.frame();
    EXPECT_FALSE(input.held("ui_up"));
}

TEST_F(InputScriptCommandsTest, UnknownKeysAndBadDurationsStopTheScript) {
    EXPECT_NE(run("key Hyperspace\n").find("input.gws:1"), std::string::npos);
    EXPECT_NE(run("hold W soon\n").find("seconds"), std::string::npos);
    EXPECT_NE(run("hold W -1\n").find("seconds"), std::string::npos);
}

// A recording is the device commands: each event written reads back as the same event.
TEST_F(InputScriptCommandsTest, RecordedEventsReadBackAsTheSameEvents) {
    // The values strain the text form: fractions, a key name that is itself a quote, one with a
    // space, and a float that needs many digits to come back equal.
    const InputEvent events[] = {
        InputEvent::mouseMotion({700.5f, 360.f}, {60.5f, -0.25f}),
        InputEvent::mouseButton(1, true, {640, 360}),
        InputEvent::mouseButton(2, false, {12, 700}),
        InputEvent::mouseWheel(-1.f),
        InputEvent::key("Left Shift", true),
        InputEvent::key("\"", false),
        InputEvent::padButton("Pad RightShoulder", true),
        InputEvent::padAxis(PadAxis::LeftY, -0.123456789f),
        InputEvent::padAxis(PadAxis::RightTrigger, 1.f),
        InputEvent::touch(TouchPhase::Move, 3, {1000.33f, 20.f}),
    };
    std::vector<InputEvent> seen;
    engine.service<InputRouter>().onEvent = [&](const InputEvent& e) { seen.push_back(e); };
    std::string script;
    for (const InputEvent& e : events) script += InputRecorder::commandFor(e) + "\n";
    ASSERT_EQ(run(script), "") << script;
    // Stops here on a different count, as the loop below indexes both lists with the same number.
    ASSERT_EQ(seen.size(), std::size(events)) << script;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(InputRecorder::commandFor(events[i]));
        EXPECT_EQ(seen[i].kind, events[i].kind);
        EXPECT_EQ(seen[i].down, events[i].down);
        EXPECT_EQ(seen[i].position, events[i].position);
        EXPECT_EQ(seen[i].delta, events[i].delta);
        EXPECT_EQ(seen[i].name, events[i].name);
        EXPECT_EQ(seen[i].value, events[i].value);
        EXPECT_EQ(seen[i].finger, events[i].finger);
    }
}

TEST_F(InputScriptCommandsTest, ReplayCommandsSetTheSeedTheScreenAndTheFrameSteps) {
    ASSERT_EQ(run("seed 99\nscreen 960 540\nstep 20000000 3\nstep 5000000\n"), "");
    // Three frames of 20 ms and one of 5 ms: 4 frames, 60 + 5 = 65 ms.
    EXPECT_EQ(engine.clock().frameCount(), 4);
    EXPECT_EQ(engine.clock().scaledNs(), 65'000'000) << "frames of the recorded steps";
    EXPECT_EQ(engine.service<UIService>().screenSize(), glm::vec2(960, 540));
    // Drawn after the four frames above, while the second draw directly follows its seed; the two
    // agree only if those frames draw no numbers themselves.
    const int first = Random::Range(0, 1 << 30);
    ASSERT_EQ(run("seed 99\n"), "");
    EXPECT_EQ(Random::Range(0, 1 << 30), first) << "the same seed draws the same numbers";
    for (const char* bad : {"step 0\n", "step 5 0\n", "screen 10 10\n", "seed x\n", "mouse jump 1 2\n", "touch down a 1 2\n",
                            "pad axis leftx 2\n"})
        EXPECT_NE(run(bad).find("input.gws:1"), std::string::npos) << bad;
}

} // namespace
} // namespace gw::test
