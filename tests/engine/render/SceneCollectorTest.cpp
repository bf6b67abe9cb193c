// The draw list built without a window: cameras, posed meshes and the bursts played since the
// last look, wherever they were played.
#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneCollector.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace gw::test {
namespace {

using SceneCollectorTest = EngineTest;

TEST_F(SceneCollectorTest, CollectsCamerasMeshesAndPlacedBurstsWithoutAWindow) {
    loadScene(R"({"objects": [
      {"name": "Eye", "components": [{"type": "Camera"}]},
      {"name": "Crate", "transform": {"position": [0, 0.5, 4]}, "components": [{"type": "MeshRenderer", "color": [1, 0, 0, 1]}]},
      {"name": "Sparks", "components": [{"type": "ParticleBurst", "playOnEnable": false, "count": 10, "lifetime": 0.5}]}]})");
    frames(1);
    SceneCollector collector(engine);
    RenderQueue queue;
    std::vector<CameraView> cameras;
    Environment env;
    ParticleBurst& sparks = *object("Sparks")->GetComponent<ParticleBurst>();
    sparks.PlayAt({1, 1, 5}, {0, 0, -1});
    sparks.PlayAt({-1, 1, 5}, {0, 0, -1});
    collector.collect(queue, cameras, env, 16.f / 9.f);
    ASSERT_EQ(cameras.size(), 1u);
    ASSERT_EQ(queue.meshes.size(), 1u);
    EXPECT_NEAR(queue.meshes[0].model[3].z, 4.f, 1e-4f);
    EXPECT_GT(collector.liveParticles(), 0u);
    ASSERT_FALSE(queue.particles.empty());
    // both places are marked: particles on either side of x = 0
    bool left = false, right = false;
    for (const ParticleSprite& p : queue.particles) (p.position.x < 0.f ? left : right) = true;
    EXPECT_TRUE(left && right);
    // taken once: later frames emit nothing new, and the sparks die out with the frames drawn
    const std::size_t live = collector.liveParticles();
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        collector.collect(queue, cameras, env, 16.f / 9.f);
        EXPECT_LE(collector.liveParticles(), live);
    }
    EXPECT_EQ(collector.liveParticles(), 0u);
}

// The settings' two levels: 3 leaves out shadows, most particles and what lies past 60 m; 4
// draws it all. A big mesh far away still shows when its bounds reach into the range.
TEST_F(SceneCollectorTest, TheLighterQualityLevelDrawsLess) {
    loadScene(R"({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Near", "transform": {"position": [0, 0.5, 10]}, "components": [{"type": "MeshRenderer", "shadow": true}]},
      {"name": "Far", "transform": {"position": [0, 0.5, 100]}, "components": [{"type": "MeshRenderer"}]},
      {"name": "Hill", "transform": {"position": [0, 0, 100], "scale": [120, 1, 120]}, "components": [{"type": "MeshRenderer"}]},
      {"name": "Sparks", "components": [{"type": "ParticleBurst", "playOnEnable": false, "count": 100, "lifetime": 1}]}]})");
    frames(1);
    struct Case {
        int level;
        std::size_t meshes;  // Near, its shadow, Far, Hill
        bool fewerParticles;
    };
    std::size_t fullParticles = 0;
    for (Case c : {Case{4, 4u, false}, Case{3, 2u, true}}) {
        engine.service<Platform>().SetQualityLevel(c.level);
        SceneCollector collector(engine);
        RenderQueue queue;
        std::vector<CameraView> cameras;
        Environment env;
        object("Sparks")->GetComponent<ParticleBurst>()->PlayAt({0, 1, 5}, {0, 0, -1});
        collector.collect(queue, cameras, env, 16.f / 9.f);
        EXPECT_EQ(queue.meshes.size(), c.meshes) << "level " << c.level;
        if (c.fewerParticles) EXPECT_LT(collector.liveParticles(), fullParticles / 2) << "level " << c.level;
        else fullParticles = collector.liveParticles();
    }
    EXPECT_GT(fullParticles, 0u);
}

} // namespace
} // namespace gw::test
