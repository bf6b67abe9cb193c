/*
 * Runs the frame loop and keeps the lists it works from. Components enter live_ and, until
 * started, toStart_ through componentEnabled; the passes of frame() visit started entries of
 * live_, and componentDisabled blanks an entry that compactLive removes near the end of the frame.
 * Destroy requests are queued as object ids with a due time and carried out by processDestroys,
 * after the frame's component passes and before a scene switch. Construction makes the engine
 * current and destruction brings back the one before it.
 */
#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cstdlib>

namespace gw {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
    previous_ = g_current;
    g_current = this;
    assetsDir_ = config_.assetsDir.empty() ? std::filesystem::path(GW_DEFAULT_ASSETS_DIR) : config_.assetsDir;
    // The environment variable replaces the built-in folder but not a folder given in the config.
    if (const char* env = std::getenv("GRAVEWATCH_ASSETS_DIR"); env && *env && config_.assetsDir.empty())
        assetsDir_ = env;
    registerEngineTypes(classes_);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Scene objects go while the services and g_current still exist, because component teardown
    // may reach for both.
    scenes_->teardown();
    shutdown();
    routines_.stopEverything();
    // Services go last, newest first; objects that used them are gone by now.
    while (!services_.empty()) services_.pop_back();
    scenes_.reset();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) {
        Log::error("Engine::current: no engine exists");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

void Engine::frame(int64_t realNs) {
    if (paused_) return;
    clock_.advance(realNs);
    forEachService([](EngineService& s) { s.beginFrame(); });

    runStarts();
    runFixedSteps();

    runStarts();
    forEachLive([](Component& c) { c.Update(); });
    forEachService([](EngineService& s) { s.afterUpdate(); });

    routines_.resumeDue();
    scheduler_.runDue();
    forEachService([](EngineService& s) { s.afterInvokes(); });

    forEachLive([](Component& c) { c.LateUpdate(); });
    forEachLive([](Component& c) { c.OnGUI(); });
    forEachService([](EngineService& s) { s.render(); });

    processDestroys();
    scenes_->endOfFrame();
    compactLive();
    forEachService([](EngineService& s) { s.endFrame(); });
}

void Engine::runFrames(int count, int64_t realNs) {
    for (int i = 0; i < count && !quitRequested_; ++i) frame(realNs);
}

void Engine::runSeconds(double seconds) {
    const int64_t total = secondsToNs(seconds);
    // Rounds up to whole frames: if a frame were 10 ns, 25 ns would give (25 + 9) / 10 = 3 frames.
    const int frames = static_cast<int>((total + kHeadlessFrameNs - 1) / kHeadlessFrameNs);
    runFrames(frames);
}

void Engine::runFixedSteps() {
    const int steps = clock_.takeFixedSteps();
    const double dt = nsToSeconds(clock_.fixedStepNs());
    for (int i = 0; i < steps; ++i) {
        clock_.setInFixedStep(true);
        forEachLive([](Component& c) { c.FixedUpdate(); });
        forEachService([dt](EngineService& s) { s.fixedStep(dt); });
        clock_.setInFixedStep(false);
    }
}

void Engine::runStarts() {
    // Start may enable more components; those start in this same pass.
    while (!toStart_.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapping empties the queue first, so a Start that enables components appends to toStart_
        // and not to the vector being walked.
        batch.swap(toStart_);
        for (Ref<Component>& r : batch) {
            Component* c = r.get();
            // A component disabled before its Start is dropped here; componentEnabled queues it
            // again later because started_ is still false.
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

template <class F>
void Engine::forEachLive(F&& f) {
    // Components enabled during this pass wait for the next one (they must Start first).
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read afresh on each turn, since a callback may blank a later entry or make the vector
        // grow and move.
        Component* c = live_[i];
        if (c && c->started_) f(*c);
    }
}

void Engine::componentEnabled(Component* c) {
    if (c->live_) return;
    c->live_ = true;
    live_.push_back(c);
    if (!c->started_) toStart_.push_back(Ref<Component>(c));
}

void Engine::componentDisabled(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    // Most disables are of recently enabled components: search from the back.
    for (std::size_t i = live_.size(); i-- > 0;)
        if (live_[i] == c) {
            // Blanked rather than erased, so a pass in progress keeps its indexes and skips
            // nobody.
            live_[i] = nullptr;
            ++liveHoles_;
            return;
        }
}

void Engine::compactLive() {
    if (liveHoles_ == 0) return;
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    liveHoles_ = 0;
}

void Engine::requestDestroy(Object* target, int64_t dueScaledNs) {
    destroys_.push_back({dueScaledNs, target->id()});
}

void Engine::processDestroys() {
    if (destroys_.empty()) return;
    const int64_t now = clock_.scaledNs();
    std::vector<ObjectId> due;
    // Entries not yet due go in front, and both groups keep request order: with now at 100, due
    // times 50, 200, 100 become 200, 50, 100, and the last two are carried out.
    auto split = std::stable_partition(destroys_.begin(), destroys_.end(), [&](const PendingDestroy& d) { return d.dueNs > now; });
    for (auto it = split; it != destroys_.end(); ++it) due.push_back(it->target);
    // Removed before the callbacks below run, so a destroy requested from OnDestroy is queued for
    // a later call.
    destroys_.erase(split, destroys_.end());

    for (ObjectId id : due) {
        Object* o = objects_.get(id);
        // Destroying a parent also frees its children, so a later id in the batch may no longer
        // resolve.
        if (!o) continue;
        o->destroyRequested_ = true;
        if (auto* go = dynamic_cast<GameObject*>(o)) {
            go->runDisable();
            go->runDestroy();
            std::unique_ptr<GameObject> owned;
            // The detached object is freed when this pointer leaves the block, after its callbacks
            // have run.
            if (go->parent()) owned = go->parent()->detachChild(go);
            else if (go->scene()) owned = go->scene()->detachRoot(go);
            if (!owned) delete go;  // a detached object nobody owns
        } else if (auto* c = dynamic_cast<Component*>(o)) {
            routines_.stopAll(*c);
            scheduler_.cancelAll(*c);
            if (c->live_) {
                componentDisabled(c);
                c->OnDisable();
            }
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            c->destroyed_ = true;
            if (GameObject* owner = c->gameObject()) owner->removeComponent(c);
        }
    }
}

void Engine::setApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Components first, so what they save on pausing is in the store's commit.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]) c->OnApplicationPause(paused);
    forEachService([paused](EngineService& s) { s.applicationPause(paused); });
}

void Engine::shutdown() {
    // The app may shut down before the destructor does, and the services must be told just once.
    if (shutDown_) return;
    shutDown_ = true;
    forEachService([](EngineService& s) { s.shutdown(); });
}

} // namespace gw
