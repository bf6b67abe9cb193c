/*
 * Bakes a font file into a coverage bitmap on the CPU, then turns text into textured quads. load()
 * fills pixels_ and sizes_; pick() chooses a baked size for each request, and layout and the
 * measuring methods scale its metrics to the requested size. upload() later copies pixels_ into a
 * GL texture, so load() has to come first. Without a font no quads are emitted, but lineHeight()
 * and ascent() still return the requested size.
 */
#include "engine/render/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace gw {

namespace {
constexpr int kFirstCode = 32;
// Codes 32..255, 224 in all; a glyph's index is its code minus 32, so 'A' (65) is at 33.
constexpr int kCodeCount = 256 - kFirstCode;
// Must stay ascending: pick() takes the first size that is large enough.
constexpr float kBakedSizes[] = {15.0f, 22.0f, 34.0f, 56.0f};

// Next code point of UTF-8 `text` from `i`; malformed bytes read as '?'.
std::uint32_t nextCodepoint(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // Only the lead byte is consumed here, so a sequence cut off by the end gives one '?' per
    // remaining byte.
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return '?';
    // Keeps the lead byte's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed; it is read again as the start of the next character.
        if ((byte(i) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}
} // namespace

struct FontAtlas::BakedSize {
    float pixelSize = 0;
    float ascent = 0, descent = 0, lineGap = 0;
    std::vector<stbtt_packedchar> chars;
};

// Defined here because destroying the vector of BakedSize needs the complete type, which the
// header only declares.
FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

bool FontAtlas::load(const std::string& path) {
    sizes_.clear();
    // Even without a font the atlas keeps its opaque block, so panels still draw.
    pixels_.assign(static_cast<std::size_t>(kSize) * kSize, 0);
    for (int y = kSize - 3; y < kSize; ++y)
        for (int x = kSize - 3; x < kSize; ++x) pixels_[static_cast<std::size_t>(y) * kSize + x] = 255;
    // 1022.5 / 1024 is the centre of texel 1022, the middle of the 3x3 block, so linear filtering
    // reads only opaque texels.
    whiteU_ = (kSize - 1.5f) / kSize;
    whiteV_ = (kSize - 1.5f) / kSize;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::warning("render: font {} not found; text is not drawn", path);
        return false;
    }
    fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (fontData_.empty() || stbtt_InitFont(&info, fontData_.data(), 0) == 0) {
        Log::warning("render: font {} cannot be read; text is not drawn", path);
        return false;
    }
    stbtt_pack_context pack;
    // The bottom rows stay out of the packer: they hold the opaque block.
    if (stbtt_PackBegin(&pack, pixels_.data(), kSize, kSize - 4, kSize, 1, nullptr) == 0) {
        Log::warning("render: font {} cannot be packed", path);
        return false;
    }
    stbtt_PackSetOversampling(&pack, 2, 1);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    std::vector<BakedSize> baked;
    for (float px : kBakedSizes) {
        BakedSize size;
        size.pixelSize = px;
        float scale = stbtt_ScaleForPixelHeight(&info, px);
        size.ascent = static_cast<float>(ascent) * scale;
        size.descent = static_cast<float>(descent) * scale;
        size.lineGap = static_cast<float>(gap) * scale;
        size.chars.resize(kCodeCount);
        if (stbtt_PackFontRange(&pack, fontData_.data(), 0, px, kFirstCode, kCodeCount, size.chars.data()) == 0)
            Log::warning("render: font {} does not fit the atlas at {} px", path, px);
        baked.push_back(std::move(size));
    }
    stbtt_PackEnd(&pack);
    // Set only at the end, so loaded() stays false after each early return above.
    sizes_ = std::move(baked);
    return true;
}

// The 5% tolerance allows slight enlarging: 23 needs 21.85 and gets 22, while 24 needs 22.8 and
// gets 34. Requests too big for every size scale up the last one.
const FontAtlas::BakedSize* FontAtlas::pick(float pixelSize) const {
    if (sizes_.empty()) return nullptr;
    for (const BakedSize& size : sizes_)
        if (size.pixelSize >= pixelSize * 0.95f) return &size;
    return &sizes_.back();
}

void FontAtlas::layout(std::string_view text, float pixelSize, const std::function<void(const GlyphQuad&)>& emit) const {
    const BakedSize* size = pick(pixelSize);
    if (size == nullptr || pixelSize <= 0) return;
    const float scale = pixelSize / size->pixelSize;
    const float line = lineHeight(pixelSize);
    float penX = 0, penY = 0; // in baked pixels for x, output pixels for y
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            penX = 0;
            penY += line;
            continue;
        }
        // Tabs, other control codes and anything above 255 become '?'. measureWidth() must make
        // the same replacement, or widths would not match the quads.
        if (cp < kFirstCode || cp >= kFirstCode + kCodeCount) cp = '?';
        const stbtt_packedchar& g = size->chars[cp - kFirstCode];
        GlyphQuad q;
        q.x0 = (penX + g.xoff) * scale;
        q.x1 = (penX + g.xoff2) * scale;
        q.y0 = penY + g.yoff * scale;
        q.y1 = penY + g.yoff2 * scale;
        q.u0 = g.x0 / static_cast<float>(kSize);
        q.v0 = g.y0 / static_cast<float>(kSize);
        q.u1 = g.x1 / static_cast<float>(kSize);
        q.v1 = g.y1 / static_cast<float>(kSize);
        // Glyphs with no bitmap width only move the pen.
        if (g.x1 > g.x0) emit(q);
        penX += g.xadvance;
    }
}

float FontAtlas::measureWidth(std::string_view text, float pixelSize) const {
    const BakedSize* size = pick(pixelSize);
    if (size == nullptr) return 0;
    float widest = 0, pen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t cp = nextCodepoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            continue;
        }
        if (cp < kFirstCode || cp >= kFirstCode + kCodeCount) cp = '?';
        pen += size->chars[cp - kFirstCode].xadvance;
    }
    // The last line has no '\n' to close it, so its pen is compared here; the pen is in baked
    // pixels until this scaling.
    return std::max(widest, pen) * pixelSize / size->pixelSize;
}

float FontAtlas::lineHeight(float pixelSize) const {
    const BakedSize* size = pick(pixelSize);
    if (size == nullptr) return pixelSize;
    // descent is negative below the baseline, so subtracting it adds to the height.
    return (size->ascent - size->descent + size->lineGap) * pixelSize / size->pixelSize;
}

float FontAtlas::ascent(float pixelSize) const {
    const BakedSize* size = pick(pixelSize);
    if (size == nullptr) return pixelSize;
    return size->ascent * pixelSize / size->pixelSize;
}

unsigned FontAtlas::upload(const GlApi& gl) {
    // Returns 0 if load() was never called. After a failed load the opaque block is still
    // uploaded.
    if (texture_ != 0 || pixels_.empty()) return texture_;
    gl.GenTextures(1, &texture_);
    gl.BindTexture(GL_TEXTURE_2D, texture_);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    // GL's default minifying filter expects mipmaps; with none uploaded, the texture would be
    // incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture_;
}

// pixels_ is kept, so a later upload() can create the texture again. The context that owns the
// texture must be current.
void FontAtlas::releaseTexture(const GlApi& gl) {
    if (texture_ != 0) gl.DeleteTextures(1, &texture_);
    texture_ = 0;
}

} // namespace gw
