// Headless studio frame on the stadium template: the studio's frame in play mode and in edit mode
// next to the game session's tick on the same scene (the anchor). The studio's own work is its play
// frame less the time the scheduler measured in the engine's gameplay systems; it should stay a small
// fraction of the frame.
#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "bench/bench_command_line.h"
#include "editor/editor_state.h"
#include "engine/core/archive.h"
#include "engine/session/game_session.h"
#include "engine/world/scene_templates.h"

namespace {

constexpr int kFrames = 600;
constexpr float kStep = 1.0f / 60.0f;

double now_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The sound library reports each back end it cannot open on stderr; the figures do not need them.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(2)) {
        const int null_fd = ::open("/dev/null", O_WRONLY);
        if (null_fd >= 0) {
            ::dup2(null_fd, 2);
            ::close(null_fd);
        }
    }
    ~QuietStderr() {
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }

private:
    int saved_;
};

struct EditorCost {
    double frame_ms = 0.0;    // the whole headless frame
    double systems_ms = 0.0;  // of which the engine's gameplay systems (the scheduler phases)
};

// Frames of the studio; the scheduler's own timing of each system that ran tells the engine's share.
EditorCost editor_cost(quor::editor::EditorState& state, bool play) {
    if (play) {
        state.enter_play();
    } else {
        state.stop_play();
    }
    quor::editor::EditorFrameInput in;
    in.raw_frame_time = kStep;
    state.run_frame(in);  // the first play frame builds the bodies
    const auto& entries = state.services.scheduler.entries();
    std::vector<std::uint64_t> runs(entries.size());
    EditorCost cost;
    for (int i = 0; i < kFrames; ++i) {
        for (std::size_t e = 0; e < entries.size(); ++e) runs[e] = entries[e].runs;
        const double start = now_ms();
        state.run_frame(in);
        cost.frame_ms += now_ms() - start;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            if (entries[e].runs != runs[e]) cost.systems_ms += entries[e].last_ms;
        }
    }
    cost.frame_ms /= kFrames;
    cost.systems_ms /= kFrames;
    return cost;
}

// Boots a game session (with sound, as the studio has) from the scene document.
std::unique_ptr<quor::GameSession> boot_session(const std::string& scene_json) {
    quor::QuorVfs vfs;
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(scene_json.begin(), scene_json.end()));
    std::string error;
    std::unique_ptr<quor::GameSession> session;
    {
        QuietStderr quiet;
        session = quor::GameSession::from_quorpak_bytes(vfs.write_quorpak(), quor::TargetPlatform::LinuxX64, true, &error);
    }
    if (!session) std::fprintf(stderr, "Error: the stadium scene does not boot as a game session (%s)\n", error.c_str());
    return session;
}

double session_ms_per_tick(quor::GameSession& session) {
    quor::GameplayInput input;
    session.tick(kStep, input);
    const double start = now_ms();
    for (int i = 0; i < kFrames; ++i) session.tick(kStep, input);
    return (now_ms() - start) / kFrames;
}

constexpr std::string_view kProgram = "bench_editor_frame";

void print_usage(std::ostream& out) {
    out << "Usage: bench_editor_frame\n"
        << "       bench_editor_frame --help | --version\n"
        << "Headless studio frame on the stadium template: the studio's frame in play mode and in edit mode\n"
        << "next to the game session's tick on the same scene (the anchor). The studio's own work is its play\n"
        << "frame less the time the scheduler measured in the engine's gameplay systems; it should stay a small\n"
        << "fraction of the frame.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    std::unique_ptr<quor::editor::EditorState> state;
    {
        QuietStderr quiet;
        state = std::make_unique<quor::editor::EditorState>();
        state->load_template(quor::ProjectTemplate::FootballStadium);
    }
    // The session streams its world around the scene it boots; the studio then plays that same
    // scene, so both run over the same entities.
    std::unique_ptr<quor::GameSession> session = boot_session(state->document.scene.to_json_pretty());
    if (!session) return 1;
    session->tick(kStep, quor::GameplayInput{});  // the streamer fills the world around the scene
    state->document.scene = session->scene;
    const std::size_t entities = state->document.scene.entities.size();

    const double tick = session_ms_per_tick(*session);
    const EditorCost play = editor_cost(*state, true);
    const EditorCost edit = editor_cost(*state, false);
    const double own = play.frame_ms - play.systems_ms;
    std::printf("game session tick, stadium template (%zu entities):    %8.3f ms/frame (anchor)\n", entities, tick);
    std::printf("studio headless frame, play mode, same scene:          %8.3f ms/frame (%.2fx the anchor)\n",
                play.frame_ms, tick > 0.0 ? play.frame_ms / tick : 0.0);
    std::printf("  of which the engine's gameplay systems:              %8.3f ms\n", play.systems_ms);
    std::printf("  of which the studio's own work:                      %8.3f ms (%.1f%% of the play frame, %.2f%% of a "
                "60 Hz frame)\n",
                own, play.frame_ms > 0.0 ? own / play.frame_ms * 100.0 : 0.0, own / (1000.0 / 60.0) * 100.0);
    std::printf("studio headless frame, edit mode, same scene:          %8.3f ms/frame (%.2fx the anchor)\n",
                edit.frame_ms, tick > 0.0 ? edit.frame_ms / tick : 0.0);
    return 0;
}
