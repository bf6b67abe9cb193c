#include "app/ScriptDriver.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputActions.h"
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
        for (const char* action : {"jump", "back", "crouch"})
            if (input.held(action)) seen += std::string(seen.empty() ? "" : "+") + action + (input.pressed(action) ? "!" : "");
        if (input.move().y > 0.5f) seen += seen.empty() ? "forward" : "+forward";
        frames.push_back(seen.empty() ? "-" : seen);
    }
};
GW_REGISTER_COMPONENT(InputProbe)

namespace {

class InputScriptCommandsTest : public EngineTest {
protected:
    // Runs the script to its end; returns the failure text ("" when it passed).
    std::string run(const std::string& text) {
        ScriptDriver driver(engine);
        if (!driver.load("input.gws", text)) return driver.failure();
        while (true) {
            int64_t frames = 0;
            if (!driver.runUntilFrames(frames)) return driver.failure();
            for (int64_t i = 0; i < frames; ++i) engine.frame();
            if (driver.finished() && frames == 0) return "";
        }
    }
};

TEST_F(InputScriptCommandsTest, KeyIsDownForOneFrameAndHoldForItsSeconds) {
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
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"jump!", "-", "jump!+back!", "crouch!+forward", "forward", "forward", "-", "-"}));
}

// A key bound to two actions holds both: the up arrow walks forward and moves the UI's focus.
TEST_F(InputScriptCommandsTest, KeyOfSeveralActionsPressesThemAll) {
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

} // namespace
} // namespace gw::test
