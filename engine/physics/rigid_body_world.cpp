// The rigid-body world on Bullet. Bullet differs from what play physics relies on in a few ways, which
// this adapter evens out: damping is applied here as v ×= max(0, 1 − c·dt) (Bullet clamps coefficients
// to 0..1), friction combines as √(f1·f2) and restitution as the larger one, velocities are clamped,
// kinematic bodies move by their set velocity, velocity calls wake bodies and ignore static ones, and
// the distance limit with its soft spring is solved here.
#include "engine/physics/rigid_body_world.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/physics_layers.h"

namespace quor {
namespace {

// A handle holds the slot index in its low 24 bits and the slot's generation in the top 8:
// generation 2 at index 5 is 0x02000005. Bodies and joints share this layout.
constexpr std::uint32_t kIndexMask = 0x00FFFFFFu;

btVector3 bt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
Vec3 vec(const btVector3& v) {
    return Vec3{static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
btQuaternion bt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quat quat(const btQuaternion& q) {
    return Quat{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                static_cast<float>(q.w())};
}

btScalar combined_friction(const btCollisionObject* a, const btCollisionObject* b) {
    // The product is floored at 0 because a negative friction on one side would make the square
    // root NaN.
    return std::sqrt(std::max<btScalar>(a->getFriction() * b->getFriction(), 0));
}
btScalar combined_restitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// Bullet keeps these two callbacks in global variables shared by all worlds, so they are set once
// per process, even when several worlds are created from different threads.
void ensure_global_init() {
    static std::once_flag once;
    std::call_once(once, [] {
        gCalculateCombinedFrictionCallback = &combined_friction;
        gCalculateCombinedRestitutionCallback = &combined_restitution;
    });
}

// Broad-phase groups carry the object layer as one bit.
short layer_group(std::uint8_t layer) { return static_cast<short>(1 << (layer & 1)); }
std::uint8_t group_layer(short group) { return (group & 2) != 0 ? 1 : 0; }

// Once installed, this callback decides alone which pairs reach the narrow phase; Bullet's own
// test of group against mask is then not used for pairs. The group serves only to carry the layer
// here.
struct LayerOverlapFilter final : btOverlapFilterCallback {
    ObjectLayerPairFilterImpl pairs;
    ObjectVsBroadPhaseLayerFilterImpl object_vs_bp;
    BPLayerInterfaceImpl bp_layers;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const std::uint8_t a = group_layer(p0->m_collisionFilterGroup);
        const std::uint8_t b = group_layer(p1->m_collisionFilterGroup);
        return object_vs_bp.should_collide(a, bp_layers.broad_phase_layer(b)) && pairs.should_collide(a, b);
    }
};

// Shortens a vector to max_len and keeps its direction: (3, 0, 4) with a limit of 2.5 is scaled by
// 0.5 to (1.5, 0, 2). A zero vector returns early, so there is no division by zero.
Vec3 clamp_length(Vec3 v, float max_len) {
    const float len2 = v.x * v.x + v.y * v.y + v.z * v.z;
    if (!(len2 > max_len * max_len)) return v;
    const float s = max_len / std::sqrt(len2);
    return Vec3{v.x * s, v.y * s, v.z * s};
}

// One reusable place for a body. The Bullet body holds a plain pointer to its shape, so the shape
// is declared first and thus destroyed last. The generation survives reuse and tells old handles
// from new ones.
struct BodySlot {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    RigidBodyDesc desc;
    Vec3 kinematic_linear;   // set velocities of a kinematic body
    Vec3 kinematic_angular;
    std::uint8_t generation = 0;
    bool live = false;
};

// One reusable place for a joint. For a distance limit the constraint stays null, so code that
// touches it must check the pointer or the joint type first.
struct JointSlot {
    std::unique_ptr<btTypedConstraint> constraint;  // hinge and fixed; the distance limit is solved here
    JointDesc desc;
    btVector3 local_a{0, 0, 0};  // distance joint points in body space (b: world space without a body)
    btVector3 local_b{0, 0, 0};
    std::uint8_t generation = 0;
    bool live = false;
};

}  // namespace

// Member order is part of the design: the world comes after the dispatcher, broadphase, solver and
// configuration it points to, so it is destroyed before them. Bodies and joints are declared after
// the world and would be freed while still registered in it, which is why the destructor takes
// them out by hand.
struct RigidBodyWorld::State {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerOverlapFilter filter;
    std::vector<BodySlot> bodies;
    std::vector<std::uint32_t> free_bodies;
    std::size_t live_bodies = 0;
    std::vector<JointSlot> joints;
    std::vector<std::uint32_t> free_joints;
    std::size_t live_joints = 0;

    State() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Overlap is corrected apart from the real velocities, so bodies pushed out of each other
        // do not gain speed from it.
        world.getSolverInfo().m_splitImpulse = 1;
        // Boxes meet boxes through the general convex path with face clipping: the dedicated box-box
        // test leaves uneven friction points under a sliding box, which slowly turns a car driving
        // straight ahead.
        dispatcher.registerCollisionCreateFunc(
            BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
            config.getCollisionAlgorithmCreateFunc(CONVEX_SHAPE_PROXYTYPE, CONVEX_SHAPE_PROXYTYPE));
        world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
    }
    ~State() {
        // Joints leave the world before the bodies, because a constraint refers to the bodies it
        // links.
        for (JointSlot& j : joints)
            if (j.live && j.constraint) world.removeConstraint(j.constraint.get());
        for (BodySlot& b : bodies)
            if (b.live) world.removeRigidBody(b.body.get());
    }

    // Turns a handle into its slot, or nullptr when the handle is empty, out of range or stale.
    // Destroying a body raises the slot's generation, so a handle kept from before no longer
    // matches. The pointer must not be held across create_body, which can grow the vector.
    BodySlot* find(BodyHandle h) {
        const std::uint32_t i = h & kIndexMask;
        if (h == kNoBody || i >= bodies.size()) return nullptr;
        BodySlot& s = bodies[i];
        return s.live && s.generation == (h >> 24) ? &s : nullptr;
    }
    JointSlot* find_joint(JointHandle h) {
        const std::uint32_t i = h & kIndexMask;
        if (h == kNoJoint || i >= joints.size()) return nullptr;
        JointSlot& s = joints[i];
        return s.live && s.generation == (h >> 24) ? &s : nullptr;
    }
};

RigidBodyWorld::RigidBodyWorld() {
    // The combine callbacks are in place before this world can compute its first contact.
    ensure_global_init();
    state_ = std::make_unique<State>();
}

RigidBodyWorld::~RigidBodyWorld() = default;

void RigidBodyWorld::set_gravity(Vec3 gravity) { state_->world.setGravity(bt(gravity)); }

// Builds the shape and body first, then claims a slot, registers the body and returns its handle.
// Returns kNoBody when kMaxBodies bodies are live, so callers have to check the result.
BodyHandle RigidBodyWorld::create_body(const RigidBodyDesc& d) {
    State& s = *state_;
    if (s.live_bodies >= kMaxBodies) return kNoBody;
    std::unique_ptr<btCollisionShape> shape;
    switch (d.shape) {
        case BodyShape::Sphere:
            shape = std::make_unique<btSphereShape>(d.radius);
            break;
        case BodyShape::CapsuleY:
            // Bullet wants the full distance between the two cap centres: half_height 0.5 is
            // passed as 1, and with radius 0.3 the whole capsule is 1.6 long.
            shape = std::make_unique<btCapsuleShape>(d.radius, 2.0f * d.half_height);
            break;
        default: {
            auto box = std::make_unique<btBoxShape>(bt(d.half_extents));
            // Setting the margin on a box leaves its outer size unchanged, because Bullet shrinks
            // the inner core to match. The polyhedral features supply the faces that the clipping
            // in the general convex path works with.
            box->setMargin(d.convex_radius);
            box->initializePolyhedralFeatures();
            shape = std::move(box);
            break;
        }
    }
    // Zero mass means immovable to Bullet, so static and kinematic bodies keep it and forces or
    // impulses do not move them.
    btScalar mass = 0;
    btVector3 inertia(0, 0, 0);
    if (d.motion == BodyMotion::Dynamic) {
        mass = d.mass_kg;
        shape->calculateLocalInertia(mass, inertia);
    }
    // No motion state is given, so the body's own world transform is the one source of its pose,
    // and the position and rotation getters read it directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = btTransform(bt(d.rotation), bt(d.position));
    info.m_friction = d.friction;
    info.m_restitution = d.restitution;
    info.m_linearDamping = 0;  // applied by step()
    info.m_angularDamping = 0;
    auto body = std::make_unique<btRigidBody>(info);
    if (d.motion == BodyMotion::Kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must not fall asleep, as its motion comes from stored velocities that
        // Bullet does not watch.
        body->setActivationState(DISABLE_DEACTIVATION);
    } else if (d.motion == BodyMotion::Static) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    }
    // Contacts and impulses can then turn the body about the vertical axis only. Velocities set
    // directly bypass this factor, so set_angular_velocity drops the other two axes itself.
    if (d.motion == BodyMotion::Dynamic && d.lock_tipping) body->setAngularFactor(btVector3(0, 1, 0));

    std::uint32_t index;
    if (!s.free_bodies.empty()) {
        // The slot freed last is reused first and keeps its raised generation, so the new handle
        // differs from the one just destroyed there.
        index = s.free_bodies.back();
        s.free_bodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.bodies.size());
        s.bodies.emplace_back();
    }
    BodySlot& slot = s.bodies[index];
    slot.shape = std::move(shape);
    slot.body = std::move(body);
    slot.desc = d;
    slot.kinematic_linear = Vec3{};
    slot.kinematic_angular = Vec3{};
    slot.live = true;
    const BodyHandle handle = (static_cast<std::uint32_t>(slot.generation) << 24) | index;
    // The user index is a signed int, so the top bit of the handle is cut off here; the full
    // generation goes into the second index. cast_ray joins both to get the handle back.
    slot.body->setUserIndex(static_cast<int>(handle & 0x7FFFFFFF));
    slot.body->setUserIndex2(static_cast<int>(handle >> 24));
    const std::uint8_t layer = d.object_layer;
    // Layer 0 gets mask 2 and so accepts only group 2; other layers accept both groups. Ray tests
    // still check these masks, while pairs go through LayerOverlapFilter.
    s.world.addRigidBody(slot.body.get(), layer_group(layer), static_cast<short>(layer == 0 ? 2 : 3));
    if (d.motion == BodyMotion::Dynamic) slot.body->activate(true);
    ++s.live_bodies;
    return handle;
}

// Removes the body together with every joint that names it; a stale handle does nothing. Joints go
// first because their constraints would otherwise point to a freed body.
void RigidBodyWorld::destroy_body(BodyHandle h) {
    State& s = *state_;
    BodySlot* slot = s.find(h);
    if (!slot) return;
    for (std::size_t i = 0; i < s.joints.size(); ++i) {
        JointSlot& j = s.joints[i];
        if (j.live && (j.desc.body_a == h || j.desc.body_b == h))
            destroy_joint((static_cast<std::uint32_t>(j.generation) << 24) | static_cast<std::uint32_t>(i));
    }
    // The world lets go of the body before it is freed, and the body is freed before the shape it
    // points to.
    s.world.removeRigidBody(slot->body.get());
    slot->body.reset();
    slot->shape.reset();
    slot->live = false;
    // From here on, handles to the old body resolve to nothing, even after the slot is taken
    // again.
    ++slot->generation;
    s.free_bodies.push_back(h & kIndexMask);
    --s.live_bodies;
}

bool RigidBodyWorld::contains(BodyHandle h) const { return state_->find(h) != nullptr; }
std::size_t RigidBodyWorld::body_count() const { return state_->live_bodies; }
const RigidBodyDesc* RigidBodyWorld::desc(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    return s ? &s->desc : nullptr;
}
std::size_t RigidBodyWorld::slot_count() const { return state_->bodies.size(); }
// For walking all slots from 0 up to slot_count(); the index is not checked. An empty slot gives
// kNoBody, which the caller should skip.
BodyHandle RigidBodyWorld::handle_at(std::size_t i) const {
    const BodySlot& s = state_->bodies[i];
    return s.live ? ((static_cast<std::uint32_t>(s.generation) << 24) | static_cast<std::uint32_t>(i)) : kNoBody;
}

BodyMotion RigidBodyWorld::motion(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    // A stale handle reads as Static, so callers looking for moving bodies pass over it.
    return s ? s->desc.motion : BodyMotion::Static;
}

Vec3 RigidBodyWorld::position(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    return s ? vec(s->body->getWorldTransform().getOrigin()) : Vec3{};
}

Quat RigidBodyWorld::rotation(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    return s ? quat(s->body->getWorldTransform().getRotation()) : Quat{};
}

// Moves the body without touching its velocity. The interpolation transform is moved along so that
// Bullet does not see the jump as motion, and the bounding box is refreshed so that rays find the
// body at its new place before the next step.
void RigidBodyWorld::set_position(BodyHandle h, Vec3 p, bool activate_body) {
    BodySlot* s = state_->find(h);
    if (!s) return;
    btTransform t = s->body->getWorldTransform();
    t.setOrigin(bt(p));
    s->body->setWorldTransform(t);
    s->body->setInterpolationWorldTransform(t);
    state_->world.updateSingleAabb(s->body.get());
    if (activate_body && s->desc.motion != BodyMotion::Static) s->body->activate(true);
}

void RigidBodyWorld::set_rotation(BodyHandle h, Quat q, bool activate_body) {
    BodySlot* s = state_->find(h);
    if (!s) return;
    btTransform t = s->body->getWorldTransform();
    t.setRotation(bt(q));
    s->body->setWorldTransform(t);
    s->body->setInterpolationWorldTransform(t);
    state_->world.updateSingleAabb(s->body.get());
    if (activate_body && s->desc.motion != BodyMotion::Static) s->body->activate(true);
}

Vec3 RigidBodyWorld::linear_velocity(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    if (!s || s->desc.motion == BodyMotion::Static) return Vec3{};
    // The velocity of a kinematic body lives in the slot, since step() and not Bullet moves it.
    if (s->desc.motion == BodyMotion::Kinematic) return s->kinematic_linear;
    return vec(s->body->getLinearVelocity());
}

void RigidBodyWorld::set_linear_velocity(BodyHandle h, Vec3 v) {
    BodySlot* s = state_->find(h);
    if (!s || s->desc.motion == BodyMotion::Static) return;
    // Clamped before the split by motion type, so kinematic bodies obey the same speed limit.
    v = clamp_length(v, s->desc.max_linear_velocity);
    if (s->desc.motion == BodyMotion::Kinematic) {
        s->kinematic_linear = v;
        return;
    }
    s->body->setLinearVelocity(bt(v));
    // Bullet's setter does not wake a sleeping body, which would then ignore the new velocity.
    // Setting zero wakes nothing.
    if (v.x != 0.0f || v.y != 0.0f || v.z != 0.0f) s->body->activate(true);
}

// Goes through the getter and setter, so the speed limit applies to the sum and static bodies stay
// unaffected.
void RigidBodyWorld::add_linear_velocity(BodyHandle h, Vec3 dv) {
    const Vec3 v = linear_velocity(h);
    set_linear_velocity(h, Vec3{v.x + dv.x, v.y + dv.y, v.z + dv.z});
}

Vec3 RigidBodyWorld::angular_velocity(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    if (!s || s->desc.motion == BodyMotion::Static) return Vec3{};
    if (s->desc.motion == BodyMotion::Kinematic) return s->kinematic_angular;
    return vec(s->body->getAngularVelocity());
}

void RigidBodyWorld::set_angular_velocity(BodyHandle h, Vec3 w) {
    BodySlot* s = state_->find(h);
    if (!s || s->desc.motion == BodyMotion::Static) return;
    w = clamp_length(w, s->desc.max_angular_velocity);
    if (s->desc.motion == BodyMotion::Kinematic) {
        s->kinematic_angular = w;
        return;
    }
    if (s->desc.lock_tipping) w = Vec3{0.0f, w.y, 0.0f};
    s->body->setAngularVelocity(bt(w));
    if (w.x != 0.0f || w.y != 0.0f || w.z != 0.0f) s->body->activate(true);
}

void RigidBodyWorld::activate(BodyHandle h) {
    BodySlot* s = state_->find(h);
    if (s && s->desc.motion != BodyMotion::Static) s->body->activate(true);
}

bool RigidBodyWorld::is_active(BodyHandle h) const {
    const BodySlot* s = state_->find(h);
    // Kinematic bodies count as active all the time, because create_body turns off their
    // deactivation.
    return s && s->desc.motion != BodyMotion::Static && s->body->isActive();
}

// Links body_a to body_b, or to the world when body_b is kNoBody. Returns kNoJoint if a named body
// is not live, if both are the same, or if neither can move. Points are given in world space and
// converted with the poses the bodies have at this moment.
JointHandle RigidBodyWorld::create_joint(const JointDesc& d) {
    State& s = *state_;
    BodySlot* a = s.find(d.body_a);
    BodySlot* b = d.body_b == kNoBody ? nullptr : s.find(d.body_b);
    if (!a || (d.body_b != kNoBody && !b) || d.body_a == d.body_b) return kNoJoint;
    const bool a_moves = a->desc.motion != BodyMotion::Static;
    const bool b_moves = b && b->desc.motion != BodyMotion::Static;
    if (!a_moves && !b_moves) return kNoJoint;

    btRigidBody& ra = *a->body;
    // Bullet's shared fixed body takes the place of the world, so the hinge and fixed cases need
    // no separate code for one body.
    btRigidBody& rb = b ? *b->body : btTypedConstraint::getFixedBody();
    const btTransform ta = ra.getWorldTransform();
    const btTransform tb = rb.getWorldTransform();
    JointSlot slot;
    slot.desc = d;
    switch (d.type) {
        case JointType::HingeY: {
            const btVector3 pivot = bt(d.point1);
            const btVector3 axis(0, 1, 0);
            // Pivot and axis are turned into each body's own space. The transposed basis is its
            // inverse because it is a pure rotation.
            auto hinge = std::make_unique<btHingeConstraint>(
                ra, rb, ta.inverse() * pivot, tb.inverse() * pivot, ta.getBasis().transpose() * axis,
                tb.getBasis().transpose() * axis);
            // The range covers a full turn, so the hinge has no stop; its resistance comes from
            // the motor set in step().
            hinge->setLimit(-SIMD_PI, SIMD_PI);
            slot.constraint = std::move(hinge);
            break;
        }
        case JointType::Fixed: {
            // Welded in the pose the bodies have now.
            btTransform frame_a;
            frame_a.setIdentity();
            // With frame A as identity, frame B is the pose of A seen from B. Both frames then
            // meet exactly at the start, and the weld does not pull the bodies anywhere.
            const btTransform frame_b = tb.inverse() * ta;
            slot.constraint = std::make_unique<btFixedConstraint>(ra, rb, frame_a, frame_b);
            break;
        }
        default:
            slot.local_a = ta.inverse() * bt(d.point1);
            // Without a second body the point stays in world space, which solve_distance_limit
            // relies on.
            slot.local_b = b ? tb.inverse() * bt(d.point2) : bt(d.point2);
            break;
    }
    // The false keeps collisions between the two linked bodies switched on.
    if (slot.constraint) s.world.addConstraint(slot.constraint.get(), false);
    ra.activate(true);
    if (b) rb.activate(true);

    std::uint32_t index;
    if (!s.free_joints.empty()) {
        index = s.free_joints.back();
        s.free_joints.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.joints.size());
        s.joints.emplace_back();
    }
    // The slot is overwritten as a whole below, so its generation is carried over first; otherwise
    // old joint handles could become valid again.
    slot.generation = s.joints[index].generation;
    slot.live = true;
    s.joints[index] = std::move(slot);
    ++s.live_joints;
    return (static_cast<std::uint32_t>(s.joints[index].generation) << 24) | index;
}

// Harmless on a stale handle. The slot stays in the vector, so destroy_body can call this while it
// loops over the joints by index.
void RigidBodyWorld::destroy_joint(JointHandle h) {
    State& s = *state_;
    JointSlot* j = s.find_joint(h);
    if (!j) return;
    if (j->constraint) s.world.removeConstraint(j->constraint.get());
    j->constraint.reset();
    j->live = false;
    ++j->generation;
    s.free_joints.push_back(h & kIndexMask);
    --s.live_joints;
}

bool RigidBodyWorld::contains_joint(JointHandle h) const { return state_->find_joint(h) != nullptr; }

bool RigidBodyWorld::joint_holds(JointHandle h, BodyHandle body) const {
    const JointSlot* j = state_->find_joint(h);
    // The test for kNoBody is needed because a joint to the world stores it as body_b and would
    // otherwise match.
    return j && body != kNoBody && (j->desc.body_a == body || j->desc.body_b == body);
}

const JointDesc* RigidBodyWorld::joint_desc(JointHandle h) const {
    const JointSlot* j = state_->find_joint(h);
    return j ? &j->desc : nullptr;
}

std::size_t RigidBodyWorld::joint_count() const { return state_->live_joints; }

namespace {

// One velocity correction of a distance limit between a point on `a` and a point on `b` (or in the
// world). Inside [min, max] nothing acts; outside, a spring of the given frequency and damping ratio
// pulls back (a stiff correction when the frequency is 0).
void solve_distance_limit(JointSlot& j, btRigidBody& a, btRigidBody* b, float dt) {
    const btVector3 pa = a.getWorldTransform() * j.local_a;
    const btVector3 pb = b ? b->getWorldTransform() * j.local_b : j.local_b;
    const btVector3 delta = pb - pa;
    const btScalar d = delta.length();
    // Points that nearly coincide give no usable direction, and dividing by d would blow up.
    if (d < btScalar(1e-6)) return;
    // Signed error: with a maximum of 2 and a distance of 2.5 it is 0.5; with a minimum of 1 and a
    // distance of 0.8 it is -0.2.
    btScalar c;
    if (d > j.desc.max_distance)
        c = d - j.desc.max_distance;
    else if (d < j.desc.min_distance)
        c = d - j.desc.min_distance;
    else
        return;
    const btVector3 n = delta / d;
    const btVector3 ra = pa - a.getCenterOfMassPosition();
    const btVector3 rb = b ? pb - b->getCenterOfMassPosition() : btVector3(0, 0, 0);
    const btVector3 va = a.getVelocityInLocalPoint(ra);
    const btVector3 vb = b ? b->getVelocityInLocalPoint(rb) : btVector3(0, 0, 0);
    // Positive when the points move apart along n, which runs from a to b.
    const btScalar cdot = (vb - va).dot(n);
    // The speed change along n per unit of impulse, summed over both bodies. Static and kinematic
    // bodies add 0, so the check below stops when nothing can move.
    btScalar k = a.computeImpulseDenominator(pa, n);
    if (b) k += b->computeImpulseDenominator(pb, n);
    if (!(k > 0)) return;
    btScalar lambda;
    if (j.desc.spring_hz > 0.0f) {
        const btScalar m = 1 / k;
        const btScalar omega = 2 * SIMD_PI * j.desc.spring_hz;
        const btScalar stiffness = m * omega * omega;
        const btScalar damper = 2 * m * j.desc.spring_damping * omega;
        // Spring and damper are folded into the impulse implicitly, which stays stable for stiff
        // springs. With k = 1, 1 Hz, damping ratio 1 and dt 0.05, gamma is about 1.38 and beta
        // about 2.72; an error of 0.5 at rest then gives lambda of about -0.57.
        const btScalar gamma = 1 / (dt * (damper + dt * stiffness));
        const btScalar beta = dt * stiffness * gamma;
        lambda = -(cdot + beta * c) / (k + gamma);
    } else {
        // Takes out 80 % of the error in one step: c = 0.5, k = 1 and dt = 0.05 give -8 at rest,
        // and a speed of 8 over 0.05 s covers 0.4.
        lambda = -(cdot + btScalar(0.8) * c / dt) / k;
    }
    // A limit only pushes back towards the allowed band.
    if (c > 0) lambda = std::min<btScalar>(lambda, 0);
    // Bodies already returning fast enough would get an impulse of the opposite sign; it is cut to
    // 0, so the limit does not brake their return.
    if (c < 0) lambda = std::max<btScalar>(lambda, 0);
    if (lambda == 0) return;
    // When the points are too far apart lambda is negative, so a is pushed along n towards b and b
    // the opposite way. The offsets from the centre of mass let the impulse turn the bodies too.
    a.applyImpulse(-lambda * n, ra);
    if (b) b->applyImpulse(lambda * n, rb);
    a.activate(true);
    if (b) b->activate(true);
}

}  // namespace

// Runs one update in a fixed order: damping and kinematic motion, then joints, then Bullet, then
// the speed limits again. The dt must be greater than 0, as the distance limit divides by it.
void RigidBodyWorld::step(float dt) {
    State& s = *state_;
    // Damping, clamps and kinematic motion before the update.
    for (BodySlot& b : s.bodies) {
        if (!b.live) continue;
        btRigidBody& body = *b.body;
        if (b.desc.motion == BodyMotion::Dynamic) {
            if (!body.isActive()) continue;
            // Damping 0.5 at dt 0.05 keeps a factor of 0.975. Damping 30 would give -0.5 and
            // reverse the motion, so the factor stops at 0.
            const float lin = std::max(0.0f, 1.0f - b.desc.linear_damping * dt);
            const float ang = std::max(0.0f, 1.0f - b.desc.angular_damping * dt);
            body.setLinearVelocity(bt(clamp_length(vec(body.getLinearVelocity() * lin), b.desc.max_linear_velocity)));
            body.setAngularVelocity(
                bt(clamp_length(vec(body.getAngularVelocity() * ang), b.desc.max_angular_velocity)));
        } else if (b.desc.motion == BodyMotion::Kinematic) {
            btTransform next;
            // Bullet does not move kinematic bodies by itself, so the pose is advanced here,
            // before its collision pass, and contacts see the new place.
            btTransformUtil::integrateTransform(body.getWorldTransform(), bt(b.kinematic_linear),
                                                bt(b.kinematic_angular), dt, next);
            body.setWorldTransform(next);
        }
    }
    for (JointSlot& j : s.joints) {
        if (!j.live) continue;
        if (j.desc.type == JointType::HingeY) {
            // A motor aiming at zero speed acts as friction in the hinge. Its limit is an impulse,
            // so it is set again each step from the torque and dt: torque 10 at dt 0.05 allows
            // 0.5.
            static_cast<btHingeConstraint*>(j.constraint.get())
                ->enableAngularMotor(true, 0, j.desc.max_friction_torque * dt);
        } else if (j.desc.type == JointType::Distance) {
            // Looked up by handle on each step; destroy_body removes the joints of a body first,
            // so a live joint does not outlast its bodies.
            BodySlot* a = s.find(j.desc.body_a);
            BodySlot* b = j.desc.body_b == kNoBody ? nullptr : s.find(j.desc.body_b);
            if (a) solve_distance_limit(j, *a->body, b ? b->body.get() : nullptr, dt);
        }
    }
    // With 0 substeps Bullet advances by the whole dt at once and keeps no leftover time, so the
    // poses read afterwards are exact and not interpolated.
    s.world.stepSimulation(dt, 0, dt);
    for (BodySlot& b : s.bodies) {
        if (!b.live || b.desc.motion != BodyMotion::Dynamic) continue;
        btRigidBody& body = *b.body;
        // A body the update put to sleep has had its velocities zeroed, and velocity calls wake it.
        if (!body.isActive()) continue;
        // Gravity, contacts and joints may have pushed the speed over the limit during the update,
        // so it is clamped once more before callers read it.
        body.setLinearVelocity(bt(clamp_length(vec(body.getLinearVelocity()), b.desc.max_linear_velocity)));
        body.setAngularVelocity(bt(clamp_length(vec(body.getAngularVelocity()), b.desc.max_angular_velocity)));
    }
}

namespace {

// Whether a world point lies inside the body's solid shape.
bool contains_point(const BodySlot& b, const btVector3& point) {
    // In body space the shape is centred at the origin and lined up with the axes, which makes the
    // tests below simple.
    const btVector3 p = b.body->getWorldTransform().invXform(point);
    const RigidBodyDesc& d = b.desc;
    switch (d.shape) {
        case BodyShape::Sphere:
            return p.length2() <= btScalar(d.radius) * d.radius;
        case BodyShape::CapsuleY: {
            // Finds the nearest point on the capsule's middle line. With half_height 0.5 and
            // radius 0.3, a point at height 0.7 on the axis is 0.2 from the line's end and so
            // inside.
            const btScalar y = std::clamp<btScalar>(p.y(), -d.half_height, d.half_height);
            return (p - btVector3(0, y, 0)).length2() <= btScalar(d.radius) * d.radius;
        }
        default:
            return std::fabs(p.x()) <= d.half_extents.x && std::fabs(p.y()) <= d.half_extents.y &&
                   std::fabs(p.z()) <= d.half_extents.z;
    }
}

}  // namespace

// The extent is the full ray and not a unit direction; the fraction returned is a share of it, so
// 0.25 of a ray of length 10 is a hit at 2.5.
std::optional<BodyRayHit> RigidBodyWorld::cast_ray(Vec3 origin, Vec3 extent) const {
    // Solid shapes: a ray that starts inside a body hits it at once (the library's cast would only
    // report where it leaves other bodies).
    for (std::size_t i = 0; i < state_->bodies.size(); ++i) {
        // If several bodies contain the origin, the one in the lowest slot is returned.
        const BodySlot& b = state_->bodies[i];
        if (b.live && contains_point(b, bt(origin)))
            return BodyRayHit{(static_cast<std::uint32_t>(b.generation) << 24) | static_cast<std::uint32_t>(i), 0.0f};
    }
    const btVector3 from = bt(origin);
    const btVector3 to = from + bt(extent);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    // Bullet checks group against mask both ways. Its default ray group is bit 1, which the mask
    // of a layer 0 body does not contain, so the ray would pass through those bodies.
    cb.m_collisionFilterGroup = static_cast<short>(-1);  // meet static and moving bodies alike
    cb.m_collisionFilterMask = static_cast<short>(-1);
    state_->world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.m_collisionObject) return std::nullopt;
    const auto handle = static_cast<BodyHandle>(
        (static_cast<std::uint32_t>(cb.m_collisionObject->getUserIndex2()) << 24) |
        (static_cast<std::uint32_t>(cb.m_collisionObject->getUserIndex()) & kIndexMask));
    // Hands out the handle only if it still resolves to a live body.
    if (!contains(handle)) return std::nullopt;
    return BodyRayHit{handle, static_cast<float>(cb.m_closestHitFraction)};
}

const char* physics_library_name() {
    // The string is static so that the returned pointer stays valid after the call.
    static const std::string name = "Bullet Physics " + std::to_string(BT_BULLET_VERSION / 100) + "." +
                                    std::to_string(BT_BULLET_VERSION % 100);
    return name.c_str();
}

}  // namespace quor
