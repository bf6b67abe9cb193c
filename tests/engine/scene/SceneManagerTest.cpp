#include "support/TestEngine.h"

#include <fstream>

namespace gw {
namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        std::filesystem::create_directories(dir.path() / "scenes");
        write("Menu", R"({"objects": [{"name": "MenuRoot"}]})");
        write("Mission", R"({"objects": [{"name": "GP_Manager"}, {"name": "HUD"}]})");
        cfg.assetsDir = dir.path();
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / "scenes" / (name + ".json")) << text;
    }
    test::TempDir dir;
    EngineConfig cfg;
};

TEST_F(SceneManagerTest, LoadSceneTakesEffectAtTheEndOfTheFrame) {
    Engine engine(cfg);
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    EXPECT_EQ(engine.scenes().activeScene()->buildIndex(), 0);
    engine.scenes().LoadScene(1);
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
    engine.frame();
    EXPECT_FALSE(GameObject::Find("MenuRoot"));
    EXPECT_TRUE(GameObject::Find("GP_Manager"));
    EXPECT_EQ(engine.scenes().activeScene()->name(), "Mission");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.f);
}

TEST_F(SceneManagerTest, AsyncLoadRisesThenSwitchesInOneFrame) {
    Engine engine(cfg);
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    auto op = engine.scenes().LoadSceneAsync("Mission");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        engine.frame();
        seen.push_back(op->progress());
        EXPECT_TRUE(GameObject::Find("MenuRoot")) << "the live scene never sees half a scene";
        EXPECT_FALSE(GameObject::Find("GP_Manager"));
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 0.f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    op->allowSceneActivation = true;
    engine.frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_TRUE(GameObject::Find("GP_Manager"));
    EXPECT_TRUE(GameObject::Find("HUD"));
    EXPECT_FALSE(GameObject::Find("MenuRoot"));
}

TEST_F(SceneManagerTest, FailedAsyncLoadKeepsTheCurrentScene) {
    write("Bad", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    Engine engine(cfg);
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    auto op = engine.scenes().LoadSceneAsync("Bad");
    for (int i = 0; i < 5; ++i) engine.frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(GameObject::Find("MenuRoot"));
    EXPECT_TRUE(engine.log().containsFragment("unknown component type 'Nope'"));
}

TEST_F(SceneManagerTest, UnknownBuildIndexIsRefused) {
    Engine engine(cfg);
    EXPECT_FALSE(engine.scenes().LoadScene(7));
    EXPECT_FALSE(engine.scenes().LoadSceneAsync(-1));
}

}  // namespace
}  // namespace gw
