/*
 * Turns a baked, tiled mesh into a live Detour mesh, answers nearest-point and path queries on it,
 * and re-bakes tiles that obstacles touch. create() is the way in and returns either a complete
 * object or null. Adding, moving or removing an obstacle only records the box and queues tiles in
 * dirty_; queries see the change once rebuildDirty() has reached those tiles. The shared bake is
 * never modified, since each rebuild starts from it and the current obstacles.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gw {

namespace {

// Sizes the stack buffers in findPath(); a route through more polygons is cut off and reported as
// partial.
constexpr int kMaxPathPolys = 256;
constexpr int kQueryNodes = 2048;

// Smallest power of two not below v: 5 gives 8, and 0 gives 1.
unsigned int nextPow2(unsigned int v)
{
    unsigned int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

unsigned int ilog2(unsigned int v)
{
    unsigned int r = 0;
    while (v >>= 1)
        ++r;
    return r;
}

// DT_TILE_FREE_DATA makes the mesh free the buffer when the tile goes, so it gets its own dtAlloc
// copy and the caller's bytes stay intact. If addTile fails, ownership has not passed, and the
// copy is freed here.
bool addTileCopy(dtNavMesh& mesh, const std::vector<unsigned char>& blob)
{
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(blob.size()), DT_ALLOC_PERM));
    if (!data)
        return false;
    std::memcpy(data, blob.data(), blob.size());
    if (dtStatusFailed(mesh.addTile(data, static_cast<int>(blob.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}

} // namespace

NavMesh::~NavMesh()
{
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::create(std::shared_ptr<const NavMeshBake> bake)
{
    if (!bake)
        return nullptr;
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->bake_ = std::move(bake);
    const NavMeshBake& b = *nav->bake_;

    // Tile and polygon indices share 22 bits of Detour's 32-bit reference, leaving 10 for the salt
    // that exposes stale references. A 10 x 10 grid rounds up to 128 tiles, so 7 bits, leaving 15
    // bits or 32768 polygons per tile. The cap of 14 keeps at least 8 bits, 256 polygons.
    const unsigned int tileBits = std::min(ilog2(nextPow2(static_cast<unsigned int>(b.tilesX * b.tilesZ))), 14u);
    const unsigned int polyBits = 22 - tileBits;
    dtNavMeshParams params{};
    params.orig[0] = b.bmin.x;
    params.orig[1] = b.bmin.y;
    params.orig[2] = b.bmin.z;
    params.tileWidth = b.settings.tileWidth();
    params.tileHeight = b.settings.tileWidth();
    params.maxTiles = static_cast<int>(1u << tileBits);
    params.maxPolys = static_cast<int>(1u << polyBits);

    nav->mesh_ = dtAllocNavMesh();
    // Early returns from here on leave the clean-up to the destructor, which copes with members
    // still null.
    if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(&params)))
        return nullptr;
    for (const auto& tile : b.tiles) {
        if (!addTileCopy(*nav->mesh_, tile.data))
            return nullptr;
    }
    nav->query_ = dtAllocNavMeshQuery();
    if (!nav->query_ || dtStatusFailed(nav->query_->init(nav->mesh_, kQueryNodes)))
        return nullptr;
    nav->filter_ = std::make_unique<dtQueryFilter>();
    // A polygon passes if it has at least one flag set; one with no flags is never walkable.
    nav->filter_->setIncludeFlags(0xffff);
    nav->filter_->setExcludeFlags(0);
    return nav;
}

const dtQueryFilter& NavMesh::filter() const { return *filter_; }

// onMesh and ref are written only on success, so callers must not read them after false.
bool NavMesh::nearestPoint(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& onMesh,
                           NavPolyRef* ref) const
{
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return false;
    const float p[3] = {point.x, point.y, point.z};
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef poly = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, hence the second
    // test.
    if (dtStatusFailed(query_->findNearestPoly(p, ext, filter_.get(), &poly, nearest)) || poly == 0)
        return false;
    // Detour picks among polygons whose bounds touch the box; the point itself may lie outside it.
    if (std::fabs(nearest[0] - p[0]) > ext[0] || std::fabs(nearest[1] - p[1]) > ext[1] ||
        std::fabs(nearest[2] - p[2]) > ext[2])
        return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    if (ref)
        *ref = poly;
    return true;
}

bool NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                       bool* partial) const
{
    // Cleared first, so a failed search leaves no corners from an earlier one.
    corners.clear();
    const glm::vec3 ext(kOnMeshHorizontal, kOnMeshVertical, kOnMeshHorizontal);
    glm::vec3 start, end;
    NavPolyRef startRef = 0, endRef = 0;
    // The goal is searched in a box four times as large as the start's: an agent must stand on the
    // mesh, but a target may lie some way off it.
    if (!nearestPoint(from, ext, start, &startRef) || !nearestPoint(to, ext * 4.0f, end, &endRef))
        return false;
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const float s[3] = {start.x, start.y, start.z};
    float e[3] = {end.x, end.y, end.z};
    dtStatus st = query_->findPath(startRef, endRef, s, e, filter_.get(), polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0)
        return false;
    // When the goal cannot be reached, Detour returns the route to the polygon it found closest to
    // it. The end point is then moved onto that polygon, so the corners stop where the route does.
    const bool isPartial = polys[npolys - 1] != endRef;
    if (isPartial)
        query_->closestPointOnPoly(polys[npolys - 1], e, e, nullptr);
    if (partial)
        *partial = isPartial;
    float straight[kMaxPathPolys * 3];
    int ncorners = 0;
    if (dtStatusFailed(query_->findStraightPath(s, e, polys, npolys, straight, nullptr, nullptr, &ncorners, kMaxPathPolys)))
        return false;
    for (int i = 0; i < ncorners; ++i)
        corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    return true;
}

void NavMesh::bounds(glm::vec3& bmin, glm::vec3& bmax) const
{
    bmin = bake_->bmin;
    bmax = bake_->bmax;
}

NavObstacleId NavMesh::addObstacle(const NavBox& box)
{
    NavObstacleId id = nextObstacle_++;
    obstacles_.emplace(id, box);
    markTiles(box);
    return id;
}

void NavMesh::moveObstacle(NavObstacleId id, const NavBox& box)
{
    auto it = obstacles_.find(id);
    if (it == obstacles_.end())
        return;
    // Both places are queued: the old one to fill its hole, the new one to be carved.
    markTiles(it->second);
    it->second = box;
    markTiles(box);
}

void NavMesh::removeObstacle(NavObstacleId id)
{
    auto it = obstacles_.find(id);
    if (it == obstacles_.end())
        return;
    markTiles(it->second);
    obstacles_.erase(it);
}

void NavMesh::markTiles(const NavBox& box)
{
    const NavMeshBake& b = *bake_;
    glm::vec3 bmin, bmax;
    // The defaults give tiles 19.2 m wide and a reach of 0.5 + 1.2 = 1.7 m. A box ending 18 m from
    // the grid's edge lies in tile 0, yet 19.7 m falls in tile 1, so both are queued. A box well
    // off the grid gives an empty range.
    box.bounds(bmin, bmax);
    // A tile's build reaches past its edge by the border, so obstacles near it count too.
    const float reach = b.settings.agentRadius + 4.0f * b.settings.cellSize;
    const float tw = b.settings.tileWidth();
    const int x0 = std::max(0, static_cast<int>(std::floor((bmin.x - reach - b.bmin.x) / tw)));
    const int z0 = std::max(0, static_cast<int>(std::floor((bmin.z - reach - b.bmin.z) / tw)));
    const int x1 = std::min(b.tilesX - 1, static_cast<int>(std::floor((bmax.x + reach - b.bmin.x) / tw)));
    const int z1 = std::min(b.tilesZ - 1, static_cast<int>(std::floor((bmax.z + reach - b.bmin.z) / tw)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // A tile waits in the queue once, however often obstacles move over it before the
            // rebuild.
            if (std::find(dirty_.begin(), dirty_.end(), std::make_pair(x, z)) == dirty_.end())
                dirty_.emplace_back(x, z);
        }
    }
}

// Rebuilds at most maxTiles tiles, oldest first, and returns how many still wait, so a caller can
// spread the work over several frames.
std::size_t NavMesh::rebuildDirty(std::size_t maxTiles)
{
    std::vector<NavBox> carves;
    carves.reserve(obstacles_.size());
    for (const auto& [id, box] : obstacles_)
        carves.push_back(box);
    std::size_t done = 0;
    std::vector<unsigned char> data;
    while (!dirty_.empty() && done < maxTiles) {
        auto [tx, tz] = dirty_.front();
        dirty_.erase(dirty_.begin());
        // The tile has already left the queue: if its build fails, the old one stays in use until
        // an obstacle marks it again.
        if (NavMeshBuilder::buildTile(*bake_, tx, tz, carves, data))
            replaceTile(tx, tz, data);
        ++done;
    }
    return dirty_.size();
}

void NavMesh::replaceTile(int tx, int tz, std::vector<unsigned char>& data)
{
    // The old tile must go first, because Detour refuses to add one where another stands.
    // References to its polygons stop being valid.
    if (dtTileRef old = mesh_->getTileRefAt(tx, tz, 0))
        mesh_->removeTile(old, nullptr, nullptr);
    // Empty data means nothing walkable is left here, so the place stays without a tile.
    if (!data.empty())
        addTileCopy(*mesh_, data);
}

} // namespace gw
