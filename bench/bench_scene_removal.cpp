// Scene removal cost: 20,000 tagged entities removed one by one from a 50,000-entity scene, and the same
// through a staging plan that clears the tag, against building the scene (the anchor); then half the
// scene with half the removals, which a linear removal does in half the time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_command_line.h"
#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `total` entities with a mesh, two in every five tagged "Stale" (spread through the scene order).
quor::Scene build(std::size_t total) {
    quor::Scene scene("Bench Removal");
    quor::Transform64 t;
    for (std::size_t i = 0; i < total; ++i) {
        t.position = quor::DVec3{static_cast<double>(i % 250), 0.0, static_cast<double>(i / 250)};
        const auto id = scene.spawn_mesh("Prop " + std::to_string(i), t, quor::MeshRef{quor::MeshKind::Cube, {}}, {});
        scene.get(id)->tag = (i % 5 == 0 || i % 5 == 2) ? "Stale" : "Keep";
    }
    return scene;
}

struct Run {
    double build_ms = 0.0;
    double remove_ms = 0.0;
    double staging_ms = 0.0;
    std::size_t removed = 0;
    bool same = true;  // both ways leave the same entities
};

Run run(std::size_t total) {
    Run r;
    auto t0 = Clock::now();
    quor::Scene one = build(total);
    r.build_ms = ms_since(t0);
    quor::Scene two = one;

    t0 = Clock::now();
    const std::vector<std::uint64_t> stale = quor::tagged_ids(one, "Stale");
    for (const std::uint64_t id : stale) one.remove(id);
    const std::size_t left = one.entity_ids().size();  // the first look settles the removals
    r.remove_ms = ms_since(t0);
    r.removed = stale.size();

    quor::StagingPlan plan;
    plan.clear_tag("Stale");
    t0 = Clock::now();
    quor::apply_staging_plan(two, plan);
    const std::size_t left_two = two.entity_ids().size();
    r.staging_ms = ms_since(t0);
    r.same = left == left_two && left == total - stale.size() && one.entities == two.entities;
    return r;
}

// The fastest of three runs of each size, so a busy moment of the machine falls out.
Run best_of_three(std::size_t total) {
    Run best = run(total);
    for (int i = 0; i < 2; ++i) {
        const Run r = run(total);
        best.build_ms = std::min(best.build_ms, r.build_ms);
        best.remove_ms = std::min(best.remove_ms, r.remove_ms);
        best.staging_ms = std::min(best.staging_ms, r.staging_ms);
        best.same = best.same && r.same;
    }
    return best;
}

constexpr std::string_view kProgram = "bench_scene_removal";

void print_usage(std::ostream& out) {
    out << "Usage: bench_scene_removal\n"
        << "       bench_scene_removal --help | --version\n"
        << "Scene removal cost: 20,000 tagged entities removed one by one from a 50,000-entity scene, and the same\n"
        << "through a staging plan that clears the tag, against building the scene (the anchor); then half the\n"
        << "scene with half the removals, which a linear removal does in half the time.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    const Run full = best_of_three(50000);
    const Run half = best_of_three(25000);
    std::printf("build 50,000 entities:                            %8.2f ms (anchor)\n", full.build_ms);
    std::printf("remove %zu tagged, one remove per id:          %8.2f ms (%.2fx the anchor, goal <= 2x)\n",
                full.removed, full.remove_ms, full.remove_ms / full.build_ms);
    std::printf("stage a plan clearing the %zu tagged:          %8.2f ms (%.2fx the anchor, goal <= 2x)\n",
                full.removed, full.staging_ms, full.staging_ms / full.build_ms);
    std::printf("remove %zu tagged from 25,000, one per id:     %8.2f ms\n", half.removed, half.remove_ms);
    std::printf("removal, 20,000 / 10,000: %.2fx (linear: 2.0); staging: %.2fx\n", full.remove_ms / half.remove_ms,
                full.staging_ms / half.staging_ms);
    std::printf("both ways leave the same entities: %s\n", full.same && half.same ? "yes" : "NO");
    return full.same && half.same ? 0 : 1;
}
