// Quests of counted objectives, the player's quest log and its QUORQUEST1 document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// The game event an objective counts.
enum class QuestObjectiveKind : std::uint8_t {
    ReachLocation = 0,
    DestroyObject = 1,
    CollectPickup = 2,
    TalkToNpc = 3,
    ScoreGoal = 4,
    ReachSpeed = 5,
};

/// One objective; done when progress reaches target.
struct QuestObjective {
    std::string id;
    std::string label_en;
    std::string label_tr;
    QuestObjectiveKind kind = QuestObjectiveKind::ReachLocation;
    std::uint32_t target = 1;
    std::uint32_t progress = 0;
    DVec3 waypoint;
    bool has_waypoint = false;

    /// True when progress is at least target.
    bool done() const { return progress >= target; }
    friend bool operator==(const QuestObjective&, const QuestObjective&) = default;
};

/// One quest with its progress.
struct QuestDef {
    std::string id;
    std::string title_en;
    std::string title_tr;
    std::uint32_t reward_score = 500;
    std::string reward_item_id = "nitro_cell";
    std::vector<QuestObjective> objectives;
    bool completed = false;

    /// The city heist (reward 750 and "syndicate_chip").
    static QuestDef quorcity_syndicate_heist();
    /// The football matchday challenge (reward 1000 and "golden_trophy").
    static QuestDef jov_matchday_challenge();

    friend bool operator==(const QuestDef&, const QuestDef&) = default;
};

/// Reward of a quest that just completed.
struct QuestRewardEvent {
    std::string quest_id;
    std::string title_en;
    std::string title_tr;
    std::uint32_t reward_score = 0;
    std::string reward_item_id;
    friend bool operator==(const QuestRewardEvent&, const QuestRewardEvent&) = default;
};

/// The player's started quests in start order.
class QuestLog {
public:
    std::vector<QuestDef> quests;

    /// Appends the quest; false for an empty id or an id already in the log.
    bool start_quest(QuestDef quest);
    /// Advances matching open objectives; returns the quests completed by this call (none for amount 0).
    std::vector<QuestRewardEvent> notify_event(QuestObjectiveKind kind, std::uint32_t amount);
    /// Completes ReachLocation objectives whose waypoint lies within the radius (at least 1).
    std::vector<QuestRewardEvent> check_player_location(const DVec3& player_pos, float radius);
    /// The first quest not completed, or null.
    const QuestDef* active_quest() const;
    /// Number of completed quests.
    std::size_t completed_count() const;
    /// The QUORQUEST1 document text; never fails.
    std::string to_json_pretty() const;
    /// Replaces the whole list from QUORQUEST1; false (log unchanged) for a bad document.
    bool apply_json(std::string_view text);
};

}  // namespace quor
