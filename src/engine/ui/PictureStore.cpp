/*
 * Keeps runtime pictures in a map by handle, with add() and replace() sharing one size check so
 * that each stored buffer matches its width and height.
 */
#include "engine/ui/PictureStore.h"

#include "engine/core/Log.h"

namespace gw {

bool PictureStore::fits(int width, int height, const std::vector<uint8_t>& rgba) {
    // Bounding the sides first keeps the product below in range: 16384 x 16384 x 4 is 1 GiB, which
    // fits even a 32-bit size_t.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    return rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

uint32_t PictureStore::add(int width, int height, std::vector<uint8_t> rgba) {
    if (!fits(width, height, rgba)) {
        Log::warning("PictureStore: refused a {}x{} picture of {} bytes", width, height, rgba.size());
        return 0;
    }
    const uint32_t handle = next_++;
    pictures_[handle] = Picture{width, height, std::move(rgba), 1};
    return handle;
}

bool PictureStore::replace(uint32_t handle, int width, int height, std::vector<uint8_t> rgba) {
    auto it = pictures_.find(handle);
    if (it == pictures_.end() || !fits(width, height, rgba)) return false;
    it->second.width = width;
    it->second.height = height;
    it->second.rgba = std::move(rgba);
    // Counts up from the 1 that add() sets; a refused replace leaves both pixels and version
    // alone.
    ++it->second.version;
    return true;
}

// The pointer leads into the map: adding other pictures keeps it valid, removing this one does
// not.
const Picture* PictureStore::find(uint32_t handle) const {
    auto it = pictures_.find(handle);
    return it == pictures_.end() ? nullptr : &it->second;
}

void PictureStore::remove(uint32_t handle) { pictures_.erase(handle); }

} // namespace gw
