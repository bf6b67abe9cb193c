// Navigation costs on a 100 x 100 m level with 50 boxes: baking its mesh, and one frame of
// 200 agents walking (the crowd steers at 20 Hz, agents are interpolated every frame).
//   ./build/bench/bench_nav
#include "engine/core/Engine.h"
#include "engine/core/TemplateRef.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <random>

namespace gw {
namespace {

constexpr int kBoxes = 50;
constexpr int kAgents = 200;

// The level as a template: floor plus 50 boxes of 1..5 m, 1..3 m tall, turned at random.
nlohmann::json levelTemplate()
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-45.f, 45.f), size(1.f, 5.f), tall(1.f, 3.f), yaw(0.f, 90.f);
    nlohmann::json children = nlohmann::json::array();
    children.push_back({{"name", "Ground"},
                        {"transform", {{"position", {0, -0.5, 0}}}},
                        {"components", {{{"type", "BoxCollider"}, {"size", {100, 1, 100}}}}}});
    for (int i = 0; i < kBoxes; ++i) {
        float h = tall(rng);
        children.push_back({{"name", "Box" + std::to_string(i)},
                            {"transform", {{"position", {pos(rng), h * 0.5f, pos(rng)}}, {"rotation", {0, yaw(rng), 0}}}},
                            {"components", {{{"type", "BoxCollider"}, {"size", {size(rng), h, size(rng)}}}}}});
    }
    return {{"name", "Level"}, {"components", {{{"type", "NavMeshSurface"}}}}, {"children", children}};
}

struct BenchLevel {
    Engine engine;
    Ref<GameObject> level;
    BenchLevel()
    {
        Log::setLevel(LogLevel::Error);
        Physics::registerTypes(engine.classes());
        Navigation::registerTypes(engine);
        engine.scenes().createEmptyScene("Bench");
        engine.scenes().templates().add("bench_level", levelTemplate());
    }
};

void BM_BakeLevel100x100With50Boxes(benchmark::State& state)
{
    BenchLevel b;
    b.level = Instantiate(TemplateRef{"bench_level"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
    NavSource source = Navigation::collectSource(*b.level);
    std::size_t tiles = 0;
    for (auto _ : state) {
        std::string error;
        auto bake = NavMeshBuilder::bake(source, NavBuildSettings{}, error);
        tiles = bake ? bake->tiles.size() : 0;
        benchmark::DoNotOptimize(bake);
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_BakeLevel100x100With50Boxes)->Unit(benchmark::kMillisecond);

// 200 agents walking to random points of the bench level; each iteration is one
// navigation update of `seconds`, agents that arrived getting a new destination.
void walkAgents(benchmark::State& state, float seconds)
{
    BenchLevel b;
    b.level = Instantiate(TemplateRef{"bench_level"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
    Navigation& nav = b.engine.service<Navigation>();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-48.f, 48.f);
    std::vector<NavMeshAgent*> agents;
    while (static_cast<int>(agents.size()) < kAgents) {
        GameObject* g = b.engine.scenes().createObject("Agent");
        g->transform().setPosition({pos(rng), 0, pos(rng)});
        auto* a = g->AddComponent<NavMeshAgent>();
        if (!a->isOnNavMesh()) {  // landed in a box: try elsewhere
            Destroy(g);
            continue;
        }
        a->SetDestination({pos(rng), 0, pos(rng)});
        agents.push_back(a);
    }
    b.engine.frame();
    for (auto _ : state) {
        nav.update(seconds);
        state.PauseTiming();
        for (NavMeshAgent* a : agents)
            if (!a->hasPath())
                a->SetDestination({pos(rng), 0, pos(rng)});
        state.ResumeTiming();
    }
}

void BM_200AgentsOneFrame(benchmark::State& state)
{
    walkAgents(state, 1.0f / 60.0f);
}
BENCHMARK(BM_200AgentsOneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The frame that steers: exactly one crowd step of the same 200 agents (the worst frame).
void BM_200AgentsSteeringStep(benchmark::State& state)
{
    walkAgents(state, NavCrowd::kDefaultStepSeconds);
}
BENCHMARK(BM_200AgentsSteeringStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Switching a car-sized obstacle (3 x 1.6 x 10 m) on and off: the tiles it touches are rebuilt.
void BM_ObstacleCarveTiles(benchmark::State& state)
{
    BenchLevel b;
    b.level = Instantiate(TemplateRef{"bench_level"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
    NavSource source = Navigation::collectSource(*b.level);
    std::string error;
    auto mesh = NavMesh::create(NavMeshBuilder::bake(source, NavBuildSettings{}, error));
    NavBox car;
    car.center = {7, 0.8f, 7};
    car.halfExtents = {1.5f, 0.8f, 5};
    std::size_t tiles = 0;
    for (auto _ : state) {
        NavObstacleId id = mesh->addObstacle(car);
        tiles = 0;
        while (mesh->hasDirtyTiles()) {
            mesh->rebuildDirty(1);
            ++tiles;
        }
        state.PauseTiming();
        mesh->removeObstacle(id);
        mesh->rebuildDirty();
        state.ResumeTiming();
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_ObstacleCarveTiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
