/*
 * Picks where component type definitions are stored, writes and reads them, and applies one edited
 * type to a live scene. Applying and loading share an order: the registry takes the definitions
 * first, then the store syncs its instances to them. Applying then writes the registry back to
 * disk, so memory can be ahead of the file when the write fails. The registry is reached through
 * the store, which must have one.
 */
#include "editor/component_types.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/atomic_file.h"

namespace quor::editor {

namespace fs = std::filesystem;

fs::path component_definitions_path(const fs::path& project_root, bool read_only_project, std::string_view home) {
    if (!project_root.empty() && !read_only_project) {
        std::error_code ec;
        fs::path root = project_root;
        if (fs::is_regular_file(root, ec)) root = root.parent_path();
        // A bare relative file name such as game.json has an empty parent path, so it falls
        // through to the home location even though the file exists.
        if (!root.empty() && fs::is_directory(root, ec)) return root / "Components" / "components.quorcomponents.json";
    }
    std::error_code ec;
    const fs::path base = home.empty() ? fs::temp_directory_path(ec) : fs::path(std::string(home));
    return base / "Documents" / "QuorGameStudio" / "Components" / "components.quorcomponents.json";
}

std::string component_banner_text(std::string_view message, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 16> clock{};
    std::strftime(clock.data(), clock.size(), "%H:%M:%S", &local);
    return std::string(message) + "  ·  " + clock.data();
}

bool save_component_definitions(const ComponentRegistry& registry, const fs::path& path, std::string* error) {
    if (path.empty()) {
        if (error) *error = "no definition file location";
        return false;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);  // a failure shows in the write below
    return atomic_write_text(path, registry.to_json_pretty(), error);
}

ComponentApplyResult apply_component_type(ComponentStore& store, ComponentTypeDesc desc, bool is_new,
                                          const fs::path& definitions_path, bool turkish) {
    ComponentApplyResult out;
    ComponentRegistry& registry = *store.registry();
    if (desc.category.empty()) desc.category = "Gameplay";
    desc.origin = ComponentOrigin::Data;
    const std::string id = desc.id;
    // Counted before registering, so it is filled in even when the type is then refused.
    out.migrated = store.count(id);
    if (is_new && registry.find(id) != nullptr) {
        out.message = std::string(turkish ? "✗ Bu kimlikle bir tip zaten var: " : "✗ A type with this id already exists: ") + id;
        return out;
    }
    const RegisterResult reg = registry.register_type(std::move(desc));
    if (!reg.ok) {
        out.message = "✗ " + reg.error;
        return out;
    }
    out.registered = true;
    // Must follow registration, since the instances are brought to the schema the registry now
    // holds.
    store.sync_schemas();
    std::string save_error;
    // Runs for an unchanged definition too, so applying the same type again retries a write that
    // failed earlier.
    out.saved = save_component_definitions(registry, definitions_path, &save_error);
    if (!reg.changed) {
        out.message = turkish ? "✓ Güncel — tanım zaten aynı, değişiklik yok" : "✓ Up to date — definition unchanged";
    } else if (out.migrated > 0) {
        // Set whether or not the save worked: with 3 live instances and a failed write, the scene
        // is still marked dirty while ok is false.
        out.mark_dirty = true;
        out.message = turkish ? "✓ Uygulandı — sahnedeki " + std::to_string(out.migrated) + " örnek yeni tanıma taşındı"
                              : "✓ Applied — " + std::to_string(out.migrated) +
                                    " instance(s) in the scene migrated to the new definition";
    } else {
        out.message = turkish ? "✓ Uygulandı — tip kullanıma hazır" : "✓ Applied — the type is ready to use";
    }
    if (out.saved) {
        out.message += turkish ? " · dosyaya kaydedildi" : " · saved to file";
    } else {
        out.message += (turkish ? " · DOSYAYA YAZILAMADI: " : " · COULD NOT WRITE FILE: ") + save_error;
    }
    // Refusals returned earlier, so the type is registered here and only the write decides.
    out.ok = out.saved;
    return out;
}

std::optional<ComponentRegistry::LoadReport> load_component_definitions(ComponentStore& store, const fs::path& path,
                                                                        bool turkish, std::string* log_line) {
    // Cleared ahead of the early returns, so no text from a previous load survives them.
    if (log_line) log_line->clear();
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail state on text, not on in, so it still reaches load_json as an
    // empty string.
    if (in.bad()) return std::nullopt;
    ComponentRegistry::LoadReport report = store.registry()->load_json(text.str(), ComponentOrigin::Data);
    store.sync_schemas();
    if (report.changed > 0 && log_line) {
        *log_line = (turkish ? "Bileşen tipleri yüklendi: " : "Component types loaded: ") + std::to_string(report.changed);
    }
    return report;
}

}  // namespace quor::editor
