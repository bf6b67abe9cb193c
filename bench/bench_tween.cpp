// 500 tweens stepped in one frame: value tweens calling a published method every step,
// plus a few rotation punches, all long enough to stay alive while measured.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

#include <benchmark/benchmark.h>

namespace gw {
namespace {

class BenchCounter : public Component {
    GW_COMPONENT(BenchCounter, Component)
public:
    static void describe(TypeBuilder<BenchCounter>& t) { t.method("OnValue", &BenchCounter::OnValue); }
    void OnValue(float v) { last = v; }
    float last = 0.0f;
};
GW_REGISTER_COMPONENT(BenchCounter)

// 450 value tweens with per-step calls spread over 150 objects, and 50 punches.
void populate(Engine& engine) {
    engine.scenes().createEmptyScene("Bench");
    for (int i = 0; i < 150; ++i) {
        GameObject* go = engine.scenes().createObject("Counter");
        auto* c = go->AddComponent<BenchCounter>();
        for (int k = 0; k < 3; ++k) {
            ValueTweenArgs a;
            a.from = 0.0f;
            a.to = 100.0f;
            a.seconds = 1.0e6f;
            a.ease = k == 0 ? Ease::Linear : (k == 1 ? Ease::InOutCubic : kDefaultEase);
            a.time = k == 2 ? TweenTime::Real : TweenTime::Scaled;
            a.onUpdate = "OnValue";
            Tween::ValueTo(*c, a);
        }
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* go = engine.scenes().createObject("Shaker");
        Tween::PunchRotation(*go, {20.0f, 0.0f, 0.0f}, 1.0e6f);
    }
    engine.frame(); // past the start frame
}

void BM_TweenStep500(benchmark::State& state) {
    Engine engine;
    populate(engine);
    TweenService& tweens = engine.service<TweenService>();
    engine.clock().advance(kHeadlessFrameNs);
    for (auto _ : state) {
        tweens.afterInvokes();
    }
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweenStep500)->Unit(benchmark::kMicrosecond);

// The whole headless frame with the same 500 tweens, for scale.
void BM_FrameWith500Tweens(benchmark::State& state) {
    Engine engine;
    populate(engine);
    for (auto _ : state) {
        engine.frame();
    }
    state.counters["tweens"] = static_cast<double>(engine.service<TweenService>().activeCount());
}
BENCHMARK(BM_FrameWith500Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
