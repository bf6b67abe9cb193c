#pragma once
// FontAtlas: a TrueType font baked with stb_truetype into one 8-bit coverage texture at a
// few pixel sizes (Latin-1), plus one opaque texel so solid quads can share the texture
// and the UI batches do not break between text and panels. Layout runs without GL; the
// texture is uploaded once a context exists.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class GlApi;

struct GlyphQuad {
    float x0, y0, x1, y1; // pixels, y down, relative to the pen origin on the first baseline
    float u0, v0, u1, v1;
};

class FontAtlas {
public:
    static constexpr int kSize = 1024; // atlas width and height in texels

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Reads and bakes the font file. A missing or broken file is logged by name; the atlas
    // then stays empty and text draws nothing.
    bool load(const std::string& path);
    bool loaded() const { return !sizes_.empty(); }

    // Lays out UTF-8 `text` at `pixelSize` (em height in pixels); '\n' starts a new line.
    void layout(std::string_view text, float pixelSize, const std::function<void(const GlyphQuad&)>& emit) const;
    // Width of the widest line and total height, in pixels.
    float measureWidth(std::string_view text, float pixelSize) const;
    float lineHeight(float pixelSize) const;
    float ascent(float pixelSize) const;

    // Texture coordinates of the opaque texel.
    float whiteU() const { return whiteU_; }
    float whiteV() const { return whiteV_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Uploads the coverage texture into the current context (once). Returns its name.
    unsigned upload(const GlApi& gl);
    unsigned texture() const { return texture_; }
    void releaseTexture(const GlApi& gl);

private:
    struct BakedSize;
    const BakedSize* pick(float pixelSize) const;

    std::vector<std::uint8_t> fontData_;
    std::vector<std::uint8_t> pixels_;
    std::vector<BakedSize> sizes_;
    float whiteU_ = 0, whiteV_ = 0;
    unsigned texture_ = 0;
};

} // namespace gw
