// Engine core costs: one frame of a busy scene, and loading a large scene file.
//   ./build/bench/bench_core
#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace gw {
namespace {

// Times two engine jobs: one frame of a scene with 1,000 Busy components, and parsing and loading
// a scene file of 5,000 objects. Busy gives a frame three kinds of work at once: an Update, a
// coroutine that sleeps between steps and a delayed call made by method name. Idle only adds a
// string field to be loaded. Both types are added to the engine's classes before a scene file
// names them.
class Busy : public Component {
    GW_COMPONENT(Busy, Component)
public:
    static void describe(TypeBuilder<Busy>& t) { t.field("speed", &Busy::speed).method("Ping", &Busy::Ping); }
    float speed = 1.f;
    float angle = 0.f;
    int pings = 0;
    void Ping() { ++pings; }
    Routine Spin() {
        // Has no exit, so each started routine stays alive and wakes about four times per second
        // of game time; in between, a frame pays only for its waiting.
        for (;;) {
            co_await WaitForSeconds{0.25f};
            angle += 1.f;
        }
    }

protected:
    void Update() override { angle += speed * Time::deltaTime(); }
};
GW_REGISTER_COMPONENT(Busy)

class Idle : public Component {
    GW_COMPONENT(Idle, Component)
public:
    static void describe(TypeBuilder<Idle>& t) { t.field("label", &Idle::label); }
    std::string label;
};
GW_REGISTER_COMPONENT(Idle)

// 1,000 components updating, 1,000 routines waiting, 1,000 delayed calls pending.
void BM_FrameWithThousands(benchmark::State& state) {
    Log::setLevel(LogLevel::Warning);
    Engine engine;
    engine.classes().add<Busy>();
    engine.scenes().createEmptyScene("Bench");
    std::vector<Busy*> all;
    for (int i = 0; i < 1000; ++i) {
        Busy* b = engine.scenes().createObject("B" + std::to_string(i))->AddComponent<Busy>();
        b->StartCoroutine(b->Spin());
        all.push_back(b);
    }
    engine.frame();
    int n = 0;
    // The refill starts at the pending count: with 960 calls left, i runs from 960 to 999 and adds
    // 40. The bound 1000 is also the size of all, so the two must change together.
    for (auto _ : state) {
        // Keep 1,000 calls pending: each frame re-arms the ones that fired.
        if (engine.scheduler().pending() < 1000)
            for (std::size_t i = engine.scheduler().pending(); i < 1000; ++i) all[i]->Invoke("Ping", 30.f);
        engine.frame();
        ++n;
    }
    state.counters["pending_invokes"] = static_cast<double>(engine.scheduler().pending());
    state.counters["routines"] = static_cast<double>(engine.routines().count());
    state.counters["live_components"] = static_cast<double>(engine.liveComponentCount());
}
BENCHMARK(BM_FrameWithThousands)->Unit(benchmark::kMicrosecond);

// A scene file of 5,000 objects with two components each, parsed, built and woken.
void BM_LoadSceneFile(benchmark::State& state) {
    Log::setLevel(LogLevel::Warning);
    nlohmann::json doc;
    doc["objects"] = nlohmann::json::array();
    for (int i = 0; i < 500; ++i) {
        nlohmann::json group = {{"name", "G" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        // Nine children and their group make ten objects, so 500 groups give 5,000.
        for (int k = 0; k < 9; ++k)
            group["children"].push_back({{"name", "O" + std::to_string(k)},
                                         {"transform", {{"position", {i, 0, k}}}},
                                         {"components", {{{"type", "Busy"}, {"speed", 2.0}}, {{"type", "Idle"}, {"label", "x"}}}}});
        group["components"] = {{{"type", "Busy"}}, {{"type", "Idle"}, {"label", "g"}}};
        doc["objects"].push_back(std::move(group));
    }
    // Turned into text once, outside the loop, so an iteration pays for parsing but not for
    // building the document.
    const std::string text = doc.dump();
    Engine engine;
    engine.classes().add<Busy>();
    engine.classes().add<Idle>();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        std::string error;
        if (!engine.scenes().loadFromJson(parsed, "Big", &error)) state.SkipWithError(error.c_str());
    }
    // A constant, not a count: it must follow the two loop bounds above.
    state.counters["objects"] = 5000;
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gw

BENCHMARK_MAIN();
