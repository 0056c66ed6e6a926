/*
 * Builds ready-made dead-ball situations and starting elevens, and derives the numbers that go
 * with them. A set piece comes from a row of figures, turned towards the other goal by a sign for
 * the away side. A line-up takes a club's players in list order and lays them on the formation's
 * slots by index, so a player's role has no say in the position. Unknown words and out-of-range
 * shirts and ratings are replaced while the record is built; the mean and the fingerprint read the
 * starters as they stand.
 */
#include "jov/workspace/set_piece_lineup_snapshots.h"

#include <cmath>

#include "jov/lab/lab_squads.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/text_cut.h"
#include "jov/workspace/match_tuning_snapshots.h"

namespace quor::jov {

// Reads the same kKinds list as the document row, so a kind added there is accepted in both
// places. It also needs a branch in preset_for_kind, or it gets the free kick's numbers.
bool SetPieceScenarioSnapshot::is_valid_kind(std::string_view kind) { return detail::is_listed(kKinds, kind); }

std::string SetPieceScenarioSnapshot::side_or_home(std::string_view side) { return side == "away" ? "away" : "home"; }

SetPieceScenarioSnapshot SetPieceScenarioSnapshot::preset_for_kind(std::string_view kind, bool home_side) {
    // Multiplying x by s aims a spot at the other goal. The corners turn y as well, so each stays
    // on the same hand of the attackers: corner_left is (52, -33.5) for home and (-52, 33.5) for
    // away. The other rows keep their y.
    const float s = home_side ? 1.0f : -1.0f;
    SetPieceScenarioSnapshot p;
    p.kind = is_valid_kind(kind) ? std::string(kind) : std::string("free_kick");
    p.attacking_side = home_side ? "home" : "away";
    struct Row {
        std::uint32_t taker;
        float x, y;
        std::uint32_t wall;
        float power, curve;
    };
    // The free kick's row stands unless a branch below replaces it. For the home side it equals
    // the record's default values, so change both together.
    Row r{10, 31.0f * s, 4.5f, 4, 78.0f, 35.0f};
    if (p.kind == "penalty") r = {9, 41.5f * s, 0.0f, 0, 82.0f, 15.0f};
    else if (p.kind == "corner_left") r = {7, 52.0f * s, -33.5f * s, 0, 74.0f, 55.0f};
    else if (p.kind == "corner_right") r = {11, 52.0f * s, 33.5f * s, 0, 74.0f, -55.0f};
    else if (p.kind == "throw_in") r = {2, 22.0f * s, 34.0f, 0, 60.0f, 0.0f};
    else if (p.kind == "goal_kick") r = {1, -47.0f * s, 4.0f, 0, 86.0f, 0.0f};
    p.taker_shirt_number = r.taker;
    p.ball_spot_x_m = r.x;
    p.ball_spot_y_m = r.y;
    p.wall_count = r.wall;
    p.target_power_pct = r.power;
    p.target_curve_pct = r.curve;
    return p;
}

float SetPieceScenarioSnapshot::compute_shot_distance_m() const {
    const float goal_x = attacking_side == "away" ? -52.5f : 52.5f;
    // From the default spot (31, 4.5) the home side has 21.5 m to the goal line, which gives about
    // 21.97 m.
    return std::hypot(goal_x - ball_spot_x_m, -ball_spot_y_m);
}

bool SquadLineupSnapshot::is_valid_role(std::string_view role) {
    return role == "GK" || role == "DF" || role == "MF" || role == "FW";
}

bool SquadLineupSnapshot::is_valid_formation(std::string_view formation) { return is_known_formation(formation); }

// Each table runs from the goalkeeper through defence and midfield to attack, and each line from
// low y to high. Callers pair slot i with starter i, so reordering a table moves players. The
// tables are static, so the returned reference outlives the call.
const std::array<std::pair<float, float>, 11>& SquadLineupSnapshot::formation_slots_norm(std::string_view f) {
    using Slots = std::array<std::pair<float, float>, 11>;
    static const Slots k433{{{0.07f, 0.5f}, {0.24f, 0.15f}, {0.22f, 0.39f}, {0.22f, 0.61f}, {0.24f, 0.85f},
                             {0.47f, 0.28f}, {0.44f, 0.5f}, {0.47f, 0.72f}, {0.77f, 0.18f}, {0.83f, 0.5f},
                             {0.77f, 0.82f}}};
    static const Slots k4231{{{0.07f, 0.5f}, {0.24f, 0.15f}, {0.22f, 0.39f}, {0.22f, 0.61f}, {0.24f, 0.85f},
                              {0.42f, 0.38f}, {0.42f, 0.62f}, {0.64f, 0.18f}, {0.63f, 0.5f}, {0.64f, 0.82f},
                              {0.84f, 0.5f}}};
    static const Slots k4141{{{0.07f, 0.5f}, {0.24f, 0.15f}, {0.22f, 0.39f}, {0.22f, 0.61f}, {0.24f, 0.85f},
                              {0.4f, 0.5f}, {0.59f, 0.14f}, {0.58f, 0.38f}, {0.58f, 0.62f}, {0.59f, 0.86f},
                              {0.84f, 0.5f}}};
    static const Slots k4411{{{0.07f, 0.5f}, {0.24f, 0.16f}, {0.22f, 0.39f}, {0.22f, 0.61f}, {0.24f, 0.84f},
                              {0.49f, 0.15f}, {0.47f, 0.39f}, {0.47f, 0.61f}, {0.49f, 0.85f}, {0.68f, 0.5f},
                              {0.84f, 0.5f}}};
    static const Slots k442{{{0.07f, 0.5f}, {0.24f, 0.16f}, {0.22f, 0.39f}, {0.22f, 0.61f}, {0.24f, 0.84f},
                             {0.52f, 0.14f}, {0.5f, 0.39f}, {0.5f, 0.61f}, {0.52f, 0.86f}, {0.8f, 0.38f},
                             {0.8f, 0.62f}}};
    static const Slots k352{{{0.07f, 0.5f}, {0.23f, 0.25f}, {0.21f, 0.5f}, {0.23f, 0.75f}, {0.52f, 0.12f},
                             {0.47f, 0.34f}, {0.44f, 0.5f}, {0.47f, 0.66f}, {0.52f, 0.88f}, {0.81f, 0.38f},
                             {0.81f, 0.62f}}};
    static const Slots k343{{{0.07f, 0.5f}, {0.23f, 0.25f}, {0.21f, 0.5f}, {0.23f, 0.75f}, {0.52f, 0.14f},
                             {0.49f, 0.39f}, {0.49f, 0.61f}, {0.52f, 0.86f}, {0.78f, 0.2f}, {0.84f, 0.5f},
                             {0.78f, 0.8f}}};
    static const Slots k532{{{0.07f, 0.5f}, {0.28f, 0.12f}, {0.22f, 0.32f}, {0.2f, 0.5f}, {0.22f, 0.68f},
                             {0.28f, 0.88f}, {0.51f, 0.28f}, {0.48f, 0.5f}, {0.51f, 0.72f}, {0.8f, 0.38f},
                             {0.8f, 0.62f}}};
    if (f == "4-2-3-1") return k4231;
    if (f == "4-1-4-1") return k4141;
    if (f == "4-4-1-1") return k4411;
    if (f == "4-4-2") return k442;
    if (f == "3-5-2") return k352;
    if (f == "3-4-3") return k343;
    if (f == "5-3-2") return k532;
    return k433;
}

SquadLineupSnapshot SquadLineupSnapshot::from_club_squad(const ClubSquad& squad, std::string_view formation) {
    SquadLineupSnapshot l;
    l.team_name = squad.name.empty() ? std::string("Castelmar") : utf8_cut_copy(squad.name, 48);
    // Settled before the slots are looked up, so the stored formation and the positions agree even
    // when the text given is unknown.
    l.formation = is_valid_formation(formation) ? std::string(formation) : std::string("4-3-3");
    const auto& slots = formation_slots_norm(l.formation);
    // Stops at the shorter list: a squad of 14 loses its last three, and one of 8 gives 8
    // starters.
    for (std::size_t i = 0; i < squad.players.size() && i < slots.size(); ++i) {
        const PlayerProfile& p = squad.players[i];
        SquadStarterSlotSnapshot s;
        // Shirt 0 becomes 1 and 120 becomes 99, so two starters can end up with the same number.
        s.shirt_number = p.shirt == 0 ? 1u : (p.shirt > 99 ? 99u : p.shirt);
        s.name = p.name.empty() ? "Player " + std::to_string(i + 1) : utf8_cut_copy(p.name, 40);
        const auto role = static_cast<PlayerRole>(p.role);
        s.role = role == PlayerRole::Goalkeeper ? "GK"
                 : role == PlayerRole::Defender ? "DF"
                 : role == PlayerRole::Forward  ? "FW"
                                                : "MF";
        s.overall = p.overall < 40 ? 40u : (p.overall > 99 ? 99u : p.overall);
        s.x_norm = slots[i].first;
        s.y_norm = slots[i].second;
        l.starters.push_back(std::move(s));
    }
    return l;
}

float SquadLineupSnapshot::average_overall() const {
    if (starters.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& s : starters) sum += static_cast<float>(s.overall);
    return sum / static_cast<float>(starters.size());
}

std::uint32_t SquadLineupSnapshot::compute_fingerprint() const {
    std::vector<std::string> tokens;
    tokens.reserve(starters.size());
    // Only shirt and name enter, in list order: a new rating, role or position leaves the
    // fingerprint alone, while swapping two different starters changes the text it is taken from.
    for (const auto& s : starters) tokens.push_back(std::to_string(s.shirt_number) + ":" + s.name);
    return TacticsV3Snapshot::compute_roster_fingerprint(tokens);
}

}  // namespace quor::jov
