/*
 * Turns scene and template JSON, or a live object, into trees of GameObjects owned by a
 * BuildResult. One Build holds the state of a single call: its first pass makes objects and
 * components, expands template placements as it meets them, and queues each component with its
 * JSON. The second pass, readFields, fills in the component fields, when references can already
 * reach objects from the whole file. It runs only if the first pass recorded no errors, and a
 * result that is not ok gives up its roots. Copying a live object serialises it to JSON and sends
 * that through the same two passes.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace gw {

using nlohmann::json;

// Gives "file: /objects/0/name: message", or "file: message" when the error concerns the file as a
// whole and has no JSON path.
std::string LoadError::toString() const {
    std::string s = file;
    if (!jsonPath.empty()) s += ": " + jsonPath;
    return s + ": " + message;
}

// One error per line, with the newline put between entries so the text has none at the end.
std::string BuildResult::errorText() const {
    std::string s;
    for (const LoadError& e : errors) {
        if (!s.empty()) s += '\n';
        s += e.toString();
    }
    return s;
}

// Sets error.file before trying anything, so it is filled in even on success. On failure out keeps
// its old value, because the parsed document is moved into it last.
bool SceneLoader::readJsonFile(const std::filesystem::path& path, json& out, LoadError& error) {
    error.file = path.string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error.message = "cannot open the file";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    json parsed;
    try {
        // The one place that meets exceptions: the JSON parser, at the file edge.
        parsed = json::parse(ss.str());
    } catch (const json::parse_error& e) {
        error.message = std::string("not valid JSON: ") + e.what();
        return false;
    }
    out = std::move(parsed);
    return true;
}

namespace {

// Once this many errors are recorded, further ones are dropped and both passes stop early, so one
// mistake repeated through a large file does not flood the report.
constexpr std::size_t kMaxErrors = 20;
// Counts template expansions, not child levels. A placement at depth 15 still expands and one at
// depth 16 is refused, which ends the recursion of a template that contains itself.
constexpr int kMaxTemplateDepth = 16;

// A component made in the first pass whose fields wait for the second. All its pointers are
// borrowed: the object tree owns the component, and the JSON must stay at the same address until
// readFields is done.
struct PendingComponent {
    Component* component;
    const json* doc;
    // JSON path of the component, used as the prefix of its field errors.
    std::string path;
    GameObject* owner;
};

class Build;

// What field readers and writers use to turn references into objects and back. The owner is the
// object that holds the component, and paths such as "@./" and "@../" start from it.
class BuildContext final : public FieldContext {
public:
    BuildContext(Build& b, GameObject* owner) : b_(b), owner_(owner) {}
    GameObject* resolveObject(std::string_view path, std::string& error) override;
    bool resolveTemplate(std::string_view ref, TemplateRef& out, std::string& error) override;
    std::string pathOf(const GameObject* object) override;

private:
    Build& b_;
    GameObject* owner_;
};

// Follows a path such as "Body/Arm" downwards by name. An empty path gives the starting object
// itself, empty segments are skipped, so "Body//Arm" is the same path, and a null start or an
// unmatched name gives null.
GameObject* walkChildren(GameObject* from, std::string_view rest) {
    GameObject* cur = from;
    while (cur && !rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty()) continue;
        GameObject* next = nullptr;
        // Among siblings with the same name the first in child order wins, and the walk does not
        // come back to try the next one if the rest of the path fails below it.
        for (std::size_t i = 0; i < cur->childCount() && !next; ++i)
            if (cur->child(i)->name() == part) next = cur->child(i);
        cur = next;
    }
    return cur;
}

class Build {
public:
    Build(Engine& e, TemplateLibrary& t, std::string file) : engine(e), templates(t), file(std::move(file)) {}

    Engine& engine;
    TemplateLibrary& templates;
    std::string file;
    std::vector<LoadError> errors;
    std::vector<PendingComponent> pending;
    // Maps an object inside a template copy to the root of that copy, the starting point of "@~".
    // Plain scene objects have no entry, which is how resolveObject knows to refuse "@~" there.
    std::unordered_map<const GameObject*, GameObject*> templateRootOf;
    // Keeps the edited template documents alive, since pending components point into them. Each
    // sits behind a unique_ptr so that growth of the vector does not move the JSON.
    std::vector<std::unique_ptr<json>> expanded;
    // Roots made by this build. They are not looked up through the loaded scenes, so "@/Name"
    // searches this list first.
    std::vector<GameObject*> fileRoots;
    // Template name and root object of each copy made. An inner copy is listed before the copy
    // that contains it, because an entry is added after its whole tree is built.
    std::vector<std::pair<std::string, GameObject*>> copies;
    // For copies of live objects: the original's root, to write inner references relative.
    const GameObject* copyOriginal = nullptr;

    void fail(const std::string& path, std::string message) {
        if (errors.size() < kMaxErrors) errors.push_back({file, path, std::move(message)});
    }
    bool tooMany() const { return errors.size() >= kMaxErrors; }

    std::unique_ptr<GameObject> buildObject(const json& j, const std::string& path, GameObject* templateRoot, int depth);
    void readFields();

private:
    std::unique_ptr<GameObject> buildFromTemplate(const json& j, const std::string& path, int depth);
    bool readTransform(GameObject& go, const json& t, const std::string& path);
    void applyOverrides(json& copy, const json& overrides, const std::string& path);
};

bool readVec3(const json& j, glm::vec3& out, std::string& error) { return detail::readVec(j, &out[0], 3, error); }

// Applies the keys that are present and leaves the other parts of the transform as they were. A
// bad key is recorded and the rest still read, so false means only that the value was not an
// object.
bool Build::readTransform(GameObject& go, const json& t, const std::string& path) {
    if (!t.is_object()) {
        fail(path, "expected an object with position, rotation and scale");
        return false;
    }
    BuildContext ctx(*this, &go);
    for (auto it = t.begin(); it != t.end(); ++it) {
        std::string error;
        const std::string here = path + "/" + it.key();
        if (it.key() == "position") {
            glm::vec3 p;
            if (!readVec3(it.value(), p, error)) fail(here, error);
            else go.transform().setLocalPosition(p);
        } else if (it.key() == "rotation") {
            glm::quat q;
            if (!FieldTraits<glm::quat>::read(it.value(), q, ctx, error)) fail(here, error);
            else go.transform().setLocalRotation(q);
        } else if (it.key() == "scale") {
            glm::vec3 s;
            if (!readVec3(it.value(), s, error)) fail(here, error);
            else go.transform().setLocalScale(s);
        } else {
            fail(here, "unknown transform key '" + it.key() + "' (expected position, rotation, scale)");
        }
    }
    return true;
}

// Writes override values into the template copy's JSON before any object is made from it, so they
// go through the same field reading and checks as values written in the template. A nested
// template placement is not yet expanded here, so a path cannot reach into the objects it will
// produce.
void Build::applyOverrides(json& copy, const json& overrides, const std::string& path) {
    if (!overrides.is_object()) {
        fail(path, "expected an object of \"[child/]Type.field\": value");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        const std::string here = path + "/" + key;
        // Splits from the right: "Body/Arm/Light.range" gives field "range" and target
        // "Body/Arm/Light", then child path "Body/Arm" and type "Light". Without a slash the child
        // path is empty and the target is the template's own root.
        std::size_t dot = key.rfind('.');
        if (dot == std::string::npos) {
            fail(here, "an override key is [child path/]Type.field");
            continue;
        }
        std::string target = key.substr(0, dot);
        std::string field = key.substr(dot + 1);
        std::string childPath, typeName = target;
        if (std::size_t slash = target.rfind('/'); slash != std::string::npos) {
            childPath = target.substr(0, slash);
            typeName = target.substr(slash + 1);
        }
        json* node = &copy;
        std::string_view rest = childPath;
        while (!rest.empty()) {
            std::size_t slash = rest.find('/');
            std::string part(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            json* next = nullptr;
            if (node->contains("children") && (*node)["children"].is_array())
                for (json& c : (*node)["children"])
                    if (c.is_object() && c.value("name", std::string()) == part) {
                        next = &c;
                        break;
                    }
            node = next;
            if (!node) break;
        }
        if (!node) {
            fail(here, "the template has no child '" + childPath + "'");
            continue;
        }
        // With several components of one type on the object, the override goes to the first.
        json* comp = nullptr;
        if (node->contains("components") && (*node)["components"].is_array())
            for (json& c : (*node)["components"])
                if (c.is_object() && c.value("type", std::string()) == typeName) {
                    comp = &c;
                    break;
                }
        if (!comp) {
            fail(here, "the template object has no component " + typeName);
            continue;
        }
        (*comp)[field] = it.value();
    }
}

// Expands a placement in four steps: copy the template's JSON, lay the placement's keys over it,
// append the extra children, then build the result as an ordinary object. The caller must have
// checked that j has a "template" key, as the const lookup below requires it.
std::unique_ptr<GameObject> Build::buildFromTemplate(const json& j, const std::string& path, int depth) {
    const json& ref = j["template"];
    if (!ref.is_string() || ref.get<std::string>().empty() || ref.get<std::string>()[0] != '#') {
        fail(path + "/template", "expected a template \"#name\"");
        return nullptr;
    }
    const std::string name = ref.get<std::string>().substr(1);
    if (depth >= kMaxTemplateDepth) {
        fail(path + "/template", "templates nest deeper than " + std::to_string(kMaxTemplateDepth) + " (a template that contains itself?)");
        return nullptr;
    }
    LoadError err;
    const json* t = templates.find(name, err);
    if (!t) {
        fail(path + "/template", "template #" + name + ": " + err.message);
        return nullptr;
    }
    // A deep copy, so the edits below affect this placement alone and the next use of the template
    // starts from the library's unedited JSON.
    auto copy = std::make_unique<json>(*t);
    if (!copy->is_object()) {
        fail(path + "/template", "template #" + name + " is not an object");
        return nullptr;
    }
    // These keys replace the template's value outright; a key the placement leaves out keeps what
    // the template says.
    for (const char* key : {"name", "tag", "layer", "active"})
        if (j.contains(key)) (*copy)[key] = j[key];
    // The transform is merged key by key: a placement that gives only "position" keeps the
    // template's rotation and scale.
    if (j.contains("transform")) {
        json& tr = (*copy)["transform"];
        if (!tr.is_object()) tr = json::object();
        if (j["transform"].is_object())
            for (auto it = j["transform"].begin(); it != j["transform"].end(); ++it) tr[it.key()] = it.value();
        else
            fail(path + "/transform", "expected an object");
    }
    if (j.contains("overrides")) applyOverrides(*copy, j["overrides"], path + "/overrides");
    // Extra children go after the template's own, so with two in the template the first added one
    // is reported as ".../children/2". They are added after the overrides are applied, so an
    // override path cannot name them.
    if (j.contains("children")) {
        if (!j["children"].is_array()) fail(path + "/children", "expected a list of objects");
        else
            for (const json& c : j["children"]) (*copy)["children"].push_back(c);
    }
    // Rejects keys that would otherwise be ignored, such as "components" beside a template;
    // component values are changed through overrides instead.
    for (auto it = j.begin(); it != j.end(); ++it) {
        static const char* allowed[] = {"template", "name", "tag", "layer", "active", "transform", "overrides", "children"};
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) fail(path + "/" + it.key(), "unknown key '" + it.key() + "' beside a template (expected name, tag, layer, active, transform, overrides, children)");
    }
    // Refers to the JSON on the heap, so it stays valid when the owning pointer moves into the
    // list on the next line.
    const json& doc = *copy;
    expanded.push_back(std::move(copy));
    // The copy's root is its own template root, so "@~/..." inside it resolves from there.
    auto root = buildObject(doc, path + "(#" + name + ")", nullptr, depth + 1);
    if (root) copies.emplace_back(name, root.get());
    return root;
}

// Makes one object with its children and queues its components. Null comes back only before an
// object is made, and by then at least one error is recorded, so readFields never runs on a tree
// with gaps. Other mistakes are recorded and the walk goes on, so one load can report several.
std::unique_ptr<GameObject> Build::buildObject(const json& j, const std::string& path, GameObject* templateRoot, int depth) {
    if (tooMany()) return nullptr;
    if (!j.is_object()) {
        fail(path, "expected an object");
        return nullptr;
    }
    if (j.contains("template")) {
        auto made = buildFromTemplate(j, path, depth);
        if (made && templateRoot) {
            // An inner copy's objects keep their own root; nothing else to record.
        }
        return made;
    }
    auto go = std::make_unique<GameObject>();
    GameObject* self = go.get();
    // An object inherits the template root of its parent. With none given, depth above 0 means
    // this object is the top of a copy and becomes its own root; at depth 0 it is a plain scene
    // object and gets none.
    GameObject* myTemplateRoot = templateRoot ? templateRoot : (depth > 0 ? self : nullptr);
    if (myTemplateRoot) templateRootOf[self] = myTemplateRoot;

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        const std::string here = path + "/" + key;
        if (key == "name") {
            if (v.is_string()) self->setName(v.get<std::string>());
            else fail(here, "expected a text");
        } else if (key == "tag") {
            if (v.is_string()) self->setTag(v.get<std::string>());
            else fail(here, "expected a text");
        } else if (key == "layer") {
            // The range is checked as a long long before narrowing to int; otherwise 4294967297
            // could pass as layer 1.
            if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 31) self->setLayer(v.get<int>());
            else fail(here, "expected an integer from 0 to 31");
        } else if (key == "active") {
            if (v.is_boolean()) self->setActiveSelfSilently(v.get<bool>());
            else fail(here, "expected true or false");
        } else if (key == "transform") {
            readTransform(*self, v, here);
        } else if (key == "components") {
            if (!v.is_array()) {
                fail(here, "expected a list of components");
                continue;
            }
            for (std::size_t i = 0; i < v.size(); ++i) {
                const json& c = v[i];
                const std::string cpath = here + "/" + std::to_string(i);
                // The test for "type" has to come before the lookup, because indexing a const JSON
                // object with an absent key is not allowed.
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    fail(cpath, "expected a component {\"type\": NAME, ...}");
                    continue;
                }
                const std::string typeName = c["type"].get<std::string>();
                const TypeInfo* type = engine.classes().find(typeName);
                if (!type) {
                    fail(cpath + "/type", "unknown component type '" + typeName + "'");
                    continue;
                }
                if (!type->create) {
                    fail(cpath + "/type", "component type '" + typeName + "' cannot be made (abstract)");
                    continue;
                }
                Component* comp = self->addComponent(std::unique_ptr<Component>(type->create()));
                // Fields are not read yet, because a reference may name an object that comes later
                // in the file.
                pending.push_back({comp, &c, cpath, self});
            }
        } else if (key == "children") {
            if (!v.is_array()) {
                fail(here, "expected a list of objects");
                continue;
            }
            for (std::size_t i = 0; i < v.size(); ++i) {
                // Depth is passed on unchanged, so deep child nesting does not use up the template
                // limit.
                auto child = buildObject(v[i], here + "/" + std::to_string(i), myTemplateRoot, depth);
                if (child) {
                    // A nested template copy that is a child still belongs to its own root.
                    self->addChild(std::move(child));
                }
            }
        } else if (key == "overrides") {
            fail(here, "overrides go with a \"template\"");
        } else {
            fail(here, "unknown key '" + key + "' (expected name, tag, layer, active, transform, components, children, template)");
        }
    }
    return go;
}

// Second pass: gives each JSON key of a queued component to the matching field's reader. Fields
// the JSON does not mention are not touched. The parser's objects keep their keys sorted, so
// fields are read in key order, not in the order they were written.
void Build::readFields() {
    for (const PendingComponent& p : pending) {
        if (tooMany()) return;
        const TypeInfo& type = p.component->type();
        BuildContext ctx(*this, p.owner);
        for (auto it = p.doc->begin(); it != p.doc->end(); ++it) {
            if (it.key() == "type") continue;
            const std::string here = p.path + "/" + it.key();
            const FieldInfo* f = type.findField(it.key());
            if (!f) {
                std::string known;
                // Lists the type's own fields first, then those of its bases, so the message shows
                // what could have been meant.
                for (const TypeInfo* t = &type; t; t = t->base)
                    for (const FieldInfo& fi : t->fields) known += (known.empty() ? "" : ", ") + fi.name;
                fail(here, type.name + " has no field '" + it.key() + "' (fields: " + (known.empty() ? "none" : known) + ")");
                continue;
            }
            std::string error;
            if (!f->read(p.component, it.value(), ctx, error))
                fail(here, error);
        }
    }
}

// Picks the starting object from the prefix: "@." the owner, "@.." its parent, "@~" the template
// copy's root, "@/" a named root, and "@id:" a live object by id. The remaining path is walked
// down by child name. Null is returned with error set when nothing matches.
GameObject* BuildContext::resolveObject(std::string_view path, std::string& error) {
    auto found = [&](GameObject* g) -> GameObject* {
        if (!g) error = "no object at '" + std::string(path) + "'";
        return g;
    };
    if (path.rfind("@id:", 0) == 0) {
        unsigned index = 0, generation = 0;
        // Both numbers are needed, as in "@id:12:3"; the string copy supplies the terminating zero
        // that sscanf relies on. An id that belongs to something other than a GameObject fails the
        // cast and counts as not found.
        if (std::sscanf(std::string(path.substr(4)).c_str(), "%u:%u", &index, &generation) != 2) return found(nullptr);
        return found(dynamic_cast<GameObject*>(b_.engine.objects().get(ObjectId{index, generation})));
    }
    if (path == "@.") return owner_;
    if (path.rfind("@./", 0) == 0) return found(walkChildren(owner_, path.substr(3)));
    // A root object has no parent, so "@.." on it reports an error.
    if (path == "@..") return found(owner_->parent());
    if (path.rfind("@../", 0) == 0) return found(owner_->parent() ? walkChildren(owner_->parent(), path.substr(4)) : nullptr);
    if (path == "@~" || path.rfind("@~/", 0) == 0) {
        auto it = b_.templateRootOf.find(owner_);
        if (it == b_.templateRootOf.end()) {
            error = "'" + std::string(path) + "' is used outside a template copy";
            return nullptr;
        }
        return path == "@~" ? it->second : found(walkChildren(it->second, path.substr(3)));
    }
    if (path.rfind("@/", 0) == 0) {
        std::string_view rest = path.substr(2);
        std::size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Objects of the file being built take precedence over loaded scenes. If a root has the
        // right name but lacks the rest of the path, the search goes on to the next root of that
        // name.
        for (GameObject* r : b_.fileRoots)
            if (r->name() == first)
                if (GameObject* g = walkChildren(r, tail)) return g;
        for (Scene* s : b_.engine.scenes().loadedScenes())
            for (const auto& r : s->roots())
                if (r->name() == first)
                    if (GameObject* g = walkChildren(r.get(), tail)) return g;
        return found(nullptr);
    }
    error = "a reference starts with @/, @./, @../ or @~/ (got '" + std::string(path) + "')";
    return nullptr;
}

// Checks that the name exists in the library and stores the name without its "#". Nothing is built
// here, so a component may refer to the very template it is part of without endless expansion.
bool BuildContext::resolveTemplate(std::string_view ref, TemplateRef& out, std::string& error) {
    if (ref.empty() || ref[0] != '#') {
        error = "a template is written \"#name\" (got '" + std::string(ref) + "')";
        return false;
    }
    std::string name(ref.substr(1));
    LoadError err;
    if (!b_.templates.find(name, err)) {
        error = "template #" + name + ": " + err.message;
        return false;
    }
    out.name = name;
    return true;
}

// The reverse of resolveObject, used when fields are written. While a live object is being copied,
// targets inside it become "@~" paths, so the copy refers to its own parts; targets outside become
// "@id:" references and still mean the same live object. Null gives an empty string.
std::string BuildContext::pathOf(const GameObject* object) {
    if (!object) return {};
    if (b_.copyOriginal) {
        std::vector<const GameObject*> chain;
        for (const GameObject* g = object; g; g = g->parent()) {
            chain.push_back(g);
            if (g == b_.copyOriginal) {
                std::string p = "@~";
                // The chain runs from the target up to the original, so it is read backwards,
                // skipping the original itself: [Arm, Body, original] gives "@~/Body/Arm".
                for (std::size_t i = chain.size() - 1; i-- > 0;) p += "/" + chain[i]->name();
                return p;
            }
        }
    }
    return "@id:" + std::to_string(object->id().index) + ":" + std::to_string(object->id().generation);
}

// Writes a live object and its children in the form buildObject reads, with the rotation as x, y,
// z, w. No "template" key is written, so rebuilding from it expands no templates.
json serialize(const GameObject& g, Build& b) {
    json j;
    j["name"] = g.name();
    j["tag"] = g.tag();
    j["layer"] = g.layer();
    j["active"] = g.activeSelf();
    const Transform& t = g.transform();
    glm::quat q = t.localRotation();
    j["transform"] = {{"position", {t.localPosition().x, t.localPosition().y, t.localPosition().z}},
                      {"rotation", {q.x, q.y, q.z, q.w}},
                      {"scale", {t.localScale().x, t.localScale().y, t.localScale().z}}};
    j["components"] = json::array();
    // The context wants a non-const owner, but pathOf, which writing needs, does not use it.
    BuildContext ctx(b, const_cast<GameObject*>(&g));
    for (const auto& c : g.components()) {
        json cj;
        cj["type"] = c->type().name;
        // Goes from the derived type to its bases, so a derived field hides a base field of the
        // same name. The "type" key is already set, which keeps a field of that name from
        // overwriting it.
        for (const TypeInfo* ti = &c->type(); ti; ti = ti->base)
            for (const FieldInfo& f : ti->fields)
                if (!cj.contains(f.name)) f.write(c.get(), cj[f.name], ctx);
        j["components"].push_back(std::move(cj));
    }
    j["children"] = json::array();
    for (std::size_t i = 0; i < g.childCount(); ++i) j["children"].push_back(serialize(*g.child(i), b));
    return j;
}

}  // namespace

// Builds the roots listed under "objects". The keys "name" and "comment" are accepted and ignored;
// others are errors. The doc must stay unchanged during the call, as queued components point into
// it.
BuildResult SceneLoader::buildScene(const json& doc, const std::string& fileName) {
    Build b(engine_, templates_, fileName);
    BuildResult out;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        b.fail("", "a scene file is an object with a list \"objects\"");
        out.errors = std::move(b.errors);
        return out;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects" && it.key() != "name" && it.key() != "comment")
            b.fail("/" + it.key(), "unknown key '" + it.key() + "' (expected objects)");
    const json& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto root = b.buildObject(objects[i], "/objects/" + std::to_string(i), nullptr, 0);
        if (root) {
            b.fileRoots.push_back(root.get());
            out.roots.push_back(std::move(root));
        }
    }
    // Reading starts when all roots are in fileRoots, so an object can refer to a root listed
    // after it.
    if (b.errors.empty()) b.readFields();
    out.errors = std::move(b.errors);
    out.templateCopies = std::move(b.copies);
    // All or nothing: one error anywhere discards the whole scene, so a caller never gets a
    // half-filled one.
    if (!out.ok()) out.roots.clear();
    return out;
}

// Builds a template on its own by making up a placement {"template": "#name"} and expanding it as
// a scene would. The root is therefore recorded among the template copies as well.
BuildResult SceneLoader::buildTemplate(const std::string& templateName) {
    Build b(engine_, templates_, templates_.pathOf(templateName).string());
    BuildResult out;
    json placement = {{"template", "#" + templateName}};
    auto root = b.buildObject(placement, "", nullptr, 0);
    // The template's root is its file's root: "@/Root/..." reaches it from inner copies too.
    if (root) b.fileRoots.push_back(root.get());
    if (root) out.roots.push_back(std::move(root));
    if (b.errors.empty()) b.readFields();
    out.errors = std::move(b.errors);
    out.templateCopies = std::move(b.copies);
    if (!out.ok()) out.roots.clear();
    return out;
}

// Copies a live object by way of JSON, so fields carry over through their own write and read
// functions. The original is not changed.
BuildResult SceneLoader::buildCopy(const GameObject& original) {
    Build b(engine_, templates_, "copy of '" + original.name() + "'");
    b.copyOriginal = &original;
    // This JSON must live until readFields has finished, because the queued components point into
    // it.
    auto doc = std::make_unique<json>(serialize(original, b));
    b.copyOriginal = nullptr;
    BuildResult out;
    auto root = b.buildObject(*doc, "", nullptr, 1);  // depth 1: the copy is its own template root
    if (root) out.roots.push_back(std::move(root));
    if (b.errors.empty()) b.readFields();
    out.errors = std::move(b.errors);
    if (!out.ok()) out.roots.clear();
    return out;
}

} // namespace gw
