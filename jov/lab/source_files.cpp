#include "jov/lab/source_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace quor::jov {

std::optional<std::string> read_source_file(const std::filesystem::path& path, std::uintmax_t min_bytes,
                                            std::uintmax_t max_bytes) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size < min_bytes || size > max_bytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    // The file may change between the size check and the read: read at most one byte past the cap.
    const std::uintmax_t limit = max_bytes == UINTMAX_MAX ? max_bytes : max_bytes + 1;
    char buffer[65536];
    while (in && bytes.size() < limit) {
        const auto want = static_cast<std::streamsize>(std::min<std::uintmax_t>(sizeof buffer, limit - bytes.size()));
        in.read(buffer, want);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad() || bytes.size() > max_bytes || bytes.size() < min_bytes) return std::nullopt;
    return bytes;
}

bool source_root_is_folder(const std::filesystem::path& root) {
    std::error_code ec;
    return !root.empty() && std::filesystem::is_directory(root, ec);
}

}  // namespace quor::jov
