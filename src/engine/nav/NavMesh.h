#pragma once
// NavMesh: one live navigation mesh (Detour) made from a NavMeshBake, with its queries and
// its carving obstacles. An obstacle change marks the tiles under it dirty; rebuildDirty()
// rebuilds them (about a millisecond per tile) and swaps them in, and the crowd re-plans
// the paths that crossed them. Positions in metres, world space.

#include "engine/nav/NavMeshBake.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace gw {

using NavObstacleId = std::uint32_t;
using NavPolyRef = unsigned int;  // dtPolyRef, 32-bit

class NavMesh {
public:
    // Half extents of the box searched around a point to find the mesh under an agent.
    static constexpr float kOnMeshHorizontal = 1.0f;
    static constexpr float kOnMeshVertical = 2.0f;

    ~NavMesh();
    // Null when Detour refuses the data (too many tiles or polygons for 32-bit refs).
    static std::unique_ptr<NavMesh> create(std::shared_ptr<const NavMeshBake> bake);

    // Nearest point on the mesh within `halfExtents` of `point`. False when there is none.
    bool nearestPoint(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& onMesh,
                      NavPolyRef* ref = nullptr) const;
    // Corner points of the straight path between two points on the mesh. A target that
    // cannot be reached gives the path to the nearest reachable point (partial = true).
    bool findPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                  bool* partial = nullptr) const;
    void bounds(glm::vec3& bmin, glm::vec3& bmax) const;

    NavObstacleId addObstacle(const NavBox& box);
    void moveObstacle(NavObstacleId id, const NavBox& box);
    void removeObstacle(NavObstacleId id);
    std::size_t obstacleCount() const { return obstacles_.size(); }
    // Rebuilds up to `maxTiles` dirty tiles; returns how many are still dirty.
    std::size_t rebuildDirty(std::size_t maxTiles = 64);
    bool hasDirtyTiles() const { return !dirty_.empty(); }

    dtNavMesh* detour() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const;
    const NavMeshBake& bake() const { return *bake_; }

private:
    NavMesh() = default;
    void markTiles(const NavBox& box);
    void replaceTile(int tx, int tz, std::vector<unsigned char>& data);

    std::shared_ptr<const NavMeshBake> bake_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    std::unordered_map<NavObstacleId, NavBox> obstacles_;
    std::vector<std::pair<int, int>> dirty_;
    NavObstacleId nextObstacle_ = 1;
};

} // namespace gw
