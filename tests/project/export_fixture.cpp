/*
 * Builds an export's inputs in memory, a scene and a request, and reads back what the export left
 * on disk; the functions share no state, so a test may alter what it gets.
 */
#include "tests/project/export_fixture.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "temp_dir.h"

namespace quor::test {

Scene small_scene() {
    Scene scene("Demo");
    scene.spawn("Ground", Transform64{});
    scene.spawn("Crate", Transform64{});
    scene.hud_canvas.widgets.push_back(HudWidget{});
    return scene;
}

ExportRequest request_for(const std::filesystem::path& out, TargetPlatform p) {
    // Other fields, such as `shader_dir`, keep their defaults until the caller sets them.
    ExportRequest r;
    r.project_name = "Demo Game";
    r.version = "1.0.0";
    r.bundle_id = "com.marlowind.demo";
    r.platform = p;
    r.output_dir = out;
    return r;
}

std::optional<QuorVfs> read_archive(const std::filesystem::path& p) {
    // Held in a local because the span below only views these bytes.
    const std::string bytes = read_file(p);
    return QuorVfs::read_quorpak(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

nlohmann::json parse_manifest(const std::string& text) { return nlohmann::json::parse(text); }

std::vector<std::string> list_tree(const std::filesystem::path& root) {
    std::vector<std::string> out;
    // Directories are listed as well as files; a missing `root` throws.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        out.push_back(e.path().lexically_relative(root).generic_string());
    // Directory iteration has no specified order, so unsorted listings could not be compared.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace quor::test
