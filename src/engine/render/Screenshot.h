#pragma once
// Screenshot: reads the default framebuffer back and writes it as a PNG (stb_image_write).
// Call after the frame is drawn and before the buffers are swapped.

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

class GlApi;

class Screenshot {
public:
    // RGBA rows, top row first, of the `width` x `height` pixels drawn so far.
    static std::vector<std::uint8_t> capture(const GlApi& gl, int width, int height);
    // Writes RGB (alpha dropped) to `path`. Logs what failed and where; false on failure.
    static bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);
    static bool save(const GlApi& gl, const std::string& path, int width, int height);
};

} // namespace gw
