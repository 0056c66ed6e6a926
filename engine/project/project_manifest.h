// A studio project on disk: its folder-name rule, its manifest file and the creation of a new project.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// Name of the manifest file in a project's root folder.
inline constexpr std::string_view kProjectManifestFileName = "project.quorproj.json";
/// Longest slug, in bytes.
inline constexpr std::size_t kProjectSlugMaxBytes = 64;

/// A safe folder or file name from a user-given name: ASCII letters, digits, '-' and '_', case kept,
/// spaces and dots as one '_', no leading or trailing '-'/'_', at most 64 bytes; the fallback (cut to
/// 64 bytes) when nothing remains.
std::string sanitize_project_slug(std::string_view name, std::string_view fallback);

/// The record of project.quorproj.json; a plain copyable value.
struct StudioProjectManifest {
    std::string format = "QUORGS_PROJECT1";             ///< document tag
    std::string name = "MyGame";                        ///< display name
    std::string bundle_id = "com.marlowind.mygame";     ///< reverse-domain identifier of the game
    std::string version = "0.1.0";                      ///< version text
    std::string template_id = "empty_3d";               ///< template the project started from
    std::string active_scene = "scenes/Main.quorscene";  ///< project-relative scene that opens first
    std::vector<std::string> scenes = {"scenes/Main.quorscene"};  ///< project-relative scene paths

    /// The manifest file text: sorted keys, two-space indentation, UTF-8 kept, one final line feed.
    std::string to_json_pretty() const;
    /// A manifest from file text; missing keys take the defaults, scene paths are cleaned. None when the
    /// text is not JSON, the root is not an object or a text key holds another type (reason in `error`).
    static std::optional<StudioProjectManifest> from_json(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const StudioProjectManifest&, const StudioProjectManifest&) = default;
};

/// Creates <parent>/<slug of name> with its folder layout, scenes/Main.quorscene and the manifest; the
/// new root (not canonical), or none with the reason in `error`. An existing project there is refused.
std::optional<std::filesystem::path> create_studio_project(const std::filesystem::path& parent_dir,
                                                           std::string_view name, std::string_view bundle_id,
                                                           std::string_view template_id,
                                                           std::string_view main_scene_text,
                                                           StudioProjectManifest* out_manifest = nullptr,
                                                           std::string* error = nullptr);

/// Writes <root>/project.quorproj.json through the atomic writer; false with its reason in `error`.
bool save_studio_project_manifest(const std::filesystem::path& project_root, const StudioProjectManifest& manifest,
                                  std::string* error = nullptr);

/// Reads <root>/project.quorproj.json; none with "project.quorproj.json not found" or the reader's reason.
std::optional<StudioProjectManifest> load_studio_project_manifest(const std::filesystem::path& project_root,
                                                                  std::string* error = nullptr);

/// The scene file a project should open: root joined with `active_scene` when that is a clean relative
/// path that stays inside the project after resolving links, else the first such entry of `scenes`;
/// none when no entry qualifies. Opening, making current and saving go through this, never through
/// the raw manifest text.
std::optional<std::filesystem::path> resolve_project_scene_file(const std::filesystem::path& project_root,
                                                                const StudioProjectManifest& manifest);

}  // namespace quor
