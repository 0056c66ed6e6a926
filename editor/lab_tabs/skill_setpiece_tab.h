// The skill profile and set-piece takers lab tab: four of one player's canonical stats and the active set-piece
// routine of the player skill director, the overall rating, six-category radar, dribble profile, play-style intent,
// special abilities and the routine's ordered takers; the radar and taker beacons staged in the stadium, its
// workspace group and the "apply_player_skill_setpiece" command. Column frame of the page kit.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/skill_setpiece_lab.h"
#include "jov/rules/tactics/player_stats.h"
#include "jov/rules/tactics/playstyle_profile.h"

namespace quor::jov {
class PlayerSkillSetPieceDirector;
struct PlayerSkillSetPieceWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct SkillSetPieceLab {
    jov::PlayerSkillSetPieceDirector& director;
    jov::PlayerSkillSetPieceWorkspaceSnapshot& snapshot;
};

/// The preset buttons' ids, in button order.
inline constexpr std::array<std::string_view, 4> kSkillPresetIds = {"elite-striker", "tiki-taka-mid", "stopper-cb",
                                                                    "sweeper-gk"};
/// The routine combo's ids, in order.
inline constexpr std::array<std::string_view, 6> kSkillRoutineIds = {
    "corner-left-attack", "corner-right-attack", "free-kick-near", "free-kick-long", "penalty", "throw-in"};
/// The edited stats stay within these bounds.
inline constexpr int kSkillStatMin = 40;
inline constexpr int kSkillStatMax = 99;

/// What one draw shows, evaluated once at its start.
struct SkillSetPieceEvaluation {
    jov::SkillCategoryRadar radar;
    jov::PlayerDribbleProfile dribble;
    jov::PlayStyleIntent6 intent;
    std::vector<std::string> abilities;
    std::vector<std::string> takers;
};
SkillSetPieceEvaluation evaluate_skill_setpiece(const jov::PlayerSkillSetPieceDirector& director);

/// The summary (one text in both languages): overall, role and position, the radar and the touch-length scale.
std::string skill_setpiece_summary(const jov::PlayerSkillSetPieceDirector& director, const SkillSetPieceEvaluation& e);
/// "Mastery … · TouchLen …x · SprintOpen …x · Carry …x".
std::string skill_mastery_line(const jov::PlayerDribbleProfile& dribble);
/// The top two special abilities: "-" for none, the first alone for one.
std::string skill_abilities_line(std::span<const std::string> abilities);
/// The six intent values in the director's order.
std::string skill_intent_line(const jov::PlayStyleIntent6& intent);
/// "Taker Priority: a > b > c", "-" for no takers.
std::string skill_takers_line(std::span<const std::string> takers, Language lang);
/// The fixed control-radius, penalty run-up and goal-confirm rules.
std::string skill_rules_line();

/// Copies the player, the four stats, the touch-length scale, the routine and its first taker into the group.
void copy_skill_setpiece(const SkillSetPieceLab& lab);
/// The payload of "apply_player_skill_setpiece" from the group.
std::string skill_setpiece_payload(const jov::PlayerSkillSetPieceWorkspaceSnapshot& snapshot);

/// Preset button of the row; a row past the buttons does nothing.
void press_skill_preset(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, std::size_t row, Language lang);
/// A stat slider moved: the four edited stats are held to 40..99 and the group follows.
void change_skill_stats(const SkillSetPieceLab& lab);
/// Routine combo: routine `row` of the six; other rows change nothing.
void choose_skill_routine(const SkillSetPieceLab& lab, std::size_t row);
/// Stage button: the skill radar and taker beacons; returns how many entities were placed.
std::size_t stage_skill_setpiece(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, lab::LabStageTarget& target,
                                 Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps skill_setpiece_steps(const SkillSetPieceLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the stats and mastery section (the four stat
/// sliders, the mastery and abilities lines) and the intent and takers section (the intent line, the routine combo,
/// the takers and rules lines), the lines from one evaluation made as the page is built.
lab::LabPage skill_setpiece_page(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
