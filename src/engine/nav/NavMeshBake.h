#pragma once
// NavMeshBake: the result of baking a NavSource, immutable once built and shared by every
// NavMesh made from it (a level template bakes once; each copy of the level adds a NavMesh).
// Holds the tiles as Detour tile data and the source, so tiles can be rebuilt with
// obstacles carved in.

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavSource.h"

#include <glm/vec3.hpp>

#include <vector>

namespace gw {

struct NavMeshBake {
    struct Tile {
        int x = 0;
        int z = 0;
        std::vector<unsigned char> data;  // dtCreateNavMeshData output
    };

    NavBuildSettings settings;
    NavSource source;
    glm::vec3 bmin{0.0f};  // grid origin and extent, metres
    glm::vec3 bmax{0.0f};
    int tilesX = 0;
    int tilesZ = 0;
    std::vector<Tile> tiles;  // only tiles that have walkable area
};

} // namespace gw
