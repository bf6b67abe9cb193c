/*
 * Ties an item's life to the map: it joins on waking and leaves through RemoveItem, which
 * destruction also runs. The removed_ flag only ever goes from false to true, and blocks joining,
 * showing and drawing from then on.
 */
#include "kits/minimap/MinimapItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "kits/minimap/Minimap.h"

namespace gw {

GW_REGISTER_COMPONENT(MinimapItem)

void MinimapItem::describe(TypeBuilder<MinimapItem>& t) {
    t.field("kind", &MinimapItem::kind)
        .field("color", &MinimapItem::color)
        .field("size", &MinimapItem::size)
        .field("visible", &MinimapItem::visible)
        .method("HideItem", &MinimapItem::HideItem)
        .method("ShowItem", &MinimapItem::ShowItem)
        .method("RemoveItem", &MinimapItem::RemoveItem);
}

void MinimapItem::Awake() {
    if (!removed_) Engine::current().service<Minimap>().add(*this);
}

void MinimapItem::ShowItem() {
    if (!removed_) visible = true;
}

void MinimapItem::RemoveItem() {
    // Destroying an item that was already removed ends here.
    if (removed_) return;
    removed_ = true;
    visible = false;
    // Destruction can come when no engine or map exists, so both are looked up in forms that may
    // give null.
    if (Engine* e = Engine::currentOrNull()) {
        if (Minimap* m = e->findService<Minimap>()) m->remove(*this);
    }
}

bool MinimapItem::isDrawn() const { return visible && !removed_ && isActiveAndEnabled(); }

void MinimapItem::OnDestroy() { RemoveItem(); }

} // namespace gw
