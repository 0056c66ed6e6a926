// Applying, saving and loading the user's own component types: where the definitions file lives, what applying
// a type does to the scene's live instances and what the user is told.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/component_registry.h"
#include "engine/components/component_store.h"
#include "editor/views/text_buffer.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {

/// Outcome shown in the component types window.
struct ComponentTypesBanner {
    bool visible = false;
    bool ok = true;
    std::string text;
};

/// True for the football game's read-only reference tree, whose folder the studio keeps untouched (as its project
/// index says): no definitions file and no copied assets come from it.
bool project_is_read_only_reference(const std::filesystem::path& root);
/// True for the football game's folders, the game's own source tree or its read-only reference, which the studio
/// keeps as they are: its own files (the component definitions) go to the studio folder instead.
bool project_keeps_its_folder(const std::filesystem::path& root);

/// The definitions file: <root>/Components/components.quorcomponents.json for a writable project whose root is an
/// existing folder (a root naming a regular file counts as its parent folder); otherwise
/// <studio folder>/Components/components.quorcomponents.json (the studio folder of default_projects_dir), or none
/// (empty) when `studio_folder` is empty.
std::filesystem::path component_definitions_path(const std::filesystem::path& project_root, bool read_only_project,
                                                 const std::filesystem::path& studio_folder);

/// Banner text: the message, "  ·  " and the local time as hours:minutes:seconds (24-hour).
std::string component_banner_text(std::string_view message, std::time_t when);

/// Writes every data-defined type of the registry to the definitions file atomically, creating its folders; an
/// empty path fails with "no definition file location".
bool save_component_definitions(const ComponentRegistry& registry, const std::filesystem::path& path,
                                std::string* error);

/// Result of applying a type.
struct ComponentApplyResult {
    bool registered = false;   ///< the registry accepted the description
    bool saved = false;        ///< the definitions file was written
    bool mark_dirty = false;   ///< live instances migrated: the scene changed
    std::size_t migrated = 0;  ///< instances of the type in the scene before applying
    bool ok = false;           ///< the banner's state: registered and saved
    std::string message;       ///< the banner's message (without the time)
};

/// Registers `desc` as a data-defined type, migrates the store's live instances to it and saves the definitions
/// file. A new type (`is_new`) whose id is taken fails before validation; a refusal leaves the registry as it was.
ComponentApplyResult apply_component_type(ComponentStore& store, ComponentTypeDesc desc, bool is_new,
                                          const std::filesystem::path& definitions_path, Language language);

/// Reads the definitions file into the registry as data-defined types and migrates the store; empty when the file
/// cannot be read. `log_line` receives "Component types loaded: " and the count of added or changed types when
/// that count is above 0 (empty otherwise).
std::optional<ComponentRegistry::LoadReport> load_component_definitions(ComponentStore& store,
                                                                        const std::filesystem::path& path,
                                                                        Language language, std::string* log_line);

// --- the component types window and the inspector's dynamic section ------------------------------------------

class EditorState;

/// What the window and the inspector's section reach of the editor, built per call by host_for.
struct ComponentPanelHost {
    EditorState* state = nullptr;  ///< null makes every operation a no-op
    Language language = Language::English;  ///< the texts' language; Turkish also picks the locale "tr"
    bool* window_open = nullptr;   ///< the editor's show_component_types flag
    std::string project_root;
    std::function<std::filesystem::path()> resolve_definitions_path;
    std::function<void(const std::string&)> log;
};

/// The host of the editor state: its language, window flag, project root and history, and the definitions
/// file of the open project (evaluated on each call).
ComponentPanelHost host_for(EditorState& state);

/// The banner the window shows (same record as the apply outcome above).
using ResultBanner = ComponentTypesBanner;

/// One field of the type being edited.
struct FieldDraft {
    TextBuffer<49> name = make_text_buffer<49>("value");
    FieldKind kind = FieldKind::Float;
    FieldValue default_value = 0.0;
    bool has_min = false;
    bool has_max = false;
    double min = 0.0;
    double max = 100.0;
    TextBuffer<256> options = make_text_buffer<256>("A, B");  ///< comma separated (enumeration kind)
    TextBuffer<64> label_en{};
    TextBuffer<64> label_tr{};
    bool transient = false;
};

/// The type being edited.
struct TypeDraft {
    bool is_new = true;
    TextBuffer<65> id = make_text_buffer<65>("game.NewComponent");
    TextBuffer<64> name_en = make_text_buffer<64>("New Component");
    TextBuffer<64> name_tr = make_text_buffer<64>("Yeni Bileşen");
    TextBuffer<48> category = make_text_buffer<48>("Gameplay");
    TextBuffer<192> description{};
    std::vector<FieldDraft> fields;
};

/// The window's values, one record for the whole run.
struct TypesUi {
    std::string selected_id;
    bool selected_editable = false;  ///< the draft may be applied (a new draft or a data-defined type)
    bool confirm_delete = false;
    TypeDraft draft;
    ResultBanner last_result;        ///< outcome of the last apply
    ResultBanner file_result;        ///< outcome of the window's file actions
    std::string loaded_root;         ///< project root the definitions were last loaded for
    bool loaded = false;
    std::filesystem::path definitions_path;
};
TypesUi& component_types_ui();

/// Replaces the draft with a new one holding one field; the new draft may be applied.
void component_types_new_draft();
/// Selects a registered type and, when it is data-defined, loads it into the draft; false (nothing changed)
/// for an unknown id. A built-in type keeps the previous draft and turns applying off.
bool component_types_select(std::string_view id);
/// Registers the draft as a data-defined type, migrates live instances and writes the definitions file; true only
/// when it was registered and the file written. The outcome goes to the last-result banner.
bool component_types_apply(const ComponentPanelHost& host);
ResultBanner component_types_last_result();
/// Back to the initial values; the next auto-load reads the definitions file again.
void component_types_reset_ui();

/// Shows a banner: the message with the local time.
void set_banner(ResultBanner& banner, bool ok, std::string_view message);
/// Writes every data-defined type to the current definitions file.
bool save_definitions(std::string* error);
/// Loads the definitions file once per project root and logs how many types it added or changed.
void auto_load_definitions(const ComponentPanelHost& host);
/// Reads the current definitions file into the registry and migrates the scene; empty when it cannot be read.
std::optional<ComponentRegistry::LoadReport> load_definitions(const ComponentPanelHost& host);
/// The field description of a draft: limits only for integer and float fields with their flags set, the
/// enumeration's options split at commas (blanks trimmed, empty pieces dropped), labels when not empty.
FieldDesc field_from_draft(const FieldDraft& draft);
/// The type description the draft registers as (category "Gameplay" when empty, data-defined origin).
ComponentTypeDesc type_from_draft(const TypeDraft& draft);

/// Name for a field added to the draft: "field_" and the number of fields it will then have.
std::string next_field_name(const TypeDraft& draft);
/// Label of a field kind in the window ("Integer", "Tam Sayı"…); "?" beyond the nine kinds.
const char* field_kind_label(FieldKind kind, Language language);
/// Range and options column of a built-in field: "min .. max" ("-inf"/"+inf" for a missing side, at most 63
/// characters), the options joined with ", ", then "runtime state" for a transient field after "  ·  ".
std::string native_field_range_text(const FieldDesc& field, Language language);
/// After a step of the history gave back other component types than the registry held: writes every data-defined
/// type to the current definitions file, so that the next studio reads the saved scene's values under the types they
/// were kept with. False when no definitions file is open yet or it could not be written (logged, with the reason).
bool keep_definitions_after_step(EditorState& state);
/// The window's "Yes, Delete": unregisters the selected type (its scene data stays), rewrites the file and closes
/// the draft; the outcome goes to the last-result banner. False when nothing was deleted or the file not written.
bool component_types_delete_selected(const ComponentPanelHost& host);
/// The window's "Reload From File": reads the definitions file again; the outcome goes to the file banner, and a
/// file that was read closes the draft.
bool component_types_reload(const ComponentPanelHost& host);

}  // namespace quor::editor
