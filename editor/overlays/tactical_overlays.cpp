/*
 * Draws the football markings in two ways. Shapes on the pitch are built as world points and
 * projected through the view, while labels, badges and the ticker are laid out in pixels around a
 * projected point or inside a box. A point that does not project drops only the piece that depends
 * on it, and the rest is still drawn. Nothing is kept between calls: each function reads the
 * analytics, simulator, match state, scene, trail or feed it is given.
 */
#include "editor/overlays/tactical_overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "editor/editor_state.h"
#include "engine/scene/scene.h"
#include "jov/match/match_records.h"
#include "jov/live/live_texts.h"
#include "jov/match/commentary_feed.h"
#include "editor/rules/viewport_hud_layout.h"
#include "jov/match/match_analytics.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

// NaN passes through std::clamp unchanged because its comparisons are all false, so it is turned
// into 0 first.
float tactical_unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

Vec2 tactical_offset(Vec2 a, float x, float y) { return Vec2{a.x + x, a.y + y}; }

/// The ring of a set-piece marker or the focus ring: n points at a height around (x, z).
void draw_tactical_ring(DrawSink& sink, const OverlayView& view, double x, double y, double z, double radius, int n,
               Rgba8 colour, float thickness) {
    const std::vector<DVec3> ring = ring_points(DVec3{x, y, z}, radius, n);
    draw_world_polyline(sink, view, ring, colour, thickness);
}

}  // namespace

PitchHalfSize pitch_half_size(std::uint8_t current_template) {
    if (current_template == 3) return PitchHalfSize{21.0, 11.5};
    return PitchHalfSize{52.5, 34.0};
}

bool is_football_template(std::uint8_t current_template) { return current_template == 2 || current_template == 3; }

bool is_football_scene(std::uint8_t current_template, const Scene& scene) {
    // The template test comes first, so other templates skip the walk over the entities. An empty
    // scene gives false.
    if (!is_football_template(current_template)) return false;
    return std::any_of(scene.entities.begin(), scene.entities.end(), [](const Entity& e) { return e.tag == "Pitch"; });
}

// The colour runs from blue through yellow to red while growing more opaque: at 0.5 red is 255,
// green 230 and alpha 105, and at 1 only red remains, with alpha 175.
Rgba8 pitch_heat_colour(float h) {
    return Rgba8{clamp_byte(255.0f * tactical_unit(2.0f * h)),
                 clamp_byte(230.0f * tactical_unit(1.0f - 2.0f * std::fabs(h - 0.5f))),
                 clamp_byte(240.0f * tactical_unit(1.0f - 1.8f * h)),
                 clamp_byte(std::clamp(35.0f + 140.0f * h, 35.0f, 175.0f))};
}

void draw_pitch_heat_map(DrawSink& sink, const OverlayView& view, const jov::JovMatchAnalytics& analytics,
                         PitchHalfSize pitch) {
    // The cells stretch with the pitch: 21 columns over a length of 105 m are 5 m each, and over
    // the cage's 42 m they are 2 m each.
    const double cell_x = 2.0 * pitch.length / jov::kJovHeatColumns;
    const double cell_z = 2.0 * pitch.width / jov::kJovHeatRows;
    for (int i = 0; i < jov::kJovHeatRows; ++i) {
        for (int j = 0; j < jov::kJovHeatColumns; ++j) {
            const float h = analytics.normalized_heat(j, i);
            // Written as a negated test so that a NaN heat is skipped too, which h < 0.1f would
            // let through.
            if (!(h >= 0.1f)) continue;
            const double x0 = -pitch.length + j * cell_x, x1 = x0 + cell_x;
            const double z0 = -pitch.width + i * cell_z, z1 = z0 + cell_z;
            const auto a = view.screen_point(DVec3{x0, 0.12, z0});
            const auto b = view.screen_point(DVec3{x1, 0.12, z0});
            const auto c = view.screen_point(DVec3{x1, 0.12, z1});
            const auto d = view.screen_point(DVec3{x0, 0.12, z1});
            // A cell is not clipped: one corner that fails to project drops the whole quad.
            if (!a || !b || !c || !d) continue;
            sink.quad_filled(*a, *b, *c, *d, pitch_heat_colour(h));
        }
    }
}

void draw_tactical_block(DrawSink& sink, const OverlayView& view, const jov::JovTacticsSimulator& sim, bool cage,
                         PitchHalfSize pitch) {
    const jov::JovTacticalOverlay& o = sim.overlay;
    if (!cage) {
        const double lines[2] = {o.home_line_x, o.away_line_x};
        const Rgba8 line_colour[2] = {Rgba8{64, 196, 255, 190}, Rgba8{255, 78, 96, 190}};
        const Rgba8 text_colour[2] = {Rgba8{120, 220, 255, 240}, Rgba8{255, 120, 130, 240}};
        for (int k = 0; k < 2; ++k) {
            // Eleven points make ten pieces of 6.8 m across the full pitch, so a line running past
            // the camera loses only the pieces that do not project.
            const std::vector<DVec3> points = line_points(DVec3{lines[k], 0.14, -34.0}, DVec3{lines[k], 0.14, 34.0}, 11);
            draw_world_polyline(sink, view, points, line_colour[k], 2.2f);
        }
        for (int k = 0; k < 2; ++k) {
            // The label stands just inside the edge of the pitch, at z = -33.2 for a half width of
            // 34, and is tested apart from its line, so either can show without the other.
            if (const auto p = view.screen_point(DVec3{lines[k], 0.4, 0.8 - pitch.width}))
                sink.text(*p, text_colour[k], "VAR LINE");
        }
    }
    if (o.kick_line_visible) {
        const bool shot = o.kick_is_shot;
        const Rgba8 colour = shot ? Rgba8{255, 215, 64, 235} : Rgba8{56, 242, 200, 225};
        const DVec3 from{o.kick_from.x, 0.35, o.kick_from.z};
        const DVec3 to{o.kick_to.x, 0.35, o.kick_to.z};
        const std::vector<DVec3> points = line_points(from, to, 9);
        draw_world_polyline(sink, view, points, colour, shot ? 3.2f : 2.4f);
        // The end dot and its word need only the target to project, so they can show even when the
        // start of the line lies behind the camera.
        if (const auto e = view.screen_point(to)) {
            sink.circle_filled(*e, shot ? 6.5f : 5.0f, colour, 0);
            sink.text(tactical_offset(*e, 8.0f, -7.0f), colour, shot ? "SHOT" : "PASS");
        }
    }
    // The range test guards the index into the players, and a carrier outside 0..21 gets no ring.
    // Carriers 0..10 take the home side's blue and 11..21 the away side's red.
    if (o.carrier >= 0 && o.carrier <= 21) {
        const Vec3 p = sim.frame.players[static_cast<std::size_t>(o.carrier)].position;
        const Rgba8 colour = o.carrier <= 10 ? Rgba8{110, 235, 255, 230} : Rgba8{255, 110, 130, 230};
        draw_tactical_ring(sink, view, p.x, 0.16, p.z, 1.45, 19, colour, 2.2f);
    }
}

void draw_shirt_badges(DrawSink& sink, const OverlayView& view, const Scene& scene,
                       const std::optional<jov::JovMatchState>& live_state) {
    int home = 0;
    int away = 0;
    for (const Entity& e : scene.entities) {
        const bool is_home = e.tag == "HomePlayer";
        if (!is_home && e.tag != "AwayPlayer") continue;
        // The number is taken and the side's count raised before the visibility test below. Moving
        // the count after that test would renumber everyone behind a hidden player.
        const int n = (is_home ? home : away) + 1;
        (is_home ? home : away) += 1;
        // This limit also bounds the card index below: the highest number, 11, gives slot 10 for
        // home and 21 for away.
        if (n > 11 || !e.visible) continue;
        const DVec3 w = scene.world_transform(e.id).position;
        const auto p = view.screen_point(DVec3{w.x, w.y + 2.35, w.z});
        if (!p) continue;
        char text[8];
        std::snprintf(text, sizeof text, "#%d", n);
        const Vec2 t = sink.text_size(text);
        // The box is centred on the point and sits above it. Text of 20 x 14 pixels at (100, 200)
        // gives a box from (86, 183) to (114, 201).
        const Vec2 min{p->x - t.x / 2.0f - 4.0f, p->y - t.y - 3.0f};
        const Vec2 max{p->x + t.x / 2.0f + 4.0f, p->y + 1.0f};
        sink.rect_filled(min, max, is_home ? Rgba8{8, 28, 48, 205} : Rgba8{48, 12, 22, 205}, 4.0f);
        sink.rect(min, max, is_home ? Rgba8{72, 220, 255, 225} : Rgba8{255, 96, 118, 225}, 4.0f, 1.2f);
        sink.text(Vec2{p->x - t.x / 2.0f, min.y + 1.5f}, Rgba8{245, 250, 255, 245}, text);
        if (!live_state) continue;
        // Home cards fill slots 0..10 and away cards follow from 11, so away number 3 reads slot
        // 13.
        const std::size_t slot = static_cast<std::size_t>(n - 1) + (is_home ? 0u : 11u);
        const std::uint8_t card = live_state->cards[slot];
        if (card == 0) continue;
        const float x = max.x + 3.0f;
        const Vec2 chip_min{x, min.y};
        // The chip takes its width from the badge's height, so it scales with the font: a badge 18
        // pixels high gets a chip about 11 wide.
        const Vec2 chip_max{x + 0.62f * (max.y - min.y), max.y};
        sink.rect_filled(chip_min, chip_max, card == 1 ? Rgba8{255, 214, 10, 255} : Rgba8{235, 45, 55, 255}, 2.0f);
        sink.rect(chip_min, chip_max, Rgba8{10, 14, 22, 230}, 2.0f, 1.0f);
    }
}

void draw_set_piece_marker(DrawSink& sink, const OverlayView& view, const jov::JovMatchState& state, Language language) {
    if (state.game_mode == 0) return;
    // A team value other than 0 or 1 falls to yellow, so a restart without a known side is still
    // marked.
    const Rgba8 colour = state.set_piece_team == 0   ? Rgba8{110, 235, 255, 235}
                         : state.set_piece_team == 1 ? Rgba8{255, 110, 130, 235}
                                                     : Rgba8{255, 214, 10, 235};
    const double x = state.restart_position.x;
    const double z = state.restart_position.z;
    draw_tactical_ring(sink, view, x, 0.16, z, 1.1, 29, colour, 2.4f);
    if (state.game_mode == static_cast<std::uint8_t>(jov::JovGameMode::FreeKick))
        draw_tactical_ring(sink, view, x, 0.16, z, 9.15, 29, Rgba8{245, 250, 255, 120}, 1.2f);
    // The name hangs on its own point above the ring's centre, so it can show while parts of the
    // ring are cut away.
    if (const auto q = view.screen_point(DVec3{x, 0.5, z}))
        sink.text(tactical_offset(*q, 10.0f, -16.0f), colour,
                  jov::jov_game_mode_label(static_cast<jov::JovGameMode>(state.game_mode), is_turkish(language)));
}

void draw_motion_trails(DrawSink& sink, const OverlayView& view, std::span<const TrailPoint> trail) {
    if (trail.size() < 2) return;
    // The lower bound on the lifetime prevents a division by zero. An age of 0.3 in a lifetime of
    // 1.2 gives 0.75, and an age past the lifetime gives 0.
    const auto fade = [](const TrailPoint& p) { return tactical_unit(1.0f - p.age / std::max(p.lifetime, 0.05f)); };
    for (std::size_t k = 1; k < trail.size(); ++k) {
        const TrailPoint& a = trail[k - 1];
        const TrailPoint& b = trail[k];
        const auto pa = view.screen_point(a.position);
        const auto pb = view.screen_point(b.position);
        if (!pa || !pb) continue;
        // One segment has one strength, the mean of its two ends, while its colour and width come
        // from the later point alone. Below 0.03 it is too faint to be worth two lines.
        const float v = tactical_unit((fade(a) + fade(b)) / 2.0f);
        if (v < 0.03f) continue;
        const std::uint8_t r = unit_to_byte(b.r), g = unit_to_byte(b.g), bl = unit_to_byte(b.b);
        const float width = b.width;
        // The wide, faint line goes first and the narrow, bright one over it, which gives a glow.
        // At v = 0.5 and width 2 the outer line is 2.9 wide with alpha 42.
        sink.line(*pa, *pb, Rgba8{r, g, bl, clamp_byte(v * 85.0f)}, (0.9f + 1.1f * v) * width);
        // Capping at 200 before adding 55 keeps the byte from wrapping: 100 becomes 155, and 230
        // becomes 255.
        const auto inner = [](std::uint8_t c) { return static_cast<std::uint8_t>(std::min<int>(c, 200) + 55); };
        sink.line(*pa, *pb, Rgba8{inner(r), inner(g), inner(bl), clamp_byte(v * 225.0f)},
                  std::max(v * 0.45f * width, 1.5f));
    }
}

std::string commentary_ticker_text(const jov::JovCommentaryFeed& feed, Language language) {
    // Calling back() on an empty vector is undefined, so this test must come first.
    if (feed.entries.empty()) return {};
    const jov::JovCommentaryEntry& e = feed.entries.back();
    return "[" + jov::commentary_clock_text(e.clock_sec) + "] " + (is_turkish(language) ? e.tr : e.en);
}

void draw_commentary_ticker(DrawSink& sink, const OverlayView& view, const jov::JovCommentaryFeed& feed, Language language,
                            const UiRect* at) {
    if (feed.entries.empty()) return;
    const jov::JovCommentaryEntry& e = feed.entries.back();
    const std::string full = commentary_ticker_text(feed, language);
    // At its home the box is sized from the full text. A box given by the caller may be narrower,
    // which is why the text is fitted afterwards.
    const UiRect box = at != nullptr ? *at
                                     : hud_box_at_home(HudBox::CommentaryTicker, view.image_origin, view.image_size,
                                                       commentary_ticker_width_for(sink.text_size(full).x));
    // The 28 pixels are the 14 pixel inset of the text, counted on both sides: a box 300 wide
    // leaves 272 for the text.
    const std::string text =
        text_fitted_to_width(full, box.width - 28.0f, [&sink](std::string_view t) { return sink.text_size(t).x; });
    const Vec2 min{box.x, box.y};
    const Vec2 max{box.x + box.width, box.y + box.height};
    const Rgba8 outline = e.kind == 3   ? Rgba8{255, 212, 68, 240}
                          : e.kind == 2 ? Rgba8{255, 148, 56, 225}
                                        : Rgba8{64, 216, 255, 215};
    sink.rect_filled(min, max, Rgba8{8, 18, 34, 218}, 7.0f);
    sink.rect(min, max, outline, 7.0f, 1.5f);
    sink.text(tactical_offset(min, 14.0f, 6.0f), Rgba8{240, 248, 255, 245}, text);
}

}  // namespace quor::editor
