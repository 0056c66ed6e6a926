// The career tactics lab: rules, actions, preset audits, the "QUORCTFT1" snapshot and the preview.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {


// The static rules need no director state. Each group pairs an ordinary case with the borders or
// the odd inputs that decide its result.
TEST(CareerTacticsFlTrainingRules, TransferTacticsAndLoanRules) {
    const struct {
        int upfront, fee, pct;
    } upfronts[] = {{600000, 1200000, 50}, {1, 1000, 25}, {5, 0, 100}, {7, -3, 100}, {900, 900, 100}, {950, 900, 100},
                    {675000, 900000, 75}};
    // The share is held between 25 and 100: 1 of 1000 would be 0.1 percent and becomes 25, and 950
    // of 900 becomes 100. A fee of zero or less counts as fully paid, which also avoids the
    // division.
    for (const auto& u : upfronts) EXPECT_EQ(CareerTacticsFlTrainingDirector::compute_upfront_percent(u.upfront, u.fee), u.pct) << u.upfront;
    // Bright shirts get dark ink and dark shirts white. The third colour has bits set above the 24
    // colour bits, and they must not disturb the choice.
    EXPECT_EQ(CareerTacticsFlTrainingDirector::resolve_shirt_text_hex(0xF5D020), "#07110b");
    EXPECT_EQ(CareerTacticsFlTrainingDirector::resolve_shirt_text_hex(0x1E293B), "#ffffff");
    EXPECT_EQ(CareerTacticsFlTrainingDirector::resolve_shirt_text_hex(0xFFFFFFFFu), "#07110b");
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::exceeds_match_sub_limit(false, 2, 2));
    // With the first argument true the cap does not apply, so even 9 planned substitutions pass.
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::exceeds_match_sub_limit(true, 0, 9));
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::exceeds_match_sub_limit(false, -5, 3));
    // Added as 32-bit integers, two INT32_MIN values would overflow, which is undefined behaviour
    // in C++. The rule has to limit or widen them before it adds.
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::exceeds_match_sub_limit(false, INT32_MIN, INT32_MIN));
    EXPECT_EQ(CareerTacticsFlTrainingDirector::bounded_verification_poll_after_ms(120), 250);
    EXPECT_EQ(CareerTacticsFlTrainingDirector::bounded_verification_poll_after_ms(9000), 5000);
    EXPECT_EQ(CareerTacticsFlTrainingDirector::bounded_verification_poll_after_ms(1500), 1500);
    // Either argument can make a failure retryable: status 0 and 503 do so without a code, and
    // "offline" does so even with status 200. A 409 is an answer from the server, so repeating the
    // request is no use.
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_retryable_transport_failure(0, ""));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_retryable_transport_failure(503, ""));
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::is_retryable_transport_failure(409, ""));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_retryable_transport_failure(200, "offline"));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_authoritative_session_closed(200, "session_expired"));
    // The code session_validation closes the session only together with 422, whereas
    // session_expired does so even with status 200.
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_authoritative_session_closed(422, "session_validation"));
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::is_authoritative_session_closed(400, "session_validation"));
    const struct {
        int status;
        std::string_view code, state;
    } verify[] = {{429, "", ""},           {429, "verification_daily_quota_exceeded", "unavailable"},
                  {404, "x", "unavailable"}, {409, "session_expired", "rejected"},
                  {401, "", ""},           {408, "", ""},
                  {403, "verification_daily_quota_exceeded", "unavailable"}, {500, "", ""}, {200, "", ""}};
    // An empty state means that the result is not final and the check may go on. A plain 429 is
    // such a case, but the daily quota code turns it into unavailable. The code outweighs the
    // status: 403 with the quota code is unavailable, not rejected.
    for (const auto& v : verify)
        EXPECT_EQ(CareerTacticsFlTrainingDirector::classify_permanent_verify_state(v.status, v.code), v.state) << v.status << v.code;
    // A weekly objective must match the drill, while the training route takes any objective as
    // long as the flag is set.
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::is_training_route_compatible("weekly_objective", "wing-right", true, "freekick"));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_training_route_compatible("weekly_objective", "1v1", true, "1v1"));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_training_route_compatible("training", "anything", true, "target"));
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::is_training_route_compatible("training", "anything", false, "target"));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::is_training_route_compatible("first_1v1", "pace", true, "1v1"));
    // The first two calls differ only in the hold flag, which is enough to block the purchase. The
    // next two fail on 29 remaining days and on a fee of 0.
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::can_exercise_loan_purchase_option(3200000, 62, true, 75));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::can_exercise_loan_purchase_option(3200000, 62, false, 75));
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::can_exercise_loan_purchase_option(3200000, 29, false, 0));
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::can_exercise_loan_purchase_option(0, 90, false, 0));
    EXPECT_TRUE(CareerTacticsFlTrainingDirector::should_migrate_legacy_spot(1, 0.006));
    // Version 2 is already migrated, so its delta no longer matters.
    EXPECT_FALSE(CareerTacticsFlTrainingDirector::should_migrate_legacy_spot(2, 0.001));
}

// The preset ids the group accepts are the preset rows' own, in button order; what the lab shows beside its
// config is the up-front share of each preset's fee.
TEST(CareerTacticsFlTrainingDirector, PresetIdsAndTheShownUpfrontShare) {
    const auto& ids = CareerTacticsFlTrainingDirector::available_presets();
    ASSERT_EQ(ids.size(), kCareerTacticsPresetIds.size());
    const int shares[] = {50, 100, 25, 75};  // 300000 of 2000000 is 15, held at 25
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], kCareerTacticsPresetIds[i]);
        CareerTacticsFlTrainingDirector d;
        // Each preset gets a fresh director, so its share cannot depend on the preset before it.
        ASSERT_TRUE(d.apply_preset(ids[i]));
        EXPECT_EQ(d.shown().upfront_percent, shares[i]) << ids[i];
    }
    CareerTacticsFlTrainingDirector d;
    d.config.transfer_fee = 0;
    EXPECT_EQ(d.shown().upfront_percent, 100);
    d.config.transfer_fee = 1000;
    d.config.upfront_amount = 1;
    EXPECT_EQ(d.shown().upfront_percent, 25);
    // The default values written into the shown struct must equal what a default director
    // computes; this catches a change made to just one of them.
    EXPECT_EQ(CareerTacticsFlTrainingDirector{}.shown(), CareerTacticsFlTrainingShown{});
}

// The notes are compared as whole strings in a fixed order: transfers, tactics, session,
// contracts. A change of wording or of sequence breaks the test.
TEST(CareerTacticsFlTrainingDirector, NotesOfThePresets) {
    const struct {
        std::string_view id;
        std::vector<std::string> notes;
    } rows[] = {
        {"transfer-counter-lineup-verified",
         {"Transfers: route=#career-transfers round=2 upfront=50%", "Tactics: 4-3-3 ink=#07110b subs=2 OK",
          "FLSession: state=verified pollMs=1500 routeOk=true",
          "Contracts: clause=sell_on_profit/active loanOption=EXERCISABLE"}},
        {"release-clause-subcap-pending",
         {"Transfers: route=#career-incoming-offers round=1 upfront=100% RELEASE_CLAUSE",
          "Tactics: 4-2-3-1 ink=#ffffff subs=4 EXCEEDS_CAP", "FLSession: state=server_pending pollMs=250 routeOk=true",
          "Contracts: clause=appearances/active loanOption=LOCKED"}},
    };
    for (const auto& r : rows) {
        CareerTacticsFlTrainingDirector d;
        ASSERT_TRUE(d.apply_preset(r.id));
        const auto report = d.run_audit();
        EXPECT_EQ(report.notes, r.notes) << r.id;
        // The audit passes for the second preset too, although its notes say EXCEEDS_CAP and
        // LOCKED. Those are valid states to report and not failed checks.
        EXPECT_TRUE(report.all_checks_passed) << r.id;
    }
}

// Covers the two presets left out of the notes test, then changes single fields of the last one to
// show how the summaries treat values out of range.
TEST(CareerTacticsFlTrainingDirector, SummariesOfTheOtherPresets) {
    CareerTacticsFlTrainingDirector d;
    ASSERT_TRUE(d.apply_preset("agent-dispute-loan-injury-hold"));
    auto t = d.active_transfer_summary();
    // 300000 of 2000000 is 15 percent, raised to the minimum of 25.
    EXPECT_EQ(t.upfront_percent, 25);
    EXPECT_FALSE(t.counter_offer_allowed);
    EXPECT_TRUE(t.insurance_overdue_or_lapsed);
    EXPECT_TRUE(t.agent_dispute_escalated);
    auto s = d.active_training_session_summary();
    EXPECT_EQ(s.verification_state, "rejected");
    EXPECT_TRUE(s.authoritative_session_closed);
    EXPECT_EQ(s.bounded_poll_after_ms, 5000);
    EXPECT_EQ(s.clamped_outbox_events, 2048);
    EXPECT_TRUE(d.active_tactics_summary().legacy_v1_migration_triggered);
    auto k = d.active_contracts_summary();
    EXPECT_FALSE(k.can_exercise_purchase_option);
    EXPECT_TRUE(k.injury_option_hold);
    EXPECT_EQ(k.parent_wage_percent, 20);
    EXPECT_TRUE(d.run_audit().all_checks_passed);

    ASSERT_TRUE(d.apply_preset("insurance-lapsed-429-quota-unavailable"));
    s = d.active_training_session_summary();
    EXPECT_EQ(s.verification_state, "unavailable");
    EXPECT_FALSE(s.route_compatible);
    EXPECT_TRUE(s.retryable_transport_failure);
    // Four planned substitutions are accepted here, while the same four exceed the cap in the
    // release clause preset.
    EXPECT_EQ(d.active_tactics_summary().planned_subs_total, 4);
    EXPECT_FALSE(d.active_tactics_summary().exceeds_sub_limit);
    k = d.active_contracts_summary();
    EXPECT_FALSE(k.can_exercise_purchase_option);
    EXPECT_TRUE(k.binding_precontract);
    EXPECT_EQ(k.parent_wage_percent, 0);
    EXPECT_TRUE(d.run_audit().all_checks_passed);

    // The configured status stands until the HTTP result is final. A 401 is not, so the check
    // stays pending; a 403 without a code is, and overrides it with rejected.
    d.config.session.verify_status = "verification_pending";
    d.config.session.error_code = "";
    d.config.session.http_status = 401;
    EXPECT_EQ(d.active_training_session_summary().verification_state, "server_pending");
    d.config.session.http_status = 403;
    EXPECT_EQ(d.active_training_session_summary().verification_state, "rejected");
    // A negative share counts as 0, and the parent club pays the rest: 100 - 0 = 100.
    d.config.loan_wage_share_pct = -5;
    EXPECT_EQ(d.active_contracts_summary().parent_wage_percent, 100);
    // The summary holds the round at 4, the same last round at which advancing is refused.
    d.config.negotiation_round = 99;
    EXPECT_EQ(d.active_transfer_summary().negotiation_round, 4);
}

// The actions report success by their return value, and a refused action leaves the config as it
// was.
TEST(CareerTacticsFlTrainingDirector, PresetsAndActions) {
    CareerTacticsFlTrainingDirector d;
    EXPECT_EQ(d.config, CareerTacticsFlTrainingConfig{});
    const CareerTacticsFlTrainingConfig fresh = d.config;
    // Ids must match exactly, including case. Unlike the development lab, which falls back to its
    // defaults, this director refuses an unknown id and keeps its config.
    EXPECT_FALSE(d.apply_preset(""));
    EXPECT_FALSE(d.apply_preset("TRANSFER-COUNTER-LINEUP-VERIFIED"));
    EXPECT_EQ(d.config, fresh);
    EXPECT_TRUE(d.advance_negotiation_round());
    EXPECT_EQ(d.config.negotiation_round, 3);
    ASSERT_TRUE(d.apply_preset("agent-dispute-loan-injury-hold"));
    EXPECT_FALSE(d.advance_negotiation_round());
    EXPECT_EQ(d.config.negotiation_round, 4);
    ASSERT_TRUE(d.apply_preset("release-clause-subcap-pending"));
    // This preset is still at round 1, so the refusal does not come from the round limit.
    EXPECT_FALSE(d.advance_negotiation_round());
    EXPECT_EQ(d.config.negotiation_round, 1);
    ASSERT_TRUE(d.reset());
    // During a match the third substitution is the last, so a fourth is refused and the count
    // stays at 3.
    d.config.subs_used = 3;
    EXPECT_FALSE(d.record_match_substitution());
    EXPECT_EQ(d.config.subs_used, 3);
    // Before the game the action succeeds even at the limit, but the stored count does not pass 5.
    // INT32_MAX shows that the count is limited without an overflowing increment.
    d.config.is_pre_game = true;
    d.config.subs_used = 5;
    EXPECT_TRUE(d.record_match_substitution());
    EXPECT_EQ(d.config.subs_used, 5);
    d.config.subs_used = INT32_MAX;
    EXPECT_TRUE(d.record_match_substitution());
    EXPECT_EQ(d.config.subs_used, 5);
}

// Counting the members of each group catches a field that is added or dropped without a change to
// this test.
TEST(CareerTacticsFlTrainingAudit, DocumentMembers) {
    CareerTacticsFlTrainingDirector d;
    const auto doc = nlohmann::json::parse(d.run_audit_json());
    EXPECT_EQ(doc["format"], "QUORCTFT1");
    EXPECT_EQ(doc["totalSourceLinesPorted"], 5611);
    EXPECT_EQ(doc["transfer"]["ownedRouteCount"], 8);
    EXPECT_EQ(doc["contracts"]["honourKindCount"], 7);
    EXPECT_EQ(doc["trainingSession"]["sessionVersion"], 2);
    EXPECT_EQ(doc["notes"].size(), 4u);
    EXPECT_EQ(doc["transfer"].size(), 9u);
    EXPECT_EQ(doc["tactics"].size(), 8u);
    EXPECT_EQ(doc["trainingSession"].size(), 9u);
    EXPECT_EQ(doc["contracts"].size(), 9u);
    EXPECT_EQ(doc.size(), 9u);
    // These are the first two bytes of a four-byte UTF-8 character. JSON text must be valid UTF-8,
    // so the writer has to repair the broken text before it goes out.
    d.config.formation = "\xF0\x9F";
    EXPECT_TRUE(nlohmann::json::accept(d.run_audit_json()));
}

// The snapshot stores its strings with a length in front, so the 352 bytes hold for the default
// texts only. Reading must either take over the whole config or change nothing.
TEST(CareerTacticsFlTrainingSnapshot, DefaultSizeRoundTripsAndRefusals) {
    const auto bytes = CareerTacticsFlTrainingDirector{}.serialize_binary();
    ASSERT_EQ(bytes.size(), 352u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "QUORCTFT1");
    for (const std::string& id : CareerTacticsFlTrainingDirector::available_presets()) {
        CareerTacticsFlTrainingDirector src, dst;
        ASSERT_TRUE(src.apply_preset(id));
        ASSERT_TRUE(dst.apply_preset("insurance-lapsed-429-quota-unavailable"));
        ASSERT_TRUE(dst.reset());
        // The target is first given a preset other than the one being read: the third, or the
        // second when the third is the source. Equality afterwards can then come only from the
        // bytes.
        ASSERT_TRUE(dst.apply_preset(id == CareerTacticsFlTrainingDirector::available_presets()[2] ? CareerTacticsFlTrainingDirector::available_presets()[1]
                                                                           : CareerTacticsFlTrainingDirector::available_presets()[2]));
        const auto b = src.serialize_binary();
        ASSERT_TRUE(dst.deserialize_binary(b.data(), b.size())) << id;
        EXPECT_EQ(dst.config, src.config) << id;
    }
    CareerTacticsFlTrainingDirector d;
    ASSERT_TRUE(d.apply_preset("agent-dispute-loan-injury-hold"));
    const CareerTacticsFlTrainingConfig before = d.config;
    // Every shorter prefix, from zero bytes up to one byte missing, must be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(d.deserialize_binary(bytes.data(), n)) << n;
    // The writer stores a non-finite delta as it is; the refusal happens on reading.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        CareerTacticsFlTrainingDirector src;
        src.config.legacy_spot_delta = bad;
        const auto b = src.serialize_binary();
        EXPECT_FALSE(d.deserialize_binary(b.data(), b.size()));
    }
    auto long_text = bytes;
    // The first string's length follows the nine bytes of the format tag, low byte first: 0x01 and
    // 0x01 make 257, one more than the 256 allowed.
    long_text[9] = 0x01;  // 257
    long_text[10] = 0x01;
    EXPECT_FALSE(d.deserialize_binary(long_text.data(), long_text.size()));
    // After all these refusals the config is unchanged, so a failed read leaves no partly filled
    // fields behind.
    EXPECT_EQ(d.config, before);

    CareerTacticsFlTrainingDirector big;
    big.config.transfer_route = std::string(256, 'r');
    auto exact = big.serialize_binary();
    ASSERT_TRUE(d.deserialize_binary(exact.data(), exact.size()));
    EXPECT_EQ(d.config.transfer_route.size(), 256u);
    // The writer cuts a longer text to 256 characters, which is why 400 give the same bytes as
    // exactly 256. Its own output therefore stays within the limit of the reader.
    big.config.transfer_route = std::string(400, 'r');
    EXPECT_EQ(big.serialize_binary(), exact);
    big.config.preset_id = "not-a-preset";
    auto unknown = big.serialize_binary();
    // Extra bytes after the snapshot are ignored. The reader also accepts a preset id that
    // apply_preset would refuse, since the id is stored as plain text.
    unknown.insert(unknown.end(), 3, 0xEE);
    ASSERT_TRUE(d.deserialize_binary(unknown.data(), unknown.size()));
    EXPECT_EQ(d.config.preset_id, "not-a-preset");
}

// The preview must reuse its own twelve places on each staging and leave the untagged entity
// alone, so the scene stays at 13.
TEST(CareerTacticsFlTrainingPreview, TwelveTaggedBoxes) {
    Scene scene;
    scene.spawn_mesh("Keep", Transform64{}, MeshRef{}, MaterialPbr{});
    CareerTacticsFlTrainingDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, CareerTacticsFlTrainingDirector::kSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    const auto box = [&](std::string_view name) { return career_labs_test::named(scene, name); };
    // The tower rises with the negotiation round: round 2 puts it at 0.8 + 0.7 = 1.5.
    EXPECT_DOUBLE_EQ(box("CtftTransferNegotiationTower")->transform.position.y, 0.8 + 0.35 * 2.0);
    EXPECT_FLOAT_EQ(box("CtftTransferNegotiationTower")->transform.scale.y, 2.0f);
    EXPECT_NEAR(box("CtftTransferNegotiationTower")->material.emissive[1], 1.38f, 1e-5);
    // The spire follows the limited poll interval; 1500 ms puts it at 0.6 + 0.45 = 1.05.
    EXPECT_DOUBLE_EQ(box("CtftVerifyPollSpire")->transform.position.y, 0.6 + 0.0003 * 1500.0);
    EXPECT_FLOAT_EQ(box("CtftVerifyPollSpire")->transform.scale.y, 1.4f);
    // Red 245 is the 0xF5 of the shirt colour 0xF5D020, scaled from a byte to the range 0 to 1.
    EXPECT_FLOAT_EQ(box("CtftShirtContrastTotem")->material.base_color[0], 245.0f / 255.0f);
    EXPECT_NEAR(box("CtftLoanPurchasePedestal")->material.emissive[1], 1.41f, 1e-5);
    ASSERT_TRUE(d.apply_preset("agent-dispute-loan-injury-hold"));
    apply_staging_plan(scene, d.staging_plan());
    // Emissive values are products of floats, so they are compared with a small tolerance and not
    // exactly.
    EXPECT_NEAR(box("CtftTransferNegotiationTower")->material.emissive[0], 1.33f, 1e-5);
    EXPECT_NEAR(box("CtftFlVerifyCryptoGate")->material.emissive[0], 1.536f, 1e-5);
    EXPECT_NEAR(box("CtftLoanPurchasePedestal")->material.emissive[2], 0.448f, 1e-5);
    EXPECT_FLOAT_EQ(box("CtftTacticsLineupBoard")->material.roughness, 0.25f);
    EXPECT_EQ(career_labs_test::tagged(scene, CareerTacticsFlTrainingDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
