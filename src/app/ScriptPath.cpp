/*
 * Turns the text of a script argument into a live object by searching the loaded scenes. A path
 * that starts with '/' is walked child by child from a root, whether or not the objects are
 * active; other text is a name with an optional index, counted among active objects. Both ways end
 * in an object, or in nullptr with the error text set for the calling command to hand on.
 */
#include "app/ScriptPath.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

#include <charconv>

namespace gw {

namespace {

GameObject* childNamed(GameObject* g, std::string_view name) {
    for (std::size_t i = 0; i < g->childCount(); ++i)
        if (g->child(i)->name() == name) return g->child(i);
    return nullptr;
}

// Depth first, a parent before its children, which fixes the order that the index of Name[k]
// counts in. An inactive object ends its branch, since nothing below it can be active in the
// hierarchy.
void collectActive(GameObject* g, std::string_view name, std::vector<GameObject*>& out) {
    if (!g->activeSelf()) return;
    if (g->name() == name) out.push_back(g);
    for (std::size_t i = 0; i < g->childCount(); ++i) collectActive(g->child(i), name, out);
}

}  // namespace

GameObject* resolveScriptPath(std::string_view path, std::string& error) {
    Engine& engine = Engine::current();
    if (path.empty()) {
        error = "empty object path";
        return nullptr;
    }
    if (path[0] == '/') {
        std::string_view rest = path.substr(1);
        // For "/A" there is no slash left, and substr(0, npos) takes the whole "A".
        std::size_t slash = rest.find('/');
        std::string_view rootName = rest.substr(0, slash);
        GameObject* cur = nullptr;
        for (Scene* s : engine.scenes().loadedScenes()) {
            for (const auto& r : s->roots())
                if (r->name() == rootName) {
                    cur = r.get();
                    break;
                }
            if (cur) break;
        }
        if (!cur) {
            error = "no root object '" + std::string(rootName) + "'";
            return nullptr;
        }
        std::string walked = "/" + std::string(rootName);
        // "/A/B/C" leaves "B/C" to walk; "/A/" leaves nothing and so names A itself.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        while (!rest.empty()) {
            std::size_t s2 = rest.find('/');
            std::string_view part = rest.substr(0, s2);
            rest = s2 == std::string_view::npos ? std::string_view{} : rest.substr(s2 + 1);
            GameObject* next = childNamed(cur, part);
            if (!next) {
                error = "'" + walked + "' has no child '" + std::string(part) + "'";
                return nullptr;
            }
            walked += "/" + std::string(part);
            cur = next;
        }
        return cur;
    }
    std::string_view name = path;
    std::size_t index = 0;
    if (path.back() == ']') {
        std::size_t open = path.rfind('[');
        if (open == std::string_view::npos) {
            error = "bad object path '" + std::string(path) + "'";
            return nullptr;
        }
        // "Door[12]" has size 8 and its bracket at 4, so this takes 8 - 4 - 2 = 2 characters from
        // 5: "12".
        std::string_view digits = path.substr(open + 1, path.size() - open - 2);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // An empty index, a minus sign or an overflow sets ec; the pointer test catches trailing
        // text as in "[1x]".
        if (ec != std::errc() || p != digits.data() + digits.size()) {
            error = "bad index in '" + std::string(path) + "'";
            return nullptr;
        }
        name = path.substr(0, open);
    }
    std::vector<GameObject*> found;
    for (Scene* s : engine.scenes().loadedScenes())
        for (const auto& r : s->roots()) collectActive(r.get(), name, found);
    // A plain name keeps index 0, so finding no object at all fails here too.
    if (index >= found.size()) {
        error = found.empty() ? "no active object '" + std::string(name) + "'"
                              : "only " + std::to_string(found.size()) + " active object(s) named '" + std::string(name) + "'";
        return nullptr;
    }
    return found[index];
}

} // namespace gw
