// The bounded, bilingual ticker of the demo match: clock, event kind, side and one Turkish and one
// English line per entry, the oldest forgotten when full, written as the "QUORJOVLOG1" log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace quor::jov {

/// Event kinds in use: 0 kick-off, 1 corner, 2 shot (also free kicks and penalties), 3 goal, 4 formation.
enum class JovEventKind : std::uint8_t { KickOff = 0, Corner = 1, Shot = 2, Goal = 3, FormationChange = 4 };

/// One ticker line.
struct JovCommentaryEntry {
    double clock_sec = 0.0;
    std::uint8_t kind = 0;  ///< JovEventKind value
    std::uint8_t team = 2;  ///< 0 home, 1 away, 2 neither
    std::string tr;
    std::string en;
};

/// The ticker; capacity at least 1 (the editor keeps 48).
struct JovCommentaryFeed {
    std::size_t capacity = 48;
    std::deque<JovCommentaryEntry> entries;  ///< oldest first

    explicit JovCommentaryFeed(std::size_t keep = 48) : capacity(keep < 1 ? 1 : keep) {}

    /// Appends a line, first dropping the oldest when full.
    void push_event(double clock, std::uint8_t kind, std::uint8_t team, std::string tr, std::string en);
    /// The kick-off line of the arena (`JovArenaMode` value): the 11v11 stadium's, or for the cage its 5v5 line.
    void record_kickoff(std::uint8_t arena_mode = 0);
    void record_shot(double clock, bool home, float xg);
    void record_goal(double clock, bool home, std::uint8_t home_score, std::uint8_t away_score);
    void record_formation_change(double clock, bool home, std::string_view formation_label);
    /// The "QUORJOVLOG1" log, oldest entry first, ending in a newline.
    std::string to_json_pretty() const;
};

/// "%02d:%02d" of the whole seconds (0 when negative): 125.9 → "02:05", 6000 → "100:00".
std::string commentary_clock_text(double clock_sec);

}  // namespace quor::jov
