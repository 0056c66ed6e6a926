// The choreography, Zavoni, menu and career API lab: rules, presets, actions, summaries, audit, snapshot and
// scene preview.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"

namespace quor::jov::czma_test {
namespace {

using Director = ChoreoZavoniMenuApiDirector;
// NaN fails every ordered comparison, so it can slip through a clamp written with < and >; the
// tests below feed it to the seek, the phase lookup, the audit and the snapshot.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Uses EXPECT_TRUE because the ASSERT macros need a function returning void. With an unknown id
// the test is marked as failed and the caller goes on with a default Director, since a refused
// preset changes nothing.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// Reads a little-endian word, the byte order of the snapshot. Each byte is widened to 32 unsigned
// bits before the shift, as a plain int would overflow for a top byte of 128 or more. There is no
// bounds check: pos + 3 must lie inside the vector.
std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::uint32_t>(b[pos]) | static_cast<std::uint32_t>(b[pos + 1]) << 8 |
           static_cast<std::uint32_t>(b[pos + 2]) << 16 | static_cast<std::uint32_t>(b[pos + 3]) << 24;
}

TEST(ChoreoZavoniMenuApiRules, SeekAndPhases) {
    // The upper bound is the total less 0.01, so 9.0 of 3.0 becomes 2.99. For a total of 0.005
    // that bound is negative and the lower bound of zero wins. NaN also ends at zero.
    const struct {
        double seek, total, out;
    } seeks[] = {{1.25, 2.5, 1.25}, {9.0, 3.0, 2.99}, {-0.5, 3.0, 0.0}, {1.0, 0.005, 0.0}, {kNan, 3.0, 0.0}};
    for (const auto& row : seeks) EXPECT_DOUBLE_EQ(Director::clamp_choreo_seek_time(row.seek, row.total), row.out);
    // x is a share of the total duration. For x = 0.5 and {0.8, 1.2, 0.5} the time is 1.25, which
    // lies 0.45 into the second phase; 0.45 / 1.2 = 0.375 is rounded to two decimals as 0.38. A
    // time exactly on a border stays in the earlier phase: 0.32 * 2.5 = 0.8 gives phase 0 with
    // local 1.0. Durations that are all zero or missing must not lead to a division by zero, and x
    // outside 0..1 ends at the first or last phase.
    const struct {
        double x;
        std::vector<double> durations;
        std::int32_t index;
        double local;
    } phases[] = {
        {0.5, {0.8, 1.2, 0.5}, 1, 0.38}, {0.9, {0.6, 0.9, 1.5}, 2, 0.8},  {0.25, {1.2, 0.8}, 0, 0.42},
        {0.75, {1.0, 1.5, 0.5}, 1, 0.83}, {0.5, {0.0, 0.0}, 1, 0.5},      {0.0, {0.0, 0.0}, 0, 0.0},
        {0.32, {0.8, 1.2, 0.5}, 0, 1.0},  {0.456, {2.0}, 0, 0.46},         {0.5, {}, 0, 0.0},
        {1.7, {1.0, 1.0}, 1, 1.0},        {-0.3, {1.0, 1.0}, 0, 0.0},
    };
    for (const auto& row : phases) {
        // Values the lookup can't produce, so an output it forgets to write shows up as a failure.
        std::int32_t index = -9;
        double local = -9.0;
        Director::resolve_phase_at_normalized_x(row.x, row.durations, index, local);
        EXPECT_EQ(index, row.index) << row.x;
        EXPECT_DOUBLE_EQ(local, row.local) << row.x;
    }
    std::int32_t index = -9;
    double local = 0.0;
    Director::resolve_phase_at_normalized_x(kNan, {1.0, 2.0}, index, local);
    EXPECT_EQ(index, 0);
    // NaN has to come through in the local time, while the index stays usable. The audit test
    // below builds on this: a NaN scrub position is what makes its checks fail. isnan is needed
    // because NaN never equals itself.
    EXPECT_TRUE(std::isnan(local));
}

TEST(ChoreoZavoniMenuApiRules, RigMenuAndApi) {
    // Three packed values make one point and a remainder is dropped, so 2 gives 0. Integer
    // division alone would turn -5 into -1; negative counts give 0 instead.
    for (const auto& [n, points] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {42, 14}, {39, 13}, {45, 15}, {66, 22}, {2, 0}, {-5, 0}, {3, 1}})
        EXPECT_EQ(Director::unpack_rig_point_count(n), points) << n;
    // Edges are the points less the second argument, never below zero: 14 - 1 = 13, and 3 - 5
    // gives 0. A negative second argument counts as zero, so it can't add edges.
    EXPECT_EQ(Director::build_rig_edge_count(14, 1), 13);
    EXPECT_EQ(Director::build_rig_edge_count(3, 5), 0);
    EXPECT_EQ(Director::build_rig_edge_count(5, -2), 5);
    EXPECT_EQ(Director::build_rig_edge_count(1, 1), 0);
    // The id wins over the name whenever it isn't empty. A single blank counts as an id, as
    // nothing is trimmed, and with both texts empty the key is still the bare prefix "name:".
    EXPECT_EQ(Director::build_club_route_key("42", "x"), "id:42");
    EXPECT_EQ(Director::build_club_route_key("", "Anadolu FC"), "name:Anadolu FC");
    EXPECT_EQ(Director::build_club_route_key("", ""), "name:");
    EXPECT_EQ(Director::build_club_route_key(" ", "x"), "id: ");
    // Takes the first letter of at most two words, split on blanks and tabs. A multi-byte letter
    // is kept whole but not raised to upper case, so "ü" stays small. A lead byte without its
    // continuation byte is dropped, and the initials then start with the next word.
    const struct {
        std::string_view name, initials;
    } initials[] = {{"Bosphorus United", "BU"}, {"Anadolu FC", "AF"}, {"  club", "C"},     {"a b c", "AB"},
                    {"", ""},                   {" \t ", ""},         {"x", "X"},          {"one\ttwo", "OT"},
                    {"\xC3\xBCmit spor", "\xC3\xBCS"}, {"\xC3 spor", "S"}};
    for (const auto& row : initials) EXPECT_EQ(Director::build_club_initials(row.name), row.initials) << row.name;
    EXPECT_EQ(Director::build_tactics_draft_storage_key("match-01"), "jov.menu.tactics.match-01");
    EXPECT_EQ(Director::build_tactics_draft_storage_key(""), "jov.menu.tactics.");
    // Case is ignored and "error" is folded into "danger". Any other text becomes "info",
    // including one with a leading blank.
    for (const auto& [in, out] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"success", "success"}, {"WARNING", "warning"}, {"danger", "danger"}, {"ErRoR", "danger"},
             {"info", "info"},       {"unknown", "info"},    {"", "info"},         {" error", "info"}})
        EXPECT_EQ(normalize_notification_severity(in), out) << in;
    // The order of the tests decides the class when several apply. A timeout, by status 408 or by
    // a latency from 30000 ms up, comes before a rejection, since {408, "rejected"} gives
    // "timeout-408". A rejection, in either case of letters, comes before the status classes, so
    // 401 and 500 with that reason both give "offer-rejected". Status zero or below counts as no
    // error.
    const struct {
        std::int32_t status, latency;
        std::string_view reason, klass;
    } errors[] = {{408, 0, "rejected", "timeout-408"}, {200, 29999, "", "none"},       {200, 30000, "", "timeout-408"},
                  {401, 0, "rejected", "offer-rejected"}, {500, 0, "REJECTED", "offer-rejected"},
                  {401, 0, "", "auth-401"},           {503, 0, "", "server-error"},  {422, 0, "", "http-error"},
                  {0, 0, "", "none"},                 {-5, 0, "", "none"}};
    for (const auto& row : errors)
        EXPECT_EQ(Director::classify_career_api_error(row.status, row.latency, row.reason), row.klass) << row.status;
}

TEST(ChoreoZavoniMenuApiDirector, PresetsActionsAndSummaries) {
    Director d;
    d.config.choreo_scrub_normalized = 0.1;
    // A copy of the edited state, to show that a refused preset leaves earlier edits alone and
    // doesn't fall back to the defaults.
    const Director edited = d;
    EXPECT_FALSE(d.apply_preset("Choreo-freekick-zavoni-menu-ok"));
    EXPECT_EQ(d, edited);
    EXPECT_TRUE(d.apply_preset("choreo-freekick-zavoni-menu-ok"));
    // An accepted preset replaces the edits completely, and this one is the state a new Director
    // starts in.
    EXPECT_EQ(d, Director{});

    // The argument is a step added to the current position, not a new position: 0.5 + 0.1 = 0.6.
    // The seek time follows it, 0.6 * 2.5 = 1.5.
    d.scrub_choreo_normalized(0.1);
    EXPECT_DOUBLE_EQ(d.config.choreo_scrub_normalized, 0.6);
    EXPECT_DOUBLE_EQ(d.config.choreo_seek_sec, 1.5);
    d.scrub_choreo_normalized(5.0);
    EXPECT_EQ(d.config.choreo_scrub_normalized, 1.0);
    // The position may reach 1.0, but the seek keeps its margin of 0.01 below the total of 2.5.
    EXPECT_DOUBLE_EQ(d.config.choreo_seek_sec, 2.49);
    const std::string start = d.config.zavoni_library_mode;
    // Seven steps visit the whole ring once; this number must follow the count of library modes
    // checked further down.
    for (int i = 0; i < 7; ++i) d.cycle_zavoni_library_mode();
    EXPECT_EQ(d.config.zavoni_library_mode, start);
    d.config.zavoni_library_mode = "setpieces";
    d.cycle_zavoni_library_mode();
    EXPECT_EQ(d.config.zavoni_library_mode, "zavoni");
    // Mode names are matched by case. "Running" is not in the list, and one step from an unlisted
    // mode gives "running".
    d.config.zavoni_library_mode = "Running";
    d.cycle_zavoni_library_mode();
    EXPECT_EQ(d.config.zavoni_library_mode, "running");

    // One row for each preset, with the expected values of all four summaries, so a change to a
    // preset or to a rule shows up here under the preset's name.
    const struct {
        std::string_view preset;
        bool variant;
        double total, seek;
        std::int32_t phase;
        double local;
        std::int32_t points, edges;
        bool running;
        std::string_view route, initials, draft, badge;
        std::int32_t outfield, page, per_page;
        bool timed_out;
        std::string_view severity, klass;
        std::int32_t last_page;
        bool more;
    } rows[] = {
        {"choreo-freekick-zavoni-menu-ok", false, 2.5, 1.25, 1, 0.38, 14, 13, true, "id:42", "C",
         "jov.menu.tactics.match-01", "url", 88, 1, 25, false, "success", "none", 2, true},
        {"bone-edit-running-v3-tactics-draft", true, 3.0, 2.99, 1, 0.83, 22, 21, true, "id:7", "DV",
         "jov.menu.tactics.league-w12", "svg", 87, 2, 100, false, "danger", "none", 2, true},
        {"sliding-probe-street-408-timeout", true, 2.0, 0.6, 0, 0.42, 15, 14, false, "name:Anadolu FC", "AF",
         "jov.menu.tactics.street-5v5", "initials", 81, 1, 20, true, "warning", "timeout-408", 1, false},
        {"setpieces-online-422-rejected", false, 3.0, 0.0, 2, 0.8, 13, 12, false, "id:99", "BU",
         "jov.menu.tactics.online-77", "url", 86, 1, 50, false, "info", "offer-rejected", 1, false},
    };
    for (const auto& row : rows) {
        const Director p = on_preset(row.preset);
        const auto ch = p.active_choreo_summary();
        EXPECT_EQ(ch.using_variant, row.variant) << row.preset;
        EXPECT_DOUBLE_EQ(ch.total_duration_sec, row.total) << row.preset;
        EXPECT_DOUBLE_EQ(ch.clamped_seek_sec, row.seek) << row.preset;
        // The phase comes from the scrub position, not from the seek time, and the two are stored
        // separately. The setpieces preset shows it: its seek is 0.0, yet it hits phase 2.
        EXPECT_EQ(ch.hit_phase_index, row.phase) << row.preset;
        EXPECT_DOUBLE_EQ(ch.hit_local_t, row.local) << row.preset;
        const auto z = p.active_zavoni_summary();
        EXPECT_EQ(z.unpacked_point_count, row.points) << row.preset;
        EXPECT_EQ(z.rig_edge_count, row.edges) << row.preset;
        EXPECT_EQ(z.running_v2_or_v3, row.running) << row.preset;
        EXPECT_EQ(z.library_mode_count, 7);
        const auto m = p.active_menu_summary();
        EXPECT_EQ(m.club_route_key, row.route) << row.preset;
        EXPECT_EQ(m.club_initials, row.initials) << row.preset;
        EXPECT_EQ(m.draft_storage_key, row.draft) << row.preset;
        EXPECT_EQ(m.badge_mode, row.badge) << row.preset;
        EXPECT_EQ(m.strongest_outfield_ovr, row.outfield) << row.preset;
        const auto api = p.active_career_api_summary();
        EXPECT_EQ(api.clamped_page, row.page) << row.preset;
        EXPECT_EQ(api.clamped_per_page, row.per_page) << row.preset;
        EXPECT_EQ(api.timed_out, row.timed_out) << row.preset;
        EXPECT_EQ(api.normalized_severity, row.severity) << row.preset;
        EXPECT_EQ(api.error_classification, row.klass) << row.preset;
        EXPECT_EQ(api.last_page, row.last_page) << row.preset;
        EXPECT_EQ(api.has_more, row.more) << row.preset;
        // The audit also passes for the timed-out and the rejected preset, so an API error alone
        // doesn't fail it.
        EXPECT_TRUE(p.run_audit().all_checks_passed) << row.preset;
    }

    Director edge;
    // Without phases the total is zero, and every derived value must come out as zero and not as
    // the NaN of 0 / 0.
    edge.config.choreo_phase_durations.clear();
    const auto empty = edge.active_choreo_summary();
    EXPECT_EQ(empty.total_duration_sec, 0.0);
    EXPECT_EQ(empty.clamped_seek_sec, 0.0);
    EXPECT_EQ(empty.hit_phase_index, 0);
    EXPECT_EQ(empty.hit_local_t, 0.0);
    // Pages start at 1 and have no upper limit here; the page size is held to 1..100, so 0 becomes
    // 1 and 101 becomes 100.
    for (const auto& [page, per_page, clamped_page, clamped_per] :
         std::initializer_list<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>>{
             {0, 0, 1, 1}, {-3, 101, 1, 100}, {4, 100, 4, 100}}) {
        Director a;
        a.config.career_api_page = page;
        a.config.career_api_per_page = per_page;
        EXPECT_EQ(a.active_career_api_summary().clamped_page, clamped_page);
        EXPECT_EQ(a.active_career_api_summary().clamped_per_page, clamped_per);
    }
    Director none;
    none.config.career_notif_total = 0;
    none.config.career_notif_loaded = 0;
    // With no notifications the last page isn't taken below the page asked for, so page 3 reports
    // 3.
    none.config.career_api_page = 3;
    EXPECT_EQ(none.active_career_api_summary().last_page, 3);
    EXPECT_FALSE(none.active_career_api_summary().has_more);
    // Whether more can be loaded depends on loaded being less than total. With -1 loaded of 0 that
    // holds, so the count isn't raised to zero first.
    none.config.career_notif_loaded = -1;
    EXPECT_TRUE(none.active_career_api_summary().has_more);
    // Without a login the totals are ignored: 1000 notifications still give one page and nothing
    // more to load.
    none.config.career_api_authenticated = false;
    none.config.career_notif_total = 1000;
    EXPECT_EQ(none.active_career_api_summary().last_page, 1);
    EXPECT_FALSE(none.active_career_api_summary().has_more);
    Director huge;
    // Rounding up by adding per_page - 1 to the total would overflow 32 bits here. The right
    // answer is 21474836.47 rounded up to 21474837.
    huge.config.career_notif_total = 2147483647;
    huge.config.career_api_per_page = 100;
    EXPECT_EQ(huge.active_career_api_summary().last_page, 21474837);
    Director ovr;
    // An outfield value of zero or less counts as not given, and the summary then reports 90.
    ovr.config.menu.best_outfield_overall = 0;
    EXPECT_EQ(ovr.active_menu_summary().strongest_outfield_ovr, 90);
    ovr.config.menu.best_outfield_overall = -4;
    EXPECT_EQ(ovr.active_menu_summary().strongest_outfield_ovr, 90);
    Director latency;
    latency.config.career_api_latency_ms = 30000;
    EXPECT_TRUE(latency.active_career_api_summary().timed_out);
    latency.config.career_api_latency_ms = 29999;
    EXPECT_FALSE(latency.active_career_api_summary().timed_out);
}

TEST(ChoreoZavoniMenuApiAudit, NotesAndDocument) {
    const auto r = Director{}.run_audit();
    EXPECT_TRUE(r.all_checks_passed);
    // The notes are compared as a whole, so their number, order and wording are all fixed. The
    // figures repeat the summaries: 14 points, 13 edges and phase 1.
    EXPECT_EQ(r.notes, (std::vector<std::string>{"Choreo: ball_place_freekick phase=1",
                                                 "Zavoni: mode=zavoni pts=14 edges=13",
                                                 "Menu: scene=standard club=id:42 badge=url",
                                                 "CareerApi: HTTP=200 err=none sev=success"}));
    const std::string text = Director{}.run_audit_json();
    // Checked on the raw text because parsing into nlohmann::json sorts the keys and drops the
    // layout, which would hide a changed first field or indent.
    EXPECT_EQ(text.substr(0, 22), "{\n  \"allChecksPassed\":");
    const nlohmann::json a = nlohmann::json::parse(text);
    EXPECT_EQ(a["format"], "QUORCZMA1");
    EXPECT_EQ(a["totalSourceLinesPorted"], 4494);
    EXPECT_EQ(a["choreo"]["hitLocalT"], 0.38);
    EXPECT_EQ(a["careerApi"]["lastPage"], 2);
    const std::string setpieces = on_preset("setpieces-online-422-rejected").run_audit_json();
    // Also needs the raw text: a parsed 0 and 0.0 compare equal, but the document must write a
    // whole double with its decimal.
    EXPECT_NE(setpieces.find("\"clampedSeekSec\": 0.0"), std::string::npos);
    Director per;
    per.config.career_api_per_page = 500;
    EXPECT_EQ(nlohmann::json::parse(per.run_audit_json())["careerApi"]["clampedPerPage"], 100);
    Director blank;
    // With both texts empty the route key is still "name:", and the audit accepts that.
    blank.config.menu.club_id.clear();
    blank.config.menu.club_name.clear();
    EXPECT_TRUE(blank.run_audit().all_checks_passed);
    Director nan;
    // The NaN reaches the local time and fails the audit, yet all four notes are still written. In
    // the document it becomes 0.0, where nlohmann would write a NaN as null.
    nan.config.choreo_scrub_normalized = kNan;
    const auto bad = nan.run_audit();
    EXPECT_FALSE(bad.all_checks_passed);
    EXPECT_EQ(bad.notes.size(), 4u);
    const std::string nan_text = nan.run_audit_json();
    EXPECT_EQ(nan_text.find("null"), std::string::npos);
    EXPECT_NE(nan_text.find("\"hitLocalT\": 0.0"), std::string::npos);
}

TEST(ChoreoZavoniMenuApiSnapshot, SizesRoundTripsAndRefusals) {
    const auto def = Director{}.serialize_binary();
    EXPECT_EQ(def.size(), 317u);
    // The first field after the nine header bytes is the length of the preset id, here 30
    // characters for "choreo-freekick-zavoni-menu-ok".
    EXPECT_EQ(u32_at(def, 9), 30u);
    for (const std::string_view id : Director::available_presets()) {
        const Director source = on_preset(id);
        const auto bytes = source.serialize_binary();
        // The target starts from a preset of its own, so for the other presets a field that the
        // reader skips would keep its old value and break the equality.
        Director target = on_preset("sliding-probe-street-408-timeout");
        ASSERT_TRUE(target.deserialize_binary(bytes.data(), bytes.size())) << id;
        EXPECT_EQ(target, source) << id;
    }
    const auto b = on_preset("bone-edit-running-v3-tactics-draft").serialize_binary();
    const Director before = on_preset("setpieces-online-422-rejected");
    // Tries every possible truncation. The reader must refuse each and leave the Director as it
    // was, so it may not store any field before the whole input has been accepted.
    for (std::size_t n = 0; n < b.size(); ++n) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(b.data(), n)) << n;
        EXPECT_EQ(d, before) << n;
    }
    Director d = before;
    auto bad = b;
    // Index 8 is the last of the nine header bytes; one wrong character there is enough for a
    // refusal.
    bad[8] = '2';
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    EXPECT_FALSE(d.deserialize_binary(nullptr, 400));
    auto extra = b;
    // Bytes after the last field are tolerated, so the size passed in is an upper limit and need
    // not match exactly.
    extra.insert(extra.end(), {5, 5, 5});
    ASSERT_TRUE(d.deserialize_binary(extra.data(), extra.size()));

    // Phase count 17 refused, 0 accepted; NaN or infinite doubles refused.
    const std::size_t count_at = 9 + 4 + 30 + 4 + 19 + 4;
    auto phases = def;
    // The count is a little-endian word holding 3, so changing its low byte alone makes it 17, one
    // above the limit of 16.
    phases[count_at] = 17;
    EXPECT_FALSE(d.deserialize_binary(phases.data(), phases.size()));
    Director none;
    none.config.choreo_phase_durations.clear();
    auto zero = none.serialize_binary();
    EXPECT_EQ(u32_at(zero, count_at), 0u);
    Director back;
    ASSERT_TRUE(back.deserialize_binary(zero.data(), zero.size()));
    EXPECT_TRUE(back.config.choreo_phase_durations.empty());
    for (const double v : {kNan, std::numeric_limits<double>::infinity()}) {
        Director inf;
        // The writer puts out non-finite values as they are and the reader is the one that refuses
        // them, both in a single field and inside the list of durations.
        inf.config.choreo_seek_sec = v;
        const auto bytes = inf.serialize_binary();
        Director keep = before;
        EXPECT_FALSE(keep.deserialize_binary(bytes.data(), bytes.size()));
        EXPECT_EQ(keep, before);
        Director nan_phase;
        nan_phase.config.choreo_phase_durations[1] = v;
        const auto phase_bytes = nan_phase.serialize_binary();
        EXPECT_FALSE(keep.deserialize_binary(phase_bytes.data(), phase_bytes.size()));
    }
    Director twenty;
    // The writer cuts the list to 16 entries, so its output stays within the reader's limit. The
    // last four phases are lost in the round trip.
    twenty.config.choreo_phase_durations.assign(20, 0.25);
    const auto cut = twenty.serialize_binary();
    ASSERT_TRUE(back.deserialize_binary(cut.data(), cut.size()));
    EXPECT_EQ(back.config.choreo_phase_durations.size(), 16u);
    // A flag byte of 2 reads as true and is written back as 1 (auto loop follows the three durations).
    auto flag = def;
    // Past the count word lie three durations of eight bytes and 24 further bytes. The check for 1
    // on the next line guards the offset before the byte is changed.
    const std::size_t auto_loop_at = count_at + 4 + 24 + 24;
    EXPECT_EQ(flag[auto_loop_at], 1);
    flag[auto_loop_at] = 2;
    ASSERT_TRUE(back.deserialize_binary(flag.data(), flag.size()));
    EXPECT_TRUE(back.config.choreo_auto_loop);
    EXPECT_EQ(back.serialize_binary(), def);
    // 256-byte texts are taken, 257 refused; a longer text is cut on a character boundary when written.
    Director long_text;
    long_text.config.choreo_key = std::string(256, 'k');
    auto ok = long_text.serialize_binary();
    ASSERT_TRUE(back.deserialize_binary(ok.data(), ok.size()));
    EXPECT_EQ(back.config.choreo_key.size(), 256u);
    auto over = ok;
    // 257 is 0x0101, so the two low bytes both become 1.
    over[9 + 4 + 30] = 1;  // the key's length word → 257
    over[9 + 4 + 30 + 1] = 1;
    // The additional character makes the text as long as its length word says. Without it the
    // later fields would be read one byte off, and the refusal might not come from the length
    // limit.
    over.insert(over.begin() + 9 + 4 + 30 + 4, 'k');
    EXPECT_FALSE(back.deserialize_binary(over.data(), over.size()));
    Director multibyte;
    // 255 letters and a two-byte "ü" make 257 bytes. A cut at 256 would split the "ü", so the
    // whole character goes and 255 bytes remain.
    multibyte.config.menu.club_name = std::string(255, 'a') + "\xC3\xBC";
    const auto mb = multibyte.serialize_binary();
    ASSERT_TRUE(back.deserialize_binary(mb.data(), mb.size()));
    EXPECT_EQ(back.config.menu.club_name, std::string(255, 'a'));
    EXPECT_EQ(def.size(), 317u);
    // 12 bytes end inside the first length word; 13 bytes end right after it, with none of the
    // announced text present.
    EXPECT_FALSE(d.deserialize_binary(def.data(), 12));
    EXPECT_FALSE(d.deserialize_binary(def.data(), 13));
}

// Returns the first entity with this name, or null. The pointer leads into the scene's own list,
// so it is good only while the scene lives and its entities aren't changed.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(ChoreoZavoniMenuApiStaging, TwelveCubesFollowTheSummaries) {
    Scene scene;
    const std::uint64_t other = scene.spawn("o", Transform64{});
    // A foreign entity whose tag must not count as the lab's own; staging has to leave it in
    // place.
    scene.get(other)->tag = "jovchoreozavonimenuapi3d";
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // The second run must replace the first set. If it only added, 24 entities would carry the tag
    // below.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 12u);
    EXPECT_NE(scene.get(other), nullptr);
    // The height follows the default rig's 13 edges: 0.7 + 0.08 * 13 = 1.74.
    EXPECT_DOUBLE_EQ(named(scene, "CzmaZavoniEdgeTower")->transform.position.y, 0.7 + 0.08 * 13);
    EXPECT_EQ(named(scene, "CzmaClubBadgeMonolith")->material.emissive, (Rgb{0.364f, 1.148f, 1.372f}));
    // 0.02 for each point of the outfield overall: 88 * 0.02 = 1.76.
    EXPECT_FLOAT_EQ(named(scene, "CzmaOutfieldStarPillar")->transform.scale.y, 1.76f);
    EXPECT_FLOAT_EQ(named(scene, "CzmaNotifPaginatorRack")->transform.scale.y, 1.2f);
    EXPECT_EQ(named(scene, "CzmaCareerApiGateway")->material.base_color, (Rgba{0.18f, 0.94f, 0.56f, 1.0f}));

    Director zero;
    // Three packed values are one point, and one point has no edge, so the tower sits at its base
    // height of 0.7.
    zero.config.zavoni_packed_point_values = 3;
    zero.config.menu.best_outfield_overall = 0;
    // Both overalls are set to zero, because a zero outfield value alone makes the summary report
    // 90 and the pillar would not be flat.
    zero.config.menu.best_overall = 0;
    Scene z;
    apply_staging_plan(z, zero.staging_plan());
    EXPECT_DOUBLE_EQ(named(z, "CzmaZavoniEdgeTower")->transform.position.y, 0.7);
    EXPECT_FLOAT_EQ(named(z, "CzmaZavoniEdgeTower")->transform.scale.y, 0.8f);
    EXPECT_FLOAT_EQ(named(z, "CzmaOutfieldStarPillar")->transform.scale.y, 0.0f);
    Scene t;
    apply_staging_plan(t, on_preset("sliding-probe-street-408-timeout").staging_plan());
    // The gateway's colour follows the state of the API: green for the default success, orange for
    // this timeout and red for the rejected offer below.
    EXPECT_EQ(named(t, "CzmaCareerApiGateway")->material.base_color, (Rgba{0.98f, 0.52f, 0.18f, 1.0f}));
    EXPECT_EQ(named(t, "CzmaClubBadgeMonolith")->material.base_color, (Rgba{0.96f, 0.78f, 0.24f, 1.0f}));
    EXPECT_EQ(named(t, "CzmaZavoniJobBeacon")->material.roughness, 0.25f);
    Scene s;
    apply_staging_plan(s, on_preset("setpieces-online-422-rejected").staging_plan());
    EXPECT_EQ(named(s, "CzmaCareerApiGateway")->material.base_color, (Rgba{0.96f, 0.22f, 0.24f, 1.0f}));
    EXPECT_EQ(named(s, "CzmaApiAuthShield")->material.base_color, (Rgba{0.46f, 0.22f, 0.24f, 1.0f}));
}

}  // namespace
}  // namespace quor::jov::czma_test
