#pragma once
// Minimap: the list of minimap items of the engine and what the renderer draws of them.
// Items join when they wake and leave when removed or destroyed.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace gw {

class Engine;
class MinimapItem;

struct MinimapIcon {
    Ref<MinimapItem> item;
    std::string kind;
    glm::vec4 color{1.0f};
    float size = 1.0f;
    glm::vec3 position{0.0f}; // world position of the item's object
    float yawDegrees = 0.0f;  // heading of the object about +Y, for arrow icons
};

class Minimap : public EngineService {
public:
    explicit Minimap(Engine& engine);

    void add(MinimapItem& item);
    void remove(const MinimapItem& item);
    std::size_t itemCount() const;

    // The icons to draw this frame, in the order their items joined.
    std::vector<MinimapIcon> visibleIcons() const;

    void shutdown() override { items_.clear(); }

private:
    std::vector<Ref<MinimapItem>> items_;
};

} // namespace gw
