/*
 * Checks when a renderer counts as seen: it must be enabled and lie within the view, range and
 * layer mask of an enabled camera. The fixture loads one camera and one box, and the tests move
 * the box or switch things off, asking again at once without running a frame.
 */
#include "enemies/SeenByCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

class SeenByCameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        loadScene(R"({"objects": [
          {"name": "Eye", "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 100}]},
          {"name": "Thing", "components": [{"type": "MeshRenderer", "shape": "box"}]}]})");
        eye = object("Eye")->GetComponent<Camera>().get();
        thing = object("Thing")->GetComponent<MeshRenderer>().get();
    }
    Camera* eye = nullptr;
    MeshRenderer* thing = nullptr;
};

TEST_F(SeenByCameraTest, OnScreenMeansInsideSomeEnabledCamerasViewAndMask) {
    // At distance 10 a 60 degree vertical view reaches 10 * tan(30) = 5.8 up and, at 1280 x 720,
    // 10.3 sideways. So an offset of 9 is seen to the side but not above.
    struct Case {
        const char* what;
        glm::vec3 at;
        int layer;
        bool seen;
    };
    // 1280 x 720: half the horizontal view is about 45.7 degrees.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, 0, true},
        {"behind", {0, 0, -10}, 0, false},
        {"beyond the far plane", {0, 0, 101}, 0, false},
        {"its edge just inside the far plane", {0, 0, 100.4f}, 0, true},
        {"off to the side, outside the view", {20, 0, 10}, 0, false},
        {"off to the side, inside the wide view", {9, 0, 10}, 0, true},
        {"above the narrow vertical view", {0, 9, 10}, 0, false},
        {"on a layer the camera leaves out", {0, 0, 10}, 5, false},
    };
    // Clears bit 5 alone. The layer 5 case stands where the first case does, so only the mask can
    // hide it.
    eye->cullingMask = ~(int64_t{1} << 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thing->transform().setPosition(c.at);
        thing->gameObject()->setLayer(c.layer);
        EXPECT_EQ(SeenByCamera::isSeen(*thing), c.seen);
    }
}

TEST_F(SeenByCameraTest, NothingIsSeenWithoutAnEnabledCameraOrByADisabledRenderer) {
    thing->transform().setPosition({0, 0, 10});
    ASSERT_TRUE(SeenByCamera::isSeen(*thing));
    thing->setEnabled(false);
    EXPECT_FALSE(SeenByCamera::isSeen(*thing));
    // The renderer is switched back on first, leaving the camera as the only reason for the second
    // false.
    thing->setEnabled(true);
    eye->setEnabled(false);
    EXPECT_FALSE(SeenByCamera::isSeen(*thing));
}

} // namespace
} // namespace gw
