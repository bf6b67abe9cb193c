#pragma once
// TextureCache: pictures (PNG, JPEG) loaded once by path into GL textures with stb_image.
// A missing or unreadable picture is logged once by name and reads as texture 0, which the
// UI pass draws as its colour alone.

#include <string>
#include <unordered_map>

namespace gw {

class GlApi;

class TextureCache {
public:
    explicit TextureCache(const GlApi& gl) : gl_(gl) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned get(const std::string& path);
    // A texture from RGBA pixels in memory (a downloaded picture); replaces one of that key.
    unsigned fromPixels(const std::string& key, const unsigned char* rgba, int width, int height);

private:
    const GlApi& gl_;
    std::unordered_map<std::string, unsigned> textures_;
};

} // namespace gw
