/*
 * Checks and expands dribbling profile ids, blends two dribbling records and fingerprints a
 * roster. A preset lookup first validates the id, then picks a row of numbers by its exact text.
 * The functions keep no state, so equal inputs give equal results.
 */
#include "jov/workspace/match_tuning_snapshots.h"

#include <cmath>

#include "jov/rules/common/group_read.h"

namespace quor::jov {

bool DribblingTuningSnapshot::is_valid_profile_id(std::string_view id) {
    // At most two digits follow the "v", so n cannot pass 99 or overflow. "v04" gives 4 and
    // passes; "v35" gives 35 and fails.
    if (id.size() < 2 || id.size() > 3 || id[0] != 'v') return false;
    int n = 0;
    for (std::size_t i = 1; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9') return false;
        n = n * 10 + (id[i] - '0');
    }
    return n >= 4 && n <= 34;
}

DribblingTuningSnapshot DribblingTuningSnapshot::preset_by_id(std::string_view id) {
    DribblingTuningSnapshot s;
    s.profile_id = is_valid_profile_id(id) ? std::string(id) : std::string("v29");
    struct Row {
        float low, run, sprint, tether, autonomy, rhythm, ballistic, knock;
    };
    // These numbers serve each valid id without a row of its own: "v12" keeps its id but gets
    // them, and so does "v04", which is not the text "v4".
    Row row{0.32f, 0.7f, 1.4f, 5.2f, 0.48f, 0.62f, 0.0f, 0.0f};
    if (s.profile_id == "v4") row = {0.43f, 0.76f, 1.34f, 5.2f, 0.48f, 0.62f, 0.0f, 0.0f};
    else if (s.profile_id == "v25") row = {0.34f, 0.8f, 1.66f, 3.6f, 0.6f, 0.9f, 0.9f, 0.48f};
    else if (s.profile_id == "v34") row = {0.31f, 0.69f, 1.39f, 5.2f, 0.48f, 0.62f, 0.0f, 0.0f};
    s.low_speed_ball_offset = row.low;
    s.run_ball_offset = row.run;
    s.sprint_ball_offset = row.sprint;
    s.tether_spring = row.tether;
    s.ball_autonomy = row.autonomy;
    s.foot_rhythm_weight = row.rhythm;
    s.ballistic_touch_model = row.ballistic;
    s.knock_chase_gain = row.knock;
    return s;
}

DribblingTuningSnapshot blend_dribbling_tuning(const DribblingTuningSnapshot& a, const DribblingTuningSnapshot& b,
                                               float t) {
    // NaN fails both comparisons of the clamp below and would reach every field. Infinity also
    // becomes 0 here, not 1.
    if (!std::isfinite(t)) t = 0.0f;
    t = t > 1.0f ? 1.0f : (t < 0.0f ? 0.0f : t);
    DribblingTuningSnapshot r;
    r.profile_id = t >= 0.5f ? b.profile_id : a.profile_id;
    // For example, 0.32 and 0.43 at t = 0.5 give about 0.375.
    const auto mix = [t](float x, float y) { return std::fmaf(y - x, t, x); };
    r.low_speed_ball_offset = mix(a.low_speed_ball_offset, b.low_speed_ball_offset);
    r.run_ball_offset = mix(a.run_ball_offset, b.run_ball_offset);
    r.sprint_ball_offset = mix(a.sprint_ball_offset, b.sprint_ball_offset);
    r.tether_spring = mix(a.tether_spring, b.tether_spring);
    r.ball_autonomy = mix(a.ball_autonomy, b.ball_autonomy);
    r.foot_rhythm_weight = mix(a.foot_rhythm_weight, b.foot_rhythm_weight);
    r.ballistic_touch_model = mix(a.ballistic_touch_model, b.ballistic_touch_model);
    r.knock_chase_gain = mix(a.knock_chase_gain, b.knock_chase_gain);
    return r;
}

std::uint32_t TacticsV3Snapshot::compute_roster_fingerprint(const std::vector<std::string>& names) {
    std::uint32_t h = 0x811C9DC5u;
    const auto fold = [&h](unsigned char byte) {
        h ^= byte;
        h *= 0x01000193u;
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator keeps "ab", "c" apart from "a", "bc".
        if (i > 0) fold('|');
        for (const char c : names[i]) fold(static_cast<unsigned char>(c));
    }
    return h;
}

bool is_known_formation(std::string_view formation) { return detail::is_listed(kKnownFormations, formation); }

}  // namespace quor::jov
