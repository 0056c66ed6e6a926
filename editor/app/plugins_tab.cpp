/*
 * Draws the plugins tab anew each frame: a head with scan, save, search and category filters, then
 * the plugin list and the details of the selected plugin. The head and the list write search,
 * filter and selection into one PluginsTabState, which is read further down in the same frame, so
 * a click on a row shows in the details at once. Actions go through the plugins_tab_* calls, whose
 * returned text becomes a toast. Since these may change the plugin records, records are looked up
 * again by id afterwards. Drawing also collects the item rectangles that last_plugins_tab_layout()
 * hands out.
 */
#include "editor/app/plugins_tab.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "editor/app/font_text.h"
#include "editor/app/panel_items.h"
#include "editor/editor_state.h"
#include "editor/commands/plugin_commands.h"
#include "editor/draw_kit/row_flow.h"
#include "imgui.h"
#include "plugins/plugin_manifest.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Describes the latest drawing of the tab. A plugin that the search or filter left out has no row
// or checkbox entry.
PluginsTabLayout g_plugins_tab_layout;

enum class PluginsTabText : std::uint16_t {
    ScanProjectPlugins,
    SavePluginState,
    SearchPlugins,
    SelectAPluginOnTheLeft,
    ENABLED,
    DISABLED,
    Author,
    Capabilities,
    PluginActionsOneClick,
    LastStatus,
    PluginSettings,
};

constexpr auto kPluginsTabTexts = text_table<PluginsTabText>({
    {PluginsTabText::ScanProjectPlugins, "Scan Project Plugins", "Proje Eklentilerini Tara"},
    {PluginsTabText::SavePluginState, "Save Plugin State", "Eklenti Durumunu Kaydet"},
    {PluginsTabText::SearchPlugins, "Search plugins...", "Eklenti ara..."},
    {PluginsTabText::SelectAPluginOnTheLeft, "Select a plugin on the left to inspect.", "İncelemek için soldan bir eklenti seçin."},
    {PluginsTabText::ENABLED, "ENABLED", "AKTİF"},
    {PluginsTabText::DISABLED, "DISABLED", "PASİF"},
    {PluginsTabText::Author, "Author", "Geliştirici"},
    {PluginsTabText::Capabilities, "Capabilities", "Yetenekler"},
    {PluginsTabText::PluginActionsOneClick, "Plugin Actions (One-Click)", "Eklenti Komutları (Tek Tık)"},
    {PluginsTabText::LastStatus, "Last Status", "Son Durum"},
    {PluginsTabText::PluginSettings, "Plugin Settings", "Eklenti Ayarları"},
});

// data() is used as a C string, which works because the table's texts are whole, zero-terminated
// literals; a slice of one would not do.
const char* ui_text(const EditorState& s, PluginsTabText key) { return kPluginsTabTexts(key, s.language).data(); }

const ImVec4 kTitleColour(0.28f, 0.90f, 1.00f, 1.0f);
const ImVec4 kScanColour(0.10f, 0.48f, 0.66f, 1.0f);
const ImVec4 kActiveFilterColour(0.14f, 0.48f, 0.68f, 1.0f);
const ImVec4 kOkColour(0.34f, 0.96f, 0.66f, 1.0f);
const ImVec4 kFailColour(1.00f, 0.42f, 0.42f, 1.0f);
const ImVec4 kEnabledHeadColour(0.30f, 0.96f, 0.68f, 1.0f);
const ImVec4 kDisabledHeadColour(0.75f, 0.78f, 0.85f, 1.0f);
const ImVec4 kManifestColour(0.98f, 0.82f, 0.36f, 1.0f);
const ImVec4 kActionsColour(0.28f, 0.88f, 1.00f, 1.0f);
const ImVec4 kSettingsColour(0.98f, 0.80f, 0.34f, 1.0f);

/// Plain text in a colour, wrapped at the edge of its column; the text is never a format.
void coloured(const ImVec4& colour, const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    wrapped_text(text);
    ImGui::PopStyleColor();
}

/// A small button that starts the next line when it would run past the edge.
bool wrapping_small_button(const char* label) {
    // The callers put SameLine() first; this then breaks the line again if the button would not
    // fit, so the width must be measured before it is drawn.
    wrap_if_past_edge(button_width(label));
    return ImGui::SmallButton(label);
}

void dimmed(const std::string& text) { coloured(ImGui::GetStyle().Colors[ImGuiCol_TextDisabled], text); }

void draw_head(EditorState& s, PluginsTabState& tab) {
    StudioPlugins& plugins = s.plugins;
    coloured(kTitleColour, plugins_tab_head(plugins.manager, s.language));
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, kScanColour);
    const bool scan = wrapping_small_button(ui_text(s, PluginsTabText::ScanProjectPlugins));
    ImGui::PopStyleColor();
    if (scan) {
        std::vector<std::string> warnings;
        // The toast carries the scan's result, while the manifest warnings go to the log one by
        // one.
        s.toast(plugins_tab_scan(plugins, s.session.project_root, s.language, timestamp_hms(), &warnings));
        for (const std::string& warning : warnings) s.log("Plugin manifest " + warning);
    }
    ImGui::SameLine();
    if (wrapping_small_button(ui_text(s, PluginsTabText::SavePluginState))) {
        s.toast(plugins_tab_save(plugins, s.language, timestamp_hms()));
    }
    const std::string& status = plugins.manager.status_line;
    if (!status.empty()) {
        same_line_if_fits(ImGui::CalcTextSize(status.c_str()).x);
        // rfind with position 0 is a prefix test: a status starting with "✗" is drawn in the
        // failure colour, and one with the mark further in still counts as a success.
        coloured(status.rfind("✗", 0) == 0 ? kFailColour : kOkColour, status);
    }

    // The search box edits a 96-byte buffer: at most 95 bytes of text.
    char buffer[PluginsTabState::kSearchMaxBytes + 1] = {};
    // The buffer starts zeroed and the copy is capped, so a terminator always remains. A 120-byte
    // search shows its first 95 bytes, and tab.search keeps all 120 until the user edits the box.
    std::memcpy(buffer, tab.search.data(), std::min(tab.search.size(), PluginsTabState::kSearchMaxBytes));
    ImGui::SetNextItemWidth(std::min(220.0f, ImGui::GetContentRegionAvail().x));
    if (ImGui::InputTextWithHint("##PluginSearch", ui_text(s, PluginsTabText::SearchPlugins), buffer,
                                 sizeof buffer)) {
        tab.search = buffer;
    }
    g_plugins_tab_layout.search = last_item_rect();

    struct Filter {
        const char* en;
        const char* tr;
        std::int32_t value;
    };
    // The value goes into tab.category_filter, and plugins_tab_lists() gets it through the tab.
    // Clicking the active filter sets the same value again; "All" is the way back to the full
    // list.
    static constexpr Filter kFilters[] = {{"All", "Tümü", -1},
                                          {"Game", "Oyun Modülü", 0},
                                          {"World", "Dünya & Saha", 4},
                                          {"Gameplay", "Oynanış & Rig", 2},
                                          {"Tooling", "Araçlar", 5}};
    for (const Filter& f : kFilters) {
        ImGui::SameLine();
        // Fixed before the button because a click changes category_filter between push and pop.
        // Testing the field again after a click on an inactive filter would pop a colour that was
        // never pushed.
        const bool active = tab.category_filter == f.value;
        if (active) ImGui::PushStyleColor(ImGuiCol_Button, kActiveFilterColour);
        if (wrapping_small_button(in_language(s.language, f.en, f.tr))) tab.category_filter = f.value;
        if (active) ImGui::PopStyleColor();
    }
}

void draw_list(EditorState& s, PluginsTabState& tab, bool stacked) {
    StudioPlugins& plugins = s.plugins;
    // Stacked above the details the list is as tall as its rows; the tab scrolls them both.
    ImGui::BeginChild("##PluginListScroll", ImVec2(0.0f, 0.0f), stacked ? ImGuiChildFlags_AutoResizeY : 0);
    // Ids first: a change of the enabled flags may cascade through other records, never the list itself.
    std::vector<std::string> ids;
    ids.reserve(plugins.manager.plugins.size());
    for (const PluginRecord& r : plugins.manager.plugins) ids.push_back(r.manifest.id);
    for (const std::string& id : ids) {
        // Looked up anew for each row, since a checkbox handled earlier in this loop may have
        // changed other records.
        const PluginRecord* record = plugins.manager.find(id);
        if (record == nullptr || !plugins_tab_lists(*record, tab, s.language)) continue;
        // The widget labels are the same in every row, so the plugin's id on the stack is what
        // keeps their ImGui ids apart.
        ImGui::PushID(id.c_str());
        // The checkbox edits this copy; the record itself changes only through
        // plugins_tab_set_enabled().
        bool enabled = record->enabled;
        if (ImGui::Checkbox("##En", &enabled)) {
            s.toast(plugins_tab_set_enabled(plugins, tab, id, enabled, s.language, timestamp_hms()));
            // The old pointer is not trusted after the change. If the plugin is gone, only its
            // checkbox is drawn this frame, and PopID() below still balances the stack.
            record = plugins.manager.find(id);
        }
        g_plugins_tab_layout.checkboxes[id] = last_item_rect();
        if (record != nullptr) {
            ImGui::SameLine();
            // The label is drawn as plain text over an unlabelled row, so no part of a name acts as an id.
            const std::string label = record->manifest.name + "  v" + record->manifest.version;
            // The row's name is shortened with "..." to the row, its whole text in a tooltip then.
            const std::string shown = fit_text(label, ImGui::GetContentRegionAvail().x);
            // Width 0 makes the row fill the rest of the line, so a click beside a short name
            // selects too.
            if (ImGui::Selectable("##Row", tab.selected_id == id, ImGuiSelectableFlags_None,
                                  ImVec2(0.0f, ImGui::GetTextLineHeight()))) {
                tab.selected_id = id;
            }
            g_plugins_tab_layout.rows[id] = last_item_rect();
            if (shown != label && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", label.c_str());
            // AddText() paints without adding an item, so it takes no clicks away from the row
            // beneath.
            ImGui::GetWindowDrawList()->AddText(ImGui::GetItemRectMin(), ImGui::GetColorU32(ImGuiCol_Text),
                                                shown.c_str(), shown.c_str() + shown.size());
            ImGui::Indent(28.0f);
            dimmed(plugins_tab_row_detail(*record, s.language));
            ImGui::Unindent(28.0f);
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
}

void draw_details(EditorState& s, PluginsTabState& tab, bool stacked) {
    StudioPlugins& plugins = s.plugins;
    ImGui::BeginChild("##PluginDetailScroll", ImVec2(0.0f, 0.0f), stacked ? ImGuiChildFlags_AutoResizeY : 0);
    const PluginRecord* record = plugins.manager.find(tab.selected_id);
    // Reached when nothing is selected or the selected plugin no longer exists. EndChild() is
    // needed on this way out too, as ImGui wants one for each BeginChild().
    if (record == nullptr) {
        dimmed(ui_text(s, PluginsTabText::SelectAPluginOnTheLeft));
        ImGui::EndChild();
        return;
    }
    // m refers into the record, so it is read only up to the command loop. Below the loop the code
    // uses the record found again there.
    const PluginManifest& m = record->manifest;
    const std::string id = m.id;  // the record may move while a command runs
    coloured(record->enabled ? kEnabledHeadColour : kDisabledHeadColour,
             m.name + "  v" + m.version + "  [" +
                 (record->enabled ? ui_text(s, PluginsTabText::ENABLED) : ui_text(s, PluginsTabText::DISABLED)) + "]");
    dimmed("ID: " + m.id + " · " + ui_text(s, PluginsTabText::Author) + ": " + m.author);
    if (!m.source_path.empty()) {
        coloured(kManifestColour, "Manifest: " + std::filesystem::path(m.source_path).filename().string());
    }
    // Passing the text through "%s" keeps a percent sign in a description from being read as a
    // format.
    ImGui::TextWrapped("%s", (is_turkish(s.language) ? m.description_tr : m.description_en).c_str());
    const std::vector<std::string> caps = capability_mask_to_names(m.capabilities);
    if (!caps.empty()) {
        std::string joined;
        // The separator is skipped while joined is empty: "a" and "b" give "a · b", with nothing
        // at either end.
        for (const std::string& c : caps) joined += (joined.empty() ? "" : " · ") + c;
        dimmed(std::string(ui_text(s, PluginsTabText::Capabilities)) + ": " + joined);
    }
    if (!m.commands.empty()) {
        ImGui::Separator();
        coloured(kActionsColour, ui_text(s, PluginsTabText::PluginActionsOneClick));
        // Read once before the loop, so a command that switches the plugin off does not change the
        // buttons halfway through the frame.
        const bool enabled = record->enabled;
        const std::vector<PluginCommandSpec> commands = m.commands;  // a command may change the manager
        ImGui::BeginDisabled(!enabled);
        for (const PluginCommandSpec& c : commands) {
            // Two long titles may be shortened to the same text; the command's id keeps their
            // buttons distinct.
            ImGui::PushID(c.id.c_str());
            const std::string& title = is_turkish(s.language) ? c.title_tr : c.title_en;
            // A title wider than the column is shortened with "..."; the tooltip then starts with the whole title.
            const std::string shown = fit_button_label(title.c_str(), ImGui::GetContentRegionAvail().x);
            const bool pressed = ImGui::SmallButton(shown.c_str());
            g_plugins_tab_layout.commands[c.id] = last_item_rect();
            const std::string& description = is_turkish(s.language) ? c.description_tr : c.description_en;
            // A title shown whole with no description leaves the tip empty, and then no tooltip
            // opens. AllowWhenDisabled lets the tips appear for a disabled plugin's greyed buttons
            // too.
            const std::string tip = shown == title ? description : title + (description.empty() ? "" : "\n" + description);
            if (!tip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("%s", tip.c_str());
            if (pressed) s.toast(plugins_tab_run_command(plugins, tab, id, c.id, timestamp_hms()));
            ImGui::PopID();
        }
        ImGui::EndDisabled();
        // A command may have moved or removed the record, so the parts below test for null again.
        record = plugins.manager.find(id);
    }
    // The tab's last action outranks the record's own status, which appears with its call count
    // only while there is no action line.
    if (!tab.last_action_line.empty()) {
        ImGui::Spacing();
        coloured(tab.last_action_ok ? kOkColour : kFailColour, tab.last_action_line);
    } else if (record != nullptr && !record->last_status.empty()) {
        dimmed(std::string(ui_text(s, PluginsTabText::LastStatus)) + ": " + record->last_status + " (calls: " +
               std::to_string(record->command_calls) + ")");
    }
    if (record != nullptr && !record->manifest.settings.empty()) {
        ImGui::Separator();
        coloured(kSettingsColour, ui_text(s, PluginsTabText::PluginSettings));
        for (const auto& [key, value] : record->manifest.settings) {
            ImGui::Bullet();
            ImGui::TextWrapped("%s", (key + " = " + value).c_str());
        }
    }
    ImGui::EndChild();
}

}  // namespace

PluginsTabState& plugins_tab_state() {
    // One state for the whole process, made on first use, so search, filter and selection last
    // from frame to frame.
    static PluginsTabState state;
    return state;
}

// The reference stays valid, but the next drawing replaces what it shows; copy a rectangle to keep
// it.
const PluginsTabLayout& last_plugins_tab_layout() { return g_plugins_tab_layout; }

void draw_plugins_tab(EditorState& s) {
    PluginsTabState& tab = plugins_tab_state();
    // Emptied before drawing, so that no rectangle remains of a plugin or command that is no
    // longer shown.
    g_plugins_tab_layout.checkboxes.clear();
    g_plugins_tab_layout.rows.clear();
    g_plugins_tab_layout.commands.clear();
    draw_head(s, tab);
    ImGui::Separator();
    // The list and the details side by side, the list 390 wide to start with; a dock too narrow for that and
    // the details' least width stacks them.
    constexpr float kListWidth = 390.0f, kLeastDetailsWidth = 240.0f;
    // Side by side needs 390 + 240 = 630: a dock 600 wide stacks the two parts, one 800 wide gets
    // columns.
    if (!fits_on_line(kListWidth, 0.0f, kLeastDetailsWidth, ImGui::GetContentRegionAvail().x)) {
        draw_list(s, tab, true);
        ImGui::Separator();
        draw_details(s, tab, true);
        return;
    }
    ImGui::Columns(2, "QuorPluginCols", true);
    // Afterwards the user's drag of the border holds.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID widths_key = ImGui::GetID("##PluginColsWidthSet");
    // The flag lives in the window's own storage. Without it the width would be set back to 390
    // each frame and the border could not be dragged.
    if (!storage->GetBool(widths_key)) {
        ImGui::SetColumnWidth(0, kListWidth);
        storage->SetBool(widths_key, true);
    }
    draw_list(s, tab, false);
    ImGui::NextColumn();
    draw_details(s, tab, false);
    // Back to one column, or whatever the window draws next would land in the details column. The
    // stacked path returns before columns are opened and needs no reset.
    ImGui::Columns(1);
}

}  // namespace quor::editor
