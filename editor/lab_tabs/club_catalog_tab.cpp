#include "editor/lab_tabs/club_catalog_tab.h"

#include <algorithm>
#include <optional>

#include "editor/labs/club_catalog_lab.h"
#include "editor/operations/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/shell/project_listings.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "jov/lab/club_catalog.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::editor {
namespace {

using jov::JovClubEntry;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kHomeColour{0.28f, 0.92f, 1.00f, 1.00f};
constexpr LabColour kAwayColour{0.98f, 0.78f, 0.32f, 1.00f};
constexpr LabColour kApplyColour{0.14f, 0.50f, 0.70f, 1.00f};
constexpr LabColour kLaunchColour{0.10f, 0.58f, 0.36f, 1.00f};
constexpr LabColour kRatingColour{0.98f, 0.82f, 0.30f, 1.00f};
constexpr LabColour kHomePickColour{0.12f, 0.56f, 0.36f, 1.00f};
constexpr LabColour kAwayPickColour{0.68f, 0.24f, 0.28f, 1.00f};

/// The table's columns: header, fixed width (0 stretches with the weight).
constexpr lab::ui::TableColumn kColumns[] = {
    {{"Kit", "Forma"}, 56.0f, 0.0f},
    {{"Club", "Kulüp"}, 0.0f, 0.28f},
    {{"League & Stadium", "Lig & Stadyum"}, 0.0f, 0.30f},
    {{"Rating", "Güç"}, 58.0f, 0.0f},
    {{"V3 Tactical DNA", "V3 Taktik Kimlik"}, 0.0f, 0.22f},
    {{"Pick", "Seç"}, 110.0f, 0.0f},
};

constexpr struct {
    LabText apply{"🏟 Apply to 3D Scene", "🏟 3B Sahneye Uygula"};
    LabText launch{"▶ Launch Live Match", "▶ Canlı Maç Başlat"};
    LabText reload{"↻ Reload Catalog", "↻ Katalogu Yenile"};
    LabText applied{"✓ Applied 3D kits: ", "✓ 3B formalar güncellendi: "};
    LabText dressed_as{"(kits: ", "(formalar: "};
    LabText loaded{"✓ Club catalog loaded: ", "✓ Kulüp kataloğu yüklendi: "};
    LabText clubs{" clubs (", " kulüp ("};
    LabText search_hint{"Search club, stadium, or code...", "Kulüp, stadyum veya kod ara..."};
    LabText all{"All", "Tümü"};
    LabText home{"Home", "Ev"};
    LabText away{"Away", "Dep"};
    LabText selected_home{"✓ Selected Home: ", "✓ Ev sahibi seçildi: "};
    LabText selected_away{"✓ Selected Away: ", "✓ Deplasman seçildi: "};
} kText;

/// One kit swatch of 14 × 14 with its English name as tooltip. Its id is its own ("##kit_…"), so that a pick
/// button with the same text in the row still gets its clicks.
void swatch(const char* id, const char* name, const Vec3& colour) {
    ImGui::ColorButton(id, ImVec4(colour.x, colour.y, colour.z, 1.0f),
                       ImGuiColorEditFlags_NoPicker | ImGuiColorEditFlags_NoTooltip | ImGuiColorEditFlags_NoDragDrop,
                       ImVec2(14.0f, 14.0f));
    lab::ui::note_item(id);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", name);
}

std::string stamp_end(std::string message) { return message + " (" + lab::now_hms() + ")"; }

/// The league filter row: "All" (every league) and one button per league, the chosen one highlighted; each
/// button's id scope is its league id, so two leagues with one display name stay apart.
void draw_league_row(const jov::JovClubCatalog& catalog, ClubCatalogTabState& filters, Language tr) {
    const auto league_button = [&](std::string_view label, const std::string& id) {
        ImGui::PushID(id.c_str());
        if (lab::ui::small_button(label, filters.league == id ? std::optional(kApplyColour) : std::nullopt))
            filters.league = id;
        ImGui::PopID();
        lab::ui::same_line();
    };
    league_button(pick(kText.all, tr), std::string());
    for (const jov::JovLeagueEntry& league : catalog.leagues) league_button(league.name, league.id);
    ImGui::NewLine();
}

void draw_club_row(const JovClubEntry& club, ClubCatalogLab& lab, LabTabContext& ctx, Language tr) {
    ImGui::PushID(club.id.c_str());
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    swatch("##kit_home", "Home", club.shirt_color);
    ImGui::SameLine(0.0f, 3.0f);
    swatch("##kit_shorts", "Shorts", club.shorts_color);
    ImGui::SameLine(0.0f, 3.0f);
    swatch("##kit_gk", "GK", club.gk_shirt_color);

    ImGui::TableSetColumnIndex(1);
    lab::ui::plain_line(club.name);
    lab::ui::same_line();
    lab::ui::dim_line("[" + club.short_code + "]");

    ImGui::TableSetColumnIndex(2);
    lab::ui::dim_line(club.league_name + " · " + club.stadium);
    ImGui::TableSetColumnIndex(3);
    lab::ui::coloured_line(std::to_string(club.stars) + "*", kRatingColour);
    ImGui::TableSetColumnIndex(4);
    lab::ui::dim_line(club.tempo + " · " + club.pressing_intensity + " · " + club.line_height);

    ImGui::TableSetColumnIndex(5);
    const bool is_home = club.name == lab.venue.home_club;
    const bool is_away = club.name == lab.venue.away_club;
    std::optional<lab::LabStatus> picked;
    if (lab::ui::small_button(pick(kText.home, tr), is_home ? std::optional(kHomePickColour) : std::nullopt))
        picked = pick_club(lab, club, true, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.away, tr), is_away ? std::optional(kAwayPickColour) : std::nullopt))
        picked = pick_club(lab, club, false, tr);
    if (picked) lab::set_studio_status(ctx.shell, picked->ok, picked->text);
    ImGui::PopID();
}

void draw_club_table(ClubCatalogLab& lab, const ClubCatalogTabState& filters, LabTabContext& ctx, Language tr) {
    if (!lab::ui::begin_table("##ClubCatalogTable", kColumns, tr, 110.0f)) return;
    // A pick changes the venue's names, not the list: the rows can be walked while they are drawn.
    for (const JovClubEntry& club : lab.catalog.clubs)
        if (club_row_shown(club, filters)) draw_club_row(club, lab, ctx, tr);
    lab::ui::end_table();
}

}  // namespace

ClubCatalogTabState& club_catalog_tab_state() {
    static ClubCatalogTabState state;
    return state;
}

bool club_row_shown(const JovClubEntry& club, const ClubCatalogTabState& filters) {
    if (!filters.league.empty() && filters.league != club.league_id) return false;
    if (filters.search.empty()) return true;
    for (const std::string* text : {&club.name, &club.short_code, &club.stadium, &club.league_name})
        if (lab::contains_ascii_folded(*text, filters.search)) return true;
    return false;
}

lab::LabStatus pick_club(ClubCatalogLab& lab, const JovClubEntry& club, bool home, Language lang) {
    (home ? lab.venue.home_club : lab.venue.away_club) = club.name;
    (home ? lab.home_squad : lab.away_squad) = club.to_club_squad();
    return lab::LabStatus{true, stamp_end(std::string(pick(home ? kText.selected_home : kText.selected_away, lang)) +
                                          club.name)};
}

std::string club_dressing_note(std::string_view shown_club, const jov::ClubSquad& dressed, Language lang) {
    if (dressed.name == shown_club) return {};
    return std::string(pick(kText.dressed_as, lang)) + dressed.name + ")";
}

std::pair<jov::ClubSquad, jov::ClubSquad> club_matchup_squads(const ClubCatalogLab& lab) {
    const auto squad_for = [&lab](const std::string& club, const jov::ClubSquad& current) {
        if (const JovClubEntry* entry = lab.catalog.find_by_name(club)) return entry->to_club_squad();
        if (current.name == club) return current;
        if (std::optional<jov::ClubSquad> sample = jov::ClubSquad::sample_named(club)) return *sample;
        return current;
    };
    return {squad_for(lab.venue.home_club, lab.home_squad), squad_for(lab.venue.away_club, lab.away_squad)};
}

lab::LabStatus club_kits_status(const jov::ClubSquad& home, const jov::ClubSquad& away, Language lang) {
    return lab::LabStatus{true, stamp_end(std::string(pick(kText.applied, lang)) + home.name + " vs " + away.name)};
}

void prepare_club_launch(jov::VenueMatchPresetSnapshot& venue) {
    venue.venue = "stadium";
    venue.team_size = 11;
}

lab::LabStatus reload_club_catalog(jov::JovClubCatalog& catalog, const std::filesystem::path& game_root, Language lang) {
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    return lab::LabStatus{true, std::string(pick(kText.loaded, lang)) + std::to_string(count) +
                                    std::string(pick(kText.clubs, lang)) + lab::now_hms() + ")"};
}

void labs::ClubCatalogModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    ClubCatalogTabState& filters = club_catalog_tab_state();
    FootballFeatures& f = s.features;
    ClubCatalogLab lab{f.jov_club_catalog, f.jov_workspace.venue_preset, f.lab_home_squad, f.lab_away_squad};

    const JovClubEntry* home = lab.catalog.find_by_name(lab.venue.home_club);
    const JovClubEntry* away = lab.catalog.find_by_name(lab.venue.away_club);
    // Beside a name Apply cannot dress as shown, the squad it dresses instead.
    const auto [dressed_home, dressed_away] = club_matchup_squads(lab);
    const auto note = [tr](const std::string& shown, const jov::ClubSquad& dressed) {
        const std::string text = club_dressing_note(shown, dressed, tr);
        if (text.empty()) return;
        lab::ui::dim_line(text);
        lab::ui::same_line();
    };
    if (home != nullptr) {
        swatch("##header_home", "Home Shirt", home->shirt_color);
        lab::ui::same_line();
    }
    lab::ui::coloured_line(lab.venue.home_club, kHomeColour);
    lab::ui::same_line();
    note(lab.venue.home_club, dressed_home);
    lab::ui::dim_line("vs");
    lab::ui::same_line();
    if (away != nullptr) {
        swatch("##header_away", "Away Shirt", away->shirt_color);
        lab::ui::same_line();
    }
    lab::ui::coloured_line(lab.venue.away_club, kAwayColour);
    lab::ui::same_line();
    note(lab.venue.away_club, dressed_away);
    if (lab::ui::small_button(pick(kText.apply, tr), kApplyColour)) {
        // Away from a football venue the match-up loads the stadium: over unsaved work the guard asks first.
        lab::LabStageTarget target = lab::studio_stage_target(ctx);
        if (lab::stage_needs_template(target.current_template) &&
            !lab::load_for_stage(target, ProjectTemplate::FootballStadium)) {
            lab::set_studio_status(ctx.shell, false, stamp_end(std::string(pick(lab::kStageHeld, tr))));
        } else {
            const auto [home_squad, away_squad] = club_matchup_squads(lab);
            apply_jov_club_matchup(s, home_squad, away_squad, ctx.renderer);
            s.session.live_view = false;
            const lab::LabStatus status = club_kits_status(home_squad, away_squad, tr);
            lab::set_studio_status(ctx.shell, status.ok, status.text);
        }
    }
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.launch, tr), kLaunchColour)) {
        prepare_club_launch(lab.venue);
        launch_jov_venue_live(s, ctx.shell, ctx.renderer != nullptr ? ctx.renderer->settings : nullptr);
    }
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.reload, tr))) {
        const lab::LabStatus status = reload_club_catalog(lab.catalog, project_folder_of(s.session.project_root), tr);
        lab::set_studio_status(ctx.shell, status.ok, status.text);
        s.toast(status.text);
    }

    lab::ui::item_width(220.0f);
    lab::ui::text_input("##ClubCatalogSearch", pick(kText.search_hint, tr), filters.search, kClubSearchBytes);
    lab::ui::same_line();
    draw_league_row(lab.catalog, filters, tr);

    draw_club_table(lab, filters, ctx, tr);
}

}  // namespace quor::editor
