// The workforce and contracts lab: workforce and procedural player rules, the preset summaries, the
// hand-written "QUORWORKFORCE1" document and the preview.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/career_labs/workforce_procgen_rules.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {

TEST(WorkforceRules, WorkforceTables) {
    // Domain names match by exact case. "Medical" misses the "medical" entry and gets 19 instead
    // of 24.
    EXPECT_EQ(workforce_domain_entry_age("medical"), 24);
    EXPECT_EQ(workforce_domain_entry_age("Medical"), 19);
    EXPECT_EQ(workforce_domain_entry_age("operations"), 19);
    // Each band starts at its lower bound: 5 years is established, 12 experienced, 22 veteran. A
    // negative count lands in the first band instead of failing.
    const struct {
        int years;
        std::string_view stage;
    } stages[] = {{-3, "emerging"},     {4, "emerging"},     {5, "established"}, {11, "established"},
                  {12, "experienced"}, {21, "experienced"}, {22, "veteran"}};
    for (const auto& s : stages) EXPECT_EQ(workforce_career_stage_for_experience(s.years), s.stage) << s.years;
    // Annual pay is divided by 52 weeks: 520000 / 52 = 10000.
    EXPECT_DOUBLE_EQ(workforce_weekly_equivalent(520000, "annual", 1.0), 10000.0);
    // Monthly pay goes through a full year first: 38000 * 12 / 52 = 8769.2308. A plain division by
    // four weeks would give 9500 and fail here.
    EXPECT_NEAR(workforce_weekly_equivalent(38000, "monthly", 1.0), 8769.2308, 1e-4);
    EXPECT_EQ(workforce_weekly_equivalent(-5, "weekly", 1.0), 0.0);
    // For hourly pay the last argument is the number of units in a week, so 100 * 40 = 4000. A
    // negative count gives 0, not a negative wage.
    EXPECT_EQ(workforce_weekly_equivalent(100, "hourly", 40.0), 4000.0);
    EXPECT_EQ(workforce_weekly_equivalent(100, "hourly", -5.0), 0.0);
    // Weekly pay ignores the multiplier, and an unknown period such as "fortnightly" is handled as
    // weekly, so both calls return the 700 unchanged.
    EXPECT_EQ(workforce_weekly_equivalent(700, "weekly", 3.0), 700.0);
    EXPECT_EQ(workforce_weekly_equivalent(700, "fortnightly", 3.0), 700.0);
    EXPECT_EQ(workforce_weekly_equivalent(std::nan(""), "annual", 1.0), 0.0);
    // Strength is held between 0.7 and 1.3. NaN passes through ordinary comparisons, so it has its
    // own expectation: the neutral 1.0.
    EXPECT_EQ(workforce_clamp_effect_strength(0.2), 0.7);
    EXPECT_EQ(workforce_clamp_effect_strength(2.0), 1.3);
    EXPECT_EQ(workforce_clamp_effect_strength(std::nan("")), 1.0);
}

TEST(WorkforceRules, ProceduralPlayerRules) {
    // An empty country code counts as Turkey and finds two templates, while an unlisted code finds
    // none. Lower case is accepted here, unlike in the domain lookup above.
    EXPECT_EQ(proc_player_template_count("TR"), 2);
    EXPECT_EQ(proc_player_template_count(""), 2);
    EXPECT_EQ(proc_player_template_count("zz"), 0);
    EXPECT_EQ(proc_player_template_count("de"), 1);
    // With a single German template, neither the player's name nor the id can change the result,
    // so two different players share one portrait.
    EXPECT_EQ(proc_player_assign_unique_portrait_url("de", "Any Name", "id-1"), "/portraits/de/template_01.png");
    EXPECT_EQ(proc_player_assign_unique_portrait_url("DE", "Other Name", "id-2"), "/portraits/de/template_01.png");
    // Where there is a choice, the hash of id and name makes it, so the same player keeps the same
    // picture. An unlisted country picks one of three silhouettes with h % 3 + 1; the empty code
    // picks one of two Turkish templates with h % 2 + 1.
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
        const std::string url = proc_player_assign_unique_portrait_url("zz", "Some Body", id);
        const std::uint32_t h = proc_player_portrait_fnv1a(id, "Some Body");
        EXPECT_EQ(url, "/portraits/silhouettes/male_" + std::to_string(h % 3 + 1) + ".png") << id;
        const std::string tr = proc_player_assign_unique_portrait_url("", "Some Body", id);
        EXPECT_EQ(tr, "/portraits/tr/template_0" + std::to_string(h % 2 + 1) + ".png") << id;
    }
    // The country code becomes part of the path, so a 300-character code must not produce a URL of
    // unlimited length.
    EXPECT_LE(proc_player_assign_unique_portrait_url(std::string(300, 'x'), "n", "i").size(), 95u);
    EXPECT_EQ(proc_player_portrait_fnv1a("", ""), 0xF90C4A3Bu);  // FNV-1a of "|"
    EXPECT_EQ(proc_player_market_value_eur(64, 19, 88), 1760000);
    // Low ratings stop at a floor of 50000. At age 30, even a third argument of 99 does not lift a
    // rating of 30 above it.
    EXPECT_EQ(proc_player_market_value_eur(48, 25, 48), 50000);
    EXPECT_EQ(proc_player_market_value_eur(30, 30, 99), 50000);
    // By age 22 the gap between 64 and 99 in the third argument adds nothing to the value.
    EXPECT_EQ(proc_player_market_value_eur(64, 22, 99), proc_player_market_value_eur(64, 22, 64));
    // Extreme integers must not wrap the arithmetic round to a zero or negative price.
    EXPECT_GT(proc_player_market_value_eur(INT32_MAX, 18, INT32_MIN), 0);
    // Position codes are case sensitive: "CF" with pace has its own style, while "cf" drops to
    // "Balanced". "Destroyer" and "The Destroyer" are separate results, so the two strings must
    // not be merged.
    const struct {
        std::string_view position, hint, style;
    } styles[] = {{"CF", "pace", "Fox in the Box"},       {"cf", "pace", "Balanced"},
                  {"CMF", "physical", "Box-to-Box"},      {"CB", "pace", "Destroyer"},
                  {"DMF", "physical", "The Destroyer"},   {"RB", "other", "Fullback Finisher"},
                  {"SS", "finishing", "Goal Poacher"},    {"GK", "technical", "Sweeper Keeper"}};
    for (const auto& s : styles)
        EXPECT_EQ(proc_player_resolve_playing_style(s.position, s.hint), s.style) << s.position << s.hint;
    EXPECT_EQ(proc_player_role_for_position("AMF"), "MF");
    EXPECT_EQ(proc_player_role_for_position("SS"), "FW");
    EXPECT_EQ(proc_player_role_for_position("LB"), "DF");
}

TEST(WorkforceDirector, PresetSummaries) {
    // A new director already holds usable values, so its summaries can be read before a preset is
    // applied.
    WorkforceContractsProcgenDirector d;
    auto t = d.active_transfer_offer_summary();
    // The three sums differ on purpose: the seller nets 900000 less than the buyer's total, and
    // the maximum commitment lies 2500000 above that total.
    EXPECT_EQ(t.seller_net_eur, 17100000);
    EXPECT_EQ(t.buyer_total_eur, 18000000);
    EXPECT_EQ(t.maximum_commitment_eur, 20500000);
    EXPECT_EQ(d.active_contract_summary().lifetime_net_receipts, 2940000);
    EXPECT_EQ(d.active_proc_player_summary().playing_style, "Goal Poacher");
    EXPECT_EQ(d.active_proc_player_summary().role, "FW");

    d.apply_preset("youth-scout-procgen");
    EXPECT_EQ(d.active_workforce_summary().weekly_equivalent_eur, 4200.0);
    EXPECT_EQ(d.active_workforce_summary().career_stage, "emerging");
    EXPECT_EQ(d.active_workforce_summary().entry_age, 21);
    EXPECT_EQ(d.active_proc_player_summary().playing_style, "Creative Playmaker");
    EXPECT_EQ(d.active_transfer_offer_summary().status, "accepted");

    d.apply_preset("workforce-medical-board");
    // The preset reaches the same medical entry age, 24, that the table test reads directly.
    EXPECT_EQ(d.active_workforce_summary().entry_age, 24);
    EXPECT_EQ(d.active_proc_player_summary().playing_style, "Destroyer");

    d.apply_preset("agent-clause-audit");
    // t is a copy taken under the default setup, so it has to be read again after the preset
    // changes.
    t = d.active_transfer_offer_summary();
    EXPECT_EQ(t.buyer_total_eur, 25000000);
    EXPECT_EQ(t.maximum_commitment_eur, 28000000);
    EXPECT_TRUE(t.release_clause_triggered);
    EXPECT_EQ(d.active_proc_player_summary().playing_style, "Prolific Winger");
    EXPECT_EQ(d.active_proc_player_summary().template_count, 2);

    // An unknown preset name puts the whole config back to its defaults; it does not keep the
    // preset applied before it.
    d.apply_preset("no-such-preset");
    EXPECT_EQ(d.config, WorkforceContractsConfig{});
    // Fields may be set directly, and the summaries work from the config as it is at the time of
    // the call. Bad values are replaced in the summary: "catering" becomes "technical",
    // "fortnightly" becomes "weekly", and 75 years becomes 50.
    d.config.department = "catering";
    d.config.pay_period = "fortnightly";
    d.config.salary_eur = 900.0;
    d.config.experience_years = 75;
    EXPECT_EQ(d.active_workforce_summary().department, "technical");
    EXPECT_EQ(d.active_workforce_summary().pay_period, "weekly");
    EXPECT_EQ(d.active_workforce_summary().weekly_equivalent_eur, 900.0);
    EXPECT_EQ(d.active_workforce_summary().experience_years, 50);
    EXPECT_EQ(d.active_workforce_summary().career_stage, "veteran");
    d.config.experience_years = -3;
    EXPECT_EQ(d.active_workforce_summary().career_stage, "emerging");
    // The payment plan now adds up to 1 + 1 * 1 = 2, yet the buyer total stays at 18000000, so the
    // total does not shrink to match the plan.
    d.config.upfront_eur = 1;
    d.config.installment_count = 1;
    d.config.installment_eur = 1;
    EXPECT_EQ(d.active_transfer_offer_summary().buyer_total_eur, 18000000);
    // Five instalments of INT64_MAX cannot fit in 64 bits. The commitment has to stop at the
    // largest value instead of wrapping to a negative one.
    d.config.installment_eur = INT64_MAX;
    d.config.installment_count = 5;
    EXPECT_EQ(d.active_transfer_offer_summary().maximum_commitment_eur, INT64_MAX);
    // A contract length of 9 is cut to 5 years, and a NaN success rate is read as 50.
    d.config.contract_years = 9;
    d.config.agent_success_rate = std::nan("");
    EXPECT_EQ(d.active_contract_summary().duration_years, 5);
    EXPECT_EQ(d.active_contract_summary().agent_career_success_rate, 50.0);
}

TEST(WorkforceAudit, LayoutOfTheDefaultDocument) {
    WorkforceContractsProcgenDirector d;
    const std::string doc = d.to_workforce_contracts_audit_json();
    // Compared character by character, because the text is written by hand: key order, indentation
    // and the four decimals (1.1800, 10000.0000) are all part of the format. Reordering keys
    // breaks this even though the JSON would mean the same.
    const std::string head =
        "{\n"
        "  \"format\": \"QUORWORKFORCE1\",\n"
        "  \"preset_id\": \"elite-transfer-signing\",\n"
        "  \"workforce\": {\n"
        "    \"effect_key_count\": 22,\n"
        "    \"department_count\": 6,\n"
        "    \"domain_count\": 5,\n"
        "    \"department\": \"technical\",\n"
        "    \"domain\": \"football\",\n"
        "    \"pay_period\": \"annual\",\n"
        "    \"entry_age\": 20,\n"
        "    \"career_stage\": \"established\",\n"
        "    \"slot_limit\": 2,\n"
        "    \"effect_strength\": 1.1800,\n"
        "    \"weekly_equivalent_eur\": 10000.0000\n"
        "  },\n"
        "  \"procedural_player\": {\n";
    EXPECT_EQ(doc.substr(0, head.size()), head);
    EXPECT_EQ(doc.back(), '}');
    // The line ends matter too. No comma after market_value_eur makes it the last key of its
    // object, and the injury risk fragment closes the whole document.
    for (const char* line : {"\"market_value_eur\": 1760000\n", "\"seller_net_eur\": 17100000,",
                             "\"maximum_commitment_eur\": 20500000,", "\"agent_career_success_rate\": 78.5000,",
                             "\"training_injury_risk\": 0.0040\n  }\n}", "\"schema_version\": 6,"})
        EXPECT_NE(doc.find(line), std::string::npos) << line;
    const auto parsed = nlohmann::json::parse(doc);
    EXPECT_EQ(parsed["procedural_player"]["role"], "FW");
    const std::string url = parsed["procedural_player"]["portrait_url"];
    // The template depends on a hash of the player, so either Turkish portrait is accepted.
    EXPECT_TRUE(url == "/portraits/tr/template_01.png" || url == "/portraits/tr/template_02.png") << url;

    d.apply_preset("workforce-medical-board");
    EXPECT_NE(d.to_workforce_contracts_audit_json().find("\"weekly_equivalent_eur\": 8769.2308"), std::string::npos);
    // The position holds a quote, a line break and a backslash, each of which must be escaped for
    // the document to stay valid JSON.
    d.config.position = "C\"F\n\\";
    // 1e308 an hour times 1e10 goes beyond the range of a double. JSON cannot express infinity, so
    // the writer must still put out a number the parser accepts.
    d.config.salary_eur = 1e308;
    d.config.pay_period = "hourly";
    d.config.pay_multiplier = 1e10;
    const std::string odd = d.to_workforce_contracts_audit_json();
    EXPECT_NE(odd.find("\"position\": \"C\\\"F\\n\\\\\""), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(odd));
}

TEST(WorkforcePreview, TwelveTaggedBoxes) {
    Scene scene;
    // An entity outside the plan, which staging must leave in place: 12 boxes plus this one make
    // the 13 counted below.
    scene.spawn_mesh("Keep", Transform64{}, MeshRef{}, MaterialPbr{});
    WorkforceContractsProcgenDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // The second run must replace or reuse the first set of boxes; adding to it would give 24.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, WorkforceContractsProcgenDirector::kSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    // Looks the box up on every use, so no entity pointer is kept across a later
    // apply_staging_plan call.
    const auto box = [&](std::string_view name) { return career_labs_test::named(scene, name); };
    EXPECT_NEAR(box("WC_WorkforceEffectPillar")->transform.scale.y, 3.304f, 1e-5);
    // The box is placed by its centre: half of the 3.304 height is 1.652, which puts the bottom at
    // 0.3. Height and position must change together or the pillar leaves its base.
    EXPECT_NEAR(box("WC_WorkforceEffectPillar")->transform.position.y, 0.3 + 1.652, 1e-5);
    EXPECT_NEAR(box("WC_WorkforceEffectPillar")->material.emissive[1], 1.105f, 1e-5);
    EXPECT_NEAR(box("WC_ContractDurationBar")->transform.scale.y, 2.6f, 1e-6);
    d.apply_preset("workforce-medical-board");
    // A preset changes the director alone; the scene follows once a new plan is applied.
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_NEAR(box("WC_MedicalClearanceNode")->material.emissive[1], 1.17f, 1e-5);
    EXPECT_FLOAT_EQ(box("WC_AgentReputationOrb")->material.base_color[0], 0.98f);
    d.apply_preset("agent-clause-audit");
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_NEAR(box("WC_InsuranceShieldRail")->transform.scale.x, 10.8f, 1e-5);
    EXPECT_FLOAT_EQ(box("WC_TransferVaultBar")->material.base_color[0], 1.0f);
    EXPECT_EQ(career_labs_test::tagged(scene, WorkforceContractsProcgenDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
