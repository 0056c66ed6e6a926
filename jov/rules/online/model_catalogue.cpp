#include "jov/rules/online/model_catalogue.h"

#include <unordered_map>

namespace quor::jov {
namespace {

std::unordered_map<std::string, std::string> parse_query_params(std::string_view query) {
    std::unordered_map<std::string, std::string> params;
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view segment = query.substr(0, amp);
        const std::size_t eq = segment.find('=');
        if (!segment.empty() && eq != std::string_view::npos)
            params[std::string(segment.substr(0, eq))] = std::string(segment.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return params;
}

std::string param_or(const std::unordered_map<std::string, std::string>& params, const char* key,
                     std::string_view fallback) {
    const auto it = params.find(key);
    return it == params.end() ? std::string(fallback) : it->second;
}

// The text after the first "?" (empty when there is none or it ends the hash).
std::string_view query_of(std::string_view hash) {
    const std::size_t q = hash.find('?');
    return q == std::string_view::npos ? std::string_view{} : hash.substr(q + 1);
}

bool shows_back(std::string_view model_kind) {
    return model_kind == "player" || model_kind == "referee" || model_kind == "procedural-player";
}

}  // namespace

const std::vector<GameModelCategorySpec>& all_game_model_categories() {
    static const std::vector<GameModelCategorySpec> rows{
        {"goals", "goals", "GL", "Kale"},
        {"goalNets", "goal-nets", "NT", "Kale a\xC4\x9Flar\xC4\xB1"},
        {"players", "players", "PL", "Oyuncu"},
        {"goalkeepers", "goalkeepers", "GK", "Kaleci"},
        {"referees", "referees", "RF", "Hakem"},
        {"managers", "managers", "TD", "Teknik direkt\xC3\xB6r"},
        {"clubVehicles", "club-vehicles", "CV", "Kul\xC3\xBC" "p ara\xC3\xA7lar\xC4\xB1"},
    };
    return rows;
}

const std::vector<GameModelCatalogEntrySpec>& all_game_model_catalog_entries() {
    static const std::vector<GameModelCatalogEntrySpec> rows{
        {"goal-classic", "goals", "Klasik e\xC4\x9Fimli kale", "generated", "goal", "", 2.44},
        {"goal-broadcast", "goals", "Yay\xC4\xB1n tipi kule kale", "generated", "goal", "", 2.44},
        {"goal-slim", "goals", "Minimal kablolu kale", "generated", "goal", "", 2.44},
        {"goal-box", "goals", "Kutu \xC5\x9F" "aseli kale", "generated", "goal", "", 2.44},
        {"goal-continental", "goals", "K\xC4\xB1vr\xC4\xB1ml\xC4\xB1 k\xC4\xB1ta tipi kale", "generated", "goal", "",
         2.44},
        {"goal-training", "goals", "Ta\xC5\x9F\xC4\xB1nabilir antrenman kalesi", "generated", "goal", "", 2.44},
        {"goal-retro", "goals", "Retro A \xC5\x9F" "aseli kale", "generated", "goal", "", 2.44},
        {"goal-championship", "goals", "\xC5\x9E" "ampiyona ask\xC4\xB1l\xC4\xB1 kale", "generated", "goal", "", 2.44},
        {"goal-night", "goals", "Katlanabilir gece kalesi", "generated", "goal", "", 2.44},
        {"goal-jov", "goals", "JOV trapez kale", "generated", "goal", "", 2.44},
        {"goal-street", "goals", "Y\xC4\xB1pranm\xC4\xB1\xC5\x9F mahalle kalesi", "generated", "goal", "", 2.44},
        {"goal-net-balanced", "goalNets", "Dengeli kare a\xC4\x9F", "generated", "goal-net", "", 2.44},
        {"goal-net-loose", "goalNets", "Geni\xC5\x9F g\xC3\xB6zl\xC3\xBC a\xC4\x9F", "generated", "goal-net", "", 2.44},
        {"goal-net-tight", "goalNets", "S\xC4\xB1k g\xC3\xB6zl\xC3\xBC a\xC4\x9F", "generated", "goal-net", "", 2.44},
        {"goal-net-hex", "goalNets", "Alt\xC4\xB1gen a\xC4\x9F", "generated", "goal-net", "", 2.44},
        {"goal-net-diamond", "goalNets", "Baklava a\xC4\x9F", "generated", "goal-net", "", 2.44},
        {"goal-net-heavy", "goalNets", "\xC3\x96rg\xC3\xBCl\xC3\xBC kal\xC4\xB1n a\xC4\x9F", "generated", "goal-net", "",
         2.44},
        {"match-player", "players", "JOV ma\xC3\xA7 oyuncusu", "fbx", "player", "", 1.85},
        {"procedural-player", "players", "Prosed\xC3\xBCrel yedek oyuncu", "generated", "procedural-player", "", 1.85},
        {"match-goalkeeper", "goalkeepers", "JOV ma\xC3\xA7 kalecisi", "fbx", "player", "", 1.9},
        {"match-referee", "referees", "JOV ma\xC3\xA7 hakemi", "fbx", "referee", "", 1.82},
        {"match-manager", "managers", "JOV teknik direkt\xC3\xB6r\xC3\xBC", "fbx", "manager", "", 1.8},
        {"club-bus-standard", "clubVehicles", "Standart kul\xC3\xBC" "p otob\xC3\xBCs\xC3\xBC", "gltf", "gltf",
         "/models/club/bus/bus_1.glb", 2.8},
        {"club-bus-luxury", "clubVehicles", "L\xC3\xBCks kul\xC3\xBC" "p otob\xC3\xBCs\xC3\xBC", "gltf", "gltf",
         "/models/club/bus/bus_luxury.glb", 2.8},
    };
    return rows;
}

std::string model_viewer_category_slug(std::string_view category_id) {
    for (const GameModelCategorySpec& c : all_game_model_categories())
        if (c.id == category_id) return c.slug;
    return "goals";
}

std::string model_viewer_category_from_slug(std::string_view slug) {
    for (const GameModelCategorySpec& c : all_game_model_categories())
        if (c.slug == slug) return c.id;
    return {};
}

std::string url_encode_simple(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                           b == '.' || b == '_' || b == '~';
        if (plain) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0F]);
        }
    }
    return out;
}

ModelViewerRouteResolution resolve_model_viewer_route(std::string_view category_id, std::string_view model_id,
                                                      std::string_view view) {
    const auto& rows = all_game_model_catalog_entries();
    const GameModelCatalogEntrySpec* chosen = &rows[0];
    const GameModelCatalogEntrySpec* by_model = nullptr;
    if (!model_id.empty())
        for (const auto& row : rows)
            if (row.id == model_id) {
                by_model = &row;
                break;
            }
    if (by_model != nullptr) {
        chosen = by_model;
    } else if (!category_id.empty()) {
        for (const auto& row : rows)
            if (row.category_id == category_id) {
                chosen = &row;
                break;
            }
    }
    ModelViewerRouteResolution route;
    route.category = chosen->category_id;
    route.model_id = chosen->id;
    route.view = view == "back" && shows_back(chosen->model_kind) ? "back" : "front";
    route.hash = "#models?category=" + url_encode_simple(model_viewer_category_slug(chosen->category_id)) +
                 "&model=" + url_encode_simple(chosen->id) + "&view=" + route.view;
    route.canonical = true;
    return route;
}

std::optional<ModelViewerRouteResolution> parse_model_viewer_hash(std::string_view hash) {
    if (hash != "#models" && !hash.starts_with("#models?")) return std::nullopt;
    const auto params = parse_query_params(query_of(hash));
    const std::string category = model_viewer_category_from_slug(param_or(params, "category", ""));
    ModelViewerRouteResolution route =
        resolve_model_viewer_route(category, param_or(params, "model", ""), param_or(params, "view", "front"));
    route.canonical = route.hash == hash;
    return route;
}

bool is_squad_browser_hash(std::string_view hash) { return hash == "#squads" || hash.starts_with("#squads?"); }

SquadBrowserRouteState parse_squad_browser_hash(std::string_view hash) {
    if (!is_squad_browser_hash(hash) || hash.find('?') == std::string_view::npos) return {};
    const auto params = parse_query_params(query_of(hash));
    return SquadBrowserRouteState{param_or(params, "team", ""), param_or(params, "player", "")};
}

std::string build_squad_browser_hash(const SquadBrowserRouteState& state) {
    std::string query;
    if (!state.team_id.empty()) query = "team=" + url_encode_simple(state.team_id);
    if (!state.player_id.empty()) {
        if (!query.empty()) query += '&';
        query += "player=" + url_encode_simple(state.player_id);
    }
    return query.empty() ? std::string("#squads") : "#squads?" + query;
}

}  // namespace quor::jov
