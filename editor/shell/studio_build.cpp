/*
 * Runs a project build from request to report. Starting one writes the edited code tabs to disk,
 * hands the project root to the runner and returns without waiting for the result. A later poll
 * picks up the completion, stores it in the shell, reloads the live game if it applies and
 * announces the outcome. User messages are built in both English and Turkish, with the studio's
 * language choosing the one shown.
 */
#include "editor/shell/studio_build.h"

#include <cstdio>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/studio_log.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "engine/project/football_project_files.h"

namespace quor::editor {

namespace {

enum class BuildText : std::uint8_t { Failed, Reloaded, Succeeded, NoProject, PreBuildSaveError, StartFailed, Building };
// The Turkish letters are UTF-8 bytes written as hex escapes. An escape swallows every hex digit
// after it, so a text where a letter from a to f follows one directly must be split into two
// literals.
constexpr auto kBuildTexts = text_table<BuildText>({
    {BuildText::Failed, "failed", "hatal\xC4\xB1 bitti"},
    {BuildText::Reloaded, "Live game reloaded!", "Canl\xC4\xB1 oyun yenilendi!"},
    {BuildText::Succeeded, "succeeded", "tamamland\xC4\xB1"},
    {BuildText::NoProject, "Open a project first.", "\xC3\x96nce bir proje a\xC3\xA7\xC4\xB1n."},
    {BuildText::PreBuildSaveError, "Pre-build save error: ", "Derleme \xC3\xB6ncesi kay\xC4\xB1t hatas\xC4\xB1: "},
    {BuildText::StartFailed, "Build failed to start: ", "Derleme ba\xC5\x9Flat\xC4\xB1lamad\xC4\xB1: "},
    {BuildText::Building, "Building: ", "Derleniyor: "},
});

/// Toasts the text followed by `tail` (the same in both languages), in both languages.
void toast_build_text(EditorState& state, BuildText text, std::string_view tail) {
    state.services.log.toast_in_both(std::string(kBuildTexts(text, Language::English)).append(tail),
                                     std::string(kBuildTexts(text, Language::Turkish)).append(tail),
                                     is_turkish(state.language));
}

}  // namespace

std::string build_completion_message(const ProjectBuildCompletion& c, Language language, bool live_reloaded) {
    const char* label = project_build_kind_label(c.kind, is_turkish(language));
    // The texts are printed through %s without their length, so each table entry must end in a
    // zero byte.
    const auto t = [language](BuildText key) { return kBuildTexts(key, language).data(); };
    char text[160];
    // The exit code decides first: a failed build reads as failed even if live_reloaded is set.
    // With exit code 0 and 12.34 seconds, the time prints as "12.3s".
    if (c.exit_code != 0)
        std::snprintf(text, sizeof text, "%s %s (exit %d)", label, t(BuildText::Failed), c.exit_code);
    else if (live_reloaded)
        std::snprintf(text, sizeof text, "%s (%.1fs) \xE2\x80\x94 %s", label, c.elapsed_sec, t(BuildText::Reloaded));
    else
        std::snprintf(text, sizeof text, "%s %s (%.1fs)", label, t(BuildText::Succeeded), c.elapsed_sec);
    return text;
}

bool trigger_project_build(EditorState& state, StudioShell& shell, ProjectBuildRunner& runner, ProjectBuildKind kind) {
    if (state.session.project_root.empty()) {
        toast_build_text(state, BuildText::NoProject, "");
        return false;
    }
    // A project with read-only source skips the saving and still builds from what is on disk.
    if (!shell.projects.index.summary.read_only_source) {
        for (OpenCodeTab& tab : shell.code.tabs) {
            if (!tab.modified || tab.read_only) continue;
            std::string error;
            // The first failed write stops everything before the runner is called, so no build
            // runs on half-saved sources. Tabs written before it are already unmarked, and a
            // second try writes only those still modified.
            if (!jov::write_project_file_atomic(state.session.project_root, tab.path, tab.text, false, &error)) {
                toast_build_text(state, BuildText::PreBuildSaveError, error);
                return false;
            }
            tab.modified = false;
        }
        // Saving may have cleared the active tab's modified flag, so the legacy copy of that tab
        // is brought up to date.
        sync_active_tab_to_legacy_fields(shell);
    }
    std::string error;
    if (!runner.start_build(state.session.project_root, kind, &error)) {
        toast_build_text(state, BuildText::StartFailed, error);
        return false;
    }
    // Reached only once the build has started; after a failure the user stays on the current tab.
    state.dock.requested_tool_tab = "project_code";
    // The build's label differs by language too, so toast_build_text, which adds one tail to both
    // texts, does not fit here.
    state.services.log.toast_in_both(
        std::string(kBuildTexts(BuildText::Building, Language::English)) + project_build_kind_label(kind, false),
        std::string(kBuildTexts(BuildText::Building, Language::Turkish)) + project_build_kind_label(kind, true),
        is_turkish(state.language));
    return true;
}

void poll_project_build_completion(EditorState& state, StudioShell& shell, ProjectBuildRunner& runner,
                                   EmbeddedGameViewport* web_view) {
    const std::optional<ProjectBuildCompletion> done = runner.poll_completion();
    // Without a finished build, the last result and the status line stay as they are.
    if (!done) return;
    shell.last_build = *done;
    const bool ok = done->exit_code == 0;
    // The null check must come before is_attached, since web_view may be null. If any condition
    // fails, a successful build is still reported, just without the reload wording.
    const bool reload = ok && done->reload_live_view && state.session.live_view && state.features.live_server.is_running() &&
                        web_view != nullptr && web_view->is_attached();
    if (reload) web_view->reload();
    if (ok) state.services.audio.play_preset(static_cast<SfxPreset>(8), 0.7f);
    // The line and the toast keep the message in both languages and show it in the studio's.
    const std::string en = build_completion_message(*done, Language::English, reload);
    const std::string tr = build_completion_message(*done, Language::Turkish, reload);
    // The check or cross mark goes on the status line only; the toast gets the plain messages.
    const std::string mark = ok ? "\xE2\x9C\x93 " : "\xE2\x9C\x97 ";
    const bool turkish = is_turkish(state.language);
    write_studio_status(shell, ok, mark + (turkish ? tr : en), mark + en, mark + tr);
    state.services.log.toast_in_both(en, tr, turkish);
}

}  // namespace quor::editor
