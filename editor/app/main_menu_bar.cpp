/*
 * Draws the studio's main menu bar and its new-project, new-scene and unsaved-changes modals, in
 * English or Turkish, with immediate-mode ImGui calls. A click either acts on EditorState at once,
 * sets a flag or request there for other drawing code to pick up, or goes through the unsaved-work
 * guard. Each modal function returns at once unless its show flag in s.modals is set; while it is
 * set the popup is kept open, so closing means clearing the flag as well as the popup. Rectangles
 * of chosen items are noted by key in one shared map as they are drawn. The drawing functions have
 * to run between a UI frame's begin and end.
 */
#include "editor/app/main_menu_bar.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/app/coloured_buttons.h"
#include "editor/app/font_text.h"
#include "editor/app/modal_keys.h"
#include "editor/app/panel_items.h"
#include "editor/app/studio_dialogs.h"
#include "editor/commands/command_palette.h"
#include "editor/field_edits.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/code_editor_view.h"
#include "editor/editor_state.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/rules/studio_menu_rules.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/commands/studio_keys.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "engine/core/text_util.h"
#include "engine/render/particles.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys of the texts in kMenuTexts, covering menu rows, modal titles, field labels and buttons. A
// new key needs a row in that table with both languages. A C++ name cannot start with a digit, so
// keys for texts such as "3D Primitives" start with N3D.
enum class MenuText : std::uint16_t {
    File,
    NewProject,
    NewScene,
    ProjectHub,
    OpenProjectFolder,
    OpenSceneQuorscene,
    OpenQuorJOVJOV2027,
    SaveScene,
    SaveSceneAs,
    ImportAssetGLBPNGWAV,
    Quit,
    Edit,
    Undo,
    Redo,
    Copy,
    Paste,
    Duplicate,
    Delete,
    SelectAll,
    Rename,
    ClearSelection,
    FindReplaceInCode,
    CommandPalette,
    GameObject,
    CreateEmpty,
    CreateEmptyChild,
    N3DPrimitives,
    LightsCamera,
    SceneCamera,
    PointLight,
    SpotLight,
    PhysicsGameplay,
    DynamicCrate,
    StuntRamp,
    SpeedJumpTrigger,
    DestructibleWall,
    N3DAudioEmitter,
    N3DParticleVFXFire,
    N3DParticleVFXMagicRing,
    ArchitectureProps,
    PineTree,
    StreetLamp,
    Watchtower,
    FloodlightTower,
    View,
    WorkspacePreset,
    CameraView,
    FocusSelected,
    GizmoSpace,
    WorldSpace,
    LocalSpace,
    N3DDebugGizmos,
    PhotoMode,
    PluginManager,
    JOVGameManager,
    ResetDockLayout,
    LanguageEnglishTrkE,
    Play,
    StartPlayMode,
    Resume,
    Pause,
    StepSingleFrame167ms,
    StopPlayMode,
    TimeScale,
    HotReloadWGSLShaders,
    Help,
    KeyboardMouseShortcuts,
    CreateNewGameProjectNewProjectModal,
    IndependentQuorGameStudioProjectScaffoldProjectQuorproj,
    ProjectName,
    Location,
    StarterTemplate,
    CreateOpenProject,
    Cancel,
    CreateNewSceneQuorsceneNewSceneModal,
    SceneName,
    StartAsCleanEmpty3DScene,
    CreateSwitch,
    UnsavedChangesUnsavedGuard,
    SaveContinue,
    DiscardChanges,
    YouHaveUnsavedChangesInThe,
};

// One row per MenuText key, in the enum's order: key, English, Turkish as UTF-8 bytes. Some
// literals are split in two because a hex escape takes in every hex digit that follows it: in
// "\xC3\xA7" "e" the break keeps the letter e out of the escape, which would otherwise read as
// \xA7e and not fit in a char. Keep such breaks when editing a text that goes on with 0-9 or a-f
// after an escape.
constexpr auto kMenuTexts = text_table<MenuText>({
    {MenuText::File, "File", "Dosya"},
    {MenuText::NewProject, "New Project...", "Yeni Proje..."},
    {MenuText::NewScene, "New Scene...", "Yeni Sahne..."},
    {MenuText::ProjectHub, "Project Hub...", "Proje Hub..."},
    {MenuText::OpenProjectFolder, "Open Project Folder...", "Proje Klas\xC3\xB6r\xC3\xBC A\xC3\xA7..."},
    {MenuText::OpenSceneQuorscene, "Open Scene (.quorscene)...", "Sahne A\xC3\xA7 (.quorscene)..."},
    {MenuText::OpenQuorJOVJOV2027, "Open QuorJOV (JOV 2027)", "QuorJOV (JOV 2027) A\xC3\xA7"},
    {MenuText::SaveScene, "Save Scene", "Sahneyi Kaydet"},
    {MenuText::SaveSceneAs, "Save Scene As...", "Farkl\xC4\xB1 Kaydet..."},
    {MenuText::ImportAssetGLBPNGWAV, "Import Asset (GLB/PNG/WAV)...", "Varl\xC4\xB1k \xC4\xB0\xC3\xA7" "e Aktar (GLB/PNG/WAV)..."},
    {MenuText::Quit, "Quit", "\xC3\x87\xC4\xB1k\xC4\xB1\xC5\x9F"},
    {MenuText::Edit, "Edit", "D\xC3\xBCzenle"},
    {MenuText::Undo, "Undo", "Geri Al"},
    {MenuText::Redo, "Redo", "Yinele"},
    {MenuText::Copy, "Copy", "Kopyala"},
    {MenuText::Paste, "Paste", "Yap\xC4\xB1\xC5\x9Ft\xC4\xB1r"},
    {MenuText::Duplicate, "Duplicate", "\xC3\x87o\xC4\x9F" "alt"},
    {MenuText::Delete, "Delete", "Sil"},
    {MenuText::SelectAll, "Select All", "T\xC3\xBCm\xC3\xBCn\xC3\xBC Se\xC3\xA7"},
    {MenuText::Rename, "Rename", "Yeniden Adland\xC4\xB1r"},
    {MenuText::ClearSelection, "Clear Selection", "Se\xC3\xA7imi Temizle"},
    {MenuText::FindReplaceInCode, "Find & Replace in Code", "Kod Edit\xC3\xB6r\xC3\xBCnde Bul / De\xC4\x9Fi\xC5\x9Ftir"},
    {MenuText::CommandPalette, "Command Palette...", "Komut Paleti..."},
    {MenuText::GameObject, "GameObject", "Varl\xC4\xB1k"},
    {MenuText::CreateEmpty, "Create Empty", "Bo\xC5\x9F Varl\xC4\xB1k (Empty)"},
    {MenuText::CreateEmptyChild, "Create Empty Child", "Se\xC3\xA7iliye Alt Bo\xC5\x9F Varl\xC4\xB1k Ekle"},
    {MenuText::N3DPrimitives, "3D Primitives", "3B \xC5\x9E" "ekiller"},
    {MenuText::LightsCamera, "Lights & Camera", "I\xC5\x9F\xC4\xB1klar & Kamera"},
    {MenuText::SceneCamera, "Scene Camera", "Ana Kamera (Scene Camera)"},
    {MenuText::PointLight, "Point Light", "Nokta I\xC5\x9F\xC4\xB1k (Point Light)"},
    {MenuText::SpotLight, "Spot Light", "Spot I\xC5\x9F\xC4\xB1k (Spot Light)"},
    {MenuText::PhysicsGameplay, "Physics & Gameplay", "Fizik & Oynan\xC4\xB1\xC5\x9F"},
    {MenuText::DynamicCrate, "Dynamic Crate", "Fiziksel K\xC3\xBCp"},
    {MenuText::StuntRamp, "Stunt Ramp", "Akrobasi Rampas\xC4\xB1"},
    {MenuText::SpeedJumpTrigger, "Speed/Jump Trigger", "Tetikleyici Alan (H\xC4\xB1z/Z\xC4\xB1plama)"},
    {MenuText::DestructibleWall, "Destructible Wall", "K\xC4\xB1r\xC4\xB1labilir Duvar"},
    {MenuText::N3DAudioEmitter, "3D Audio Emitter", "3B Ses Kayna\xC4\x9F\xC4\xB1"},
    {MenuText::N3DParticleVFXFire, "3D Particle VFX (Fire)", "3B Par\xC3\xA7" "ac\xC4\xB1k VFX (Ate\xC5\x9F)"},
    {MenuText::N3DParticleVFXMagicRing, "3D Particle VFX (Magic Ring)", "3B Par\xC3\xA7" "ac\xC4\xB1k VFX (B\xC3\xBCy\xC3\xBC Halkas\xC4\xB1)"},
    {MenuText::ArchitectureProps, "Architecture & Props", "Mimari & \xC3\x87" "evre"},
    {MenuText::PineTree, "Pine Tree", "\xC3\x87" "am A\xC4\x9F" "ac\xC4\xB1"},
    {MenuText::StreetLamp, "Street Lamp", "Sokak Lambas\xC4\xB1"},
    {MenuText::Watchtower, "Watchtower", "G\xC3\xB6zetleme Kulesi"},
    {MenuText::FloodlightTower, "Floodlight Tower", "Projekt\xC3\xB6r Kulesi"},
    {MenuText::View, "View", "G\xC3\xB6r\xC3\xBCn\xC3\xBCm"},
    {MenuText::WorkspacePreset, "Workspace Preset", "\xC3\x87" "al\xC4\xB1\xC5\x9Fma Alan\xC4\xB1 Modu"},
    {MenuText::CameraView, "Camera View", "Kamera A\xC3\xA7\xC4\xB1s\xC4\xB1"},
    {MenuText::FocusSelected, "Focus Selected", "Se\xC3\xA7iliye Odaklan"},
    {MenuText::GizmoSpace, "Gizmo Space", "Gizmo Uzay\xC4\xB1"},
    {MenuText::WorldSpace, "World Space", "D\xC3\xBCnya (World)"},
    {MenuText::LocalSpace, "Local Space", "Yerel (Local)"},
    {MenuText::N3DDebugGizmos, "3D Debug Gizmos", "3B Debug \xC3\x87izgileri"},
    {MenuText::PhotoMode, "Photo Mode", "Foto Modu (Temiz Ekran)"},
    {MenuText::PluginManager, "Plugin Manager...", "Eklenti Y\xC3\xB6neticisi (Plugins)..."},
    {MenuText::JOVGameManager, "JOV Game Manager...", "JOV Oyun Y\xC3\xB6neticisi..."},
    {MenuText::ResetDockLayout, "Reset Dock Layout", "Panel D\xC3\xBCzenini S\xC4\xB1" "f\xC4\xB1rla"},
    {MenuText::LanguageEnglishTrkE, "Language: English -> T\xC3\xBCrk\xC3\xA7" "e", "Dil: T\xC3\xBCrk\xC3\xA7" "e -> English"},
    {MenuText::Play, "Play", "Oynat"},
    {MenuText::StartPlayMode, "Start Play Mode", "Oyunu Ba\xC5\x9Flat (Play)"},
    {MenuText::Resume, "Resume", "Devam Et"},
    {MenuText::Pause, "Pause", "Duraklat"},
    {MenuText::StepSingleFrame167ms, "Step Single Frame (+16.7ms)", "Tek Kare \xC4\xB0lerle (+16.7ms)"},
    {MenuText::StopPlayMode, "Stop Play Mode", "Durdur ve D\xC3\xBCzenlemeye D\xC3\xB6n"},
    {MenuText::TimeScale, "Time Scale", "Zaman \xC3\x96l\xC3\xA7" "e\xC4\x9Fi"},
    {MenuText::HotReloadWGSLShaders, "Hot-Reload WGSL Shaders", "WGSL Shader Yenile"},
    {MenuText::Help, "Help", "Yard\xC4\xB1m"},
    {MenuText::KeyboardMouseShortcuts, "Keyboard & Mouse Shortcuts", "Klavye & Fare K\xC4\xB1sayollar\xC4\xB1"},
    {MenuText::CreateNewGameProjectNewProjectModal, "Create New Game Project###NewProjectModal", "Yeni Oyun Projesi Olu\xC5\x9Ftur###NewProjectModal"},
    {MenuText::IndependentQuorGameStudioProjectScaffoldProjectQuorproj, "Independent QuorGameStudio Project Scaffold (project.quorproj.json + scenes/ + assets/)", "Ba\xC4\x9F\xC4\xB1ms\xC4\xB1z QuorGameStudio Proje \xC4\xB0skeleti (project.quorproj.json + " "scenes/ + assets/)"},
    {MenuText::ProjectName, "Project Name", "Proje Ad\xC4\xB1"},
    {MenuText::Location, "Location", "Klas\xC3\xB6r Konumu"},
    {MenuText::StarterTemplate, "Starter Template", "Ba\xC5\x9Flang\xC4\xB1\xC3\xA7 \xC5\x9E" "ablonu"},
    {MenuText::CreateOpenProject, "Create & Open Project", "Projeyi Olu\xC5\x9Ftur & A\xC3\xA7"},
    {MenuText::Cancel, "Cancel", "\xC4\xB0ptal"},
    {MenuText::CreateNewSceneQuorsceneNewSceneModal, "Create New Scene (.quorscene)###NewSceneModal", "Yeni Sahne Olu\xC5\x9Ftur (.quorscene)###NewSceneModal"},
    {MenuText::SceneName, "Scene Name", "Sahne Ad\xC4\xB1"},
    {MenuText::StartAsCleanEmpty3DScene, "Start as clean empty 3D scene (unchecked clones current)", "Temiz bo\xC5\x9F 3B sahne (i\xC5\x9F" "aretsizse mevcut sahne kopyalan\xC4\xB1r)"},
    {MenuText::CreateSwitch, "Create & Switch", "Olu\xC5\x9Ftur & Ge\xC3\xA7"},
    {MenuText::UnsavedChangesUnsavedGuard, "Unsaved Changes###UnsavedGuard", "Kaydedilmemi\xC5\x9F De\xC4\x9Fi\xC5\x9Fiklikler###UnsavedGuard"},
    {MenuText::SaveContinue, "Save & Continue", "Kaydet ve Devam Et"},
    {MenuText::DiscardChanges, "Discard Changes", "Kaydetmeden Devam Et"},
    {MenuText::YouHaveUnsavedChangesInThe, "You have unsaved changes in the active scene or code editor. Save before continuing?", "Mevcut sahnede veya kod edit\xC3\xB6r\xC3\xBCnde kaydedilmemi\xC5\x9F de\xC4\x9Fi\xC5\x9Fiklikler " "var. Devam etmeden \xC3\xB6nce kaydetmek ister misiniz?"},
});

// The language is read on each call, so a switch shows in whatever is drawn next. Callers hand the
// pointer to ImGui as a C string, so a text has to end in a zero byte, as the literals in the
// table do.
const char* ui_text(const EditorState& s, MenuText key) { return kMenuTexts(key, s.language).data(); }

// Casts the shell's window to the SDL type in one place, so that a menu row has to name just the
// kind of dialog it wants.
void open_dialog(EditorState& s, StudioShell& shell, PendingDialogKind kind) {
    open_native_dialog(static_cast<SDL_Window*>(shell.window), s, shell, kind);
}

/// A text field over a string of at most `max_bytes`; true in the frame the text changes.
bool menu_string_field(const char* label, std::string& text, std::size_t max_bytes, const char* hint = nullptr) {
    // ImGui edits a fixed char buffer, so the string is copied into one that is rebuilt each
    // frame. The extra byte holds the ending zero: with max_bytes of 64 the buffer has 65 bytes
    // and takes 64 bytes of text. The fill with zeros ends the copied text, whatever its length.
    std::string buffer(max_bytes + 1, '\0');
    // The cut keeps the copy below within the buffer. A text longer than max_bytes is shown
    // shortened, but the caller's string stays whole until the user edits the field.
    const std::string_view cut = detail::utf8_truncate(text, max_bytes);
    std::memcpy(buffer.data(), cut.data(), cut.size());
    // The size passed on counts the ending zero, which is why it is the buffer's full size and not
    // max_bytes.
    const bool changed = hint != nullptr ? ImGui::InputTextWithHint(label, hint, buffer.data(), buffer.size())
                                         : ImGui::InputText(label, buffer.data(), buffer.size());
    // Assigning from c_str() takes the text up to its first zero byte; assigning the buffer itself
    // would carry the padding zeros into the caller's string.
    if (changed) text = buffer.c_str();
    return changed;
}

/// Opens the popup while its flag is set, centred and sized in the frame it opens.
void open_centred(const char* title, float w, float h) {
    // Callers run this every frame while their flag is set. Returning here leaves an open popup
    // where it is; going on would centre it again each frame, so the user could not move it. The
    // title has to be the one then given to BeginPopupModal, in the same ID scope, since ImGui
    // finds the popup by it.
    if (ImGui::IsPopupOpen(title)) return;
    ImGui::OpenPopup(title);
    // Position and size apply to the next window begun, so the caller has to begin its modal
    // straight after this, with no other window in between. The pivot of 0.5, 0.5 puts the
    // window's middle, not its corner, on the viewport's centre.
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // A height of 0 lets ImGui fit the window to its content on that axis.
    ImGui::SetNextWindowSize(ImVec2(w, h), ImGuiCond_Always);
}

/// A button's width: at least `min_width`, wider when its text and frame padding need more.
float fitted_button_width(const char* label, float min_width) {
    // The true argument leaves out what follows ## in a label, as the button does when it draws
    // it. With a minimum of 165, a text 180 wide and a padding of 8 on each side give 196, while a
    // text 100 wide stays at 165.
    return std::max(min_width, ImGui::CalcTextSize(label, nullptr, true).x + 2 * ImGui::GetStyle().FramePadding.x);
}

// Quit and New Project go through the guard here, because they leave the open work; New Scene just
// opens its modal, which asks the guard later.
void draw_file_menu(EditorState& s, StudioShell& shell) {
    const bool menu_open = ImGui::BeginMenu(ui_text(s, MenuText::File));
    // Noted before the early return, so the title's rectangle is recorded while the menu is closed
    // too. The other menus do the same.
    note_studio_item("menu:File");
    if (!menu_open) return;
    // ImGui only shows the shortcut text beside a row and does not listen for the keys, so a
    // change to the label alone does not change what a key does.
    if (ImGui::MenuItem(ui_text(s, MenuText::NewProject), menu_shortcut_label(MenuShortcut::NewProject).c_str()))
        request_guarded_action(s, shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
    // No guard at this point: nothing is replaced until Create is pressed in draw_new_scene_modal,
    // which checks for unsaved work itself.
    if (ImGui::MenuItem(ui_text(s, MenuText::NewScene))) s.modals.show_new_scene_modal = true;
    ImGui::Separator();
    if (ImGui::MenuItem(ui_text(s, MenuText::ProjectHub), menu_shortcut_label(MenuShortcut::ProjectHub).c_str())) {
        refresh_discovered_projects(shell);
        s.modals.show_project_hub = true;
    }
    if (ImGui::MenuItem(ui_text(s, MenuText::OpenProjectFolder)))
        open_dialog(s, shell, PendingDialogKind::ProjectFolder);
    if (ImGui::MenuItem(ui_text(s, MenuText::OpenSceneQuorscene)))
        open_dialog(s, shell, PendingDialogKind::SceneFile);
    if (ImGui::MenuItem(ui_text(s, MenuText::OpenQuorJOVJOV2027))) open_quorjov_guarded(s, shell);
    ImGui::Separator();
    if (ImGui::MenuItem(ui_text(s, MenuText::SaveScene), menu_shortcut_label(MenuShortcut::SaveScene).c_str())) {
        // A save that returns false leads to the Save As dialog, so the user can choose a place
        // for the scene instead of the click ending there.
        if (!save_current_scene(s, &shell)) open_dialog(s, shell, PendingDialogKind::SaveSceneAs);
    }
    if (ImGui::MenuItem(ui_text(s, MenuText::SaveSceneAs), menu_shortcut_label(MenuShortcut::SaveSceneAs).c_str()))
        open_dialog(s, shell, PendingDialogKind::SaveSceneAs);
    ImGui::Separator();
    if (ImGui::MenuItem(ui_text(s, MenuText::ImportAssetGLBPNGWAV)))
        open_dialog(s, shell, PendingDialogKind::ImportAsset);
    ImGui::Separator();
    if (ImGui::MenuItem(ui_text(s, MenuText::Quit), menu_shortcut_label(MenuShortcut::Quit).c_str()))
        request_guarded_action(s, shell, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
    // EndMenu belongs to a BeginMenu that returned true, hence the return above when the menu is
    // closed; calling it then would upset ImGui's window stack.
    ImGui::EndMenu();
}

// Undo and Redo share step_studio_history, told apart by its last argument: false steps back, true
// steps forward.
void draw_edit_menu(EditorState& s, StudioShell& shell) {
    const bool menu_open = ImGui::BeginMenu(ui_text(s, MenuText::Edit));
    note_studio_item("menu:Edit");
    if (!menu_open) return;
    // Taken once, before the rows. An action run by a row further up does not change which rows
    // are greyed until the next frame.
    const EditMenuEnabled on = edit_menu_enabled(s.document);
    const bool undo = ImGui::MenuItem(ui_text(s, MenuText::Undo), menu_shortcut_label(MenuShortcut::Undo).c_str(), false, on.undo);
    // The result of the row is held in a variable so that the rectangle is noted before the step
    // runs; the note has to follow its item directly.
    note_studio_item("Undo");
    if (undo) lab::step_studio_history(s, shell, false);
    if (ImGui::MenuItem(ui_text(s, MenuText::Redo), menu_shortcut_label(MenuShortcut::Redo).c_str(), false, on.redo))
        lab::step_studio_history(s, shell, true);
    ImGui::Separator();
    // Copy, Duplicate and Delete share the on.copy condition, so they are greyed together, while
    // Paste has its own.
    if (ImGui::MenuItem(ui_text(s, MenuText::Copy), menu_shortcut_label(MenuShortcut::Copy).c_str(), false, on.copy)) s.copy_selected_entities();
    if (ImGui::MenuItem(ui_text(s, MenuText::Paste), menu_shortcut_label(MenuShortcut::Paste).c_str(), false, on.paste)) s.paste_clipboard_entities();
    if (ImGui::MenuItem(ui_text(s, MenuText::Duplicate), menu_shortcut_label(MenuShortcut::Duplicate).c_str(), false, on.copy)) s.duplicate_selected_entities();
    if (ImGui::MenuItem(ui_text(s, MenuText::Delete), menu_shortcut_label(MenuShortcut::Delete).c_str(), false, on.copy)) s.delete_selected_entities();
    if (ImGui::MenuItem(ui_text(s, MenuText::SelectAll), menu_shortcut_label(MenuShortcut::SelectAll).c_str())) s.select_all_entities();
    // The selection is tested again beside the enabled flag because the optional is dereferenced
    // in the body, and the flag was computed before the rows above could change the selection.
    if (ImGui::MenuItem(ui_text(s, MenuText::Rename), menu_shortcut_label(MenuShortcut::Rename).c_str(), false, on.rename) && s.document.selected_entity) {
        open_inline_rename(s, *s.document.selected_entity);
    }
    ImGui::Separator();
    // An empty optional as the single selection leaves nothing selected.
    if (ImGui::MenuItem(ui_text(s, MenuText::ClearSelection), menu_shortcut_label(MenuShortcut::ClearSelection).c_str())) s.select_single(std::nullopt);
    if (ImGui::MenuItem(ui_text(s, MenuText::FindReplaceInCode), menu_shortcut_label(MenuShortcut::FindInCode).c_str())) {
        open_code_find_bar(s, shell);
    }
    if (ImGui::MenuItem(ui_text(s, MenuText::CommandPalette), menu_shortcut_label(MenuShortcut::CommandPalette).c_str())) {
        open_command_palette(s);
    }
    ImGui::EndMenu();
}

void draw_gameobject_menu(EditorState& s) {
    const bool menu_open = ImGui::BeginMenu(ui_text(s, MenuText::GameObject));
    note_studio_item("menu:GameObject");
    if (!menu_open) return;
    if (ImGui::MenuItem(ui_text(s, MenuText::CreateEmpty))) s.spawn_empty_entity();
    // Without a selected entity this row is left out altogether, not greyed, as there is no parent
    // to give the new entity.
    if (s.document.selected_entity) {
        const bool child = ImGui::MenuItem(ui_text(s, MenuText::CreateEmptyChild));
        note_studio_item("Create Empty Child");
        if (child) s.spawn_empty_entity(s.document.selected_entity);
    }
    ImGui::Separator();
    if (ImGui::BeginMenu(ui_text(s, MenuText::N3DPrimitives))) {
        // These labels carry their two languages here and not in kMenuTexts. The name field is
        // what the spawned entity is given, so it is "Cube" in Turkish as well, where the row
        // reads "K\xC3\xBCp (Cube)".
        const struct {
            const char* en;
            const char* tr_text;
            const char* name;
            MeshKind kind;
        } prims[] = {{"Cube", "K\xC3\xBCp (Cube)", "Cube", MeshKind::Cube},
                     {"Sphere", "K\xC3\xBCre (Sphere)", "Sphere", MeshKind::Sphere},
                     {"Cylinder", "Silindir (Cylinder)", "Cylinder", MeshKind::Cylinder},
                     {"Plane", "D\xC3\xBCzlem (Plane)", "Plane", MeshKind::Plane}};
        for (const auto& p : prims)
            if (ImGui::MenuItem(in_language(s.language, p.en, p.tr_text))) s.spawn_primitive_entity(p.name, MeshRef{p.kind, {}});
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(ui_text(s, MenuText::LightsCamera))) {
        if (ImGui::MenuItem(ui_text(s, MenuText::SceneCamera))) s.spawn_scene_camera();
        ImGui::Separator();
        if (ImGui::MenuItem(ui_text(s, MenuText::PointLight))) s.spawn_quick_light();
        if (ImGui::MenuItem(ui_text(s, MenuText::SpotLight))) s.spawn_spot_light();
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(ui_text(s, MenuText::PhysicsGameplay))) {
        if (ImGui::MenuItem(ui_text(s, MenuText::DynamicCrate))) s.spawn_quick_cube();
        if (ImGui::MenuItem(ui_text(s, MenuText::StuntRamp))) s.spawn_quick_ramp();
        if (ImGui::MenuItem(ui_text(s, MenuText::SpeedJumpTrigger)))
            s.spawn_quick_trigger(TriggerVolumeKind::SpeedBoost);
        if (ImGui::MenuItem(ui_text(s, MenuText::DestructibleWall))) s.spawn_destructible_wall();
        if (ImGui::MenuItem(ui_text(s, MenuText::N3DAudioEmitter))) s.spawn_audio_beacon();
        if (ImGui::MenuItem(ui_text(s, MenuText::N3DParticleVFXFire)))
            s.spawn_particle_emitter(ParticlePresetKind::Fire);
        if (ImGui::MenuItem(ui_text(s, MenuText::N3DParticleVFXMagicRing)))
            s.spawn_particle_emitter(static_cast<ParticlePresetKind>(3));
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(ui_text(s, MenuText::ArchitectureProps))) {
        if (ImGui::MenuItem(ui_text(s, MenuText::PineTree))) s.spawn_prop_mesh("stylized_tree", false);
        if (ImGui::MenuItem(ui_text(s, MenuText::StreetLamp))) s.spawn_prop_mesh("street_lamp", true);
        if (ImGui::MenuItem(ui_text(s, MenuText::Watchtower))) s.spawn_prop_mesh("watchtower", false);
        if (ImGui::MenuItem(ui_text(s, MenuText::FloodlightTower))) s.spawn_prop_mesh("floodlight_tower", true);
        ImGui::EndMenu();
    }
    ImGui::EndMenu();
}

// Most rows here change view state directly; opening a tool tab and resetting the layout only
// leave a request in s.dock.
void draw_view_menu(EditorState& s) {
    const bool menu_open = ImGui::BeginMenu(ui_text(s, MenuText::View));
    note_studio_item("menu:View");
    if (!menu_open) return;
    if (ImGui::BeginMenu(ui_text(s, MenuText::WorkspacePreset))) {
        // The all-tools preset names the tabs it shows with the plugins enabled now.
        const TabEnabledQuery enabled = [&s](std::string_view id) { return s.plugins.manager.is_tab_enabled(id); };
        // Just the number of tabs is used, for the preset's label. It is counted anew each frame
        // the submenu is open, so turning a plugin on or off changes it.
        const std::size_t all_tools = visible_tool_tabs(2, {}, {}, enabled).size();
        // The loop index is the workspace mode itself: it picks the label, decides the tick and is
        // stored on a click, so the rows cannot be put in another order without changing what is
        // stored.
        for (int m = 0; m < 3; ++m)
            if (ImGui::MenuItem(workspace_preset_label(m, s.language, all_tools).c_str(), nullptr, s.dock.workspace_mode == m))
                s.dock.workspace_mode = static_cast<std::uint8_t>(m);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(ui_text(s, MenuText::CameraView))) {
        // The position in this list is the number passed to set_camera_view_preset: 0 perspective,
        // 1 top, 2 front, 3 right. Reordering the rows would make a label choose another view.
        const char* views[][2] = {{"Perspective (3/4)", "Perspektif (3/4)"}, {"Top View", "\xC3\x9Cstten (Top)"},
                                  {"Front View", "\xC3\x96nden (Front)"}, {"Right View", "Yandan (Right)"}};
        for (int v = 0; v < 4; ++v)
            if (ImGui::MenuItem(in_language(s.language, views[v][0], views[v][1]))) s.set_camera_view_preset(v);
        ImGui::Separator();
        // Greyed, not hidden, when nothing is selected, so focus_selected_entity is called from
        // here only with a selection.
        if (ImGui::MenuItem(ui_text(s, MenuText::FocusSelected), menu_shortcut_label(MenuShortcut::FocusSelected).c_str(), false, s.document.selected_entity.has_value()))
            s.focus_selected_entity();
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu(ui_text(s, MenuText::GizmoSpace))) {
        // The stored value is 0 for world and 1 for local space. The two rows act as a radio pair:
        // a click on the ticked one stores the same value again.
        if (ImGui::MenuItem(ui_text(s, MenuText::WorldSpace), menu_shortcut_label(MenuShortcut::GizmoSpace).c_str(), s.viewport.gizmo_space == 0)) s.viewport.gizmo_space = 0;
        if (ImGui::MenuItem(ui_text(s, MenuText::LocalSpace), menu_shortcut_label(MenuShortcut::GizmoSpace).c_str(), s.viewport.gizmo_space == 1)) s.viewport.gizmo_space = 1;
        ImGui::EndMenu();
    }
    ImGui::Separator();
    // This form of MenuItem takes a pointer to the flag, shows its tick and flips it on a click,
    // so the return value is not needed.
    ImGui::MenuItem(ui_text(s, MenuText::N3DDebugGizmos), menu_shortcut_label(MenuShortcut::DebugGizmos).c_str(), &s.viewport.show_debug_gizmos);
    ImGui::MenuItem(ui_text(s, MenuText::PhotoMode), menu_shortcut_label(MenuShortcut::PhotoMode).c_str(), &s.viewport.photo_mode);
    ImGui::Separator();
    // The tab is asked for by its id, a fixed string that is the same in both languages.
    if (ImGui::MenuItem(ui_text(s, MenuText::PluginManager))) s.dock.requested_tool_tab = "plugins";
    // The plugin test stands first, so with the tab disabled MenuItem is not called and the row
    // does not appear.
    if (s.plugins.manager.is_tab_enabled("jov_game_manager") &&
        ImGui::MenuItem(ui_text(s, MenuText::JOVGameManager))) {
        // A View entry shows the tab and leaves the workspace preset as the user chose it: the dock holds a tab
        // its preset does not list for as long as it stays open.
        s.dock.requested_tool_tab = "jov_game_manager";
    }
    ImGui::Separator();
    // Sets a request and rebuilds nothing here, in the middle of drawing the menu.
    if (ImGui::MenuItem(ui_text(s, MenuText::ResetDockLayout))) s.dock.reset_layout = true;
    if (ImGui::MenuItem(ui_text(s, MenuText::LanguageEnglishTrkE))) {
        // The windows keep their places and tabs: only their words change.
        s.language = is_turkish(s.language) ? Language::English : Language::Turkish;
    }
    ImGui::EndMenu();
}

void draw_play_menu(EditorState& s, const StudioMenuServices& services) {
    const bool menu_open = ImGui::BeginMenu(ui_text(s, MenuText::Play));
    note_studio_item("menu:Play");
    if (!menu_open) return;
    // A play_state of 0 means stopped, 2 paused, and another value running. Stopped offers just
    // Start; otherwise pause or resume, step and stop are offered.
    if (s.document.play_state == 0) {
        if (ImGui::MenuItem(ui_text(s, MenuText::StartPlayMode))) s.enter_play();
    } else {
        const bool paused = s.document.play_state == 2;
        // One pause_play call serves both labels, so Resume and Pause differ here in their text
        // alone.
        if (ImGui::MenuItem(paused ? ui_text(s, MenuText::Resume) : ui_text(s, MenuText::Pause))) s.pause_play();
        if (ImGui::MenuItem(ui_text(s, MenuText::StepSingleFrame167ms), menu_shortcut_label(MenuShortcut::StepFrame).c_str()))
            s.request_play_step_frame();
        if (ImGui::MenuItem(ui_text(s, MenuText::StopPlayMode))) s.stop_play();
    }
    ImGui::Separator();
    if (ImGui::BeginMenu(ui_text(s, MenuText::TimeScale))) {
        // The scale is stored as a value and not as a row, so the ticked row is worked out from
        // it; choosing a row goes the other way through time_scale_of_choice.
        const int checked = time_scale_choice(s.gameplay.time_scale);
        for (int row = 0; row < 4; ++row) {
            // Copied to a std::string to have an ending zero for ImGui.
            const std::string label(time_scale_label(row));
            if (ImGui::MenuItem(label.c_str(), nullptr, checked == row)) s.gameplay.time_scale = time_scale_of_choice(row);
        }
        ImGui::EndMenu();
    }
    ImGui::Separator();
    // MenuItem stands before the renderer test so that the row is drawn in either case; with no
    // renderer a click does nothing.
    if (ImGui::MenuItem(ui_text(s, MenuText::HotReloadWGSLShaders), menu_shortcut_label(MenuShortcut::ReloadShaders).c_str()) && services.renderer != nullptr) {
        std::string error;
        const bool ok = services.renderer->reload_shaders(&error);
        // The reload count is read after reload_shaders has returned, and the toast is shown for
        // success and failure alike, with the error text passed along.
        s.toast(menu_shader_reload_toast(ok, services.renderer->stats.shader_reloads, error));
    }
    ImGui::EndMenu();
}

void draw_help_menu(EditorState& s) {
    const bool menu_open = ImGui::BeginMenu(ui_text(s, MenuText::Help));
    note_studio_item("menu:Help");
    if (!menu_open) return;
    if (ImGui::MenuItem(ui_text(s, MenuText::KeyboardMouseShortcuts), menu_shortcut_label(MenuShortcut::ShortcutReference).c_str()))
        s.viewport.show_shortcuts = true;
    ImGui::Separator();
    // The last argument disables the row, which makes it a greyed line of text that cannot be
    // clicked.
    ImGui::MenuItem(help_menu_version_line().c_str(), nullptr, false, false);
    ImGui::EndMenu();
}

}  // namespace

// The one map behind note_studio_item, made on the first call and kept until the program ends.
// Callers get a reference to it, not a copy, so what they change is seen everywhere.
std::map<std::string, UiRect>& studio_item_rects() {
    static std::map<std::string, UiRect> rects;
    return rects;
}

// Reads the rectangle of the item drawn last, so call it directly after that item. A key noted
// again overwrites its rectangle, and no entry is removed here: an item that is no longer drawn
// keeps its last one. Keys are fixed English strings, with prefixes such as "newproject:" and
// "guard:" to keep the Cancel buttons of different modals apart.
void note_studio_item(std::string_view key) {
    studio_item_rects()[std::string(key)] = last_item_rect();
}

// Draws the menus from left to right, then the status text in the room that is left. The order of
// the calls is the order on screen.
void draw_main_menu_bar(EditorState& s, StudioShell& shell, const StudioMenuServices& services) {
    if (!ImGui::BeginMainMenuBar()) return;
    draw_file_menu(s, shell);
    draw_edit_menu(s, shell);
    draw_gameobject_menu(s);
    draw_view_menu(s);
    draw_play_menu(s, services);
    draw_help_menu(s);
    // The counts of the image the viewport shows: none drawn while the live game's page takes its place.
    const RenderFrameStats* shown = shown_scene_frame(s, services.renderer != nullptr ? &services.renderer->stats : nullptr);
    // The frame can be null, for example with no live image to count; both counts are then 0 and
    // the status line is still built.
    const std::uint64_t draws = shown != nullptr ? shown->draws : 0;
    const std::uint64_t tris = shown != nullptr ? shown->triangles : 0;
    const std::string status =
        menu_status_text(s.dock.workspace_mode, s.language, s.services.frame_rate.shown, draws, tris);
    // Measured after the menus are drawn, since the width left depends on them and on the
    // language. With no offset returned the status is not drawn and its noted rectangle is not
    // updated.
    if (const auto offset =
            menu_status_offset(ImGui::GetContentRegionAvail().x, ImGui::CalcTextSize(status.c_str()).x)) {
        // The offset counts from where the last menu ended: with the cursor at 400 and an offset
        // of 300 the text starts at 700.
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + *offset);
        // The text goes through "%s" so that a percent sign in it is not read as a format.
        ImGui::TextDisabled("%s", status.c_str());
        note_studio_item("status");
    }
    ImGui::EndMainMenuBar();
}

// The File menu asks the guard before this modal is shown, so Create does not ask again. The
// fields write straight into s.modals; Cancel clears the show flag and leaves the typed values
// there.
void draw_new_project_modal(EditorState& s, StudioShell& shell, const StudioMenuServices&) {
    if (!s.modals.show_new_project_modal) return;
    // ImGui takes the popup's identity from ### onward, so the title can change language while the
    // modal is open and it stays the same popup. The part after ### has to be equal in both
    // languages.
    const char* title = ui_text(s, MenuText::CreateNewGameProjectNewProjectModal);
    open_centred(title, 560.0f, 0.0f);  // as tall as its wrapped lines need
    bool open = true;
    // When the title bar's close button is pressed, ImGui sets open to false and this returns
    // false, so the body is skipped and the flag is cleared at the end of the function.
    if (ImGui::BeginPopupModal(title, &open, ImGuiWindowFlags_NoResize)) {
        // Both steps are needed: with the flag still set, open_centred would open the popup again
        // in the next frame. The rest of the body is still drawn this frame, up to the EndPopup
        // that has to match.
        if (take_modal_escape(s.modals)) {
            s.modals.show_new_project_modal = false;
            ImGui::CloseCurrentPopup();
        }
        // The modal's lines wrap at its width instead of running past its edge.
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.26f, 0.88f, 1.0f, 1.0f));
        ImGui::TextWrapped("%s", ui_text(s, MenuText::IndependentQuorGameStudioProjectScaffoldProjectQuorproj));
        ImGui::PopStyleColor();
        ImGui::Separator();
        // Checked on each frame, so a folder field that is emptied and left so goes back to the
        // default.
        if (s.modals.new_project_folder.empty()) s.modals.new_project_folder = default_new_project_folder();
        // Each edit of the name writes a new bundle ID over the old one, even one typed by hand.
        // An ID of the user's own therefore has to be entered after the name; editing the ID
        // leaves the name alone.
        if (menu_string_field(ui_text(s, MenuText::ProjectName), s.modals.new_project_name, kNewProjectNameMaxBytes))
            s.modals.new_project_bundle_id = new_project_bundle_id(s.modals.new_project_name);
        note_studio_item("newproject:name");
        menu_string_field("Bundle ID", s.modals.new_project_bundle_id, kNewProjectBundleMaxBytes);
        menu_string_field(ui_text(s, MenuText::Location), s.modals.new_project_folder, kNewProjectFolderMaxBytes);
        // Brings the stored row into range before it is used to look up the preview label and to
        // mark the chosen row below.
        s.modals.new_project_template = clamp_new_project_template(s.modals.new_project_template);
        const std::string preview = drawable_text(new_project_template_label(s.modals.new_project_template, s.language));
        if (ImGui::BeginCombo(ui_text(s, MenuText::StarterTemplate), preview.c_str())) {
            for (int row = 0; row < kNewProjectTemplateRows; ++row) {
                const std::string label = drawable_text(new_project_template_label(row, s.language));
                if (ImGui::Selectable(label.c_str(), row == s.modals.new_project_template)) s.modals.new_project_template = row;
            }
            ImGui::EndCombo();
        }
        ImGui::Spacing();
        // Built after the fields, so it already shows what was typed in this frame.
        const std::string target = new_project_target_line(s.language, s.modals.new_project_folder, s.modals.new_project_name);
        // TextDisabled would draw the grey line without wrapping, so its colour is pushed around
        // TextWrapped instead. The pop has to follow, or what is drawn next would be grey too.
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        ImGui::TextWrapped("%s", target.c_str());
        ImGui::PopStyleColor();
        note_studio_item("newproject:target");
        ImGui::Separator();
        // The press is kept in a variable so that the button's rectangle is noted before the
        // create call runs. The other modal buttons follow the same pattern.
        const bool pressed_newproject_create = coloured_button(ui_text(s, MenuText::CreateOpenProject),
                            ImVec4(0.1f, 0.58f, 0.36f, 1.0f), ImVec2(200, 30));
        note_studio_item("newproject:create");
        if (pressed_newproject_create) {
            // On false the modal stays open with its entries, so the user can correct them and
            // press Create again.
            if (create_and_open_new_project(s, shell, s.modals.new_project_folder, s.modals.new_project_name, s.modals.new_project_bundle_id,
                                            s.modals.new_project_template, shell.renderer)) {
                s.modals.show_new_project_modal = false;
                ImGui::CloseCurrentPopup();
            }
        }
        ImGui::SameLine();
        const bool pressed_newproject_cancel = ImGui::Button(ui_text(s, MenuText::Cancel), ImVec2(100, 30));
        note_studio_item("newproject:cancel");
        if (pressed_newproject_cancel) {
            s.modals.show_new_project_modal = false;
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
    if (!open) s.modals.show_new_project_modal = false;
}

// Closing without creating clears just the flag, so the name and the clean-scene choice stay in
// s.modals.
void draw_new_scene_modal(EditorState& s, StudioShell& shell, const StudioMenuServices&) {
    if (!s.modals.show_new_scene_modal) return;
    const char* title = ui_text(s, MenuText::CreateNewSceneQuorsceneNewSceneModal);
    open_centred(title, 430.0f, 200.0f);
    bool open = true;
    if (ImGui::BeginPopupModal(title, &open, ImGuiWindowFlags_NoResize)) {
        if (take_modal_escape(s.modals)) {
            s.modals.show_new_scene_modal = false;
            ImGui::CloseCurrentPopup();
        }
        menu_string_field(ui_text(s, MenuText::SceneName), s.modals.new_scene_name, kNewSceneNameMaxBytes);
        ImGui::Checkbox(ui_text(s, MenuText::StartAsCleanEmpty3DScene),
                        &s.modals.new_scene_clean);
        ImGui::Separator();
        const bool pressed_newscene_create = coloured_button(ui_text(s, MenuText::CreateSwitch), ImVec4(0.1f, 0.56f, 0.38f, 1.0f),
                            ImVec2(150, 28));
        note_studio_item("newscene:create");
        if (pressed_newscene_create) {
            // Two paths: with unsaved work this modal makes way for the guard, which must not open
            // under it, and the name and choice remain in s.modals; without it the scene is
            // created at once, and the modal closes only if that worked.
            if (has_unsaved_work(s, shell)) {
                // The new scene replaces the current one: the guard asks first and creates it when it goes on.
                s.modals.show_new_scene_modal = false;
                ImGui::CloseCurrentPopup();
                request_guarded_action(s, shell, PendingDirtyAction::NewScene, {}, ProjectTemplate::OpenWorldCity);
            } else if (create_and_open_new_scene(s, shell, s.modals.new_scene_name, s.modals.new_scene_clean,
                                                 shell.renderer)) {
                s.modals.show_new_scene_modal = false;
                ImGui::CloseCurrentPopup();
            }
        }
        ImGui::SameLine();
        const bool pressed_newscene_cancel = ImGui::Button(ui_text(s, MenuText::Cancel), ImVec2(90, 28));
        note_studio_item("newscene:cancel");
        if (pressed_newscene_cancel) {
            s.modals.show_new_scene_modal = false;
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
    // Reached with open false after the title bar's close button; clearing the flag keeps
    // open_centred from opening the popup again.
    if (!open) s.modals.show_new_scene_modal = false;
}

// Asks what to do with unsaved work before an action that was parked by request_guarded_action.
// Save runs the action after a full save, Discard runs it after dropping the changes, and Cancel,
// Escape or the title bar's close button drop the action.
void draw_unsaved_guard_modal(EditorState& s, StudioShell& shell, const StudioMenuServices&) {
    if (!s.modals.show_unsaved_guard) return;
    const char* title = ui_text(s, MenuText::UnsavedChangesUnsavedGuard);
    const char* save_label = ui_text(s, MenuText::SaveContinue);
    const char* discard_label = ui_text(s, MenuText::DiscardChanges);
    const char* cancel_label = ui_text(s, MenuText::Cancel);
    // The buttons keep their usual widths unless their text is wider (Turkish); the modal grows to hold them.
    const float save_w = fitted_button_width(save_label, 165.0f);
    const float discard_w = fitted_button_width(discard_label, 165.0f);
    const float cancel_w = fitted_button_width(cancel_label, 90.0f);
    const ImGuiStyle& style = ImGui::GetStyle();
    // Three buttons have two gaps between them, and the window has padding on two sides. With
    // spacing and padding of 8, widths of 165, 165 and 90 give 452, so the 470 minimum holds; a
    // discard button of 200 gives 487 and the modal grows to that.
    const float row_w = save_w + discard_w + cancel_w + 2 * style.ItemSpacing.x + 2 * style.WindowPadding.x;
    open_centred(title, std::max(470.0f, row_w), 175.0f);
    bool open = true;
    if (ImGui::BeginPopupModal(title, &open, ImGuiWindowFlags_NoResize)) {
        // Escape is the guard's Cancel: the parked action is dropped and nothing is saved or discarded.
        if (take_modal_escape(s.modals)) {
            // The buttons and Escape do not clear show_unsaved_guard in this function but leave it
            // to the calls they make. Were it still set in the next frame, open_centred would open
            // the popup again.
            cancel_pending_dirty_action(s.modals, shell.guard);
            ImGui::CloseCurrentPopup();
        }
        ImGui::TextWrapped("%s", ui_text(s, MenuText::YouHaveUnsavedChangesInThe));
        ImGui::Spacing();
        ImGui::Separator();
        const bool pressed_guard_save = coloured_button(save_label, ImVec4(0.1f, 0.58f, 0.36f, 1.0f),
                            ImVec2(save_w, 28));
        note_studio_item("guard:save");
        if (pressed_guard_save) {
            // The parked action runs only when everything was saved; otherwise the guard stays open.
            if (guard_save_all(s, shell)) {
                execute_pending_dirty_action(s, shell);
                ImGui::CloseCurrentPopup();
            }
        }
        ImGui::SameLine();
        const bool pressed_guard_discard = coloured_button(discard_label, ImVec4(0.72f, 0.24f, 0.22f, 1.0f),
                            ImVec2(discard_w, 28));
        note_studio_item("guard:discard");
        if (pressed_guard_discard) {
            // The order matters: the changes are dropped first, so the parked action does not run
            // while they still count as unsaved.
            discard_unsaved_work(s, shell);
            execute_pending_dirty_action(s, shell);
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
        const bool pressed_guard_cancel = ImGui::Button(cancel_label, ImVec2(cancel_w, 28));
        note_studio_item("guard:cancel");
        if (pressed_guard_cancel) {
            cancel_pending_dirty_action(s.modals, shell.guard);
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
    // The title bar's close button skips the body, so its cancelling is done here: the flag is
    // cleared and the parked action is set to None, or it would stay parked with no modal to
    // answer for it.
    if (!open) {
        s.modals.show_unsaved_guard = false;
        shell.guard.pending_action = PendingDirtyAction::None;
    }
}

}  // namespace quor::editor
