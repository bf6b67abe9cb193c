/*
 * Builds unit meshes for the primitive shapes and converts between shapes and their names. Each
 * builder starts from an empty mesh, appends vertices through addVertex and joins them by 16-bit
 * indices, mostly through addQuad. Corners are listed counter-clockwise as seen from outside, so a
 * change to vertex order must be matched in the index order. Vertices are repeated wherever
 * neighbouring surfaces need different normals.
 */
#include "engine/render/PrimitiveShape.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <cctype>
#include <string>

namespace gw {

namespace {

// Appends exactly six floats, the stride that MeshData::vertexCount divides by.
void addVertex(MeshData& mesh, glm::vec3 p, glm::vec3 n) {
    mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// The index that the next added vertex will get, so read it before adding. The cast holds while a
// mesh stays within 65536 vertices; the largest built here, the detailed capsule, has 228.
std::uint16_t nextIndex(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertexCount()); }

// Splits the quad along the a-c diagonal. Both triangles keep the winding of a, b, c, d.
void addQuad(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

MeshData buildBox() {
    MeshData mesh;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u must be perpendicular to n, so the y faces take x and the others take y. For n = (1,
        // 0, 0), u is (0, 1, 0) and v comes out as (0, 0, 1).
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        std::uint16_t base = nextIndex(mesh);
        addVertex(mesh, 0.5f * (n - u - v), n);
        addVertex(mesh, 0.5f * (n + u - v), n);
        addVertex(mesh, 0.5f * (n + u + v), n);
        addVertex(mesh, 0.5f * (n - u + v), n);
        // cross(u, v) == n: the corners run counter-clockwise seen from outside
        addQuad(mesh, base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                static_cast<std::uint16_t>(base + 3));
    }
    return mesh;
}

// A sphere of `radius` whose upper half is lifted by `lift` and lower half lowered by it:
// lift 0 gives a sphere, lift 0.5 with radius 0.5 gives the 2-tall capsule.
MeshData buildRoundedColumn(float radius, float lift, bool lowDetail) {
    MeshData mesh;
    // rings is even at both levels, so row rings / 2 falls exactly on the equator, where the two
    // halves are split.
    const int rings = lowDetail ? 6 : 10, segments = lowDetail ? 10 : 18;
    for (int r = 0; r <= rings; ++r) {
        float phi = glm::pi<float>() * static_cast<float>(r) / rings; // 0 at the top
        float y = std::cos(phi), ring = std::sin(phi);
        float offset = r <= rings / 2 ? lift : -lift;
        // Runs one step past the last segment: the seam column is stored twice, so each row holds
        // segments + 1 vertices and the quads below need no wraparound.
        for (int s = 0; s <= segments; ++s) {
            float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
            glm::vec3 n(ring * std::cos(theta), y, ring * std::sin(theta));
            addVertex(mesh, n * radius + glm::vec3(0, offset, 0), n);
        }
        if (lift > 0 && r == rings / 2) { // the straight middle: repeat the equator lowered
            for (int s = 0; s <= segments; ++s) {
                float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
                glm::vec3 n(std::cos(theta), 0, std::sin(theta));
                addVertex(mesh, n * radius - glm::vec3(0, lift, 0), n);
            }
        }
    }
    // Counted from the vertices because a capsule has one row more than a sphere. In detail, a
    // capsule has 228 / 19 - 1 = 11 bands and a sphere 209 / 19 - 1 = 10.
    int rows = static_cast<int>(mesh.vertexCount()) / (segments + 1) - 1;
    for (int r = 0; r < rows; ++r) {
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint16_t>(r * (segments + 1) + s);
            auto b = static_cast<std::uint16_t>(a + segments + 1);
            // In the bands touching a pole, two corners of each quad coincide, so one of its two
            // triangles has no area.
            addQuad(mesh, a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1), b);
        }
    }
    return mesh;
}

MeshData buildCylinder(bool lowDetail) {
    MeshData mesh;
    const int segments = lowDetail ? 10 : 18;
    constexpr float radius = 0.5f, half = 1.0f;
    std::uint16_t side = nextIndex(mesh);
    // Side vertices alternate top and bottom, so column s has its top at side + 2 * s and its
    // bottom right after it.
    for (int s = 0; s <= segments; ++s) {
        float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
        glm::vec3 n(std::cos(theta), 0, std::sin(theta));
        addVertex(mesh, n * radius + glm::vec3(0, half, 0), n);
        addVertex(mesh, n * radius - glm::vec3(0, half, 0), n);
    }
    for (int s = 0; s < segments; ++s) {
        auto top = static_cast<std::uint16_t>(side + 2 * s);
        addQuad(mesh, top, static_cast<std::uint16_t>(top + 2), static_cast<std::uint16_t>(top + 3),
                static_cast<std::uint16_t>(top + 1));
    }
    // The caps get their own rim vertices: the side ones carry outward normals, which would shade
    // the flat ends as if they were round.
    for (float sign : {1.0f, -1.0f}) {
        glm::vec3 n(0, sign, 0);
        std::uint16_t centre = nextIndex(mesh);
        addVertex(mesh, n * half, n);
        for (int s = 0; s <= segments; ++s) {
            float theta = glm::two_pi<float>() * static_cast<float>(s) / segments;
            addVertex(mesh, glm::vec3(std::cos(theta) * radius, sign * half, std::sin(theta) * radius), n);
        }
        for (int s = 0; s < segments; ++s) {
            auto a = static_cast<std::uint16_t>(centre + 1 + s);
            auto b = static_cast<std::uint16_t>(a + 1);
            // Growing theta turns from +x towards +z, which is clockwise seen from above. The top
            // cap therefore swaps a and b, while the bottom cap, seen from below, takes them in
            // order.
            if (sign > 0)
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        }
    }
    return mesh;
}

MeshData buildPlane() {
    MeshData mesh;
    glm::vec3 n(0, 1, 0);
    addVertex(mesh, {-5, 0, -5}, n);
    addVertex(mesh, {-5, 0, 5}, n);
    addVertex(mesh, {5, 0, 5}, n);
    addVertex(mesh, {5, 0, -5}, n);
    addQuad(mesh, 0, 1, 2, 3);
    return mesh;
}

} // namespace

// Leaves out untouched when no name matches. The loop relies on the enum values running from 0 to
// kPrimitiveShapeCount - 1, so a new shape needs that count raised and a name in
// primitiveShapeName.
bool parsePrimitiveShape(std::string_view name, PrimitiveShape& out) {
    std::string lower;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
        auto shape = static_cast<PrimitiveShape>(i);
        if (lower == primitiveShapeName(shape)) {
            out = shape;
            return true;
        }
    }
    return false;
}

const char* primitiveShapeName(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Box: return "box";
    case PrimitiveShape::Sphere: return "sphere";
    case PrimitiveShape::Capsule: return "capsule";
    case PrimitiveShape::Cylinder: return "cylinder";
    case PrimitiveShape::Plane: return "plane";
    }
    return "box";
}

// Values outside the enum fall back to a box, as they do in primitiveShapeName.
MeshData buildPrimitiveMesh(PrimitiveShape shape, bool lowDetail) {
    switch (shape) {
    case PrimitiveShape::Box: return buildBox();
    case PrimitiveShape::Sphere: return buildRoundedColumn(0.5f, 0.0f, lowDetail);
    case PrimitiveShape::Capsule: return buildRoundedColumn(0.5f, 0.5f, lowDetail);
    case PrimitiveShape::Cylinder: return buildCylinder(lowDetail);
    case PrimitiveShape::Plane: return buildPlane();
    }
    return buildBox();
}

} // namespace gw
