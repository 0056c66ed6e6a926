#include "jov/lab/v3_mechanism_catalog.h"

#include <algorithm>
#include <array>

#include "engine/core/text_util.h"
#include "jov/lab/source_files.h"

namespace quor::jov {
namespace {

constexpr std::uintmax_t kV3CatalogMaxBytes = 2097152;

bool v3_name_byte(char c) {
    return detail::ascii_alpha(c) || detail::ascii_digit(c) || c == '_' || c == '-';
}

std::vector<std::string>& v3_side_list(V3FlagOverridesSnapshot& s, bool home) { return home ? s.home_off : s.away_off; }

std::string v3_join(const std::vector<std::string>& names, char sep) {
    std::string out;
    for (const auto& n : names) {
        if (!out.empty()) out += sep;
        out += n;
    }
    return out;
}

struct V3DomainWords {
    std::array<std::string_view, 7> words;
    std::size_t count;
    V3FlagDomain domain;
};

constexpr std::array<V3DomainWords, 6> kDomainWords{{
    {{"gk", "keeper", "save"}, 3, V3FlagDomain::Goalkeeper},
    {{"shot", "finish", "shoot", "header"}, 4, V3FlagDomain::Shooting},
    {{"carry", "drib", "touch", "turn"}, 4, V3FlagDomain::Carry},
    {{"pass", "through", "cross", "switch", "buildup"}, 5, V3FlagDomain::Passing},
    {{"press", "def", "mark", "tackle", "block", "line"}, 6, V3FlagDomain::Defense},
    {{"run", "struct", "combo", "rotat", "support", "epv", "option"}, 7, V3FlagDomain::OffBall},
}};

struct V3CoreFlag {
    std::string_view name;
    std::string_view key;
    std::uint8_t default_state;
};

constexpr std::array<V3CoreFlag, 15> kCoreFlags{{
    {"v3-carry", "jov_ai_v3_carrier_chase_lease_enabled", 0},
    {"v3-carrier-contest", "jov_ai_v3_carrier_contest_enabled", 0},
    {"v3-gk-depth", "jov_ai_v3_keeper_depth_model_enabled", 0},
    {"v3-gk-flight", "jov_ai_v3_keeper_flight_move_enabled", 0},
    {"v3-gk-sweeper", "jov_ai_v3_keeper_sweeper_enabled", 0},
    {"v3-gk-1v1", "jov_ai_v3_keeper_one_on_one_advance_enabled", 0},
    {"v3-hshot", "jov_ai_v3_human_shot_contract_enabled", 0},
    {"v3-through", "jov_ai_v3_through_ball_model_enabled", 0},
    {"v3-option-gen", "jov_ai_v3_option_generator_enabled", 0},
    {"v3-epv", "jov_ai_v3_possession_value_enabled", 0},
    {"v3-structure", "jov_ai_v3_possession_structure_enabled", 2},
    {"v3-buildup", "jov_ai_v3_buildup_structure_enabled", 2},
    {"v3-runs", "jov_ai_v3_run_duties_enabled", 2},
    {"v3-combos", "jov_ai_v3_combination_play_enabled", 2},
    {"v3-rotation", "jov_ai_v3_possession_rotation_enabled", 2},
}};

}  // namespace

std::string_view v3_flag_domain_label(V3FlagDomain domain, bool turkish) {
    switch (domain) {
        case V3FlagDomain::Carry: return turkish ? "Top Sürme & Taşıma" : "Carry & Dribbling";
        case V3FlagDomain::Goalkeeper: return turkish ? "Kaleci (GK)" : "Goalkeeper";
        case V3FlagDomain::Shooting: return turkish ? "Şut & Bitiricilik" : "Shooting & Finish";
        case V3FlagDomain::Passing: return turkish ? "Pas & Ara Pas" : "Passing & Through";
        case V3FlagDomain::OffBall: return turkish ? "Topsuz Koşu & Yapı" : "Off-Ball & Structure";
        case V3FlagDomain::Defense: return turkish ? "Savunma & Pres" : "Defense & Pressing";
        case V3FlagDomain::NaturalnessWaves: return turkish ? "Doğallık Dalgaları" : "Naturalness Waves";
        case V3FlagDomain::Other: return turkish ? "Diğer Mekanizmalar" : "Other Mechanisms";
    }
    return "Other";
}

bool V3FlagOverridesSnapshot::is_valid_flag_name(std::string_view name) {
    if (name.size() < 4 || name.size() > 64 || !name.starts_with("v3-")) return false;
    return std::all_of(name.begin(), name.end(), v3_name_byte);
}

std::string V3FlagOverridesSnapshot::strip_v3_prefix(std::string_view name) {
    if (name.starts_with("v3-")) name.remove_prefix(3);
    if (name.empty() || name.size() > 64) return {};
    if (!std::all_of(name.begin(), name.end(), v3_name_byte)) return {};
    return detail::ascii_lower(name);
}

void V3FlagOverridesSnapshot::clear() {
    overrides.clear();
    home_off.clear();
    away_off.clear();
}

std::size_t V3FlagOverridesSnapshot::active_count() const { return overrides.size() + home_off.size() + away_off.size(); }

bool V3FlagOverridesSnapshot::has_side_off(bool home, std::string_view name) const {
    const std::string shortname = strip_v3_prefix(name);
    if (shortname.empty()) return false;
    const auto& list = home ? home_off : away_off;
    return std::find(list.begin(), list.end(), shortname) != list.end();
}

void V3FlagOverridesSnapshot::set_side_off(bool home, std::string_view name, bool off) {
    const std::string shortname = strip_v3_prefix(name);
    if (shortname.empty()) return;
    auto& list = v3_side_list(*this, home);
    const auto it = std::find(list.begin(), list.end(), shortname);
    if (off) {
        if (it == list.end() && list.size() < kMaxSideOff) list.push_back(shortname);
    } else if (it != list.end()) {
        list.erase(it);
    }
}

std::string V3FlagOverridesSnapshot::to_query_fragment() const {
    std::vector<std::string> parts;
    for (const auto& [name, on] : overrides) {
        if (is_valid_flag_name(name)) parts.push_back(name + (on ? "=on" : "=off"));
    }
    if (!home_off.empty()) parts.push_back("v3-home-off=" + v3_join(home_off, '.'));
    if (!away_off.empty()) parts.push_back("v3-away-off=" + v3_join(away_off, '.'));
    return v3_join(parts, '&');
}

V3FlagOverridesSnapshot V3FlagOverridesSnapshot::preset_by_name(std::string_view preset) {
    V3FlagOverridesSnapshot s;
    const auto set_all = [&](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names) s.overrides[n] = on;
    };
    if (preset == "baseline_off") {
        set_all({"v3-carry", "v3-option-gen", "v3-epv", "v3-through"}, false);
    } else if (preset == "gk_lab") {
        set_all({"v3-gk-depth", "v3-gk-flight", "v3-gk-sweeper", "v3-gk-1v1"}, true);
    } else if (preset == "full_tactical_v3") {
        set_all({"v3-option-gen", "v3-epv", "v3-structure", "v3-buildup", "v3-runs", "v3-combos", "v3-rotation"}, true);
    } else if (preset == "home_vs_away_ab") {
        set_all({"v3-structure", "v3-runs"}, true);
        s.away_off = {"structure", "runs"};
    }
    return s;
}

V3FlagDomain V3MechanismCatalog::classify_domain(std::string_view name, bool naturalness) {
    if (naturalness) return V3FlagDomain::NaturalnessWaves;
    const std::string lower = detail::ascii_lower(name);
    for (const auto& group : kDomainWords) {
        for (std::size_t i = 0; i < group.count; ++i) {
            if (lower.find(group.words[i]) != std::string::npos) return group.domain;
        }
    }
    return V3FlagDomain::Other;
}

std::size_t V3MechanismCatalog::parse_ts_catalog_text(std::string_view text, bool naturalness) {
    std::size_t added = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t flag = text.find("flag:", pos);
        if (flag == std::string_view::npos) break;
        const std::size_t open = text.find_first_of("'\"", flag + 5);
        if (open == std::string_view::npos || open - flag > 24) {
            pos = flag + 5;
            continue;
        }
        const std::size_t close = text.find(text[open], open + 1);
        if (close == std::string_view::npos || close - open > 72) {
            pos = open + 1;
            continue;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (!V3FlagOverridesSnapshot::is_valid_flag_name(name)) {
            pos = close + 1;
            continue;
        }
        const std::size_t body_start = close + 1;
        const std::size_t brace = text.find('}', body_start);
        const std::size_t body_end = brace != std::string_view::npos ? brace : std::min(close + 512, text.size());
        const std::string_view body = text.substr(body_start, body_end - body_start);

        V3FlagEntry entry;
        entry.name = std::string(name);
        entry.domain = classify_domain(name, naturalness);
        entry.naturalness_wave = naturalness;
        if (body.find("defaultOff: true") != std::string_view::npos) {
            entry.default_state = 2;
        } else if (body.find("defaultOn: true") != std::string_view::npos) {
            entry.default_state = 1;
        }
        const std::size_t keys = body.find("keys:");
        const std::size_t lb = keys == std::string_view::npos ? keys : body.find('[', keys);
        const std::size_t rb = lb == std::string_view::npos ? lb : body.find(']', lb + 1);
        if (rb != std::string_view::npos) {
            const std::string_view list = body.substr(lb + 1, rb - lb - 1);
            std::size_t p = 0;
            while (entry.keys.size() < 12) {
                const std::size_t q = list.find_first_of("'\"", p);
                if (q == std::string_view::npos) break;
                const std::size_t qc = list.find(list[q], q + 1);
                if (qc == std::string_view::npos) break;
                if (qc > q + 1) entry.keys.emplace_back(list.substr(q + 1, qc - q - 1));
                p = qc + 1;
            }
        }
        if (!find(entry.name)) {
            entries.push_back(std::move(entry));
            ++added;
        }
        pos = body_end + 1;
    }
    return added;
}

const V3FlagEntry* V3MechanismCatalog::find(std::string_view name) const {
    for (const auto& e : entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

void V3MechanismCatalog::load_builtin_core() {
    entries.clear();
    loaded_from_disk = false;
    for (const auto& flag : kCoreFlags) {
        V3FlagEntry e;
        e.name = std::string(flag.name);
        e.keys = {std::string(flag.key)};
        e.default_state = flag.default_state;
        e.domain = classify_domain(flag.name, false);
        entries.push_back(std::move(e));
    }
}

std::size_t V3MechanismCatalog::load_from_quorjov_root(const std::filesystem::path& root) {
    entries.clear();
    loaded_from_disk = false;
    if (!source_root_is_folder(root)) {
        load_builtin_core();
        return entries.size();
    }
    const auto folder = root / "client" / "src" / "match" / "cpp" / "jov" / "v3Flags";
    const auto core = read_source_file(folder / "catalog.ts", 1, kV3CatalogMaxBytes);
    const auto waves = read_source_file(folder / "catalogNaturalnessWaves.ts", 1, kV3CatalogMaxBytes);
    std::size_t added = 0;
    if (core && !core->empty()) added += parse_ts_catalog_text(*core, false);
    if (waves && !waves->empty()) added += parse_ts_catalog_text(*waves, true);
    if (added == 0) {
        load_builtin_core();
    } else {
        loaded_from_disk = true;
    }
    return entries.size();
}

std::size_t V3MechanismCatalog::count_in_domain(V3FlagDomain domain) const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const V3FlagEntry& e) { return e.domain == domain; }));
}

}  // namespace quor::jov
