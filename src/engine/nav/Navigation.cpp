/*
 * Keeps one mesh and one crowd per navigation surface and ties agents and obstacles to them by
 * surface id. When a template copy or scene has been built, ensureSurface() collects collider
 * geometry, bakes it or reuses a cached bake, and creates the mesh with its crowd. Agents attach
 * to the first mesh found under them and hold a crowd slot or wait for one; carving obstacles cut
 * the meshes they overlap. update() relies on its order: admit, re-carve, push changed agent
 * settings, rebuild tiles and step crowds, then write positions back to the objects.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/ClassDB.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace gw {

namespace {

// Colliders that move or belong to movers are not level geometry.
bool isMover(const GameObject& object, const GameObject& root)
{
    // Walks up from the object to root, both included, so a collider on a child of a moving object
    // counts as moving too. A kinematic Rigidbody alone does not make a mover.
    for (const GameObject* g = &object; g; g = g->parent()) {
        if (g->GetComponent<NavMeshAgent>() || g->GetComponent<NavMeshObstacle>() || g->GetComponent<CharacterController>())
            return true;
        if (Ref<Rigidbody> rb = g->GetComponent<Rigidbody>(); rb && !rb->isKinematic)
            return true;
        if (g == &root)
            break;
    }
    return false;
}

bool overlaps(const NavBox& box, const NavMesh& mesh)
{
    glm::vec3 bmin, bmax, mmin, mmax;
    box.bounds(bmin, bmax);
    mesh.bounds(mmin, mmax);
    // Touching counts as overlapping. The extra 1.0 lets a box end a little below the mesh: with
    // the lowest mesh point at y 0, a box whose top is at -0.5 still passes, one at -1.5 does not.
    return bmin.x <= mmax.x && bmax.x >= mmin.x && bmin.z <= mmax.z && bmax.z >= mmin.z && bmin.y <= mmax.y &&
           bmax.y >= mmin.y - 1.0f;
}

float turnToward(float fromDeg, float toDeg, float maxStep)
{
    // Wraps the difference so the turn takes the short way round. From 350 to 10: -340 + 540 =
    // 200, minus 180 gives +20; with maxStep 2 the result is 352. The result is not wrapped back,
    // so 359 can become 361.
    float delta = std::fmod(toDeg - fromDeg + 540.0f, 360.0f) - 180.0f;
    return fromDeg + std::clamp(delta, -maxStep, maxStep);
}

} // namespace

Navigation::Navigation(Engine& engine) : engine_(engine) { engine_.scenes().addListener(this); }

// Undoes the constructor's addListener, or scene loading would call into a destroyed object. The
// engine's scene manager must therefore still exist here.
Navigation::~Navigation() { engine_.scenes().removeListener(this); }

void Navigation::registerTypes(ClassDB& classes)
{
    classes.add<NavMeshSurface>();
    classes.add<NavMeshAgent>();
    classes.add<NavMeshObstacle>();
}

void Navigation::registerTypes(Engine& engine)
{
    registerTypes(engine.classes());
    // The returned service is not needed; asking for it makes sure it exists, and its constructor
    // is what subscribes to scene loads.
    engine.service<Navigation>();
}

NavSource Navigation::collectSource(GameObject& root)
{
    NavSource source;
    std::vector<glm::vec3> verts;
    std::vector<std::uint32_t> indices;
    for (const Ref<Collider>& ref : root.GetComponentsInChildren<Collider>()) {
        Collider* c = ref.get();
        // Triggers block nothing, so they are no more level geometry than disabled colliders or
        // movers are.
        if (!c || !c->enabled() || c->isTrigger || isMover(*c->gameObject(), root))
            continue;
        // Mesh colliders contribute their real triangles, because their navBox() has no extent.
        // Shapes that are neither mesh nor box, such as capsules, are approximated by their
        // oriented box and added as solids.
        if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
            mesh->worldTriangles(verts, indices);
            source.addTriangles(verts, indices);
        } else if (dynamic_cast<BoxCollider*>(c)) {
            source.addBox(c->navBox());
        } else {
            source.addSolid(c->navBox());
        }
    }
    return source;
}

// Looks at the root object only; a surface on a child is not picked up here. The template name is
// the cache key, so later copies placed the same way share one bake.
void Navigation::templateCopyBuilt(const std::string& templateName, GameObject& root)
{
    if (Ref<NavMeshSurface> surface = root.GetComponent<NavMeshSurface>())
        ensureSurface(*surface, templateName);
}

void Navigation::sceneBuilt(Scene& scene)
{
    for (const auto& root : scene.roots()) {
        // Roots that already have a surface are skipped. The key joins scene and root name, so
        // equally named roots in different scenes keep separate cache lists.
        if (Ref<NavMeshSurface> surface = root->GetComponent<NavMeshSurface>(); surface && !hasSurface(*surface))
            ensureSurface(*surface, scene.name() + "/" + root->name());
    }
}

bool Navigation::hasSurface(const NavMeshSurface& surface) const
{
    return std::any_of(surfaces_.begin(), surfaces_.end(),
                       [&](const auto& s) { return s->owner.get() == &surface; });
}

std::size_t Navigation::cachedBakes() const
{
    std::size_t n = 0;
    for (const auto& [key, entries] : cache_)
        n += entries.size();
    return n;
}

// Returns true when the surface is ready, also if it was before the call. On failure it logs, adds
// no surface and returns false.
bool Navigation::ensureSurface(NavMeshSurface& surface, const std::string& cacheKey)
{
    if (hasSurface(surface))
        return true;
    GameObject& root = *surface.gameObject();
    const Transform& t = root.transform();
    const glm::vec3 pos = t.position(), scale = t.lossyScale();
    const glm::quat rot = t.rotation();

    std::shared_ptr<const NavMeshBake> bake;
    auto& entries = cache_[cacheKey];
    for (const CacheEntry& e : entries) {
        // Baked geometry is in world space, so a bake only fits the exact placement it was made
        // for. Two copies of a template at different positions give two entries under one key.
        if (e.position == pos && e.rotation == rot && e.scale == scale)
            bake = e.bake;
    }
    if (!bake) {
        const auto started = std::chrono::steady_clock::now();
        std::string error;
        bake = NavMeshBuilder::bake(collectSource(root), surface.settings(), error);
        if (!bake) {
            Log::error("Navigation mesh of '{}' not baked: {}", cacheKey, error);
            return false;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        Log::debug("Navigation mesh of '{}' baked: {} tiles in {:.1f} ms", cacheKey, bake->tiles.size(), ms);
        // Stored only after a successful bake, so a failed one is tried again at the next call.
        entries.push_back({pos, rot, scale, bake});
    }

    auto s = std::make_unique<Surface>();
    s->id = nextSurface_++;
    s->owner = Ref<NavMeshSurface>(&surface);
    s->mesh = NavMesh::create(bake);
    if (!s->mesh) {
        Log::error("Navigation mesh of '{}' refused by Detour (too many tiles or polygons)", cacheKey);
        return false;
    }
    // Dereferences the mesh, so it has to follow the refusal check. Surface declares the crowd
    // after the mesh, which destroys the crowd first.
    s->crowd = std::make_unique<NavCrowd>(*s->mesh);
    // Taken before the move below empties s; the Surface itself stays at the same heap address.
    Surface& added = *s;
    surfaces_.push_back(std::move(s));
    // Obstacles attached earlier have not met this mesh yet. Each cut is stored with its surface
    // id so that uncarve() can find the right mesh again.
    for (const Ref<NavMeshObstacle>& o : obstacles_) {
        if (NavMeshObstacle* obstacle = o.get(); obstacle && obstacle->carving) {
            NavBox box = obstacle->worldBox();
            if (overlaps(box, *added.mesh))
                obstacle->carved_.emplace_back(added.id, added.mesh->addObstacle(box));
        }
    }
    return true;
}

void Navigation::removeSurface(NavMeshSurface& surface)
{
    auto it = std::find_if(surfaces_.begin(), surfaces_.end(), [&](const auto& s) { return s->owner.get() == &surface; });
    if (it == surfaces_.end())
        return;
    const std::uint32_t id = (*it)->id;
    for (const Ref<NavMeshAgent>& r : agents_) {
        if (NavMeshAgent* a = r.get(); a && a->surface_ == id) {
            // Ids start at 1, so 0 means no surface and surfaceById() finds nothing for it. The
            // crowd slot is just forgotten, since the whole crowd is about to go.
            a->surface_ = 0;
            a->slot_ = -1;
            a->waiting_ = false;
        }
    }
    // Depends on the loop above having zeroed surface_; waiting agents are in agents_ as well, so
    // it reached them too.
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(),
                                  [&](const Ref<NavMeshAgent>& r) { return !r || r->surface_ == 0; }),
                   waiting_.end());
    for (const Ref<NavMeshObstacle>& o : obstacles_) {
        if (NavMeshObstacle* obstacle = o.get()) {
            auto& c = obstacle->carved_;
            // Drops only the records. The holes disappear with the mesh, so removeObstacle() is
            // not called.
            c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& p) { return p.first == id; }), c.end());
        }
    }
    surfaces_.erase(it);
}

Navigation::Surface* Navigation::surfaceById(std::uint32_t id) const
{
    for (const auto& s : surfaces_)
        if (s->id == id)
            return s.get();
    return nullptr;
}

// Where surfaces overlap, the one added first wins; attachAgent() searches in the same order.
NavMesh* Navigation::meshAt(const glm::vec3& point) const
{
    const glm::vec3 ext(NavMesh::kOnMeshHorizontal, NavMesh::kOnMeshVertical, NavMesh::kOnMeshHorizontal);
    glm::vec3 on;
    for (const auto& s : surfaces_)
        if (s->mesh->nearestPoint(point, ext, on))
            return s->mesh.get();
    return nullptr;
}

void Navigation::attachAgent(NavMeshAgent& agent)
{
    if (agent.registered_)
        return;
    const glm::vec3 at = agent.transform().position();
    const glm::vec3 ext(NavMesh::kOnMeshHorizontal, NavMesh::kOnMeshVertical, NavMesh::kOnMeshHorizontal);
    glm::vec3 on;
    Surface* found = nullptr;
    for (const auto& s : surfaces_) {
        if (s->mesh->nearestPoint(at, ext, on)) {
            found = s.get();
            break;
        }
    }
    // The agent stays unregistered, so a later attach can succeed once a mesh exists. The flag
    // limits the warning to once per agent.
    if (!found) {
        if (!agent.offMeshLogged_)
            Log::warning("NavMeshAgent on '{}' is not on a navigation mesh (at {:.2f}, {:.2f}, {:.2f})", agent.name(),
                         at.x, at.y, at.z);
        agent.offMeshLogged_ = true;
        return;
    }
    // Registered even if no slot is free: the surface id is what lets update() retry admission in
    // the right crowd.
    agent.registered_ = true;
    agent.surface_ = found->id;
    agents_.emplace_back(&agent);
    if (!admit(agent, *found)) {
        agent.waiting_ = true;
        waiting_.emplace_back(&agent);
        if (!agent.waitLogged_)
            Log::warning("NavMeshAgent on '{}' waits for a free crowd slot ({} in use)", agent.name(), NavCrowd::kCapacity);
        agent.waitLogged_ = true;
    }
}

// Returns false, leaving the agent unchanged, when the crowd has no slot to give. Used both for
// the first attach and for retries from update(), so it takes the object's position at the moment
// of admission.
bool Navigation::admit(NavMeshAgent& agent, Surface& s)
{
    if (s.crowd->full())
        return false;
    NavAgentParams p;
    p.radius = agent.radius;
    p.height = agent.height;
    p.speed = agent.speed;
    p.acceleration = agent.acceleration;
    p.stoppingDistance = agent.stoppingDistance;
    const int slot = s.crowd->addAgent(agent.transform().position(), p);
    if (slot < 0)
        return false;
    agent.slot_ = slot;
    agent.waiting_ = false;
    // Records what the crowd was given; syncParams() compares against these values.
    agent.appliedSpeed_ = agent.speed;
    agent.appliedAcceleration_ = agent.acceleration;
    agent.appliedRadius_ = agent.radius;
    agent.appliedHeight_ = agent.height;
    // A new slot knows nothing of a stop or destination held on the agent, so both are replayed.
    // If the crowd refuses the destination, the agent drops it.
    if (agent.stopped_)
        s.crowd->setStopped(slot, true);
    if (agent.hasDestination_ && !s.crowd->setDestination(slot, agent.destination_))
        agent.hasDestination_ = false;
    return true;
}

void Navigation::detachAgent(NavMeshAgent& agent)
{
    if (!agent.registered_)
        return;
    // Must run before surface_ and slot_ are reset, as they locate the slot to free. A waiting
    // agent has slot -1 and nothing to free.
    if (Surface* s = surfaceById(agent.surface_); s && agent.slot_ >= 0)
        s->crowd->removeAgent(agent.slot_);
    agent.registered_ = false;
    agent.waiting_ = false;
    agent.slot_ = -1;
    agent.surface_ = 0;
    auto drop = [&](std::vector<Ref<NavMeshAgent>>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Ref<NavMeshAgent>& r) { return !r || r.get() == &agent; }),
                   list.end());
    };
    drop(agents_);
    drop(waiting_);
}

// Null for an agent that is unregistered, still waiting for a slot, or whose surface was removed;
// callers have to check.
NavCrowd* Navigation::crowdOf(const NavMeshAgent& agent) const
{
    if (!agent.registered_ || agent.slot_ < 0)
        return nullptr;
    Surface* s = surfaceById(agent.surface_);
    return s ? s->crowd.get() : nullptr;
}

// Calling it twice adds no second entry, and carve() first removes old holes, so cuts do not pile
// up.
void Navigation::attachObstacle(NavMeshObstacle& obstacle)
{
    if (std::none_of(obstacles_.begin(), obstacles_.end(), [&](const Ref<NavMeshObstacle>& r) { return r.get() == &obstacle; }))
        obstacles_.emplace_back(&obstacle);
    if (obstacle.carving)
        carve(obstacle);
}

void Navigation::detachObstacle(NavMeshObstacle& obstacle)
{
    uncarve(obstacle);
    obstacles_.erase(std::remove_if(obstacles_.begin(), obstacles_.end(),
                                    [&](const Ref<NavMeshObstacle>& r) { return !r || r.get() == &obstacle; }),
                     obstacles_.end());
}

void Navigation::carve(NavMeshObstacle& obstacle)
{
    uncarve(obstacle);
    const NavBox box = obstacle.worldBox();
    for (const auto& s : surfaces_)
        if (overlaps(box, *s->mesh))
            obstacle.carved_.emplace_back(s->id, s->mesh->addObstacle(box));
    // Recorded even if no mesh was touched, because update() measures movement from the last
    // carve.
    obstacle.carvedCenter_ = box.center;
    obstacle.carvedRotation_ = box.rotation;
}

void Navigation::uncarve(NavMeshObstacle& obstacle)
{
    // Surfaces removed in the meantime are skipped; their holes went with them.
    for (const auto& [surfaceId, obstacleId] : obstacle.carved_)
        if (Surface* s = surfaceById(surfaceId))
            s->mesh->removeObstacle(obstacleId);
    obstacle.carved_.clear();
}

// Pushes settings only when one differs from the applied copy, sparing the crowd an update each
// frame. The caller must have checked that slot_ is valid.
void Navigation::syncParams(NavMeshAgent& agent, Surface& s)
{
    if (agent.speed != agent.appliedSpeed_ || agent.acceleration != agent.appliedAcceleration_ ||
        agent.radius != agent.appliedRadius_ || agent.height != agent.appliedHeight_) {
        NavAgentParams p;
        p.radius = agent.radius;
        p.height = agent.height;
        p.speed = agent.speed;
        p.acceleration = agent.acceleration;
        p.stoppingDistance = agent.stoppingDistance;
        s.crowd->setParams(agent.slot_, p);
        agent.appliedSpeed_ = agent.speed;
        agent.appliedAcceleration_ = agent.acceleration;
        agent.appliedRadius_ = agent.radius;
        agent.appliedHeight_ = agent.height;
    }
}

void Navigation::update(float seconds)
{
    // Waiting agents take the slots that freed up, oldest first.
    for (std::size_t i = 0; i < waiting_.size();) {
        NavMeshAgent* a = waiting_[i].get();
        Surface* s = a ? surfaceById(a->surface_) : nullptr;
        if (!a || !s) {
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Index i stays put after an erase, since the next agent moves into that place. A refused
        // agent does not hold up those behind it, which may wait for another surface's crowd.
        if (admit(*a, *s)) {
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }

    // Obstacles that moved re-carve.
    for (const Ref<NavMeshObstacle>& r : obstacles_) {
        NavMeshObstacle* o = r.get();
        if (!o || !o->carving)
            continue;
        const NavBox box = o->worldBox();
        // Compared with the last carve, not the last frame, so slow drift adds up until it counts.
        // A dot product of 0.9995 is a turn of about 3.6 degrees; fabs is needed because q and -q
        // are the same rotation.
        if (glm::distance(box.center, o->carvedCenter_) > 0.1f || std::fabs(glm::dot(box.rotation, o->carvedRotation_)) < 0.9995f)
            carve(*o);
    }

    for (const Ref<NavMeshAgent>& r : agents_) {
        NavMeshAgent* a = r.get();
        Surface* s = a ? surfaceById(a->surface_) : nullptr;
        if (a && s && a->slot_ >= 0)
            syncParams(*a, *s);
    }

    for (const auto& s : surfaces_) {
        // Tiles are rebuilt before the crowd steps, so agents steer on the newest mesh. The limit
        // applies to each surface separately.
        if (s->mesh->hasDirtyTiles())
            s->mesh->rebuildDirty(kTilesPerFrame);
        s->crowd->advance(seconds);
    }

    // Objects follow their agents; they turn toward where they are going.
    for (const Ref<NavMeshAgent>& r : agents_) {
        NavMeshAgent* a = r.get();
        Surface* s = a ? surfaceById(a->surface_) : nullptr;
        if (!a || !s || a->slot_ < 0)
            continue;
        Transform& t = a->transform();
        t.setPosition(s->crowd->position(a->slot_));
        const glm::vec3 v = s->crowd->velocity(a->slot_);
        // Below a horizontal speed of 0.1 the heading is mostly noise, so the object keeps its
        // facing.
        if (a->updateRotation && v.x * v.x + v.z * v.z > 0.01f && seconds > 0.0f) {
            // Yaw 0 faces +z: velocity (1, 0, 0) gives 90 degrees, (0, 0, -1) gives 180.
            const float want = glm::degrees(std::atan2(v.x, v.z));
            glm::vec3 e = t.eulerAngles();
            e.y = turnToward(e.y, want, a->angularSpeed * seconds);
            // Pitch and roll are cleared, keeping the agent upright.
            t.setEulerAngles(glm::vec3(0.0f, e.y, 0.0f));
        }
    }
}

void Navigation::afterUpdate() { update(static_cast<float>(nsToSeconds(engine_.clock().deltaNs()))); }

} // namespace gw
