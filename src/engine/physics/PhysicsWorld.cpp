#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <unordered_map>

namespace gw {

namespace {

// Longest ray Bullet is asked to cast; longer rays lose precision.
constexpr float kMaxRayLength = 10000.0f;

btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

btTransform makeTransform(const glm::vec3& p, const glm::quat& r) { return btTransform(toBt(r), toBt(p)); }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int layerGroup(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

} // namespace

struct PhysicsBody {
    BodyId id = kNoBody;
    BodyKind kind = BodyKind::Static;
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    bool useGravity = true;
    bool grounded = false;
    void* user = nullptr;
    ShapeType shapeType = ShapeType::Box;
    float radius = 0.0f;
    float height = 0.0f;
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::vector<BodyId> ignored;
    std::vector<BodyId> overlaps;  // triggers: who is inside, sorted

    btRigidBody* rigid() const { return kind == BodyKind::Dynamic ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

namespace {

PhysicsBody* bodyOf(const btCollisionObject* obj) { return static_cast<PhysicsBody*>(obj->getUserPointer()); }

bool ignores(const PhysicsBody& a, BodyId b) { return std::find(a.ignored.begin(), a.ignored.end(), b) != a.ignored.end(); }

bool passesTriggerFilter(const btCollisionObject* obj, TriggerQuery triggers)
{
    return triggers == TriggerQuery::Collide || !bodyOf(obj)->trigger;
}

struct FirstRayCallback : btCollisionWorld::ClosestRayResultCallback {
    TriggerQuery triggers;
    FirstRayCallback(const btVector3& from, const btVector3& to, TriggerQuery t) : ClosestRayResultCallback(from, to), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ClosestRayResultCallback::needsCollision(proxy) &&
               passesTriggerFilter(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }
};

struct AllRayCallback : btCollisionWorld::AllHitsRayResultCallback {
    TriggerQuery triggers;
    AllRayCallback(const btVector3& from, const btVector3& to, TriggerQuery t) : AllHitsRayResultCallback(from, to), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return AllHitsRayResultCallback::needsCollision(proxy) &&
               passesTriggerFilter(static_cast<const btCollisionObject*>(proxy->m_clientObject), triggers);
    }
};

// Collects the distinct bodies touching (distance <= 0) a query object.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::vector<BodyId>& out;
    TriggerQuery triggers;
    const PhysicsBody* owner;  // when set: skip what it ignores, triggers and static pairs
    TouchCallback(const btCollisionObject* s, std::vector<BodyId>& o, TriggerQuery t, const PhysicsBody* own)
        : self(s), out(o), triggers(t), owner(own) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if (!ContactResultCallback::needsCollision(proxy))
            return false;
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* other = bodyOf(obj);
        if (!passesTriggerFilter(obj, triggers))
            return false;
        if (owner) {
            if (ignores(*owner, other->id))
                return false;
            if (owner->kind == BodyKind::Static && other->kind == BodyKind::Static)
                return false;
        }
        return true;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        if (cp.getDistance() > 1e-4f)
            return 0;
        const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        BodyId id = bodyOf(other)->id;
        if (std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
        return 0;
    }
};

// Convex sweep of a character: skips itself, triggers, ignored bodies and surfaces it is
// moving away from or along (so a capsule resting on the floor can lift off it, and one
// touching a wall can slide down it).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody& self;
    btVector3 motion;
    SweepCallback(const PhysicsBody& s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if (!ClosestConvexResultCallback::needsCollision(proxy))
            return false;
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* other = bodyOf(obj);
        return other != &self && !other->trigger && !ignores(self, other->id);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
    {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(motion) > -1e-3f * motion.length())
            return 1;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

// Penetration of a character into what it touches, to push it back out.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    const PhysicsBody& self;
    btVector3 push{0, 0, 0};
    float deepest = 0;
    explicit PenetrationCallback(const PhysicsBody& s) : self(s) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if (!ContactResultCallback::needsCollision(proxy))
            return false;
        const PhysicsBody* other = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other != &self && !other->trigger && !ignores(self, other->id) && other->kind != BodyKind::Dynamic;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        float d = cp.getDistance();
        if (d >= 0)
            return 0;
        btVector3 n = a->getCollisionObject() == self.object.get() ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // Keep the largest push along each contact direction rather than summing them.
        btVector3 along = n * -d;
        if (-d > deepest)
            deepest = -d;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::fabs(along[axis]) > std::fabs(push[axis]))
                push[axis] = along[axis];
        }
        return 0;
    }
};

} // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    mutable btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::unordered_map<BodyId, std::unique_ptr<PhysicsBody>> bodies;
    std::vector<PhysicsBody*> triggers;
    BodyId nextId = 1;
    btVector3 gravity{0, -9.81f, 0};

    PhysicsBody* find(BodyId id) const
    {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    void insert(PhysicsBody& b)
    {
        if (b.enabled) {
            if (auto* rb = b.rigid())
                world.addRigidBody(rb, layerGroup(b.layer), -1);
            else
                world.addCollisionObject(b.object.get(), layerGroup(b.layer), -1);
        }
    }

    void extract(PhysicsBody& b)
    {
        if (b.object->getBroadphaseHandle() == nullptr)
            return;
        if (auto* rb = b.rigid())
            world.removeRigidBody(rb);
        else
            world.removeCollisionObject(b.object.get());
    }

    void applyFlags(PhysicsBody& b)
    {
        int flags = b.object->getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (b.kind == BodyKind::Static)
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        else if (b.kind == BodyKind::Kinematic)
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.trigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b.object->setCollisionFlags(flags);
        if (b.kind == BodyKind::Kinematic)
            b.object->setActivationState(DISABLE_DEACTIVATION);
    }

    std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc& s, PhysicsBody& b)
    {
        switch (s.type) {
        case ShapeType::Box:
            return std::make_unique<btBoxShape>(toBt(s.halfExtents));
        case ShapeType::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ShapeType::Capsule:
            return std::make_unique<btCapsuleShape>(s.radius, std::max(0.0f, s.height - 2.0f * s.radius));
        case ShapeType::Mesh: {
            b.meshVertices.reserve(s.vertices.size() * 3);
            for (const glm::vec3& v : s.vertices) {
                b.meshVertices.push_back(v.x);
                b.meshVertices.push_back(v.y);
                b.meshVertices.push_back(v.z);
            }
            b.meshIndices.assign(s.indices.begin(), s.indices.end());
            b.meshData = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(b.meshIndices.size() / 3), b.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(s.vertices.size()), b.meshVertices.data(), 3 * static_cast<int>(sizeof(float)));
            return std::make_unique<btBvhTriangleMeshShape>(b.meshData.get(), true);
        }
        }
        return nullptr;
    }

    bool sweep(const PhysicsBody& b, const btVector3& from, const btVector3& to, std::uint32_t mask,
               float& fraction, btVector3& normal, btVector3& point) const
    {
        if ((to - from).length2() < 1e-12f)
            return false;
        SweepCallback cb(b, from, to);
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = static_cast<int>(mask);
        btTransform tf(btQuaternion::getIdentity(), from), tt(btQuaternion::getIdentity(), to);
        world.convexSweepTest(static_cast<const btConvexShape*>(b.shape.get()), tf, tt, cb, 0);
        if (!cb.hasHit())
            return false;
        fraction = cb.m_closestHitFraction;
        normal = cb.m_hitNormalWorld.normalized();
        point = cb.m_hitPointWorld;
        return true;
    }

    // Moves from `pos` toward `pos + motion`, stopping `skin` short of the first hit.
    bool sweepMove(const PhysicsBody& b, btVector3& pos, const btVector3& motion, float skin, std::uint32_t mask,
                   btVector3& normal, float& moved, btVector3* point = nullptr) const
    {
        float len = motion.length();
        moved = 0;
        if (len < 1e-6f)
            return false;
        float fraction = 1;
        btVector3 at;
        bool hit = sweep(b, pos, pos + motion, mask, fraction, normal, at);
        if (hit && point)
            *point = at;
        float safe = hit ? std::max(0.0f, fraction - skin / len) : 1.0f;
        pos += motion * safe;
        moved = len * safe;
        return hit;
    }

    // A downward sweep that meets an edge gets the edge's normal, which can look steep;
    // the surface just past the contact tells whether the capsule stands on something.
    bool standsOn(const btVector3& hitPoint, const btVector3& normal, float minGroundY, std::uint32_t mask) const
    {
        if (normal.y() <= 0)
            return false;
        btVector3 inward(-normal.x(), 0, -normal.z());
        if (inward.length2() > 1e-8f)
            inward.normalize();
        btVector3 from = hitPoint + inward * 0.02f + btVector3(0, 0.05f, 0);
        btVector3 to = from - btVector3(0, 0.1f, 0);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = static_cast<int>(mask);
        world.rayTest(from, to, cb);
        return cb.hasHit() && !bodyOf(cb.m_collisionObject)->trigger && cb.m_hitNormalWorld.normalized().y() >= minGroundY;
    }

    void recoverFromPenetration(PhysicsBody& b, btVector3& pos) const
    {
        for (int pass = 0; pass < 4; ++pass) {
            b.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
            PenetrationCallback cb(b);
            world.contactTest(b.object.get(), cb);
            if (cb.deepest < 1e-4f)
                return;
            pos += cb.push * 1.001f;
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>())
{
    impl_->world.setGravity(impl_->gravity);
}

PhysicsWorld::~PhysicsWorld()
{
    for (auto& [id, body] : impl_->bodies)
        impl_->extract(*body);
}

BodyId PhysicsWorld::addBody(const BodyDesc& desc, std::string& why)
{
    if (!desc.shape.validate(why))
        return kNoBody;
    if (desc.layer < 0 || desc.layer > 31) {
        why = fmt::format("layer {} is outside 0..31", desc.layer);
        return kNoBody;
    }
    if (!finite(desc.position) || !std::isfinite(desc.rotation.w) || !std::isfinite(desc.rotation.x) ||
        !std::isfinite(desc.rotation.y) || !std::isfinite(desc.rotation.z)) {
        why = "position or rotation is not a number";
        return kNoBody;
    }
    if (desc.shape.type == ShapeType::Mesh && desc.kind != BodyKind::Static) {
        why = "a mesh collider must be static";
        return kNoBody;
    }
    if (desc.kind == BodyKind::Dynamic && !(desc.mass > 0.0f && std::isfinite(desc.mass))) {
        why = fmt::format("mass {} is not positive", desc.mass);
        return kNoBody;
    }

    auto body = std::make_unique<PhysicsBody>();
    PhysicsBody& b = *body;
    b.id = impl_->nextId++;
    b.kind = desc.kind;
    b.layer = desc.layer;
    b.trigger = desc.isTrigger;
    b.user = desc.user;
    b.shapeType = desc.shape.type;
    b.radius = desc.shape.radius;
    b.height = desc.shape.height;
    b.shape = impl_->makeShape(desc.shape, b);

    btTransform pose = makeTransform(desc.position, glm::normalize(desc.rotation));
    if (desc.kind == BodyKind::Dynamic) {
        btVector3 inertia(0, 0, 0);
        b.shape->calculateLocalInertia(desc.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(desc.mass, nullptr, b.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        b.object = std::make_unique<btRigidBody>(info);
    } else {
        b.object = std::make_unique<btCollisionObject>();
        b.object->setCollisionShape(b.shape.get());
        b.object->setWorldTransform(pose);
    }
    b.object->setUserPointer(&b);
    impl_->applyFlags(b);
    impl_->insert(b);
    if (b.trigger)
        impl_->triggers.push_back(&b);
    BodyId id = b.id;
    impl_->bodies.emplace(id, std::move(body));
    return id;
}

void PhysicsWorld::removeBody(BodyId id)
{
    PhysicsBody* b = impl_->find(id);
    if (!b)
        return;
    for (BodyId other : std::vector<BodyId>(b->ignored))
        setIgnoreCollision(id, other, false);
    impl_->extract(*b);
    auto& t = impl_->triggers;
    t.erase(std::remove(t.begin(), t.end(), b), t.end());
    impl_->bodies.erase(id);
}

bool PhysicsWorld::contains(BodyId id) const { return impl_->find(id) != nullptr; }

void PhysicsWorld::setPose(BodyId id, const glm::vec3& position, const glm::quat& rotation)
{
    PhysicsBody* b = impl_->find(id);
    if (!b || !finite(position))
        return;
    btTransform pose = makeTransform(position, glm::normalize(rotation));
    b->object->setWorldTransform(pose);
    if (auto* rb = b->rigid()) {
        rb->setInterpolationWorldTransform(pose);
        rb->activate(true);
    }
    if (b->object->getBroadphaseHandle())
        impl_->world.updateSingleAabb(b->object.get());
}

glm::vec3 PhysicsWorld::position(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b ? toGlm(b->object->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::rotation(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b ? toGlm(b->object->getWorldTransform().getRotation()) : glm::quat(1, 0, 0, 0);
}

void PhysicsWorld::setEnabled(BodyId id, bool enabled)
{
    PhysicsBody* b = impl_->find(id);
    if (!b || b->enabled == enabled)
        return;
    b->enabled = enabled;
    if (enabled) {
        impl_->insert(*b);
    } else {
        impl_->extract(*b);
        b->overlaps.clear();
    }
}

bool PhysicsWorld::enabled(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b && b->enabled;
}

void PhysicsWorld::setLayer(BodyId id, int layer)
{
    PhysicsBody* b = impl_->find(id);
    if (!b || layer < 0 || layer > 31)
        return;
    b->layer = layer;
    if (auto* proxy = b->object->getBroadphaseHandle())
        proxy->m_collisionFilterGroup = layerGroup(layer);
}

int PhysicsWorld::layer(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b ? b->layer : 0;
}

bool PhysicsWorld::isTrigger(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b && b->trigger;
}

void PhysicsWorld::setTrigger(BodyId id, bool trigger)
{
    PhysicsBody* b = impl_->find(id);
    if (!b || b->trigger == trigger)
        return;
    b->trigger = trigger;
    impl_->applyFlags(*b);
    auto& t = impl_->triggers;
    if (trigger) {
        t.push_back(b);
    } else {
        t.erase(std::remove(t.begin(), t.end(), b), t.end());
        b->overlaps.clear();
    }
}

void PhysicsWorld::markMoving(BodyId id)
{
    PhysicsBody* b = impl_->find(id);
    if (!b || b->kind != BodyKind::Static || b->shapeType == ShapeType::Mesh)
        return;
    b->kind = BodyKind::Kinematic;
    impl_->applyFlags(*b);
}

BodyKind PhysicsWorld::kind(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b ? b->kind : BodyKind::Static;
}

void* PhysicsWorld::user(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b ? b->user : nullptr;
}

void PhysicsWorld::setIgnoreCollision(BodyId a, BodyId b, bool ignore)
{
    PhysicsBody* ba = impl_->find(a);
    PhysicsBody* bb = impl_->find(b);
    if (!ba || !bb || a == b || ignores(*ba, b) == ignore)
        return;
    ba->object->setIgnoreCollisionCheck(bb->object.get(), ignore);
    bb->object->setIgnoreCollisionCheck(ba->object.get(), ignore);
    if (ignore) {
        ba->ignored.push_back(b);
        bb->ignored.push_back(a);
    } else {
        ba->ignored.erase(std::remove(ba->ignored.begin(), ba->ignored.end(), b), ba->ignored.end());
        bb->ignored.erase(std::remove(bb->ignored.begin(), bb->ignored.end(), a), bb->ignored.end());
    }
}

bool PhysicsWorld::ignoresCollision(BodyId a, BodyId b) const
{
    PhysicsBody* ba = impl_->find(a);
    return ba && ignores(*ba, b);
}

void PhysicsWorld::setVelocity(BodyId id, const glm::vec3& velocity)
{
    PhysicsBody* b = impl_->find(id);
    if (b && b->rigid() && finite(velocity)) {
        b->rigid()->setLinearVelocity(toBt(velocity));
        b->rigid()->activate(true);
    }
}

glm::vec3 PhysicsWorld::velocity(BodyId id) const
{
    PhysicsBody* b = impl_->find(id);
    return b && b->rigid() ? toGlm(b->rigid()->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::addImpulse(BodyId id, const glm::vec3& impulse)
{
    PhysicsBody* b = impl_->find(id);
    if (b && b->rigid() && finite(impulse)) {
        b->rigid()->applyCentralImpulse(toBt(impulse));
        b->rigid()->activate(true);
    }
}

void PhysicsWorld::setUseGravity(BodyId id, bool useGravity)
{
    PhysicsBody* b = impl_->find(id);
    if (!b || !b->rigid())
        return;
    b->useGravity = useGravity;
    b->rigid()->setFlags(useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    b->rigid()->setGravity(useGravity ? impl_->gravity : btVector3(0, 0, 0));
}

void PhysicsWorld::setGravity(const glm::vec3& gravity)
{
    impl_->gravity = toBt(gravity);
    impl_->world.setGravity(impl_->gravity);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t mask, RayHit& hit, TriggerQuery triggers) const
{
    float len = glm::length(direction);
    if (!(len > 1e-8f) || !finite(origin) || !(maxDistance > 0.0f))
        return false;
    float dist = std::min(maxDistance, kMaxRayLength);
    btVector3 from = toBt(origin), to = toBt(origin + direction / len * dist);
    FirstRayCallback cb(from, to, triggers);
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit())
        return false;
    const PhysicsBody* b = bodyOf(cb.m_collisionObject);
    hit.body = b->id;
    hit.user = b->user;
    hit.point = toGlm(cb.m_hitPointWorld);
    hit.normal = toGlm(cb.m_hitNormalWorld.normalized());
    hit.distance = cb.m_closestHitFraction * dist;
    return true;
}

std::size_t PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     std::uint32_t mask, std::vector<RayHit>& hits, TriggerQuery triggers) const
{
    hits.clear();
    float len = glm::length(direction);
    if (!(len > 1e-8f) || !finite(origin) || !(maxDistance > 0.0f))
        return 0;
    float dist = std::min(maxDistance, kMaxRayLength);
    btVector3 from = toBt(origin), to = toBt(origin + direction / len * dist);
    AllRayCallback cb(from, to, triggers);
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.rayTest(from, to, cb);
    hits.reserve(static_cast<std::size_t>(cb.m_collisionObjects.size()));
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        const PhysicsBody* b = bodyOf(cb.m_collisionObjects[i]);
        RayHit h;
        h.body = b->id;
        h.user = b->user;
        h.point = toGlm(cb.m_hitPointWorld[i]);
        h.normal = toGlm(cb.m_hitNormalWorld[i].normalized());
        h.distance = cb.m_hitFractions[i] * dist;
        hits.push_back(h);
    }
    return hits.size();
}

std::size_t PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::uint32_t mask,
                                        std::vector<BodyId>& bodies, TriggerQuery triggers) const
{
    bodies.clear();
    if (!finite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return 0;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    TouchCallback cb(&probe, bodies, triggers, nullptr);
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.contactTest(&probe, cb);
    return bodies.size();
}

CharacterMoveResult PhysicsWorld::moveCharacter(BodyId capsule, const glm::vec3& displacement,
                                                const CharacterParams& params)
{
    CharacterMoveResult result;
    PhysicsBody* b = impl_->find(capsule);
    if (!b)
        return result;
    btVector3 pos = b->object->getWorldTransform().getOrigin();
    if (!finite(displacement) || b->shapeType != ShapeType::Capsule || !b->enabled) {
        if (finite(displacement))
            pos += toBt(displacement);
        setPose(capsule, toGlm(pos), glm::quat(1, 0, 0, 0));
        result.position = toGlm(pos);
        return result;
    }

    const float skin = std::max(1e-4f, params.skinWidth);
    const float minGroundY = std::cos(glm::radians(std::clamp(params.slopeLimitDegrees, 0.0f, 90.0f)));
    const float pieceLength = std::max(0.05f, b->radius);
    const float total = glm::length(displacement);
    const int pieces = std::clamp(static_cast<int>(std::ceil(total / pieceLength)), 1, 256);
    const btVector3 piece = toBt(displacement) / static_cast<float>(pieces);
    const btVector3 up(0, 1, 0);
    const float halfHeight = std::max(b->height, 2.0f * b->radius) * 0.5f;

    impl_->recoverFromPenetration(*b, pos);
    bool grounded = b->grounded;
    std::uint32_t flags = CollidedNone;
    for (int p = 0; p < pieces; ++p) {
        btVector3 horizontal(piece.x(), 0, piece.z());
        float vertical = piece.y();
        const float footY = pos.y() - halfHeight;
        btVector3 normal;
        float moved = 0;

        // Lift by the step height (and any upward motion) before moving sideways.
        float stepUp = (grounded && horizontal.length2() > 1e-12f) ? std::max(0.0f, params.stepOffset) : 0.0f;
        float lift = stepUp + std::max(vertical, 0.0f);
        float lifted = 0;
        if (lift > 0) {
            if (impl_->sweepMove(*b, pos, up * lift, skin, params.collisionMask, normal, moved) && vertical > 0 &&
                moved < lift - 1e-4f && moved < vertical)
                flags |= CollidedAbove;
            lifted = std::min(moved, stepUp);
        }

        // Slide along walls: after each hit, keep the part of the motion along the wall.
        btVector3 remaining = horizontal;
        for (int i = 0; i < 4 && remaining.length2() > 1e-12f; ++i) {
            if (!impl_->sweepMove(*b, pos, remaining, skin, params.collisionMask, normal, moved))
                break;
            flags |= CollidedSides;
            float len = remaining.length();
            remaining *= std::max(0.0f, 1.0f - moved / len);
            btVector3 wall(normal.x(), 0, normal.z());
            if (wall.length2() < 1e-8f)
                break;
            wall.normalize();
            remaining -= wall * remaining.dot(wall);
        }

        // Settle back down by what was lifted, plus any downward motion. Ground is a
        // walkable surface, or an edge no higher than a step above where the feet were;
        // anything else is slid down, so a ledge too high to climb cannot be crept up.
        btVector3 fall = up * -(lifted + std::max(-vertical, 0.0f));
        grounded = false;
        btVector3 contact;
        for (int i = 0; i < 3 && fall.length2() > 1e-12f; ++i) {
            if (!impl_->sweepMove(*b, pos, fall, skin, params.collisionMask, normal, moved, &contact))
                break;
            const bool walkable = normal.y() >= minGroundY;
            const bool stepEdge = contact.y() - footY <= params.stepOffset + skin &&
                                  impl_->standsOn(contact, normal, minGroundY, params.collisionMask);
            if (walkable || stepEdge) {
                grounded = true;
                flags |= CollidedBelow;
                break;
            }
            flags |= CollidedSides;
            float len = fall.length();
            fall *= std::max(0.0f, 1.0f - moved / len);
            fall -= normal * fall.dot(normal);
        }
    }
    impl_->recoverFromPenetration(*b, pos);

    b->grounded = grounded;
    setPose(capsule, toGlm(pos), toGlm(b->object->getWorldTransform().getRotation()));
    result.position = toGlm(pos);
    result.flags = flags;
    result.grounded = grounded;
    return result;
}

void PhysicsWorld::step(float seconds)
{
    if (seconds > 0.0f && std::isfinite(seconds))
        impl_->world.stepSimulation(seconds, 1, seconds);
    updateTriggers();
}

void PhysicsWorld::updateTriggers()
{
    triggerEvents_.clear();
    std::vector<BodyId> now;
    for (PhysicsBody* t : impl_->triggers) {
        if (!t->enabled) {
            t->overlaps.clear();
            continue;
        }
        now.clear();
        TouchCallback cb(t->object.get(), now, TriggerQuery::Ignore, t);
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = -1;
        impl_->world.contactTest(t->object.get(), cb);
        std::sort(now.begin(), now.end());
        for (BodyId other : now) {
            if (!std::binary_search(t->overlaps.begin(), t->overlaps.end(), other))
                triggerEvents_.push_back({t->id, other});
        }
        t->overlaps.swap(now);
    }
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

} // namespace gw
