// UI costs: 300 widgets laid out and listed for drawing in one frame, with the HUD-like
// changes a frame makes (texts, gauge fills, a panel sliding), and pointer hit tests.
//   ./build/bench/bench_ui
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "kits/panels/PanelAnimation.h"
#include "kits/panels/PanelTypes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace gw {
namespace {

// 30 panels of 10 widgets each (a backdrop, a title, a gauge, a button with its label, and
// five icons): 300 widgets under one canvas.
nlohmann::json uiScene() {
    using nlohmann::json;
    json panels = json::array();
    for (int p = 0; p < 30; ++p) {
        json children = json::array();
        children.push_back({{"name", "Title"}, {"components", {{{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 30}}},
                                                              {{"type", "Text"}, {"text", "Panel " + std::to_string(p)}}}}});
        children.push_back({{"name", "Gauge"}, {"components", {{{"type", "RectTransform"}, {"sizeDelta", {100, 10}}},
                                                              {{"type", "Image"}, {"imageType", "Filled"}, {"fillAmount", 0.5}}}}});
        children.push_back({{"name", "Button"},
                            {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {0, -30}}, {"sizeDelta", {80, 30}}},
                                            {{"type", "Button"}}}},
                            {"children", {{{"name", "Label"}, {"components", {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                                                               {{"type", "Text"}, {"text", "Buy"}}}}}}}});
        for (int i = 0; i < 5; ++i)
            children.push_back({{"name", "Icon" + std::to_string(i)},
                                {"components", {{{"type", "RectTransform"}, {"anchoredPosition", {-40 + 20 * i, 20}}, {"sizeDelta", {16, 16}}},
                                                {{"type", "Image"}, {"sprite", "star"}}}}});
        const float x = static_cast<float>(p % 6) / 6.0f;
        const float y = static_cast<float>(p / 6) / 5.0f;
        json panelComponents = {{{"type", "RectTransform"}, {"anchorMin", {x, y}}, {"anchorMax", {x + 1.0f / 6, y + 0.2f}}, {"sizeDelta", {-8, -8}}},
                                {{"type", "Image"}, {"color", {0, 0, 0, 0.5}}},
                                {{"type", "PanelAnimation"}, {"playOnStart", false}, {"edge", p % 2 ? "Left" : "Bottom"}}};
        panels.push_back({{"name", "Panel" + std::to_string(p)}, {"components", panelComponents}, {"children", children}});
    }
    return {{"objects", {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", panels}}}}};
}

struct UIBench {
    UIBench() {
        Log::setLevel(LogLevel::Warning);
        registerPanelTypes(engine.classes());
        std::string error;
        if (!engine.scenes().loadFromJson(uiScene(), "Bench", &error)) Log::error("bench scene refused: {}", error);
        for (const auto& t : engine.scenes().activeScene()->roots()[0]->GetComponentsInChildren<Text>()) texts.push_back(t.get());
        for (const auto& i : engine.scenes().activeScene()->roots()[0]->GetComponentsInChildren<Image>()) images.push_back(i.get());
        ui().update();
    }
    UIService& ui() { return engine.service<UIService>(); }
    Engine engine;
    std::vector<Text*> texts;
    std::vector<Image*> images;
};

// One frame's UI work: a few texts and gauges change, then the layout and draw list are
// rebuilt for all 300 widgets (what the render step of every frame does).
void BM_Layout300Widgets(benchmark::State& state) {
    UIBench b;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) b.texts[(n + i) % b.texts.size()]->text = std::to_string(n);
        for (int i = 0; i < 10; ++i) b.images[(n + i) % b.images.size()]->setFillAmount(static_cast<float>(n % 100) / 100.0f);
        ++n;
        b.ui().update();
        benchmark::DoNotOptimize(b.ui().drawList().data());
    }
    state.counters["widgets"] = static_cast<double>(b.ui().widgetCount());
}
BENCHMARK(BM_Layout300Widgets);

// A whole engine frame over the 300 widgets while one panel keeps sliding in and out.
void BM_FrameWith300WidgetsAndASlidingPanel(benchmark::State& state) {
    UIBench b;
    auto* panel = b.engine.scenes().activeScene()->roots()[0]->child(0)->GetComponent<PanelAnimation>().get();
    bool in = false;
    for (auto _ : state) {
        if (!panel->isMoving()) {
            in = !in;
            in ? panel->MoveIn(PanelScope::WithChildren) : panel->MoveOut(PanelScope::WithChildren);
        }
        b.engine.frame();
    }
}
BENCHMARK(BM_FrameWith300WidgetsAndASlidingPanel);

// Pointer hit tests against the laid-out 300 widgets (each test lays out again first).
void BM_HitTest300Widgets(benchmark::State& state) {
    UIBench b;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 1270.0f ? 0.0f : x + 7.0f;
        benchmark::DoNotOptimize(b.ui().hitTest({x, 360.0f}));
    }
}
BENCHMARK(BM_HitTest300Widgets);

// The same layout while the keyboard focus is shown: each layout also checks that the
// focused control can still hold it (30 buttons, each tested against the hit list).
void BM_Layout300WidgetsWithFocusShown(benchmark::State& state) {
    UIBench b;
    b.ui().navigate(NavDirection::Down); // shows the focus
    for (auto _ : state) {
        b.ui().update();
        benchmark::DoNotOptimize(b.ui().focused());
    }
}
BENCHMARK(BM_Layout300WidgetsWithFocusShown);

// One arrow press: a fresh layout, then the nearest button that way of 30.
void BM_FocusStep30Buttons(benchmark::State& state) {
    UIBench b;
    b.ui().navigate(NavDirection::Down);
    const NavDirection ways[] = {NavDirection::Right, NavDirection::Down, NavDirection::Left, NavDirection::Up};
    int n = 0;
    for (auto _ : state) b.ui().navigate(ways[(n++ / 5) % 4]);
}
BENCHMARK(BM_FocusStep30Buttons);

} // namespace
} // namespace gw

BENCHMARK_MAIN();
