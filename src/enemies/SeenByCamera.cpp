/*
 * Decides whether a renderer falls inside a camera's view by testing a world-space box against the
 * view frustum. isSeen checks the renderer, works out the screen aspect and asks isSeenBy about
 * the registered cameras until one says yes. The box is axis-aligned around the transformed shape,
 * so a rotated object can count as seen slightly before its mesh enters the view.
 */
#include "enemies/SeenByCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsRegistry.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Frustum.h"
#include "engine/ui/UIService.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <limits>

namespace gw {

namespace {

// Half size of the unit shape, as MeshRenderer draws it.
glm::vec3 halfExtents(const std::string& shape) {
    // Shape names not tested here, unknown ones included, get the half-unit box at the end.
    if (shape == "capsule" || shape == "cylinder") return {0.5f, 1.f, 0.5f};
    if (shape == "plane") return {5.f, 0.f, 5.f};
    return {0.5f, 0.5f, 0.5f};
}

void worldBox(const MeshRenderer& r, glm::vec3& lo, glm::vec3& hi) {
    const glm::mat4 m = r.transform().localToWorldMatrix();
    const glm::vec3 h = halfExtents(r.shape);
    // Starting from an inverted box lets the first corner set both bounds.
    lo = glm::vec3(std::numeric_limits<float>::max());
    hi = glm::vec3(std::numeric_limits<float>::lowest());
    // Each bit of i picks the sign of one axis: i = 5 (binary 101) gives +x, -y, +z. All eight
    // corners are needed because a rotation can make any of them the outermost one.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        const glm::vec3 w(m * glm::vec4(corner, 1.f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
}

} // namespace

bool SeenByCamera::isSeenBy(const MeshRenderer& renderer, const Camera& camera, float aspect) {
    if (!camera.isActiveAndEnabled()) return false;
    // The layer number becomes a mask bit: layer 3 tests the value 8. The shift needs a layer from
    // 0 to 31.
    if ((camera.layerMask() & (1u << static_cast<unsigned>(renderer.gameObject()->layer()))) == 0) return false;
    const Transform& eye = camera.transform();
    const Frustum view = Frustum::fromCamera(eye.position(), eye.rotation(), camera.fieldOfView, aspect,
                                             camera.nearClipPlane, camera.farClipPlane);
    glm::vec3 lo, hi;
    worldBox(renderer, lo, hi);
    return view.intersects(lo, hi);
}

bool SeenByCamera::isSeen(const MeshRenderer& renderer) {
    if (!renderer.isActiveAndEnabled()) return false;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return false;
    const GraphicsRegistry* registry = engine->findService<GraphicsRegistry>();
    if (!registry) return false;
    const glm::vec2 screen = engine->service<UIService>().screenSize();
    // A screen height of zero would break the division, so 16:9 is used then.
    const float aspect = screen.y > 0.f ? screen.x / screen.y : 16.f / 9.f;
    return std::any_of(registry->cameras.begin(), registry->cameras.end(),
                       [&](const Camera* c) { return isSeenBy(renderer, *c, aspect); });
}

} // namespace gw
