// Recognising the football game's source tree and its read-only reference copy by their folders.
#pragma once

#include <filesystem>

namespace quor::jov {

/// True when `dir` holds the game's source layout: client/src/quor; client/src with engine/core/src;
/// jov_web/src/quor; or jov_web/src with jov_engine/src (all folders, links followed).
bool has_quorjov_signature(const std::filesystem::path& dir);

/// True when `dir` is the read-only reference tree: its last component is "jov2027" in any letter
/// case and it holds the folders src and engine/src.
bool is_jov2027_source_signature(const std::filesystem::path& dir);

/// True when `root`, or any folder above it once links are resolved, is the read-only reference tree.
bool is_inside_jov2027_reference(const std::filesystem::path& root);

}  // namespace quor::jov
