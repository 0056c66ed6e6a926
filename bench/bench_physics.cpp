// Play-step cost: 1,000 dynamic boxes tumbling onto a static ground, against a 100-body anchor and the
// 60 Hz frame budget. Prints milliseconds per step.
#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "engine/gameplay/play_movers.h"
#include "engine/physics/physics_simulation.h"
#include "engine/scene/scene.h"

namespace {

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

double ms_per_step(int bodies, int steps) {
    quor::Scene scene = make_scene(bodies);
    quor::PhysicsSimulation physics;
    const quor::FloatingOrigin origin;
    const quor::GameplayInput input;
    quor::step_play_frame(physics, 1.0f / 60.0f, scene, input, origin);  // builds the bodies
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) quor::step_play_frame(physics, 1.0f / 60.0f, scene, input, origin);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / steps;
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const double anchor = ms_per_step(100, steps);
    const double full = ms_per_step(1000, steps);
    std::printf("physics library: %s\n", quor::physics_library_name());
    std::printf("play step, 100 dynamic bodies:   %8.3f ms/step (anchor)\n", anchor);
    std::printf("play step, 1000 dynamic bodies:  %8.3f ms/step (%.2fx the anchor, %.1f%% of a 60 Hz frame)\n",
                full, full / anchor, full / (1000.0 / 60.0) * 100.0);
    return 0;
}
