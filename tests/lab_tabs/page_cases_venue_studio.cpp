// The page cases of the venue labs: the stadium, crowd and character, ball and drills, camera and assists, tactics
// board, club catalogue, and tournaments and kits (see page_cases.h); a lab's case names the lab, presses and sets its
// page's controls through the probe and checks what follows.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/labs/audio_lab.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/camera_assist_lab.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/club_catalog_lab.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/labs/crowd_char_lab.h"
#include "editor/labs/stadium_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/v3_flags_lab.h"
#include "editor/labs/zavoni_bank_lab.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/audio_engine.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/project/football_workspace_path.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/motion/choreography_player.h"
#include "jov/rules/career/competition.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::press;
using lab::testing::row_page;
using lab::testing::table_rows;

/// The pick cell of a club row alone (its kit swatches carry the same "Home" as the pick button).
lab::LabPage club_pick_cell(const lab::PageTableRow& row) {
    lab::LabPage page;
    // back() needs a row with at least one item cell. Wrapping that cell as the page's only
    // section lets press search it like a whole page, with no other cell of the row in reach.
    page.sections.push_back(lab::PageSection{{}, {}, row.item_cells.back()});
    return page;
}

// The rows lambda asks for the page again on each call, so the counts follow the filters as they
// stand at that moment. The steps share one probe and build on each other: the apply's matchup
// text, for example, comes from the two picks made before it.
void club_catalog_picks_applies_launches_and_reloads(LabPageTest& t) {
    using Module = labs::ClubCatalogModule;
    // A reference into the lab's own tab state, so writing filters.search below changes the filter
    // directly, without going through the search field's callback.
    ClubCatalogTabState& filters = t.lab<Module>().tab;
    jov::VenueMatchPresetSnapshot& venue = t.features->jov_workspace.venue_preset;
    const auto rows = [&t] { return table_rows(t.page<Module>(), "##ClubCatalogTable"); };
    EXPECT_EQ(rows().size(), 8u);

    lab::testing::set_text(t.page<Module>(), "##ClubCatalogSearch", "sda");
    // An ASSERT, since rows()[0] below would read past an empty list.
    ASSERT_EQ(rows().size(), 1u);
    press(club_pick_cell(rows()[0]), "Away");
    EXPECT_EQ(venue.away_club, "Silverdale AFC");
    EXPECT_EQ(t.studio_status.text, "✓ Selected Away: Silverdale AFC (09:05:03)");
    press(club_pick_cell(rows()[0]), "Home");
    EXPECT_EQ(venue.home_club, "Silverdale AFC");
    // The away pick survives the home pick: one club may hold both sides, and the later match
    // texts then name it twice.
    EXPECT_EQ(venue.away_club, "Silverdale AFC");
    EXPECT_EQ(t.features->lab_home_squad.name, t.features->lab_away_squad.name);
    // The chosen sides' buttons are drawn in their colours.
    const auto* home = lab::testing::find_control<lab::PageButton>(club_pick_cell(rows()[0]), "Home");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->highlight.has_value());

    press(t.page<Module>(), "Avrupa Devleri");
    EXPECT_EQ(filters.league, "featured-eu");
    // League and search narrow the list together. The text is one that the league pressed next has
    // no club for, so the rows drop to none, and both filters must be undone before the count is
    // back at 8.
    filters.search = "Harrier";
    press(t.page<Module>(), "Marlow Süper Ligi");
    EXPECT_TRUE(rows().empty());  // another league's club only: no rows
    filters.search.clear();
    press(t.page<Module>(), "All");
    EXPECT_EQ(rows().size(), 8u);

    // Turned on beforehand so that the check for false shows the apply itself switching the live
    // view off.
    t.live_view = true;
    press(t.page<Module>(), "🏟 Apply to 3D Scene");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(t.live_view);
    ASSERT_EQ(t.matchups.size(), 1u);
    EXPECT_EQ(t.matchups[0], "Silverdale AFC vs Silverdale AFC");
    EXPECT_EQ(t.studio_status.text, "✓ Applied 3D kits: Silverdale AFC vs Silverdale AFC (09:05:03)");

    // Venue and team size are first set to values a launch must not keep. Without this, a launch
    // that left the preset alone could pass unnoticed.
    venue.venue = "turf-court";
    venue.team_size = 5;
    press(t.page<Module>(), "▶ Launch Live Match");
    EXPECT_EQ(venue.venue, "stadium");
    EXPECT_EQ(venue.team_size, 11u);
    EXPECT_EQ(t.venue_launches, 1);

    press(t.page<Module>(), "↻ Reload Catalog");
    EXPECT_EQ(t.studio_status.text, "✓ Club catalog loaded: 8 clubs (09:05:03)");
    // The count covers the whole case so far, so the picks, the apply and the launch must have
    // left no toast; the reload's is the first.
    ASSERT_EQ(t.toasts.size(), 1u);
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);

    // Over unsaved work away from a football venue the apply waits for the guard and says so.
    t.load_template(ProjectTemplate::OpenWorldCity);
    t.unsaved_work = true;
    press(t.page<Module>(), "🏟 Apply to 3D Scene");
    EXPECT_EQ(t.asked_loads, std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium});
    EXPECT_FALSE(t.studio_status.ok);
    EXPECT_EQ(t.studio_status.text, "Save or discard scene changes first (09:05:03)");
    // Still the one matchup from the first apply: the refused one must not dress the teams either.
    EXPECT_EQ(t.matchups.size(), 1u);
}

// The drag comes first because it selects starter 2, and the role button and the rating slider
// further down act on that selection. The formation press then replaces the dragged place, and the
// reset replaces the role.
void tactics_board_drags_presses_and_pushes(LabPageTest& t) {
    using Module = labs::TacticsBoardModule;
    Module& m = t.lab<Module>();
    const auto& lineup = t.features->jov_workspace.squad_lineup;
    // Held in a variable because the canvas found in it is used through the three frames of the
    // drag.
    const lab::LabPage first = t.page<Module>();
    ASSERT_EQ(lineup.starters.size(), 11u);  // the empty line-up was rebuilt before the first page
    const auto* board = lab::testing::find_control<lab::PageCanvas>(first, "##JovPitchCanvas");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->width, kBoardWidth);
    // Pressed on the third starter, dragged off the board to the right and below, let go there: the starter ends on
    // the pitch's edge, selected, and the drag is over.
    const lab::CanvasPlace at{Vec2{40.0f, 30.0f}, Vec2{kBoardWidth, kBoardHeight}};
    // The marker's point is worked out from the same origin the canvas is given, so the press
    // lands on it wherever the board is placed. The non-zero origin (40, 30) would expose a
    // handler that forgot to subtract it.
    const Vec2 marker = board_marker_point(at.origin, lineup.starters[2]);
    const Vec2 off{at.origin.x + kBoardWidth + 200.0f, at.origin.y + kBoardHeight + 90.0f};
    // Three frames of input: the press 3 units beside the marker's point, a move with only the
    // last flag still set, which keeps the drag going, and a frame with no flag set, which ends
    // it.
    board->use(at, lab::CanvasInput{Vec2{marker.x + 3.0f, marker.y}, true, true, true});
    board->use(at, lab::CanvasInput{off, false, false, true});
    board->use(at, lab::CanvasInput{off, false, false, false});
    EXPECT_EQ(m.tab.selected, 2);
    EXPECT_EQ(m.tab.dragged, -1);
    // The pointer ends 200 units right of the board and 90 below it, yet the starter is held to
    // 0.96 across and 0.94 down instead of following it.
    EXPECT_FLOAT_EQ(lineup.starters[2].x_norm, 0.96f);
    EXPECT_FLOAT_EQ(lineup.starters[2].y_norm, 0.94f);

    press(t.page<Module>(), "4-4-2");
    EXPECT_EQ(t.features->jov_workspace.tactics_v3.formation, "4-4-2");
    // The formation writes its own slot over the dragged place. The expected x comes from the same
    // slot table, as the first half of the pair, so the comparison can be exact.
    EXPECT_EQ(lineup.starters[2].x_norm, jov::SquadLineupSnapshot::formation_slots_norm("4-4-2")[2].first);
    EXPECT_EQ(t.studio_status.text, "✓ Formation updated: 4-4-2 (09:05:03)");
    press(t.page<Module>(), "FW");
    EXPECT_EQ(lineup.starters[2].role, "FW");
    lab::testing::set_slider(t.page<Module>(), "Player OVR", 61);
    EXPECT_EQ(lineup.starters[2].overall, 61u);
    press(t.page<Module>(), "↺ Reset");
    // The expected role is read from a line-up built afresh in 4-4-2, the formation pressed above,
    // so the "FW" set by hand has to be gone.
    EXPECT_EQ(lineup.starters[2].role,
              jov::SquadLineupSnapshot::from_club_squad(jov::ClubSquad::castelmar_5star(), "4-4-2").starters[2].role);
    EXPECT_EQ(t.studio_status.text, "✓ Tactics board reset (09:05:03)");

    press(t.page<Module>(), "✓ Push Live to QuorJOV (Sync →)");
    EXPECT_EQ(t.recorded.only_command().first, "apply_tactics_plan");
    EXPECT_TRUE(t.studio_status.ok);
    press(t.page<Module>(), "🏟 Apply Custom Shape to 3D Arena");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(t.features->tactics_sim.home_custom_active);
    // The formation, reset and push messages went to the status line alone; the apply's is the
    // only toast, with the same text as the status.
    ASSERT_EQ(t.toasts.size(), 1u);
    EXPECT_EQ(t.toasts[0], t.studio_status.text);
}

void camera_assist_frames_the_viewport_and_sets_the_gameplay_control(LabPageTest& t) {
    using Module = labs::CameraAssistModule;
    auto& w = t.features->jov_workspace;
    press(t.page<Module>(), "Career");
    EXPECT_EQ(w.camera_rig.mode, "manager-wide");
    // The snap loads the stadium from the empty scene and puts the viewport camera on the broadcast shot.
    const ViewportCamera before = t.viewport.camera;
    press(t.page<Module>(), "📷 Snap 3D Viewport Camera");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    // A reference to the live camera, while before is a copy taken ahead of the press; two
    // references would compare the camera with itself.
    const ViewportCamera& after = t.viewport.camera;
    // One changed value is enough, as the shot may happen to share a distance or an angle with the
    // starting camera.
    EXPECT_TRUE(after.distance != before.distance || after.yaw != before.yaw || after.pitch != before.pitch);
    // rfind with position 0 can match only at the start, so this is a prefix test. The tail holds
    // values the case doesn't pin, and the whole text is printed on failure.
    EXPECT_EQ(t.studio_status.text.rfind("✓ Framed 3D viewport camera: manager-wide (FOV ", 0), 0u) << t.studio_status.text;
    ASSERT_EQ(t.toasts.size(), 1u);
    // Live follow on: the frame loop moves the camera from here on.
    lab::testing::set_check(t.page<Module>(), "🎥 Live Follow 3D Viewport", true);
    EXPECT_TRUE(t.features->broadcast_camera_live_follow);
    // A tuning slider makes the rig custom; the mode combo picks by row.
    lab::testing::set_slider(t.page<Module>(), "Zoom", 4);
    EXPECT_EQ(w.camera_rig.zoom, 4);
    EXPECT_EQ(w.camera_rig.preset, "custom");
    lab::testing::pick(t.page<Module>(), "Camera Mode (13)", 0);
    // The expected key is looked up by the same row number, so reordering the mode list doesn't
    // break the case, while a combo that shows another order does.
    EXPECT_EQ(w.camera_rig.mode, jov::all_broadcast_camera_modes()[0].key);

    press(t.page<Module>(), "Full Manual Pro");
    EXPECT_EQ(w.gameplay_control.assist.shot, "manual");
    // The label is matched whole, including the part after "##", which tells this "Semi" from
    // those of the other assists. The pass assist must keep the "manual" set by the preset just
    // before.
    press(t.page<Module>(), "Semi##Shot Assist");
    EXPECT_EQ(w.gameplay_control.assist.shot, "semi");
    EXPECT_EQ(w.gameplay_control.assist.pass, "manual");
    press(t.page<Module>(), "5");
    EXPECT_EQ(w.gameplay_control.game_speed_gear, 5.0f);
    // The same press is stored in two places with different values: 5.0 in the gameplay control
    // and 4, one lower, in the studio bridge.
    EXPECT_EQ(w.studio_bridge.game_speed_gear, 4);
    // set_slider hands 150 on as it is, so the hold to 1.0 has to come from the slider's callback
    // or the code behind it.
    lab::testing::set_slider(t.page<Module>(), "Intensity", 150.0);
    EXPECT_EQ(w.gameplay_control.haptics.intensity, 1.0f);
    press(t.page<Module>(), "✓ Push Camera, Assist, Difficulty & Haptics to QuorJOV (Sync →)");
    // One push sends two commands, the camera rig before the gameplay control. The size is
    // asserted first because both entries are indexed below.
    ASSERT_EQ(t.recorded.commands.size(), 2u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_camera_rig");
    EXPECT_EQ(t.recorded.commands[1].first, "apply_gameplay_control");
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);
}

void ball_training_restyles_filters_drills_stages_and_syncs(LabPageTest& t) {
    using Module = labs::BallTrainingModule;
    Module& m = t.lab<Module>();
    const jov::BallTrainingWorkspaceSnapshot& group = t.features->jov_workspace.ball_training;
    press(t.page<Module>(), "Neon Night");
    EXPECT_EQ(group.ball_style, "neon");
    EXPECT_EQ(t.studio_status.text, "✓ Updated 32-panel 3D match ball: Neon Night (09:05:03)");
    // Picking a style reports on the status line only; the apply below raises the first toast. The
    // pick's message also shows the label, "Neon Night", where the apply's shows the stored id,
    // "neon".
    EXPECT_TRUE(t.toasts.empty());
    press(t.page<Module>(), "⚽ Apply to 3D Arena");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(t.studio_status.text, "✓ Rebuilt 32-panel ball in 3D WebGPU scene: neon (09:05:03)");
    EXPECT_EQ(t.toasts.size(), 1u);
    press(t.page<Module>(), "Set");
    EXPECT_EQ(m.tab.category, "setpieces");
    // Pressed on the list already narrowed to set pieces, so this also shows that the filter lets
    // the drill through. The label must match to the letter, with its two spaces and the bracketed
    // id.
    press(t.page<Module>(), "Penalties  [penalty]");
    EXPECT_EQ(group.training_scenario, "penalty");
    // The pick has to reach both the workspace group and the tab's own session.
    EXPECT_EQ(m.tab.session.scenario_id, "penalty");
    press(t.page<Module>(), "Standard Goal");
    EXPECT_EQ(group.street_goal_size, "standard");
    lab::testing::set_slider(t.page<Module>(), "Side Size (NvN)", 3);
    EXPECT_EQ(group.street_side_size, 3);
    // The slider's format carries the text for its value, so it is read from a page built after
    // the change: 3 becomes "3v3".
    EXPECT_EQ(lab::testing::find_control<lab::PageSlider>(t.page<Module>(), "Side Size (NvN)")->format, "3v3");
    press(t.page<Module>(), "🎯 Stage Drill in 3D Scene");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Staged 3D drill props: penalty (3 props · ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "✓ Push Ball Style, Training & Venue Profile to QuorJOV (Sync →)");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Synced Ball (neon) & Training (penalty) (rev ", 0), 0u) << t.studio_status.text;
    EXPECT_EQ(t.recorded.only_command().first, "apply_ball_style");
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);
}

void crowd_char_edits_the_tifo_scales_a_player_and_syncs(LabPageTest& t) {
    using Module = labs::CrowdCharModule;
    const auto& tifo = t.features->jov_workspace.crowd_tifo;
    const auto& look = t.features->jov_workspace.character_studio;
    // Typed into the stored code, sanitised at each edit: letters upper-cased, the hyphen gone, six at most.
    lab::testing::set_text(t.page<Module>(), "Stand Text", "abs-cab-cs");
    // "abs-cab-cs" without its two hyphens is ABSCABCS, eight letters, and the cut to six leaves
    // ABSCAB.
    EXPECT_EQ(tifo.banner_code, "ABSCAB");
    press(t.page<Module>(), "🎲 Randomize");
    // A fixed result is expected from the randomize button, so it must give the same look on each
    // run from this starting state. The sync text near the end shows the same style again.
    EXPECT_EQ(look.hair_style, "afro");
    // The empty scene has no player: reported, nothing scaled.
    press(t.page<Module>(), "👤 Apply to 3D Player");
    EXPECT_FALSE(t.studio_status.ok);
    EXPECT_EQ(t.studio_status.text, "✗ No player entity in scene");
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);
    press(t.page<Module>(), "🏟 Apply Tifo to 3D Stadium Crowd");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(t.studio_status.text.rfind("✓ Updated 3D stadium crowd tifo: ", 0), 0u) << t.studio_status.text;
    // The same press as the one that failed above. It succeeds now because the tifo apply has
    // loaded the stadium in between, so the order of the three presses matters.
    press(t.page<Module>(), "👤 Apply to 3D Player");
    EXPECT_TRUE(t.studio_status.ok);
    ASSERT_TRUE(t.features->appearance_entity.has_value());
    // 1.80 / 1.81 is about 0.9945. The tolerance of 0.0001 is far below the 0.0055 that separates
    // it from 1, so a player left at scale 1 fails the check.
    EXPECT_NEAR(t.document.scene.get(*t.features->appearance_entity)->transform.scale.y, 1.80f / 1.81f, 1e-4f);
    press(t.page<Module>(), "🎨 Pull Club Colors");
    // The pull replaces the typed ABSCAB, and the sync text below must show the new code.
    EXPECT_EQ(tifo.banner_code, "CAS");
    lab::testing::pick(t.page<Module>(), "Wave Mode", 0);
    EXPECT_EQ(tifo.wave_mode, crowd_wave_mode_id(static_cast<CrowdWaveMode>(0)));
    lab::testing::set_slider(t.page<Module>(), "Shirt #", 140);
    // 140 is held to 99, the highest number that fits two digits.
    EXPECT_EQ(look.shirt_number, 99u);

    press(t.page<Module>(), "✓ Push Tifo & Character Live to QuorJOV (Sync →)");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Synced Tifo [CAS] & Karakter (afro) eşitlendi (rev ", 0), 0u)
        << t.studio_status.text;
    // The count runs from the start of the case, so an edit or apply that sent a command of its
    // own would break it as well.
    EXPECT_EQ(t.recorded.commands.size(), 2u);

    // Over unsaved work away from the stadium the tifo waits for the guard.
    t.load_template(ProjectTemplate::OpenWorldCity);
    t.unsaved_work = true;
    press(t.page<Module>(), "🌊 360° Mexican Wave");
    // The whole list is compared, so exactly one load was asked for in this case; the stadium load
    // made earlier by the tifo apply went ahead without asking.
    EXPECT_EQ(t.asked_loads, std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium});
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity));
    EXPECT_FALSE(t.studio_status.ok);
}

void stadium_combos_buttons_and_nets(LabPageTest& t) {
    using Module = labs::StadiumModule;
    t.load_template(ProjectTemplate::FootballStadium);
    auto& env = t.features->jov_workspace.stadium_environment;
    // A new net weave rebuilds both nets at once.
    lab::testing::pick(t.page<Module>(), "Net Weave System", 3);
    EXPECT_EQ(env.goal_net_system, "hex");
    // The expected stiffness comes from applying the same preset to default parameters, so
    // retuning the weave needs no change here.
    ClothNetParams hex;
    apply_goal_net_system_preset(hex, "hex");
    EXPECT_EQ(t.features->away_goal_net.params().stiffness, hex.stiffness);
    lab::testing::set_slider(t.page<Module>(), "Net Tension", 1.5);
    EXPECT_FLOAT_EQ(env.net_tension, 1.5f);
    // The stiffness was read from the away net and the tension is read from the home net, so
    // between them the two checks touch both nets.
    EXPECT_EQ(t.features->home_goal_net.params().tension, 1.5f);
    // The weather waits for Apply All: the sky stays until then.
    const float sun = t.document.scene.environment.sun_intensity;
    lab::testing::pick(t.page<Module>(), "Weather", 5);
    EXPECT_EQ(env.weather, "snow-heavy");
    EXPECT_EQ(t.document.scene.environment.sun_intensity, sun);
    press(t.page<Module>(), "☀ Apply All to 3D WebGPU Scene");
    EXPECT_EQ(t.document.scene.environment.fog_density, 0.0058f);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (", 0), 0u);
    EXPECT_EQ(t.toasts.back(), t.studio_status.text);

    press(t.page<Module>(), "⚽ Fire Test Shot (Ripple 3D Net)");
    // The case steps no frames here, so the press itself has to set the net moving, and the calm
    // press below has to bring it to rest at once.
    EXPECT_FALSE(t.features->away_goal_net.at_rest());
    EXPECT_EQ(t.studio_status.text.rfind("✓ Test shot rippled 3D East goal net (broadcast/hex · ", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "⏹ Calm Nets");
    EXPECT_TRUE(t.features->away_goal_net.at_rest());
    press(t.page<Module>(), "Derby Rain");
    // The whole environment is compared, so the preset must also replace the hex weave, the 1.5
    // tension and the snow chosen above.
    EXPECT_EQ(env, jov::StadiumEnvironmentSnapshot::preset_by_name("derby_rain"));
    EXPECT_EQ(t.studio_status.text, "✓ Applied stadium preset: Derby Rain (09:05:03)");
    EXPECT_TRUE(t.studio_status.ok);

    press(t.page<Module>(), "✓ Push Live to QuorJOV (Sync →)");
    EXPECT_EQ(t.recorded.only_command().first, "apply_stadium_environment");
    press(t.page<Module>(), "▶ Launch Match with This Stadium");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    // The expected route is built by the same function from the same state: this checks that the
    // launch opens that route, not how the route is spelled.
    EXPECT_EQ(t.recorded.routes[0], stadium_match_route(*t.features));

    // Away from a venue over unsaved work the bake waits for the guard.
    t.load_template(ProjectTemplate::OpenWorldCity);
    t.unsaved_work = true;
    press(t.page<Module>(), "🎨 Bake & Upload 3D Pitch PBR");
    EXPECT_EQ(t.asked_loads, std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium});
    EXPECT_EQ(t.studio_status.text, "Save or discard scene changes first (09:05:03)");
}

void competition_kit_formats_kits_draws_simulations_and_the_hub(LabPageTest& t) {
    using Module = labs::CompetitionKitModule;
    using lab::testing::find_control;
    using lab::testing::find_item;
    using lab::testing::page_lines;
    using lab::testing::pick;
    jov::CompetitionKitWorkspaceSnapshot& group = t.features->jov_workspace.competition_kit;
    jov::CompetitionDirector& director = t.features->shared->competition_director;
    // With no clubs in the catalogue, the page still has to fill the director's teams, which the
    // loop checks for each row.
    t.features->jov_club_catalog.clubs.clear();

    // Each format text in both languages: the page builds the competition when the director holds none, with the
    // count buttons its format text allows; the bracket region holds the standings table only for a league.
    struct Row {
        const char* format;
        bool turkish;
        std::vector<std::string> counts;
    };
    const Row rows[] = {{"league", false, {"8", "16"}},         {"league", true, {"8", "16"}},
                        {"cup", false, {"4", "8", "16", "32"}}, {"cup", true, {"4", "8", "16", "32"}},
                        {"nations", false, {}},                 {"nations", true, {}},
                        {"knockout", false, {}},                {"nations-cup", true, {}}};
    for (const Row& row : rows) {
        // Names the row in any failure inside the loop, for example "cup tr".
        SCOPED_TRACE(std::string(row.format) + (row.turkish ? " tr" : " en"));
        t.language = language_of(row.turkish);
        group.format = row.format;
        // Emptied on each turn because the page builds a competition only when the director holds
        // none; otherwise a row would be checked against the one before it.
        director = jov::CompetitionDirector{};
        const lab::LabPage page = t.page<Module>();
        EXPECT_FALSE(director.teams.empty());
        EXPECT_NE(find_item(page, "Seed"), nullptr);  // the same word in both languages
        for (const char* count : {"4", "8", "16", "32"}) {
            // The four counts are each tested both ways: a listed one must be on the page and an
            // unlisted one must not. For the nations and knockout rows, with empty lists, none may
            // appear.
            const bool wanted = std::find(row.counts.begin(), row.counts.end(), count) != row.counts.end();
            EXPECT_EQ(find_item(page, count) != nullptr, wanted) << count;
        }
        EXPECT_NE(find_item(page, row.turkish ? "⚽ Sıradaki Maçı Oyna" : "⚽ Play Next Fixture"), nullptr);
        // Goes by the format the director really built, not by the row's text, so the table and
        // the competition have to agree.
        EXPECT_EQ(find_item(page, "LeagueStandingsTbl") != nullptr, director.format == jov::CompetitionFormat::League);
    }
    // The loop ends in Turkish on a nations cup, so the language and the league are set again
    // before the English labels and the standings below are used.
    t.language = Language::English;
    group.format = "league";
    press_competition_format(*t.features, "league");
    const std::vector<lab::PageTableRow> standings = table_rows(t.page<Module>(), "LeagueStandingsTbl");
    ASSERT_EQ(standings.size(), 8u);
    EXPECT_EQ(standings[0].cells.size(), 7u);
    EXPECT_EQ(standings[0].cells[0], "1");
    // The extra parentheses keep the macro from splitting the colour at its commas.
    EXPECT_EQ(standings[0].colours.back(), (lab::LabColour{0.36f, 0.96f, 0.68f, 1.0f}));

    // The edited side switches, and a preset, the pattern combo and a colour editor write that side only.
    CompetitionKitTabState& tab = t.lab<Module>().tab;
    // A copy, so that the check after the preset compares the home side with its old value.
    const std::string home_before = group.home_shirt_hex;
    press(t.page<Module>(), "Edit Away");
    EXPECT_TRUE(tab.edit_away);
    const JovKitPreset& first = all_jov_kit_presets()[0];
    press(t.page<Module>(), first.label_en);
    EXPECT_EQ(group.away_shirt_hex, format_kit_hex(first.shirt_hex));
    EXPECT_EQ(group.home_shirt_hex, home_before);
    pick(t.page<Module>(), "Kit Pattern (14)", 12);
    EXPECT_EQ(group.away_pattern, 12);
    {
        // The page stays in a variable while the colour control found in it is used; its change
        // callback is then called directly with the new colour.
        const lab::LabPage page = t.page<Module>();
        if (const auto* socks = find_control<lab::PageColour>(page, "Socks")) socks->change({1.0f, 0.0f, 0.5f});
    }
    // 1.0 gives ff and 0 gives 00; 0.5 of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(group.away_socks_hex, "#ff0080");
    press(t.page<Module>(), "Edit Home");
    EXPECT_FALSE(tab.edit_away);

    // The engine's buttons reach the group, the director and the studio's status line.
    press(t.page<Module>(), "Knockout Cup");
    EXPECT_EQ(group.format, "cup");
    EXPECT_EQ(group.competition_label, "JOV KUPASI");
    EXPECT_EQ(director.format, jov::CompetitionFormat::Cup);
    press(t.page<Module>(), "16");
    EXPECT_EQ(director.teams.size(), 16u);
    const std::uint32_t seed = group.seed;
    press(t.page<Module>(), "New Draw");
    EXPECT_EQ(group.seed, seed + 1);
    // A knockout of 16 teams takes 8 + 4 + 2 + 1 = 15 matches, one fewer than the teams.
    EXPECT_EQ(t.studio_status.text, "✓ Drew new tournament bracket (15 fixtures · 09:05:03)");
    EXPECT_TRUE(t.studio_status.ok);
    lab::testing::set_number(t.page<Module>(), "Seed", 0);  // held to 1, the competition kept
    EXPECT_EQ(group.seed, 1u);
    // The field changes the stored seed only; the director keeps the seed of the last draw.
    EXPECT_EQ(director.seed, seed + 1);
    // Set to something other than 0 first, so the check below shows the generator resetting it.
    group.away_pattern = 7;
    press(t.page<Module>(), "Gen 3rd Kit");
    EXPECT_EQ(group.away_pattern, 0);
    EXPECT_EQ(t.studio_status.text, "✓ Generated alternate 3rd kit (09:05:03)");
    press(t.page<Module>(), "▶ Sim 1 Match");
    EXPECT_EQ(director.completed_fixture_count(), 1u);
    press(t.page<Module>(), "⏭ Sim Round");
    // The first round has 8 matches and one was just simulated, so finishing the round plays the
    // other 7.
    EXPECT_EQ(t.studio_status.text, "✓ Simulated round (7 matches · 09:05:03)");

    // The next fixture goes to the venue preset and the studio's launch; the hub and the kit push reach the link.
    press(t.page<Module>(), "⚽ Play Next Fixture");
    EXPECT_EQ(t.venue_launches, 1);
    EXPECT_EQ(t.features->jov_workspace.venue_preset.venue, "stadium");
    press(t.page<Module>(), "🚀 Open QuorJOV Competition Hub");
    EXPECT_EQ(t.recorded.only_command(), (std::pair<std::string, std::string>{"open_competition_mode",
                                                                               "{\"format\":\"cup\",\"teamCount\":16}"}));
    EXPECT_EQ(t.recorded.routes, (std::vector<std::string>{"index.html#menu?scene=cup&step=setup"}));
    EXPECT_EQ(t.studio_status.text, "✓ Opened QuorJOV competition route: index.html#menu?scene=cup&step=setup (09:05:03)");
    // Clears the hub's command, so that only_command below looks at the kit push alone.
    t.recorded = RecordedLink{};
    press(t.page<Module>(), "↗ Sync Kits Live to QuorJOV");
    EXPECT_EQ(t.recorded.only_command(), (std::pair<std::string, std::string>{"apply_kit_design", kit_design_payload(group)}));
    EXPECT_EQ(t.studio_status.text, "✓ Pushed kit design to QuorJOV workspace (09:05:03)");
    press(t.page<Module>(), "🏆 Sim To Champion");
    ASSERT_FALSE(director.champion_team_id.empty());
    EXPECT_EQ(find_item(t.page<Module>(), "⚽ Play Next Fixture"), nullptr);  // nothing left to play
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    // 15/15 counts the fixtures of the 16-team cup. The winner's name is looked up through the
    // director, so the case doesn't depend on who wins.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "🏆 CHAMPION: " + director.find_team(director.champion_team_id)->name +
                                                        " (15/15)"),
              lines.end());

    // The dress loads the stadium from the empty scene and shows it; over unsaved work it waits for the guard.
    t.load(ProjectTemplate::OpenWorldCity);
    t.live_view = true;
    press(t.page<Module>(), "👕 Dress 3D Squad (WebGPU PBR)");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(t.live_view);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Uploaded 14-pattern PBR kits to GPU (", 0), 0u) << t.studio_status.text;
    t.load(ProjectTemplate::OpenWorldCity);
    t.unsaved_work = true;
    // The count is taken before the press, so the check isolates this press from the loads made
    // earlier in the case.
    const int loads = t.template_loads;
    press(t.page<Module>(), "👕 Dress 3D Squad (WebGPU PBR)");
    EXPECT_EQ(t.template_loads, loads);
    EXPECT_EQ(t.asked_loads, (std::vector<ProjectTemplate>{ProjectTemplate::FootballStadium}));
    EXPECT_FALSE(t.studio_status.ok);
}

// The functions above are local to this file and are reached only through this table, so a new
// case needs an entry here to run. The text beside each names the steps it covers.
constexpr PageCase kVenueStudioCases[] = {
    {"ball and drills: style, apply, drill filter and pick, venue, stage and sync",
     ball_training_restyles_filters_drills_stages_and_syncs},
    {"camera and assists: context, snap, live follow, tuning, assists, gears, haptics and push",
     camera_assist_frames_the_viewport_and_sets_the_gameplay_control},
    {"club catalog: picks, league filter, apply, launch, reload and the guard",
     club_catalog_picks_applies_launches_and_reloads},
    {"stadium: combos, nets, apply all, test shot, calm, preset, push, launch and the guard",
     stadium_combos_buttons_and_nets},
    {"tactics board: a drag off the board, formations, roles, rating, reset, push and apply",
     tactics_board_drags_presses_and_pushes},
    {"crowd and character: stand text, randomize, crowd, player, pull, combos, sync and the guard",
     crowd_char_edits_the_tifo_scales_a_player_and_syncs},
    {"tournaments and kits: formats and counts, kit sides and presets, draw, seed, simulations, next fixture, hub, "
     "push, dress and the guard",
     competition_kit_formats_kits_draws_simulations_and_the_hub},
};

}  // namespace

// The span points at a constant array that lasts for the whole program, so the caller may keep it.
std::span<const PageCase> venue_studio_page_cases() { return kVenueStudioCases; }

}  // namespace quor::editor::testing
