#pragma once
// PrimitiveShape: the shapes a mesh renderer can draw, with their unit sizes (metres,
// before the object's scale): box 1 x 1 x 1; sphere 1 across; capsule and cylinder 1 across
// and 2 tall along y; plane 10 x 10 in x/z facing +y. All are centred on the origin.

#include <cstdint>
#include <string_view>
#include <vector>

namespace gw {

enum class PrimitiveShape : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane };
inline constexpr int kPrimitiveShapeCount = 5;

// "box", "sphere", "capsule", "cylinder", "plane" (any letter case). False on anything else.
bool parsePrimitiveShape(std::string_view name, PrimitiveShape& out);
const char* primitiveShapeName(PrimitiveShape shape);

// Interleaved position (x, y, z) and normal (x, y, z) per vertex; triangles counter-clockwise.
struct MeshData {
    std::vector<float> vertices;
    std::vector<std::uint16_t> indices;
    std::size_t vertexCount() const { return vertices.size() / 6; }
};

// `lowDetail` builds the round shapes with fewer rings and segments, for far or small
// objects; boxes and planes are the same at both levels.
MeshData buildPrimitiveMesh(PrimitiveShape shape, bool lowDetail = false);

} // namespace gw
