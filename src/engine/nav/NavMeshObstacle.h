#pragma once
// NavMeshObstacle: a box (`size` centred on `center`, local units) carved out of every
// navigation mesh it overlaps while enabled, so agents path around it. Moving it re-carves
// (once it has moved more than 0.1 m or turned); a carve takes effect within a frame or two.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace gw {

struct NavBox;

class NavMeshObstacle : public Component {
    GW_COMPONENT(NavMeshObstacle, Component)
public:
    static void describe(TypeBuilder<NavMeshObstacle>& t);
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool carving = true;

    NavBox worldBox() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> carved_;  // (surface id, obstacle id)
    glm::vec3 carvedCenter_{0.0f};
    glm::quat carvedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace gw
