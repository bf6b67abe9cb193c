#pragma once
// Engine: owns every engine service; the app, or a test, makes one. While it exists it is
// the current engine, which the static faces (Time, Random, Prefs, Physics, GameObject::Find,
// ...) use. One engine at a time.
//
// Frame order, one call of frame():
//   1. clocks advance (scaled and real), services' beginFrame (input is sampled here)
//   2. Start of components that have not started; then fixed steps: for each step due,
//      FixedUpdate of live components, then services' fixedStep (physics)
//   3. Start of components enabled since, then Update
//   4. services' afterUpdate
//   5. routines resumed (RoutineRunner::resumeDue)
//   6. delayed calls due (Scheduler::runDue)
//   7. services' afterInvokes (tweens step here)
//   8. LateUpdate
//   9. OnGUI (runs headless too; only drawing is skipped)
//  10. services' render
//  11. destroys due take effect, then a requested scene load switches in
//  12. services' endFrame (the store commits here)
// While the application is paused no frame runs at all (the game's time scale is untouched).

#include "engine/core/ClassDB.h"
#include "engine/core/EngineService.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectDB.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Scheduler.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace gw {

class Component;
class GameObject;
class SceneManager;

struct EngineConfig {
    std::filesystem::path dataDir;    // saved progress; empty: kept in memory only
    std::filesystem::path assetsDir;  // scenes, templates, ...; empty: the built-in assets folder
    uint64_t seed = 1;
    bool headless = true;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // Runs one frame of `realNs` real time (the headless frame by default).
    void frame(int64_t realNs = kHeadlessFrameNs);
    void runFrames(int count, int64_t realNs = kHeadlessFrameNs);
    void runSeconds(double seconds);  // whole headless frames covering `seconds`

    const EngineConfig& config() const { return config_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    ObjectDB& objects() { return objects_; }
    ClassDB& classes() { return classes_; }
    RandomSource& random() { return random_; }
    LogCapture& log() { return log_; }
    SceneManager& scenes() { return *scenes_; }

    // The service of type S, made on first use as S(Engine&).
    template <class S>
    S& service() {
        if (S* s = findService<S>()) return *s;
        auto made = std::make_unique<S>(*this);
        S* raw = made.get();
        services_.emplace_back(std::type_index(typeid(S)), std::move(made));
        return *raw;
    }
    template <class S>
    S* findService() const {
        for (auto& [type, s] : services_)
            if (type == std::type_index(typeid(S))) return static_cast<S*>(s.get());
        return nullptr;
    }

    // Application pause (focus lost, minimised): frames stop; the store commits.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Commits and shuts the services down; the destructor calls it too.
    void shutdown();

    // Internal: component bookkeeping for the frame loop.
    void componentEnabled(Component* c);
    void componentDisabled(Component* c);
    void requestDestroy(Object* target, int64_t dueScaledNs);
    std::size_t liveComponentCount() const { return live_.size() - liveHoles_; }

    template <class F>
    void forEachService(F&& f) {
        for (std::size_t i = 0; i < services_.size(); ++i) f(*services_[i].second);
    }

private:
    void runFixedSteps();
    void runStarts();
    template <class F>
    void forEachLive(F&& f);
    void compactLive();
    void processDestroys();

    EngineConfig config_;
    std::filesystem::path assetsDir_;
    Engine* previous_ = nullptr;
    LogCapture log_;
    ObjectDB objects_;
    ClassDB classes_;
    Clock clock_;
    RandomSource random_;
    Scheduler scheduler_{clock_};
    RoutineRunner routines_{clock_};
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<Component*> live_;          // active and enabled, in the order they were enabled
    std::size_t liveHoles_ = 0;
    std::vector<Ref<Component>> toStart_;
    struct PendingDestroy {
        int64_t dueNs;
        ObjectId target;
    };
    std::vector<PendingDestroy> destroys_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

} // namespace gw
