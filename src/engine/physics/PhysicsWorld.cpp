/*
 * Runs the collision world on Bullet behind plain body ids. Each id maps to a heap-allocated
 * record that owns its Bullet shape and object, and Bullet's user pointer leads back to that
 * record, which is how the query callbacks find layers, triggers and ignored pairs. Rays walk the
 * broadphase and are solved per shape, characters are moved by repeated capsule sweeps, and
 * dynamic bodies are left to Bullet's solver. Trigger entries and exits come from comparing each
 * trigger's contacts after a step with those of the step before. A disabled body keeps its record
 * but is taken out of the Bullet world.
 */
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
// Bullet takes x, y, z, w while glm's constructor takes w first, so the two conversions list the
// parts in different orders.
btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

btTransform makeTransform(const glm::vec3& p, const glm::quat& r) { return btTransform(toBt(r), toBt(p)); }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Layer 3 gives 8. The shift is done unsigned so that layer 31 can use the top bit, which makes
// the int Bullet stores negative.
int layerGroup(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }

} // namespace

// The order of the members matters, as they are destroyed in reverse: the object goes before the
// shape it points to, the shape before the mesh data, and that before the arrays it reads. Records
// must not be moved, because Bullet holds a pointer to them.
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
    // Bullet reads these two arrays in place instead of copying them, so they must not be resized
    // once the shape exists.
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // Kept on both sides: when a lists b, b lists a.
    std::vector<BodyId> ignored;
    // updateTriggers searches this with a binary search, so it has to stay sorted.
    std::vector<BodyId> overlaps;  // triggers: who is inside, sorted

    // The cast holds because only bodies added as Dynamic get a btRigidBody, and no later change
    // of kind starts from or leads to Dynamic.
    btRigidBody* rigid() const { return kind == BodyKind::Dynamic ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

namespace {

// Valid only for objects created by addBody, which sets the pointer; the temporary probe in
// overlapSphere has none.
PhysicsBody* bodyOf(const btCollisionObject* obj) { return static_cast<PhysicsBody*>(obj->getUserPointer()); }

bool ignores(const PhysicsBody& a, BodyId b) { return std::find(a.ignored.begin(), a.ignored.end(), b) != a.ignored.end(); }

bool passesTriggerFilter(const btCollisionObject* obj, TriggerQuery triggers)
{
    return triggers == TriggerQuery::Collide || !bodyOf(obj)->trigger;
}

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
        // The base class compares filter groups and masks, which is where a query's layer mask
        // takes effect.
        if (!ContactResultCallback::needsCollision(proxy))
            return false;
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* other = bodyOf(obj);
        if (!passesTriggerFilter(obj, triggers))
            return false;
        if (owner) {
            if (ignores(*owner, other->id))
                return false;
            // Without this, a static trigger would report the static level geometry it is embedded
            // in. Once markMoving has made one of the two kinematic, the pair counts.
            if (owner->kind == BodyKind::Static && other->kind == BodyKind::Static)
                return false;
        }
        return true;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        // Gaps of up to 0.0001 still count as touching, which absorbs rounding at the surface.
        if (cp.getDistance() > 1e-4f)
            return 0;
        // Bullet may pass the query object on either side, so the other one has to be picked out.
        const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        BodyId id = bodyOf(other)->id;
        // One body can give many contact points but must be listed once.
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
        // The limit scales with the length of the motion, so it is a limit on angle: for a 2 m
        // sweep the dot product must be -0.002 or lower to count. A skipped hit leaves the closest
        // fraction as it was, so a farther surface can still be found.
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
        // Dynamic bodies are left out, so a thrown object overlapping a character does not shove
        // it; sweeps still stop at one.
        return other != &self && !other->trigger && !ignores(self, other->id) && other->kind != BodyKind::Dynamic;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        float d = cp.getDistance();
        if (d >= 0)
            return 0;
        // Bullet's normal points from B towards A. Flipping it when the character is B makes it
        // point out of the obstacle, which is the way to push.
        btVector3 n = a->getCollisionObject() == self.object.get() ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // Keep the largest push along each contact direction rather than summing them.
        btVector3 along = n * -d;
        if (-d > deepest)
            deepest = -d;
        // The largest value is kept for each world axis by magnitude: pushes of (0.02, 0, 0) and
        // (0.01, 0.03, 0) give (0.02, 0.03, 0). Many contacts with one floor therefore do not add
        // up to a jump.
        for (int axis = 0; axis < 3; ++axis) {
            if (std::fabs(along[axis]) > std::fabs(push[axis]))
                push[axis] = along[axis];
        }
        return 0;
    }
};


// Ray against one body's shape, in world space: origin o, unit direction d, up to maxT.
// Primitives are solved exactly (much cheaper than Bullet's general convex cast); meshes go
// through Bullet. A ray that starts inside a shape does not hit it.
bool rayShape(const PhysicsBody& b, const btVector3& o, const btVector3& d, float maxT, float& t, btVector3& normal)
{
    const btTransform& tr = b.object->getWorldTransform();
    const btMatrix3x3& R = tr.getBasis();
    // Multiplying a vector by the matrix from the left applies the inverse rotation. Rotation
    // keeps lengths, so distances found in the body's space are also world distances.
    const btVector3 lo = (o - tr.getOrigin()) * R;  // R^T (o - c)
    const btVector3 ld = d * R;
    switch (b.shapeType) {
    case ShapeType::Box: {
        // A slab test: the ray is inside the box where its intervals between the three pairs of
        // faces overlap. The margin is included because Bullet takes it off the size it stores.
        const btVector3 h = static_cast<const btBoxShape*>(b.shape.get())->getHalfExtentsWithMargin();
        float tmin = -1e30f, tmax = 1e30f;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces either misses outright or is not limited by
            // them; dividing by ld[i] would blow up.
            if (std::fabs(ld[i]) < 1e-9f) {
                if (std::fabs(lo[i]) > h[i])
                    return false;
                continue;
            }
            float inv = 1.0f / ld[i];
            // With h = 0.5, a start at -3 and direction 1, the faces are met at 2.5 and 3.5.
            float t1 = (-h[i] - lo[i]) * inv, t2 = (h[i] - lo[i]) * inv;
            if (t1 > t2)
                std::swap(t1, t2);
            // The latest entry is where the ray gets into the box, and its axis tells which face
            // was hit.
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax)
                return false;
        }
        // A negative tmin means that the ray starts inside the box or has already passed it.
        if (axis < 0 || tmin < 0 || tmin > maxT)
            return false;
        btVector3 n(0, 0, 0);
        // The face that was hit looks back against the ray.
        n[axis] = ld[axis] > 0 ? -1.0f : 1.0f;
        t = tmin;
        normal = R * n;
        return true;
    }
    case ShapeType::Sphere: {
        const float r = b.radius;
        const float c = lo.length2() - r * r;
        // The start is inside or on the sphere, which counts as no hit.
        if (c <= 0)
            return false;
        // Negative while the centre lies ahead; -bb is the distance along the ray to the point
        // nearest the centre.
        const float bb = lo.dot(ld);
        // r^2 minus the squared distance from the centre to the line: no cancellation far away.
        const float disc = r * r - (lo - ld * bb).length2();
        // The start is known to be outside here, so a centre behind it rules out a hit. With
        // radius 1, a start at z = -5 and direction +z, bb is -5 and disc is 1, so t is 4.
        if (bb > 0 || disc < 0)
            return false;
        t = -bb - std::sqrt(disc);
        if (t > maxT)
            return false;
        normal = R * ((lo + ld * t) / r);
        return true;
    }
    case ShapeType::Capsule: {
        const float r = b.radius;
        // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. A height
        // below two radii gives 0, which leaves a sphere.
        const float hl = std::max(0.0f, b.height * 0.5f - r);
        auto segmentPoint = [&](const btVector3& p) { return btVector3(0, std::clamp(p.y(), -hl, hl), 0); };
        // Measuring to the nearest point of the inner segment tells whether the start is inside
        // the capsule.
        if ((lo - segmentPoint(lo)).length2() <= r * r)
            return false;
        float best = 1e30f;
        btVector3 bestN;
        // Side: the infinite cylinder, kept where it lies between the caps.
        const float a = ld.x() * ld.x() + ld.z() * ld.z();
        // A ray along the capsule's axis cannot enter through the side, and `a` would be a zero
        // divisor, so only the caps are tried.
        if (a > 1e-12f) {
            const float bb = lo.x() * ld.x() + lo.z() * ld.z();
            const float c = lo.x() * lo.x() + lo.z() * lo.z() - r * r;
            const float disc = bb * bb - a * c;
            if (disc >= 0) {
                const float tc = (-bb - std::sqrt(disc)) / a;
                const float y = lo.y() + ld.y() * tc;
                // A side hit counts only between the cap centres; beyond them the caps give the
                // surface.
                if (tc >= 0 && y >= -hl && y <= hl) {
                    best = tc;
                    btVector3 p = lo + ld * tc;
                    bestN = btVector3(p.x(), 0, p.z()) / r;
                }
            }
        }
        // Caps: spheres at both ends of the segment.
        for (float cy : {-hl, hl}) {
            const btVector3 oc = lo - btVector3(0, cy, 0);
            const float bb = oc.dot(ld);
            const float disc = r * r - (oc - ld * bb).length2();
            if (disc < 0)
                continue;
            const float ts = -bb - std::sqrt(disc);
            // The half of each sphere buried in the capsule cannot win, since a ray from outside
            // crosses the outer surface sooner and the smallest distance is kept.
            if (ts >= 0 && ts < best) {
                best = ts;
                bestN = (oc + ld * ts) / r;
            }
        }
        // Also covers a complete miss: `best` is then still 1e30, far above any allowed length.
        if (best > maxT)
            return false;
        t = best;
        normal = R * bestN;
        return true;
    }
    case ShapeType::Mesh: {
        const btVector3 to = o + d * maxT;
        btCollisionWorld::ClosestRayResultCallback cb(o, to);
        btTransform from(btQuaternion::getIdentity(), o), end(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(from, end, b.object.get(), b.shape.get(), tr, cb);
        if (!cb.hasHit())
            return false;
        // Bullet reports a fraction of the segment, so 0.25 of a 40 m ray is 10 m.
        t = cb.m_closestHitFraction * maxT;
        normal = cb.m_hitNormalWorld.normalized();
        return true;
    }
    }
    return false;
}

// Walks the broadphase along a ray and tests each body it passes, in the broadphase's own
// order. With `closestOnly` the walk is cut short past the nearest hit so far.
struct RayWalk : btBroadphaseRayCallback {
    btVector3 origin, dir;
    std::uint32_t mask;
    TriggerQuery triggers;
    bool closestOnly;
    std::vector<RayHit>* hits;
    RayHit best;
    bool found = false;

    RayWalk(const btVector3& o, const btVector3& d, float length, std::uint32_t m, TriggerQuery t, bool closest,
            std::vector<RayHit>* out)
        : origin(o), dir(d), mask(m), triggers(t), closestOnly(closest), hits(out)
    {
        // Bullet's broadphase reads these inherited fields while walking its tree, so they must be
        // filled before rayTest. 1e30 stands in for the inverse of a zero component.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(1e30) : btScalar(1.0) / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0 ? 1u : 0u;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override
    {
        // Only the body's layer is tested, as bodies are inserted with a mask that accepts
        // everything.
        if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0)
            return true;
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PhysicsBody* b = bodyOf(obj);
        if (!passesTriggerFilter(obj, triggers))
            return true;
        float t = 0;
        btVector3 n;
        if (!rayShape(*b, origin, dir, m_lambda_max, t, n))
            return true;
        RayHit h;
        h.body = b->id;
        h.user = b->user;
        h.point = toGlm(origin + dir * t);
        h.normal = toGlm(n.normalized());
        h.distance = t;
        if (closestOnly) {
            if (!found || t < best.distance) {
                best = h;
                found = true;
                // From here on rayShape gets the shorter length, so shapes farther away are
                // rejected early.
                m_lambda_max = t;
            }
        } else {
            hits->push_back(h);
        }
        return true;
    }
};
} // namespace

// Members are destroyed in reverse order, so the Bullet world goes before the solver, broadphase
// and dispatcher it uses. The bodies go before the world, which is why the destructor of
// PhysicsWorld takes them out first. Broadphase and world are mutable because Bullet's query calls
// are not all const while the queries here are.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    mutable btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    mutable btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::unordered_map<BodyId, std::unique_ptr<PhysicsBody>> bodies;
    // Borrowed pointers into `bodies`: a record must leave this list before it is erased. They
    // survive rehashing because the map holds the records through unique_ptr.
    std::vector<PhysicsBody*> triggers;
    // Starts at 1 because 0 is kNoBody.
    BodyId nextId = 1;
    btVector3 gravity{0, -9.81f, 0};

    PhysicsBody* find(BodyId id) const
    {
        auto it = bodies.find(id);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    void insert(PhysicsBody& b)
    {
        // A disabled body is left out and takes its current layer when it is enabled. The mask of
        // -1 accepts every group, leaving layer filtering to the queries.
        if (b.enabled) {
            if (auto* rb = b.rigid())
                world.addRigidBody(rb, layerGroup(b.layer), -1);
            else
                world.addCollisionObject(b.object.get(), layerGroup(b.layer), -1);
        }
    }

    void extract(PhysicsBody& b)
    {
        // No broadphase handle means the body is not in the world, so extracting a disabled body
        // does nothing.
        if (b.object->getBroadphaseHandle() == nullptr)
            return;
        if (auto* rb = b.rigid())
            world.removeRigidBody(rb);
        else
            world.removeCollisionObject(b.object.get());
    }

    void applyFlags(PhysicsBody& b)
    {
        // The three managed bits are cleared first, so this can be called again after a change of
        // kind or trigger state without old bits lingering.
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
        // Kinematic bodies are moved from outside the simulation, so Bullet must not put them to
        // sleep.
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
            // Bullet's capsule height leaves out the caps: total height 2 with radius 0.5 becomes
            // 1. When the height is below two radii it is held at 0.
            return std::make_unique<btCapsuleShape>(s.radius, std::max(0.0f, s.height - 2.0f * s.radius));
        case ShapeType::Mesh: {
            b.meshVertices.reserve(s.vertices.size() * 3);
            for (const glm::vec3& v : s.vertices) {
                b.meshVertices.push_back(v.x);
                b.meshVertices.push_back(v.y);
                b.meshVertices.push_back(v.z);
            }
            b.meshIndices.assign(s.indices.begin(), s.indices.end());
            // This holds raw pointers to the arrays just filled, so they must be complete and `b`
            // must already be at its final address.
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
        // Too short to sweep; the output arguments are left untouched on every false return.
        if ((to - from).length2() < 1e-12f)
            return false;
        SweepCallback cb(b, from, to);
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = static_cast<int>(mask);
        btTransform tf(btQuaternion::getIdentity(), from), tt(btQuaternion::getIdentity(), to);
        // The cast is good only for convex shapes; moveCharacter, where these sweeps start, lets
        // only capsules through.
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
        // Stops short by the skin, measured along the motion: a 2 m move hit at fraction 0.5 with
        // skin 0.01 goes 0.99 m. Closer than the skin, it stays put rather than moving backwards.
        float safe = hit ? std::max(0.0f, fraction - skin / len) : 1.0f;
        pos += motion * safe;
        moved = len * safe;
        return hit;
    }

    // A downward sweep that meets an edge gets the edge's normal, which can look steep;
    // the surface just past the contact tells whether the capsule stands on something.
    bool standsOn(const btVector3& hitPoint, const btVector3& normal, float minGroundY, std::uint32_t mask) const
    {
        // Sideways and downward normals belong to walls and ceilings, which cannot carry the
        // capsule.
        if (normal.y() <= 0)
            return false;
        btVector3 inward(-normal.x(), 0, -normal.z());
        if (inward.length2() > 1e-8f)
            inward.normalize();
        // The normal points away from the obstacle, so its horizontal opposite leads over it. The
        // ray starts 0.02 inward and 0.05 above the contact and ends 0.05 below it, meeting the
        // top surface behind the edge.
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
        // Pushing out of one obstacle can push into another, so this repeats, with a limit of four
        // passes for spots too tight to resolve.
        for (int pass = 0; pass < 4; ++pass) {
            // contactTest works from the object's own transform, so the candidate position has to
            // be written there. That bypasses the broadphase box, which is why moveCharacter ends
            // with setPose.
            b.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
            PenetrationCallback cb(b);
            world.contactTest(b.object.get(), cb);
            if (cb.deepest < 1e-4f)
                return;
            // The extra 0.1 percent keeps rounding from leaving a sliver of overlap.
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
    // The records are destroyed before the Bullet world, which would otherwise be left with
    // pointers to freed objects.
    for (auto& [id, body] : impl_->bodies)
        impl_->extract(*body);
}

// Checks the whole description before creating anything, so a refusal returns kNoBody with the
// reason in `why` and leaves the world unchanged.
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
    // Written as a negated comparison so that a NaN mass is refused as well.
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
        // A solid's resistance to turning depends on its shape and mass; Bullet needs it to make
        // the body spin properly.
        b.shape->calculateLocalInertia(desc.mass, inertia);
        // There is no motion state, so the pose is read straight from the body's world transform
        // after each step.
        btRigidBody::btRigidBodyConstructionInfo info(desc.mass, nullptr, b.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        b.object = std::make_unique<btRigidBody>(info);
    } else {
        b.object = std::make_unique<btCollisionObject>();
        b.object->setCollisionShape(b.shape.get());
        b.object->setWorldTransform(pose);
    }
    // The address stays good after the move into the map, which moves the unique_ptr and not the
    // record.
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
    // Loops over a copy, because setIgnoreCollision erases from b->ignored. Undoing the pairs also
    // clears this body from its partners' lists and from Bullet's own, before its object is freed.
    for (BodyId other : std::vector<BodyId>(b->ignored))
        setIgnoreCollision(id, other, false);
    impl_->extract(*b);
    auto& t = impl_->triggers;
    // Must come before the erase below, which frees the record this list points to.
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
    // For a simulated body the interpolation pose must follow, or Bullet would blend from the old
    // place; a sleeping body is woken so that it reacts to its new surroundings.
    if (auto* rb = b->rigid()) {
        rb->setInterpolationWorldTransform(pose);
        rb->activate(true);
    }
    // Refreshing the bounding box now lets queries made before the next step find the body at its
    // new place. A disabled body has no handle and gets its box when inserted.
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
        // Forgetting who was inside means that no exits are reported for a disabled trigger, and
        // that bodies still inside are reported as new entries once it is enabled again.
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
    // Changing the group in place avoids removing and adding the body again. Without a handle the
    // body is disabled, and insert will use the stored layer.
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
    // Changes whether the body blocks others while it stays in the world.
    impl_->applyFlags(*b);
    auto& t = impl_->triggers;
    if (trigger) {
        t.push_back(b);
    } else {
        t.erase(std::remove(t.begin(), t.end(), b), t.end());
        // If it becomes a trigger again, it starts with nobody inside.
        b->overlaps.clear();
    }
}

void PhysicsWorld::markMoving(BodyId id)
{
    PhysicsBody* b = impl_->find(id);
    // Meshes stay static, as addBody requires. The change goes one way: nothing turns a kinematic
    // body back into a static one.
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
    // Returning when the state is already right keeps each id in a list at most once. Checking one
    // side is enough because both lists change together.
    if (!ba || !bb || a == b || ignores(*ba, b) == ignore)
        return;
    // Bullet's own check covers the simulation, while the lists below serve the sweep, penetration
    // and trigger callbacks.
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
        // A sleeping body is not integrated, so without waking it the new velocity would have no
        // effect.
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
    // The flag is needed besides the zero gravity below: Bullet sets the world's gravity on
    // unflagged bodies when it changes and when a body is added, as happens on enabling.
    b->rigid()->setFlags(useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    b->rigid()->setGravity(useGravity ? impl_->gravity : btVector3(0, 0, 0));
}

void PhysicsWorld::setGravity(const glm::vec3& gravity)
{
    // Kept here as well, so that setUseGravity can restore it on a single body.
    impl_->gravity = toBt(gravity);
    impl_->world.setGravity(impl_->gravity);
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t mask, RayHit& hit, TriggerQuery triggers) const
{
    float len = glm::length(direction);
    // The negated comparisons also turn away NaN lengths and distances.
    if (!(len > 1e-8f) || !finite(origin) || !(maxDistance > 0.0f))
        return false;
    const float dist = std::min(maxDistance, kMaxRayLength);
    // The direction is scaled to unit length, so maxDistance is in metres whatever its length: (0,
    // 0, 5) with 10 reaches 10 m, not 50.
    const btVector3 from = toBt(origin), dir = toBt(direction / len);
    RayWalk walk(from, dir, dist, mask, triggers, true, nullptr);
    impl_->broadphase.rayTest(from, from + dir * dist, walk);
    if (!walk.found)
        return false;
    hit = walk.best;
    return true;
}

std::size_t PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     std::uint32_t mask, std::vector<RayHit>& hits, TriggerQuery triggers) const
{
    // Cleared before the argument checks, so refused input leaves an empty list rather than old
    // hits.
    hits.clear();
    float len = glm::length(direction);
    if (!(len > 1e-8f) || !finite(origin) || !(maxDistance > 0.0f))
        return 0;
    const float dist = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = toBt(origin), dir = toBt(direction / len);
    // Without closestOnly the ray keeps its full length, so hits behind the nearest one are
    // gathered too.
    RayWalk walk(from, dir, dist, mask, triggers, false, &hits);
    impl_->broadphase.rayTest(from, from + dir * dist, walk);
    return hits.size();
}

std::size_t PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::uint32_t mask,
                                        std::vector<BodyId>& bodies, TriggerQuery triggers) const
{
    bodies.clear();
    if (!finite(center) || !(radius >= 0.0f) || !std::isfinite(radius))
        return 0;
    btSphereShape sphere(radius);
    // The probe lives on the stack and is never added to the world, so other queries cannot find
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    // With no owner, static bodies and ignored pairs are reported as well.
    TouchCallback cb(&probe, bodies, triggers, nullptr);
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.contactTest(&probe, cb);
    return bodies.size();
}

// Moves a capsule by short pieces, each one lifted by the step height, slid sideways along walls
// and then settled back down. Only the downward part can set `grounded`, and the value carries
// over to the next piece and the next call, because stepping up is allowed only from the ground.
// Overlaps are pushed out before the first piece and after the last. Dynamic bodies stop the
// capsule but are not pushed by it.
CharacterMoveResult PhysicsWorld::moveCharacter(BodyId capsule, const glm::vec3& displacement,
                                                const CharacterParams& params)
{
    CharacterMoveResult result;
    PhysicsBody* b = impl_->find(capsule);
    if (!b)
        return result;
    btVector3 pos = b->object->getWorldTransform().getOrigin();
    // A disabled body or another shape is moved without collision tests, and a displacement that
    // is not finite leaves it in place. Both report no contact and not grounded.
    if (!finite(displacement) || b->shapeType != ShapeType::Capsule || !b->enabled) {
        if (finite(displacement))
            pos += toBt(displacement);
        setPose(capsule, toGlm(pos), glm::quat(1, 0, 0, 0));
        result.position = toGlm(pos);
        return result;
    }

    const float skin = std::max(1e-4f, params.skinWidth);
    // The smallest upward part a normal may have on walkable ground: a limit of 45 degrees gives
    // about 0.707, while flat ground has 1.
    const float minGroundY = std::cos(glm::radians(std::clamp(params.slopeLimitDegrees, 0.0f, 90.0f)));
    const float pieceLength = std::max(0.05f, b->radius);
    const float total = glm::length(displacement);
    // Short pieces let the capsule step and slide several times in one long move: 1.2 m with
    // radius 0.5 becomes 3 pieces of 0.4 m. The cap of 256 bounds the cost, so pieces of a huge
    // move grow longer.
    const int pieces = std::clamp(static_cast<int>(std::ceil(total / pieceLength)), 1, 256);
    const btVector3 piece = toBt(displacement) / static_cast<float>(pieces);
    const btVector3 up(0, 1, 0);
    // Matches the shape that was built, which is at least two radii tall.
    const float halfHeight = std::max(b->height, 2.0f * b->radius) * 0.5f;

    impl_->recoverFromPenetration(*b, pos);
    bool grounded = b->grounded;
    std::uint32_t flags = CollidedNone;
    for (int p = 0; p < pieces; ++p) {
        btVector3 horizontal(piece.x(), 0, piece.z());
        float vertical = piece.y();
        // Taken before the lift, so the step limit below is measured from where the feet really
        // stood.
        const float footY = pos.y() - halfHeight;
        btVector3 normal;
        float moved = 0;

        // Lift by the step height (and any upward motion) before moving sideways.
        float stepUp = (grounded && horizontal.length2() > 1e-12f) ? std::max(0.0f, params.stepOffset) : 0.0f;
        float lift = stepUp + std::max(vertical, 0.0f);
        float lifted = 0;
        if (lift > 0) {
            // A ceiling is reported only when it cuts into the upward motion itself. With a step
            // of 0.3 and a rise of 0.1, being stopped after 0.2 only shortens the step and sets no
            // flag.
            if (impl_->sweepMove(*b, pos, up * lift, skin, params.collisionMask, normal, moved) && vertical > 0 &&
                moved < lift - 1e-4f && moved < vertical)
                flags |= CollidedAbove;
            // Only the step's share is given back when settling: after a full lift of 0.4 with a
            // step of 0.3, the rise of 0.1 stays.
            lifted = std::min(moved, stepUp);
        }

        // Slide along walls: after each hit, keep the part of the motion along the wall.
        btVector3 remaining = horizontal;
        for (int i = 0; i < 4 && remaining.length2() > 1e-12f; ++i) {
            if (!impl_->sweepMove(*b, pos, remaining, skin, params.collisionMask, normal, moved))
                break;
            flags |= CollidedSides;
            float len = remaining.length();
            // Keeps the share not yet travelled: 0.1 of 0.4 moved leaves three quarters.
            remaining *= std::max(0.0f, 1.0f - moved / len);
            // The upward part of the normal is dropped so that a sloped surface cannot turn
            // sideways motion into climbing. With almost nothing left there is no wall to slide
            // along.
            btVector3 wall(normal.x(), 0, normal.z());
            if (wall.length2() < 1e-8f)
                break;
            wall.normalize();
            // Takes out the part running into the wall: (0.3, 0, 0.3) against a wall normal of
            // (-1, 0, 0) leaves (0, 0, 0.3).
            remaining -= wall * remaining.dot(wall);
        }

        // Settle back down by what was lifted, plus any downward motion. Ground is a
        // walkable surface, or an edge no higher than a step above where the feet were;
        // anything else is slid down, so a ledge too high to climb cannot be crept up.
        btVector3 fall = up * -(lifted + std::max(-vertical, 0.0f));
        // Only a hit in the sweep below sets this again, so a piece with nothing lifted and no
        // downward motion ends ungrounded.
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
            // On ground too steep to stand on, the rest of the fall is turned along the surface,
            // so the capsule slides down it.
            fall -= normal * fall.dot(normal);
        }
    }
    impl_->recoverFromPenetration(*b, pos);

    b->grounded = grounded;
    // The rotation read here is the identity that recoverFromPenetration wrote, which keeps the
    // capsule upright. setPose also refreshes the bounding box.
    setPose(capsule, toGlm(pos), toGlm(b->object->getWorldTransform().getRotation()));
    result.position = toGlm(pos);
    result.flags = flags;
    result.grounded = grounded;
    return result;
}

void PhysicsWorld::step(float seconds)
{
    // Asks Bullet for one substep of exactly this length, so no time is carried over between
    // calls. With a zero or invalid time nothing is simulated, but triggers are still updated for
    // bodies moved by hand.
    if (seconds > 0.0f && std::isfinite(seconds))
        impl_->world.stepSimulation(seconds, 1, seconds);
    updateTriggers();
}

void PhysicsWorld::updateTriggers()
{
    // The lists hold the events of the latest step only, so they must be read before the next one.
    triggerEvents_.clear();
    triggerExits_.clear();
    std::vector<BodyId> now;
    for (PhysicsBody* t : impl_->triggers) {
        if (!t->enabled) {
            t->overlaps.clear();
            continue;
        }
        now.clear();
        // Other triggers are ignored, so two overlapping triggers do not report each other.
        // Passing `t` as owner also skips its ignored bodies and static pairs.
        TouchCallback cb(t->object.get(), now, TriggerQuery::Ignore, t);
        cb.m_collisionFilterGroup = -1;
        cb.m_collisionFilterMask = -1;
        impl_->world.contactTest(t->object.get(), cb);
        std::sort(now.begin(), now.end());
        // With 2 and 5 inside before and 5 and 9 now, body 9 is an entry and body 2 an exit.
        for (BodyId other : now) {
            if (!std::binary_search(t->overlaps.begin(), t->overlaps.end(), other))
                triggerEvents_.push_back({t->id, other});
        }
        for (BodyId other : t->overlaps) {
            // A body that was disabled or removed gives no exit, since enabled() is false for
            // both.
            if (!std::binary_search(now.begin(), now.end(), other) && enabled(other))
                triggerExits_.push_back({t->id, other});
        }
        // `now` is already sorted, so the stored list is ready for the next binary search.
        t->overlaps.swap(now);
    }
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

} // namespace gw
