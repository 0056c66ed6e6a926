/*
 * Builds two fixed quests from constant tables, advances the objectives of logged quests and turns
 * the log into JSON text and back. Game events and player positions both raise objective progress,
 * then pass through one shared completion step that marks the quest and emits its reward.
 * Completed quests stay in the log and are skipped by later updates, so a reward is emitted once
 * per completion. Loading builds a separate list and swaps it in at the end, so a rejected
 * document leaves the log as it was.
 */
#include "engine/gameplay/quests.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;
using QK = QuestObjectiveKind;

namespace {

struct ObjectiveRow {
    const char* id;
    const char* label_en;
    const char* label_tr;
    QK kind;
    DVec3 waypoint;
    bool has_waypoint;
};

// Row order becomes the objective order in the quest. The third row carries a position but
// has_waypoint is false, and check_player_location ignores such objectives.
constexpr ObjectiveRow kHeistObjectives[] = {
    {"talk_vega", "Speak with Fixer Vega (F)", "Fixer Vega ile konuş (F)", QK::TalkToNpc, {42, 1.8, 42}, true},
    {"smash_crate", "Shatter a Destructible Crate (V / X)", "Kırılabilir sandık parçala (V / X)", QK::DestroyObject,
     {48, 1.5, 42}, true},
    {"grab_loot", "Collect 1 World Loot Pickup", "1 adet 3B Ganimet topla", QK::CollectPickup, {52, 1.5, 50}, false},
    {"escape_speed", "Hit 160+ km/h Escape Speed", "160+ km/s kaçış hızına ulaş", QK::ReachSpeed, {0, 0, 0}, false},
};

constexpr ObjectiveRow kMatchdayObjectives[] = {
    {"coach_talk", "Complete Head Coach Briefing", "Teknik Direktör brifingini tamamla", QK::TalkToNpc,
     {0, 1.8, 22}, true},
    {"score_goal", "Score or Trigger a Stadium Goal", "Stadyumda bir gol at veya kutla", QK::ScoreGoal, {48, 2.2, 0},
     true},
};

// N is deduced from the table passed in, so a row can be added to a table without changing a
// count.
template <std::size_t N>
QuestDef build_quest(const char* id, const char* title_en, const char* title_tr, std::uint32_t reward,
                     const char* item, const ObjectiveRow (&rows)[N]) {
    QuestDef q;
    q.id = id;
    q.title_en = title_en;
    q.title_tr = title_tr;
    q.reward_score = reward;
    q.reward_item_id = item;
    // The literals 1 and 0 are target and progress, so one matching event finishes an objective
    // built here. The initializer is positional and must follow the field order of QuestObjective.
    for (const auto& r : rows) q.objectives.push_back({r.id, r.label_en, r.label_tr, r.kind, 1, 0, r.waypoint, r.has_waypoint});
    return q;
}

// Returns true for a quest without objectives; both callers skip such quests first, otherwise they
// would complete at once and pay out.
bool all_done(const QuestDef& q) {
    return std::all_of(q.objectives.begin(), q.objectives.end(), [](const auto& o) { return o.done(); });
}

// Marks a quest whose objectives are all done as completed and records its reward.
void complete_if_done(QuestDef& q, std::vector<QuestRewardEvent>& events) {
    if (!all_done(q)) return;
    // Setting the flag is what stops a second reward, because the callers pass over completed
    // quests.
    q.completed = true;
    events.push_back({q.id, q.title_en, q.title_tr, q.reward_score, q.reward_item_id});
}

}  // namespace

QuestDef QuestDef::quorcity_syndicate_heist() {
    return build_quest("syndicate_heist", "Disrupt Syndicate Signal", "Sendika Sinyalini Kes", 750, "syndicate_chip",
                       kHeistObjectives);
}

QuestDef QuestDef::jov_matchday_challenge() {
    return build_quest("jov_matchday", "JOV 2027 Championship Night", "JOV 2027 Şampiyonluk Gecesi", 1000,
                       "golden_trophy", kMatchdayObjectives);
}

bool QuestLog::start_quest(QuestDef quest) {
    if (quest.id.empty()) return false;
    // Completed quests are compared too, so a finished quest cannot be started again while it
    // remains in the log.
    for (const auto& q : quests)
        if (q.id == quest.id) return false;
    quests.push_back(std::move(quest));
    return true;
}

std::vector<QuestRewardEvent> QuestLog::notify_event(QuestObjectiveKind kind, std::uint32_t amount) {
    std::vector<QuestRewardEvent> events;
    if (amount == 0) return events;
    for (auto& q : quests) {
        if (q.completed || q.objectives.empty()) continue;
        for (auto& o : q.objectives) {
            if (o.kind != kind || o.done()) continue;
            // The sum is taken in 64 bits because progress 1 plus amount 4294967295 would wrap to
            // 0 in 32 bits. It is then capped at the target: progress 8 plus 5 with target 10
            // stores 10.
            const std::uint64_t sum = std::uint64_t{o.progress} + amount;
            o.progress = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, o.target));
        }
        // Runs even when no objective matched the event, so a loaded quest whose objectives are
        // all done but whose flag is false completes on the next non-zero event of any kind.
        complete_if_done(q, events);
    }
    return events;
}

std::vector<QuestRewardEvent> QuestLog::check_player_location(const DVec3& p, float radius) {
    std::vector<QuestRewardEvent> events;
    // A radius below 1 is raised to 1, so 0.25 becomes 1 while 3 stays 3. A NaN radius fails the
    // comparison and also gives 1.
    const double reach = radius >= 1.0f ? radius : 1.0f;
    for (auto& q : quests) {
        if (q.completed || q.objectives.empty()) continue;
        for (auto& o : q.objectives) {
            if (o.kind != QK::ReachLocation || !o.has_waypoint || o.done()) continue;
            const double dx = p.x - o.waypoint.x;
            const double dy = p.y - o.waypoint.y;
            const double dz = p.z - o.waypoint.z;
            // The distance is three-dimensional, so height counts, and the border is included:
            // offsets 3, 0, 4 give 5, which a radius of 5 accepts. Progress jumps straight to the
            // target, whatever its size.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) <= reach) o.progress = o.target;
        }
        complete_if_done(q, events);
    }
    return events;
}

// The pointer refers into the quests vector, so do not keep it across start_quest or apply_json,
// which can move or replace the elements. An open quest without objectives can be returned here
// although the update methods never complete it.
const QuestDef* QuestLog::active_quest() const {
    for (const auto& q : quests)
        if (!q.completed) return &q;
    return nullptr;
}

std::size_t QuestLog::completed_count() const {
    return static_cast<std::size_t>(std::count_if(quests.begin(), quests.end(), [](const auto& q) { return q.completed; }));
}

std::string QuestLog::to_json_pretty() const {
    json list = json::array();
    for (const auto& q : quests) {
        json objectives = json::array();
        for (const auto& o : q.objectives) {
            // The kind is stored as its enum number, so renumbering QuestObjectiveKind would
            // change the meaning of saved logs.
            objectives.push_back({
                {"has_waypoint", o.has_waypoint},
                {"id", o.id},
                {"kind", static_cast<int>(o.kind)},
                {"label_en", o.label_en},
                {"label_tr", o.label_tr},
                {"progress", o.progress},
                {"target", o.target},
                {"waypoint", doc::vec3(o.waypoint)},
            });
        }
        list.push_back({
            {"completed", q.completed},
            {"id", q.id},
            {"objectives", std::move(objectives)},
            {"reward_item_id", q.reward_item_id},
            {"reward_score", q.reward_score},
            {"title_en", q.title_en},
            {"title_tr", q.title_tr},
        });
    }
    return detail::json_dump_pretty(json{{"format", "QUORQUEST1"}, {"quests", std::move(list)}});
}

namespace {

// The exception for a non-object entry is caught in apply_json and rejects the whole document. The
// label fallbacks depend on reading order: a missing Turkish label takes the English one, which
// itself falls back to the id.
QuestObjective read_objective(const json& e) {
    if (!e.is_object()) throw std::invalid_argument("objective is not an object");
    QuestObjective o;
    o.id = doc::text(e, "id", "");
    o.label_en = doc::text(e, "label_en", o.id);
    o.label_tr = doc::text(e, "label_tr", o.label_en);
    // Out-of-range kinds are pulled to the nearest end, so -2 reads as 0 and 9 as 5. The upper
    // bound must follow the enum if a kind is added.
    o.kind = static_cast<QK>(std::clamp<std::int64_t>(doc::i64(e, "kind", 0), 0, 5));
    // A target of 0 would make the objective done from the start, so it is raised to 1. Progress
    // is capped against this corrected target and must be read after it: target 3 with progress 7
    // loads as 3.
    o.target = std::max<std::uint32_t>(doc::u32(e, "target", 1), 1);
    o.progress = std::min(doc::u32(e, "progress", 0), o.target);
    o.has_waypoint = doc::boolean(e, "has_waypoint", false);
    if (const auto it = e.find("waypoint"); it != e.end()) o.waypoint = doc::vec3_or_zero(*it);
    return o;
}

}  // namespace

bool QuestLog::apply_json(std::string_view text) {
    std::vector<QuestDef> read;
    try {
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object() || doc::text(root, "format", "") != "QUORQUEST1") return false;
        const auto list = root.find("quests");
        if (list == root.end() || !list->is_array()) return false;
        for (const auto& e : *list) {
            if (!e.is_object()) return false;
            QuestDef q;
            q.id = doc::text(e, "id", "");
            q.title_en = doc::text(e, "title_en", q.id);
            q.title_tr = doc::text(e, "title_tr", q.title_en);
            q.reward_score = doc::u32(e, "reward_score", 500);
            q.reward_item_id = doc::text(e, "reward_item_id", "nitro_cell");
            q.completed = doc::boolean(e, "completed", false);
            if (const auto it = e.find("objectives"); it != e.end() && it->is_array())
                for (const auto& oe : *it) q.objectives.push_back(read_objective(oe));
            // Skips a quest without an id but keeps the rest. Its objectives have been read by
            // then, so a malformed one still rejects the document.
            if (q.id.empty()) continue;
            read.push_back(std::move(q));
        }
    } catch (const std::exception&) {
        return false;
    }
    quests = std::move(read);
    return true;
}

}  // namespace quor
