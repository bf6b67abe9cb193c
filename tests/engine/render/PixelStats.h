/*
 * Wraps an RGBA byte buffer, four bytes a pixel and row after row, and reduces it to numbers a
 * test can compare. Rectangles include x0, y0 and exclude x1, y1. Nothing checks bounds, so width
 * and height must match the buffer and coordinates must lie inside it.
 */
#pragma once
// Small measurements over RGBA screenshots for the render tests.

#include <cstdint>
#include <vector>

namespace gw::test {

struct Pixels {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;

    // With width 320, pixel (160, 2) starts at byte (2 * 320 + 160) * 4 = 3200.
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    float luma(int x, int y) const {
        const std::uint8_t* p = at(x, y);
        return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
    }
    // Mean luma of a rectangle.
    float meanLuma(int x0, int y0, int x1, int y1) const {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) sum += luma(x, y);
        return n > 0 ? static_cast<float>(sum / n) : 0.0f;
    }
    // Number of distinct colours after dropping the low 3 bits of each channel.
    int distinctColours() const {
        // Five bits remain per channel, so keys run from 0 to 32767 (white: 31, 31, 31) and fit
        // the table exactly.
        std::vector<bool> seen(1 << 15, false);
        int count = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            int key = ((rgba[i] >> 3) << 10) | ((rgba[i + 1] >> 3) << 5) | (rgba[i + 2] >> 3);
            if (!seen[static_cast<std::size_t>(key)]) {
                seen[static_cast<std::size_t>(key)] = true;
                ++count;
            }
        }
        return count;
    }
    int countBrighterThan(float luma, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += this->luma(x, y) > luma ? 1 : 0;
        return n;
    }
};

} // namespace gw::test
