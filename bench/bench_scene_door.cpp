// The scene's door against one serialisation of the scene (to_json_pretty, the anchor) at 1,000, 10,000 and 50,000
// entities: a change that moves one entity (one undo step), a change that changes nothing, and a headless edit frame
// whose visual script moves an entity every tick (the running game) against the same frame without a script (idle).
// Prints the best of 5 runs in thread CPU time and the ratios; the goals are at most 1.2x one serialisation for a
// change and at most 5x the idle frame for the ticking one. What a ratio compares is run in turns (one of each, five
// times), so a machine that slows down for a while slows both sides alike.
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

// Milliseconds of thread CPU time `f` takes.
template <class F>
double cpu_ms(F&& f) {
    const double t0 = quor::bench::thread_cpu_ms();
    f();
    return quor::bench::thread_cpu_ms() - t0;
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
        double save = 1e300, change = 1e300, empty = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            save = std::min(save, cpu_ms([&] { bytes += d.scene.to_json_pretty().size(); }));
            change = std::min(change, cpu_ms([&] {
                editor::change_scene(d, [&] { d.scene.entities.front().transform.position.x += 1.0; });
            }));
            empty = std::min(empty, cpu_ms([&] { editor::change_scene(d, [] {}); }));
        }

        editor::EditorFrameInput in;
        in.raw_frame_time = 1.0f / 60.0f;
        const BlueprintGraph ticking_script = ticking_graph();
        double idle = 1e300, ticking = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            state->gameplay.blueprint = BlueprintGraph{};
            state->run_frame(in);
            idle = std::min(idle, cpu_ms([&] { state->run_frame(in); }));
            state->gameplay.blueprint = ticking_script;
            state->run_frame(in);
            ticking = std::min(ticking, cpu_ms([&] { state->run_frame(in); }));
        }

        std::printf("%8d | %12.3f | %12.3f %6.2fx | %12.3f %6.2fx | %12.3f | %12.3f %6.2fx\n", count, save, change,
                    change / save, empty, empty / save, idle, ticking, ticking / idle);
        if (count == 10000) within = change <= 1.2 * save && ticking <= 5.0 * idle;
        if (bytes == 0) return 1;
    }
    std::printf("at 10,000 entities: change <= 1.2x one serialisation and ticking frame <= 5x idle: %s\n",
                within ? "yes" : "NO");
    return 0;
}
