#include "jov/rules/match_flow/match_loop_lab_pause_director.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/preset_table.h"

namespace quor::jov {
namespace {

constexpr std::array<std::string_view, 4> kMllpPresetIds{"broadcast120-144hz-live", "fl-authority-lockstep-pause",
                                                     "native-role-profile-ab-lab", "kit-lab-split-keyboard-replay"};

// The fields a preset sets over the record default, in the lab's column order.
struct PresetColumn {
    std::string_view id, render_style, graphics_profile;
    double compositor_delta_ms, smoothed_elapsed_ms, fixed_frame_ms, time_scale;
    bool football_life_authority, online_lockstep_active;
    std::int32_t lockstep_steps;
    bool instant_replay_active, paused, status_dispatch_bypass, status_dispatch_override;
    std::int32_t max_fps;
    double compositor_now_ms, last_present_ms, next_deadline_ms, presentation_tokens, raf_interval_ms, raf_probe_ms;
    std::int32_t high_refresh_confidence;
    bool raf_probe_active;
    std::string_view active_lab;
    bool role_profile_defensive;
    std::int32_t lab_attempts;
    std::string_view gk_press_mode;
    bool kit_lab_artificial, pause_menu_open, gameplay_mutations_locked;
    std::string_view pause_context, keyboard_mode;
    bool split_section_open;
    std::string_view split_binding, gamepad_device_id, gamepad_status;
    std::int32_t saved_replay_frames, replay_card_used;
};

constexpr std::string_view kKeepDevice{};  // the record default's gamepad id

constexpr PresetColumn kColumns[] = {
    {kMllpPresetIds[0], "broadcast2027", "broadcast120", 6.94, 16.67, 0.0, 1.0, false, false, 1, false, false, false,
     false, 120, 1006.94, 1000.0, 1008.33, 0.25, 6.94, 10.0, 3, true, "tactical-phase", false, 18, "high", false,
     false, false, "none", "single", false, "", kKeepDevice, "connected", 640, 4},
    {kMllpPresetIds[1], "broadcast2027", "high", 24.0, 16.67, 10.0, 1.0, true, true, 2, false, false, true, true, 60,
     2016.67, 2000.0, 2016.67, 1.0, 16.67, 30.0, 4, true, "goalkeeper-press", false, 18, "always", false, true,
     true, "football-life", "single", false, "", kKeepDevice, "lost", 850, 10},
    {kMllpPresetIds[2], "classic", "normal", 65.0, 16.0, 0.0, 1.5, false, false, 1, false, true, true, false, 60, 505.0,
     500.0, 516.67, 0.2, 16.67, 5.0, 2, false, "role-profile", true, 42, "high", false, true, true, "training",
     "single", false, "", kKeepDevice, "stalled", 320, 2},
    {kMllpPresetIds[3], "broadcast2027", "ultra", 11.11, 16.67, 10.0, 1.0, false, false, 1, true, false, false, false, 90,
     1011.11, 1000.0, 1011.11, 1.0, 7.5, 8.0, 6, true, "kit-lab", false, 18, "high", true, true, false, "none",
     "split", true, "split:right:shoot", "Xbox Series X Controller (STANDARD GAMEPAD Vendor: 045e Product: 0b12)",
     "connected", 1200, 12},
};

MatchLoopLabPauseConfig preset_row(const PresetColumn& p) {
    MatchLoopLabPauseConfig c;
    c.preset_id = std::string(p.id);
    MllpTickLoopConfig& t = c.tick_loop;
    t.render_style = std::string(p.render_style);
    t.graphics_profile = std::string(p.graphics_profile);
    t.compositor_delta_ms = p.compositor_delta_ms;
    t.smoothed_elapsed_ms = p.smoothed_elapsed_ms;
    t.fixed_frame_ms = p.fixed_frame_ms;
    t.time_scale = p.time_scale;
    t.football_life_authority = p.football_life_authority;
    t.online_lockstep_active = p.online_lockstep_active;
    t.lockstep_steps = p.lockstep_steps;
    t.instant_replay_active = p.instant_replay_active;
    t.paused = p.paused;
    t.status_dispatch_bypass = p.status_dispatch_bypass;
    t.status_dispatch_override = p.status_dispatch_override;
    t.max_fps = p.max_fps;
    t.compositor_now_ms = p.compositor_now_ms;
    t.last_present_ms = p.last_present_ms;
    t.next_deadline_ms = p.next_deadline_ms;
    t.presentation_tokens = p.presentation_tokens;
    t.raf_interval_ms = p.raf_interval_ms;
    t.raf_probe_ms = p.raf_probe_ms;
    t.high_refresh_confidence = p.high_refresh_confidence;
    t.raf_probe_active = p.raf_probe_active;
    MllpLabRunnerConfig& l = c.lab_runner;
    l.active_lab = std::string(p.active_lab);
    l.role_profile_defensive = p.role_profile_defensive;
    l.lab_attempts = p.lab_attempts;
    l.gk_press_mode = std::string(p.gk_press_mode);
    l.kit_lab_artificial = p.kit_lab_artificial;
    MllpPauseMenuConfig& m = c.pause_menu;
    m.pause_menu_open = p.pause_menu_open;
    m.gameplay_mutations_locked = p.gameplay_mutations_locked;
    m.pause_context = std::string(p.pause_context);
    m.keyboard_mode = std::string(p.keyboard_mode);
    m.split_section_open = p.split_section_open;
    m.split_binding = std::string(p.split_binding);
    if (!p.gamepad_device_id.empty()) m.gamepad_device_id = std::string(p.gamepad_device_id);
    m.gamepad_status = std::string(p.gamepad_status);
    m.saved_replay_frames = p.saved_replay_frames;
    m.replay_card_used = p.replay_card_used;
    return c;
}

// Rows in button order; the first is the default preset (the record default with its column applied).
const std::array<MatchLoopLabPauseConfig, 4>& mllp_presets() {
    static const std::array<MatchLoopLabPauseConfig, 4> rows{preset_row(kColumns[0]), preset_row(kColumns[1]),
                                                             preset_row(kColumns[2]), preset_row(kColumns[3])};
    return rows;
}

double interval_ms(std::int32_t max_fps) { return 1000.0 / static_cast<double>(max_fps); }

double held(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool is_broadcast120_target(const MllpTickLoopConfig& t) {
    return t.graphics_profile == "broadcast120" && t.render_style == "broadcast2027";
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_ignoring_case(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (ascii_lower(text[i]) != word[i]) return false;
    return true;
}

}  // namespace

MatchLoopLabPauseDirector::MatchLoopLabPauseDirector() { reset(); }

void MatchLoopLabPauseDirector::reset() { config = mllp_presets()[0]; }

bool MatchLoopLabPauseDirector::apply_preset(std::string_view preset_id) {
    const MatchLoopLabPauseConfig* row = find_preset(mllp_presets(), preset_id);
    if (row == nullptr) return false;
    config = *row;
    return true;
}

const std::array<std::string_view, 4>& MatchLoopLabPauseDirector::available_presets() { return kMllpPresetIds; }

double MatchLoopLabPauseDirector::presentation_frame_token_threshold(std::int32_t max_fps) {
    if (max_fps < 1) return 0.0;
    return std::max(0.0, 1.0 + (2.0 * static_cast<double>(max_fps)) / -1000.0);
}

double MatchLoopLabPauseDirector::refill_presentation_frame_tokens(double now_ms, double last_ms, double tokens,
                                                                  std::int32_t max_fps) {
    if (!std::isfinite(now_ms)) return 0.0;
    if (max_fps < 1) return 1.0;
    if (!std::isfinite(last_ms)) return 1.0;
    const double elapsed = now_ms - last_ms;
    if (elapsed < 0.0 || !std::isfinite(tokens)) return 1.0;
    const double interval = interval_ms(max_fps);
    if (elapsed > 4.0 * interval) return 1.0;
    return std::min(tokens + elapsed / interval, 3.0);
}

bool MatchLoopLabPauseDirector::phase_preserving_frame_deadline(double now_ms, double last_ms,
                                                                double previous_deadline_ms, std::int32_t max_fps,
                                                                double& out_deadline_ms) {
    if (!std::isfinite(now_ms)) return false;
    if (max_fps < 1) {
        out_deadline_ms = now_ms;
        return true;
    }
    const double interval = interval_ms(max_fps);
    if (!std::isfinite(last_ms) || now_ms - last_ms < 0.0 || !std::isfinite(previous_deadline_ms) ||
        now_ms - last_ms > 4.0 * interval) {
        out_deadline_ms = now_ms + interval;
        return true;
    }
    if (now_ms < previous_deadline_ms - 2.0) return false;
    out_deadline_ms =
        previous_deadline_ms + interval * (std::floor(std::max(now_ms - previous_deadline_ms, 0.0) / interval) + 1.0);
    return true;
}

std::int32_t MatchLoopLabPauseDirector::next_high_refresh_raf_confidence(std::int32_t confidence, bool probing,
                                                                         double raf_interval_ms) {
    const std::int32_t c = std::clamp(confidence, 0, kMllpHighRefreshConfidenceMax);
    if (!probing) return std::max(c - 1, 0);
    if (!std::isfinite(raf_interval_ms) || !(raf_interval_ms > 0.0)) return c;
    if (raf_interval_ms <= 8.0) return std::min(c + 3, kMllpHighRefreshConfidenceMax);
    return std::max(c - 1, 0);
}

std::string MatchLoopLabPauseDirector::short_gamepad_device_name(std::string_view id) {
    std::string out;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] == '(') {
            const std::string_view rest = id.substr(i + 1);
            if (starts_with_ignoring_case(rest, "vendor") || starts_with_ignoring_case(rest, "standard") ||
                starts_with_ignoring_case(rest, "product")) {
                const std::size_t close = id.find(')', i + 1);
                if (close != std::string_view::npos) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(id[i]);
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0, last = out.size();
    while (first < last && blank(out[first])) ++first;
    while (last > first && blank(out[last - 1])) --last;
    out = out.substr(first, last - first);
    if (out.empty()) return std::string(id);
    if (out.size() > 28) out = out.substr(0, 27) + "...";
    return out;
}

double MatchLoopLabPauseDirector::format_saved_replay_seconds(std::int32_t frames) {
    if (frames < 1) return 0.0;
    return std::round(static_cast<double>(frames) * 0.1) * 0.1;
}

MllpTickSummary MatchLoopLabPauseDirector::active_tick_summary() const {
    const MllpTickLoopConfig& t = config.tick_loop;
    MllpTickSummary s;
    const bool fixed_step = !t.football_life_authority && t.fixed_frame_ms > 0.0;
    if (fixed_step) {
        s.effective_fixed_frame_ms = t.fixed_frame_ms;
        s.effective_elapsed_ms = t.fixed_frame_ms;
        s.broadcast_interpolated = false;
    } else {
        s.effective_fixed_frame_ms = 0.0;
        if (t.render_style == "broadcast2027") {
            s.broadcast_interpolated = true;
            s.effective_elapsed_ms = std::isfinite(t.compositor_delta_ms) ? held(t.compositor_delta_ms, 0.0, 50.0) : 0.0;
        } else {
            s.broadcast_interpolated = false;
            const double d = held(t.compositor_delta_ms, 4.0, 50.0);
            s.effective_elapsed_ms = t.smoothed_elapsed_ms > 0.0 ? t.smoothed_elapsed_ms * 0.85 + d * 0.15 : d;
        }
    }
    s.bounded_sim_elapsed_ms = s.effective_elapsed_ms * held(t.time_scale, 0.25, 4.0);
    if (!fixed_step && !(s.bounded_sim_elapsed_ms < 50.0)) s.bounded_sim_elapsed_ms = 50.0;

    if (t.online_lockstep_active) {
        s.execution_branch = "online-lockstep";
        s.estimated_physics_ticks = t.lockstep_steps < 0 ? 0 : 2 * std::min(t.lockstep_steps, 8);
    } else if (t.instant_replay_active) {
        s.execution_branch = "instant-replay";
        s.estimated_physics_ticks = 0;
    } else if (t.paused) {
        s.execution_branch = "paused-present";
        s.estimated_physics_ticks = 0;
    } else {
        s.execution_branch = "live-sim";
        const double n = std::floor(s.bounded_sim_elapsed_ms / 10.0 + 0.000001);
        if (s.bounded_sim_elapsed_ms > 0.0 && n < 1.0)
            s.estimated_physics_ticks = 1;
        else
            s.estimated_physics_ticks = n > 0.0 ? static_cast<std::int32_t>(std::min(n, 2147483647.0)) : 0;
    }
    s.status_dispatch_throttled =
        is_broadcast120_target(t) && !(t.status_dispatch_override && t.status_dispatch_bypass);
    s.status_dispatch_interval_ms = 100.0 / 3.0;
    s.dispatch_tick = t.tick_count >= 1 && t.tick_count % 10 == 0;
    return s;
}

MllpSchedulerSummary MatchLoopLabPauseDirector::active_scheduler_summary() const {
    const MllpTickLoopConfig& t = config.tick_loop;
    MllpSchedulerSummary s;
    s.broadcast120_target = is_broadcast120_target(t);
    s.token_threshold = presentation_frame_token_threshold(t.max_fps);
    s.refilled_tokens =
        refill_presentation_frame_tokens(t.compositor_now_ms, t.last_present_ms, t.presentation_tokens, t.max_fps);
    s.probe_fresh = t.raf_probe_ms >= 0.0 && t.raf_probe_ms <= 25.0;
    s.next_confidence = (s.broadcast120_target && !s.probe_fresh)
                            ? 0
                            : next_high_refresh_raf_confidence(t.high_refresh_confidence, t.raf_probe_active,
                                                               t.raf_interval_ms);
    s.watchdog_ms = t.render_style == "broadcast2027" ? 48 : 16;
    const double interval = t.max_fps < 1 ? 0.0 : interval_ms(t.max_fps);
    if (!t.scheduler_running) {
        s.frame_admitted = false;
        s.next_deadline_ms = t.next_deadline_ms;
        s.verdict = "stopped";
        return s;
    }
    if (t.render_style == "broadcast2027") {
        if (s.broadcast120_target) {
            s.frame_admitted = s.refilled_tokens >= s.token_threshold &&
                               std::fabs(t.compositor_now_ms - t.last_present_ms) >= 0.000000001;
            s.next_deadline_ms = s.frame_admitted ? t.compositor_now_ms + interval : t.next_deadline_ms;
        } else {
            s.next_deadline_ms = t.next_deadline_ms;
            s.frame_admitted = phase_preserving_frame_deadline(t.compositor_now_ms, t.last_present_ms,
                                                               t.next_deadline_ms, t.max_fps, s.next_deadline_ms);
        }
    } else {
        s.frame_admitted = interval == 0.0 || t.compositor_now_ms - t.last_present_ms >= interval - 1.0;
        s.next_deadline_ms = t.compositor_now_ms + interval;
    }
    s.verdict = s.frame_admitted ? "render" : "cap-skip";
    return s;
}

MllpLabRunnerSummary MatchLoopLabPauseDirector::active_lab_summary() const {
    const MllpLabRunnerConfig& l = config.lab_runner;
    MllpLabRunnerSummary s;
    s.active_lab = l.active_lab;
    if (l.active_lab == "set-piece") {
        s.fixture_id = "academy_corner+match:1:2";
        s.measured_left_team = l.set_piece_left_team;
    } else {
        s.fixture_id = "match:1:2";
        s.measured_left_team = !l.role_profile_defensive;
    }
    s.measured_slot_index = 7;
    s.settlement_within_budget = l.lab_attempts >= 1 && l.lab_attempts <= 150;
    s.lateral_min = -0.82;
    s.lateral_max = 0.82;
    s.pitch_pattern = l.active_lab == "kit-lab" && l.kit_lab_artificial ? "plain" : "stripes";
    s.runner_ready = true;
    return s;
}

MllpPauseMenuSummary MatchLoopLabPauseDirector::active_pause_summary() const {
    const MllpPauseMenuConfig& m = config.pause_menu;
    MllpPauseMenuSummary s;
    s.open = m.pause_menu_open;
    s.gameplay_mutations_locked = m.gameplay_mutations_locked;
    const std::string_view binding = m.split_binding;
    if (binding.starts_with("split:left:")) {
        s.split_side = "left";
        s.split_action = std::string(binding.substr(11));
        s.split_binding_active = true;
    } else if (binding.starts_with("split:right:")) {
        s.split_side = "right";
        s.split_action = std::string(binding.substr(12));
        s.split_binding_active = true;
    }
    s.split_section_open = m.keyboard_mode == "split" ? true : (s.split_binding_active || m.split_section_open);
    s.short_gamepad_name = short_gamepad_device_name(m.gamepad_device_id);
    s.gamepad_status_line = s.short_gamepad_name;
    if (m.gamepad_status == "lost")
        s.gamepad_status_line += " \xE2\x80\x94 baglanti koptu";
    else if (m.gamepad_status == "stalled")
        s.gamepad_status_line += " \xE2\x80\x94 yanit vermiyor";
    s.saved_replay_seconds = format_saved_replay_seconds(m.saved_replay_frames);
    const std::int32_t capacity = std::max(m.replay_card_capacity, 1);
    const std::int32_t used = m.replay_card_used < 0 ? 0 : std::min(m.replay_card_used, capacity);
    s.replay_card_free = capacity - used;
    return s;
}

void MatchLoopLabPauseDirector::step_compositor_frame(double frame_ms) {
    // Held to 1..100 ms; a frame time that is not a number counts as the shortest frame, so the clock,
    // and every snapshot written after it, stays a number.
    const double ms = std::isnan(frame_ms) ? 1.0 : std::clamp(frame_ms, 1.0, 100.0);
    MllpTickLoopConfig& t = config.tick_loop;
    t.last_present_ms = t.compositor_now_ms;
    t.compositor_now_ms += ms;
    t.raf_interval_ms = ms;
    t.raf_probe_ms = std::min(t.raf_probe_ms, ms);
    t.high_refresh_confidence = next_high_refresh_raf_confidence(t.high_refresh_confidence, t.raf_probe_active, ms);
    const MllpSchedulerSummary s = active_scheduler_summary();
    t.next_deadline_ms = s.next_deadline_ms;
    t.presentation_tokens = s.frame_admitted ? std::max(s.refilled_tokens - 1.0, 0.0) : s.refilled_tokens;
    t.compositor_delta_ms = ms;
    const MllpTickSummary tick = active_tick_summary();
    const std::int64_t next = static_cast<std::int64_t>(t.tick_count) + std::max(tick.estimated_physics_ticks, 1);
    t.tick_count = static_cast<std::int32_t>(std::min<std::int64_t>(next, 2147483647));
}

void MatchLoopLabPauseDirector::toggle_pause_split_binding(std::string_view binding) {
    MllpPauseMenuConfig& m = config.pause_menu;
    m.pause_menu_open = true;
    m.split_binding = std::string(binding);
    if (binding.starts_with("split:")) m.split_section_open = true;
}

std::string match_loop_lab_pause_audit_document(std::string_view preset_id) {
    MatchLoopLabPauseDirector director;
    director.apply_preset(preset_id);
    return director.run_audit_json();
}

}  // namespace quor::jov
