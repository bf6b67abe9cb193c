/*
 * Owns a scene's root objects, hands ownership in and out as roots are added or detached, and
 * tears them down when the scene dies.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace gw {

Scene::~Scene() { destroyAll(); }

GameObject* Scene::addRoot(std::unique_ptr<GameObject> object) {
    GameObject* g = object.get();
    g->setSceneRecursive(this);
    roots_.push_back(std::move(object));
    return g;
}

std::unique_ptr<GameObject> Scene::detachRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

void Scene::destroyAll() {
    // Two passes, so every root has been through runDisable() before the first runDestroy().
    for (auto& r : roots_) r->runDisable();
    for (auto& r : roots_) r->runDestroy();
    // Free in reverse creation order; an object's destructor may look up others.
    while (!roots_.empty()) roots_.pop_back();
}

} // namespace gw
