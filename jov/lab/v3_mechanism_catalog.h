// The web game's switchable V3 tactical mechanisms: the flag catalogue read from its TypeScript sources
// (or the built-in core list) and one match's overrides with their route query fragment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

enum class V3FlagDomain : std::uint8_t {
    Carry = 0,
    Goalkeeper = 1,
    Shooting = 2,
    Passing = 3,
    OffBall = 4,
    Defense = 5,
    NaturalnessWaves = 6,
    Other = 7,
};

/// English or Turkish label; "Other" in both languages outside 0..7.
std::string_view v3_flag_domain_label(V3FlagDomain domain, bool turkish);

struct V3FlagEntry {
    std::string name;               ///< route name, "v3-…"
    std::vector<std::string> keys;  ///< engine configuration keys it governs
    std::uint8_t default_state = 0; ///< 0 none declared, 1 on, 2 off
    V3FlagDomain domain = V3FlagDomain::Other;
    bool naturalness_wave = false;
};

/// One match's overrides: flags forced on or off for both sides, and per-side off lists of short names.
struct V3FlagOverridesSnapshot {
    std::map<std::string, bool> overrides;
    std::vector<std::string> home_off;
    std::vector<std::string> away_off;

    static constexpr std::size_t kMaxSideOff = 24;

    /// 4..64 bytes, begins "v3-", only ASCII letters, digits, '_' and '-'.
    static bool is_valid_flag_name(std::string_view name);
    /// The name without "v3-", lower-cased; empty when what is left is empty, too long or not plain.
    static std::string strip_v3_prefix(std::string_view name);
    void clear();
    std::size_t active_count() const;
    bool has_side_off(bool home, std::string_view name) const;
    void set_side_off(bool home, std::string_view name, bool off);
    /// Overrides then "v3-home-off=" and "v3-away-off=", joined by "&"; empty for an empty snapshot.
    std::string to_query_fragment() const;
    /// "baseline_off", "gk_lab", "full_tactical_v3", "home_vs_away_ab"; anything else is empty.
    static V3FlagOverridesSnapshot preset_by_name(std::string_view preset);

    friend bool operator==(const V3FlagOverridesSnapshot&, const V3FlagOverridesSnapshot&) = default;
};

struct V3MechanismCatalog {
    std::vector<V3FlagEntry> entries;
    bool loaded_from_disk = false;

    static V3FlagDomain classify_domain(std::string_view name, bool naturalness);
    /// Appends the flag records of a catalogue file's text; returns how many were added.
    std::size_t parse_ts_catalog_text(std::string_view text, bool naturalness);
    const V3FlagEntry* find(std::string_view name) const;
    /// The 15 core flags.
    void load_builtin_core();
    /// Reads the two catalogue files below the game source root; the core list when they yield nothing.
    std::size_t load_from_quorjov_root(const std::filesystem::path& root);
    std::size_t count_in_domain(V3FlagDomain domain) const;
};

}  // namespace quor::jov
