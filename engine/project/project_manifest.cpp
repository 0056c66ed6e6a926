/*
 * Creates projects on disk and moves their manifest between JSON and StudioProjectManifest.
 * Loading reads the file and passes it to from_json, which cleans the scene paths it collects;
 * saving writes the text of to_json_pretty atomically. create_studio_project builds the folders,
 * refuses a project that is already there, then writes the main scene and after it the manifest.
 * resolve_project_scene_file picks the scene to open and checks each path again, since a manifest
 * may hold paths that were never cleaned.
 */
#include "engine/project/project_manifest.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "engine/core/paths.h"
#include "engine/core/text_util.h"
#include "engine/project/project_paths.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMainScene = "scenes/Main.quorscene";
// "scenes" is not in this list because it is created on its own, where a failure ends the project
// creation.
constexpr const char* kLayoutFolders[] = {"assets/meshes", "assets/textures", "assets/audio", "assets/materials",
                                          "assets/prefabs", "scripts", "shaders"};

bool is_ascii_alnum(char c) { return detail::ascii_alpha(c) || detail::ascii_digit(c); }

bool is_trim_char(char c) { return c == '-' || c == '_' || c == '.'; }

}  // namespace

// Spaces and dots become single underscores, and other characters outside letters, digits, "-" and
// "_" vanish: " My  Game v1.2 " gives "My_Game_v1_2". The leading space adds nothing because the
// output is still empty, and the trailing one is trimmed.
std::string sanitize_project_slug(std::string_view name, std::string_view fallback) {
    std::string out;
    for (char c : name) {
        if (is_ascii_alnum(c) || c == '-' || c == '_') out.push_back(c);
        else if ((c == ' ' || c == '.') && !out.empty() && out.back() != '_') out.push_back('_');
    }
    std::size_t begin = 0;
    while (begin < out.size() && is_trim_char(out[begin])) ++begin;
    std::size_t end = out.size();
    while (end > begin && is_trim_char(out[end - 1])) --end;
    out = out.substr(begin, end - begin);
    // Reached for an empty name and for one like "---" that is trimmed away. The fallback is not
    // cleaned, so callers must pass a usable slug, or an empty one to detect this case.
    if (out.empty()) out.assign(fallback);
    if (out.size() > kProjectSlugMaxBytes) out.resize(kProjectSlugMaxBytes);
    return out;
}

// nlohmann::json keeps object keys sorted by default, so the output order does not depend on the
// order of these assignments.
std::string StudioProjectManifest::to_json_pretty() const {
    nlohmann::json j = nlohmann::json::object();
    j["active_scene"] = active_scene;
    j["bundle_id"] = bundle_id;
    j["format"] = format.empty() ? std::string("QUORGS_PROJECT1") : format;
    j["name"] = name;
    // Set explicitly so that an empty scene list is written as [] and not as null.
    j["scenes"] = nlohmann::json::array();
    for (const std::string& s : scenes) j["scenes"].push_back(s);
    j["template_id"] = template_id;
    j["version"] = version;
    return detail::json_dump_pretty(j) + "\n";
}

std::optional<StudioProjectManifest> StudioProjectManifest::from_json(std::string_view text, std::string* error) {
    std::optional<nlohmann::json> parsed = detail::json_parse(std::string(text), error);
    if (!parsed) return std::nullopt;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) {
        if (error) *error = "Manifest root must be a JSON object";
        return std::nullopt;
    }
    StudioProjectManifest m;
    // Pairs a JSON key with a pointer to the member it fills, so one loop handles the text fields
    // alike.
    struct Key { const char* key; std::string StudioProjectManifest::*field; };
    const Key keys[] = {{"format", &StudioProjectManifest::format},
                        {"name", &StudioProjectManifest::name},
                        {"bundle_id", &StudioProjectManifest::bundle_id},
                        {"version", &StudioProjectManifest::version},
                        {"template_id", &StudioProjectManifest::template_id},
                        {"active_scene", &StudioProjectManifest::active_scene}};
    for (const Key& k : keys) {
        const auto it = j.find(k.key);
        // A missing key keeps the default of the struct, but a present key of another type, such
        // as a number for "version", rejects the whole manifest.
        if (it == j.end()) continue;
        try {
            m.*(k.field) = it->get<std::string>();
        } catch (const nlohmann::json::exception& e) {
            if (error) *error = e.what();
            return std::nullopt;
        }
    }
    // Removes any default entries, so the list comes from the file or from the active scene below.
    m.scenes.clear();
    if (const auto it = j.find("scenes"); it != j.end() && it->is_array()) {
        for (const nlohmann::json& item : *it) {
            // Unlike the fields above, a bad item here is only skipped, and the remaining scenes
            // are kept.
            if (!item.is_string()) continue;
            if (std::optional<std::string> clean = sanitize_vfs_path(item.get_ref<const std::string&>()))
                m.scenes.push_back(std::move(*clean));
        }
    }
    // A manifest that names just an active scene gets a list with that one entry. Both are set to
    // the cleaned path, so they match exactly.
    if (m.scenes.empty() && !m.active_scene.empty()) {
        if (std::optional<std::string> clean = sanitize_vfs_path(m.active_scene)) {
            m.active_scene = *clean;
            m.scenes.push_back(std::move(*clean));
        }
    }
    return m;
}

std::optional<fs::path> create_studio_project(const fs::path& parent_dir, std::string_view name,
                                              std::string_view bundle_id, std::string_view template_id,
                                              std::string_view main_scene_text, StudioProjectManifest* out_manifest,
                                              std::string* error) {
    if (parent_dir.empty()) {
        if (error) *error = "Parent directory is empty";
        return std::nullopt;
    }
    const std::string slug = sanitize_project_slug(name, "QuorGame");
    const fs::path root = parent_dir / slug;
    std::error_code ec;
    fs::create_directories(root / "scenes", ec);
    if (ec) {
        if (error) *error = "Failed to create project directory: " + ec.message();
        return std::nullopt;
    }
    for (const char* folder : kLayoutFolders) {
        std::error_code ignored;
        fs::create_directories(root / folder, ignored);
    }
    // An existing project is never written over; the missing layout folders above are still made.
    for (const fs::path& existing : {root / kProjectManifestFileName, root / kMainScene}) {
        std::error_code status_ec;
        // symlink_status does not follow links, so a dangling link also counts as existing. A
        // status error gives a type other than not_found and is refused too.
        if (fs::symlink_status(existing, status_ec).type() != fs::file_type::not_found) {
            if (error) *error = "Project already exists: " + detail::echoed_path(root.string(), detail::kNoQuote);
            return std::nullopt;
        }
    }

    StudioProjectManifest m;
    // The manifest keeps the name as typed, while the folder uses the slug.
    m.name = name.empty() ? slug : std::string(name);
    m.bundle_id = bundle_id.empty() ? "com.marlowind." + detail::ascii_lower(slug) : std::string(bundle_id);
    m.version = "0.1.0";
    m.template_id = template_id.empty() ? std::string("empty_3d") : std::string(template_id);
    m.active_scene = std::string(kMainScene);
    m.scenes = {std::string(kMainScene)};

    std::string write_error;
    // Written before the manifest, so a failed scene write leaves no manifest that refers to it.
    if (!atomic_write_text(root / kMainScene, main_scene_text, &write_error)) {
        if (error) *error = "Failed to write Main.quorscene: " + write_error;
        return std::nullopt;
    }
    if (!save_studio_project_manifest(root, m, error)) return std::nullopt;
    if (out_manifest) *out_manifest = m;
    return root;
}

bool save_studio_project_manifest(const fs::path& project_root, const StudioProjectManifest& manifest,
                                  std::string* error) {
    return atomic_write_text(project_root / kProjectManifestFileName, manifest.to_json_pretty(), error);
}

std::optional<StudioProjectManifest> load_studio_project_manifest(const fs::path& project_root, std::string* error) {
    std::ifstream in(project_root / kProjectManifestFileName, std::ios::binary);
    if (!in) {
        if (error) *error = "project.quorproj.json not found";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return StudioProjectManifest::from_json(text, error);
}

std::optional<fs::path> resolve_project_scene_file(const fs::path& project_root,
                                                   const StudioProjectManifest& manifest) {
    // Gives the full path only if the text is a clean relative path and the joined result lies
    // within the project. Existence is not tested, so callers must cope with an absent file.
    auto contained = [&](const std::string& rel) -> std::optional<fs::path> {
        const std::optional<std::string> clean = sanitize_vfs_path(rel);
        if (!clean) return std::nullopt;
        fs::path candidate = project_root / *clean;
        if (!detail::is_path_contained(project_root, candidate)) return std::nullopt;
        return candidate;
    };
    // The active scene has priority; the list is tried in order only when that path is refused.
    if (auto p = contained(manifest.active_scene)) return p;
    for (const std::string& s : manifest.scenes)
        if (auto p = contained(s)) return p;
    return std::nullopt;
}

}  // namespace quor
