/*
 * Builds three sample squads from constant tables and scores what a ball carrier should do next.
 * Table rows become player profiles whose channels and mind later bias the scoring. For a
 * decision, the carrier's mood is first folded into his channels, then shot, passes and dribble
 * are scored on one comparable scale and the best is returned with a text showing the numbers.
 * Position arrays hold the home side at 0 to 10 and the away side at 11 to 21, with the first
 * index of each side left out as a pass receiver. The weights travel through JSON by way of one
 * field table.
 */
#include "jov/lab/lab_squads.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/text_util.h"
#include "jov/lab/lab_config_reader.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

// One sample player row: shirt, role, overall, pace, shooting, passing, defending, drive, risk,
// aggression, caps, then the (made-up) display name.
struct SamplePlayerRow {
    std::uint8_t shirt;
    PlayerRole role;
    std::uint8_t overall, pace, shooting, passing, defending;
    // Drive feeds two channels, 0 and 4, so changing it moves both the shot and the dribble score;
    // risk feeds channel 1 and aggression channel 3.
    float drive, risk, aggression;
    std::uint16_t caps;
    // A view of a string literal, which lets the tables be constexpr; the profile gets its own
    // copy.
    std::string_view name;
};

constexpr PlayerRole GK = PlayerRole::Goalkeeper;
constexpr PlayerRole DF = PlayerRole::Defender;
constexpr PlayerRole MF = PlayerRole::Midfielder;
constexpr PlayerRole FW = PlayerRole::Forward;

// Row order is line-up order and becomes the index in the squad, whatever the shirt says: shirt 22
// sits at index 2. Keep the goalkeeper in the first row.
constexpr SamplePlayerRow kCastelmarRows[11] = {
    {1, GK, 89, 50, 35, 76, 89, 0.84f, 0.45f, 0.30f, 102, "T. Varenko"},
    {2, DF, 85, 81, 64, 80, 84, 0.74f, 0.56f, 0.58f, 95, "L. Orsanne"},
    {22, DF, 87, 82, 58, 75, 88, 0.76f, 0.48f, 0.68f, 88, "M. Druvel"},
    {3, DF, 86, 85, 56, 74, 87, 0.72f, 0.46f, 0.54f, 68, "A. Keltane"},
    {23, DF, 83, 86, 62, 76, 83, 0.70f, 0.44f, 0.48f, 62, "R. Senquet"},
    {14, MF, 85, 78, 72, 82, 85, 0.76f, 0.52f, 0.50f, 58, "J. Amberlo"},
    {8, MF, 88, 89, 85, 86, 82, 0.82f, 0.66f, 0.44f, 74, "F. Valdrin"},
    {5, MF, 90, 83, 87, 86, 79, 0.88f, 0.72f, 0.52f, 65, "E. Cortasse"},
    {11, FW, 86, 89, 83, 82, 46, 0.80f, 0.70f, 0.35f, 64, "N. Pellaro"},
    {9, FW, 92, 97, 91, 82, 38, 0.90f, 0.78f, 0.42f, 86, "K. Marvane"},
    {7, FW, 91, 95, 86, 83, 35, 0.84f, 0.82f, 0.62f, 72, "D. Sorreli"},
};

constexpr SamplePlayerRow kCorvanaRows[11] = {
    {1, GK, 88, 48, 36, 85, 88, 0.85f, 0.58f, 0.28f, 98, "H. Lindqvar"},
    {23, DF, 86, 85, 62, 79, 86, 0.78f, 0.54f, 0.46f, 70, "P. Oberlin"},
    {4, DF, 86, 86, 58, 72, 87, 0.74f, 0.45f, 0.62f, 60, "V. Castren"},
    {2, DF, 82, 76, 50, 84, 83, 0.80f, 0.66f, 0.34f, 28, "S. Mirabel"},
    {3, DF, 83, 92, 60, 77, 79, 0.72f, 0.60f, 0.40f, 42, "G. Tavoni"},
    {21, MF, 87, 82, 72, 88, 78, 0.84f, 0.68f, 0.36f, 82, "I. Rennard"},
    {8, MF, 88, 80, 74, 90, 72, 0.88f, 0.76f, 0.26f, 64, "O. Delacq"},
    {20, MF, 86, 80, 82, 86, 56, 0.82f, 0.74f, 0.38f, 66, "B. Fenwarre"},
    {19, FW, 87, 90, 81, 86, 40, 0.85f, 0.84f, 0.32f, 34, "C. Ystrade"},
    {9, FW, 89, 75, 91, 80, 44, 0.90f, 0.62f, 0.36f, 148, "U. Brannock"},
    {11, FW, 87, 91, 84, 84, 54, 0.80f, 0.72f, 0.50f, 62, "Z. Quillon"},
};

// Every drive here is below 0.5, so with a neutral mood channel 4 lowers the dribble score, while
// the drives of the other two squads, 0.70 and up, raise it.
constexpr SamplePlayerRow kLowmereRows[11] = {
    {1, GK, 61, 42, 24, 52, 62, 0.46f, 0.38f, 0.42f, 18, "W. Hadley"},
    {2, DF, 59, 64, 42, 54, 60, 0.44f, 0.40f, 0.56f, 22, "G. Marsh"},
    {5, DF, 60, 58, 38, 52, 62, 0.45f, 0.36f, 0.60f, 26, "T. Crowe"},
    {6, DF, 59, 60, 36, 51, 61, 0.42f, 0.38f, 0.58f, 20, "B. Fenn"},
    {3, DF, 58, 68, 44, 53, 58, 0.44f, 0.38f, 0.52f, 16, "D. Ashby"},
    {4, MF, 61, 59, 52, 58, 62, 0.48f, 0.42f, 0.64f, 34, "R. Pell"},
    {8, MF, 59, 64, 54, 59, 55, 0.46f, 0.48f, 0.50f, 19, "S. Corley"},
    {10, MF, 60, 66, 57, 60, 48, 0.48f, 0.52f, 0.50f, 15, "J. Tamsin"},
    {7, FW, 59, 72, 56, 55, 36, 0.45f, 0.54f, 0.46f, 21, "M. Oakes"},
    {9, FW, 60, 68, 61, 52, 34, 0.48f, 0.50f, 0.52f, 24, "L. Brindle"},
    {11, FW, 58, 70, 55, 54, 38, 0.44f, 0.52f, 0.50f, 14, "K. Ferrow"},
};

// Channel order matters, because the carrier decision reads channels by index: 0 for the shot, 1
// for the through ball, 4 for the dribble. Channel 2 has no column in the row and is the same for
// every sample player.
PlayerProfile build_sample_profile(const SamplePlayerRow& row) {
    PlayerProfile p;
    p.name = std::string(row.name);
    p.shirt = row.shirt;
    p.role = static_cast<std::uint8_t>(row.role);
    p.overall = row.overall;
    p.pace = row.pace;
    p.shooting = row.shooting;
    p.passing = row.passing;
    p.defending = row.defending;
    p.channels.channels = {MindSignal{row.drive, 0.72f}, MindSignal{row.risk, 0.68f}, MindSignal{0.55f, 0.6f},
                           MindSignal{row.aggression, 0.65f}, MindSignal{row.drive, 0.6f}};
    p.mind = PlayerMindState{};
    // Resilience follows the overall rating: 89 gives 89 / 110 = 0.81. The sample ratings, 58 to
    // 92, give 0.53 to 0.84 and so stay inside both bounds.
    p.mind.resilience = clamp_non_finite_low_f(static_cast<float>(row.overall) / 110.0f, 0.35f, 0.92f);
    p.mind.experience_caps = row.caps;
    return p;
}

// The rows parameter is a reference to an array of exactly eleven, so a table of another length
// does not compile.
ClubSquad build_sample_squad(std::string_view name, std::string_view code, std::uint8_t stars, Vec3 kit, Vec3 gk_kit,
                             const SamplePlayerRow (&rows)[11]) {
    ClubSquad squad;
    squad.name = std::string(name);
    squad.short_code = std::string(code);
    squad.stars = stars;
    squad.kit_color = kit;
    squad.gk_kit_color = gk_kit;
    for (std::size_t i = 0; i < 11; ++i) squad.players[i] = build_sample_profile(rows[i]);
    return squad;
}

// One row per weight: JSON key, member, lowest and highest value read. Writer and reader both walk
// this table, so a weight added here is saved and loaded together, and one left out is neither.
constexpr lab_detail::LabNumberField<AiDecisionWeights> kAiWeightFields[] = {
    {"shot_max_dist_m", &AiDecisionWeights::shot_max_dist_m, 12.0f, 40.0f},
    {"shot_base_bias", &AiDecisionWeights::shot_base_bias, 0.1f, 1.2f},
    {"pass_progress_weight", &AiDecisionWeights::pass_progress_weight, 0.05f, 1.5f},
    {"pass_openness_weight", &AiDecisionWeights::pass_openness_weight, 0.05f, 1.5f},
    {"dribble_space_weight", &AiDecisionWeights::dribble_space_weight, 0.05f, 1.5f},
    {"through_ball_bonus", &AiDecisionWeights::through_ball_bonus, 0.0f, 0.5f},
    {"mind_influence_scale", &AiDecisionWeights::mind_influence_scale, 0.0f, 2.0f},
};

// Indexed by the AiActionKind value, so the order must follow that enum. Entry 1 is also the
// fallback label.
constexpr std::string_view kAiActionLabels[5] = {"SHOOT", "PASS", "THROUGH BALL", "DRIBBLE", "CLEAR"};

// Height is ignored, so a raised ball or player does not count as farther away.
float ground_distance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The mood shift of one channel: scale x cap x min(w, 1) x (2 min(L, 1) - 1), a negative level counting -1.
float channel_shift(MindSignal ch, float scaled_cap) {
    // The negated comparisons also turn a NaN weight or cap into no shift. Example: level 0.9,
    // weight 0.72 and cap 0.2 give 0.2 x 0.72 x 0.8 = 0.115, while level 0.5 gives nothing. Levels
    // from compile_effective_channels lie in 0..1, so there the shift never exceeds the cap in
    // either direction.
    if (!(ch.weight > 0.0001f) || !(scaled_cap > 0.0f)) return 0.0f;
    const float level = ch.level < 0.0f ? -1.0f : std::min(ch.level, 1.0f);
    return scaled_cap * std::min(ch.weight, 1.0f) * (2.0f * level - 1.0f);
}

std::string fixed_c(const char* fmt, float value) { return quor::detail::format_c(fmt, static_cast<double>(value)); }

}  // namespace

// Weight 0 silences a channel in channel_shift until the player's mind raises it to a floor in
// compile_effective_channels.
PlayerMindChannels PlayerProfile::default_channels() {
    PlayerMindChannels c;
    for (auto& ch : c.channels) ch = MindSignal{0.5f, 0.0f};
    return c;
}

std::string squad_player_label(std::string_view short_code, std::uint8_t shirt) {
    return std::string(short_code) + " #" + std::to_string(shirt);
}

std::string squad_player_display_name(std::string_view short_code, const PlayerProfile& player) {
    const std::string label = squad_player_label(short_code, player.shirt);
    std::string_view rest = player.name;
    // A label of the club at the front ("KRT #9", whatever the number), as often as it stands there, each time
    // followed by a space or the end.
    const std::string code_mark = std::string(short_code) + " #";
    // Each round removes at least the mark and one digit, so the loop ends. For code "KRT" and
    // shirt 9, "KRT #7 KRT #9 B. Fenn" shrinks to "B. Fenn" and the result is "KRT #9 B. Fenn".
    for (;;) {
        if (!rest.starts_with(code_mark)) break;
        std::size_t end = code_mark.size();
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
        // A mark without digits, or with digits running into other characters as in "KRT #9b", is
        // taken as part of the name and kept.
        if (end == code_mark.size() || (end < rest.size() && rest[end] != ' ')) break;
        rest.remove_prefix(end);
        while (rest.starts_with(' ')) rest.remove_prefix(1);
    }
    // When the name was nothing but labels, the label stands alone without a trailing space.
    return rest.empty() ? label : label + " " + std::string(rest);
}

// Unweighted, goalkeeper included: the first sample squad sums to 962, giving about 87.45.
float ClubSquad::average_overall() const {
    float sum = 0.0f;
    for (const auto& p : players) sum += static_cast<float>(p.overall);
    return sum / 11.0f;
}

ClubSquad ClubSquad::castelmar_5star() {
    return build_sample_squad("Castelmar", "CAS", 5, Vec3{0.96f, 0.97f, 0.99f}, Vec3{0.2f, 0.44f, 0.94f}, kCastelmarRows);
}
ClubSquad ClubSquad::fc_corvana_5star() {
    return build_sample_squad("FC Corvana", "FCC", 5, Vec3{0.1f, 0.24f, 0.68f}, Vec3{0.78f, 0.14f, 0.24f}, kCorvanaRows);
}
ClubSquad ClubSquad::lowmere_1star() {
    return build_sample_squad("Lowmere", "LOW", 1, Vec3{0.78f, 0.14f, 0.18f}, Vec3{0.96f, 0.96f, 0.96f}, kLowmereRows);
}

// Squads are built one after another until a name matches; the comparison is case-sensitive.
std::optional<ClubSquad> ClubSquad::sample_named(std::string_view name) {
    for (ClubSquad (*make)() : {&ClubSquad::castelmar_5star, &ClubSquad::fc_corvana_5star, &ClubSquad::lowmere_1star}) {
        ClubSquad squad = make();
        if (squad.name == name) return squad;
    }
    return std::nullopt;
}

std::string AiDecisionWeights::to_json_pretty() const {
    const AiDecisionWeights defaults;
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORAICFG1";
    for (const auto& row : kAiWeightFields) doc[row.key] = widened_or(this->*row.member, defaults.*row.member);
    return detail::json_dump_pretty(doc, 0.0);
}

bool AiDecisionWeights::apply_json(std::string_view text) {
    const auto doc = lab_detail::parse_tagged_object(text, "QUORAICFG1");
    if (!doc) return false;
    return lab_detail::apply_number_fields(*doc, *this, kAiWeightFields);
}

std::string_view ai_action_label(int action) {
    return action >= 0 && action < 5 ? kAiActionLabels[action] : kAiActionLabels[1];
}

// The profile must be the carrier's own, as nothing here ties it to the index. Mood enters only as
// a bounded shift on top of each score, and that shift is returned as mind_delta.
CarrierDecision evaluate_carrier_decision(int carrier, bool carrier_home, const PlayerProfile& profile,
                                          const std::array<Vec3, 22>& positions, const AiDecisionWeights& weights,
                                          const MindChannelCaps& caps) {
    CarrierDecision out;
    out.carrier = carrier;
    // Only the array lookup uses the clamped index; the result keeps the carrier number as passed
    // in.
    const int index = std::clamp(carrier, 0, 21);
    const Vec3 p = positions[static_cast<std::size_t>(index)];
    // The home side attacks towards +x, so this is the x of the goal being attacked.
    const float gx = carrier_home ? 52.5f : -52.5f;
    const float goal_dist = ground_distance(p, Vec3{gx, 0.0f, 0.0f});
    // Clamped again here because weights can be set directly, without passing through the JSON
    // limits.
    const float scale = clamp_non_finite_low_f(weights.mind_influence_scale, 0.0f, 2.0f);
    const PlayerMindChannels ch = profile.mind.compile_effective_channels(profile.channels);
    const int opp_first = carrier_home ? 11 : 0;

    // Shot.
    float shot_base = 0.0f;
    // Out of range, or for a goalkeeper, the base stays 0 and only the mood shift is left. Passing
    // the distance test also means the divisor is above zero. With default weights, 14 m and
    // shooting 85 give 0.52 + 0.275 + 0.08 = 0.875.
    if (goal_dist < weights.shot_max_dist_m && profile.role != static_cast<std::uint8_t>(PlayerRole::Goalkeeper))
        shot_base = weights.shot_base_bias + 0.55f * (1.0f - goal_dist / weights.shot_max_dist_m) +
                    0.4f * (static_cast<float>(profile.shooting) / 100.0f - 0.65f);
    const float shot_delta = channel_shift(ch.channels[0], scale * caps.caps[0]);
    const float shot_utility = shot_base + shot_delta;

    // Passes.
    int best_pass = -1;
    // Stays at -1 when no mate is in range, which lets the shot win that comparison and appears in
    // its text as PASS(-1.00).
    float best_pass_utility = -1.0f;
    float best_pass_delta = 0.0f;
    bool best_is_through = false;
    // Starts one past the side's first index, so home receivers are 1 to 10 and away receivers 12
    // to 21.
    const int mate_first = carrier_home ? 1 : 12;
    for (int m = mate_first; m < mate_first + 10; ++m) {
        if (m == index) continue;
        const Vec3 mate = positions[static_cast<std::size_t>(m)];
        const float d = ground_distance(p, mate);
        // Written as a negation so that a NaN distance is skipped as well.
        if (!(d >= 6.0f && d <= 44.0f)) continue;
        float open = 40.0f;
        for (int o = opp_first; o < opp_first + 11; ++o)
            open = std::min(open, ground_distance(mate, positions[static_cast<std::size_t>(o)]));
        const float forward = carrier_home ? mate.x - p.x : p.x - mate.x;
        // Progress runs from 0 at 10 m backwards to 1 at 26 m forwards. The through-ball limit of
        // 0.68 therefore needs about 14.5 m of forward gain, besides a pass longer than 16 m.
        const float progress = clamp_non_finite_low_f((forward + 10.0f) / 36.0f, 0.0f, 1.0f);
        const float space = clamp_non_finite_low_f(open / 12.0f, 0.0f, 1.0f);
        const bool through = d > 16.0f && progress > 0.68f;
        // Default weights, a mate 20 m straight ahead with 6 m of space, and passing 85: 0.14 +
        // 0.19 + 0.375 + 0.05 = 0.755 before mood.
        float utility = (through ? weights.through_ball_bonus : 0.0f) + space * weights.pass_openness_weight +
                        weights.pass_progress_weight * progress +
                        0.25f * (static_cast<float>(profile.passing) / 100.0f - 0.65f);
        float delta = 0.0f;
        // Only through balls feel the mood; an ordinary pass reports a shift of 0.
        if (through) {
            delta = channel_shift(ch.channels[1], scale * caps.caps[1]);
            utility += delta;
        }
        // Strictly greater, so on a tie the mate with the lower index stays chosen.
        if (utility > best_pass_utility) {
            best_pass_utility = utility;
            best_pass = m;
            best_pass_delta = delta;
            best_is_through = through;
        }
    }

    // Dribble.
    float space = 30.0f;
    // Only opponents from 1 m behind to 14 m ahead along x count, at any width. With none nearer,
    // space stays 30, though anything from 12 m up already earns full credit.
    for (int o = opp_first; o < opp_first + 11; ++o) {
        const Vec3 opp = positions[static_cast<std::size_t>(o)];
        const float ahead = carrier_home ? opp.x - p.x : p.x - opp.x;
        if (ahead > -1.0f && ahead < 14.0f) space = std::min(space, ground_distance(p, opp));
    }
    // The dribble gets half of its channel's cap.
    const float dribble_delta = channel_shift(ch.channels[4], scale * caps.caps[4] * 0.5f);
    const float dribble_utility = 0.28f * static_cast<float>(profile.pace) / 100.0f +
                                  weights.dribble_space_weight * clamp_non_finite_low_f(space / 12.0f, 0.0f, 1.0f) + dribble_delta;

    const std::string shirt = std::to_string(profile.shirt);
    std::string text;
    // Ties go to the shot first, then to the pass. A shot must also exceed 0.25: with shot 0.24,
    // pass 0.10 and dribble 0.20 the carrier dribbles, although the shot scored highest.
    if (shot_utility >= best_pass_utility && shot_utility > 0.25f && shot_utility >= dribble_utility) {
        out.action = static_cast<std::uint8_t>(AiActionKind::Shoot);
        out.aim = Vec3{gx, 1.25f, 0.0f};
        out.utility = shot_utility;
        out.mind_delta = shot_delta;
        text = "#" + shirt + " " + profile.name + " -> SHOOT (u=" + fixed_c("%.2f", shot_utility) +
               ", mind=" + fixed_c("%+.2f", shot_delta) + ", d=" + fixed_c("%.1f", goal_dist) + "m) > PASS(" +
               fixed_c("%.2f", best_pass_utility) + ")";
    } else if (best_pass >= 0 && best_pass_utility >= dribble_utility) {
        out.action = static_cast<std::uint8_t>(best_is_through ? AiActionKind::ThroughBall : AiActionKind::Pass);
        out.target = best_pass;
        // The aim is the mate's present position, with no lead added, for through balls too.
        out.aim = positions[static_cast<std::size_t>(best_pass)];
        out.utility = best_pass_utility;
        out.mind_delta = best_pass_delta;
        // The receiver is shown by line-up slot, index 12 as #2, since only the carrier's profile
        // is available; the carrier is shown by shirt.
        text = "#" + shirt + " " + profile.name + " -> " + (best_is_through ? "THROUGH BALL" : "PASS") + " #" +
               std::to_string(best_pass % 11 + 1) + " (u=" + fixed_c("%.2f", best_pass_utility) +
               ", mind=" + fixed_c("%+.2f", best_pass_delta) + ") > DRIB(" + fixed_c("%.2f", dribble_utility) + ")";
    } else {
        out.action = static_cast<std::uint8_t>(AiActionKind::Dribble);
        // Eight metres forward, held short of the goal line: a home carrier at x = 45 aims at 49,
        // not 53.
        out.aim = Vec3{clamp_non_finite_low_f(p.x + (carrier_home ? 8.0f : -8.0f), -49.0f, 49.0f), 0.22f, p.z};
        out.utility = dribble_utility;
        out.mind_delta = dribble_delta;
        text = "#" + shirt + " " + profile.name + " -> DRIBBLE (space=" + fixed_c("%.1f", space) +
               "m, u=" + fixed_c("%.2f", dribble_utility) + ", mind=" + fixed_c("%+.2f", dribble_delta) + ")";
    }
    // The player's name has no length limit, so the cut comes after the whole text is assembled.
    out.explanation = utf8_cut_copy(text, 195);
    return out;
}

}  // namespace quor::jov
