/*
 * Holds a fixed card of football metrics and builds made-up match observations in the same terms,
 * on a short or a real timebase. A profile starts as two equal, ordinary sides, and a known
 * profile id then overwrites part of them. Match totals are stored apart from the sides' own
 * counts, so a profile that changes one has to see to the other. The checksum identifies the card
 * by its keys and their order.
 */
#include "jov/rules/match_physics/realism_card.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/fnv1a.h"

namespace quor::jov {
namespace {

// clang-format off
constexpr std::array<RealismMetricSpec, 32> kCard = {{
    {"pass_completion", "Pas isabeti", 0, 0, "share", 0.8218, 0.0339, 0, "", 0, 0},
    {"pass_length_mean", "Ortalama pas uzunluğu", 0, 0, "m", 20.4644, 1.043, 13.0, "", 0, 0},
    {"long_pass_share", "Uzun pas payı (>=32 m)", 0, 0, "share", 0.1534, 0.0267, 0, "", 0, 0},
    {"long_pass_completion", "Uzun pas isabeti", 0, 0, "share", 0.6446, 0.04, 0, "", 0, 0},
    {"forward_pass_share", "İleri pas payı (±45°)", 0, 0, "share", 0.3559, 0.0273, 0, "", 0, 0},
    {"backward_pass_share", "Geri pas payı", 0, 0, "share", 0.1491, 0.0094, 0, "", 0, 0},
    {"progressive_pass_share", "İlerletici pas payı", 0, 0, "share", 0.2265, 0.0303, 0, "", 0, 0},
    {"crosses_per_100_passes", "100 pasta orta", 0, 0, "per100", 3.0626, 0.5141, 0, "", 1, 0},
    {"cross_completion", "Orta isabeti", 0, 0, "share", 0.4659, 0.0435, 0, "", 1, 0},
    {"passes_per_sequence", "Atak başına pas", 0, 0, "count", 3.1199, 0.6976, 4.0, "", 1, 0},
    {"sequence_shot_share", "Şutla biten atak payı", 0, 0, "share", 0.0736, 0.0159, 0, "", 1, 0},
    {"shot_distance_mean", "Ortalama şut mesafesi", 0, 0, "m", 18.9389, 0.9103, 7.0, "", 0, 0},
    {"shots_inside_box_share", "Ceza sahası içinden şut payı", 0, 0, "share", 0.5656, 0.0467, 0, "", 0, 0},
    {"width_in_possession", "Genişlik (topla)", 1, 0, "m", 47.0, 4.0, 0, "", 2, 0},
    {"width_out_of_possession", "Genişlik (topsuz)", 1, 0, "m", 38.0, 4.0, 0, "", 2, 0},
    {"length_in_possession", "Derinlik (topla)", 1, 0, "m", 42.0, 5.0, 0, "", 2, 0},
    {"length_out_of_possession", "Derinlik (topsuz)", 1, 0, "m", 34.0, 4.0, 0, "", 2, 0},
    {"line_height_out_of_possession", "Savunma hattı yüksekliği", 1, 0, "m", 33.0, 5.0, 0, "", 2, 0},
    {"both_flanks_share", "İki kanat dolu (topla)", 1, 0, "share", 0, 0, 0, "", 2, 1},
    {"ppda", "PPDA", 2, 0, "ratio", 6.0641, 0.8068, 0, "", 1, 0},
    {"tackles_per_inplay_min", "Top oyunda dk başı müdahale", 2, 1, "per_min", 1.2595, 0.1167, 0, "", 2, 0},
    {"carrier_pressure_share", "Top süren 5m baskı payı", 2, 0, "share", 0, 0, 0, "", 2, 1},
    {"final_third_recovery_share", "Hücum 1/3 top kazanımı", 2, 0, "share", 0, 0, 0, "", 2, 1},
    {"goals_per_shot", "Gol / şut", 3, 0, "share", 0.1094, 0.0259, 0, "", 0, 0},
    {"on_target_share", "İsabetli şut payı", 3, 0, "share", 0.361, 0.0349, 0, "", 0, 0},
    {"save_pct", "Kurtarış yüzdesi", 3, 0, "share", 0.6955, 0.0487, 0, "", 0, 0},
    {"passes_per_inplay_min", "Top oyunda dk başı pas", 3, 1, "per_min", 16.5735, 0.4524, 0, "", 1, 0},
    {"goals_per_match", "Maç başına gol", 3, 2, "per_match", 2.7108, 0.4252, 0, "goals", 0, 0},
    {"shots_per_match", "Maç başına şut", 3, 2, "per_match", 23.5755, 1.736, 0, "shots", 0, 0},
    {"corners_per_match", "Maç başına korner", 3, 2, "per_match", 9.9469, 0.7933, 0, "corners", 0, 0},
    {"fouls_per_match", "Maç başına faul", 3, 2, "per_match", 26.3015, 3.2876, 0, "fouls", 0, 0},
    {"yellow_cards_per_match", "Maç başına sarı kart", 3, 2, "per_match", 3.9217, 0.7674, 0, "yellowCards", 1, 0},
}};
// clang-format on

std::int32_t round_count(double v) { return static_cast<std::int32_t>(std::round(v)); }

// Most counts are a share of the pass count, 440 on the real timebase and 54 on the short one,
// rounded to whole events. Completed passes come to 362 and 44. Rounding makes the shares coarser
// on the short timebase.
RealismSideObservation base_side(bool real) {
    const double c = real ? 440.0 : 54.0;
    RealismSideObservation s;
    s.passes = static_cast<std::int32_t>(c);
    s.passes_completed = round_count(0.822 * c);
    // Lengths are stored as sums, so the mean is the total over the count: 20.5 x 54 = 1107 m.
    s.pass_length_total_m = 20.5 * c;
    s.long_passes = round_count(0.153 * c);
    // Taken from the rounded long pass count, not from all passes, so completions cannot exceed
    // attempts: 67 gives 43, and 8 gives 5.
    s.long_passes_completed = round_count(0.645 * s.long_passes);
    s.forward_passes = round_count(0.356 * c);
    s.backward_passes = round_count(0.149 * c);
    s.progressive_passes = round_count(0.226 * c);
    // The floor of 1 keeps a smaller pass count from rounding to zero and leaving a share without
    // a denominator. It does not bite at present: 54 passes give 2 crosses.
    s.crosses = std::max(round_count(0.031 * c), 1);
    s.crosses_completed = std::max(round_count(0.466 * s.crosses), 1);
    s.extra_passes = real ? 15 : 4;
    s.shots = real ? 12 : 10;
    s.shots_inside_box = round_count(0.57 * s.shots);
    s.shot_distance_total_m = 18.9 * s.shots;
    s.goals = 1;
    s.shots_saved = 3;
    // The literals equal (passes + extra_passes) / 3.12, that is 455 / 3.12 and 58 / 3.12, and
    // round to 146 and 19 sequences. They are written out, so changing either pass figure does not
    // move them.
    s.sequences = std::max(round_count(real ? 145.83333333333331 : 18.589743589743588), 1);
    s.sequences_with_shot = std::max(round_count(0.074 * s.sequences), 1);
    // The team shape is the same on both timebases, being an average rather than a count, and
    // repeats the figures in the card's rows of the same names.
    s.width_in_possession_m = 47.0;
    s.width_out_of_possession_m = 38.0;
    s.length_in_possession_m = 42.0;
    s.length_out_of_possession_m = 34.0;
    s.line_height_m = 33.0;
    s.both_flanks_share = 0.42;
    s.ppda = 6.1;
    s.tackles = real ? 69 : 9;
    s.carrier_pressure_share = 0.38;
    s.final_third_recovery_share = 0.16;
    // These are counts, not shares: they sum to 137 here and to 100 in the arcade profile.
    s.release_dwell_bins = {24, 52, 34, 16, 8, 3};
    return s;
}

// Overwrites a side with fixed numbers that ignore the timebase. The sequences, sequences with a
// shot, extra passes, flank share, carrier pressure and final third recoveries keep their
// base_side values, so this must run on a filled side. The totals imply a mean pass of 33 m (1254
// / 38) and a mean shot of 29.5 m (708 / 24).
void apply_arcade_chaos(RealismSideObservation& s) {
    s.passes = 38;
    s.passes_completed = 20;
    s.pass_length_total_m = 1254.0;
    s.long_passes = 18;
    s.long_passes_completed = 6;
    s.forward_passes = 28;
    s.backward_passes = 1;
    s.progressive_passes = 22;
    s.crosses = 8;
    s.crosses_completed = 1;
    s.shots = 24;
    s.shots_inside_box = 4;
    s.shot_distance_total_m = 708.0;
    s.goals = 5;
    s.shots_saved = 2;
    s.width_in_possession_m = 24.0;
    s.width_out_of_possession_m = 18.0;
    s.length_in_possession_m = 65.0;
    s.length_out_of_possession_m = 58.0;
    s.line_height_m = 58.0;
    s.ppda = 1.8;
    s.tackles = 28;
    s.release_dwell_bins = {80, 12, 4, 2, 1, 1};
}

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run and
// callers own nothing.
std::span<const RealismMetricSpec> all_wyscout_v1_metrics() { return kCard; }

// An id that matches none of the branches is not an error; it returns the ordinary match.
RealismMatchObservation build_realism_profile_observation(std::string_view profile_id, bool real_timebase) {
    RealismMatchObservation o;
    o.matches = 1.0;
    o.in_play_ticks = real_timebase ? 33000 : 3600;
    o.real_timebase = real_timebase;
    o.home = base_side(real_timebase);
    // Copied before the profile is applied, so a branch that edits one side leaves the other
    // ordinary.
    o.away = o.home;
    o.goals = real_timebase ? 3 : 2;
    // Equals the two sides' shots, 12 + 12 or 10 + 10; a branch that changes a side's shots must
    // set this again.
    o.shots = real_timebase ? 24 : 20;
    o.corners = real_timebase ? 10 : 7;
    o.fouls = real_timebase ? 26 : 12;
    o.yellow_cards = real_timebase ? 4 : 2;

    if (profile_id == "long-ball-direct") {
        // Must match the pass count in base_side, since the passes field is not rewritten here.
        const double c = real_timebase ? 440.0 : 54.0;
        RealismSideObservation& h = o.home;
        h.pass_length_total_m = 27.5 * c;
        // On the real timebase this gives 132 long passes, of which 63 arrive. Only the home side
        // plays this way.
        h.long_passes = round_count(0.3 * c);
        h.long_passes_completed = round_count(0.48 * h.long_passes);
        h.forward_passes = round_count(0.54 * c);
        h.backward_passes = round_count(0.06 * c);
        // Fewer passes per attack mean more attacks from the same passes: 440 / 2.2 = 200 against
        // the usual 146, and 25 against 19 on the short timebase.
        h.sequences = std::max(round_count(c / 2.2), 1);
    } else if (profile_id == "arcade-chaos") {
        apply_arcade_chaos(o.home);
        apply_arcade_chaos(o.away);
        // The goals and shots are the sums of the two sides, 5 + 5 and 24 + 24.
        o.goals = 10;
        o.shots = 48;
        o.corners = 22;
        o.fouls = 36;
        o.yellow_cards = 11;
    } else if (profile_id == "park-the-bus") {
        // Just the away side defends deep; its shape with the ball stays ordinary, as does the
        // home side.
        RealismSideObservation& a = o.away;
        a.width_out_of_possession_m = 27.0;
        a.length_out_of_possession_m = 21.0;
        a.line_height_m = 17.0;
        a.ppda = 12.8;
        a.shots = 3;
        a.goals = 0;
        a.shots_saved = 1;
        o.goals = 1;
        // The 3 repeats the away shots set above, giving 15 on the real timebase and 13 on the
        // short one.
        o.shots = o.home.shots + 3;
    }
    return o;
}

// Only the keys are hashed, so a changed title or figure leaves the value as it is, while a
// renamed, added, removed or moved row changes it. It is worked out on the first call and kept.
std::uint32_t wyscout_v1_card_checksum() {
    static const std::uint32_t checksum = [] {
        std::uint32_t h = kFnv1aOffset;
        for (std::size_t i = 0; i < kCard.size(); ++i) {
            // The line break goes between keys, not after the last. It marks where one key ends,
            // so moving letters from one key to its neighbour still changes the hashed text.
            if (i > 0) h = fnv1a_u32_continue(h, "\n");
            h = fnv1a_u32_continue(h, kCard[i].key);
        }
        return h;
    }();
    return checksum;
}

}  // namespace quor::jov
