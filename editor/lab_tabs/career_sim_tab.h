// The career league simulator tab (sub-tab 25): the five-division season of the career simulator with its league
// table filled matchday by matchday, a quick derby between the venue's two clubs from their tactical identities
// (the home side with the club staff's bonuses) with its match report, and the buttons that push the career
// simulation settings to the web game and open its league table or fixtures. It reports on the studio's shared
// status line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/lab_kit.h"

namespace quor::jov {
class CareerMatchSimDirector;
class ClubManagementDirector;
struct CareerSimWorkspaceSnapshot;
struct SimulatedCareerMatchReport;
struct TeamStrengthInput;
struct VenueMatchPresetSnapshot;
enum class CareerTacticalIdentity : std::uint8_t;
}  // namespace quor::jov

namespace quor::editor {

/// What the tab acts on: the season simulator, the club's staff (read), the workspace group, the venue's two club
/// names (read) and the broadcast banner the derby writes.
struct CareerSimLab {
    jov::CareerMatchSimDirector& sim;
    const jov::ClubManagementDirector& club;
    jov::CareerSimWorkspaceSnapshot& snapshot;
    const jov::VenueMatchPresetSnapshot& venue;
    std::string& banner;
};

/// The division's name in the language; a level outside 1..5 names the nearest division.
std::string career_division_name(int level, Language lang);
/// "1. Career Division Simulator (5 Leagues) (JOV Elite League · MD 3)".
std::string career_sim_title(const jov::CareerMatchSimDirector& sim, Language lang);
/// The identity of a text id; any other text is balanced.
jov::CareerTacticalIdentity career_identity_of(std::string_view id);
/// An identity button's label "High Pressing##HId2": the label in the language, the picker's id prefix and the
/// identity's value.
std::string career_identity_button_label(jov::CareerTacticalIdentity identity, std::string_view prefix, Language lang);
/// One league-table row: position, club, played, "won/drawn/lost", goal difference with its sign, points.
std::vector<std::string> career_standing_cells(const jov::CareerMatchSimDirector& sim, std::size_t row);

/// A division button: the group's level, a new season of that division with the group's seed, matchday 0;
/// "✓ Reset division: <name> (time)".
lab::LabStatus press_career_division(const CareerSimLab& lab, int level, Language lang);
/// One matchday: "✓ Simulated MD n (k matches · r receipts · time)".
lab::LabStatus sim_career_matchday(const CareerSimLab& lab, Language lang);
/// Five matchdays: "✓ Simulated +5 matchdays (k matches · time)".
lab::LabStatus sim_career_five_matchdays(const CareerSimLab& lab, Language lang);
/// A new season of the group's division: "✓ Reset standings (time)".
lab::LabStatus reset_career_season(const CareerSimLab& lab, Language lang);

/// A derby side: the eight base ratings 74, 74, 73, 75, 71, 76, 74, 77, every other number 0, the identity of the
/// text.
jov::TeamStrengthInput career_derby_input(std::string_view identity);
/// The banner of a derby: "Home 2-1 Away (xG 1.63)", the home xG cut to its first four characters.
std::string career_derby_banner(const jov::SimulatedCareerMatchReport& report);
/// The derby: both sides from the group's identities, the home side with the staff's defending and attacking
/// bonuses, played in the group's division under the venue's club names; the banner written; "✓ Derby sim: …" in at
/// most 179 bytes (never cut inside a UTF-8 character).
lab::LabStatus run_career_derby(const CareerSimLab& lab, Language lang);

/// The newest report's lines: the score, the possession / shots / passes line, the tackles / corners / fouls /
/// receipts line (dim) and, with an injury, the injury line; each coloured, dim or plain.
struct CareerReportLine {
    std::string text;
    std::optional<lab::LabColour> colour;
    bool dim = false;
};
std::vector<CareerReportLine> career_report_lines(const jov::SimulatedCareerMatchReport& report,
                                                  std::size_t receipts, Language lang);

/// The command a push sends and its payload: the group's identities, division, matchday, seed and target screen.
inline constexpr std::string_view kCareerSimCommand = "apply_career_sim";
std::string career_sim_payload(const jov::CareerSimWorkspaceSnapshot& snapshot);
/// Push: the workspace saved, the command queued whatever the save did; "✓ Pushed career sim live (rev n · time)"
/// or "✗ Workspace write failed".
lab::LabStatus push_career_sim(const CareerSimLab& lab, const lab::LabLiveLink& link,
                               const std::function<std::uint32_t()>& revision, Language lang);
/// League table ("league-table") or fixtures ("fixtures"): the group's target screen, the workspace saved, the open
/// command queued, the screen's route shown; "✓ Opened League Table: route (time)" / "✓ Opened Fixtures: …".
lab::LabStatus open_career_screen(const CareerSimLab& lab, const lab::LabLiveLink& link, std::string_view screen,
                                  Language lang);

}  // namespace quor::editor
