/*
 * Runs the crowd tifo and character appearance lab. Its controls edit two workspace snapshots
 * directly, and a seat preview with a contrast line is drawn from the tifo snapshot. The 3D crowd
 * and player change when an action button is pressed; the crowd actions first pass a guard that
 * protects unsaved work from a stadium load. Opening the studio queues the character command and
 * navigates, while the sync action saves the workspace and sends both snapshots. Each action
 * builds its message as a function of the language and reports through crowd_report.
 */
#include "editor/lab_tabs/crowd_char_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/crowd_char_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "jov/workspace/character_studio_fields.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/crowd_tifo_fields.h"
#include "jov/workspace/studio_club_snapshots.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

/// Where the generator's 21 draws land in the game's list: the left-out position takes the first style.
constexpr std::array<std::size_t, 21> kHairDraw = {0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Pairs hold English first and Turkish second. Several texts are fragments completed by the code,
// such as the synced text, which ends in an open bracket for the banner code. The contrast text is
// a printf format and has to keep its %.2f and %s in that order in both languages.
struct CrowdCharTexts {
    LabText tifo_title{"1. GPU-Instanced Crowd Tifo & 5x7 Seat Lettering (1 Draw Call)",
                       "1. GPU-Instanced Tribün Tifo & 5x7 Koltuk Yazısı (1 Draw Call)"};
    LabText stand_text{"Stand Text", "Tribün Yazısı"};
    LabText pull{"🎨 Pull Club Colors", "🎨 Kulüp Renklerini Çek"};
    LabText pattern{"Tifo Pattern", "Tifo Deseni"};
    LabText wave{"Wave Mode", "Dalga Modu"};
    LabText occupancy{"Stand Occupancy", "Tribün Doluluğu"};
    LabText contrast{"WCAG 2.1 Contrast Ratio: %.2f:1 (%s)", "WCAG 2.1 Kontrast Oranı: %.2f:1 (%s)"};
    LabText readable{"Readable ✓", "Okunaklı ✓"};
    LabText low{"Low", "Düşük"};
    LabText apply_tifo{"🏟 Apply Tifo to 3D Stadium Crowd", "🏟 3B Stadyum Tribününü Güncelle"};
    LabText tifo_applied{"✓ Updated 3D stadium crowd tifo: ", "✓ 3B tribün tifosu güncellendi: "};
    LabText mexican{"🌊 360° Mexican Wave", "🌊 360° Meksika Dalgası"};
    LabText wave_active{"✓ 360° Mexican Wave active: ", "✓ 360° Meksika Dalgası aktif: "};
    LabText char_title{"2. JOV 2027 Character Appearance Lab (21 Hair · 6 Beards)",
                       "2. JOV 2027 Karakter Görünüm Stüdyosu (21 Saç · 6 Sakal)"};
    LabText randomize{"🎲 Randomize", "🎲 Rastgele"};
    LabText apply_player{"👤 Apply to 3D Player", "👤 3B Oyuncuya Uygula"};
    LabText player_applied{"✓ Updated 3D player height/build: ", "✓ 3B oyuncu boy/yapı güncellendi: "};
    LabText no_player{"✗ No player entity in scene", "✗ Sahnede oyuncu bulunamadı"};
    LabText open{"🎨 Open Character Studio", "🎨 Character Studio'da Aç"};
    LabText opened{"✓ Opened Character Studio: ", "✓ Character Studio açıldı: "};
    LabText sync{"✓ Push Tifo & Character Live to QuorJOV (Sync →)", "✓ Tribün & Karakteri QuorJOV'ye Gönder (Sync →)"};
    LabText synced{"✓ Synced Tifo [", "✓ Tifo ["};
};
constexpr CrowdCharTexts kCrowdCharText;

constexpr LabColour kCharTitleColour{0.84f, 0.60f, 1.0f, 1.0f};
constexpr LabColour kApplyTifoColour{0.10f, 0.56f, 0.38f, 1.0f};
constexpr LabColour kWaveColour{0.14f, 0.50f, 0.78f, 1.0f};
constexpr LabColour kReadableColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kLowColour{1.0f, 0.68f, 0.28f, 1.0f};
// The comparison includes the limit itself, so the readable mark and colour start at exactly this
// ratio.
constexpr float kReadableRatio = 1.65f;


void crowd_report(const CrowdCharLab& lab, lab::LabStatus& status, bool ok, const lab::LabMessage& text, bool toast,
                  Language lang) {
    // The status is assigned first because the toast is given that same object. The toast callback
    // may be empty, and messages that pass toast as false stay on the status line.
    status = lab::status_in_both(ok, text, lang);
    if (toast && lab.toast) lab.toast(status);
}

std::string hex_of(const Vec3& c) { return jov::ClubOverrideSnapshot::rgb01_to_hex({c.x, c.y, c.z}); }

// Advances the caller's state and returns its upper 16 bits, 0 to 65535. Unsigned arithmetic wraps
// modulo 2^32 by definition, and with such a modulus the low bits of this kind of generator repeat
// after short periods, so they are dropped. From state 0 the new state is 1013904223 and the
// result 15470.
std::uint32_t lcg_step(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 16;
}

}  // namespace


// Leaves 8 units free and keeps at least 1, so a collapsed panel still gives a positive width: 428
// becomes 420, and 5 becomes 1.
float tifo_preview_width(float available) { return std::max(available - 8.0f, 1.0f); }

// The secondary colour goes in first because it is the main colour of the seats around the
// lettering; the contrast line measures against the same one.
TifoRgb tifo_letter_colour(const CrowdTifoSpec& spec) {
    return pick_readable_tifo_letter_rgb(spec.secondary_rgb, spec.primary_rgb, spec.accent_rgb);
}

// Gives the colour of the seat in row r, counted from the bottom of the preview, and column k,
// counted from the left. The letter colour is passed in so that it is worked out once per drawing
// and not once per seat.
TifoRgb tifo_seat_colour(const CrowdTifoSpec& spec, const TifoRgb& letter, int r, int k) {
    const TifoRgb& base = spec.secondary_rgb;
    const TifoRgb& primary = spec.primary_rgb;
    const TifoRgb& accent = spec.accent_rgb;
    switch (spec.pattern) {
        case CrowdTifoPattern::ClubLettering:
            if (seat_carries_tifo_code(spec.banner_code, r, k, kTifoPreviewRows, kTifoPreviewColumns, false)) return letter;
            // Seats outside the letters are secondary, with thin diagonals of primary where r + k
            // is a multiple of 7, for example row 0 at columns 0, 7 and 14.
            return (r + k) % 7 == 0 ? primary : base;
        // Testing the bit of value 4 gives stripes four seats wide: columns 0 to 3 primary, 4 to 7
        // secondary, 8 to 11 primary again.
        case CrowdTifoPattern::VerticalStripes: return (k & 4) == 0 ? primary : base;
        case CrowdTifoPattern::HorizontalBands: return r < 4 ? primary : r < 8 ? base : accent;
        // Integer division groups seats into tiles two rows high and three columns wide. Row 2,
        // column 0 gives 1 + 0, odd, so secondary; row 2, column 3 gives 1 + 1, even, so primary.
        case CrowdTifoPattern::CheckerMosaic: return (r / 2 + k / 3) % 2 == 0 ? primary : base;
        case CrowdTifoPattern::CenterCrest: {
            // Maps columns 0 to 41 and rows 0 to 11 onto -1 to 1 and adds the distances from the
            // centre, the horizontal one doubled, which draws nested diamonds. Row 5, column 20
            // gives about 0.14 and is accent; row 5, column 27 gives about 0.73 and is primary;
            // column 0 gives at least 2 and is secondary.
            const float d = 2.0f * std::abs(2.0f * static_cast<float>(k) / 41.0f - 1.0f) +
                            std::abs(2.0f * static_cast<float>(r) / 11.0f - 1.0f);
            return d < 0.55f ? accent : d < 0.95f ? primary : base;
        }
        // Divisibility by 3 is tested before parity, so the columns repeat in sixes: accent,
        // secondary, primary, accent, primary, secondary.
        default: return k % 3 == 0 ? accent : k % 2 == 1 ? base : primary;
    }
}

// Columns share the width evenly and rows are 6 units high, each seat losing 0.8 on its right and
// lower edge as a gap.
void draw_tifo_seat_preview(DrawSink& sink, Vec2 o, float w, const CrowdTifoSpec& spec) {
    const TifoRgb letter = tifo_letter_colour(spec);
    const float c = w / static_cast<float>(kTifoPreviewColumns);
    for (int r = 0; r < kTifoPreviewRows; ++r) {
        for (int k = 0; k < kTifoPreviewColumns; ++k) {
            const TifoRgb seat = tifo_seat_colour(spec, letter, r, k);
            const float fk = static_cast<float>(k), fr = static_cast<float>(r);
            // Screen y grows downwards while row 0 is the front of the stand, so rows are flipped:
            // row 0 spans y 66 to 71.2 and row 11 spans 0 to 5.2, all within the 76 units of the
            // canvas.
            sink.rect_filled(Vec2{o.x + fk * c, o.y + (11.0f - fr) * 6.0f},
                             Vec2{o.x + (fk + 1.0f) * c - 0.8f, o.y + (12.0f - fr) * 6.0f - 0.8f},
                             rgba8_from_unit(seat[0], seat[1], seat[2], 1.0f), 0.0f);
        }
    }
}

// Measures the letter colour against the secondary colour whatever pattern is chosen. Calling
// data() on the picked texts relies on them being string literals, which end in a null character
// as a printf format and a %s argument require.
lab::StatusLine tifo_contrast_line(const CrowdTifoSpec& spec, Language lang) {
    const float ratio = rgb01_contrast_ratio(spec.secondary_rgb, tifo_letter_colour(spec));
    const bool readable = ratio >= kReadableRatio;
    return lab::StatusLine{lab::format_text(pick(kCrowdCharText.contrast, lang).data(), static_cast<double>(ratio),
                                            pick(readable ? kCrowdCharText.readable : kCrowdCharText.low, lang).data()),
                           readable ? kReadableColour : kLowColour};
}

std::string crowd_tifo_payload(const jov::CrowdTifoSnapshot& t) { return lab::rows_payload(jov::kCrowdTifoFields, t); }

// One command serves two purposes: the appearance rows are the same, and the added openStudio flag
// is true when the studio is being opened and false in the sync.
std::string character_payload(const jov::CharacterAppearanceSnapshot& c, bool open_studio) {
    std::vector<lab::PayloadEntry> entries = lab::rows_payload_entries(jov::kCharacterStudioFields, c);
    entries.push_back({"openStudio", open_studio});
    return lab::build_payload(entries);
}

// The text field passes tifo.banner_code itself as typed, so the view refers to the very string
// that is replaced; the sanitising call reads it before the assignment.
void edit_tifo_banner(jov::CrowdTifoSnapshot& tifo, std::string_view typed) {
    tifo.banner_code = sanitize_tifo_banner_code(typed);
}

// Takes the code and primary colour from the home squad and the away colour from the away squad.
// The secondary and accent colours keep their values. The short code goes through the same
// sanitising as typed text.
void pull_tifo_club_colours(jov::CrowdTifoSnapshot& tifo, const jov::ClubSquad& home, const jov::ClubSquad& away) {
    tifo.banner_code = sanitize_tifo_banner_code(home.short_code);
    tifo.primary_hex = hex_of(home.kit_color);
    tifo.away_hex = hex_of(away.kit_color);
}

// Uses three draws in a fixed order, so equal states give equal looks; adding or moving a draw
// changes what follows from a given state. Colours, build and shirt number are left alone.
void randomize_character(jov::CharacterAppearanceSnapshot& look, std::uint32_t& rng) {
    // From state 0 the draw is 15470, which modulo 21 is 14, and table entry 14 leads to label 13.
    // Draw 5 is the one mapped to label 0, so label 0 comes up for two of the 21 values.
    look.hair_style = std::string(jov::kCharacterHairLabels[kHairDraw[lcg_step(rng) % 21]].word);
    look.beard_style = std::string(jov::kCharacterBeardLabels[lcg_step(rng) % 6].word);
    // Steps of one centimetre from 1.70 to 1.97, since the remainder runs from 0 to 27.
    look.height_m = 1.70f + 0.01f * static_cast<float>(lcg_step(rng) % 28);
}

/// The stadium may be loaded for the tifo: it is loaded or nothing unsaved is lost; else the guard asks, the status
/// says so (false).
bool tifo_stadium_cleared(const CrowdCharLab& lab, lab::LabStatus& status, Language lang) {
    // Without a target there is nothing to ask, so the action goes ahead.
    if (lab.target == nullptr || lab::template_load_cleared(*lab.target, ProjectTemplate::FootballStadium)) return true;
    // Reported as a failure with a toast, so the caller can stop at once and leave this message
    // standing.
    crowd_report(
        lab, status, false,
        [&](Language l) -> std::string {
            return lab::stamped(lab::StampPlace::End, pick(lab::kStageHeld, l), lab::now_hms());
        },
        true, lang);
    return false;
}

std::size_t apply_tifo_to_stadium(const CrowdCharLab& lab, lab::LabStatus& status, Language lang) {
    // The guard comes before any change to the scene. When it holds the load back the result is 0
    // and the guard's message stays in the status.
    if (!tifo_stadium_cleared(lab, status, lang)) return 0;
    const std::size_t n = apply_crowd_tifo_3d(lab.stage, lab.renderer);
    crowd_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kCrowdCharText.tifo_applied, l)) + std::to_string(n) + " GPU instances [" +
                   lab.tifo.banner_code + "] (" + lab::now_hms() + ")";
        },
        true, lang);
    return n;
}

std::size_t start_tifo_mexican_wave(const CrowdCharLab& lab, lab::LabStatus& status, Language lang) {
    // Written before the guard, so the wave choice stays in the snapshot and shows in the combo
    // even when the stadium load is held back. It also has to precede the apply call, which is
    // what brings the tifo settings to the crowd.
    lab.tifo.wave_mode = std::string(crowd_wave_mode_id(CrowdWaveMode::MexicanWave));
    if (!tifo_stadium_cleared(lab, status, lang)) return 0;
    const std::size_t n = apply_crowd_tifo_3d(lab.stage, lab.renderer);
    crowd_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kCrowdCharText.wave_active, l)) + std::to_string(n) + " GPU fans (" +
                   lab::now_hms() + ")";
        },
        true, lang);
    return n;
}

bool apply_character_to_player(const CrowdCharLab& lab, lab::LabStatus& status, Language lang) {
    // Works on the scene that is already open, so no template guard is needed; the result decides
    // between the success text and the one for a scene without a player.
    const bool ok = apply_character_appearance_3d(lab.stage.features, lab.stage.document.scene);
    const jov::CharacterAppearanceSnapshot& look = lab.look;
    crowd_report(
        lab, status, ok,
        [&](Language l) -> std::string {
            return ok ? std::string(pick(kCrowdCharText.player_applied, l)) + look.hair_style + " / " +
                            look.beard_style + " (" + lab::now_hms() + ")"
                      : std::string(pick(kCrowdCharText.no_player, l));
        },
        true, lang);
    return ok;
}

std::string open_character_studio(const CrowdCharLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                                  Language lang) {
    const jov::CharacterAppearanceSnapshot& look = lab.look;
    // The route is built once and then navigated to, reported and returned, so all three agree.
    // The command is queued before the page changes, and navigation is skipped when the link has
    // no callback for it.
    const std::string route = look.build_character_studio_route();
    lab::queue_lab_command(link, kCharacterCommand, character_payload(look, true));
    if (link.navigate) link.navigate(route);
    crowd_report(
        lab, status, true,
        [&](Language l) -> std::string {
            return std::string(pick(kCrowdCharText.opened, l)) + route + " (" + lab::now_hms() + ")";
        },
        false, lang);
    return route;
}

bool sync_crowd_character(const CrowdCharLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    // A link without a save callback counts as a failed save. The commands below go out
    // regardless; the save result decides the status and the return value.
    const bool saved = link.push_workspace ? link.push_workspace() : false;
    // Both payloads are built once after the save and used for the queue and for the page script,
    // so the two paths carry identical data.
    const std::string tifo = crowd_tifo_payload(lab.tifo);
    const std::string look = character_payload(lab.look, false);
    lab::queue_lab_command(link, kCrowdTifoCommand, tifo);
    lab::queue_lab_command(link, kCharacterCommand, look);
    if (link.run_page_script) link.run_page_script(lab::studio_control_script(kCrowdTifoCommand, tifo, kCharacterCommand, look));
    crowd_report(
        lab, status, saved,
        [&](Language l) -> std::string {
            // The text is produced after the save was attempted, so the revision shown is the one
            // in force at that point.
            return saved ? std::string(pick(kCrowdCharText.synced, l)) + lab.tifo.banner_code + "] & Karakter (" +
                               lab.look.hair_style + ") eşitlendi (rev " +
                               std::to_string(lab.stage.features.workspace_revision) + " · " + lab::now_hms() + ")"
                         : std::string(pick(lab::kWorkspaceSaveFailed, l));
        },
        true, lang);
    return saved;
}

namespace {

/// A combo over the pattern or wave ids: shows the label of the id's value (the first one for an unknown id) and
/// stores the picked value's id.
template <class Value>
void id_combo(lab::PageItems& items, std::string_view label, float width, std::string& bound, int count,
              Value (*from_id)(std::string_view), std::string_view (*id_of)(Value),
              std::string_view (*label_of)(Value, bool), Language tr) {
    // An unknown id is shown as the value from_id falls back to, but the stored text changes when
    // a row is picked and not before.
    const Value current = from_id(bound);
    std::vector<std::string> labels;
    // Row numbers are cast to enum values, so the enumerators have to run from 0 to count - 1
    // without gaps, and count has to grow with the enum.
    for (int i = 0; i < count; ++i) labels.emplace_back(label_of(static_cast<Value>(i), is_turkish(tr)));
    items.width(width).combo(std::string(label), std::string(label_of(current, is_turkish(tr))), std::move(labels),
                             static_cast<std::size_t>(current), [&bound, id_of, count](std::size_t row) {
                                 if (row < static_cast<std::size_t>(count)) bound = std::string(id_of(static_cast<Value>(row)));
                             });
}

/// Every action reports on the studio's status line.
template <class Act>
lab::PageAction crowd_char_reporting(LabPageContext& ctx, const CrowdCharLab& lab, Act act) {
    // lab is copied and ctx is captured by reference, so the context has to be alive still when
    // the action runs. The status object comes from report_through at that time.
    return [&ctx, lab, act] { ctx.report_through([&](lab::LabStatus& status) { act(lab, status); }); };
}

// The controls here change the snapshot, and the preview follows it when the page is built again.
// The stadium crowd stays as it is until one of the two buttons at the end is pressed.
void tifo_section(lab::PageItems& items, const CrowdCharLab& lab, LabPageContext& ctx, Language tr) {
    jov::CrowdTifoSnapshot& tifo = lab.tifo;
    FootballFeatures& f = lab.stage.features;
    // The field holds what is typed; each edit leaves it sanitised.
    items.width(110.0f).text_input(std::string(pick(kCrowdCharText.stand_text, tr)), "", tifo.banner_code, 16,
                                   [&tifo] { edit_tifo_banner(tifo, tifo.banner_code); });
    // The features are captured by reference, so the squads are read at the time of the click and
    // not when the page was built.
    items.same_line().small_button(std::string(pick(kCrowdCharText.pull, tr)),
                                   [&tifo, &f] { pull_tifo_club_colours(tifo, f.lab_home_squad, f.lab_away_squad); });
    // The counts passed, 6 patterns and 4 wave modes, have to match the enums, since id_combo
    // builds its rows from them.
    id_combo<CrowdTifoPattern>(items, pick(kCrowdCharText.pattern, tr), 175.0f, tifo.pattern, 6,
                               &crowd_tifo_pattern_from_id, &crowd_tifo_pattern_id, &crowd_tifo_pattern_label, tr);
    items.same_line();
    id_combo<CrowdWaveMode>(items, pick(kCrowdCharText.wave, tr), 165.0f, tifo.wave_mode, 4, &crowd_wave_mode_from_id,
                            &crowd_wave_mode_id, &crowd_wave_mode_label, tr);
    items.controls(jov::kCrowdTifoFields, tifo, tr, {"primaryHex"});
    for (const std::string_view colour : {"secondaryHex", "accentHex", "awayHex"})
        items.same_line().controls(jov::kCrowdTifoFields, tifo, tr, {colour});
    // In percent over the row's range; a value that is not a number shows as the group would write it.
    const jov::FieldRule& occupancy = jov::kCrowdTifoDensityRow.group.read;
    const float low = static_cast<float>(occupancy.lo), high = static_cast<float>(occupancy.hi);
    // The snapshot stores a fraction and the slider shows percent: 0.85 appears as 85, and a
    // slider at 60 stores 0.6. The replacement for a non-finite density affects the display; the
    // stored value changes when the slider moves.
    const float percent = (std::isfinite(tifo.density) ? tifo.density : low) * 100.0f;
    items.width(220.0f).slider(
        std::string(pick(kCrowdCharText.occupancy, tr)), percent, low * 100.0f, high * 100.0f,
        [&tifo](float shown) { tifo.density = shown / 100.0f; }, "%.0f%%");

    // Taken after the controls were added and shared by the preview and the contrast line, so both
    // describe the same colours.
    const CrowdTifoSpec spec = snapshot_to_tifo_spec(tifo);
    lab::PageCanvas preview;
    preview.id = "##JovTifoPreview";
    preview.height = 76.0f;
    // The drawing runs after this function has returned, so spec is captured by value; a reference
    // would point to a dead local.
    preview.draw = [spec](DrawSink& sink, const lab::CanvasPlace& at) {
        draw_tifo_seat_preview(sink, at.origin, tifo_preview_width(at.size.x), spec);
    };
    items.canvas(std::move(preview));
    const lab::StatusLine contrast = tifo_contrast_line(spec, tr);
    items.coloured(contrast.text, contrast.colour);

    items.button(std::string(pick(kCrowdCharText.apply_tifo, tr)),
                 crowd_char_reporting(
                     ctx, lab, [tr](const CrowdCharLab& l, lab::LabStatus& s) { apply_tifo_to_stadium(l, s, tr); }),
                 kApplyTifoColour);
    items.same_line().button(
        std::string(pick(kCrowdCharText.mexican, tr)),
        crowd_char_reporting(ctx, lab,
                             [tr](const CrowdCharLab& l, lab::LabStatus& s) { start_tifo_mexican_wave(l, s, tr); }),
        kWaveColour);
}

// All the rows are bound to the character snapshot. The player in the scene and the studio are
// reached through the two buttons at the end of the section.
void character_section(lab::PageItems& items, const CrowdCharLab& lab, CrowdCharTabState& tab, LabPageContext& ctx,
                       Language tr) {
    jov::CharacterAppearanceSnapshot& look = lab.look;
    const auto& rows = jov::kCharacterStudioFields;
    items.width(190.0f).controls(rows, look, tr, {"hairStyle"});
    // The generator state lives in the tab, so repeated clicks continue the sequence and do not
    // repeat the same look.
    items.same_line().small_button(std::string(pick(kCrowdCharText.randomize, tr)),
                                   [&look, &tab] { randomize_character(look, tab.char_rng); });
    items.width(190.0f).controls(rows, look, tr, {"beardStyle"});
    items.controls(rows, look, tr, {"hairHex"});
    items.same_line().controls(rows, look, tr, {"skinHex"});
    items.same_line().controls(rows, look, tr, {"bootsHex"});
    items.width(175.0f).controls(rows, look, tr, {"heightM"});
    items.same_line().width(140.0f).controls(rows, look, tr, {"buildWidth"});
    items.width(110.0f).controls(rows, look, tr, {"shirtNumber"});
    items.spacing();
    items.small_button(std::string(pick(kCrowdCharText.apply_player, tr)),
                       crowd_char_reporting(ctx, lab, [tr](const CrowdCharLab& l, lab::LabStatus& s) {
                           apply_character_to_player(l, s, tr);
                       }));
    // The link is read through ctx when the button is pressed, which is why ctx is captured here
    // as well.
    items.same_line().small_button(std::string(pick(kCrowdCharText.open, tr)),
                                   crowd_char_reporting(ctx, lab, [&ctx, tr](const CrowdCharLab& l, lab::LabStatus& s) {
                                       open_character_studio(l, ctx.link, s, tr);
                                   }));
}

}  // namespace

void labs::CrowdCharModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    // Set before the early return, so the tab keeps its heading when there is no football stage to
    // work on.
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured, lab::kCyanHeadingColour};
    if (!ctx.football) return;  // nothing to act on
    // The actions copy this local, but its references, the pointer to ctx.stage and the toast
    // closure lead back to the context and workspace, which have to outlive the page's actions.
    const CrowdCharLab lab{*ctx.football, ctx.workspace.crowd_tifo, ctx.workspace.character_studio, ctx.renderer,
                           &ctx.stage,
                         [&ctx](const lab::LabStatus& s) { ctx.toast_status(s); }};
    tifo_section(page.section(std::string(pick(kCrowdCharText.tifo_title, tr)), lab::kCyanHeadingColour), lab, ctx, tr);
    character_section(page.section(std::string(pick(kCrowdCharText.char_title, tr)), kCharTitleColour), lab, tab, ctx,
                      tr);
    // Saving and sending both snapshots is a page action and not part of a section, because it
    // covers the tifo and the character together.
    page.action(std::string(pick(kCrowdCharText.sync, tr)),
                crowd_char_reporting(
                    ctx, lab,
                    [&ctx, tr](const CrowdCharLab& l, lab::LabStatus& s) { sync_crowd_character(l, ctx.link, s, tr); }),
                lab::kPushButtonColour);
}

}  // namespace quor::editor
