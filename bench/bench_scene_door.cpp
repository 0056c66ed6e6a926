// The scene's door against one serialisation of the scene (to_json_pretty, the anchor) at 1,000, 10,000 and 50,000
// entities: every kind of change a user makes, each one undo step when it changes the scene, timed in every case.
// The kinds:
// - edit: the first entity one metre further along x (an inspector value);
// - palette: the command palette's weather row (the environment alone changes);
// - first stage: a lab's stage button pressed first (the set-piece lab's arc and wall, a few dozen entities added
//   at the end and the ball moved), on a scene that holds none of them (taken out through the door before the case
//   readies the change, so after the case's frames too);
// - stage: the same button pressed again (the arc and the wall placed again where they stand, moved);
// - run: a lab's run button, pressed on its page as the game manager builds it (every control through the door): the
//   goal-net lab's cloth simulation of a shot a workspace pull changed, its result written into the lab's workspace
//   group, the scene left as it was (below it, its two parts: the door's and the run's own work);
// - spawn: the six-crate destructible wall spawned (six entities added at the end);
// - delete: the entity in the middle of the scene selected and deleted (every entity after it moves up).
// The cases:
// - still: nothing else moves the scene;
// - undo, redo: the change comes right after an undo (a redo) brought a step back;
// - script: a visual script moves an entity every tick in edit mode, and the change comes after its frame;
// - match: the stadium with the same entities, the demo match moving its players, the change after three frames;
// - bare: a still scene of entities with a name and a pose alone (an edit frame runs before the first stage).
// The first four cases are on the rich fill (bench_scene_fill.h); each ratio is against one serialisation of its own
// scene, taken in the same turn. Each cell is the median of 5 runs' ratios, in thread CPU time.
// Beside them: a change that changes nothing, on a still scene and after a frame (the script's, the match's, a bare
// scene's), a headless edit frame whose visual script moves an entity every tick
// (the running game) against the same frame without a script (idle), and the heap an undo step takes against the
// length of its text, on the rich fill and on the bare entities.
// The goals, at every count: at most 1.2x one serialisation for every kind of change in every case, at most 0.2x for
// a change that changes nothing after a frame, at most 5x the idle frame for the ticking one and at most 1.02x its
// text for a step. The verdict line holds them over every cell.
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/bench_command_line.h"
#include "bench/bench_scene_fill.h"
#include "bench/bench_stats.h"
#include "editor/commands/command_palette.h"
#include "editor/document/studio_document.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/lab_set.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_shell.h"
#include "editor/shell/studio_stage_target.h"
#include "engine/gameplay/blueprint.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"

namespace {

using namespace quor;

constexpr int kRuns = 5;
/// Steps the heap of a step is measured over.
constexpr int kSteps = 4;

enum Kind : int { kEdit, kPalette, kFirstStage, kStage, kRun, kSpawn, kDelete, kKinds };
enum Case : int { kStill, kAfterUndo, kAfterRedo, kScript, kMatch, kBare, kCases };
constexpr std::array<const char*, kKinds> kKindNames = {"edit",  "palette", "first stage", "stage",
                                                         "run",   "spawn",   "delete"};
/// The tags of what the set-piece lab's stage adds.
constexpr std::array<std::string_view, 2> kStagedTags = {"SetPieceArc", "SetPieceWall"};
constexpr std::array<const char*, kCases> kCaseNames = {"still", "undo", "redo", "script", "match", "bare"};

// Milliseconds of thread CPU time `f` takes.
template <class F>
double cpu_ms(F&& f) {
    const double t0 = bench::thread_cpu_ms();
    f();
    return bench::thread_cpu_ms() - t0;
}

// The bytes the heap holds now.
double heap_bytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks) + static_cast<double>(m.hblkhd);
}

// On Tick -> Move Offset on the scene's first entity.
BlueprintGraph ticking_graph(const std::string& target) {
    BlueprintGraph g;
    const std::uint32_t tick = g.add_node(BlueprintNodeKind::OnTick);
    const std::uint32_t move = g.add_node(BlueprintNodeKind::MoveOffset, 0, 0, 0.01f, 0.0f, target);
    g.connect(tick, move);
    return g;
}

/// The run button of the goal-net lab's page, in English.
constexpr std::string_view kRunLabel = "Run 585-Vertex Net Cloth Sim";

// A user's edit: the first entity one metre further along x.
void edit(editor::StudioDocument& d) {
    editor::change_scene(d, [&] { d.scene.entities.front().transform.position.x += 1.0; });
}

/// A studio with its lab's director, the lab's stage steps and the palette's services, for every kind of change.
struct Bench {
    std::unique_ptr<editor::EditorState> state = std::make_unique<editor::EditorState>();
    jov::SetPieceKickProbeDirector director;
    editor::lab::ColumnReports reports;
    editor::lab::LabStatus status;
    editor::PaletteServices services;
    editor::StudioShell shell;
    /// The last run's parts in milliseconds: the door's (its start and its step) and the run's own work.
    double run_door_ms = 0.0;
    double run_own_ms = 0.0;
    bool weather_turn = false;
    bool stage_turn = false;
    bool run_turn = false;

    Bench(ProjectTemplate tpl, Scene* scene) {
        state->load_template(tpl);
        if (scene != nullptr) state->document.scene = std::move(*scene);
        editor::start_history(state->document);
    }
    editor::StudioDocument& document() { return state->document; }

    // The change of `kind`; what it needs ready that is not the change (the palette's rows, the lab's next
    // setting, the lab's page, the selection) is made before, untimed. Milliseconds; below 0 when the palette or the
    // lab's page has no such control.
    double change(Kind kind) {
        editor::EditorState& s = *state;
        switch (kind) {
            case kEdit: return cpu_ms([&] { edit(s.document); });
            case kPalette: {
                weather_turn = !weather_turn;
                const std::string label = weather_turn ? "Weather: Harbor Fog" : "Weather: Clear Day";
                std::vector<editor::PaletteEntry> rows = editor::build_palette_rows(s, services);
                const auto row = std::find_if(rows.begin(), rows.end(),
                                              [&](const editor::PaletteEntry& r) { return r.label == label; });
                if (row == rows.end()) return -1.0;
                return cpu_ms([&] { row->action(); });
            }
            case kFirstStage:
            case kStage: {
                stage_turn = !stage_turn;
                director.config.ball_x_m = stage_turn ? 30.0 : 31.5;
                editor::lab::ColumnLabSteps steps;
                steps.stage = [this](Scene& scene) { return apply_staging_plan(scene, director.staging_plan()); };
                steps.reports = &reports;
                steps.stage_template = static_cast<ProjectTemplate>(s.document.current_template);
                editor::lab::LabStageTarget target = editor::lab::studio_stage_target(s, nullptr);
                return cpu_ms([&] { editor::lab::stage_column_lab(steps, status, target, editor::Language::English); });
            }
            case kRun: {
                // The shot changed beside the page (as a workspace pull changes the director, which simulates
                // nothing), so that the run simulates the net again.
                run_turn = !run_turn;
                editor::labs::GoalNetPhysicsModule& lab = s.labs->get<editor::labs::GoalNetPhysicsModule>();
                lab.director.config.shot_kind = run_turn ? "chip" : "power";
                editor::LabPageContext ctx = editor::studio_lab_context(s, shell, nullptr);
                ctx.language = editor::Language::English;
                // The studio's door (change_scene), its two halves timed apart from the run inside.
                run_door_ms = run_own_ms = 0.0;
                ctx.stage.change = [this](const std::function<void()>& run) {
                    editor::StudioDocument& d = state->document;
                    editor::ChangeStart start;
                    run_door_ms += cpu_ms([&] { start = editor::begin_change(d); });
                    run_own_ms += cpu_ms([&] { run(); });
                    run_door_ms += cpu_ms([&] { editor::finish_change(d, std::move(start)); });
                };
                editor::lab::LabPage page;
                editor::build_lab_slot_page(*s.labs, editor::kLabSlot<editor::labs::GoalNetPhysicsModule>, ctx, page);
                const auto run = std::find_if(page.actions.begin(), page.actions.end(),
                                              [](const editor::lab::PageButton& b) { return b.label == kRunLabel; });
                if (run == page.actions.end() || !run->press) return -1.0;
                return cpu_ms([&] { run->press(); });
            }
            case kSpawn: return cpu_ms([&] { s.spawn_destructible_wall(); });
            case kDelete: {
                const EntityList& entities = s.document.scene.entities;
                s.select_single(entities[entities.size() / 2].id);
                return cpu_ms([&] { s.delete_selected_entities(); });
            }
            case kKinds: break;
        }
        return 0.0;
    }

    // Takes what the lab's stage added out of the scene, through the door (untimed), so that the next press is a
    // first one.
    void unstage() {
        editor::StudioDocument& d = state->document;
        editor::change_scene(d, [&] {
            for (const std::string_view tag : kStagedTags)
                for (const std::uint64_t id : tagged_ids(d.scene, tag)) d.scene.remove(id);
        });
    }
};

/// The heap one undo step takes and the length of its text, in bytes.
struct StepBytes {
    double heap = 0.0;
    double text = 0.0;
};

// The heap one undo step takes and the length of its text: `kSteps` edits from no history.
StepBytes step_bytes(editor::StudioDocument& d) {
    editor::start_history(d);
    edit(d);
    const double before = heap_bytes();
    double text = 0.0;
    for (int i = 0; i < kSteps; ++i) {
        edit(d);
        text += static_cast<double>(editor::last_undo_step(d)->scene.size());
    }
    const StepBytes bytes{(heap_bytes() - before) / kSteps, text / kSteps};
    editor::start_history(d);
    return bytes;
}

struct Best {
    double ms = 1e300;
    void take(double v) { ms = std::min(ms, v); }
};

/// The runs' ratios of one cell.
using Cell = std::vector<double>;

constexpr std::string_view kProgram = "bench_scene_door";

void print_usage(std::ostream& out) {
    out << "Usage: bench_scene_door\n"
        << "       bench_scene_door --help | --version\n"
        << "The scene's door against one serialisation of the scene (to_json_pretty, the anchor) at 1,000, 10,000 and 50,000\n"
        << "entities: every kind of change a user makes (edit, palette, a lab's stage pressed first and again, a lab's\n"
        << "run, spawn, delete), each one undo step when it changes the scene, in every case (still, after undo, after\n"
        << "redo, a script ticking, the demo match running, bare entities).\n"
        << "Each cell is the median of 5 runs' ratios in thread CPU time, each against one serialisation of its own scene\n"
        << "taken in the same turn. Beside them: a change that changes nothing (still and after a frame), the ticking\n"
        << "frame against an idle one and the heap an undo step takes against its text. The verdict line holds the goals\n"
        << "over every cell: at most 1.2x one serialisation for every change, at most 0.2x for a change that changes\n"
        << "nothing after a frame, at most 5x the idle frame for the ticking one, at most 1.02x its text for a step.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    std::printf("every change against one serialisation (medians of %d runs' ratios; ms: one serialisation)\n", kRuns);
    struct Beside {
        int count;
        double empty, empty_after_frame, idle, ticking;
        StepBytes rich_step, bare_step;
    };
    std::vector<Beside> beside;
    bool within = true;
    double worst = 0.0;
    for (const int count : {1000, 10000, 50000}) {
        Scene rich_scene = bench::make_bench_scene(count);
        Bench rich(ProjectTemplate::BlankSandbox, &rich_scene);
        Bench stadium(ProjectTemplate::FootballStadium, nullptr);
        bench::fill_bench_scene(stadium.document().scene, count);
        editor::start_history(stadium.document());
        Scene bare_scene = bench::make_bare_scene(count);
        Bench bare(ProjectTemplate::BlankSandbox, &bare_scene);
        editor::StudioDocument& d = rich.document();

        editor::EditorFrameInput in;
        in.raw_frame_time = 1.0f / 60.0f;
        // The demo match starts once half a second has passed without a live frame.
        for (int i = 0; i < 40; ++i) stadium.state->run_frame(in);
        const BlueprintGraph ticking_script = ticking_graph(d.scene.entities.front().name);

        std::array<std::array<Cell, kCases>, kKinds> cells;
        std::array<Cell, kCases> anchors;
        /// The run's two parts: the door's and its own work.
        std::array<std::array<Cell, kCases>, 2> run_parts;
        std::size_t bytes = 0;
        Best empty;
        /// A change that changes nothing after a frame, in the script, match and bare cases (the worst of them).
        std::array<Best, kCases> empty_after;
        for (int run = 0; run < kRuns; ++run) {
            for (int c = 0; c < kCases; ++c) {
                Bench& b = c == kMatch ? stadium : c == kBare ? bare : rich;
                editor::EditorState& s = *b.state;
                if (c == kScript) s.gameplay.blueprint = ticking_script;
                // The door starts from a step of its own.
                edit(s.document);
                const double save = cpu_ms([&] { bytes += s.document.scene.to_json_pretty().size(); });
                anchors[c].push_back(save);
                for (int k = 0; k < kKinds; ++k) {
                    if (k == kFirstStage) b.unstage();
                    switch (c) {
                        case kAfterUndo:
                            edit(s.document);
                            s.undo();
                            break;
                        case kAfterRedo:
                            edit(s.document);
                            s.undo();
                            s.redo();
                            break;
                        case kScript: s.run_frame(in); break;
                        case kMatch:
                            for (int f = 0; f < 3; ++f) s.run_frame(in);
                            break;
                        case kBare:
                            if (k == kFirstStage) s.run_frame(in);
                            break;
                        default: break;
                    }
                    const double ms = b.change(static_cast<Kind>(k));
                    if (ms < 0.0) {
                        std::fprintf(stderr, "bench_scene_door: the %s has no %s to press; fix its label here\n",
                                     k == kRun ? "goal-net lab's page" : "palette", k == kRun ? "run button" : "weather row");
                        return 1;
                    }
                    cells[k][c].push_back(ms / save);
                    if (k == kRun) {
                        run_parts[0][c].push_back(b.run_door_ms / save);
                        run_parts[1][c].push_back(b.run_own_ms / save);
                    }
                }
                if (c == kScript || c == kMatch || c == kBare) {
                    for (int f = 0; f < (c == kMatch ? 3 : 1); ++f) s.run_frame(in);
                    empty_after[c].take(cpu_ms([&] { editor::change_scene(s.document, [] {}); }) / save);
                }
                if (c == kScript) s.gameplay.blueprint = BlueprintGraph{};
                if (c == kStill) empty.take(cpu_ms([&] { editor::change_scene(d, [] {}); }) / save);
                // A history of a few steps, so that the three studios at 50,000 entities stay within a few GB.
                editor::start_history(s.document);
            }
        }

        Best idle, ticking;
        for (int i = 0; i < kRuns; ++i) {
            rich.state->gameplay.blueprint = BlueprintGraph{};
            rich.state->run_frame(in);
            idle.take(cpu_ms([&] { rich.state->run_frame(in); }));
            rich.state->gameplay.blueprint = ticking_script;
            rich.state->run_frame(in);
            ticking.take(cpu_ms([&] { rich.state->run_frame(in); }));
        }
        rich.state->gameplay.blueprint = BlueprintGraph{};
        const double after_frame =
            std::max({empty_after[kScript].ms, empty_after[kMatch].ms, empty_after[kBare].ms});
        beside.push_back({count, empty.ms, after_frame, idle.ms, ticking.ms, step_bytes(d), step_bytes(bare.document())});
        const Beside& r = beside.back();
        within = within && after_frame <= 0.2 && ticking.ms <= 5.0 * idle.ms && r.rich_step.heap <= 1.02 * r.rich_step.text &&
                 r.bare_step.heap <= 1.02 * r.bare_step.text;

        std::printf("\n%8d entities |", count);
        for (int c = 0; c < kCases; ++c) std::printf("%8s", kCaseNames[static_cast<std::size_t>(c)]);
        std::printf("\n%-17s |", "serialise ms");
        for (int c = 0; c < kCases; ++c) std::printf("%8.2f", bench::median_ms(anchors[static_cast<std::size_t>(c)]));
        for (int k = 0; k < kKinds; ++k) {
            std::printf("\n%-17s |", kKindNames[static_cast<std::size_t>(k)]);
            for (int c = 0; c < kCases; ++c) {
                const double ratio = bench::median_ms(cells[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
                worst = std::max(worst, ratio);
                within = within && ratio <= 1.2;
                std::printf("%7.2fx", ratio);
            }
            if (k != kRun) continue;
            for (std::size_t part = 0; part < run_parts.size(); ++part) {
                std::printf("\n%-17s |", part == 0 ? "  run: the door" : "  run: its own");
                for (const Cell& cell : run_parts[part]) std::printf("%7.2fx", bench::median_ms(cell));
            }
        }
        std::printf("\n");
        if (bytes == 0) return 1;
    }
    std::printf("\nbeside it (empty: a change that changes nothing, against one serialisation, still and after a frame, the "
                "worst of the script's, the match's and a bare scene's; a step: its text and the heap it takes, MB)\n");
    std::printf("%8s | %6s %6s | %9s %9s %6s | %9s %9s %6s | %9s %9s %6s\n", "entities", "empty", "framed", "idle ms",
                "tick ms", "ratio", "rich text", "step", "ratio", "bare text", "step", "ratio");
    for (const Beside& r : beside) {
        std::printf("%8d | %5.2fx %5.2fx | %9.3f %9.3f %5.2fx | %9.2f %9.2f %5.3fx | %9.2f %9.2f %5.3fx\n", r.count,
                    r.empty, r.empty_after_frame, r.idle, r.ticking, r.ticking / r.idle, r.rich_step.text / 1e6, r.rich_step.heap / 1e6,
                    r.rich_step.heap / r.rich_step.text, r.bare_step.text / 1e6, r.bare_step.heap / 1e6,
                    r.bare_step.heap / r.bare_step.text);
    }
    std::printf("at every count: every change in every case <= 1.2x one serialisation (worst %.2fx), an empty change "
                "after a frame <= 0.2x, ticking frame <= 5x idle and a step <= 1.02x its text: %s\n",
                worst, within ? "yes" : "NO");
    return 0;
}
