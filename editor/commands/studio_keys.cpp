#include "editor/commands/studio_keys.h"

#include <algorithm>
#include <string>

#include "editor/shell/code_editor_view.h"
#include "editor/editor_state.h"
#include "editor/shell/studio_files.h"
#include "editor/rules/studio_menu_rules.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/shortcut_labels.h"
#include "editor/texts/ui_texts.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {
namespace {

enum class KeyText : std::uint8_t {
    VehicleRepaired100, GizmoSpaceLocal, GizmoSpaceWorld
};
constexpr auto kKeyTexts = text_table<KeyText>({
    {KeyText::VehicleRepaired100, "Vehicle repaired (100%)", "Ara\xC3\xA7 tamir edildi (%100)"},
    {KeyText::GizmoSpaceLocal, "Gizmo Space: Local", "Gizmo Uzay\xC4\xB1: Yerel (Local)"},
    {KeyText::GizmoSpaceWorld, "Gizmo Space: World", "Gizmo Uzay\xC4\xB1: D\xC3\xBCnya (World)"},
});

constexpr MenuShortcutKey kMenuShortcutKeys[] = {
    {MenuShortcut::NewProject, "N", true, true, {}},
    {MenuShortcut::ProjectHub, "O", true, false, {}},
    {MenuShortcut::SaveScene, "S", true, false, {}},
    {MenuShortcut::SaveSceneAs, "S", true, true, {}},
    {MenuShortcut::Quit, "Q", true, false, {}},
    {MenuShortcut::Undo, "Z", true, false, {}},
    {MenuShortcut::Redo, "Z", true, true, {}},
    {MenuShortcut::Copy, "C", true, false, {}},
    {MenuShortcut::Paste, "V", true, false, {}},
    {MenuShortcut::Duplicate, "D", true, false, {}},
    {MenuShortcut::Delete, "Delete", false, false, "Del"},
    {MenuShortcut::SelectAll, "A", true, false, {}},
    {MenuShortcut::Rename, "F2", false, false, "F2"},
    {MenuShortcut::ClearSelection, "Escape", false, false, "Esc"},
    {MenuShortcut::FindInCode, "F", true, false, {}},
    {MenuShortcut::CommandPalette, "K", true, false, {}},
    {MenuShortcut::FocusSelected, "F", false, false, "F"},
    {MenuShortcut::GizmoSpace, "X", false, false, "X"},
    {MenuShortcut::DebugGizmos, "F3", false, false, "F3"},
    {MenuShortcut::PhotoMode, "P", false, false, "P"},
    {MenuShortcut::StepFrame, "F10", false, false, "F10"},
    {MenuShortcut::ReloadShaders, "F6", false, false, "F6"},
    {MenuShortcut::ShortcutReference, "F1", false, false, "F1"},
};

constexpr const char* kRigNames[] = {"Chase", "Hood", "Cockpit", "Cinematic", "Top-Down"};

void fire_key_event(EditorState& s, std::string_view name) {
    if (name.empty()) return;
    DVec3 at = s.viewport.camera.target;
    if (const auto player = s.document.scene.active_player_entity()) at = s.document.scene.world_transform(*player).position;
    s.gameplay.blueprint.fire_event(BlueprintEventKind::KeyPressed, at, 1.0f, s.services.editor_clock, s.gameplay.blueprint_commands, name);
}

}  // namespace

std::span<const MenuShortcutKey> menu_shortcut_keys() { return kMenuShortcutKeys; }

std::string menu_shortcut_label(MenuShortcut item) {
    for (const MenuShortcutKey& row : kMenuShortcutKeys) {
        if (row.item != item) continue;
        if (!row.command) return std::string(row.shown);
        return shortcut_label(row.shift ? "Shift+" + std::string(row.key) : std::string(row.key));
    }
    return {};
}

StudioKeyEffect apply_studio_key(EditorState& s, StudioShell& shell, const StudioKeyPress& key,
                                 const RendererLink* renderer) {
    const std::string_view k = key.name;
    const bool cmd = key.command;
    // Rules that work even while a text field has the keyboard.
    if (cmd && key.shift && k == "N") {
        request_guarded_action(s, shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
        return StudioKeyEffect::None;
    }
    // Quitting asks first when there is unsaved work, as the menu's Quit and closing the window do.
    if (cmd && !key.shift && k == "Q") {
        request_guarded_action(s, shell, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
        return StudioKeyEffect::None;
    }
    if (cmd && k == "K") {
        s.palette.open = !s.palette.open;
        if (s.palette.open) {
            s.palette.focus_request = true;
            s.palette.query.clear();
        }
        return StudioKeyEffect::None;
    }
    if (cmd && k == "O") {
        if (shell.guard.runners.refresh_discovered_projects) shell.guard.runners.refresh_discovered_projects();
        s.modals.show_project_hub = !s.modals.show_project_hub;
        return StudioKeyEffect::None;
    }
    if (cmd && k == "F") {
        open_code_find_bar(s, shell);
        return StudioKeyEffect::None;
    }
    if (cmd && k == "S") {
        if (key.shift) return StudioKeyEffect::SaveSceneDialog;
        const OpenCodeTab* tab = active_code_tab_ptr(shell);
        if (tab != nullptr && tab->modified) {
            save_active_project_file(s, shell);
            return StudioKeyEffect::None;
        }
        return save_current_scene(s, &shell) ? StudioKeyEffect::None : StudioKeyEffect::SaveSceneDialog;
    }
    if (key.text_input) return StudioKeyEffect::None;
    // Escape belongs to what lies over the studio: the top modal closes as its close button does, a menu, a popup or
    // the palette closes itself; the selection behind them stays.
    if (k == "Escape" && !cmd && key.modal_open) {
        s.modals.escape_pending = true;
        return StudioKeyEffect::None;
    }
    if (k == "Escape" && !cmd && (key.popup_open || s.palette.open)) return StudioKeyEffect::None;
    if (cmd && k == "Z") {
        lab::step_studio_history(s, shell, key.shift);
        return StudioKeyEffect::None;
    }
    if (!cmd) fire_key_event(s, k);

    const bool edit = s.document.play_state == 0, playing = s.document.play_state == 1, paused = s.document.play_state == 2;
    const auto texts = kKeyTexts.in(s.language);
    if (k == "A" && edit && cmd) s.select_all_entities();
    else if (k == "C" && (playing || paused)) {
        s.gameplay.play_camera_mode = static_cast<std::uint8_t>((s.gameplay.play_camera_mode + 1) % 5);
        s.toast(std::string("Camera: ") + kRigNames[s.gameplay.play_camera_mode]);
    } else if (k == "C" && edit && cmd) s.copy_selected_entities();
    else if (k == "D" && edit && cmd) s.duplicate_selected_entities();
    else if (k == "E" && edit && !key.right_mouse && !cmd) s.viewport.gizmo_operation = 1;
    else if (k == "F" && playing) return StudioKeyEffect::Interact;
    else if (k == "F" && (edit || paused)) s.focus_selected_entity();
    else if (k == "G" && playing) s.toggle_gravity_grab();
    else if (k == "G" && edit) s.viewport.snap_enabled = !s.viewport.snap_enabled;
    else if (k == "H" && playing) s.use_inventory_item("repair_kit", renderer);
    else if (k == "N" && playing) s.use_inventory_item("nitro_cell", renderer);
    else if (k == "P") s.viewport.photo_mode = !s.viewport.photo_mode;
    else if (k == "Q" && playing) s.cycle_launcher_mode();
    else if (k == "R" && edit && !key.right_mouse && !cmd) s.viewport.gizmo_operation = 2;
    else if (k == "R" && playing) {
        for (Entity& e : s.document.scene.entities)
            if (e.vehicle && e.vehicle->is_player_controlled) {
                e.vehicle->health = e.vehicle->max_health;
                s.toast(std::string(texts(KeyText::VehicleRepaired100)));
            }
    } else if (k == "T") {
        const auto next = static_cast<WeatherKind>((static_cast<int>(s.document.scene.environment.weather) + 1) % 4);
        s.document.scene.environment.weather = next;
        s.document.scene.environment.apply_weather_preset(next);
    } else if (k == "V" && edit && cmd) s.paste_clipboard_entities();
    else if (k == "V" && playing && s.throw_grabbed_body()) {
    } else if (k == "V" && (edit || paused || (playing && !s.services.physics.grabbed_entity()))) s.fire_camera_projectile(renderer);
    else if (k == "W" && edit && !key.right_mouse && !cmd) s.viewport.gizmo_operation = 0;
    else if (k == "X" && playing) s.fire_shockwave(renderer);
    else if (k == "X" && edit) {
        s.viewport.gizmo_space = s.viewport.gizmo_space == 0 ? 1 : 0;
        if (s.viewport.gizmo_space == 1) s.toast(std::string(texts(KeyText::GizmoSpaceLocal)));
        else s.toast(std::string(texts(KeyText::GizmoSpaceWorld)));
    } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '5') {
        const unsigned slot = static_cast<unsigned>(k[0] - '1');
        cmd ? s.save_camera_bookmark(slot) : s.fly_to_bookmark(slot);
    } else if ((k == "Backspace" || k == "Delete") && edit) s.delete_selected_entities();
    else if (k == "Escape" && !cmd) s.select_single(std::nullopt);
    else if (k == "Tab") {
        s.gameplay.time_scale = s.gameplay.time_scale < 0.5f ? 1.0f : 0.25f;
        s.toast(s.gameplay.time_scale < 0.5f ? "Bullet-Time Slow-Mo (0.25x)" : "Normal Speed (1.0x)");
    } else if (k == "F1") s.viewport.show_shortcuts = !s.viewport.show_shortcuts;
    else if (k == "F2") {
        if (s.document.selected_entity) {
            if (const Entity* e = s.document.scene.get(*s.document.selected_entity)) {
                s.hierarchy.rename_entity = e->id;
                s.hierarchy.rename_buffer = rename_buffer_text(e->name);
                s.hierarchy.rename_focus_pending = true;
            }
        }
    } else if (k == "F3") {
        s.toast(s.viewport.show_debug_gizmos ? "3D Debug Gizmos: OFF" : "3D Collider/Light Debug Gizmos: ON (F3)");
        s.viewport.show_debug_gizmos = !s.viewport.show_debug_gizmos;
    } else if (k == "F5") s.quick_save_slot("quicksave");
    else if (k == "F6") return StudioKeyEffect::ReloadShaders;
    else if (k == "F9") s.quick_load_slot("quicksave");
    else if (k == "F10") s.request_play_step_frame();
    return StudioKeyEffect::None;
}

bool text_field_focus_requested(const EditorState& s, const StudioShell& shell) {
    return s.hierarchy.rename_focus_pending || (s.palette.open && s.palette.focus_request) ||
           shell.code.view.find_focus_request;
}

std::string shader_reload_toast(bool reloaded, std::uint64_t reload_count, std::string_view error) {
    if (reloaded) return "WGSL Shaders Hot-Reloaded (#" + std::to_string(reload_count) + ")";
    return "Shader reload error: " + std::string(error);
}

}  // namespace quor::editor
