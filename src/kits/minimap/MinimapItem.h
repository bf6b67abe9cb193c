#pragma once
// MinimapItem: the icon of a scene object on the minimap (an enemy, a bomb, a computer).
// The icon follows its object; it is drawn while the item is shown, enabled and its object
// active. HideItem()/ShowItem() switch it; RemoveItem() takes it off the map for good
// (ShowItem() cannot bring it back). Destroying the object removes it too.
//
// Scene fields: "kind" (free text the renderer maps to a sprite, e.g. "enemy", "bomb"),
// "color" [r,g,b,a] in 0..1, "size" (relative to the default icon), "visible" (shown at
// start). Published methods: HideItem(), ShowItem(), RemoveItem().

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

#include <string>

namespace gw {

class MinimapItem : public Component {
    GW_COMPONENT(MinimapItem, Component)
public:
    static void describe(TypeBuilder<MinimapItem>& t);

    std::string kind = "default";
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float size = 1.0f;
    bool visible = true;

    void HideItem() { visible = false; }
    void ShowItem();
    void RemoveItem();

    bool isRemoved() const { return removed_; }
    // What the map draws now: shown, not removed, enabled and active.
    bool isDrawn() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool removed_ = false;
};

} // namespace gw
