/*
 * Draws the project side panel and the project hub dialog anew each frame with ImGui and acts on a
 * click in the frame it happens. Both work on the shared state in shell.projects and on the
 * session's project root; while that root is empty the panel offers just the ways to open one.
 * What must outlast a frame is kept as state: show_project_hub keeps the hub up, and a non-empty
 * pending_delete_path keeps the delete confirmation up. A list row or menu entry sets such a value
 * and the matching draw function picks it up, so each way out of a dialog has to reset its value
 * or the dialog opens again. Opening projects and loading templates is handed to guarded calls.
 */
#include "editor/app/project_panel.h"

#include <cstring>
#include <string>

#include "editor/app/coloured_buttons.h"
#include "editor/app/font_text.h"
#include "editor/app/modal_keys.h"
#include "editor/app/studio_dialogs.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/rules/studio_menu_rules.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// How the panel names the platform's file manager and home folder: the Finder and /Users on macOS, a file manager and
// /home elsewhere.
#if defined(__APPLE__)
constexpr std::string_view kFileManagerEn = "Finder", kFileManagerTr = "Finder";
constexpr std::string_view kRevealEn = "Reveal in Finder", kRevealTr = "Finder'da G\xC3\xB6ster";
// This label, the next one and the path hint vary by platform in Turkish alone; their English
// texts are the same everywhere and stand directly in the table below.
constexpr std::string_view kChooseFolderTr = "Klas\xC3\xB6r Se\xC3\xA7 (Finder)...";
constexpr std::string_view kOpenFolderTr = "Proje Klas\xC3\xB6r\xC3\xBC Se\xC3\xA7 (Finder)...";
constexpr std::string_view kPathHintTr = "/Users/.../Marlowind/QuorJOV veya .quorproj yolu...";
#else
constexpr std::string_view kFileManagerEn = "File Manager", kFileManagerTr = "Dosya Y\xC3\xB6neticisi";
constexpr std::string_view kRevealEn = "Show in File Manager", kRevealTr = "Dosya Y\xC3\xB6neticisinde G\xC3\xB6ster";
constexpr std::string_view kChooseFolderTr = "Klas\xC3\xB6r Se\xC3\xA7 (Dosya Y\xC3\xB6neticisi)...";
constexpr std::string_view kOpenFolderTr = "Proje Klas\xC3\xB6r\xC3\xBC Se\xC3\xA7 (Dosya Y\xC3\xB6neticisi)...";
constexpr std::string_view kPathHintTr = "/home/.../Marlowind/QuorJOV veya .quorproj yolu...";
#endif

// Keys of the panel's texts. Each key has one row in kProjectPanelTexts, in the same order, so a
// new key needs its row added at the same place.
enum class ProjectPanelText : std::uint16_t {
    FileManager,
    Cancel,
    BuildTSMenuReload,
    BuildC,
    BuildWASMMatch,
    OpenInCodeTab,
    OpenExternally,
    RevealInFinder,
    DeleteFile,
    RefineSearch,
    NoMatchingFilesInThisLayer,
    ConfirmFileDeletionConfirmFileDeletion,
    ThisProjectFileWillBePermanently,
    DeletePermanently,
    ProjectHub,
    OpenJOV,
    Folder,
    NoProjectWorkspaceOpenClickOpen,
    OpenQuorJOVProject,
    ChooseProjectFolder,
    ReadOnlyReferenceSource,
    Refresh,
    ProjectFileIndexRefreshed,
    File,
    NewFilePathEGScripts,
    CreateOpen,
    Manager,
    QuorGameStudioProjectHubProjectHub,
    LocalGameProjectsQuorJOVWorkspace,
    OpenYourProjectWithSeparatedClient,
    NewGameProject,
    OpenQuorJOVJOV2027,
    OpenProjectFolder,
    OpenQuorprojScene,
    Rescan,
    PathToProjectFolderOrQuorproj,
    OpenPath,
    DiscoveredLocalProjects,
    NoLocalProjectsDiscoveredYetChoose,
    OpenInStudio,
    LaunchQuorJOVApp,
    BuiltIn3DStudioTemplates,
    TipUseBuildTSMenuReload,
    Close,
};

// English first, then Turkish, with non-ASCII letters as UTF-8 byte escapes. A hex escape swallows
// any hex digit after it, so a literal is split when the next letter is a to f, as in "\xB1" "c".
// In the window titles ImGui takes the identity from the part after ###, which is equal in both
// languages; the popup therefore stays the same one when the language changes.
constexpr auto kProjectPanelTexts = text_table<ProjectPanelText>({
    {ProjectPanelText::FileManager, kFileManagerEn, kFileManagerTr},
    {ProjectPanelText::Cancel, "Cancel", "\xC4\xB0ptal"},
    {ProjectPanelText::BuildTSMenuReload, "Build TS Menu & Reload", "TS Men\xC3\xBC Derle & Yenile"},
    {ProjectPanelText::BuildC, "Build C++", "C++ Derle"},
    {ProjectPanelText::BuildWASMMatch, "Build WASM Match", "WASM Ma\xC3\xA7 Derle"},
    {ProjectPanelText::OpenInCodeTab, "Open in Code Tab", "Kod Sekmesinde A\xC3\xA7"},
    {ProjectPanelText::OpenExternally, "Open Externally", "D\xC4\xB1\xC5\x9F Edit\xC3\xB6rde A\xC3\xA7"},
    {ProjectPanelText::RevealInFinder, kRevealEn, kRevealTr},
    {ProjectPanelText::DeleteFile, "Delete File...", "Dosyay\xC4\xB1 Sil..."},
    {ProjectPanelText::RefineSearch, "... refine search", "... aramayla daralt\xC4\xB1n"},
    {ProjectPanelText::NoMatchingFilesInThisLayer, "No matching files in this layer.", "Bu katmanda e\xC5\x9Fle\xC5\x9F" "en dosya yok."},
    {ProjectPanelText::ConfirmFileDeletionConfirmFileDeletion, "Confirm File Deletion###ConfirmFileDeletion", "Dosya Silme Onay\xC4\xB1###ConfirmFileDeletion"},
    {ProjectPanelText::ThisProjectFileWillBePermanently, "This project file will be permanently deleted from disk:", "Bu proje dosyas\xC4\xB1 diskten kal\xC4\xB1" "c\xC4\xB1 olarak silinecek:"},
    {ProjectPanelText::DeletePermanently, "Delete Permanently", "Kal\xC4\xB1" "c\xC4\xB1 Olarak Sil"},
    {ProjectPanelText::ProjectHub, "Project Hub", "Proje Hub"},
    {ProjectPanelText::OpenJOV, "Open JOV", "JOV A\xC3\xA7"},
    {ProjectPanelText::Folder, "Folder...", "Klas\xC3\xB6r..."},
    {ProjectPanelText::NoProjectWorkspaceOpenClickOpen, "No project workspace open. Click 'Open JOV' for QuorJOV or open a folder / .quorproj via " "Project Hub.", "Hen\xC3\xBCz bir proje klas\xC3\xB6r\xC3\xBC a\xC3\xA7\xC4\xB1lmad\xC4\xB1. 'JOV A\xC3\xA7' ile " "QuorJOV projesini y\xC3\xBCkleyebilir veya 'Proje Hub' \xC3\xBCzerinden klas\xC3\xB6r / " ".quorproj se\xC3\xA7" "ebilirsiniz."},
    {ProjectPanelText::OpenQuorJOVProject, "Open QuorJOV Project", "QuorJOV Projesini A\xC3\xA7"},
    {ProjectPanelText::ChooseProjectFolder, "Choose Project Folder...", kChooseFolderTr},
    {ProjectPanelText::ReadOnlyReferenceSource, "Read-Only Reference Source", "Salt-Okunur Kaynak (jov2027)"},
    {ProjectPanelText::Refresh, "Refresh", "Yenile"},
    {ProjectPanelText::ProjectFileIndexRefreshed, "Project file index refreshed", "Proje dosya indeksi yenilendi"},
    {ProjectPanelText::File, "+ File", "+ Dosya"},
    {ProjectPanelText::NewFilePathEGScripts, "New file path (e.g. scripts/hero.ts, shaders/fx.wgsl):", "Yeni dosya yolu (\xC3\xB6rn. scripts/hero.ts, shaders/fx.wgsl):"},
    {ProjectPanelText::CreateOpen, "Create & Open", "Olu\xC5\x9Ftur & A\xC3\xA7"},
    {ProjectPanelText::Manager, "Manager", "Y\xC3\xB6netici"},
    {ProjectPanelText::QuorGameStudioProjectHubProjectHub, "QuorGameStudio \xE2\x80\x94 Project Hub###ProjectHub", "QuorGameStudio \xE2\x80\x94 Proje Y\xC3\xB6neticisi (Project Hub)###ProjectHub"},
    {ProjectPanelText::LocalGameProjectsQuorJOVWorkspace, "Local Game Projects & QuorJOV Workspace", "Yerel Oyun Projeleri & QuorJOV \xC3\x87" "al\xC4\xB1\xC5\x9Fma Alan\xC4\xB1"},
    {ProjectPanelText::OpenYourProjectWithSeparatedClient, "Open your project with separated client/ (Menu TS), engine/ (Match C++/WASM), server/ (Laravel API), " "and labs/ layers.", "client/ (Men\xC3\xBC TS), engine/ (Ma\xC3\xA7 C++/WASM), server/ (Laravel API) ve labs/ " "katmanlar\xC4\xB1 ayr\xC4\xB1lm\xC4\xB1\xC5\x9F projenizi a\xC3\xA7\xC4\xB1n."},
    {ProjectPanelText::NewGameProject, "+ New Game Project...", "+ Yeni Proje Olu\xC5\x9Ftur..."},
    {ProjectPanelText::OpenQuorJOVJOV2027, "Open QuorJOV (JOV 2027)", "QuorJOV (JOV 2027) A\xC3\xA7"},
    {ProjectPanelText::OpenProjectFolder, "Open Project Folder...", kOpenFolderTr},
    {ProjectPanelText::OpenQuorprojScene, "Open .quorproj Scene...", ".quorproj Sahnesi A\xC3\xA7..."},
    {ProjectPanelText::Rescan, "Rescan", "Listeyi Yenile"},
    {ProjectPanelText::PathToProjectFolderOrQuorproj, "Path to project folder or .quorproj...", kPathHintTr},
    {ProjectPanelText::OpenPath, "Open Path", "Yoldan A\xC3\xA7"},
    {ProjectPanelText::DiscoveredLocalProjects, "Discovered Local Projects", "Bulunan Yerel Projeler"},
    {ProjectPanelText::NoLocalProjectsDiscoveredYetChoose, "No local projects discovered yet. Choose a folder above.", "Hen\xC3\xBCz yerel proje bulunamad\xC4\xB1. Yukar\xC4\xB1" "dan klas\xC3\xB6r " "se\xC3\xA7" "ebilirsiniz."},
    {ProjectPanelText::OpenInStudio, "Open in Studio", "St\xC3\xBC" "dyoda A\xC3\xA7"},
    {ProjectPanelText::LaunchQuorJOVApp, "Launch QuorJOV.app", "QuorJOV.app \xC3\x87" "al\xC4\xB1\xC5\x9Ft\xC4\xB1r"},
    {ProjectPanelText::BuiltIn3DStudioTemplates, "Built-in 3D Studio Templates", "Yerle\xC5\x9Fik 3B \xC5\x9E" "ablonlar"},
    {ProjectPanelText::TipUseBuildTSMenuReload, "Tip: Use 'Build TS Menu & Reload' for client/ (TS) and 'Build C++' / 'Build WASM Match' for engine/ (C++).", "\xC4\xB0pucu: client/ (TS) i\xC3\xA7in 'TS Men\xC3\xBC Derle & Yenile', engine/ (C++) i\xC3\xA7in " "'C++ Derle' / 'WASM Ma\xC3\xA7 Derle' kullan\xC4\xB1n."},
    {ProjectPanelText::Close, "Close", "Kapat"},
});

// The pointer goes to ImGui as a C string without a length, so a table text must be a whole
// NUL-terminated literal and not a piece cut from a longer one.
const char* ui_text(const EditorState& s, ProjectPanelText key) { return kProjectPanelTexts(key, s.language).data(); }

ImVec4 vec(const RgbaColour& c) { return ImVec4(c[0], c[1], c[2], c[3]); }

/// A text field over a string of at most `max_bytes`; true in the frame it changes or confirms.
bool project_string_field(const char* label, std::string& text, std::size_t max_bytes, const char* hint,
                  ImGuiInputTextFlags flags = 0) {
    // ImGui edits in place in a fixed buffer. The extra byte and the zero fill keep it terminated
    // even when the text takes up all max_bytes; the copy below relies on the cut text being no
    // longer than max_bytes.
    std::string buffer(max_bytes + 1, '\0');
    const std::string_view cut = detail::utf8_truncate(text, max_bytes);
    std::memcpy(buffer.data(), cut.data(), cut.size());
    const bool result = hint != nullptr ? ImGui::InputTextWithHint(label, hint, buffer.data(), buffer.size(), flags)
                                        : ImGui::InputText(label, buffer.data(), buffer.size(), flags);
    // Written back each frame, not just when the result is true. With EnterReturnsTrue the result
    // stays false while typing, and the letters typed so far would be lost with this frame's
    // buffer. Going through c_str() drops the unused zero bytes at the end.
    text = buffer.c_str();
    return result;
}

/// Keeps the next small button on the current row when it fits there, else starts a new row.
void same_row_if_fits(const char* next_label) {
    // Call this directly after the previous button, because GetItemRectMax speaks of the last item
    // drawn. Example: that item ends at x 200, spacing is 8, the label is 60 wide and the padding
    // 4, so the next button would end at 200 + 8 + 68 = 276. With a content edge of 280 it joins
    // the row; with 270 no SameLine is called and ImGui starts a new row by itself.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = ImGui::CalcTextSize(next_label, nullptr, true).x + style.FramePadding.x * 2.0f;
    const float right = ImGui::GetItemRectMax().x + style.ItemSpacing.x + width;
    if (right <= ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x) ImGui::SameLine();
}

void open_folder_dialog(EditorState& s, StudioShell& shell) {
    open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::ProjectFolder);
}

// Refreshes the discovered projects before the flag is set, so the hub does not start with an old
// list. The popup itself is opened by draw_project_hub_modal once it sees the flag, which keeps
// OpenPopup and BeginPopupModal in the same ImGui ID scope.
void open_hub(EditorState& s, StudioShell& shell) {
    refresh_discovered_projects(shell);
    s.modals.show_project_hub = true;
}

// Draws the one build row that suits the project, the running state and the chosen layer;
// project_build_row makes the choice and the switch lays it out. With ProjectBuildRow::None
// nothing is drawn.
void draw_build_row(EditorState& s, StudioShell& shell, const StudioMenuServices& services) {
    const jov::StudioProjectSummary& summary = shell.projects.index.summary;
    // The build runner is optional: without one nothing counts as running. The Running case below
    // uses the pointer unchecked, so project_build_row may answer Running only when this flag is
    // true.
    const bool running = services.build_runner != nullptr && services.build_runner->running.load();
    const ProjectBuildRow row = project_build_row(summary, running, shell.projects.workspace.layer_filter);
    // Without a runner the build buttons are still drawn, but a click on them does nothing.
    const auto build = [&](ProjectBuildKind kind) {
        if (services.build_runner != nullptr) trigger_project_build(s, shell, *services.build_runner, kind);
    };
    switch (row) {
        case ProjectBuildRow::None: return;
        case ProjectBuildRow::Running:
            // The kind is loaded from the runner again in each frame, so the label follows the
            // build that is active now. Cancel takes the place of the build buttons, and this row
            // therefore offers no second build meanwhile.
            ImGui::TextColored(ImVec4(1.0f, 0.84f, 0.28f, 1.0f), "%s...",
                               project_build_kind_label(services.build_runner->active_kind.load(), is_turkish(s.language)));
            ImGui::SameLine();
            if (coloured_small_button(ui_text(s, ProjectPanelText::Cancel), ImVec4(0.68f, 0.18f, 0.18f, 1.0f)))
                services.build_runner->cancel();
            break;
        case ProjectBuildRow::MenuBuild:
            if (coloured_button(ui_text(s, ProjectPanelText::BuildTSMenuReload), ImVec4(0.1f, 0.52f, 0.72f, 1.0f)))
                build(ProjectBuildKind::TsMenuVite);
            break;
        case ProjectBuildRow::CppBuilds:
            if (coloured_button(ui_text(s, ProjectPanelText::BuildC), ImVec4(0.74f, 0.34f, 0.14f, 1.0f)))
                build(ProjectBuildKind::NativeCmake);
            ImGui::SameLine();
            if (coloured_button(ui_text(s, ProjectPanelText::BuildWASMMatch), ImVec4(0.64f, 0.24f, 0.48f, 1.0f)))
                build(ProjectBuildKind::WasmMatchEngine);
            break;
        case ProjectBuildRow::Sync:
            // The push writes the football workspace; the pull takes it back into the groups and the labs, and a
            // refused file's reason goes to the status line.
            const bool push = ImGui::Button("Sync ->");
            // The click is kept in a local so that the button is noted right after it is drawn and
            // before its action runs. The other noted buttons in this file follow the same order.
            note_studio_item("sync:push");
            if (push) sync_push_jov_workspace(s);
            ImGui::SameLine();
            const bool pull = ImGui::Button("<- Sync");
            note_studio_item("sync:pull");
            // The && keeps the pull from running in frames without a click. The problem texts are
            // read from s.features after the call has returned false, so they belong to this
            // attempt.
            if (pull && !sync_pull_jov_workspace(s, shell.renderer, false)) {
                const FootballFeatures& f = s.features;
                lab::set_studio_status(shell, lab::LabStatus{false, f.workspace_pull_problem, f.workspace_pull_problem_en,
                                                             f.workspace_pull_problem_tr});
            }
            if (summary.has_quorjov_app) {
                ImGui::SameLine();
                if (ImGui::Button("App")) launch_quorjov_app_safely(s);
            }
            break;
    }
}

// Draws the files that pass the layer, category and search filters in a scrolling child that takes
// the rest of the panel. A row selects its file, and its context menu opens, reveals or marks it
// for deletion.
void draw_file_list(EditorState& s, StudioShell& shell) {
    ProjectWorkspaceState& ws = shell.projects.workspace;
    const bool read_only = shell.projects.index.summary.read_only_source;
    const fs::path folder = project_folder_of(s.session.project_root);
    // ImGui wants EndChild even when BeginChild returns false, unlike popups and tables, so the
    // early return calls it too.
    if (!ImGui::BeginChild("##ProjFileTree", ImVec2(0, 0), true)) {
        ImGui::EndChild();
        return;
    }
    // The listing is worked out anew each frame, so a changed filter shows at once. Its rows are
    // positions in index.files and hold only as long as that list keeps its order.
    const ProjectFileListing listing = list_project_files(shell.projects.index, ws.layer_filter, ws.category_filter, ws.search_text);
    for (const std::size_t i : listing.rows) {
        // A copy, so the path and category stay usable for the tooltip and the menu after a click
        // has handed the shell to select_project_file.
        const jov::ProjectFileEntry entry = shell.projects.index.files[i];
        const bool selected = entry.rel_path == shell.code.legacy.path;
        ImGui::PushStyleColor(ImGuiCol_Text, selected ? ImVec4(1, 1, 1, 1) : vec(project_category_colour(static_cast<int>(entry.category))));
        // The relative path serves as the ID scope of the row. Without it the context popups,
        // which share the name ##ProjFileCtx, would be one and the same popup for the whole list.
        ImGui::PushID(entry.rel_path.c_str());
        const bool clicked = ImGui::Selectable(entry.rel_path.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick);
        note_studio_item("row:" + entry.rel_path);
        // Popped straight after the row, so the category colour does not reach the tooltip and the
        // context menu.
        ImGui::PopStyleColor();
        if (clicked) {
            select_project_file(s, shell, entry.rel_path);
            // A double click arrives as two clicks: the first selects the page and asks for the
            // code tab, the second selects it again and goes to the live game. Just the file name
            // is passed on, so pages/menu.html becomes menu.html.
            if (entry.category == jov::ProjectFileCategory::Html && ImGui::IsMouseDoubleClicked(0)) {
                // The live game shows the page (started for the project when it is not running yet).
                navigate_embedded_live_game(s, fs::path(entry.rel_path).filename().string());
            } else {
                s.dock.requested_tool_tab = "project_code";
            }
        }
        // IsItemHovered and BeginPopupContextItem both ask about the last item drawn, so no other
        // widget may come between the row and these two calls. The text goes through "%s" because
        // a file name may contain a percent sign.
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", project_file_tooltip(entry, s.language).c_str());
        if (ImGui::BeginPopupContextItem("##ProjFileCtx")) {
            if (ImGui::MenuItem(ui_text(s, ProjectPanelText::OpenInCodeTab))) {
                select_project_file(s, shell, entry.rel_path);
                s.dock.requested_tool_tab = "project_code";
            }
            if (ImGui::MenuItem(ui_text(s, ProjectPanelText::OpenExternally))) {
                std::error_code ec;
                const fs::path file = folder / entry.rel_path;
                // The error_code overload reports a failure as false instead of throwing. If the
                // file has gone from disk since the index was made, the menu entry does nothing.
                if (fs::exists(file, ec)) spawn_detached({std::string(kDesktopOpener), file.string()});
            }
            if (ImGui::MenuItem(ui_text(s, ProjectPanelText::RevealInFinder)))
                reveal_in_file_manager_safely(folder / entry.rel_path);
            // A read-only source gets no delete entry; the panel leaves out its new-file button
            // for the same flag.
            if (!read_only) {
                ImGui::Separator();
                // Nothing is erased here. The path is just remembered, and
                // draw_delete_confirmation asks about it outside this row's ID scope and popup.
                if (ImGui::MenuItem(ui_text(s, ProjectPanelText::DeleteFile))) ws.pending_delete_path = entry.rel_path;
            }
            ImGui::EndPopup();
        }
        ImGui::PopID();
    }
    if (listing.refine) ImGui::TextDisabled("%s", ui_text(s, ProjectPanelText::RefineSearch));
    if (listing.empty)
        ImGui::TextDisabled("%s", ui_text(s, ProjectPanelText::NoMatchingFilesInThisLayer));
    ImGui::EndChild();
}

// Asks before a file is erased, as long as pending_delete_path names one. Escape, the delete
// button and Cancel each clear the path as well as close the popup; closing alone would bring the
// question back in the next frame.
void draw_delete_confirmation(EditorState& s, StudioShell& shell) {
    ProjectWorkspaceState& ws = shell.projects.workspace;
    const char* title = ui_text(s, ProjectPanelText::ConfirmFileDeletionConfirmFileDeletion);
    if (ws.pending_delete_path.empty()) return;
    // Opened once, not each frame, since the path stays set for as long as the question is on
    // screen.
    if (!ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
    if (ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // CloseCurrentPopup does not leave the function: the rest of the body is still drawn in
        // this frame and EndPopup is still reached, which ImGui requires after a successful
        // BeginPopupModal.
        if (take_modal_escape(s.modals)) {
            ws.pending_delete_path.clear();
            ImGui::CloseCurrentPopup();
        }
        ImGui::TextWrapped("%s\n%s",
                           ui_text(s, ProjectPanelText::ThisProjectFileWillBePermanently),
                           ws.pending_delete_path.c_str());
        ImGui::Separator();
        const bool erase = coloured_button(ui_text(s, ProjectPanelText::DeletePermanently),
                                           ImVec4(0.72f, 0.2f, 0.2f, 1.0f), ImVec2(160, 0));
        note_studio_item("delete:confirm");
        if (erase) {
            const std::string path = std::move(ws.pending_delete_path);
            // A moved-from string has no guaranteed content, so it is emptied explicitly. This
            // happens before the delete call, so the question does not return even when the file
            // could not be deleted.
            ws.pending_delete_path.clear();
            delete_project_file_and_close_tab(s, shell, path);
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        const bool keep = ImGui::Button(ui_text(s, ProjectPanelText::Cancel), ImVec2(90, 0));
        note_studio_item("delete:cancel");
        if (keep) {
            ws.pending_delete_path.clear();
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
}

}  // namespace

// Draws the panel from top to bottom: opening buttons, project head line, layers, build row,
// tools, filters and file list. Controls that change a filter come before the parts that read it,
// so a click takes effect in the same frame.
void draw_project_workspace_panel(EditorState& s, StudioShell& shell, const StudioMenuServices& services) {
    ProjectWorkspaceState& ws = shell.projects.workspace;
    if (coloured_small_button(ui_text(s, ProjectPanelText::ProjectHub), ImVec4(0.12f, 0.44f, 0.66f, 1.0f))) open_hub(s, shell);
    ImGui::SameLine();
    const bool open_jov = coloured_small_button(ui_text(s, ProjectPanelText::OpenJOV), ImVec4(0.1f, 0.56f, 0.36f, 1.0f));
    note_studio_item("project:open-jov");
    // The result is not needed here, while the hub uses the same call's result to decide whether
    // it closes.
    if (open_jov) open_quorjov_guarded(s, shell);
    ImGui::SameLine();
    if (ImGui::SmallButton(ui_text(s, ProjectPanelText::Folder))) open_folder_dialog(s, shell);
    ImGui::Separator();

    // Everything below needs an open project. The opening buttons above have already run, so a
    // root set by one of them in this frame is seen here.
    if (s.session.project_root.empty()) {
        ImGui::TextWrapped("%s", ui_text(s, ProjectPanelText::NoProjectWorkspaceOpenClickOpen));
        if (ImGui::Button(ui_text(s, ProjectPanelText::OpenQuorJOVProject), ImVec2(-1, 0))) open_quorjov_guarded(s, shell);
        if (ImGui::Button(ui_text(s, ProjectPanelText::ChooseProjectFolder), ImVec2(-1, 0)))
            open_folder_dialog(s, shell);
        return;
    }
    const jov::StudioProjectSummary& summary = shell.projects.index.summary;
    const bool football = summary.kind == jov::StudioProjectKind::QuorJovGame;
    ImGui::TextColored(football ? ImVec4(0.26f, 0.96f, 0.72f, 1.0f) : ImVec4(0.34f, 0.82f, 1.0f, 1.0f), "%s %s",
                       summary.name.c_str(), summary.version.c_str());
    if (summary.read_only_source)
        ImGui::TextColored(ImVec4(1.0f, 0.62f, 0.24f, 1.0f), "%s",
                           ui_text(s, ProjectPanelText::ReadOnlyReferenceSource));

    // The first layer button must not ask for a shared row, or it could land beside the project
    // name or the read-only note above.
    bool first = true;
    for (const ProjectLayerButton& b : project_layer_buttons(summary, s.language)) {
        if (!first) same_row_if_fits(b.label.c_str());
        first = false;
        // Taken before the click is handled. The button may change layer_filter, and testing the
        // filter again for the pop would then leave the style push and pop unbalanced.
        const bool active = ws.layer_filter == b.layer;
        if (active) ImGui::PushStyleColor(ImGuiCol_Button, vec(b.highlight));
        if (ImGui::SmallButton(b.label.c_str())) {
            ws.layer_filter = b.layer;
            // The category choices depend on the layer, so one picked for the old layer could
            // filter the new one by something its combo box does not offer.
            ws.category_filter = -1;
        }
        if (active) ImGui::PopStyleColor();
    }
    draw_build_row(s, shell, services);

    if (ImGui::SmallButton(ui_text(s, ProjectPanelText::Refresh))) {
        // The index is assigned in place, so the summary reference above now shows the new scan
        // and the read-only test below uses it. The football flag was copied earlier and follows
        // in the next frame.
        shell.projects.index = jov::inspect_project_directory(s.session.project_root, 3000);
        // The root is taken over from the scan's summary, so the session and the index name the
        // same folder.
        s.session.project_root = shell.projects.index.summary.root_path;
        s.toast(ui_text(s, ProjectPanelText::ProjectFileIndexRefreshed));
    }
    if (!summary.read_only_source) {
        same_row_if_fits(ui_text(s, ProjectPanelText::File));
        if (ImGui::SmallButton(ui_text(s, ProjectPanelText::File))) ImGui::OpenPopup("##ProjNewFilePopup");
        if (ImGui::BeginPopup("##ProjNewFilePopup")) {
            ImGui::TextUnformatted(ui_text(s, ProjectPanelText::NewFilePathEGScripts));
            ImGui::SetNextItemWidth(260.0f);
            // Here the field returns true on Enter alone, not on each typed letter, so a
            // half-written path never creates a file.
            const bool entered = project_string_field("##ProjNewFilePath", ws.new_file_path, kProjectNewFileMaxBytes, nullptr,
                                              ImGuiInputTextFlags_EnterReturnsTrue);
            // The button stands first in the condition because || skips its right side: the other
            // way round, it would not be drawn in the frame where Enter is pressed. The popup
            // closes whether or not the file could be created.
            if (ImGui::SmallButton(ui_text(s, ProjectPanelText::CreateOpen)) || entered) {
                create_and_open_project_file(s, shell, ws.new_file_path);
                ImGui::CloseCurrentPopup();
            }
            ImGui::EndPopup();
        }
    }
    same_row_if_fits(ui_text(s, ProjectPanelText::FileManager));
    if (ImGui::SmallButton(ui_text(s, ProjectPanelText::FileManager)))
        reveal_in_file_manager_safely(project_folder_of(s.session.project_root));
    if (football) {
        same_row_if_fits(ui_text(s, ProjectPanelText::Manager));
        if (ImGui::SmallButton(ui_text(s, ProjectPanelText::Manager))) {
            s.dock.workspace_mode = 1;
            s.dock.requested_tool_tab = "jov_game_manager";
        }
        same_row_if_fits("JOV Lab");
        if (ImGui::SmallButton("JOV Lab")) {
            s.dock.workspace_mode = 1;
            s.dock.requested_tool_tab = "jov_modular_lab";
        }
    }
    ImGui::Separator();

    const std::string hint(project_search_hint(ws.layer_filter, s.language));
    ImGui::SetNextItemWidth(-1.0f);
    // The result is ignored, because the file list reads search_text again later in this frame.
    project_string_field("##ProjSearch", ws.search_text, kProjectSearchMaxBytes, hint.c_str());
    note_studio_item("project:search");
    const auto choices = project_category_choices(ws.layer_filter, s.language);
    if (!choices.empty()) {
        // The identifier, the preview and the labels are copied into strings of their own, which
        // gives ImGui terminated text that lives through the call.
        const std::string combo_id(project_category_combo_id(ws.layer_filter));
        // Used as an index without a further check, so it must be below choices.size(); the test
        // for empty choices above makes that possible.
        const std::size_t shown = project_category_choice_index(choices, ws.category_filter);
        const std::string preview(choices[shown].label);
        ImGui::SetNextItemWidth(-1.0f);
        if (ImGui::BeginCombo(combo_id.c_str(), preview.c_str())) {
            for (std::size_t i = 0; i < choices.size(); ++i) {
                const std::string label(choices[i].label);
                if (ImGui::Selectable(label.c_str(), i == shown)) ws.category_filter = choices[i].category;
            }
            ImGui::EndCombo();
        }
    }
    draw_file_list(s, shell);
    // Comes after the list, so a file marked in its menu is asked about in the same frame, and at
    // panel level, so the popup does not belong to the list's child window.
    draw_delete_confirmation(s, shell);
}

// Draws the hub while show_project_hub is set. The flag decides and the ImGui popup follows it:
// the popup is opened when the flag is found set, and each way of closing has to clear the flag.
void draw_project_hub_modal(EditorState& s, StudioShell& shell, const StudioMenuServices&) {
    if (!s.modals.show_project_hub) return;
    ProjectWorkspaceState& ws = shell.projects.workspace;
    const char* title = ui_text(s, ProjectPanelText::QuorGameStudioProjectHubProjectHub);
    // Place and size are set just in the frame that opens the popup, so the user can move and
    // resize it afterwards. The 0.5 pivot puts the middle of the window on the middle of the
    // viewport: a size of 800 by 600 in a viewport of 1600 by 1000 starts at 400, 200 from its
    // corner.
    if (!ImGui::IsPopupOpen(title)) {
        ImGui::OpenPopup(title);
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        const auto size = hub_modal_size(vp->Size.x, vp->Size.y);
        ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        ImGui::SetNextWindowSize(ImVec2(size[0], size[1]), ImGuiCond_Always);
    }
    bool open = true;
    // A click on the title bar's close button sets open to false and makes this call return false,
    // so the flag has to be cleared on this path. EndPopup must not be called here, as ImGui wants
    // it only after true.
    if (!ImGui::BeginPopupModal(title, &open)) {
        if (!open) s.modals.show_project_hub = false;
        return;
    }
    // Both steps are needed: with the flag left set the popup would open again in the next frame.
    // It works only between BeginPopupModal and EndPopup, and the rest of the body is still drawn
    // after it.
    const auto leave = [&]() {
        s.modals.show_project_hub = false;
        ImGui::CloseCurrentPopup();
    };
    if (take_modal_escape(s.modals)) leave();
    // The hub stays up only when opening failed, so another path can be tried; any other result
    // closes it.
    const auto open_path = [&](const std::string& path, bool football) {
        if (open_workspace_guarded(s, shell, path, football) != WorkspaceOpenResult::Failed) leave();
    };
    ImGui::TextColored(ImVec4(0.24f, 0.88f, 1.0f, 1.0f), "%s",
                       ui_text(s, ProjectPanelText::LocalGameProjectsQuorJOVWorkspace));
    ImGui::TextDisabled("%s", ui_text(s, ProjectPanelText::OpenYourProjectWithSeparatedClient));
    ImGui::Separator();
    if (coloured_button(ui_text(s, ProjectPanelText::NewGameProject), ImVec4(0.14f, 0.48f, 0.76f, 1.0f))) {
        leave();
        request_guarded_action(s, shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
    }
    same_line_if_fits(ui_text(s, ProjectPanelText::OpenQuorJOVJOV2027));
    if (coloured_button(ui_text(s, ProjectPanelText::OpenQuorJOVJOV2027), ImVec4(0.1f, 0.56f, 0.36f, 1.0f))) {
        if (open_quorjov_guarded(s, shell) != WorkspaceOpenResult::Failed) leave();
    }
    same_line_if_fits(ui_text(s, ProjectPanelText::OpenProjectFolder));
    if (ImGui::Button(ui_text(s, ProjectPanelText::OpenProjectFolder))) {
        // The hub closes as soon as the folder dialog has been requested and does not wait for a
        // choice. The scene button below does the same.
        open_folder_dialog(s, shell);
        leave();
    }
    same_line_if_fits(ui_text(s, ProjectPanelText::OpenQuorprojScene));
    if (ImGui::Button(ui_text(s, ProjectPanelText::OpenQuorprojScene))) {
        open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::SceneFile);
        leave();
    }
    same_line_if_fits(ui_text(s, ProjectPanelText::Rescan));
    const bool rescan = ImGui::Button(ui_text(s, ProjectPanelText::Rescan));
    note_studio_item("hub:rescan");
    // Runs before the table is drawn and leaves the hub open, so the list below can show the new
    // result in this frame.
    if (rescan) refresh_discovered_projects(shell);

    // Leaves 120 points for the 110 wide button and the gap. In 600 points the field takes 480,
    // and with a spacing of 8 the button runs from 488 to 598.
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - 120.0f);
    project_string_field("##CustomProjPath", ws.hub_path, kHubPathMaxBytes,
                 ui_text(s, ProjectPanelText::PathToProjectFolderOrQuorproj));
    note_studio_item("hub:path");
    ImGui::SameLine();
    const bool open_typed = ImGui::Button(ui_text(s, ProjectPanelText::OpenPath), ImVec2(110, 0));
    note_studio_item("hub:openpath");
    // An empty field makes the button do nothing. A typed path is always opened with football set
    // to true, while a row of the list passes its own flag.
    if (open_typed && !ws.hub_path.empty()) open_path(ws.hub_path, true);
    ImGui::Separator();

    // The lists leave 38 points below them, and the row of the Close button stays in view under the table.
    const float list_height = -(38.0f + ImGui::GetFrameHeightWithSpacing() + ImGui::GetStyle().CellPadding.y * 2.0f);
    if (ImGui::BeginTable("##HubCols", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_BordersOuter)) {
        ImGui::TableNextColumn();
        ImGui::TextColored(ImVec4(0.3f, 0.96f, 0.72f, 1.0f), "%s (%zu)",
                           ui_text(s, ProjectPanelText::DiscoveredLocalProjects), ws.discovered.size());
        // A negative child height counts from the bottom of the space left. With a frame row of 23
        // and a cell padding of 2 it is -(38 + 23 + 4) = -65, so the list ends 65 points above the
        // bottom. The template list uses the same value, which keeps both columns equally high.
        if (ImGui::BeginChild("##DiscoveredList", ImVec2(0, list_height))) {
            if (ws.discovered.empty()) {
                // The disabled colour is pushed by hand because TextDisabled does not wrap, and
                // this sentence can be wider than the column.
                ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
                ImGui::TextWrapped("%s", ui_text(s, ProjectPanelText::NoLocalProjectsDiscoveredYetChoose));
                ImGui::PopStyleColor();
            }
            // Built once before the loop, so opening a project from one row does not change the
            // rows still to be drawn in this frame.
            const auto rows = hub_project_rows(ws.discovered, s.session.project_root.string(), s.language);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const HubProjectRow& row = rows[i];
                // The buttons carry the same labels in each row, so the row number keeps their
                // ImGui IDs apart, even for two projects with the same title.
                ImGui::PushID(static_cast<int>(i));
                ImGui::TextColored(vec(row.colour), "%s", row.title.c_str());
                ImGui::TextDisabled("%s", row.root.c_str());
                ImGui::TextDisabled("%s", row.counts.c_str());
                const bool open_row = ImGui::SmallButton(ui_text(s, ProjectPanelText::OpenInStudio));
                note_studio_item("hub:open:" + std::to_string(i));
                if (open_row) open_path(row.root, row.football);
                if (row.can_launch_app) {
                    ImGui::SameLine();
                    if (ImGui::SmallButton(ui_text(s, ProjectPanelText::LaunchQuorJOVApp)))
                        launch_quorjov_app_safely(s);
                }
                ImGui::SameLine();
                if (ImGui::SmallButton(ui_text(s, ProjectPanelText::FileManager))) reveal_in_file_manager_safely(row.root);
                ImGui::Separator();
                ImGui::PopID();
            }
        }
        ImGui::EndChild();
        ImGui::TableNextColumn();
        ImGui::TextColored(ImVec4(0.98f, 0.78f, 0.34f, 1.0f), "%s", ui_text(s, ProjectPanelText::BuiltIn3DStudioTemplates));
        if (ImGui::BeginChild("##TemplateList", ImVec2(0, list_height))) {
            // Each number below the count is cast to ProjectTemplate, so the enum values have to
            // run from 0 without a gap.
            for (std::uint8_t t = 0; t < kProjectTemplateCount; ++t) {
                const std::string label = drawable_text(template_label(static_cast<ProjectTemplate>(t), is_turkish(s.language)));
                ImGui::PushID(t);
                if (ImGui::Selectable(label.c_str(), s.document.current_template == t)) {
                    // A template replaces the scene: it goes through the unsaved-changes guard.
                    request_guarded_action(s, shell, PendingDirtyAction::LoadTemplate, {}, static_cast<ProjectTemplate>(t));
                    // Tests the template's position, so inserting another one before it in the
                    // enum would move this tab request to a different template. The tab is
                    // requested right away, whatever the guard decides about the load.
                    if (t == 2) s.dock.requested_tool_tab = "jov_modular_lab";
                    leave();
                }
                ImGui::PopID();
            }
        }
        ImGui::EndChild();
        ImGui::TextWrapped("%s", ui_text(s, ProjectPanelText::TipUseBuildTSMenuReload));
        ImGui::EndTable();
    }
    const bool close = ImGui::Button(ui_text(s, ProjectPanelText::Close), ImVec2(110, 0));
    note_studio_item("hub:close");
    if (close) leave();
    // Reached after leave() as well, since closing only marks the popup and the open call still
    // has to be matched.
    ImGui::EndPopup();
    if (!open) s.modals.show_project_hub = false;
}

}  // namespace quor::editor
