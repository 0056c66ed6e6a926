/*
 * Builds the strings, rows and button lists of the toolbar from the state passed in and keeps
 * nothing between calls. Texts in two languages come from one constant table keyed by ToolbarText,
 * which the template label, play controls, save label and toolbar_texts look up by language. The
 * snap label and the capture toast are put together in English only. The scene rows work on paths
 * alone, apart from one disk query about the project root.
 */
#include "editor/rules/toolbar_rules.h"

#include <cstdio>

#include "editor/document/studio_document.h"
#include "editor/services/studio_folders.h"

namespace quor::editor {

std::string scene_switcher_preview(const StudioDocument& document, const std::filesystem::path& scene_path) {
    // filename() keeps the extension, while the document's own scene name is used as it stands.
    std::string text = scene_path.empty() ? document.scene.name : scene_path.filename().string();
    if (unsaved(document)) text += " *";
    return text;
}

std::vector<ProjectSceneRow> project_scene_rows(const std::filesystem::path& project_root,
                                                const std::vector<std::string>& project_scenes,
                                                const std::filesystem::path& scene_path) {
    std::vector<ProjectSceneRow> rows;
    if (project_scenes.empty() || project_root.empty()) return rows;
    std::error_code ec;
    // The error_code overload does not throw. A root that is missing or can't be queried gives
    // false and is then taken as the folder itself.
    const std::filesystem::path folder =
        std::filesystem::is_regular_file(project_root, ec) ? project_root.parent_path() : project_root;
    rows.reserve(project_scenes.size());
    for (const std::string& rel : project_scenes) {
        ProjectSceneRow row;
        row.label = rel;
        // operator/ keeps an absolute rel as it is and drops the folder in front of it.
        row.file = folder / rel;
        // Comparing file names lets scene_path and the project root be written differently, one
        // relative and one absolute for example. Rows from different folders that share a file
        // name are marked together.
        row.marked = !scene_path.empty() && scene_path.filename() == row.file.filename();
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

enum class ToolbarText : std::uint8_t {
    TemplateRow, Play, Resume, Pause, Step, Stop, Save, SaveModified, CreateScene, OpenScene, SnapTooltip,
    StepTooltip, NewProject, OpenFootball, WorkspaceStudio, WorkspaceFootball, WorkspaceAll
};
// Each row holds the key, the English text and the Turkish text, as UTF-8 bytes. Some literals are
// split because a hex escape swallows every hex digit after it: the "a" of "ablon" would otherwise
// join \x9E.
constexpr auto kToolbarTexts = text_table<ToolbarText>({
    {ToolbarText::TemplateRow, "Template: ", "\xC5\x9E" "ablon: "},
    {ToolbarText::Play, "\xE2\x96\xB6 Play", "\xE2\x96\xB6 Oynat"},
    {ToolbarText::Resume, "\xE2\x96\xB6 Resume", "\xE2\x96\xB6 Devam"},
    {ToolbarText::Pause, "\xE2\x9D\x9A\xE2\x9D\x9A Pause", "\xE2\x9D\x9A\xE2\x9D\x9A Duraklat"},
    {ToolbarText::Step, "\xE2\x8F\xAD Step", "\xE2\x8F\xAD +1 Kare"},
    {ToolbarText::Stop, "\xE2\x96\xA0 Stop", "\xE2\x96\xA0 Durdur"},
    {ToolbarText::Save, "Save", "Kaydet"},
    {ToolbarText::SaveModified, "Save*", "Kaydet*"},
    {ToolbarText::CreateScene, "+ Create New Scene...", "+ Yeni Sahne Olu\xC5\x9Ftur..."},
    {ToolbarText::OpenScene, "Open Scene File...", "Sahne A\xC3\xA7 (.quorscene)..."},
    {ToolbarText::SnapTooltip, "LMB: Toggle Snap (G) \xC2\xB7 RMB: Step (0.5 / 1 / 2m)",
     "Sol t\xC4\xB1k: Snap a\xC3\xA7/kapa (G) \xC2\xB7 Sa\xC4\x9F t\xC4\xB1k: Ad\xC4\xB1m (0.5 / 1 / 2m)"},
    {ToolbarText::StepTooltip, "Pause and advance exactly 1 physics/animation frame (16.7ms, F10)",
     "Duraklat\xC4\xB1p tam 1 fizik/animasyon karesi (16.7ms) ilerlet (F10)"},
    {ToolbarText::NewProject, "+ New Project", "+ Yeni Proje"},
    {ToolbarText::OpenFootball, "Open JOV", "JOV A\xC3\xA7"},
    {ToolbarText::WorkspaceStudio, "Studio Clean", "St\xC3\xBC" "dyo (Sade)"},
    {ToolbarText::WorkspaceFootball, "JOV 2027", "JOV 2027"},
    {ToolbarText::WorkspaceAll, "All Tools", "T\xC3\xBCm Ara\xC3\xA7lar"},
});

}  // namespace

std::string template_row_label(ProjectTemplate tpl, Language language) {
    return std::string(kToolbarTexts(ToolbarText::TemplateRow, language)) +
           std::string(template_label(tpl, is_turkish(language)));
}

bool template_row_marked(const std::filesystem::path& scene_path, std::uint8_t current_template, ProjectTemplate tpl) {
    // An open scene file unmarks every template row, whatever current_template still holds.
    return scene_path.empty() && current_template == static_cast<std::uint8_t>(tpl);
}

float next_snap_step(float step) {
    // The limits lie between the steps 0.5, 1 and 2, so a slightly inexact float still moves on
    // correctly: 0.5 gives 1, 1 gives 2 and 2 wraps to 0.5.
    if (step < 0.75f) return 1.0f;
    if (step < 1.5f) return 2.0f;
    return 0.5f;
}

std::string snap_button_label(bool enabled, float step) {
    if (!enabled) return "Snap OFF";
    char buffer[32];
    // snprintf cuts the text to the buffer and always ends it with a null; a step of 0.5 gives
    // "Snap 0.5m".
    std::snprintf(buffer, sizeof buffer, "Snap %.1fm", static_cast<double>(step));
    return buffer;
}

std::vector<PlayControl> play_controls(std::uint8_t play_state, Language language) {
    const auto t = [language](ToolbarText key) { return std::string(kToolbarTexts(key, language)); };
    if (play_state == 0) return {{t(ToolbarText::Play), PlayControlAction::EnterPlay}};
    std::vector<PlayControl> out;
    // Pause and Resume share one toggle action, so only the label depends on the state. Any state
    // other than 0 and 2 is labelled Pause.
    out.push_back({t(play_state == 2 ? ToolbarText::Resume : ToolbarText::Pause), PlayControlAction::TogglePause});
    out.push_back({t(ToolbarText::Step), PlayControlAction::StepFrame});
    out.push_back({t(ToolbarText::Stop), PlayControlAction::StopPlay});
    return out;
}

std::string_view save_button_label(bool dirty, Language language) {
    return kToolbarTexts(dirty ? ToolbarText::SaveModified : ToolbarText::Save, language);
}

std::filesystem::path capture_folder() { return default_projects_dir() / "Captures"; }

// The name depends on the ticks alone, so equal ticks give equal names: 1234 becomes
// capture_1234.png.
std::string capture_file_name(std::uint64_t ticks_ms) { return "capture_" + std::to_string(ticks_ms) + ".png"; }

std::string capture_toast(bool ok, std::uint32_t width, std::uint32_t height, std::string_view file_name,
                          std::string_view error) {
    // A failure ignores the size and file name; a success ignores the error text.
    if (!ok) return "PNG error: " + std::string(error);
    return "PNG saved (" + std::to_string(width) + "x" + std::to_string(height) + "): " + std::string(file_name);
}

ToolbarTexts toolbar_texts(Language language) {
    const auto t = kToolbarTexts.in(language);
    // The values fill ToolbarTexts by position. Nearly all are plain string views, so a swapped
    // pair would still compile; keep this list in the order of the struct's members.
    return {t(ToolbarText::CreateScene),
            t(ToolbarText::OpenScene),
            t(ToolbarText::SnapTooltip),
            t(ToolbarText::StepTooltip),
            t(ToolbarText::NewProject),
            t(ToolbarText::OpenFootball),
            {t(ToolbarText::WorkspaceStudio), t(ToolbarText::WorkspaceFootball), t(ToolbarText::WorkspaceAll)}};
}

}  // namespace quor::editor
