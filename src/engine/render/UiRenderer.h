#pragma once
// UiRenderer: the 2-D pass. Coloured quads, images (with a fill amount), and text share one
// vertex stream; consecutive items that use the same texture become one draw. Solid quads
// and text both sample the font atlas (it carries an opaque texel), so a HUD of panels and
// labels costs a handful of draws. Coordinates are pixels, origin top-left, y down.

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace gw {

class GlApi;
class FontAtlas;
class ShaderProgram;

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class UiFill : unsigned char { Horizontal, Vertical, Radial360 };
enum class UiAlign : unsigned char { Left, Centre, Right };

class UiRenderer {
public:
    explicit UiRenderer(const GlApi& gl);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init();
    void setFont(FontAtlas* font) { font_ = font; }
    FontAtlas* font() const { return font_; }

    // Starts collecting for a screen of `width` x `height` pixels.
    void begin(int width, int height);
    void quad(const UiRect& rect, const glm::vec4& color);
    // `texture` 0 draws the colour alone. `fill` 0..1 keeps that part of the image: from the
    // left (Horizontal), from the bottom (Vertical), or clockwise from the top (Radial360).
    void image(const UiRect& rect, unsigned texture, const glm::vec4& color, float fill = 1.0f,
               UiFill method = UiFill::Horizontal);
    // Text with its first line's top at `rect.y`, aligned within rect's width; `pixelSize` is
    // the em height. Lines break on '\n' only.
    void text(const UiRect& rect, std::string_view text, float pixelSize, const glm::vec4& color,
              UiAlign align = UiAlign::Left);
    // The keyboard focus around a control: a bright frame `thickness` pixels wide just outside
    // `rect`, edged in dark so it shows on light and dark widgets alike.
    void focusFrame(const UiRect& rect, float thickness);
    // What is collected from now on shows only inside `clip` (screen pixels, top-left
    // origin); nullptr draws everywhere again.
    void setClip(const UiRect* clip);
    // Draws what was collected and empties the lists.
    void flush();
    // Items collected since begin() (panels, images, text runs), for the frame overlay.
    int itemCount() const { return items_; }

private:
    struct Batch {
        unsigned texture = 0; // 0: the font atlas
        std::size_t first = 0, count = 0;
        bool clipped = false;
        UiRect clip{};
    };
    void vertex(float x, float y, float u, float v, const glm::vec4& c);
    void useTexture(unsigned texture);
    void frame(const UiRect& rect, float thickness, const glm::vec4& color);
    void radial(const UiRect& rect, float fill, const glm::vec4& color, float u0, float v0, float u1, float v1);

    const GlApi& gl_;
    FontAtlas* font_ = nullptr;
    std::unique_ptr<ShaderProgram> shader_;
    unsigned vao_ = 0, buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<float> vertices_;
    std::vector<Batch> batches_;
    int width_ = 1, height_ = 1;
    int items_ = 0;
    bool clipped_ = false;
    UiRect clip_{};
};

} // namespace gw
