/*
 * Turns a collider's mesh data into triangles for the physics body and for navigation baking. Both
 * paths start from localTriangles: buildShape then applies scale alone, because the body carries
 * position and rotation itself, while worldTriangles applies the object's whole transform. The
 * mesh name is checked while the field is being read, so a bad name is reported with the owner's
 * name before a shape is built.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeBuilder.h"

namespace gw {

GW_REGISTER_COMPONENT(MeshCollider)

bool FieldTraits<MeshShapeName>::read(const nlohmann::json& j, MeshShapeName& out, FieldContext& c, std::string& e)
{
    std::string text;
    if (!FieldTraits<std::string>::read(j, text, c, e))
        return false;
    // An empty name passes, since it selects the listed vertices and triangles.
    if (!text.empty() && !MeshCollider::knownMesh(text)) {
        std::string ignored;
        GameObject* owner = c.resolveObject("@.", ignored);
        e = "collider '" + (owner ? owner->name() : std::string("?")) + "' has an unknown mesh shape '" + text + "'";
        return false;
    }
    out.value = std::move(text);
    return true;
}

void MeshCollider::describe(TypeBuilder<MeshCollider>& t)
{
    t.field("mesh", &MeshCollider::mesh).field("vertices", &MeshCollider::vertices).field("triangles", &MeshCollider::triangles);
}

bool MeshCollider::knownMesh(const std::string& name) { return name == "Plane" || name == "Quad" || name == "Cube"; }

void MeshCollider::localTriangles(std::vector<glm::vec3>& verts, std::vector<std::uint32_t>& indices) const
{
    verts.clear();
    indices.clear();
    if (mesh.value == "Plane") {
        // The winding sets the facing: for 0, 2, 1 the edge cross product (10, 0, 10) x (10, 0, 0)
        // is (0, 100, 0), which is up.
        verts = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        indices = {0, 2, 1, 0, 3, 2};
    } else if (mesh.value == "Quad") {
        verts = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        indices = {0, 2, 1, 0, 3, 2};
    } else if (mesh.value == "Cube") {
        // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 5 is (0.5, -0.5, 0.5). The
        // index list below relies on this numbering.
        for (int i = 0; i < 8; ++i)
            verts.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        indices = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 1, 3, 7, 1, 7, 5, 0, 4, 6, 0, 6, 2, 4, 5, 7, 4, 7, 6, 0, 2, 3, 0, 3, 1};
    } else {
        verts = vertices;
        // A negative index becomes 0x7fffffff, so the range check in ShapeDesc::validate refuses
        // it with a message.
        for (int i : triangles)
            indices.push_back(static_cast<std::uint32_t>(i < 0 ? 0x7fffffff : i));
    }
}

bool MeshCollider::buildShape(ShapeDesc& shape, std::string& why) const
{
    shape.type = ShapeType::Mesh;
    localTriangles(shape.vertices, shape.indices);
    const glm::vec3 s = transform().lossyScale();
    for (glm::vec3& v : shape.vertices)
        v *= s;
    return shape.validate(why);
}

void MeshCollider::worldTriangles(std::vector<glm::vec3>& verts, std::vector<std::uint32_t>& indices) const
{
    localTriangles(verts, indices);
    for (glm::vec3& v : verts)
        v = transform().TransformPoint(v);
}

} // namespace gw
