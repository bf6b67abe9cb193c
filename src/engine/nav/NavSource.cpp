/*
 * Collects the world-space geometry for a bake. Boxes and triangle lists are appended to one
 * shared vertex and index array, and addBox also records the box as a solid. NavBox gives its
 * corners in a fixed order that addBox's face table relies on.
 */
#include "engine/nav/NavSource.h"

#include <glm/common.hpp>

namespace gw {

void NavBox::corners(glm::vec3 out[8]) const
{
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the sign on one axis: i = 5 (binary 101) is +x, -y, +z.
        glm::vec3 local((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                        (i & 4) ? halfExtents.z : -halfExtents.z);
        out[i] = center + rotation * local;
    }
}

void NavBox::bounds(glm::vec3& bmin, glm::vec3& bmax) const
{
    glm::vec3 c[8];
    corners(c);
    bmin = bmax = c[0];
    for (int i = 1; i < 8; ++i) {
        bmin = glm::min(bmin, c[i]);
        bmax = glm::max(bmax, c[i]);
    }
}

void NavSource::addBox(const NavBox& box)
{
    glm::vec3 c[8];
    box.corners(c);
    // Taken before the insert, so it is the index of this box's first corner. For a second box it
    // is 8, and the first top triangle becomes 10, 14, 15.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), c, c + 8);
    // Corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z. Faces wound counter-clockwise seen
    // from outside, so the top face's normal points up as Recast expects.
    static const std::uint32_t faces[12][3] = {
        {2, 6, 7}, {2, 7, 3},  // +y (top)
        {0, 1, 5}, {0, 5, 4},  // -y
        {1, 3, 7}, {1, 7, 5},  // +x
        {0, 4, 6}, {0, 6, 2},  // -x
        {4, 5, 7}, {4, 7, 6},  // +z
        {0, 2, 3}, {0, 3, 1},  // -z
    };
    for (const auto& f : faces)
        for (std::uint32_t k : f)
            indices_.push_back(base + k);
    solids_.push_back(box);
}

void NavSource::addTriangles(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices)
{
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Indices are checked against the caller's own list, before base is added. A bad index
        // drops its whole triangle, and one or two leftover indices at the end are ignored.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        indices_.push_back(base + indices[i]);
        indices_.push_back(base + indices[i + 1]);
        indices_.push_back(base + indices[i + 2]);
    }
}

void NavSource::bounds(glm::vec3& bmin, glm::vec3& bmax) const
{
    // Starts inside out so the first vertex sets both ends; with no triangles it stays that way.
    bmin = glm::vec3(1e30f);
    bmax = glm::vec3(-1e30f);
    // Goes through the indices, so vertices no triangle uses do not enlarge the bounds, nor do
    // solids.
    for (std::uint32_t i : indices_) {
        bmin = glm::min(bmin, vertices_[i]);
        bmax = glm::max(bmax, vertices_[i]);
    }
}

} // namespace gw
