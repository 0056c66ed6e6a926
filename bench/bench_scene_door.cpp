// The scene's door against one serialisation of the scene (to_json_pretty, the anchor) at 1,000, 10,000 and 50,000
// entities: a change that moves one entity (one undo step), a change that changes nothing, and a headless edit frame
// whose visual script moves an entity every tick (the running game) against the same frame without a script (idle).
// Prints the best of 5 runs in thread CPU time and the ratios; the goals are at most 1.2x one serialisation for a
// change and at most 5x the idle frame for the ticking one.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench/bench_scene_fill.h"
#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "engine/gameplay/blueprint.h"
#include "engine/world/scene_templates.h"

namespace {

constexpr int kRuns = 5;

// The best of kRuns runs of `f` in milliseconds of thread CPU time.
template <class F>
double best_ms(F&& f) {
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        const double t0 = quor::bench::thread_cpu_ms();
        f();
        best = std::min(best, quor::bench::thread_cpu_ms() - t0);
    }
    return best;
}

// On Tick -> Move Offset on the scene's first entity.
quor::BlueprintGraph ticking_graph() {
    quor::BlueprintGraph g;
    const std::uint32_t tick = g.add_node(quor::BlueprintNodeKind::OnTick);
    const std::uint32_t move = g.add_node(quor::BlueprintNodeKind::MoveOffset, 0, 0, 0.01f, 0.0f, "Entity 0");
    g.connect(tick, move);
    return g;
}

}  // namespace

int main() {
    using namespace quor;
    std::printf("%8s | %12s | %12s %7s | %12s %7s | %12s | %12s %7s\n", "entities", "serialise ms", "change ms", "ratio",
                "empty ms", "ratio", "idle frame", "tick frame", "ratio");
    bool within = true;
    for (const int count : {1000, 10000, 50000}) {
        auto state = std::make_unique<editor::EditorState>();
        state->load_template(ProjectTemplate::BlankSandbox);
        state->document.scene = bench::make_bench_scene(count);
        editor::start_history(state->document);
        editor::StudioDocument& d = state->document;

        std::size_t bytes = 0;
        const double save = best_ms([&] { bytes += d.scene.to_json_pretty().size(); });
        const double change = best_ms([&] {
            editor::change_scene(d, [&] { d.scene.entities.front().transform.position.x += 1.0; });
        });
        const double empty = best_ms([&] { editor::change_scene(d, [] {}); });

        editor::EditorFrameInput in;
        in.raw_frame_time = 1.0f / 60.0f;
        state->gameplay.blueprint = BlueprintGraph{};
        state->run_frame(in);
        const double idle = best_ms([&] { state->run_frame(in); });
        state->gameplay.blueprint = ticking_graph();
        state->run_frame(in);
        const double ticking = best_ms([&] { state->run_frame(in); });

        std::printf("%8d | %12.3f | %12.3f %6.2fx | %12.3f %6.2fx | %12.3f | %12.3f %6.2fx\n", count, save, change,
                    change / save, empty, empty / save, idle, ticking, ticking / idle);
        if (count == 10000) within = change <= 1.2 * save && ticking <= 5.0 * idle;
        if (bytes == 0) return 1;
    }
    std::printf("at 10,000 entities: change <= 1.2x one serialisation and ticking frame <= 5x idle: %s\n",
                within ? "yes" : "NO");
    return 0;
}
