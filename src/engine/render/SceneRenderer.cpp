/*
 * Draws a render queue once per camera, batching shapes, glyphs and sprites into few GL calls.
 * init() has to succeed before render(), since it builds the shaders, the shape meshes and the
 * vertex layouts that the draw methods rely on. render() picks the window or a smaller offscreen
 * target, runs drawCamera() for each view and stretches the result if needed. Within a camera, the
 * opaque mesh pass also sorts and uploads the translucent instances, so it must come first.
 * scratch_ is the shared CPU staging buffer, refilled by the mesh, text and particle steps in
 * turn.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GlApi.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>

namespace gw {

namespace {
// 16 + 4 + 4 floats, read as six vec4 attributes. drawMeshes() writes this layout and
// bindInstanceAttributes() describes it to GL, so change them together.
constexpr std::size_t kInstanceFloats = 24; // mat4, colour, params
constexpr std::size_t kTextVertexFloats = 9; // position, uv, colour
constexpr std::size_t kParticleFloats = 9;   // position + size, colour, additive
constexpr float kLowDetailPixels = 28.0f;    // round shapes smaller than this on screen use the coarse mesh

// The range test comes first because shifting a 32-bit value by 32 or more is undefined. A
// negative layer cast to unsigned becomes huge and so counts as hidden. Layer 3 is visible when
// the mask contains 8.
bool visible(std::uint32_t layer, std::uint32_t mask) { return layer < 32 && (mask & (1u << layer)) != 0; }

// Grows `buffer` (bound to `target`) to hold at least `bytes`, keeping a doubling capacity.
void ensureCapacity(const GlApi& gl, unsigned target, std::size_t& capacity, std::size_t bytes) {
    // A capacity of 1000 asked for 1200 bytes grows to 2000; asked for 5000 it grows to 5000.
    // Reallocating discards the old contents, so callers upload their whole data afterwards.
    if (bytes <= capacity) return;
    capacity = std::max(bytes, capacity * 2);
    gl.BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}
} // namespace

SceneRenderer::SceneRenderer(const GlApi& gl) : gl_(gl) {}

SceneRenderer::~SceneRenderer() {
    // A null entry point means the GL functions were not loaded, so there is nothing to delete and
    // no way to delete it. Otherwise the context must still be current here.
    if (gl_.DeleteBuffers == nullptr) return;
    for (ShapeMesh& mesh : shapes_) {
        gl_.DeleteVertexArrays(1, &mesh.vao);
        gl_.DeleteBuffers(1, &mesh.vertexBuffer);
        gl_.DeleteBuffers(1, &mesh.indexBuffer);
    }
    unsigned buffers[] = {instanceBuffer_, textBuffer_, particleBuffer_};
    gl_.DeleteBuffers(3, buffers);
    unsigned arrays[] = {emptyVao_, textVao_, particleVao_};
    gl_.DeleteVertexArrays(3, arrays);
    // The offscreen target is created on first need, and its three objects are generated together,
    // so one name stands for all of them.
    if (target_.framebuffer != 0) {
        gl_.DeleteFramebuffers(1, &target_.framebuffer);
        gl_.DeleteTextures(1, &target_.color);
        gl_.DeleteRenderbuffers(1, &target_.depth);
    }
}

// Returns false at the first shader that fails to build, before any buffer or vertex array has
// been generated.
bool SceneRenderer::init() {
    meshShader_ = std::make_unique<ShaderProgram>(gl_);
    skyShader_ = std::make_unique<ShaderProgram>(gl_);
    textShader_ = std::make_unique<ShaderProgram>(gl_);
    particleShader_ = std::make_unique<ShaderProgram>(gl_);
    upscaleShader_ = std::make_unique<ShaderProgram>(gl_);
    if (!meshShader_->build("mesh", shaders::kMeshVertex, shaders::kMeshFragment) ||
        !skyShader_->build("sky", shaders::kSkyVertex, shaders::kSkyFragment) ||
        !textShader_->build("text3d", shaders::kTextVertex, shaders::kTextFragment) ||
        !particleShader_->build("particles", shaders::kParticleVertex, shaders::kParticleFragment) ||
        !upscaleShader_->build("upscale", shaders::kUpscaleVertex, shaders::kUpscaleFragment))
        return false;

    // Must exist before the shapes are created, because createShape() ties each shape's vertex
    // array to it.
    gl_.GenBuffers(1, &instanceBuffer_);
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
        createShape(static_cast<PrimitiveShape>(i), false);
        createShape(static_cast<PrimitiveShape>(i), true);
    }
    // A core profile context refuses to draw with no vertex array bound, so the sky and upscale
    // triangles bind this one, which has no attributes.
    gl_.GenVertexArrays(1, &emptyVao_);

    gl_.GenVertexArrays(1, &textVao_);
    gl_.GenBuffers(1, &textBuffer_);
    gl_.BindVertexArray(textVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, textBuffer_);
    // 36 bytes per vertex: position at byte 0, uv at 12, colour at 20. drawTexts() appends its
    // floats in that order.
    const auto textStride = static_cast<GLsizei>(kTextVertexFloats * sizeof(float));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, textStride, nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, textStride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, textStride, reinterpret_cast<void*>(5 * sizeof(float)));

    gl_.GenVertexArrays(1, &particleVao_);
    gl_.GenBuffers(1, &particleBuffer_);
    gl_.BindVertexArray(particleVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    const auto particleStride = static_cast<GLsizei>(kParticleFloats * sizeof(float));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, particleStride, nullptr);
    // A divisor of 1 advances the attribute once per instance, so the four corners of a sprite
    // read the same record.
    gl_.VertexAttribDivisor(0, 1);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, particleStride, reinterpret_cast<void*>(4 * sizeof(float)));
    gl_.VertexAttribDivisor(1, 1);
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, particleStride, reinterpret_cast<void*>(8 * sizeof(float)));
    gl_.VertexAttribDivisor(2, 1);
    gl_.BindVertexArray(0);
    return true;
}

void SceneRenderer::createShape(PrimitiveShape shape, bool lowDetail) {
    MeshData data = buildPrimitiveMesh(shape, lowDetail);
    // Each shape has two neighbouring slots, fine then coarse: shape 2 uses slots 4 and 5. runOf
    // in drawMeshes() and the loop in drawRuns() depend on the same numbering.
    ShapeMesh& mesh = shapes_[static_cast<std::size_t>(shape) * 2 + (lowDetail ? 1 : 0)];
    gl_.GenVertexArrays(1, &mesh.vao);
    gl_.GenBuffers(1, &mesh.vertexBuffer);
    gl_.GenBuffers(1, &mesh.indexBuffer);
    gl_.BindVertexArray(mesh.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    // The index buffer binding is stored in the vertex array, so it has to happen while that array
    // is bound. The vertex buffer is instead captured by each VertexAttribPointer call, which is
    // why GL_ARRAY_BUFFER can be switched below.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<int>(data.indices.size());
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Attributes 2 to 7 step once per instance. The offset set here is only a start; drawRuns()
    // moves it for each run.
    for (unsigned a = 2; a <= 7; ++a) {
        gl_.EnableVertexAttribArray(a);
        gl_.VertexAttribDivisor(a, 1);
    }
    bindInstanceAttributes(0);
    gl_.BindVertexArray(0);
}

// Points the per-instance attributes of the bound VAO at `firstInstance` of the instance
// buffer (GLES 3.0 has no base-instance draw, so the offset moves instead).
void SceneRenderer::bindInstanceAttributes(std::size_t firstInstance) {
    const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    // An instance takes 96 bytes, so instance 10 starts at byte 960 and its colour, attribute 6,
    // at 960 + 64 = 1024. The instance buffer must be bound to GL_ARRAY_BUFFER, as the pointer
    // calls capture whatever is bound there.
    const std::size_t base = firstInstance * kInstanceFloats * sizeof(float);
    for (unsigned a = 0; a < 6; ++a)
        gl_.VertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(base + a * 4 * sizeof(float)));
}

bool SceneRenderer::prepareTarget(int width, int height) {
    if (target_.framebuffer != 0 && target_.width == width && target_.height == height) return true;
    // The names are generated once; a later size change gives the same objects new storage.
    if (target_.framebuffer == 0) {
        gl_.GenFramebuffers(1, &target_.framebuffer);
        gl_.GenTextures(1, &target_.color);
        gl_.GenRenderbuffers(1, &target_.depth);
    }
    gl_.BindTexture(GL_TEXTURE_2D, target_.color);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has none, so without this
    // line it could not be sampled properly.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, target_.depth);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_.color, 0);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target_.depth);
    bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the window's framebuffer bound; render() binds the target itself when it is going to
    // use it.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    target_.width = width;
    target_.height = height;
    if (!complete) Log::warning("render: reduced-resolution target {}x{} is incomplete; drawing at full size", width, height);
    return complete;
}

void SceneRenderer::render(const RenderQueue& queue, const std::vector<CameraView>& cameras, const Environment& env,
                           int width, int height, float resolutionScale) {
    // A software rasteriser draws at full size whatever scale is asked for. Elsewhere the scale is
    // kept between a quarter and one.
    resolutionScale = software_ ? 1.0f : std::clamp(resolutionScale, 0.25f, 1.0f);
    // 1280x720 at 0.5 gives 640x360. The lower bound keeps each side at one pixel or more after
    // truncation.
    const int w = std::max(1, static_cast<int>(static_cast<float>(width) * resolutionScale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(height) * resolutionScale));
    // prepareTarget() runs only when the size really differs. If it reports failure, the frame is
    // drawn straight to the window at full size.
    const bool scaled = (w != width || h != height) && prepareTarget(w, h);

    // The height actually drawn to, not the window's, so the detail choice in drawMeshes() counts
    // real pixels.
    viewportHeight_ = scaled ? h : height;
    instancesDrawn_ = 0;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, scaled ? target_.framebuffer : 0);
    gl_.Viewport(0, 0, scaled ? w : width, scaled ? h : height);
    // A clear obeys both the scissor rectangle and the depth mask, so state left by other drawing
    // has to be reset before it.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.DepthMask(GL_TRUE);
    gl_.ClearColor(env.fogColor.r, env.fogColor.g, env.fogColor.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraView& camera : cameras) drawCamera(queue, camera, env);

    if (scaled) {
        // A textured triangle stretches it; cheaper than a scaling blit on software drivers.
        gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl_.Viewport(0, 0, width, height);
        gl_.Disable(GL_DEPTH_TEST);
        gl_.Disable(GL_BLEND);
        upscaleShader_->use();
        gl_.ActiveTexture(GL_TEXTURE0);
        gl_.BindTexture(GL_TEXTURE_2D, target_.color);
        gl_.Uniform1i(upscaleShader_->uniform("uScene"), 0);
        gl_.BindVertexArray(emptyVao_);
        gl_.DrawArrays(GL_TRIANGLES, 0, 3);
        gl_.countDraw();
    }
    gl_.BindVertexArray(0);
}

// Opaque shapes first, then the sky only where they left the far plane (cheaper than a
// full-screen sky underneath), then the blended text and particles.
void SceneRenderer::drawCamera(const RenderQueue& queue, const CameraView& camera, const Environment& env) {
    gl_.DepthMask(GL_TRUE);
    // Each camera starts with fresh depth but keeps the colour, so a later camera draws over the
    // earlier ones instead of being hidden by their geometry.
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
    // Also fills runs_ and the instance buffer for the translucent call two lines down, which
    // uploads nothing itself.
    drawMeshes(queue, camera, env, false);
    if (camera.clearSky) drawSky(camera, env);
    drawMeshes(queue, camera, env, true);
    drawTexts(queue, camera, env);
    drawParticles(queue, camera, env);
}

// Makes the program current, so callers set their own uniforms after this call, not before.
void SceneRenderer::setCommonUniforms(ShaderProgram& program, const CameraView& camera, const Environment& env) {
    program.use();
    glm::mat4 viewProj = camera.projection * camera.view;
    gl_.UniformMatrix4fv(program.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    gl_.Uniform3f(program.uniform("uFogColor"), env.fogColor.r, env.fogColor.g, env.fogColor.b);
    gl_.Uniform1f(program.uniform("uFogDensity"), env.fogDensity);
    gl_.Uniform3f(program.uniform("uCameraPos"), camera.position.x, camera.position.y, camera.position.z);
    gl_.Uniform1i(program.uniform("uGrading"), static_cast<int>(camera.grading));
    gl_.Uniform3f(program.uniform("uLightDir"), env.lightDirection.x, env.lightDirection.y, env.lightDirection.z);
    glm::vec3 light = env.lightColor * env.lightIntensity;
    gl_.Uniform3f(program.uniform("uLightColor"), light.r, light.g, light.b);
    gl_.Uniform3f(program.uniform("uAmbientSky"), env.ambientSky.r, env.ambientSky.g, env.ambientSky.b);
    gl_.Uniform3f(program.uniform("uAmbientGround"), env.ambientGround.r, env.ambientGround.g, env.ambientGround.b);
}

void SceneRenderer::drawSky(const CameraView& camera, const Environment& env) {
    setCommonUniforms(*skyShader_, camera, env);
    // Leads from clip space back to world space, the reverse of uViewProj.
    glm::mat4 inverse = glm::inverse(camera.projection * camera.view);
    gl_.UniformMatrix4fv(skyShader_->uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    gl_.Uniform3f(skyShader_->uniform("uSkyTop"), env.skyTop.r, env.skyTop.g, env.skyTop.b);
    gl_.Uniform3f(skyShader_->uniform("uSkyHorizon"), env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b);
    gl_.Enable(GL_DEPTH_TEST);
    // With a strict less-than test, a sky lying on the far plane would fail against the cleared
    // depth and not appear.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_BLEND);
    // The sky leaves depth untouched, so the translucent shapes, texts and particles drawn later
    // are tested against the opaque shapes alone.
    gl_.DepthMask(GL_FALSE);
    gl_.BindVertexArray(emptyVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
    gl_.countDraw();
    gl_.DepthMask(GL_TRUE);
}

// The opaque call culls, sorts and uploads the instances of both passes, then draws the opaque
// ones. The translucent call reuses that result, so it must follow for the same camera with no
// other drawMeshes() upload in between.
void SceneRenderer::drawMeshes(const RenderQueue& queue, const CameraView& camera, const Environment& env,
                               bool translucentPass) {
    if (translucentPass) {
        drawRuns(camera, env, 1);
        return;
    }
    // Instances sorted by shape, opaque before translucent, into one upload; opaque ones
    // near to far so hidden fragments fail the depth test before they are shaded.
    std::array<Run, kRunCount> runs{};
    std::array<std::size_t, kRunCount> counts{};
    // Pixels per metre at one metre away, for the detail choice.
    const float pixelsPerMetre = camera.projection[1][1] * 0.5f * static_cast<float>(viewportHeight_);
    auto runOf = [&](const MeshInstance& m) {
        std::size_t detail = 0;
        if (m.shape == PrimitiveShape::Sphere || m.shape == PrimitiveShape::Capsule || m.shape == PrimitiveShape::Cylinder) {
            const glm::vec3 d = glm::vec3(m.model[3]) - camera.position;
            // The longest of the matrix's three axis columns, that is the largest scale on any
            // axis, so a stretched shape is judged by its long side.
            const float extent = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                           glm::length(glm::vec3(m.model[2]))});
            // The floor avoids dividing by zero when the camera sits at the shape's centre.
            const float distance = std::max(glm::length(d), 0.01f);
            // With a 60 degree vertical field of view and 720 pixels, pixelsPerMetre is about
            // 1.732 * 360 = 624. An extent of 1 at 30 m covers about 21 pixels and gets the coarse
            // mesh; at 20 m it covers 31 and stays fine.
            detail = extent * pixelsPerMetre / distance < kLowDetailPixels ? 1 : 0;
        }
        // Even runs are opaque and odd ones translucent. Shape 2, coarse, with alpha 0.45 lands in
        // run (2 * 2 + 1) * 2 + 1 = 11.
        return (static_cast<std::size_t>(m.shape) * 2 + detail) * 2 + (m.color.a < 0.999f ? 1 : 0);
    };
    order_.clear();
    const glm::mat4 viewProj = camera.projection * camera.view;
    // Frustum planes (Gribb & Hartmann), each as (normal, distance) in world space.
    std::array<glm::vec4, 6> planes;
    for (int k = 0; k < 3; ++k) {
        // glm indexes by column first, so a row is picked out one element per column. A point is
        // inside when -w <= x <= w, and likewise for y and z, which gives the two planes w + row
        // and w - row per axis.
        const glm::vec4 row(viewProj[0][k], viewProj[1][k], viewProj[2][k], viewProj[3][k]);
        const glm::vec4 w(viewProj[0][3], viewProj[1][3], viewProj[2][3], viewProj[3][3]);
        planes[static_cast<std::size_t>(k * 2)] = w + row;
        planes[static_cast<std::size_t>(k * 2 + 1)] = w - row;
    }
    // Dividing by the normal's length turns the plane value into a distance in metres that can be
    // compared with a radius. The small floor guards against a zero normal.
    for (glm::vec4& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-6f);
    auto inFrustum = [&](const MeshInstance& m) {
        const glm::vec3 centre(m.model[3]);
        float extent = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                 glm::length(glm::vec3(m.model[2]))});
        // bounding sphere of the unit shape: 1 m covers the capsule's and cylinder's 2 m height, 7.1 m the plane
        const float radius = extent * (m.shape == PrimitiveShape::Plane ? 7.1f : 1.0f);
        // An instance is dropped only if its sphere lies wholly behind one plane. With a radius of
        // 1, a centre 0.8 m outside is kept and one 1.2 m outside is dropped. Some shapes just off
        // a frustum corner still pass, which costs a little drawing but loses nothing visible.
        for (const glm::vec4& p : planes)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    };
    for (std::size_t i = 0; i < queue.meshes.size(); ++i) {
        const MeshInstance& m = queue.meshes[i];
        if (!visible(m.layer, camera.cullingMask) || !inFrustum(m)) continue;
        // This count reserves the instance's slot in its run. runOf depends only on the instance
        // and the camera, so the fill loop below gets the same answer and the slots match.
        ++counts[runOf(m)];
        const glm::vec3 d = glm::vec3(m.model[3]) - camera.position;
        // Squared distance sorts the same way as distance and saves the square root.
        order_.push_back({glm::dot(d, d), static_cast<std::uint32_t>(i)});
    }
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::size_t total = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Each run starts where the previous one ends: counts of 3, 0 and 2 give starts 0, 3 and 3
        // and a total of 5.
        runs[r].first = total;
        total += counts[r];
    }
    for (std::size_t r = 0; r < runs.size(); ++r) runs[r].count = 0;
    // Stored with zero counts before the early return, so a camera that sees no meshes does not
    // make the translucent pass repeat the previous camera's runs.
    runs_ = runs;
    if (total == 0) return;
    scratch_.resize(total * kInstanceFloats);
    std::array<std::size_t, kRunCount> fill{};
    // Walks the instances near to far and drops each into the next free slot of its run, so every
    // run keeps that order. The second instance of a run starting at 3 goes to slot 4, float 96.
    for (const auto& [distance, index] : order_) {
        const MeshInstance& m = queue.meshes[index];
        std::size_t r = runOf(m);
        float* out = scratch_.data() + (runs[r].first + fill[r]++) * kInstanceFloats;
        std::memcpy(out, glm::value_ptr(m.model), 16 * sizeof(float));
        std::memcpy(out + 16, glm::value_ptr(m.color), 4 * sizeof(float));
        out[20] = m.glow;
        // Three spare floats of the last vec4, zeroed because scratch_ still holds data from
        // earlier steps.
        out[21] = out[22] = out[23] = 0.0f;
    }
    for (std::size_t r = 0; r < runs.size(); ++r) runs_[r].count = counts[r];
    // Adds up over the cameras of a frame; render() resets it. An instance seen by two cameras
    // counts twice.
    instancesDrawn_ += total;

    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Must come after the bind, since it reallocates whatever buffer is bound, and before the
    // upload, which needs the room.
    ensureCapacity(gl_, GL_ARRAY_BUFFER, instanceCapacity_, scratch_.size() * sizeof(float));
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data());
    drawRuns(camera, env, 0);
}

// Draws one pass (0 opaque, 1 translucent) of the runs uploaded by drawMeshes.
void SceneRenderer::drawRuns(const CameraView& camera, const Environment& env, int pass) {
    bool any = false;
    // Skips the program switch and uniforms when this pass has nothing to draw.
    for (int k = 0; k < kMeshCount; ++k) any = any || runs_[static_cast<std::size_t>(k * 2 + pass)].count > 0;
    if (!any) return;
    setCommonUniforms(*meshShader_, camera, env);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    // A left-handed view mirrors the geometry and so reverses the winding on screen. With the
    // wrong choice here, culling would remove the near faces and show the far ones.
    gl_.FrontFace(camera.leftHanded ? GL_CW : GL_CCW);
    // bindInstanceAttributes() captures this binding, and createShape() or other drawing may have
    // left a different buffer bound.
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    {
        if (pass == 1) {
            gl_.Enable(GL_BLEND);
            gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Blended shapes are still hidden by opaque ones, but without depth writes they do not
            // cut holes in each other.
            gl_.DepthMask(GL_FALSE);
        }
        for (int k = 0; k < kMeshCount; ++k) {
            const Run& run = runs_[static_cast<std::size_t>(k * 2 + pass)];
            if (run.count == 0) continue;
            const ShapeMesh& mesh = shapes_[static_cast<std::size_t>(k)];
            // k counts mesh slots, two per shape, so halving it gives the shape back: slots 4 and
            // 5 are both shape 2.
            const auto shape = static_cast<PrimitiveShape>(k / 2);
            // The plane is drawn without culling so it shows from both sides; culling comes back
            // on for the next shape.
            if (shape == PrimitiveShape::Plane) gl_.Disable(GL_CULL_FACE);
            gl_.BindVertexArray(mesh.vao);
            bindInstanceAttributes(run.first);
            gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                                      static_cast<GLsizei>(run.count));
            gl_.countDraw();
            if (shape == PrimitiveShape::Plane) gl_.Enable(GL_CULL_FACE);
        }
    }
    // Returns to GL's defaults for the steps that follow. With culling off, texts and particles
    // need not care about their winding.
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_CULL_FACE);
    gl_.FrontFace(GL_CCW);
}

void SceneRenderer::drawTexts(const RenderQueue& queue, const CameraView& camera, const Environment& env) {
    if (font_ == nullptr || !font_->loaded() || queue.texts.empty()) return;
    scratch_.clear();
    constexpr float kBakePixels = 56.0f; // lay out at the sharpest baked size, then scale to metres
    for (const TextInstance& text : queue.texts) {
        if (!visible(text.layer, camera.cullingMask) || text.text.empty()) continue;
        const float toMetres = text.characterSize / kBakePixels;
        const float width = font_->measureWidth(text.text, kBakePixels);
        // Centred text is shifted left by half its width and raised by 0.35 of the ascent; other
        // text starts at the object's origin.
        const float originX = text.centred ? -width * 0.5f : 0.0f;
        const float originY = text.centred ? font_->ascent(kBakePixels) * 0.35f : 0.0f;
        font_->layout(text.text, kBakePixels, [&](const GlyphQuad& q) {
            // y grows downward in the layout and upward in the world
            auto corner = [&](float x, float y, float u, float v) {
                // Corners go to world space here on the CPU, so texts with different matrices can
                // share a single draw call.
                glm::vec4 p = text.model * glm::vec4((originX + x) * toMetres, (originY - y) * toMetres, 0.0f, 1.0f);
                scratch_.insert(scratch_.end(), {p.x, p.y, p.z, u, v, text.color.r, text.color.g, text.color.b, text.color.a});
            };
            // Two triangles per glyph, split along the diagonal from (x0, y0) to (x1, y1), which
            // makes six vertices or 54 floats.
            corner(q.x0, q.y0, q.u0, q.v0);
            corner(q.x0, q.y1, q.u0, q.v1);
            corner(q.x1, q.y1, q.u1, q.v1);
            corner(q.x0, q.y0, q.u0, q.v0);
            corner(q.x1, q.y1, q.u1, q.v1);
            corner(q.x1, q.y0, q.u1, q.v0);
        });
    }
    if (scratch_.empty()) return;
    gl_.BindVertexArray(textVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, textBuffer_);
    ensureCapacity(gl_, GL_ARRAY_BUFFER, textCapacity_, scratch_.size() * sizeof(float));
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data());
    setCommonUniforms(*textShader_, camera, env);
    // Selects unit 0 first, because the texture bind applies to the active unit and uAtlas reads
    // from unit 0.
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, font_->upload(gl_));
    gl_.Uniform1i(textShader_->uniform("uAtlas"), 0);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.DepthMask(GL_FALSE);
    // Nine floats make a vertex: two glyphs fill 108 floats and draw 12 vertices.
    gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size() / kTextVertexFloats));
    gl_.countDraw();
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
}

void SceneRenderer::drawParticles(const RenderQueue& queue, const CameraView& camera, const Environment& env) {
    scratch_.clear();
    for (const ParticleSprite& p : queue.particles) {
        if (!visible(p.layer, camera.cullingMask)) continue;
        // Same order as the attributes of particleVao_: position with size, colour, then the
        // additive value.
        scratch_.insert(scratch_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g,
                                         p.color.b, p.color.a, p.additive});
    }
    if (scratch_.empty()) return;
    gl_.BindVertexArray(particleVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    ensureCapacity(gl_, GL_ARRAY_BUFFER, particleCapacity_, scratch_.size() * sizeof(float));
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data());
    setCommonUniforms(*particleShader_, camera, env);
    // The first two columns of the inverse view matrix are the camera's right and up axes in world
    // space. Corners spread along them make sprites that face the camera.
    glm::mat4 inverseView = glm::inverse(camera.view);
    glm::vec3 right(inverseView[0]), up(inverseView[1]);
    gl_.Uniform3f(particleShader_->uniform("uRight"), right.x, right.y, right.z);
    gl_.Uniform3f(particleShader_->uniform("uUp"), up.x, up.y, up.z);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.Enable(GL_BLEND);
    // The shader's colour is added as it is, while its alpha sets how much of the background goes
    // away. An output alpha of 0 purely adds light and an alpha of 1 replaces what was there, so
    // glowing and covering sprites fit in one draw call.
    gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.DepthMask(GL_FALSE);
    // One four-vertex strip per sprite, with one instance for every nine floats collected.
    gl_.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(scratch_.size() / kParticleFloats));
    gl_.countDraw();
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
}

} // namespace gw
