// Founding a club: kit colour texts (parse, readable text colour, home clash, automatic third kit), store
// credit packs and the club builder director with its draft market.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

struct StoreCreditPackage {
    const char* id;
    const char* name_tr;
    const char* name_en;
    int credits;
    int bonus_credits;
    int display_price;
};

struct ClubIdentitySettings {
    std::string club_name = "Quor Athletic FC";
    std::string club_code = "QUO";
    std::string identity_style = "athletic";
    std::string crest_shape = "shield";
    std::string crest_icon = "star";
    std::string home_shirt_hex = "#16a34a";
    std::string home_shorts_hex = "#ffffff";
    std::string home_socks_hex = "#16a34a";
    std::string away_shirt_hex = "#f8fafc";
    std::string away_shorts_hex = "#0f172a";
    std::string away_socks_hex = "#f8fafc";
    std::string third_shirt_hex = "#f59e0b";
    bool show_crest_on_kits = true;
};

struct BuilderMarketPlayer {
    std::string id;
    std::string name;
    std::string position;
    int overall = 0;
    int age = 0;
    int price = 0;
    int provider_id = 0;
    std::string club;
};

struct BuilderDraftTransfer {
    std::string player_id;
    std::string from_club;
    int fee = 0;
    int loan_weeks = 0;
    int contract_years = 1;
};

enum class BuilderMarketSort : std::uint8_t { Overall = 0, Price = 1, Age = 2 };

/// 0xRRGGBB of "#rrggbb" (trimmed, either case, one optional "#"), else the fallback.
std::uint32_t parse_hex_color_to_int(std::string_view text, std::uint32_t fallback);
/// "#111827" on light kits (luminance above 160), else "#ffffff".
const char* resolve_contrasting_kit_text_color(std::string_view hex);
bool has_home_kit_color_clash(std::string_view shirt_hex, std::string_view shorts_hex);
/// starting + credits − committed − other, negatives counted as 0, saturated to the int range.
int compute_builder_available_budget(int starting_budget, int credits, int committed_spend, int other_spend);
std::string compute_auto_third_kit_hex(std::string_view home_shirt_hex, std::string_view away_shirt_hex);
std::vector<BuilderMarketPlayer> deduplicate_builder_players(const std::vector<BuilderMarketPlayer>& players);
std::span<const StoreCreditPackage> all_store_credit_packages();

/// Most players a built club drafts.
inline constexpr std::size_t kBuilderSquadCap = 32;

class ClubBuilderDirector {
public:
    int starting_budget = 120000;
    int approved_credits = 0;
    int other_spend = 0;
    int credit_orders = 0;
    ClubIdentitySettings identity;
    std::vector<BuilderMarketPlayer> market;
    std::vector<std::string> owned_ids;
    std::vector<BuilderDraftTransfer> draft_transfers;

    ClubBuilderDirector();
    /// Budget (at least 0), default identity and market, then the four starter picks.
    void reset_default_draft(int budget);
    /// Drafts a market player within the 32 cap and the available budget; false otherwise.
    bool select_player(std::string_view id);
    /// The market player with that id, or none.
    std::optional<BuilderMarketPlayer> find_player(std::string_view id) const;
    bool is_owned(std::string_view id) const;
    /// Prices of the owned players found in the market.
    int committed_spend() const;
    int available_budget() const;
    /// Mean overall of the owned players (0 when none).
    double owned_avg_overall() const;
    /// Un-drafts an owned player; false when the id is not owned.
    bool remove_player(std::string_view id);
    /// Adds the pack's credits and bonus (saturating); 0 for an unknown pack.
    int claim_credit_package(std::string_view id);
    void regenerate_third_kit();
    /// Unowned players of the position ("ALL" or empty for every one), sorted by the key.
    std::vector<BuilderMarketPlayer> filtered_market(std::string_view position, BuilderMarketSort sort) const;
};

}  // namespace quor::jov
