#pragma once
// NavBuildSettings: how a navigation mesh is baked. Sizes in metres, slope in degrees.
// The mesh is built in square tiles of tileCells x tileCells cells so that a tile can be
// rebuilt alone when an obstacle carves it.

namespace gw {

struct NavBuildSettings {
    float cellSize = 0.3f;      // horizontal voxel size [Limit: > 0]
    float cellHeight = 0.1f;    // vertical voxel size [Limit: > 0]
    float agentHeight = 2.0f;   // clearance an agent needs
    float agentRadius = 0.5f;   // how far the mesh keeps from walls
    float agentMaxClimb = 0.4f; // highest ledge an agent steps up
    float agentMaxSlope = 45.0f;
    int tileCells = 64;         // tile edge in cells [Limit: 16..512]
    float regionMinSize = 8.0f;   // smallest island kept, in cells (square root of the area)
    float regionMergeSize = 20.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.0f;  // in cells
    float detailSampleMaxError = 1.0f;  // in cell heights

    float tileWidth() const { return cellSize * static_cast<float>(tileCells); }
};

} // namespace gw
