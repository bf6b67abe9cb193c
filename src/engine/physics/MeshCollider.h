#pragma once
// MeshCollider: static level geometry as triangles, either a named primitive surface
// ("Plane": 10 x 10 in x/z, facing up; "Quad": 1 x 1 in x/y, facing -z; "Cube": a closed
// 1 x 1 x 1 box) or the listed `vertices` and `triangles` (three indices each), in local
// units. A mesh collider never moves. An unknown `mesh` name refuses the file.

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gw {

struct MeshShapeName {
    std::string value;
};

template <>
struct FieldTraits<MeshShapeName> {
    static std::string name() { return "mesh name (\"Plane\", \"Quad\", \"Cube\")"; }
    static bool read(const nlohmann::json& j, MeshShapeName& out, FieldContext& c, std::string& e);
    static void write(const MeshShapeName& v, nlohmann::json& j, FieldContext&) { j = v.value; }
};

class MeshCollider : public Collider {
    GW_COMPONENT(MeshCollider, Collider)
public:
    static void describe(TypeBuilder<MeshCollider>& t);
    MeshShapeName mesh;                // empty: use vertices and triangles
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;

    bool buildShape(ShapeDesc& shape, std::string& why) const override;
    // Triangles in world space, for navigation baking.
    void worldTriangles(std::vector<glm::vec3>& verts, std::vector<std::uint32_t>& indices) const;
    static bool knownMesh(const std::string& name);

private:
    void localTriangles(std::vector<glm::vec3>& verts, std::vector<std::uint32_t>& indices) const;
};

} // namespace gw
