/*
 * Fills the club list from eight built-in featured clubs and, when available, a JSON catalogue,
 * and turns a club into a playable squad. A load starts by resetting to the featured clubs and
 * appends what it reads, so the list stays usable when the file is absent or broken. The folder
 * loader reads only the front part of the file; the JSON step therefore cuts the "leagues" and
 * "teams" arrays out of the text and parses those alone. Squads are made on request from an
 * entry's stars, colours and short code, on top of a sample squad.
 */
#include "jov/lab/club_catalog.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/text_util.h"
#include "jov/lab/source_files.h"

namespace quor::jov {
namespace {

// A file may be up to 24 MiB, but reading stops once more than 2 MiB of it is held.
constexpr std::uintmax_t kClubCatalogMaxFileBytes = 25165824;
constexpr std::size_t kClubCatalogReadBytes = 2097152;
constexpr std::size_t kClubCatalogChunk = 65536;

// A key of the wrong JSON type ends the catalogue read.
struct ClubCatalogTypeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key gives the fallback uncut, while a key that is present with another type throws and
// so ends the catalogue read. The limit applies to text that was read.
std::string club_text(const nlohmann::json& object, const char* key, std::string fallback, std::size_t limit = std::string::npos) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) throw ClubCatalogTypeError(key);
    return std::string(detail::utf8_truncate(it->get_ref<const std::string&>(), limit));
}

// null, true and quoted digits are not JSON numbers, so they throw rather than use the fallback.
std::int64_t club_integer(const nlohmann::json& object, const char* key, std::int64_t fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw ClubCatalogTypeError(key);
    return detail::json_to_i64_saturating(*it).value_or(fallback);
}

std::uint32_t club_rgb(const nlohmann::json& object, const char* key, std::uint32_t fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw ClubCatalogTypeError(key);
    // Keeps the low 24 bits: 0x1FF0000 becomes 0xFF0000.
    return static_cast<std::uint32_t>(detail::json_to_u64_saturating(*it).value_or(fallback) & 0xFFFFFFu);
}

// Returns null for a missing member and for one that is not an object, so an optional group is
// skipped instead of ending the read.
const nlohmann::json* object_member(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

// `league` indexes the two leagues that load_featured_defaults sets up; a row with another number
// would read past them. Colours are 0xRRGGBB.
struct FeaturedClub {
    const char* code;
    const char* name;
    int league;  // 0 featured domestic, 1 featured European
    const char* stadium;
    std::uint8_t stars;
    std::uint32_t shirt, shorts, gk, away;
};

constexpr FeaturedClub kFeaturedClubs[] = {
    {"KRT", "Karatepe Yildizlari", 0, "Karatepe Arena", 5, 0xC8102E, 0xFFFFFF, 0x1F2937, 0x0F172A},
    {"MAV", "Mavikent SK", 0, "Mavikent Park", 5, 0x1D4ED8, 0x0B1F4B, 0xF59E0B, 0xF8FAFC},
    {"SEF", "Seferli Spor", 0, "Liman Stadi", 4, 0x15803D, 0xF8FAFC, 0x7C3AED, 0x111827},
    {"ALZ", "Alazlar FK", 0, "Kiyi Stadyumu", 4, 0xF97316, 0x1E293B, 0x22C55E, 0x334155},
    {"NGH", "Northgate Harriers", 1, "Harrier Ground", 5, 0x0EA5E9, 0x0F172A, 0xFACC15, 0xE11D48},
    {"SDA", "Silverdale AFC", 1, "Dale Park", 5, 0x7F1D1D, 0xFDE68A, 0x10B981, 0xF1F5F9},
    {"CDB", "Castelmar del Bosc", 1, "Estadi del Bosc", 5, 0xFACC15, 0x1E3A8A, 0xEF4444, 0x1F2937},
    {"LWR", "Lowmere Rovers", 1, "Mere Lane", 1, 0x6D28D9, 0xF5F5F4, 0x84CC16, 0xFDBA74},
};

}  // namespace

// Splits 0xRRGGBB into channels from 0 to 1: 0xF97316 is 249, 115, 22 and gives about 0.976,
// 0.451, 0.086. Bits above the lowest 24 are ignored.
Vec3 JovClubCatalog::rgb24_to_rgb01(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

// Splits the name into runs of ASCII letters and digits, in upper case; any other byte, including
// those of accented letters, ends a word. One word gives its first three characters ("Lowmere" is
// LOW), two give 1 + 2 ("Karatepe Yildizlari" is KYI), three or more give initials ("Castelmar del
// Bosc" is CDB).
std::string JovClubCatalog::derive_short_code(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : name) {
        if (detail::ascii_alpha(c) || detail::ascii_digit(c)) {
            word += detail::ascii_upper(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied before the next word.
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    if (words.empty()) return "JOV";
    if (words.size() == 1) return words[0].size() < 2 ? "JOV" : words[0].substr(0, 3);
    if (words.size() == 2) {
        std::string code = words[0].substr(0, 1) + words[1].substr(0, 2);
        // A one-character second word leaves the code short, so the first word lends its second
        // character: "Real M" goes from RM to RME.
        if (code.size() <= 2 && words[0].size() > 1) code += words[0][1];
        return code;
    }
    return words[0].substr(0, 1) + words[1].substr(0, 1) + words[2].substr(0, 1);
}

// Finds the first quoted key, then the next "[", and returns the text through its matching "]".
// Because nothing after that is looked at, it works on text cut off further on, which a full JSON
// parse would reject. An array that is itself cut off gives an empty slice.
std::string_view JovClubCatalog::extract_json_array_slice(std::string_view text, std::string_view key) {
    const std::string quoted = "\"" + std::string(key) + "\"";
    const std::size_t at = text.find(quoted);
    if (at == std::string_view::npos) return {};
    const std::size_t open = text.find('[', at + quoted.size());
    if (open == std::string_view::npos) return {};
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings do not count, and an escaped quote does not end a string; a club
        // named "A ] B" leaves the depth alone.
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']' && --depth == 0) {
            return text.substr(open, i - open + 1);
        }
    }
    return {};
}

void JovClubCatalog::load_featured_defaults() {
    leagues = {{"featured-tr", "Marlow Süper Ligi", 1}, {"featured-eu", "Avrupa Devleri", 1}};
    clubs.clear();
    for (const auto& f : kFeaturedClubs) {
        JovClubEntry c;
        c.short_code = f.code;
        c.id = "feat-" + detail::ascii_lower(c.short_code);
        c.name = f.name;
        c.league_id = leagues[static_cast<std::size_t>(f.league)].id;
        c.league_name = leagues[static_cast<std::size_t>(f.league)].name;
        c.league_level = 1;
        c.stadium = f.stadium;
        c.stars = f.stars;
        c.shirt_color = rgb24_to_rgb01(f.shirt);
        c.shorts_color = rgb24_to_rgb01(f.shorts);
        c.gk_shirt_color = rgb24_to_rgb01(f.gk);
        c.away_shirt_color = rgb24_to_rgb01(f.away);
        clubs.push_back(std::move(c));
    }
    loaded_from_catalog = false;
}

std::size_t JovClubCatalog::load_from_catalog_json(std::string_view text) {
    // Resets first, so repeated loads do not pile up clubs, and each early return below leaves at
    // least the featured ones.
    load_featured_defaults();
    std::map<std::string, JovLeagueEntry> lookup;
    std::size_t teams_read = 0;
    try {
        if (const auto slice = extract_json_array_slice(text, "leagues"); !slice.empty()) {
            const nlohmann::json parsed = detail::json_parse_bounded(slice);
            if (parsed.is_array()) {
                for (const auto& element : parsed) {
                    if (!element.is_object()) continue;
                    JovLeagueEntry league;
                    league.id = club_text(element, "id", "");
                    league.name = club_text(element, "name", league.id);
                    // Clamped while still 64 bits wide, so a huge number cannot wrap when
                    // narrowed.
                    league.level = static_cast<std::int32_t>(std::clamp<std::int64_t>(club_integer(element, "level", 1), 1, 10));
                    if (league.id.empty()) continue;
                    leagues.push_back(league);
                    // For a repeated league id the last one wins in the lookup, though `leagues`
                    // keeps both. Featured leagues are not in the lookup.
                    lookup[league.id] = league;
                }
            }
        }
        const auto slice = extract_json_array_slice(text, "teams");
        if (slice.empty()) return clubs.size();
        const nlohmann::json parsed = detail::json_parse_bounded(slice);
        if (!parsed.is_array()) return clubs.size();
        for (const auto& element : parsed) {
            // An element that is not an object ends the list, unlike a nameless team, which is
            // merely skipped. The limit counts the featured clubs too.
            if (!element.is_object() || clubs.size() >= kMaxClubs) break;
            const std::string name = club_text(element, "name", "");
            if (name.empty()) continue;
            JovClubEntry c;
            c.id = club_text(element, "id", "");
            c.name = std::string(detail::utf8_truncate(name, 64));
            // Derived from the shortened name, so the code matches the name that is kept.
            c.short_code = derive_short_code(c.name);
            c.league_id = club_text(element, "leagueId", "");
            // A team whose league was not read keeps its league id but gets a stock league name,
            // and its level stays at the entry's default.
            if (const auto it = lookup.find(c.league_id); it != lookup.end()) {
                c.league_name = it->second.name;
                c.league_level = it->second.level;
            } else {
                c.league_name = "QuorJOV League";
            }
            c.stadium = club_text(element, "stadiumName", "", 64);
            // The clamp comes before the cast: a strength of 300 gives 5 stars, where a bare cast
            // to 8 bits would give 44.
            c.stars = static_cast<std::uint8_t>(std::clamp<std::int64_t>(club_integer(element, "strength", 3), 1, 5));
            // Without a "colors" object the entry keeps its own default colours; with one, a
            // missing colour takes the value given here.
            if (const auto* colors = object_member(element, "colors")) {
                c.shirt_color = rgb24_to_rgb01(club_rgb(*colors, "shirt", 0xF5F5FA));
                c.shorts_color = rgb24_to_rgb01(club_rgb(*colors, "shorts", 0x1E293B));
                c.gk_shirt_color = rgb24_to_rgb01(club_rgb(*colors, "gkShirt", 0x22C55E));
                if (const auto* away = object_member(*colors, "away")) {
                    c.away_shirt_color = rgb24_to_rgb01(club_rgb(*away, "shirt", 0x1E293B));
                }
            }
            if (const auto* identity = object_member(element, "tacticalIdentityV3")) {
                if (const auto* instructions = object_member(*identity, "instructions")) {
                    c.tempo = club_text(*instructions, "tempo", "balanced", 24);
                    c.pressing_intensity = club_text(*instructions, "pressingIntensity", "standard", 24);
                    c.line_height = club_text(*instructions, "lineHeight", "medium", 24);
                }
            }
            clubs.push_back(std::move(c));
            ++teams_read;
        }
    } catch (const ClubCatalogTypeError&) {
        // Teams appended before the error stay in the list and in the count, but the flag says the
        // catalogue was not loaded.
        loaded_from_catalog = false;
        return clubs.size();
    } catch (const nlohmann::json::exception&) {
        loaded_from_catalog = false;
        return clubs.size();
    }
    loaded_from_catalog = teams_read > 0;
    return clubs.size();
}

std::size_t JovClubCatalog::load_from_quorjov_root(const std::filesystem::path& root) {
    load_featured_defaults();
    if (!source_root_is_folder(root)) return clubs.size();
    const auto path = root / "assets" / "public" / "data" / "fictional-catalog.json";
    // With an error code, a file system problem leads to an early return instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return clubs.size();
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > kClubCatalogMaxFileBytes) return clubs.size();
    std::ifstream in(path, std::ios::binary);
    if (!in) return clubs.size();
    std::string text;
    char chunk[kClubCatalogChunk];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        // The searched key is 9 bytes with its quotes, so going back 8 bytes finds it even when it
        // is split between two chunks.
        const std::size_t search_from = text.size() >= 8 ? text.size() - 8 : 0;
        text.append(chunk, got);
        // Stops at the player data, so leagues and teams have to come earlier in the file to be
        // read.
        if (text.find("\"players\"", search_from) != std::string::npos || text.size() > kClubCatalogReadBytes) break;
    }
    return load_from_catalog_json(text);
}

// Matches the whole name, case included, and gives the first hit. The pointer goes into `clubs`
// and does not outlive a reload.
const JovClubEntry* JovClubCatalog::find_by_name(std::string_view name) const {
    for (const auto& c : clubs) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

const JovClubEntry* JovClubCatalog::find_by_id(std::string_view id) const {
    for (const auto& c : clubs) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

ClubSquad JovClubCatalog::squad_named(std::string_view club, const ClubSquad& current) const {
    // The catalogue comes first, even when `current` already has that name, so the squad is then
    // built anew. Next come the current squad and the samples; an unknown name returns `current`
    // unchanged, still under its own name.
    if (const JovClubEntry* entry = find_by_name(club)) return entry->to_club_squad();
    if (current.name == club) return current;
    if (std::optional<ClubSquad> sample = ClubSquad::sample_named(club)) return *sample;
    return current;
}

ClubSquad JovClubEntry::to_club_squad() const {
    // Stars choose the sample squad that supplies what is not overwritten below, such as the shirt
    // numbers: 5 and up, 3 to 4, or fewer.
    ClubSquad squad = stars >= 5 ? ClubSquad::castelmar_5star()
                      : stars >= 3 ? ClubSquad::fc_corvana_5star()
                                   : ClubSquad::lowmere_1star();
    // `stars` is a public field, so a value outside 1 to 5 is brought into range before the
    // ratings use it.
    const int rating = std::clamp<int>(stars, 1, 5);
    squad.name = name;
    squad.short_code = short_code;
    squad.stars = static_cast<std::uint8_t>(rating);
    squad.kit_color = shirt_color;
    squad.gk_kit_color = gk_shirt_color;
    for (std::size_t i = 0; i < squad.players.size(); ++i) {
        const int bonus = i == 0 ? 1 : (i == 9 || i == 10) ? 2 : 0;
        auto& p = squad.players[i];
        // Four stars give 56 + 28 = 84, with 85 for the first player and 86 for those at index 9
        // and 10. Ratings from 1 to 5 span 63 to 93, inside the clamp.
        p.overall = static_cast<std::uint8_t>(std::clamp(56 + 7 * rating + bonus, 52, 95));
        p.name = squad_player_label(short_code, p.shirt);
    }
    return squad;
}

}  // namespace quor::jov
