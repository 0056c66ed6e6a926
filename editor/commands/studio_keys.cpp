/*
 * Turns one key press into an editor or play action by walking a fixed table of rows, where the
 * first row that matches, is reachable and accepts the press ends the search. Each row pairs a
 * key, modifiers and play modes with a function that acts through a shared run context of state,
 * shell, key and renderer. Chords stand before single keys, so row order decides between rows that
 * name the same key. Effects that cannot be carried out here, such as a save dialog or a shader
 * reload, are returned to the caller. A separate table supplies the shortcut texts for menus.
 */
#include "editor/commands/studio_keys.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "editor/shell/code_editor_view.h"
#include "editor/editor_state.h"
#include "editor/field_edits.h"
#include "editor/shell/studio_files.h"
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
// Each row gives the English text, then the Turkish one. The Turkish letters are UTF-8 bytes
// written as hex escapes, and such an escape swallows every hex digit after it, so the character
// following one must not be 0-9 or a-f; here a space, a colon or an n follows.
constexpr auto kKeyTexts = text_table<KeyText>({
    {KeyText::VehicleRepaired100, "Vehicle repaired (100%)", "Ara\xC3\xA7 tamir edildi (%100)"},
    {KeyText::GizmoSpaceLocal, "Gizmo Space: Local", "Gizmo Uzay\xC4\xB1: Yerel (Local)"},
    {KeyText::GizmoSpaceWorld, "Gizmo Space: World", "Gizmo Uzay\xC4\xB1: D\xC3\xBCnya (World)"},
});

// These rows only feed menu labels; the handler tries its own table, so a changed binding has to
// be edited in both. Rows with the command flag leave the last text empty because their label is
// built from the key and the shift flag, while the other rows show that last text as it stands.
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

// Indexed directly by play_camera_mode, so the order is that of the mode numbers and the length
// must equal the modulus in cycle_play_camera.
constexpr const char* kRigNames[] = {"Chase", "Hood", "Cockpit", "Cinematic", "Top-Down"};

// Modes are bits, so a row can name several and is tested with a bitwise and against the single
// bit of the current mode.
constexpr std::uint8_t kKeyAnyMode = kKeyEdit | kKeyPlaying | kKeyPaused;

// Either accepts both states. Otherwise the two booleans must agree: NotHeld with the key up
// compares false with false and matches, while NotHeld with it down does not.
bool modifier_matches(ModifierKey wanted, bool held) {
    return wanted == ModifierKey::Either || (wanted == ModifierKey::Held) == held;
}

/// A row's action that takes the key whatever it does.
template <void (*Act)(StudioKeyRun&)>
std::optional<StudioKeyEffect> taken(StudioKeyRun& r) {
    Act(r);
    // An engaged optional holding None ends the search with nothing left for the caller to do;
    // only an empty optional lets later rows try the key. F2 without a selection is therefore
    // still consumed.
    return StudioKeyEffect::None;
}

void cycle_play_camera(StudioKeyRun& r) {
    EditorState& s = r.state;
    // The modulus wraps the last rig to the first, so 4 becomes 0 and the toast says Chase. It
    // also keeps the index below inside kRigNames.
    s.gameplay.play_camera_mode = static_cast<std::uint8_t>((s.gameplay.play_camera_mode + 1) % 5);
    s.toast(std::string("Camera: ") + kRigNames[s.gameplay.play_camera_mode]);
}

// Walks every entity rather than stopping at the first match, so each player-controlled vehicle is
// restored to its own maximum and raises its own toast. With none in the scene the key does
// nothing visible, yet it is still taken.
void repair_player_vehicles(StudioKeyRun& r) {
    EditorState& s = r.state;
    for (Entity& e : s.document.scene.entities)
        if (e.vehicle && e.vehicle->is_player_controlled) {
            e.vehicle->health = e.vehicle->max_health;
            s.toast(std::string(kKeyTexts(KeyText::VehicleRepaired100, s.language)));
        }
}

void cycle_weather(StudioKeyRun& r) {
    EnvironmentSettings& env = r.state.document.scene.environment;
    // Steps through the enum by number, which relies on the kinds being numbered 0 to 3: 3 + 1
    // wraps to 0. A further kind would never be reached until the modulus grows with it.
    const auto next = static_cast<WeatherKind>((static_cast<int>(env.weather) + 1) % 4);
    env.weather = next;
    env.apply_weather_preset(next);
}

void toggle_gizmo_space(StudioKeyRun& r) {
    EditorState& s = r.state;
    // Any value other than 0 returns to 0. The toast below reads the new value, where 1 is local
    // and 0 is world.
    s.viewport.gizmo_space = s.viewport.gizmo_space == 0 ? 1 : 0;
    s.toast(std::string(kKeyTexts(s.viewport.gizmo_space == 1 ? KeyText::GizmoSpaceLocal : KeyText::GizmoSpaceWorld, s.language)));
}

// Slot counts from zero while the keys count from one, so key 3 runs bookmark_key<2>. With the
// command modifier the slot is overwritten by the current camera; without it the camera flies to
// the slot.
template <unsigned Slot>
void bookmark_key(StudioKeyRun& r) {
    r.key.command ? r.state.save_camera_bookmark(Slot) : r.state.fly_to_bookmark(Slot);
}

void toggle_bullet_time(StudioKeyRun& r) {
    EditorState& s = r.state;
    // Compares with a threshold between the two speeds instead of testing a float for equality.
    // From 1.0 it goes to 0.25, and from 0.25, or any other scale below 0.5, back to 1.0.
    s.gameplay.time_scale = s.gameplay.time_scale < 0.5f ? 1.0f : 0.25f;
    s.toast(s.gameplay.time_scale < 0.5f ? "Bullet-Time Slow-Mo (0.25x)" : "Normal Speed (1.0x)");
}

void start_rename(StudioKeyRun& r) {
    EditorState& s = r.state;
    // The selection is optional and must be tested before it is dereferenced.
    if (s.document.selected_entity) open_inline_rename(s, *s.document.selected_entity);
}

void toggle_debug_gizmos(StudioKeyRun& r) {
    EditorState& s = r.state;
    // The toast is chosen before the flag flips, so it reads the old value: gizmos shown now means
    // they are about to go off. Swapping these two statements would announce the opposite state.
    s.toast(s.viewport.show_debug_gizmos ? "3D Debug Gizmos: OFF" : "3D Collider/Light Debug Gizmos: ON (F3)");
    s.viewport.show_debug_gizmos = !s.viewport.show_debug_gizmos;
}

/// The single keys of edit and play, in the order they are tried: a key several rows name goes to the first that
/// matches it and takes it.
constexpr StudioKeyRow kSingleKeyRows[] = {
    {"A", ModifierKey::Held, kKeyEdit, false, &taken<[](StudioKeyRun& r) { r.state.select_all_entities(); }>},
    {"C", ModifierKey::Either, kKeyPlaying | kKeyPaused, false, &taken<&cycle_play_camera>},
    {"C", ModifierKey::Held, kKeyEdit, false, &taken<[](StudioKeyRun& r) { r.state.copy_selected_entities(); }>},
    {"D", ModifierKey::Held, kKeyEdit, false, &taken<[](StudioKeyRun& r) { r.state.duplicate_selected_entities(); }>},
    {"E", ModifierKey::NotHeld, kKeyEdit, true, &taken<[](StudioKeyRun& r) { r.state.viewport.gizmo_operation = 1; }>},
    {"F", ModifierKey::Either, kKeyPlaying, false,
     [](StudioKeyRun&) -> std::optional<StudioKeyEffect> { return StudioKeyEffect::Interact; }},
    {"F", ModifierKey::Either, kKeyEdit | kKeyPaused, false, &taken<[](StudioKeyRun& r) { r.state.focus_selected_entity(); }>},
    {"G", ModifierKey::Either, kKeyPlaying, false, &taken<[](StudioKeyRun& r) { r.state.toggle_gravity_grab(); }>},
    {"G", ModifierKey::Either, kKeyEdit, false,
     &taken<[](StudioKeyRun& r) { r.state.viewport.snap_enabled = !r.state.viewport.snap_enabled; }>},
    {"H", ModifierKey::Either, kKeyPlaying, false,
     &taken<[](StudioKeyRun& r) { r.state.use_inventory_item("repair_kit", r.renderer); }>},
    {"N", ModifierKey::Either, kKeyPlaying, false,
     &taken<[](StudioKeyRun& r) { r.state.use_inventory_item("nitro_cell", r.renderer); }>},
    {"P", ModifierKey::Either, kKeyAnyMode, false,
     &taken<[](StudioKeyRun& r) { r.state.viewport.photo_mode = !r.state.viewport.photo_mode; }>},
    {"Q", ModifierKey::Either, kKeyPlaying, false, &taken<[](StudioKeyRun& r) { r.state.cycle_launcher_mode(); }>},
    {"R", ModifierKey::NotHeld, kKeyEdit, true, &taken<[](StudioKeyRun& r) { r.state.viewport.gizmo_operation = 2; }>},
    {"R", ModifierKey::Either, kKeyPlaying, false, &taken<&repair_player_vehicles>},
    {"T", ModifierKey::Either, kKeyAnyMode, false, &taken<&cycle_weather>},
    {"V", ModifierKey::Held, kKeyEdit, false, &taken<[](StudioKeyRun& r) { r.state.paste_clipboard_entities(); }>},
    // A held body is thrown; with none, V fires as in the other modes.
    {"V", ModifierKey::Either, kKeyPlaying, false,
     [](StudioKeyRun& r) -> std::optional<StudioKeyEffect> {
         // A false result means no body was thrown, and the empty optional sends the search on to
         // the V row below, which fires. That row must stay after this one, or a held body could
         // never be thrown.
         if (r.state.throw_grabbed_body()) return StudioKeyEffect::None;
         return std::nullopt;
     }},
    {"V", ModifierKey::Either, kKeyAnyMode, false,
     &taken<[](StudioKeyRun& r) { r.state.fire_camera_projectile(r.renderer); }>},
    {"W", ModifierKey::NotHeld, kKeyEdit, true, &taken<[](StudioKeyRun& r) { r.state.viewport.gizmo_operation = 0; }>},
    {"X", ModifierKey::Either, kKeyPlaying, false, &taken<[](StudioKeyRun& r) { r.state.fire_shockwave(r.renderer); }>},
    {"X", ModifierKey::Either, kKeyEdit, false, &taken<&toggle_gizmo_space>},
    {"1", ModifierKey::Either, kKeyAnyMode, false, &taken<&bookmark_key<0>>},
    {"2", ModifierKey::Either, kKeyAnyMode, false, &taken<&bookmark_key<1>>},
    {"3", ModifierKey::Either, kKeyAnyMode, false, &taken<&bookmark_key<2>>},
    {"4", ModifierKey::Either, kKeyAnyMode, false, &taken<&bookmark_key<3>>},
    {"5", ModifierKey::Either, kKeyAnyMode, false, &taken<&bookmark_key<4>>},
    {"Backspace", ModifierKey::Either, kKeyEdit, false, &taken<[](StudioKeyRun& r) { r.state.delete_selected_entities(); }>},
    {"Delete", ModifierKey::Either, kKeyEdit, false, &taken<[](StudioKeyRun& r) { r.state.delete_selected_entities(); }>},
    {"Escape", ModifierKey::NotHeld, kKeyAnyMode, false, &taken<[](StudioKeyRun& r) { r.state.select_single(std::nullopt); }>},
    {"Tab", ModifierKey::Either, kKeyAnyMode, false, &taken<&toggle_bullet_time>},
    {"F1", ModifierKey::Either, kKeyAnyMode, false,
     &taken<[](StudioKeyRun& r) { r.state.viewport.show_shortcuts = !r.state.viewport.show_shortcuts; }>},
    {"F2", ModifierKey::Either, kKeyAnyMode, false, &taken<&start_rename>},
    {"F3", ModifierKey::Either, kKeyAnyMode, false, &taken<&toggle_debug_gizmos>},
    {"F5", ModifierKey::Either, kKeyAnyMode, false, &taken<[](StudioKeyRun& r) { r.state.quick_save_slot("quicksave"); }>},
    {"F6", ModifierKey::Either, kKeyAnyMode, false,
     [](StudioKeyRun&) -> std::optional<StudioKeyEffect> { return StudioKeyEffect::ReloadShaders; }},
    // The quick load is one step of its own, begun after what a goal's celebration lent the scene is given back.
    {"F9", ModifierKey::Either, kKeyAnyMode, false, &taken<[](StudioKeyRun& r) { r.state.quick_load_slot("quicksave"); }>,
     ModifierKey::Either, KeyReach::Studio, false},
    {"F10", ModifierKey::Either, kKeyAnyMode, false, &taken<[](StudioKeyRun& r) { r.state.request_play_step_frame(); }>},
};

void fire_key_event(EditorState& s, std::string_view name) {
    if (name.empty()) return;
    // The event is placed at the active player when there is one, otherwise at the point the
    // camera looks at, so it has a position in scenes without a player too.
    DVec3 at = s.viewport.camera.target;
    if (const auto player = s.document.scene.active_player_entity()) at = s.document.scene.world_transform(*player).position;
    s.gameplay.blueprint.fire_event(BlueprintEventKind::KeyPressed, at, 1.0f, s.services.editor_clock, s.gameplay.blueprint_commands, name);
}

void request_new_project(StudioKeyRun& r) {
    request_guarded_action(r.state, r.shell, PendingDirtyAction::NewProject, {}, ProjectTemplate::OpenWorldCity);
}

// Quitting asks first when there is unsaved work, as the menu's Quit and closing the window do.
void request_quit(StudioKeyRun& r) {
    request_guarded_action(r.state, r.shell, PendingDirtyAction::Quit, {}, ProjectTemplate::OpenWorldCity);
}

void toggle_palette(StudioKeyRun& r) {
    PaletteView& palette = r.state.palette;
    palette.open = !palette.open;
    // Only opening resets the palette: the search starts empty and the text field asks for the
    // keyboard. Closing leaves both fields as they are.
    if (palette.open) {
        palette.focus_request = true;
        palette.query.clear();
    }
}

void toggle_project_hub(StudioKeyRun& r) {
    // The runner is optional, hence the test before the call. It runs ahead of the flip, so the
    // project list is refreshed before the hub is marked as shown.
    if (r.shell.guard.runners.refresh_discovered_projects) r.shell.guard.runners.refresh_discovered_projects();
    r.state.modals.show_project_hub = !r.state.modals.show_project_hub;
}

// Shift is tested first, so it asks for the scene dialog even over a modified code tab. Without
// shift, a modified active tab is saved instead of the scene; an unmodified one leaves the key to
// the scene. When the scene save returns false, the caller is asked for the dialog.
std::optional<StudioKeyEffect> save_key(StudioKeyRun& r) {
    if (r.key.shift) return StudioKeyEffect::SaveSceneDialog;
    const OpenCodeTab* tab = active_code_tab_ptr(r.shell);
    if (tab != nullptr && tab->modified) {
        save_active_project_file(r.state, r.shell);
        return StudioKeyEffect::None;
    }
    return save_current_scene(r.state, &r.shell) ? StudioKeyEffect::None : StudioKeyEffect::SaveSceneDialog;
}

// A menu, a popup or the palette closes itself on Escape; the selection behind them stays.
std::optional<StudioKeyEffect> escape_to_popup(StudioKeyRun& r) {
    // This row is also reached when nothing covers the studio, so it has to decline then. Escape
    // next passes the key event row and arrives at the single key that clears the selection.
    if (r.key.popup_open || r.state.palette.open) return StudioKeyEffect::None;
    return std::nullopt;
}

// Every key without the command modifier is the blueprint graph's key event; the rows after it still answer it.
std::optional<StudioKeyEffect> key_event(StudioKeyRun& r) {
    // The empty result is what keeps this row from swallowing every plain key. It stands ahead of
    // the single keys because a row that takes the key ends the search, and the graph would then
    // miss it.
    fire_key_event(r.state, r.key.name);
    return std::nullopt;
}

/// The chords and the keys of what lies over the studio, tried before the single keys. None of them is a change of
/// the scene of its own: undo steps the history itself, and a save or a guarded action only reads the scene.
constexpr StudioKeyRow kChordRows[] = {
    {"N", ModifierKey::Held, kKeyAnyMode, false, &taken<&request_new_project>, ModifierKey::Held, KeyReach::TextField, false},
    {"Q", ModifierKey::Held, kKeyAnyMode, false, &taken<&request_quit>, ModifierKey::NotHeld, KeyReach::TextField, false},
    {"K", ModifierKey::Held, kKeyAnyMode, false, &taken<&toggle_palette>, ModifierKey::Either, KeyReach::TextField, false},
    {"O", ModifierKey::Held, kKeyAnyMode, false, &taken<&toggle_project_hub>, ModifierKey::Either, KeyReach::TextField, false},
    {"F", ModifierKey::Held, kKeyAnyMode, false, &taken<[](StudioKeyRun& r) { open_code_find_bar(r.state, r.shell); }>,
     ModifierKey::Either, KeyReach::TextField, false},
    {"S", ModifierKey::Held, kKeyAnyMode, false, &save_key, ModifierKey::Either, KeyReach::TextField, false},
    // The top modal closes as its close button does; the selection behind it stays.
    {"Escape", ModifierKey::NotHeld, kKeyAnyMode, false,
     &taken<[](StudioKeyRun& r) { r.state.modals.escape_pending = true; }>, ModifierKey::Either, KeyReach::Modal, false},
    {"Escape", ModifierKey::NotHeld, kKeyAnyMode, false, &escape_to_popup, ModifierKey::Either, KeyReach::Popup, false},
    {"Z", ModifierKey::Held, kKeyAnyMode, false,
     &taken<[](StudioKeyRun& r) { lab::step_studio_history(r.state, r.shell, r.key.shift); }>, ModifierKey::Either,
     KeyReach::Studio, false},
    {"", ModifierKey::NotHeld, kKeyAnyMode, false, &key_event, ModifierKey::Either, KeyReach::Studio, false},
};

/// Every binding in the order the handler tries them: the chords, then the single keys.
constexpr auto kStudioKeys = [] {
    // The size is the sum of both tables, so a row added to either is picked up without a count to
    // maintain, and the whole array is built at compile time.
    std::array<StudioKeyRow, std::size(kChordRows) + std::size(kSingleKeyRows)> rows{};
    std::size_t next = 0;
    // Chords go first because many single keys accept the command modifier in either state.
    // Command+F in edit mode opens the find bar here; in the other order the F row that focuses
    // the selection would take it.
    for (const StudioKeyRow& row : kChordRows) rows[next++] = row;
    for (const StudioKeyRow& row : kSingleKeyRows) rows[next++] = row;
    return rows;
}();

}  // namespace

// Gathers what the editor state knows to be open, together with what the caller reports as drawn,
// and lets the other overload reduce it to one cover value.
StudioCover studio_cover(const EditorState& s, DrawnOverStudio drawn) {
    return studio_cover(studio_overlays(s.modals, s.palette, s.viewport, s.gameplay.dialogue.active, drawn));
}

std::span<const MenuShortcutKey> menu_shortcut_keys() { return kMenuShortcutKeys; }

// Redo is a command row with shift, so it passes "Shift+Z" to shortcut_label; Delete has no
// command flag and yields "Del" directly. An item without a row gives an empty string.
std::string menu_shortcut_label(MenuShortcut item) {
    for (const MenuShortcutKey& row : kMenuShortcutKeys) {
        if (row.item != item) continue;
        if (!row.command) return std::string(row.shown);
        return shortcut_label(row.shift ? "Shift+" + std::string(row.key) : std::string(row.key));
    }
    return {};
}

// Works out the cover and the mode once, then tries the rows in order until one returns an effect.
// None comes back both when a row handled the key completely and when no row took it, so the
// caller cannot tell these apart.
StudioKeyEffect apply_studio_key(EditorState& s, StudioShell& shell, const StudioKeyPress& pressed,
                                 const RendererLink* renderer) {
    // The press is copied because its two cover flags are replaced below. What the caller reports
    // is only an input to the cover; afterwards at most one flag is set, and the rows see the same
    // answer as key_reaches.
    StudioKeyPress key = pressed;
    const StudioCover cover = studio_cover(s, DrawnOverStudio{pressed.modal_open, pressed.popup_open});
    key.modal_open = cover == StudioCover::Modal;
    key.popup_open = cover == StudioCover::Popup;
    // The first row that answers the key and that the key reaches through what lies over the studio takes it.
    const std::uint8_t mode = s.document.play_state == 0 ? kKeyEdit : s.document.play_state == 1 ? kKeyPlaying : kKeyPaused;
    // The same run context is handed to every row tried, so a row that declines leaves its changes
    // to the state visible to the next one.
    StudioKeyRun run{s, shell, key, renderer};
    for (const StudioKeyRow& row : kStudioKeys) {
        if (!key_row_matches(row, key, mode) || !key_reaches(row, key)) continue;
        // Declared outside the lambda, which writes to it by reference, so a row's answer survives
        // the change_scene call and is tested the same way on both paths.
        std::optional<StudioKeyEffect> effect;
        if (row.one_scene_change)
            change_scene(s.document, [&] { effect = row.run(run); });
        else
            effect = row.run(run);
        if (effect) return *effect;
    }
    return StudioKeyEffect::None;
}

std::span<const StudioKeyRow> studio_key_bindings() { return kStudioKeys; }

// Skips the chords by their count, which holds only while kStudioKeys places them first. The span
// views a static array and stays valid for the whole run of the program.
std::span<const StudioKeyRow> studio_key_rows() { return std::span(kStudioKeys).subspan(std::size(kChordRows)); }

// An empty row key stands for every key name. All conditions must hold: W picks a gizmo operation
// in edit mode, but not with the command modifier or while the right mouse button is down.
bool key_row_matches(const StudioKeyRow& row, const StudioKeyPress& key, std::uint8_t mode) {
    if ((!row.key.empty() && row.key != key.name) || (row.modes & mode) == 0) return false;
    if (!modifier_matches(row.command, key.command) || !modifier_matches(row.shift, key.shift)) return false;
    return !(row.not_with_right_mouse && key.right_mouse);
}

// Checks the covers from the top down, modal before popup before text field. While typing with
// nothing else open, command+S still gets through because its reach is TextField, but command+Z
// does not.
bool key_reaches(const StudioKeyRow& row, const StudioKeyPress& key) {
    // Nothing acts behind a modal: only its own keys reach it, and not while one of its text fields has the keyboard.
    if (key.modal_open) return row.reach == KeyReach::Modal && !key.text_input;
    // Without this, the modal's Escape row would match with no modal open and take the key before
    // the rows that serve popups and the selection.
    if (row.reach == KeyReach::Modal) return false;
    // A menu or a popup on top takes the keys: only its own Escape goes through the table.
    if (key.popup_open) return row.reach == KeyReach::Popup && !key.text_input;
    return !key.text_input || row.reach == KeyReach::TextField;
}

// The palette's request counts only while it is open, since closing the palette does not clear the
// flag and a stale one would otherwise report a focus that is not coming.
bool text_field_focus_requested(const EditorState& s, const StudioShell& shell) {
    return s.hierarchy.rename_focus_pending || (s.palette.open && s.palette.focus_request) ||
           shell.code.view.find_focus_request;
}

// The count is used only on success and the error only on failure: a successful reload with count
// 3 ends in "(#3)" and ignores any error text.
std::string shader_reload_toast(bool reloaded, std::uint64_t reload_count, std::string_view error) {
    if (reloaded) return "WGSL Shaders Hot-Reloaded (#" + std::to_string(reload_count) + ")";
    return "Shader reload error: " + std::string(error);
}

}  // namespace quor::editor
