#pragma once
// NavMeshBuilder: bakes a navigation mesh with Recast from a NavSource, tile by tile.
// Solids have their inside marked not walkable; extra carve boxes (obstacles) remove the
// whole volume. Carved areas are eroded by the agent radius like walls are.
// Levels up to 2048 x 2048 tiles; a 100 x 100 m level bakes in tens of milliseconds.

#include "engine/nav/NavMeshBake.h"

#include <memory>
#include <string>
#include <vector>

namespace gw {

class NavMeshBuilder {
public:
    // Returns null and writes the reason into `error` when the source is empty or a
    // setting is out of its limits. A source with no walkable area bakes to no tiles.
    static std::shared_ptr<const NavMeshBake> bake(NavSource source, const NavBuildSettings& settings,
                                                   std::string& error);

    // Builds tile (tx, tz) of `bake` with `carves` removed. `out` is left empty when the
    // tile has no walkable area. Returns false on a Recast failure.
    static bool buildTile(const NavMeshBake& bake, int tx, int tz, const std::vector<NavBox>& carves,
                          std::vector<unsigned char>& out);
};

} // namespace gw
