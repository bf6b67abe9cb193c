/*
 * Loads, replaces and tears down scenes, and places copies of templates or live objects in them.
 * LoadScene and LoadSceneAsync only record a request; endOfFrame acts on it later, so the scene is
 * not replaced under the code that asked. Every successful load ends in switchTo, which checks the
 * build for errors first, then unloads the old scene, attaches the new roots, tells the listeners
 * and wakes the objects last. The Instantiate functions build through the same loader, set the
 * root's transform while it is still unattached, and leave attaching and waking to adoptCopy.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"

#include <algorithm>

namespace gw {

// The kept scene is made here, so keptScene() can be used before any load. Its index -1 is also
// what buildIndexOf gives for a name outside the build list.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), templates_(engine.assetsDir() / "templates"), loader_(engine, templates_),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

// Defined here because the header only forward-declares Scene, and destroying a unique_ptr needs
// the complete type.
SceneManager::~SceneManager() = default;

// Services are told while the scene's objects still exist, so they can let go of them before
// destroyAll. The active scene is dropped, but the kept one is only emptied, so the reference from
// keptScene() stays valid.
void SceneManager::teardown() {
    if (active_) {
        engine_.forEachService([&](EngineService& s) { s.sceneUnloading(*active_); });
        active_->destroyAll();
        active_.reset();
    }
    if (kept_) {
        engine_.forEachService([&](EngineService& s) { s.sceneUnloading(*kept_); });
        kept_->destroyAll();
    }
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

// The empty string is how the index overloads of LoadScene and LoadSceneAsync recognise an unknown
// index. With the default list, 1 gives "Mission" and 2 gives an empty string.
std::string SceneManager::nameOf(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) return {};
    return buildList_[static_cast<std::size_t>(buildIndex)];
}

std::filesystem::path SceneManager::scenePath(std::string_view name) const {
    return engine_.assetsDir() / "scenes" / (std::string(name) + ".json");
}

namespace {
// The name becomes part of a file path in scenePath, so dots and slashes are refused: "Level_2"
// passes, "../x" and an empty name do not.
bool plainName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}
}  // namespace

bool SceneManager::LoadScene(int buildIndex) {
    std::string name = nameOf(buildIndex);
    if (name.empty()) {
        Log::error("LoadScene: no scene has build index {}", buildIndex);
        return false;
    }
    return LoadScene(name);
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!plainName(name)) {
        Log::error("LoadScene: '{}' is not a scene name", name);
        return false;
    }
    // There is one slot, so the last request in a frame wins. The file is not looked at yet; if it
    // is missing or faulty, that only shows in the log when loadNow runs.
    pending_ = std::string(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = nameOf(buildIndex);
    if (name.empty()) {
        Log::error("LoadSceneAsync: no scene has build index {}", buildIndex);
        return nullptr;
    }
    return LoadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!plainName(name)) {
        Log::error("LoadSceneAsync: '{}' is not a scene name", name);
        return nullptr;
    }
    if (async_ && !async_->isDone()) {
        Log::warning("LoadSceneAsync: '{}' is still loading; '{}' replaces it", async_->name, name);
        // Whoever holds the replaced operation sees it finished and failed, and does not wait for
        // a scene that will never come.
        async_->done_ = true;
        async_->failed_ = true;
    }
    async_ = std::make_shared<AsyncOperation>();
    async_->name = std::string(name);
    return async_;
}

bool SceneManager::loadNow(std::string_view name, std::string* error) {
    if (!plainName(name)) {
        if (error) *error = "'" + std::string(name) + "' is not a scene name";
        Log::error("LoadScene: '{}' is not a scene name", name);
        return false;
    }
    nlohmann::json doc;
    LoadError err;
    if (!SceneLoader::readJsonFile(scenePath(name), doc, err)) {
        if (error) *error = err.toString();
        Log::error("Scene '{}' refused: {}", name, err.toString());
        return false;
    }
    BuildResult built = loader_.buildScene(doc, scenePath(name).string());
    return switchTo(std::string(name), std::move(built), error);
}

bool SceneManager::loadFromJson(const nlohmann::json& doc, const std::string& name, std::string* error) {
    return switchTo(name, loader_.buildScene(doc, name), error);
}

// Takes over the built objects. Errors are checked before anything is unloaded, so a refused build
// leaves the active scene as it was.
bool SceneManager::switchTo(std::string name, BuildResult built, std::string* error) {
    if (!built.ok()) {
        std::string text = built.errorText();
        if (error) *error = text;
        Log::error("Scene '{}' refused:\n{}", name, text);
        return false;
    }
    if (active_) {
        engine_.forEachService([&](EngineService& s) { s.sceneUnloading(*active_); });
        active_->destroyAll();
        active_.reset();
    }
    active_ = std::make_unique<Scene>(name, buildIndexOf(name));
    // All roots are attached before any listener runs, and listeners hear about the template
    // copies before the scene as a whole. The load is marked on the clock before waking, so code
    // that runs on wake already sees the new mark.
    for (auto& r : built.roots) active_->addRoot(std::move(r));
    for (auto& [templName, root] : built.templateCopies)
        for (SceneBuildListener* l : listeners_) l->templateCopyBuilt(templName, *root);
    for (SceneBuildListener* l : listeners_) l->sceneBuilt(*active_);
    engine_.clock().markLevelLoad();
    // Index loop: waking may create more roots.
    for (std::size_t i = 0; i < active_->roots().size(); ++i) {
        // The raw pointer stays good even if waking adds roots and the vector reallocates.
        // Inactive roots are left unwoken.
        GameObject* r = active_->roots()[i].get();
        if (r->activeSelf()) r->wake();
    }
    Log::info("Scene '{}' loaded", name);
    return true;
}

// A BuildResult without errors counts as ok, so switchTo takes its success path and active_ is set
// when it returns. The previous active scene is unloaded as in any other switch.
Scene& SceneManager::createEmptyScene(std::string name) {
    BuildResult empty;
    switchTo(std::move(name), std::move(empty), nullptr);
    return *active_;
}

GameObject* SceneManager::createObject(std::string name) {
    if (!active_) createEmptyScene("Untitled");
    GameObject* g = active_->addRoot(std::make_unique<GameObject>(std::move(name)));
    g->wake();
    return g;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    out.push_back(kept_.get());
    if (active_) out.push_back(active_.get());
    return out;
}

// Only whole trees can move, so a child is swapped for its root and its siblings come along. An
// object already kept, or in no scene, is left alone.
void SceneManager::keepAcrossLoads(GameObject* object) {
    if (object->parent()) {
        Log::warning("DontDestroyOnLoad: '{}' is not a root object; its root is kept instead", object->name());
        object = object->root();
    }
    if (object->scene() == kept_.get()) return;
    Scene* from = object->scene();
    if (!from) return;
    std::unique_ptr<GameObject> owned = from->detachRoot(object);
    if (owned) kept_->addRoot(std::move(owned));
}

void SceneManager::removeListener(SceneBuildListener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

// Moves the first root out of `built`, leaving a null pointer there; the addresses in
// templateCopies still hold because the objects themselves don't move. A parent that belongs to no
// scene is ignored and the copy becomes a root of the active scene.
GameObject* SceneManager::adoptCopy(BuildResult& built, GameObject* parent) {
    if (!built.ok() || built.roots.empty()) return nullptr;
    std::unique_ptr<GameObject> root = std::move(built.roots.front());
    GameObject* g = root.get();
    if (parent && parent->scene()) {
        parent->addChild(std::move(root));
    } else {
        if (!active_) createEmptyScene("Untitled");
        active_->addRoot(std::move(root));
    }
    for (auto& [templName, copyRoot] : built.templateCopies)
        for (SceneBuildListener* l : listeners_) l->templateCopyBuilt(templName, *copyRoot);
    // Under an inactive parent the copy stays unwoken, although it is attached and returned.
    if (g->activeInHierarchy()) g->wake();
    return g;
}

// Does one stage per call, so progress goes 0.3, 0.6, 0.9 over three frames and the switch comes
// in the fourth at the earliest. A fault in reading or building ends the operation with failed_
// and done_ set, and the active scene stays.
void SceneManager::stepAsync() {
    AsyncOperation& op = *async_;
    switch (op.stage) {
    case 0: {  // read the file
        LoadError err;
        if (!SceneLoader::readJsonFile(scenePath(op.name), op.doc, err)) {
            Log::error("Scene '{}' refused: {}", op.name, err.toString());
            op.failed_ = op.done_ = true;
            return;
        }
        op.progress_ = 0.3f;
        op.stage = 1;
        return;
    }
    case 1:  // build the objects, unwoken, in staging
        op.built = loader_.buildScene(op.doc, scenePath(op.name).string());
        // The objects are built, so the parsed document is released rather than held while the
        // operation waits.
        op.doc = nlohmann::json();
        if (!op.built.ok()) {
            Log::error("Scene '{}' refused:\n{}", op.name, op.built.errorText());
            op.failed_ = op.done_ = true;
            return;
        }
        op.progress_ = 0.6f;
        op.stage = 2;
        return;
    case 2:  // listeners prepare (navigation bakes) on the next switch; hold at 0.9
        op.progress_ = 0.9f;
        op.stage = 3;
        return;
    default:
        // The stage is unchanged, so the question is asked again each frame while the built
        // objects wait in the operation.
        if (!op.allowSceneActivation) return;
        switchTo(op.name, std::move(op.built), nullptr);
        op.progress_ = 1.f;
        op.done_ = true;
    }
}

void SceneManager::endOfFrame() {
    if (pending_) {
        // The request is taken out and cleared before loading, because objects woken by the load
        // may call LoadScene; their request then stays for the next end of frame.
        std::string name = std::move(*pending_);
        pending_.reset();
        loadNow(name);
    }
    if (async_ && !async_->isDone()) {
        stepAsync();
        // Only the manager's share is dropped; a caller's pointer still shows the final state.
        if (async_->isDone()) async_.reset();
    }
}

// Position and rotation are in world space, so with a parent they are converted to the parent's
// space before attaching.
Ref<GameObject> Instantiate(const TemplateRef& templ, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    SceneManager& sm = Engine::current().scenes();
    if (!templ.valid()) {
        Log::error("Instantiate: no template given");
        return {};
    }
    BuildResult built = sm.loader().buildTemplate(templ.name);
    if (!built.ok()) {
        Log::error("Instantiate: template #{} refused:\n{}", templ.name, built.errorText());
        return {};
    }
    GameObject* root = built.roots.front().get();
    root->transform().setLocalPosition(position);
    root->transform().setLocalRotation(rotation);
    if (parent) {
        // Placed in world space under the parent.
        glm::vec3 local = parent->transform().InverseTransformPoint(position);
        root->transform().setLocalPosition(local);
        // Undoing the parent's rotation first makes parent times local equal the requested world
        // rotation: with the parent turned 90 degrees and 120 asked about the same axis, the local
        // turn is 30.
        root->transform().setLocalRotation(glm::inverse(parent->transform().rotation()) * rotation);
    }
    return Ref<GameObject>(sm.adoptCopy(built, parent));
}

// Leaves the transform as the template gives it, so under a parent it counts as relative to that
// parent.
Ref<GameObject> Instantiate(const TemplateRef& templ, GameObject* parent) {
    SceneManager& sm = Engine::current().scenes();
    BuildResult built = sm.loader().buildTemplate(templ.name);
    if (!built.ok()) {
        Log::error("Instantiate: template #{} refused:\n{}", templ.name, built.errorText());
        return {};
    }
    return Ref<GameObject>(sm.adoptCopy(built, parent));
}

// Takes world-space values as the template version does, but copies a live object, which is only
// read.
Ref<GameObject> Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    SceneManager& sm = Engine::current().scenes();
    BuildResult built = sm.loader().buildCopy(original);
    if (!built.ok()) {
        Log::error("Instantiate: copy of '{}' refused:\n{}", original.name(), built.errorText());
        return {};
    }
    GameObject* root = built.roots.front().get();
    if (parent) {
        root->transform().setLocalPosition(parent->transform().InverseTransformPoint(position));
        root->transform().setLocalRotation(glm::inverse(parent->transform().rotation()) * rotation);
    } else {
        root->transform().setLocalPosition(position);
        root->transform().setLocalRotation(rotation);
    }
    return Ref<GameObject>(sm.adoptCopy(built, parent));
}

} // namespace gw
