// The leagues and clubs to pick lab sides from: eight featured clubs in two featured leagues, then the
// teams of the web game's fictional club catalogue.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "jov/lab/lab_squads.h"

namespace quor::jov {

struct JovLeagueEntry {
    std::string id;
    std::string name;
    std::int32_t level = 1;
};

struct JovClubEntry {
    std::string id;
    std::string name;
    std::string short_code = "JOV";
    std::string league_id;
    std::string league_name;
    std::int32_t league_level = 1;
    std::string stadium;
    std::uint8_t stars = 3;
    Vec3 shirt_color{0.96f, 0.96f, 0.98f};
    Vec3 shorts_color{0.15f, 0.18f, 0.24f};
    Vec3 gk_shirt_color{0.18f, 0.72f, 0.36f};
    Vec3 away_shirt_color{0.16f, 0.2f, 0.28f};
    std::string tempo = "balanced";
    std::string pressing_intensity = "standard";
    std::string line_height = "medium";

    /// A sample squad chosen by stars, renamed, recoloured and rated for this club.
    ClubSquad to_club_squad() const;
};

struct JovClubCatalog {
    std::vector<JovLeagueEntry> leagues;
    std::vector<JovClubEntry> clubs;
    bool loaded_from_catalog = false;

    static constexpr std::size_t kMaxClubs = 256;

    static Vec3 rgb24_to_rgb01(std::uint32_t rgb);
    static std::string derive_short_code(std::string_view name);
    /// The bracketed array after the first quoted `key` ("[" to its matching "]"); empty when absent.
    static std::string_view extract_json_array_slice(std::string_view text, std::string_view key);
    void load_featured_defaults();
    std::size_t load_from_catalog_json(std::string_view text);
    std::size_t load_from_quorjov_root(const std::filesystem::path& root);
    const JovClubEntry* find_by_name(std::string_view name) const;
    const JovClubEntry* find_by_id(std::string_view id) const;
    /// The squad that plays as the club named `club`: the catalogue club's squad, else `current` when it is that
    /// club, else the sample squad of that name, else `current`.
    ClubSquad squad_named(std::string_view club, const ClubSquad& current) const;
};

}  // namespace quor::jov
