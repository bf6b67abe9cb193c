// The menu and the mission HUD on windows from small landscape to large and portrait: every
// active control and label lies wholly on screen.
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIService.h"
#include "support/TestEngine.h"

#include <fmt/format.h>

namespace gw::test {
namespace {

struct Size {
    float w, h;
};
constexpr Size kSizes[] = {{960, 540}, {1280, 720}, {2560, 1440}, {1024, 768}, {2560, 1080}, {400, 700}, {720, 1280}};

class UiFitsTheWindowTest : public EngineTest {
protected:
    void load(const char* scene) {
        std::string error;
        ASSERT_TRUE(engine.scenes().loadNow(scene, &error)) << error;
        frames(180); // three seconds: the panels that slide in at start have arrived
    }
    // Walks a path such as /HUD/Menu part by part. The first part is compared with the names of
    // the scene's roots, the later ones are looked up with Find on the object reached so far. The
    // search begins at index 1, so the path must start with a slash. A part that is not found ends
    // the walk with null.
    GameObject* at(const std::string& path) {
        GameObject* g = nullptr;
        std::size_t start = 1;
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (!g) {
                for (const auto& root : engine.scenes().activeScene()->roots())
                    if (root->name() == part) g = root.get();
            } else {
                g = g->transform().Find(part) ? g->transform().Find(part)->gameObject() : nullptr;
            }
            if (!g || slash == std::string::npos) break;
            start = slash + 1;
        }
        return g;
    }
    // Every active control, and every label, image or control under `path`, inside the screen.
    std::vector<std::string> offScreen(const std::string& path, Size size) {
        // The new size is set and the UI updated before a rectangle is read, so that the results
        // belong to this size and not to the one tested before.
        UIService& ui = engine.service<UIService>();
        ui.setScreenSize(size.w, size.h);
        ui.update();
        std::vector<std::string> out;
        GameObject* root = at(path);
        // A missing root is returned as an entry, because an empty list would pass as if
        // everything fitted.
        if (!root) return {"no " + path};
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Children are pushed after this check, so an inactive object hides its whole subtree
            // from the test.
            if (!g->activeInHierarchy()) continue;
            for (std::size_t i = 0; i < g->childCount(); ++i) stack.push_back(g->child(i));
            // An object that is neither a control nor a graphic is not measured itself, but its
            // children are. A plain container may therefore reach past the screen.
            const bool shown = g->GetComponent<Selectable>() || g->GetComponent<Graphic>();
            auto rt = g->GetComponent<RectTransform>();
            if (!shown || !rt) continue;
            const UIRect r = rt->screenRect();
            constexpr float slack = 0.5f; // rounding of edges that touch the screen's
            // On a screen 960 wide a right edge at 960.4 passes, and one at 960.6 is reported.
            if (r.x < -slack || r.y < -slack || r.xMax() > size.w + slack || r.yMax() > size.h + slack)
                out.push_back(fmt::format("{} at {:.0f},{:.0f} {:.0f}x{:.0f} on {:.0f}x{:.0f}", g->name(), r.x, r.y, r.w, r.h, size.w, size.h));
        }
        return out;
    }
};

TEST_F(UiFitsTheWindowTest, MenuTilesAndTitles) {
    load("Menu");
    for (const Size& s : kSizes) EXPECT_EQ(offScreen("/Canvas", s), std::vector<std::string>{});
}

TEST_F(UiFitsTheWindowTest, MissionHudTouchControlsAndWindows) {
    load("Mission");
    at("/HUD/Menu")->SetActive(true); // on once the intro ends
    for (const Size& s : kSizes) {
        EXPECT_EQ(offScreen("/HUD", s), std::vector<std::string>{});
        EXPECT_EQ(offScreen("/FPSMenu", s), std::vector<std::string>{});
    }
    for (const char* window : {"PauseWindow", "GameOver", "GameCompleted", "HealthWindow", "LackOfCashWindow"}) {
        GameObject* w = at(std::string("/HUD/") + window);
        ASSERT_TRUE(w) << window;
        // offScreen skips inactive objects, so a window left closed would pass without being
        // measured. It is closed again before the next one is opened.
        w->SetActive(true);
        for (const Size& s : kSizes) EXPECT_EQ(offScreen(std::string("/HUD/") + window, s), std::vector<std::string>{});
        w->SetActive(false);
    }
}

} // namespace
} // namespace gw::test
