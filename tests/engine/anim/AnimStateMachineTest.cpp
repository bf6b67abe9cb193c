/*
 * Checks the state machine behind the animators, and the parser for the sets it plays, without an
 * engine. A set is parsed from JSON and shared with a machine, which advance moves on by whole
 * nanoseconds. Within advance a state may loop, hand over to its follower, hold its last pose or
 * switch because a bool parameter meets a transition. The parser reports faults as text with file
 * and place, keeps what is usable, and a machine built on a refused set stays empty.
 */
#include "engine/anim/AnimStateMachine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace gw {
namespace {

// One sixtieth of a second, rounded up. 48 of these make 800,000,016 ns, just past 0.8 s; rounded
// down they would fall 32 ns short and the attack would last a 49th frame.
constexpr int64_t kFrameNs = 16'666'667;

// A caller that does not ask for the faults expects none, so a slip in a test's JSON fails there.
// front() is evaluated only when that check fails, so it is never called on an empty list.
std::shared_ptr<AnimStateSet> parseSet(const char* text, std::vector<std::string>* faultsOut = nullptr) {
    auto set = std::make_shared<AnimStateSet>();
    std::vector<std::string> faults;
    set->parse(nlohmann::json::parse(text), "npc.json", faults);
    if (faultsOut) *faultsOut = faults;
    else EXPECT_TRUE(faults.empty()) << faults.front();
    return set;
}

// Covers three endings: Idle and Walk loop, Attack hands over to Idle, and Die has no follower.
// Arms begins with weight 0 and has a state that does not exist on Base.
constexpr const char* kNpc = R"({
  "parameters": { "Attacking": false },
  "layers": [
    { "name": "Base", "default": "Idle", "states": [
      { "name": "Idle", "length": 2.0, "loop": true },
      { "name": "Walk", "length": 1.0, "loop": true },
      { "name": "Attack", "length": 0.8, "loop": false, "next": "Idle" },
      { "name": "Die", "length": 1.5, "loop": false } ] },
    { "name": "Arms", "weight": 0, "states": [ { "name": "Carry", "length": 1, "loop": true } ] }
  ] })";

TEST(AnimStateMachine, NonLoopingStateHandsOverOnceItsLengthHasRun) {
    AnimStateMachine m(parseSet(kNpc));
    EXPECT_EQ(m.currentState(), "Idle");
    ASSERT_TRUE(m.play("Attack"));
    EXPECT_TRUE(m.isInState("Attack"));
    // 0.8 s is 48 frames of 1/60 s: still attacking after 47, idle after the 48th.
    for (int i = 0; i < 47; ++i) m.advance(kFrameNs);
    EXPECT_EQ(m.currentState(), "Attack");
    EXPECT_NEAR(m.normalizedTime(), 47.0f / 48.0f, 1e-4f);
    m.advance(kFrameNs);
    EXPECT_EQ(m.currentState(), "Idle");
}

TEST(AnimStateMachine, AttacksRepeatAtTheRateOfTheStateLength) {
    // An attacker that replays "Attack" as soon as it is no longer in it, for 10 s.
    AnimStateMachine m(parseSet(kNpc));
    int attacks = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The state is tested before the clock moves, so an attack begins on frame 0 and again on
        // frames 48, 96 and so on up to 576. The last one is cut short by the end of the loop.
        if (!m.isInState("Attack")) {
            m.play("Attack");
            ++attacks;
        }
        m.advance(kFrameNs);
    }
    // 48 frames per attack: 600 / 48 = 12.5 -> 13 started.
    EXPECT_EQ(attacks, 13);
}

TEST(AnimStateMachine, FrozenClockHoldsTheStateAndLeftoverTimeCarriesOver) {
    AnimStateMachine m(parseSet(kNpc));
    m.play("Attack");
    // Advancing by zero must not move the state, however often it happens, as in a game that is
    // paused.
    for (int i = 0; i < 1000; ++i) m.advance(0);
    EXPECT_EQ(m.currentState(), "Attack");
    EXPECT_EQ(m.normalizedTime(), 0.0f);
    m.advance(1'000'000'000); // 1 s: 0.8 in Attack, 0.2 into Idle
    EXPECT_EQ(m.currentState(), "Idle");
    EXPECT_EQ(m.timeInStateNs(), 200'000'000);
    // 0.2 s into Idle's 2 s is a tenth. Dropping the leftover at the handover would give 0 here
    // and make long frames slow the animation down.
    EXPECT_NEAR(m.normalizedTime(), 0.1f, 1e-6f);
}

TEST(AnimStateMachine, LoopsWrapAndStatesWithoutFollowerHoldTheLastPose) {
    AnimStateMachine m(parseSet(kNpc));
    m.play("Walk");
    // Two and a half rounds of a 1 s loop: the whole rounds fall away and half of one remains.
    m.advance(2'500'000'000);
    EXPECT_EQ(m.currentState(), "Walk");
    EXPECT_NEAR(m.normalizedTime(), 0.5f, 1e-6f);
    m.play("Die");
    m.advance(10'000'000'000);
    EXPECT_EQ(m.currentState(), "Die");
    // The time stops at the end of the state and does not wrap, though 10 s is far more than its
    // 1.5 s.
    EXPECT_EQ(m.normalizedTime(), 1.0f);
}

TEST(AnimStateMachine, PlayRestartsAndRejectsUnknownNames) {
    AnimStateMachine m(parseSet(kNpc));
    m.play("Attack");
    m.advance(500'000'000);
    m.play("Attack");
    // Playing the state that is already running starts it from the beginning and does not continue
    // at 0.5 s.
    EXPECT_EQ(m.timeInStateNs(), 0);
    EXPECT_FALSE(m.play("Attak"));
    // The set has layers 0 and 1 only, so 5 is refused. A refused call leaves the running state as
    // it was.
    EXPECT_FALSE(m.play("Idle", 5));
    EXPECT_FALSE(m.play("Idle", 1)); // Idle lives on layer 0 only
    EXPECT_EQ(m.currentState(), "Attack");
    EXPECT_TRUE(m.play("Carry", 1));
    EXPECT_EQ(m.currentState(1), "Carry");
    // Asking about a layer that does not exist gives an empty name.
    EXPECT_EQ(m.currentState(7), "");
}

TEST(AnimStateMachine, ParametersAndLayerWeights) {
    AnimStateMachine m(parseSet(kNpc));
    bool exists = false;
    // The return value is false both for a parameter that is off and for one that is unknown; the
    // second argument tells them apart.
    EXPECT_FALSE(m.getBool("Attacking", &exists));
    EXPECT_TRUE(exists);
    EXPECT_TRUE(m.setBool("Attacking", true));
    EXPECT_TRUE(m.getBool("Attacking"));
    // Setting an unknown parameter does not create it, as the read that follows confirms.
    EXPECT_FALSE(m.setBool("Shooting", true));
    EXPECT_FALSE(m.getBool("Shooting", &exists));
    EXPECT_FALSE(exists);

    // Base gives no weight in the set and gets 1, while Arms asks for 0.
    EXPECT_EQ(m.layerWeight(0), 1.0f);
    EXPECT_EQ(m.layerWeight(1), 0.0f);
    EXPECT_TRUE(m.setLayerWeight(1, 1.0f));
    EXPECT_EQ(m.layerWeight(1), 1.0f);
    // Weights are held within 0 and 1: 3 becomes 1, and -2 below becomes 0. Unlike an unknown
    // layer, this is not refused.
    m.setLayerWeight(1, 3.0f);
    EXPECT_EQ(m.layerWeight(1), 1.0f);
    m.setLayerWeight(1, -2.0f);
    EXPECT_EQ(m.layerWeight(1), 0.0f);
    EXPECT_FALSE(m.setLayerWeight(2, 1.0f));
}

TEST(AnimStateMachine, BoolTransitionsSwitchStates) {
    // States given at the top level, without a list of layers, form a single layer 0.
    AnimStateMachine m(parseSet(R"({
      "parameters": { "hidden": true },
      "default": "snowman_hide",
      "states": [
        { "name": "idle", "length": 1, "loop": true, "transitions": [ { "to": "snowman_hide", "when": { "hidden": true } } ] },
        { "name": "snowman_hide", "length": 1, "loop": true, "transitions": [ { "to": "idle", "when": { "hidden": false } } ] } ] })"));
    EXPECT_EQ(m.currentState(), "snowman_hide");
    m.advance(kFrameNs);
    EXPECT_EQ(m.currentState(), "snowman_hide");
    m.setBool("hidden", false);
    // One frame is far less than the state's 1 s length, so the switch comes from the condition
    // and not from the state running out.
    m.advance(kFrameNs);
    EXPECT_EQ(m.currentState(), "idle");
    m.setBool("hidden", true);
    m.advance(kFrameNs);
    EXPECT_EQ(m.currentState(), "snowman_hide");
}

TEST(AnimStateMachine, ZeroLengthRingDoesNotHang) {
    // Both states are over as soon as they are entered, so handing over without a limit would
    // never leave advance. Which of the two it stops in is left open.
    AnimStateMachine m(parseSet(R"({ "states": [
        { "name": "A", "length": 0, "next": "B" }, { "name": "B", "length": 0, "next": "A" } ] })"));
    m.advance(kFrameNs);
    EXPECT_FALSE(m.currentState().empty());
}

TEST(AnimStateSet, FaultsNameTheFileThePlaceAndTheMissingState) {
    std::vector<std::string> faults;
    auto set = parseSet(R"({
      "parameters": { "Attacking": false, "speed": 3 },
      "layers": [ { "default": "Stand", "states": [
        { "name": "Idle", "length": 1, "loop": true },
        { "name": "Attack", "length": 0.8, "next": "Idel" },
        { "length": 1 },
        { "name": "Run", "length": -1, "loop": "yes",
          "transitions": [ { "to": "Sprint" }, { "to": "Idle", "when": { "Jumping": true } } ] },
        { "name": "Idle", "length": 3 } ] } ] })", &faults);
    // The order is part of the check. Faults within a state come first, in file order; references
    // to other states and parameters follow, as they can be judged only when the names are known.
    // Places count entries as written, including the one without a name.
    const std::vector<std::string> expected{
        "npc.json: parameters.speed: expected true or false",
        "npc.json: layers[0].states[2].name: expected a non-empty text",
        "npc.json: layers[0].states[3].length: expected a number of seconds >= 0",
        "npc.json: layers[0].states[3].loop: expected true or false",
        "npc.json: layers[0].states[4].name: state \"Idle\" is listed twice; the second is ignored",
        "npc.json: layers[0].states[1].next: no state named \"Idel\"",
        "npc.json: layers[0].states[3].transitions[0].to: no state named \"Sprint\"",
        "npc.json: layers[0].states[3].transitions[1].when.Jumping: no parameter named \"Jumping\"",
        "npc.json: layers[0].default: no state named \"Stand\"; starting in \"Idle\"",
    };
    EXPECT_EQ(faults, expected);

    // What remains still runs: Attack without a follower holds its last pose.
    AnimStateMachine m(set);
    EXPECT_EQ(m.currentState(), "Idle");
    m.play("Attack");
    // The misspelt follower was dropped, so Attack now ends like Die, and 5 s is well past its 0.8
    // s.
    m.advance(5'000'000'000);
    EXPECT_EQ(m.currentState(), "Attack");
}

TEST(AnimStateSet, UnusableInputIsRefusedWithoutCrashing) {
    struct Case { const char* json; const char* fault; };
    const Case cases[] = {
        {"[]", "x.json: (root): expected an object"},
        {"{}", "x.json: (root): expected \"layers\" or \"states\""},
        {R"({"layers": 3})", "x.json: layers: expected a list of layers"},
        {R"({"layers": [ {"name": "Base"} ]})", "x.json: layers[0].states: expected a list of states"},
        {R"({"states": {"name": "Idle"}})", "x.json: states: expected a list of states"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AnimStateSet set;
        std::vector<std::string> faults;
        EXPECT_FALSE(set.parse(nlohmann::json::parse(c.json), "x.json", faults));
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults.front(), c.fault);
        // Even a refused set can be handed to a machine: it has no state, advancing does nothing
        // and playing returns false.
        AnimStateMachine m(std::make_shared<AnimStateSet>(set));
        m.advance(kFrameNs);
        EXPECT_EQ(m.currentState(), "");
        EXPECT_FALSE(m.play("Idle"));
    }

    AnimStateSet set;
    std::vector<std::string> faults;
    EXPECT_FALSE(set.load("no/such/anim.json", faults));
    // A file that cannot be opened gives this one fault, with the path as it was passed in.
    EXPECT_EQ(faults, std::vector<std::string>{"no/such/anim.json: cannot open the file"});
}

} // namespace
} // namespace gw
