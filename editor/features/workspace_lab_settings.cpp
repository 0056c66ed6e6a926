/*
 * Carries the lab records of a document workspace into the directors that run the labs, driven by
 * a table with one row per record. A row copies its record into the working records, runs the
 * director's preset if it has one, copies the listed fields and then applies the lab's own rules,
 * so later steps win over earlier ones. Each listed field also yields a probe that can change the
 * record value and tell whether the director holds it. The table is built once, on first use, and
 * both public functions read that one copy.
 */
#include "editor/features/workspace_lab_settings.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

namespace quor::editor {

namespace {

using jov::JovProjectWorkspace;

/// How a record value becomes its configuration value.
enum class Conv {
    Same,                 ///< the same value (32-bit floats widened, nothing rounded)
    CentimetresToMetres,  ///< divided by 100
    PercentToOne,         ///< divided by 100
    AtLeastZero,          ///< negative values become 0
};

// Converts a record value to the type of the field it feeds. The copy and the check of a field
// both go through here, which is what lets the check compare with plain equality.
template <class To, class From>
To convert(const From& value, Conv conv) {
    // Strings and bools pass through and `conv` is ignored for them; the constexpr branch also
    // keeps the arithmetic below from being compiled for a string.
    if constexpr (std::is_same_v<From, std::string> || std::is_same_v<From, bool>) {
        return value;
    } else {
        // Numbers travel as double, which holds every 32-bit integer and float exactly, so
        // Conv::Same loses nothing for those on the way in.
        double v = static_cast<double>(value);
        if (conv == Conv::CentimetresToMetres || conv == Conv::PercentToOne) v /= 100.0;
        if (conv == Conv::AtLeastZero) v = std::max(v, 0.0);
        // Casting to an integer field drops the fraction toward zero, so a scaled value keeps its
        // decimals only if the field it feeds is a floating-point one: 250 cm is 2.5 in a float
        // but 2 in an int.
        return static_cast<To>(v);
    }
}

/// Moves a record value away from the one it holds (for the table's probes).
template <class T>
void nudge(T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Appending always gives a different string, also from an empty one, which becomes "-x".
        value += "-x";
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else {
        // The sum of a narrow integer type is computed as int, hence the cast back. An 8-bit
        // unsigned 254 becomes 257 and wraps to 1, which still differs from 254.
        value = static_cast<T>(value + 3);
    }
}

/// One record field and the configuration field it feeds, on a director of type D.
template <class R, class D>
struct Field {
    // The label the field's probe carries. It is a view, not a copy, so it must refer to text that
    // outlives the table; the rows below pass string literals.
    std::string_view name;
    // Writes the converted record value into the director and leaves the record alone.
    std::function<void(const R&, D&)> copy;
    // Changes the record only, so the director keeps its old value until the row is applied again.
    std::function<void(R&)> perturb;
    // Converts the record value afresh and compares it with what the director holds now, so it
    // also notices when a later field or rule has overwritten the copy.
    std::function<bool(const R&, const D&)> reached;
};

/// A record field into a field of the director's `config`.
template <class R, class D, class A, class C, class B>
Field<R, D> cfg(std::string_view name, A R::*from, B C::*to, Conv conv = Conv::Same) {
    // B is deduced from the target member, so the conversion aims at the configuration's own type.
    // The closures capture the member pointers and `conv` by value and therefore stay usable after
    // this function returns.
    return Field<R, D>{name, [=](const R& r, D& d) { d.config.*to = convert<B>(r.*from, conv); },
                       [=](R& r) { nudge(r.*from); },
                       [=](const R& r, const D& d) { return d.config.*to == convert<B>(r.*from, conv); }};
}

/// A record field into a member of the director itself.
template <class R, class D, class A, class B>
Field<R, D> own(std::string_view name, A R::*from, B D::*to, Conv conv = Conv::Same) {
    // The same three closures as in cfg, but the target is reached without going through `config`.
    return Field<R, D>{name, [=](const R& r, D& d) { d.*to = convert<B>(r.*from, conv); },
                       [=](R& r) { nudge(r.*from); },
                       [=](const R& r, const D& d) { return d.*to == convert<B>(r.*from, conv); }};
}

// The director comes first here and the record second, the reverse of Field::copy and of a lab's
// own rules.
template <class R, class D>
using Preset = std::function<void(D&, const R&)>;

/// The usual preset step: the director's `apply_preset` with the record's preset id.
template <class R, class D>
Preset<R, D> preset_id() {
    // Whatever apply_preset returns is dropped: the row goes on to copy its fields whether or not
    // the director took the id.
    return [](D& d, const R& r) { (void)d.apply_preset(r.preset_id); };
}

/// One row: the record, its director, the preset step (may be empty), the listed fields in order, then the
/// lab's own rules (may be empty).
template <class R, class Base, class D>
WorkspaceLabRow lab(std::string_view group, R Base::*record, D FootballDirectors::*director,
                    std::type_identity_t<Preset<R, D>> preset, std::type_identity_t<std::vector<Field<R, D>>> fields,
                    std::type_identity_t<std::function<void(const R&, D&)>> after = {}) {
    // The type_identity_t parameters take no part in template deduction. Base and D come from the
    // two member pointers alone, which lets callers pass a braced field list or a bare lambda for
    // the rest.
    WorkspaceLabRow row;
    row.group = group;
    // Captures by value, so the row owns its preset, field list and rules and can be kept in the
    // static table after the arguments are gone.
    row.apply = [=](const JovProjectWorkspace& document, JovProjectWorkspace& records, FootballDirectors& directors) {
        // Comes first because everything after it reads the working record, not the document. The
        // member pointer may belong to a base class of the workspace, such as CareerLabWorkspaces,
        // and still applies to the whole workspace.
        records.*record = document.*record;
        const R& r = records.*record;
        D& d = directors.*director;
        // Runs before the fields so that the record's own values win over what the preset sets.
        // The test is needed because calling an empty std::function throws.
        if (preset) preset(d, r);
        // List order matters when two entries write the same target: the later one stays.
        for (const Field<R, D>& f : fields) f.copy(r, d);
        // Last, so a lab's own rule can override both the preset and the copied fields.
        if (after) after(r, d);
    };
    // Only listed fields get probes. What a lab's own rules write has none, so a row with an empty
    // list, such as "tacticsPlanV3", offers nothing to probe.
    for (const Field<R, D>& f : fields) {
        // The field is captured by value in both closures; a captured reference would dangle once
        // the loop and its list are gone.
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.name, [record, f](JovProjectWorkspace& w) { f.perturb(w.*record); },
            [record, director, f](const JovProjectWorkspace& w, const FootballDirectors& ds) {
                return f.reached(w.*record, ds.*director);
            }});
    }
    return row;
}

/// A corner mascot is live exactly when its id begins with "live-".
bool is_live_mascot(const std::string& id) { return id.rfind("live-", 0) == 0; }

// Builds the table in the order the rows are applied. Each block scopes its own aliases for the
// record, director and configuration types, so the same short names can be reused. To add a lab,
// add a block that names its record, its director, the preset step and the fields.
std::vector<WorkspaceLabRow> build_rows() {
    using namespace quor::jov;
    using FD = FootballDirectors;
    std::vector<WorkspaceLabRow> rows;

    // --- career wave --------------------------------------------------------------------------------------
    {
        using R = StadiumArchitectWorkspaceSnapshot;
        using D = StadiumArchitectDirector;
        // Only the budget is a listed field, so only it has a probe: a record budget of -200
        // reaches the director as 0, and the probe expects that 0. The build's values sit one
        // level deeper, in `state`, where neither cfg nor own can point, so the rule sets them.
        rows.push_back(lab<R>("stadiumArchitect", &CareerLabWorkspaces::stadium_architect, &FD::stadium_architect_director,
                              Preset<R, D>{}, {own<R, D>("budget", &R::budget, &D::budget, Conv::AtLeastZero)},
                              [](const R& r, D& d) {
                                  d.state.seat_capacity = r.seat_capacity;
                                  d.state.seat_paint_hex = r.seat_color_hex;
                                  d.state.line_visibility = r.line_quality;
                                  // The order must match the indexes of state.mascots and the
                                  // order corner_mascots uses for the same build, or mascots would
                                  // change corners. Pointers avoid copying the strings.
                                  const std::string* ids[4] = {&r.mascot_nw, &r.mascot_ne, &r.mascot_sw, &r.mascot_se};
                                  for (std::size_t i = 0; i < 4; ++i) {
                                      d.state.mascots[i].mascot_id = *ids[i];
                                      // Set together with the id on each pass, so a corner that
                                      // changes from a "live-" id to another one stops being live.
                                      d.state.mascots[i].live = is_live_mascot(*ids[i]);
                                  }
                              }));
    }
    {
        using R = TacticsPlanV3Schema5Snapshot;
        using D = TacticalPlanV3Director;
        // This director's preset call has another name, so the step is written out instead of
        // using preset_id. The team instructions follow as a rule because they are set by key
        // through a method, not through a member a Field could point to.
        rows.push_back(lab<R>("tacticsPlanV3", &CareerLabWorkspaces::tactics_plan_v3, &FD::tactical_plan_v3_director,
                              Preset<R, D>{[](D& d, const R& r) { d.apply_tactical_preset(r.preset_id); }}, {},
                              [](const R& r, D& d) {
                                  d.set_team_instruction("tempo", r.tempo);
                                  d.set_team_instruction("lineHeight", r.line_height);
                                  d.set_team_instruction("pressingIntensity", r.pressing_intensity);
                                  d.set_team_instruction("passingDirectness", r.passing_directness);
                                  // The flag is handed over as a word, unlike the values above,
                                  // which go in as the record holds them.
                                  d.set_team_instruction("offsideTrap", r.offside_trap ? "on" : "off");
                              }));
    }
    {
        using R = ManagerDisciplineWorkspaceSnapshot;
        using D = MatchManagerDisciplineDirector;
        // With neither preset nor fields, the rule is the whole row. It writes the id in both
        // cases, so clearing the flag also clears a lock left by an earlier pass.
        rows.push_back(lab<R>("managerDiscipline", &CareerLabWorkspaces::manager_discipline,
                              &FD::match_manager_discipline_director, Preset<R, D>{}, {},
                              [](const R& r, D& d) { d.owner_locked_player_id = r.owner_sub_locked ? "p10" : ""; }));
    }
    {
        using R = SetPieceProbeWorkspaceSnapshot;
        using D = SetPieceKickProbeDirector;
        // The record's `kind` serves as the preset id, and the three listed values then replace
        // the preset's. For the side, only the exact text "away" turns attacks_positive_x off;
        // "home" or any other text leaves it true.
        rows.push_back(lab<R>("setPieceProbe", &CareerLabWorkspaces::set_piece_probe, &FD::set_piece_kick_probe_director,
                              Preset<R, D>{[](D& d, const R& r) { (void)d.apply_preset(r.kind); }},
                              {cfg<R, D>("wallCount", &R::wall_count, &SetPieceBallisticConfig::wall_count),
                               cfg<R, D>("launchSpeedMps", &R::launch_speed_mps, &SetPieceBallisticConfig::launch_speed_mps),
                               cfg<R, D>("sidespinRadS", &R::sidespin_rad_s, &SetPieceBallisticConfig::sidespin_rad_s)},
                              [](const R& r, D& d) { d.config.attacks_positive_x = r.side != "away"; }));
    }

    // --- recent wave --------------------------------------------------------------------------------------
    {
        using R = FacilityMindFocusWorkspaceSnapshot;
        using D = FacilityMindBusinessFocusDirector;
        using C = FacilityMindBusinessFocusConfig;
        // The names differ on the two sides here: the record's preview_hour feeds facility_hour.
        // The probe is labelled after the record's field.
        rows.push_back(lab<R>("facilityMindFocus", &RecentLabWorkspaces::facility_mind_focus,
                              &FD::facility_mind_business_focus_director, preset_id<R, D>(),
                              {cfg<R, D>("previewHour", &R::preview_hour, &C::facility_hour),
                               cfg<R, D>("petLoyalty", &R::pet_loyalty, &C::pet_loyalty),
                               cfg<R, D>("businessId", &R::business_id, &C::business_id),
                               cfg<R, D>("focusDirection", &R::focus_direction, &C::focus_direction)}));
    }
    {
        using R = MatchBroadcastOffsideWorkspaceSnapshot;
        using D = MatchBroadcastOffsideTurfDirector;
        using C = MatchBroadcastOffsideTurfConfig;
        // The record keeps the offside margin in centimetres and the configuration in metres, so
        // 12 becomes 0.12. Leaving out the conversion would still compile and give a margin a
        // hundred times too large.
        rows.push_back(lab<R>("matchBroadcastOffside", &RecentLabWorkspaces::match_broadcast_offside,
                              &FD::match_broadcast_offside_turf_director, preset_id<R, D>(),
                              {cfg<R, D>("stationId", &R::station_id, &C::station_id),
                               cfg<R, D>("replayAngle", &R::replay_angle, &C::replay_angle),
                               cfg<R, D>("offsideMarginCm", &R::offside_margin_cm, &C::offside_margin_m,
                                         Conv::CentimetresToMetres),
                               cfg<R, D>("offsideBodyPart", &R::offside_body_part, &C::body_part),
                               cfg<R, D>("commentaryCue", &R::commentary_cue, &C::commentary_cue)}));
    }
    {
        using R = CareerOpsStaffTicketWorkspaceSnapshot;
        using D = CareerOpsStaffTicketSessionDirector;
        using C = CareerOpsStaffTicketSessionConfig;
        rows.push_back(lab<R>("careerOpsStaffTicket", &RecentLabWorkspaces::career_ops_staff_ticket,
                              &FD::career_ops_staff_ticket_session_director, preset_id<R, D>(),
                              {cfg<R, D>("devFocus", &R::dev_focus, &C::dev_focus),
                               cfg<R, D>("ticketPrice", &R::ticket_price, &C::ticket_price),
                               cfg<R, D>("negotiationRound", &R::negotiation_round, &C::negotiation_round),
                               cfg<R, D>("trainingFocus", &R::training_focus, &C::training_focus)}));
    }

    // --- wave 100 -----------------------------------------------------------------------------------------
    {
        using R = MindManagerTacticalWorkspaceSnapshot;
        using D = MindManagerTacticalAdapterDirector;
        using C = MindManagerTacticalAdapterConfig;
        // player_stat99 goes into player_stat without rescaling: 80 arrives as 80.
        rows.push_back(lab<R>("mindManagerTactical", &W100LabWorkspaces::mind_manager_tactical,
                              &FD::mind_manager_tactical_adapter_director, preset_id<R, D>(),
                              {cfg<R, D>("signal_name", &R::signal_name, &C::signal_name),
                               cfg<R, D>("player_stat99", &R::player_stat99, &C::player_stat),
                               cfg<R, D>("source_schema", &R::source_schema, &C::source_schema),
                               cfg<R, D>("plan_revision", &R::plan_revision, &C::plan_revision),
                               cfg<R, D>("formation_id", &R::formation_id, &C::formation_id)}));
    }
    {
        using R = TrainingTeamAiFlWorkspaceSnapshot;
        using D = TrainingTeamAiFlReplayDirector;
        using C = TrainingTeamAiFlConfig;
        // The record's player_model feeds two configuration fields: its own copy and, through the
        // hand-written "player_model (rig)" entry, the skeleton. That entry cannot use nudge:
        // "jov" would become "jov-x", which still selects "jov_player", so the change would not
        // show. Its perturb switches between "fullbody" and "jov" instead, which always changes
        // the skeleton.
        rows.push_back(lab<R>(
            "trainingTeamAiFl", &W100LabWorkspaces::training_team_ai_fl, &FD::training_team_ai_fl_replay_director,
            preset_id<R, D>(),
            {cfg<R, D>("station_id", &R::station_id, &C::station_id), cfg<R, D>("role", &R::role, &C::role),
             cfg<R, D>("player_model", &R::player_model, &C::player_model),
             Field<R, D>{"player_model (rig)",
                         [](const R& r, D& d) { d.config.player_skeleton = r.player_model == "fullbody" ? "player" : "jov_player"; },
                         [](R& r) { r.player_model = r.player_model == "fullbody" ? "jov" : "fullbody"; },
                         [](const R& r, const D& d) {
                             // Repeats the choice made in the entry's copy, "player" for
                             // "fullbody" and "jov_player" for any other model; the two must be
                             // changed together or the probe reports a mismatch.
                             return d.config.player_skeleton == (r.player_model == "fullbody" ? "player" : "jov_player");
                         }},
             cfg<R, D>("authority_locked", &R::authority_locked, &C::authority_locked),
             cfg<R, D>("shot_input_buffer_ms", &R::shot_input_buffer_ms, &C::shot_input_buffer_ms),
             cfg<R, D>("zavoni_kicks_version", &R::zavoni_kicks_version, &C::zavoni_kicks_version),
             cfg<R, D>("full_sprint_touch_scale", &R::full_sprint_touch_scale, &C::full_sprint_touch_scale),
             cfg<R, D>("defence_jockey_gap_m", &R::defence_jockey_gap_m, &C::defence_jockey_gap_m),
             cfg<R, D>("forced_shot_type", &R::forced_shot_type, &C::forced_shot_type),
             cfg<R, D>("tracking_replay_active", &R::tracking_replay_active, &C::tracking_replay_active),
             cfg<R, D>("saved_replay_slots", &R::saved_replay_slots, &C::saved_replay_slots),
             cfg<R, D>("crowd_spectators", &R::crowd_spectators, &C::crowd_spectators)}));
    }
    {
        using R = GfxAnimTacticalAudioWorkspaceSnapshot;
        using D = GraphicsAnimTacticalAudioDirector;
        using C = GfxAnimTacticalAudioConfig;
        // Several record fields carry a prefix their targets lack, so pair them by meaning when
        // editing: anim_clip_key feeds clip_key, tac_target_role feeds target_role, and
        // anim_degrees feeds joint_offset_deg.
        rows.push_back(lab<R>("gfxAnimTacticalAudio", &W100LabWorkspaces::gfx_anim_tactical_audio,
                              &FD::graphics_anim_tactical_audio_director, preset_id<R, D>(),
                              {cfg<R, D>("gfx_profile", &R::gfx_profile, &C::profile_id),
                               cfg<R, D>("render_style", &R::render_style, &C::render_style),
                               cfg<R, D>("color_style", &R::color_style, &C::color_style),
                               cfg<R, D>("shadow_map_size", &R::shadow_map_size, &C::shadow_map_size),
                               cfg<R, D>("anim_clip_key", &R::anim_clip_key, &C::clip_key),
                               cfg<R, D>("anim_scope_id", &R::anim_scope_id, &C::scope_id),
                               cfg<R, D>("anim_joint_id", &R::anim_joint_id, &C::joint_id),
                               cfg<R, D>("anim_degrees", &R::anim_degrees, &C::joint_offset_deg),
                               cfg<R, D>("tac_target_role", &R::tac_target_role, &C::target_role),
                               cfg<R, D>("tac_press_trigger_mask", &R::tac_press_trigger_mask, &C::press_trigger_mask),
                               cfg<R, D>("announcer_lang", &R::announcer_lang, &C::language),
                               cfg<R, D>("announcer_priority", &R::announcer_priority, &C::priority),
                               cfg<R, D>("var_cancel_active", &R::var_cancel_active, &C::var_cancel_active)}));
    }
    {
        using R = CareerDevSimStaffWorkspaceSnapshot;
        using D = CareerDevSimStaffDirector;
        using C = CareerDevSimStaffConfig;
        // staff_pay_period feeds pay_period; the other fields have the same name on both sides.
        rows.push_back(lab<R>("careerDevSimStaff", &W100LabWorkspaces::career_dev_sim_staff,
                              &FD::career_dev_sim_staff_director, preset_id<R, D>(),
                              {cfg<R, D>("dev_focus", &R::dev_focus, &C::dev_focus),
                               cfg<R, D>("dev_intensity", &R::dev_intensity, &C::dev_intensity),
                               cfg<R, D>("player_age", &R::player_age, &C::player_age),
                               cfg<R, D>("uncoached_days", &R::uncoached_days, &C::uncoached_days),
                               cfg<R, D>("tactical_identity", &R::tactical_identity, &C::tactical_identity),
                               cfg<R, D>("staff_role_id", &R::staff_role_id, &C::staff_role_id),
                               cfg<R, D>("staff_pay_period", &R::staff_pay_period, &C::pay_period),
                               cfg<R, D>("staff_quality", &R::staff_quality, &C::staff_quality)}));
    }
    {
        using R = SoundStadiumMudPetWorkspaceSnapshot;
        using D = SoundStadiumMudPetDirector;
        using C = SoundStadiumMudPetConfig;
        // Flags, texts and numbers share one list because convert picks its path from each field's
        // type.
        rows.push_back(lab<R>("soundStadiumMudPet", &W100LabWorkspaces::sound_stadium_mud_pet,
                              &FD::sound_stadium_mud_pet_director, preset_id<R, D>(),
                              {cfg<R, D>("runtime_muted", &R::runtime_muted, &C::runtime_muted),
                               cfg<R, D>("announcer_ducked", &R::announcer_ducked, &C::announcer_ducked),
                               cfg<R, D>("crowd_intensity", &R::crowd_intensity, &C::crowd_intensity),
                               cfg<R, D>("club_code", &R::club_code, &C::club_code),
                               cfg<R, D>("mud_intensity", &R::mud_intensity, &C::mud_intensity),
                               cfg<R, D>("pet_species", &R::pet_species, &C::pet_species),
                               cfg<R, D>("pet_adopted", &R::pet_adopted, &C::pet_adopted),
                               cfg<R, D>("pet_loyalty", &R::pet_loyalty, &C::pet_loyalty),
                               cfg<R, D>("pet_morale_bonus", &R::pet_morale_bonus, &C::pet_morale_bonus),
                               cfg<R, D>("pet_wander_radius_m", &R::pet_wander_radius_m, &C::pet_wander_radius_m)}));
    }
    {
        using R = CrowdCharNetGlobeWorkspaceSnapshot;
        using D = CrowdCharNetGlobeDirector;
        using C = CrowdCharNetGlobeConfig;
        // No rule follows the fields, so after this row the listed values stand exactly as the
        // record gave them, and any other configuration value is left as the preset step had it.
        rows.push_back(lab<R>("crowdCharNetGlobe", &W100LabWorkspaces::crowd_char_net_globe,
                              &FD::crowd_char_net_globe_director, preset_id<R, D>(),
                              {cfg<R, D>("crowd_style", &R::crowd_style, &C::crowd_style),
                               cfg<R, D>("ad_boards_hd", &R::ad_boards_hd, &C::ad_boards_hd),
                               cfg<R, D>("club_code", &R::club_code, &C::club_code),
                               cfg<R, D>("slogan_variant", &R::slogan_variant, &C::slogan_variant),
                               cfg<R, D>("shirt_number", &R::shirt_number, &C::shirt_number),
                               cfg<R, D>("custom_hair_mask_version", &R::custom_hair_mask_version,
                                         &C::custom_hair_mask_version),
                               cfg<R, D>("goal_architecture", &R::goal_architecture, &C::goal_architecture),
                               cfg<R, D>("net_weave", &R::net_weave, &C::net_weave),
                               cfg<R, D>("country_key", &R::country_key, &C::country_key),
                               cfg<R, D>("using_photo_texture", &R::using_photo_texture, &C::using_photo_texture),
                               cfg<R, D>("target_lat_deg", &R::target_lat_deg, &C::target_lat_deg),
                               cfg<R, D>("target_lon_deg", &R::target_lon_deg, &C::target_lon_deg)}));
    }

    // --- wave 107 -----------------------------------------------------------------------------------------
    {
        using R = DevtoolsDiagAnimEditorWorkspaceSnapshot;
        using D = DevtoolsDiagAnimEditorDirector;
        using C = DevtoolsDiagAnimEditorConfig;
        // The record holds a percentage and the configuration a factor: 150 becomes 1.5 and 100
        // becomes 1.
        rows.push_back(lab<R>("devtoolsDiagAnimEditor", &W107LabWorkspaces::devtools_diag_anim_editor,
                              &FD::devtools_diag_anim_editor_director, preset_id<R, D>(),
                              {cfg<R, D>("editor_playback_speed_pct", &R::editor_playback_speed_pct, &C::playback_speed,
                                         Conv::PercentToOne)}));
    }
    return rows;
}

}  // namespace

// The static local is built on the first call, once even if several threads arrive together, and
// lives until the program ends. The returned span is a view of it, so callers can keep it without
// owning anything.
std::span<const WorkspaceLabRow> workspace_lab_rows() {
    static const std::vector<WorkspaceLabRow> rows = build_rows();
    return rows;
}

// Applies the rows in table order. Each row names a record and a director no other row uses. Only
// the records named in the table are copied into `records`; its other groups stay as they were.
void apply_workspace_labs(const JovProjectWorkspace& document, JovProjectWorkspace& records,
                          FootballDirectors& directors) {
    for (const WorkspaceLabRow& row : workspace_lab_rows()) row.apply(document, records, directors);
}

}  // namespace quor::editor
