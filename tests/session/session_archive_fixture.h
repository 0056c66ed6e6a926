// Sessions' archives built in memory for the session tests: a small arena scene and the archive that holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace quor::test {

/// A text's bytes.
std::vector<std::uint8_t> bytes_of(std::string_view text);

struct ArenaIds {
    std::uint64_t car = 0;
    std::uint64_t runner = 0;
    std::uint64_t kit = 0;
    std::uint64_t warp = 0;
};

/// A flat arena: the player's car at the origin, a character beside it, a pickup of three repair kits
/// in reach and a teleport pad far away. Its default name makes it an open-world scene.
Scene make_arena(ArenaIds* ids = nullptr, std::string_view name = "QuorCity Session Arena");

/// Archive entries besides the scene: path and bytes.
using ArchiveEntries = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

/// The archive image of `scene` as scenes/main.quorscene plus `extra`.
std::vector<std::uint8_t> pack(const Scene& scene, const ArchiveEntries& extra = {});

/// Puts the session's importers back to none when it goes.
class SessionImportersGuard {
public:
    ~SessionImportersGuard();
};

}  // namespace quor::test
