// The labs' modules and directors the window tests drive, reached through the studio's set of registered labs: the
// one test file that reads every lab's type.
#include "tests/studio/studio_window_kit.h"

#include "editor/editor_state.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/club_economy_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/media_press_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "editor/labs/street_match_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"

namespace quor::editor::window_test {

// Gives the window tests typed access to the labs' modules and directors held in the studio's
// state. Both templates forward to the registered set and return references into it, so a test
// reads and changes the very objects the studio draws with. Their bodies stand in this one source
// file, so a test in another file can link only against the types instantiated at the end. A test
// that needs a further type has to have it added there, or the link fails.
template <class M>
M& lab_module(EditorState& s) {
    // The set must already exist in the state; the pointer is followed without a check.
    return s.labs->get<M>();
}

template <class D>
D& lab_director(EditorState& s) {
    return s.labs->director<D>();
}

// The type argument is not written out: the compiler deduces M from the return type of each line.
template labs::BallTrainingModule& lab_module(EditorState& s);
template labs::ChoreoModule& lab_module(EditorState& s);
template labs::ClubBuilderModule& lab_module(EditorState& s);
template labs::ClubEconomyModule& lab_module(EditorState& s);
template labs::CoachCoverageModule& lab_module(EditorState& s);
template labs::MediaPressModule& lab_module(EditorState& s);
template labs::PadTraceRealismModule& lab_module(EditorState& s);
template labs::PlayStyleAdapterModule& lab_module(EditorState& s);
template labs::PlayerMotorPerfModule& lab_module(EditorState& s);
template labs::PlayerSkillSetPieceModule& lab_module(EditorState& s);
template labs::SetPieceProbeModule& lab_module(EditorState& s);
template labs::StreetMatchModule& lab_module(EditorState& s);
template labs::TacticsBoardModule& lab_module(EditorState& s);
template labs::TacticsV3Module& lab_module(EditorState& s);
template labs::WasmFfiGpfTelemetryModule& lab_module(EditorState& s);

// Directors are listed by their own type, apart from the module of the same lab, because the two
// lookups are separate templates.
template jov::CoachCoverageExplainDirector& lab_director(EditorState& s);
template jov::PadTraceRealismAuthorityDirector& lab_director(EditorState& s);
template jov::PlayerMotorBallPerfDirector& lab_director(EditorState& s);
template jov::PlayerPlayStyleAdapterDirector& lab_director(EditorState& s);
template jov::PlayerSkillSetPieceDirector& lab_director(EditorState& s);
template jov::SetPieceKickProbeDirector& lab_director(EditorState& s);
template jov::WasmFfiGpfTelemetryDirector& lab_director(EditorState& s);

}  // namespace quor::editor::window_test
