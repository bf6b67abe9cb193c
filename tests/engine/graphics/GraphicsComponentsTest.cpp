/*
 * Checks the data side of the graphics components, without drawing anything. Scene text or
 * AddComponent creates them, enabled ones appear in GraphicsRegistry, and Camera::main and
 * activeSettings choose the one in force. The last test multiplies out the camera's matrices to
 * fix which way it looks.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsRegistry.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/graphics/RenderSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

class GraphicsComponentsTest : public EngineTest {};

TEST_F(GraphicsComponentsTest, SceneFileFieldsReachTheComponents) {
    loadScene(R"({ "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "components": [
            { "type": "Camera", "fieldOfView": 50, "farClipPlane": 500, "cullingMask": 255, "colorGrading": true } ] },
        { "name": "Crate", "components": [
            { "type": "MeshRenderer", "shape": "cylinder", "color": [0.5, 0.4, 0.3, 1],
              "floats": [ { "name": "glow", "value": 1.5 } ], "shadow": true } ] },
        { "name": "Boom", "components": [ { "type": "ParticleBurst", "count": 12, "playOnEnable": false } ] }
    ] })");
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    EXPECT_EQ(camera->layerMask(), 255u);
    EXPECT_TRUE(camera->colorGrading);
    auto mesh = object("Crate")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh->shape, "cylinder");
    EXPECT_FLOAT_EQ(mesh->GetFloat("glow"), 1.5f);
    // A name that was not set gives back the caller's fallback.
    EXPECT_FLOAT_EQ(mesh->GetFloat("missing", -1.0f), -1.0f);
    auto burst = object("Boom")->GetComponent<ParticleBurst>();
    // playOnEnable is false, so enabling the component must not have queued a burst; the one
    // counted below comes from the call by name alone.
    EXPECT_EQ(burst->takePendingPlays(), 0);
    ASSERT_TRUE(burst->CallMethod("Play"));
    EXPECT_EQ(burst->takePendingPlays(), 1);
    // A value of the wrong type has to give an error message instead of quietly leaving the
    // default.
    EXPECT_NE(sceneError(R"({ "objects": [ { "name": "X", "components": [ { "type": "Camera", "fieldOfView": "wide" } ] } ] })"), "");
}

TEST_F(GraphicsComponentsTest, RegistryFollowsActivation) {
    GameObject* a = engine.scenes().createObject("A");
    a->AddComponent<MeshRenderer>();
    GameObject* b = engine.scenes().createObject("B");
    b->AddComponent<Camera>();
    GraphicsRegistry& registry = engine.service<GraphicsRegistry>();
    // No frame has run yet: the registry is filled during AddComponent and follows SetActive just
    // as directly.
    EXPECT_EQ(registry.meshes.size(), 1u);
    a->SetActive(false);
    EXPECT_TRUE(registry.meshes.empty());
    a->SetActive(true);
    EXPECT_EQ(registry.meshes.size(), 1u);
    EXPECT_EQ(Camera::main(), b->GetComponent<Camera>().get()) << "no camera tagged MainCamera: the first one";
    Destroy(b);
    // Destroy acts at the end of the frame, so the camera leaves the registry only after one has
    // run.
    frames(1);
    EXPECT_TRUE(registry.cameras.empty());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(GraphicsComponentsTest, TheAtmosphereEnabledLastIsInForce) {
    GraphicsRegistry& registry = engine.service<GraphicsRegistry>();
    EXPECT_EQ(registry.activeSettings(), nullptr);
    GameObject* scene = engine.scenes().createObject("Atmosphere");
    RenderSettings* own = scene->AddComponent<RenderSettings>();
    GameObject* level = engine.scenes().createObject("Level");
    RenderSettings* levels = level->AddComponent<RenderSettings>();
    EXPECT_EQ(registry.activeSettings(), levels) << "equal priorities: the one enabled last";
    levels->priority = 1;
    // Switching it off and on makes this one the last enabled. At equal priorities it would now
    // win, so the check shows that priority is compared before order.
    scene->SetActive(false);
    scene->SetActive(true);
    EXPECT_EQ(registry.activeSettings(), levels) << "a higher priority wins whatever the order";
    level->SetActive(false);
    // With the winner disabled the choice falls back to the other settings, which stayed enabled
    // all along.
    EXPECT_EQ(registry.activeSettings(), own);
    level->SetActive(true);
    EXPECT_EQ(registry.activeSettings(), levels);
    Destroy(level);
    frames(1);
    EXPECT_EQ(registry.activeSettings(), own);
}

TEST_F(GraphicsComponentsTest, CameraLooksAlongItsForward) {
    GameObject* object = engine.scenes().createObject("Cam");
    auto* camera = object->AddComponent<Camera>();
    object->transform().setLocalPosition({0, 2, 0});
    object->transform().setLocalEulerAngles({0, 90, 0}); // facing +X
    // The point is 10 units straight ahead of a camera at (0, 2, 0), so it must land in the middle
    // of the picture: x/w and y/w are 0. In a perspective projection w is the depth along the
    // view, positive in front.
    const glm::vec4 ahead = camera->projectionMatrix(16.0f / 9.0f) * camera->viewMatrix() * glm::vec4(10, 2, 0, 1);
    EXPECT_GT(ahead.w, 0.0f) << "in front of the camera";
    EXPECT_NEAR(ahead.x / ahead.w, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.y / ahead.w, 0.0f, 1e-4f);
    // The same distance the other way. A view matrix with its forward axis flipped would swap the
    // signs of the two w values.
    const glm::vec4 behind = camera->projectionMatrix(1.0f) * camera->viewMatrix() * glm::vec4(-10, 2, 0, 1);
    EXPECT_LT(behind.w, 0.0f);
}

} // namespace
} // namespace gw::test
