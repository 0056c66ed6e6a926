#include "editor/labs/workspace_lab_settings.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "editor/features/shared_directors.h"
#include "editor/features/stadium_architect_steps.h"
#include "editor/labs/registered_labs.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/rules/match_ai/match_lab_catalogue.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/tactics_v3_fields.h"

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

/// Moves a record's row away from the value it holds: a text of a word list to the list's next word (a director
/// that takes only listed words takes it), anything else as nudge_value does.
template <class R>
void nudge_row(const jov::Field<R>& row, R& record) {
    const std::span<const std::string_view> words = row.group.read.words;
    const jov::FieldValue value = jov::field_value(row, record);
    if (std::string* const* text = std::get_if<std::string*>(&value); text != nullptr && !words.empty()) {
        const auto at = std::find(words.begin(), words.end(), **text);
        const auto next = at == words.end() || at + 1 == words.end() ? words.begin() : at + 1;
        **text = std::string(*next);
        return;
    }
    nudge_value(value);
}

/// A lab whose workspace group record is a record of its own beside its director (settings the director keeps
/// among its own state): the pull reads the record from the document and the director takes it (`take`); the push
/// fills the record from the director (`capture`, which leaves the lab's own members). Each row of the record's
/// table that the pull takes back gets a probe: the row moved away (nudge_row), pulled, then captured afresh, comes
/// back as moved.
template <class D, class R, class Base, class Table>
WorkspaceLabRow record_lab(std::string_view group, R Base::*record, const Table& rows,
                           void (*take)(const R&, D&), void (*capture)(const D&, R&),
                           DirectorMember<D> director = registered<D>) {
    WorkspaceLabRow row;
    row.group = group;
    row.apply = [=](const JovProjectWorkspace& document, JovProjectWorkspace& records, LabSet& labs,
                    SharedDirectors& shared) {
        records.*record = document.*record;
        take(records.*record, director_of<D>(labs, shared, director));
    };
    row.capture = [=](const LabSet& labs, const SharedDirectors& shared, JovProjectWorkspace& records) {
        capture(director_of<D>(labs, shared, director), records.*record);
    };
    for (const jov::Field<R>& f : rows) {
        if (!jov::taken_back(f)) continue;
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.group.key, [record, f](JovProjectWorkspace& w) { nudge_row(f, w.*record); },
            [record, director, capture, f](const JovProjectWorkspace& w, const LabSet& labs,
                                           const SharedDirectors& shared) {
                R captured = w.*record;
                capture(director_of<D>(labs, shared, director), captured);
                return jov::equal_values(jov::field_value(f, captured), jov::field_value(f, const_cast<R&>(w.*record)));
            }});
    }
    return row;
}

/// A setting the group holds among its shown values, in the form the director worked it out (a revision after an
/// upgrade, an angle held to its range): after the row's pull the config's `setting` takes the record's `shown`
/// value, and a probe checks that a moved value reaches the director.
template <class D, class S, class Base, class V, class T>
void take_shown_back(WorkspaceLabRow& row, std::string_view key,
                     jov::ConfigAndShown<typename D::ConfigType, S> Base::*record, V S::*shown,
                     T D::ConfigType::*setting) {
    row.apply = [apply = std::move(row.apply), record, shown, setting](
                    const JovProjectWorkspace& document, JovProjectWorkspace& records, LabSet& labs,
                    SharedDirectors& shared) {
        apply(document, records, labs, shared);
        director_of<D>(labs, shared, registered<D>).config.*setting = (records.*record).shown.*shown;
    };
    row.fields.push_back(WorkspaceLabFieldProbe{
        key, [record, shown](JovProjectWorkspace& w) { nudge((w.*record).shown.*shown); },
        [record, shown, setting](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
            return director_of<D>(labs, shared, registered<D>).config.*setting ==
                   static_cast<T>((w.*record).shown.*shown);
        }});
}

std::vector<WorkspaceLabRow> build_rows() {
    using namespace quor::jov;
    using FD = SharedDirectors;
    std::vector<WorkspaceLabRow> rows;

    // --- career and club labs ------------------------------------------------------------------------------
    rows.push_back(record_lab("stadiumArchitect", &CareerLabWorkspaces::stadium_architect,
                              kStadiumArchitectRecordFields, &take_stadium_architect_record,
                              &capture_stadium_architect_record, &FD::stadium_architect_director));
    rows.push_back(record_lab("mediaPress", &CareerLabWorkspaces::media_press, kMediaPressRecordFields,
                              &take_media_press_record, &capture_media_press_record,
                              &FD::club_media_press_director));
    // The replay recorder's angle and speed are the studio's, set by the pull itself.
    rows.push_back(record_lab("calendarReplay", &CareerLabWorkspaces::calendar_replay, kCalendarReplayRecordFields,
                              &take_calendar_replay_record, &capture_calendar_replay_record, &FD::career_calendar));
    rows.push_back(record_lab("clubBuilder", &CareerLabWorkspaces::club_builder, kClubBuilderRecordFields,
                              &take_club_builder_record, &capture_club_builder_record, &FD::club_builder_director));
    rows.push_back(record_lab("tacticsPlanV3", &CareerLabWorkspaces::tactics_plan_v3, kTacticsV3RecordFields,
                              &take_tactics_v3_record, &capture_tactics_v3_record, &FD::tactical_plan_v3_director));
    rows.push_back(record_lab("managerDiscipline", &CareerLabWorkspaces::manager_discipline,
                              kManagerDisciplineRecordFields, &take_manager_discipline_record,
                              &capture_manager_discipline_record, registered<jov::MatchManagerDisciplineDirector>));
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
    rows.push_back(config_lab<StreetMatchSurfaceDirector>("streetMatch", &CareerLabWorkspaces::street_match));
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
    rows.push_back(config_lab<PlayerSkillSetPieceDirector>("playerSkillSetPiece",
                                                           &MatchControlFacilityLabWorkspaces::player_skill_set_piece));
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
        take_shown_back<D>(row, "monthlyStatPoints", member, &CameraEmblemLifeShown::monthly_stat_points,
                           &CameraEmblemLifeConfig::monthly_stat_points);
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
    rows.push_back(config_lab<CareerOpsStaffTicketSessionDirector>("careerOpsStaffTicket", &MatchControlFacilityLabWorkspaces::career_ops_staff_ticket));
    rows.push_back(config_lab<PadTraceRealismAuthorityDirector>("padTraceRealism", &MatchControlFacilityLabWorkspaces::pad_trace_realism));
    rows.push_back(config_lab<MatchResultHandoffGenAuthDirector>("matchHandoffAuth", &MatchControlFacilityLabWorkspaces::match_handoff_auth));
    rows.push_back(config_lab<WorkforceContractsProcgenDirector>("workforceContracts",
                                                                 &MatchControlFacilityLabWorkspaces::workforce_contracts));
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
    rows.push_back(config_lab<WasmFfiGpfTelemetryDirector>("wasmFfiGpf", &MatchControlFacilityLabWorkspaces::wasm_ffi_gpf));

    // --- mind, training, present----------------------------------------------------------------------------
    {
        // The plan revision the group holds is the adapter's (after the upgrade); the pull takes it back as the
        // config's plan revision.
        using D = MindManagerTacticalAdapterDirector;
        using W = MindTrainingPresentationLabWorkspaces;
        WorkspaceLabRow row = config_lab<D>("mindManagerTactical", &W::mind_manager_tactical);
        take_shown_back<D>(row, "planRevision", &W::mind_manager_tactical, &MindManagerTacticalResults::plan_revision,
                           &MindManagerTacticalAdapterConfig::plan_revision);
        rows.push_back(std::move(row));
    }
    {
        // The rig follows the player model: the full-body model runs the "player" skeleton, the other the JOV one.
        using D = TrainingTeamAiFlReplayDirector;
        using W = MindTrainingPresentationLabWorkspaces;
        const auto skeleton = [](const TrainingTeamAiFlConfig& r) {
            return std::string(r.player_model == "fullbody" ? "player" : "jov_player");
        };
        WorkspaceLabRow row = config_lab<D>("trainingTeamAiFl", &W::training_team_ai_fl);
        row.apply = [apply = std::move(row.apply), skeleton](const JovProjectWorkspace& document,
                                                             JovProjectWorkspace& records, LabSet& labs,
                                                             SharedDirectors& shared) {
            apply(document, records, labs, shared);
            labs.director<D>().config.player_skeleton = skeleton(records.training_team_ai_fl.config);
        };
        row.fields.push_back(WorkspaceLabFieldProbe{
            "player_model (rig)",
            [](JovProjectWorkspace& w) {
                w.training_team_ai_fl.config.player_model = w.training_team_ai_fl.config.player_model == "fullbody" ? "jov" : "fullbody";
            },
            [skeleton](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors&) {
                return labs.director<D>().config.player_skeleton == skeleton(w.training_team_ai_fl.config);
            }});
        rows.push_back(std::move(row));
    }
    {
        // The joint offset the group holds is the tuning's (held, to thousandths); the pull takes it back as the
        // config's offset.
        using D = GraphicsAnimTacticalAudioDirector;
        using W = MindTrainingPresentationLabWorkspaces;
        WorkspaceLabRow row = config_lab<D>("gfxAnimTacticalAudio", &W::gfx_anim_tactical_audio);
        take_shown_back<D>(row, "animDegrees", &W::gfx_anim_tactical_audio, &GfxAnimTacticalAudioResults::anim_degrees,
                           &GfxAnimTacticalAudioConfig::joint_offset_deg);
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<CareerDevSimStaffDirector>("careerDevSimStaff", &MindTrainingPresentationLabWorkspaces::career_dev_sim_staff));
    {
        // The crowd intensity and the pet's loyalty, morale bonus and wander radius the group holds are the lab's
        // (to hundredths, the loyalty whole); the pull takes them back as the config's.
        using D = SoundStadiumMudPetDirector;
        using W = MindTrainingPresentationLabWorkspaces;
        using S = SoundStadiumMudPetResults;
        using C = SoundStadiumMudPetConfig;
        WorkspaceLabRow row = config_lab<D>("soundStadiumMudPet", &W::sound_stadium_mud_pet);
        take_shown_back<D>(row, "crowdIntensity", &W::sound_stadium_mud_pet, &S::crowd_intensity, &C::crowd_intensity);
        take_shown_back<D>(row, "petLoyalty", &W::sound_stadium_mud_pet, &S::pet_loyalty, &C::pet_loyalty);
        take_shown_back<D>(row, "petMoraleBonus", &W::sound_stadium_mud_pet, &S::pet_morale_bonus, &C::pet_morale_bonus);
        take_shown_back<D>(row, "petWanderRadiusM", &W::sound_stadium_mud_pet, &S::pet_wander_radius_m,
                           &C::pet_wander_radius_m);
        rows.push_back(std::move(row));
    }
    {
        // The migration source the group holds is the storage's (a corrupt v7 state is "corrupt-v7-failclosed");
        // the pull takes it back as the config's source. The balance, the authority binding, the engine barrier
        // and the route check are results, not settings.
        using D = ZuzadereViviStorageOnlineSessionDirector;
        using W = MindTrainingPresentationLabWorkspaces;
        WorkspaceLabRow row = config_lab<D>("zuzadereViviOnlineSession", &W::zuzadere_vivi_online_session);
        take_shown_back<D>(row, "migrationSource", &W::zuzadere_vivi_online_session,
                           &ZuzadereViviOnlineSessionResults::migration_source,
                           &ZuzadereViviStorageOnlineSessionConfig::migration_source);
        rows.push_back(std::move(row));
    }
    {
        // The longitude the group holds is the globe's (wrapped into -180..180); the pull takes it back as the
        // config's longitude.
        using D = CrowdCharNetGlobeDirector;
        using W = MindTrainingPresentationLabWorkspaces;
        WorkspaceLabRow row = config_lab<D>("crowdCharNetGlobe", &W::crowd_char_net_globe);
        take_shown_back<D>(row, "targetLonDeg", &W::crowd_char_net_globe, &CrowdCharNetGlobeResults::target_lon_deg,
                           &CrowdCharNetGlobeConfig::target_lon_deg);
        rows.push_back(std::move(row));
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
    rows.push_back(config_lab<LiveMatchRuntimeDirector>("liveMatchRuntime",
                                                         &RuntimeHostDevtoolsLabWorkspaces::live_match_runtime));
    rows.push_back(config_lab<MatchLoopLabPauseDirector>("matchLoopLabPause",
                                                          &RuntimeHostDevtoolsLabWorkspaces::match_loop_lab_pause));
    rows.push_back(config_lab<DevtoolsDiagAnimEditorDirector>(
        "devtoolsDiagAnimEditor", &RuntimeHostDevtoolsLabWorkspaces::devtools_diag_anim_editor));
    rows.push_back(config_lab<MasterHostOrchestratorDirector>(
        "masterHostOrchestrator", &RuntimeHostDevtoolsLabWorkspaces::master_host_orchestrator));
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
    rows.push_back(config_lab<ChoreoZavoniMenuApiDirector>("choreoZavoniMenuApi",
                                                           &MenuHubClubScreenLabWorkspaces::choreo_zavoni_menu_api));
    // The termination due is the facilities summary's result, not a setting: its row is not taken.
    rows.push_back(config_lab<FigureHubBuilderFacilitiesDirector>(
        "figureHubBuilderFacilities", &MenuHubClubScreenLabWorkspaces::figure_hub_builder_facilities));
    rows.push_back(config_lab<MilestonesTacticsBootProbeDirector>(
        "milestonesTacticsBootProbe", &MenuHubClubScreenLabWorkspaces::milestones_tactics_boot_probe));
    rows.push_back(config_lab<PhoneSquadsSettingsLockerDirector>(
        "phoneSquadsSettingsLocker", &MenuHubClubScreenLabWorkspaces::phone_squads_settings_locker));
    rows.push_back(config_lab<ContractHairLaunchPenaltyDirector>(
        "contractHairLaunchPenalty", &MenuHubClubScreenLabWorkspaces::contract_hair_launch_penalty));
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
