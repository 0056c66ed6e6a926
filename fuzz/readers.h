// The readers of outside bytes, one row each: read the bytes, and when they are accepted, write what was
// read. A fuzz target runs one row; the seed generator writes each row's seeds with the project's writers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::fuzz {

/// One reader: its name, and read-then-write (empty when the reader refuses the bytes). A reader without a
/// writer (writes false) checks what it read itself and always answers empty.
struct ReaderRow {
    const char* name;
    std::optional<std::string> (*read_write)(std::string_view bytes);
    bool writes = true;
};

/// Every reader of outside bytes in the project.
extern const ReaderRow kReaders[];
/// Number of rows in kReaders.
extern const std::size_t kReaderCount;

/// A small game archive (a ground and the player's car) written by the project's archive writer.
std::vector<std::uint8_t> seed_archive();
/// The scene document of seed_archive.
std::string seed_scene_text();

/// Documents made by the project's own writers for the reader with that name (the seed corpus).
std::vector<std::string> seeds_for(std::string_view name);

}  // namespace quor::fuzz
