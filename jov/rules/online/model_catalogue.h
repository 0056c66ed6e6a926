// The model viewer's built-in catalogue (7 categories, 24 models), its route hashes ("#models?…") and the
// squad browser's route hashes ("#squads?…").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// One category: id, URL slug, two-letter code and Turkish label.
struct GameModelCategorySpec {
    std::string id;
    std::string slug;
    std::string code;
    std::string label;
};

/// One catalogue model.
struct GameModelCatalogEntrySpec {
    std::string id;
    std::string category_id;
    std::string label;
    std::string source_format;  ///< "generated", "fbx" or "gltf"
    std::string model_kind;     ///< "goal", "goal-net", "player", "procedural-player", "referee", "manager", "gltf"
    std::string asset_path;     ///< web path of the model file; empty except for the club buses
    double reference_height_m = 0.0;
};

/// A resolved model viewer route.
struct ModelViewerRouteResolution {
    std::string category;  ///< category id of the resolved model
    std::string model_id;
    std::string view;      ///< "front" or "back"
    std::string hash;      ///< the canonical route hash
    bool canonical = true; ///< the route equals the hash it was read from

    friend bool operator==(const ModelViewerRouteResolution&, const ModelViewerRouteResolution&) = default;
};

/// The squad browser's team and player (empty means absent).
struct SquadBrowserRouteState {
    std::string team_id;
    std::string player_id;

    friend bool operator==(const SquadBrowserRouteState&, const SquadBrowserRouteState&) = default;
};

/// The 7 categories in catalogue order.
const std::vector<GameModelCategorySpec>& all_game_model_categories();
/// The 24 models in catalogue order.
const std::vector<GameModelCatalogEntrySpec>& all_game_model_catalog_entries();

/// Slug of the category id; "goals" for an unknown id.
std::string model_viewer_category_slug(std::string_view category_id);
/// Category id of the slug; empty for an unknown slug.
std::string model_viewer_category_from_slug(std::string_view slug);

/// The model named (or else the first model of the category, or else "goal-classic"), its view ("back"
/// only for players, referees and procedural players asked for "back") and its canonical hash.
ModelViewerRouteResolution resolve_model_viewer_route(std::string_view category_id, std::string_view model_id,
                                                      std::string_view view);
/// The route a "#models" hash asks for, `canonical` telling whether the hash is the route's own; empty for
/// any other hash. Query values are taken as they stand (no percent-decoding).
std::optional<ModelViewerRouteResolution> parse_model_viewer_hash(std::string_view hash);

/// True for "#squads" and hashes beginning with "#squads?".
bool is_squad_browser_hash(std::string_view hash);
/// The "team" and "player" parameters of a squad browser hash (not percent-decoded); empty otherwise.
SquadBrowserRouteState parse_squad_browser_hash(std::string_view hash);
/// "#squads", or "#squads?" + "team=…" and/or "player=…" with the values percent-encoded.
std::string build_squad_browser_hash(const SquadBrowserRouteState& state);

/// Percent-encodes every byte but ASCII letters, digits and "-", ".", "_", "~" (upper-case hex digits).
std::string url_encode_simple(std::string_view text);

}  // namespace quor::jov
