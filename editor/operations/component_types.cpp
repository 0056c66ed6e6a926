/*
 * Takes a component type from the window's text buffers to the registry, the scene's live
 * instances and a JSON file, and back again. A draft becomes a description, the registry accepts
 * or refuses it, the store is synchronised with the new schemas, and then the file is written. The
 * window's operations share one static record holding the draft, the selection, the banners and
 * the definitions path. That path is filled in by auto_load_definitions, so it has to run before
 * applying, deleting or saving can reach a file. Loading takes the same route in reverse and also
 * ends by synchronising the store.
 */
#include "editor/operations/component_types.h"

#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/services/studio_folders.h"
#include "editor/texts/ui_texts.h"
#include "engine/components/builtin_catalog.h"
#include "engine/core/atomic_file.h"
#include "engine/project/football_project_signature.h"

namespace quor::editor {

namespace {

// Keys of the message pieces below. A sentence with a number in it is split into two keys, because
// the words around the count differ by language.
enum class ComponentTypeText : std::uint8_t {
    ATypeWithThis, UpToDateDefinition, AppliedTheTypeIs, SavedToFile, CouldNotWriteFile, ComponentTypesLoaded,
    RuntimeState, TypeDeleted, SceneDataWasKept, NoDefinitionFileYet, Loaded, Changed, Unchanged, Rejected, UpToDateThe,
    AppliedMigrated, MigratedEnd, TypesNotWritten
};
// Each row holds the key, the English text and the Turkish text. Pieces are joined without a
// separator, so their leading and trailing blanks matter: "✓ Loaded: " + 2 + " changed, " + 5 + "
// unchanged".
constexpr auto kComponentTypeTexts = text_table<ComponentTypeText>({
    {ComponentTypeText::ATypeWithThis, "✗ A type with this id already exists: ", "✗ Bu kimlikle bir tip zaten var: "},
    {ComponentTypeText::UpToDateDefinition, "✓ Up to date — definition unchanged",
     "✓ Güncel — tanım zaten aynı, değişiklik yok"},
    {ComponentTypeText::AppliedTheTypeIs, "✓ Applied — the type is ready to use", "✓ Uygulandı — tip kullanıma hazır"},
    {ComponentTypeText::SavedToFile, " · saved to file", " · dosyaya kaydedildi"},
    {ComponentTypeText::CouldNotWriteFile, " · COULD NOT WRITE FILE: ", " · DOSYAYA YAZILAMADI: "},
    {ComponentTypeText::ComponentTypesLoaded, "Component types loaded: ", "Bileşen tipleri yüklendi: "},
    {ComponentTypeText::RuntimeState, "runtime state", "çalışma zamanı durumu"},
    {ComponentTypeText::TypeDeleted, "✓ Type deleted: ", "✓ Tip silindi: "},
    {ComponentTypeText::SceneDataWasKept, " — scene data was kept", " — sahnedeki veriler korundu"},
    {ComponentTypeText::NoDefinitionFileYet, "✓ No definition file yet — it is created when you apply the first type",
     "✓ Henüz tanım dosyası yok — ilk tipi uyguladığınızda oluşturulur"},
    {ComponentTypeText::Loaded, "✓ Loaded: ", "✓ Yüklendi: "},
    {ComponentTypeText::Changed, " changed, ", " değişti, "},
    {ComponentTypeText::Unchanged, " unchanged", " aynı"},
    {ComponentTypeText::Rejected, " · rejected: ", " · reddedilen: "},
    {ComponentTypeText::UpToDateThe, "✓ Up to date — the file's definitions are already loaded",
     "✓ Güncel — dosyadaki tanımlar zaten yüklü"},
    {ComponentTypeText::AppliedMigrated, "✓ Applied — ", "✓ Uygulandı — sahnedeki "},
    {ComponentTypeText::MigratedEnd, " instance(s) in the scene migrated to the new definition", " örnek yeni tanıma taşındı"},
    {ComponentTypeText::TypesNotWritten, "Component types could not be written: ", "Bileşen tipleri yazılamadı: "},
});

}  // namespace

namespace fs = std::filesystem;

fs::path component_definitions_path(const fs::path& project_root, bool read_only_project, const fs::path& studio_folder) {
    if (!project_root.empty() && !read_only_project) {
        // With an error code these checks do not throw: a missing or unreadable folder simply
        // counts as false and the studio folder is used.
        std::error_code ec;
        fs::path root = project_root;
        // A root of /p/game.json becomes /p. A bare file name has an empty parent, which the next
        // check sends on to the studio folder.
        if (fs::is_regular_file(root, ec)) root = root.parent_path();
        if (!root.empty() && fs::is_directory(root, ec)) return root / "Components" / "components.quorcomponents.json";
    }
    // Appending to an empty path would give a relative path, and the file would land in the
    // current working directory.
    if (studio_folder.empty()) return {};
    return studio_folder / "Components" / "components.quorcomponents.json";
}

std::string component_banner_text(std::string_view message, std::time_t when) {
    // localtime_r fills this local record instead of the static one shared by localtime callers.
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 16> clock{};
    std::strftime(clock.data(), clock.size(), "%H:%M:%S", &local);
    return std::string(message) + "  ·  " + clock.data();
}

bool save_component_definitions(const ComponentRegistry& registry, const fs::path& path, std::string* error) {
    // Checked before any folder is created, so a call without a location leaves the disk
    // untouched.
    if (path.empty()) {
        if (error) *error = "no definition file location";
        return false;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);  // a failure shows in the write below
    return atomic_write_text(path, registry.to_json_pretty(), error);
}

// The store must have a registry attached, since it is dereferenced unchecked. The steps are:
// refuse a taken id, register, migrate, save, then build the message from what happened.
ComponentApplyResult apply_component_type(ComponentStore& store, ComponentTypeDesc desc, bool is_new,
                                          const fs::path& definitions_path, Language language) {
    ComponentApplyResult out;
    ComponentRegistry& registry = *store.registry();
    if (desc.category.empty()) desc.category = "Gameplay";
    desc.origin = ComponentOrigin::Data;
    // Copied now because desc is moved into the registry below, while the id is still needed for
    // the messages.
    const std::string id = desc.id;
    // Counted before registering. A refusal returns with this count still set, so read it together
    // with registered.
    out.migrated = store.count(id);
    // The registry takes a known id as a redefinition, which is how edited types are applied.
    // Without this check a new draft could silently replace an existing type.
    if (is_new && registry.find(id) != nullptr) {
        out.message = std::string(kComponentTypeTexts(ComponentTypeText::ATypeWithThis, language)) + id;
        return out;
    }
    const RegisterResult reg = registry.register_type(std::move(desc));
    if (!reg.ok) {
        out.message = "✗ " + reg.error;
        return out;
    }
    out.registered = true;
    // Brings the live instances in line with the registry before anything else reads them under
    // the new definition.
    store.sync_schemas();
    std::string save_error;
    // The file is written even when the definition is unchanged, so applying again retries a write
    // that failed earlier.
    out.saved = save_component_definitions(registry, definitions_path, &save_error);
    // Tested before the instance count: with 3 instances and an identical definition the message
    // is "Up to date" and the scene is not marked. With a changed definition it reads "✓ Applied —
    // 3 instance(s) in the scene migrated to the new definition".
    if (!reg.changed) {
        out.message = std::string(kComponentTypeTexts(ComponentTypeText::UpToDateDefinition, language));
    } else if (out.migrated > 0) {
        out.mark_dirty = true;
        out.message = std::string(kComponentTypeTexts(ComponentTypeText::AppliedMigrated, language)) +
                      std::to_string(out.migrated) + std::string(kComponentTypeTexts(ComponentTypeText::MigratedEnd, language));
    } else {
        out.message = std::string(kComponentTypeTexts(ComponentTypeText::AppliedTheTypeIs, language));
    }
    if (out.saved) {
        out.message += std::string(kComponentTypeTexts(ComponentTypeText::SavedToFile, language));
    } else {
        out.message += std::string(kComponentTypeTexts(ComponentTypeText::CouldNotWriteFile, language)) + save_error;
    }
    // A failed write makes the result not ok although the type stays registered and usable in this
    // run, so callers must look at registered to tell the two apart.
    out.ok = out.saved;
    return out;
}

std::optional<ComponentRegistry::LoadReport> load_component_definitions(ComponentStore& store, const fs::path& path,
                                                                        Language language, std::string* log_line) {
    // Cleared first, so the early returns below also leave an empty line and not the text of a
    // previous call.
    if (log_line) log_line->clear();
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read error stops here. An empty file sets the failure flag on the text stream, not on
    // the input, so it still reaches load_json as an empty string.
    if (in.bad()) return std::nullopt;
    ComponentRegistry::LoadReport report = store.registry()->load_json(text.str(), ComponentOrigin::Data);
    // Runs whatever the report says, since some types may have been accepted while others were
    // rejected.
    store.sync_schemas();
    if (report.changed > 0 && log_line) {
        *log_line = std::string(kComponentTypeTexts(ComponentTypeText::ComponentTypesLoaded, language)) + std::to_string(report.changed);
    }
    return report;
}

// --- the component types window and the inspector's dynamic section ------------------------------------------

bool project_is_read_only_reference(const fs::path& root) {
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return false;
    const fs::path canonical = fs::weakly_canonical(root, ec);
    // The signatures are checked on the resolved folder, so links and dots in the path do not
    // matter. If resolving fails, the root is used as given.
    const fs::path& dir = ec ? root : canonical;
    // A folder carrying both signatures is not a reference here, yet project_keeps_its_folder
    // still answers true for it.
    return !jov::has_quorjov_signature(dir) && jov::is_jov2027_source_signature(dir);
}

bool project_keeps_its_folder(const fs::path& root) {
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return false;
    const fs::path canonical = fs::weakly_canonical(root, ec);
    const fs::path& dir = ec ? root : canonical;
    return jov::has_quorjov_signature(dir) || jov::is_jov2027_source_signature(dir);
}

namespace {

// Strips spaces and tabs at both ends and keeps inner ones: " Big Car " gives "Big Car". A text of
// blanks only gives an empty string, which the option splitter drops.
std::string trim_option_blanks(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
    while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
    return std::string(text.substr(a, b - a));
}

// A missing language gives an empty text. The draft then shows an empty box, and converting it
// back adds no label, so the round trip stays the same.
std::string type_label_for(const LanguageMap& labels, std::string_view lang) {
    const auto it = labels.find(lang);
    return it == labels.end() ? std::string() : it->second;
}

FieldDraft new_field_draft() { return FieldDraft{}; }

}  // namespace

// The host keeps raw pointers into the state and its callbacks capture it, so it must not outlive
// the state. Language and project root are copies taken now, while the path callback reads the
// session when called.
ComponentPanelHost host_for(EditorState& state) {
    ComponentPanelHost host;
    host.state = &state;
    host.language = state.language;
    host.window_open = &state.dock.show_component_types;
    host.project_root = state.session.project_root.string();
    EditorState* s = &state;
    host.resolve_definitions_path = [s] {
        // Both kinds of football folder are passed as read-only, which sends the definitions to
        // the studio folder.
        return component_definitions_path(s->session.project_root, project_keeps_its_folder(s->session.project_root),
                                          default_projects_dir());
    };
    host.log = [s](const std::string& line) { s->log(line); };
    return host;
}

// Created on first use and never replaced. Resetting assigns new values into the same object, so
// references to it remain valid.
TypesUi& component_types_ui() {
    static TypesUi ui;
    return ui;
}

// Leaves the definitions path and the loaded flag alone, so the new draft is saved to the file
// already in use.
void component_types_new_draft() {
    TypesUi& ui = component_types_ui();
    ui.draft = TypeDraft{};
    ui.draft.fields.push_back(new_field_draft());
    ui.selected_id.clear();
    ui.selected_editable = true;
    ui.confirm_delete = false;
    ui.last_result.visible = false;
}

bool component_types_select(std::string_view id) {
    const ComponentTypeDesc* type = component_registry()->find(id);
    if (type == nullptr) return false;
    TypesUi& ui = component_types_ui();
    ui.selected_id = std::string(id);
    // For a native type only the selection changes. The draft is left as it was, and this flag
    // stops component_types_apply from registering it under the wrong selection.
    ui.selected_editable = type->origin != ComponentOrigin::Native;
    if (ui.selected_editable) {
        TypeDraft d;
        // Lets applying redefine the id; as a new type it would be refused because the id is
        // taken.
        d.is_new = false;
        set_text_buffer(d.id, type->id);
        set_text_buffer(d.name_en, type_label_for(type->labels, "en"));
        set_text_buffer(d.name_tr, type_label_for(type->labels, "tr"));
        set_text_buffer(d.category, type->category);
        set_text_buffer(d.description, type->description);
        for (const FieldDesc& f : type->fields) {
            FieldDraft fd;
            set_text_buffer(fd.name, f.name);
            fd.kind = f.kind;
            fd.default_value = f.default_value;
            fd.has_min = f.min.has_value();
            // Without a limit, 0 and 100 are only starting values for the editor. The flags stay
            // off, so field_from_draft ignores them.
            fd.min = f.min.value_or(0.0);
            fd.has_max = f.max.has_value();
            fd.max = f.max.value_or(100.0);
            std::string joined;
            // Joins the options "A" and "B" as "A, B", the form that field_from_draft splits
            // again.
            for (std::size_t i = 0; i < f.options.size(); ++i) joined += (i ? ", " : "") + f.options[i];
            set_text_buffer(fd.options, joined);
            set_text_buffer(fd.label_en, type_label_for(f.labels, "en"));
            set_text_buffer(fd.label_tr, type_label_for(f.labels, "tr"));
            fd.transient = f.transient;
            d.fields.push_back(std::move(fd));
        }
        ui.draft = std::move(d);
    }
    ui.confirm_delete = false;
    ui.last_result.visible = false;
    return true;
}

FieldDesc field_from_draft(const FieldDraft& draft) {
    FieldDesc f;
    f.name = std::string(text_of(draft.name));
    f.kind = draft.kind;
    f.default_value = draft.default_value;
    // Limits left over from a numeric kind are not carried into a field since switched to another
    // kind.
    if (draft.kind == FieldKind::Int || draft.kind == FieldKind::Float) {
        if (draft.has_min) f.min = draft.min;
        if (draft.has_max) f.max = draft.max;
    }
    if (draft.kind == FieldKind::Enum) {
        const std::string_view all = text_of(draft.options);
        std::size_t start = 0;
        // Cuts at each comma: "A, ,B" yields "A", then a blank piece that is dropped, then "B".
        // With a trailing comma start equals the length, which substr allows, and the last piece
        // is empty.
        while (start <= all.size()) {
            const std::size_t comma = all.find(',', start);
            const std::size_t end = comma == std::string_view::npos ? all.size() : comma;
            std::string piece = trim_option_blanks(all.substr(start, end - start));
            if (!piece.empty()) f.options.push_back(std::move(piece));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    if (!text_of(draft.label_en).empty()) f.labels["en"] = std::string(text_of(draft.label_en));
    if (!text_of(draft.label_tr).empty()) f.labels["tr"] = std::string(text_of(draft.label_tr));
    f.transient = draft.transient;
    return f;
}

ComponentTypeDesc type_from_draft(const TypeDraft& draft) {
    ComponentTypeDesc d;
    d.id = std::string(text_of(draft.id));
    if (!text_of(draft.name_en).empty()) d.labels["en"] = std::string(text_of(draft.name_en));
    if (!text_of(draft.name_tr).empty()) d.labels["tr"] = std::string(text_of(draft.name_tr));
    d.category = text_of(draft.category).empty() ? std::string("Gameplay") : std::string(text_of(draft.category));
    d.description = std::string(text_of(draft.description));
    d.origin = ComponentOrigin::Data;
    for (const FieldDraft& f : draft.fields) d.fields.push_back(field_from_draft(f));
    return d;
}

// Every banner goes through here and gets the current time, so repeating an action with the same
// outcome still shows a fresh text.
void set_banner(ResultBanner& banner, bool ok, std::string_view message) {
    banner.visible = true;
    banner.ok = ok;
    banner.text = component_banner_text(message, std::time(nullptr));
}

bool component_types_apply(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    if (!ui.selected_editable || host.state == nullptr) return false;
    ComponentTypeDesc desc = type_from_draft(ui.draft);
    // Kept because the lambda below moves desc away. r is filled by reference and read straight
    // after, which relies on change_scene running the lambda before it returns.
    const std::string id = desc.id;
    // Live instances the new definition migrates are a change to the scene.
    ComponentApplyResult r;
    change_scene(host.state->document, [&] {
        r = apply_component_type(host.state->document.scene.component_store, std::move(desc), ui.draft.is_new,
                                 ui.definitions_path, host.language);
    });
    set_banner(ui.last_result, r.ok, r.message);
    // The banner is already set, so a refusal is shown while the draft stays as typed, ready to be
    // corrected and applied again.
    if (!r.registered) return false;
    // Done even if the file could not be written: the registry holds the type now, so the next
    // apply must count as an update or it would be refused as a duplicate.
    ui.draft.is_new = false;
    ui.selected_id = id;
    ui.confirm_delete = false;
    return r.saved;
}

ResultBanner component_types_last_result() { return component_types_ui().last_result; }

// This also empties the definitions path, so save_definitions fails until auto_load_definitions
// has run again.
void component_types_reset_ui() { component_types_ui() = TypesUi{}; }

bool save_definitions(std::string* error) {
    return save_component_definitions(*component_registry(), component_types_ui().definitions_path, error);
}

namespace {

/// The file the definitions are read from: the studio's own file, or, while it does not exist yet, the one an earlier
/// studio wrote into the folder of a game it now keeps as it is, so that those types are not lost (the next apply
/// keeps them in the studio's file; the game's file is never written).
fs::path definitions_to_read(const ComponentPanelHost& host, const fs::path& path) {
    std::error_code ec;
    // The preferred path wins as soon as it exists, and an empty path is handed back for the
    // loader to turn down.
    if (path.empty() || fs::exists(path, ec) || !project_keeps_its_folder(host.project_root)) return path;
    // Passing false and no studio folder asks only for the place inside the project, and gives an
    // empty path if the root is not a folder.
    const fs::path earlier = component_definitions_path(host.project_root, false, {});
    return !earlier.empty() && fs::is_regular_file(earlier, ec) ? earlier : path;
}

}  // namespace

std::optional<ComponentRegistry::LoadReport> load_definitions(const ComponentPanelHost& host) {
    if (host.state == nullptr) return std::nullopt;
    std::string line;
    auto report = load_component_definitions(host.state->document.scene.component_store,
                                             definitions_to_read(host, component_types_ui().definitions_path),
                                             host.language, &line);
    if (!line.empty() && host.log) host.log(line);
    return report;
}

void auto_load_definitions(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    if (host.state == nullptr) return;
    // The flag is needed besides the root: with no project open the root is empty, equal to the
    // initial loaded_root, and the first load would be skipped.
    if (ui.loaded && ui.loaded_root == host.project_root) return;
    // Marked before reading, so a file that is missing or fails is not tried again on every call.
    // component_types_reload reads it on demand.
    ui.loaded = true;
    ui.loaded_root = host.project_root;
    // Must be set before load_definitions, which takes the path from the shared record.
    ui.definitions_path = host.resolve_definitions_path ? host.resolve_definitions_path() : fs::path();
    load_definitions(host);
}

// With two fields in the draft the next one is "field_3".
std::string next_field_name(const TypeDraft& draft) { return "field_" + std::to_string(draft.fields.size() + 1); }

// Both tables are indexed by the kind's number, so their order must follow FieldKind and a new
// kind needs an entry in each.
const char* field_kind_label(FieldKind kind, Language language) {
    static const char* const en[] = {"Bool", "Integer", "Float", "Text", "Vector (XYZ)", "Color", "Entity Reference",
                                     "Choice List", "Asset"};
    static const char* const tr[] = {"Açık/Kapalı", "Tam Sayı", "Ondalık Sayı", "Metin", "Vektör (XYZ)", "Renk",
                                     "Varlık Referansı", "Seçenek Listesi", "Varlık Dosyası (Asset)"};
    const auto i = static_cast<std::size_t>(kind);
    if (i >= kFieldKindCount) return "?";
    return is_turkish(language) ? tr[i] : en[i];
}

std::string native_field_range_text(const FieldDesc& field, Language language) {
    std::string text;
    if (field.min || field.max) {
        const std::string lo = field.min ? field_value_to_string(FieldValue(*field.min)) : "-inf";
        const std::string hi = field.max ? field_value_to_string(FieldValue(*field.max)) : "+inf";
        // The cut applies to the range alone; options and the transient note are appended in full
        // afterwards.
        text = (lo + " .. " + hi).substr(0, 63);
    }
    // The separator depends on what is already there: without limits the result is "A, B", with
    // limits the range comes first, followed by ", A, B".
    for (const std::string& option : field.options) text += (text.empty() ? "" : ", ") + option;
    if (field.transient) text += std::string(text.empty() ? "" : "  ·  ") + std::string(kComponentTypeTexts(ComponentTypeText::RuntimeState, language));
    return text;
}

bool keep_definitions_after_step(EditorState& state) {
    // No project's definitions were read yet: the registry alone holds the types, as it did before the step.
    if (component_types_ui().definitions_path.empty()) return false;
    std::string error;
    if (save_definitions(&error)) return true;
    state.log(std::string(kComponentTypeTexts(ComponentTypeText::TypesNotWritten, state.language)) + error);
    return false;
}

bool component_types_delete_selected(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    if (host.state == nullptr) return false;
    // A copy, because the selection is cleared further down while the id is still needed.
    const std::string id = ui.selected_id;
    const auto texts = kComponentTypeTexts.in(host.language);
    // Counted while the type is still registered; it only decides whether the message mentions the
    // kept scene data.
    const std::size_t carried = host.state->document.scene.component_store.count(id);
    const ComponentTypeDesc* type = id.empty() ? nullptr : component_registry()->find(id);
    // The order matters: unregister_type runs last and only for a known, data-defined type. A
    // refusal closes the confirmation and leaves banner, selection and draft alone.
    if (type == nullptr || type->origin == ComponentOrigin::Native || !component_registry()->unregister_type(id)) {
        ui.confirm_delete = false;
        return false;
    }
    std::string error;
    // If writing fails the type is still gone from the registry, so the message reports the
    // deletion and adds the reason the file was not updated.
    const bool saved = save_definitions(&error);
    std::string message = std::string(texts(ComponentTypeText::TypeDeleted)) + id;
    if (carried > 0) message += std::string(texts(ComponentTypeText::SceneDataWasKept));
    if (!saved) message += std::string(texts(ComponentTypeText::CouldNotWriteFile)) + error;
    set_banner(ui.last_result, saved, message);
    ui.selected_editable = false;
    ui.selected_id.clear();
    ui.confirm_delete = false;
    return saved;
}

bool component_types_reload(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    if (host.state == nullptr) return false;
    const auto texts = kComponentTypeTexts.in(host.language);
    const auto report = load_definitions(host);
    if (!report) {
        set_banner(ui.file_result, true,
                   std::string(texts(ComponentTypeText::NoDefinitionFileYet)));
        return false;
    }
    // With 2 changed, 5 unchanged and 1 rejected the text is "✓ Loaded: 2 changed, 5 unchanged ·
    // rejected: 1 (…)", with only the first error in the brackets.
    if (report->changed > 0 || report->rejected > 0) {
        std::string text = std::string(texts(ComponentTypeText::Loaded)) + std::to_string(report->changed) +
                           std::string(texts(ComponentTypeText::Changed)) + std::to_string(report->unchanged) +
                           std::string(texts(ComponentTypeText::Unchanged));
        if (report->rejected > 0)
            text += std::string(texts(ComponentTypeText::Rejected)) + std::to_string(report->rejected) + " (" +
                    (report->errors.empty() ? std::string() : report->errors.front()) + ")";
        set_banner(ui.file_result, report->rejected == 0, text);
    } else {
        set_banner(ui.file_result, true,
                   std::string(texts(ComponentTypeText::UpToDateThe)));
    }
    // The registry may now differ from what the draft shows, and applying the old draft would
    // overwrite the reloaded definition.
    ui.selected_editable = false;
    ui.selected_id.clear();
    ui.confirm_delete = false;
    return report->rejected == 0;
}

}  // namespace quor::editor
