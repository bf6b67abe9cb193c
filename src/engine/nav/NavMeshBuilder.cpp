/*
 * Bakes triangles and solid boxes into Detour tiles. bake() checks the settings, lays a grid over
 * the source's bounds and calls buildTile() for each cell from several threads, then keeps the
 * tiles that came out non-empty. buildTile() runs the Recast steps for one cell: voxels, walkable
 * spans, carving, erosion, regions, contours, polygons, Detour data. It reads the bake's settings,
 * source and bmin/bmax but not its tile list, so it works on a bake still in progress and can
 * later redo a single tile with obstacles.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <thread>

namespace gw {

namespace {

constexpr unsigned short kWalkFlag = 1;
// Must not exceed DT_VERTS_PER_POLYGON, or buildTile() fails each tile that has polygons.
constexpr int kVertsPerPoly = 6;

// Owns one Recast object and frees it on every return path of buildTile(). A copy would free the
// object twice, so keep each one where it is made. The allocation can fail: test p before using *
// or ->.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* p = nullptr;
    ~RecastPtr() { Free(p); }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

// 2-D convex hull (x, z) of a box's corners, counter-clockwise, as Recast polygon vertices.
int footprint(const NavBox& box, float out[8 * 3])
{
    glm::vec3 c[8];
    box.corners(c);
    // Monotone chain: with the corners sorted by x, then z, the first loop builds one side of the
    // hull from left to right and the second comes back along the other.
    std::sort(c, c + 8, [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto cross = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    glm::vec3 hull[16];
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        // The <= also drops collinear and repeated points. An upright box has each (x, z) twice,
        // from its top and bottom corners, and so ends with 4 points instead of 8.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], c[i]) <= 0)
            --k;
        hull[k++] = c[i];
    }
    for (int i = 6, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], c[i]) <= 0)
            --k;
        hull[k++] = c[i];
    }
    // The second pass ends on the starting point again, hence k - 1. The cap matches the 8
    // vertices that fit in `out`.
    int n = std::min(k - 1, 8);
    for (int i = 0; i < n; ++i) {
        out[i * 3 + 0] = hull[i].x;
        out[i * 3 + 1] = hull[i].y;
        out[i * 3 + 2] = hull[i].z;
    }
    return n;
}

bool overlaps2D(const glm::vec3& amin, const glm::vec3& amax, const float* bmin, const float* bmax)
{
    // Touching edges count as overlap, so geometry lying exactly on a tile border goes to both
    // neighbours.
    return amin.x <= bmax[0] && amax.x >= bmin[0] && amin.z <= bmax[2] && amax.z >= bmin[2];
}

// Marks the spans of `box` within [hmin, hmax] as not walkable.
void carve(rcContext& ctx, const NavBox& box, float hmin, float hmax, rcCompactHeightfield& chf)
{
    if (hmax <= hmin)
        return;
    float verts[8 * 3];
    int n = footprint(box, verts);
    // Fewer than 3 points means the box covers no area seen from above. Recast takes the height
    // range from hmin and hmax and ignores the y of the vertices.
    if (n >= 3)
        rcMarkConvexPolyArea(&ctx, verts, n, hmin, hmax, RC_NULL_AREA, chf);
}

bool checkSettings(const NavBuildSettings& s, std::string& error)
{
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    // The limits are written as negated comparisons because a NaN fails every comparison: !(NaN >=
    // 0) is true, so a NaN radius is refused too.
    if (!positive(s.cellSize) || !positive(s.cellHeight) || !positive(s.agentHeight) || !(s.agentRadius >= 0.0f) ||
        !(s.agentMaxClimb >= 0.0f) || !(s.agentMaxSlope > 0.0f && s.agentMaxSlope < 90.0f)) {
        error = "navigation build settings out of range";
        return false;
    }
    if (s.tileCells < 16 || s.tileCells > 512) {
        error = fmt::format("tile size {} cells is outside 16..512", s.tileCells);
        return false;
    }
    return true;
}

} // namespace

// An empty `out` with a true result means there is nothing to walk on here; false means a step
// failed. `out` is cleared first, so old tile data never survives either case.
bool NavMeshBuilder::buildTile(const NavMeshBake& bake, int tx, int tz, const std::vector<NavBox>& carves,
                               std::vector<unsigned char>& out)
{
    out.clear();
    const NavBuildSettings& s = bake.settings;
    rcContext ctx(false);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast wants whole voxels. Height and radius round up and climb rounds down, so rounding
    // never lets an agent through a tighter gap or up a higher step. With 0.3 m cells 0.1 m high,
    // an agent 2 m tall, 0.5 m in radius and climbing 0.4 m gets 20, 2 and 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Recast counts region area in cells, while the setting is the side of a square: a side of 8
    // gives 64.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = kVertsPerPoly;
    cfg.tileSize = s.tileCells;
    // Padding around the tile, so that erosion and region building see the neighbours' geometry
    // and the edges of adjacent tiles meet. A radius of 2 cells gives 5 cells on each side.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // A distance of 0 turns off Recast's extra height samples.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;

    const float tw = s.tileWidth();
    cfg.bmin[0] = bake.bmin.x + static_cast<float>(tx) * tw;
    cfg.bmin[1] = bake.bmin.y;
    cfg.bmin[2] = bake.bmin.z + static_cast<float>(tz) * tw;
    cfg.bmax[0] = cfg.bmin[0] + tw;
    cfg.bmax[1] = bake.bmax.y;
    cfg.bmax[2] = cfg.bmin[2] + tw;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Only x and z are padded. Each tile already spans the full height of the bake.
    cfg.bmin[0] -= border;
    cfg.bmin[2] -= border;
    cfg.bmax[0] += border;
    cfg.bmax[2] += border;

    RecastPtr<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!solid.p || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;

    // Rasterise the triangles that touch this tile.
    const auto& verts = bake.source.vertices();
    const auto& idx = bake.source.indices();
    std::vector<float> triVerts;
    std::vector<unsigned char> areas;
    // The box tested includes the padding, so triangles just outside the tile are taken as well.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 &a = verts[idx[i]], &b = verts[idx[i + 1]], &c = verts[idx[i + 2]];
        glm::vec3 tmin = glm::min(a, glm::min(b, c)), tmax = glm::max(a, glm::max(b, c));
        if (!overlaps2D(tmin, tmax, cfg.bmin, cfg.bmax))
            continue;
        for (const glm::vec3* v : {&a, &b, &c}) {
            triVerts.push_back(v->x);
            triVerts.push_back(v->y);
            triVerts.push_back(v->z);
        }
    }
    const int ntris = static_cast<int>(triVerts.size() / 9);
    if (ntris == 0)
        return true;
    // Vertices were copied out per triangle, not shared, so the indices simply count up.
    std::vector<int> triIdx(static_cast<std::size_t>(ntris) * 3);
    for (int i = 0; i < ntris * 3; ++i)
        triIdx[static_cast<std::size_t>(i)] = i;
    areas.assign(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, triVerts.data(), ntris * 3, triIdx.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, triVerts.data(), ntris * 3, triIdx.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
        return false;

    // This filter can make spans walkable, while the two after it only take walkable spans away,
    // so it has to run first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return false;

    // Inside of solids: from below their base up to just under their roof, so the floor
    // inside a closed box goes and its roof stays. Obstacles go whole.
    const float climb = s.agentMaxClimb;
    for (const NavBox& box : bake.source.solids()) {
        glm::vec3 bmin, bmax;
        box.bounds(bmin, bmax);
        // A box no taller than the climb is skipped, since agents can step onto it. For a box from
        // y = 0 to 3 with 0.1 m voxels and a 0.4 m climb, the range -0.1 to 2.6 goes and the roof
        // at 3 stays.
        if (bmax.y - bmin.y > climb && overlaps2D(bmin, bmax, cfg.bmin, cfg.bmax))
            carve(ctx, box, bmin.y - cfg.ch, bmax.y - climb, *chf);
    }
    for (const NavBox& box : carves) {
        glm::vec3 bmin, bmax;
        box.bounds(bmin, bmax);
        // The same box as an obstacle loses -0.4 to 3.2, roof included.
        if (overlaps2D(bmin, bmax, cfg.bmin, cfg.bmax))
            carve(ctx, box, bmin.y - climb, bmax.y + 2.0f * cfg.ch, *chf);
    }

    // Has to follow the carving, so that agents keep their radius away from carved boxes, and
    // precede the regions, which are built from what is left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return false;
    // Layer partitioning: several times faster than watershed, and made for tiled meshes.
    if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea))
        return false;

    RecastPtr<rcContourSet, rcFreeContourSet> cset{rcAllocContourSet()};
    if (!cset.p || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return false;
    // Everything was filtered, carved or eroded away: an empty tile, not a failure.
    if (cset->nconts == 0)
        return true;

    RecastPtr<rcPolyMesh, rcFreePolyMesh> pmesh{rcAllocPolyMesh()};
    if (!pmesh.p || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return false;
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh{rcAllocPolyMeshDetail()};
    if (!dmesh.p || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    if (pmesh->npolys == 0)
        return true;
    // Polygons store 16-bit vertex indices, and 0xffff is Recast's mark for an unused one.
    if (cfg.maxVertsPerPoly > DT_VERTS_PER_POLYGON || pmesh->nverts >= 0xffff)
        return false;

    // Detour's default filter passes a polygon only if it shares a flag bit with the filter, so a
    // polygon with flags 0 is never walked on.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in metres, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // The polygon mesh's bounds no longer include the padding; rcBuildContours removed it.
    // cfg.bmin would shift the tile.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return false;
    // Detour allocated the buffer, so it is copied and then released with dtFree, not delete.
    out.assign(data, data + size);
    dtFree(data);
    return true;
}

std::shared_ptr<const NavMeshBake> NavMeshBuilder::bake(NavSource source, const NavBuildSettings& settings,
                                                        std::string& error)
{
    if (!checkSettings(settings, error))
        return nullptr;
    if (source.empty()) {
        error = "nothing to bake: no static surfaces";
        return nullptr;
    }
    auto result = std::make_shared<NavMeshBake>();
    result->settings = settings;
    source.bounds(result->bmin, result->bmax);
    // Leaves headroom above the highest surface, and gives a perfectly flat source some height.
    result->bmax.y += settings.agentHeight;
    result->source = std::move(source);

    const float tw = settings.tileWidth();
    // Rounded up so the last, partly filled tile counts: 50 m with 20 m tiles gives 3. The minimum
    // of 1 covers a source with no width, such as a single upright wall.
    result->tilesX = std::max(1, static_cast<int>(std::ceil((result->bmax.x - result->bmin.x) / tw)));
    result->tilesZ = std::max(1, static_cast<int>(std::ceil((result->bmax.z - result->bmin.z) / tw)));
    // Also keeps tilesX * tilesZ, at most 4,194,304, well within an int.
    if (result->tilesX > 2048 || result->tilesZ > 2048) {
        error = fmt::format("level of {} x {} tiles is too large", result->tilesX, result->tilesZ);
        return nullptr;
    }

    // Tiles are independent: build them on a few threads, each writing only its own slots.
    const int count = result->tilesX * result->tilesZ;
    std::vector<NavMeshBake::Tile> tiles(static_cast<std::size_t>(count));
    // char rather than bool: vector<bool> packs neighbours into shared bytes, and threads writing
    // adjacent flags would race.
    std::vector<char> ok(static_cast<std::size_t>(count), 1);
    // hardware_concurrency() may return 0, which the clamp turns into one worker.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(8, count));
    auto work = [&](int first) {
        static const std::vector<NavBox> none;
        // Worker `first` takes every workers-th tile, so with 4 workers, worker 1 builds 1, 5, 9
        // and so on. Tiles run row by row: with 10 per row, tile 23 is (3, 2).
        for (int i = first; i < count; i += workers) {
            auto& t = tiles[static_cast<std::size_t>(i)];
            t.x = i % result->tilesX;
            t.z = i / result->tilesX;
            ok[static_cast<std::size_t>(i)] = buildTile(*result, t.x, t.z, none, t.data) ? 1 : 0;
        }
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w)
        pool.emplace_back(work, w);
    // The calling thread does share 0 itself, so only workers - 1 threads are started. All must be
    // joined before the results are read.
    work(0);
    for (auto& th : pool)
        th.join();

    // One failed tile fails the whole bake. Tiles without data are left out, so a tile's position
    // in the result does not give its coordinates; use its x and z.
    for (int i = 0; i < count; ++i) {
        if (!ok[static_cast<std::size_t>(i)]) {
            error = fmt::format("Recast failed on tile ({}, {})", i % result->tilesX, i / result->tilesX);
            return nullptr;
        }
        if (!tiles[static_cast<std::size_t>(i)].data.empty())
            result->tiles.push_back(std::move(tiles[static_cast<std::size_t>(i)]));
    }
    return result;
}

} // namespace gw
