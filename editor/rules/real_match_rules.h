// The outside match engine controls' rules: the simulator's options, the start sequence with its checks, the end
// report of a run, the running block's line, diagnostic and action summary, and the status line's stamp. No UI
// toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor::jov {
struct JovRealMatchOptions;
struct JovPoseApplyStats;
}  // namespace quor::jov

namespace quor::editor {

struct FootballFeatures;
struct ProjectSession;
struct StudioDocument;
struct RealMatchRun;

enum class RealMatchText : std::uint8_t {
    Title, Subtitle, Running, Stop, Starting, RigMismatch, RigFix, Posed, NoPoses, NoState, NoStateFix, Seed, SeedTip,
    Length, Start, NoPlayers, NotFound, BridgeFailed, StartFailed, Stopped, SafetyLimit, Unexpected, FullTime,
};
std::string_view real_match_text(RealMatchText key, Language language);

/// The port the studio's receiver listens on when the controls open it.
inline constexpr std::uint16_t kRealMatchPort = 20270;
/// Match frames after which a stream without poses or referee state is said to carry none.
inline constexpr std::uint64_t kRealMatchHintFrames = 25;

/// The wall clock as "HH:MM:SS" in local time.
std::string local_time_of_day();
/// The status line: the message, "  ·  " and the time of day; no log, no toast.
void set_real_match_status(RealMatchRun& run, bool ok, std::string message, std::string_view time_of_day);
/// The simulator's options for a run: 50 Hz, the minutes as seconds, no frame limit, the seed (negative as 0),
/// difficulty 0.8, formations 0 and 1, skeleton poses on.
jov::JovRealMatchOptions real_match_options(const RealMatchRun& run, const std::filesystem::path& sim, std::uint16_t port);
/// The start button: needs players in the scene and the simulator on disk, opens the receiver when it is closed,
/// starts the child and takes the receiver's counts; the status line then names the program that runs. False with
/// the reason in the status line.
bool start_real_match(FootballFeatures& features, StudioDocument& document, ProjectSession& session, Language language, std::string_view time_of_day);
/// The user's Stop: marks the run stopped and ends the child.
void stop_real_match(FootballFeatures& features);
/// Once a started run's child has ended: writes its end report (stopped, safety limit, unexpected end, full time)
/// and returns true; false while it runs or when no run waits for its report.
bool report_real_match_end(FootballFeatures& features, Language language, bool running, std::string_view time_of_day);

/// Match frames and skeleton poses received since the run started.
std::uint64_t real_match_frames(const FootballFeatures& features);
std::uint64_t real_match_poses(const FootballFeatures& features);
/// "● Match engine running — <frames> frames · <home>–<away> · MM:SS".
std::string real_match_running_line(const FootballFeatures& features, Language language, std::uint64_t frames);

/// The one diagnostic the running block shows.
enum class RealMatchDiagnostic : std::uint8_t { WaitingForFirstFrame, RigMismatch, Posed, NoPoses, None };
RealMatchDiagnostic real_match_diagnostic(std::uint64_t frames, std::uint64_t poses, const jov::JovPoseApplyStats& pose);
/// The most frequent actions, highest first (equal counts in action order), at most four, up to the first zero:
/// "<label> <count>" joined by "  ·  ".
std::string real_match_action_summary(const std::array<std::uint16_t, 15>& counts, Language language);

}  // namespace quor::editor
