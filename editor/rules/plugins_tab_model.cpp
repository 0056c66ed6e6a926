/*
 * Builds the text of the plugins tab and carries out its actions on the plugin manager. The head,
 * filter and row functions read the manager's records and change nothing. Scan and save leave
 * their result in the manager's status line, while enabling and running a command leave theirs in
 * the tab's last action line and success flag. After a scan or a successful toggle the
 * articulation state is synced to the renderer, so the manager has to be updated first. Callers
 * pass the time in as text, which keeps the action lines independent of the clock.
 */
#include "editor/rules/plugins_tab_model.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "editor/services/studio_plugins.h"
#include "engine/core/text_format.h"
#include "engine/core/text_util.h"

namespace quor::editor {
namespace {

// printf-style formatting as into a buffer of `size` bytes, cut back to the last whole UTF-8 character
// that fits. User texts only ever go in as arguments, never as the format.
// The length is measured first, so no buffer is ever too small and the compiler has no cut to warn about.
[[gnu::format(printf, 2, 3)]] std::string format_into(std::size_t size, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string full = detail::vformat_text(format, args);
    va_end(args);
    // The size counts a closing zero byte, as a C buffer would: 192 keeps at most 191 bytes. It
    // must be at least 1, since 0 - 1 wraps to a huge value and would remove the limit.
    return std::string(detail::utf8_truncate(full, size - 1));
}

bool contains_ignoring_case(std::string_view haystack, const std::string& lower_needle) {
    // Folds the haystack alone, so the caller must pass the needle already lowered: "JOV" would
    // not be found even in "JOV". Non-ASCII letters such as "İ" keep their case and have to match
    // exactly.
    return detail::ascii_lower(haystack).find(lower_needle) != std::string::npos;
}

}  // namespace

std::string timestamp_hms() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes into the local struct, whereas localtime returns a shared static one that
    // another call could overwrite.
    localtime_r(&now, &local);
    return format_into(16, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
}

namespace {

enum class PluginsText : std::uint8_t {
    Head, Active, BuiltIn, ProjectManifest, Linked, Scanned, ScanComplete, Saved, Enabled, Disabled
};
// Each row holds the key, the English text and the Turkish text. The Scanned row serves as a
// format string, so both languages need three %zu and then one %s in that order; the compiler
// cannot check this through the table lookup.
constexpr auto kPluginsTexts = text_table<PluginsText>({
    {PluginsText::Head, "Modular Plugin Manager (QUORPLUGIN1)", "Modüler Eklenti Yöneticisi (QUORPLUGIN1)"},
    {PluginsText::Active, "active", "aktif"},
    {PluginsText::BuiltIn, "Built-in", "Yerleşik"},
    {PluginsText::ProjectManifest, "Project Manifest", "Proje Manifest"},
    {PluginsText::Linked, " + .quorplugin.json linked", " + .quorplugin.json bağlı"},
    {PluginsText::Scanned, "✓ Scanned %zu · %zu loaded/merged · %zu rejected (%s)",
     "✓ %zu manifest tarandı · %zu yüklendi · %zu reddedildi (%s)"},
    {PluginsText::ScanComplete, "✓ Scan complete — no extra .quorplugin.json manifests found in project plugins/",
     "✓ Tarama tamamlandı — proje plugins/ dizininde yeni .quorplugin.json bulunmadı"},
    {PluginsText::Saved, "✓ Saved: plugins_state.json (", "✓ Kaydedildi: plugins_state.json ("},
    {PluginsText::Enabled, "Enabled", "Etkinleştirildi"},
    {PluginsText::Disabled, "Disabled", "Devre Dışı"},
});

// The text of `key` as a C string (every row is a literal, so it ends in a zero byte).
const char* plugins_text(PluginsText key, Language language) { return kPluginsTexts(key, language).data(); }

}  // namespace

std::string plugins_tab_head(const PluginManager& manager, Language language) {
    return format_into(256, "%s (%zu/%zu %s)", plugins_text(PluginsText::Head, language), manager.enabled_count(),
                       manager.plugins.size(), plugins_text(PluginsText::Active, language));
}

bool plugins_tab_lists(const PluginRecord& record, const PluginsTabState& tab, Language language) {
    // Any negative filter lets all categories through. The category is tested before the search,
    // so a search narrows the chosen category and does not reach outside it.
    if (tab.category_filter >= 0 && tab.category_filter != static_cast<std::int32_t>(record.manifest.category)) {
        return false;
    }
    if (tab.search.empty()) return true;
    // Lowered once here because contains_ignoring_case expects it and up to three fields are
    // compared with it.
    const std::string needle = detail::ascii_lower(tab.search);
    return contains_ignoring_case(record.manifest.name, needle) || contains_ignoring_case(record.manifest.id, needle) ||
           contains_ignoring_case(is_turkish(language) ? record.manifest.description_tr : record.manifest.description_en, needle);
}

std::string plugins_tab_row_detail(const PluginRecord& record, Language language) {
    // Held in a named string because %s needs a zero-terminated pointer that stays valid until
    // format_into returns.
    const std::string category(plugin_category_label(record.manifest.category, is_turkish(language)));
    const char* origin =
        plugins_text(record.manifest.builtin ? PluginsText::BuiltIn : PluginsText::ProjectManifest, language);
    // The linked text brings its own leading " + ", so the empty alternative leaves no dangling
    // separator at the end of the row.
    const char* linked = record.project_manifest_linked ? plugins_text(PluginsText::Linked, language) : "";
    return format_into(512, "%s · %s%s", category.c_str(), origin, linked);
}

std::string plugins_tab_scan(StudioPlugins& plugins, const std::filesystem::path& project_root, Language language,
                             std::string_view time, std::vector<std::string>* warnings) {
    const PluginDiscoveryReport report = plugins.manager.discover_project_plugins(project_root);
    // Warnings are appended to what the caller already has, so a list reused across scans grows
    // unless the caller clears it.
    if (warnings != nullptr) warnings->insert(warnings->end(), report.warnings.begin(), report.warnings.end());
    sync_articulation_to_renderer(plugins, plugins.renderer);
    // A string_view need not end in a zero byte, which %s requires, so the time is copied into a
    // string first.
    const std::string t(time);
    std::string line;
    if (report.scanned > 0) {
        // The casts matter because variadic arguments are not converted to fit %zu. With 3
        // scanned, 2 loaded and 1 rejected at 14:05:09, the English line reads "✓ Scanned 3 · 2
        // loaded/merged · 1 rejected (14:05:09)".
        line = format_into(192, plugins_text(PluginsText::Scanned, language),
                           static_cast<std::size_t>(report.scanned), static_cast<std::size_t>(report.loaded),
                           static_cast<std::size_t>(report.rejected), t.c_str());
    } else {
        line = format_into(192, "%s (%s)", plugins_text(PluginsText::ScanComplete, language), t.c_str());
    }
    plugins.manager.status_line = line;
    return line;
}

std::string plugins_tab_save(StudioPlugins& plugins, Language language, std::string_view time) {
    std::string reason;
    if (plugins.manager.save_state_atomic(PluginManager::default_state_file(), &reason)) {
        // The Saved text ends in an opening parenthesis that is closed here, giving for example "✓
        // Saved: plugins_state.json (14:05:09)". A changed translation has to keep that ending.
        plugins.manager.status_line =
            std::string(kPluginsTexts(PluginsText::Saved, language)) +
            std::string(time) + ")";
    } else {
        plugins.manager.status_line = "✗ " + reason;
    }
    return plugins.manager.status_line;
}

std::string plugins_tab_set_enabled(StudioPlugins& plugins, PluginsTabState& tab, std::string_view id, bool enabled,
                                    Language language, std::string_view time) {
    std::string reason;
    // A refusal returns before the renderer sync and the save, so neither the renderer nor the
    // state file is touched; the manager's reason goes into the tab's line.
    if (!plugins.manager.set_enabled(id, enabled, &reason)) {
        tab.last_action_ok = false;
        tab.last_action_line = "✗ " + reason;
        return tab.last_action_line;
    }
    sync_articulation_to_renderer(plugins, plugins.renderer);
    plugins.manager.save_state_atomic(PluginManager::default_state_file());
    const PluginRecord* record = plugins.manager.find(id);
    // Falls back to the id when find returns no record, so the line still says which plugin was
    // meant.
    const std::string name = record ? record->manifest.name : std::string(id);
    tab.last_action_ok = true;
    // Switching off succeeds too, so it gets a neutral "•" and last_action_ok stays true; "✗"
    // marks a refusal.
    tab.last_action_line = std::string(enabled ? "✓ " : "• ") + name + " -> " +
                           std::string(kPluginsTexts(enabled ? PluginsText::Enabled : PluginsText::Disabled, language)) +
                           " (" + std::string(time) + ")";
    return tab.last_action_line;
}

std::string plugins_tab_run_command(StudioPlugins& plugins, PluginsTabState& tab, std::string_view plugin_id,
                                    std::string_view command, std::string_view time) {
    const PluginCommandResult r = plugins.manager.dispatch_command(plugin_id, command, "");
    const std::string t(time);
    tab.last_action_ok = r.ok;
    // The message comes before the timing, so one long enough to fill the 219 bytes pushes the
    // duration and the time off the end. It goes in as an argument, so a percent sign in a
    // plugin's reply is printed as it is.
    tab.last_action_line = format_into(220, "%s %s (%.2fms · %s)", r.ok ? "✓" : "✗", r.message.c_str(), r.elapsed_ms,
                                       t.c_str());
    return tab.last_action_line;
}

}  // namespace quor::editor
