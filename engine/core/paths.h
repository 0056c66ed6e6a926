// Path rules for entries of the in-memory file system and archives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor {

/// Canonical form of a relative path ('\' becomes '/', empty and "." segments dropped, single '/'
/// separators); none when the path is empty, absolute, holds a NUL byte or a ".." segment, or has
/// no segment left.
std::optional<std::string> sanitize_vfs_path(std::string_view path);

}  // namespace quor
