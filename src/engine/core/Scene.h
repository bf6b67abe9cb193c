#pragma once
// Scene: a named list of root objects. The SceneManager owns the loaded scenes: the
// scene kept across loads (objects given to DontDestroyOnLoad) and the active scene.

#include <memory>
#include <string>
#include <vector>

namespace gw {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject* addRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> detachRoot(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::size_t rootCount() const { return roots_.size(); }
    // Runs OnDisable/OnDestroy for every object, then frees them.
    void destroyAll();

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace gw
