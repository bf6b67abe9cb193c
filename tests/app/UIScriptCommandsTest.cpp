/*
 * Runs script lines that work UI controls on a small canvas and compares the result: an empty
 * string for success, otherwise a message that begins with the script's name and line number. One
 * driver serves a whole test, and each call to run loads new text into it. Both buttons write to
 * the same label, so the label's text tells whether a click took effect.
 */
#include "app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace gw {
namespace {

class UIScriptCommandsTest : public test::EngineTest {
protected:
    UIScriptCommandsTest() : driver(engine) {
        loadScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Label", "components": [{"type": "Text", "text": "idle"}]},
            {"name": "Go", "components": [{"type": "Button", "interactable": false,
              "onClick": [{"target": "@/Canvas/Label", "method": "Text.SetText", "args": ["went"]}]}]},
            {"name": "Ready", "components": [{"type": "Button",
              "onClick": [{"target": "@/Canvas/Label", "method": "SetText", "args": ["ready"]}]}]}]}]})");
    }
    std::string run(const std::string& text) {
        if (!driver.load("t.gws", text)) return driver.failure();
        int64_t n = 0;
        return driver.runUntilFrames(n) ? std::string() : driver.failure();
    }
    ScriptDriver driver;
};

TEST_F(UIScriptCommandsTest, BadLinesStopTheRunWithTheirPlace) {
    // The toggle and slide rows with a bad value name an object that has neither control, yet they
    // expect the value error, so the value is checked before the component is looked up.
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"click /Canvas/Label", "t.gws:1: /Canvas/Label has no Button"},
        {"\ntoggle /Canvas/Go on", "t.gws:2: /Canvas/Go has no Toggle"},
        {"toggle /Canvas/Go maybe", "t.gws:1: toggle: expected on or off, got 'maybe'"},
        {"slide /Canvas/Go x1", "t.gws:1: slide: expected a number, got 'x1'"},
        {"slide /Canvas/Go 3", "t.gws:1: /Canvas/Go has no Slider"},
        {"click /Canvas/Nobody", "t.gws:1: "},
        {"click", "t.gws:1: 'click' takes 1 argument(s), got 0"},
    };
    for (const Case& c : cases) {
        const std::string failure = run(c.script);
        // rfind from position 0 can match at the very start alone, so this is a prefix test.
        EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << c.script << " -> " << failure;
    }
}

TEST_F(UIScriptCommandsTest, ClickOnAButtonATapCannotReachDoesNothing) {
    // A click without effect does not fail the script: the expect line after it still runs, and
    // the reason goes to the log.
    EXPECT_EQ(run("click /Canvas/Go\nexpect /Canvas/Label.text == idle"), "");
    EXPECT_TRUE(engine.log().containsFragment("script click /Canvas/Go: nothing happened, button /Canvas/Go is not interactable"));
    EXPECT_EQ(run("click /Canvas/Ready\nexpect /Canvas/Label.text == ready"), "");
}

} // namespace
} // namespace gw
