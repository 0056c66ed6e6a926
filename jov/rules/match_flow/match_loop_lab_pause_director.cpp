#include "jov/rules/match_flow/match_loop_lab_pause_director.h"

#include <algorithm>
#include <cmath>


namespace quor::jov {
namespace {

// Rows in button order; the first is the default preset. Each row is the record default with the
// scheduler, lab and pause-menu fields its preset changes.
const std::array<MatchLoopLabPauseConfig, 4>& mllp_presets() {
    static const std::array<MatchLoopLabPauseConfig, 4> rows{{
        {.preset_id = std::string(kMatchLoopLabPausePresetIds[0]),
         .tick_loop = {.compositor_delta_ms = 6.94, .compositor_now_ms = 1006.94, .raf_probe_ms = 10.0},
         .lab_runner = {.active_lab = "tactical-phase"},
         .pause_menu = {}},
        {.preset_id = std::string(kMatchLoopLabPausePresetIds[1]),
         .tick_loop = {.graphics_profile = "high", .compositor_delta_ms = 24.0, .fixed_frame_ms = 10.0,
                       .football_life_authority = true, .online_lockstep_active = true, .lockstep_steps = 2,
                       .status_dispatch_bypass = true, .status_dispatch_override = true, .max_fps = 60,
                       .compositor_now_ms = 2016.67, .last_present_ms = 2000.0, .next_deadline_ms = 2016.67,
                       .presentation_tokens = 1.0, .raf_interval_ms = 16.67, .raf_probe_ms = 30.0,
                       .high_refresh_confidence = 4},
         .lab_runner = {.active_lab = "goalkeeper-press", .gk_press_mode = "always"},
         .pause_menu = {.pause_menu_open = true, .gameplay_mutations_locked = true, .pause_context = "football-life",
                        .split_binding = {}, .gamepad_status = "lost", .saved_replay_frames = 850,
                        .replay_card_used = 10}},
        {.preset_id = std::string(kMatchLoopLabPausePresetIds[2]),
         .tick_loop = {.render_style = "classic", .graphics_profile = "normal", .compositor_delta_ms = 65.0,
                       .smoothed_elapsed_ms = 16.0, .time_scale = 1.5, .paused = true,
                       .status_dispatch_bypass = true, .max_fps = 60, .compositor_now_ms = 505.0,
                       .last_present_ms = 500.0, .next_deadline_ms = 516.67, .presentation_tokens = 0.2,
                       .raf_interval_ms = 16.67, .raf_probe_ms = 5.0, .high_refresh_confidence = 2,
                       .raf_probe_active = false},
         .lab_runner = {.role_profile_defensive = true, .lab_attempts = 42},
         .pause_menu = {.pause_menu_open = true, .gameplay_mutations_locked = true, .pause_context = "training",
                        .split_binding = {}, .gamepad_status = "stalled", .saved_replay_frames = 320,
                        .replay_card_used = 2}},
        {.preset_id = std::string(kMatchLoopLabPausePresetIds[3]),
         .tick_loop = {.graphics_profile = "ultra", .compositor_delta_ms = 11.11, .fixed_frame_ms = 10.0,
                       .instant_replay_active = true, .max_fps = 90, .compositor_now_ms = 1011.11,
                       .next_deadline_ms = 1011.11, .presentation_tokens = 1.0, .raf_interval_ms = 7.5,
                       .raf_probe_ms = 8.0, .high_refresh_confidence = 6},
         .lab_runner = {.active_lab = "kit-lab", .kit_lab_artificial = true},
         .pause_menu = {.pause_menu_open = true, .keyboard_mode = "split", .split_section_open = true,
                        .split_binding = "split:right:shoot",
                        .gamepad_device_id =
                            "Xbox Series X Controller (STANDARD GAMEPAD Vendor: 045e Product: 0b12)",
                        .saved_replay_frames = 1200, .replay_card_used = 12}},
    }};
    return rows;
}

double interval_ms(std::int32_t max_fps) { return 1000.0 / static_cast<double>(max_fps); }

double held(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool is_broadcast120_target(const TickLoopConfig& t) {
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

std::span<const MatchLoopLabPauseConfig> MatchLoopLabPauseDirector::preset_rows() { return mllp_presets(); }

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
    const TickLoopConfig& t = config.tick_loop;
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
    const TickLoopConfig& t = config.tick_loop;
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

LabRunnerSummary MatchLoopLabPauseDirector::active_lab_summary() const {
    const LabRunnerConfig& l = config.lab_runner;
    LabRunnerSummary s;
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

PauseMenuSummary MatchLoopLabPauseDirector::active_pause_summary() const {
    const PauseMenuConfig& m = config.pause_menu;
    PauseMenuSummary s;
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
    TickLoopConfig& t = config.tick_loop;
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
    PauseMenuConfig& m = config.pause_menu;
    m.pause_menu_open = true;
    m.split_binding = std::string(binding);
    if (binding.starts_with("split:")) m.split_section_open = true;
}

}  // namespace quor::jov
