/*
 * Runs the outside match engine through three parts of FootballFeatures: the run record, the child
 * process and the UDP receiver. start_real_match checks what it needs, starts the child and then
 * stores the receiver's running counts as baselines, which the frame and pose counters subtract
 * later. The launched flag ties start to end: a successful start sets it and report_real_match_end
 * clears it, so a run gets a single report. Stopping only marks the run and ends the child; its
 * message comes from that later report. The other functions supply texts, options and display
 * lines.
 */
#include "editor/rules/real_match_rules.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/session/project_session.h"
#include "engine/project/football_project_discovery.h"
#include "jov/live/live_scene.h"
#include "jov/live/live_sim_launcher.h"
#include "jov/live/live_texts.h"
#include "jov/live/live_udp.h"
#include "jov/match/match_records.h"

namespace quor::editor {
namespace {

using MatchKey = RealMatchText;
// Texts with % conversions are format strings. Both languages must keep the same conversions in
// the same order, because match_format passes one argument list to whichever is chosen.
// BridgeFailed and StartFailed end in a colon and a space because the reason is appended to them.
constexpr auto kRealMatchTexts = text_table<RealMatchText>({
    {MatchKey::Title, "Real JOV 2027 Match Engine", "Ger\xC3\xA7" "ek JOV 2027 Ma\xC3\xA7 Motoru"},
    {MatchKey::Subtitle, "(headless process -> live bridge)", "(ba\xC5\x9Fs\xC4\xB1z s\xC3\xBCre\xC3\xA7 \xE2\x86\x92 canl\xC4\xB1 k\xC3\xB6pr\xC3\xBC)"},
    {MatchKey::Running, "\xE2\x97\x8F Match engine running \xE2\x80\x94 %llu frames \xC2\xB7 %d\xE2\x80\x93%d \xC2\xB7 %02d:%02d",
     "\xE2\x97\x8F Ma\xC3\xA7 motoru \xC3\xA7" "al\xC4\xB1\xC5\x9F\xC4\xB1yor \xE2\x80\x94 %llu kare \xC2\xB7 %d\xE2\x80\x93%d \xC2\xB7 %02d:%02d"},
    {MatchKey::Stop, "Stop", "Durdur"},
    {MatchKey::Starting, "Engine starting, waiting for the first frame\xE2\x80\xA6", "Motor a\xC3\xA7\xC4\xB1l\xC4\xB1yor, ilk kare bekleniyor\xE2\x80\xA6"},
    {MatchKey::RigMismatch, "! The engine's skeleton differs from the Studio's; players are shown with the stock clips.",
     "! Motorun iskeleti st\xC3\xBC" "dyonunkiyle uyu\xC5\x9Fmuyor; oyuncular haz\xC4\xB1r kliplerle g\xC3\xB6steriliyor."},
    {MatchKey::RigFix, "Fix: rebuild QuorJOV and QuorGameStudio from the same version (./scripts/build-local.sh).",
     "\xC3\x87\xC3\xB6z\xC3\xBCm: QuorJOV ve QuorGameStudio'yu ayn\xC4\xB1 s\xC3\xBCr\xC3\xBCmden yeniden derleyin (./scripts/build-local.sh)."},
    {MatchKey::Posed, "Real skeleton pose: %zu players \xC2\xB7 %llu pose packets",
     "Ger\xC3\xA7" "ek iskelet pozu: %zu oyuncu \xC2\xB7 %llu poz paketi"},
    {MatchKey::NoPoses, "This stream carries no skeleton poses; players are shown with the stock clips.",
     "Bu ak\xC4\xB1\xC5\x9Fta iskelet pozu yok; oyuncular haz\xC4\xB1r kliplerle g\xC3\xB6steriliyor."},
    {MatchKey::NoState, "This stream carries no referee state (an older quor-jov-sim); decisions and cards cannot be shown.",
     "Bu ak\xC4\xB1\xC5\x9Fta hakem durumu yok (eski bir quor-jov-sim); kararlar ve kartlar g\xC3\xB6sterilemiyor."},
    {MatchKey::NoStateFix, "Fix: run ./scripts/build-local.sh in the QuorJOV folder and start the match again.",
     "\xC3\x87\xC3\xB6z\xC3\xBCm: QuorJOV klas\xC3\xB6r\xC3\xBCnde ./scripts/build-local.sh \xC3\xA7" "al\xC4\xB1\xC5\x9Ft\xC4\xB1r\xC4\xB1p ma\xC3\xA7\xC4\xB1 yeniden ba\xC5\x9Flat\xC4\xB1n."},
    {MatchKey::Seed, "Seed", "Tohum"},
    {MatchKey::SeedTip, "The same seed replays the same match.", "Ayn\xC4\xB1 tohum ayn\xC4\xB1 ma\xC3\xA7\xC4\xB1 yeniden oynat\xC4\xB1r."},
    {MatchKey::Length, "Length (min)", "S\xC3\xBCre (dk)"},
    {MatchKey::Start, "Start Real Match", "Ger\xC3\xA7" "ek Ma\xC3\xA7\xC4\xB1 Ba\xC5\x9Flat"},
    {MatchKey::NoPlayers, "\xE2\x9C\x97 The scene has no players \xE2\x80\x94 open the \"JOV 2027 3D Stadium\" template first, then start again",
     "\xE2\x9C\x97 Sahnede oyuncu yok \xE2\x80\x94 \xC3\xB6nce \"JOV 2027 3B Stadyum\" \xC5\x9F" "ablonunu a\xC3\xA7\xC4\xB1n, sonra yeniden ba\xC5\x9Flat\xC4\xB1n"},
    {MatchKey::NotFound, "\xE2\x9C\x97 The match engine (quor-jov-sim) was not found \xE2\x80\x94 run ./scripts/build-local.sh in the QuorJOV folder",
     "\xE2\x9C\x97 Ma\xC3\xA7 motoru (quor-jov-sim) bulunamad\xC4\xB1 \xE2\x80\x94 QuorJOV klas\xC3\xB6r\xC3\xBCnde ./scripts/build-local.sh \xC3\xA7" "al\xC4\xB1\xC5\x9Ft\xC4\xB1r\xC4\xB1n"},
    {MatchKey::BridgeFailed, "\xE2\x9C\x97 Could not open the live bridge (UDP 20270 may be in use): ",
     "\xE2\x9C\x97 Canl\xC4\xB1 k\xC3\xB6pr\xC3\xBC a\xC3\xA7\xC4\xB1lamad\xC4\xB1 (UDP 20270 ba\xC5\x9Fka bir uygulamada olabilir): "},
    {MatchKey::StartFailed, "\xE2\x9C\x97 Could not start the match engine: ", "\xE2\x9C\x97 Ma\xC3\xA7 motoru ba\xC5\x9Flat\xC4\xB1lamad\xC4\xB1: "},
    {MatchKey::Stopped, "\xE2\x9C\x93 Match stopped \xE2\x80\x94 %llu frames, %llu skeleton poses received \xC2\xB7 score %d\xE2\x80\x93%d",
     "\xE2\x9C\x93 Ma\xC3\xA7 durduruldu \xE2\x80\x94 %llu kare, %llu iskelet pozu al\xC4\xB1nd\xC4\xB1 \xC2\xB7 skor %d\xE2\x80\x93%d"},
    {MatchKey::SafetyLimit,
     "\xE2\x9C\x97 The referee never blew full time; the engine stopped at its safety limit \xE2\x80\x94 %llu frames had arrived \xC2\xB7 score %d\xE2\x80\x93%d",
     "\xE2\x9C\x97 Hakem son d\xC3\xBC\xC4\x9F\xC3\xBC\xC4\x9F\xC3\xBC \xC3\xA7" "almad\xC4\xB1; ma\xC3\xA7 motoru g\xC3\xBCvenlik s\xC4\xB1n\xC4\xB1r\xC4\xB1nda durdu \xE2\x80\x94 %llu kare al\xC4\xB1nm\xC4\xB1\xC5\x9Ft\xC4\xB1 \xC2\xB7 skor %d\xE2\x80\x93%d"},
    {MatchKey::Unexpected, "\xE2\x9C\x97 The match engine ended unexpectedly (code %d) \xE2\x80\x94 %llu frames had arrived",
     "\xE2\x9C\x97 Ma\xC3\xA7 motoru beklenmedik bi\xC3\xA7imde kapand\xC4\xB1 (kod %d) \xE2\x80\x94 %llu kare al\xC4\xB1nm\xC4\xB1\xC5\x9Ft\xC4\xB1"},
    {MatchKey::FullTime, "\xE2\x9C\x93 Full time (final whistle) \xE2\x80\x94 %llu frames, %llu skeleton poses received \xC2\xB7 score %d\xE2\x80\x93%d",
     "\xE2\x9C\x93 Ma\xC3\xA7 bitti (son d\xC3\xBC\xC4\x9F\xC3\xBCk) \xE2\x80\x94 %llu kare, %llu iskelet pozu al\xC4\xB1nd\xC4\xB1 \xC2\xB7 skor %d\xE2\x80\x93%d"},
});

// The arguments go to snprintf unchecked, so callers must pass exactly the types the text names:
// unsigned long long for %llu and int for %d. Text beyond 319 bytes is cut.
template <typename... Args>
std::string match_format(Language language, MatchKey key, Args... args) {
    char buffer[320];
    // The string copy supplies the terminating null that a string_view does not promise; the
    // temporary lives until the call has returned.
    std::snprintf(buffer, sizeof buffer, std::string(real_match_text(key, language)).c_str(), args...);
    return buffer;
}

// Writes only the status line. The launched flag and the baselines stay as they were, and the
// caller still has to return false itself.
void fail(FootballFeatures& features, std::string message, std::string_view time_of_day) {
    set_real_match_status(features.real_match_run, false, std::move(message), time_of_day);
}

bool scene_has_players(const Scene& scene) {
    // One player of either side is enough. The tags must match exactly, including case, and a
    // scene without entities gives false.
    return std::any_of(scene.entities.begin(), scene.entities.end(),
                       [](const Entity& e) { return e.tag == "HomePlayer" || e.tag == "AwayPlayer"; });
}

}  // namespace

std::string_view real_match_text(RealMatchText key, Language language) { return kRealMatchTexts(key, language); }

std::string local_time_of_day() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, so the result does not depend on the static buffer that
    // localtime shares between calls.
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
    return buffer;
}

// Replaces the previous status as a whole. The time comes in as a parameter, so this function
// never reads the clock itself.
void set_real_match_status(RealMatchRun& run, bool ok, std::string message, std::string_view time_of_day) {
    run.status_ok = ok;
    run.status = std::move(message) + "  \xC2\xB7  " + std::string(time_of_day);
}

jov::JovRealMatchOptions real_match_options(const RealMatchRun& run, const std::filesystem::path& sim, std::uint16_t port) {
    jov::JovRealMatchOptions o;
    o.sim_path = sim;
    o.port = port;
    o.hz = 50;
    // The clamp comes before the conversion to seconds: 0 minutes runs for 60 seconds and 45
    // minutes for 1200.
    o.match_seconds = std::clamp(run.minutes, 1, 20) * 60;
    o.frames = 0;
    o.skip_seconds = 0;
    // Negative seeds are caught before the cast, which would otherwise wrap them: -5 would become
    // 4294967291.
    o.seed = run.seed < 0 ? 0u : static_cast<std::uint32_t>(run.seed);
    o.difficulty = 0.8f;
    o.home_formation = 0;
    o.away_formation = 1;
    o.fast = false;
    o.with_pose = true;
    o.pose_dump.clear();
    return o;
}

bool start_real_match(FootballFeatures& features, StudioDocument& document, ProjectSession& session, Language language, std::string_view time_of_day) {
    RealMatchRun& run = features.real_match_run;
    // Cleared before anything else, since a flag left over from an earlier Stop would make the
    // next run's report say "stopped" even after a full match.
    run.stop_requested = false;
    // The scene and the simulator are checked before the receiver is touched, so a failure of
    // either does not open a port.
    if (!scene_has_players(document.scene)) {
        fail(features, std::string(real_match_text(MatchKey::NoPlayers, language)), time_of_day);
        return false;
    }
    // Without a resolved project folder an empty path is passed on, so the search for the
    // simulator still runs and its result alone decides whether the start fails.
    const std::filesystem::path root = jov::resolve_default_quorjov_project_dir(session.project_root).value_or(std::filesystem::path{});
    const std::filesystem::path sim = jov::JovRealMatchProcess::find_sim_binary(root);
    if (sim.empty()) {
        fail(features, std::string(real_match_text(MatchKey::NotFound, language)), time_of_day);
        return false;
    }
    jov::JovUdpReceiver& receiver = features.udp_receiver;
    // A receiver that is already listening is kept as it is, on whatever port it has. One opened
    // here stays open even if the child then fails to start.
    if (!receiver.is_listening()) {
        std::string reason;
        if (!receiver.start(kRealMatchPort, &reason)) {
            fail(features, std::string(real_match_text(MatchKey::BridgeFailed, language)) + reason, time_of_day);
            return false;
        }
    }
    std::string reason;
    // The child is given the port the receiver is really bound to, not kRealMatchPort, because a
    // receiver opened earlier may use another one.
    if (!features.real_match.start(real_match_options(run, sim, receiver.bound_port()), &reason)) {
        fail(features, std::string(real_match_text(MatchKey::StartFailed, language)) + reason, time_of_day);
        return false;
    }
    // The receiver's totals are not reset for a run, so their values at the start are remembered:
    // with 1200 packets now and 1450 later, the run has received 250.
    run.base_frames = receiver.packets_received();
    run.base_poses = receiver.pose_packets_received();
    run.base_states = receiver.state_packets_received();
    // Reached only once the child has started, so a failed start keeps the events of the previous
    // match.
    features.match_events.clear();
    // From here on report_real_match_end owes this run a report.
    run.launched = true;
    // A project folder can bring its own simulator: say which program runs.
    std::error_code ec;
    // The overload with an error code does not throw. If the path cannot be made absolute, the
    // line below shows it as it was found.
    const std::filesystem::path shown = std::filesystem::absolute(sim, ec);
    set_real_match_status(run, true, "\xE2\x96\xB6 " + (ec ? sim : shown).string(), time_of_day);
    return true;
}

void stop_real_match(FootballFeatures& features) {
    // Set before the child is stopped, so a report written afterwards already finds the flag and
    // does not judge the exit code.
    features.real_match_run.stop_requested = true;
    features.real_match.stop();
}

std::uint64_t real_match_frames(const FootballFeatures& features) {
    // Subtracts the baseline taken by start_real_match, so packets received before the run are
    // left out.
    return features.udp_receiver.packets_received() - features.real_match_run.base_frames;
}

std::uint64_t real_match_poses(const FootballFeatures& features) {
    return features.udp_receiver.pose_packets_received() - features.real_match_run.base_poses;
}

bool report_real_match_end(FootballFeatures& features, Language language, bool running, std::string_view time_of_day) {
    RealMatchRun& run = features.real_match_run;
    // Safe to poll on every frame: nothing happens until a launched run is no longer running.
    if (!run.launched || running) return false;
    // Cleared at once, so the next call returns false and the report is not written twice.
    run.launched = false;
    const auto frames = static_cast<unsigned long long>(real_match_frames(features));
    const auto poses = static_cast<unsigned long long>(real_match_poses(features));
    const int home = features.match_score.home;
    const int away = features.match_score.away;
    // A missing exit code becomes -1, which ends in the unexpected branch below unless the user
    // stopped the run.
    const int code = features.real_match.exit_code().value_or(-1);
    // The user's Stop is tested first because a child that was ended may leave any exit code. Code
    // 4, the safety limit, must come before the general test for non-zero codes, which would
    // otherwise claim it.
    if (run.stop_requested) {
        set_real_match_status(run, true, match_format(language, MatchKey::Stopped, frames, poses, home, away), time_of_day);
    } else if (code == 4) {
        set_real_match_status(run, false, match_format(language, MatchKey::SafetyLimit, frames, home, away), time_of_day);
    } else if (code != 0) {
        set_real_match_status(run, false, match_format(language, MatchKey::Unexpected, code, frames), time_of_day);
    } else {
        // Left for a run that ended by itself with code 0, the only case reported as full time.
        set_real_match_status(run, true, match_format(language, MatchKey::FullTime, frames, poses, home, away), time_of_day);
    }
    return true;
}

std::string real_match_running_line(const FootballFeatures& features, Language language, std::uint64_t frames) {
    // A negative clock is shown as 00:00, and fractions are dropped: 754.9 becomes 754 seconds and
    // reads 12:34. Minutes go on past 59, so 5400 seconds read 90:00.
    const auto seconds = static_cast<long long>(std::max(0.0, features.match_clock));
    return match_format(language, MatchKey::Running, static_cast<unsigned long long>(frames), int{features.match_score.home},
                        int{features.match_score.away}, static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}

// The order of the tests is their priority, since only one diagnostic is returned. Until a frame
// arrives the others say nothing useful, and a rig mismatch outranks poses that were applied.
RealMatchDiagnostic real_match_diagnostic(std::uint64_t frames, std::uint64_t poses, const jov::JovPoseApplyStats& pose) {
    if (frames == 0) return RealMatchDiagnostic::WaitingForFirstFrame;
    if (pose.rig_mismatch) return RealMatchDiagnostic::RigMismatch;
    if (pose.applied != 0) return RealMatchDiagnostic::Posed;
    // The hint waits until more than 25 frames have come, so exactly 25 without a pose still gives
    // None. Poses that arrived but were not applied also end in None.
    if (frames > kRealMatchHintFrames && poses == 0) return RealMatchDiagnostic::NoPoses;
    return RealMatchDiagnostic::None;
}

std::string real_match_action_summary(const std::array<std::uint16_t, 15>& counts, Language language) {
    // Indices are sorted instead of the counts, so each count keeps its link to its action. Counts
    // of 3, 7 and 3 for actions 0, 1 and 2 give the order 1, 0, 2, as the stable sort leaves equal
    // counts in action order.
    std::array<std::size_t, 15> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t action = order[i];
        // The counts are in descending order, so the first zero means the rest are zero too. If no
        // action was counted, the text stays empty.
        if (counts[action] == 0) break;
        if (!text.empty()) text += "  \xC2\xB7  ";
        // The position in the array is used as the enum value, so the counts must be laid out in
        // the order of JovAction.
        text += std::string(jov::jov_action_label(static_cast<jov::JovAction>(action), is_turkish(language))) + " " +
                std::to_string(counts[action]);
    }
    return text;
}

}  // namespace quor::editor
