#pragma once
// SeenByCamera: whether a mesh renderer is on screen now — enabled and active, and its
// bounding box inside the view of some enabled camera whose culling mask shows its layer.
// Occlusion is not considered (an object behind a wall is "seen"). The view's aspect is
// the screen's (UIService; 1280 x 720 headless).

namespace gw {

class MeshRenderer;
class Camera;

class SeenByCamera {
public:
    static bool isSeen(const MeshRenderer& renderer);
    static bool isSeenBy(const MeshRenderer& renderer, const Camera& camera, float aspect);
};

} // namespace gw
