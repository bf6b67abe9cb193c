/*
 * Copies the screen's pixels into memory, turns them upright and encodes them as a PNG. A capture
 * that yields nothing travels on as an empty vector, which the writer rejects and logs.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

#include <stb_image_write.h>

#include <cstring>

namespace gw {

std::vector<std::uint8_t> Screenshot::capture(const GlApi& gl, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const auto row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // The read binding and the pack alignment are not restored afterwards.
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> flipped(pixels.size());
    // OpenGL returns the bottom row first, so rows are copied in reverse: with height 3, output
    // row 0 comes from source row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row,
                    pixels.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    return flipped;
}

bool Screenshot::writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The separate empty check matters for a size of 0 x 0, where the byte counts would match.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 || rgba.empty()) {
        Log::error("render: no picture to write to {}", path);
        return false;
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    if (stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) == 0) {
        Log::error("render: cannot write the screenshot {}", path);
        return false;
    }
    Log::info("render: screenshot written to {}", path);
    return true;
}

bool Screenshot::save(const GlApi& gl, const std::string& path, int width, int height) {
    return writePng(path, capture(gl, width, height), width, height);
}

} // namespace gw
