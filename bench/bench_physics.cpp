// Play-step cost. First: 1,000 and 2,000 dynamic boxes tumbling onto a static ground, against a 100-body
// anchor, the 60 Hz frame budget and a bare rigid-body world of the same bodies. Then: 1,000 and 2,000 crates resting on the streamed city's road tiles
// around the origin, against a bare rigid-body world built here from the
// same bodies, shapes and solver settings and stepped the same way; the crates' poses must agree with
// the bare world's, and the rows say how many crates still move and how many sank below the ground.
// `bench_physics [steps]`; prints milliseconds per step.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_command_line.h"
#include "engine/gameplay/play_movers.h"
#include "engine/physics/physics_simulation.h"
#include "engine/physics/rigid_body_world.h"
#include "engine/scene/scene.h"
#include "engine/world/world_streamer.h"

namespace {

using Clock = std::chrono::steady_clock;

quor::Scene make_scene(int bodies) {
    quor::Scene scene("Bench");
    quor::Transform64 ground;
    ground.position = quor::DVec3{0, -0.5, 0};
    const auto g = scene.spawn("Ground", ground);
    quor::PhysicsBodyComponent slab;
    slab.half_extents = quor::Vec3{200.0f, 0.5f, 200.0f};
    scene.get(g)->physics = slab;
    // Columns of boxes 10 high on a 1.6 m grid, so they land on each other as well as on the ground.
    const int columns = (bodies + 9) / 10;
    int side = 1;
    while (side * side < columns) ++side;
    for (int i = 0; i < bodies; ++i) {
        const int column = i / 10;
        quor::Transform64 t;
        t.position = quor::DVec3{(column % side) * 1.6 - side * 0.8, 0.6 + (i % 10) * 1.15, (column / side) * 1.6 - side * 0.8};
        const auto id = scene.spawn("Box", t);
        quor::PhysicsBodyComponent box;
        box.kind = quor::RigidBodyKind::Dynamic;
        box.mass_kg = 20.0f;
        scene.get(id)->physics = box;
    }
    return scene;
}

// --- crates near the streamed city ----------------------------------------------------------------------

// Whether the crate at `p` (half size 0.5) overlaps the static box entity `s`.
bool overlaps(const quor::DVec3& p, const quor::Entity& s) {
    const quor::Vec3 h = s.physics->half_extents;
    return std::fabs(p.x - s.transform.position.x) < h.x + 0.5 && std::fabs(p.y - s.transform.position.y) < h.y + 0.5 &&
           std::fabs(p.z - s.transform.position.z) < h.z + 0.5;
}

// The streamed chunks around the origin, then crates resting on the ground on a 3 m grid spiralling out
// from the origin over the city blocks. With `clear_of_towers` a spot whose crate would stand inside a
// tower is passed over (the number passed over comes back through `skipped`); otherwise the crate is
// placed there anyway, inside the tower.
quor::Scene make_city_scene(int crates, bool clear_of_towers, int* skipped) {
    quor::Scene scene("Crates near the city");
    quor::WorldStreamer streamer;
    streamer.update(quor::DVec3{0, 0, 0}, scene);
    std::vector<const quor::Entity*> towers;
    for (const quor::Entity& e : scene.entities)
        if (e.tag == "Building" && e.physics) towers.push_back(&e);
    std::vector<quor::DVec3> spots;
    int n = 0;
    int passed_over = 0;
    while (static_cast<int>(spots.size()) < crates) {
        // Spot n of a square spiral: ring r holds the 8 r spots around the (2 r - 1)^2 before it.
        const int ring = static_cast<int>(std::ceil((std::sqrt(static_cast<double>(n) + 1.0) - 1.0) / 2.0));
        const int k = n - (ring == 0 ? 0 : (2 * ring - 1) * (2 * ring - 1));
        int cx = 0, cz = 0;
        if (ring > 0) {
            const int edge = k / (2 * ring), step = k % (2 * ring);
            if (edge == 0) { cx = ring; cz = -ring + 1 + step; }
            else if (edge == 1) { cx = ring - 1 - step; cz = ring; }
            else if (edge == 2) { cx = -ring; cz = ring - 1 - step; }
            else { cx = -ring + 1 + step; cz = -ring; }
        }
        ++n;
        const quor::DVec3 spot{cx * 3.0, 0.55, cz * 3.0};
        bool inside = false;
        for (const quor::Entity* t : towers) inside = inside || overlaps(spot, *t);
        if (inside) ++passed_over;
        if (inside && clear_of_towers) continue;
        spots.push_back(spot);
    }
    for (const quor::DVec3& p : spots) {
        quor::Transform64 t;
        t.position = p;
        const auto id = scene.spawn("Crate", t);
        quor::PhysicsBodyComponent box;
        box.kind = quor::RigidBodyKind::Dynamic;
        box.mass_kg = 30.0f;
        scene.get(id)->physics = box;
    }
    if (skipped) *skipped = passed_over;
    return scene;
}

// A rigid-body world with the engine's settings and nothing else: the same shapes, margins, masses,
// friction and restitution, collision pairs (static against moving, moving against both), solver
// options and gravity; damping and velocity clamps applied around each update as the engine does.
class BareWorld {
public:
    explicit BareWorld(const quor::Scene& scene) {
        dispatcher_.registerCollisionCreateFunc(
            BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
            config_.getCollisionAlgorithmCreateFunc(CONVEX_SHAPE_PROXYTYPE, CONVEX_SHAPE_PROXYTYPE));
        world_.setGravity(btVector3(0.0f, -18.5f, 0.0f));
        world_.getSolverInfo().m_splitImpulse = 1;
        world_.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
        for (const quor::Entity& e : scene.entities) {
            if (!e.physics || e.physics->shape != quor::ColliderKind::Box) continue;
            const quor::PhysicsBodyComponent& p = *e.physics;
            const bool dynamic = p.kind == quor::RigidBodyKind::Dynamic;
            const btVector3 half(std::max(p.half_extents.x, 0.06f), std::max(p.half_extents.y, 0.06f),
                                 std::max(p.half_extents.z, 0.06f));
            auto shape = std::make_unique<btBoxShape>(half);
            shape->setMargin(std::min(0.05f, static_cast<float>(std::min({half.x(), half.y(), half.z()}))));
            shape->initializePolyhedralFeatures();
            const btScalar mass = dynamic ? std::max(p.mass_kg, 1.0f) : 0.0f;
            btVector3 inertia(0, 0, 0);
            if (dynamic) shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
            const quor::Quat q = e.transform.rotation.normalized();
            info.m_startWorldTransform =
                btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                            btVector3(static_cast<float>(e.transform.position.x), static_cast<float>(e.transform.position.y),
                                      static_cast<float>(e.transform.position.z)));
            info.m_friction = p.friction;
            info.m_restitution = p.restitution;
            auto body = std::make_unique<btRigidBody>(info);
            if (!dynamic) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            world_.addRigidBody(body.get(), static_cast<short>(dynamic ? 2 : 1), static_cast<short>(dynamic ? 3 : 2));
            if (dynamic) {
                body->activate(true);
                dynamic_.push_back(body.get());
            }
            shapes_.push_back(std::move(shape));
            bodies_.push_back(std::move(body));
        }
    }
    ~BareWorld() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
    }

    void step(float dt) {
        for (btRigidBody* b : dynamic_) {
            if (!b->isActive()) continue;
            b->setLinearVelocity(clamp(b->getLinearVelocity() * std::max(0.0f, 1.0f - 0.25f * dt), 500.0f));
            b->setAngularVelocity(clamp(b->getAngularVelocity() * std::max(0.0f, 1.0f - 1.6f * dt), 47.12389f));
        }
        world_.stepSimulation(dt, 0, dt);
        for (btRigidBody* b : dynamic_) {
            b->setLinearVelocity(clamp(b->getLinearVelocity(), 500.0f));
            b->setAngularVelocity(clamp(b->getAngularVelocity(), 47.12389f));
        }
    }
    const std::vector<btRigidBody*>& dynamic_bodies() const { return dynamic_; }

private:
    static btVector3 clamp(const btVector3& v, float max_len) {
        const quor::Vec3 f{static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
        const float len2 = f.x * f.x + f.y * f.y + f.z * f.z;
        if (!(len2 > max_len * max_len)) return btVector3(f.x, f.y, f.z);
        const float s = max_len / std::sqrt(len2);
        return btVector3(f.x * s, f.y * s, f.z * s);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> dynamic_;
};

struct StepRun {
    double engine_ms = 0.0;
    double bare_ms = 0.0;
};

// The tumbling boxes, stepped by the engine and by a bare world of the same bodies in turn.
StepRun ms_per_step(int bodies, int steps) {
    quor::Scene scene = make_scene(bodies);
    BareWorld bare(scene);
    quor::PhysicsSimulation physics;
    const quor::FloatingOrigin origin;
    const quor::GameplayInput input;
    constexpr float dt = 1.0f / 60.0f;
    quor::step_play_frame(physics, dt, scene, input, origin);  // builds the bodies
    bare.step(dt);
    double engine_total = 0.0, bare_total = 0.0;
    for (int i = 0; i < steps; ++i) {
        const auto t0 = Clock::now();
        quor::step_play_frame(physics, dt, scene, input, origin);
        const auto t1 = Clock::now();
        bare.step(dt);
        const auto t2 = Clock::now();
        engine_total += std::chrono::duration<double, std::milli>(t1 - t0).count();
        bare_total += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    return StepRun{engine_total / steps, bare_total / steps};
}

struct CityRun {
    double engine_ms = 0.0;
    double bare_ms = 0.0;
    int moving = 0;       // crates whose body is still awake at the end (engine)
    int sunk = 0;         // crates whose centre lies below the ground's top (engine)
    int bare_moving = 0;  // the same in the bare world
    int bare_sunk = 0;
    double max_gap = 0.0;  // largest distance between a crate's engine and bare-world positions
    int skipped = 0;
};

CityRun run_city(int crates, bool clear_of_towers, int steps) {
    CityRun r;
    quor::Scene scene = make_city_scene(crates, clear_of_towers, &r.skipped);
    std::vector<std::uint64_t> crate_ids;
    for (const quor::Entity& e : scene.entities)
        if (e.name == "Crate") crate_ids.push_back(e.id);
    constexpr float dt = 1.0f / 60.0f;
    {
        BareWorld bare(scene);  // built from the scene before the engine moves anything
        quor::PhysicsSimulation physics;
        const quor::FloatingOrigin origin;
        const quor::GameplayInput input;
        quor::step_play_frame(physics, dt, scene, input, origin);  // builds the bodies, first step
        bare.step(dt);
        // The two worlds step in turn, so a change in the machine's load falls on both alike.
        double engine_total = 0.0, bare_total = 0.0;
        for (int i = 0; i < steps; ++i) {
            auto t0 = Clock::now();
            quor::step_play_frame(physics, dt, scene, input, origin);
            auto t1 = Clock::now();
            bare.step(dt);
            const auto t2 = Clock::now();
            engine_total += std::chrono::duration<double, std::milli>(t1 - t0).count();
            bare_total += std::chrono::duration<double, std::milli>(t2 - t1).count();
        }
        r.engine_ms = engine_total / steps;
        r.bare_ms = bare_total / steps;

        for (std::size_t i = 0; i < crate_ids.size(); ++i) {
            const quor::Entity* e = scene.get(crate_ids[i]);
            const btRigidBody* b = bare.dynamic_bodies()[i];
            const btVector3 bp = b->getWorldTransform().getOrigin();
            const double dx = e->transform.position.x - bp.x(), dy = e->transform.position.y - bp.y(),
                         dz = e->transform.position.z - bp.z();
            r.max_gap = std::max(r.max_gap, std::sqrt(dx * dx + dy * dy + dz * dz));
            if (e->transform.position.y < 0.0) ++r.sunk;
            if (bp.y() < 0.0) ++r.bare_sunk;
            if (b->isActive()) ++r.bare_moving;
        }
        for (const std::uint64_t id : crate_ids) {
            const auto state = physics.body_state(id);
            if (state && state->active) ++r.moving;
        }
    }
    return r;
}

constexpr std::string_view kProgram = "bench_physics";

void print_usage(std::ostream& out) {
    out << "Usage: bench_physics [steps]\n"
        << "       bench_physics --help | --version\n"
        << "[steps]: play steps per row, 1 to 100000 (default 300).\n"
        << "Play-step cost. First: 1,000 and 2,000 dynamic boxes tumbling onto a static ground, against a 100-body\n"
        << "anchor, the 60 Hz frame budget and a bare rigid-body world of the same bodies. Then: 1,000 and 2,000 crates resting on the streamed city's road tiles\n"
        << "around the origin, against a bare rigid-body world built here from the\n"
        << "same bodies, shapes and solver settings and stepped the same way; the crates' poses must agree with\n"
        << "the bare world's, and the rows say how many crates still move and how many sank below the ground.\n"
        << "`bench_physics [steps]`; prints milliseconds per step.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 1);
    if (args.exit_code) return *args.exit_code;
    const std::optional<std::int64_t> steps_read = args.whole_number(0, kProgram, "[steps]", "steps", 1, 100000, 300);
    if (!steps_read) return quor::runtime::kExitUsage;
    const int steps = static_cast<int>(*steps_read);
    const StepRun anchor = ms_per_step(100, steps);
    const StepRun full = ms_per_step(1000, steps);
    const StepRun twice = ms_per_step(2000, steps);
    std::printf("physics library: %s\n", quor::physics_library_name());
    std::printf("play step, 100 dynamic bodies:   %8.3f ms/step (anchor)\n", anchor.engine_ms);
    std::printf("play step, 1000 dynamic bodies:  %8.3f ms/step (%.2fx the anchor, %.1f%% of a 60 Hz frame)\n",
                full.engine_ms, full.engine_ms / anchor.engine_ms, full.engine_ms / (1000.0 / 60.0) * 100.0);
    std::printf("play step, 2000 dynamic bodies:  %8.3f ms/step (%.2fx 1000 bodies, goal <= 2.3x)\n", twice.engine_ms,
                twice.engine_ms / full.engine_ms);
    for (const auto& [bodies, run] : {std::pair{100, anchor}, std::pair{1000, full}, std::pair{2000, twice}})
        std::printf("tumbling boxes, %d bodies: engine %8.3f ms/step, bare world %8.3f ms/step, %.2fx (goal <= 1.2x)\n",
                    bodies, run.engine_ms, run.bare_ms, run.engine_ms / run.bare_ms);
    std::printf("bare world, 2000 / 1000 bodies: %.2fx\n", twice.bare_ms / full.bare_ms);

    // Crates near the streamed city, timed from the second step for `steps` steps; the poses are
    // compared after the run. A pose within 1 mm of the bare world's counts as the same.
    bool all_same = true;
    for (const bool clear : {false, true}) {
        double per_size[2] = {0.0, 0.0};
        for (const int crates : {2000, 1000}) {
            const CityRun r = run_city(crates, clear, steps);
            const bool same = r.max_gap <= 1e-3;
            all_same = all_same && same;
            per_size[crates == 2000 ? 0 : 1] = r.engine_ms;
            std::printf("%s, %d crates: engine %8.3f ms/step, bare world %8.3f ms/step, %.2fx (goal <= 1.2x); "
                        "after %d steps %d awake, %d sunk (bare: %d awake, %d sunk); poses %s (largest gap %.2g m)%s\n",
                        clear ? "crates clear of the towers" : "crates also inside towers", crates, r.engine_ms,
                        r.bare_ms, r.engine_ms / r.bare_ms, steps + 1, r.moving, r.sunk, r.bare_moving, r.bare_sunk,
                        same ? "identical" : "DIFFERENT", r.max_gap,
                        (" (" + std::to_string(r.skipped) + (clear ? " spots inside towers passed over)" : " crates inside towers)")).c_str());
        }
        std::printf("%s: 2,000 / 1,000 crates: %.2fx (linear: 2.0)\n",
                    clear ? "crates clear of the towers" : "crates also inside towers", per_size[0] / per_size[1]);
    }
    return all_same ? 0 : 1;
}
