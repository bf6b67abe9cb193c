#pragma once
// PictureStore: pictures made while the game runs (a downloaded feed picture, a screenshot
// shown back), kept by handle so a RawImage can show one (RawImage::picture) and the renderer
// can upload it. Pixels are RGBA, 8 bits each, rows top to bottom. Handles start at 1 and are
// never reused, so a stale handle finds nothing instead of another picture. `version` rises
// on every replace, so the renderer knows to upload again.

#include "engine/core/EngineService.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace gw {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
    uint32_t version = 0;
};

class PictureStore : public EngineService {
public:
    PictureStore() = default;
    explicit PictureStore(Engine&) {}

    // 0 (logged) when the size does not match the pixels or is not positive.
    uint32_t add(int width, int height, std::vector<uint8_t> rgba);
    bool replace(uint32_t handle, int width, int height, std::vector<uint8_t> rgba);
    const Picture* find(uint32_t handle) const;
    void remove(uint32_t handle);
    std::size_t size() const { return pictures_.size(); }

private:
    static bool fits(int width, int height, const std::vector<uint8_t>& rgba);
    std::unordered_map<uint32_t, Picture> pictures_;
    uint32_t next_ = 1;
};

} // namespace gw
