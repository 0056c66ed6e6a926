// The cup, replay, bridge and choreography lab's audit report, its "QUORCRBC1" document, its "CRBC1" snapshot
// and its scene preview.
#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/common/snapshot_words.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"

namespace quor::jov {
namespace {

// Written as five bare bytes with no length or terminator; the reader takes the size of this text
// as the offset of the version word.
constexpr std::string_view kCupReplayBridgeChoreoSnapshotMagic = "CRBC1";
// The reader accepts this exact number and has no branch for another layout. Raise it when a field
// is added, removed or moved, so that older snapshots are refused instead of being read out of
// step.
constexpr std::uint32_t kCupReplayBridgeChoreoVersion = 1;
// Counted in bytes and shared by writer and reader, so what put_text writes stays within the limit
// the reader is given.
constexpr std::uint32_t kCupReplayBridgeChoreoTextCap = 128;

void put_text(std::vector<std::uint8_t>& out, const std::string& text) {
    // Starting at 0, substr accepts short and empty text as it is; longer text loses its tail, so
    // it doesn't come back whole from a snapshot.
    write_str(out, std::string_view(text).substr(0, kCupReplayBridgeChoreoTextCap));
}

// Sets the flags from bits 0.. of the whole word.
bool get_word_flags(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::initializer_list<bool*> flags) {
    std::uint32_t word = 0;
    // A failed read returns before any flag is touched.
    if (!read_u32(data, size, pos, word)) return false;
    std::uint32_t bit = 0;
    // List position is bit position: a word of 5 sets the first and third flags and clears the
    // others. Bits past the end of the list are ignored, and a list may hold at most 32 flags.
    for (bool* f : flags) *f = ((word >> bit++) & 1u) != 0;
    return true;
}

}  // namespace

// Copies the four summaries into the report and then judges those copies, so the verdict and the
// printed numbers come from the same evaluation. Fields not set here keep the report's defaults.
CupReplayBridgeChoreoAuditReport CupReplayBridgeChoreoDirector::run_audit() const {
    CupReplayBridgeChoreoAuditReport r;
    r.preset_id = config.preset_id;
    r.cup = active_cup_summary();
    r.replay = active_replay_summary();
    r.bridge = active_bridge_summary();
    r.choreo = active_choreo_summary();
    const std::int32_t n = r.cup.normalized_team_count;
    // The ranges are tested on the summaries' normalized and clamped values, not on the raw
    // config, so this checks that the summaries kept their limits. One failed term makes the whole
    // result false without telling which. A NaN fails too, because its comparisons are false.
    r.all_checks_passed = is_cup_team_count(n) && r.cup.effective_human_count >= 1 &&
                          r.cup.effective_human_count <= 4 && r.cup.star_rating >= 1.0 && r.cup.star_rating <= 5.0 &&
                          !r.replay.transition_kind.empty() && r.replay.clamped_banner_ms >= 400 &&
                          r.bridge.clamped_possession_pct >= 0.0 && r.bridge.clamped_possession_pct <= 100.0 &&
                          r.choreo.phase_duration_sec >= 0.0 && r.choreo.clamped_player_y >= -1.2 &&
                          !r.choreo.resolved_element_kind.empty() && !r.choreo.def_source.empty();
    return r;
}

std::string CupReplayBridgeChoreoDirector::run_audit_json() const {
    const CupReplayBridgeChoreoAuditReport r = run_audit();
    // Started as objects because a default json value is null; a section with no fields would
    // otherwise print as null.
    nlohmann::json cup = nlohmann::json::object(), replay = nlohmann::json::object(),
                   bridge = nlohmann::json::object(), choreo = nlohmann::json::object();
    // The field tables decide which members appear and under which keys, so a new summary member
    // needs a row there, not a line here.
    put_fields(kCupReplayBridgeChoreoCupFields, r.cup, cup);
    put_fields(kCupReplayBridgeChoreoReplayFields, r.replay, replay);
    put_fields(kCupReplayBridgeChoreoBridgeFields, r.bridge, bridge);
    put_fields(kCupReplayBridgeChoreoChoreoFields, r.choreo, choreo);
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"bridge", bridge},
        {"choreo", choreo},
        {"cup", cup},
        {"format", r.format},
        {"presetId", r.preset_id},
        {"replay", replay},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"wave", r.wave},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

// The order of the writes is the format: no field carries a name or tag, so deserialize_binary
// must read the same sequence with the same types. Config values are stored as they are, not in
// their normalized form. The order differs from the struct's in places, so don't derive it from
// the declaration.
std::vector<std::uint8_t> CupReplayBridgeChoreoDirector::serialize_binary() const {
    const CupReplayBridgeChoreoConfig& c = config;
    std::vector<std::uint8_t> out;
    // Only saves reallocations; the vector still grows when the texts are long.
    out.reserve(256);
    write_raw(out, kCupReplayBridgeChoreoSnapshotMagic);
    write_u32(out, kCupReplayBridgeChoreoVersion);
    put_text(out, c.preset_id);
    for (const std::int32_t v : {c.cup_team_count, c.human_player_count, c.max_gamepad_count, c.available_team_count,
                                 c.selected_team_count})
        write_i32(out, v);
    put_text(out, c.competition_format);
    write_i32(out, c.p1_team_rating);
    put_text(out, c.stinger_mode);
    // The reader takes the first flag from bit 0, so a new flag belongs at the end of the list.
    // With the default config the first five are on, which is 31.
    write_u32(out, flag_bits({c.restart_transition_enabled, c.position_stop_curtain, c.foul_replay_enabled,
                              c.foul_replay_requested, c.halftime_card_enabled, c.halftime_overridable_suppress,
                              c.halftime_qa_override, c.halftime_suppress_flag_1, c.halftime_suppress_flag_2,
                              c.halftime_suppress_flag_3}));
    for (const std::int32_t v : {c.foul_event_code, c.halftime_suppress_count, c.restart_cut_style, c.banner_duration_ms})
        write_i32(out, v);
    // Nine flags, so the last sits in bit 8, beyond the low byte, and the reader has to use the
    // whole word. The defaults set bits 4, 5, 7 and 8: 16 + 32 + 128 + 256 = 432. The two local
    // seat flags are packed here although the struct declares them after the engine timing values.
    write_u32(out, flag_bits({c.online_lockstep_lock, c.fl_authority_lock, c.online_career_requested,
                              c.online_career_authorised, c.online_career_blocked, c.joint_tuning_active,
                              c.tuning_preview_bypass, c.local_seat_hud_enabled, c.local_multi_seat}));
    write_i32(out, c.sliding_tackle_version);
    write_f64(out, c.engine_speed_scale);
    write_f64(out, c.fixed_frame_ms);
    write_f64(out, c.possession_percent);
    write_i32(out, c.rng_draw_count);
    write_i32(out, c.rng_seed);
    // Six flags fit in the low byte, which is all the reader's read_low_byte_flags call needs; a
    // ninth flag would need get_word_flags there. The defaults set bits 4 and 5, giving 48.
    write_u32(out, flag_bits({c.choreo_phase_disabled, c.choreo_explicit_duration, c.choreo_left_foot_mirror,
                              c.choreo_def_local_storage, c.choreo_def_server, c.choreo_def_builtin}));
    write_f64(out, c.choreo_duration_sec);
    for (const std::int32_t v : {c.choreo_start_frame, c.choreo_end_frame, c.choreo_fps}) write_i32(out, v);
    write_f64(out, c.choreo_playback_speed);
    put_text(out, c.choreo_ease);
    write_f64(out, c.choreo_progress);
    put_text(out, c.choreo_ball_mode);
    put_text(out, c.choreo_element_id);
    put_text(out, c.choreo_element_kind);
    write_f64(out, c.choreo_player_y);
    write_f64(out, c.choreo_move_side);
    return out;
}

// All or nothing: fields are read into a local config, and the director's own config is replaced
// only after the last one succeeds. A false return leaves the current settings as they were.
bool CupReplayBridgeChoreoDirector::deserialize_binary(const std::uint8_t* data, std::size_t size) {
    // The order of the tests matters: null and size are ruled out before memcmp reads the first
    // five bytes. The floor of 16 covers the 5 magic bytes and the 4-byte version; later reads get
    // the size and do their own checks.
    if (data == nullptr || size < 16 ||
        std::memcmp(data, kCupReplayBridgeChoreoSnapshotMagic.data(), kCupReplayBridgeChoreoSnapshotMagic.size()) != 0)
        return false;
    std::size_t pos = kCupReplayBridgeChoreoSnapshotMagic.size();
    std::uint32_t version = 0;
    // The version is compared only if it could be read, and before any field, since the layout
    // below holds for this version alone.
    if (!read_u32(data, size, pos, version) || version != kCupReplayBridgeChoreoVersion) return false;
    CupReplayBridgeChoreoConfig c;  // the default preset
    // The helpers capture pos by reference, so each successful read moves the shared cursor on to
    // the next field.
    const auto text = [&](std::string& out) { return read_str_capped(data, size, pos, kCupReplayBridgeChoreoTextCap, out); };
    const auto ints = [&](std::initializer_list<std::int32_t*> fields) {
        for (std::int32_t* f : fields)
            if (!read_i32(data, size, pos, *f)) return false;
        return true;
    };
    const auto real = [&](double& out) { return read_f64(data, size, pos, out); };
    // && runs left to right and stops at the first failure, which makes this one expression a
    // sequential parser. Moving a term changes which bytes it reads, so each edit here needs the
    // same edit in serialize_binary.
    const bool ok =
        text(c.preset_id) &&
        ints({&c.cup_team_count, &c.human_player_count, &c.max_gamepad_count, &c.available_team_count,
              &c.selected_team_count}) &&
        text(c.competition_format) && ints({&c.p1_team_rating}) && text(c.stinger_mode) &&
        get_word_flags(data, size, pos,
                       {&c.restart_transition_enabled, &c.position_stop_curtain, &c.foul_replay_enabled,
                        &c.foul_replay_requested, &c.halftime_card_enabled, &c.halftime_overridable_suppress,
                        &c.halftime_qa_override, &c.halftime_suppress_flag_1, &c.halftime_suppress_flag_2,
                        &c.halftime_suppress_flag_3}) &&
        ints({&c.foul_event_code, &c.halftime_suppress_count, &c.restart_cut_style, &c.banner_duration_ms}) &&
        get_word_flags(data, size, pos,
                       {&c.online_lockstep_lock, &c.fl_authority_lock, &c.online_career_requested,
                        &c.online_career_authorised, &c.online_career_blocked, &c.joint_tuning_active,
                        &c.tuning_preview_bypass, &c.local_seat_hud_enabled, &c.local_multi_seat}) &&
        ints({&c.sliding_tackle_version}) && real(c.engine_speed_scale) && real(c.fixed_frame_ms) &&
        real(c.possession_percent) && ints({&c.rng_draw_count, &c.rng_seed}) &&
        read_low_byte_flags(data, size, pos,
                            {&c.choreo_phase_disabled, &c.choreo_explicit_duration, &c.choreo_left_foot_mirror,
                             &c.choreo_def_local_storage, &c.choreo_def_server, &c.choreo_def_builtin}) &&
        real(c.choreo_duration_sec) && ints({&c.choreo_start_frame, &c.choreo_end_frame, &c.choreo_fps}) &&
        real(c.choreo_playback_speed) && text(c.choreo_ease) && real(c.choreo_progress) &&
        text(c.choreo_ball_mode) && text(c.choreo_element_id) && text(c.choreo_element_kind) &&
        real(c.choreo_player_y) && real(c.choreo_move_side);
    if (!ok) return false;
    // Safe to move from, as c is not used again.
    config = std::move(c);
    return true;
}

// Builds twelve cubes from the same four summaries as the audit: nine in a row at z -8 for cup,
// replay and bridge, and three at z 8 for the choreography. The clear comes first so that a new
// plan replaces the old cubes.
StagingPlan CupReplayBridgeChoreoDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const CrbcCupSetupSummary cup = active_cup_summary();
    const CrbcReplaySummary replay = active_replay_summary();
    const CrbcBridgeSummary bridge = active_bridge_summary();
    const ChoreoRunnerSummary choreo = active_choreo_summary();

    const auto spawn = [&](const char* name, const DVec3& position, const Vec3& size, const Rgb& color, bool glows) {
        // A glowing cube emits twice its base colour and is also smoother, 0.25 against 0.55.
        const Rgb emissive = glows ? Rgb{color[0] * 2.0f, color[1] * 2.0f, color[2] * 2.0f} : Rgb{0.0f, 0.0f, 0.0f};
        plan.add(name, staging_transform(position, size), builtin_mesh(MeshKind::Cube),
                     staging_material(Rgba{color[0], color[1], color[2], 1.0f}, 0.1f, glows ? 0.25f : 0.55f, emissive),
                     kSceneTag);
    };
    // The parameters are typed Rgb so that callers can pass bare braced lists; with auto
    // parameters those wouldn't compile.
    const auto pick = [](bool on, Rgb a, Rgb b) { return on ? a : b; };

    // 0.45 per round on a base of 0.8: 4 rounds give 2.6, centred at 1.3 so that the podium stands
    // on 0.
    const float e = static_cast<float>(cup.round_count) * 0.45f + 0.8f;
    spawn("Crbc_CupBracketPodium", {-12.0, e / 2.0f, -8.0}, {2.2f, e, 2.2f},
          pick(cup.setup_ready, {0.18f, 0.85f, 0.56f}, {0.92f, 0.36f, 0.28f}), true);
    const float h = static_cast<float>(cup.effective_human_count);
    // The centre is half the height term by term: 2 players give a height of 2.6 and a centre of
    // 1.3. Change both formulas together.
    spawn("Crbc_CupHumanTower", {-9.5, h * 0.35f + 0.6f, -8.0}, {0.9f, h * 0.7f + 1.2f, 0.9f},
          pick(cup.controller_limit_notice, {0.96f, 0.62f, 0.16f}, {0.24f, 0.72f, 0.96f}), false);
    const float s = static_cast<float>(cup.star_rating);
    spawn("Crbc_CupStarBeacon", {-14.5, s * 0.45f, -8.0}, {0.8f, s * 0.9f, 0.8f}, {0.98f, 0.84f, 0.24f}, true);
    // One flag picks both colour and glow, so an inactive curtain stays visible but dull. The
    // foul, halftime and joint tuning cubes work the same way.
    spawn("Crbc_StingerCurtain", {-3.0, 1.8, -8.0}, {3.0f, 3.6f, 0.22f},
          pick(replay.wants_curtain, {0.14f, 0.88f, 0.96f}, {0.42f, 0.48f, 0.58f}), replay.wants_curtain);
    spawn("Crbc_FoulReplayRail", {0.2, 0.9, -8.0}, {0.8f, 1.8f, 0.8f},
          pick(replay.foul_replay_triggered, {0.96f, 0.32f, 0.44f}, {0.35f, 0.45f, 0.52f}),
          replay.foul_replay_triggered);
    spawn("Crbc_HalftimeMonolith", {2.4, 1.4, -8.0}, {2.0f, 2.8f, 0.3f},
          pick(replay.halftime_active, {0.28f, 0.92f, 0.66f}, {0.58f, 0.52f, 0.42f}), replay.halftime_active);
    // Glows in both states, so only the colour tells allowed from blocked.
    spawn("Crbc_BridgeAuthorityGate", {6.8, 1.6, -8.0}, {1.6f, 3.2f, 0.6f},
          pick(bridge.gameplay_mutations_allowed, {0.22f, 0.86f, 0.58f}, {0.92f, 0.24f, 0.32f}), true);
    spawn("Crbc_JointTuningRig", {9.2, 1.1, -8.0}, {1.0f, 2.2f, 1.0f},
          pick(bridge.effective_joint_tuning, {0.56f, 0.42f, 0.98f}, {0.46f, 0.46f, 0.52f}),
          bridge.effective_joint_tuning);
    // 0.03 per percent plus 0.5 keeps the gauge visible at zero: 0 gives 0.5, 58.5 gives 2.255 and
    // 100 gives 3.5.
    const float g = static_cast<float>(bridge.clamped_possession_pct) * 0.03f + 0.5f;
    spawn("Crbc_PossessionGauge", {11.2, g / 2.0f, -8.0}, {0.9f, g, 0.9f}, {0.24f, 0.78f, 0.94f}, false);
    // 1.8 units of length per second, held between 0.6 and 4.5: 1 s gives 1.8, a zero duration
    // still shows a short rail, and 2.5 s or more reaches the full length.
    const double t = std::clamp(choreo.phase_duration_sec * 1.8, 0.6, 4.5);
    spawn("Crbc_ChoreoTimelineRail", {-4.0, 0.45, 8.0}, {static_cast<float>(t), 0.4f, 0.7f}, {0.32f, 0.94f, 0.78f},
          true);
    // A negative player height counts as 0, so the orb never sinks below 1.1; a height of 0.35
    // puts it at 1.45.
    const float y = std::max(static_cast<float>(choreo.clamped_player_y), 0.0f) + 1.1f;
    spawn("Crbc_ChoreoBallOrb", {1.5, y, 8.0}, {0.75f, 0.75f, 0.75f},
          pick(choreo.ball_attached, {0.98f, 0.76f, 0.22f}, {0.82f, 0.86f, 0.92f}), choreo.ball_attached);
    // The marker swings 2 units per unit of side move around x 5.5: 0.6 lands at 6.7 and -0.6 at
    // 4.3. The position uses the summary's mirrored value, while the colour reads the mirror
    // setting straight from the config.
    spawn("Crbc_ChoreoMirrorMarker", {static_cast<float>(choreo.mirrored_move_side) * 2.0f + 5.5f, 0.9, 8.0},
          {0.9f, 1.8f, 0.9f},
          pick(config.choreo_left_foot_mirror, {0.96f, 0.44f, 0.78f}, {0.28f, 0.74f, 0.98f}), true);
    return plan;
}

}  // namespace quor::jov
