/*
 * Turns three kinds of button press into changes of the studio: a club match-up, a sky and a
 * staged set piece. Each takes a raw index and brings it into range before using it. The sky and
 * the set piece first write the workspace snapshot, then have the stage or the match take it up,
 * so the snapshot and what is shown agree.
 */
#include "editor/operations/modular_lab_operations.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/club_matchup.h"
#include "editor/rules/workspace_appliers.h"
#include "jov/lab/lab_squads.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"

namespace quor::editor {

void apply_lab_matchup(EditorState& state, std::size_t index, const RendererLink* renderer) {
    const jov::ClubSquad home = jov::ClubSquad::castelmar_5star();
    // Index 0 picks the first opponent and any other value the second, so 5 acts as 1.
    const jov::ClubSquad away = index == 0 ? jov::ClubSquad::lowmere_1star() : jov::ClubSquad::fc_corvana_5star();
    apply_jov_club_matchup(state, home, away, renderer);
}

void set_lab_sky(EditorState& state, std::size_t index, const RendererLink* renderer) {
    // An index past the table takes its last row: 9 becomes 3, the rain, whose empty time leaves
    // the time of day alone.
    const LabSky& sky = kLabSkies[std::min(index, std::size(kLabSkies) - 1)];
    jov::StadiumEnvironmentSnapshot& env = state.features.jov_workspace.stadium_environment;
    if (!sky.time_of_day.empty()) env.time_of_day = std::string(sky.time_of_day);
    env.weather = std::string(sky.weather);
    apply_stadium_environment_3d(football_stage(state), renderer, true);
    apply_broadcast_atmosphere_to_studio(state.features, state.document, state.viewport);
}

void stage_lab_set_piece(EditorState& state, int choice) {
    struct Row {
        const char* kind;
        jov::JovSetPieceKind staged;
    };
    static constexpr std::array<Row, 3> kRows = {Row{"free_kick", jov::JovSetPieceKind::FreeKick},
                                                 {"corner_left", jov::JovSetPieceKind::Corner},
                                                 {"penalty", jov::JovSetPieceKind::Penalty}};
    // Clamped while still signed: -1 becomes 0, where casting first would give a huge index.
    const Row& row = kRows[static_cast<std::size_t>(std::clamp(choice, 0, 2))];
    state.features.jov_workspace.set_piece_scenario = jov::SetPieceScenarioSnapshot::preset_for_kind(row.kind, true);
    state.launch_jov_set_piece(row.staged, true);
}

}  // namespace quor::editor
