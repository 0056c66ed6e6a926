// The development and GPU budget tab (sub-tab 24): on the left the career's player development lab (a player of the
// development squad picked, training focus and intensity, the club's training ground and gym, wellbeing and the
// estimated daily rate, a 14-day camp, a 90-minute win or loss, and the player's workload concern resolved); on the
// right the studio's GPU budget tool (the renderer's level-of-detail bias and a render budget audit of the scene with
// its grade). Both go to the web game with one push, "apply_player_development"; "open_training_screen" opens the
// career training or development screen. It reports on the studio's shared status line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/development_budget_lab.h"
#include "editor/labs/lab_kit.h"
#include "engine/core/math.h"
#include "engine/render/render_budget.h"
#include "engine/render/render_settings.h"
#include "jov/rules/career/player_development.h"

namespace quor {
class Scene;
struct AssetRegistry;
struct ViewportCamera;
}  // namespace quor

namespace quor::jov {
class ClubManagementDirector;
struct PlayerDevelopmentWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// What the tab acts on: the development director, the club's staff (read), the group and the renderer's settings.
struct DevelopmentLab {
    jov::PlayerDevelopmentDirector& dev;
    const jov::ClubManagementDirector& club;
    jov::PlayerDevelopmentWorkspaceSnapshot& snapshot;
    RenderSettings& render;
};

/// The scene the audit measures, from the studio camera, and where the audit's result is kept.
struct RenderBudgetTarget {
    const Scene& scene;
    const AssetRegistry& assets;
    const ViewportCamera& camera;
    DVec3 origin;
    std::optional<RenderBudgetReport>& last;
};

/// What the club's staff gives the lab, read every frame.
struct DevelopmentClubInputs {
    double development_bonus = 0.0;  ///< "playerDevelopment"
    double recovery_bonus = 0.0;     ///< "injuryRecovery"
    int development_coaches = 0;     ///< hired "individual-development-coach"
};
DevelopmentClubInputs development_club_inputs(const jov::ClubManagementDirector& club);
/// The coach profile: the individual development coach when one is hired, else the head coach; rating 78,
/// multiplier 1.06, the group's temperament, 0.74 and 78.
jov::DevCoachProfile development_coach_profile(int development_coaches, std::string_view temperament);
/// The rate estimate input of a player with the group's facilities, the bonus and the coach.
jov::DailyDevelopmentRateInput development_rate_input(const jov::SquadDevelopmentSlot& slot,
                                                      const jov::PlayerDevelopmentWorkspaceSnapshot& snapshot,
                                                      double development_bonus, const jov::DevCoachProfile& coach);

/// The selection held to the squad: 0..size − 1 (0 for an empty squad).
std::int32_t held_development_selection(std::int32_t selection, std::size_t squad_size);

/// "1. Player Development & Sports Science (d days · +b OVR)".
std::string development_header(const jov::PlayerDevelopmentDirector& dev, Language lang);
/// A player button's label "Name [75/89]##DevPl0": the name shortened (never inside a UTF-8 character) so that the
/// whole label stays within 63 bytes and its id suffix is never cut.
std::string development_player_button_label(const jov::SquadDevelopmentSlot& slot, std::size_t index);
/// "Name · OVR 75 / 89 (Development) · Last Stat: dribbling".
std::string development_player_line(const jov::SquadDevelopmentSlot& slot, Language lang);
/// The progress bar's overlay "46.0% (+1.23/g · ~44 d)"; a negative day count shows as 0.
std::string development_rate_overlay(double progress, const jov::DailyDevelopmentRate& rate, Language lang);
/// "Fitness: 81 · Sharp: 78 · Fatigue: 20 | Conf: 72 · Stress: 26 · Loyalty: 70".
std::string development_wellbeing_line(const jov::SquadDevelopmentSlot& slot, Language lang);

/// A focus button (0..3): the player's focus and the group's id.
void press_development_focus(const DevelopmentLab& lab, std::size_t player, int focus);
/// An intensity button (0..3): the player's intensity and the group's id.
void press_development_intensity(const DevelopmentLab& lab, std::size_t player, int intensity);

/// "+14 Days Training Camp": the whole squad advanced 14 days with the group's facilities, the coach and the club's
/// bonuses; "✓ Simulated +14d camp · Breakthroughs: n (time)".
lab::LabStatus run_development_camp(const DevelopmentLab& lab, Language lang);
/// "Match Win (90')" or "Match Loss (90')" on the player; "✓ Applied 90' Win deltas (time)".
lab::LabStatus apply_development_match(const DevelopmentLab& lab, std::size_t player, jov::MatchOutcomeKind outcome,
                                       Language lang);
/// A concern button: the director's outcome reported; Reject with the ok flag clear.
lab::LabStatus resolve_development_concern(const DevelopmentLab& lab, std::size_t player,
                                           jov::ConcernActionKind action, Language lang);

/// The LOD bias slider moved: the group takes the renderer's bias.
void store_render_lod_bias(const DevelopmentLab& lab);
/// The audit's aspect: width / height, 16/9 while the height is 0.
float render_budget_aspect(std::uint32_t width, std::uint32_t height);
/// The audit: the scene measured with the renderer's bias and viewport aspect, the result kept in place of the last
/// one; ok unless the grade is 'C'; "✓ Render Budget [S]: d draws · t tris · c culled · s LOD saved (time)".
lab::LabStatus audit_render_budget_3d(const RenderBudgetTarget& target, const RenderSettings& render, Language lang);
/// The three lines of a kept audit: the grade line in the grade's colour, the visibility line (no colour: plain)
/// and the LOD line (dim).
struct RenderBudgetLine {
    std::string text;
    std::optional<lab::LabColour> colour;
    bool dim = false;
};
std::vector<RenderBudgetLine> render_budget_lines(const RenderBudgetReport& report, Language lang);

/// The push payload of the development group: its seven keys.
std::string player_development_payload(const jov::PlayerDevelopmentWorkspaceSnapshot& snapshot);
/// Push: the renderer's bias into the group, the workspace saved, "apply_player_development" queued whatever the
/// save did; "✓ Pushed development & LOD live (rev n · time)" or "✗ Workspace write failed".
lab::LabStatus push_player_development(const DevelopmentLab& lab, const lab::LabLiveLink& link,
                                       const std::function<std::uint32_t()>& revision, Language lang);
/// A screen button ("training" or "development"): the group's target screen, the workspace saved (its result unused),
/// "open_training_screen" queued with the screen, the group's route shown; "✓ Opened Career Training: route (time)"
/// / "✓ Opened Development: …".
lab::LabStatus open_training_screen(const DevelopmentLab& lab, const lab::LabLiveLink& link, std::string_view screen,
                                    Language lang);

}  // namespace quor::editor
