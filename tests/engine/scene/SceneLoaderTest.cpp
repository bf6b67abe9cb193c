/*
 * Loads scenes and templates from JSON and checks the fields, references and error messages that
 * result. Holder carries fields of many kinds, and the fixture adds it together with a template,
 * "tile", whose root and Label child point at each other, so a test can tell whether a reference
 * landed in the right copy. Bad scenes run through one parameterised test, which also demands that
 * the scene loaded before them survives. The final test builds a second engine over a temporary
 * folder to cover errors from real files.
 */
#include "engine/core/TypeBuilder.h"
#include "support/TestEngine.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace gw {
namespace {

struct Info {
    int kills = 0;
    bool extra = false;
    // A plain struct is described through a FieldsBuilder and appears in the JSON as a nested
    // object, such as "info": {"kills": 12}, with no "type" key of its own.
    static void describeFields(FieldsBuilder<Info>& b) { b.field("kills", &Info::kills).field("extra", &Info::extra); }
};

class Holder : public Component {
    GW_COMPONENT(Holder, Component)
public:
    static void describe(TypeBuilder<Holder>& t) {
        // The strings are the keys used in scene files and in overrides, so changing one breaks
        // the JSON below, while a member can be renamed freely.
        t.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("title", &Holder::title)
            .field("names", &Holder::names)
            .field("target", &Holder::target)
            .field("peer", &Holder::peer)
            .field("spawn", &Holder::spawn)
            .field("offset", &Holder::offset)
            .field("info", &Holder::info);
    }
    int count = 0;
    float speed = 1.f;
    std::string title;
    std::vector<std::string> names;
    Ref<GameObject> target;
    // In JSON this names an object, not a component: "@/B" resolves to the Holder on B, and the
    // load fails if B has none.
    Ref<Holder> peer;
    TemplateRef spawn;
    glm::vec3 offset{0.f};
    Info info;
};
GW_REGISTER_COMPONENT(Holder)

class SceneLoaderTest : public test::EngineTest {
protected:
    SceneLoaderTest() {
        engine.classes().add<Holder>();
        engine.scenes().templates().add("tile", nlohmann::json::parse(R"({
            "name": "Tile", "components": [{"type": "Holder", "title": "plain", "target": "@~/Label"}],
            "children": [{"name": "Label", "components": [{"type": "Holder", "title": "label", "peer": "@~"}]}]})"));
    }
};

TEST_F(SceneLoaderTest, ReadsEveryFieldKindAndReference) {
    // A refers to B and to B's child before either appears in the list, so references can be
    // resolved only once the objects exist. Child is also inactive, which must not hide it from
    // the lookup.
    loadScene(R"({"objects": [
        {"name": "A", "layer": 13, "tag": "manager",
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "Holder", "count": 7, "speed": 2.5, "title": "hi", "names": ["x", "y"],
                          "target": "@/B/Child", "peer": "@/B", "spawn": "#tile", "offset": [0, 1, 0],
                          "info": {"kills": 12, "extra": true}}]},
        {"name": "B", "components": [{"type": "Holder"}], "children": [{"name": "Child", "active": false}]}]})");
    Holder* h = object("A")->GetComponent<Holder>().get();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->title, "hi");
    EXPECT_EQ(h->names, (std::vector<std::string>{"x", "y"}));
    ASSERT_TRUE(h->target);
    EXPECT_EQ(h->target->name(), "Child");
    EXPECT_EQ(h->peer.get(), object("B")->GetComponent<Holder>().get());
    EXPECT_EQ(h->spawn.name, "tile");
    EXPECT_EQ(h->info.kills, 12);
    EXPECT_TRUE(h->info.extra);
    EXPECT_EQ(object("A")->layer(), 13);
    EXPECT_NEAR(object("A")->transform().position().y, 2.f, 1e-6);
    // A yaw of 90 degrees turns the forward direction onto +x.
    EXPECT_NEAR(object("A")->transform().forward().x, 1.f, 1e-5);
}

TEST_F(SceneLoaderTest, TemplatePlacedWithOverridesAndInnerReferences) {
    // An override key is an optional child path, then the component type and the field:
    // "Holder.title" is on the copy's root, "Label/Holder.title" on its child Label.
    loadScene(R"({"objects": [
        {"template": "#tile", "name": "Gun1", "overrides": {"Holder.title": "AK47", "Label/Holder.title": "ak"}},
        {"template": "#tile", "name": "Gun2", "transform": {"position": [5, 0, 0]}}]})");
    GameObject* g1 = object("Gun1");
    GameObject* g2 = object("Gun2");
    ASSERT_TRUE(g1 && g2);
    Holder* h1 = g1->GetComponent<Holder>().get();
    EXPECT_EQ(h1->title, "AK47");
    EXPECT_EQ(h1->target.get(), g1->transform().Find("Label")->gameObject());
    Holder* label1 = g1->transform().Find("Label")->gameObject()->GetComponent<Holder>().get();
    EXPECT_EQ(label1->title, "ak");
    EXPECT_EQ(label1->peer.get(), h1);
    // Gun2 comes from the same template after Gun1's overrides, and still reads "plain": overrides
    // change the copy, never the template.
    EXPECT_EQ(g2->GetComponent<Holder>()->title, "plain");
    EXPECT_EQ(g2->GetComponent<Holder>()->target.get(), g2->transform().Find("Label")->gameObject());
}

TEST_F(SceneLoaderTest, InstantiateTemplateAndLiveCopy) {
    // glm::quat takes w first, so 1, 0, 0, 0 is no rotation.
    Ref<GameObject> a = Instantiate(TemplateRef{"tile"}, {1, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetComponent<Holder>()->target->name(), "Label");
    // Changed on the live object after it was made, so a 9 in the second copy shows that
    // Instantiate read the object and not the template again.
    a->GetComponent<Holder>()->count = 9;
    Ref<GameObject> b = Instantiate(*a, {2, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetComponent<Holder>()->count, 9);
    // Inner references point into the copy, not back at the original.
    EXPECT_EQ(b->GetComponent<Holder>()->target.get(), b->transform().Find("Label")->gameObject());
    EXPECT_FLOAT_EQ(b->transform().position().x, 2.f);
}

TEST_F(SceneLoaderTest, ACopyPlacedInATemplateReachesItsObjectsFromTheTemplateRoot) {
    // "@~" inside the placed copy's overrides is the copy itself; "@/Camp/..." is the camp.
    engine.scenes().templates().add("camp", nlohmann::json::parse(R"({
        "name": "Camp", "children": [{"name": "Flag"},
            {"name": "Group", "children": [{"template": "#tile", "name": "Guard",
                                            "overrides": {"Holder.target": "@/Camp/Flag", "Label/Holder.target": "@~"}}]}]})"));
    Ref<GameObject> camp = Instantiate(TemplateRef{"camp"});
    ASSERT_TRUE(camp);
    GameObject* guard = camp->transform().Find("Group/Guard")->gameObject();
    EXPECT_EQ(guard->GetComponent<Holder>()->target.get(), camp->transform().Find("Flag")->gameObject());
    EXPECT_EQ(guard->transform().Find("Label")->gameObject()->GetComponent<Holder>()->target.get(), guard);
    // A second copy's references stay inside that copy.
    Ref<GameObject> other = Instantiate(TemplateRef{"camp"});
    ASSERT_TRUE(other);
    // Two objects named Camp exist by now. If "@/Camp/Flag" were looked up across the scene, it
    // could give the first camp's Flag, so this compares with the Flag under `other`.
    EXPECT_EQ(other->transform().Find("Group/Guard")->gameObject()->GetComponent<Holder>()->target.get(),
              other->transform().Find("Flag")->gameObject());
}

// `what` only labels a failure; `expectedFragment` has to occur somewhere in the error text, so a
// case can pin the path, the cause or both.
struct BadCase {
    const char* what;
    const char* json;
    const char* expectedFragment;
};

// Deriving from SceneLoaderTest gives each case the Holder class and the "tile" template, which
// the override case needs.
class SceneLoaderErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneLoaderErrorTest, RefusesWithPathAndCauseAndKeepsTheOldScene) {
    // Old has to be loaded first: it must still be found after the refusal, and no New may be left
    // behind from a load that stopped halfway.
    loadScene(R"({"objects": [{"name": "Old"}]})");
    const BadCase& c = GetParam();
    std::string error = sceneError(c.json);
    EXPECT_NE(error.find(c.expectedFragment), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(GameObject::Find("Old")) << c.what;
    EXPECT_FALSE(GameObject::Find("New")) << c.what;
}

// Paths in the messages count from zero, so /objects/0/components/0/count is the first component
// of the first object. The misspelt keys "cuont" and "kils" are deliberate; corrected, those
// scenes would load and the cases would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrorTest,
    ::testing::Values(
        BadCase{"unknown type", R"({"objects": [{"name": "New", "components": [{"type": "Nope"}]}]})",
                "/objects/0/components/0/type: unknown component type 'Nope'"},
        BadCase{"unknown field", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "cuont": 1}]}]})",
                "/objects/0/components/0/cuont: Holder has no field 'cuont'"},
        BadCase{"wrong type", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "count": "ten"}]}]})",
                "/objects/0/components/0/count: expected an integer"},
        BadCase{"dangling reference", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "target": "@/Nowhere"}]}]})",
                "no object at '@/Nowhere'"},
        BadCase{"missing component on reference", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "peer": "@/X"}]}, {"name": "X"}]})",
                "has no component"},
        BadCase{"missing template", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "spawn": "#ghost"}]}]})",
                "template #ghost"},
        BadCase{"bad layer", R"({"objects": [{"name": "New", "layer": 40}]})", "/objects/0/layer"},
        BadCase{"bad struct field", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "info": {"kils": 1}}]}]})",
                "info: unknown field 'kils'"},
        BadCase{"nan-like vector", R"({"objects": [{"name": "New", "transform": {"position": [1, 2]}}]})",
                "/objects/0/transform/position"},
        BadCase{"not a scene", R"({"things": []})", "a scene file is an object with a list \"objects\""},
        BadCase{"bad override", R"({"objects": [{"template": "#tile", "name": "New", "overrides": {"Ghost/Holder.title": "x"}}]})",
                "the template has no child 'Ghost'"},
        BadCase{"tilde outside template", R"({"objects": [{"name": "New", "components": [{"type": "Holder", "target": "@~/x"}]}]})",
                "outside a template copy"}));

TEST_F(SceneLoaderTest, SceneFileErrorsNameTheFile) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    {
        // The stream is a temporary, destroyed at the end of the statement, so the text is flushed
        // and the file closed before loadNow reads it. The missing value after "name" makes it
        // invalid JSON.
        std::ofstream(dir.path() / "scenes" / "Broken.json") << "{ \"objects\": [ {\"name\": } ] }";
    }
    Engine* outer = &engine;
    (void)outer;
    EngineConfig cfg;
    cfg.assetsDir = dir.path();
    // Declared after `dir`, so this engine is destroyed before its folder is removed.
    Engine inner(cfg);
    std::string error;
    EXPECT_FALSE(inner.scenes().loadNow("Broken", &error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_FALSE(inner.scenes().loadNow("Missing", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    // A name that climbs out of the scenes folder must not load; only the result is checked here,
    // not the message.
    EXPECT_FALSE(inner.scenes().loadNow("../etc/passwd", &error));
}

}  // namespace
}  // namespace gw
