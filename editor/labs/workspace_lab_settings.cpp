#include "editor/labs/workspace_lab_settings.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "editor/features/shared_directors.h"
#include "editor/features/stadium_architect_steps.h"
#include "editor/labs/registered_labs.h"
#include "jov/motion/anim_tuning_fields.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/rules/match_ai/match_lab_catalogue.h"
#include "jov/rules/match_ai/match_labs_fields.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"
#include "jov/rules/tactics/tactics_v3_fields.h"

namespace quor::editor {

namespace {

using jov::JovProjectWorkspace;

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

/// A field moved away from the value it holds (for the probes of a config-held lab).
void nudge_value(jov::FieldValue value) {
    std::visit(
        [](auto field) {
            if constexpr (std::is_same_v<decltype(field), jov::EnumRef>)
                field.assign(field.value() + 1);
            else if constexpr (!std::is_same_v<decltype(field), std::monostate>)
                nudge(*field);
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
/// that takes only listed words takes it), an enum of a slug list to the next enumerator, the last to the first,
/// anything else as nudge_value does.
template <class R>
void nudge_row(const jov::Field<R>& row, R& record) {
    const std::span<const std::string_view> words = row.group.read.words;
    const jov::FieldValue value = jov::field_value(row, record);
    if (const jov::EnumRef* e = std::get_if<jov::EnumRef>(&value); e != nullptr && !words.empty()) {
        e->assign((e->value() + 1) % static_cast<std::int64_t>(words.size()));
        return;
    }
    // A fraction moves inside its range (a director may hold it there): to the middle, or from there to the low end.
    if (const jov::FieldRule& rule = row.group.read;
        rule.kind == jov::ReadRule::kFraction || rule.kind == jov::ReadRule::kSignedFraction) {
        const float middle = static_cast<float>((rule.lo + rule.hi) / 2.0), low = static_cast<float>(rule.lo);
        if (float* const* f = std::get_if<float*>(&value)) {
            **f = **f == middle ? low : middle;
            return;
        }
        if (double* const* d = std::get_if<double*>(&value)) {
            **d = static_cast<float>(**d) == middle ? low : middle;
            return;
        }
    }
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
/// upgrade, an angle held to its range): after the row's pull the config's setting (`setting_of` of the config, a
/// reference) takes the record's `shown` value, and a probe checks that a moved value reaches the director.
template <class D, class S, class Base, class V, class SettingOf>
void take_shown_back_into(WorkspaceLabRow& row, std::string_view key,
                          jov::ConfigAndShown<typename D::ConfigType, S> Base::*record, V S::*shown,
                          SettingOf setting_of) {
    row.apply = [apply = std::move(row.apply), record, shown, setting_of](
                    const JovProjectWorkspace& document, JovProjectWorkspace& records, LabSet& labs,
                    SharedDirectors& shared) {
        apply(document, records, labs, shared);
        setting_of(director_of<D>(labs, shared, registered<D>).config) = (records.*record).shown.*shown;
    };
    row.fields.push_back(WorkspaceLabFieldProbe{
        key, [record, shown](JovProjectWorkspace& w) { nudge((w.*record).shown.*shown); },
        [record, shown, setting_of](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
            const auto& setting = setting_of(director_of<D>(labs, shared, registered<D>).config);
            return setting == static_cast<std::remove_cvref_t<decltype(setting)>>((w.*record).shown.*shown);
        }});
}

/// take_shown_back_into for a setting of the config.
template <class D, class S, class Base, class V, class T>
void take_shown_back(WorkspaceLabRow& row, std::string_view key,
                     jov::ConfigAndShown<typename D::ConfigType, S> Base::*record, V S::*shown,
                     T D::ConfigType::*setting) {
    take_shown_back_into<D>(row, key, record, shown, [setting](auto& config) -> auto& { return config.*setting; });
}

/// take_shown_back_into for a setting of a record nested in the config (`part`.`setting`).
template <class D, class S, class Base, class V, class P, class T>
void take_shown_back(WorkspaceLabRow& row, std::string_view key,
                     jov::ConfigAndShown<typename D::ConfigType, S> Base::*record, V S::*shown,
                     P D::ConfigType::*part, T P::*setting) {
    take_shown_back_into<D>(row, key, record, shown,
                            [part, setting](auto& config) -> auto& { return (config.*part).*setting; });
}

std::vector<WorkspaceLabRow> build_rows() {
    using namespace quor::jov;
    using FD = SharedDirectors;
    std::vector<WorkspaceLabRow> rows;

    // --- career and club labs ------------------------------------------------------------------------------
    rows.push_back(record_lab("stadiumArchitect", &JovProjectWorkspace::stadium_architect,
                              kStadiumArchitectRecordFields, &take_stadium_architect_record,
                              &capture_stadium_architect_record, &FD::stadium_architect_director));
    rows.push_back(record_lab("mediaPress", &JovProjectWorkspace::media_press, kMediaPressRecordFields,
                              &take_media_press_record, &capture_media_press_record,
                              &FD::club_media_press_director));
    // The replay recorder's angle and speed are the studio's, set by the pull itself.
    rows.push_back(record_lab("calendarReplay", &JovProjectWorkspace::calendar_replay, kCalendarReplayRecordFields,
                              &take_calendar_replay_record, &capture_calendar_replay_record, &FD::career_calendar));
    rows.push_back(record_lab("clubBuilder", &JovProjectWorkspace::club_builder, kClubBuilderRecordFields,
                              &take_club_builder_record, &capture_club_builder_record, &FD::club_builder_director));
    rows.push_back(record_lab("tacticsPlanV3", &JovProjectWorkspace::tactics_plan_v3, kTacticsV3RecordFields,
                              &take_tactics_v3_record, &capture_tactics_v3_record, &FD::tactical_plan_v3_director));
    rows.push_back(record_lab("managerDiscipline", &JovProjectWorkspace::manager_discipline,
                              kManagerDisciplineRecordFields, &take_manager_discipline_record,
                              &capture_manager_discipline_record, registered<jov::MatchManagerDisciplineDirector>));
    {
        WorkspaceLabRow anim = record_lab("animTuning", &JovProjectWorkspace::anim_tuning, kAnimTuningRecordFields,
                                          &take_anim_tuning_record, &capture_anim_tuning_record,
                                          registered<jov::SkeletalAnimTuningDirector>);
        // The director holds its window (the start to 0..0.99, the end past it, the fade to 0..0.5): a window row's
        // probe moves the row to a value the director keeps as it is.
        const struct {
            std::string_view key;
            float AnimTuningRecord::*member;
            float moved;
        } windows[] = {{"windowStart", &AnimTuningRecord::window_start, 0.25f},
                       {"windowEnd", &AnimTuningRecord::window_end, 0.75f},
                       {"windowFeather", &AnimTuningRecord::window_feather, 0.25f}};
        for (WorkspaceLabFieldProbe& probe : anim.fields)
            for (const auto& w : windows)
                if (probe.record_field == w.key)
                    probe.perturb = [member = w.member, moved = w.moved](JovProjectWorkspace& doc) {
                        doc.anim_tuning.*member = moved;
                    };
        rows.push_back(std::move(anim));
    }
    rows.push_back(record_lab("setPieceProbe", &JovProjectWorkspace::set_piece_probe, kSetPieceProbeRecordFields,
                              &take_set_piece_probe_record, &capture_set_piece_probe_record,
                              registered<jov::SetPieceKickProbeDirector>));

    rows.push_back(record_lab("playStyleAdapter", &JovProjectWorkspace::play_style_adapter,
                              kPlayStyleAdapterRecordFields, &take_play_style_adapter_record,
                              &capture_play_style_adapter_record, registered<jov::PlayerPlayStyleAdapterDirector>));
    rows.push_back(record_lab("matchLabs", &JovProjectWorkspace::match_labs, kMatchLabsRecordFields,
                              &take_match_labs_record, &capture_match_labs_record,
                              registered<jov::MatchLabsDiagnosticsDirector>));
    rows.push_back(config_lab<StreetMatchSurfaceDirector>("streetMatch", &JovProjectWorkspace::street_match));
    rows.push_back(record_lab("characterMotionMorph", &JovProjectWorkspace::character_motion_morph,
                              kCharacterMotionMorphRecordFields, &take_character_motion_record,
                              &capture_character_motion_record, registered<jov::CharacterMotionMorphDirector>));

    // --- match, control, facility----------------------------------------------------------------------------
    rows.push_back(config_lab<MoraleTutorialClockDirector>("moraleTutorialClock",
                                                           &JovProjectWorkspace::morale_tutorial_clock));
    rows.push_back(config_lab<CoachCoverageExplainDirector>("coachCoverage",
                                                            &JovProjectWorkspace::coach_coverage));
    rows.push_back(record_lab("realismReplay", &JovProjectWorkspace::realism_replay,
                              kRealismReplayRecordFields, &take_realism_replay_record,
                              &capture_realism_replay_record));
    rows.push_back(config_lab<PlayerSkillSetPieceDirector>("playerSkillSetPiece",
                                                           &JovProjectWorkspace::player_skill_set_piece));
    rows.push_back(config_lab<GoalNetPhysicsAtmosphereDirector>("goalNetPhysics",
                                                                &JovProjectWorkspace::goal_net_physics));
    {
        // The accent and background the group shows are those of the palette in use; the pull gives them to the
        // director as its custom palette's colours.
        using D = MatchAudioControlPaletteDirector;
        constexpr auto member = &JovProjectWorkspace::audio_control_palette;
        WorkspaceLabRow row = config_lab<D>("audioControlPalette", member);
        take_shown_back<D>(row, "accentHex", member, &AudioControlPaletteShown::accent_hex,
                           &MatchAudioControlPaletteConfig::custom_accent);
        take_shown_back<D>(row, "bgHex", member, &AudioControlPaletteShown::bg_hex,
                           &MatchAudioControlPaletteConfig::custom_bg);
        rows.push_back(std::move(row));
    }
    {
        // The month's points after the session, which the group shows, are the points of the month the pull gives
        // the director (the next session starts from them).
        using D = CameraGeometryEmblemLifeDirector;
        constexpr auto member = &JovProjectWorkspace::camera_emblem_life;
        WorkspaceLabRow row = config_lab<D>("cameraEmblemLife", member);
        take_shown_back<D>(row, "monthlyStatPoints", member, &CameraEmblemLifeShown::monthly_stat_points,
                           &CameraEmblemLifeConfig::monthly_stat_points);
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<GamepadFriendlySettlementDirector>(
        "gamepadFriendlySettlement", &JovProjectWorkspace::gamepad_friendly_settlement));
    rows.push_back(config_lab<ModelViewerSavePhoneDirector>("modelSavePhone", &JovProjectWorkspace::model_save_phone));
    {
        // The frame budget's P95 the group shows is the director's next P95 target (the take step gives it): a
        // moved value reaches the target.
        using D = PlayerMotorBallPerfDirector;
        constexpr auto member = &JovProjectWorkspace::player_motor_perf;
        WorkspaceLabRow row = record_lab("playerMotorPerf", member, kPlayerMotorPerfRecordFields,
                                         &take_player_motor_perf_record, &capture_player_motor_perf_record);
        row.fields.push_back(WorkspaceLabFieldProbe{
            "frameP95Ms", [member](JovProjectWorkspace& w) { nudge((w.*member).frame_p95_ms); },
            [member](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
                return director_of<D>(labs, shared, registered<D>).target_p95_frame_ms ==
                       static_cast<double>((w.*member).frame_p95_ms);
            }});
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<FacilityMindBusinessFocusDirector>("facilityMindFocus",
                                                                 &JovProjectWorkspace::facility_mind_focus));
    {
        // The group holds the active accessory and surface (an unknown id shows as the catalogue's first) among the
        // shown values; the pull takes them back as the config's ids.
        using D = FacilityDecorLineupGuardDirector;
        constexpr auto member = &JovProjectWorkspace::facility_decor_lineup;
        WorkspaceLabRow row = config_lab<D>("facilityDecorLineup", member);
        take_shown_back<D>(row, "accessoryId", member, &FacilityDecorShown::accessory_id,
                           &FacilityDecorLineupConfig::accessory_id);
        take_shown_back<D>(row, "surfaceId", member, &FacilityDecorShown::surface_id,
                           &FacilityDecorLineupConfig::surface_id);
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<MatchBroadcastOffsideTurfDirector>(
        "matchBroadcastOffside", &JovProjectWorkspace::match_broadcast_offside));
    rows.push_back(config_lab<CareerOpsStaffTicketSessionDirector>("careerOpsStaffTicket", &JovProjectWorkspace::career_ops_staff_ticket));
    rows.push_back(config_lab<PadTraceRealismAuthorityDirector>("padTraceRealism", &JovProjectWorkspace::pad_trace_realism));
    rows.push_back(config_lab<MatchResultHandoffGenAuthDirector>("matchHandoffAuth", &JovProjectWorkspace::match_handoff_auth));
    rows.push_back(config_lab<WorkforceContractsProcgenDirector>("workforceContracts",
                                                                 &JovProjectWorkspace::workforce_contracts));
    rows.push_back(config_lab<AiV3TacticalDecisionAuditDirector>("aiV3DecisionAudit",
                                                                  &JovProjectWorkspace::ai_v3_decision_audit));
    rows.push_back(config_lab<WasmFfiGpfTelemetryDirector>("wasmFfiGpf", &JovProjectWorkspace::wasm_ffi_gpf));

    // --- mind, training, present----------------------------------------------------------------------------
    {
        // The plan revision the group holds is the adapter's (after the upgrade); the pull takes it back as the
        // config's plan revision.
        using D = MindManagerTacticalAdapterDirector;
        using W = JovProjectWorkspace;
        WorkspaceLabRow row = config_lab<D>("mindManagerTactical", &W::mind_manager_tactical);
        take_shown_back<D>(row, "planRevision", &W::mind_manager_tactical, &MindManagerTacticalResults::plan_revision,
                           &MindManagerTacticalAdapterConfig::plan_revision);
        rows.push_back(std::move(row));
    }
    {
        // The rig follows the player model: the full-body model runs the "player" skeleton, the other the JOV one.
        using D = TrainingTeamAiFlReplayDirector;
        using W = JovProjectWorkspace;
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
        using W = JovProjectWorkspace;
        WorkspaceLabRow row = config_lab<D>("gfxAnimTacticalAudio", &W::gfx_anim_tactical_audio);
        take_shown_back<D>(row, "animDegrees", &W::gfx_anim_tactical_audio, &GfxAnimTacticalAudioResults::anim_degrees,
                           &GfxAnimTacticalAudioConfig::joint_offset_deg);
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<CareerDevSimStaffDirector>("careerDevSimStaff", &JovProjectWorkspace::career_dev_sim_staff));
    {
        // The crowd intensity and the pet's loyalty, morale bonus and wander radius the group holds are the lab's
        // (to hundredths, the loyalty whole); the pull takes them back as the config's.
        using D = SoundStadiumMudPetDirector;
        using W = JovProjectWorkspace;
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
        using W = JovProjectWorkspace;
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
        using W = JovProjectWorkspace;
        WorkspaceLabRow row = config_lab<D>("crowdCharNetGlobe", &W::crowd_char_net_globe);
        take_shown_back<D>(row, "targetLonDeg", &W::crowd_char_net_globe, &CrowdCharNetGlobeResults::target_lon_deg,
                           &CrowdCharNetGlobeConfig::target_lon_deg);
        rows.push_back(std::move(row));
    }

    // --- runtime, host, devtools----------------------------------------------------------------------------
    {
        // The life-mode view the group holds is the one the route resolves; the pull takes it back as the route's
        // view. The soundtrack widget and the swap count are results, not settings.
        using D = RouteMenuPadDialogueDirector;
        using W = JovProjectWorkspace;
        WorkspaceLabRow row = config_lab<D>("routeMenuPadDialogue", &W::route_menu_pad_dialogue);
        take_shown_back<D>(row, "zuzadereViviView", &W::route_menu_pad_dialogue,
                           &RouteMenuPadDialogueShown::football_life_view, &RouteMenuPadDialogueConfig::route,
                           &RouteConfig::football_life_view);
        rows.push_back(std::move(row));
    }
    rows.push_back(config_lab<LiveMatchRuntimeDirector>("liveMatchRuntime",
                                                         &JovProjectWorkspace::live_match_runtime));
    rows.push_back(config_lab<MatchLoopLabPauseDirector>("matchLoopLabPause",
                                                          &JovProjectWorkspace::match_loop_lab_pause));
    rows.push_back(config_lab<DevtoolsDiagAnimEditorDirector>(
        "devtoolsDiagAnimEditor", &JovProjectWorkspace::devtools_diag_anim_editor));
    rows.push_back(config_lab<MasterHostOrchestratorDirector>(
        "masterHostOrchestrator", &JovProjectWorkspace::master_host_orchestrator));
    // The up-front percent is a result of the fee and the up-front amount, not a setting: its row is not taken.
    rows.push_back(config_lab<CareerTacticsFlTrainingDirector>(
        "careerTacticsFlTraining", &JovProjectWorkspace::career_tactics_fl_training));

    // --- menu, hub, club screens----------------------------------------------------------------------------
    rows.push_back(config_lab<ChoreoZavoniMenuApiDirector>("choreoZavoniMenuApi",
                                                           &JovProjectWorkspace::choreo_zavoni_menu_api));
    // The termination due is the facilities summary's result, not a setting: its row is not taken.
    rows.push_back(config_lab<FigureHubBuilderFacilitiesDirector>(
        "figureHubBuilderFacilities", &JovProjectWorkspace::figure_hub_builder_facilities));
    rows.push_back(config_lab<MilestonesTacticsBootProbeDirector>(
        "milestonesTacticsBootProbe", &JovProjectWorkspace::milestones_tactics_boot_probe));
    rows.push_back(config_lab<PhoneSquadsSettingsLockerDirector>(
        "phoneSquadsSettingsLocker", &JovProjectWorkspace::phone_squads_settings_locker));
    rows.push_back(config_lab<ContractHairLaunchPenaltyDirector>(
        "contractHairLaunchPenalty", &JovProjectWorkspace::contract_hair_launch_penalty));
    rows.push_back(config_lab<TrophiesFinancesFriendlyMediaDirector>(
        "trophiesFinancesFriendlyMedia", &JovProjectWorkspace::trophies_finances_friendly_media));
    rows.push_back(config_lab<CupReplayBridgeChoreoDirector>("cupReplayBridgeChoreo",
                                                             &JovProjectWorkspace::cup_replay_bridge_choreo));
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
