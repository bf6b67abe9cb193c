/*
 * Tests navigation through the engine: a level template with colliders and a NavMeshSurface is
 * instantiated or loaded, its mesh is baked or taken from the cache, and NavMeshAgent components
 * then move their objects as frames run. The fixture registers the component types before it adds
 * the template, because instantiating it needs them. AgentProbe catches the state at wake time,
 * which later checks could not see. Time scale is set through a static call, so the test that
 * changes it puts it back to 1.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace gw {

// Records what its agent says in OnEnable, as an NPC controller would ask it.
class AgentProbe : public Component {
    GW_COMPONENT(AgentProbe, Component)
public:
    static void describe(TypeBuilder<AgentProbe>&) {}
    bool enabled = false;
    bool onMeshAtEnable = false;

protected:
    void OnEnable() override
    {
        // Tells "not on the mesh" apart from "OnEnable did not run", as onMeshAtEnable is false in
        // both cases.
        enabled = true;
        // A missing agent leaves onMeshAtEnable false instead of being dereferenced.
        Ref<NavMeshAgent> agent = GetComponent<NavMeshAgent>();
        onMeshAtEnable = agent && agent->isOnNavMesh();
    }
};
GW_REGISTER_COMPONENT(AgentProbe)

namespace {

// A level template: a 60 x 60 floor, a 2 m tall wall box of 4 x 14 across the middle, and
// a soldier (probe listed before its agent, so the probe asks first).
nlohmann::json levelTemplate()
{
    return nlohmann::json::parse(R"({
      "name": "Level 1",
      "components": [{"type": "NavMeshSurface"}],
      "children": [
        {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
         "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
        {"name": "Wall", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "BoxCollider", "size": [4, 2, 14]}]},
        {"name": "Soldier", "transform": {"position": [-10, 0, 0]},
         "components": [{"type": "AgentProbe"}, {"type": "NavMeshAgent", "speed": 4},
                        {"type": "CapsuleCollider", "center": [0, 1, 0]}]}
      ]
    })");
}

struct NavigationScene : ::testing::Test {
    Engine engine;
    NavigationScene()
    {
        // Physics types come first in this setup; the template's colliders and surface can be
        // created only once both calls have registered their types.
        Physics::registerTypes(engine.classes());
        Navigation::registerTypes(engine);
        engine.classes().add<AgentProbe>();
        engine.scenes().createEmptyScene("Mission");
        engine.scenes().templates().add("level_1", levelTemplate());
    }
    // Every copy gets the same position and rotation, which is what lets a second copy reuse the
    // cached bake.
    Ref<GameObject> level() { return Instantiate(TemplateRef{"level_1"}, glm::vec3(0), glm::quat(1, 0, 0, 0)); }
    GameObject* agentAt(const char* name, glm::vec3 at)
    {
        GameObject* g = engine.scenes().createObject(name);
        // The position is set before the agent is added and woken, so the agent looks for the mesh
        // at `at` and not at the origin.
        g->transform().setPosition(at);
        g->AddComponent<NavMeshAgent>();
        g->wake();
        return g;
    }
    Navigation& nav() { return engine.service<Navigation>(); }
};

TEST_F(NavigationScene, LevelCopyIsOnTheMeshBeforeItsAgentsWakeAndTheBakeIsCached)
{
    Ref<GameObject> first = level();
    ASSERT_TRUE(first);
    // The soldier belongs to the level's hierarchy and is found by child name, so this pointer
    // must not be used once the level is destroyed.
    GameObject* soldier = first->transform().Find("Soldier")->gameObject();
    auto probe = soldier->GetComponent<AgentProbe>();
    ASSERT_TRUE(probe->enabled);
    EXPECT_TRUE(probe->onMeshAtEnable);
    EXPECT_EQ(nav().surfaceCount(), 1u);
    EXPECT_EQ(nav().cachedBakes(), 1u);

    // An NPC spawned later on the level finds the mesh too.
    GameObject* late = agentAt("Zombie", {10, 0, 10});
    EXPECT_TRUE(late->GetComponent<NavMeshAgent>()->isOnNavMesh());

    // The next copy at the same place reuses the bake; destroying the level drops its mesh.
    Destroy(first.get());
    // Destruction is given a frame to take effect before the surfaces are counted.
    engine.frame();
    EXPECT_EQ(nav().surfaceCount(), 0u);
    // The late agent is not a child of the level, so it outlives it and has to notice that its
    // mesh has gone.
    EXPECT_FALSE(late->GetComponent<NavMeshAgent>()->isOnNavMesh());
    Ref<GameObject> second = level();
    ASSERT_TRUE(second);
    EXPECT_EQ(nav().surfaceCount(), 1u);
    // Still one: the bake outlived the surface that first asked for it, and the second copy added
    // no other.
    EXPECT_EQ(nav().cachedBakes(), 1u);
}

TEST_F(NavigationScene, LevelPlacedInASceneFileIsBakedBeforeTheSceneWakes)
{
    // The level is written straight into the scene's object list, so it takes the scene loading
    // path and not Instantiate.
    nlohmann::json scene = {{"objects", nlohmann::json::array({levelTemplate()})}};
    std::string error;
    ASSERT_TRUE(engine.scenes().loadFromJson(scene, "Mission", &error)) << error;
    Ref<GameObject> soldier = GameObject::Find("Soldier");
    ASSERT_TRUE(soldier);
    EXPECT_TRUE(soldier->GetComponent<AgentProbe>()->onMeshAtEnable);
    EXPECT_EQ(nav().surfaceCount(), 1u);
    // Loading the scene again replaces the mesh with the new scene's.
    ASSERT_TRUE(engine.scenes().loadFromJson(scene, "Mission", &error)) << error;
    EXPECT_EQ(nav().surfaceCount(), 1u);
    // Same geometry at the same place, so the reload finds the first bake in the cache.
    EXPECT_EQ(nav().cachedBakes(), 1u);
}

TEST_F(NavigationScene, AgentAwayFromTheMeshSaysSoAndRefusesDestinations)
{
    level();
    // The ground ends at z = 30, which puts this agent 50 m outside it.
    GameObject* lost = agentAt("Lost", {0, 0, 80});
    auto agent = lost->GetComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(engine.log().containsFragment("NavMeshAgent on 'Lost' is not on a navigation mesh"));
    // Over the floor but 6 m up: being above the mesh is not enough to be on it.
    GameObject* floating = agentAt("Floating", {-10, 6, 0});
    EXPECT_FALSE(floating->GetComponent<NavMeshAgent>()->isOnNavMesh());
}

TEST_F(NavigationScene, AgentWalksToAPointBehindTheWallAndStops)
{
    Ref<GameObject> lvl = level();
    GameObject* soldier = lvl->transform().Find("Soldier")->gameObject();
    auto agent = soldier->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    engine.frame();
    // The baseline is taken after one frame, so a shift made in that first frame does not count as
    // a step.
    glm::vec3 last = soldier->transform().position();
    float longestStep = 0;
    // Twelve seconds at 60 frames a second. The way round the wall's corner is about 10.6 + 4 +
    // 10.6 = 25 m, or some 6.3 s at 4 m/s, so there is time to spare for speeding up and braking.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        engine.frame();
        const glm::vec3 p = soldier->transform().position();
        EXPECT_FALSE(std::fabs(p.x) < 2.0f && std::fabs(p.z) < 7.0f) << "inside the wall at frame " << frame;
        // Measured on the ground plane, so changes in height do not count as speed.
        longestStep = std::max(longestStep, glm::distance(glm::vec2(p.x, p.z), glm::vec2(last.x, last.z)));
        last = p;
    }
    EXPECT_LT(glm::distance(last, glm::vec3(10, 0, 0)), 0.3f);
    EXPECT_FALSE(agent->hasPath());
    // Smooth: never more than a frame's worth of top speed (4 m/s) in one frame.
    EXPECT_LT(longestStep, 4.0f / 60.0f * 1.2f);
    // It turned toward where it went; the collider moved with it.
    RaycastHit hit;
    // Cast along z across the goal at x = 10, well clear of the wall; a collider left behind at x
    // = -10 would be missed.
    ASSERT_TRUE(Physics::Raycast({10, 1, -5}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider->name(), "Soldier");
}

TEST_F(NavigationScene, TimeScaleZeroHoldsAgents)
{
    Ref<GameObject> lvl = level();
    GameObject* soldier = lvl->transform().Find("Soldier")->gameObject();
    soldier->GetComponent<NavMeshAgent>()->SetDestination({-10, 0, 20});
    // Half a second into a 20 m walk, so the agent is under way when time stops.
    engine.runFrames(30);
    Time::setTimeScale(0);
    const glm::vec3 held = soldier->transform().position();
    engine.runFrames(60);
    // Compared exactly: with no time passing, even a tiny drift is a failure.
    EXPECT_EQ(soldier->transform().position(), held);
    Time::setTimeScale(1);
    engine.runFrames(30);
    EXPECT_GT(glm::distance(soldier->transform().position(), held), 0.5f);
}

TEST_F(NavigationScene, AgentsPathAroundAnObstacleSwitchedOn)
{
    level();
    GameObject* car = engine.scenes().createObject("Car");
    car->transform().setPosition({0, 0.8f, 20});
    auto* obstacle = car->AddComponent<NavMeshObstacle>();
    // Full size, not half extents: the car covers x -1.5 to 1.5 and z 15 to 25, across the three
    // lanes at z 18, 19.5 and 21.
    obstacle->size = glm::vec3(3, 1.6f, 10);
    // Switched off before the object wakes, so the walkers' first paths run straight through the
    // car's place.
    obstacle->setEnabled(false);
    car->wake();

    std::vector<GameObject*> walkers;
    for (int i = 0; i < 3; ++i) {
        GameObject* w = agentAt("Walker", {-12, 0, 18.0f + 1.5f * static_cast<float>(i)});
        ASSERT_TRUE(w->GetComponent<NavMeshAgent>()->SetDestination({12, 0, 18.0f + 1.5f * static_cast<float>(i)}));
        walkers.push_back(w);
    }
    engine.runFrames(30);
    obstacle->setEnabled(true);  // the car stops and becomes an obstacle
    for (int frame = 0; frame < 60 * 15; ++frame) {
        engine.frame();
        for (GameObject* w : walkers) {
            const glm::vec3 p = w->transform().position();
            // The bounds are 10 cm inside the car's real half sizes of 1.5 and 5, so brushing its
            // edge is allowed.
            EXPECT_FALSE(std::fabs(p.x) < 1.4f && std::fabs(p.z - 20) < 4.9f) << "inside the car at frame " << frame;
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(glm::distance(walkers[static_cast<std::size_t>(i)]->transform().position(),
                                glm::vec3(12, 0, 18.0f + 1.5f * static_cast<float>(i))),
                  0.6f);
}

TEST_F(NavigationScene, AgentsOverCapacityWaitForAFreeSlot)
{
    level();
    std::vector<GameObject*> crowd;  // with the level's soldier, two more than the crowd holds
    // Makes 513 agents, which with the soldier is 514 for 512 slots. They stand 10 cm apart in
    // rows of 500, so the last, with i = 512, starts at x = -28 + 1.2 = -26.8.
    for (int i = 0; i < NavCrowd::kCapacity + 1; ++i)
        crowd.push_back(agentAt("Horde", {-28.0f + 0.1f * static_cast<float>(i % 500), 0, -25.0f + static_cast<float>(i / 500)}));
    EXPECT_EQ(nav().waitingAgents(), 2u);
    EXPECT_EQ(engine.log().count("NavMeshAgent on 'Horde' waits for a free crowd slot (512 in use)"), 2u);
    auto waiting = crowd.back()->GetComponent<NavMeshAgent>();
    // Waiting is not the same as being lost: the agent counts as on the mesh and takes a
    // destination before it has a slot.
    EXPECT_TRUE(waiting->isOnNavMesh());
    EXPECT_TRUE(waiting->SetDestination({20, 0, 20}));

    // The first two were added early and hold slots, so removing them makes room for exactly the
    // two that wait.
    Destroy(crowd[0]);
    Destroy(crowd[1]);
    engine.runFrames(2);
    EXPECT_EQ(nav().waitingAgents(), 0u);
    engine.runFrames(60);
    // The bound is x = -26.2, so the last agent must have covered 0.6 m toward the destination it
    // was given while waiting.
    EXPECT_GT(crowd.back()->transform().position().x, -28.0f + 0.1f * 13 + 0.5f) << "admitted and on its way";
}

} // namespace
} // namespace gw
