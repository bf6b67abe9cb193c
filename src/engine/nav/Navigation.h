#pragma once
// Navigation: the engine's navigation meshes, crowds and obstacles. It listens to the
// scene loader: a template copy or scene root carrying a NavMeshSurface is baked (or taken
// from the cache) before the copy wakes, so agents that come with it find the mesh in
// their OnEnable. After Update each frame (scaled time) it admits agents waiting for a
// crowd slot, rebuilds tiles that obstacles changed (a few per frame), steers the crowds
// (at NavCrowd::kDefaultStepSeconds, interpolated in between) and moves agents' objects.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gw {

class ClassDB;
class Engine;
class GameObject;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class Navigation final : public EngineService, public SceneBuildListener {
public:
    // Tiles rebuilt per frame at most, so a burst of obstacles never stalls one frame.
    static constexpr std::size_t kTilesPerFrame = 2;

    explicit Navigation(Engine& engine);
    ~Navigation() override;

    // Adds the navigation component types to a type list.
    static void registerTypes(ClassDB& classes);
    // Adds them to the engine's list and makes the service listen to scene loads.
    static void registerTypes(Engine& engine);

    // The static geometry under `root`, as the bake sees it.
    static NavSource collectSource(GameObject& root);

    void templateCopyBuilt(const std::string& templateName, GameObject& root) override;
    void sceneBuilt(Scene& scene) override;
    void afterUpdate() override;

    // Surfaces. `cacheKey` names the bake in the cache (the template's name).
    bool ensureSurface(NavMeshSurface& surface, const std::string& cacheKey);
    void removeSurface(NavMeshSurface& surface);
    bool hasSurface(const NavMeshSurface& surface) const;
    std::size_t surfaceCount() const { return surfaces_.size(); }
    std::size_t cachedBakes() const;
    // The mesh under a point (within NavMesh::kOnMesh*), or nullptr.
    NavMesh* meshAt(const glm::vec3& point) const;

    // Agents and obstacles (called by their components).
    void attachAgent(NavMeshAgent& agent);
    void detachAgent(NavMeshAgent& agent);
    NavCrowd* crowdOf(const NavMeshAgent& agent) const;
    void attachObstacle(NavMeshObstacle& obstacle);
    void detachObstacle(NavMeshObstacle& obstacle);
    std::size_t waitingAgents() const { return waiting_.size(); }

    // One navigation update of `seconds` scaled time (afterUpdate calls it with the frame's).
    void update(float seconds);

private:
    struct Surface {
        std::uint32_t id = 0;
        Ref<NavMeshSurface> owner;
        std::unique_ptr<NavMesh> mesh;
        std::unique_ptr<NavCrowd> crowd;
    };
    struct CacheEntry {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        std::shared_ptr<const NavMeshBake> bake;
    };

    Surface* surfaceById(std::uint32_t id) const;
    bool admit(NavMeshAgent& agent, Surface& s);
    void syncParams(NavMeshAgent& agent, Surface& s);
    void carve(NavMeshObstacle& obstacle);
    void uncarve(NavMeshObstacle& obstacle);

    Engine& engine_;
    std::vector<std::unique_ptr<Surface>> surfaces_;
    std::map<std::string, std::vector<CacheEntry>, std::less<>> cache_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<Ref<NavMeshAgent>> waiting_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
    std::uint32_t nextSurface_ = 1;
};

} // namespace gw
