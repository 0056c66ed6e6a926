#include "editor/lab_tabs/competition_kit_tab.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/services/renderer_link.h"
#include "engine/core/text_util.h"
#include "engine/world/kit_textures.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "imgui.h"
#include "jov/rules/career/competition.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using Group = jov::CompetitionKitWorkspaceSnapshot;

struct Texts {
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
constexpr Texts kText;

constexpr LabColour kForgeTitleColour{0.28f, 0.92f, 1.0f, 1.0f};
constexpr LabColour kClashColour{1.0f, 0.36f, 0.36f, 1.0f};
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

constexpr int kLeagueCounts[] = {8, 16};
constexpr int kCupCounts[] = {4, 8, 16, 32};

struct FormatButton {
    std::string_view id;
    LabText Texts::*label;
};
constexpr FormatButton kFormats[] = {{"league", &Texts::league}, {"cup", &Texts::cup}, {"nations", &Texts::nations}};

constexpr float kCardHeight = 132.0f;

/// The message with the lab clock's time last inside the closing parenthesis.
std::string timed(std::string message) { return message + lab::now_hms() + ")"; }

void report(lab::LabStatus& status, std::string text) {
    status.ok = true;
    status.text = std::move(text);
}

Rgba8 hex_rgba(std::uint32_t hex, std::uint8_t alpha = 255) {
    return Rgba8{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                 static_cast<std::uint8_t>(hex), alpha};
}

void write_away_colours(Group& g, const TeamKitDesign& kit) {
    g.away_shirt_hex = format_kit_hex(kit.shirt_hex);
    g.away_shorts_hex = format_kit_hex(kit.shorts_hex);
    g.away_socks_hex = format_kit_hex(kit.socks_hex);
    g.away_pattern_hex = format_kit_hex(kit.pattern_hex);
}

std::string team_name(const jov::CompetitionDirector& d, std::string_view id, std::string_view missing) {
    const jov::CompetitionTeam* t = d.find_team(id);
    return t != nullptr ? t->name : std::string(missing);
}

}  // namespace

CompetitionKitTabState& competition_kit_tab_state() {
    static CompetitionKitTabState state;
    return state;
}

// --- kit forge ---------------------------------------------------------------------------------------------------

KitColourTexts kit_colour_texts(Group& g, bool away) {
    return away ? KitColourTexts{&g.away_shirt_hex, &g.away_pattern_hex, &g.away_shorts_hex, &g.away_socks_hex}
                : KitColourTexts{&g.home_shirt_hex, &g.home_pattern_hex, &g.home_shorts_hex, &g.home_socks_hex};
}

std::int32_t& kit_pattern_field(Group& g, bool away) { return away ? g.away_pattern : g.home_pattern; }

lab::StatusLine kit_contrast_line(std::uint32_t home_shirt, std::uint32_t away_shirt, Language lang) {
    const bool clash = has_kit_clash(home_shirt, away_shirt);
    const std::string verdict(pick(clash ? kText.clash : kText.no_clash, lang));
    return lab::StatusLine{lab::format_text(pick(kText.contrast, lang).data(), verdict.c_str(),
                                            static_cast<double>(kit_contrast_score(home_shirt, away_shirt))),
                           clash ? kClashColour : kNoClashColour};
}

void auto_fix_away_kit(Group& g, lab::LabStatus& status, Language lang) {
    const TeamKitDesign home = studio_kit_design(g, false);
    write_away_colours(g, compute_auto_away_kit(home.shirt_hex, home.shorts_hex, g.away_pattern));
    report(status, timed(std::string(pick(kText.auto_fixed, lang))));
}

void generate_third_kit(Group& g, lab::LabStatus& status, Language lang) {
    const TeamKitDesign home = studio_kit_design(g, false), away = studio_kit_design(g, true);
    write_away_colours(g, compute_auto_third_kit(home.shirt_hex, away.shirt_hex, {}));
    g.away_pattern = 0;
    report(status, timed(std::string(pick(kText.third_made, lang))));
}

void apply_kit_colour_preset(Group& g, bool away, std::size_t index) {
    const auto& presets = all_jov_kit_presets();
    if (index >= presets.size()) return;
    const JovKitPreset& p = presets[index];
    const KitColourTexts texts = kit_colour_texts(g, away);
    *texts.shirt = format_kit_hex(p.shirt_hex);
    *texts.shorts = format_kit_hex(p.shorts_hex);
    *texts.socks = format_kit_hex(p.socks_hex);
    *texts.pattern = format_kit_hex(resolve_contrast_pattern_hex(p.shirt_hex, p.pattern_hex));
}

void store_kit_colour(std::string& text, const float (&rgb)[3]) {
    text = format_kit_hex(rgb01_to_kit_hex(rgb[0], rgb[1], rgb[2]));
}

std::size_t dress_3d_squad(const CompetitionKitLab& lab, lab::LabStatus& status, Language lang) {
    EditorState& s = lab.state;
    lab::LabStageTarget target = lab::studio_stage_target(s, lab.shell, lab.renderer);
    if (lab::stage_needs_template(s.document.current_template) && !lab::load_for_stage(target, ProjectTemplate::FootballStadium)) {
        status = lab::LabStatus{false, timed(std::string(pick(lab::kStageHeld, lang)) + " (")};
        return 0;
    }
    const std::size_t n = apply_studio_kits_3d(s.features, s.document.scene, lab.renderer);
    s.session.live_view = false;
    report(status, timed(std::string(pick(kText.dressed, lang)) + std::to_string(n) +
                         std::string(pick(kText.players, lang))));
    return n;
}

std::string kit_design_payload(const Group& g) {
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

bool sync_kits_live(const CompetitionKitLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status, Language lang) {
    EditorState& s = lab.state;
    apply_studio_kits_3d(s.features, s.document.scene, lab.renderer);
    // The save's own toast tells of a failure; the command goes out either way.
    const bool saved = lab::sync_lab(link, "apply_kit_design", nullptr,
                                     [&s] { return kit_design_payload(s.features.jov_workspace.competition_kit); });
    report(status, timed(std::string(pick(kText.synced, lang))));
    return saved;
}

float kit_card_width(float available) { return std::max((available - 10.0f) / 2.0f, 125.0f); }

void draw_kit_preview_card(DrawSink& sink, Vec2 o, float width, float height, const TeamKitDesign& d,
                           std::string_view title) {
    const float x = o.x, y = o.y;
    sink.rect_filled(Vec2{x, y}, Vec2{x + width, y + height}, Rgba8{10, 22, 36, 220}, 8.0f);
    sink.rect(Vec2{x, y}, Vec2{x + width, y + height}, Rgba8{60, 128, 170, 140}, 8.0f, 1.0f);
    sink.text(Vec2{x + 8.0f, y + 6.0f}, Rgba8{215, 238, 250, 240}, title);

    const std::uint32_t pattern_hex = resolve_contrast_pattern_hex(d.shirt_hex, d.pattern_hex);
    const std::int32_t pattern = clamp_kit_pattern_index(d.pattern_index);
    const Rgba8 shirt = hex_rgba(d.shirt_hex), accent = hex_rgba(pattern_hex);
    const float cx = x + width / 2.0f, t = std::min(0.44f * width, 68.0f);
    const float L = cx - t / 2.0f, R = cx + t / 2.0f, T = y + 26.0f;
    constexpr float kRow = 3.036f;
    constexpr int kColumns = 16, kRows = 20;
    const float torso_h = kRow * kRows;

    sink.quad_filled(Vec2{L + 2, T + 2}, Vec2{L - 15, T + 18}, Vec2{L - 8, T + 30}, Vec2{L + 2, T + 22}, shirt);
    sink.quad_filled(Vec2{R - 2, T + 2}, Vec2{R + 15, T + 18}, Vec2{R + 8, T + 30}, Vec2{R - 2, T + 22},
                     pattern == 12 ? accent : shirt);

    const KitRgb01 s = kit_hex_to_rgb01(d.shirt_hex), p = kit_hex_to_rgb01(pattern_hex);
    const auto mix = [](float a, float b, float m) { return clamp_byte((a * (1.0f - m) + b * m) * 255.0f + 0.5f); };
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            const float m = evaluate_kit_pattern_mask(pattern, (static_cast<float>(j) + 0.5f) / kColumns,
                                                      (static_cast<float>(i) + 0.5f) / kRows);
            sink.rect_filled(Vec2{L + j * t / kColumns, T + kRow * i},
                             Vec2{L + (j + 1) * t / kColumns + 0.5f, T + kRow * (i + 1) + 0.5f},
                             Rgba8{mix(s.r, p.r, m), mix(s.g, p.g, m), mix(s.b, p.b, m), 255}, 0.0f);
        }
    }
    sink.rect(Vec2{L, T}, Vec2{R, T + torso_h}, Rgba8{255, 255, 255, 85}, 2.0f, 1.0f);
    sink.triangle_filled(Vec2{cx - 9, T}, Vec2{cx + 9, T}, Vec2{cx, T + 8}, accent);

    const float shorts_top = T + 63.72f, shorts_bottom = shorts_top + 22.44f;
    sink.rect_filled(Vec2{L + 3, shorts_top}, Vec2{R - 3, shorts_bottom}, hex_rgba(d.shorts_hex), 2.0f);
    sink.rect(Vec2{L + 3, shorts_top}, Vec2{R - 3, shorts_bottom}, Rgba8{255, 255, 255, 70}, 2.0f, 1.0f);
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

std::span<const int> team_count_choices(std::string_view format) {
    if (format == "league") return kLeagueCounts;
    if (format == "cup") return kCupCounts;
    return {};
}

void rebuild_competition_when_empty(EditorState& state, CompetitionKitTabState& tab) {
    if (!state.features.shared->competition_director.teams.empty()) return;
    const Group& g = state.features.jov_workspace.competition_kit;
    if (tab.refused && *tab.refused == g) return;
    const bool accepted = rebuild_competition_from_workspace(state.features);
    tab.refused = accepted ? std::nullopt : std::optional<Group>(g);
}

void press_competition_format(EditorState& state, std::string_view format) {
    Group& g = state.features.jov_workspace.competition_kit;
    g.format = std::string(format);
    g.team_count = Group::normalize_team_count(format, g.team_count);
    // The competitions' names are Turkish in both studio languages.
    g.competition_label = format == "league" ? "JOV ELIT LIG" : format == "cup" ? "JOV KUPASI" : "JOV ULUSLAR KUPASI";
    rebuild_competition_from_workspace(state.features);
}

void press_team_count(EditorState& state, int count) {
    state.features.jov_workspace.competition_kit.team_count = count;
    rebuild_competition_from_workspace(state.features);
}

void store_competition_seed(Group& g, std::uint32_t value) { g.seed = std::max<std::uint32_t>(value, 1); }

void new_competition_draw(EditorState& state, lab::LabStatus& status, Language lang) {
    Group& g = state.features.jov_workspace.competition_kit;
    store_competition_seed(g, g.seed + 1u);  // past the largest seed: 0, held to 1
    rebuild_competition_from_workspace(state.features);
    const std::size_t fixtures = state.features.shared->competition_director.fixtures.size();
    report(status, timed(std::string(pick(kText.drawn, lang)) + std::to_string(fixtures) +
                         std::string(pick(kText.fixtures, lang))));
}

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
    report(status, std::string(detail::utf8_truncate(text, 159)));
}

void simulate_competition_round(jov::CompetitionDirector& d, lab::LabStatus& status, Language lang) {
    const std::size_t n = d.simulate_current_round();
    report(status, timed(std::string(pick(kText.round_done, lang)) + std::to_string(n) +
                         std::string(pick(kText.matches, lang))));
}

void simulate_to_champion(jov::CompetitionDirector& d, lab::LabStatus& status, Language lang) {
    const std::size_t n = d.simulate_all_remaining();
    const jov::CompetitionTeam* champion = d.champion_team_id.empty() ? nullptr : d.find_team(d.champion_team_id);
    report(status, timed(std::string(pick(kText.champion_is, lang)) + (champion != nullptr ? champion->name : "?") +
                         " (" + std::to_string(n) + std::string(pick(kText.matches, lang))));
}

std::string competition_mode_payload(const Group& g) {
    const lab::PayloadEntry entries[] = {{"format", g.format}, {"teamCount", std::int64_t{g.team_count}}};
    return lab::build_payload(entries);
}

std::string open_competition_hub(EditorState& state, const lab::LabLiveLink& link, lab::LabStatus& status,
                                 Language lang) {
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const Group& g = state.features.jov_workspace.competition_kit;
    const std::string route = g.build_competition_launch_route();
    const std::string payload = competition_mode_payload(g);
    if (link.offer_command)
        link.offer_command("open_competition_mode", payload);
    else if (link.queue_command)
        link.queue_command("open_competition_mode", payload);
    if (link.navigate) link.navigate(route);
    report(status, std::string(pick(kText.hub_opened, lang)) + route + " (" + lab::now_hms() + ")");
    return route;
}

bool play_next_fixture(EditorState& state, const std::function<void()>& launch) {
    const jov::CompetitionDirector& d = state.features.shared->competition_director;
    const jov::CompetitionFixture* f = d.next_ready_fixture();
    if (f == nullptr) return false;
    const jov::CompetitionTeam* home = d.find_team(f->home_team_id);
    const jov::CompetitionTeam* away = d.find_team(f->away_team_id);
    if (home == nullptr || away == nullptr) return false;
    jov::VenueMatchPresetSnapshot& venue = state.features.jov_workspace.venue_preset;
    venue.venue = "stadium";
    venue.home_club = home->name;
    venue.away_club = away->name;
    if (launch) launch();
    return true;
}

lab::StatusLine competition_progress_line(const jov::CompetitionDirector& d, Language lang) {
    const std::size_t done = d.completed_fixture_count(), total = d.fixtures.size();
    if (!d.champion_team_id.empty()) {
        const std::string name = team_name(d, d.champion_team_id, d.champion_team_id);
        return lab::StatusLine{lab::format_text("%s: %s (%zu/%zu)", std::string(pick(kText.champion, lang)).c_str(),
                                                name.c_str(), done, total),
                               kChampionColour};
    }
    return lab::StatusLine{lab::format_text("%s · %zu / %zu %s", d.name.c_str(), done, total,
                                            std::string(pick(kText.completed, lang)).c_str()),
                           kProgressColour};
}

namespace {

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

std::vector<CompetitionLine> nations_cup_lines(const jov::CompetitionDirector& d, Language lang) {
    std::vector<CompetitionLine> lines;
    const std::string word(pick(kText.group, lang));
    for (const char* letter : {"A", "B"}) {
        lines.push_back({lab::format_text("%s %s", word.c_str(), letter), kGroupHeadingColour});
        const std::vector<jov::CompetitionStandingRow> rows = d.compute_standings(letter);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const jov::CompetitionStandingRow& r = rows[i];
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

// --- drawing -----------------------------------------------------------------------------------------------------

namespace {

void draw_lines(const std::vector<CompetitionLine>& lines) {
    for (const CompetitionLine& line : lines) {
        if (line.separator)
            lab::ui::separator();
        else if (line.dim)
            lab::ui::dim_line(line.text);
        else if (line.colour)
            lab::ui::coloured_line(line.text, *line.colour);
        else
            lab::ui::plain_line(line.text);
    }
}

void draw_league_table(const jov::CompetitionDirector& d, Language tr) {
    constexpr ImGuiTableFlags kFlags =
        ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_SizingStretchProp;
    if (!ImGui::BeginTable("LeagueStandingsTbl", 7, kFlags)) return;
    ImGui::TableSetupColumn("#", ImGuiTableColumnFlags_WidthFixed, 22.0f);
    ImGui::TableSetupColumn(std::string(pick(kText.club, tr)).c_str(), ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableSetupColumn("O", ImGuiTableColumnFlags_WidthFixed, 24.0f);
    ImGui::TableSetupColumn("G", ImGuiTableColumnFlags_WidthFixed, 24.0f);
    ImGui::TableSetupColumn("B", ImGuiTableColumnFlags_WidthFixed, 24.0f);
    ImGui::TableSetupColumn("AV", ImGuiTableColumnFlags_WidthFixed, 30.0f);
    ImGui::TableSetupColumn("P", ImGuiTableColumnFlags_WidthFixed, 28.0f);
    ImGui::TableHeadersRow();
    const std::vector<jov::CompetitionStandingRow> rows = d.compute_standings("");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const jov::CompetitionStandingRow& r = rows[i];
        ImGui::TableNextRow();
        const std::string cells[] = {lab::format_text("%zu", i + 1), r.name,
                                     lab::format_text("%d", r.played), lab::format_text("%d", r.wins),
                                     lab::format_text("%d", r.draws), lab::format_text("%+d", r.goal_difference)};
        for (const std::string& cell : cells) {
            ImGui::TableNextColumn();
            lab::ui::plain_line(cell);
        }
        ImGui::TableNextColumn();
        lab::ui::coloured_line(lab::format_text("%d", r.points), kQualifiedColour);
    }
    ImGui::EndTable();
}

void draw_kit_forge(const CompetitionKitLab& lab, CompetitionKitTabState& tab, lab::LabStatus& status, Language tr) {
    Group& g = lab.state.features.jov_workspace.competition_kit;
    lab::ui::coloured_line(pick(kText.forge_title, tr), kForgeTitleColour);
    const TeamKitDesign home = studio_kit_design(g, false), away = studio_kit_design(g, true);
    const float w = kit_card_width(ImGui::GetContentRegionAvail().x);
    const Vec2 origin = lab::ui::cursor_screen_pos();
    lab::ui::draw_on_window([&](DrawSink& sink) {
        draw_kit_preview_card(sink, origin, w, kCardHeight, home, pick(kText.home_kit, tr));
        draw_kit_preview_card(sink, Vec2{origin.x + w + 10.0f, origin.y}, w, kCardHeight, away, pick(kText.away_kit, tr));
    });
    ImGui::Dummy(ImVec2(2.0f * w + 10.0f, 136.0f));

    const lab::StatusLine contrast = kit_contrast_line(home.shirt_hex, away.shirt_hex, tr);
    lab::ui::coloured_line(contrast.text, contrast.colour);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.auto_fix, tr))) auto_fix_away_kit(g, status, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.third, tr))) generate_third_kit(g, status, tr);

    if (lab::ui::radio(pick(kText.edit_home, tr), !tab.edit_away)) tab.edit_away = false;
    lab::ui::same_line();
    if (lab::ui::radio(pick(kText.edit_away, tr), tab.edit_away)) tab.edit_away = true;
    const bool away_side = tab.edit_away;

    std::int32_t& pattern = kit_pattern_field(g, away_side);
    std::vector<std::string> names;
    for (const KitPatternSpec& spec : all_kit_patterns()) names.emplace_back(is_turkish(tr) ? spec.label_tr : spec.label_en);
    const KitPatternSpec& shown = kit_pattern_spec(pattern);
    std::size_t selected = pattern >= 0 && pattern < kKitPatternCount ? static_cast<std::size_t>(pattern) : names.size();
    lab::ui::item_width(-1.0f);
    if (lab::ui::combo(pick(kText.pattern_combo, tr), is_turkish(tr) ? shown.label_tr : shown.label_en, names, selected))
        pattern = static_cast<std::int32_t>(selected);

    const KitColourTexts texts = kit_colour_texts(g, away_side);
    const std::pair<const LabText*, std::string*> editors[] = {
        {&kText.shirt, texts.shirt}, {&kText.pattern, texts.pattern}, {&kText.shorts, texts.shorts}, {&kText.socks, texts.socks}};
    for (std::size_t i = 0; i < std::size(editors); ++i) {
        if (i > 0) lab::ui::same_line();
        const KitRgb01 c = kit_hex_to_rgb01(parse_kit_hex(*editors[i].second, 0xFFFFFF));
        float rgb[3] = {c.r, c.g, c.b};
        if (lab::ui::colour_edit(pick(*editors[i].first, tr), rgb)) store_kit_colour(*editors[i].second, rgb);
    }

    lab::ui::dim_line(pick(kText.presets, tr));
    const auto& presets = all_jov_kit_presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (i % 11 != 0) ImGui::SameLine(0.0f, 3.0f);
        const std::string_view name = is_turkish(tr) ? presets[i].label_tr : presets[i].label_en;
        const KitRgb01 c = kit_hex_to_rgb01(presets[i].shirt_hex);
        ImGui::PushID(static_cast<int>(i));
        if (lab::ui::colour_swatch(name, LabColour{c.r, c.g, c.b, 1.0f}, 18.0f, name))
            apply_kit_colour_preset(g, away_side, i);
        ImGui::PopID();
    }

    lab::ui::spacing();
    if (lab::ui::button(pick(kText.dress, tr), kDressColour, true)) dress_3d_squad(lab, status, tr);
    if (lab::ui::button(pick(kText.sync, tr), std::nullopt, true))
        sync_kits_live(lab, lab::studio_live_link(lab.state), status, tr);
}

void draw_competition_engine(const LabTabContext& ctx, lab::LabStatus& status, Language tr) {
    EditorState& s = ctx.state;
    Group& g = s.features.jov_workspace.competition_kit;
    jov::CompetitionDirector& d = s.features.shared->competition_director;
    lab::ui::coloured_line(pick(kText.engine_title, tr), kEngineTitleColour);
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        if (i > 0) lab::ui::same_line();
        const FormatButton& b = kFormats[i];
        const std::optional<LabColour> highlight = g.format == b.id ? std::optional<LabColour>(kFormatColour) : std::nullopt;
        if (lab::ui::small_button(pick(kText.*b.label, tr), highlight)) press_competition_format(s, b.id);
    }
    for (const int count : team_count_choices(g.format)) {
        if (lab::ui::small_button(std::to_string(count))) press_team_count(s, count);
        lab::ui::same_line();
    }
    lab::ui::item_width(82.0f);
    std::uint32_t seed = g.seed;
    if (lab::ui::u32_input(pick(kText.seed, tr), seed)) store_competition_seed(g, seed);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.new_draw, tr))) new_competition_draw(s, status, tr);

    if (lab::ui::small_button(pick(kText.sim_one, tr))) simulate_one_fixture(d, status);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.sim_round, tr))) simulate_competition_round(d, status, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.sim_all, tr))) simulate_to_champion(d, status, tr);

    if (lab::ui::small_button(pick(kText.hub, tr), kHubColour)) open_competition_hub(s, lab::studio_live_link(s), status, tr);
    if (d.next_ready_fixture() != nullptr) {
        lab::ui::same_line();
        if (lab::ui::small_button(pick(kText.play_next, tr))) {
            RenderSettings* settings = ctx.renderer != nullptr ? ctx.renderer->settings : nullptr;
            play_next_fixture(s, [&] { launch_jov_venue_live(s, ctx.shell, settings); });
        }
    }

    const lab::StatusLine progress = competition_progress_line(d, tr);
    if (d.champion_team_id.empty())
        lab::ui::dim_line(progress.text);
    else
        lab::ui::coloured_line(progress.text, progress.colour);

    lab::ui::begin_child("CompTableChild", 0.0f, 195.0f);
    switch (d.format) {
        case jov::CompetitionFormat::Nations: draw_lines(nations_cup_lines(d, tr)); break;
        case jov::CompetitionFormat::League: draw_league_table(d, tr); break;
        case jov::CompetitionFormat::Cup: draw_lines(knockout_cup_lines(d, tr)); break;
    }
    lab::ui::end_child();
}

}  // namespace

void labs::CompetitionKitModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    CompetitionKitTabState& tab = competition_kit_tab_state();
    const lab::LabStatus before = lab::studio_status(ctx.shell);
    lab::LabStatus status = before;

    rebuild_competition_when_empty(s, tab);
    lab::ui::begin_columns("JovCompKitCols", 2);
    draw_kit_forge(CompetitionKitLab{s, ctx.renderer, &ctx.shell}, tab, status, tr);
    lab::ui::next_column();
    draw_competition_engine(ctx, status, tr);
    lab::ui::end_columns();

    // "Play Next Fixture" writes the studio's line itself; the tab's own reports go there only when they changed.
    if (status.ok != before.ok || status.text != before.text) lab::set_studio_status(ctx.shell, status.ok, status.text);
}

}  // namespace quor::editor
