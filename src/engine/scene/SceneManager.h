#pragma once
// SceneManager: the build list (0 "Menu", 1 "Mission", more by name), the loaded scenes
// (the scene kept across loads first, then the active scene) and scene loading.
//
// LoadScene takes effect at the end of the frame that asked. LoadSceneAsync builds the new
// scene in a staging area over several frames (read the file, build objects, prepare
// listeners such as navigation), its progress rising from 0 to 0.9; it switches in within
// one frame once allowed, and progress reaches 1. A scene that fails to build is refused
// with its errors logged, and the current scene stays.

#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Engine;
class GameObject;
class Scene;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // While false the scene waits at progress 0.9 instead of switching in.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string name;
    int stage = 0;
    nlohmann::json doc;
    BuildResult built;
    float progress_ = 0.f;
    bool done_ = false;
    bool failed_ = false;
};

// Told about every built scene and template copy before it wakes.
class SceneBuildListener {
public:
    virtual ~SceneBuildListener() = default;
    virtual void templateCopyBuilt(const std::string& templateName, GameObject& root) { (void)templateName; (void)root; }
    virtual void sceneBuilt(Scene& scene) { (void)scene; }
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    // Build index of a scene name, or -1.
    int buildIndexOf(std::string_view name) const;
    // "Menu" for 0, a name as it is; empty for an unknown index.
    std::string nameOf(int buildIndex) const;

    // Requests a load at the end of this frame; false (logged) for an unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    // Loads at once (app start, tests). False with `error` when refused.
    bool loadNow(std::string_view name, std::string* error = nullptr);
    // Loads a scene document at once (tests). False with `error` when refused.
    bool loadFromJson(const nlohmann::json& doc, const std::string& name, std::string* error = nullptr);
    // Makes an empty active scene (tests, tools).
    Scene& createEmptyScene(std::string name);
    // A new woken root object in the active scene.
    GameObject* createObject(std::string name);

    Scene* activeScene() const { return active_.get(); }
    Scene& keptScene() { return *kept_; }
    std::vector<Scene*> loadedScenes() const;
    void keepAcrossLoads(GameObject* object);

    TemplateLibrary& templates() { return templates_; }
    SceneLoader& loader() { return loader_; }
    void addListener(SceneBuildListener* l) { listeners_.push_back(l); }
    void removeListener(SceneBuildListener* l);
    // Attaches and wakes a built template copy (Instantiate).
    GameObject* adoptCopy(BuildResult& built, GameObject* parent);

    // Internal, called by the Engine.
    void endOfFrame();
    void teardown();

private:
    bool switchTo(std::string name, BuildResult built, std::string* error);
    void stepAsync();
    std::filesystem::path scenePath(std::string_view name) const;

    Engine& engine_;
    TemplateLibrary templates_;
    SceneLoader loader_;
    std::vector<std::string> buildList_{"Menu", "Mission"};
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    std::optional<std::string> pending_;
    std::shared_ptr<AsyncOperation> async_;
    std::vector<SceneBuildListener*> listeners_;
};

} // namespace gw
