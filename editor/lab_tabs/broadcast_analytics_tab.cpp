#include "editor/lab_tabs/broadcast_analytics_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/broadcast_analytics_lab.h"
#include "engine/core/text_util.h"
#include "imgui.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/workspace_groups/career_club_groups.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using Broadcast = jov::BroadcastAnalyticsWorkspaceSnapshot;

struct Texts {
    LabText pitch_title{"1. Interactive 2D Pitch Shot & xG Map", "1. Etkileşimli 2B Saha Şut & xG Haritası"};
    LabText stadium{"Stadyum 105x68m", ""};
    LabText halisaha{"Halı Saha 44x24m", ""};
    LabText home{"Home →", "Ev Sahibi →"};
    LabText away{"← Away", "← Deplasman"};
    LabText outcomes[5] = {{"Goal", "Gol"}, {"Saved", "Kurtarış"}, {"Woodwork", "Direk"}, {"Blocked", "Blok"},
                           {"Off", "Aut"}};
    LabText header{"Header (0.65x)", "Kafa (0.65x)"};
    LabText tip{"Tip: Click anywhere on the pitch to add a shot (Gold = Goal, White ring = Big Chance ≥ 0.30 xG).",
                "İpucu: Sahaya tıklayarak canlı şut ekleyin (Altın = Gol, Beyaz halka = Büyük Fırsat ≥ 0.30 xG)."};
    LabText reset{"Reset Derby Sample", "Derbi Örneğini Yükle"};
    LabText clear{"Clear", "Temizle"};
    LabText shot_recorded{"✓ Shot recorded (%s): xG %.2f · xGOT %.2f · %s (%s)",
                          "✓ Şut kaydedildi (%s): xG %.2f · xGOT %.2f · %s (%s)"};
    LabText reset_done{"✓ Reset derby analytics sample (", "✓ Derbi xG/reyting örneği sıfırlandı ("};
    LabText ratings_title{"2. Player Match Ratings (3.5–10.0)", "2. Oyuncu Maç Reytingleri (3.5–10.0)"};
    LabText stinger_title{"3. Broadcast Stinger Director", "3. Yayın Stinger Perde Yönetmeni"};
    LabText cuts{"cuts", "geçiş"};
    LabText hold{"Hold (ms)", "Bekleme (ms)"};
    LabText auto_cycle{"Auto-Cycle", "Otomatik Döngü"};
    LabText play{"🎬 Play Stinger on 3D Viewport", "🎬 3B Sahnede Stinger Oynat"};
    LabText played{"✓ Triggered broadcast stinger: ", "✓ Stinger perde oynatıldı: "};
    LabText cut{"⚡ Instant Cut", "⚡ Anlık Kesme"};
    LabText lower_third{"Lower-Third Banner", "Alt Bant (Lower-Third)"};
    LabText ratings_hud{"Ratings HUD", "Reyting HUD"};
    LabText shot_map{"Shot Map", "Şut Haritası"};
    LabText apply{"📺 Apply to 3D Broadcast HUD", "📺 3B Yayın HUD'una Uygula"};
    LabText applied{"✓ Updated 3D Broadcast HUD & Scorebug (", "✓ 3B Yayın HUD ve Skor Tabelası güncellendi ("};
    LabText push{"⚡ Push Live to QuorJOV", "⚡ Canlı Oyuna Gönder"};
    LabText pushed{"✓ Pushed broadcast analytics live (", "✓ Yayın analitiği canlı oyuna gönderildi ("};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    LabText open{"🎞 Open Moment Viewer", "🎞 Tekrar / An Görüntüleyici"};
    LabText opened{"✓ Opened Moment Viewer: ", "✓ An görüntüleyici açıldı: "};
};
constexpr Texts kText;

constexpr LabColour kRatingsHeaderColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kPlayColour{0.58f, 0.24f, 0.78f, 1.0f};
constexpr LabColour kPushColour{0.10f, 0.56f, 0.36f, 1.0f};

constexpr Rgba8 kGrass{20, 74, 46, 255};
constexpr Rgba8 kStripe{25, 86, 54, 255};
constexpr Rgba8 kLines{225, 244, 232, 200};
constexpr Rgba8 kGoalDot{250, 204, 21, 240};
constexpr Rgba8 kHomeDot{56, 189, 248, 215};
constexpr Rgba8 kAwayDot{248, 113, 113, 215};
constexpr Rgba8 kBigChanceRing{255, 255, 255, 255};
constexpr Rgba8 kRing{10, 20, 32, 200};

constexpr lab::PayloadKey<Broadcast> kPayloadKeys[] = {
    {"awayXg", &Broadcast::away_xg},
    {"homeXg", &Broadcast::home_xg},
    {"lowerThirdHeadline", &Broadcast::lower_third_headline},
    {"mvpName", &Broadcast::mvp_name},
    {"mvpRating", &Broadcast::mvp_rating},
    {"showLowerThird", &Broadcast::show_lower_third},
    {"showRatingsHud", &Broadcast::show_ratings_hud},
    {"showShotMap", &Broadcast::show_shot_map},
    {"stingerAutoCycle", &Broadcast::stinger_auto_cycle},
    {"stingerHoldMs", &Broadcast::stinger_hold_ms},
    {"stingerVariant", &Broadcast::stinger_variant},
    {"venueMode", &Broadcast::venue_mode},
};
constexpr lab::PayloadKey<Broadcast> kMomentKeys[] = {
    {"showRatingsHud", &Broadcast::show_ratings_hud},
    {"stingerVariant", &Broadcast::stinger_variant},
};

Broadcast& broadcast_group(EditorState& state) { return state.features.jov_workspace.broadcast_analytics; }

void report(lab::LabStatus& status, bool ok, std::string text) {
    status.ok = ok;
    status.text = std::move(text);
}

/// "<words> (HH:MM:SS)" style endings: the words, the time, the closing bracket.
std::string with_time(const LabText& words, Language lang) {
    return std::string(pick(words, lang)) + lab::now_hms() + ")";
}

/// A label in square brackets while it is the chosen one.
std::string bracketed(std::string_view label, bool chosen) {
    return chosen ? "[" + std::string(label) + "]" : std::string(label);
}

}  // namespace

BroadcastAnalyticsTabState& broadcast_analytics_tab_state() {
    static BroadcastAnalyticsTabState state;
    return state;
}

float broadcast_pitch_width(float available) { return std::max(available - 8.0f, 260.0f); }

jov::PitchDimensionsSpec broadcast_venue_pitch(std::string_view venue_mode) {
    if (venue_mode == "halisaha") return jov::PitchDimensionsSpec{22.0f, 12.0f, 2.5f};
    return jov::PitchDimensionsSpec{52.5f, 34.0f, 3.66f};
}

float broadcast_penalty_box_width(float width, const jov::PitchDimensionsSpec& pitch) {
    return width * std::min(0.34f * pitch.half_length, 16.5f) / (2.0f * pitch.half_length);
}

Vec2 broadcast_pitch_point(Vec2 mouse, Vec2 origin, float width, const jov::PitchDimensionsSpec& pitch) {
    const float u = (mouse.x - origin.x) / width;
    const float v = (mouse.y - origin.y) / kBroadcastPitchHeight;
    const float x = pitch.half_length * (u < 0.0f ? -1.0f : 2.0f * std::min(u, 1.0f) - 1.0f);
    const float z = pitch.half_width * (v < 0.0f ? -1.0f : 2.0f * std::min(v, 1.0f) - 1.0f);
    return Vec2{x, z};
}

float broadcast_shot_radius(float xg) { return std::clamp(4.0f + 11.0f * xg, 4.0f, 13.0f); }

void draw_broadcast_shot_pitch(DrawSink& sink, Vec2 o, float w, const jov::PitchDimensionsSpec& pitch,
                               std::span<const jov::ShotEventRecord> shots) {
    const float h = kBroadcastPitchHeight, x1 = o.x + w, y1 = o.y + h, mid_y = o.y + 74.0f;
    sink.rect_filled(o, Vec2{x1, y1}, kGrass, 6.0f);
    for (int k = 0; k < 10; k += 2)
        sink.rect_filled(Vec2{o.x + static_cast<float>(k) * w / 10.0f, o.y},
                         Vec2{o.x + static_cast<float>(k + 1) * w / 10.0f, y1}, kStripe, 0.0f);
    sink.rect(o, Vec2{x1, y1}, kLines, 4.0f, 1.5f);
    sink.line(Vec2{o.x + w / 2.0f, o.y}, Vec2{o.x + w / 2.0f, y1}, kLines, 1.2f);
    sink.circle(Vec2{o.x + w / 2.0f, mid_y}, 20.72f, kLines, 24, 1.2f);
    const float b = broadcast_penalty_box_width(w, pitch);
    sink.rect(Vec2{o.x, mid_y - 42.92f}, Vec2{o.x + b, mid_y + 42.92f}, kLines, 0.0f, 1.2f);
    sink.rect(Vec2{x1 - b, mid_y - 42.92f}, Vec2{x1, mid_y + 42.92f}, kLines, 0.0f, 1.2f);
    for (const jov::ShotEventRecord& shot : shots) {
        const Vec2 at{o.x + w * (0.5f + 0.5f * shot.x / pitch.half_length),
                      o.y + h * (0.5f + 0.5f * shot.z / pitch.half_width)};
        const float r = broadcast_shot_radius(shot.xg);
        const bool goal = shot.outcome == static_cast<std::uint8_t>(jov::ShotOutcome::Goal);
        sink.circle_filled(at, r, goal ? kGoalDot : shot.team == 0 ? kHomeDot : kAwayDot, 18);
        sink.circle(at, r + 1.0f, shot.big_chance ? kBigChanceRing : kRing, 18, 1.5f);
    }
}

float broadcast_pass_percent(const jov::BroadcastTeamTotals& t) {
    if (t.passes_attempted < 1) return 0.0f;
    return static_cast<float>(t.passes_completed) * 100.0f / static_cast<float>(t.passes_attempted);
}

std::string broadcast_pitch_header(const jov::BroadcastAnalyticsEngine& e, Language lang) {
    return lab::format_text("%s (%d-%d \xC2\xB7 xG %.2f - %.2f)", pick(kText.pitch_title, lang).data(), e.home.goals,
                            e.away.goals, static_cast<double>(e.home.xg), static_cast<double>(e.away.xg));
}

std::string broadcast_totals_line(const jov::BroadcastAnalyticsEngine& e) {
    return lab::format_text("Şut: %d-%d (İsabet %d-%d) · xGOT: %.2f-%.2f · Büyük Fırsat: %d-%d", e.home.shots,
                            e.away.shots, e.home.shots_on_target, e.away.shots_on_target,
                            static_cast<double>(e.home.xgot), static_cast<double>(e.away.xgot), e.home.big_chances,
                            e.away.big_chances);
}

std::string broadcast_detail_line(const jov::BroadcastAnalyticsEngine& e) {
    return lab::format_text("Ceza İçi: %d-%d · Dışı: %d-%d · Direk: %d-%d · Kurtarış: %d-%d · Pas %%: %.0f-%.0f",
                            e.home.shots_in_box, e.away.shots_in_box, e.home.shots_out_box, e.away.shots_out_box,
                            e.home.woodwork, e.away.woodwork, e.home.saves, e.away.saves,
                            static_cast<double>(broadcast_pass_percent(e.home)),
                            static_cast<double>(broadcast_pass_percent(e.away)));
}

std::string broadcast_mvp_suffix(const std::optional<jov::RatedPlayerLine>& mvp) {
    if (!mvp) return {};
    const std::string rating = lab::format_text("%f", mvp->rating).substr(0, 3);
    return "\xC2\xB7 MVP: " + mvp->name + " (" + rating + ")";
}

Rgba8 broadcast_rating_colour(double rating) {
    if (rating >= 8.0) return Rgba8{250, 204, 21, 255};
    if (rating >= 7.0) return Rgba8{52, 211, 153, 255};
    if (rating >= 6.0) return Rgba8{56, 189, 248, 255};
    return Rgba8{248, 113, 113, 255};
}

BroadcastRatingRow broadcast_rating_row(const jov::RatedPlayerLine& line, bool mvp) {
    const jov::PlayerMatchRatingInput& in = line.input;
    return BroadcastRatingRow{
        lab::format_text("%s %.1f", mvp ? "★" : "●", line.rating), broadcast_rating_colour(line.rating),
        lab::format_text("[%s #%u %-3s] %-10s  G:%d A:%d Ş:%d Krt:%d", line.team == 1 ? "DP" : "EV", line.shirt,
                         line.position.c_str(), line.name.c_str(), in.goals, in.assists, in.shots, in.saves)};
}

std::string broadcast_stinger_header(const EditorState& state, Language lang) {
    const jov::BroadcastStingerDirector& d = state.features.broadcast_stinger_director;
    std::uint32_t cuts = 0;
    for (const std::int32_t c : d.transition_counts) cuts += static_cast<std::uint32_t>(std::max(c, 0));
    return lab::format_text("%s (%s \xC2\xB7 %u %s)", pick(kText.stinger_title, lang).data(),
                            std::string(jov::stinger_phase_id(d.phase)).c_str(), cuts, pick(kText.cuts, lang).data());
}

std::string broadcast_analytics_payload(const Broadcast& b) {
    return lab::snapshot_payload<Broadcast>(kPayloadKeys, b);
}

std::string moment_viewer_payload(const Broadcast& b) { return lab::snapshot_payload<Broadcast>(kMomentKeys, b); }

jov::ShotEventRecord record_broadcast_shot(EditorState& state, BroadcastAnalyticsTabState& tab, Vec2 point,
                                           lab::LabStatus& status, Language lang) {
    const jov::PitchDimensionsSpec pitch = broadcast_venue_pitch(broadcast_group(state).venue_mode);
    const int side = tab.click_side == 1 ? 1 : 0;
    const jov::ShotEventRecord shot = state.features.broadcast_analytics_engine.record_shot(
        side, tab.click_minute, 9, jov::sample_derby_player_name(side, 9), point.x, tab.click_header ? 1.85f : 0.25f,
        point.y, static_cast<std::uint8_t>(std::clamp(tab.click_outcome, 0, 4)), pitch);
    tab.click_minute = std::min(tab.click_minute, 87) + 3;
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    const std::string text =
        lab::format_text(pick(kText.shot_recorded, lang).data(), shot.shooter.c_str(), static_cast<double>(shot.xg),
                         static_cast<double>(shot.xgot), std::string(jov::shot_outcome_id(shot.outcome)).c_str(),
                         lab::now_hms().c_str());
    report(status, true, std::string(detail::utf8_truncate(text, 159)));
    return shot;
}

void reset_broadcast_derby(EditorState& state, lab::LabStatus& status, Language lang) {
    state.features.broadcast_analytics_engine.reset_sample_derby();
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    report(status, true, with_time(kText.reset_done, lang));
}

void clear_broadcast_analytics(EditorState& state) {
    state.features.broadcast_analytics_engine.clear();
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
}

void pick_broadcast_stinger_variant(EditorState& state, std::uint8_t variant) {
    broadcast_group(state).stinger_variant = std::string(jov::stinger_variant_id(variant));
    state.features.broadcast_stinger_director.use_variant(variant);
}

void play_broadcast_stinger(EditorState& state, lab::LabStatus& status, Language lang) {
    Broadcast& b = broadcast_group(state);
    jov::BroadcastStingerDirector& stinger = state.features.broadcast_stinger_director;
    if (b.stinger_auto_cycle)
        b.stinger_variant = std::string(jov::stinger_variant_id(stinger.next_variant(b.stinger_variant)));
    else
        stinger.use_variant(jov::stinger_variant_from_id(b.stinger_variant));
    stinger.trigger_cover_then_reveal(static_cast<float>(b.stinger_hold_ms) * 0.001f, 0);
    state.session.live_view = false;
    report(status, true,
           std::string(pick(kText.played, lang)) + b.stinger_variant + " (" + lab::now_hms() + ")");
}

void cut_broadcast_stinger(EditorState& state) {
    jov::BroadcastStingerDirector& stinger = state.features.broadcast_stinger_director;
    stinger.use_variant(jov::stinger_variant_from_id(broadcast_group(state).stinger_variant));
    stinger.trigger_instant_cut(2);
    state.session.live_view = false;
}

void apply_broadcast_hud(EditorState& state, lab::LabStatus& status, Language lang) {
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    state.session.live_view = false;
    report(status, true, with_time(kText.applied, lang));
}

bool push_broadcast_live(EditorState& state, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    const Broadcast& b = broadcast_group(state);
    const bool saved = lab::sync_lab(link, kBroadcastAnalyticsCommand, nullptr, [&] { return broadcast_analytics_payload(b); });
    report(status, saved,
           saved ? std::string(pick(kText.pushed, lang)) + b.stinger_variant + " \xC2\xB7 rev " +
                       std::to_string(state.features.workspace_revision) + " \xC2\xB7 " + lab::now_hms() + ")"
                 : std::string(pick(kText.push_failed, lang)));
    return saved;
}

std::string open_broadcast_moment_viewer(EditorState& state, const lab::LabLiveLink& link, lab::LabStatus& status,
                                         Language lang) {
    const Broadcast& b = broadcast_group(state);
    (void)lab::send_lab(link, kMomentViewerCommand, nullptr, [&] { return moment_viewer_payload(b); });
    const std::string route = b.build_moment_viewer_route();
    if (link.navigate) link.navigate(route);
    report(status, true, std::string(pick(kText.opened, lang)) + route + " (" + lab::now_hms() + ")");
    return route;
}

namespace {

LabColour unit_colour(Rgba8 c) {
    return LabColour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void draw_pitch_column(EditorState& s, BroadcastAnalyticsTabState& tab, lab::LabStatus& status, Language tr) {
    jov::BroadcastAnalyticsEngine& engine = s.features.broadcast_analytics_engine;
    Broadcast& b = broadcast_group(s);
    const jov::PitchDimensionsSpec pitch = broadcast_venue_pitch(b.venue_mode);
    lab::ui::coloured_line(broadcast_pitch_header(engine, tr), lab::kCyanHeadingColour);

    if (lab::ui::small_button(bracketed(pick(kText.stadium, tr), b.venue_mode == "stadium"))) b.venue_mode = "stadium";
    lab::ui::same_line();
    if (lab::ui::small_button(bracketed(pick(kText.halisaha, tr), b.venue_mode == "halisaha"))) b.venue_mode = "halisaha";
    lab::ui::same_line();
    if (lab::ui::small_button(bracketed(pick(kText.home, tr), tab.click_side == 0))) tab.click_side = 0;
    lab::ui::same_line();
    if (lab::ui::small_button(bracketed(pick(kText.away, tr), tab.click_side == 1))) tab.click_side = 1;

    std::vector<std::string> outcomes;
    for (const LabText& o : kText.outcomes) outcomes.emplace_back(pick(o, tr));
    const std::optional<std::size_t> shown =
        tab.click_outcome >= 0 && tab.click_outcome < 5 ? std::optional<std::size_t>(tab.click_outcome) : std::nullopt;
    if (const auto pressed = lab::ui::small_button_row(outcomes, shown, lab::kChosenButtonColour))
        tab.click_outcome = static_cast<int>(*pressed);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.header, tr), tab.click_header);

    const Vec2 origin = lab::ui::cursor_screen_pos();
    const float width = broadcast_pitch_width(ImGui::GetContentRegionAvail().x);
    const lab::ui::CanvasInput input = lab::ui::canvas_item("##BroadcastShotPitchCanvas", width, kBroadcastPitchHeight);
    if (input.hovered && input.clicked)
        record_broadcast_shot(s, tab, broadcast_pitch_point(input.mouse, origin, width, pitch), status, tr);
    lab::ui::draw_on_window([&](DrawSink& sink) { draw_broadcast_shot_pitch(sink, origin, width, pitch, engine.shots); });

    lab::ui::dim_line(pick(kText.tip, tr));
    lab::ui::plain_line(broadcast_totals_line(engine));
    lab::ui::dim_line(broadcast_detail_line(engine));
    if (lab::ui::small_button(pick(kText.reset, tr))) reset_broadcast_derby(s, status, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.clear, tr))) clear_broadcast_analytics(s);
}

void draw_ratings_and_stinger_column(EditorState& s, lab::LabStatus& status, Language tr) {
    jov::BroadcastAnalyticsEngine& engine = s.features.broadcast_analytics_engine;
    Broadcast& b = broadcast_group(s);
    lab::ui::coloured_line(std::string(pick(kText.ratings_title, tr)) + " " + broadcast_mvp_suffix(engine.match_mvp()),
                           kRatingsHeaderColour);
    if (lab::ui::begin_child("RatingsTableChild", 0.0f, 108.0f)) {
        for (std::size_t i = 0; i < engine.lines.size(); ++i) {
            const BroadcastRatingRow row = broadcast_rating_row(engine.lines[i], i == 0);
            lab::ui::coloured_line(row.rating, unit_colour(row.colour));
            lab::ui::same_line();
            lab::ui::plain_line(row.details);
        }
    }
    lab::ui::end_child();

    lab::ui::separator();
    lab::ui::coloured_line(broadcast_stinger_header(s, tr), lab::kCyanHeadingColour);
    std::vector<std::string> variants;
    std::optional<std::size_t> current;
    for (std::uint8_t v = 0; v < 4; ++v) {
        variants.emplace_back(jov::stinger_variant_id(v));
        if (variants.back() == b.stinger_variant) current = v;
    }
    if (const auto pressed = lab::ui::small_button_row(variants, current, lab::kChosenButtonColour))
        pick_broadcast_stinger_variant(s, static_cast<std::uint8_t>(*pressed));
    lab::ui::item_width(130.0f);
    lab::ui::slider_int(pick(kText.hold, tr), b.stinger_hold_ms, 0, 600, "%d");
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.auto_cycle, tr), b.stinger_auto_cycle);
    if (lab::ui::small_button(pick(kText.play, tr), kPlayColour)) play_broadcast_stinger(s, status, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.cut, tr))) cut_broadcast_stinger(s);

    lab::ui::separator();
    lab::ui::check_box(pick(kText.lower_third, tr), b.show_lower_third);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.ratings_hud, tr), b.show_ratings_hud);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.shot_map, tr), b.show_shot_map);
    if (lab::ui::small_button(pick(kText.apply, tr))) apply_broadcast_hud(s, status, tr);
    if (lab::ui::small_button(pick(kText.push, tr), kPushColour)) push_broadcast_live(s, lab::studio_live_link(s), status, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.open, tr))) open_broadcast_moment_viewer(s, lab::studio_live_link(s), status, tr);
}

}  // namespace

void labs::BroadcastAnalyticsModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    const lab::LabStatus before = lab::studio_status(ctx.shell);
    lab::LabStatus status = before;
    lab::ui::begin_columns("JovBroadcastAnalyticsCols");
    draw_pitch_column(s, broadcast_analytics_tab_state(), status, tr);
    lab::ui::next_column();
    draw_ratings_and_stinger_column(s, status, tr);
    lab::ui::end_columns();
    if (status.ok != before.ok || status.text != before.text) lab::set_studio_status(ctx.shell, status.ok, status.text);
}

}  // namespace quor::editor
