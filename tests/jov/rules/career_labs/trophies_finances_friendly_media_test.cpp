// The trophies, finances, friendly and fan media lab: rules, actions, preset summaries, the "TFFM1" snapshot
// and the preview.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {


// Checks one director and two free normalising functions, moving from single rules to whole
// presets, then to actions, the audit text, the byte snapshot and the staged boxes. The director
// holds a public config, and its summaries are worked out from that config on request, so tests
// change a field and read the effect at once. Extreme integers and non-finite numbers appear
// throughout because results must saturate or fall back instead of wrapping. Reading a snapshot is
// all or nothing: it replaces the config or leaves it untouched.
TEST(TrophiesFinancesFriendlyMediaRules, NormalisersFollowTheirTables) {
    const struct {
        std::string_view in, status, role;
    } rows[] = {
        {" Started ", "waiting", "none"}, {"PLAYING", "in_progress", "none"}, {"Open", "open", "none"},
        {"finished", "settled", "none"},  {"Completed", "settled", "none"},   {"pending", "waiting", "none"},
        {"", "waiting", "none"},          {"Opponent", "waiting", "guest"},   {"home", "waiting", "host"},
        {"CREATOR", "waiting", "host"},   {"challenger", "waiting", "challenger"}, {"Expired", "expired", "none"},
    };
    for (const auto& r : rows) {
        // Each word goes through both functions, and a word one of them does not know gets its
        // default. "Opponent" is therefore a guest as a role but "waiting" as a status, and
        // "PLAYING" is in progress as a status but "none" as a role. Letter case does not matter.
        EXPECT_EQ(normalize_friendly_status(r.in), r.status) << r.in;
        EXPECT_EQ(normalize_friendly_role(r.in), r.role) << r.in;
    }
}

TEST(TrophiesFinancesFriendlyMediaRules, NumbersOfTheRules) {
    // 5 of 7 is 71.4 and gives 71. Counts below zero or above the total are held to 0 and 100, and
    // a total of 0 gives 0 instead of dividing.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::progress_percent(5, 7), 71);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::progress_percent(-3, 7), 0);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::progress_percent(9, 7), 100);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::progress_percent(3, 0), 0);
    // The bar is three times the vote value, 28 giving 84, held between 0 and 100. The INT32_MAX
    // case needs the multiplication to avoid int overflow before the cap.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::ballon_dor_vote_bar_pct(28), 84);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::ballon_dor_vote_bar_pct(-1), 0);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::ballon_dor_vote_bar_pct(INT32_MAX), 100);
    // The idle expense is a quarter of the amount, and a negative amount costs nothing.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::business_idle_expense(800), 200);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::business_idle_expense(2), 1);  // 0.5 rounds away from zero
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::business_idle_expense(-8), 0);
    const struct {
        // A share up to and including 1.0 is read as a fraction and multiplied by 100, while a
        // larger one is taken as a percentage already. So 1.0 becomes 100 but 1.5 stays 1.5.
        // Infinity gives 0 like NaN, not the cap of 100.
        double share, pct;
    } shares[] = {{0.28, 0.28 * 100.0}, {42.5, 42.5}, {1.0, 100.0}, {1.5, 1.5}, {250.0, 100.0}, {0.0, 0.0},
                  {-2.0, 0.0}, {std::nan(""), 0.0}, {std::numeric_limits<double>::infinity(), 0.0}};
    for (const auto& s : shares) EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::normalize_expense_share_pct(s.share), s.pct) << s.share;
    // 0.28 times 100 is not exactly 28 in double arithmetic. The exact comparison shows that the
    // result is passed on without rounding.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::normalize_expense_share_pct(0.28), 28.000000000000004);
    // A definitive error ends the settlement. Of the 4xx codes tried, 408, 425 and 429 are left
    // out because a later attempt may succeed, and a 500 is not final either.
    for (int code : {404, 400, 422, 499}) EXPECT_TRUE(TrophiesFinancesFriendlyMediaDirector::is_definitive_friendly_settlement_error(code)) << code;
    for (int code : {408, 425, 429, 500, 200, 399})
        EXPECT_FALSE(TrophiesFinancesFriendlyMediaDirector::is_definitive_friendly_settlement_error(code)) << code;
    // The refund is the fee times a rate held between 0 and 1, so a rate of 2.0 returns the full
    // 50 and no more. A NaN rate or a negative fee gives 0. Half a coin rounds up: 5 at 0.5 is 2.5
    // and gives 3.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::compute_friendly_draw_refund(50, std::nan("")), 0);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::compute_friendly_draw_refund(50, -0.5), 0);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::compute_friendly_draw_refund(50, 2.0), 50);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::compute_friendly_draw_refund(-10, 0.5), 0);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::compute_friendly_draw_refund(5, 0.5), 3);
    // Followers start at 1200 plus 450 for each point: 72 gives 1200 + 32400 = 33600. Negative
    // input counts as 0, and a result too large for an int stops at INT32_MAX.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::initial_fan_followers(72), 33600);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::initial_fan_followers(-4), 1200);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::initial_fan_followers(INT32_MAX), INT32_MAX);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::fan_post_follower_gain("post_night_training"), 600);
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::fan_post_follower_gain("post_celebration"), 1200);
    // Post ids match by exact case, and an unknown one earns the base gain of 350.
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::fan_post_follower_gain("Post_celebration"), 350);
    // The limit is inclusive: 40 is enough for verification, 39 is not.
    EXPECT_TRUE(TrophiesFinancesFriendlyMediaDirector::fan_profile_verified(40));
    EXPECT_FALSE(TrophiesFinancesFriendlyMediaDirector::fan_profile_verified(39));
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::media_chapter_tier("ch2_scout"), "academy");
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::media_chapter_tier("ch4_senior_debut"), "senior");
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::media_chapter_tier("ch6_national"), "national");
    // A chapter id that fits no known chapter falls through to the last tier, "national".
    EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::media_chapter_tier("chX"), "national");
}

TEST(TrophiesFinancesFriendlyMediaRules, FanHandles) {
    const struct {
        std::string_view name, handle;
    } rows[] = {
        {"  Blue   Lion  ", "@blue_lion"}, {" \t\n ", "@talvren"}, {"", "@talvren"},
        {"O'Neil\tJr.", "@o'neil_jr."},  {"\xC3\x96zil Can", "@\xC3\x96zil_can"},  // only ASCII letters are lower-cased
        {"a_ ", "@a_"},
    };
    // Blanks at both ends are dropped first, then each inner run of blanks becomes one underscore.
    // That order is why "a_ " gives "@a_" and not a second underscore. A name with nothing but
    // blanks gets the fixed handle, and punctuation is kept.
    for (const auto& r : rows) EXPECT_EQ(TrophiesFinancesFriendlyMediaDirector::format_fan_handle(r.name), r.handle) << r.name;
}

TEST(TrophiesFinancesFriendlyMediaDirector, PresetsAreTheFourRowsAndAnUnknownIdChangesNothing) {
    TrophiesFinancesFriendlyMediaDirector d;
    EXPECT_EQ(d.config, TrophiesFinancesFriendlyMediaConfig{});
    // A new director carries the id of the first list entry, so the order of the preset list
    // matters.
    EXPECT_EQ(d.config.preset_id, TrophiesFinancesFriendlyMediaDirector::available_presets()[0]);
    for (const std::string_view id : TrophiesFinancesFriendlyMediaDirector::available_presets()) {
        ASSERT_TRUE(d.apply_preset(id)) << id;
        EXPECT_EQ(d.config.preset_id, id);
    }
    // The loop has left the last preset loaded, so a failed call that fell back to the first one
    // would show up in the comparison.
    const TrophiesFinancesFriendlyMediaConfig before = d.config;
    EXPECT_FALSE(d.apply_preset("Trophies-Finances-Friendly-Media-OK"));
    EXPECT_FALSE(d.apply_preset(""));
    EXPECT_EQ(d.config, before);
}

TEST(TrophiesFinancesFriendlyMediaDirector, SummariesOfTheFourPresets) {
    // Expected values for each preset, in the order in which the loop reads the summaries. Some
    // can be worked out by hand: 2 of 7 trophies is 28.57 and rounds to 29, and a vote value of 28
    // gives a bar of 84. A follower count of 12450 is 1200 plus 25 times 450, and 25 is below the
    // 40 that verification needs.
    const struct {
        std::string_view id;
        int trophy, milestone, bar, gala;
        bool complete;
        int total, net;
        // The ticket lock and the mutation gate are separate answers: the second preset has edits
        // locked while the gate is still open.
        bool locked, gate;
        int business;
        double share;
        std::string_view status, role;
        int refund, change;
        bool definitive, start;
        std::string_view tier;
        bool verified;
        int followers, gain, reach;
    } rows[] = {
        {"trophies-finances-friendly-media-ok", 71, 75, 84, 1, false, 50000, 42000, false, true, 800,
         28.000000000000004, "in_progress", "host", 25, 60, false, false, "title", true, 33600, 1200, 0},
        {"finances-sim-lock-409-friendly-terminal-422", 29, 38, 24, 0, false, 32500, -14500, true, true, 200, 42.5,
         "settled", "guest", 25, -50, true, false, "street", false, 12450, 350, 0},
        {"friendly-retryable-429-draw-refund-academy", 57, 63, 57, 1, false, 40000, 14000, true, false, 1200, 35.0,
         "waiting", "challenger", 50, -50, false, false, "academy", true, 19200, 600, 0},
        {"trophies-complete-hof-doc-premiere-national", 100, 100, 100, 2, true, 70000, 128000, false, true, 1600, 19.0,
         "ready", "host", 50, 60, false, true, "national", true, 44400, 1200, 190},
    };
    for (const auto& r : rows) {
        // A new director for each row keeps values of an earlier preset from hiding a field that
        // apply_preset fails to set.
        TrophiesFinancesFriendlyMediaDirector d;
        ASSERT_TRUE(d.apply_preset(r.id));
        const auto t = d.active_trophies_summary();
        EXPECT_EQ(t.trophy_progress_pct, r.trophy) << r.id;
        EXPECT_EQ(t.milestone_progress_pct, r.milestone) << r.id;
        EXPECT_EQ(t.ballon_dor_bar_pct, r.bar) << r.id;
        EXPECT_EQ(t.gala_awards_claimed, r.gala) << r.id;
        EXPECT_EQ(t.cabinet_complete, r.complete) << r.id;
        const auto f = d.active_finances_summary();
        EXPECT_EQ(f.season_total_expense, r.total) << r.id;
        EXPECT_EQ(f.season_net, r.net) << r.id;
        EXPECT_EQ(f.ticket_edits_locked, r.locked) << r.id;
        EXPECT_EQ(f.mutation_gate_open, r.gate) << r.id;
        EXPECT_EQ(f.effective_business_expense, r.business) << r.id;
        // This compares doubles exactly, so the first row expects 28.000000000000004 and not 28.
        EXPECT_EQ(f.normalized_expense_share_pct, r.share) << r.id;
        const auto o = d.active_friendly_summary();
        EXPECT_EQ(o.canonical_status, r.status) << r.id;
        EXPECT_EQ(o.canonical_role, r.role) << r.id;
        EXPECT_EQ(o.draw_refund, r.refund) << r.id;
        EXPECT_EQ(o.net_change, r.change) << r.id;
        EXPECT_EQ(o.definitive_settlement_error, r.definitive) << r.id;
        // Being the host is not enough to start. The first preset is a host with a match in
        // progress and gets false, and only the ready one gets true.
        EXPECT_EQ(o.can_start, r.start) << r.id;
        const auto m = d.active_media_summary();
        EXPECT_EQ(m.chapter_tier, r.tier) << r.id;
        EXPECT_EQ(m.verified_profile, r.verified) << r.id;
        EXPECT_EQ(m.initial_followers, r.followers) << r.id;
        EXPECT_EQ(m.post_follower_gain, r.gain) << r.id;
        EXPECT_EQ(m.doc_reach_countries, r.reach) << r.id;
        EXPECT_EQ(m.fan_handle.front(), '@') << r.id;
        // The audit has to pass for locked finances and failed settlements too, since these are
        // valid states.
        EXPECT_TRUE(d.run_audit().all_checks_passed) << r.id;
    }
}

TEST(TrophiesFinancesFriendlyMediaDirector, Actions) {
    TrophiesFinancesFriendlyMediaDirector d;
    // One trophy short of the full seven. Unlocking it also grants a skill point, and with the
    // cabinet full the next call returns false and changes nothing.
    d.config.trophies_unlocked = 6;
    d.config.skill_points = 98;
    EXPECT_TRUE(d.unlock_next_trophy());
    EXPECT_EQ(d.config.trophies_unlocked, 7);
    EXPECT_EQ(d.config.skill_points, 99);
    EXPECT_FALSE(d.unlock_next_trophy());
    EXPECT_EQ(d.config.trophies_unlocked, 7);
    EXPECT_EQ(d.config.skill_points, 99);

    // The call returns the follower gain, while the reputation rises as a side effect and stops at
    // 100.
    d.config.fan_reputation = 99;
    d.config.fan_post_id = "post_focus";
    EXPECT_EQ(d.publish_fan_pulse_post(), 350);
    EXPECT_EQ(d.config.fan_reputation, 100);
    d.config.fan_reputation = 97;
    d.config.fan_post_id = "post_celebration";
    EXPECT_EQ(d.publish_fan_pulse_post(), 1200);
    EXPECT_EQ(d.config.fan_reputation, 100);
    // Starting from INT32_MAX, a plain addition would overflow before the cap could apply. The
    // stored value must come down to 100 instead.
    d.config.fan_reputation = INT32_MAX;
    d.publish_fan_pulse_post();
    EXPECT_EQ(d.config.fan_reputation, 100);

    // The toggle returns the state after the change, and the summary reads the same lock.
    EXPECT_TRUE(d.toggle_finances_sim_lock());
    EXPECT_TRUE(d.active_finances_summary().ticket_edits_locked);
    EXPECT_FALSE(d.toggle_finances_sim_lock());
}

TEST(TrophiesFinancesFriendlyMediaDirector, ExtremeEditsSaturateInsteadOfWrapping) {
    TrophiesFinancesFriendlyMediaDirector d;
    // Two expenses of INT32_MAX do not fit an int, and signed overflow is undefined behaviour, so
    // the total must saturate. Taking that total from a gross of INT32_MIN goes below the range as
    // well and stops at INT32_MIN.
    d.config.season_expense_1 = INT32_MAX;
    d.config.season_expense_2 = INT32_MAX;
    d.config.season_gross = INT32_MIN;
    EXPECT_EQ(d.active_finances_summary().season_total_expense, INT32_MAX);
    EXPECT_EQ(d.active_finances_summary().season_net, INT32_MIN);
    // The net change is the payout less the entry fee and needs the same protection at the lower
    // end.
    d.config.friendly_payout = INT32_MIN;
    d.config.friendly_entry_fee = INT32_MAX;
    EXPECT_EQ(d.active_friendly_summary().net_change, INT32_MIN);
    // JSON has no way to write NaN, so a bare nan in the audit text would make it unreadable.
    d.config.expense_share = std::nan("");
    EXPECT_TRUE(nlohmann::json::accept(d.run_audit_json()));
}

TEST(TrophiesFinancesFriendlyMediaAudit, DocumentMembersAndFixedValues) {
    TrophiesFinancesFriendlyMediaDirector d;
    const auto doc = nlohmann::json::parse(d.run_audit_json());
    EXPECT_EQ(doc["format"], "QUORTFFM1");
    EXPECT_EQ(doc["wave"], 118);
    EXPECT_EQ(doc["totalSourceLinesPorted"], 2917);
    EXPECT_EQ(doc["finances"]["fallbackMerchGross"], 11800);
    EXPECT_EQ(doc["friendly"]["dailyRewardedLimit"], 15);
    EXPECT_EQ(doc["trophies"]["afterlifePath"], "manager");
    EXPECT_EQ(doc["trophies"]["unlockedTrophies"], 5);
    // The section sizes make an added or dropped member fail the test even when no other check
    // names it.
    EXPECT_EQ(doc["finances"].size(), 7u);
    EXPECT_EQ(doc["friendly"].size(), 7u);
    EXPECT_EQ(doc["media"].size(), 6u);
    EXPECT_EQ(doc["trophies"].size(), 7u);
    EXPECT_EQ(doc.size(), 9u);
    // The unclamped trophy count is printed as stored.
    d.config.trophies_unlocked = 12;
    EXPECT_EQ(nlohmann::json::parse(d.run_audit_json())["trophies"]["unlockedTrophies"], 12);
}

TEST(TrophiesFinancesFriendlyMediaSnapshot, EveryPresetRoundTripsAndTheSizeIs123PlusTexts) {
    TrophiesFinancesFriendlyMediaDirector blank;
    // With all texts empty, what remains is the fixed part: the magic, the length fields, the
    // numbers and the flags. A new text field in the config has to be added to this list and to
    // the sum below.
    for (std::string* text : {&blank.config.preset_id, &blank.config.afterlife_path, &blank.config.friendly_status,
                              &blank.config.friendly_role, &blank.config.friendly_result,
                              &blank.config.media_chapter_id, &blank.config.fan_display_name,
                              &blank.config.fan_post_id})
        text->clear();
    EXPECT_EQ(blank.serialize_binary().size(), 123u);
    for (const std::string_view id : TrophiesFinancesFriendlyMediaDirector::available_presets()) {
        TrophiesFinancesFriendlyMediaDirector src;
        ASSERT_TRUE(src.apply_preset(id));
        const auto bytes = src.serialize_binary();
        const auto& c = src.config;
        const std::size_t texts = c.preset_id.size() + c.afterlife_path.size() + c.friendly_status.size() +
                                  c.friendly_role.size() + c.friendly_result.size() + c.media_chapter_id.size() +
                                  c.fan_display_name.size() + c.fan_post_id.size();
        // Text bytes are stored as they are, with no padding or terminator, so each one adds
        // exactly one byte to the fixed size.
        EXPECT_EQ(bytes.size(), 123u + texts) << id;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "TFFM1");
        TrophiesFinancesFriendlyMediaDirector dst;
        // A default director already has the first preset's id, so without this change a reader
        // that did nothing could pass on that preset.
        dst.config.trophies_unlocked = 0;
        ASSERT_TRUE(dst.deserialize_binary(bytes.data(), bytes.size())) << id;
        EXPECT_EQ(dst.config, src.config) << id;
    }
}

TEST(TrophiesFinancesFriendlyMediaSnapshot, RefusedBytesLeaveTheConfigUnchanged) {
    TrophiesFinancesFriendlyMediaDirector src;
    // The source differs from the default target in many fields, so even a partly applied read
    // would be noticed.
    ASSERT_TRUE(src.apply_preset("trophies-complete-hof-doc-premiere-national"));
    const auto bytes = src.serialize_binary();
    TrophiesFinancesFriendlyMediaDirector dst;
    const TrophiesFinancesFriendlyMediaConfig before = dst.config;
    // Every cut is tried, including those inside a number or a text, and the config is compared
    // after each. The reader must finish all its checks before it stores anything.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(dst.deserialize_binary(bytes.data(), n)) << n;
        EXPECT_EQ(dst.config, before) << n;
    }
    // A null pointer is refused even when the stated size is large enough.
    EXPECT_FALSE(dst.deserialize_binary(nullptr, 200));
    // The magic is compared byte by byte, so both another final digit and lower-case letters are
    // refused.
    for (const char* magic : {"TFFM2", "tffm1"}) {
        auto bad = bytes;
        std::copy(magic, magic + 5, bad.begin());
        EXPECT_FALSE(dst.deserialize_binary(bad.data(), bad.size())) << magic;
    }
    TrophiesFinancesFriendlyMediaDirector nan_src;
    // The writer stores NaN as held, and the reader refuses the whole snapshot. Clamping would not
    // help, because comparisons with NaN are false.
    nan_src.config.expense_share = std::nan("");
    const auto nan_bytes = nan_src.serialize_binary();
    EXPECT_FALSE(dst.deserialize_binary(nan_bytes.data(), nan_bytes.size()));
    // A text announcing more than 128 bytes is refused (the writer never writes one).
    auto long_text = bytes;
    // Bytes 5 to 8 hold the length of the first text, lowest byte first. The upper three are
    // zeroed so that the length is exactly 129.
    long_text[5] = 129;
    long_text[6] = long_text[7] = long_text[8] = 0;
    EXPECT_FALSE(dst.deserialize_binary(long_text.data(), long_text.size()));
    EXPECT_EQ(dst.config, before);
    auto extra = bytes;
    // Bytes after the last field are ignored, so the reader needs at least a full snapshot and not
    // an exact size.
    extra.insert(extra.end(), 10, 0xAB);
    EXPECT_TRUE(dst.deserialize_binary(extra.data(), extra.size()));
    EXPECT_EQ(dst.config, src.config);
}

TEST(TrophiesFinancesFriendlyMediaSnapshot, ClampsOnReadingAndCutsLongTextsOnWriting) {
    TrophiesFinancesFriendlyMediaDirector src;
    // Each number is outside its range and comes back at the nearest limit: 150 as 99, a status
    // code of 100 as 200, and a gross of -5 as 0.
    src.config.skill_points = 150;
    src.config.friendly_status_code = 100;
    src.config.season_gross = -5;
    src.config.fan_display_name = std::string(300, 'x');
    const auto bytes = src.serialize_binary();
    TrophiesFinancesFriendlyMediaDirector dst;
    ASSERT_TRUE(dst.deserialize_binary(bytes.data(), bytes.size()));
    EXPECT_EQ(dst.config.skill_points, 99);
    EXPECT_EQ(dst.config.friendly_status_code, 200);
    EXPECT_EQ(dst.config.season_gross, 0);
    // The writer has to do this cut itself, because the reader refuses a text longer than 128
    // bytes and could not load the result otherwise.
    EXPECT_EQ(dst.config.fan_display_name, std::string(128, 'x'));
    // The writer stores numbers as held: skill points are the fourth int after the preset id.
    const std::size_t skill_pos = 5 + 4 + src.config.preset_id.size() + 12;
    EXPECT_EQ(career_labs_test::i32_at(bytes, skill_pos), 150);
    // A flag byte other than 0 or 1 reads as true.
    auto flags = TrophiesFinancesFriendlyMediaDirector{}.serialize_binary();
    // Past the id come four ints, 16 bytes, and then the first gala flag of one byte, which puts
    // the second flag at 61. The source kept its default id, so its length also fits the fresh
    // snapshot.
    const std::size_t gala2 = 5 + 4 + src.config.preset_id.size() + 16 + 1;
    flags[gala2] = 7;
    ASSERT_TRUE(dst.deserialize_binary(flags.data(), flags.size()));
    EXPECT_TRUE(dst.config.gala_award_2_claimed);
}

TEST(TrophiesFinancesFriendlyMediaPreview, StagesTwelveTaggedBoxesAndKeepsOtherEntities) {
    Scene scene;
    // An entity without the lab's tag must survive staging, which makes the total 13: twelve boxes
    // and this one.
    scene.spawn_mesh("Keeper", Transform64{}, MeshRef{}, MaterialPbr{});
    TrophiesFinancesFriendlyMediaDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // A second run has to replace the boxes of the first, not pile up duplicates.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, TrophiesFinancesFriendlyMediaDirector::kSceneTag).size(), 12u);
    EXPECT_NE(career_labs_test::named(scene, "Keeper"), nullptr);
    EXPECT_EQ(scene.entities.size(), 13u);

    const Entity* cabinet = career_labs_test::named(scene, "TffmTrophyCabinet");
    ASSERT_NE(cabinet, nullptr);
    EXPECT_FLOAT_EQ(cabinet->transform.scale.y, 2.475f);
    EXPECT_FLOAT_EQ(cabinet->material.roughness, 0.55f);
    const Entity* column = career_labs_test::named(scene, "TffmRodOzoviColumn");
    // The heights checked in this test fit 0.6 plus 0.022 for each point: 72 gives 2.184, 96 gives
    // 2.712 and 25 gives 1.15. These are the same point values that yield 33600, 44400 and 12450
    // followers.
    EXPECT_FLOAT_EQ(column->transform.scale.y, 2.184f);
    // The centre lies at half the height, so the column stands on the ground and its position must
    // change whenever its height does.
    EXPECT_NEAR(column->transform.position.y, 1.092, 1e-6);
    EXPECT_FLOAT_EQ(column->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmFinancesLedgerVault")->material.base_color[1], 0.92f);
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmFriendlySettlementBeacon")->material.base_color[2], 0.98f);
    // The screen stays dark for this preset, whose documentary reach is 0, and lights up below for
    // the one that reaches 190 countries.
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmDocPremiereScreen")->material.emissive[0], 0.0f);

    ASSERT_TRUE(d.apply_preset("trophies-complete-hof-doc-premiere-national"));
    apply_staging_plan(scene, d.staging_plan());
    // The box is looked up again because restaging may have replaced the entity the old pointer
    // refers to.
    cabinet = career_labs_test::named(scene, "TffmTrophyCabinet");
    EXPECT_FLOAT_EQ(cabinet->transform.scale.y, 3.2f);
    EXPECT_NEAR(cabinet->material.emissive[0], 1.666f, 1e-5);
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmRodOzoviColumn")->transform.scale.y, 2.712f);
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmFriendlyLobbyArch")->material.roughness, 0.25f);
    EXPECT_NEAR(career_labs_test::named(scene, "TffmDocPremiereScreen")->material.emissive[2], 1.568f, 1e-5);

    ASSERT_TRUE(d.apply_preset("finances-sim-lock-409-friendly-terminal-422"));
    apply_staging_plan(scene, d.staging_plan());
    // With finances locked and the season at a loss, the vault turns from its green shade to one
    // strong in red, and the lock gate starts to glow.
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmFinancesLedgerVault")->material.base_color[0], 0.96f);
    EXPECT_NEAR(career_labs_test::named(scene, "TffmFinancesLockGate")->material.emissive[0], 1.568f, 1e-5);
    // The definitive settlement error moves the beacon from a blue shade to a red one.
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmFriendlySettlementBeacon")->material.base_color[0], 0.98f);
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmRodOzoviColumn")->transform.scale.y, 1.15f);
    EXPECT_FLOAT_EQ(career_labs_test::named(scene, "TffmRodOzoviColumn")->material.roughness, 0.55f);
    // After four runs over three presets there are still twelve boxes, so no state adds a box or
    // leaves an old one behind.
    EXPECT_EQ(career_labs_test::tagged(scene, TrophiesFinancesFriendlyMediaDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
