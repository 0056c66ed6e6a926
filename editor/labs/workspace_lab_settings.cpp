#include "editor/labs/workspace_lab_settings.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "editor/features/shared_directors.h"
#include "editor/labs/registered_labs.h"
#include "jov/rules/match_ai/match_lab_catalogue.h"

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

template <class To, class From>
To convert(const From& value, Conv conv) {
    if constexpr (std::is_same_v<From, std::string> || std::is_same_v<From, bool>) {
        return value;
    } else {
        double v = static_cast<double>(value);
        if (conv == Conv::CentimetresToMetres || conv == Conv::PercentToOne) v /= 100.0;
        if (conv == Conv::AtLeastZero) v = std::max(v, 0.0);
        return static_cast<To>(v);
    }
}

/// Moves a record value away from the one it holds (for the table's probes).
template <class T>
void nudge(T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value += "-x";
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else {
        value = static_cast<T>(value + 3);
    }
}

/// One record field and the configuration field it feeds, on a director of type D.
template <class R, class D>
struct Field {
    std::string_view name;
    std::function<void(const R&, D&)> copy;
    std::function<void(R&)> perturb;
    std::function<bool(const R&, const D&)> reached;
};

/// A record field into a field of the director's `config`.
template <class R, class D, class A, class C, class B>
Field<R, D> cfg(std::string_view name, A R::*from, B C::*to, Conv conv = Conv::Same) {
    return Field<R, D>{name, [=](const R& r, D& d) { d.config.*to = convert<B>(r.*from, conv); },
                       [=](R& r) { nudge(r.*from); },
                       [=](const R& r, const D& d) { return d.config.*to == convert<B>(r.*from, conv); }};
}

/// A record field into a member of the director itself.
template <class R, class D, class A, class B>
Field<R, D> own(std::string_view name, A R::*from, B D::*to, Conv conv = Conv::Same) {
    return Field<R, D>{name, [=](const R& r, D& d) { d.*to = convert<B>(r.*from, conv); },
                       [=](R& r) { nudge(r.*from); },
                       [=](const R& r, const D& d) { return d.*to == convert<B>(r.*from, conv); }};
}

/// A record field into any field of the director, reached through `target` (a generic lambda that returns a
/// reference to it, const or not).
template <class R, class D, class A, class Get>
Field<R, D> to(std::string_view name, A R::*from, Get target, Conv conv = Conv::Same) {
    using B = std::remove_cvref_t<decltype(target(std::declval<D&>()))>;
    return Field<R, D>{name, [=](const R& r, D& d) { target(d) = convert<B>(r.*from, conv); },
                       [=](R& r) { nudge(r.*from); },
                       [=](const R& r, const D& d) { return target(d) == convert<B>(r.*from, conv); }};
}

template <class R, class D>
using Preset = std::function<void(D&, const R&)>;

/// The usual preset step: the director's `apply_preset` with the record's preset id.
template <class R, class D>
Preset<R, D> preset_id() {
    return [](D& d, const R& r) { (void)d.apply_preset(r.preset_id); };
}

/// Where a row's director lives: the named member of a shared director, or (null, `registered<D>`) the
/// registered director of type D, held by its lab's module.
template <class D>
using DirectorMember = D SharedDirectors::*;
template <class D>
constexpr DirectorMember<D> registered = nullptr;

template <class D, class Labs, class Shared>
auto& director_of(Labs& labs, Shared& shared, DirectorMember<D> member) {
    if constexpr (kIsRegisteredDirector<D>)
        return labs.template director<D>();
    else
        return shared.*member;
}

/// One row: the record, its director, the preset step (may be empty), the listed fields in order, then the
/// lab's own rules (may be empty).
template <class R, class Base, class D>
WorkspaceLabRow lab(std::string_view group, R Base::*record, DirectorMember<D> director,
                    std::type_identity_t<Preset<R, D>> preset, std::type_identity_t<std::vector<Field<R, D>>> fields,
                    std::type_identity_t<std::function<void(const R&, D&)>> after = {}) {
    WorkspaceLabRow row;
    row.group = group;
    row.apply = [=](const JovProjectWorkspace& document, JovProjectWorkspace& records, LabSet& labs,
                    SharedDirectors& shared) {
        records.*record = document.*record;
        const R& r = records.*record;
        D& d = director_of<D>(labs, shared, director);
        if (preset) preset(d, r);
        for (const Field<R, D>& f : fields) f.copy(r, d);
        if (after) after(r, d);
    };
    for (const Field<R, D>& f : fields) {
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.name, [record, f](JovProjectWorkspace& w) { f.perturb(w.*record); },
            [record, director, f](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
                return f.reached(w.*record, director_of<D>(labs, shared, director));
            }});
    }
    return row;
}

/// A field moved away from the value it holds (for the probes of a config-held lab).
void nudge_value(jov::FieldValue value) {
    std::visit(
        [](auto field) {
            if constexpr (!std::is_same_v<decltype(field), std::monostate>) nudge(*field);
        },
        value);
}

/// A lab whose workspace group record is its director's config: the pull applies the record's preset, then the
/// config takes every row of its field table that the pull takes back (no field list here); the push copies the
/// config into the record whole.
template <class D, class Base>
WorkspaceLabRow config_lab(std::string_view group, typename D::ConfigType Base::*record,
                           DirectorMember<D> director = registered<D>) {
    using C = typename D::ConfigType;
    WorkspaceLabRow row;
    row.group = group;
    row.apply = [=](const JovProjectWorkspace& document, JovProjectWorkspace& records, LabSet& labs,
                    SharedDirectors& shared) {
        records.*record = document.*record;
        const C& r = records.*record;
        D& d = director_of<D>(labs, shared, director);
        if (const std::string* preset = jov::group_preset(D::kConfigFields, r)) (void)d.apply_preset(*preset);
        jov::take_group_fields(D::kConfigFields, r, d.config);
    };
    row.capture = [=](const LabSet& labs, const SharedDirectors& shared, JovProjectWorkspace& records) {
        records.*record = director_of<D>(labs, shared, director).config;
    };
    for (const jov::Field<C>& f : D::kConfigFields) {
        if (!jov::taken_back(f)) continue;
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.group.key, [record, f](JovProjectWorkspace& w) { nudge_value(jov::field_value(f, w.*record)); },
            [record, director, f](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
                C& config = const_cast<C&>(director_of<D>(labs, shared, director).config);
                return jov::equal_values(jov::field_value(f, config), jov::field_value(f, const_cast<C&>(w.*record)));
            }});
    }
    return row;
}

/// A lab whose workspace group record holds its director's config and the values the lab shows beside it
/// (jov::ConfigAndShown): the pull applies the config's preset and takes the config's rows as `config_lab` does
/// (the shown values are never taken back); the push copies the config and the values the director shows now.
template <class D, class Base>
WorkspaceLabRow config_lab(std::string_view group,
                           jov::ConfigAndShown<typename D::ConfigType, typename D::ShownType> Base::*record,
                           DirectorMember<D> director = registered<D>) {
    using C = typename D::ConfigType;
    WorkspaceLabRow row;
    row.group = group;
    row.apply = [=](const JovProjectWorkspace& document, JovProjectWorkspace& records, LabSet& labs,
                    SharedDirectors& shared) {
        records.*record = document.*record;
        const C& r = (records.*record).config;
        D& d = director_of<D>(labs, shared, director);
        if (const std::string* preset = jov::group_preset(D::kConfigFields, r)) (void)d.apply_preset(*preset);
        jov::take_group_fields(D::kConfigFields, r, d.config);
    };
    row.capture = [=](const LabSet& labs, const SharedDirectors& shared, JovProjectWorkspace& records) {
        lab::copy_config(director_of<D>(labs, shared, director), records.*record);
    };
    for (const jov::Field<C>& f : D::kConfigFields) {
        if (!jov::taken_back(f)) continue;
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.group.key, [record, f](JovProjectWorkspace& w) { nudge_value(jov::field_value(f, (w.*record).config)); },
            [record, director, f](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
                C& config = const_cast<C&>(director_of<D>(labs, shared, director).config);
                return jov::equal_values(jov::field_value(f, config),
                                         jov::field_value(f, const_cast<C&>((w.*record).config)));
            }});
    }
    return row;
}

/// A corner mascot is live exactly when its id begins with "live-".
bool is_live_mascot(const std::string& id) { return id.rfind("live-", 0) == 0; }

std::vector<WorkspaceLabRow> build_rows() {
    using namespace quor::jov;
    using FD = SharedDirectors;
    std::vector<WorkspaceLabRow> rows;

    // --- career and club labs ------------------------------------------------------------------------------
    {
        using R = StadiumArchitectWorkspaceSnapshot;
        using D = StadiumArchitectDirector;
        rows.push_back(lab<R>("stadiumArchitect", &CareerLabWorkspaces::stadium_architect, &FD::stadium_architect_director,
                              Preset<R, D>{}, {own<R, D>("budget", &R::budget, &D::budget, Conv::AtLeastZero)},
                              [](const R& r, D& d) {
                                  d.state.seat_capacity = r.seat_capacity;
                                  d.state.seat_paint_hex = r.seat_color_hex;
                                  d.state.line_visibility = r.line_quality;
                                  const std::string* ids[4] = {&r.mascot_nw, &r.mascot_ne, &r.mascot_sw, &r.mascot_se};
                                  for (std::size_t i = 0; i < 4; ++i) {
                                      d.state.mascots[i].mascot_id = *ids[i];
                                      d.state.mascots[i].live = is_live_mascot(*ids[i]);
                                  }
                              }));
    }
    {
        using R = MediaPressWorkspaceSnapshot;
        using D = ClubMediaPressDirector;
        rows.push_back(lab<R>("mediaPress", &CareerLabWorkspaces::media_press, &FD::club_media_press_director,
                              Preset<R, D>{},
                              {own<R, D>("clubHandle", &R::club_handle, &D::club_handle),
                               own<R, D>("verified", &R::verified, &D::verified),
                               own<R, D>("followers", &R::followers, &D::followers, Conv::AtLeastZero)}));
    }
    {
        using R = CalendarReplayWorkspaceSnapshot;
        using D = CareerCalendarDirector;
        // The replay recorder's angle and speed are the studio's, set by the pull itself.
        rows.push_back(lab<R>("calendarReplay", &CareerLabWorkspaces::calendar_replay, &FD::career_calendar,
                              Preset<R, D>{[](D& d, const R& r) {
                                  d.set_date_from_workspace(r.season, r.total_matchdays, r.elapsed_days);
                              }},
                              {}));
    }
    {
        using R = ClubBuilderWorkspaceSnapshot;
        using D = ClubBuilderDirector;
        rows.push_back(lab<R>(
            "clubBuilder", &CareerLabWorkspaces::club_builder, &FD::club_builder_director, Preset<R, D>{},
            {to<R, D>("clubName", &R::club_name, [](auto& d) -> auto& { return d.identity.club_name; }),
             to<R, D>("homeShirtHex", &R::home_shirt_hex, [](auto& d) -> auto& { return d.identity.home_shirt_hex; }),
             to<R, D>("homeShortsHex", &R::home_shorts_hex, [](auto& d) -> auto& { return d.identity.home_shorts_hex; }),
             to<R, D>("awayShirtHex", &R::away_shirt_hex, [](auto& d) -> auto& { return d.identity.away_shirt_hex; }),
             to<R, D>("thirdShirtHex", &R::third_shirt_hex, [](auto& d) -> auto& { return d.identity.third_shirt_hex; })}));
    }
    {
        using R = TacticsPlanV3Schema5Snapshot;
        using D = TacticalPlanV3Director;
        rows.push_back(lab<R>("tacticsPlanV3", &CareerLabWorkspaces::tactics_plan_v3, &FD::tactical_plan_v3_director,
                              Preset<R, D>{[](D& d, const R& r) { d.apply_tactical_preset(r.preset_id); }}, {},
                              [](const R& r, D& d) {
                                  d.set_team_instruction("tempo", r.tempo);
                                  d.set_team_instruction("lineHeight", r.line_height);
                                  d.set_team_instruction("pressingIntensity", r.pressing_intensity);
                                  d.set_team_instruction("passingDirectness", r.passing_directness);
                                  d.set_team_instruction("offsideTrap", r.offside_trap ? "on" : "off");
                              }));
    }
    {
        using R = ManagerDisciplineWorkspaceSnapshot;
        using D = MatchManagerDisciplineDirector;
        rows.push_back(lab<R>("managerDiscipline", &CareerLabWorkspaces::manager_discipline,
                              registered<jov::MatchManagerDisciplineDirector>, Preset<R, D>{}, {},
                              [](const R& r, D& d) { d.owner_locked_player_id = r.owner_sub_locked ? "p10" : ""; }));
    }
    {
        using R = AnimTuningWorkspaceSnapshot;
        using D = SkeletalAnimTuningDirector;
        rows.push_back(lab<R>(
            "animTuning", &CareerLabWorkspaces::anim_tuning, registered<jov::SkeletalAnimTuningDirector>,
            Preset<R, D>{[](D& d, const R& r) {
                d.set_window(TuningWindowRange{r.window_start, r.window_end, r.window_feather}, false);
            }},
            {to<R, D>("aiMotionEnabled", &R::ai_motion_enabled, [](auto& d) -> auto& { return d.state.ai_motion_enabled; }),
             to<R, D>("aiMotionAmount", &R::ai_motion_amount, [](auto& d) -> auto& { return d.state.ai_motion_amount; }),
             to<R, D>("aiMotionSeed", &R::ai_motion_seed, [](auto& d) -> auto& { return d.state.ai_motion_seed; }),
             to<R, D>("aiMotionClass", &R::ai_motion_class, [](auto& d) -> auto& { return d.state.ai_motion_class; })}));
    }
    {
        using R = SetPieceProbeWorkspaceSnapshot;
        using D = SetPieceKickProbeDirector;
        rows.push_back(lab<R>("setPieceProbe", &CareerLabWorkspaces::set_piece_probe, registered<jov::SetPieceKickProbeDirector>,
                              Preset<R, D>{[](D& d, const R& r) { (void)d.apply_preset(r.kind); }},
                              {cfg<R, D>("wallCount", &R::wall_count, &SetPieceBallisticConfig::wall_count),
                               cfg<R, D>("launchSpeedMps", &R::launch_speed_mps, &SetPieceBallisticConfig::launch_speed_mps),
                               cfg<R, D>("sidespinRadS", &R::sidespin_rad_s, &SetPieceBallisticConfig::sidespin_rad_s)},
                              [](const R& r, D& d) { d.config.attacks_positive_x = r.side != "away"; }));
    }

    {
        using R = PlayStyleAdapterWorkspaceSnapshot;
        using D = PlayerPlayStyleAdapterDirector;
        rows.push_back(lab<R>("playStyleAdapter", &CareerLabWorkspaces::play_style_adapter,
                              registered<jov::PlayerPlayStyleAdapterDirector>,
                              Preset<R, D>{[](D& d, const R& r) { d.set_formation(r.formation); }}, {}));
    }
    {
        using R = MatchLabsWorkspaceSnapshot;
        using D = MatchLabsDiagnosticsDirector;
        rows.push_back(lab<R>("matchLabs", &CareerLabWorkspaces::match_labs, registered<jov::MatchLabsDiagnosticsDirector>,
                              Preset<R, D>{[](D& d, const R& r) {
                                  d.apply_lab_kind(r.lab_kind);
                                  d.apply_gameplay_preset(r.gameplay_preset);
                                  d.audit_case = tactical_audit_case_from_slug(r.audit_case);
                                  d.run_context = tactical_run_context_from_slug(r.run_context);
                              }},
                              {own<R, D>("roleProfileDefensive", &R::role_profile_defensive, &D::role_profile_defensive),
                               own<R, D>("playersInBox", &R::players_in_box, &D::players_in_box),
                               own<R, D>("auditSeed", &R::audit_seed, &D::audit_seed),
                               own<R, D>("targetSpeed", &R::target_speed, &D::target_speed),
                               own<R, D>("gkLineDistanceBias", &R::gk_line_distance_bias, &D::gk_line_distance_bias)}));
    }
    {
        using R = StreetMatchWorkspaceSnapshot;
        using D = StreetMatchSurfaceDirector;
        using C = StreetMatchConfigState;
        rows.push_back(lab<R>("streetMatch", &CareerLabWorkspaces::street_match, registered<jov::StreetMatchSurfaceDirector>,
                              Preset<R, D>{[](D& d, const R& r) {
                                  d.set_side_size(r.side_size);
                                  d.set_venue(r.venue_id, false);
                              }},
                              {cfg<R, D>("goalkeeperEnabled", &R::goalkeeper_enabled, &C::goalkeeper_enabled),
                               cfg<R, D>("goalSize", &R::goal_size, &C::goal_size),
                               cfg<R, D>("controlMode", &R::control_mode, &C::control_mode),
                               cfg<R, D>("useZuzadereViviPlayer", &R::use_zuzadere_vivi_player,
                                         &C::use_football_life_player),
                               cfg<R, D>("offside", &R::offside, &C::offside),
                               cfg<R, D>("throwIns", &R::throw_ins, &C::throw_ins),
                               cfg<R, D>("ballPhysicsId", &R::ball_physics_id, &C::ball_physics_id),
                               cfg<R, D>("pitchCondition", &R::pitch_condition, &C::pitch_condition),
                               cfg<R, D>("weatherId", &R::weather_id, &C::weather_id)}));
    }
    {
        using R = CharacterMotionMorphWorkspaceSnapshot;
        using D = CharacterMotionMorphDirector;
        using C = CharacterMotionMorphConfig;
        rows.push_back(lab<R>("characterMotionMorph", &CareerLabWorkspaces::character_motion_morph,
                              registered<jov::CharacterMotionMorphDirector>, Preset<R, D>{},
                              {cfg<R, D>("mode", &R::mode, &C::mode),
                               cfg<R, D>("morphPreset", &R::morph_preset, &C::morph_preset),
                               cfg<R, D>("fromAnimState", &R::from_anim_state, &C::from_state),
                               cfg<R, D>("animState", &R::anim_state, &C::state),
                               cfg<R, D>("animOnce", &R::anim_once, &C::once),
                               cfg<R, D>("aerialKind", &R::aerial_kind, &C::aerial_kind),
                               cfg<R, D>("aerialProgress", &R::aerial_progress, &C::strike_progress),
                               cfg<R, D>("aerialPower", &R::aerial_power, &C::strike_power),
                               cfg<R, D>("gkArchetype", &R::gk_archetype, &C::gk_archetype),
                               cfg<R, D>("gkPhase", &R::gk_phase, &C::gk_phase),
                               cfg<R, D>("gkProgress", &R::gk_progress, &C::gk_phase_progress)},
                              [](const R& r, D& d) {
                                  d.facial.apply_preset(r.morph_preset);
                                  (void)d.facial.set_channel("smile", r.smile_weight);
                                  (void)d.facial.set_channel("mouthOpen", r.mouth_open_weight);
                              }));
    }

    // --- match, control, facility----------------------------------------------------------------------------
    rows.push_back(config_lab<MoraleTutorialClockDirector>("moraleTutorialClock",
                                                           &MatchControlFacilityLabWorkspaces::morale_tutorial_clock));
    rows.push_back(config_lab<CoachCoverageExplainDirector>("coachCoverage",
                                                            &MatchControlFacilityLabWorkspaces::coach_coverage));
    {
        using R = RealismReplayWorkspaceSnapshot;
        using D = MatchRealismReplayHapticsDirector;
        rows.push_back(lab<R>("realismReplay", &MatchControlFacilityLabWorkspaces::realism_replay,
                              registered<jov::MatchRealismReplayHapticsDirector>, Preset<R, D>{},
                              {own<R, D>("profileId", &R::profile_id, &D::profile_id),
                               own<R, D>("realTimebase", &R::real_timebase, &D::real_timebase),
                               own<R, D>("probeShotX", &R::probe_shot_x, &D::probe_shot_x),
                               own<R, D>("probeShotY", &R::probe_shot_y, &D::probe_shot_y),
                               own<R, D>("probeIsHeader", &R::probe_is_header, &D::probe_is_header),
                               own<R, D>("probePassKind", &R::probe_pass_kind, &D::probe_pass_kind),
                               own<R, D>("replayAngle", &R::replay_angle, &D::replay_angle),
                               own<R, D>("replayLoops", &R::replay_loops, &D::replay_loops),
                               own<R, D>("varOffsideDepthM", &R::var_offside_depth_m, &D::var_offside_depth_m),
                               own<R, D>("hapticEvent", &R::haptic_event, &D::haptic_event),
                               own<R, D>("hapticIntensity", &R::haptic_intensity, &D::haptic_intensity)}));
    }
    {
        using R = PlayerSkillSetPieceWorkspaceSnapshot;
        using D = PlayerSkillSetPieceDirector;
        rows.push_back(lab<R>(
            "playerSkillSetPiece", &MatchControlFacilityLabWorkspaces::player_skill_set_piece, registered<jov::PlayerSkillSetPieceDirector>,
            Preset<R, D>{[](D& d, const R& r) { d.apply_preset(r.archetype_preset); }},
            {to<R, D>("dribblingStat", &R::dribbling_stat, [](auto& d) -> auto& { return d.config.stats.dribbling; }),
             to<R, D>("tightPossessionStat", &R::tight_possession_stat, [](auto& d) -> auto& { return d.config.stats.tight_possession; }),
             to<R, D>("finishingStat", &R::finishing_stat, [](auto& d) -> auto& { return d.config.stats.finishing; }),
             to<R, D>("lowPassStat", &R::low_pass_stat, [](auto& d) -> auto& { return d.config.stats.low_pass; }),
             to<R, D>("activeRoutine", &R::active_routine, [](auto& d) -> auto& { return d.config.routine; })}));
    }
    {
        using R = GoalNetPhysicsWorkspaceSnapshot;
        using D = GoalNetPhysicsAtmosphereDirector;
        using C = GoalNetPhysicsAtmosphereConfig;
        rows.push_back(lab<R>("goalNetPhysics", &MatchControlFacilityLabWorkspaces::goal_net_physics,
                              registered<jov::GoalNetPhysicsAtmosphereDirector>, preset_id<R, D>(),
                              {cfg<R, D>("goalStyle", &R::goal_style, &C::goal_style),
                               cfg<R, D>("netSystem", &R::net_system, &C::net_system),
                               cfg<R, D>("contactPanel", &R::contact_panel, &C::contact_panel),
                               cfg<R, D>("shotKind", &R::shot_kind, &C::shot_kind),
                               cfg<R, D>("ballPhysicsId", &R::ball_physics_id, &C::ball_physics_id),
                               cfg<R, D>("pitchCondition", &R::pitch_condition, &C::pitch_condition),
                               cfg<R, D>("pitchStyle", &R::pitch_style, &C::pitch_style),
                               cfg<R, D>("grassStyle", &R::grass_style, &C::grass_style),
                               cfg<R, D>("pitchLineColor", &R::pitch_line_color, &C::pitch_line_color),
                               cfg<R, D>("timeOfDay", &R::time_of_day, &C::time_of_day),
                               cfg<R, D>("weather", &R::weather, &C::weather)}));
    }
    {
        using R = AudioControlPaletteWorkspaceSnapshot;
        using D = MatchAudioControlPaletteDirector;
        using C = MatchAudioControlPaletteConfig;
        rows.push_back(lab<R>("audioControlPalette", &MatchControlFacilityLabWorkspaces::audio_control_palette,
                              registered<jov::MatchAudioControlPaletteDirector>, preset_id<R, D>(),
                              {cfg<R, D>("w12Cue", &R::w12_cue, &C::w12_cue),
                               cfg<R, D>("w12Power", &R::w12_power, &C::w12_power),
                               cfg<R, D>("whistleCue", &R::whistle_cue, &C::whistle_cue),
                               cfg<R, D>("announcerLang", &R::announcer_lang, &C::announcer_lang),
                               cfg<R, D>("voiceGender", &R::voice_gender, &C::voice_gender),
                               cfg<R, D>("homeHuman", &R::home_human, &C::home_human),
                               cfg<R, D>("awayHuman", &R::away_human, &C::away_human),
                               cfg<R, D>("connectedGamepads", &R::connected_gamepads, &C::connected_gamepads),
                               cfg<R, D>("paletteId", &R::palette_id, &C::palette_id),
                               cfg<R, D>("accentHex", &R::accent_hex, &C::custom_accent),
                               cfg<R, D>("bgHex", &R::bg_hex, &C::custom_bg)}));
    }
    {
        // The month's points after the session, which the group shows, are the points of the month the pull gives
        // the director (the next session starts from them).
        using D = CameraGeometryEmblemLifeDirector;
        constexpr auto member = &MatchControlFacilityLabWorkspaces::camera_emblem_life;
        WorkspaceLabRow row = config_lab<D>("cameraEmblemLife", member);
        row.apply = [take = row.apply, member](const JovProjectWorkspace& document, JovProjectWorkspace& records,
                                               LabSet& labs, SharedDirectors& shared) {
            take(document, records, labs, shared);
            director_of<D>(labs, shared, registered<D>).config.monthly_stat_points =
                (records.*member).shown.monthly_stat_points;
        };
        row.fields.push_back(WorkspaceLabFieldProbe{
            "monthlyStatPoints", [member](JovProjectWorkspace& w) { nudge((w.*member).shown.monthly_stat_points); },
            [member](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
                return director_of<D>(labs, shared, registered<D>).config.monthly_stat_points ==
                       (w.*member).shown.monthly_stat_points;
            }});
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<GamepadFriendlySettlementDirector>(
        "gamepadFriendlySettlement", &MatchControlFacilityLabWorkspaces::gamepad_friendly_settlement));
    rows.push_back(config_lab<ModelViewerSavePhoneDirector>("modelSavePhone", &MatchControlFacilityLabWorkspaces::model_save_phone));
    {
        using R = PlayerMotorPerfWorkspaceSnapshot;
        using D = PlayerMotorBallPerfDirector;
        rows.push_back(lab<R>("playerMotorPerf", &MatchControlFacilityLabWorkspaces::player_motor_perf,
                              registered<jov::PlayerMotorBallPerfDirector>, preset_id<R, D>(),
                              {own<R, D>("dribbleMode", &R::dribble_mode, &D::dribble_mode),
                               own<R, D>("targetSpeedMps", &R::target_speed_mps, &D::target_speed_mps),
                               own<R, D>("turnAngleDeg", &R::turn_angle_deg, &D::turn_angle_deg),
                               own<R, D>("frameP95Ms", &R::frame_p95_ms, &D::target_p95_frame_ms)}));
    }
    rows.push_back(config_lab<FacilityMindBusinessFocusDirector>("facilityMindFocus",
                                                                 &MatchControlFacilityLabWorkspaces::facility_mind_focus));
    {
        using R = FacilityDecorLineupWorkspaceSnapshot;
        using D = FacilityDecorLineupGuardDirector;
        using C = FacilityDecorLineupConfig;
        // The record keeps the floor level the probe found; probing from that level finds the same floor.
        rows.push_back(lab<R>("facilityDecorLineup", &MatchControlFacilityLabWorkspaces::facility_decor_lineup,
                              registered<jov::FacilityDecorLineupGuardDirector>, preset_id<R, D>(),
                              {cfg<R, D>("nearestFloorY", &R::nearest_floor_y, &C::probe_world_y),
                               cfg<R, D>("accessoryId", &R::accessory_id, &C::accessory_id),
                               cfg<R, D>("surfaceId", &R::surface_id, &C::surface_id),
                               cfg<R, D>("moraleValue", &R::morale_value, &C::morale_value),
                               cfg<R, D>("moneyLocale", &R::money_locale, &C::language)}));
    }
    {
        using R = MatchBroadcastOffsideWorkspaceSnapshot;
        using D = MatchBroadcastOffsideTurfDirector;
        using C = MatchBroadcastOffsideTurfConfig;
        rows.push_back(lab<R>("matchBroadcastOffside", &MatchControlFacilityLabWorkspaces::match_broadcast_offside,
                              registered<jov::MatchBroadcastOffsideTurfDirector>, preset_id<R, D>(),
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
        rows.push_back(lab<R>("careerOpsStaffTicket", &MatchControlFacilityLabWorkspaces::career_ops_staff_ticket,
                              registered<jov::CareerOpsStaffTicketSessionDirector>, preset_id<R, D>(),
                              {cfg<R, D>("devFocus", &R::dev_focus, &C::dev_focus),
                               cfg<R, D>("ticketPrice", &R::ticket_price, &C::ticket_price),
                               cfg<R, D>("negotiationRound", &R::negotiation_round, &C::negotiation_round),
                               cfg<R, D>("trainingFocus", &R::training_focus, &C::training_focus)}));
    }
    {
        using R = PadTraceRealismWorkspaceSnapshot;
        using D = PadTraceRealismAuthorityDirector;
        using C = PadTraceRealismAuthorityConfig;
        rows.push_back(lab<R>("padTraceRealism", &MatchControlFacilityLabWorkspaces::pad_trace_realism,
                              registered<jov::PadTraceRealismAuthorityDirector>, preset_id<R, D>(),
                              {cfg<R, D>("secondSeatHuman", &R::second_seat_human, &C::second_seat_human),
                               cfg<R, D>("traceVersion", &R::trace_version, &C::trace_version),
                               cfg<R, D>("tracePurpose", &R::trace_purpose, &C::trace_purpose),
                               cfg<R, D>("traceShotMask", &R::trace_shot_mask, &C::shot_mask),
                               cfg<R, D>("replaySchemaVersion", &R::replay_schema_version, &C::replay_schema_version)}));
    }
    {
        using R = MatchHandoffAuthWorkspaceSnapshot;
        using D = MatchResultHandoffGenAuthDirector;
        using C = MatchHandoffAuthDirectorConfig;
        rows.push_back(lab<R>("matchHandoffAuth", &MatchControlFacilityLabWorkspaces::match_handoff_auth,
                              registered<jov::MatchResultHandoffGenAuthDirector>, preset_id<R, D>(),
                              {cfg<R, D>("handoffMode", &R::handoff_mode, &C::handoff_mode),
                               cfg<R, D>("matchOutcome", &R::match_outcome, &C::match_outcome),
                               cfg<R, D>("postMatchAction", &R::post_match_action, &C::post_match_action),
                               cfg<R, D>("telemetryValid", &R::telemetry_valid, &C::telemetry_valid),
                               cfg<R, D>("playedSteps", &R::played_steps, &C::played_steps),
                               cfg<R, D>("gameDurationSteps", &R::game_duration_steps, &C::game_duration_steps),
                               cfg<R, D>("finalFatigue", &R::final_fatigue, &C::final_fatigue),
                               cfg<R, D>("careerGeneration", &R::career_generation, &C::career_generation),
                               cfg<R, D>("hasCareerId", &R::has_career_id, &C::has_career_id),
                               cfg<R, D>("mutationPath", &R::mutation_path, &C::mutation_path)}));
    }
    {
        using R = WorkforceContractsWorkspaceSnapshot;
        using D = WorkforceContractsProcgenDirector;
        using C = WorkforceContractsConfig;
        rows.push_back(lab<R>(
            "workforceContracts", &MatchControlFacilityLabWorkspaces::workforce_contracts, registered<jov::WorkforceContractsProcgenDirector>,
            preset_id<R, D>(),
            {cfg<R, D>("staffDepartment", &R::staff_department, &C::department),
             cfg<R, D>("staffDomain", &R::staff_domain, &C::domain),
             cfg<R, D>("staffPayPeriod", &R::staff_pay_period, &C::pay_period),
             cfg<R, D>("staffEffectStrength", &R::staff_effect_strength, &C::effect_strength),
             cfg<R, D>("procCountryCode", &R::proc_country_code, &C::nationality),
             cfg<R, D>("procPosition", &R::proc_position, &C::position),
             cfg<R, D>("procFocus", &R::proc_focus, &C::style_hint),
             cfg<R, D>("offerStatus", &R::offer_status, &C::transfer_status),
             cfg<R, D>("offerSquadRole", &R::offer_squad_role, &C::squad_role),
             cfg<R, D>("offerMedicalStatus", &R::offer_medical_status, &C::medical_status),
             cfg<R, D>("installmentIntervalDays", &R::installment_interval_days, &C::installment_interval_days),
             cfg<R, D>("contractDurationYears", &R::contract_duration_years, &C::contract_years),
             cfg<R, D>("agentCareerSuccessRate", &R::agent_career_success_rate, &C::agent_success_rate),
             cfg<R, D>("agentReputationDelta", &R::agent_reputation_delta, &C::agent_reputation_delta),
             cfg<R, D>("injuryInsurancePercent", &R::injury_insurance_percent, &C::injury_insurance_percent)}));
    }
    {
        using R = AiV3DecisionAuditWorkspaceSnapshot;
        using D = AiV3TacticalDecisionAuditDirector;
        using C = AiV3TacticalDecisionAuditConfig;
        rows.push_back(lab<R>(
            "aiV3DecisionAudit", &MatchControlFacilityLabWorkspaces::ai_v3_decision_audit, registered<jov::AiV3TacticalDecisionAuditDirector>,
            preset_id<R, D>(),
            {cfg<R, D>("overrideReasonCode", &R::override_reason_code, &C::override_reason_code),
             cfg<R, D>("controllerMode", &R::controller_mode, &C::controller_mode),
             cfg<R, D>("zavoniKickContext", &R::zavoni_kick_context, &C::kick_context),
             cfg<R, D>("shotReactionRole", &R::shot_reaction_role, &C::shot_reaction_role),
             cfg<R, D>("matchPhase", &R::match_phase, &C::match_phase),
             cfg<R, D>("drillRejectReason", &R::drill_reject_reason, &C::drill_reject_reason),
             cfg<R, D>("forcedShotType", &R::forced_shot_type, &C::forced_shot_type),
             // The grade is one letter; an empty text leaves the preset's.
             Field<R, D>{"conditionGrade",
                         [](const R& r, D& d) {
                             if (!r.condition_grade.empty()) d.config.condition_grade = r.condition_grade[0];
                         },
                         [](R& r) { r.condition_grade = r.condition_grade == "E" ? "A" : "E"; },
                         [](const R& r, const D& d) {
                             return r.condition_grade.empty() || d.config.condition_grade == r.condition_grade[0];
                         }},
             cfg<R, D>("formValue", &R::form_value, &C::form_value),
             cfg<R, D>("tacticalDelivery", &R::tactical_delivery, &C::delivery),
             cfg<R, D>("assignmentDuty", &R::assignment_duty, &C::assignment_duty),
             cfg<R, D>("anchorRadius", &R::anchor_radius, &C::anchor_radius),
             cfg<R, D>("anchorAuthority", &R::anchor_authority, &C::anchor_authority),
             cfg<R, D>("runnerCount", &R::runner_count, &C::runner_count)}));
    }
    {
        using R = WasmFfiGpfWorkspaceSnapshot;
        using D = WasmFfiGpfTelemetryDirector;
        using C = WasmFfiGpfTelemetryConfig;
        rows.push_back(lab<R>("wasmFfiGpf", &MatchControlFacilityLabWorkspaces::wasm_ffi_gpf, registered<jov::WasmFfiGpfTelemetryDirector>,
                              preset_id<R, D>(),
                              {cfg<R, D>("gfrVersion", &R::gfr_version, &C::gfr_replay_version),
                               cfg<R, D>("activeRunnerCount", &R::active_runner_count, &C::active_runner_count),
                               cfg<R, D>("offsideShadowEnabled", &R::offside_shadow_enabled, &C::offside_shadow_enabled),
                               cfg<R, D>("exactReplayRestore", &R::exact_replay_restore, &C::exact_replay_restore),
                               cfg<R, D>("tiredFactor", &R::tired_factor, &C::tired_factor),
                               cfg<R, D>("physicalVelocity", &R::physical_velocity, &C::physical_velocity),
                               cfg<R, D>("role", &R::role, &C::role),
                               cfg<R, D>("offsideTrapXM", &R::offside_trap_xm, &C::offside_trap_line_x_m)}));
    }

    // --- mind, training, present----------------------------------------------------------------------------
    {
        using R = MindManagerTacticalWorkspaceSnapshot;
        using D = MindManagerTacticalAdapterDirector;
        using C = MindManagerTacticalAdapterConfig;
        rows.push_back(lab<R>("mindManagerTactical", &MindTrainingPresentationLabWorkspaces::mind_manager_tactical,
                              registered<jov::MindManagerTacticalAdapterDirector>, preset_id<R, D>(),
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
        rows.push_back(lab<R>(
            "trainingTeamAiFl", &MindTrainingPresentationLabWorkspaces::training_team_ai_fl, registered<jov::TrainingTeamAiFlReplayDirector>,
            preset_id<R, D>(),
            {cfg<R, D>("station_id", &R::station_id, &C::station_id), cfg<R, D>("role", &R::role, &C::role),
             cfg<R, D>("player_model", &R::player_model, &C::player_model),
             Field<R, D>{"player_model (rig)",
                         [](const R& r, D& d) { d.config.player_skeleton = r.player_model == "fullbody" ? "player" : "jov_player"; },
                         [](R& r) { r.player_model = r.player_model == "fullbody" ? "jov" : "fullbody"; },
                         [](const R& r, const D& d) {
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
        rows.push_back(lab<R>("gfxAnimTacticalAudio", &MindTrainingPresentationLabWorkspaces::gfx_anim_tactical_audio,
                              registered<jov::GraphicsAnimTacticalAudioDirector>, preset_id<R, D>(),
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
        rows.push_back(lab<R>("careerDevSimStaff", &MindTrainingPresentationLabWorkspaces::career_dev_sim_staff,
                              registered<jov::CareerDevSimStaffDirector>, preset_id<R, D>(),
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
        rows.push_back(lab<R>("soundStadiumMudPet", &MindTrainingPresentationLabWorkspaces::sound_stadium_mud_pet,
                              registered<jov::SoundStadiumMudPetDirector>, preset_id<R, D>(),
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
        using R = ZuzadereViviOnlineSessionWorkspaceSnapshot;
        using D = ZuzadereViviStorageOnlineSessionDirector;
        using C = ZuzadereViviStorageOnlineSessionConfig;
        // The balance, the authority binding, the engine barrier and the route check are results, not settings.
        rows.push_back(lab<R>(
            "zuzadereViviOnlineSession", &MindTrainingPresentationLabWorkspaces::zuzadere_vivi_online_session,
            registered<jov::ZuzadereViviStorageOnlineSessionDirector>, preset_id<R, D>(),
            {cfg<R, D>("migration_source", &R::migration_source, &C::migration_source),
             cfg<R, D>("position", &R::position, &C::position), cfg<R, D>("home_tier", &R::home_tier, &C::home_tier),
             cfg<R, D>("fail_closed_blocked", &R::fail_closed_blocked, &C::corrupt_v7_fail_closed),
             cfg<R, D>("session_purpose", &R::session_purpose, &C::session_purpose),
             cfg<R, D>("reserved_physics_ticks", &R::reserved_physics_ticks, &C::physics_tick_budget),
             cfg<R, D>("verification_status", &R::verification_status, &C::verification_status),
             cfg<R, D>("repo_status", &R::repo_status, &C::repository_status),
             cfg<R, D>("profile_revision", &R::profile_revision, &C::profile_revision),
             cfg<R, D>("supersede_active_session", &R::supersede_active_session, &C::supersede_active_session),
             cfg<R, D>("resolved_import_race", &R::resolved_import_race, &C::resolved_import_race),
             cfg<R, D>("online_mode", &R::online_mode, &C::online_mode),
             cfg<R, D>("online_phase", &R::online_phase, &C::online_phase),
             cfg<R, D>("online_end_reason", &R::online_end_reason, &C::online_end_reason),
             cfg<R, D>("heartbeat_silence_ms", &R::heartbeat_silence_ms, &C::heartbeat_silence_ms),
             cfg<R, D>("peer_rtt_ms", &R::peer_rtt_ms, &C::peer_rtt_ms)}));
    }
    {
        using R = CrowdCharNetGlobeWorkspaceSnapshot;
        using D = CrowdCharNetGlobeDirector;
        using C = CrowdCharNetGlobeConfig;
        rows.push_back(lab<R>("crowdCharNetGlobe", &MindTrainingPresentationLabWorkspaces::crowd_char_net_globe,
                              registered<jov::CrowdCharNetGlobeDirector>, preset_id<R, D>(),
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

    // --- runtime, host, devtools----------------------------------------------------------------------------
    {
        using R = RouteMenuPadDialogueWorkspaceSnapshot;
        using D = RouteMenuPadDialogueDirector;
        using C = RouteMenuPadDialogueConfig;
        // The soundtrack widget and the swap count are results, not settings.
        rows.push_back(lab<R>(
            "routeMenuPadDialogue", &RuntimeHostDevtoolsLabWorkspaces::route_menu_pad_dialogue, registered<jov::RouteMenuPadDialogueDirector>,
            preset_id<R, D>(),
            {to<R, D>("route_kind", &R::route_kind, [](auto& d) -> auto& { return d.config.route.route_kind; }),
             to<R, D>("tournament_mode", &R::tournament_mode, [](auto& d) -> auto& { return d.config.route.tournament_mode; }),
             to<R, D>("street_side_size", &R::street_side_size, [](auto& d) -> auto& { return d.config.route.street_side_size; }),
             to<R, D>("football_life_view", &R::football_life_view, [](auto& d) -> auto& { return d.config.route.football_life_view; }),
             cfg<R, D>("menu_section", &R::menu_section, &C::menu_section),
             cfg<R, D>("character_slide_index", &R::character_slide_index, &C::character_slide_index),
             cfg<R, D>("reduced_motion", &R::reduced_motion, &C::reduced_motion),
             cfg<R, D>("gamepad_slot_count", &R::gamepad_slot_count, &C::gamepad_slot_count),
             cfg<R, D>("gamepad_preset", &R::gamepad_preset, &C::gamepad_preset),
             cfg<R, D>("movement_mode", &R::movement_mode, &C::movement_mode),
             cfg<R, D>("read_only_test", &R::read_only_test, &C::read_only_test),
             cfg<R, D>("dialogue_locale", &R::dialogue_locale, &C::dialogue_locale),
             cfg<R, D>("dialogue_view", &R::dialogue_view, &C::dialogue_view),
             cfg<R, D>("dialogue_approach", &R::dialogue_approach, &C::dialogue_approach),
             cfg<R, D>("staff_morale", &R::staff_morale, &C::staff_morale),
             cfg<R, D>("staff_workload", &R::staff_workload, &C::staff_workload),
             cfg<R, D>("contract_months_delta", &R::contract_months_delta, &C::contract_months_delta),
             cfg<R, D>("contract_pay_percent", &R::contract_pay_percent, &C::contract_pay_percent)}));
    }
    {
        using R = LiveMatchRuntimeWorkspaceSnapshot;
        using D = LiveMatchRuntimeDirector;
        using C = LiveMatchRuntimeConfig;
        rows.push_back(lab<R>(
            "liveMatchRuntime", &RuntimeHostDevtoolsLabWorkspaces::live_match_runtime, registered<jov::LiveMatchRuntimeDirector>,
            preset_id<R, D>(),
            {cfg<R, D>("ai_v3_mode", &R::ai_v3_mode, &C::ai_v3_mode),
             cfg<R, D>("match_step", &R::match_step, &C::match_step),
             cfg<R, D>("match_phase", &R::match_phase, &C::match_phase),
             cfg<R, D>("football_life_session", &R::football_life_session, &C::football_life_session),
             cfg<R, D>("online_career_live", &R::online_career_live, &C::online_career_live),
             cfg<R, D>("set_piece_mode", &R::set_piece_mode, &C::set_piece_mode),
             cfg<R, D>("goal_celebration_active", &R::goal_celebration_active, &C::goal_celebration_active),
             cfg<R, D>("inside_goal_replay_active", &R::inside_goal_replay_active, &C::inside_goal_replay_active),
             cfg<R, D>("real_broadcast_live", &R::real_broadcast_live, &C::real_broadcast_live),
             cfg<R, D>("formation", &R::formation, &C::formation),
             cfg<R, D>("plan_revision", &R::plan_revision, &C::plan_revision),
             cfg<R, D>("substitutions_used", &R::substitutions_used, &C::substitutions_used),
             cfg<R, D>("w12_sub_board_enabled", &R::w12_sub_board_enabled, &C::w12_sub_board_enabled),
             cfg<R, D>("fl_owner_sub_blocked", &R::fl_owner_sub_blocked, &C::fl_owner_sub_blocked),
             cfg<R, D>("tutorial_step_id", &R::tutorial_step_id, &C::tutorial_step_id),
             cfg<R, D>("tutorial_completed_steps", &R::tutorial_completed_steps, &C::tutorial_completed_steps),
             cfg<R, D>("tutorial_action_successes", &R::tutorial_action_successes, &C::tutorial_action_successes)}));
    }
    {
        using R = MatchLoopLabPauseWorkspaceSnapshot;
        using D = MatchLoopLabPauseDirector;
        // The fixed frame is whole milliseconds in the record and a double of milliseconds here.
        rows.push_back(lab<R>(
            "matchLoopLabPause", &RuntimeHostDevtoolsLabWorkspaces::match_loop_lab_pause, registered<jov::MatchLoopLabPauseDirector>,
            preset_id<R, D>(),
            {to<R, D>("render_style", &R::render_style, [](auto& d) -> auto& { return d.config.tick_loop.render_style; }),
             to<R, D>("graphics_profile", &R::graphics_profile, [](auto& d) -> auto& { return d.config.tick_loop.graphics_profile; }),
             to<R, D>("max_fps", &R::max_fps, [](auto& d) -> auto& { return d.config.tick_loop.max_fps; }),
             to<R, D>("fixed_frame_ms", &R::fixed_frame_ms, [](auto& d) -> auto& { return d.config.tick_loop.fixed_frame_ms; }),
             to<R, D>("football_life_authority", &R::football_life_authority, [](auto& d) -> auto& { return d.config.tick_loop.football_life_authority; }),
             to<R, D>("online_lockstep_active", &R::online_lockstep_active, [](auto& d) -> auto& { return d.config.tick_loop.online_lockstep_active; }),
             to<R, D>("instant_replay_active", &R::instant_replay_active, [](auto& d) -> auto& { return d.config.tick_loop.instant_replay_active; }),
             to<R, D>("paused", &R::paused, [](auto& d) -> auto& { return d.config.tick_loop.paused; }),
             to<R, D>("high_refresh_confidence", &R::high_refresh_confidence, [](auto& d) -> auto& { return d.config.tick_loop.high_refresh_confidence; }),
             to<R, D>("active_lab", &R::active_lab, [](auto& d) -> auto& { return d.config.lab_runner.active_lab; }),
             to<R, D>("role_profile_defensive", &R::role_profile_defensive, [](auto& d) -> auto& { return d.config.lab_runner.role_profile_defensive; }),
             to<R, D>("kit_lab_artificial", &R::kit_lab_artificial, [](auto& d) -> auto& { return d.config.lab_runner.kit_lab_artificial; }),
             to<R, D>("pause_menu_open", &R::pause_menu_open, [](auto& d) -> auto& { return d.config.pause_menu.pause_menu_open; }),
             to<R, D>("gameplay_mutations_locked", &R::gameplay_mutations_locked,
                      [](auto& d) -> auto& { return d.config.pause_menu.gameplay_mutations_locked; }),
             to<R, D>("keyboard_mode", &R::keyboard_mode, [](auto& d) -> auto& { return d.config.pause_menu.keyboard_mode; }),
             to<R, D>("saved_replay_frames", &R::saved_replay_frames, [](auto& d) -> auto& { return d.config.pause_menu.saved_replay_frames; }),
             to<R, D>("replay_card_used", &R::replay_card_used, [](auto& d) -> auto& { return d.config.pause_menu.replay_card_used; })}));
    }
    {
        using R = DevtoolsDiagAnimEditorWorkspaceSnapshot;
        using D = DevtoolsDiagAnimEditorDirector;
        using C = DevtoolsDiagAnimEditorConfig;
        rows.push_back(lab<R>("devtoolsDiagAnimEditor", &RuntimeHostDevtoolsLabWorkspaces::devtools_diag_anim_editor,
                              registered<jov::DevtoolsDiagAnimEditorDirector>, preset_id<R, D>(),
                              {to<R, D>("tuning_panel_open", &R::tuning_panel_open, [](auto& d) -> auto& { return d.config.tuning.panel_open; }),
                               to<R, D>("tuning_target_kind", &R::tuning_target_kind, [](auto& d) -> auto& { return d.config.tuning.target_kind; }),
                               to<R, D>("tuning_clip_source", &R::tuning_clip_source, [](auto& d) -> auto& { return d.config.tuning.clip_source; }),
                               to<R, D>("tuning_mirrored_view", &R::tuning_mirrored_view, [](auto& d) -> auto& { return d.config.tuning.mirrored_view; }),
                               to<R, D>("tuning_symmetry_enabled", &R::tuning_symmetry_enabled,
                                        [](auto& d) -> auto& { return d.config.tuning.symmetry_pair_write; }),
                               to<R, D>("tuning_active_joint", &R::tuning_active_joint, [](auto& d) -> auto& { return d.config.tuning.active_joint; }),
                               to<R, D>("tuning_undo_depth", &R::tuning_undo_depth, [](auto& d) -> auto& { return d.config.tuning.undo_depth; }),
                               to<R, D>("debug_panel_open", &R::debug_panel_open, [](auto& d) -> auto& { return d.config.debug.panel_open; }),
                               to<R, D>("debug_function_code", &R::debug_function_code, [](auto& d) -> auto& { return d.config.debug.function_code; }),
                               to<R, D>("debug_phase_code", &R::debug_phase_code, [](auto& d) -> auto& { return d.config.debug.phase_code; }),
                               to<R, D>("debug_naturalness_enabled", &R::debug_naturalness_enabled,
                                        [](auto& d) -> auto& { return d.config.debug.naturalness_enabled; }),
                               to<R, D>("debug_naturalness_style", &R::debug_naturalness_style,
                                        [](auto& d) -> auto& { return d.config.debug.naturalness_style; }),
                               to<R, D>("debug_profile_dirty", &R::debug_profile_dirty, [](auto& d) -> auto& { return d.config.debug.profile_dirty; }),
                               to<R, D>("debug_profile_conflict", &R::debug_profile_conflict,
                                        [](auto& d) -> auto& { return d.config.debug.profile_conflict; }),
                               cfg<R, D>("defense_audit_enabled", &R::defense_audit_enabled, &C::defense_audit_enabled),
                               cfg<R, D>("defense_target_phase", &R::defense_target_phase, &C::defense_phase),
                               cfg<R, D>("editor_current_frame", &R::editor_current_frame, &C::current_frame),
                               cfg<R, D>("editor_playback_speed_pct", &R::editor_playback_speed_pct, &C::playback_speed,
                                         Conv::PercentToOne)}));
    }
    {
        using R = MasterHostOrchestratorWorkspaceSnapshot;
        using D = MasterHostOrchestratorDirector;
        using C = MasterHostOrchestratorConfig;
        rows.push_back(lab<R>(
            "masterHostOrchestrator", &RuntimeHostDevtoolsLabWorkspaces::master_host_orchestrator,
            registered<jov::MasterHostOrchestratorDirector>, preset_id<R, D>(),
            {cfg<R, D>("fl_training_purpose", &R::fl_training_purpose, &C::fl_training_purpose),
             cfg<R, D>("native_step", &R::native_step, &C::native_step),
             cfg<R, D>("reload_invalidated", &R::reload_invalidated, &C::reload_invalidated),
             cfg<R, D>("shot_outcome_matched", &R::shot_outcome_matched, &C::shot_outcome_matched),
             cfg<R, D>("quiet_pause_leases", &R::quiet_pause_leases, &C::quiet_pause_leases),
             cfg<R, D>("engine_startup_state", &R::engine_startup_state, &C::engine_startup_state),
             cfg<R, D>("engine_local_celebrations", &R::engine_local_celebrations, &C::engine_local_celebrations),
             cfg<R, D>("engine_online_lockstep", &R::engine_online_lockstep, &C::engine_online_lockstep),
             cfg<R, D>("engine_finalized_episodes", &R::engine_finalized_episodes, &C::engine_finalized_episodes),
             // The mask is unsigned here: a negative record value sets no slot.
             cfg<R, D>("engine_valid_slot_mask", &R::engine_valid_slot_mask, &C::engine_valid_slot_mask,
                       Conv::AtLeastZero),
             to<R, D>("fl_active_view", &R::fl_active_view, [](auto& d) -> auto& { return d.config.football_life.active_view; }),
             to<R, D>("fl_active_hub_tab", &R::fl_active_hub_tab, [](auto& d) -> auto& { return d.config.football_life.active_hub_tab; }),
             to<R, D>("fl_position", &R::fl_position, [](auto& d) -> auto& { return d.config.football_life.position; }),
             to<R, D>("fl_locale", &R::fl_locale, [](auto& d) -> auto& { return d.config.football_life.locale; }),
             to<R, D>("fl_training_return_status", &R::fl_training_return_status,
                      [](auto& d) -> auto& { return d.config.football_life.training_return_status; }),
             to<R, D>("fl_reward_verification_available", &R::fl_reward_verification_available,
                      [](auto& d) -> auto& { return d.config.football_life.reward_verification_available; }),
             cfg<R, D>("career_season", &R::career_season, &C::career_season),
             cfg<R, D>("career_week", &R::career_week, &C::career_week),
             cfg<R, D>("career_sync_http_status", &R::career_sync_http_status, &C::career_sync_http_status),
             cfg<R, D>("career_online_pyramid", &R::career_online_pyramid, &C::career_online_pyramid)}));
    }
    {
        using R = CareerTacticsFlTrainingWorkspaceSnapshot;
        using D = CareerTacticsFlTrainingDirector;
        using C = CareerTacticsFlTrainingConfig;
        // The up-front percent is a result of the fee and the up-front amount, not a setting.
        rows.push_back(lab<R>(
            "careerTacticsFlTraining", &RuntimeHostDevtoolsLabWorkspaces::career_tactics_fl_training,
            registered<jov::CareerTacticsFlTrainingDirector>, preset_id<R, D>(),
            {cfg<R, D>("transfer_route", &R::transfer_route, &C::transfer_route),
             cfg<R, D>("negotiation_round", &R::negotiation_round, &C::negotiation_round),
             cfg<R, D>("installment_count", &R::installment_count, &C::installment_count),
             cfg<R, D>("sell_on_percent", &R::sell_on_percent, &C::sell_on_pct),
             cfg<R, D>("release_clause_triggered", &R::release_clause_triggered, &C::release_clause_triggered),
             cfg<R, D>("insurance_status", &R::insurance_status, &C::insurance_status),
             cfg<R, D>("agent_mandate_status", &R::agent_mandate_status, &C::agent_mandate_status),
             cfg<R, D>("tactics_tab", &R::tactics_tab, &C::tactics_tab),
             cfg<R, D>("formation", &R::formation, &C::formation),
             cfg<R, D>("is_pre_game", &R::is_pre_game, &C::is_pre_game),
             cfg<R, D>("layout_version", &R::layout_version, &C::layout_version),
             cfg<R, D>("subs_used", &R::subs_used, &C::subs_used),
             to<R, D>("fl_purpose", &R::fl_purpose, [](auto& d) -> auto& { return d.config.session.purpose; }),
             to<R, D>("fl_focus", &R::fl_focus, [](auto& d) -> auto& { return d.config.session.focus; }),
             to<R, D>("fl_activity", &R::fl_activity, [](auto& d) -> auto& { return d.config.session.activity; }),
             to<R, D>("fl_verify_status", &R::fl_verify_status, [](auto& d) -> auto& { return d.config.session.verify_status; }),
             to<R, D>("fl_http_status", &R::fl_http_status, [](auto& d) -> auto& { return d.config.session.http_status; }),
             cfg<R, D>("honour_kind", &R::honour_kind, &C::honour_kind),
             cfg<R, D>("clause_type", &R::clause_type, &C::clause_type),
             cfg<R, D>("clause_status", &R::clause_status, &C::clause_status),
             cfg<R, D>("loan_days_elapsed", &R::loan_days_elapsed, &C::loan_days_elapsed),
             cfg<R, D>("loan_active_injury", &R::loan_active_injury, &C::loan_active_injury)}));
    }

    // --- menu, hub, club screens----------------------------------------------------------------------------
    {
        using R = ChoreoZavoniMenuApiWorkspaceSnapshot;
        using D = ChoreoZavoniMenuApiDirector;
        using C = ChoreoZavoniMenuApiConfig;
        rows.push_back(lab<R>(
            "choreoZavoniMenuApi", &MenuHubClubScreenLabWorkspaces::choreo_zavoni_menu_api, registered<jov::ChoreoZavoniMenuApiDirector>, preset_id<R, D>(),
            {cfg<R, D>("choreo_key", &R::choreo_key, &C::choreo_key),
             cfg<R, D>("choreo_variant_index", &R::choreo_variant_index, &C::choreo_variant_index),
             cfg<R, D>("choreo_bone_mode", &R::choreo_bone_mode, &C::choreo_bone_mode),
             cfg<R, D>("choreo_auto_loop", &R::choreo_auto_loop, &C::choreo_auto_loop),
             cfg<R, D>("zavoni_library_mode", &R::zavoni_library_mode, &C::zavoni_library_mode),
             cfg<R, D>("zavoni_category", &R::zavoni_category, &C::zavoni_category),
             cfg<R, D>("zavoni_mirror", &R::zavoni_mirror, &C::zavoni_mirror),
             cfg<R, D>("zavoni_celebration_pending", &R::zavoni_celebration_pending, &C::zavoni_celebration_pending),
             to<R, D>("menu_scene", &R::menu_scene, [](auto& d) -> auto& { return d.config.menu.scene; }),
             to<R, D>("menu_tactics_tab", &R::menu_tactics_tab, [](auto& d) -> auto& { return d.config.menu.tactics_tab; }),
             to<R, D>("menu_club_id", &R::menu_club_id, [](auto& d) -> auto& { return d.config.menu.club_id; }),
             to<R, D>("menu_club_name", &R::menu_club_name, [](auto& d) -> auto& { return d.config.menu.club_name; }),
             to<R, D>("menu_draft_id", &R::menu_draft_id, [](auto& d) -> auto& { return d.config.menu.draft_id; }),
             cfg<R, D>("career_api_authenticated", &R::career_api_authenticated, &C::career_api_authenticated),
             cfg<R, D>("career_api_http_status", &R::career_api_http_status, &C::career_api_http_status),
             cfg<R, D>("career_api_per_page", &R::career_api_per_page, &C::career_api_per_page),
             cfg<R, D>("career_api_severity", &R::career_api_severity, &C::career_api_severity)}));
    }
    {
        using R = FigureHubBuilderFacilitiesWorkspaceSnapshot;
        using D = FigureHubBuilderFacilitiesDirector;
        using C = FigureHubBuilderFacilitiesConfig;
        // The termination due is the facilities summary's result, not a setting.
        rows.push_back(lab<R>(
            "figureHubBuilderFacilities", &MenuHubClubScreenLabWorkspaces::figure_hub_builder_facilities, registered<jov::FigureHubBuilderFacilitiesDirector>, preset_id<R, D>(),
            {cfg<R, D>("figure_mesh_name", &R::figure_mesh_name, &C::figure_mesh_name),
             cfg<R, D>("figure_gk_archetype", &R::figure_gk_archetype, &C::gk_archetype),
             cfg<R, D>("figure_loop", &R::figure_loop, &C::figure_loop),
             cfg<R, D>("hub_career_id", &R::hub_career_id, &C::hub_career_id),
             cfg<R, D>("hub_revision", &R::hub_revision, &C::hub_revision),
             cfg<R, D>("hub_season_sync_state", &R::hub_season_sync_state, &C::hub_season_sync_state),
             cfg<R, D>("hub_stored_receipts", &R::hub_stored_receipts, &C::hub_stored_receipts),
             cfg<R, D>("builder_owned_count", &R::builder_owned_count, &C::builder_owned_count),
             cfg<R, D>("builder_primary_kit_index", &R::builder_primary_kit_index, &C::builder_primary_kit_index),
             cfg<R, D>("builder_secondary_kit_index", &R::builder_secondary_kit_index, &C::builder_secondary_kit_index),
             cfg<R, D>("builder_name_error_kind", &R::builder_name_error_kind, &C::builder_name_error_kind),
             cfg<R, D>("facilities_target_id", &R::facilities_target_id, &C::facilities_target_id),
             cfg<R, D>("facilities_club_budget", &R::facilities_club_budget, &C::facilities_club_budget),
             cfg<R, D>("facilities_vacancy_days", &R::facilities_vacancy_days, &C::facilities_vacancy_days)}));
    }
    {
        using R = MilestonesTacticsBootProbeWorkspaceSnapshot;
        using D = MilestonesTacticsBootProbeDirector;
        using C = MilestonesTacticsBootProbeConfig;
        rows.push_back(lab<R>(
            "milestonesTacticsBootProbe", &MenuHubClubScreenLabWorkspaces::milestones_tactics_boot_probe, registered<jov::MilestonesTacticsBootProbeDirector>, preset_id<R, D>(),
            {cfg<R, D>("fl_weekly_drill_id", &R::fl_weekly_drill_id, &C::weekly_drill_id),
             cfg<R, D>("fl_medical_treatment_id", &R::fl_medical_treatment_id, &C::medical_treatment_id),
             cfg<R, D>("fl_fatigue_pct", &R::fl_fatigue_pct, &C::fatigue_pct),
             cfg<R, D>("fl_balance", &R::fl_balance, &C::balance),
             cfg<R, D>("tactics_formation", &R::tactics_formation, &C::formation),
             cfg<R, D>("tactics_defensive_depth", &R::tactics_defensive_depth, &C::defensive_depth),
             cfg<R, D>("tactics_player_stat", &R::tactics_player_stat, &C::player_ovr),
             cfg<R, D>("tactics_out_of_position", &R::tactics_out_of_position, &C::out_of_position),
             cfg<R, D>("boot_route_mode", &R::boot_route_mode, &C::route_mode),
             cfg<R, D>("boot_draft_corrupted", &R::boot_draft_corrupted, &C::draft_corrupted),
             cfg<R, D>("boot_frame_perf_frames", &R::boot_frame_perf_frames, &C::frame_perf_frames),
             cfg<R, D>("probe_roster_mismatches", &R::probe_roster_mismatches, &C::roster_mismatches),
             cfg<R, D>("probe_cadence_ticks", &R::probe_cadence_ticks, &C::cadence_ticks),
             cfg<R, D>("probe_inspect_fov", &R::probe_inspect_fov, &C::inspect_fov_deg),
             cfg<R, D>("probe_rain_intensity", &R::probe_rain_intensity, &C::rain_intensity)}));
    }
    {
        using R = PhoneSquadsSettingsLockerWorkspaceSnapshot;
        using D = PhoneSquadsSettingsLockerDirector;
        using C = PhoneSquadsSettingsLockerConfig;
        rows.push_back(lab<R>(
            "phoneSquadsSettingsLocker", &MenuHubClubScreenLabWorkspaces::phone_squads_settings_locker, registered<jov::PhoneSquadsSettingsLockerDirector>, preset_id<R, D>(),
            {cfg<R, D>("phone_locale", &R::phone_locale, &C::phone_locale),
             cfg<R, D>("phone_active_app", &R::phone_active_app, &C::phone_active_app),
             cfg<R, D>("phone_unread", &R::phone_unread, &C::phone_unread),
             cfg<R, D>("phone_social_available", &R::phone_social_available, &C::phone_social_available),
             to<R, D>("squads_tactical_identity", &R::squads_tactical_identity, [](auto& d) -> auto& { return d.config.squads.tactical_identity; }),
             to<R, D>("squads_player_position", &R::squads_player_position, [](auto& d) -> auto& { return d.config.squads.player_position; }),
             to<R, D>("squads_player_ovr", &R::squads_player_ovr, [](auto& d) -> auto& { return d.config.squads.player_ovr; }),
             to<R, D>("squads_view_mode", &R::squads_view_mode, [](auto& d) -> auto& { return d.config.squads.view_mode; }),
             cfg<R, D>("settings_home_shirt_hex", &R::settings_home_shirt_hex, &C::home_shirt_hex),
             cfg<R, D>("settings_home_shorts_hex", &R::settings_home_shorts_hex, &C::home_shorts_hex),
             cfg<R, D>("settings_palette_changed", &R::settings_palette_changed, &C::kit_palette_changed),
             cfg<R, D>("settings_offline_ai", &R::settings_offline_ai, &C::offline_ai_friendly),
             cfg<R, D>("locker_team_chemistry", &R::locker_team_chemistry, &C::team_chemistry),
             cfg<R, D>("locker_coach_trust", &R::locker_coach_trust, &C::coach_trust),
             cfg<R, D>("locker_teammate_id", &R::locker_teammate_id, &C::teammate_id)}));
    }
    {
        using R = ContractHairLaunchPenaltyWorkspaceSnapshot;
        using D = ContractHairLaunchPenaltyDirector;
        using C = ContractHairLaunchPenaltyConfig;
        rows.push_back(lab<R>(
            "contractHairLaunchPenalty", &MenuHubClubScreenLabWorkspaces::contract_hair_launch_penalty, registered<jov::ContractHairLaunchPenaltyDirector>, preset_id<R, D>(),
            {cfg<R, D>("contract_squad_role", &R::contract_squad_role, &C::squad_role),
             cfg<R, D>("contract_weekly_wage", &R::contract_weekly_wage, &C::weekly_wage),
             cfg<R, D>("contract_duration_years", &R::contract_duration_years, &C::duration_years),
             cfg<R, D>("contract_free_agent", &R::contract_free_agent, &C::free_agent),
             to<R, D>("hair_base_mode", &R::hair_base_mode, [](auto& d) -> auto& { return d.config.hair.base_mode; }),
             to<R, D>("hair_active_tool", &R::hair_active_tool, [](auto& d) -> auto& { return d.config.hair.active_tool; }),
             to<R, D>("hair_brush_px", &R::hair_brush_px, [](auto& d) -> auto& { return d.config.hair.brush_px; }),
             to<R, D>("hair_part_count", &R::hair_part_count, [](auto& d) -> auto& { return d.config.hair.part_count; }),
             to<R, D>("launch_native_lab", &R::launch_native_lab, [](auto& d) -> auto& { return d.config.launch.native_lab; }),
             to<R, D>("launch_side_select_mode", &R::launch_side_select_mode, [](auto& d) -> auto& { return d.config.launch.side_select_mode; }),
             to<R, D>("launch_online_career_live", &R::launch_online_career_live, [](auto& d) -> auto& { return d.config.launch.online_career_live; }),
             to<R, D>("launch_fl_authority", &R::launch_fl_authority, [](auto& d) -> auto& { return d.config.launch.fl_authority; }),
             cfg<R, D>("penalty_role", &R::penalty_role, &C::penalty_role),
             cfg<R, D>("penalty_player_score", &R::penalty_player_score, &C::player_score),
             cfg<R, D>("penalty_opponent_score", &R::penalty_opponent_score, &C::opponent_score),
             cfg<R, D>("penalty_sudden_death", &R::penalty_sudden_death, &C::sudden_death)}));
    }
    rows.push_back(config_lab<TrophiesFinancesFriendlyMediaDirector>(
        "trophiesFinancesFriendlyMedia", &MenuHubClubScreenLabWorkspaces::trophies_finances_friendly_media));
    rows.push_back(config_lab<CupReplayBridgeChoreoDirector>("cupReplayBridgeChoreo",
                                                             &MenuHubClubScreenLabWorkspaces::cup_replay_bridge_choreo));
    return rows;
}

}  // namespace

std::span<const WorkspaceLabRow> workspace_lab_rows() {
    static const std::vector<WorkspaceLabRow> rows = build_rows();
    return rows;
}

void apply_workspace_labs(const JovProjectWorkspace& document, JovProjectWorkspace& records,
                          LabSet& labs, SharedDirectors& shared) {
    for (const WorkspaceLabRow& row : workspace_lab_rows()) row.apply(document, records, labs, shared);
}

void capture_workspace_labs(const LabSet& labs, const SharedDirectors& shared, JovProjectWorkspace& records) {
    for (const WorkspaceLabRow& row : workspace_lab_rows())
        if (row.capture) row.capture(labs, shared, records);
}

}  // namespace quor::editor
