/*
 * Builds the broadcast analytics page and carries out its actions: shots clicked onto a 2D pitch,
 * player ratings, stinger covers, and the HUD sent to the 3D view or the web game. The page
 * function describes sections whose buttons hold callbacks, and those callbacks run the rule
 * functions in the middle of the code. The rules share the workspace's broadcast group, the
 * analytics engine and the stinger director, all reached through the lab struct. A rule that
 * changes the engine must refresh the HUD afterwards, because the HUD is derived from group and
 * engine. Rules that report do so through a status, which is copied from the studio line and
 * written back when the rule is done.
 */
#include "editor/lab_tabs/broadcast_analytics_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/broadcast_analytics_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/views/viewport_view.h"
#include "engine/core/text_util.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/workspace_groups/broadcast_analytics_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using Broadcast = jov::BroadcastAnalyticsWorkspaceSnapshot;

struct BroadcastAnalyticsTexts {
    LabText pitch_title{"1. Interactive 2D Pitch Shot & xG Map", "1. Etkileşimli 2B Saha Şut & xG Haritası"};
    LabText stadium{"Stadyum 105x68m", ""};
    LabText halisaha{"Halı Saha 44x24m", ""};
    LabText home{"Home →", "Ev Sahibi →"};
    LabText away{"← Away", "← Deplasman"};
    // The position in this list is the outcome itself: the pressed button's index is stored in
    // click_outcome and recorded as the shot's outcome byte. The order must therefore stay that of
    // jov::ShotOutcome, and a sixth entry would also need the bounds 4 and 5 used further down to
    // change.
    LabText outcomes[5] = {{"Goal", "Gol"}, {"Saved", "Kurtarış"}, {"Woodwork", "Direk"}, {"Blocked", "Blok"},
                           {"Off", "Aut"}};
    LabText header{"Header (0.65x)", "Kafa (0.65x)"};
    LabText tip{"Tip: Click anywhere on the pitch to add a shot (Gold = Goal, White ring = Big Chance ≥ 0.30 xG).",
                "İpucu: Sahaya tıklayarak canlı şut ekleyin (Altın = Gol, Beyaz halka = Büyük Fırsat ≥ 0.30 xG)."};
    LabText reset{"Reset Derby Sample", "Derbi Örneğini Yükle"};
    LabText clear{"Clear", "Temizle"};
    // A printf format, so both languages must keep the same conversions in the same order:
    // shooter, xG, xGOT, outcome id, time. A translation that swaps a %s with a %.2f would read
    // the wrong argument type.
    LabText shot_recorded{"✓ Shot recorded (%s): xG %.2f · xGOT %.2f · %s (%s)",
                          "✓ Şut kaydedildi (%s): xG %.2f · xGOT %.2f · %s (%s)"};
    // Ends in an open bracket on purpose: with_time() adds the clock and the closing one. The
    // "applied" text follows the same pattern, while the "pushed" text has its bracket closed by
    // push_broadcast_live().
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
constexpr BroadcastAnalyticsTexts kBroadcastAnalyticsText;

constexpr LabColour kRatingsHeaderColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kBroadcastAnalyticsPlayColour{0.58f, 0.24f, 0.78f, 1.0f};
constexpr LabColour kBroadcastAnalyticsPushColour{0.10f, 0.56f, 0.36f, 1.0f};

constexpr Rgba8 kGrass{20, 74, 46, 255};
constexpr Rgba8 kStripe{25, 86, 54, 255};
constexpr Rgba8 kLines{225, 244, 232, 200};
// The dot colours have an alpha below 255, so shots taken from nearly the same spot show through
// one another.
constexpr Rgba8 kGoalDot{250, 204, 21, 240};
constexpr Rgba8 kHomeDot{56, 189, 248, 215};
constexpr Rgba8 kAwayDot{248, 113, 113, 215};
constexpr Rgba8 kBigChanceRing{255, 255, 255, 255};
constexpr Rgba8 kRing{10, 20, 32, 200};

// The moment viewer's command carries the two rows its route reads.
constexpr std::string_view kMomentKeys[] = {"showRatingsHud", "stingerVariant"};

// Gives a mutable group from a const lab, because the lab refers to the features instead of owning
// them. Writing through the result changes the workspace itself, also when the lab is a copy held
// by a callback.
Broadcast& broadcast_group(const BroadcastAnalyticsLab& lab) { return lab.features.jov_workspace.broadcast_analytics; }

/// The viewport's broadcast HUD and shot map from the group and the engine (the HUD alone without a viewport).
void apply_hud(const BroadcastAnalyticsLab& lab) {
    if (lab.viewport != nullptr) {
        apply_broadcast_hud_to_viewport(lab.features, *lab.viewport);
        return;
    }
    // The HUD function needs a viewport to write to, so a throwaway one takes that part. Returning
    // early here would leave out whatever the call updates in the features.
    ViewportView unseen;
    apply_broadcast_hud_to_viewport(lab.features, unseen);
}

void show_scene(const BroadcastAnalyticsLab& lab) {
    // The 3D scene shows while the live view flag is off. The flag is optional, and without it
    // nothing is switched.
    if (lab.live_view != nullptr) *lab.live_view = false;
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

// Leaves 8 pixels of margin but keeps at least 260: 500 available gives 492, while 200 gives 260,
// wider than the space offered.
float broadcast_pitch_width(float available) { return std::max(available - 8.0f, 260.0f); }

// The first two sizes are half extents in metres, measured from the centre spot: 22 and 12 make
// the 44x24 pitch, 52.5 and 34 the 105x68 one. Any id other than "halisaha" gets the stadium, so
// an unknown or empty mode still yields a usable, non-zero pitch.
jov::PitchDimensionsSpec broadcast_venue_pitch(std::string_view venue_mode) {
    if (venue_mode == "halisaha") return jov::PitchDimensionsSpec{22.0f, 12.0f, 2.5f};
    return jov::PitchDimensionsSpec{52.5f, 34.0f, 3.66f};
}

// Box depth in pixels: 34% of the half length, capped at 16.5 m, then scaled by canvas width over
// full length. For the stadium 0.34 * 52.5 = 17.85 is capped to 16.5, so a 500 pixel canvas gives
// about 78.6. For the small pitch 7.48 of 44 m gives 85. The half length must not be zero.
float broadcast_penalty_box_width(float width, const jov::PitchDimensionsSpec& pitch) {
    return width * std::min(0.34f * pitch.half_length, 16.5f) / (2.0f * pitch.half_length);
}

// Turns a mouse position into metres from the centre, with the pitch's z returned in the y member.
// Positions outside the canvas are held at the nearest edge, so the result stays within the half
// extents. With the origin at x 100 and a width of 400, a mouse at x 400 gives u = 0.75 and, on
// the stadium, 52.5 * 0.5 = 26.25 m. The width must not be zero.
Vec2 broadcast_pitch_point(Vec2 mouse, Vec2 origin, float width, const jov::PitchDimensionsSpec& pitch) {
    const float u = (mouse.x - origin.x) / width;
    const float v = (mouse.y - origin.y) / kBroadcastPitchHeight;
    const float x = pitch.half_length * (u < 0.0f ? -1.0f : 2.0f * std::min(u, 1.0f) - 1.0f);
    const float z = pitch.half_width * (v < 0.0f ? -1.0f : 2.0f * std::min(v, 1.0f) - 1.0f);
    return Vec2{x, z};
}

// Grows from 4 pixels at no xG to a cap of 13, reached at about 0.82; an xG of 0.30 gives 7.3.
float broadcast_shot_radius(float xg) { return std::clamp(4.0f + 11.0f * xg, 4.0f, 13.0f); }

// Paints back to front: grass, stripes, markings, then shots in list order, so a later shot covers
// an earlier one. The centre circle and box heights are fixed pixel offsets around 74 from the
// top, while the shots scale with kBroadcastPitchHeight. Changing that height means revisiting 74,
// 20.72 and 42.92 as well.
void draw_broadcast_shot_pitch(DrawSink& sink, Vec2 o, float w, const jov::PitchDimensionsSpec& pitch,
                               std::span<const jov::ShotEventRecord> shots) {
    const float h = kBroadcastPitchHeight, x1 = o.x + w, y1 = o.y + h, mid_y = o.y + 74.0f;
    sink.rect_filled(o, Vec2{x1, y1}, kGrass, 6.0f);
    // Splits the width into ten bands and tints the even ones, which leaves the grass showing
    // between them. At a width of 500 the tinted bands start at 0, 100, 200, 300 and 400, each 50
    // wide.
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
        // The inverse of broadcast_pitch_point(), so a new dot appears under the mouse that placed
        // it: 26.25 m on the stadium gives 0.5 + 0.25 = 0.75 of the width. The two mappings must
        // change together.
        const Vec2 at{o.x + w * (0.5f + 0.5f * shot.x / pitch.half_length),
                      o.y + h * (0.5f + 0.5f * shot.z / pitch.half_width)};
        const float r = broadcast_shot_radius(shot.xg);
        const bool goal = shot.outcome == static_cast<std::uint8_t>(jov::ShotOutcome::Goal);
        // A goal takes the gold colour whichever side scored; the team colour is used for the
        // other outcomes, with any team but 0 drawn as away.
        sink.circle_filled(at, r, goal ? kGoalDot : shot.team == 0 ? kHomeDot : kAwayDot, 18);
        sink.circle(at, r + 1.0f, shot.big_chance ? kBigChanceRing : kRing, 18, 1.5f);
    }
}

// No attempted passes gives 0 instead of a division by zero; 45 completed of 60 gives 75.
float broadcast_pass_percent(const jov::BroadcastTeamTotals& t) {
    if (t.passes_attempted < 1) return 0.0f;
    return static_cast<float>(t.passes_completed) * 100.0f / static_cast<float>(t.passes_attempted);
}

// The label reaches %s through data(), which passes no length, so it has to end in a null
// character as a string literal does. The same holds for the other labels formatted this way.
std::string broadcast_pitch_header(const jov::BroadcastAnalyticsEngine& e, Language lang) {
    return lab::format_text("%s (%d-%d \xC2\xB7 xG %.2f - %.2f)",
                            pick(kBroadcastAnalyticsText.pitch_title, lang).data(), e.home.goals, e.away.goals,
                            static_cast<double>(e.home.xg), static_cast<double>(e.away.xg));
}

std::string broadcast_totals_line(const jov::BroadcastAnalyticsEngine& e) {
    return lab::format_text("Şut: %d-%d (İsabet %d-%d) · xGOT: %.2f-%.2f · Büyük Fırsat: %d-%d", e.home.shots,
                            e.away.shots, e.home.shots_on_target, e.away.shots_on_target,
                            static_cast<double>(e.home.xgot), static_cast<double>(e.away.xgot), e.home.big_chances,
                            e.away.big_chances);
}

// The doubled %% prints a single percent sign, and %.0f rounds the pass rate to a whole number: 7
// of 9 shows as 78.
std::string broadcast_detail_line(const jov::BroadcastAnalyticsEngine& e) {
    return lab::format_text("Ceza İçi: %d-%d · Dışı: %d-%d · Direk: %d-%d · Kurtarış: %d-%d · Pas %%: %.0f-%.0f",
                            e.home.shots_in_box, e.away.shots_in_box, e.home.shots_out_box, e.away.shots_out_box,
                            e.home.woodwork, e.away.woodwork, e.home.saves, e.away.saves,
                            static_cast<double>(broadcast_pass_percent(e.home)),
                            static_cast<double>(broadcast_pass_percent(e.away)));
}

// Empty when nobody has been rated, so the heading then carries no MVP. The rating is cut after
// three characters, not rounded: 8.97 is formatted as "8.970000" and shows as 8.9.
std::string broadcast_mvp_suffix(const std::optional<jov::RatedPlayerLine>& mvp) {
    if (!mvp) return {};
    const std::string rating = lab::format_text("%f", mvp->rating).substr(0, 3);
    return "\xC2\xB7 MVP: " + mvp->name + " (" + rating + ")";
}

// Each threshold belongs to the higher band, so exactly 8.0 is gold. The colour uses the unrounded
// rating while the row prints one decimal: 7.96 reads as 8.0 but is still green.
Rgba8 broadcast_rating_colour(double rating) {
    if (rating >= 8.0) return Rgba8{250, 204, 21, 255};
    if (rating >= 7.0) return Rgba8{52, 211, 153, 255};
    if (rating >= 6.0) return Rgba8{56, 189, 248, 255};
    return Rgba8{248, 113, 113, 255};
}

// The padded fields line up the columns without cutting anything, so a name longer than ten pushes
// the counts to the right. printf widths count bytes, so a name with multi-byte UTF-8 letters gets
// less padding than its visible length suggests.
BroadcastRatingRow broadcast_rating_row(const jov::RatedPlayerLine& line, bool mvp) {
    const jov::PlayerMatchRatingInput& in = line.input;
    return BroadcastRatingRow{
        lab::format_text("%s %.1f", mvp ? "★" : "●", line.rating), broadcast_rating_colour(line.rating),
        lab::format_text("[%s #%u %-3s] %-10s  G:%d A:%d Ş:%d Krt:%d", line.team == 1 ? "DP" : "EV", line.shirt,
                         line.position.c_str(), line.name.c_str(), in.goals, in.assists, in.shots, in.saves)};
}

std::string broadcast_stinger_header(const jov::BroadcastStingerDirector& d, Language lang) {
    std::uint32_t cuts = 0;
    // A negative count is taken as zero before the unsigned cast, which would otherwise turn -1
    // into a huge number. Counts of 2, -1 and 3 add up to 5.
    for (const std::int32_t c : d.transition_counts) cuts += static_cast<std::uint32_t>(std::max(c, 0));
    return lab::format_text("%s (%s \xC2\xB7 %u %s)", pick(kBroadcastAnalyticsText.stinger_title, lang).data(),
                            std::string(jov::stinger_phase_id(d.phase)).c_str(), cuts,
                            pick(kBroadcastAnalyticsText.cuts, lang).data());
}

std::string broadcast_analytics_payload(const Broadcast& b) { return lab::rows_payload(jov::kBroadcastAnalyticsFields, b); }

std::string moment_viewer_payload(const Broadcast& b) {
    return lab::keyed_rows_payload(jov::kBroadcastAnalyticsFields, b, kMomentKeys);
}

// Records a shot from the tab's current choices and returns it as the engine stored it, with the
// xG and xGOT that the status quotes. The point is in metres for the current venue, as
// broadcast_pitch_point() gives it, and the same venue's pitch goes to the engine with it.
jov::ShotEventRecord record_broadcast_shot(const BroadcastAnalyticsLab& lab, BroadcastAnalyticsTabState& tab,
                                           Vec2 point, lab::LabStatus& status, Language lang) {
    const jov::PitchDimensionsSpec pitch = broadcast_venue_pitch(broadcast_group(lab).venue_mode);
    const int side = tab.click_side == 1 ? 1 : 0;
    // The same 9 goes into the record and into the name lookup, so change both together. The value
    // between the two coordinates is 1.85 for a header and 0.25 otherwise. The outcome is clamped
    // before the cast because a negative int would wrap to a large byte.
    const jov::ShotEventRecord shot = lab.features.broadcast_analytics_engine.record_shot(
        side, tab.click_minute, 9, jov::sample_derby_player_name(side, 9), point.x, tab.click_header ? 1.85f : 0.25f,
        point.y, static_cast<std::uint8_t>(std::clamp(tab.click_outcome, 0, 4)), pitch);
    // Moves the clock on for the next click, after this shot has used the old minute. It steps by
    // 3 and stops at 90: 60 becomes 63, while 87, 88 and 90 all become 90.
    tab.click_minute = std::min(tab.click_minute, 87) + 3;
    apply_hud(lab);
    // Takes the language as a parameter because the status helper needs the text per language, not
    // just the current one. The text is capped at 159, and the outer std::string is made while the
    // formatted temporary is still alive.
    const auto text = [&](Language l) {
        return std::string(detail::utf8_truncate(
            lab::format_text(pick(kBroadcastAnalyticsText.shot_recorded, l).data(), shot.shooter.c_str(),
                             static_cast<double>(shot.xg), static_cast<double>(shot.xgot),
                             std::string(jov::shot_outcome_id(shot.outcome)).c_str(), lab::now_hms().c_str()),
            159));
    };
    status = lab::status_in_both(true, text, lang);
    return shot;
}

// The sample must be loaded before the HUD is refreshed, or the HUD would still show the previous
// match.
void reset_broadcast_derby(const BroadcastAnalyticsLab& lab, lab::LabStatus& status, Language lang) {
    lab.features.broadcast_analytics_engine.reset_sample_derby();
    apply_hud(lab);
    status = lab::status_in_both(
        true, [&](Language l) -> std::string { return with_time(kBroadcastAnalyticsText.reset_done, l); }, lang);
}

// Empties the engine and then the HUD built from it. It takes no status, so the studio line keeps
// its last message.
void clear_broadcast_analytics(const BroadcastAnalyticsLab& lab) {
    lab.features.broadcast_analytics_engine.clear();
    apply_hud(lab);
}

// Writes the choice in two places: the group, which is what gets highlighted, saved and sent, and
// the director, which plays the cover. Setting just one would let the page and the scene disagree.
void pick_broadcast_stinger_variant(const BroadcastAnalyticsLab& lab, std::uint8_t variant) {
    broadcast_group(lab).stinger_variant = std::string(jov::stinger_variant_id(variant));
    lab.features.broadcast_stinger_director.use_variant(variant);
}

void play_broadcast_stinger(const BroadcastAnalyticsLab& lab, lab::LabStatus& status, Language lang) {
    Broadcast& b = broadcast_group(lab);
    jov::BroadcastStingerDirector& stinger = lab.features.broadcast_stinger_director;
    // With auto-cycle on, the director picks the variant that follows the group's, and the id is
    // written back so the next press continues from there and the highlighted button moves along.
    // With it off, the group's variant is handed to the director, since the group may have changed
    // without it.
    if (b.stinger_auto_cycle)
        b.stinger_variant = std::string(jov::stinger_variant_id(stinger.next_variant(b.stinger_variant)));
    else
        stinger.use_variant(jov::stinger_variant_from_id(b.stinger_variant));
    // The group holds milliseconds and the director is given seconds: 350 becomes 0.35. The
    // variant has to be settled before this call starts the cover.
    stinger.trigger_cover_then_reveal(static_cast<float>(b.stinger_hold_ms) * 0.001f, 0);
    show_scene(lab);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kBroadcastAnalyticsText.played, l)) + b.stinger_variant + " (" + lab::now_hms() +
                   ")";
        },
        lang);
}

// Uses the group's variant as it stands: auto-cycle and the hold time play no part in an instant
// cut, and no status is written.
void cut_broadcast_stinger(const BroadcastAnalyticsLab& lab) {
    jov::BroadcastStingerDirector& stinger = lab.features.broadcast_stinger_director;
    stinger.use_variant(jov::stinger_variant_from_id(broadcast_group(lab).stinger_variant));
    stinger.trigger_instant_cut(2);
    show_scene(lab);
}

// Refreshes the HUD before switching to the scene, so the scene comes up with current figures.
// Nothing here reports a failure, so the status is always ok.
void apply_broadcast_hud(const BroadcastAnalyticsLab& lab, lab::LabStatus& status, Language lang) {
    apply_hud(lab);
    show_scene(lab);
    status = lab::status_in_both(
        true, [&](Language l) -> std::string { return with_time(kBroadcastAnalyticsText.applied, l); }, lang);
}

// Refreshes the local HUD first, and that change stays even when the save fails. The sync result
// decides both the status text and the returned value.
bool push_broadcast_live(const BroadcastAnalyticsLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                         Language lang) {
    apply_hud(lab);
    const Broadcast& b = broadcast_group(lab);
    const bool saved =
        lab::sync_lab(link, kBroadcastAnalyticsCommand, nullptr, [&] { return broadcast_analytics_payload(b); });
    // The text is built after the sync, so the revision quoted is the one that stands once the
    // save has run.
    status = lab::status_in_both(
        saved,
        [&](Language l) -> std::string {
            return saved ? std::string(pick(kBroadcastAnalyticsText.pushed, l)) + b.stinger_variant + " \xC2\xB7 rev " +
                               std::to_string(lab.features.workspace_revision) + " \xC2\xB7 " + lab::now_hms() + ")"
                         : std::string(pick(kBroadcastAnalyticsText.push_failed, l));
        },
        lang);
    return saved;
}

// Sends the command before navigating, so it goes out ahead of the page change. The send result is
// dropped and an unset navigate callback is skipped; neither affects the status or the returned
// route.
std::string open_broadcast_moment_viewer(const BroadcastAnalyticsLab& lab, const lab::LabLiveLink& link,
                                         lab::LabStatus& status, Language lang) {
    const Broadcast& b = broadcast_group(lab);
    (void)lab::send_lab(link, kMomentViewerCommand, nullptr, [&] { return moment_viewer_payload(b); });
    const std::string route = b.build_moment_viewer_route();
    if (link.navigate) link.navigate(route);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kBroadcastAnalyticsText.opened, l)) + route + " (" + lab::now_hms() + ")";
        },
        lang);
    return route;
}

namespace {

// Maps bytes to the 0 to 1 range the page's text colours use; 204 becomes 0.8. Dividing by a float
// matters, since integer division would give 0 for anything below 255.
LabColour unit_colour(Rgba8 c) {
    return LabColour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

/// Runs a rule that reports into a status on the studio's shared line: the line as it stands, the rule, the line
/// written.
template <class Rule>
void broadcast_analytics_on_studio_line(LabPageContext& ctx, Rule rule) {
    // The rule works on a copy, so the shared line changes just once, at the report. A rule that
    // leaves the status alone reports the old line again.
    lab::LabStatus status = ctx.studio_status;
    rule(status);
    ctx.report(status);
}

// The callbacks copy the lab because the caller's is a local that ends with page(), whereas ctx,
// tab and the group are held by reference and must outlive the page description. Headings,
// brackets and totals are computed here, so they show the state at the time the page was built.
void pitch_section(LabPageContext& ctx, const BroadcastAnalyticsLab& lab, BroadcastAnalyticsTabState& tab,
                   lab::LabPage& page, Language tr) {
    const jov::BroadcastAnalyticsEngine& engine = lab.features.broadcast_analytics_engine;
    Broadcast& b = broadcast_group(lab);
    lab::PageItems& s = page.section(broadcast_pitch_header(engine, tr), lab::kCyanHeadingColour);
    s.small_button(bracketed(pick(kBroadcastAnalyticsText.stadium, tr), b.venue_mode == "stadium"),
                   [&b] { b.venue_mode = "stadium"; });
    s.same_line().small_button(bracketed(pick(kBroadcastAnalyticsText.halisaha, tr), b.venue_mode == "halisaha"),
                               [&b] { b.venue_mode = "halisaha"; });
    s.same_line().small_button(bracketed(pick(kBroadcastAnalyticsText.home, tr), tab.click_side == 0),
                               [&tab] { tab.click_side = 0; });
    s.same_line().small_button(bracketed(pick(kBroadcastAnalyticsText.away, tr), tab.click_side == 1),
                               [&tab] { tab.click_side = 1; });

    std::vector<std::string> outcomes;
    for (const LabText& o : kBroadcastAnalyticsText.outcomes) outcomes.emplace_back(pick(o, tr));
    // An outcome outside 0 to 4 highlights no button, although record_broadcast_shot() would clamp
    // it to the nearest valid one.
    const std::optional<std::size_t> shown =
        tab.click_outcome >= 0 && tab.click_outcome < 5 ? std::optional<std::size_t>(tab.click_outcome) : std::nullopt;
    s.small_button_row(
        outcomes, [&tab](std::size_t row) { tab.click_outcome = static_cast<int>(row); }, shown,
        lab::kChosenButtonColour);
    s.same_line().check(std::string(pick(kBroadcastAnalyticsText.header, tr)), tab.click_header);

    lab::PageCanvas pitch;
    pitch.id = "##BroadcastShotPitchCanvas";
    pitch.height = kBroadcastPitchHeight;
    // Takes the venue by value but the engine by reference: the markings follow the venue at build
    // time, while the shots are read at the moment of drawing.
    pitch.draw = [&engine, venue = b.venue_mode](DrawSink& sink, const lab::CanvasPlace& place) {
        draw_broadcast_shot_pitch(sink, place.origin, place.size.x, broadcast_venue_pitch(venue), engine.shots);
    };
    // Reads the venue again at the click, and uses the same origin and width as the drawing, which
    // is what makes a click and its dot coincide. Both hovered and clicked are required, so a
    // press elsewhere on the page adds no shot.
    pitch.use = [&ctx, lab, &tab, tr](const lab::CanvasPlace& place, const lab::CanvasInput& input) {
        if (!input.hovered || !input.clicked) return;
        const jov::PitchDimensionsSpec at = broadcast_venue_pitch(broadcast_group(lab).venue_mode);
        const Vec2 point = broadcast_pitch_point(input.mouse, place.origin, place.size.x, at);
        broadcast_analytics_on_studio_line(
            ctx, [&](lab::LabStatus& status) { record_broadcast_shot(lab, tab, point, status, tr); });
    };
    s.canvas(std::move(pitch));

    s.dim(std::string(pick(kBroadcastAnalyticsText.tip, tr)));
    s.line(broadcast_totals_line(engine));
    s.dim(broadcast_detail_line(engine));
    s.small_button(std::string(pick(kBroadcastAnalyticsText.reset, tr)), [&ctx, lab, tr] {
        broadcast_analytics_on_studio_line(ctx,
                                           [&](lab::LabStatus& status) { reset_broadcast_derby(lab, status, tr); });
    });
    s.same_line().small_button(std::string(pick(kBroadcastAnalyticsText.clear, tr)),
                               [lab] { clear_broadcast_analytics(lab); });
}

// The heading, table and stinger line read the engine and director directly, while the controls
// below them edit the workspace group in place.
void ratings_and_stinger_section(LabPageContext& ctx, const BroadcastAnalyticsLab& lab, lab::LabPage& page,
                                 Language tr) {
    const jov::BroadcastAnalyticsEngine& engine = lab.features.broadcast_analytics_engine;
    Broadcast& b = broadcast_group(lab);
    lab::PageItems& s = page.section(
        std::string(pick(kBroadcastAnalyticsText.ratings_title, tr)) + " " + broadcast_mvp_suffix(engine.match_mvp()),
        kRatingsHeaderColour);
    lab::PageItems& ratings = s.child("RatingsTableChild", 108.0f);
    for (std::size_t i = 0; i < engine.lines.size(); ++i) {
        // The star goes to the first line, whereas the heading asks match_mvp(). The two name the
        // same player as long as engine.lines is ordered with the best rating first.
        const BroadcastRatingRow row = broadcast_rating_row(engine.lines[i], i == 0);
        ratings.coloured(row.rating, unit_colour(row.colour));
        ratings.same_line().line(row.details);
    }

    s.separator();
    s.coloured(broadcast_stinger_header(lab.features.broadcast_stinger_director, tr), lab::kCyanHeadingColour);
    std::vector<std::string> variants;
    std::optional<std::size_t> current;
    // Lists variants 0 to 3 by id, so a button's index can be cast straight back to a variant
    // number. If the group holds an id not among them, current stays empty and no button is
    // highlighted.
    for (std::uint8_t v = 0; v < 4; ++v) {
        variants.emplace_back(jov::stinger_variant_id(v));
        if (variants.back() == b.stinger_variant) current = v;
    }
    s.small_button_row(
        variants, [lab](std::size_t row) { pick_broadcast_stinger_variant(lab, static_cast<std::uint8_t>(row)); },
        current, lab::kChosenButtonColour);
    // Edits the group's hold in place, from 0 to 600 ms; the value is read when a stinger is next
    // played, so a change does not touch one already started.
    s.width(130.0f).slider_int(std::string(pick(kBroadcastAnalyticsText.hold, tr)), b.stinger_hold_ms, 0, 600, "%d");
    s.same_line().check(std::string(pick(kBroadcastAnalyticsText.auto_cycle, tr)), b.stinger_auto_cycle);
    s.small_button(
        std::string(pick(kBroadcastAnalyticsText.play, tr)),
        [&ctx, lab, tr] {
            broadcast_analytics_on_studio_line(
                ctx, [&](lab::LabStatus& status) { play_broadcast_stinger(lab, status, tr); });
        },
        kBroadcastAnalyticsPlayColour);
    s.same_line().small_button(std::string(pick(kBroadcastAnalyticsText.cut, tr)),
                               [lab] { cut_broadcast_stinger(lab); });

    s.separator();
    // These boxes change the group and nothing else. The HUD picks them up at its next refresh,
    // for example from the Apply or Push action or from a new shot.
    s.check(std::string(pick(kBroadcastAnalyticsText.lower_third, tr)), b.show_lower_third);
    s.same_line().check(std::string(pick(kBroadcastAnalyticsText.ratings_hud, tr)), b.show_ratings_hud);
    s.same_line().check(std::string(pick(kBroadcastAnalyticsText.shot_map, tr)), b.show_shot_map);
}

}  // namespace

// Describes the page for the current language and binds the actions; the rules run when a button
// is used, not here. The tab state belongs to the module, so the chosen side, outcome and minute
// survive from one build of the page to the next. The push and open handlers ignore the returned
// values because the status already carries the result.
void labs::BroadcastAnalyticsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const BroadcastAnalyticsLab lab{ctx.features, ctx.viewport, ctx.stage.live_view};
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured,
                   lab::kCyanHeadingColour};
    pitch_section(ctx, lab, tab, page, tr);
    ratings_and_stinger_section(ctx, lab, page, tr);
    page.action(std::string(pick(kBroadcastAnalyticsText.apply, tr)), [&ctx, lab, tr] {
        broadcast_analytics_on_studio_line(ctx, [&](lab::LabStatus& status) { apply_broadcast_hud(lab, status, tr); });
    });
    page.action(
        std::string(pick(kBroadcastAnalyticsText.push, tr)),
        [&ctx, lab, tr] {
            broadcast_analytics_on_studio_line(
                ctx, [&](lab::LabStatus& status) { push_broadcast_live(lab, ctx.link, status, tr); });
        },
        kBroadcastAnalyticsPushColour);
    page.action(std::string(pick(kBroadcastAnalyticsText.open, tr)), [&ctx, lab, tr] {
        broadcast_analytics_on_studio_line(
            ctx, [&](lab::LabStatus& status) { open_broadcast_moment_viewer(lab, ctx.link, status, tr); });
    });
}

}  // namespace quor::editor
