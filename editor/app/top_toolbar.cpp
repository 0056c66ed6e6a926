/*
 * Draws a 40-pixel strip below the main menu bar and turns clicks into changes of the editor
 * state, guarded actions, native dialogs or a viewport capture. The widgets form one row, from the
 * scene switcher to the PNG button, joined by SameLine calls that the helpers partly leave to
 * their caller. Widgets are noted in the shared toolbar item list, which is emptied before the
 * first one is drawn. Picking a scene or template, or starting a new project, goes through
 * request_guarded_action instead of loading directly.
 */
#include "editor/app/top_toolbar.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/app/font_text.h"
#include "editor/app/panel_items.h"
#include "editor/app/studio_dialogs.h"
#include "editor/editor_state.h"
#include "editor/field_edits.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "editor/rules/toolbar_rules.h"
#include "engine/render/render_device.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"

namespace quor::editor {
namespace {

constexpr ImVec4 kActiveToolColour{0.16f, 0.52f, 0.8f, 1.0f};
constexpr ImVec4 kLocalSpaceColour{0.58f, 0.34f, 0.78f, 1.0f};
constexpr ImVec4 kSnapOnColour{0.16f, 0.48f, 0.42f, 1.0f};
constexpr ImVec4 kPlayColour{0.1f, 0.58f, 0.34f, 1.0f};
constexpr ImVec4 kStopColour{0.72f, 0.2f, 0.22f, 1.0f};
constexpr ImVec4 kSaveDirtyColour{0.12f, 0.56f, 0.36f, 1.0f};
constexpr ImVec4 kFootballColour{0.1f, 0.5f, 0.34f, 1.0f};

// A null colour keeps the theme's button colour. Push and pop test the same pointer, so the style
// stack stays balanced, and only the resting colour is replaced: hover and press still show the
// theme's.
bool toolbar_small_button(const char* label, const ImVec4* colour) {
    if (colour != nullptr) ImGui::PushStyleColor(ImGuiCol_Button, *colour);
    const bool pressed = ImGui::SmallButton(label);
    toolbar_items().note(label);
    if (colour != nullptr) ImGui::PopStyleColor();
    return pressed;
}

void capture_viewport(EditorState& s, const RendererLink* renderer) {
    const std::filesystem::path folder = capture_folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows up as the write's error
    const std::string name = capture_file_name(SDL_GetTicks());
    std::uint32_t width = 0, height = 0;
    // This text stands when the renderer or its device is null, because the && chain below then
    // stops before save_viewport_png can write a reason of its own.
    std::string error = "no renderer";
    const bool ok = renderer != nullptr && renderer->device != nullptr &&
                    renderer->device->save_viewport_png(folder / name, &width, &height, &error);
    s.toast(capture_toast(ok, width, height, name, error));
}

void draw_scene_switcher(EditorState& s, StudioShell& shell, const ToolbarTexts& texts) {
    constexpr float kWidth = 175.0f;
    ImGui::SetNextItemWidth(kWidth);
    // A longer name ends in "..." rather than being cut off at the arrow.
    const ImGuiStyle& style = ImGui::GetStyle();
    // The text gets the combo's width less the square arrow and the padding on both sides. With a
    // 15 px font and the studio theme, the frame is 15 + 2 * 4.5 = 24 px high, which leaves 175 -
    // 24 - 2 * 8 = 135 px.
    const std::string preview = fit_text(scene_switcher_preview(s.document, s.session.scene_path),
                                         kWidth - ImGui::GetFrameHeight() - 2.0f * style.FramePadding.x);
    const bool open = ImGui::BeginCombo("##SceneSwitch", preview.c_str());
    toolbar_items().note("SceneSwitch");
    // EndCombo belongs only to a BeginCombo that returned true. Leaving here also means the scene
    // rows are gathered only while the list is open.
    if (!open) return;
    const auto rows = project_scene_rows(s.session.project_root, shell.projects.workspace.project_scenes, s.session.scene_path);
    for (const ProjectSceneRow& row : rows) {
        const bool chosen = ImGui::Selectable(row.label.c_str(), row.marked);
        toolbar_items().note(row.label);
        if (chosen)
            request_guarded_action(s, shell, PendingDirtyAction::OpenProjectFile, row.file.string(),
                                   ProjectTemplate::OpenWorldCity);
    }
    if (!rows.empty()) ImGui::Separator();
    // draw_studio_ui draws the modals after the toolbar, so a flag raised here can be acted on in
    // the same frame.
    if (ImGui::Selectable(texts.create_scene.data())) s.modals.show_new_scene_modal = true;
    if (ImGui::Selectable(texts.open_scene.data()))
        open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::SceneFile);
    ImGui::Separator();
    // The loop covers template values 0 to 6; a template with value 7 would stay out of the list
    // until the bound is raised.
    for (std::uint8_t t = 0; t < 7; ++t) {
        const auto tpl = static_cast<ProjectTemplate>(t);
        // ImGui hides what follows "##" but hashes it into the widget's id, so two templates with
        // the same visible label would still be separate rows.
        const std::string id = "##tpl" + std::to_string(t);
        // The item list gets the plain label, while the screen gets the one passed through
        // drawable_text.
        const std::string label = template_row_label(tpl, s.language) + id;
        const std::string shown = drawable_text(template_row_label(tpl, s.language)) + id;
        const bool chosen = ImGui::Selectable(shown.c_str(), template_row_marked(s.session.scene_path, s.document.current_template, tpl));
        toolbar_items().note(label);
        if (chosen)
            request_guarded_action(s, shell, PendingDirtyAction::LoadTemplate, {}, tpl);
    }
    ImGui::EndCombo();
}

void draw_snap_button(ViewportView& viewport, const ToolbarTexts& texts) {
    // Only the part from "###" on counts for the id, so the button stays the same widget when its
    // text changes with the snap state or step.
    const std::string label = snap_button_label(viewport.snap_enabled, viewport.snap_translate) + "###Snap";
    // Kept from before the click: the button below may flip snap_enabled, and testing the new
    // value at the end would leave the push and pop unmatched.
    const bool coloured = viewport.snap_enabled;
    if (coloured) ImGui::PushStyleColor(ImGuiCol_Button, kSnapOnColour);
    if (ImGui::SmallButton(label.c_str())) viewport.snap_enabled = !viewport.snap_enabled;
    toolbar_items().note(label);
    // This and the hover test refer to the last drawn widget, so no other may come between them
    // and the button. A right click changes the step whether snapping is on or off.
    if (ImGui::IsItemClicked(ImGuiMouseButton_Right)) viewport.snap_translate = next_snap_step(viewport.snap_translate);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", texts.snap_tooltip.data());
    if (coloured) ImGui::PopStyleColor();
}

void draw_play_controls(EditorState& s, const ToolbarTexts& texts) {
    // The controls are worked out once, before any click is handled, so a press that changes the
    // play state shows its new set of buttons in the next frame.
    for (const PlayControl& c : play_controls(s.document.play_state, s.language)) {
        const ImVec4* colour = c.action == PlayControlAction::EnterPlay ? &kPlayColour
                               : c.action == PlayControlAction::StopPlay ? &kStopColour
                                                                         : nullptr;
        const bool pressed = toolbar_small_button(c.label.c_str(), colour);
        if (c.action == PlayControlAction::StepFrame && ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", texts.step_tooltip.data());
        if (pressed) {
            switch (c.action) {
                case PlayControlAction::EnterPlay: s.enter_play(); break;
                case PlayControlAction::TogglePause: s.pause_play(); break;
                case PlayControlAction::StepFrame: s.request_play_step_frame(); break;
                case PlayControlAction::StopPlay: s.stop_play(); break;
            }
        }
        // Runs after the last control too, which keeps the caller's divider in the same row.
        ImGui::SameLine();
    }
}

}  // namespace

void draw_top_toolbar(EditorState& s, StudioShell& shell, const RendererLink* renderer, float /*frame_time*/) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // Set every frame, so the strip follows the main viewport when it moves or is resized. The
    // offset of one frame height is the menu bar's.
    ImGui::SetNextWindowPos(ImVec2(vp->Pos.x, vp->Pos.y + ImGui::GetFrameHeight()));
    ImGui::SetNextWindowSize(ImVec2(vp->Size.x, 40.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10.0f, 6.0f));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings;
    const bool open = ImGui::Begin("##QuorToolbar", nullptr, flags);
    // The padding only has to be in force during Begin. Popping it before the early return keeps
    // the stack balanced on both paths and spares windows opened from the toolbar.
    ImGui::PopStyleVar();
    // ImGui wants End even when Begin returns false. The item list is not cleared on this path.
    if (!open) {
        ImGui::End();
        return;
    }
    toolbar_items().clear();
    const ToolbarTexts texts = toolbar_texts(s.language);
    draw_scene_switcher(s, shell, texts);
    ImGui::SameLine();

    static const char* const kTools[] = {"W Move", "E Rot", "R Scale"};
    // The index is the stored operation: 0 moves, 1 rotates, 2 scales. A click on "E Rot" stores
    // 1, and its highlight appears in the next frame because the colour is chosen before the press
    // is known.
    for (std::uint8_t op = 0; op < 3; ++op) {
        if (toolbar_small_button(kTools[op], s.viewport.gizmo_operation == op ? &kActiveToolColour : nullptr))
            s.viewport.gizmo_operation = op;
        ImGui::SameLine();
    }
    const bool local = s.viewport.gizmo_space == 1;
    // Both labels end in "###Space", so switching between local and world keeps one widget id.
    if (toolbar_small_button(local ? "Local (X)###Space" : "World (X)###Space", local ? &kLocalSpaceColour : nullptr))
        s.viewport.gizmo_space = local ? 0 : 1;
    ImGui::SameLine();
    draw_snap_button(s.viewport, texts);
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    ImGui::SameLine();
    draw_play_controls(s, texts);
    ImGui::TextDisabled("|");
    ImGui::SameLine();

    // The combo edits an int, so the mode is copied out and written back only when the user picks
    // another entry.
    int shading = s.viewport.shading_mode;
    ImGui::SetNextItemWidth(78.0f);
    if (ImGui::Combo("##Shading", &shading, kShadingItems.data(), static_cast<int>(kShadingItems.size())))
        s.viewport.shading_mode = static_cast<std::uint8_t>(shading);
    toolbar_items().note("Shading");
    ImGui::SameLine();
    int workspace = s.dock.workspace_mode;
    const char* workspaces[] = {texts.workspaces[0].data(), texts.workspaces[1].data(), texts.workspaces[2].data()};
    // 116 px unless a mode's name needs more (the Turkish "Stüdyo (Sade)").
    float workspace_width = 116.0f;
    // The widest name sets the width, so it does not change with the selection. With a 24 px frame
    // and 8 px padding, a 76 px name just fits (76 + 24 + 16 = 116), while a 100 px name widens
    // the combo to 140.
    for (const char* w : workspaces)
        workspace_width = std::max(workspace_width, ImGui::CalcTextSize(w).x + ImGui::GetFrameHeight() +
                                                        2 * ImGui::GetStyle().FramePadding.x);
    ImGui::SetNextItemWidth(workspace_width);
    if (ImGui::Combo("##WorkspaceMode", &workspace, workspaces, 3)) s.dock.workspace_mode = static_cast<std::uint8_t>(workspace);
    toolbar_items().note("WorkspaceMode");
    ImGui::SameLine();

    // Read once, so the label and the colour of the save button agree within the frame.
    const bool scene_unsaved = scene_work_unsaved(s);
    const std::string save_label = std::string(save_button_label(scene_unsaved, s.language)) + "###Save";
    if (toolbar_small_button(save_label.c_str(), scene_unsaved ? &kSaveDirtyColour : nullptr)) {
        if (!save_current_scene(s))
            open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, PendingDialogKind::SaveSceneAs);
    }
    ImGui::SameLine();
    const bool new_project = ImGui::SmallButton(texts.new_project.data());
    toolbar_items().note(texts.new_project);
    if (new_project)
        request_guarded_action(s, shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
    ImGui::SameLine();
    if (toolbar_small_button(texts.open_football.data(), &kFootballColour)) open_quorjov_project(s, shell, renderer);
    ImGui::SameLine();
    const bool capture = ImGui::SmallButton("PNG");
    toolbar_items().note("PNG");
    if (capture) capture_viewport(s, renderer);
    ImGui::End();
}

}  // namespace quor::editor
