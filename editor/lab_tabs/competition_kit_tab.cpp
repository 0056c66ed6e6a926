/*
 * Builds the lab page where a football kit pair is designed and a competition is drawn and
 * simulated. Kit edits go into the workspace's kit group as hex texts and pattern indices; from
 * there they are turned into designs for the preview cards, the 3D squad and the payload sent to
 * the live game. Competition buttons write format, team count and seed into the same group and
 * rebuild the shared director from it, and the simulation and the bracket view then work on that
 * director. The page fills an empty director before its sections read it, and the reporting
 * wrapper carries most results to the status line.
 */
#include "editor/lab_tabs/competition_kit_tab.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/core/text_util.h"
#include "engine/world/kit_textures.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "jov/rules/career/competition.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using CompetitionKitGroup = jov::CompetitionKitWorkspaceSnapshot;

// Texts come in pairs, English first and Turkish second. A text that ends in an open parenthesis,
// or in a dot after a count, is a prefix: the code appends the count or the time and closes the
// parenthesis itself. The contrast text is a printf format, so both languages must keep a string
// first and a floating number second.
struct CompetitionKitTexts {
    LabText forge_title{"1. 14-Pattern Jersey PBR Forge & Kit Clash Guard",
                        "1. 14-Desenli Forma PBR Atölyesi & Çakışma Kalkanı"};
    LabText home_kit{"HOME KIT", "EV SAHİBİ"};
    LabText away_kit{"AWAY KIT", "DEPLASMAN"};
    LabText contrast{"%s Contrast: %.0f / 320", "%s Kontrast: %.0f / 320"};
    LabText clash{"⚠ FORMA ÇAKIŞMASI!", ""};
    LabText no_clash{"✓ Çakışma Yok", ""};
    LabText auto_fix{"Auto-Fix Away", "Oto Deplasman Çöz"};
    LabText auto_fixed{"✓ Generated high-contrast away kit (", "✓ Yüksek kontrastlı deplasman forması üretildi ("};
    LabText third{"Gen 3rd Kit", "3. Forma Üret"};
    LabText third_made{"✓ Generated alternate 3rd kit (", "✓ 3. alternatif forma üretildi ("};
    LabText edit_home{"Edit Home", "Ev Sahibi Düzenle"};
    LabText edit_away{"Edit Away", "Deplasman Düzenle"};
    LabText pattern_combo{"Kit Pattern (14)", "Forma Deseni (14)"};
    LabText shirt{"Shirt", "Forma"};
    LabText pattern{"Pattern", "Desen"};
    LabText shorts{"Shorts", "Şort"};
    LabText socks{"Socks", "Konç"};
    LabText presets{"JOV 22 Kit Color Presets:", "JOV 22 Hazır Forma Paleti:"};
    LabText dress{"👕 Dress 3D Squad (WebGPU PBR)", "👕 3B Sahaya Formayı Giy (WebGPU PBR)"};
    LabText dressed{"✓ Uploaded 14-pattern PBR kits to GPU (", "✓ 14-desen PBR forma GPU'ya yüklendi ("};
    LabText players{" players · ", " oyuncu · "};
    LabText sync{"↗ Sync Kits Live to QuorJOV", "↗ Formayı Canlı QuorJOV'ye Senkronla"};
    LabText synced{"✓ Pushed kit design to QuorJOV workspace (", "✓ Forma tasarımı QuorJOV çalışma alanına gönderildi ("};
    LabText engine_title{"2. Universal Competition Engine (League / Cup / Nations)",
                         "2. Evrensel Turnuva Motoru (Lig / Eleme Kupası / Uluslar)"};
    LabText league{"League (2-Leg)", "Lig (Çift Devre)"};
    LabText cup{"Knockout Cup", "Eleme Kupası"};
    LabText nations{"Nations Cup", "Uluslar Kupası"};
    LabText seed{"Seed", ""};
    LabText new_draw{"New Draw", "Yeni Kura"};
    LabText drawn{"✓ Drew new tournament bracket (", "✓ Turnuva kurası çekildi ("};
    LabText fixtures{" fixtures · ", " maç · "};
    LabText sim_one{"▶ Sim 1 Match", "▶ 1 Maç Simüle Et"};
    LabText sim_round{"⏭ Sim Round", "⏭ Turu Simüle Et"};
    LabText round_done{"✓ Simulated round (", "✓ Tur simüle edildi ("};
    LabText matches{" matches · ", " maç · "};
    LabText sim_all{"🏆 Sim To Champion", "🏆 Tümünü Simüle Et"};
    LabText champion_is{"🏆 Champion: ", "🏆 Şampiyon: "};
    LabText hub{"🚀 Open QuorJOV Competition Hub", "🚀 QuorJOV Turnuva Merkezini Aç"};
    LabText hub_opened{"✓ Opened QuorJOV competition route: ", "✓ QuorJOV turnuva rotası açıldı: "};
    LabText play_next{"⚽ Play Next Fixture", "⚽ Sıradaki Maçı Oyna"};
    LabText champion{"🏆 CHAMPION", "🏆 ŞAMPİYON"};
    LabText completed{"matches completed", "maç tamamlandı"};
    LabText group{"Group", "Grup"};
    LabText club{"Club", "Takım"};
};
constexpr CompetitionKitTexts kCompetitionKitText;

constexpr LabColour kForgeTitleColour{0.28f, 0.92f, 1.0f, 1.0f};
constexpr LabColour kCompetitionKitClashColour{1.0f, 0.36f, 0.36f, 1.0f};
constexpr LabColour kNoClashColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kDressColour{0.10f, 0.56f, 0.36f, 1.0f};
constexpr LabColour kEngineTitleColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kFormatColour{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kHubColour{0.16f, 0.44f, 0.72f, 1.0f};
constexpr LabColour kChampionColour{1.0f, 0.86f, 0.28f, 1.0f};
constexpr LabColour kProgressColour{0.5f, 0.5f, 0.5f, 1.0f};  // drawn dim; the colour is only its record
constexpr LabColour kGroupHeadingColour{0.42f, 0.88f, 1.0f, 1.0f};
constexpr LabColour kQualifiedColour{0.36f, 0.96f, 0.68f, 1.0f};
constexpr LabColour kGroupRowColour{0.78f, 0.84f, 0.90f, 1.0f};
constexpr LabColour kStageHeadingColour{0.98f, 0.82f, 0.34f, 1.0f};

// The button row hands back an index into these arrays, so the order here is the order on screen
// and the value at that index is what gets stored.
constexpr int kLeagueCounts[] = {8, 16};
constexpr int kCupCounts[] = {4, 8, 16, 32};

// Joins a format's workspace id to its label through a member pointer, which lets the table stay
// constexpr while the language is picked at draw time.
struct FormatButton {
    std::string_view id;
    LabText CompetitionKitTexts::*label;
};
constexpr FormatButton kFormats[] = {{"league", &CompetitionKitTexts::league},
                                     {"cup", &CompetitionKitTexts::cup},
                                     {"nations", &CompetitionKitTexts::nations}};

// The card drawing holds the socks to 124 units below the card's top, which leaves 8 units of
// margin at this height. Lowering it without changing that limit would push the socks towards or
// past the frame.
constexpr float kCardHeight = 132.0f;
constexpr float kCardWidth = 200.0f;  // the cards' canvas is two of them and their gap, scaled down when narrower
constexpr float kBracketHeight = 195.0f;

/// The message with the lab clock's time last inside the closing parenthesis.
std::string competition_kit_timed(std::string message) { return message + lab::now_hms() + ")"; }

// Reads the value as 0xRRGGBB: 0x1A2B3C gives red 0x1A, green 0x2B and blue 0x3C. The casts keep
// the low eight bits, so anything above the red byte is dropped.
Rgba8 hex_rgba(std::uint32_t hex, std::uint8_t alpha = 255) {
    return Rgba8{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                 static_cast<std::uint8_t>(hex), alpha};
}

// Writes the four away colours but not the pattern index. The callers settle that themselves: the
// auto fix keeps the current index, the third kit resets it to 0.
void write_away_colours(CompetitionKitGroup& g, const TeamKitDesign& kit) {
    g.away_shirt_hex = format_kit_hex(kit.shirt_hex);
    g.away_shorts_hex = format_kit_hex(kit.shorts_hex);
    g.away_socks_hex = format_kit_hex(kit.socks_hex);
    g.away_pattern_hex = format_kit_hex(kit.pattern_hex);
}

// Takes the fallback from the caller because an unknown id means different things: "TBD" for a
// side not yet decided, "?" in a played match, or the id itself for a champion.
std::string team_name(const jov::CompetitionDirector& d, std::string_view id, std::string_view missing) {
    const jov::CompetitionTeam* t = d.find_team(id);
    return t != nullptr ? t->name : std::string(missing);
}

}  // namespace

// --- kit forge ---------------------------------------------------------------------------------------------------

KitColourTexts kit_colour_texts(CompetitionKitGroup& g, bool away) {
    // Hands out pointers into the group, not copies, so a write through them edits the workspace
    // directly. They hold as long as the group stays where it is.
    return away ? KitColourTexts{&g.away_shirt_hex, &g.away_pattern_hex, &g.away_shorts_hex, &g.away_socks_hex}
                : KitColourTexts{&g.home_shirt_hex, &g.home_pattern_hex, &g.home_shorts_hex, &g.home_socks_hex};
}

// Returns a reference, so the same call serves for reading the index and for assigning it from the
// combo box.
std::int32_t& kit_pattern_field(CompetitionKitGroup& g, bool away) { return away ? g.away_pattern : g.home_pattern; }

// Wording and colour both follow has_kit_clash, while the printed number comes from
// kit_contrast_score and decides nothing here. The verdict is copied into a string first because
// the %s in the format needs a terminated C string.
lab::StatusLine kit_contrast_line(std::uint32_t home_shirt, std::uint32_t away_shirt, Language lang) {
    const bool clash = has_kit_clash(home_shirt, away_shirt);
    const std::string verdict(pick(clash ? kCompetitionKitText.clash : kCompetitionKitText.no_clash, lang));
    return lab::StatusLine{lab::format_text(pick(kCompetitionKitText.contrast, lang).data(), verdict.c_str(),
                                            static_cast<double>(kit_contrast_score(home_shirt, away_shirt))),
                           clash ? kCompetitionKitClashColour : kNoClashColour};
}

// Derives the away colours from the home shirt and shorts and the current away pattern index. The
// home kit is not changed, and the previous away colours are overwritten without a copy being
// kept.
void auto_fix_away_kit(CompetitionKitGroup& g, lab::LabStatus& status, Language lang) {
    const TeamKitDesign home = studio_kit_design(g, false);
    write_away_colours(g, compute_auto_away_kit(home.shirt_hex, home.shorts_hex, g.away_pattern));
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.auto_fixed, l)));
        },
        lang);
}

// The workspace has no third slot, so the generated kit replaces the away kit. Both designs are
// read before the write because the new colours are computed against the old away shirt as well as
// the home shirt.
void generate_third_kit(CompetitionKitGroup& g, lab::LabStatus& status, Language lang) {
    const TeamKitDesign home = studio_kit_design(g, false), away = studio_kit_design(g, true);
    write_away_colours(g, compute_auto_third_kit(home.shirt_hex, away.shirt_hex, {}));
    // The generated colours come with pattern index 0, so an index chosen earlier for the away kit
    // does not carry over.
    g.away_pattern = 0;
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.third_made, l)));
        },
        lang);
}

// Changes the four colours of the chosen side and leaves its pattern index alone. An index past
// the end of the preset list changes nothing.
void apply_kit_colour_preset(CompetitionKitGroup& g, bool away, std::size_t index) {
    const auto& presets = all_jov_kit_presets();
    if (index >= presets.size()) return;
    const JovKitPreset& p = presets[index];
    // The texts are pointers into the group, so the four assignments that follow are the edit
    // itself. The pattern colour goes through the contrast resolver against the preset's shirt, so
    // the stored value can differ from the one in the preset.
    const KitColourTexts texts = kit_colour_texts(g, away);
    *texts.shirt = format_kit_hex(p.shirt_hex);
    *texts.shorts = format_kit_hex(p.shorts_hex);
    *texts.socks = format_kit_hex(p.socks_hex);
    *texts.pattern = format_kit_hex(resolve_contrast_pattern_hex(p.shirt_hex, p.pattern_hex));
}

// Colour pickers work in floats from 0 to 1 while the workspace keeps hex text, so a picked colour
// is converted to 8-bit channels before it is stored.
void store_kit_colour(std::string& text, const float (&rgb)[3]) {
    text = format_kit_hex(rgb01_to_kit_hex(rgb[0], rgb[1], rgb[2]));
}

// Makes sure a fitting template is loaded, then puts both studio kits on the scene. Returns the
// number the kit step reports, or 0 when loading was held back; in that case the scene, the kits
// and the live view flag are left as they were by this function.
std::size_t dress_3d_squad(const CompetitionKitLab& lab, lab::LabStatus& status, Language lang) {
    const FootballStage& stage = lab.stage;
    if (lab::stage_needs_template(stage.document.current_template)) {
        // Without a stage target the template is loaded directly. With one, the load goes through
        // the target, which may refuse it; the refusal is reported as a failed status and ends the
        // action before any kit is applied.
        if (lab.target == nullptr) {
            stage.load_template(ProjectTemplate::FootballStadium, lab.renderer);
        } else if (!lab::load_as_stage_step(*lab.target, ProjectTemplate::FootballStadium)) {
            status = lab::status_in_both(
                false,
                [&](Language l) -> std::string {
                    return competition_kit_timed(std::string(pick(lab::kStageHeld, l)) + " (");
                },
                lang);
            return 0;
        }
    }
    // Has to come after the template load, since the kits are applied to whatever the scene holds
    // at this moment.
    const std::size_t n = apply_studio_kits_3d(stage.features, stage.document.scene, lab.renderer);
    stage.live_view = false;
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.dressed, l)) + std::to_string(n) +
                                         std::string(pick(kCompetitionKitText.players, l)));
        },
        lang);
    // The same count appears in the status text between the prefix and the players word, for
    // example 22 as "(22 players · " followed by the time.
    return n;
}

// Carries both sides of the design plus the clash switch. Pattern indices are widened to 64 bits
// to match the payload's integer type. The keys are listed in byte order, so a new key belongs at
// its sorted place rather than at the end.
std::string kit_design_payload(const CompetitionKitGroup& g) {
    const lab::PayloadEntry entries[] = {
        {"autoResolveClash", g.auto_resolve_clash},
        {"awayPattern", std::int64_t{g.away_pattern}},
        {"awayPatternHex", g.away_pattern_hex},
        {"awayShirtHex", g.away_shirt_hex},
        {"awayShortsHex", g.away_shorts_hex},
        {"awaySocksHex", g.away_socks_hex},
        {"homePattern", std::int64_t{g.home_pattern}},
        {"homePatternHex", g.home_pattern_hex},
        {"homeShirtHex", g.home_shirt_hex},
        {"homeShortsHex", g.home_shorts_hex},
        {"homeSocksHex", g.home_socks_hex},
    };
    return lab::build_payload(entries);
}

// Dresses the current scene first, without loading a template as the dress action does, then saves
// and sends the design. The result is that of the save alone, so a caller can tell a failed save
// even though the command was sent.
bool sync_kits_live(const CompetitionKitLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    FootballFeatures& f = lab.stage.features;
    apply_studio_kits_3d(f, lab.stage.document.scene, lab.renderer);
    // The save's own toast tells of a failure; the command goes out either way.
    const bool saved = lab::sync_lab(link, "apply_kit_design", nullptr,
                                     [&f] { return kit_design_payload(f.jov_workspace.competition_kit); });
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.synced, l)));
        },
        lang);
    return saved;
}

// Two cards and a gap of 10 share the available width: 410 gives 200 each. Below 260 the minimum
// of 125 takes over, and the pair is then wider than the space it was given.
float kit_card_width(float available) { return std::max((available - 10.0f) / 2.0f, 125.0f); }

// Draws one card in plain shapes from the top down: frame, title, sleeves, patterned torso, shorts
// and socks. Later shapes cover earlier ones, so the order matters. Most offsets are fixed units
// from the origin; width changes the frame and the torso, while height changes the frame alone.
void draw_kit_preview_card(DrawSink& sink, Vec2 o, float width, float height, const TeamKitDesign& d,
                           std::string_view title) {
    const float x = o.x, y = o.y;
    sink.rect_filled(Vec2{x, y}, Vec2{x + width, y + height}, Rgba8{10, 22, 36, 220}, 8.0f);
    sink.rect(Vec2{x, y}, Vec2{x + width, y + height}, Rgba8{60, 128, 170, 140}, 8.0f, 1.0f);
    sink.text(Vec2{x + 8.0f, y + 6.0f}, Rgba8{215, 238, 250, 240}, title);

    // The pattern colour is resolved against the shirt for drawing only, so the card can show a
    // more distinct accent than the stored one without altering the workspace.
    const std::uint32_t pattern_hex = resolve_contrast_pattern_hex(d.shirt_hex, d.pattern_hex);
    // A stored index outside the known patterns is brought into range here, so the mask below is
    // asked for a pattern that exists.
    const std::int32_t pattern = clamp_kit_pattern_index(d.pattern_index);
    const Rgba8 shirt = hex_rgba(d.shirt_hex), accent = hex_rgba(pattern_hex);
    // The torso takes 44 percent of the card up to 68 units. A 200-unit card would give 88 and is
    // held to 68; the narrowest card of 125 gives 55.
    const float cx = x + width / 2.0f, t = std::min(0.44f * width, 68.0f);
    const float L = cx - t / 2.0f, R = cx + t / 2.0f, T = y + 26.0f;
    constexpr float kRow = 3.036f;
    constexpr int kColumns = 16, kRows = 20;
    // Twenty rows of 3.036 make a torso 60.72 units high. The shorts start at 63.72 below the same
    // top, which leaves a gap of 3, so changing the row height or count means moving the shorts
    // too.
    const float torso_h = kRow * kRows;

    // The sleeves reach 2 units into the torso and are drawn before it, so the torso covers the
    // inner edges and no gap shows at the shoulders.
    sink.quad_filled(Vec2{L + 2, T + 2}, Vec2{L - 15, T + 18}, Vec2{L - 8, T + 30}, Vec2{L + 2, T + 22}, shirt);
    // Pattern 12 is the one case where the sleeves differ: the sleeve on the right of the card
    // takes the accent colour and the other keeps the shirt's.
    sink.quad_filled(Vec2{R - 2, T + 2}, Vec2{R + 15, T + 18}, Vec2{R + 8, T + 30}, Vec2{R - 2, T + 22},
                     pattern == 12 ? accent : shirt);

    const KitRgb01 s = kit_hex_to_rgb01(d.shirt_hex), p = kit_hex_to_rgb01(pattern_hex);
    // Blends one channel: a mask of 0 gives the shirt, 1 gives the pattern colour. The added 0.5
    // is for rounding to the nearest byte, so 0.5 becomes 127.5 + 0.5 = 128.
    const auto mix = [](float a, float b, float m) { return clamp_byte((a * (1.0f - m) + b * m) * 255.0f + 0.5f); };
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            // Samples the mask at the middle of the cell rather than at its corner. With 16
            // columns the first sample is at 0.03125 and the last at 0.96875, so the samples stay
            // inside the 0 to 1 range and are symmetrical.
            const float m = evaluate_kit_pattern_mask(pattern, (static_cast<float>(j) + 0.5f) / kColumns,
                                                      (static_cast<float>(i) + 0.5f) / kRows);
            // Cells are made half a unit larger to the right and downwards so that neighbours
            // overlap and no background shows through as thin seams. The next cell then paints
            // over the excess.
            sink.rect_filled(Vec2{L + j * t / kColumns, T + kRow * i},
                             Vec2{L + (j + 1) * t / kColumns + 0.5f, T + kRow * (i + 1) + 0.5f},
                             Rgba8{mix(s.r, p.r, m), mix(s.g, p.g, m), mix(s.b, p.b, m), 255}, 0.0f);
        }
    }
    // Outline and collar come after the cells, which would otherwise paint over them.
    sink.rect(Vec2{L, T}, Vec2{R, T + torso_h}, Rgba8{255, 255, 255, 85}, 2.0f, 1.0f);
    sink.triangle_filled(Vec2{cx - 9, T}, Vec2{cx + 9, T}, Vec2{cx, T + 8}, accent);

    const float shorts_top = T + 63.72f, shorts_bottom = shorts_top + 22.44f;
    sink.rect_filled(Vec2{L + 3, shorts_top}, Vec2{R - 3, shorts_bottom}, hex_rgba(d.shorts_hex), 2.0f);
    sink.rect(Vec2{L + 3, shorts_top}, Vec2{R - 3, shorts_bottom}, Rgba8{255, 255, 255, 70}, 2.0f, 1.0f);
    // At full length the socks would end at 134.64 units below the card's top (26 + 63.72 + 22.44
    // + 4 + 18.48), beyond the 132-unit card. The limit of 124 cuts them to 7.84 units.
    const float sock_top = shorts_bottom + 4.0f, sock_bottom = std::min(sock_top + 18.48f, y + 124.0f);
    const Rgba8 socks = hex_rgba(d.socks_hex);
    sink.rect_filled(Vec2{cx - 13, sock_top}, Vec2{cx - 5, sock_bottom}, socks, 2.0f);
    sink.rect_filled(Vec2{cx + 5, sock_top}, Vec2{cx + 13, sock_bottom}, socks, 2.0f);
}

// --- competition engine ----------------------------------------------------------------------------------------

std::string_view competition_stage_label(std::string_view stage, Language lang) {
    struct Row {
        std::string_view id;
        LabText label;
    };
    static constexpr Row kStages[] = {
        {"final", {"FINAL", "FİNAL"}},
        {"group", {"Group", "Grup"}},
        {"quarterFinal", {"Quarter-Final", "Çeyrek Final"}},
        {"roundOf32", {"Round of 32", "Son 32"}},
        {"roundOf16", {"Round of 16", "Son 16"}},
        {"semiFinal", {"Semi-Final", "Yarı Final"}},
    };
    for (const Row& row : kStages)
        if (row.id == stage) return pick(row.label, lang);
    return is_turkish(lang) ? "Lig" : "League";
}

// The spans point at static arrays, so a button callback may keep one after this call. An unlisted
// format, such as "nations", gets an empty span and the page then shows no count buttons.
std::span<const int> team_count_choices(std::string_view format) {
    if (format == "league") return kLeagueCounts;
    if (format == "cup") return kCupCounts;
    return {};
}

// Fills the director when it holds no teams, using the workspace settings. Settings that were
// refused are remembered in the tab state, so building the page again does not repeat a rebuild
// that has already failed with the same values.
void rebuild_competition_when_empty(FootballFeatures& features, CompetitionKitTabState& tab) {
    if (!features.shared->competition_director.teams.empty()) return;
    const CompetitionKitGroup& g = features.jov_workspace.competition_kit;
    // The whole group is compared, so any change to it, even to a kit colour, allows one more
    // attempt.
    if (tab.refused && *tab.refused == g) return;
    const bool accepted = rebuild_competition_from_workspace(features);
    tab.refused = accepted ? std::nullopt : std::optional<CompetitionKitGroup>(g);
}

// Stores the format, fits the team count to it and sets the matching name before rebuilding. The
// rebuild reads these from the workspace, so it has to be the last step. A format other than
// "league" or "cup" gets the nations name.
void press_competition_format(FootballFeatures& features, std::string_view format) {
    CompetitionKitGroup& g = features.jov_workspace.competition_kit;
    g.format = std::string(format);
    g.team_count = CompetitionKitGroup::normalize_team_count(format, g.team_count);
    // The competitions' names are Turkish in both studio languages.
    g.competition_label = format == "league" ? "JOV ELIT LIG" : format == "cup" ? "JOV KUPASI" : "JOV ULUSLAR KUPASI";
    rebuild_competition_from_workspace(features);
}

// Stores the count as given, without normalising it as a format change does. The page passes
// values taken from team_count_choices for the current format.
void press_team_count(FootballFeatures& features, int count) {
    features.jov_workspace.competition_kit.team_count = count;
    rebuild_competition_from_workspace(features);
}

// Holds the seed to at least 1, so typing 0 stores 1. Storing does not redraw anything; the
// director keeps its fixtures until something rebuilds it.
void store_competition_seed(CompetitionKitGroup& g, std::uint32_t value) { g.seed = std::max<std::uint32_t>(value, 1); }

// Moves the seed on by one before rebuilding, so a seed of 41 is drawn as 42 and a second press
// uses 43. The fixture count is read after the rebuild because it has to describe the new bracket.
void new_competition_draw(FootballFeatures& features, lab::LabStatus& status, Language lang) {
    CompetitionKitGroup& g = features.jov_workspace.competition_kit;
    store_competition_seed(g, g.seed + 1u);  // past the largest seed: 0, held to 1
    rebuild_competition_from_workspace(features);
    const std::size_t fixtures = features.shared->competition_director.fixtures.size();
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.drawn, l)) + std::to_string(fixtures) +
                                         std::string(pick(kCompetitionKitText.fixtures, l)));
        },
        lang);
}

// Plays the next fixture and reports its score with the teams' short codes, for example "✓ ABC 1-1
// DEF [PEN]" and the time. When nothing can be played the status keeps its previous text. Missing
// teams are shown as HOM and AWY.
void simulate_one_fixture(jov::CompetitionDirector& d, lab::LabStatus& status) {
    const std::optional<std::string> played = d.simulate_next_fixture();
    if (!played) return;
    const jov::CompetitionFixture* f = d.find_fixture(*played);
    const jov::CompetitionTeam* home = f != nullptr ? d.find_team(f->home_team_id) : nullptr;
    const jov::CompetitionTeam* away = f != nullptr ? d.find_team(f->away_team_id) : nullptr;
    const std::string text = "✓ " + (home != nullptr ? home->short_code : std::string("HOM")) + " " +
                             std::to_string(f != nullptr ? f->home_goals : 0) + "-" +
                             std::to_string(f != nullptr ? f->away_goals : 0) + " " +
                             (away != nullptr ? away->short_code : std::string("AWY")) +
                             (f != nullptr && f->decided_on_penalties ? " [PEN]" : "") + " (" + lab::now_hms() + ")";
    // The text is shortened and fixed before the status is built, so both languages get the
    // identical line, time included.
    const std::string shown(detail::utf8_truncate(text, 159));
    status = lab::status_in_both(
        true, [&](Language) { return shown; }, Language::English);  // a score, no words
}

// Reports the number of matches the director says it played, and does so even when that number is
// 0.
void simulate_competition_round(jov::CompetitionDirector& d, lab::LabStatus& status, Language lang) {
    const std::size_t n = d.simulate_current_round();
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.round_done, l)) + std::to_string(n) +
                                         std::string(pick(kCompetitionKitText.matches, l)));
        },
        lang);
}

// Plays everything that is left, then looks up the winner. The champion id is read after the
// simulation because that is what may set it; with no id, or an id without a team, the name is
// shown as "?".
void simulate_to_champion(jov::CompetitionDirector& d, lab::LabStatus& status, Language lang) {
    const std::size_t n = d.simulate_all_remaining();
    const jov::CompetitionTeam* champion = d.champion_team_id.empty() ? nullptr : d.find_team(d.champion_team_id);
    const std::string name = champion != nullptr ? champion->name : "?";
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return competition_kit_timed(std::string(pick(kCompetitionKitText.champion_is, l)) + name + " (" +
                                         std::to_string(n) + std::string(pick(kCompetitionKitText.matches, l)));
        },
        lang);
}

// Sends just the format and the team count. The seed and the competition's name are not part of
// this command.
std::string competition_mode_payload(const CompetitionKitGroup& g) {
    const lab::PayloadEntry entries[] = {{"format", g.format}, {"teamCount", std::int64_t{g.team_count}}};
    return lab::build_payload(entries);
}

// Works in a fixed order: save the workspace, send the mode command, then navigate. Each hook is
// optional and a missing one is skipped. The route is returned so that a caller can see what was
// opened.
std::string open_competition_hub(const CompetitionKitGroup& g, const lab::LabLiveLink& link, lab::LabStatus& status,
                                 Language lang) {
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = g.build_competition_launch_route();
    const std::string payload = competition_mode_payload(g);
    // Offering is preferred and queueing is the fallback. They exclude each other, so the command
    // goes out at most once per press.
    if (link.offer_command)
        link.offer_command("open_competition_mode", payload);
    else if (link.queue_command)
        link.queue_command("open_competition_mode", payload);
    if (link.navigate) link.navigate(route);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kCompetitionKitText.hub_opened, l)) + route + " (" + lab::now_hms() + ")";
        },
        lang);
    return route;
}

// Copies the next fixture's team names into the venue preset and starts the launch. The director
// is only read, so the fixture stays unplayed here. Returns false, with the preset untouched, when
// no fixture is ready or one of its teams is unknown.
bool play_next_fixture(FootballFeatures& features, const std::function<void()>& launch) {
    const jov::CompetitionDirector& d = features.shared->competition_director;
    const jov::CompetitionFixture* f = d.next_ready_fixture();
    if (f == nullptr) return false;
    const jov::CompetitionTeam* home = d.find_team(f->home_team_id);
    const jov::CompetitionTeam* away = d.find_team(f->away_team_id);
    if (home == nullptr || away == nullptr) return false;
    jov::VenueMatchPresetSnapshot& venue = features.jov_workspace.venue_preset;
    venue.venue = "stadium";
    venue.home_club = home->name;
    venue.away_club = away->name;
    // The preset is filled before the launch because the launch works from it. With an empty
    // callback the preset is still changed and the result is still true.
    if (launch) launch();
    return true;
}

// Once a champion is set the line names it with the counts, as in "🏆 CHAMPION: name (7/7)"; before
// that it shows the competition's name and progress, as in "name · 3 / 7 matches completed". A
// champion id without a team is shown as the id itself.
lab::StatusLine competition_progress_line(const jov::CompetitionDirector& d, Language lang) {
    const std::size_t done = d.completed_fixture_count(), total = d.fixtures.size();
    if (!d.champion_team_id.empty()) {
        const std::string name = team_name(d, d.champion_team_id, d.champion_team_id);
        return lab::StatusLine{
            lab::format_text("%s: %s (%zu/%zu)", std::string(pick(kCompetitionKitText.champion, lang)).c_str(),
                             name.c_str(), done, total),
            kChampionColour};
    }
    return lab::StatusLine{lab::format_text("%s · %zu / %zu %s", d.name.c_str(), done, total,
                                            std::string(pick(kCompetitionKitText.completed, lang)).c_str()),
                           kProgressColour};
}

namespace {

// A played fixture gets its score, with "(PEN)" when penalties decided it. One still to come is
// dimmed and shows "TBD" for a side that has no known team yet, as happens before earlier rounds
// are finished.
void add_fixture_line(std::vector<CompetitionLine>& lines, const jov::CompetitionDirector& d,
                      const jov::CompetitionFixture& f, Language lang) {
    const std::string stage(competition_stage_label(f.stage, lang));
    if (f.played) {
        lines.push_back({lab::format_text("[%s] %s %d-%d %s%s", stage.c_str(), team_name(d, f.home_team_id, "?").c_str(),
                                          f.home_goals, f.away_goals, team_name(d, f.away_team_id, "?").c_str(),
                                          f.decided_on_penalties ? " (PEN)" : ""),
                         std::nullopt});
    } else {
        lines.push_back({lab::format_text("[%s] %s vs %s", stage.c_str(), team_name(d, f.home_team_id, "TBD").c_str(),
                                          team_name(d, f.away_team_id, "TBD").c_str()),
                         std::nullopt, true});
    }
}

}  // namespace

// Lists the tables of groups A and B, a separator, then the fixtures outside the group stage.
// Group matches are left out of the list because their results already show in the tables.
std::vector<CompetitionLine> nations_cup_lines(const jov::CompetitionDirector& d, Language lang) {
    std::vector<CompetitionLine> lines;
    const std::string word(pick(kCompetitionKitText.group, lang));
    for (const char* letter : {"A", "B"}) {
        lines.push_back({lab::format_text("%s %s", word.c_str(), letter), kGroupHeadingColour});
        const std::vector<jov::CompetitionStandingRow> rows = d.compute_standings(letter);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const jov::CompetitionStandingRow& r = rows[i];
            // Ranks are printed from 1 while the index starts at 0, so the test below 2 colours
            // ranks 1 and 2. The goal difference carries its sign: 3 prints as +3 and 0 as +0.
            lines.push_back({lab::format_text(" %zu. %-14s  O:%d  AV:%+d  P:%d", i + 1, r.name.c_str(), r.played,
                                              r.goal_difference, r.points),
                             i < 2 ? kQualifiedColour : kGroupRowColour});
        }
    }
    lines.push_back({"", std::nullopt, false, true});
    for (const jov::CompetitionFixture& f : d.fixtures)
        if (f.stage != "group") add_fixture_line(lines, d, f, lang);
    return lines;
}

// Goes through the fixtures once and writes a heading whenever the stage changes. This relies on
// the director keeping fixtures of one stage together; a mixed order would repeat headings.
// Shoot-out scores are printed in full here, as in "(P 4-3)".
std::vector<CompetitionLine> knockout_cup_lines(const jov::CompetitionDirector& d, Language lang) {
    std::vector<CompetitionLine> lines;
    std::string previous;
    for (const jov::CompetitionFixture& f : d.fixtures) {
        if (f.stage != previous) {
            lines.push_back({lab::format_text("--- %s ---", std::string(competition_stage_label(f.stage, lang)).c_str()),
                             kStageHeadingColour});
            previous = f.stage;
        }
        const std::string home = team_name(d, f.home_team_id, f.played ? "?" : "TBD");
        const std::string away = team_name(d, f.away_team_id, f.played ? "?" : "TBD");
        if (!f.played)
            lines.push_back({lab::format_text("  %s vs %s", home.c_str(), away.c_str()), std::nullopt, true});
        else if (f.decided_on_penalties)
            lines.push_back({lab::format_text("  %s %d-%d %s (P %d-%d)", home.c_str(), f.home_goals, f.away_goals,
                                              away.c_str(), f.home_penalties, f.away_penalties),
                             std::nullopt});
        else
            lines.push_back(
                {lab::format_text("  %s %d-%d %s", home.c_str(), f.home_goals, f.away_goals, away.c_str()), std::nullopt});
    }
    return lines;
}

// --- page --------------------------------------------------------------------------------------------------------

namespace {

// A line can carry several marks, and the first match wins: separator, then dim, then colour. A
// dimmed line with a colour is therefore drawn dim.
void add_lines(lab::PageItems& items, const std::vector<CompetitionLine>& lines) {
    for (const CompetitionLine& line : lines) {
        if (line.separator)
            items.separator();
        else if (line.dim)
            items.dim(line.text);
        else if (line.colour)
            items.coloured(line.text, *line.colour);
        else
            items.line(line.text);
    }
}

// Asks for the standings with an empty group name, where the nations view passes a letter. The
// cells must follow the order of the seven columns: rank, club, played, wins, draws, goal
// difference, points.
lab::PageTable league_table(const jov::CompetitionDirector& d, Language tr) {
    lab::PageTable table;
    table.id = "LeagueStandingsTbl";
    table.columns = {{"#", 22.0f}, {std::string(pick(kCompetitionKitText.club, tr)), 0.0f, 1.0f},
                     {"O", 24.0f}, {"G", 24.0f},
                     {"B", 24.0f}, {"AV", 30.0f},
                     {"P", 28.0f}};
    table.min_height = 0.0f;
    table.scroll_sideways = true;
    const std::vector<jov::CompetitionStandingRow> rows = d.compute_standings("");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const jov::CompetitionStandingRow& r = rows[i];
        lab::PageTableRow row;
        row.cells = {lab::format_text("%zu", i + 1),        r.name,
                     lab::format_text("%d", r.played),      lab::format_text("%d", r.wins),
                     lab::format_text("%d", r.draws),       lab::format_text("%+d", r.goal_difference),
                     lab::format_text("%d", r.points)};
        // There is one colour slot per cell. All are left unset except the last, which marks the
        // points; a column added after the points would take over that colour.
        row.colours.assign(row.cells.size(), std::nullopt);
        row.colours.back() = kQualifiedColour;
        table.rows.push_back(std::move(row));
    }
    return table;
}

/// Every action reports on the studio's status line.
template <class Act>
lab::PageAction competition_kit_reporting(LabPageContext& ctx, Act act) {
    // The context is held by reference and has to outlive the button's action, while the act is
    // copied into it. The copy is const inside this lambda, so an act that changes its own
    // captures would not compile.
    return [&ctx, act] { ctx.report_through([&](lab::LabStatus& status) { act(status); }); };
}

// Lays out the preview, contrast line, side switch, pattern and colour editors, presets and the
// two 3D and live buttons. Edits go to the context's workspace, while the sync reads the workspace
// of the stage's features, so both must be the same one for an edit to be sent.
void kit_forge_section(lab::PageItems& items, LabPageContext& ctx, const CompetitionKitLab& lab,
                       CompetitionKitTabState& tab, Language tr) {
    CompetitionKitGroup& g = ctx.workspace.competition_kit;
    const TeamKitDesign home = studio_kit_design(g, false), away = studio_kit_design(g, true);

    lab::PageCanvas cards;
    cards.id = "##JovKitCards";
    cards.width = 2.0f * kCardWidth + 10.0f;
    cards.height = kCardHeight + 4.0f;
    cards.own_units = true;
    // The designs are captured by value because the canvas is drawn after this function has built
    // it, when the local designs are gone.
    cards.draw = [home, away, tr](DrawSink& sink, const lab::CanvasPlace& at) {
        const float w = kit_card_width(at.size.x);
        draw_kit_preview_card(sink, at.origin, w, kCardHeight, home, pick(kCompetitionKitText.home_kit, tr));
        draw_kit_preview_card(sink, Vec2{at.origin.x + w + 10.0f, at.origin.y}, w, kCardHeight, away,
                              pick(kCompetitionKitText.away_kit, tr));
    };
    items.canvas(std::move(cards));

    const lab::StatusLine contrast = kit_contrast_line(home.shirt_hex, away.shirt_hex, tr);
    items.coloured(contrast.text, contrast.colour);
    items.same_line().small_button(
        std::string(pick(kCompetitionKitText.auto_fix, tr)),
        competition_kit_reporting(ctx, [&g, tr](lab::LabStatus& s) { auto_fix_away_kit(g, s, tr); }));
    items.same_line().small_button(
        std::string(pick(kCompetitionKitText.third, tr)),
        competition_kit_reporting(ctx, [&g, tr](lab::LabStatus& s) { generate_third_kit(g, s, tr); }));

    items.radio(std::string(pick(kCompetitionKitText.edit_home, tr)), !tab.edit_away,
                [&tab] { tab.edit_away = false; });
    items.same_line().radio(std::string(pick(kCompetitionKitText.edit_away, tr)), tab.edit_away,
                            [&tab] { tab.edit_away = true; });
    // The side is copied here, so the callbacks below keep editing the side whose values are on
    // display, even if the radio changes before they run.
    const bool away_side = tab.edit_away;

    const std::int32_t pattern = kit_pattern_field(g, away_side);
    std::vector<std::string> names;
    for (const KitPatternSpec& spec : all_kit_patterns()) names.emplace_back(is_turkish(tr) ? spec.label_tr : spec.label_en);
    const KitPatternSpec& shown = kit_pattern_spec(pattern);
    // An index outside the pattern list leaves no row selected instead of pointing past the names.
    const std::optional<std::size_t> selected =
        pattern >= 0 && pattern < kKitPatternCount ? std::optional<std::size_t>(static_cast<std::size_t>(pattern))
                                                   : std::nullopt;
    // The row number is stored directly as the pattern index, so all_kit_patterns has to list the
    // patterns in index order.
    items.width(-1.0f).combo(
        std::string(pick(kCompetitionKitText.pattern_combo, tr)),
        std::string(is_turkish(tr) ? shown.label_tr : shown.label_en), std::move(names), selected,
        [&g, away_side](std::size_t row) { kit_pattern_field(g, away_side) = static_cast<std::int32_t>(row); });

    const KitColourTexts texts = kit_colour_texts(g, away_side);
    const std::pair<const LabText*, std::string*> editors[] = {{&kCompetitionKitText.shirt, texts.shirt},
                                                               {&kCompetitionKitText.pattern, texts.pattern},
                                                               {&kCompetitionKitText.shorts, texts.shorts},
                                                               {&kCompetitionKitText.socks, texts.socks}};
    for (std::size_t i = 0; i < std::size(editors); ++i) {
        if (i > 0) items.same_line();
        // White is passed as the fallback for a text that does not parse as a colour. The stored
        // text itself is not corrected until the user picks a colour.
        const KitRgb01 c = kit_hex_to_rgb01(parse_kit_hex(*editors[i].second, 0xFFFFFF));
        // The pointer is copied out because the editors array is local, while the string it points
        // to belongs to the workspace and is still there when the callback runs.
        std::string* text = editors[i].second;
        items.colour(std::string(pick(*editors[i].first, tr)), std::array<float, 3>{c.r, c.g, c.b},
                     [text](std::array<float, 3> rgb) {
                         const float picked[3] = {rgb[0], rgb[1], rgb[2]};
                         store_kit_colour(*text, picked);
                     });
    }

    items.dim(std::string(pick(kCompetitionKitText.presets, tr)));
    const auto& presets = all_jov_kit_presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Starts a new row at every eleventh swatch, so 22 presets break at index 0 and 11 and
        // fill two rows.
        if (i % 11 != 0) items.same_line();
        const std::string name(is_turkish(tr) ? presets[i].label_tr : presets[i].label_en);
        const KitRgb01 c = kit_hex_to_rgb01(presets[i].shirt_hex);
        items.swatch(name, LabColour{c.r, c.g, c.b, 1.0f}, 18.0f, name,
                     [&g, away_side, i] { apply_kit_colour_preset(g, away_side, i); });
    }

    items.spacing();
    // The lab bundle is captured by value because the caller's copy is a local of the page
    // function. It refers to the stage rather than owning it, so the stage must still exist when
    // the button is pressed.
    items.button(std::string(pick(kCompetitionKitText.dress, tr)),
                 competition_kit_reporting(ctx, [lab, tr](lab::LabStatus& s) { dress_3d_squad(lab, s, tr); }),
                 kDressColour, true);
    items.button(
        std::string(pick(kCompetitionKitText.sync, tr)),
        competition_kit_reporting(ctx, [&ctx, lab, tr](lab::LabStatus& s) { sync_kits_live(lab, ctx.link, s, tr); }),
        std::nullopt, true);
}

// Lays out the format, team count and seed controls, the simulation buttons, the hub and match
// launches, and the bracket. The callbacks refer to the shared director, so a press acts on its
// state at that moment, not on the state shown when the page was built.
void competition_engine_section(lab::PageItems& items, LabPageContext& ctx, Language tr) {
    FootballFeatures& f = ctx.features;
    CompetitionKitGroup& g = ctx.workspace.competition_kit;
    jov::CompetitionDirector& d = f.shared->competition_director;

    std::vector<std::string> formats;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        formats.emplace_back(pick(kCompetitionKitText.*kFormats[i].label, tr));
        if (g.format == kFormats[i].id) chosen = i;
    }
    // The row index is used on kFormats again, so the labels must be added in the table's order.
    // An unknown format in the workspace leaves no button highlighted.
    items.small_button_row(formats, [&f](std::size_t row) { press_competition_format(f, kFormats[row].id); }, chosen,
                           kFormatColour);
    const std::span<const int> counts = team_count_choices(g.format);
    std::vector<std::string> count_labels;
    for (const int count : counts) count_labels.push_back(std::to_string(count));
    if (!count_labels.empty())
        items.small_button_row(count_labels, [&f, counts](std::size_t row) { press_team_count(f, counts[row]); });
    if (!count_labels.empty()) items.same_line();  // the seed follows the count buttons
    // The input edits the seed in place and the callback then passes it back through the store
    // function, which turns a typed 0 into 1.
    items.width(82.0f).u32_input(std::string(pick(kCompetitionKitText.seed, tr)), g.seed,
                                 [&g] { store_competition_seed(g, g.seed); });
    items.same_line().small_button(
        std::string(pick(kCompetitionKitText.new_draw, tr)),
        competition_kit_reporting(ctx, [&f, tr](lab::LabStatus& s) { new_competition_draw(f, s, tr); }));

    items.small_button(std::string(pick(kCompetitionKitText.sim_one, tr)),
                       competition_kit_reporting(ctx, [&d](lab::LabStatus& s) { simulate_one_fixture(d, s); }));
    items.same_line().small_button(
        std::string(pick(kCompetitionKitText.sim_round, tr)),
        competition_kit_reporting(ctx, [&d, tr](lab::LabStatus& s) { simulate_competition_round(d, s, tr); }));
    items.same_line().small_button(
        std::string(pick(kCompetitionKitText.sim_all, tr)),
        competition_kit_reporting(ctx, [&d, tr](lab::LabStatus& s) { simulate_to_champion(d, s, tr); }));

    items.small_button(
        std::string(pick(kCompetitionKitText.hub, tr)),
        competition_kit_reporting(ctx, [&ctx, &g, tr](lab::LabStatus& s) { open_competition_hub(g, ctx.link, s, tr); }),
        kHubColour);
    // The button appears only while a fixture is ready. play_next_fixture repeats that check
    // because the director may have changed between building the page and the press.
    if (d.next_ready_fixture() != nullptr) {
        // The venue launch writes the studio's line itself.
        items.same_line().small_button(std::string(pick(kCompetitionKitText.play_next, tr)), [&ctx, &f] {
            play_next_fixture(f, [&ctx] {
                if (ctx.launch_venue_live) ctx.launch_venue_live();
            });
        });
    }

    const lab::StatusLine progress = competition_progress_line(d, tr);
    if (d.champion_team_id.empty())
        items.dim(progress.text);
    else
        items.coloured(progress.text, progress.colour);

    lab::PageItems& bracket = items.child("CompTableChild", kBracketHeight);
    // The view follows the director's format rather than the workspace's, so it matches the
    // fixtures actually held when the two differ, for instance after a refused rebuild.
    switch (d.format) {
        case jov::CompetitionFormat::Nations: add_lines(bracket, nations_cup_lines(d, tr)); break;
        case jov::CompetitionFormat::League: bracket.table(league_table(d, tr)); break;
        case jov::CompetitionFormat::Cup: add_lines(bracket, knockout_cup_lines(d, tr)); break;
    }
}

}  // namespace

void labs::CompetitionKitModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    page.header = {std::string(pick(LabText{place.en, place.tr}, tr)), lab::LineStyle::Coloured, kForgeTitleColour};
    // Must run before the sections are built, because the engine section reads the director's
    // fixtures, champion and standings while laying out the page.
    rebuild_competition_when_empty(ctx.features, tab);
    // Without a football stage the forge section is left out, while the competition section is
    // still built from the features alone.
    if (ctx.football) {  // the forge dresses the studio's scene
        const CompetitionKitLab lab{*ctx.football, ctx.renderer, &ctx.stage};
        kit_forge_section(page.section(std::string(pick(kCompetitionKitText.forge_title, tr)), kForgeTitleColour), ctx,
                          lab, tab, tr);
    }
    competition_engine_section(
        page.section(std::string(pick(kCompetitionKitText.engine_title, tr)), kEngineTitleColour), ctx, tr);
}

}  // namespace quor::editor
