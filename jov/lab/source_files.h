// Reading the web game's source files below the game source root: regular files only (links followed),
// as bytes, never decoded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quor::jov {

/// The whole file when it is a regular file of min_bytes..max_bytes bytes that opens for reading;
/// empty otherwise. Never reads more than max_bytes + 1 bytes.
std::optional<std::string> read_source_file(const std::filesystem::path& path, std::uintmax_t min_bytes = 0,
                                            std::uintmax_t max_bytes = UINTMAX_MAX);

/// True when `root` names an existing folder (an empty path is none).
bool source_root_is_folder(const std::filesystem::path& root);

}  // namespace quor::jov
