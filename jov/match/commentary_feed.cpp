/*
 * Builds paired Turkish and English ticker lines for match events and keeps the latest of them in
 * a bounded queue. The `record_` methods word the event, choose its kind and team number, and hand
 * over to `push_event`, which makes room before appending. `to_json_pretty` walks the queue from
 * oldest to newest and writes the log by hand.
 */
#include "jov/match/commentary_feed.h"

#include <cmath>
#include <cstdio>

#include "engine/core/text_util.h"
#include "jov/rules/common/audit_lines.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

std::string_view shot_side_tr(bool home) { return home ? "Ev sahibi" : "Deplasman"; }
std::string_view shot_side_en(bool home) { return home ? "Home side" : "Away side"; }

// Pads to at least two digits and never cuts, so 100 minutes stay "100".
std::string two_digits(std::int64_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string commentary_clock_text(double clock_sec) {
    // Drops the fraction, then holds the seconds to 0..INT32_MAX. Minutes do not roll over into
    // hours: 3725 gives "62:05".
    std::int64_t s = double_to_i64(clock_sec);
    if (s < 0) s = 0;
    if (s > INT32_MAX) s = INT32_MAX;
    return two_digits(s / 60) + ":" + two_digits(s % 60);
}

void JovCommentaryFeed::push_event(double clock, std::uint8_t kind, std::uint8_t team, std::string tr, std::string en) {
    // `capacity` is a public field and can be set to 0 after construction; the loop below would
    // then pop from an empty deque. It is a loop because capacity can also be lowered: 48 entries
    // at capacity 10 lose 39 before the new one goes in.
    if (capacity < 1) capacity = 1;
    while (entries.size() >= capacity) entries.pop_front();
    entries.push_back(JovCommentaryEntry{clock, kind, team, std::move(tr), std::move(en)});
}

void JovCommentaryFeed::record_kickoff(std::uint8_t arena_mode) {
    struct KickoffLine {
        const char* tr;
        const char* en;
    };
    static constexpr KickoffLine kLines[] = {
        {"Düdük çaldı! JOV 2027 3B Stadyumunda karşılaşma başladı!",
         "Kickoff! Live 11v11 action is underway in the JOV 2027 3D Arena!"},
        {"Düdük çaldı! 3G/4G halı saha kafesinde 5v5 karşılaşma başladı!",
         "Kickoff! Live 5v5 action is underway in the 3G/4G cage!"},
    };
    // Any arena value other than 1 gets the stadium line.
    const KickoffLine& line = kLines[arena_mode == 1 ? 1 : 0];
    push_event(0.0, 0, 2, line.tr, line.en);
}

void JovCommentaryFeed::record_shot(double clock, bool home, float xg) {
    // Formatted once so both languages show the same figure; 0.276 reads "0.28".
    const std::string value = quor::detail::format_c("%.2f", static_cast<double>(xg));
    std::string tr = std::string(shot_side_tr(home)) + " sert bir şut çıkardı! (xG: " + value + ")";
    std::string en = std::string(shot_side_en(home)) + " unleashes a curling strike on goal! (xG: " + value + ")";
    // Turkish letters such as "ş" take two bytes in UTF-8, so a plain byte cut could split one and
    // leave invalid text.
    push_event(clock, 2, home ? 0 : 1, utf8_cut_copy(tr, 159), utf8_cut_copy(en, 159));
}

void JovCommentaryFeed::record_goal(double clock, bool home, std::uint8_t home_score, std::uint8_t away_score) {
    // `std::to_string` widens the 8-bit scores to int, so they print as numbers and not as
    // characters.
    const std::string score = std::to_string(home_score) + " - " + std::to_string(away_score);
    std::string tr = "GOOOL!! " + std::string(shot_side_tr(home)) + " fileleri havalandırdı! Skor: " + score;
    std::string en = "GOAL!! " + std::string(shot_side_en(home)) + " buries it into the net! Score: " + score;
    push_event(clock, 3, home ? 0 : 1, utf8_cut_copy(tr, 179), utf8_cut_copy(en, 179));
}

void JovCommentaryFeed::record_formation_change(double clock, bool home, std::string_view formation_label) {
    // The label is copied into both lines, so the view only has to stay valid during this call.
    std::string tr = std::string(home ? "Ev sahibi" : "Deplasman") + " taktiği değiştirdi -> " + std::string(formation_label);
    std::string en = std::string(home ? "Home" : "Away") + " switched formation -> " + std::string(formation_label);
    push_event(clock, 4, home ? 0 : 1, std::move(tr), std::move(en));
}

std::string JovCommentaryFeed::to_json_pretty() const {
    std::string out = "{\n  \"format\": \"QUORJOVLOG1\",\n  \"events\": [\n";
    bool first = true;
    for (const auto& e : entries) {
        // The comma goes before every entry but the first, so none trails the last one.
        if (!first) out += ",\n";
        first = false;
        // Only the two texts are escaped; the clock is digits and a colon, and kind and team are
        // plain numbers.
        out += "    {\"clock\": \"" + commentary_clock_text(e.clock_sec) + "\", \"kind\": " + std::to_string(e.kind) +
               ", \"team\": " + std::to_string(e.team) + ", \"tr\": \"" + json_escape(e.tr) + "\", \"en\": \"" +
               json_escape(e.en) + "\"}";
    }
    // An empty feed skips this newline and still gives a valid, empty array.
    if (!first) out += "\n";
    out += "  ]\n}\n";
    return out;
}

}  // namespace quor::jov
