/*
 * Publishes the camera's settings, keeps the list of enabled cameras up to date and computes the
 * matrices for drawing. Enabling and disabling add and remove the camera in GraphicsRegistry, and
 * main() searches that same list, so a disabled camera is not found.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/GraphicsRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace gw {

GW_REGISTER_COMPONENT(Camera)

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("cullingMask", &Camera::cullingMask)
        .field("depth", &Camera::depth)
        .field("clearSky", &Camera::clearSky)
        .field("colorGrading", &Camera::colorGrading)
        .method("SetColorGrading", &Camera::SetColorGrading)
        .method("SetFarClipPlane", &Camera::SetFarClipPlane)
        .method("SetNearClipPlane", &Camera::SetNearClipPlane)
        .method("SetFieldOfView", &Camera::SetFieldOfView);
}

void Camera::OnEnable() { GraphicsRegistry::join(Engine::current().service<GraphicsRegistry>().cameras, this); }

void Camera::OnDisable() { GraphicsRegistry::leave(Engine::current().service<GraphicsRegistry>().cameras, this); }

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so the object's scale does not distort the view.
    // With the camera unrotated at the origin, a point at z = 5 stays at 5 after the inverse and
    // becomes -5 by the flip, which is in front for GL.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // GL looks down -Z; the world's forward is +Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    float nearPlane = std::max(0.001f, nearClipPlane);
    // The far plane stays at least 1% beyond the near one, since equal planes would divide by
    // zero: with near 0.3, far is no less than 0.303.
    float farPlane = std::max(nearPlane * 1.01f, farClipPlane);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), std::max(aspect, 0.01f), nearPlane, farPlane);
}

Camera* Camera::main() {
    Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) return nullptr;
    GraphicsRegistry* registry = engine->findService<GraphicsRegistry>();
    if (registry == nullptr || registry->cameras.empty()) return nullptr;
    for (Camera* camera : registry->cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    // Removal keeps the order of the list, so this is the camera that has been enabled longest.
    return registry->cameras.front();
}

} // namespace gw
