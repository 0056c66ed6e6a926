/*
 * Puts match state and referee events into English or Turkish words, and gathers the events of
 * successive states into one bounded log. The label functions index fixed tables by the number of
 * the enum value and fall back to an "unknown" text, so a number out of range still yields
 * something to show. jov_event_text builds its line from those labels and the player and side
 * texts. JovMatchEventLog is the one part with state: ingest compares event serials with the last
 * one taken to skip repeats and count gaps.
 */
#include "jov/live/live_texts.h"

#include <array>
#include <cmath>

#include "jov/rules/common/saturating.h"

namespace quor::jov {
namespace {

struct LabelPair {
    std::string_view en;
    std::string_view tr;
};

// The row number is the enum's number, so a table has to keep its enum's order, and inserting a
// row in the middle shifts every label after it. The returned view points at a string literal and
// stays valid although `unknown` is passed by value.
template <std::size_t N>
std::string_view pick(const std::array<LabelPair, N>& table, std::uint8_t value, LabelPair unknown, bool turkish) {
    const LabelPair& row = value < N ? table[value] : unknown;
    return turkish ? row.tr : row.en;
}

constexpr std::array<LabelPair, 15> kActionLabels{{
    {"none", "bekleme"}, {"movement", "hareket"}, {"ball control", "top sürme"}, {"trap", "top kontrolü"},
    {"short pass", "kısa pas"}, {"long pass", "uzun pas"}, {"high pass", "havadan pas"},
    {"header", "kafa vuruşu"}, {"shot", "şut"}, {"deflect", "kurtarış"}, {"catch", "topu tutma"},
    {"interfere", "müdahale"}, {"trip / fall", "sendeleme / düşme"}, {"sliding tackle", "kayarak müdahale"},
    {"special", "özel hareket"},
}};
constexpr std::array<LabelPair, 7> kGameModeLabels{{
    {"Open play", "Oyun sürüyor"}, {"Kick-off", "Santra"}, {"Goal kick", "Kale vuruşu"},
    {"Free kick", "Serbest vuruş"}, {"Corner", "Korner"}, {"Throw-in", "Taç"}, {"Penalty", "Penaltı"},
}};
constexpr std::array<LabelPair, 5> kPhaseLabels{{
    {"Pre-match", "Maç öncesi"}, {"First half", "İlk yarı"}, {"Half-time", "Devre arası"},
    {"Second half", "İkinci yarı"}, {"Full time", "Maç sonu"},
}};
constexpr std::array<LabelPair, 5> kCardLabels{{
    {"No card", "Kart yok"}, {"Yellow card", "Sarı kart"},
    {"Second yellow card (red)", "İkinci sarı kart (kırmızı)"}, {"Red card", "Kırmızı kart"},
    {"Red card (was on a yellow)", "Kırmızı kart (sarısı vardı)"},
}};
constexpr std::array<LabelPair, 8> kTeamStatLabels{{
    {"Fouls", "Faul"}, {"Offsides", "Ofsayt"}, {"Yellow cards", "Sarı kart"}, {"Red cards", "Kırmızı kart"},
    {"Corners", "Korner"}, {"Free kicks", "Serbest vuruş"}, {"Penalties", "Penaltı"}, {"Throw-ins", "Taç"},
}};
constexpr LabelPair kUnknownLower{"unknown", "bilinmiyor"};
constexpr LabelPair kUnknownCapital{"Unknown", "Bilinmiyor"};

constexpr std::string_view kDash = "\xE2\x80\x94";   // U+2014
constexpr std::string_view kArrow = "\xE2\x86\x92";  // U+2192
constexpr std::string_view kDot = "\xC2\xB7";        // U+00B7

// A player number outside the slots means that the event names no player; the event texts then
// leave the player out or name the side.
bool is_slot(std::uint8_t v) { return v < kJovSlots; }

// Any team number other than 0 or 1 is written as a dash.
std::string side_text(std::uint8_t team, bool turkish) {
    if (team == 0) return turkish ? "Ev sahibi" : "Home";
    if (team == 1) return turkish ? "Deplasman" : "Away";
    return std::string(kDash);
}

std::string subject_text(const JovMatchEvent& e, bool turkish) {
    return is_slot(e.player) ? jov_player_label(e.player, turkish) : side_text(e.team, turkish);
}

}  // namespace

std::string_view jov_action_label(JovAction a, bool tr) {
    return pick(kActionLabels, static_cast<std::uint8_t>(a), kUnknownLower, tr);
}
std::string_view jov_game_mode_label(JovGameMode m, bool tr) {
    return pick(kGameModeLabels, static_cast<std::uint8_t>(m), kUnknownCapital, tr);
}
std::string_view jov_phase_label(JovMatchPhase p, bool tr) {
    return pick(kPhaseLabels, static_cast<std::uint8_t>(p), kUnknownCapital, tr);
}
std::string_view jov_card_label(JovCard c, bool tr) {
    return pick(kCardLabels, static_cast<std::uint8_t>(c), kUnknownCapital, tr);
}
std::string_view jov_team_stat_label(JovTeamStat s, bool tr) {
    return pick(kTeamStatLabels, static_cast<std::uint8_t>(s), kUnknownCapital, tr);
}

std::string jov_player_label(int slot, bool tr) {
    if (slot < 0 || slot >= static_cast<int>(kJovSlots)) return tr ? "bilinmeyen oyuncu" : "unknown player";
    const bool home = slot < static_cast<int>(kJovSlotsPerSide);
    // Slots run through the home side first and shirt numbers restart for the away side: slot 10
    // is "Home #11", slot 11 is "Away #1" and slot 21 is "Away #11".
    return std::string(home ? (tr ? "Ev sahibi" : "Home") : (tr ? "Deplasman" : "Away")) + " #" +
           std::to_string(slot % 11 + 1);
}

std::string jov_minute_text(std::uint8_t minute, std::uint8_t added) {
    std::string text = std::to_string(minute == 0 ? 1 : minute);
    if (added != 0) text += "+" + std::to_string(added);
    return text + "'";
}

std::string jov_clock_text(const JovMatchState& state) {
    const auto phase = static_cast<JovMatchPhase>(state.phase);
    // Picks the minute beyond which time is written as added time. Any phase other than the second
    // half or full time, an unknown number included, uses 45.
    const int cap = phase == JovMatchPhase::SecondHalf || phase == JovMatchPhase::FullTime ? 90 : 45;
    int m = 1;
    // NaN and infinity have to be kept away from the conversion to int, which is undefined for
    // them; they and a clock at or below zero show as minute 1.
    if (std::isfinite(state.clock) && state.clock > 0.0f) {
        // Football counts the minute being played, hence the rounding up: 61 seconds is 2' and
        // 2700 seconds is still 45'.
        const double raw = std::ceil(static_cast<double>(state.clock) / 60.0);
        // The upper limit of 250 keeps both the minute and the added part, at most 250 - 45 = 205,
        // within the eight bits they are cast to.
        m = static_cast<int>(std::clamp(raw, 1.0, 250.0));
    }
    // In the first half 2701 seconds gives m = 46 and reads "45+1'"; in the second half the same
    // clock reads "46'".
    if (m > cap) return jov_minute_text(static_cast<std::uint8_t>(cap), static_cast<std::uint8_t>(m - cap));
    return jov_minute_text(static_cast<std::uint8_t>(m), 0);
}

// The kind, card and restart numbers are cast straight from the event's fields, so the default
// case and the tables' fallbacks must remain for values that no enumerator covers.
std::string jov_event_text(const JovMatchEvent& e, bool tr) {
    const std::string dash_sep = " " + std::string(kDash) + " ";
    switch (static_cast<JovRefereeEventKind>(e.kind)) {
        case JovRefereeEventKind::Goal: {
            std::string t = (tr ? "GOL" : "GOAL") + dash_sep + side_text(e.team, tr);
            if (is_slot(e.player)) {
                // The player's label carries the player's own side, which may differ from the team
                // in front: team 0 with own-goal player 15 reads "GOAL — Home (own goal: Away
                // #5)".
                t += e.own_goal ? (tr ? " (kendi kalesine: " : " (own goal: ") : " (";
                t += jov_player_label(e.player, tr) + ")";
            }
            return t;
        }
        case JovRefereeEventKind::Foul: {
            std::string t = (tr ? "Faul" : "Foul") + dash_sep + subject_text(e, tr);
            // With player 2, other player 17 and the penalty flag set, the line reads "Foul — Home
            // #3 → Away #7 · PENALTY".
            if (is_slot(e.other_player)) t += " " + std::string(kArrow) + " " + jov_player_label(e.other_player, tr);
            if (e.penalty) t += " " + std::string(kDot) + (tr ? " PENALTI" : " PENALTY");
            return t;
        }
        case JovRefereeEventKind::Offside:
            return (tr ? "Ofsayt" : "Offside") + dash_sep + subject_text(e, tr);
        case JovRefereeEventKind::Card:
            return std::string(jov_card_label(static_cast<JovCard>(e.card), tr)) + dash_sep + subject_text(e, tr);
        case JovRefereeEventKind::RestartAwarded: {
            std::string t = std::string(jov_game_mode_label(static_cast<JovGameMode>(e.game_mode), tr)) + dash_sep +
                            side_text(e.team, tr);
            // Just the shirt number is added, since the side has already been written.
            if (is_slot(e.player)) t += " (#" + std::to_string(e.player % 11 + 1) + ")";
            return t;
        }
        case JovRefereeEventKind::HalfTimeWhistle: return tr ? "Devre arası düdüğü" : "Half-time whistle";
        case JovRefereeEventKind::SecondHalfUnderWay: return tr ? "İkinci yarı başladı" : "Second half under way";
        case JovRefereeEventKind::FullTimeWhistle: return tr ? "Son düdük" : "Full-time whistle";
        default: return tr ? "Bilinmeyen olay" : "Unknown event";
    }
}

// With a capacity of 0, ingest would erase from an empty vector.
JovMatchEventLog::JovMatchEventLog(std::uint64_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

void JovMatchEventLog::clear() {
    events_.clear();
    last_serial_ = 0;
    lost_ = 0;
    missed_before_join_ = 0;
    primed_ = false;
}

std::uint64_t JovMatchEventLog::ingest(const JovMatchState& state) {
    // Serials that start again from a low number would otherwise all be skipped below as already
    // taken.
    if (state.latest_event_serial < last_serial_) clear();  // the sender restarted
    std::uint64_t appended = 0;
    // The count comes with the state, so it is cut to the length of the array before it drives the
    // loop.
    const std::size_t count = std::min<std::size_t>(state.event_count, kJovStateEvents);
    for (std::size_t i = 0; i < count; ++i) {
        const JovMatchEvent& e = state.events[i];
        // Skips events repeated from earlier states. Serials must rise within a state, as one that
        // follows a higher serial is dropped here, and serial 0 is never taken.
        if (e.serial <= last_serial_) continue;
        // Cannot wrap, because the serial is above last_serial_ at this point. If a new log first
        // sees serials 5, 6 and 7, the gap of 4 counts as missed before joining; a later 10 leaves
        // a gap of 2, which counts as lost.
        const std::uint32_t gap = e.serial - last_serial_ - 1;
        if (gap != 0) {
            // Saturating: a hostile serial must not wrap the counters.
            if (primed_) lost_ = add_sat_u32(lost_, gap);
            else missed_before_join_ = add_sat_u32(missed_before_join_, gap);
        }
        primed_ = true;
        last_serial_ = e.serial;
        // The oldest event makes room. Its serial stays below last_serial_, so a state that
        // repeats it does not bring it back.
        if (events_.size() >= capacity_) events_.erase(events_.begin());
        events_.push_back(e);
        ++appended;
    }
    // Joining on a state without events still fixes the starting point: a latest serial of 12
    // counts 12 as missed, and event 13 then arrives without a gap.
    if (count == 0 && !primed_) {
        missed_before_join_ = last_serial_ = state.latest_event_serial;
        primed_ = true;
    }
    return appended;
}

}  // namespace quor::jov
