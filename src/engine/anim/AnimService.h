#pragma once
// AnimService: loads animation state sets (assets/anim/<name>.json, each read once and
// shared) and steps every live Animator once per frame in afterUpdate(), by scaled time:
// after the components' Update, before routines resume, so routines see this frame's state.
// So a state played during Update takes its first step in the same frame; one played later
// in the frame (routines, delayed calls, tween callbacks, LateUpdate) on the next frame.

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class Animator;
class AnimStateSet;
class Engine;

class AnimService : public EngineService {
public:
    explicit AnimService(Engine& engine);

    // The state set named `name`, loaded on first use. Faults in the file are logged once,
    // with the file and the place in it; the usable rest is returned. Nullptr when the file
    // is missing or holds nothing usable (logged too).
    std::shared_ptr<const AnimStateSet> load(const std::string& name);

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t animatorCount() const;
    // Live animators, for the renderer to pose models.
    const std::vector<Ref<Animator>>& animators() const { return animators_; }

    void afterUpdate() override;
    void shutdown() override;

private:
    Engine& engine_;
    std::map<std::string, std::shared_ptr<const AnimStateSet>, std::less<>> sets_;
    std::vector<Ref<Animator>> animators_;
};

} // namespace gw
