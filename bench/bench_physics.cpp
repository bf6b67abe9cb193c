// Physics query costs: 200 ray casts in one frame against 500 colliders on a 100 x 100 m
// level, straight on the world and through the Physics face (which syncs moved colliders
// once per frame).
//   ./build/bench/bench_physics
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <random>

namespace gw {
namespace {

constexpr int kColliders = 500;
constexpr int kRays = 200;
constexpr std::uint32_t kSightMask = 1059841u;

struct Ray {
    glm::vec3 origin, direction;
};

// Draws from the caller's generator after the bodies are placed, so the rays depend on the seed
// and on how many values were drawn before. The braced lists fix the draw order: x before z.
std::vector<Ray> makeRays(std::mt19937& rng)
{
    std::uniform_real_distribution<float> pos(-50.f, 50.f), ang(0.f, 6.2831853f);
    std::vector<Ray> rays;
    for (int i = 0; i < kRays; ++i) {
        float a = ang(rng);
        // The direction is level but for a slight dip, and its length is about 1.0002, so it needs
        // no normalizing. Over the 30 m the callers cast, a ray drops about 0.6 m, from 1.6 to
        // 1.0, and stays above a floor whose top is at 0.
        rays.push_back({{pos(rng), 1.6f, pos(rng)}, {std::sin(a), -0.02f, std::cos(a)}});
    }
    return rays;
}

// Shape, layer and kind follow from the index, not the generator, so the mix stays the same under
// any seed. As 3, 7 and 4 share no factor, the combinations repeat only after 84 bodies; of 500
// bodies, 125 are kinematic.
BodyDesc randomBody(std::mt19937& rng, int i)
{
    std::uniform_real_distribution<float> pos(-50.f, 50.f), size(0.3f, 2.0f);
    static const int layers[] = {0, 10, 11, 13, 20, 5, 8};
    BodyDesc d;
    d.shape.type = static_cast<ShapeType>(i % 3);
    // Every size field is filled whatever the shape, so each body takes the same number of draws.
    d.shape.halfExtents = glm::vec3(size(rng), size(rng), size(rng));
    d.shape.radius = size(rng) * 0.5f;
    d.shape.height = 2.0f;
    d.position = {pos(rng), 1.0f, pos(rng)};
    d.layer = layers[i % 7];
    d.kind = i % 4 == 0 ? BodyKind::Kinematic : BodyKind::Static;
    return d;
}

void BM_RaycastAll200Against500(benchmark::State& state)
{
    PhysicsWorld world;
    std::mt19937 rng(7);
    std::string why;
    BodyDesc floor;
    floor.shape.halfExtents = {50, 0.5f, 50};
    floor.position = {0, -0.5f, 0};
    world.addBody(floor, why);
    for (int i = 0; i < kColliders; ++i)
        world.addBody(randomBody(rng, i), why);
    for (int i = 0; i < 10; ++i)
        world.step(1.0f / 50.0f);  // as the game does every fixed step: keeps the tree balanced
    const std::vector<Ray> rays = makeRays(rng);
    // Kept outside the loop so one vector serves every cast.
    std::vector<RayHit> hits;
    std::size_t total = 0;
    for (auto _ : state) {
        for (const Ray& r : rays)
            total += world.raycastAll(r.origin, r.direction, 30.f, kSightMask, hits);
        benchmark::DoNotOptimize(total);
    }
    // The total runs over all iterations, so dividing by their count gives the hits of one 200-ray
    // frame.
    state.counters["hits/frame"] = benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAll200Against500)->Unit(benchmark::kMillisecond);

// The seed and the order of draws match the all-hits benchmark, so both cast the same rays at the
// same 500 bodies; only the floor is left out here.
void BM_RaycastFirst200Against500(benchmark::State& state)
{
    PhysicsWorld world;
    std::mt19937 rng(7);
    std::string why;
    for (int i = 0; i < kColliders; ++i)
        world.addBody(randomBody(rng, i), why);
    for (int i = 0; i < 10; ++i)
        world.step(1.0f / 50.0f);
    const std::vector<Ray> rays = makeRays(rng);
    RayHit hit;
    int n = 0;
    for (auto _ : state) {
        for (const Ray& r : rays)
            n += world.raycast(r.origin, r.direction, 30.f, kSightMask, hit);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RaycastFirst200Against500)->Unit(benchmark::kMillisecond);

// The same frame through the engine: 500 collider components, a frame's sync, 200 rays.
void BM_PhysicsFace200RaysPerFrame(benchmark::State& state)
{
    Log::setLevel(LogLevel::Warning);
    Engine engine;
    Physics::registerTypes(engine.classes());
    engine.scenes().createEmptyScene("Bench");
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-50.f, 50.f);
    for (int i = 0; i < kColliders; ++i) {
        GameObject* g = engine.scenes().createObject("C" + std::to_string(i));
        g->transform().setPosition({pos(rng), 1.0f, pos(rng)});
        g->setLayer(i % 2 ? 0 : 13);
        // Shapes take turns: 167 boxes, 167 spheres and 166 capsules, each with its component's
        // default size.
        switch (i % 3) {
        case 0: g->AddComponent<BoxCollider>(); break;
        case 1: g->AddComponent<SphereCollider>(); break;
        default: g->AddComponent<CapsuleCollider>(); break;
        }
    }
    const std::vector<Ray> rays = makeRays(rng);
    engine.frame();
    std::size_t total = 0;
    for (auto _ : state) {
        // The frame itself is not timed, but the collider sync it makes due falls in the first ray
        // cast below and is.
        state.PauseTiming();
        engine.frame();  // a new frame: the next query syncs the colliders once
        state.ResumeTiming();
        for (const Ray& r : rays)
            total += Physics::RaycastAll(r.origin, r.direction, 30.f, kSightMask).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PhysicsFace200RaysPerFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gw

// Defines main, so it stands outside the namespaces.
BENCHMARK_MAIN();
