/*
 * Maps string keys to GL textures, filled from image files by get() or from memory by
 * fromPixels(), which does the upload for both. The destructor deletes the textures, so it must
 * run while the GL context still exists.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

#include <stb_image.h>

namespace gw {

TextureCache::~TextureCache() {
    if (gl_.DeleteTextures == nullptr) return;
    for (auto& [path, texture] : textures_)
        if (texture != 0) gl_.DeleteTextures(1, &texture);
}

unsigned TextureCache::get(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        Log::warning("render: picture {} cannot be read ({}); drawn without it", path, stbi_failure_reason());
        // Storing 0 keeps later calls from reading the file again.
        textures_.emplace(path, 0u);
        return 0;
    }
    unsigned texture = fromPixels(path, pixels, w, h);
    stbi_image_free(pixels);
    return texture;
}

unsigned TextureCache::fromPixels(const std::string& key, const unsigned char* rgba, int width, int height) {
    unsigned& texture = textures_[key];
    // An existing name is reused, so texture numbers held by callers survive a replacement.
    if (texture == 0) gl_.GenTextures(1, &texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace gw
