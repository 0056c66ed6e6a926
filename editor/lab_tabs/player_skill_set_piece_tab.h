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
#include "editor/labs/player_skill_set_piece_lab.h"
#include "jov/rules/tactics/player_skill_set_piece_config.h"
#include "jov/rules/tactics/player_stats.h"
#include "jov/rules/tactics/playstyle_profile.h"

namespace quor::jov {
class PlayerSkillSetPieceDirector;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct SkillSetPieceLab {
    jov::PlayerSkillSetPieceDirector& director;
    jov::PlayerSkillSetPieceGroupRecord& record;
};

/// The preset buttons' ids, in button order.
inline constexpr const auto& kSkillPresetIds = jov::kPlayerSkillPresetIds;
/// The routine combo's ids, in order.
inline constexpr const auto& kSkillRoutineIds = jov::kPlayerSetPieceRoutines;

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

/// The payload of "apply_player_skill_setpiece": the group record's twelve values as the group writes them.
std::string skill_setpiece_payload(const jov::PlayerSkillSetPieceGroupRecord& record);

/// Preset button of the row; a row past the buttons does nothing.
void press_skill_preset(const SkillSetPieceLab& lab, SkillSetPieceTabState& tab, std::size_t row, Language lang);
/// A stat slider moved: the four edited stats are held to their rows' 40..99 and the group record follows
/// (lab::copy_config: the config whole, the shown values evaluated afresh).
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
