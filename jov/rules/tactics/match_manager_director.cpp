/*
 * Builds a fixed eighteen-man matchday squad and keeps its running match state, which
 * substitutions, cards and manager decisions change in place. The starters and bench vectors hold
 * the players by value; a substitution exchanges two slots, so cards, fatigue and roster index
 * travel with the player. Each evaluation feeds the stored decision memory back into the next one,
 * so the order of evaluations matters. The staging plan, the audit text and the captured record
 * are derived from this state without changing it.
 */
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/manager_discipline_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "jov/rules/common/audit_lines.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

struct SquadRow {
    const char* id;
    const char* position;
    std::int32_t shirt;
    std::int32_t overall;
    double fatigue;
};
// Row order carries meaning: the first kStarterCount rows start, the rest go to the bench, and the
// row index both picks the display name and becomes the roster index. Moving a row therefore
// changes its player's name and possibly his place in the eleven.
constexpr SquadRow kSquad[18] = {
    {"p01", "GK", 1, 84, 0.14},  {"p02", "RB", 2, 81, 0.36},  {"p03", "CB", 4, 83, 0.32},
    {"p04", "CB", 5, 84, 0.30},  {"p05", "LB", 3, 80, 0.38},  {"p06", "DM", 6, 83, 0.42},
    {"p07", "CM", 8, 86, 0.45},  {"p08", "CM", 10, 87, 0.44}, {"p09", "RW", 7, 85, 0.50},
    {"p10", "ST", 9, 88, 0.47},  {"p11", "LW", 11, 84, 0.49}, {"p12", "GK", 13, 77, 0.05},
    {"p13", "CB", 15, 79, 0.08}, {"p14", "FB", 16, 78, 0.08}, {"p15", "CM", 18, 81, 0.06},
    {"p16", "AM", 20, 82, 0.06}, {"p17", "WG", 17, 80, 0.07}, {"p18", "ST", 19, 83, 0.07},
};
constexpr std::size_t kStarterCount = 11;

// Linear search that returns the index of the first match, or -1, which callers must test before
// indexing.
int find_player(const std::vector<MatchdayPlayerSlot>& list, std::string_view id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].player_id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

MatchManagerDisciplineDirector::MatchManagerDisciplineDirector() { reset_match(kManagerLabClubName); }

void MatchManagerDisciplineDirector::reset_match(std::string_view club) {
    club_name = club.empty() ? std::string(kManagerLabClubName) : std::string(club);
    owner_locked_player_id.clear();
    substitutions_used = 0;
    yellows = 0;
    reds = 0;
    memory = ManagerMemoryV3{};
    last_decision = ManagerDecisionV3{};
    toasts.clear();
    // invalidate() leaves the pause flag as it was, so the next line clears it separately. The
    // token counter is not reset, so a token from the previous match cannot match a later lease.
    quiet_pause.invalidate();
    quiet_pause.paused = false;
    starters.clear();
    bench.clear();
    for (std::size_t i = 0; i < 18; ++i) {
        MatchdayPlayerSlot p;
        p.player_id = kSquad[i].id;
        p.display_name = std::string(kSampleMatchdayDisplayNames[i]);
        p.position = kSquad[i].position;
        p.shirt_number = kSquad[i].shirt;
        p.overall = kSquad[i].overall;
        p.fatigue = kSquad[i].fatigue;
        p.roster_index = static_cast<std::int32_t>(i);
        (i < kStarterCount ? starters : bench).push_back(std::move(p));
    }
}

ManagerDecisionV3 MatchManagerDisciplineDirector::evaluate_manager(const ManagerEvidenceV3& evidence,
                                                                   const ManagerPolicyV3& policy) {
    // The decision reads the memory left by the previous call, and its next_memory replaces that
    // memory for the following one. Repeating a call with equal evidence can thus give a different
    // result.
    last_decision = decide_manager_v3(evidence, memory, policy);
    memory = last_decision.next_memory;
    return last_decision;
}

// Checks run in a fixed order and the first failure sets the code; nothing is modified until all
// have passed. With three changes made, even an unknown player id gets "max_3_subs_reached". Both
// lists keep their length, 11 and 7 after a reset.
bool MatchManagerDisciplineDirector::perform_substitution(std::string_view outgoing_id, std::string_view incoming_id,
                                                          std::string* refusal) {
    const auto refuse = [&](const char* code) {
        if (refusal) *refusal = code;
        return false;
    };
    if (substitutions_used >= 3) return refuse("max_3_subs_reached");
    // The empty test matters: without it, an empty outgoing id would equal the empty lock and be
    // reported as blocked instead of as not a starter.
    if (!owner_locked_player_id.empty() && owner_locked_player_id == outgoing_id)
        return refuse("owner_substitution_blocked");
    const int out = find_player(starters, outgoing_id);
    if (out < 0) return refuse("outgoing_not_starter");
    if (starters[out].sent_off) return refuse("cannot_sub_sent_off_player");
    const int in = find_player(bench, incoming_id);
    if (in < 0) return refuse("incoming_not_on_bench");
    // A replaced player stays in the bench list, so finding him there is not enough; the
    // subbed_out flag is what bars his return.
    if (bench[in].subbed_out) return refuse("no_reentry_for_subbed_out_player");
    // The leaving player is copied out first because the next assignment overwrites his slot. The
    // newcomer takes the same index, and so the same place in pitch order.
    MatchdayPlayerSlot leaving = starters[out];
    leaving.subbed_out = true;
    starters[out] = bench[in];
    bench[in] = std::move(leaving);
    ++substitutions_used;
    if (refusal) refusal->clear();
    return true;
}

// Only starters can be booked. A first yellow makes one toast; a straight red or a later yellow
// makes a card toast followed by a dismissal toast. For example, two yellows for p10 in a new
// match leave yellows at 2 and reds at 1, with three toasts stored.
DisciplineToastPresentation MatchManagerDisciplineDirector::issue_card(std::string_view player_id,
                                                                       DisciplineCardKind kind, int /*minute*/) {
    const int i = find_player(starters, player_id);
    if (i < 0) return resolve_discipline_toast(false, kind, false, "Unknown", club_name, "home", -1);
    MatchdayPlayerSlot& p = starters[i];
    std::vector<DisciplineToastPresentation> made;
    const auto toast = [&](bool sent_off, DisciplineCardKind k, bool second) {
        made.push_back(resolve_discipline_toast(sent_off, k, second, p.display_name, club_name, "home", p.roster_index));
    };
    // The guard counts a dismissal once per player, so a further card to someone already sent off
    // adds toasts but leaves reds unchanged.
    const auto send_off = [&] {
        if (!p.sent_off) {
            p.sent_off = true;
            reds = add_sat_i32(reds, 1);
        }
    };
    if (kind == DisciplineCardKind::Yellow) {
        p.yellow_cards = add_sat_i32(p.yellow_cards, 1);
        yellows = add_sat_i32(yellows, 1);
        if (p.yellow_cards == 1) {
            toast(false, DisciplineCardKind::Yellow, false);
        } else {
            send_off();
            toast(false, DisciplineCardKind::Red, true);
            toast(true, DisciplineCardKind::Red, true);
        }
    } else {
        send_off();
        toast(false, DisciplineCardKind::Red, false);
        toast(true, DisciplineCardKind::Red, false);
    }
    for (const DisciplineToastPresentation& t : made) toasts.push_back(t);
    // Trimming removes from the front, so the oldest toasts go first. The result comes from the
    // local list, which this erase does not touch.
    if (toasts.size() > kMaxDisciplineToasts)
        toasts.erase(toasts.begin(), toasts.begin() + static_cast<std::ptrdiff_t>(toasts.size() - kMaxDisciplineToasts));
    return made.front();
}

void MatchManagerDisciplineDirector::set_starter_fatigue(std::size_t starter_index, double value) {
    if (starter_index >= starters.size()) return;
    starters[starter_index].fatigue = clamp_non_finite_low(value, 0.0, 1.0);
}

// A substitution never alters this count, since a sent-off starter cannot be swapped out and bench
// players cannot be booked.
int MatchManagerDisciplineDirector::active_on_pitch_count() const {
    return static_cast<int>(
        std::count_if(starters.begin(), starters.end(), [](const MatchdayPlayerSlot& p) { return !p.sent_off; }));
}

// Entities are picked by index in starters, not by roster index, so a substitute takes over the
// look of the slot he fills. The branches rank dismissal over yellow over fatigue: a booked player
// at 0.9 fatigue shows the yellow colour.
StagingPlan MatchManagerDisciplineDirector::staging_plan() const {
    StagingPlan plan;
    for (std::size_t i = 0; i < starters.size(); ++i) {
        const MatchdayPlayerSlot& p = starters[i];
        EntityChange& e = plan.change(nth_tagged_pick(kHomePlayerTag, i));
        if (p.sent_off) {
            // Sent-off players are spread by slot along one line so they do not overlap: slot 0
            // stands at x = -12.0 and slot 10 at x = 10.0.
            e.x = static_cast<double>(i) * 2.2 - 12.0;
            e.z = -35.8;
            e.base_color = Rgba{0.72f, 0.12f, 0.14f, 1.0f};
            e.emissive = Rgb{0.45f, 0.05f, 0.05f};
        } else if (p.yellow_cards >= 1) {
            e.base_color = Rgba{0.96f, 0.80f, 0.18f, 1.0f};
            e.emissive = Rgb{0.30f, 0.24f, 0.02f};
        } else if (p.fatigue >= 0.72) {
            e.base_color = Rgba{0.92f, 0.48f, 0.18f, 1.0f};
            e.emissive = Rgb{0.16f, 0.08f, 0.01f};
        } else {
            e.base_color = Rgba{0.14f, 0.68f, 0.38f, 1.0f};
            e.emissive = Rgb{0.0f, 0.0f, 0.0f};
        }
    }
    return plan;
}

// Reports the last stored decision and does not evaluate; before any evaluation it shows the
// default hold. The maximum of 3 is written as a literal and must match the limit in
// perform_substitution.
std::string MatchManagerDisciplineDirector::to_manager_audit_json(std::string_view scenario) const {
    AuditLineWriter w;
    w.text("format", "QUORMANAGER1")
        .text("scenario", scenario)
        .text("club", club_name)
        .text("action", manager_action_v3_id(last_decision.action))
        .text("review_class", manager_action_v3_review_class(last_decision.action))
        .number("confidence", last_decision.confidence)
        .number("delta_applied", last_decision.max_coach_delta)
        .text("reason", last_decision.reason)
        .integer("active_on_pitch", active_on_pitch_count())
        .integer("substitutions_used", substitutions_used)
        .integer("substitutions_max", 3)
        .integer("yellows", yellows)
        .integer("reds", reds)
        .boolean("paused", quiet_pause.paused);
    return w.finish();
}

DisciplineToastPresentation resolve_discipline_toast(bool sent_off, DisciplineCardKind kind, bool second_yellow,
                                                     std::string_view player, std::string_view club,
                                                     std::string_view side, int number) {
    DisciplineToastPresentation t;
    t.red = kind == DisciplineCardKind::Red || sent_off;
    t.sent_off = sent_off;
    t.second_yellow = second_yellow;
    t.title = sent_off ? "OYUN DIŞI" : (kind == DisciplineCardKind::Red ? "KIRMIZI KART" : "SARI KART");
    t.player = std::string(player);
    t.club_line = std::string(club);
    // Only the card toast carries the second-yellow suffix; the dismissal toast that follows it
    // keeps the plain club line.
    if (second_yellow && !sent_off) t.club_line += " · İKİNCİ SARI";
    t.duration_ms = sent_off ? 2200 : 3200;
    t.event_key = sent_off ? "lastSentOff" : "lastCard";
    const std::string tail = std::string(side) + ":" + std::to_string(number);
    // Dismissal payloads have no colour prefix. With side "home" and number 9, a yellow gives
    // "yellow:home:9" and a dismissal "home:9".
    t.payload = sent_off ? tail : std::string(t.red ? "red:" : "yellow:") + tail;
    return t;
}

std::string format_fl_clutch_match_clock(int deciseconds, int minutes) {
    // Tenths are cut to whole seconds before the sum: 125 deciseconds and 3 minutes give 12 + 180
    // = 192, shown as "03:12". Minutes are not wrapped into hours, so 125 minutes prints "125:00".
    const std::int64_t total =
        std::max<std::int64_t>(add_sat_i64(mul_sat_i64(minutes, 60), std::max(deciseconds, 0) / 10), 0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(total / 60), static_cast<long long>(total % 60));
    return buf;
}

// The scenario text is written to the audit as given, even when the preset falls back to the
// baseline evidence.
std::string manager_audit_document(std::string_view scenario) {
    MatchManagerDisciplineDirector director;
    director.evaluate_manager(manager_scenario_preset(scenario), ManagerPolicyV3{0.75, 30000, 0.42});
    return director.to_manager_audit_json(scenario);
}

// The lock is reduced to a flag, so the record does not hold which player was locked.
void capture_manager_discipline_record(const MatchManagerDisciplineDirector& director, ManagerDisciplineRecord& record) {
    record.last_action = std::string(manager_action_v3_id(director.last_decision.action));
    record.substitutions_used = director.substitutions_used;
    record.yellow_cards = director.yellows;
    record.red_cards = director.reds;
    record.owner_sub_locked = !director.owner_locked_player_id.empty();
}

// Only the lock is written; the director's counts and last decision stay as they are. A false flag
// clears an existing lock.
void take_manager_discipline_record(const ManagerDisciplineRecord& record, MatchManagerDisciplineDirector& director) {
    director.owner_locked_player_id = record.owner_sub_locked ? std::string(kOwnerLockedPlayerId) : std::string();
}

}  // namespace quor::jov
