/*
 * Paints the gameplay cards, banners and labels of the viewport through a DrawSink. The boxed
 * cards share one path: card_rect takes the placed rectangle or the box's home, draw_card_box
 * paints the frame, and card_fit shortens each text to the width inside the margins. Floating
 * texts, AI badges and the quest waypoint start from world positions instead and are left out when
 * screen_point gives nothing. The small text, rank and size functions hold the rules the cards
 * show, apart from the drawing. Each function works from its arguments alone, so the draw calls do
 * not depend on one another.
 */
#include "editor/overlays/gameplay_overlay_cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "editor/rules/viewport_hud_layout.h"
#include "engine/gameplay/achievements.h"
#include "engine/gameplay/feedback.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/launcher.h"
#include "engine/gameplay/quests.h"
#include "engine/scene/scene.h"

namespace quor::editor {
namespace {

// NaN is caught first because std::clamp would hand it back unchanged, and it would then reach a
// colour or a width.
float card_unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
Vec2 card_offset(Vec2 a, float x, float y) { return Vec2{a.x + x, a.y + y}; }

/// A box drawn filled first and outlined second with the same rounding.
void draw_card_box(DrawSink& sink, Vec2 min, Vec2 size, float rounding, Rgba8 fill, Rgba8 outline, float thickness) {
    // Takes a size where the sink wants the far corner. The fill goes first so that it does not
    // cover the inner half of the outline.
    const Vec2 max{min.x + size.x, min.y + size.y};
    sink.rect_filled(min, max, fill, rounding);
    sink.rect(min, max, outline, rounding, thickness);
}

/// The text of a fixed-size buffer: printf of one value into `bytes` bytes.
template <typename... Args>
std::string card_text(std::size_t bytes, const char* fmt, Args... args) {
    std::string out(bytes, '\0');
    // snprintf returns the length the whole text would have had, not what it wrote, hence the cut
    // to bytes - 1: a text of 40 in a buffer of 32 leaves 31. A negative result, an encoding
    // error, gives an empty string. The buffer must have at least one byte.
    const int n = std::snprintf(out.data(), bytes, fmt, args...);
    out.resize(n < 0 ? 0 : std::min(static_cast<std::size_t>(n), bytes - 1));
    return out;
}

/// The placed box, else the box's home over the view's image.
UiRect card_rect(const UiRect* at, HudBox box, const OverlayView& view, float width = 0.0f, float height = 0.0f) {
    // Width and height count only for the home position. Callers whose box depends on its content
    // pass them: the top banners their text width, the quest tracker its height.
    return at != nullptr ? *at : hud_box_at_home(box, view.image_origin, view.image_size, width, height);
}

/// The text as it fits `width` in the sink's font.
std::string card_fit(const DrawSink& sink, std::string_view text, float width) {
    return text_fitted_to_width(text, width, [&sink](std::string_view t) { return sink.text_size(t).x; });
}

/// A banner of one text centred at the top of the image (or in its placed box).
void draw_top_banner(DrawSink& sink, const OverlayView& view, HudBox box, const UiRect* at, std::string_view text, Rgba8 fill,
                     Rgba8 outline, Rgba8 colour) {
    // The extra 24 px are the 12 px margins on both sides, taken off again when the text is
    // fitted. At home the text thus fits as it is; only a narrower placed box shortens it.
    const UiRect r = card_rect(at, box, view, sink.text_size(text).x + 24.0f);
    const Vec2 min{r.x, r.y};
    draw_card_box(sink, min, Vec2{r.width, r.height}, 6.0f, fill, outline, 1.0f);
    sink.text(card_offset(min, 12.0f, 5.0f), colour, card_fit(sink, text, r.width - 24.0f));
}

}  // namespace

std::string_view level_brush_label(std::uint8_t kind) {
    // The brush number is the index into this table, so a new brush goes at the position of its
    // number and the array size grows with it.
    static constexpr std::array<std::string_view, 14> kLabels = {
        "Off (Select)",
        "Stamp: 3D Pine Tree",
        "Stamp: Lit Street Lamp",
        "Stamp: Destructible Crate",
        "Stamp: 3D Loot Pickup",
        "Stamp: AI Guard (FSM)",
        "Stamp: Jersey Barrier",
        "Stamp: Cyber Billboard",
        "Stamp: Quantum Portal Gate",
        "Stamp: Kinetic Jump Pad",
        "Stamp: Broadcast Watchtower",
        "Stamp: VTOL Drone Pad",
        "Stamp: Stadium Floodlight",
        "Stamp: Racing Finish Gantry",
    };
    // Numbers past the table, 14 and up, read as plain "Off", which differs from the label of
    // brush 0.
    return kind < kLabels.size() ? kLabels[kind] : std::string_view("Off");
}

std::string_view combo_rank(std::uint32_t count) {
    // The limits are tested from the highest down and the first match wins, so their order
    // matters. A count of 6 falls through to "A"; 0 and 1 both end at "D".
    if (count >= 10) return "SS";
    if (count >= 7) return "S";
    if (count >= 5) return "A";
    if (count >= 3) return "B";
    if (count == 2) return "C";
    return "D";
}

float combo_multiplier(std::uint32_t count) {
    // The first hit adds nothing and each further one adds a half, up to 18 of them: a count of 1
    // gives 1.0, 5 gives 3.0, and 19 or more give 10.0. Zero is handled apart because count - 1
    // would wrap to a huge unsigned number.
    const std::uint32_t hits = count == 0 ? 0 : std::min<std::uint32_t>(count - 1, 18);
    return 1.0f + 0.5f * static_cast<float>(hits);
}

void draw_floating_texts(DrawSink& sink, const OverlayView& view, std::span<const FloatingTextItem> texts) {
    for (const FloatingTextItem& item : texts) {
        const auto p = view.screen_point(item.position);
        if (!p) continue;
        // The opacity falls in a straight line over the whole life: age 0.5 of lifetime 2 leaves
        // 0.75. The lower limit on the lifetime keeps a zero from being divided by.
        const float fade = card_unit(1.0f - item.age / std::max(item.lifetime, 0.05f));
        const std::uint8_t a = clamp_byte(fade * 255.0f);
        const Vec2 t = sink.text_size(item.text);
        const Vec2 c{p->x - t.x / 2.0f, p->y - t.y / 2.0f};
        // The black copy, shifted by 1.5 px, goes first and serves as a shadow that keeps light
        // text readable on a bright scene. Both copies use the same alpha and fade together.
        sink.text(card_offset(c, 1.5f, 1.5f), Rgba8{0, 0, 0, a}, item.text);
        sink.text(c, Rgba8{unit_to_byte(item.color.x), unit_to_byte(item.color.y), unit_to_byte(item.color.z), a},
                  item.text);
    }
}

namespace {

enum class CardText : std::uint8_t { AchievementUnlocked, GravityGrab, LevelBrushPlace };
// The first literal is split after an escape on purpose: a hex escape takes in every hex digit
// that follows, so the letter A behind it would be read as part of the number. Keep such splits
// when editing the texts.
constexpr auto kCardTexts = text_table<CardText>({
    {CardText::AchievementUnlocked, "ACHIEVEMENT UNLOCKED", "BA\xC5\x9E" "ARIM A\xC3\x87ILDI"},
    {CardText::GravityGrab, "GRAVITY GRAB ACTIVE \xE2\x80\x94 [G] Drop | [V] Throw 38 m/s",
     "GRAVITY GRAB AKTIF \xE2\x80\x94 [G] Birak | [V] 38 m/s Firlat"},
    {CardText::LevelBrushPlace, " \xE2\x80\x94 LMB Ground to Place", " \xE2\x80\x94 Zemine Sol T\xC4\xB1kla"},
});

}  // namespace

// The 34 px cover the title and the margins, and each objective takes one row of 18: three
// objectives give 88. The row step must match the one draw_quest_tracker uses.
float quest_tracker_height(std::size_t objectives) { return 34.0f + 18.0f * static_cast<float>(objectives); }

std::string gravity_grab_text(Language language) { return std::string(kCardTexts(CardText::GravityGrab, language)); }

std::string level_brush_hint_text(std::uint8_t level_brush, Language language) {
    // The brush name comes from a table without languages, so only the hint behind it changes with
    // the language.
    return std::string(level_brush_label(level_brush)) + std::string(kCardTexts(CardText::LevelBrushPlace, language));
}

void draw_achievement_banner(DrawSink& sink, const OverlayView& view, const AchievementTracker& achievements,
                             Language language, const UiRect* at) {
    if (!achievements.banner) return;
    // The banner is fully opaque while at least 1 / 1.8, about 0.56, seconds are left on
    // banner_seconds and weakens in proportion below that; 0.25 gives 0.45. Frame and texts are
    // all scaled by this value.
    const float a = card_unit(achievements.banner_seconds * 1.8f);
    const UiRect box = card_rect(at, HudBox::AchievementCard, view);
    const Vec2 min{box.x, box.y};
    draw_card_box(sink, min, Vec2{box.width, box.height}, 8.0f, Rgba8{10, 22, 40, clamp_byte(a * 232.0f)},
         Rgba8{255, 212, 72, clamp_byte(a * 255.0f)}, 1.8f);
    // %s reads the table text up to its terminator, so the table entries have to stay
    // null-terminated literals.
    const std::string head = card_text(96, "%s  (%zu/%zu)", kCardTexts(CardText::AchievementUnlocked, language).data(),
                                      achievements.unlocked_count(), achievements.defs.size());
    sink.text(card_offset(min, 12.0f, 8.0f), Rgba8{255, 216, 88, clamp_byte(a * 255.0f)}, card_fit(sink, head, box.width - 24.0f));
    sink.text(card_offset(min, 12.0f, 28.0f), Rgba8{236, 248, 255, clamp_byte(a * 255.0f)},
              card_fit(sink, is_turkish(language) ? achievements.banner->title_tr : achievements.banner->title_en,
                       box.width - 24.0f));
}

void draw_ai_state_badges(DrawSink& sink, const OverlayView& view, const Scene& scene) {
    struct Badge {
        std::string_view label;
        Rgba8 colour;
    };
    // The numeric AI state is the index here, so the order must follow that of the state's enum.
    static constexpr std::array<Badge, 5> kBadges = {{{"IDLE", {72, 224, 255, 235}},
                                                      {"PATROL", {72, 224, 255, 235}},
                                                      {"ALERT?", {255, 214, 68, 245}},
                                                      {"CHASE!", {255, 76, 92, 245}},
                                                      {"FLEE!", {204, 118, 255, 245}}}};
    for (const Entity& e : scene.entities) {
        if (!e.visible || !e.ai_brain || !e.ai_brain->enabled) continue;
        // The world transform is used so that an entity attached to a parent gets its badge where
        // it really stands.
        const DVec3 w = scene.world_transform(e.id).position;
        const auto p = view.screen_point(DVec3{w.x, w.y + 2.45, w.z});
        if (!p) continue;
        const auto state = static_cast<std::size_t>(e.ai_brain->state);
        // A state beyond the table is shown with the first badge rather than read out of range.
        const Badge& b = state < kBadges.size() ? kBadges[state] : kBadges[0];
        const Vec2 t = sink.text_size(b.label);
        // The projected point is the badge's foot: the label is centred on it and sits above it,
        // so the box grows upwards with the text height.
        const Vec2 min{p->x - t.x / 2.0f - 5.0f, p->y - t.y - 3.0f};
        const Vec2 max{p->x + t.x / 2.0f + 5.0f, p->y + 2.0f};
        sink.rect_filled(min, max, Rgba8{10, 18, 30, 210}, 4.0f);
        sink.rect(min, max, b.colour, 4.0f, 1.0f);
        sink.text(Vec2{p->x - t.x / 2.0f, p->y - t.y - 1.0f}, b.colour, b.label);
    }
}

void draw_quest_tracker(DrawSink& sink, const OverlayView& view, const QuestLog& quests, Language language,
                        const UiRect* at) {
    const QuestDef* quest = quests.active_quest();
    if (quest == nullptr) return;
    const std::size_t n = quest->objectives.size();
    const UiRect box = card_rect(at, HudBox::QuestTracker, view, 0.0f, quest_tracker_height(n));
    const Vec2 min{box.x, box.y};
    draw_card_box(sink, min, Vec2{box.width, box.height}, 7.0f, Rgba8{8, 19, 34, 212}, Rgba8{255, 210, 68, 220}, 1.4f);
    sink.text(card_offset(min, 10.0f, 7.0f), Rgba8{255, 216, 86, 250},
              card_fit(sink, is_turkish(language) ? quest->title_tr : quest->title_en, box.width - 20.0f));
    // At most one waypoint is marked per call, that of the first open objective that has one.
    bool waypoint_tried = false;
    for (std::size_t k = 0; k < n; ++k) {
        const QuestObjective& o = quest->objectives[k];
        // An objective whose target is 0 counts as done from the start, since 0 < 0 is false.
        const bool open = o.progress < o.target;
        const std::string line = (open ? "[ ] " : "[OK] ") + (is_turkish(language) ? o.label_tr : o.label_en);
        sink.text(Vec2{min.x + 10.0f, min.y + 26.0f + 18.0f * static_cast<float>(k)},
                  open ? Rgba8{220, 238, 255, 235} : Rgba8{82, 245, 148, 230}, card_fit(sink, line, box.width - 20.0f));
        if (waypoint_tried || !open || !o.has_waypoint) continue;
        // Set before the projection is tested: when this waypoint does not project, no later
        // objective's marker takes its place, and the player is not sent to the wrong goal.
        waypoint_tried = true;
        const auto q = view.screen_point(DVec3{o.waypoint.x, o.waypoint.y + 2.2, o.waypoint.z});
        if (!q) continue;
        const std::array<Vec2, 4> diamond = {Vec2{q->x, q->y - 8.0f}, Vec2{q->x + 7.0f, q->y}, Vec2{q->x, q->y + 8.0f},
                                             Vec2{q->x - 7.0f, q->y}};
        sink.convex_poly_filled(diamond, Rgba8{255, 212, 64, 235});
        // The distance is measured from the point the camera looks at, not from the camera's own
        // position.
        const DVec3 t = view.camera.target;
        const double dx = o.waypoint.x - t.x, dy = o.waypoint.y - t.y, dz = o.waypoint.z - t.z;
        const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Converting a double that does not fit an int is undefined, so the value is capped below
        // the int limit of 2147483647 and a non-finite one becomes 0. The fraction is dropped:
        // 12.9 shows as 12.
        const int metres = std::isfinite(distance) ? static_cast<int>(std::min(distance, 2.0e9)) : 0;
        sink.text(card_offset(*q, 10.0f, -7.0f), Rgba8{255, 224, 102, 245}, card_text(32, "<> %dm", metres));
    }
}

void draw_gravity_grab_banner(DrawSink& sink, const OverlayView& view, Language language, const UiRect* at) {
    // Draws whenever it is called; whether something is being held is for the caller to decide.
    draw_top_banner(sink, view, HudBox::GravityGrabBanner, at, gravity_grab_text(language), Rgba8{10, 28, 48, 225},
                    Rgba8{64, 235, 255, 235}, Rgba8{120, 245, 255, 250});
}

void draw_launcher_card(DrawSink& sink, const OverlayView& view, const HealthShieldPool& health,
                        std::uint8_t launcher_mode, Language language, const UiRect* at) {
    const UiRect box = card_rect(at, HudBox::LauncherCard, view);
    const Vec2 c{box.x, box.y};
    draw_card_box(sink, c, Vec2{box.width, box.height}, 7.0f, Rgba8{8, 18, 34, 218}, Rgba8{64, 212, 255, 210}, 1.0f);
    // A maximum of about zero, as for an entity without a shield, gives an empty bar instead of a
    // division by zero.
    const float f = health.max_shield > 0.01f ? health.shield / health.max_shield : 0.0f;
    const float g = health.max_hp > 0.01f ? health.hp / health.max_hp : 0.0f;
    // The fills are not held to the bars: a shield above its maximum runs past the bar's end.
    sink.rect_filled(card_offset(c, 8.0f, 6.0f), Vec2{c.x + 120.0f, c.y + 13.0f}, Rgba8{20, 42, 68, 220}, 3.0f);
    // The bar is 112 px long, so a half-full shield fills 56 of them. Zero and negative values
    // draw no fill, which would otherwise be an empty or reversed rectangle.
    if (f > 0.0f)
        sink.rect_filled(card_offset(c, 8.0f, 6.0f), Vec2{c.x + 8.0f + 112.0f * f, c.y + 13.0f}, Rgba8{64, 226, 255, 245}, 3.0f);
    sink.rect_filled(card_offset(c, 8.0f, 18.0f), Vec2{c.x + 120.0f, c.y + 26.0f}, Rgba8{20, 52, 36, 220}, 3.0f);
    if (g > 0.0f)
        sink.rect_filled(card_offset(c, 8.0f, 18.0f), Vec2{c.x + 8.0f + 112.0f * g, c.y + 26.0f}, Rgba8{72, 242, 148, 245},
                         3.0f);
    const LauncherSpec& spec = launcher_spec(static_cast<LauncherMode>(launcher_mode));
    // The label starts 8 px behind the bars' end at 120, and the same gap is kept on the right.
    sink.text(card_offset(c, 128.0f, 9.0f), Rgba8{255, 224, 96, 245},
              card_fit(sink, card_text(96, "[Q] %s", is_turkish(language) ? spec.label_tr : spec.label_en),
                       box.width - 128.0f - 8.0f));
}

void draw_level_brush_hint(DrawSink& sink, const OverlayView& view, std::uint8_t level_brush, Language language,
                           const UiRect* at) {
    // Brush 0 is not filtered out here and would show its "Off (Select)" label with the hint, so
    // callers should ask only for an active brush.
    draw_top_banner(sink, view, HudBox::LevelBrushHint, at, level_brush_hint_text(level_brush, language),
                    Rgba8{10, 32, 26, 225}, Rgba8{72, 248, 160, 235}, Rgba8{140, 255, 195, 250});
}

void draw_combo_card(DrawSink& sink, const OverlayView& view, const ComboTracker& combo, const UiRect* at) {
    if (combo.count == 0) return;
    // One colour serves the frame, the rank line and the timer bar. It changes at 4 and at 7 hits,
    // which are not all rank limits: a count of 4 is orange while its rank is still "B".
    const Rgba8 c = combo.count > 6   ? Rgba8{255, 212, 64, 245}
                    : combo.count > 3 ? Rgba8{255, 122, 64, 240}
                                      : Rgba8{64, 224, 255, 235};
    const UiRect box = card_rect(at, HudBox::ComboCard, view);
    const Vec2 min{box.x, box.y};
    const Vec2 max{min.x + box.width, min.y + box.height};
    draw_card_box(sink, min, Vec2{box.width, box.height}, 7.0f, Rgba8{8, 18, 34, 220}, c, 1.6f);
    // The rank is copied into a string because %s needs a terminator, which a string view does not
    // promise.
    const std::string rank(combo_rank(combo.count));
    sink.text(card_offset(min, 10.0f, 8.0f), c,
              card_fit(sink,
                       card_text(96, "RANK %s | %ux (%.1fx)", rank.c_str(), combo.count,
                                 static_cast<double>(combo_multiplier(combo.count))),
                       box.width - 20.0f));
    sink.text(card_offset(min, 10.0f, 26.0f), Rgba8{230, 244, 255, 235}, card_fit(sink, combo.last_label, box.width - 20.0f));
    // The dark track always spans the full width, so the part of the time already used stays
    // visible behind the fill.
    sink.rect_filled(Vec2{min.x + 10.0f, max.y - 9.0f}, Vec2{max.x - 10.0f, max.y - 4.0f}, Rgba8{20, 38, 60, 220}, 2.0f);
    // The fill shows the share of the combo window given by the timer: 1.5 of 3 fills half the
    // track. A window of about zero leaves the track empty, and card_unit keeps a timer above the
    // window inside the box.
    if (combo.window > 0.01f)
        sink.rect_filled(Vec2{min.x + 10.0f, max.y - 9.0f},
                         Vec2{min.x + 10.0f + (box.width - 20.0f) * card_unit(combo.timer / combo.window), max.y - 4.0f}, c,
                         2.0f);
}

}  // namespace quor::editor
