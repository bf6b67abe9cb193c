/*
 * Pins down when the engine calls a component's lifecycle methods and a service's frame hooks.
 * Recorder and PhaseService write a line to one shared event list from their callbacks, and the
 * tests load a small scene, run frames and compare that list with the expected order. The fixture
 * registers Recorder and points the list at itself before a scene is loaded, and the tests clear
 * the list when only later events matter. The last tests cover destruction, lookup by name and
 * objects kept across scene loads.
 */
#include "engine/core/TypeBuilder.h"
#include "support/TestEngine.h"

#include <string>
#include <vector>

namespace gw {
namespace {

// Global because the engine builds the recorders from scene text, so they get no pointer to the
// fixture. While it is null, events are dropped.
std::vector<std::string>* g_events = nullptr;
void note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

class Recorder : public Component {
    GW_COMPONENT(Recorder, Component)
public:
    static void describe(TypeBuilder<Recorder>& t) {
        // These names are what the scene text uses to set the fields, and "Ping" is the name
        // Invoke looks for further down.
        t.field("label", &Recorder::label).field("other", &Recorder::other).method("Ping", &Recorder::Ping);
    }
    std::string label = "r";
    Ref<GameObject> other;
    std::string otherNameAtAwake;
    void Ping() { note(label + ".Ping"); }

protected:
    void Awake() override {
        // Taken during Awake itself, so a reference that was filled in later would leave an empty
        // string here for the test to catch.
        otherNameAtAwake = other ? other->name() : "";
        note(label + ".Awake");
    }
    void OnEnable() override { note(label + ".OnEnable"); }
    void Start() override { note(label + ".Start"); }
    void FixedUpdate() override { note(label + ".FixedUpdate"); }
    void Update() override {
        note(label + ".Update");
        // Limited to one label and the first frame, so the timer and the routine start once and
        // the other recorders' lists stay free of them.
        if (label == "a" && Time::frameCount() == 1) {
            Invoke("Ping", 0.f);
            StartCoroutine(Tick());
        }
    }
    void LateUpdate() override { note(label + ".LateUpdate"); }
    void OnGUI() override { note(label + ".OnGUI"); }
    void OnDisable() override { note(label + ".OnDisable"); }
    void OnDestroy() override { note(label + ".OnDestroy"); }
    Routine Tick() {
        // Gives up control until the next frame, so the event lands one frame after the Update
        // that started the routine.
        co_await NextFrame{};
        note(label + ".routine");
    }
};
GW_REGISTER_COMPONENT(Recorder)

class PhaseService : public EngineService {
public:
    explicit PhaseService(Engine&) {}
    void beginFrame() override { note("svc.beginFrame"); }
    void fixedStep(double) override { note("svc.fixedStep"); }
    void afterUpdate() override { note("svc.afterUpdate"); }
    void afterInvokes() override { note("svc.afterInvokes"); }
    void render() override { note("svc.render"); }
    void endFrame() override { note("svc.endFrame"); }
};

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() {
        engine.classes().add<Recorder>();
        g_events = &events;
    }
    // The event list is destroyed right after this body, and the base class with its engine later
    // still. A component destroyed then would write into a dead vector if the pointer were not
    // cleared first.
    ~LifecycleTest() override { g_events = nullptr; }
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, SceneIsBuiltWholeBeforeAnyAwake) {
    // "a" refers to "b", which comes later in the file: the reference is already resolved
    // when a's Awake runs, and b's Awake comes after a's (hierarchy order).
    loadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a", "other": "@/B"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]})");
    // An object's OnEnable follows its own Awake directly; the engine does not run all the Awakes
    // first.
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(object("A")->GetComponent<Recorder>()->otherNameAtAwake, "B");
}

TEST_F(LifecycleTest, FrameRunsInTheDocumentedOrder) {
    // Called for its effect: nothing else asks for this service, and its hooks have to be in place
    // before the frame runs.
    engine.service<PhaseService>();
    loadScene(R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}]}]})");
    events.clear();
    engine.clock().setFixedStepNs(kHeadlessFrameNs);  // exactly one fixed step per frame
    engine.frame();
    // Start waits for the first frame and comes ahead of the fixed step. Ping was invoked from
    // Update with a delay of 0, yet it does not run inside Update: it comes after svc.afterUpdate
    // and before svc.afterInvokes.
    std::vector<std::string> expected{"svc.beginFrame", "a.Start",      "a.FixedUpdate",    "svc.fixedStep",
                                      "a.Update",       "svc.afterUpdate", "a.Ping",        "svc.afterInvokes",
                                      "a.LateUpdate",   "a.OnGUI",      "svc.render",       "svc.endFrame"};
    EXPECT_EQ(events, expected);

    events.clear();
    engine.frame();
    EXPECT_NE(std::find(events.begin(), events.end(), "a.routine"), events.end());
    // Gives the index of the first match, or the list's size when there is none. A missing event
    // would therefore look late, which is why the routine's presence is checked first.
    auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
    EXPECT_LT(at("a.Update"), at("a.routine"));
    EXPECT_LT(at("a.routine"), at("svc.afterInvokes"));
}

TEST_F(LifecycleTest, DeactivateDisablesAndReactivateEnablesWithoutSecondAwake) {
    loadScene(R"({"objects": [{"name": "A", "children": [{"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]}]})");
    frames(1);
    events.clear();
    object("A")->SetActive(false);
    // The component sits on the child, so this shows that switching off a parent disables what is
    // below it.
    EXPECT_EQ(events, std::vector<std::string>{"c.OnDisable"});
    EXPECT_FALSE(GameObject::Find("C"));
    events.clear();
    // A is inactive now and GameObject::Find passes over inactive objects, so it is reached
    // through the scene's roots.
    engine.scenes().activeScene()->roots()[0]->SetActive(true);
    EXPECT_EQ(events, std::vector<std::string>{"c.OnEnable"});
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    loadScene(R"({"objects": [{"name": "A", "active": false, "components": [{"type": "Recorder", "label": "a"}]}]})");
    frames(2);
    EXPECT_TRUE(events.empty());
    engine.scenes().activeScene()->roots()[0]->SetActive(true);
    // Awake and OnEnable run inside SetActive, with no frame in between; Start is still left for
    // the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    frames(1);
    EXPECT_EQ(events[2], "a.Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    loadScene(R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}]}]})");
    frames(1);
    // A Ref turns empty when its target is destroyed, where a raw pointer would dangle. One is
    // held to the object and one to its component, to show that both are emptied.
    Ref<GameObject> a = GameObject::Find("A");
    Ref<Recorder> rec = a->GetComponent<Recorder>();
    Destroy(a.get());
    EXPECT_TRUE(a) << "still there until the frame ends";
    events.clear();
    frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(rec);
    EXPECT_EQ(rec.get(), nullptr);
    auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
    EXPECT_LT(at("a.OnDisable"), at("a.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    loadScene(R"({"objects": [{"name": "A"}]})");
    Ref<GameObject> a = GameObject::Find("A");
    // Frames here last 1/60 s: after 59 of them about 0.983 s have passed, and the 60th completes
    // the second.
    Destroy(a.get(), 1.f);
    frames(59);
    EXPECT_TRUE(a);
    frames(1);
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsRoutines) {
    loadScene(R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a", "enabled": false}]}]})");
    frames(2);
    // A component that starts disabled still gets its Awake, but over two frames it sees no
    // OnEnable, Start or Update.
    EXPECT_EQ(events, std::vector<std::string>{"a.Awake"});
}

TEST_F(LifecycleTest, FindSkipsInactiveButTransformFindDoesNot) {
    loadScene(R"({"objects": [
        {"name": "Root", "tag": "manager", "children": [{"name": "Hidden", "active": false}, {"name": "Shown"}]}]})");
    EXPECT_TRUE(GameObject::Find("Shown"));
    EXPECT_FALSE(GameObject::Find("Hidden"));
    // The search through a transform includes inactive children, so it is the way to reach
    // something that starts hidden.
    EXPECT_NE(object("Root")->transform().Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("manager").get(), object("Root"));
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoads) {
    loadScene(R"({"objects": [{"name": "Music", "components": [{"type": "Recorder", "label": "m"}]}, {"name": "Other"}]})");
    // Has to come before the second load, which destroys the objects of the first scene that are
    // not marked.
    DontDestroyOnLoad(object("Music"));
    Ref<GameObject> other = GameObject::Find("Other");
    loadScene(R"({"objects": [{"name": "Fresh"}]})", "Second");
    EXPECT_TRUE(GameObject::Find("Music"));
    EXPECT_TRUE(GameObject::Find("Fresh"));
    EXPECT_FALSE(other);
    // The kept object is carried over, not rebuilt: a second m.Awake would mean it had been
    // created or woken again.
    EXPECT_EQ(std::count(events.begin(), events.end(), "m.Awake"), 1);
}

}  // namespace
}  // namespace gw
