/*
 * Keeps a cache of animation state sets and a list of animators, and steps that list once per
 * afterUpdate(). The list holds Refs, so an animator that dies without remove() is noticed and
 * dropped before the next round of steps.
 */
#include "engine/anim/AnimService.h"

#include "engine/anim/AnimStateSet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace gw {

AnimService::AnimService(Engine& engine) : engine_(engine) {}

std::shared_ptr<const AnimStateSet> AnimService::load(const std::string& name) {
    if (auto it = sets_.find(name); it != sets_.end()) return it->second;
    const std::string path = (engine_.assetsDir() / "anim" / (name + ".json")).string();
    auto set = std::make_shared<AnimStateSet>();
    std::vector<std::string> faults;
    const bool usable = set->load(path, faults);
    for (const std::string& f : faults) Log::error("animation set: {}", f);
    std::shared_ptr<const AnimStateSet> result;
    if (usable) result = std::move(set);
    else Log::error("animation set '{}' has no usable state; its animators stay still", name);
    // A null result is cached too, so a broken file is read and reported once and later calls get
    // nullptr straight from the map.
    sets_.emplace(name, result);
    return result;
}

void AnimService::add(Animator& animator) {
    Ref<Animator> ref(&animator);
    // A second entry for the same animator would step it twice per frame and double its speed.
    if (std::find(animators_.begin(), animators_.end(), ref) == animators_.end()) animators_.push_back(ref);
}

void AnimService::remove(Animator& animator) {
    const Ref<Animator> ref(&animator);
    std::erase(animators_, ref);
}

std::size_t AnimService::animatorCount() const {
    return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](const Ref<Animator>& a) { return a.alive(); }));
}

void AnimService::afterUpdate() {
    const int64_t deltaNs = engine_.clock().deltaNs();
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a.alive(); });
    // Goes by index and reads the size again each round, so an animator added during a step
    // doesn't invalidate the loop. get() is tested because a step may end the life of a later
    // animator.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        if (Animator* a = animators_[i].get()) a->step(deltaNs);
    }
}

void AnimService::shutdown() {
    animators_.clear();
    sets_.clear();
}

} // namespace gw
