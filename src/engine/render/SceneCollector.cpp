/*
 * Gathers everything visible in the loaded scenes into plain draw data that a renderer can use
 * without touching game objects. One call to collect() reads the registered settings, light and
 * cameras, works out a pose per animated model, then turns meshes, texts and particle bursts into
 * queue entries. The active quality level thins fog, drops contact shadows and scales particle
 * counts along the way. The particle field is the state this code itself carries from call to
 * call; the queue and camera list are refilled from empty each time.
 */
#include "engine/render/SceneCollector.h"

#include "engine/anim/AnimService.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsRegistry.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleBurst.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/TextMesh.h"
#include "engine/platform/Platform.h"
#include "engine/render/ScenePoser.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace gw {

namespace {
glm::vec3 rgb(const glm::vec4& c) { return glm::vec3(c); }
} // namespace

SceneCollector::SceneCollector(Engine& engine) : engine_(engine) {}

void SceneCollector::collect(RenderQueue& queue, std::vector<CameraView>& cameras, Environment& env, float aspect) {
    // Emptying the camera list also matters further down, where an empty list marks the first
    // camera.
    queue.clear();
    cameras.clear();
    GraphicsRegistry& registry = engine_.service<GraphicsRegistry>();
    const Platform& platform = engine_.service<Platform>();
    const QualityLevel& quality = platform.quality();

    if (const RenderSettings* active = registry.activeSettings()) {
        const RenderSettings& s = *active;
        env.ambientSky = s.ambientSky;
        env.ambientGround = s.ambientGround;
        env.skyTop = s.skyTop;
        env.skyHorizon = s.skyHorizon;
        env.fogColor = s.fogColor;
        env.fogDensity = s.fog ? s.fogDensity : 0.0f;
    }
    env.fogDensity *= quality.fogDetail;
    if (!registry.lights.empty()) {
        // The first registered light is the one that counts. With none registered, the three light
        // fields keep the values the caller passed in.
        const Light& light = *registry.lights.front();
        env.lightDirection = glm::normalize(light.transform().forward());
        env.lightColor = rgb(light.color);
        env.lightIntensity = light.intensity;
    }

    // Sorts a copy, so the registry keeps its own order. Lower depth is drawn first, and the
    // stable sort keeps registry order between equals: depths 1, 0, 1 give the second camera, then
    // the first, then the third.
    std::vector<Camera*> sorted = registry.cameras;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : sorted) {
        CameraView view;
        view.view = camera->viewMatrix();
        view.projection = camera->projectionMatrix(aspect);
        view.position = camera->transform().position();
        view.cullingMask = camera->layerMask();
        // The list is still empty for the first camera, so that one draws the sky whatever its
        // flag says. Later cameras draw it only if they ask to, or they would cover the picture
        // beneath.
        view.clearSky = camera->clearSky || cameras.empty();
        view.grading = camera->colorGrading ? ColorGrading::Failed : ColorGrading::None;
        view.leftHanded = true;
        cameras.push_back(view);
    }

    // Poses by model root: the object that carries the animator.
    std::unordered_map<const GameObject*, glm::mat4> poses;
    // Without an animation service the map stays empty and meshes keep their plain world matrix.
    // If two animators share an object, emplace keeps the first one's pose.
    if (auto* anim = engine_.findService<AnimService>()) {
        for (const Ref<Animator>& ref : anim->animators()) {
            const Animator* animator = ref.get();
            if (animator == nullptr || !animator->isActiveAndEnabled() || !animator->hasStates()) continue;
            poses.emplace(animator->gameObject(), ScenePoser::pose(animator->currentStateName(), animator->normalizedTime()));
        }
    }
    auto posed = [&](const MeshRenderer& mesh) {
        glm::mat4 world = mesh.transform().localToWorldMatrix();
        if (poses.empty()) return world;
        const GameObject* object = mesh.gameObject();
        // Checks the mesh's own object and up to five ancestors. The nearest one with a pose wins,
        // and poses further up are not combined with it.
        for (int depth = 0; object != nullptr && depth < 6; ++depth, object = object->parent()) {
            auto it = poses.find(object);
            if (it == poses.end()) continue;
            // rigid root frame (no scale) so the pose is in metres
            const Transform& root = object->transform();
            glm::mat4 frame = glm::translate(glm::mat4(1.0f), root.position()) * glm::mat4_cast(root.rotation());
            // Read from right to left: place the mesh in the world, bring it into the root's
            // frame, pose it there, and go back. With an unrotated root at (5,0,0) and a mesh at
            // (5,1,0), the mesh is at (0,1,0) in the frame; a bob of 0.05 lifts it to (0,1.05,0),
            // which is (5,1.05,0) in the world.
            return frame * it->second * glm::inverse(frame) * world;
        }
        return world;
    };

    for (const MeshRenderer* mesh : registry.meshes) {
        MeshInstance m;
        // A shape name that does not parse is drawn as a box instead of being dropped.
        if (!parsePrimitiveShape(mesh->shape, m.shape)) m.shape = PrimitiveShape::Box;
        m.model = posed(*mesh);
        m.color = mesh->color;
        m.glow = mesh->GetFloat("glow");
        m.layer = static_cast<std::uint32_t>(mesh->gameObject()->layer());
        queue.meshes.push_back(m);
        // The disc uses the unposed transform, so it stays put while the model bobs or lunges. Its
        // height is a fixed world y, whatever the object's own height. A mesh scaled (0.6, 1.8,
        // 0.4) gets a horizontal scale of 0.6 * 1.3 = 0.78. The alpha of 0.45 sends it to the
        // renderer's translucent pass.
        if (mesh->shadow && quality.contactShadows) {
            const glm::vec3 at = mesh->transform().position();
            const glm::vec3 size = mesh->transform().lossyScale();
            const float radius = std::max(size.x, size.z) * 1.3f;
            MeshInstance shadow; // a flat disc just above the ground
            shadow.shape = PrimitiveShape::Cylinder;
            shadow.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(at.x, 0.015f, at.z)), glm::vec3(radius, 0.01f, radius));
            shadow.color = glm::vec4(0.05f, 0.05f, 0.06f, 0.45f);
            shadow.layer = m.layer;
            queue.meshes.push_back(shadow);
        }
    }

    const Camera* main = Camera::main();
    for (const TextMesh* text : registry.texts) {
        TextInstance t;
        t.text = text->text;
        t.color = text->color;
        t.characterSize = text->characterSize;
        t.centred = text->centred;
        t.layer = static_cast<std::uint32_t>(text->gameObject()->layer());
        t.model = text->transform().localToWorldMatrix();
        // Rebuilds the matrix from position and scale, which drops the object's own rotation. Only
        // yaw is applied, so the text stays upright when the camera is above or below. A camera 3
        // m away along +X gives a yaw of -90 degrees, which turns -Z to +X.
        if (text->faceCamera && main != nullptr) {
            const glm::vec3 at = text->transform().position();
            glm::vec3 toCamera = main->transform().position() - at;
            const float yaw = std::atan2(-toCamera.x, -toCamera.z); // face -Z toward the camera
            t.model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), at), yaw, glm::vec3(0, 1, 0)),
                                 text->transform().lossyScale());
        }
        queue.texts.push_back(std::move(t));
    }

    for (ParticleBurst* burst : registry.bursts) {
        auto emit = [&](glm::vec3 position, glm::vec3 direction) {
            BurstSettings b;
            b.position = position;
            b.direction = direction;
            b.spread = burst->spread;
            b.color = burst->color;
            b.endColor = burst->endColor;
            b.count = burst->count;
            b.speed = burst->speed;
            b.lifetime = burst->lifetime;
            b.size = burst->size;
            b.endSize = burst->endSize;
            b.gravity = burst->gravity;
            b.additive = burst->additive;
            b.layer = static_cast<std::uint32_t>(burst->gameObject()->layer());
            particles_.emit(b, quality.particleScale);
        };
        // Pending plays start at the burst's transform as it is now; placed plays carry their own
        // position and up direction.
        for (int plays = burst->takePendingPlays(); plays > 0; --plays) emit(burst->transform().position(), burst->transform().up());
        for (const ParticleBurst::Placed& p : burst->takePlacedPlays()) emit(p.position, p.up);
    }
    // Stepping comes after the emits and before appendTo, so the queue receives the particles as
    // they stand after this frame's step.
    particles_.step(static_cast<float>(nsToSeconds(engine_.clock().deltaNs())));
    particles_.appendTo(queue);
}

} // namespace gw
