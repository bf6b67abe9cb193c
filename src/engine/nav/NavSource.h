#pragma once
// NavSource: the static geometry a navigation mesh is baked from, in world space (metres,
// y up): walkable surfaces as triangles, and solid boxes whose insides are carved out.
// Recast rasterises surfaces, so a closed box taller than an agent would otherwise leave
// a walkable floor inside it; solids mark that volume as not walkable (their roof stays).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace gw {

// An oriented box: centre, half extents along its own axes, rotation.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void corners(glm::vec3 out[8]) const;
    void bounds(glm::vec3& bmin, glm::vec3& bmax) const;
};

class NavSource {
public:
    // A box's six faces as triangles, and its inside as a solid.
    void addBox(const NavBox& box);
    // Triangles (three indices each) in world space.
    void addTriangles(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices);
    // A solid volume with no surface of its own (spheres and capsules are given as their box).
    void addSolid(const NavBox& box) { solids_.push_back(box); }

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<NavBox>& solids() const { return solids_; }
    bool empty() const { return indices_.empty(); }
    // Bounds of every triangle. Only meaningful when !empty().
    void bounds(glm::vec3& bmin, glm::vec3& bmax) const;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<NavBox> solids_;
};

} // namespace gw
