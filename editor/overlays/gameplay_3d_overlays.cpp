/*
 * Projects play-mode state from world space onto the viewport image and paints it through a
 * DrawSink. draw_gameplay_3d_overlays is the entry point: it builds one OverlayView from the
 * camera, the streaming origin and the image rectangle, then hands it to the other draw functions
 * in a fixed order. World marks pass their points through screen_point and leave out what does not
 * project. The boxes take their rectangle from the layout, or from the box's home when called
 * without one, and shorten their text to fit it. Everything is computed again on each call from
 * the state it reads.
 */
#include "editor/overlays/gameplay_3d_overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "engine/core/text_format.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/feedback.h"
#include "engine/gameplay/time_trial.h"
#include "engine/world/scene_templates.h"
#include "jov/match/match_analytics.h"
#include "jov/match/penalty_shootout.h"

namespace quor::editor {
namespace {

/// printf-style text of at most `max_bytes` - 1 bytes (what a buffer of `max_bytes` holds). The length is
/// measured first, so no buffer is ever too small and the compiler has no cut to warn about.
[[gnu::format(printf, 2, 3)]] std::string overlay_text_of(std::size_t max_bytes, const char* pattern, ...) {
    std::va_list args;
    va_start(args, pattern);
    std::string text = detail::vformat_text(pattern, args);
    va_end(args);
    // One byte is kept back as a C buffer would for its terminator, so a limit of 96 keeps at most
    // 95 bytes. The limit must be at least 1, or the subtraction wraps.
    if (text.size() >= max_bytes) text.resize(max_bytes - 1);
    return text;
}

// The limit is a template argument so that calls can leave it out; the gate labels are the ones
// that ask for less, with 24.
template <std::size_t N = 96, typename... Args>
std::string overlay_text(const char* pattern, Args... args) {
    return overlay_text_of(N, pattern, args...);
}

Vec2 offset_by(Vec2 a, float x, float y) { return Vec2{a.x + x, a.y + y}; }

// A box with a filled body and an outline of the same corner radius.
void draw_overlay_box(DrawSink& sink, Vec2 min, Vec2 max, Rgba8 fill, Rgba8 outline, float rounding, float thickness) {
    sink.rect_filled(min, max, fill, rounding);
    sink.rect(min, max, outline, rounding, thickness);
}

/// The placed box, else the box's home over the view's image.
UiRect overlay_rect(const UiRect* at, HudBox box, const OverlayView& view) {
    return at != nullptr ? *at : hud_box_at_home(box, view.image_origin, view.image_size);
}

/// The text as it fits `width` in the sink's font.
std::string overlay_fit(const DrawSink& sink, std::string_view text, float width) {
    return text_fitted_to_width(text, width, [&sink](std::string_view t) { return sink.text_size(t).x; });
}

// Twelve points put the ring's corners 30 degrees apart; the array size and the angle step both
// come from this number.
constexpr int kDecalRingPoints = 12;

}  // namespace

void draw_decal_marks(DrawSink& sink, const OverlayView& view, const DecalBuffer& decals) {
    constexpr double kTwoPi = 6.283185307179586;
    for (const DecalMark& d : decals.marks()) {
        // A lifetime near zero is dropped before the division by it below.
        if (d.lifetime <= 0.01f) continue;
        // The remaining share of the life is multiplied by four and held to 1, so the mark stays
        // at full strength until a quarter is left. With a lifetime of 8, age 6 still gives 1, and
        // age 7 gives 4 * 0.125 = 0.5.
        const float fade = std::clamp(4.0f * std::clamp(1.0f - d.age / d.lifetime, 0.0f, 1.0f), 0.0f, 1.0f);
        const float a = d.color[3] * fade;
        if (a <= 0.01f) continue;
        const double r = d.size;
        // r and q are the half-axes of the ring along and across the decal's direction; for the
        // other kinds they are equal and the ring is a circle.
        const double q = d.kind == DecalKind::SkidMark ? 0.35 * r : r;
        const double cphi = std::cos(static_cast<double>(d.angle));
        const double sphi = std::sin(static_cast<double>(d.angle));
        std::array<Vec2, kDecalRingPoints> ring{};
        bool all = true;
        for (int i = 0; i < kDecalRingPoints && all; ++i) {
            const double t = kTwoPi * i / kDecalRingPoints;
            // The ellipse point (r cos t, q sin t) is turned by the decal's angle in the ground
            // plane, x and z. The small lift in y keeps the ring just above the decal's own
            // height.
            const DVec3 p{d.position.x + r * std::cos(t) * cphi - q * std::sin(t) * sphi, d.position.y + 0.04,
                          d.position.z + r * std::cos(t) * sphi + q * std::sin(t) * cphi};
            const std::optional<Vec2> s = view.screen_point(p);
            if (s) ring[static_cast<std::size_t>(i)] = *s;
            // One missing point ends the loop through its condition, so the ring is used further
            // down only when all twelve entries were written.
            all = s.has_value();
        }
        if (!all) continue;  // a ring partly behind the camera is left out, not clipped
        // Alpha tops out at 220 rather than 255, so even a fresh mark lets some of the ground
        // through; a strength of 0.5 gives 110.
        const Rgba8 colour{clamp_byte(d.color[0] * 255.0f), clamp_byte(d.color[1] * 255.0f),
                           clamp_byte(d.color[2] * 255.0f), clamp_byte(a * 220.0f)};
        if (d.kind == DecalKind::PalePaint || d.kind == DecalKind::CyanGlow) {
            sink.polyline(ring, colour, true, d.kind == DecalKind::PalePaint ? 2.4f : 2.8f);
        } else {
            sink.convex_poly_filled(ring, colour);
        }
    }
}

void draw_wave_banner(DrawSink& sink, const OverlayView& view, const WaveDirector& waves, const UiRect* at) {
    const UiRect r = overlay_rect(at, HudBox::WaveBanner, view);
    const Vec2 min{r.x, r.y};
    draw_overlay_box(sink, min, Vec2{r.x + r.width, r.y + r.height}, Rgba8{28, 12, 18, 220}, Rgba8{255, 86, 78, 220}, 8.0f,
                     1.6f);
    // The text starts 14 px in from the left, and the 28 px taken off the width leave the same
    // margin on the right.
    sink.text(offset_by(min, 14.0f, 9.0f), Rgba8{255, 210, 200, 255},
              overlay_fit(sink, overlay_text("WAVE %u   ENEMIES: %zu   BEST: %u", waves.wave_number, waves.enemies.size(),
                                             waves.best_wave),
                          r.width - 28.0f));
}

void draw_shootout_scoreboard(DrawSink& sink, const OverlayView& view, const jov::JovPenaltyShootout& so,
                              std::string_view home_code, std::string_view away_code, const UiRect* at) {
    const UiRect r = overlay_rect(at, HudBox::ShootoutBoard, view);
    const float cx = r.x + r.width / 2.0f;
    const Vec2 min{r.x, r.y};
    draw_overlay_box(sink, min, Vec2{r.x + r.width, r.y + r.height}, Rgba8{8, 18, 32, 225}, Rgba8{255, 214, 68, 210}, 9.0f,
                     1.5f);
    // Both sides need at least five kicks with the result still open; at 5 against 4 the tag is
    // not shown yet.
    const bool sudden_death = so.home_kicks.size() >= 5 && so.away_kicks.size() >= 5 && !so.decided;
    // The codes arrive as string views, which need not end in a null, so they are copied into
    // strings before %s reads them.
    const std::string home(home_code);
    const std::string away(away_code);
    sink.text(offset_by(min, 14.0f, 7.0f), Rgba8{255, 224, 96, 255},
              overlay_fit(sink,
                          overlay_text("PENALTIES  %s %u - %u %s%s", home.c_str(), static_cast<unsigned>(so.home_goals()),
                                       static_cast<unsigned>(so.away_goals()), away.c_str(), sudden_death ? "  [SD]" : ""),
                          r.width - 28.0f));
    const float y = min.y + 40.0f;
    const auto row = [&](const std::vector<bool>& kicks, float x0) {
        // A row has at least five and at most eight dots. Three kicks give three filled dots and
        // two hollow ones; ten kicks give eight filled dots for the first eight, and the later
        // ones get none.
        const std::size_t dots = std::clamp<std::size_t>(kicks.size(), 5, 8);
        for (std::size_t k = 0; k < dots; ++k) {
            const Vec2 at{x0 + 18.0f * static_cast<float>(k), y};
            if (k < kicks.size()) {
                sink.circle_filled(at, 5.5f, kicks[k] ? Rgba8{62, 238, 138, 255} : Rgba8{246, 76, 76, 255}, 14);
            } else {
                sink.circle(at, 5.5f, Rgba8{140, 165, 190, 180}, 14, 1.4f);
            }
        }
    };
    row(so.home_kicks, min.x + 22.0f);
    // Both rows share one height: home starts at the box's left edge and away at its middle. A
    // full row of eight reaches 7 * 18 + 5.5 = 131.5 px right of its first centre, which is the
    // room each half has to offer.
    row(so.away_kicks, cx + 22.0f);
}

void draw_time_trial_gates(DrawSink& sink, const OverlayView& view, const TimeTrialTracker& trial) {
    const std::size_t n = trial.gates.size();
    const bool in_progress = trial.running && !trial.finished;
    for (std::size_t i = 0; i < n; ++i) {
        const TimeTrialGate& gate = trial.gates[i];
        // Without a run in progress no gate is singled out, whatever next_gate holds, and all of
        // them get the plain style.
        const bool next = in_progress && i == trial.next_gate;
        const std::optional<Vec2> ground = view.screen_point(gate.pos);
        const std::optional<Vec2> top = view.screen_point(DVec3{gate.pos.x, gate.pos.y + (next ? 11.0 : 5.5), gate.pos.z});
        if (ground && top) {
            const Rgba8 colour = next ? Rgba8{255, 214, 64, 240} : Rgba8{72, 224, 255, 165};
            sink.line(*ground, *top, colour, next ? 3.2f : 1.6f);
            sink.circle(*ground, next ? 11.0f : 6.0f, colour, 16, next ? 2.4f : 1.4f);
            sink.text(offset_by(*top, -14.0f, -16.0f), colour, overlay_text<24>("#%zu%s", i + 1, next ? " NEXT" : ""));
        }
        // The chain needs two gates, since a single one would link to itself. It is tested apart
        // from the post, so a link can still appear when the top of its post does not project.
        if (n < 2) continue;
        const std::optional<Vec2> from = view.screen_point(gate.pos);
        // The remainder closes the chain into a loop: with four gates, the last one (index 3)
        // links to (3 + 1) % 4 = 0.
        const std::optional<Vec2> to = view.screen_point(trial.gates[(i + 1) % n].pos);
        if (from && to) sink.line(*from, *to, Rgba8{90, 220, 255, 100}, 1.5f);
    }
}

std::array<std::string, 2> time_trial_panel_lines(const TimeTrialTracker& trial) {
    // next_gate counts from zero and is shown from one. The plus flag in the second line prints a
    // sign on gains as well, so a split reads as -0.25 or +0.25.
    return {overlay_text("TIME-TRIAL  LAP %u/%u  GATE %zu/%zu", trial.lap, trial.total_laps,
                         static_cast<std::size_t>(trial.next_gate + 1), trial.gates.size()),
            overlay_text("TIME %.2fs   BEST %.2fs   (%+.2fs)", static_cast<double>(trial.lap_time_sec),
                         static_cast<double>(trial.best_lap_sec), static_cast<double>(trial.last_split_delta_sec))};
}

// The 20 px are the panel's two side margins of 10. A line of 300 px gives 320, while lines up to
// 212 px stay at the minimum, so the panel does not shrink with short times.
float time_trial_panel_width(float longer_line_width) { return std::max(longer_line_width + 20.0f, 232.0f); }

void draw_time_trial_panel(DrawSink& sink, const OverlayView& view, const TimeTrialTracker& trial, const UiRect* at) {
    // The panel tests the trial itself, which lets the caller invoke it without a condition; a
    // finished run keeps its result on show.
    if (!trial.running && !trial.finished) return;
    const std::array<std::string, 2> lines = time_trial_panel_lines(trial);
    // Only the home position needs the lines measured. A placed box keeps its own width, and the
    // lines are shortened to it below.
    const UiRect r = at != nullptr ? *at
                                   : hud_box_at_home(HudBox::TimeTrialPanel, view.image_origin, view.image_size,
                                                     time_trial_panel_width(std::max(sink.text_size(lines[0]).x,
                                                                                     sink.text_size(lines[1]).x)));
    const Vec2 min{r.x, r.y};
    draw_overlay_box(sink, min, Vec2{r.x + r.width, r.y + r.height}, Rgba8{10, 20, 34, 215}, Rgba8{255, 212, 68, 210}, 8.0f,
                     1.5f);
    sink.text(offset_by(min, 10.0f, 10.0f), Rgba8{255, 222, 92, 255}, overlay_fit(sink, lines[0], r.width - 20.0f));
    // A split equal to the best counts as good: zero and below is green, and only a positive delta
    // is red.
    const float delta = trial.last_split_delta_sec;
    sink.text(offset_by(min, 10.0f, 34.0f), delta <= 0.0f ? Rgba8{82, 245, 165, 255} : Rgba8{255, 118, 108, 255},
              overlay_fit(sink, lines[1], r.width - 20.0f));
}

void draw_xg_shot_map(DrawSink& sink, const OverlayView& view, const jov::JovMatchAnalytics& analytics) {
    for (const jov::JovShotEvent& shot : analytics.shots) {
        const std::optional<Vec2> at = view.screen_point(DVec3{shot.x, 0.45, shot.z});
        if (!at) continue;
        // The radius grows by 14 px per unit of xG between two limits: 0.1 gives 5.4, 0 is raised
        // from 4 to 4.5, and 1.0 is cut from 18 to 15.
        const float radius = std::clamp(4.0f + 14.0f * shot.xg, 4.5f, 15.0f);
        // A goal takes gold before the side is looked at, so the disc of a goal does not tell
        // which team scored.
        const Rgba8 fill = shot.goal ? Rgba8{255, 218, 66, 225}
                                     : (shot.home ? Rgba8{56, 214, 255, 170} : Rgba8{255, 102, 86, 170});
        sink.circle_filled(*at, radius, fill, 18);
        sink.circle(*at, radius + 1.0f, shot.goal ? Rgba8{255, 255, 255, 255} : Rgba8{20, 32, 46, 220}, 18,
                    shot.goal ? 2.2f : 1.2f);
    }
}

void draw_pass_network(DrawSink& sink, const OverlayView& view, const jov::JovMatchAnalytics& analytics) {
    // Without a single sample there are no average positions worth linking.
    if (analytics.player_samples < 1) return;
    for (const bool home : {true, false}) {
        // Links number players within their own side, while avg_positions holds both sides in one
        // array with away from index 11. Away player 3 is therefore read from entry 14.
        const std::size_t offset = home ? 0 : 11;
        const Rgba8 line = home ? Rgba8{56, 218, 255, 190} : Rgba8{255, 110, 92, 190};
        const Rgba8 end = home ? Rgba8{90, 236, 255, 235} : Rgba8{255, 140, 122, 235};
        for (const jov::JovPassLink& link : analytics.top_pass_links(home, 1, 16)) {
            const std::size_t a = link.from + offset;
            const std::size_t b = link.to + offset;
            // A link whose player has no entry is skipped, so a short position array is never read
            // past its end.
            if (a >= analytics.avg_positions.size() || b >= analytics.avg_positions.size()) continue;
            const Vec2 pa = analytics.avg_positions[a];
            const Vec2 pb = analytics.avg_positions[b];
            // The averages are flat: their y is the world's z, and the height is a constant just
            // over the pitch.
            const std::optional<Vec2> sa = view.screen_point(DVec3{pa.x, 0.55, pa.y});
            const std::optional<Vec2> sb = view.screen_point(DVec3{pb.x, 0.55, pb.y});
            if (!sa || !sb) continue;
            // Width follows the number of passes: 4 give 1.2 + 3.0 = 4.2 px, and from 8 on the
            // line stays at 6.5.
            sink.line(*sa, *sb, line, std::clamp(1.2f + 0.75f * static_cast<float>(link.count), 1.5f, 6.5f));
            sink.circle_filled(*sa, 4.0f, end, 12);
            sink.circle_filled(*sb, 4.0f, end, 12);
        }
    }
}

void draw_gameplay_3d_overlays(const EditorState& s, DrawSink& sink, Vec2 origin, Vec2 size, float aspect,
                               const HudLayout& layout) {
    const OverlayView view{s.viewport.camera, s.services.world_streamer.origin.origin, aspect, origin, size};
    draw_decal_marks(sink, view, s.gameplay.decals);
    // A box is drawn only when the layout has an entry for it, so the null rectangle that means
    // home is not passed from here.
    if (const auto& r = layout[HudBox::WaveBanner]; r && s.gameplay.waves.active) draw_wave_banner(sink, view, s.gameplay.waves, &*r);
    if (const auto& r = layout[HudBox::ShootoutBoard]; r && s.features.shootout.active)
        draw_shootout_scoreboard(sink, view, s.features.shootout, s.features.broadcast_hud.home_code,
                                 s.features.broadcast_hud.away_code, &*r);
    // The gates need only exist; they are drawn before a run starts and after it ends as well.
    if (!s.gameplay.time_trial.gates.empty()) draw_time_trial_gates(sink, view, s.gameplay.time_trial);
    if (const auto& r = layout[HudBox::TimeTrialPanel]) draw_time_trial_panel(sink, view, s.gameplay.time_trial, &*r);
    // Everything below this return belongs to the football stadium. A mark meant for other
    // templates has to go above it.
    if (s.document.current_template != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) return;
    const jov::JovMatchAnalytics& analytics = s.features.tactics_sim.analytics;
    if (s.viewport.show_xg_shot_map) draw_xg_shot_map(sink, view, analytics);
    if (s.viewport.show_passing_network) draw_pass_network(sink, view, analytics);
}

}  // namespace quor::editor
