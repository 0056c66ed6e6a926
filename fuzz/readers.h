// The readers of outside bytes, one row each: read the bytes, and when they are accepted, write what was
// read. A fuzz target runs one row; the seed generator writes each row's seeds with the project's writers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::fuzz {

/// One reader: its name, and read-then-write (empty when the reader refuses the bytes).
struct ReaderRow {
    const char* name;
    std::optional<std::string> (*read_write)(std::string_view bytes);
};

/// Every reader of outside bytes in the project.
extern const ReaderRow kReaders[];
/// Number of rows in kReaders.
extern const std::size_t kReaderCount;

/// Documents made by the project's own writers for the reader with that name (the seed corpus).
std::vector<std::string> seeds_for(std::string_view name);

}  // namespace quor::fuzz
