/*
 * Tests the script language itself: splitting lines into words, finding objects, calling methods
 * with typed arguments, checking fields and preferences, waiting, and the wording of failures. A
 * small Probe component gives the scripts methods and fields to work on, and its described names
 * are what they refer to. The fixture loads one scene and keeps one driver, so several scripts run
 * in turn on the same objects within a test. The run helper plays the frames the driver asks for
 * and returns its failure text, empty on success.
 */
#include "app/ScriptDriver.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "support/TestEngine.h"

namespace gw {
namespace {

class Probe : public Component {
    GW_COMPONENT(Probe, Component)
public:
    static void describe(TypeBuilder<Probe>& t) {
        t.field("text", &Probe::text)
            .field("count", &Probe::count)
            .method("Set", &Probe::Set)
            .method("Move", &Probe::Move)
            .method("Aim", &Probe::Aim)
            .method("Freeze", &Probe::Freeze)
            .method("Later", &Probe::Later)
            .method("Bump", &Probe::Bump);
    }
    std::string text;
    int count = 0;
    // One parameter each of text, whole number and truth value. A false flag clears the text, so a
    // wrongly converted third argument shows in the result too.
    void Set(std::string t, int n, bool b) {
        text = b ? t : "";
        count = n;
    }
    void Move(glm::vec3 to) { transform().setPosition(to); }
    // Stores the name of the object received, which lets a script check that a path argument was
    // resolved to the right object.
    void Aim(GameObject* at) { text = at ? at->name() : "none"; }
    void Freeze() { Time::setTimeScale(0.f); }
    // Schedules Bump one second ahead in scaled time, so it stays pending while Freeze holds the
    // time scale at 0.
    void Later() { Invoke("Bump", 1.f); }
    void Bump() { ++count; }
};
GW_REGISTER_COMPONENT(Probe)

class ScriptDriverTest : public test::EngineTest {
protected:
    ScriptDriverTest() : driver(engine) {
        // The type has to be registered before the scene loads, since the JSON below asks for
        // "Probe" by name.
        engine.classes().add<Probe>();
        loadScene(R"({"objects": [
            {"name": "Box", "components": [{"type": "Probe"}], "children": [{"name": "Lid", "active": false}]},
            {"name": "Twin", "components": [{"type": "Probe", "text": "first"}]},
            {"name": "Twin", "components": [{"type": "Probe", "text": "second"}]},
            {"name": "Odd Name"}]})");
        // Collects printed text in a list, where the print test can read it.
        driver.output = [this](const std::string& s) { printed.push_back(s); };
    }
    // Runs the whole script, frames included; the failure text, or empty on success.
    std::string run(const std::string& text) {
        // The same driver is loaded again for each script, and its line numbers start again at 1
        // even after a script that failed.
        if (!driver.load("t.gws", text)) return driver.failure();
        for (;;) {
            int64_t n = 0;
            if (!driver.runUntilFrames(n)) return driver.failure();
            engine.runFrames(static_cast<int>(n));
            if (driver.finished() && n == 0) return {};
        }
    }
    ScriptDriver driver;
    std::vector<std::string> printed;
};

TEST_F(ScriptDriverTest, TokenizesQuotesEscapesAndComments) {
    std::vector<std::string> w;
    std::string e;
    ASSERT_TRUE(ScriptDriver::tokenize(R"(call "/Odd Name" Probe.Set "say \"hi\"" 3 true  # trailing)", w, e));
    // Six words: quotes hold "/Odd Name" together, the escaped quotes stay inside their word, and
    // the trailing comment is dropped.
    EXPECT_EQ(w, (std::vector<std::string>{"call", "/Odd Name", "Probe.Set", "say \"hi\"", "3", "true"}));
    EXPECT_FALSE(ScriptDriver::tokenize(R"(expect "/Box.text == x)", w, e));
}

TEST_F(ScriptDriverTest, CallsWithTypedArgumentsAndChecksFields) {
    // Covers the ways to name things: with or without the leading slash, a field with or without
    // its component, and an index among objects of the same name counted from 0, so Twin[1] is the
    // second.
    EXPECT_EQ(run(R"(
        call /Box Probe.Set "two words" 7 true
        expect /Box.text == "two words"
        expect Box.Probe.count == 7
        call /Box Probe.Move 1,2.5,-3
        call /Box Probe.Aim "/Odd Name"
        expect /Box.text == "Odd Name"
        expect Twin[1].text == second
        expect active Twin[0]
        expect inactive /Box/Lid
        expect scene Test
    )"), "");
    EXPECT_FLOAT_EQ(object("Box")->transform().position().y, 2.5f);
}

TEST_F(ScriptDriverTest, WaitIsRealTimeAndPassesWhileFrozen) {
    // Two real seconds pass with the time scale at 0, so the call due after one scaled second has
    // not happened yet.
    EXPECT_EQ(run("call /Box Probe.Later\ncall /Box Probe.Freeze\nwait 2\nexpect /Box.count == 0\n"), "");
    // 2 seconds at 60 frames each give 120 frames; the calls themselves take none.
    EXPECT_EQ(Time::frameCount(), 120);
    Time::setTimeScale(1.f);
    // With time running again the pending call gets its one second, and the count goes from 0 to
    // 1.
    EXPECT_EQ(run("wait 1\nexpect /Box.count == 1\n"), "");
}

TEST_F(ScriptDriverTest, PrefsSetAndExpected) {
    // The stored 0.5 is accepted for 0.50001, so floats are compared with a small tolerance and
    // not digit by digit.
    EXPECT_EQ(run("pref set TotalDoller int 500\npref set sensivity float 0.5\nexpect pref TotalDoller == 500\n"
                  "expect pref sensivity == 0.50001\n"),
              "");
    EXPECT_EQ(Prefs::GetInt("TotalDoller"), 500);
}

struct Failure {
    const char* script;
    // A part of the message, not the whole of it, so some cases leave out the file and line.
    const char* expected;
};

TEST_F(ScriptDriverTest, FailuresNameFileLineAndWhatDiffered) {
    // The cases share one scene. None of the calls gets as far as running its method, which is why
    // /Box.count still reads 0 when a later case expects 3.
    const Failure cases[] = {
        {"frames 1\nfly away\n", "t.gws:2: unknown command 'fly'"},
        {"frames x\n", "t.gws:1: frames: expected a whole number"},
        {"frames\n", "t.gws:1: 'frames' takes 1 argument(s), got 0"},
        {"call /Nobody Probe.Set a 1 true\n", "t.gws:1: no root object 'Nobody'"},
        {"call /Box/Ghost Probe.Set a 1 true\n", "t.gws:1: '/Box' has no child 'Ghost'"},
        {"call /Box Nope.Set\n", "t.gws:1: unknown type 'Nope'"},
        {"call /Box Probe.Fly\n", "t.gws:1: Probe has no method 'Fly'"},
        {"call /Box Probe.Set a\n", "t.gws:1: Set(text, int, bool) takes 3 argument(s), got 1"},
        {"call /Box Probe.Set a one true\n", "t.gws:1: Set(text, int, bool): argument 2: 'one' is not a int"},
        {"call /Box Probe.Move 1,2\n", "is not an x,y,z vector"},
        {"\n\nexpect /Box.count == 3\n", "t.gws:3: expected /Box.count == \"3\", got 0"},
        {"expect pref Missing == 1\n", "but it is not stored"},
        {"expect scene Menu\n", "expected scene Menu, the active scene is Test"},
        {"expect active /Box/Lid\n", "expected /Box/Lid to be active: it is inactive"},
        {"expect Twin[5].text == x\n", "only 2 active object(s) named 'Twin'"},
        {"pref set K str 1\n", "the kind is int or float"},
        {"pref set K int 9999999999\n", "is not a 32-bit integer"},
        {"load Nowhere\n", "Nowhere.json: cannot open the file"},
        {"expect \"/Box.text == x\n", "t.gws:1: a quote is not closed"},
    };
    for (const Failure& f : cases) {
        std::string got = run(f.script);
        EXPECT_NE(got.find(f.expected), std::string::npos) << "script: " << f.script << "\ngot: " << got;
    }
}

TEST_F(ScriptDriverTest, PrintShowsTheObjectAndItsFields) {
    EXPECT_EQ(run("print Twin[1]\n"), "");
    // One print command gives one piece of output, whatever the number of fields; the text
    // "second" shows that the index chose the right twin.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("\"text\":\"second\""), std::string::npos) << printed[0];
}

}  // namespace
}  // namespace gw
