// A small scene, an export request of a fixed project and readers of what an export wrote, shared by the export
// tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/archive.h"
#include "engine/project/export_request.h"
#include "engine/scene/scene.h"

namespace quor::test {

/// A scene named "Demo" with two entities and one HUD widget.
Scene small_scene();

/// An export of "Demo Game" 1.0.0 (com.marlowind.demo) for `p` into `out`.
ExportRequest request_for(const std::filesystem::path& out, TargetPlatform p);

/// The archive at `p`, read and verified; empty when it cannot be read.
std::optional<QuorVfs> read_archive(const std::filesystem::path& p);

/// A manifest's text parsed (throws on text that is not JSON, as nlohmann::json::parse does).
nlohmann::json parse_manifest(const std::string& text);

/// Every path under `root`, relative to it, sorted.
std::vector<std::string> list_tree(const std::filesystem::path& root);

}  // namespace quor::test
