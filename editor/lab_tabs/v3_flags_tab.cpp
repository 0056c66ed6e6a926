/*
 * Shows the V3 flags as a filtered table and edits the overrides kept in the workspace. A flag has
 * two separate settings: a force for the whole match, stored as a map entry whose absence means
 * Auto, and a switch-off for either side. Buttons and boxes write those overrides directly, while
 * the header, query line and rows are computed from them when the page is built, so a change
 * appears at the next build. The catalogue supplies the rows, and the tab state supplies the
 * filters. Syncing pushes the whole workspace and then reports its revision.
 */
#include "editor/lab_tabs/v3_flags_tab.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/v3_flags_lab.h"
#include "editor/session/project_session.h"
#include "editor/shell/project_listings.h"
#include "jov/lab/v3_mechanism_catalog.h"

namespace quor::editor {
namespace {

using jov::V3FlagOverridesSnapshot;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kV3FlagsHeaderColour{0.28f, 0.90f, 1.00f, 1.00f};
constexpr LabColour kFilterColour{0.14f, 0.50f, 0.70f, 1.00f};
constexpr LabColour kV3FlagsLaunchColour{0.10f, 0.58f, 0.36f, 1.00f};

/// One force state: its button text, the button's colour while it is the flag's state and the name's colour.
struct ForceLook {
    // Compared with the flag's current force to decide which of the three buttons is coloured.
    V3FlagForce force;
    LabText button;
    LabColour button_colour;
    LabColour name_colour;
};
// The order must match the V3FlagForce enum, because the table uses the enum's value as an index:
// Off is 2 and has to find the third entry. Auto must also stay first, since its button is the one
// that starts the line.
constexpr ForceLook kForces[] = {
    {V3FlagForce::Auto, {"Auto", "Oto"}, {0.22f, 0.34f, 0.48f, 1.00f}, {0.88f, 0.92f, 0.98f, 1.00f}},
    {V3FlagForce::On, {"ON", "AÇIK"}, {0.12f, 0.58f, 0.36f, 1.00f}, {0.30f, 0.96f, 0.64f, 1.00f}},
    {V3FlagForce::Off, {"OFF", "KAPALI"}, {0.72f, 0.20f, 0.24f, 1.00f}, {1.00f, 0.46f, 0.46f, 1.00f}},
};

// The id selects the overrides and the label is only shown. A pressed button is looked up here by
// its row, so the buttons must be added in this same order.
constexpr V3FlagPreset kV3FlagsPresets[] = {
    {{"JOV Default (Clear)", "JOV Varsayılan (Temizle)"}, "default"},
    {{"Baseline OFF", "Taban Kapalı"}, "baseline_off"},
    {{"GK Lab", "Kaleci Lab"}, "gk_lab"},
    {{"Full Tactical V3", "Tam Taktik V3"}, "full_tactical_v3"},
    {{"Home vs Away A/B", "Ev vs Dep A/B"}, "home_vs_away_ab"},
};

/// The table's columns: header, fixed width (0 stretches with the weight).
struct FlagColumn {
    LabText header;
    float width;
    float weight;
};
// A column's position is also its cell index in the table's rows: 0 name, 1 domain, 2 force
// buttons, 3 side boxes. Moving a column means moving the code that fills its cell.
constexpr FlagColumn kV3FlagsColumns[] = {
    {{"Flag (Route)", "Bayrak (URL)"}, 0.0f, 0.34f},
    {{"Domain", "Alan"}, 118.0f, 0.0f},
    {{"State (Auto / ON / OFF)", "Durum (Oto / AÇIK / KAPALI)"}, 178.0f, 0.0f},
    {{"A/B Side (Home / Away)", "A/B Taraf (Ev / Dep)"}, 138.0f, 0.0f},
};

constexpr struct {
    // The text is a format chosen at run time, so the compiler cannot check it. Both languages
    // must keep two %zu and then one %s, in that order.
    LabText header{"V3 AI Mechanism Flags (%zu flags · %zu active overrides%s)",
                   "V3 AI Mekanizma Bayrakları (%zu bayrak · %zu aktif override%s)"};
    // The source texts start with their own separator because the header's %s follows the previous
    // word without a space.
    LabText from_disk{" · Loaded from disk", " · Diskten yüklendi"};
    LabText built_in{" · Built-in core", " · Çekirdek liste"};
    LabText applied{"✓ Applied V3 preset: ", "✓ V3 ön ayarı uygulandı: "};
    LabText flags{" flags · ", " bayrak · "};
    LabText rescan{"↻ Rescan Catalog", "↻ Katalogu Tara"};
    LabText rescanned{"✓ Rescanned V3 Flag Catalog: ", "✓ V3 Bayrak Kataloğu tarandı: "};
    LabText rescanned_flags{" flags (", " bayrak ("};
    LabText search_hint{"Search flag or C++ key (e.g. gk, shoot, carry)...",
                        "Bayrak veya C++ anahtar ara (ör. gk, shoot, carry)..."};
    LabText active_only{"Active Only", "Sadece Aktif"};
    LabText all{"All", "Tümü"};
    LabText launch{"▶ Launch Match With These V3 Flags", "▶ Bu V3 Bayraklarıyla Canlı Maç Başlat"};
    LabText sync{"✓ Sync to Workspace", "✓ Workspace'e Eşitle"};
    // Opens a bracket that the sync message closes after the count, revision and time. A
    // translation has to keep it.
    LabText synced{"✓ V3 flags synced to workspace (", "✓ V3 bayrakları çalışma alanına yazıldı ("};
    LabText sync_failed{"✗ Workspace sync failed", "✗ Workspace kaydedilemedi"};
    LabText query_empty{"(default — no overrides)", "(varsayılan — geçersiz kılma yok)"};
    LabText home_off{"H-OFF", "Ev-OFF"};
    LabText away_off{"A-OFF", "Dep-OFF"};
} kV3FlagsText;

}  // namespace

// Reads only the whole-match setting. No entry gives Auto, true gives On and false gives Off, so a
// flag switched off for one side alone still counts as Auto here.
V3FlagForce v3_flag_force(const V3FlagOverridesSnapshot& overrides, std::string_view flag) {
    const auto it = overrides.overrides.find(std::string(flag));
    if (it == overrides.overrides.end()) return V3FlagForce::Auto;
    return it->second ? V3FlagForce::On : V3FlagForce::Off;
}

// Auto erases the entry because the map can hold only true or false, and the lookup above takes a
// missing entry as Auto. Erasing a flag that has none does nothing. The side settings are left
// alone.
void set_v3_flag_force(V3FlagOverridesSnapshot& overrides, std::string_view flag, V3FlagForce force) {
    if (force == V3FlagForce::Auto)
        overrides.overrides.erase(std::string(flag));
    else
        overrides.overrides[std::string(flag)] = force == V3FlagForce::On;
}

bool v3_flag_row_shown(const jov::V3FlagEntry& flag, const V3FlagOverridesSnapshot& overrides,
                       const V3FlagsTabState& filters) {
    // A domain of -1 means no domain filter; other values are compared with the flag's enum value.
    if (filters.domain != -1 && filters.domain != static_cast<int>(flag.domain)) return false;
    // A side switch-off counts as active too. A flag on Auto with only its home box ticked stays
    // in the list; it is hidden when it is on Auto and neither side is off.
    if (filters.active_only && v3_flag_force(overrides, flag.name) == V3FlagForce::Auto &&
        !overrides.has_side_off(true, flag.name) && !overrides.has_side_off(false, flag.name))
        return false;
    // An empty search accepts whatever passed the filters above. Otherwise one match is enough, in
    // the name or in any key, so a flag can be listed for a word that shows only in its tooltip.
    if (filters.search.empty() || lab::contains_ascii_folded(flag.name, filters.search)) return true;
    return std::any_of(flag.keys.begin(), flag.keys.end(),
                       [&](const std::string& key) { return lab::contains_ascii_folded(key, filters.search); });
}

std::string v3_flags_header(const jov::V3MechanismCatalog& catalog, const V3FlagOverridesSnapshot& overrides,
                            Language lang) {
    // Copied into a string because %s needs a terminating zero, which a string_view does not
    // promise. With 40 entries, 3 active overrides and a disk load the English header reads "V3 AI
    // Mechanism Flags (40 flags · 3 active overrides · Loaded from disk)".
    const std::string source(pick(catalog.loaded_from_disk ? kV3FlagsText.from_disk : kV3FlagsText.built_in, lang));
    return lab::format_text(std::string(pick(kV3FlagsText.header, lang)).c_str(), catalog.entries.size(),
                            overrides.active_count(), source.c_str());
}

std::string v3_flags_query_line(const V3FlagOverridesSnapshot& overrides, Language lang) {
    // The emptiness of the fragment, not the active count, decides whether the default text is
    // shown.
    const std::string fragment = overrides.to_query_fragment();
    return "Query: " + (fragment.empty() ? std::string(pick(kV3FlagsText.query_empty, lang)) : fragment);
}

std::span<const V3FlagPreset> v3_flag_presets() { return kV3FlagsPresets; }

lab::LabStatus apply_v3_flag_preset(V3FlagOverridesSnapshot& overrides, const V3FlagPreset& preset, Language lang) {
    // Assigns the whole snapshot, so forces and side settings made by hand are lost and not merged
    // with the preset. It comes before the status is built, so the count in the message is the
    // preset's.
    overrides = V3FlagOverridesSnapshot::preset_by_name(preset.id);
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kV3FlagsText.applied, l)) + std::string(pick(preset.label, l)) + " (" +
                   std::to_string(overrides.active_count()) + std::string(pick(kV3FlagsText.flags, l)) +
                   lab::now_hms() + ")";
        },
        lang);
}

lab::LabStatus rescan_v3_flag_catalog(jov::V3MechanismCatalog& catalog, const std::filesystem::path& game_root,
                                      Language lang) {
    // Reloads the catalogue in place and touches no overrides. An override for a flag that is no
    // longer listed therefore stays in the snapshot, though no row shows it. The status is
    // reported as a success whatever the count is.
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kV3FlagsText.rescanned, l)) + std::to_string(count) +
                   std::string(pick(kV3FlagsText.rescanned_flags, l)) + lab::now_hms() + ")";
        },
        lang);
}

lab::LabStatus sync_v3_flags(const lab::LabLiveLink& link, const V3FlagOverridesSnapshot& overrides,
                             const std::uint32_t& revision, Language lang) {
    // An empty callback gives false without being called, so a missing link ends in the same
    // failure message as a failed save. The revision is a reference so that the success message,
    // built after this call, can show a number the push has changed; passed by value it would be
    // the old one.
    const bool saved = link.push_workspace && link.push_workspace();
    if (!saved)
        return lab::status_in_both(
            false, [&](Language l) -> std::string { return std::string(pick(kV3FlagsText.sync_failed, l)); }, lang);
    return lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return std::string(pick(kV3FlagsText.synced, l)) + std::to_string(overrides.active_count()) + " · rev " +
                   std::to_string(revision) + " · " + lab::now_hms() + ")";
        },
        lang);
}

namespace {

/// The table's rows: each shown flag's name (its engine keys as tooltip), domain, force buttons and side boxes.
lab::PageTable flag_table(const jov::V3MechanismCatalog& catalog, V3FlagOverridesSnapshot& overrides,
                          const V3FlagsTabState& filters, Language tr) {
    lab::PageTable table;
    table.id = "##V3FlagsTable";
    table.min_height = 110.0f;
    table.resizable = true;
    // The headers are added before any row and whatever the filters hide, so an empty result still
    // has its columns.
    for (const auto& c : kV3FlagsColumns) table.columns.push_back({std::string(pick(c.header, tr)), c.width, c.weight});
    for (const jov::V3FlagEntry& flag : catalog.entries) {
        if (!v3_flag_row_shown(flag, overrides, filters)) continue;
        const V3FlagForce force = v3_flag_force(overrides, flag.name);
        const ForceLook& look = kForces[static_cast<std::size_t>(force)];
        lab::PageTableRow& row = table.rows.emplace_back();
        // All cells are created before references to them are taken. Resizing later could move
        // them and leave the name reference below dangling.
        row.item_cells.resize(std::size(kV3FlagsColumns));
        lab::PageItems& name = row.item_cells[0];
        name.coloured(flag.name, look.name_colour);
        // A state of 1 is tagged as on by default and 2 as off; other values get no tag. The tag
        // describes the catalogue's default and does not change with the overrides.
        if (flag.default_state == 1 || flag.default_state == 2)
            name.same_line().dim(flag.default_state == 1 ? "[def:on]" : "[def:off]");
        if (!flag.keys.empty()) {
            // The tooltip starts with the flag's name and adds one bulleted line per key, so a
            // flag with two keys gives three lines. A flag without keys has no tooltip.
            std::string keys = flag.name;
            for (const std::string& key : flag.keys) keys += "\n\xE2\x80\xA2 " + key;
            name.tooltip(std::move(keys));
        }
        row.item_cells[1].dim(std::string(jov::v3_flag_domain_label(flag.domain, is_turkish(tr))));
        for (const ForceLook& f : kForces) {
            if (f.force != V3FlagForce::Auto) row.item_cells[2].same_line();
            // The callback copies the flag's name, because a rescan may replace the catalogue
            // entries before the button is pressed. The overrides are held by reference and must
            // outlive the table. The button matching the current force gets its colour, the others
            // none.
            row.item_cells[2].small_button(std::string(pick(f.button, tr)),
                                           [&overrides, name = flag.name, set = f.force] { set_v3_flag_force(overrides, name, set); },
                                           force == f.force ? std::optional(f.button_colour) : std::nullopt);
        }
        // Home comes first and starts the line, away follows on it. The boxes work apart from the
        // force buttons: ticking one records a switch-off for that side and leaves the match-wide
        // setting as it was.
        for (const bool home : {true, false}) {
            if (!home) row.item_cells[3].same_line();
            row.item_cells[3].check(
                std::string(pick(home ? kV3FlagsText.home_off : kV3FlagsText.away_off, tr)),
                overrides.has_side_off(home, flag.name),
                [&overrides, home, name = flag.name](bool off) { overrides.set_side_off(home, name, off); });
        }
    }
    return table;
}

}  // namespace

void labs::V3FlagsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    jov::V3MechanismCatalog& catalog = ctx.features.v3_mechanism_catalog;
    V3FlagOverridesSnapshot& overrides = ctx.workspace.v3_flags;
    V3FlagsTabState& filters = tab;

    page.header = {v3_flags_header(catalog, overrides, tr), lab::LineStyle::Coloured, kV3FlagsHeaderColour};
    for (const V3FlagPreset& preset : kV3FlagsPresets) page.presets.labels.emplace_back(pick(preset.label, tr));
    page.presets.pick = [&ctx, &overrides, tr](std::size_t row) {
        // Guards the array access, so a row outside the presets does nothing and reports nothing.
        if (row < std::size(kV3FlagsPresets))
            ctx.report_and_toast(apply_v3_flag_preset(overrides, kV3FlagsPresets[row], tr));
    };

    lab::PageItems& items = page.results;
    // Without an open session the path is empty, and a rescan is still offered with it. The
    // button's callback keeps its own copy of the path, since this local is gone by the time of
    // the press.
    const std::filesystem::path game_root =
        ctx.session != nullptr ? project_folder_of(ctx.session->project_root) : std::filesystem::path();
    items.small_button(std::string(pick(kV3FlagsText.rescan, tr)), [&ctx, &catalog, game_root, tr] {
        ctx.report_and_toast(rescan_v3_flag_catalog(catalog, game_root, tr));
    });
    items.width(210.0f).text_input("##V3FlagSearch", std::string(pick(kV3FlagsText.search_hint, tr)), filters.search,
                                   kV3FlagSearchBytes);
    items.same_line().check(std::string(pick(kV3FlagsText.active_only, tr)), filters.active_only);
    // Makes nine buttons: -1 for "All", then domains 0 to 7. The test for a negative value keeps
    // -1 from being cast to a domain. A domain added to the enum gets no button until the upper
    // bound is raised.
    for (int domain = -1; domain < 8; ++domain) {
        const std::string_view label =
            domain < 0 ? pick(kV3FlagsText.all, tr)
                       : jov::v3_flag_domain_label(static_cast<jov::V3FlagDomain>(domain), is_turkish(tr));
        items.same_line().small_button(std::string(label), [&filters, domain] { filters.domain = domain; },
                                       filters.domain == domain ? std::optional(kFilterColour) : std::nullopt);
    }

    items.small_button(
        std::string(pick(kV3FlagsText.launch, tr)),
        [&ctx] {
            // The launch callback can be empty, and calling an empty std::function would throw, so
            // the press then does nothing.
            if (ctx.launch_venue_live) ctx.launch_venue_live();
        },
        kV3FlagsLaunchColour);
    items.same_line().small_button(std::string(pick(kV3FlagsText.sync, tr)), [&ctx, &overrides, tr] {
        // The revision is passed straight from the context, not captured as a number, so the sync
        // can read it after its push. Unlike the preset and the rescan, this result goes to the
        // status line without a toast.
        ctx.report(sync_v3_flags(ctx.link, overrides, ctx.workspace_revision, tr));
    });
    items.same_line().dim(v3_flags_query_line(overrides, tr));
    // Built with the filters as they are now, so typing in the search field or pressing a domain
    // button changes the rows at the next build.
    items.table(flag_table(catalog, overrides, filters, tr));
}

}  // namespace quor::editor
