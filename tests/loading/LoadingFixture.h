#pragma once
// A test engine over a temporary assets folder holding the scenes the loaders switch to:
// "Menu" (build 0), "Mission" (build 1) and, when asked, "demo". Frames can be run at any
// frame time.

#include "support/TestEngine.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <fstream>
#include <string>
#include <string_view>

namespace gw::test {

struct SceneFolder {
    explicit SceneFolder(bool withDemo) {
        std::filesystem::create_directories(dir.path() / "scenes");
        write("Menu", "MenuMarker");
        write("Mission", "MissionMarker");
        if (withDemo) write("demo", "DemoMarker");
    }
    void write(const std::string& scene, const std::string& marker) const {
        std::ofstream(dir.path() / "scenes" / (scene + ".json")) << R"({ "objects": [ { "name": ")" << marker << R"(" } ] })";
    }
    EngineConfig config() const {
        EngineConfig c;
        c.assetsDir = dir.path();
        return c;
    }
    TempDir dir;
};

class LoadingFixture : protected SceneFolder, public EngineTest {
protected:
    explicit LoadingFixture(bool withDemo = false) : SceneFolder(withDemo), EngineTest(SceneFolder::config()) {}

    void framesOf(int n, double seconds) { engine.runFrames(n, secondsToNs(seconds)); }
    std::string sceneName() { return engine.scenes().activeScene()->name(); }
    bool logged(std::string_view part) {
        for (const std::string& line : engine.log().lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::size_t loggedCount(std::string_view part) {
        std::size_t n = 0;
        for (const std::string& line : engine.log().lines())
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
};

} // namespace gw::test
