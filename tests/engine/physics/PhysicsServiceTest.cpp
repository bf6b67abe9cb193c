/*
 * Tests physics as components see it: colliders, controllers and rigid bodies are put on scene
 * objects, frames or moves are run, and results are read back from queries, callbacks and
 * transforms. The fixture's `add` helper sets a component's fields while its object is inactive,
 * so the physics side first sees the finished values. Queries are static calls on Physics and need
 * the fixture's engine to exist. Changes made through a transform are followed by a frame before
 * they are checked.
 */
#include "engine/physics/PhysicsService.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gw {

// Counts the trigger entries its object is told about, and who entered.
class TriggerProbe : public Component {
    GW_COMPONENT(TriggerProbe, Component)
public:
    static void describe(TypeBuilder<TriggerProbe>&) {}
    int entries = 0;
    int exits = 0;
    std::string lastOther;
    void OnTriggerEnter(Collider& other) override
    {
        // Counts calls and not distinct visitors, so a repeated report for one stay shows up as 2.
        ++entries;
        lastOther = other.name();
    }
    void OnTriggerExit(Collider&) override { ++exits; }
};
GW_REGISTER_COMPONENT(TriggerProbe)

namespace {

struct PhysicsScene : ::testing::Test {
    Engine engine;
    PhysicsScene()
    {
        Physics::registerTypes(engine.classes());
        engine.scenes().createEmptyScene("Test");
    }
    GameObject* object(const char* name, glm::vec3 at, int layer = 0)
    {
        GameObject* g = engine.scenes().createObject(name);
        // Placed and given its layer before a collider is added, so the collider starts out in the
        // right place.
        g->transform().setPosition(at);
        g->setLayer(layer);
        return g;
    }
    // Adds a component and sets its fields before it wakes (a live object wakes it at once).
    template <class C, class F = void (*)(C&)>
    C* add(GameObject* g, F&& setup = [](C&) {})
    {
        // Activating again after `setup` is what wakes the component with its final fields.
        // Setting them on an active object would let it wake with its defaults.
        g->SetActive(false);
        C* c = g->AddComponent<C>();
        setup(*c);
        g->SetActive(true);
        return c;
    }
};

TEST_F(PhysicsScene, RaycastAllReportsCollidersOfObjectsUnderTheMaskIncludingTheCaster)
{
    // The capsule surrounds the eye point at y = 1.6 used below, and a ray that starts inside a
    // shape does not report it.
    GameObject* npc = object("NPC", {0, 1, 0}, 13);
    add<CapsuleCollider>(npc);
    GameObject* arm = object("Arm", {0, 1.6f, 0.6f}, 13);
    arm->SetParent(npc);
    add<BoxCollider>(arm, [](BoxCollider& b) { b.size = glm::vec3(0.2f); });
    GameObject* crate = object("Crate", {0, 1.6f, 4}, 0);
    add<BoxCollider>(crate);
    GameObject* glass = object("Glass", {0, 1.6f, 6}, 2);  // the ignore-raycast layer
    add<BoxCollider>(glass);
    GameObject* player = object("Player", {0, 1, 9}, 20);
    add<CharacterController>(player);

    // From the NPC's eye: its own arm is hit; its body capsule, which holds the eye, is not.
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 1.6f, 0}, {0, 0, 1}, 12, 1059841u);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(h.collider->name());
    // Sorted so that the check does not depend on the order in which hits are returned.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Arm", "Crate", "Player"}));
    // Starting 3 m further back needs the longer range: 15 m from z = -3 reaches z = 12, past the
    // player at 9.
    hits = Physics::RaycastAll({0, 1.6f, -3}, {0, 0, 1}, 15, 1059841u);
    EXPECT_EQ(hits.size(), 4u) << "from behind the NPC its capsule is hit too";

    hits = Physics::RaycastAll({0, 1.6f, 0}, {0, 0, 1}, 12, 1u << 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].transform()->gameObject(), player);

    RaycastHit first;
    // Starts beyond the arm, which ends at z = 0.7. The crate's front face is at 4 - 0.5 = 3.5,
    // hence the distance of 2.5.
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, 1}, {0, 0, 1}, first, 12));
    EXPECT_EQ(first.collider->name(), "Crate");
    EXPECT_NEAR(first.distance, 2.5f, 1e-3f);
    // The default mask leaves out layer 2; all layers include it.
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, 5}, {0, 0, 1}, first, 12));
    EXPECT_EQ(first.collider->name(), "Player");
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, 5}, {0, 0, 1}, first, 12, Physics::AllLayers));
    EXPECT_EQ(first.collider->name(), "Glass");

    // Moving an object and changing its layer are seen by the next query.
    crate->transform().setPosition({5, 1.6f, 4});
    crate->setLayer(20);
    engine.frame();
    // The mask holds layer 20 alone, so this hit proves the new layer as well as the new position.
    ASSERT_TRUE(Physics::Raycast({5, 1.6f, 0}, {0, 0, 1}, first, 12, 1u << 20));
    EXPECT_EQ(first.collider->name(), "Crate");
    // A disabled collider is not hit.
    crate->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::Raycast({5, 1.6f, 0}, {0, 0, 1}, 12, Physics::AllLayers));
}

TEST_F(PhysicsScene, TriggerVolumeCallsOnTriggerEnterOnceOnBothObjects)
{
    GameObject* trap = object("snowman", {0, 1, 0});
    add<BoxCollider>(trap, [](BoxCollider& b) {
        b.isTrigger = true;
        b.size = glm::vec3(2);
    });
    // Added after the collider, so the callbacks have to reach a component that joined the object
    // later.
    auto* trapProbe = add<TriggerProbe>(trap);
    GameObject* car = object("colSuspension", {-6, 1, 0});
    add<SphereCollider>(car);
    auto* carProbe = add<TriggerProbe>(car);
    GameObject* floor = object("Floor", {0, -0.5f, 0});  // static, touching the trigger: ignored
    // Its top is at -0.5 + 0.6 = 0.1, which overlaps the trigger's lower 10 cm; a report for it
    // would spoil the trap's count of 1.
    add<BoxCollider>(floor, [](BoxCollider& b) { b.size = glm::vec3(20, 1.2f, 20); });

    for (int i = 0; i < 120; ++i) {  // drives through the trigger and out, 6 m/s
        // Runs from x = -6 to 5.9 through a trigger that spans -1 to 1, so the entry and the exit
        // both happen inside the loop.
        car->transform().setPosition({-6 + 0.1f * static_cast<float>(i), 1, 0});
        engine.frame();
    }
    EXPECT_EQ(trapProbe->entries, 1);
    EXPECT_EQ(trapProbe->lastOther, "colSuspension");
    EXPECT_EQ(carProbe->entries, 1);
    EXPECT_EQ(carProbe->lastOther, "snowman");
    EXPECT_EQ(trapProbe->exits, 1);
    EXPECT_EQ(carProbe->exits, 1);
}

TEST_F(PhysicsScene, CharacterControllerSlidesAlongAWallAtHighSpeed)
{
    GameObject* floor = object("Floor", {0, -0.5f, 0});
    add<BoxCollider>(floor, [](BoxCollider& b) { b.size = glm::vec3(100, 1, 100); });
    GameObject* wall = object("Wall", {0, 1, 3});
    add<BoxCollider>(wall, [](BoxCollider& b) { b.size = glm::vec3(100, 2, 0.1f); });
    GameObject* player = object("FPS Player", {0, 1.01f, 0});
    auto* cc = add<CharacterController>(player);
    // Without a sweep the first move alone would put the player at z = 6, behind the wall at 3.
    for (int i = 0; i < 10; ++i)
        cc->Move({0.8f, -0.2f, 6.0f});  // 360 m/s into the wall at 60 frames a second
    const glm::vec3 p = player->transform().position();
    // The wall's face is at 2.95; taking off a 0.5 m radius and allowing 2 cm gives 2.47.
    EXPECT_LT(p.z, 3 - 0.05f - 0.5f + 0.02f);
    // The sideways part adds up to 10 * 0.8 = 8 m, so the wall may cost less than a metre of it.
    EXPECT_GT(p.x, 7.0f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
}

TEST_F(PhysicsScene, ThrownRigidbodyMovesItsObject)
{
    GameObject* floor = object("Floor", {0, -0.5f, 0});
    add<BoxCollider>(floor, [](BoxCollider& b) { b.size = glm::vec3(40, 1, 40); });
    GameObject* grenade = object("Grenade", {0, 1.5f, 0});
    // The body exists before there is a collider, so the sphere added next has to become its
    // shape. Coming to rest at y = 0.1, the sphere's radius, shows that it did.
    add<Rigidbody>(grenade, [](Rigidbody& rb) { rb.mass = 0.4f; });
    add<SphereCollider>(grenade, [](SphereCollider& c) { c.radius = 0.1f; });
    // VelocityChange sets the speed without regard to mass, so the 0.4 kg does not alter the
    // throw.
    grenade->GetComponent<Rigidbody>()->AddForce({0, 1, 4}, ForceMode::VelocityChange);
    engine.runSeconds(3.0);
    const glm::vec3 p = grenade->transform().position();
    EXPECT_NEAR(p.y, 0.1f, 0.03f);
    EXPECT_GT(p.z, 1.0f);
}

TEST_F(PhysicsScene, IgnoreCollisionLetsTheCharacterPassAndTheFlagReadsBack)
{
    GameObject* wall = object("Wall", {0, 1, 2});
    auto* box = add<BoxCollider>(wall, [](BoxCollider& b) { b.size = glm::vec3(10, 2, 0.2f); });
    GameObject* player = object("Player", {0, 1, 0});
    auto* cc = add<CharacterController>(player);
    Physics::IgnoreCollision(*cc, *box);
    // Asked with the arguments swapped: the flag belongs to the pair, not to an order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*box, *cc));
    cc->Move({0, 0, 4});
    // The full 4 m in a single move, so the wall at z = 2 neither stopped nor slowed it.
    EXPECT_NEAR(player->transform().position().z, 4.0f, 1e-3f);
}

TEST_F(PhysicsScene, ImpossibleColliderSizesInAFileAreRefusedByName)
{
    struct Case {
        const char* component;
        const char* fragment;
    };
    // 1e39 is a finite number in JSON but lies above the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"type": "BoxCollider", "size": [1, -2, 1]})", "collider 'Wall' has an impossible size"},
        {R"({"type": "SphereCollider", "radius": -0.5})", "collider 'Wall' has an impossible size"},
        {R"({"type": "CapsuleCollider", "height": 1e39})", "collider 'Wall' has an impossible size"},
        {R"({"type": "MeshCollider", "mesh": "Teapot"})", "collider 'Wall' has an unknown mesh shape 'Teapot'"},
        {R"({"type": "ConeCollider"})", "unknown component type 'ConeCollider'"},
    };
    for (const Case& c : cases) {
        // The bad component sits on a child, so the message must name 'Wall' and not the root
        // 'Level 3'.
        nlohmann::json level = nlohmann::json::parse(
            std::string(R"({"name": "Level 3", "children": [{"name": "Wall", "components": [)") + c.component + "]}]}");
        engine.scenes().templates().add("level_bad", level);
        Ref<GameObject> made = Instantiate(TemplateRef{"level_bad"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
        // One bad component refuses the whole level; no half-built copy is returned.
        EXPECT_FALSE(made) << c.component;
        EXPECT_TRUE(engine.log().containsFragment(c.fragment)) << c.component;
    }
}

} // namespace
} // namespace gw
