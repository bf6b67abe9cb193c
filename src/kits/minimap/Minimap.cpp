/*
 * Keeps a list of references to map items and, when asked, copies the ones to be drawn into icon
 * records. Items join and leave through add and remove; an entry may still outlast its item, so
 * counting and drawing both check that it is alive.
 */
#include "kits/minimap/Minimap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/minimap/MinimapItem.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace gw {

Minimap::Minimap(Engine& engine) { (void)engine; }

void Minimap::add(MinimapItem& item) {
    Ref<MinimapItem> ref(&item);
    // Adding an item twice keeps its first place, and so its place in the drawing order.
    if (std::find(items_.begin(), items_.end(), ref) == items_.end()) items_.push_back(ref);
}

void Minimap::remove(const MinimapItem& item) {
    const Ref<MinimapItem> ref(const_cast<MinimapItem*>(&item));
    std::erase(items_, ref);
}

std::size_t Minimap::itemCount() const {
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](const Ref<MinimapItem>& i) { return i.alive(); }));
}

std::vector<MinimapIcon> Minimap::visibleIcons() const {
    std::vector<MinimapIcon> icons;
    for (const Ref<MinimapItem>& ref : items_) {
        const MinimapItem* item = ref.get();
        if (!item || !item->isDrawn()) continue;
        const Transform& t = item->gameObject()->transform();
        const glm::vec3 forward = t.forward();
        MinimapIcon icon;
        icon.item = ref;
        icon.kind = item->kind;
        icon.color = item->color;
        icon.size = item->size;
        icon.position = t.position();
        // Facing +Z gives 0 degrees and facing +X gives 90, since x is the first argument.
        icon.yawDegrees = glm::degrees(std::atan2(forward.x, forward.z));
        icons.push_back(std::move(icon));
    }
    return icons;
}

} // namespace gw
