// The live-match runtime lab's audit report, its "QUORLMRT1" document and snapshot, and its scene preview.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/common/snapshot_words.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"

namespace quor::jov {
namespace {

// Written straight after the magic and compared for equality on reading. Any change to the order,
// number or scale of the fields needs a new number, or older snapshots would be read into the
// wrong settings.
constexpr std::uint32_t kLiveMatchRuntimeVersion = 1;
// Counted in bytes, and shared by the writer and the reader so that the two limits cannot drift
// apart.
constexpr std::uint32_t kLiveMatchRuntimeTextCap = 256;

// Cuts long text instead of failing: a 300-byte string keeps its first 256 bytes. substr accepts a
// count beyond the end, so shorter text passes whole.
void put_capped(std::vector<std::uint8_t>& out, const std::string& text) {
    write_str(out, std::string_view(text).substr(0, kLiveMatchRuntimeTextCap));
}

// Reads with the cap that put_capped writes with, so text it wrote is within the limit here.
bool get_capped(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::string& out) {
    return read_str_capped(data, size, pos, kLiveMatchRuntimeTextCap, out);
}

// Undoes the scaling done on writing: a stored 1200 with divisor 1000 gives 1.2. The output is
// assigned only after the read succeeds.
bool get_scaled(const std::uint8_t* data, std::size_t size, std::size_t& pos, double divisor, double& out) {
    std::int32_t v = 0;
    if (!read_i32(data, size, pos, v)) return false;
    out = static_cast<double>(v) / divisor;
    return true;
}

}  // namespace

// Everything is recomputed from the current config and the director is left unchanged, so the
// report describes the settings at the moment of the call.
LiveMatchRuntimeAuditReport LiveMatchRuntimeDirector::run_audit() const {
    LiveMatchRuntimeAuditReport r;
    r.preset_id = config.preset_id;
    r.manager = active_manager_summary();
    r.camera = active_camera_summary();
    r.tactics = active_tactics_summary();
    r.tutorial = active_tutorial_summary();
    // A fixed figure, not something measured at run time.
    r.total_source_lines_ported = 3780;
    // These bounds restate what the summaries already enforce by clamping and fallbacks, so the
    // check guards those methods rather than the user's settings. The plan revision is at least 2
    // because the acknowledged one counts as at least 1 and gets 1 added. A NaN goal_ball_speed
    // does pass through min and max, and the camera comparison then fails.
    r.all_checks_passed = r.tactics.next_plan_revision >= 2 && r.manager.match_progress >= 0.0 &&
                          r.manager.match_progress <= 1.0 && r.camera.inside_goal_behind_line_m <= 1.550001 &&
                          !r.tactics.formation.empty() && r.tutorial.completed_steps < 17;
    // With the default preset the notes read "Mgr:active-v3 cadence=OPEN", "Cam:free-kick-behind
    // cut=off", "Tac:4-3-3 rev=5 sub=9->19" and "Tut:beat_defender done=9/16". The 16 is literal
    // text and has to follow kLmrtTutorialStepCount if that changes.
    r.notes = {
        "Mgr:" + r.manager.mode_label + " cadence=" + (r.manager.evaluation_window_open ? "OPEN" : "WAIT"),
        "Cam:" + r.camera.set_piece_camera_label + " cut=" + r.camera.restart_cut_state,
        "Tac:" + r.tactics.formation + " rev=" + std::to_string(r.tactics.next_plan_revision) +
            " sub=" + r.tactics.formatted_off_number + "->" + r.tactics.formatted_on_number,
        "Tut:" + r.tutorial.step_id + " done=" + std::to_string(r.tutorial.completed_steps) + "/16",
    };
    return r;
}

// One run_audit call feeds all four sections, so the notes, the verdict and the field values
// describe the same state.
std::string LiveMatchRuntimeDirector::run_audit_json() const {
    const LiveMatchRuntimeAuditReport r = run_audit();
    // Started as objects because a default-made json value is null.
    nlohmann::json manager = nlohmann::json::object(), camera = nlohmann::json::object(),
                   tactics = nlohmann::json::object(), tutorial = nlohmann::json::object();
    put_fields(kLiveMatchRuntimeManagerFields, r.manager, manager);
    put_fields(kLiveMatchRuntimeCameraFields, r.camera, camera);
    put_fields(kLiveMatchRuntimeTacticsFields, r.tactics, tactics);
    put_fields(kLiveMatchRuntimeTutorialFields, r.tutorial, tutorial);
    // nlohmann::json reads a list of string-and-value pairs as an object and keeps its keys
    // sorted, so the order of these rows does not decide the order in the text.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"camera", camera},
        {"magic", kLmrtMagic},
        {"manager", manager},
        {"notes", r.notes},
        {"presetId", r.preset_id},
        {"tactics", tactics},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"tutorial", tutorial},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

// The order of the writes is the format; deserialize_binary must read in exactly the same order.
// Only part of the settings is stored: restart_elapsed_s, the celebration seeds, goal_ball_speed
// and the drill distances, among others, are left out and come back as defaults.
std::vector<std::uint8_t> LiveMatchRuntimeDirector::serialize_binary() const {
    const LiveMatchRuntimeConfig& c = config;
    std::vector<std::uint8_t> out;
    out.reserve(512);
    write_raw(out, kLmrtMagic);
    write_u32(out, kLiveMatchRuntimeVersion);
    put_capped(out, c.preset_id);
    for (const std::int32_t v : {c.ai_v3_mode, c.manager_brain_version, c.match_step, c.last_evaluation_step,
                                 c.match_phase, c.manager_aux, c.committed_plan_changes})
        write_i32(out, v);
    // The position in this list identifies a flag, so the reader's list must name the same flags
    // in the same order. A flag inserted in the middle would shift those after it.
    write_u32(out, flag_bits({c.manager_control_forced, c.v3_control_blocked, c.online_career_live, c.football_life_session,
                         c.fl_journal_v3_permitted, c.half_time_talk_done}));
    for (const std::int32_t v : {c.camera_phase, c.set_piece_mode, c.restart_kind}) write_i32(out, v);
    // Times are stored as whole thousandths: 1.2 becomes 1200, and anything finer is lost.
    write_i32(out, rounded_low32(c.kickoff_elapsed_s, 1000.0));
    write_i32(out, rounded_low32(c.celebration_elapsed_s, 1000.0));
    write_i32(out, rounded_low32(c.net_shake_elapsed_s, 1000.0));
    write_u32(out, flag_bits({c.kickoff_intro_enabled, c.restart_cut_active, c.real_broadcast_live,
                         c.goal_celebration_active, c.inside_goal_replay_active, c.net_shake_active}));
    put_capped(out, c.formation);
    for (const std::int32_t v : {c.plan_revision, c.acknowledged_plan_revision, c.substitutions_used,
                                 c.board_queue_length, c.board_off_number, c.board_on_number})
        write_i32(out, v);
    write_u32(out, flag_bits({c.w12_sub_board_enabled, c.fl_owner_sub_blocked, c.online_tactics_session,
                         c.tactics_request_expired, c.tactics_player_present}));
    put_capped(out, c.tutorial_step_id);
    for (const std::int32_t v : {c.tutorial_completed_steps, c.tutorial_skipped_steps, c.tutorial_action_successes})
        write_i32(out, v);
    // Distance uses hundredths, unlike the times: 24.5 is stored as 2450, and the reader divides
    // by 100 to match.
    write_i32(out, rounded_low32(c.movement_distance_m, 100.0));
    return out;
}

// Returns false and leaves config as it was if the magic, the version or any field cannot be read.
bool LiveMatchRuntimeDirector::deserialize_binary(const std::uint8_t* data, std::size_t size) {
    // 13 is the nine bytes of the magic plus the four of the version. The size test comes before
    // memcmp so that the comparison stays inside the buffer.
    if (data == nullptr || size < 13 || std::memcmp(data, kLmrtMagic.data(), kLmrtMagic.size()) != 0) return false;
    std::size_t pos = kLmrtMagic.size();
    std::uint32_t version = 0;
    if (!read_u32(data, size, pos, version) || version != kLiveMatchRuntimeVersion) return false;
    // Decoding goes into this local copy. Settings the snapshot does not hold take the default
    // preset's values, not those currently in config.
    LiveMatchRuntimeConfig c;  // the default preset
    // Reads through the pointers in list order, advances the shared pos and stops at the first
    // failure.
    const auto ints = [&](std::initializer_list<std::int32_t*> fields) {
        for (std::int32_t* f : fields)
            if (!read_i32(data, size, pos, *f)) return false;
        return true;
    };
    // The && chain guarantees left-to-right reads and stops at the first failure, which keeps pos
    // in step with the writer. Values are taken as they come; the summaries apply ranges later.
    const bool ok =
        get_capped(data, size, pos, c.preset_id) &&
        ints({&c.ai_v3_mode, &c.manager_brain_version, &c.match_step, &c.last_evaluation_step, &c.match_phase,
              &c.manager_aux, &c.committed_plan_changes}) &&
        read_low_byte_flags(data, size, pos,
                  {&c.manager_control_forced, &c.v3_control_blocked, &c.online_career_live, &c.football_life_session,
                   &c.fl_journal_v3_permitted, &c.half_time_talk_done}) &&
        ints({&c.camera_phase, &c.set_piece_mode, &c.restart_kind}) &&
        get_scaled(data, size, pos, 1000.0, c.kickoff_elapsed_s) &&
        get_scaled(data, size, pos, 1000.0, c.celebration_elapsed_s) &&
        get_scaled(data, size, pos, 1000.0, c.net_shake_elapsed_s) &&
        read_low_byte_flags(data, size, pos,
                  {&c.kickoff_intro_enabled, &c.restart_cut_active, &c.real_broadcast_live, &c.goal_celebration_active,
                   &c.inside_goal_replay_active, &c.net_shake_active}) &&
        get_capped(data, size, pos, c.formation) &&
        ints({&c.plan_revision, &c.acknowledged_plan_revision, &c.substitutions_used, &c.board_queue_length,
              &c.board_off_number, &c.board_on_number}) &&
        read_low_byte_flags(data, size, pos,
                  {&c.w12_sub_board_enabled, &c.fl_owner_sub_blocked, &c.online_tactics_session,
                   &c.tactics_request_expired, &c.tactics_player_present}) &&
        get_capped(data, size, pos, c.tutorial_step_id) &&
        ints({&c.tutorial_completed_steps, &c.tutorial_skipped_steps, &c.tutorial_action_successes}) &&
        get_scaled(data, size, pos, 100.0, c.movement_distance_m);
    if (!ok) return false;
    // Replaced only now, so a snapshot that breaks off halfway cannot leave a mix of old and new
    // settings.
    config = std::move(c);
    return true;
}

// Clears the scene tag first and gives each cube the same tag, so applying a new plan replaces the
// previous preview instead of piling up on it. Heights and colours come from the summaries, not
// from raw config.
StagingPlan LiveMatchRuntimeDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const LmrtManagerSummary m = active_manager_summary();
    const CameraSummary cam = active_camera_summary();
    const TacticsSubsSummary t = active_tactics_summary();
    const LmrtTutorialSummary tut = active_tutorial_summary();

    struct Look {
        Rgb color;
        float k;  // 0: matte
    };
    const auto glow = [](float r, float g, float b, float k) { return Look{{r, g, b}, k}; };
    const auto matte = [](float r, float g, float b) { return Look{{r, g, b}, 0.0f}; };
    const auto spawn = [&](const char* name, const DVec3& position, double sx, double sy, double sz, const Look& look) {
        // The exact comparison works because matte stores a literal zero. For a glow the colour is
        // multiplied by k, so 0.24, 0.94, 0.58 with k 2.0 emits 0.48, 1.88, 1.16.
        const bool glows = look.k != 0.0f;
        const Rgb emissive = glows ? Rgb{look.color[0] * look.k, look.color[1] * look.k, look.color[2] * look.k}
                                   : Rgb{0.0f, 0.0f, 0.0f};
        plan.add(name,
                     staging_transform(position, Vec3{static_cast<float>(sx), static_cast<float>(sy),
                                                      static_cast<float>(sz)}),
                     builtin_mesh(MeshKind::Cube),
                     staging_material(Rgba{look.color[0], look.color[1], look.color[2], 1.0f}, 0.1f,
                                      glows ? 0.25f : 0.55f, emissive),
                     kSceneTag);
    };
    // Returns a copy, so the temporary looks passed in may die at the end of the call.
    const auto pick = [](bool on, const Look& a, const Look& b) { return on ? a : b; };

    // Shows two independent signals: height tells whether V3 is active, colour whether the
    // evaluation window is open.
    spawn("Lmrt_ManagerV3CadenceBeacon", {-7.2, 1.3, -3.2}, 1.5, m.active_v3 ? 2.6 : 1.4, 1.0,
          pick(m.evaluation_window_open, glow(0.24f, 0.94f, 0.58f, 2.0f), matte(0.32f, 0.42f, 0.56f)));
    spawn("Lmrt_HalfTimeTalkTower", {-5.0, 1.1, -3.2}, 1.3, m.half_time_talk_due ? 2.4 : 1.1, 1.0,
          pick(m.half_time_talk_due, glow(0.98f, 0.80f, 0.22f, 2.2f), matte(0.28f, 0.36f, 0.48f)));
    // Both states glow here, so a refused journal stands out in red rather than fading to matte.
    spawn("Lmrt_FlCommandJournalShield", {-2.8, 1.2, -3.2}, 1.4, m.fl_journal_permitted ? 2.2 : 0.9, 0.7,
          pick(m.fl_journal_permitted, glow(0.28f, 0.78f, 0.98f, 1.8f), glow(0.96f, 0.26f, 0.24f, 2.4f)));
    spawn("Lmrt_KickoffIntroRail", {-0.4, 0.9, 0.0}, 2.0, cam.kickoff_intro_active ? 1.8 : 0.8, 0.6,
          pick(cam.kickoff_intro_active, glow(0.32f, 0.92f, 0.82f, 2.0f), matte(0.26f, 0.34f, 0.44f)));
    // Height follows the shake: at 0.18 s the amplitude is about 0.092 m and the cube about 2.14
    // high. The 0.01 threshold turns the glow off at about 0.56 s, before the shake ends at 0.75
    // s.
    spawn("Lmrt_InsideGoalNetShakeRig", {2.0, 1.25, 0.0}, 1.2, 1.4 + 8.0 * cam.inside_goal_shake_amplitude_m, 1.2,
          pick(cam.inside_goal_shake_amplitude_m > 0.01, glow(0.98f, 0.46f, 0.18f, 2.4f), matte(0.38f, 0.48f, 0.66f)));
    spawn("Lmrt_GoalCelebrationCrane", {4.4, 1.5, 0.0}, 1.4, cam.goal_celebration_active ? 2.8 : 1.3, 1.0,
          pick(cam.goal_celebration_active, glow(0.98f, 0.86f, 0.24f, 2.3f), matte(0.30f, 0.40f, 0.52f)));
    spawn("Lmrt_W12SubLedBoard", {6.8, 1.4, -2.2}, 1.8, t.w12_sub_board_active ? 2.4 : 1.1, 0.45,
          pick(t.w12_sub_board_active, glow(0.22f, 0.96f, 0.42f, 2.2f), matte(0.28f, 0.34f, 0.42f)));
    spawn("Lmrt_FlOwnerSubLock", {6.8, 1.1, -0.4}, 1.2, t.fl_owner_sub_blocked ? 2.5 : 1.1, 1.2,
          pick(t.fl_owner_sub_blocked, glow(0.98f, 0.24f, 0.32f, 2.4f), matte(0.34f, 0.56f, 0.46f)));
    // Must match the word written by active_tactics_summary; rewording it there would leave this
    // gate permanently matte.
    const bool accepted = t.online_tactics_verdict == "accepted";
    spawn("Lmrt_OnlinePauseGate", {6.8, 1.2, 2.8}, 1.6, accepted ? 2.3 : 1.2, 0.6,
          pick(accepted, glow(0.34f, 0.86f, 0.98f, 2.0f), matte(0.46f, 0.44f, 0.54f)));
    // Height counts completed steps only, while the colour also accepts skipped ones. With 14 done
    // and 2 skipped the bar has the complete colour at height 2.175, short of the full 2.4.
    spawn("Lmrt_TutorialProgressBar", {-5.0, 0.8, 3.0}, 2.2, 0.6 + 1.8 * tut.completed_steps / 16.0, 0.7,
          pick(tut.tutorial_complete, glow(0.32f, 0.98f, 0.62f, 2.4f), glow(0.28f, 0.84f, 0.68f, 1.7f)));
    spawn("Lmrt_TutorialDrillCone", {-2.2, 0.9, 3.0}, 1.1, tut.step_qualified_now ? 2.2 : 1.2, 1.1,
          pick(tut.step_qualified_now, glow(0.98f, 0.88f, 0.26f, 2.2f), matte(0.48f, 0.56f, 0.66f)));
    // The window is either 0.9 or 1.4 s, so 1.0 merely separates the two.
    const bool rearm = tut.rearm_window_sec > 1.0;
    spawn("Lmrt_TutorialReboundTimer", {0.6, 0.9, 3.0}, 1.1, rearm ? 2.1 : 1.3, 1.1,
          pick(rearm, glow(0.96f, 0.52f, 0.24f, 2.0f), matte(0.34f, 0.46f, 0.60f)));
    return plan;
}

}  // namespace quor::jov
