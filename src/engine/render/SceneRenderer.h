#pragma once
// SceneRenderer: draws a RenderQueue through a list of cameras. Every primitive shape is one
// instanced draw per camera and detail level (round shapes small on screen use a coarser
// mesh), plus one more when some instances are translucent;
// the sky, all 3-D text and all particles take one draw each. So the draw count depends on
// the number of cameras, not on the number of objects.
// The 3-D pass can run at a reduced resolution (quality levels) and is then scaled up.

#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderQueue.h"

#include <array>
#include <memory>
#include <vector>

namespace gw {

class GlApi;
class FontAtlas;
class ShaderProgram;

class SceneRenderer {
public:
    explicit SceneRenderer(const GlApi& gl);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds shaders and meshes. False (logged) when a shader does not compile.
    bool init();
    void setFont(FontAtlas* font) { font_ = font; }
    // On a software rasteriser the reduced-resolution pass costs more than it saves (the
    // render-to-texture round trip dominates), so the resolution scale is ignored there.
    void setSoftwareRasteriser(bool software) { software_ = software; }

    // Draws into the default framebuffer of `width` x `height` pixels. `resolutionScale`
    // (0.25..1) renders the 3-D pass smaller and stretches it over the screen.
    void render(const RenderQueue& queue, const std::vector<CameraView>& cameras, const Environment& env,
                int width, int height, float resolutionScale = 1.0f);
    // Mesh instances the last render() drew, over all cameras (outside a view they are skipped).
    std::size_t instancesDrawn() const { return instancesDrawn_; }

private:
    static constexpr int kMeshCount = kPrimitiveShapeCount * 2; // shape * 2 + low detail
    static constexpr int kRunCount = kMeshCount * 2;             // mesh * 2 + translucent
    struct ShapeMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };
    struct Target {
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    void createShape(PrimitiveShape shape, bool lowDetail);
    void bindInstanceAttributes(std::size_t firstInstance);
    bool prepareTarget(int width, int height);
    void drawCamera(const RenderQueue& queue, const CameraView& camera, const Environment& env);
    void drawSky(const CameraView& camera, const Environment& env);
    void drawMeshes(const RenderQueue& queue, const CameraView& camera, const Environment& env, bool translucentPass);
    void drawRuns(const CameraView& camera, const Environment& env, int pass);
    void drawTexts(const RenderQueue& queue, const CameraView& camera, const Environment& env);
    void drawParticles(const RenderQueue& queue, const CameraView& camera, const Environment& env);
    void setCommonUniforms(ShaderProgram& program, const CameraView& camera, const Environment& env);

    const GlApi& gl_;
    FontAtlas* font_ = nullptr;
    bool software_ = false;
    int viewportHeight_ = 1;
    std::size_t instancesDrawn_ = 0;
    std::unique_ptr<ShaderProgram> meshShader_, skyShader_, textShader_, particleShader_, upscaleShader_;
    struct Run {
        std::size_t first = 0, count = 0;
    };
    std::array<Run, kRunCount> runs_{};
    std::vector<std::pair<float, std::uint32_t>> order_; // squared distance, queue index
    std::array<ShapeMesh, kMeshCount> shapes_{};
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    unsigned emptyVao_ = 0;
    unsigned textVao_ = 0, textBuffer_ = 0;
    std::size_t textCapacity_ = 0;
    unsigned particleVao_ = 0, particleBuffer_ = 0;
    std::size_t particleCapacity_ = 0;
    Target target_;
    std::vector<float> scratch_;
};

} // namespace gw
