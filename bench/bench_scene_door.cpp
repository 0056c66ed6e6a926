// The scene's door against one serialisation of the scene (to_json_pretty, the anchor) at 1,000, 10,000 and 50,000
// entities. A user's edit that moves one entity (one undo step) is timed in each case:
// - still: nothing else moves the scene;
// - after undo, after redo: the edit comes right after an undo (a redo) brought a step back;
// - script: a visual script moves an entity every tick in edit mode, and the edit comes after its frame;
// - match: the stadium with the same entities, the demo match moving its players, the edit after three frames;
// - bare: a still scene of entities with a name and a pose alone.
// The first five are on the rich fill (bench_scene_fill.h); each ratio is against one serialisation of its own scene.
// Beside them: a change that changes nothing, a headless edit frame whose visual script moves an entity every tick
// (the running game) against the same frame without a script (idle), and the heap an undo step takes against the
// length of its text, on the rich fill and on the bare entities.
// Prints the best of 5 runs in thread CPU time and the ratios; the goals are at most 1.2x one serialisation for an
// edit in every case, at most 5x the idle frame for the ticking one and at most 1.02x its text for a step. What a
// ratio compares is run in turns (one of each, five times), so a machine that slows down for a while slows both
// sides alike.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string_view>

#include "bench/bench_command_line.h"
#include "bench/bench_scene_fill.h"
#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "engine/gameplay/blueprint.h"
#include "engine/world/scene_templates.h"

namespace {

constexpr int kRuns = 5;
/// Steps the heap of a step is measured over.
constexpr int kSteps = 4;

// Milliseconds of thread CPU time `f` takes.
template <class F>
double cpu_ms(F&& f) {
    const double t0 = quor::bench::thread_cpu_ms();
    f();
    return quor::bench::thread_cpu_ms() - t0;
}

// The bytes the heap holds now.
double heap_bytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks) + static_cast<double>(m.hblkhd);
}

// On Tick -> Move Offset on the scene's first entity.
quor::BlueprintGraph ticking_graph(const std::string& target) {
    quor::BlueprintGraph g;
    const std::uint32_t tick = g.add_node(quor::BlueprintNodeKind::OnTick);
    const std::uint32_t move = g.add_node(quor::BlueprintNodeKind::MoveOffset, 0, 0, 0.01f, 0.0f, target);
    g.connect(tick, move);
    return g;
}

// A user's edit: the first entity one metre further along x.
void edit(quor::editor::StudioDocument& d) {
    quor::editor::change_scene(d, [&] { d.scene.entities.front().transform.position.x += 1.0; });
}

// A studio on `tpl`.
std::unique_ptr<quor::editor::EditorState> studio_on(quor::ProjectTemplate tpl) {
    auto state = std::make_unique<quor::editor::EditorState>();
    state->load_template(tpl);
    return state;
}

/// The heap one undo step takes and the length of its text, in bytes.
struct StepBytes {
    double heap = 0.0;
    double text = 0.0;
};

// The heap one undo step takes and the length of its text: `kSteps` edits from no history.
StepBytes step_bytes(quor::editor::StudioDocument& d) {
    quor::editor::start_history(d);
    edit(d);
    const double before = heap_bytes();
    double text = 0.0;
    for (int i = 0; i < kSteps; ++i) {
        edit(d);
        text += static_cast<double>(quor::editor::last_undo_step(d)->scene.size());
    }
    const StepBytes bytes{(heap_bytes() - before) / kSteps, text / kSteps};
    quor::editor::start_history(d);
    return bytes;
}

struct Best {
    double ms = 1e300;
    void take(double v) { ms = std::min(ms, v); }
};

constexpr std::string_view kProgram = "bench_scene_door";

void print_usage(std::ostream& out) {
    out << "Usage: bench_scene_door\n"
        << "       bench_scene_door --help | --version\n"
        << "The scene's door against one serialisation of the scene (to_json_pretty, the anchor) at 1,000, 10,000 and 50,000\n"
        << "entities. A user's edit that moves one entity (one undo step) is timed in each case:\n"
        << "- still: nothing else moves the scene;\n"
        << "- after undo, after redo: the edit comes right after an undo (a redo) brought a step back;\n"
        << "- script: a visual script moves an entity every tick in edit mode, and the edit comes after its frame;\n"
        << "- match: the stadium with the same entities, the demo match moving its players, the edit after three frames;\n"
        << "- bare: a still scene of entities with a name and a pose alone.\n"
        << "The first five are on the rich fill (bench_scene_fill.h); each ratio is against one serialisation of its own scene.\n"
        << "Beside them: a change that changes nothing, a headless edit frame whose visual script moves an entity every tick\n"
        << "(the running game) against the same frame without a script (idle), and the heap an undo step takes against the\n"
        << "length of its text, on the rich fill and on the bare entities.\n"
        << "Prints the best of 5 runs in thread CPU time and the ratios; the goals are at most 1.2x one serialisation for an\n"
        << "edit in every case, at most 5x the idle frame for the ticking one and at most 1.02x its text for a step. What a\n"
        << "ratio compares is run in turns (one of each, five times), so a machine that slows down for a while slows both\n"
        << "sides alike.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    using namespace quor;
    std::printf("edit against one serialisation (ms: serialise; then each edit's ratio)\n");
    std::printf("%8s | %9s | %6s %6s %6s %6s | %9s %6s | %9s %6s\n", "entities", "rich ms", "still", "undo", "redo",
                "script", "match ms", "match", "bare ms", "bare");
    struct Beside {
        int count;
        double empty, idle, ticking;
        StepBytes rich_step, bare_step;
    };
    std::vector<Beside> beside;
    bool within = true;
    for (const int count : {1000, 10000, 50000}) {
        auto state = studio_on(ProjectTemplate::BlankSandbox);
        state->document.scene = bench::make_bench_scene(count);
        editor::start_history(state->document);
        editor::StudioDocument& d = state->document;
        auto stadium = studio_on(ProjectTemplate::FootballStadium);
        bench::fill_bench_scene(stadium->document.scene, count);
        editor::start_history(stadium->document);
        editor::StudioDocument& m = stadium->document;
        auto bare_state = studio_on(ProjectTemplate::BlankSandbox);
        bare_state->document.scene = bench::make_bare_scene(count);
        editor::start_history(bare_state->document);
        editor::StudioDocument& b = bare_state->document;

        editor::EditorFrameInput in;
        in.raw_frame_time = 1.0f / 60.0f;
        // The demo match starts once half a second has passed without a live frame.
        for (int i = 0; i < 40; ++i) stadium->run_frame(in);
        const BlueprintGraph ticking_script = ticking_graph(d.scene.entities.front().name);

        std::size_t bytes = 0;
        Best save, still, undo, redo, script, match_save, match, bare_save, bare, empty;
        for (int i = 0; i < kRuns; ++i) {
            save.take(cpu_ms([&] { bytes += d.scene.to_json_pretty().size(); }));
            edit(d);
            still.take(cpu_ms([&] { edit(d); }));
            editor::undo_step(d);
            undo.take(cpu_ms([&] { edit(d); }));
            editor::undo_step(d);
            editor::redo_step(d);
            redo.take(cpu_ms([&] { edit(d); }));
            state->gameplay.blueprint = ticking_script;
            state->run_frame(in);
            script.take(cpu_ms([&] { edit(d); }));
            state->gameplay.blueprint = BlueprintGraph{};
            empty.take(cpu_ms([&] { editor::change_scene(d, [] {}); }));
            editor::start_history(d);

            match_save.take(cpu_ms([&] { bytes += m.scene.to_json_pretty().size(); }));
            for (int f = 0; f < 3; ++f) stadium->run_frame(in);
            match.take(cpu_ms([&] { edit(m); }));
            editor::start_history(m);

            bare_save.take(cpu_ms([&] { bytes += b.scene.to_json_pretty().size(); }));
            edit(b);
            bare.take(cpu_ms([&] { edit(b); }));
            editor::start_history(b);
        }

        Best idle, ticking;
        for (int i = 0; i < kRuns; ++i) {
            state->gameplay.blueprint = BlueprintGraph{};
            state->run_frame(in);
            idle.take(cpu_ms([&] { state->run_frame(in); }));
            state->gameplay.blueprint = ticking_script;
            state->run_frame(in);
            ticking.take(cpu_ms([&] { state->run_frame(in); }));
        }
        state->gameplay.blueprint = BlueprintGraph{};
        beside.push_back({count, empty.ms / save.ms, idle.ms, ticking.ms, step_bytes(d), step_bytes(b)});

        const double worst = std::max({still.ms / save.ms, undo.ms / save.ms, redo.ms / save.ms, script.ms / save.ms,
                                       match.ms / match_save.ms, bare.ms / bare_save.ms});
        std::printf("%8d | %9.3f | %5.2fx %5.2fx %5.2fx %5.2fx | %9.3f %5.2fx | %9.3f %5.2fx\n", count, save.ms,
                    still.ms / save.ms, undo.ms / save.ms, redo.ms / save.ms, script.ms / save.ms, match_save.ms,
                    match.ms / match_save.ms, bare_save.ms, bare.ms / bare_save.ms);
        if (count == 10000) {
            const Beside& r = beside.back();
            within = worst <= 1.2 && ticking.ms <= 5.0 * idle.ms && r.rich_step.heap <= 1.02 * r.rich_step.text &&
                     r.bare_step.heap <= 1.02 * r.bare_step.text;
        }
        if (bytes == 0) return 1;
    }
    std::printf("\nbeside it (empty: a change that changes nothing, against one serialisation; a step: its text and the "
                "heap it takes, MB)\n");
    std::printf("%8s | %6s | %9s %9s %6s | %9s %9s %6s | %9s %9s %6s\n", "entities", "empty", "idle ms", "tick ms",
                "ratio", "rich text", "step", "ratio", "bare text", "step", "ratio");
    for (const Beside& r : beside) {
        std::printf("%8d | %5.2fx | %9.3f %9.3f %5.2fx | %9.2f %9.2f %5.3fx | %9.2f %9.2f %5.3fx\n", r.count, r.empty,
                    r.idle, r.ticking, r.ticking / r.idle, r.rich_step.text / 1e6, r.rich_step.heap / 1e6,
                    r.rich_step.heap / r.rich_step.text, r.bare_step.text / 1e6, r.bare_step.heap / 1e6,
                    r.bare_step.heap / r.bare_step.text);
    }
    std::printf("at 10,000 entities: every edit <= 1.2x one serialisation, ticking frame <= 5x idle and a step <= 1.02x "
                "its text: %s\n",
                within ? "yes" : "NO");
    return 0;
}
