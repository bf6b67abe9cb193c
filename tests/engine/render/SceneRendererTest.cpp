/*
 * Draws small scenes and UI into a hidden 320 by 180 window and judges the result from the pixels
 * read back or from the renderer's own counters. The fixture opens the window first, because both
 * renderers are built on its GL functions, and then gives them one shared font. A scene test fills
 * a RenderQueue, renders it through a camera and an Environment, and grabs the picture. The font
 * tests at the end use FontAtlas alone and need no window.
 */
#include "PixelStats.h"

#include "engine/render/FontAtlas.h"
#include "engine/render/RenderWindow.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace gw::test {
namespace {

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowConfig config;
        config.width = 320;
        config.height = 180;
        config.hidden = true;
        config.vsync = false;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // window or renderer that failed to start.
        ASSERT_TRUE(window.open(config)) << window.error();
        font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        scene = std::make_unique<SceneRenderer>(window.gl());
        ui = std::make_unique<UiRenderer>(window.gl());
        ASSERT_TRUE(scene->init());
        ASSERT_TRUE(ui->init());
        scene->setFont(&font);
        ui->setFont(&font);
    }

    // Call this after drawing. The size comes from the window, but the sample coordinates in the
    // tests assume 320 by 180 with row 0 at the top.
    Pixels grab() {
        Pixels p;
        p.width = window.pixelWidth();
        p.height = window.pixelHeight();
        p.rgba = Screenshot::capture(window.gl(), p.width, p.height);
        return p;
    }

    // The up vector is +Y, so the line from eye to target must not be vertical. The view is 60
    // degrees high, and things nearer than 0.1 or farther than 200 are outside it.
    CameraView lookingAt(glm::vec3 eye, glm::vec3 target) const {
        CameraView camera;
        camera.position = eye;
        camera.view = glm::lookAt(eye, target, glm::vec3(0, 1, 0));
        camera.projection = glm::perspective(glm::radians(60.0f), 320.0f / 180.0f, 0.1f, 200.0f);
        return camera;
    }

    static MeshInstance mesh(PrimitiveShape shape, glm::vec3 at, glm::vec3 scale, glm::vec4 color) {
        MeshInstance m;
        m.shape = shape;
        // Scaling applies to the shape first and the move second, so the shape's centre lands at
        // the given point whatever its scale.
        m.model = glm::scale(glm::translate(glm::mat4(1.0f), at), scale);
        m.color = color;
        return m;
    }

    // Members are destroyed in reverse order: the renderers go before the font they point to and
    // before the window whose GL functions they were given.
    RenderWindow window;
    FontAtlas font;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
};

TEST_F(SceneRendererTest, LitShapesShowShadedSidesOverASkyGradient) {
    RenderQueue queue;
    queue.meshes.push_back(mesh(PrimitiveShape::Plane, {0, 0, 0}, {4, 1, 4}, {0.35f, 0.36f, 0.3f, 1}));
    // A large light box in the centre: its lit top and its side facing away differ.
    queue.meshes.push_back(mesh(PrimitiveShape::Box, {0, 1, 0}, {2, 2, 2}, {0.7f, 0.7f, 0.7f, 1}));
    Environment env;
    // The vector points the way the light travels. It runs into the box's -X face, seen on the
    // left, and is at right angles to the normal of the +Z face, seen on the right.
    env.lightDirection = glm::normalize(glm::vec3(0.6f, -1.0f, 0.0f)); // from the left and above
    env.fogDensity = 0.0f;
    // From the front left: the face toward the light on the left, a face it misses on the right.
    scene->render(queue, {lookingAt({-4.5f, 2.5f, 4.5f}, {0, 1, 0})}, env, 320, 180);
    Pixels p = grab();
    if (const char* dir = std::getenv("GW_TEST_SHOTS")) Screenshot::writePng(std::string(dir) + "/lit.png", p.rgba, p.width, p.height);

    EXPECT_GT(p.distinctColours(), 20);
    // The sky is a gradient: top rows darker and bluer than rows near the horizon.
    const std::uint8_t* top = p.at(160, 2);
    EXPECT_GT(top[2], top[0]);
    // The camera tilts down about 13 degrees, which puts the horizon near row 53, so rows 30 to 33
    // are still sky.
    EXPECT_LT(p.meanLuma(0, 0, 320, 4), p.meanLuma(0, 30, 320, 34));
    // The box's left face (towards the light) is brighter than its right face.
    const float litLeft = p.meanLuma(120, 100, 140, 120);
    const float darkRight = p.meanLuma(180, 100, 200, 120);
    EXPECT_GT(litLeft, darkRight + 15.0f) << "left " << litLeft << " right " << darkRight;
}

TEST_F(SceneRendererTest, FogFadesDistantShapesTowardTheFogColour) {
    // Returns the mean luma of a 10 by 10 patch at the image centre, where the camera aims. The
    // box is nearly black and the fog light grey, so more fog can only brighten the patch; density
    // 0 gives the baseline.
    auto farBoxLuma = [&](float density) {
        RenderQueue queue;
        queue.meshes.push_back(mesh(PrimitiveShape::Box, {0, 0, -60}, {8, 8, 8}, {0.05f, 0.05f, 0.05f, 1}));
        Environment env;
        env.fogDensity = density;
        env.fogColor = {0.8f, 0.8f, 0.8f};
        scene->render(queue, {lookingAt({0, 0, 0}, {0, 0, -1})}, env, 320, 180);
        return grab().meanLuma(155, 85, 165, 95);
    };
    EXPECT_GT(farBoxLuma(0.03f), farBoxLuma(0.0f) + 60.0f);
}

TEST_F(SceneRendererTest, CullingMaskHidesLayersAndGradingDesaturates) {
    RenderQueue queue;
    MeshInstance red = mesh(PrimitiveShape::Sphere, {0, 0, -4}, {3, 3, 3}, {0.9f, 0.1f, 0.1f, 1});
    // The layer number is a bit position in the camera's cullingMask, tested further down.
    red.layer = 8;
    red.glow = 0.5f;
    queue.meshes.push_back(red);
    Environment env;
    CameraView camera = lookingAt({0, 0, 0}, {0, 0, -1});

    scene->render(queue, {camera}, env, 320, 180);
    const Pixels plain = grab();
    // The pointer reads from the buffer inside plain, so the screenshot must be a named local that
    // outlives it. A pointer taken from a temporary grab() would dangle.
    const std::uint8_t* shown = plain.at(160, 90);
    const int plainRed = shown[0], plainGreen = shown[1];
    EXPECT_GT(plainRed, plainGreen + 100);

    camera.grading = ColorGrading::Failed;
    scene->render(queue, {camera}, env, 320, 180);
    const Pixels gradedShot = grab();
    const std::uint8_t* graded = gradedShot.at(160, 90);
    // Desaturation pulls the channels together: if red led green by 120 before, it must now lead
    // by less than 60.
    EXPECT_LT(graded[0] - graded[1], (plainRed - plainGreen) / 2);

    // Grading goes back to None so that the mask is the one difference from the first picture. The
    // mask clears bit 8 and leaves the other layers visible.
    camera.grading = ColorGrading::None;
    camera.cullingMask = ~(1u << 8);
    scene->render(queue, {camera}, env, 320, 180);
    const Pixels culled = grab();
    const std::uint8_t* hidden = culled.at(160, 90);
    EXPECT_LT(std::abs(hidden[0] - hidden[1]), 30) << "the layer-8 sphere should not be drawn";
}

TEST_F(SceneRendererTest, DrawCallsStayPerShapeNotPerObject) {
    // Returns the draw calls of one frame with the given number of meshes. Shapes cycle by index,
    // depths run from 0 to 49, and one mesh in seven is translucent, so the mix covers both
    // passes. The counter is reset just before rendering.
    auto drawsFor = [&](int objects) {
        RenderQueue queue;
        for (int i = 0; i < objects; ++i) {
            auto shape = static_cast<PrimitiveShape>(i % kPrimitiveShapeCount);
            const float depth = static_cast<float>(i % 50); // near and far: both detail levels
            queue.meshes.push_back(mesh(shape, {static_cast<float>(i % 40) - 20.0f, 0.5f, -depth}, {0.5f, 0.5f, 0.5f},
                                        {0.5f, 0.5f, 0.5f, i % 7 == 0 ? 0.5f : 1.0f}));
        }
        queue.particles.resize(300);
        TextInstance text;
        text.text = "three words here";
        queue.texts.assign(2, text);
        window.gl().resetDrawCalls();
        scene->render(queue, {lookingAt({0, 2, 5}, {0, 0, -10})}, Environment{}, 320, 180);
        return window.gl().drawCalls();
    };
    const int draws = drawsFor(2000);
    // sky + (5 shapes, 3 of them in two detail levels) x (opaque, translucent) + text + particles
    EXPECT_LE(draws, 1 + 8 * 2 + 1 + 1);
    // The bounds come to 8 and 19. The lower one catches a frame that left out a shape or a pass;
    // the equality below shows that three times the objects cost no extra calls.
    EXPECT_GE(draws, 1 + 5 + 1 + 1);
    EXPECT_EQ(drawsFor(6000), draws);
}

TEST_F(SceneRendererTest, ShapesOutsideTheViewAreSkipped) {
    RenderQueue queue;
    queue.meshes.push_back(mesh(PrimitiveShape::Box, {0, 0, -5}, {1, 1, 1}, {1, 1, 1, 1}));        // ahead
    queue.meshes.push_back(mesh(PrimitiveShape::Box, {0, 0, 5}, {1, 1, 1}, {1, 1, 1, 1}));         // behind
    queue.meshes.push_back(mesh(PrimitiveShape::Sphere, {-40, 0, -5}, {1, 1, 1}, {1, 1, 1, 1}));   // far left
    queue.meshes.push_back(mesh(PrimitiveShape::Capsule, {0, 0, -500}, {1, 1, 1}, {1, 1, 1, 1}));  // past the far plane
    queue.meshes.push_back(mesh(PrimitiveShape::Plane, {30, -1, 0}, {5, 1, 5}, {1, 1, 1, 1}));     // reaches into view
    // At depth 1 the view reaches about 1.03 to the side, so this centre at 1.4 lies outside it. A
    // test on centres alone would drop the box.
    queue.meshes.push_back(mesh(PrimitiveShape::Box, {1.4f, 0, -1}, {1, 1, 1}, {1, 1, 1, 1}));     // its corner shows
    scene->render(queue, {lookingAt({0, 0, 0}, {0, 0, -1})}, Environment{}, 320, 180);
    // Six shapes are queued; the first, the plane and the last box remain.
    EXPECT_EQ(scene->instancesDrawn(), 3u);
}

TEST_F(SceneRendererTest, ReducedResolutionStillCoversTheWindow) {
    RenderQueue queue;
    queue.meshes.push_back(mesh(PrimitiveShape::Box, {0, 0, -4}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1}));
    // The last argument halves the rendering resolution while the output size stays 320 by 180, so
    // the samples below use full-size coordinates.
    scene->render(queue, {lookingAt({0, 0, 0}, {0, 0, -1})}, Environment{}, 320, 180, 0.5f);
    Pixels p = grab();
    EXPECT_GT(p.meanLuma(150, 80, 170, 100), p.meanLuma(0, 0, 20, 20) - 200.0f);
    EXPECT_GT(p.meanLuma(0, 0, 320, 10), 20.0f) << "the sky reaches the top edge";
    EXPECT_GT(p.meanLuma(150, 80, 170, 100), 60.0f) << "the box is in the middle";
}

TEST_F(SceneRendererTest, UiTextDrawsGlyphPixelsOnlyWhereTheTextIs) {
    // No scene is rendered here, so the test itself selects the window's framebuffer, sets the
    // viewport and clears to black. Bright pixels can then come only from the text.
    window.gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    window.gl().Viewport(0, 0, 320, 180);
    window.gl().ClearColor(0, 0, 0, 1);
    window.gl().Clear(GL_COLOR_BUFFER_BIT);
    ui->begin(320, 180);
    ui->text({10, 10, 300, 40}, "Gravewatch", 28.0f, {1, 1, 1, 1});
    ui->flush();
    Pixels p = grab();
    const int inside = p.countBrighterThan(128.0f, 10, 10, 200, 50);
    EXPECT_GT(inside, 150);
    // The sampled area is 190 by 40, or 7600 pixels; filled glyph boxes would light far more than
    // the 3800 allowed.
    EXPECT_LT(inside, 190 * 40 / 2) << "glyphs, not a filled box";
    EXPECT_EQ(p.countBrighterThan(20.0f, 0, 80, 320, 180), 0);
}

TEST_F(SceneRendererTest, FilledImagesKeepTheirShare) {
    struct Case {
        UiFill method;
        float fill;
        float expectedShare;
    };
    for (const Case& c : {Case{UiFill::Horizontal, 0.25f, 0.25f}, Case{UiFill::Vertical, 0.5f, 0.5f},
                          Case{UiFill::Radial360, 0.75f, 0.75f}, Case{UiFill::Horizontal, 0.0f, 0.0f}}) {
        window.gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
        window.gl().ClearColor(0, 0, 0, 1);
        window.gl().Clear(GL_COLOR_BUFFER_BIT);
        ui->begin(320, 180);
        ui->image({60, 40, 100, 100}, 0, {1, 1, 1, 1}, c.fill, c.method);
        ui->flush();
        Pixels p = grab();
        // The image covers 100 by 100 pixels, so the bright count over 10000 is the filled share.
        // A fill of 0.25 should light 2500 pixels, give or take 300.
        const float share = static_cast<float>(p.countBrighterThan(128.0f, 60, 40, 160, 140)) / 10000.0f;
        EXPECT_NEAR(share, c.expectedShare, 0.03f) << "method " << static_cast<int>(c.method) << " fill " << c.fill;
    }
}

TEST(FontAtlasTest, MissingFontIsLoggedAndDrawsNothing) {
    FontAtlas font;
    EXPECT_FALSE(font.load("/nonexistent/NoSuchFont.ttf"));
    int glyphs = 0;
    // The callback runs once per glyph laid out, so a count of zero means the text yields no
    // quads.
    font.layout("abc", 20.0f, [&](const GlyphQuad&) { ++glyphs; });
    EXPECT_EQ(glyphs, 0);
    EXPECT_FALSE(font.pixels().empty()) << "the opaque texel for panels is still there";
}

TEST(FontAtlasTest, LayoutAdvancesAndBreaksLines) {
    FontAtlas font;
    ASSERT_TRUE(font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    EXPECT_GT(font.measureWidth("WWWW", 20.0f), font.measureWidth("iiii", 20.0f));
    EXPECT_NEAR(font.measureWidth("ab", 40.0f), 2.0f * font.measureWidth("ab", 20.0f), 2.0f);
    // A text of several lines is as wide as its widest line, here "abcd", not the sum of them.
    EXPECT_FLOAT_EQ(font.measureWidth("ab\nabcd", 20.0f), font.measureWidth("abcd", 20.0f));
    float lowest = 0;
    // y grows downward from the first baseline. B has no descender, so its bottom edge marks the
    // second baseline, one line height below.
    font.layout("A\nB", 20.0f, [&](const GlyphQuad& q) { lowest = std::max(lowest, q.y1); });
    EXPECT_NEAR(lowest, font.lineHeight(20.0f), 1.5f) << "B sits on the second baseline";
    // "été €": two-byte letters are one glyph each, and € (outside the atlas) reads as '?'
    std::vector<GlyphQuad> accented, plain;
    // A hex escape swallows any hex digits that follow it; the t and the spaces end these escapes
    // where intended.
    font.layout("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 20.0f, [&](const GlyphQuad& q) { accented.push_back(q); });
    font.layout("\xC3\xA9t\xC3\xA9 ?", 20.0f, [&](const GlyphQuad& q) { plain.push_back(q); });
    // The euro sign is three bytes. Read byte by byte, it would give more glyphs than the single
    // '?' and the counts would differ.
    ASSERT_EQ(accented.size(), plain.size());
    // An equal left texture edge shows that both last glyphs come from the same place in the
    // atlas.
    EXPECT_FLOAT_EQ(accented.back().u0, plain.back().u0);
}

} // namespace
} // namespace gw::test
