/*
 * Drives the club builder through a draft: the default squad, the filtered market, credit
 * packages, and adding and removing players. Owned ids, spending, credits and transfer rows belong
 * to one director and must stay in step, so the first test runs as a sequence in which later
 * checks depend on earlier calls. The second test covers the free functions for kit colours, the
 * budget sum and duplicate players.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/club/club_builder.h"

namespace quor::jov {
namespace {

TEST(ClubBuilder, DefaultDraftSpendAndMarketView) {
    ClubBuilderDirector d;
    EXPECT_EQ(d.market.size(), 18u);
    EXPECT_EQ(d.owned_ids.size(), 4u);
    EXPECT_EQ(d.committed_spend(), 33000);
    EXPECT_EQ(d.available_budget(), 87000);
    EXPECT_EQ(d.owned_avg_overall(), 74.0);
    EXPECT_EQ(d.identity.third_shirt_hex, "#f59e0b");
    // Players already owned are left out, so 18 on the market less 4 owned leaves 14. Every
    // position is compared, so a changed sort order fails.
    const std::vector<std::string> order = {"bld-mid-1", "bld-mid-4", "bld-def-2", "bld-fwd-1", "bld-mid-2",
                                            "bld-def-1", "bld-fwd-2", "bld-gk-1",  "bld-fwd-3", "bld-def-3",
                                            "bld-mid-3", "bld-def-4", "bld-fwd-5", "bld-fwd-6"};
    const auto view = d.filtered_market("ALL", BuilderMarketSort::Overall);
    ASSERT_EQ(view.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(view[i].id, order[i]);
    const auto keepers = d.filtered_market("GK", BuilderMarketSort::Price);
    // The other keeper, bld-gk-2, is in the default squad and therefore hidden.
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0].id, "bld-gk-1");
    EXPECT_EQ(d.draft_transfers.size(), 4u);
    EXPECT_EQ(d.draft_transfers[2].from_club, "Serbest");

    EXPECT_EQ(d.claim_credit_package("legend-pack"), 440000);
    // Credits add to the budget: 87000 + 440000 = 527000.
    EXPECT_EQ(d.available_budget(), 527000);
    d.claim_credit_package("legend-pack");
    EXPECT_EQ(d.credit_orders, 2);
    EXPECT_EQ(d.claim_credit_package("nope"), 0);
    // 10000 packages of 440000 come to 4.4 billion, beyond a 32-bit int. The credit total must
    // stop at 2147483647, and the budget must not turn negative.
    for (int i = 0; i < 10000; ++i) d.claim_credit_package("legend-pack");
    EXPECT_EQ(d.approved_credits, 2147483647);
    EXPECT_GT(d.available_budget(), 0);

    ClubBuilderDirector poor;
    // With no money no default player is picked, so there is nobody to remove.
    poor.reset_default_draft(0);
    EXPECT_TRUE(poor.owned_ids.empty());
    EXPECT_FALSE(poor.remove_player("bld-gk-2"));
    // Refused because this keeper is already owned; the next id is not on the market at all.
    EXPECT_FALSE(d.select_player("bld-gk-2"));
    EXPECT_FALSE(d.select_player("bld-none"));
    EXPECT_TRUE(d.remove_player("bld-gk-2"));
    // Removing a player also takes away the matching transfer row.
    EXPECT_EQ(d.draft_transfers.size(), 3u);
    // The credits cover the whole market. Calls for players already owned are refused, so the
    // squad ends at 18 without duplicates.
    for (const auto& p : d.market) d.select_player(p.id);
    EXPECT_EQ(d.owned_ids.size(), 18u);
    // The extra player is listed, cheap and not owned. Once filler ids bring the squad to
    // kBuilderSquadCap, the cap is what refuses the pick.
    d.market.push_back({"extra", "x", "FWD", 60, 20, 1, 0, "Serbest"});
    while (d.owned_ids.size() < kBuilderSquadCap) d.owned_ids.push_back("filler" + std::to_string(d.owned_ids.size()));
    EXPECT_FALSE(d.select_player("extra"));
}

TEST(ClubBuilder, ColoursClashAndThirdKit) {
    // 7 is the fallback passed in. Outer spaces, one "#" and upper case are accepted; a second
    // "#", five digits or a letter beyond f return the fallback.
    const struct {
        const char* text;
        std::uint32_t value;
    } parses[] = {{"  #A1B2C3 ", 0xA1B2C3}, {"#a1b2c", 7}, {"##a1b2c3", 7}, {"#a1b2g3", 7}, {"", 7}, {"a1b2c3", 0xA1B2C3}};
    for (const auto& p : parses) EXPECT_EQ(parse_hex_color_to_int(p.text, 7), p.value) << p.text;
    EXPECT_STREQ(resolve_contrasting_kit_text_color("#f8fafc"), "#111827");
    EXPECT_STREQ(resolve_contrasting_kit_text_color("#16a34a"), "#ffffff");
    // Colours are compared as trimmed, lower-cased text, not as numbers, so "#16a34a" and "16a34a"
    // differ. A shared "#ffffff" and two empty strings are not reported as a clash.
    EXPECT_FALSE(has_home_kit_color_clash("#FFFFFF", "#ffffff"));
    EXPECT_TRUE(has_home_kit_color_clash("#16a34a", " #16A34A"));
    EXPECT_FALSE(has_home_kit_color_clash("", ""));
    EXPECT_TRUE(has_home_kit_color_clash("ffffff", "ffffff"));
    EXPECT_FALSE(has_home_kit_color_clash("#16a34a", "16a34a"));
    EXPECT_EQ(compute_auto_third_kit_hex("#16a34a", "#f8fafc"), "#f59e0b");
    EXPECT_EQ(compute_auto_third_kit_hex("#ffffff", "#000000"), "#06b6d4");
    // Amber is already the away colour here, so the third kit moves to a different one.
    EXPECT_EQ(compute_auto_third_kit_hex("#111827", "#f59e0b"), "#f8fafc");
    // Negative amounts count as 0: 0 + 10 - 0 - 2 = 8. The next sum stops at the int limit.
    EXPECT_EQ(compute_builder_available_budget(-5, 10, -3, 2), 8);
    EXPECT_EQ(compute_builder_available_budget(2147483647, 2147483647, 0, 0), 2147483647);
    // "b" goes because it matches "a" in everything but id and name, including the non-zero
    // seventh field; "c" has 0 there and stays. The second "c" repeats an id, "d" has a negative
    // sixth field and the last has no id. The first of a set of duplicates wins, hence the name
    // "C".
    const std::vector<BuilderMarketPlayer> in = {{"a", "A", "GK", 70, 20, 100, 5, "c"},
                                                 {"b", "B", "GK", 70, 20, 100, 5, "c"},
                                                 {"c", "C", "GK", 70, 20, 100, 0, "c"},
                                                 {"c", "C2", "GK", 70, 20, 100, 0, "c"},
                                                 {"d", "D", "GK", 70, 20, -1, 0, "c"},
                                                 {"", "E", "GK", 70, 20, 100, 0, "c"}};
    const auto out = deduplicate_builder_players(in);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].id, "a");
    EXPECT_EQ(out[1].name, "C");
}

}  // namespace
}  // namespace quor::jov
