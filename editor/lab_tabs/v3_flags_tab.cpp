#include "editor/lab_tabs/v3_flags_tab.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editor/editor_state.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/v3_flags_lab.h"
#include "editor/shell/project_listings.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "imgui.h"
#include "jov/lab/v3_mechanism_catalog.h"

namespace quor::editor {
namespace {

using jov::V3FlagOverridesSnapshot;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr LabColour kHeaderColour{0.28f, 0.90f, 1.00f, 1.00f};
constexpr LabColour kFilterColour{0.14f, 0.50f, 0.70f, 1.00f};
constexpr LabColour kLaunchColour{0.10f, 0.58f, 0.36f, 1.00f};

/// One force state: its button text, the button's colour while it is the flag's state and the name's colour.
struct ForceLook {
    V3FlagForce force;
    LabText button;
    LabColour button_colour;
    LabColour name_colour;
};
constexpr ForceLook kForces[] = {
    {V3FlagForce::Auto, {"Auto", "Oto"}, {0.22f, 0.34f, 0.48f, 1.00f}, {0.88f, 0.92f, 0.98f, 1.00f}},
    {V3FlagForce::On, {"ON", "AÇIK"}, {0.12f, 0.58f, 0.36f, 1.00f}, {0.30f, 0.96f, 0.64f, 1.00f}},
    {V3FlagForce::Off, {"OFF", "KAPALI"}, {0.72f, 0.20f, 0.24f, 1.00f}, {1.00f, 0.46f, 0.46f, 1.00f}},
};

constexpr V3FlagPreset kPresets[] = {
    {{"JOV Default (Clear)", "JOV Varsayılan (Temizle)"}, "default"},
    {{"Baseline OFF", "Taban Kapalı"}, "baseline_off"},
    {{"GK Lab", "Kaleci Lab"}, "gk_lab"},
    {{"Full Tactical V3", "Tam Taktik V3"}, "full_tactical_v3"},
    {{"Home vs Away A/B", "Ev vs Dep A/B"}, "home_vs_away_ab"},
};

/// The table's columns: header, fixed width (0 stretches with the weight).
constexpr lab::ui::TableColumn kColumns[] = {
    {{"Flag (Route)", "Bayrak (URL)"}, 0.0f, 0.34f},
    {{"Domain", "Alan"}, 118.0f, 0.0f},
    {{"State (Auto / ON / OFF)", "Durum (Oto / AÇIK / KAPALI)"}, 178.0f, 0.0f},
    {{"A/B Side (Home / Away)", "A/B Taraf (Ev / Dep)"}, 138.0f, 0.0f},
};

constexpr struct {
    LabText header{"V3 AI Mechanism Flags (%zu flags · %zu active overrides%s)",
                   "V3 AI Mekanizma Bayrakları (%zu bayrak · %zu aktif override%s)"};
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
    LabText synced{"✓ V3 flags synced to workspace (", "✓ V3 bayrakları çalışma alanına yazıldı ("};
    LabText sync_failed{"✗ Workspace sync failed", "✗ Workspace kaydedilemedi"};
    LabText query_empty{"(default — no overrides)", "(varsayılan — geçersiz kılma yok)"};
    LabText home_off{"H-OFF", "Ev-OFF"};
    LabText away_off{"A-OFF", "Dep-OFF"};
} kText;

/// The filter row: the search field, the active-only box and the domain buttons ("All" first). A press changes
/// the filter at once, so the buttons after it in the row are drawn with the new choice.
void draw_filter_row(V3FlagsTabState& filters, Language tr) {
    lab::ui::item_width(210.0f);
    lab::ui::text_input("##V3FlagSearch", pick(kText.search_hint, tr), filters.search, kV3FlagSearchBytes);
    lab::ui::same_line();
    lab::ui::check_box(pick(kText.active_only, tr), filters.active_only);
    lab::ui::same_line();
    for (int domain = -1; domain < 8; ++domain) {
        const std::string_view label =
            domain < 0 ? pick(kText.all, tr) : jov::v3_flag_domain_label(static_cast<jov::V3FlagDomain>(domain), is_turkish(tr));
        if (lab::ui::small_button(label, filters.domain == domain ? std::optional(kFilterColour) : std::nullopt))
            filters.domain = domain;
        lab::ui::same_line();
    }
    ImGui::NewLine();
}

void draw_flag_row(const jov::V3FlagEntry& flag, V3FlagOverridesSnapshot& overrides, Language tr) {
    ImGui::PushID(flag.name.c_str());
    const V3FlagForce force = v3_flag_force(overrides, flag.name);
    const ForceLook* look = &kForces[static_cast<std::size_t>(force)];

    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    lab::ui::coloured_line(flag.name, look->name_colour);
    if (flag.default_state == 1 || flag.default_state == 2) {
        lab::ui::same_line();
        lab::ui::dim_line(flag.default_state == 1 ? "[def:on]" : "[def:off]");
    }
    if (!flag.keys.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        ImGui::BeginTooltip();
        lab::ui::coloured_line(flag.name, kHeaderColour);
        for (const std::string& key : flag.keys) ImGui::BulletText("%s", key.c_str());
        ImGui::EndTooltip();
    }

    ImGui::TableSetColumnIndex(1);
    lab::ui::dim_line(jov::v3_flag_domain_label(flag.domain, is_turkish(tr)));

    ImGui::TableSetColumnIndex(2);
    for (const ForceLook& f : kForces) {
        if (f.force != V3FlagForce::Auto) lab::ui::same_line();
        if (lab::ui::small_button(pick(f.button, tr), force == f.force ? std::optional(f.button_colour) : std::nullopt))
            set_v3_flag_force(overrides, flag.name, f.force);
    }

    ImGui::TableSetColumnIndex(3);
    for (const bool home : {true, false}) {
        if (!home) lab::ui::same_line();
        bool off = overrides.has_side_off(home, flag.name);
        if (lab::ui::check_box(pick(home ? kText.home_off : kText.away_off, tr), off))
            overrides.set_side_off(home, flag.name, off);
    }
    ImGui::PopID();
}

void draw_flag_table(const jov::V3MechanismCatalog& catalog, V3FlagOverridesSnapshot& overrides,
                     const V3FlagsTabState& filters, Language tr) {
    if (!lab::ui::begin_table("##V3FlagsTable", kColumns, tr, 110.0f)) return;
    for (const jov::V3FlagEntry& flag : catalog.entries)
        if (v3_flag_row_shown(flag, overrides, filters)) draw_flag_row(flag, overrides, tr);
    lab::ui::end_table();
}

}  // namespace

V3FlagsTabState& v3_flags_tab_state() {
    static V3FlagsTabState state;
    return state;
}

V3FlagForce v3_flag_force(const V3FlagOverridesSnapshot& overrides, std::string_view flag) {
    const auto it = overrides.overrides.find(std::string(flag));
    if (it == overrides.overrides.end()) return V3FlagForce::Auto;
    return it->second ? V3FlagForce::On : V3FlagForce::Off;
}

void set_v3_flag_force(V3FlagOverridesSnapshot& overrides, std::string_view flag, V3FlagForce force) {
    if (force == V3FlagForce::Auto)
        overrides.overrides.erase(std::string(flag));
    else
        overrides.overrides[std::string(flag)] = force == V3FlagForce::On;
}

bool v3_flag_row_shown(const jov::V3FlagEntry& flag, const V3FlagOverridesSnapshot& overrides,
                       const V3FlagsTabState& filters) {
    if (filters.domain != -1 && filters.domain != static_cast<int>(flag.domain)) return false;
    if (filters.active_only && v3_flag_force(overrides, flag.name) == V3FlagForce::Auto &&
        !overrides.has_side_off(true, flag.name) && !overrides.has_side_off(false, flag.name))
        return false;
    if (filters.search.empty() || lab::contains_ascii_folded(flag.name, filters.search)) return true;
    return std::any_of(flag.keys.begin(), flag.keys.end(),
                       [&](const std::string& key) { return lab::contains_ascii_folded(key, filters.search); });
}

std::string v3_flags_header(const jov::V3MechanismCatalog& catalog, const V3FlagOverridesSnapshot& overrides,
                            Language lang) {
    const std::string source(pick(catalog.loaded_from_disk ? kText.from_disk : kText.built_in, lang));
    return lab::format_text(std::string(pick(kText.header, lang)).c_str(), catalog.entries.size(),
                            overrides.active_count(), source.c_str());
}

std::string v3_flags_query_line(const V3FlagOverridesSnapshot& overrides, Language lang) {
    const std::string fragment = overrides.to_query_fragment();
    return "Query: " + (fragment.empty() ? std::string(pick(kText.query_empty, lang)) : fragment);
}

std::span<const V3FlagPreset> v3_flag_presets() { return kPresets; }

lab::LabStatus apply_v3_flag_preset(V3FlagOverridesSnapshot& overrides, const V3FlagPreset& preset, Language lang) {
    overrides = V3FlagOverridesSnapshot::preset_by_name(preset.id);
    return lab::LabStatus{true, std::string(pick(kText.applied, lang)) + std::string(pick(preset.label, lang)) +
                                    " (" + std::to_string(overrides.active_count()) +
                                    std::string(pick(kText.flags, lang)) + lab::now_hms() + ")"};
}

lab::LabStatus rescan_v3_flag_catalog(jov::V3MechanismCatalog& catalog, const std::filesystem::path& game_root,
                                      Language lang) {
    const std::size_t count = catalog.load_from_quorjov_root(game_root);
    return lab::LabStatus{true, std::string(pick(kText.rescanned, lang)) + std::to_string(count) +
                                    std::string(pick(kText.rescanned_flags, lang)) + lab::now_hms() + ")"};
}

lab::LabStatus sync_v3_flags(const lab::LabLiveLink& link, const V3FlagOverridesSnapshot& overrides,
                             const std::uint32_t& revision, Language lang) {
    const bool saved = link.push_workspace && link.push_workspace();
    if (!saved) return lab::LabStatus{false, std::string(pick(kText.sync_failed, lang))};
    return lab::LabStatus{true, std::string(pick(kText.synced, lang)) + std::to_string(overrides.active_count()) +
                                    " · rev " + std::to_string(revision) + " · " + lab::now_hms() + ")"};
}

void labs::V3FlagsModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    V3FlagsTabState& filters = v3_flags_tab_state();
    jov::V3MechanismCatalog& catalog = s.features.v3_mechanism_catalog;
    V3FlagOverridesSnapshot& overrides = s.features.v3_flag_overrides_snapshot;
    const auto report = [&](const lab::LabStatus& status, bool toast) {
        lab::set_studio_status(ctx.shell, status.ok, status.text);
        if (toast) s.toast(status.text);
    };

    lab::ui::coloured_line(v3_flags_header(catalog, overrides, tr), kHeaderColour);
    for (const V3FlagPreset& preset : kPresets) {
        if (lab::ui::small_button(pick(preset.label, tr))) report(apply_v3_flag_preset(overrides, preset, tr), true);
        lab::ui::same_line();
    }
    if (lab::ui::small_button(pick(kText.rescan, tr)))
        report(rescan_v3_flag_catalog(catalog, project_folder_of(s.session.project_root), tr), true);

    draw_filter_row(filters, tr);

    const std::string query = v3_flags_query_line(overrides, tr);
    if (lab::ui::small_button(pick(kText.launch, tr), kLaunchColour))
        launch_jov_venue_live(s, ctx.shell, ctx.renderer != nullptr ? ctx.renderer->settings : nullptr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.sync, tr)))
        report(sync_v3_flags(lab::studio_live_link(s), overrides, s.features.workspace_revision, tr), false);
    lab::ui::same_line();
    lab::ui::dim_line(query);

    draw_flag_table(catalog, overrides, filters, tr);
}

}  // namespace quor::editor
