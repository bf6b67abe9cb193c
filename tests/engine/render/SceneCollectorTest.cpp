// The draw list built without a window: cameras, posed meshes and the bursts played since the
// last look, wherever they were played.
#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleBurst.h"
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

} // namespace
} // namespace gw::test
