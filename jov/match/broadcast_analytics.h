// Broadcast numbers of a match: a venue-aware expected-goals model with xG on target, team shot totals,
// a 3.5..10 player rating with the match MVP, and a tracker of stoppages suited to a replay.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// How a shot ended.
enum class ShotOutcome : std::uint8_t { Goal = 0, Saved = 1, Woodwork = 2, Blocked = 3, OffTarget = 4 };

/// "goal", "saved", "woodwork", "blocked", "offtarget" (any value above 3).
std::string_view shot_outcome_id(std::uint8_t outcome);

/// Pitch sizes in metres (52.5, 34, 3.66 for the stadium; 22, 12, 2.5 for the small pitch).
struct PitchDimensionsSpec {
    float half_length = 52.5f;
    float half_width = 34.0f;
    float goal_half_width = 3.66f;
};

/// The xG model's answer.
struct VenueShotXg {
    float xg = 0.0f;
    float xgot = 0.0f;
    bool in_box = false;
    bool big_chance = false;
    float distance_m = 0.0f;  ///< to the centre of the attacked goal
};

/// One recorded shot.
struct ShotEventRecord {
    std::int32_t id = 0;
    std::int32_t team = 0;  ///< 0 home, 1 away
    std::int32_t minute = 1;
    std::uint32_t shirt = 1;
    std::string shooter;
    float x = 40.0f;
    float z = 0.0f;
    float height_m = 0.25f;
    bool in_box = true;
    bool big_chance = false;
    float xg = 0.15f;
    float xgot = 0.0f;
    std::uint8_t outcome = 1;  ///< ShotOutcome value
};

/// What a player's rating is computed from.
struct PlayerMatchRatingInput {
    std::int32_t team_goals = 0;
    std::int32_t team_conceded = 0;
    std::string position;
    std::int32_t minutes = 90;
    std::int32_t goals = 0;
    std::int32_t assists = 0;
    std::int32_t shots = 0;
    std::int32_t shots_on_target = 0;
    std::int32_t saves = 0;
    std::int32_t cautions = 0;
    bool sent_off = false;
};

/// One player in the ratings table.
struct RatedPlayerLine {
    std::int32_t team = 0;
    std::uint32_t shirt = 0;
    std::string name;
    std::string position;
    PlayerMatchRatingInput input;
    double rating = 6.1;
};

/// One side's totals.
struct BroadcastTeamTotals {
    float xg = 0.0f;
    float xgot = 0.0f;
    float xgot_faced = 0.0f;
    std::int32_t goals = 0, shots = 0, shots_on_target = 0, shots_off_target = 0, blocked = 0, woodwork = 0;
    std::int32_t shots_in_box = 0, shots_out_box = 0, big_chances = 0, saves = 0;
    std::int32_t passes_attempted = 0, passes_completed = 0;
    std::array<std::int32_t, 5> misc_counts{};
    float possession_pct = 50.0f;
};

/// Shots, totals and rated players of one match; starts with the sample derby loaded.
struct BroadcastAnalyticsEngine {
    BroadcastTeamTotals home;
    BroadcastTeamTotals away;
    std::vector<ShotEventRecord> shots;
    std::vector<RatedPlayerLine> lines;  ///< best first
    std::int32_t next_shot_id = 1;

    /// Clears, then loads the sample derby.
    BroadcastAnalyticsEngine();
    /// Empty totals (possession 50), no shots, no lines.
    void clear();
    /// Records a shot for team 1 (away) or any other value (home) and credits the shooter's line.
    ShotEventRecord record_shot(std::int32_t team, std::int32_t minute, std::uint32_t shirt, std::string_view shooter,
                                float x, float y, float z, std::uint8_t outcome, const PitchDimensionsSpec& pitch);
    /// Refreshes every line's team goals, rates and sorts them best first.
    void recompute_ratings();
    /// The best-rated line; none without lines.
    std::optional<RatedPlayerLine> match_mvp() const;
    /// The sample derby: six rated players and five shots, a 2-1 home win.
    void reset_sample_derby();
};

/// The sample derby's player of the team (0 home, 1 away) wearing the shirt; empty when there is none.
std::string_view sample_derby_player_name(std::int32_t team, std::uint32_t shirt);

/// The venue-aware xG model for team 0 (attacks +x) or any other team (attacks -x).
VenueShotXg evaluate_shot_xg_venue_aware(std::int32_t team, float x, float y, float z, std::uint8_t outcome,
                                         const PitchDimensionsSpec& pitch);
/// A player's 3.5..10 rating, one decimal.
double evaluate_player_match_rating(const PlayerMatchRatingInput& input);

/// Play state the stoppage check reads (the first two values are carried, not read).
struct PositionStoppageInput {
    std::int32_t reserved_a = 0;
    std::int32_t reserved_b = 0;
    std::int32_t now_ms = 0;
    std::int32_t game_mode = 0;  ///< 0 open play .. 6 penalty
    std::int32_t set_piece_team = 0;
    std::int32_t sides_swapped = 0;
    float restart_x = 0.0f;
    float restart_z = 0.0f;
};

/// Tells when play is at a stoppage suited to a replay.
struct PositionShotTracker {
    std::int32_t last_shot_total = -1;
    std::int32_t last_shot_ms = -1000000;

    void reset();
    /// Notes the combined shot count; a rise after the first observation stamps the time.
    void observe(std::int32_t home_shots, std::int32_t away_shots, std::int32_t now_ms);
    /// Corner, penalty, within 1.1 s of a shot, or an attacking free kick within 32 m of goal.
    bool is_position_stoppage(const PositionStoppageInput& input) const;
};

}  // namespace quor::jov
