// The master host orchestrator lab: rules, presets, summaries, audit, snapshot and scene preview.
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/master_host_orchestrator_director.h"

namespace quor::jov::mho_test {
namespace {

using Director = MasterHostOrchestratorDirector;

// A refused id is reported as a failure but the director is still returned, so the calling test
// runs on and its later checks may fail as a consequence.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// Reads four bytes, lowest first, so the result does not depend on the host's byte order or on
// alignment. The casts come before the shifts because a byte would otherwise be promoted to int,
// where shifting a high value by 24 overflows. The caller must make sure that pos + 3 is inside
// the vector.
std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::uint32_t>(b[pos]) | static_cast<std::uint32_t>(b[pos + 1]) << 8 |
           static_cast<std::uint32_t>(b[pos + 2]) << 16 | static_cast<std::uint32_t>(b[pos + 3]) << 24;
}

TEST(MasterHostRules, StartSetupAndPublicPaths) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Setup time is the total less the two phases: 112.5 - 42 - 28 = 42.5. A negative remainder,
    // as in 10 - 20 - 30, and a total that is not a number both give 0. The rows with 1.005 and
    // 0.0049999 show that the result is rounded, both to 1.0.
    const struct {
        double total, first, second, ms;
    } setups[] = {{112.5, 42.0, 28.0, 42.5}, {98.0, 35.0, 22.0, 41.0}, {10.0, 20.0, 30.0, 0.0},
                  {1.005, 0.0, 0.0, 1.0},    {nan, 1.0, 2.0, 0.0},      {1.0, 0.0, 0.0049999, 1.0}};
    for (const auto& row : setups)
        EXPECT_EQ(Director::compute_start_setup_ms(row.total, row.first, row.second), row.ms) << row.total;

    // The match is exact, so one changed or added character at the end is enough to refuse a path.
    // A checkpoint folder must be twelve lowercase hex digits. The row with ../../../etc is itself
    // twelve characters long, so it passes on length and is refused by its characters.
    const struct {
        std::string_view path;
        bool allowed;
    } paths[] = {
        {"/engine/pitchcore.wasm", true},
        {"/engine/pitchcore.data", true},
        {"/engine/pitchcore.wasn", false},
        {"/engine/pitchcore.wasm2", false},
        {"/models/animations/player/uv4.png", true},
        {"/models/animations/player/uv5.png", false},
        {"/engine-checkpoints/a1b2c3d4e5f6/pitchcore.data", true},
        {"/engine-checkpoints/0123456789ab/pitchcore.wasm", true},
        {"/engine-checkpoints/A1b2c3d4e5f6/pitchcore.data", false},
        {"/engine-checkpoints/a1b2c3d4e5f/pitchcore.data", false},
        {"/engine-checkpoints/a1b2c3d4e5fg/pitchcore.data", false},
        {"/engine-checkpoints/a1b2c3d4e5f6/pitchcore.dat_", false},
        {"/engine-checkpoints/../../../etc/pitchcore.data", false},
        {"", false},
    };
    for (const auto& row : paths)
        EXPECT_EQ(Director::is_public_startup_resource_path(row.path), row.allowed) << row.path;
}

TEST(MasterHostRules, TrainingCompletionAndHubTables) {
    // The purpose decides which evidence counts: steps for the weekly objective, a matched shot
    // for the two 1v1 modes, and neither for other purposes. An inactive, invalidated or already
    // completed session gives "none" even when the evidence is there.
    const struct {
        bool active, invalidated, completed;
        std::string_view purpose;
        // The weekly budget is reached at exactly 1200 steps, as the 1199 and 1200 rows show.
        std::int32_t steps;
        bool matched;
        std::string_view reason;
    } rows[] = {
        {true, false, false, "weekly_objective", 1199, false, "none"},
        {true, false, false, "weekly_objective", 1200, false, "weekly-step-budget"},
        {true, true, false, "weekly_objective", 1200, false, "none"},
        {false, false, false, "weekly_objective", 1200, false, "none"},
        {true, false, true, "first_1v1", 0, true, "none"},
        {true, false, false, "first_1v1", 0, true, "first-human-shot-outcome"},
        {true, false, false, "practice_1v1", 0, false, "none"},
        {true, false, false, "practice_1v1", 0, true, "first-human-shot-outcome"},
        {true, false, false, "training", 5000, true, "none"},
        {true, false, false, "", 5000, true, "none"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Director::evaluate_fl_training_completion(row.active, row.invalidated, row.completed, row.purpose,
                                                            row.steps, row.matched),
                  row.reason)
            << row.purpose << " " << row.steps;

    // Unlisted positions get shirt 8. Matching is case-sensitive, so "CF" gives 9 and "cf" gives
    // 8.
    for (const auto& [position, number] : std::initializer_list<std::pair<std::string_view, int>>{
             {"RWF", 7}, {"LWF", 11}, {"AMF", 10}, {"CF", 9}, {"cf", 8}, {"", 8}, {"GK", 8}})
        EXPECT_EQ(Director::player_number_for_position(position), number) << position;
    // An objective without its own activity, including an empty one, leads to the 1v1.
    for (const auto& [objective, activity] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"sprint_runs", "free-practice"},
             {"distance_runs", "free-practice"},
             {"free_kick_goals", "freekick"},
             {"successful_crosses", "wing-right"},
             {"shots_on_target", "1v1"},
             {"", "1v1"}})
        EXPECT_EQ(Director::weekly_activity_for_objective(objective), activity) << objective;
    // The two result columns hold the answer with the second argument true and false. Without it,
    // "pending" and "complete" are lowered to "unverified", while the other known codes pass
    // unchanged. An unknown spelling such as "Complete" gives "none" either way.
    const struct {
        std::string_view status, with, without;
    } codes[] = {{"pending", "pending", "unverified"},   {"complete", "complete", "unverified"},
                 {"practice", "practice", "practice"},   {"cancelled", "cancelled", "cancelled"},
                 {"unverified", "unverified", "unverified"}, {"Complete", "none", "none"}, {"", "none", "none"}};
    for (const auto& row : codes) {
        EXPECT_EQ(Director::resolve_training_announcement_code(row.status, true), row.with) << row.status;
        EXPECT_EQ(Director::resolve_training_announcement_code(row.status, false), row.without) << row.status;
    }
    // Status 401 is tested first and wins even when the three flags are true. After that the flags
    // decide and the number is ignored, so 503 with all flags true still gives "apply". A response
    // that is not ok or not ready is retried, and a career that does not exist is "missing".
    const struct {
        std::int32_t status;
        bool ok, exists, ready;
        std::string_view decision;
    } syncs[] = {{401, false, false, false, "invalid-session"}, {401, true, true, true, "invalid-session"},
                 {200, false, true, true, "retry"},             {200, true, false, true, "missing"},
                 {200, true, true, true, "apply"},              {200, true, true, false, "retry"},
                 {503, true, true, true, "apply"}};
    for (const auto& row : syncs)
        EXPECT_EQ(Director::decide_career_sync_response(row.status, row.ok, row.exists, row.ready), row.decision)
            << row.status;
}

TEST(MasterHostDirector, PresetsActionsAndSummaries) {
    Director d = on_preset("online-lockstep-career-401");
    // Preset ids are case-sensitive, and a refused one resets the director to its defaults instead
    // of keeping the previous scenario. The defaults are the same state as the live-match preset,
    // which the next lines confirm.
    EXPECT_FALSE(d.apply_preset("Online-Lockstep-Career-401"));
    EXPECT_EQ(d, Director{});
    EXPECT_EQ(d.config.preset_id, "live-match-ready-career-apply");
    EXPECT_TRUE(d.apply_preset("live-match-ready-career-apply"));
    EXPECT_EQ(d, Director{});

    // The announcement can be taken once. The first call returns true and marks it as consumed, so
    // the second returns false.
    EXPECT_TRUE(d.consume_ready_announcement());
    EXPECT_FALSE(d.consume_ready_announcement());
    Director starting = on_preset("online-lockstep-career-401");
    // While startup is still in progress the call is refused and leaves the flag unset, so asking
    // too early does not use up the announcement.
    EXPECT_FALSE(starting.consume_ready_announcement());
    EXPECT_FALSE(starting.config.ready_announcement_consumed);
    // Steps stop at 0 when moved back too far. The excess is not remembered, so adding 200
    // afterwards gives 200.
    d.advance_training_steps(-5000);
    EXPECT_EQ(d.config.native_step, 0);
    d.advance_training_steps(200);
    EXPECT_EQ(d.config.native_step, 200);

    // One row per preset, with columns in the order of the four summaries read below: training,
    // engine, football life and career. A new column needs a value in each row, because the rows
    // are filled by position.
    const struct {
        std::string_view preset, reason;
        // The online preset is the one that fails closed. It also reports no completion reason,
        // lockstep play and a quarantined local fallback.
        bool completed, fail_closed;
        int pending;
        bool quiet;
        int pick;
        double setup;
        // An active startup and an available announcement do not occur together in these rows, and
        // the aborted preset has neither.
        bool active, announcement, cache;
        int finalized, active_slots;
        bool lockstep;
        int shirt;
        std::string_view locale, code, activity;
        int season, week;
        std::string_view decision;
        bool commit, quarantined, pyramid;
    } rows[] = {
        {"live-match-ready-career-apply", "weekly-step-budget", true, false, 2, false, -1, 42.5, false, true, true, 3,
         2, false, 9, "tr-TR", "complete", "1v1", 1, 12, "apply", true, false, false},
        {"fl-first-1v1-shot-complete", "first-human-shot-outcome", true, false, 1, true, 4, 41.0, false, false, false,
         2, 1, false, 10, "en-US", "unverified", "freekick", 2, 1, "missing", false, false, false},
        {"online-lockstep-career-401", "none", false, true, 0, false, -1, 42.5, true, false, true, 1, 3, true, 7,
         "es-ES", "cancelled", "wing-right", 3, 24, "invalid-session", false, true, true},
        {"startup-aborted-career-retry", "none", false, false, 5, false, -1, 42.5, false, false, false, 0, 0, false,
         11, "zh-CN", "unverified", "free-practice", 1, 6, "retry", false, false, false},
    };
    for (const auto& row : rows) {
        const Director p = on_preset(row.preset);
        const auto w = p.active_wasm_main_summary();
        EXPECT_EQ(w.completion_reason, row.reason) << row.preset;
        EXPECT_EQ(w.training_completed, row.completed) << row.preset;
        EXPECT_EQ(w.fail_closed, row.fail_closed) << row.preset;
        EXPECT_EQ(w.clamped_pending_shots, row.pending) << row.preset;
        EXPECT_EQ(w.quiet_paused, row.quiet) << row.preset;
        EXPECT_EQ(w.goal_celebration_pick, row.pick) << row.preset;
        const auto e = p.active_engine_summary();
        EXPECT_EQ(e.start_setup_ms, row.setup) << row.preset;
        EXPECT_EQ(e.startup_active, row.active) << row.preset;
        EXPECT_EQ(e.ready_announcement_available, row.announcement) << row.preset;
        EXPECT_EQ(e.slot_cache_hit, row.cache) << row.preset;
        EXPECT_EQ(e.decoded_finalized_slots, row.finalized) << row.preset;
        EXPECT_EQ(e.decoded_active_slots, row.active_slots) << row.preset;
        EXPECT_EQ(e.online_lockstep_active, row.lockstep) << row.preset;
        const auto f = p.active_football_life_summary();
        EXPECT_EQ(f.iconic_shirt_number, row.shirt) << row.preset;
        EXPECT_EQ(f.locale_tag, row.locale) << row.preset;
        EXPECT_EQ(f.training_announcement_code, row.code) << row.preset;
        EXPECT_EQ(f.weekly_activity, row.activity) << row.preset;
        const auto c = p.active_career_summary();
        EXPECT_EQ(c.season, row.season) << row.preset;
        EXPECT_EQ(c.week, row.week) << row.preset;
        EXPECT_EQ(c.sync_decision, row.decision) << row.preset;
        EXPECT_EQ(c.commit_allowed, row.commit) << row.preset;
        EXPECT_EQ(c.local_fallback_quarantined, row.quarantined) << row.preset;
        EXPECT_EQ(c.online_league_pyramid, row.pyramid) << row.preset;
    }

    // Values are written straight into the configuration, past any preset. Summaries are worked
    // out from it at each call, so one director can be edited and asked again.
    Director edge;
    edge.config.pending_human_shots = 99;
    edge.config.goal_celebration_pick = 40;
    // Bits 0 to 2 of the mask count finalized slots and bits 3 to 5 count active ones. With all
    // bits set both counts are 3, so the higher bits are ignored. The later value 56 sets bits 3
    // to 5 alone and gives 0 and 3.
    edge.config.engine_valid_slot_mask = 0xFFFFFFFFu;
    edge.config.career_season = 0;
    edge.config.career_week = 75;
    // Limits apply in the summaries: shots to 0 to 32, the celebration pick to -1 to 15, the
    // season to at least 1 and the week to at most 60. The pick has -1 as its lowest value, so it
    // must not be raised to 0.
    EXPECT_EQ(edge.active_wasm_main_summary().clamped_pending_shots, 32);
    EXPECT_EQ(edge.active_wasm_main_summary().goal_celebration_pick, 15);
    EXPECT_EQ(edge.active_engine_summary().decoded_finalized_slots, 3);
    EXPECT_EQ(edge.active_engine_summary().decoded_active_slots, 3);
    EXPECT_EQ(edge.active_career_summary().season, 1);
    EXPECT_EQ(edge.active_career_summary().week, 60);
    edge.config.pending_human_shots = -3;
    edge.config.goal_celebration_pick = -7;
    edge.config.engine_valid_slot_mask = 56;
    EXPECT_EQ(edge.active_wasm_main_summary().clamped_pending_shots, 0);
    EXPECT_EQ(edge.active_wasm_main_summary().goal_celebration_pick, -1);
    EXPECT_EQ(edge.active_engine_summary().decoded_finalized_slots, 0);
    EXPECT_EQ(edge.active_engine_summary().decoded_active_slots, 3);
}

TEST(MasterHostAudit, DocumentsPassForEveryPresetAndAnyEdit) {
    const nlohmann::json def = nlohmann::json::parse(Director{}.run_audit_json());
    EXPECT_EQ(def["magic"], "QUORMHO1");
    EXPECT_EQ(def["presetId"], "live-match-ready-career-apply");
    // A passing audit carries this single note. The comparison covers the whole array, so an added
    // note would fail here.
    EXPECT_EQ(def["notes"], nlohmann::json::array({"all_6704L_master_host_orchestrator_invariants_verified"}));
    EXPECT_EQ(def["engine"]["startSetupMs"], 42.5);
    EXPECT_EQ(def["career"]["syncDecision"], "apply");
    EXPECT_EQ(def["career"]["commitAllowed"], true);
    EXPECT_EQ(def["subTab"], 66);
    EXPECT_EQ(def["wave"], 111);
    EXPECT_EQ(def["totalSourceLinesPorted"], 6704);
    // Counts the top-level keys, so a key added to the document has to be reflected here.
    EXPECT_EQ(def.size(), 11u);
    const nlohmann::json online = nlohmann::json::parse(on_preset("online-lockstep-career-401").run_audit_json());
    EXPECT_EQ(online["allChecksPassed"], true);
    EXPECT_EQ(online["wasmMain"]["failClosed"], true);
    EXPECT_EQ(online["wasmMain"]["completionReason"], "none");
    EXPECT_EQ(online["career"]["syncDecision"], "invalid-session");
    const nlohmann::json aborted = nlohmann::json::parse(on_preset("startup-aborted-career-retry").run_audit_json());
    EXPECT_EQ(aborted["engine"]["startupState"], "aborted");
    EXPECT_EQ(aborted["engine"]["slotCacheHit"], false);
    // Searches the text because a parsed 41 and 41.0 compare equal. This pins down that whole
    // numbers keep their decimal part in the output.
    EXPECT_TRUE(Director{}.run_audit_json().find("\"startSetupMs\": 42.5") != std::string::npos);
    EXPECT_TRUE(on_preset("fl-first-1v1-shot-complete").run_audit_json().find("\"startSetupMs\": 41.0") !=
                std::string::npos);

    Director odd;
    // JSON has no way to write infinity, so an infinite total must come out as 0.0 for the
    // document to stay readable.
    odd.config.start_total_ms = std::numeric_limits<double>::infinity();
    // Mixes a quote, a backslash and a line break, which have to be escaped, with a two-byte UTF-8
    // letter, which passes through unchanged.
    odd.config.football_life.active_view = "a\"b\\c\n\xC3\xBC";
    const std::string text = odd.run_audit_json();
    EXPECT_NE(text.find("\"startSetupMs\": 0.0"), std::string::npos);
    EXPECT_NE(text.find("\"activeView\": \"a\\\"b\\\\c\\n\xC3\xBC\""), std::string::npos);
    // Odd but handled values do not count as a failed audit.
    EXPECT_TRUE(odd.run_audit().all_checks_passed);
}

TEST(MasterHostSnapshot, SizesFlagWordsAndRoundTrips) {
    // Sizes differ because texts are stored with their actual length. The flag word packs the
    // yes/no fields into single bits, so moving one to another bit changes these constants and the
    // meaning of stored snapshots.
    const struct {
        std::string_view preset;
        std::size_t size;
        std::uint32_t flags;
    } rows[] = {{"live-match-ready-career-apply", 239, 0x19D01},
                {"fl-first-1v1-shot-complete", 239, 0x18429},
                {"online-lockstep-career-401", 247, 0x2A1D3},
                {"startup-aborted-career-retry", 241, 0x14809}};
    for (const auto& row : rows) {
        const Director source = on_preset(row.preset);
        const std::vector<std::uint8_t> bytes = source.serialize_binary();
        EXPECT_EQ(bytes.size(), row.size) << row.preset;
        // The flags follow the 8-byte magic, a 4-byte length and the preset id, so their place
        // moves with the id.
        const std::size_t flags_at = 8 + 4 + row.preset.size();
        EXPECT_EQ(u32_at(bytes, flags_at), row.flags) << row.preset;
        // The target starts from another state so that a field missed while reading would keep its
        // old value and be seen. Changing the checkpoint id keeps this true for the row whose
        // source is the same preset.
        Director target = on_preset("fl-first-1v1-shot-complete");
        target.config.engine_checkpoint_id = "ffffffffffff";
        ASSERT_TRUE(target.deserialize_binary(bytes.data(), bytes.size())) << row.preset;
        EXPECT_EQ(target, source) << row.preset;
    }
    const std::vector<std::uint8_t> def = Director{}.serialize_binary();
    // The id is 29 characters long, which puts the flags at 8 + 4 + 29 = 41.
    EXPECT_EQ(u32_at(def, 8), 29u);
    // The flag word 0x19D01 is stored lowest byte first, as 01 9D 01 00.
    EXPECT_EQ(std::vector<std::uint8_t>(def.begin() + 41, def.begin() + 45), (std::vector<std::uint8_t>{1, 0x9D, 1, 0}));
    // After the flags at 41 come a 4-byte length and the 16 characters of the purpose, so the
    // first integer is at 65. The fourth, at 77, is -1 in two's complement.
    EXPECT_EQ(u32_at(def, 65), 1200u);
    EXPECT_EQ(u32_at(def, 77), 0xFFFFFFFFu);
    // The last twelve bytes of the 239 are three integers, beginning with season 1 and week 12.
    EXPECT_EQ(u32_at(def, 227), 1u);
    EXPECT_EQ(u32_at(def, 231), 12u);
    EXPECT_EQ(u32_at(def, 235), 200u);

    // State changed by actions after a preset was applied is part of the snapshot too, not just
    // the preset's starting values.
    Director acted;
    acted.consume_ready_announcement();
    acted.advance_training_steps(200);
    const auto acted_bytes = acted.serialize_binary();
    Director back = on_preset("online-lockstep-career-401");
    ASSERT_TRUE(back.deserialize_binary(acted_bytes.data(), acted_bytes.size()));
    EXPECT_EQ(back, acted);
}

TEST(MasterHostSnapshot, RefusedStreamsLeaveTheScenario) {
    const std::vector<std::uint8_t> def = Director{}.serialize_binary();
    const Director before = on_preset("startup-aborted-career-retry");
    // Cuts the stream at each possible length, so the end falls inside every field once. A fresh
    // copy each time shows that no prefix leaves a partial update behind.
    for (std::size_t n = 0; n < def.size(); ++n) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(def.data(), n)) << n;
        EXPECT_EQ(d, before) << n;
    }
    Director d = before;
    // A null pointer is refused even when the stated length is large enough for a snapshot.
    EXPECT_FALSE(d.deserialize_binary(nullptr, 300));
    std::vector<std::uint8_t> wrong(def.begin(), def.begin() + 12);
    // Index 7 holds the last character of the magic, so this stream carries a different format
    // mark.
    wrong[7] = '2';
    EXPECT_FALSE(d.deserialize_binary(wrong.data(), wrong.size()));
    const std::vector<std::uint8_t> empty_id{'Q', 'U', 'O', 'R', 'M', 'H', 'O', '1', 0, 0, 0, 0};
    EXPECT_FALSE(d.deserialize_binary(empty_id.data(), empty_id.size()));
    // start_total_ms: after the magic, the id, the flags, the purpose, four i32, two texts and two f64.
    const std::size_t total_at = 8 + 4 + 29 + 4 + 4 + 16 + 16 + 4 + 5 + 4 + 12 + 16;
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        std::vector<std::uint8_t> b = def;
        // Copies the raw bytes, since offset 122 is not a multiple of 8 and writing through a
        // double pointer there would be undefined.
        std::memcpy(&b[total_at], &bad, 8);
        EXPECT_FALSE(d.deserialize_binary(b.data(), b.size()));
    }
    // The same object went through the refusals above, so this one check covers them together.
    EXPECT_EQ(d, before);

    std::vector<std::uint8_t> extra = def;
    // Byte 44 is the top byte of the flag word, which is 0 in the default. Bits without a meaning
    // are accepted and dropped, so the result still equals a plain default.
    extra[41 + 3] = 0xFC;  // bits 26–31
    // Bytes after the end of the snapshot are ignored, which means the length passed in may be
    // larger than the record.
    extra.insert(extra.end(), {9, 9, 9});
    ASSERT_TRUE(d.deserialize_binary(extra.data(), extra.size()));
    EXPECT_EQ(d, Director{});

    Director big;
    // 512 characters is the longest text that can be read back, and 513 is refused. The limit is
    // enforced on reading: writing the longer text succeeds in producing a stream, but that stream
    // cannot be loaded.
    big.config.engine_local_celebrations = std::string(512, 'x');
    auto ok = big.serialize_binary();
    ASSERT_TRUE(d.deserialize_binary(ok.data(), ok.size()));
    EXPECT_EQ(d, big);
    big.config.engine_local_celebrations.push_back('y');
    auto over = big.serialize_binary();
    EXPECT_FALSE(d.deserialize_binary(over.data(), over.size()));
}

// Gives null when no entity has the name, and the first match when several do. The result points
// into the scene, so it must not be kept longer than the scene itself.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(MasterHostStaging, TwelveCubesReplacedOnRestaging) {
    Scene scene;
    // An entity with a similar but different tag stands in for another tool's work. Keeping its
    // id, not a pointer, lets the test look it up again after staging has changed the scene.
    const std::uint64_t other = scene.spawn("Other lab", Transform64{});
    scene.get(other)->tag = "JovMasterHostOrchestrator3d";
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // The second run removes the twelve cubes of the first before adding its own. Removal goes by
    // tag, so the count stays at 12 and the foreign entity remains.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 12u);
    EXPECT_NE(scene.get(other), nullptr);
    EXPECT_EQ(named(scene, "MhoCareerSyncGate")->material.base_color, (Rgba{0.16f, 0.94f, 0.56f, 1.0f}));
    EXPECT_EQ(named(scene, "MhoCareerCommitVault")->material.roughness, 0.55f);
    EXPECT_EQ(named(scene, "MhoWasmMainTrainingGate")->material.emissive, (Rgb{0.27f, 1.41f, 0.81f}));
    // The rack grows with its slots: 0.7 + 0.3 * 5 = 2.2, where 5 matches the default's 3
    // finalized and 2 active slots. Scale is a float, hence the float comparison.
    EXPECT_FLOAT_EQ(named(scene, "MhoExactThreeSlotRack")->transform.scale.y, 0.7f + 0.3f * 5.0f);

    Director edge = on_preset("startup-aborted-career-retry");
    // 32 is the upper limit for pending shots, so the column is checked at its greatest height.
    edge.config.pending_human_shots = 32;
    Scene s2;
    apply_staging_plan(s2, edge.staging_plan());
    EXPECT_FLOAT_EQ(named(s2, "MhoFlIconicShirtPillar")->transform.scale.y, 1.98f);
    EXPECT_DOUBLE_EQ(named(s2, "MhoQuietPauseColumn")->transform.position.y, 10.3);
    EXPECT_FLOAT_EQ(named(s2, "MhoQuietPauseColumn")->transform.scale.y, 7.2f);
    // The stopwatch tower is red for the aborted startup, and the gate is amber for a career sync
    // that has to be retried.
    EXPECT_EQ(named(s2, "MhoStartupStopwatchTower")->material.base_color, (Rgba{0.95f, 0.24f, 0.24f, 1.0f}));
    EXPECT_EQ(named(s2, "MhoCareerSyncGate")->material.base_color, (Rgba{0.98f, 0.72f, 0.18f, 1.0f}));
    Scene s3;
    apply_staging_plan(s3, on_preset("online-lockstep-career-401").staging_plan());
    EXPECT_EQ(named(s3, "MhoCareerSyncGate")->material.emissive, (Rgb{1.632f, 0.374f, 0.374f}));
    // The training gate is red because this preset fails closed. The tower below is amber and not
    // red, since its startup is still running.
    EXPECT_EQ(named(s3, "MhoWasmMainTrainingGate")->material.base_color, (Rgba{0.96f, 0.22f, 0.24f, 1.0f}));
    EXPECT_EQ(named(s3, "MhoStartupStopwatchTower")->material.base_color, (Rgba{0.95f, 0.72f, 0.18f, 1.0f}));
}

}  // namespace
}  // namespace quor::jov::mho_test
