/*
 * Builds the engine for the UI tests, loads scenes from JSON text and finds objects by path. The
 * constructor adds the probe class before a scene can name its type, and the probe's published
 * methods are what onClick entries in that JSON call by name.
 */
#include "UITestScene.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace gw::test {

GW_REGISTER_COMPONENT(UIProbe)

void UIProbe::describe(TypeBuilder<UIProbe>& t) {
    t.method("Hit", &UIProbe::Hit)
        .method("Label", &UIProbe::Label)
        .method("Count", &UIProbe::Count)
        .method("Level", &UIProbe::Level)
        .method("Flag", &UIProbe::Flag);
}

UITestScene::UITestScene() {
    engine.classes().add<UIProbe>();
    engine.scenes().createEmptyScene("Test");
}

void UITestScene::loadScene(const std::string& jsonText) {
    std::string error;
    // ASSERT_TRUE returns from this helper only; the body of the calling test goes on after a
    // failed load.
    ASSERT_TRUE(engine.scenes().loadFromJson(nlohmann::json::parse(jsonText), "Test", &error)) << error;
}

std::string UITestScene::sceneError(const std::string& jsonText) {
    std::string error;
    if (engine.scenes().loadFromJson(nlohmann::json::parse(jsonText), "Test", &error)) return {};
    return error;
}

// Splits the path after its leading slash, so "/Hud/A" gives "Hud" and "A", then walks down from a
// root of that name. At each level the first child with a matching name is taken.
GameObject* UITestScene::find(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (Scene* scene : engine.scenes().loadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (parts.empty() || root->name() != parts[0]) continue;
            GameObject* g = root.get();
            for (std::size_t i = 1; g && i < parts.size(); ++i) {
                GameObject* next = nullptr;
                for (std::size_t c = 0; c < g->childCount() && !next; ++c)
                    if (g->child(c)->name() == parts[i]) next = g->child(c);
                g = next;
            }
            // A dead end under one root leaves g null, and the search moves on to further roots
            // and scenes.
            if (g) return g;
        }
    }
    return nullptr;
}

UIProbe& UITestScene::probe(const std::string& path) {
    GameObject* g = find(path);
    EXPECT_TRUE(g) << path;
    return *g->GetComponent<UIProbe>();
}

} // namespace gw::test
