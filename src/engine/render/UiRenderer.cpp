/*
 * Turns rectangles, images and text into triangles in one vertex list, cut into batches by texture
 * and clip, and draws them in the order they were added. A frame runs begin(), then the drawing
 * calls, then flush(), which uploads the list and issues one draw per non-empty batch. The current
 * clip is kept as state and copied into a batch when that batch starts. init() must succeed before
 * flush() can draw.
 */
#include "engine/render/UiRenderer.h"

#include "engine/render/FontAtlas.h"
#include "engine/render/GlApi.h"
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

namespace {
// Position, texture coordinate and colour: 2 + 2 + 4 floats. The attribute offsets in init() and
// the order in vertex() must match.
constexpr std::size_t kVertexFloats = 8;

// Maps pixels with y down to clip space with y up: on a 1920 pixel wide screen x = 480 gives -0.5,
// and y = 0 gives 1, the top edge.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// With uCoverage at 1 the texture's red channel scales the alpha of the vertex colour, as the font
// atlas needs; otherwise the colour tints the picture.
constexpr const char* kUiFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";
} // namespace

UiRenderer::UiRenderer(const GlApi& gl) : gl_(gl) {}

UiRenderer::~UiRenderer() {
    if (gl_.DeleteBuffers == nullptr) return;
    // If init() failed these names are still 0, which GL ignores.
    gl_.DeleteBuffers(1, &buffer_);
    gl_.DeleteVertexArrays(1, &vao_);
}

bool UiRenderer::init() {
    shader_ = std::make_unique<ShaderProgram>(gl_);
    if (!shader_->build("ui", kUiVertex, kUiFragment)) return false;
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &buffer_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    // 32 bytes per vertex, with the attributes at byte 0, 8 and 16. The vertex array remembers
    // these pointers and the buffer bound at the time, so flush() need not set them again.
    const auto stride = static_cast<GLsizei>(kVertexFloats * sizeof(float));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    gl_.BindVertexArray(0);
    return true;
}

void UiRenderer::begin(int width, int height) {
    // The shader divides by the screen size, so a minimised window must not bring in a zero.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    vertices_.clear();
    batches_.clear();
    items_ = 0;
}

void UiRenderer::vertex(float x, float y, float u, float v, const glm::vec4& c) {
    vertices_.insert(vertices_.end(), {x, y, u, v, c.r, c.g, c.b, c.a});
    // Needs an open batch: useTexture() has to run before the first vertex of an item.
    batches_.back().count++;
}

// Takes effect with the next item, when useTexture() compares it with the last batch. The
// rectangle is copied, so the caller's may go out of scope.
void UiRenderer::setClip(const UiRect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// Looks at the last batch alone and does not sort, since later items must blend over earlier ones.
// Textures 0, 0, 5, 0 under one clip therefore make three batches.
void UiRenderer::useTexture(unsigned texture) {
    auto sameClip = [this](const Batch& b) {
        return b.clipped == clipped_ && (!clipped_ || (b.clip.x == clip_.x && b.clip.y == clip_.y && b.clip.width == clip_.width &&
                                                       b.clip.height == clip_.height));
    };
    if (batches_.empty() || batches_.back().texture != texture || !sameClip(batches_.back()))
        batches_.push_back(Batch{texture, vertices_.size() / kVertexFloats, 0, clipped_, clip_});
}

void UiRenderer::quad(const UiRect& rect, const glm::vec4& color) { image(rect, 0, color); }

void UiRenderer::image(const UiRect& rect, unsigned texture, const glm::vec4& color, float fill, UiFill method) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    // Invisible items leave before they are counted or can split a batch.
    if (fill <= 0.0f || color.a <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
    ++items_;
    useTexture(texture);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // All corners get the same coordinate, the atlas's opaque texel, so the colour comes out flat
    // and the quad can share a batch with text.
    if (texture == 0) {
        float w = font_ != nullptr ? font_->whiteU() : 0.0f, h = font_ != nullptr ? font_->whiteV() : 0.0f;
        u0 = u1 = w;
        v0 = v1 = h;
    }
    // A full radial image falls through to the plain quad below, two triangles instead of a fan.
    if (method == UiFill::Radial360 && fill < 1.0f) {
        radial(rect, fill, color, u0, v0, u1, v1);
        return;
    }
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    // Position and texture coordinate are cut by the same share, so the picture is cropped and not
    // squeezed: a fill of 0.25 on a 200 pixel wide image keeps its left 50 pixels and u from 0 to
    // 0.25.
    if (method == UiFill::Horizontal) {
        x1 = rect.x + rect.width * fill;
        u1 = u0 + (u1 - u0) * fill;
    } else if (method == UiFill::Vertical) {
        y0 = y1 - rect.height * fill;
        v0 = v1 - (v1 - v0) * fill;
    }
    vertex(x0, y0, u0, v0, color);
    vertex(x0, y1, u0, v1, color);
    vertex(x1, y1, u1, v1, color);
    vertex(x0, y0, u0, v0, color);
    vertex(x1, y1, u1, v1, color);
    vertex(x1, y0, u1, v0, color);
}

void UiRenderer::frame(const UiRect& r, float t, const glm::vec4& color) {
    quad({r.x, r.y, r.width, t}, color);
    quad({r.x, r.y + r.height - t, r.width, t}, color);
    // The side bars stop short of the top and bottom ones; overlapping corners would show darker
    // with a translucent colour.
    quad({r.x, r.y + t, t, r.height - 2.0f * t}, color);
    quad({r.x + r.width - t, r.y + t, t, r.height - 2.0f * t}, color);
}

// A thickness of 4 around a control at x = 100 puts the bright bar on 96 to 100 and the dark edge
// on 94 to 96. The minimums keep both visible at small scales.
void UiRenderer::focusFrame(const UiRect& rect, float thickness) {
    const float t = std::max(2.0f, std::round(thickness));
    const float edge = std::max(1.0f, std::round(t * 0.5f));
    const UiRect inner{rect.x - t, rect.y - t, rect.width + 2.0f * t, rect.height + 2.0f * t};
    const UiRect outer{inner.x - edge, inner.y - edge, inner.width + 2.0f * edge, inner.height + 2.0f * edge};
    frame(outer, edge, {0.02f, 0.02f, 0.03f, 0.9f});
    frame(inner, t, {1.0f, 0.82f, 0.18f, 1.0f});
}

// A clockwise sweep from twelve o'clock, as a fan of thin triangles clipped to the rectangle.
void UiRenderer::radial(const UiRect& rect, float fill, const glm::vec4& color, float u0, float v0, float u1, float v1) {
    const float cx = rect.x + rect.width * 0.5f, cy = rect.y + rect.height * 0.5f;
    // Works on a unit square and then stretches to the rectangle. Angle 0 points up; at 45 degrees
    // the scaled direction is (1, -1), which lands on the top right corner whatever the
    // rectangle's proportions.
    auto edgePoint = [&](float angle, float& x, float& y, float& u, float& v) {
        float dx = std::sin(angle), dy = -std::cos(angle);
        float t = 1.0f / std::max(std::abs(dx), std::abs(dy)); // reach the square's edge
        float sx = dx * t * 0.5f + 0.5f, sy = dy * t * 0.5f + 0.5f;
        x = rect.x + sx * rect.width;
        y = rect.y + sy * rect.height;
        u = u0 + (u1 - u0) * sx;
        v = v0 + (v1 - v0) * sy;
    };
    const float uc = (u0 + u1) * 0.5f, vc = (v0 + v1) * 0.5f;
    constexpr int kSteps = 48;
    // The step count follows the fill, keeping slices at 7.5 degrees or less: a quarter takes 12
    // triangles.
    const int steps = std::max(1, static_cast<int>(std::ceil(kSteps * fill)));
    const float sweep = glm::two_pi<float>() * fill;
    for (int i = 0; i < steps; ++i) {
        float a0 = sweep * static_cast<float>(i) / steps, a1 = sweep * static_cast<float>(i + 1) / steps;
        float xa, ya, ua, va, xb, yb, ub, vb;
        edgePoint(a0, xa, ya, ua, va);
        edgePoint(a1, xb, yb, ub, vb);
        vertex(cx, cy, uc, vc, color);
        vertex(xb, yb, ub, vb, color);
        vertex(xa, ya, ua, va, color);
    }
}

void UiRenderer::text(const UiRect& rect, std::string_view text, float pixelSize, const glm::vec4& color, UiAlign align) {
    if (font_ == nullptr || !font_->loaded() || text.empty() || color.a <= 0.0f) return;
    ++items_;
    useTexture(0);
    const float ascent = font_->ascent(pixelSize);
    const float line = font_->lineHeight(pixelSize);
    float y = rect.y + ascent;
    std::size_t start = 0;
    // "Less or equal" gives a trailing newline its own empty line. For "a\nb" start takes 0 and 2,
    // then 4 ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view lineText = text.substr(start, end - start);
        float width = font_->measureWidth(lineText, pixelSize);
        float x = rect.x;
        if (align == UiAlign::Centre) x += (rect.width - width) * 0.5f;
        if (align == UiAlign::Right) x += rect.width - width;
        x = std::round(x);
        // Baselines are rounded for drawing while y keeps its fraction, so errors do not add up:
        // with a line height of 18.4, y values 16, 34.4 and 52.8 draw at 16, 34 and 53.
        float baseline = std::round(y);
        font_->layout(lineText, pixelSize, [&](const GlyphQuad& q) {
            vertex(x + q.x0, baseline + q.y0, q.u0, q.v0, color);
            vertex(x + q.x0, baseline + q.y1, q.u0, q.v1, color);
            vertex(x + q.x1, baseline + q.y1, q.u1, q.v1, color);
            vertex(x + q.x0, baseline + q.y0, q.u0, q.v0, color);
            vertex(x + q.x1, baseline + q.y1, q.u1, q.v1, color);
            vertex(x + q.x1, baseline + q.y0, q.u1, q.v0, color);
        });
        y += line;
        start = end + 1;
    }
}

void UiRenderer::flush() {
    if (vertices_.empty() || font_ == nullptr) {
        vertices_.clear();
        batches_.clear();
        return;
    }
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t bytes = vertices_.size() * sizeof(float);
    // Growing at least twofold keeps reallocations rare: 5000 bytes needed with room for 4096
    // allocates 8192. Smaller frames reuse the storage.
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    shader_->use();
    gl_.Uniform2f(shader_->uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    gl_.Uniform1i(shader_->uniform("uTexture"), 0);
    gl_.Viewport(0, 0, width_, height_);
    // Depth test and culling stay off after this pass; a pass that needs them must enable them
    // itself.
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.ActiveTexture(GL_TEXTURE0);
    const unsigned atlas = font_->upload(gl_);
    for (const Batch& batch : batches_) {
        // Text without visible glyphs can open a batch and add nothing to it.
        if (batch.count == 0) continue;
        const bool coverage = batch.texture == 0;
        gl_.BindTexture(GL_TEXTURE_2D, coverage ? atlas : batch.texture);
        gl_.Uniform1i(shader_->uniform("uCoverage"), coverage ? 1 : 0);
        if (batch.clipped) {
            gl_.Enable(GL_SCISSOR_TEST);
            // GL counts rows from the bottom.
            gl_.Scissor(static_cast<GLint>(std::floor(batch.clip.x)),
                        static_cast<GLint>(std::floor(static_cast<float>(height_) - batch.clip.y - batch.clip.height)),
                        static_cast<GLsizei>(std::ceil(std::max(0.0f, batch.clip.width))),
                        static_cast<GLsizei>(std::ceil(std::max(0.0f, batch.clip.height))));
        } else {
            gl_.Disable(GL_SCISSOR_TEST);
        }
        gl_.DrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
        gl_.countDraw();
    }
    // A scissor left on would also cut the clears and draws of the next frame.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
    gl_.BindVertexArray(0);
    vertices_.clear();
    batches_.clear();
}

} // namespace gw
