// Exports a small game for the C host test: a ground slab, the player's car at (0, 0.5, 0) and a crate.
// Usage: quor_runtime_host_fixture OUTPUT_DIR; writes OUTPUT_DIR/assets/game.quorpak. Exit 0 or 1.
#include <cstdio>
#include <string>

#include "engine/project/export.h"
#include "engine/scene/scene.h"

// Builds a three-entity scene in memory and hands it to export_project, which writes it under the
// folder given as the first argument. One Transform64 is reused for the three spawns, so each
// position must be set before its spawn. A missing argument or a failed export prints one line to
// standard error and returns 1.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quor_runtime_host_fixture OUTPUT_DIR\n");
        return 1;
    }
    using namespace quor;
    Scene scene("Host Fixture");
    Transform64 t;
    t.position = {0, -0.5, 0};
    const std::uint64_t ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = PhysicsBodyComponent{RigidBodyKind::Static, ColliderKind::Box, {60, 0.5, 60}};
    t.position = {0, 0.5, 0};
    const std::uint64_t car = scene.spawn_mesh("Player Car", t, MeshRef{MeshKind::VehicleBody, {}}, MaterialPbr{});
    // The vehicle component must exist before the next line can write health into it.
    scene.get(car)->vehicle.emplace();
    scene.get(car)->vehicle->health = 40.0f;
    PhysicsBodyComponent body{RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 0.5f, 2.0f}};
    body.mass_kg = 1200.0f;
    scene.get(car)->physics = body;
    t.position = {6, 0.5, 6};
    scene.spawn_mesh("Crate", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});

    ExportRequest request;
    request.project_name = "Host Fixture";
    request.version = "1.0.0";
    request.bundle_id = "com.quor.hostfixture";
    request.platform = TargetPlatform::LinuxX64;
    request.output_dir = argv[1];
    std::string error;
    // The third argument is the world chunk size in metres; the error text is printed when the
    // export fails.
    if (!export_project(request, scene, 96.0, &error)) {
        std::fprintf(stderr, "export failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
