// Gameplay documents and graphs built the way a hostile file would be: nesting is refused at parse time,
// non-finite numbers are written as the field's default, and one firing of a dense graph stays bounded.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameplay/achievements.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/dialogue.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/player_economy.h"
#include "engine/gameplay/quests.h"
#include "engine/gameplay/save_slot_payload.h"
#include "engine/gameplay/time_trial.h"

namespace quor {
namespace {

std::string deep_array(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The writer's own document with one extra member nested that deep.
std::string with_junk(const std::string& document, int levels) {
    std::string out = document;
    out.insert(out.find('{') + 1, "\"junk\":" + deep_array(levels) + ",");
    return out;
}

TEST(HostileGameplayDocuments, NestingBeyondTheLimitIsRefusedByEveryReader) {
    struct Row {
        const char* reader;
        std::string document;                          // a valid document from the project's writer
        std::function<bool(const std::string&)> read;  // true when the reader accepts the text
    };
    const Row rows[] = {
        {"inventory", InventoryStore{}.to_json_pretty(), [](const std::string& t) { return InventoryStore{}.apply_json(t); }},
        {"quests", QuestLog{}.to_json_pretty(), [](const std::string& t) { return QuestLog{}.apply_json(t); }},
        {"achievements", AchievementTracker{}.to_json_pretty(),
         [](const std::string& t) { return AchievementTracker{}.apply_json(t); }},
        {"health", HealthShieldPool{}.to_json_pretty(), [](const std::string& t) { return HealthShieldPool{}.apply_json(t); }},
        {"economy", PlayerEconomy{}.to_json_pretty(), [](const std::string& t) { return PlayerEconomy{}.apply_json(t); }},
        {"save slot", SaveSlotPayload{}.to_json_pretty(),
         [](const std::string& t) { return SaveSlotPayload::from_json(t).has_value(); }},
        {"time trial", TimeTrialTracker{}.to_json_pretty(),
         [](const std::string& t) { return TimeTrialTracker{}.load_from_json(t); }},
        {"dialogue", DialogueTree{}.to_json_pretty(), [](const std::string& t) { return DialogueTree::from_json(t).has_value(); }},
        {"waves", WaveDirector{}.to_json_pretty(), [](const std::string& t) { return WaveDirector{}.apply_json(t); }},
        {"blueprint", BlueprintGraph{}.to_json_pretty(),
         [](const std::string& t) { return BlueprintGraph::from_json(t).has_value(); }},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(row.read(row.document)) << row.reader;
        EXPECT_TRUE(row.read(with_junk(row.document, 200))) << row.reader;
        EXPECT_FALSE(row.read(with_junk(row.document, 256))) << row.reader;
        EXPECT_FALSE(row.read(with_junk(row.document, 100000))) << row.reader;
    }
    std::string error;
    EXPECT_FALSE(WaveDirector{}.apply_json(with_junk(WaveDirector{}.to_json_pretty(), 300), &error));
    EXPECT_NE(error.find("nesting deeper than 256 levels"), std::string::npos) << error;
    EXPECT_FALSE(SaveSlotPayload::from_json(with_junk(SaveSlotPayload{}.to_json_pretty(), 300), &error));
    EXPECT_NE(error.find("nesting deeper than 256 levels"), std::string::npos) << error;
}

TEST(HostileGameplayDocuments, ANonFiniteSpawnRadiusIsWrittenAsItsDefault) {
    WaveDirector waves;
    waves.spawn_radius_m = std::numeric_limits<float>::quiet_NaN();
    WaveDirector back;
    back.spawn_radius_m = 50.0f;
    ASSERT_TRUE(back.apply_json(waves.to_json_pretty()));
    EXPECT_EQ(back.spawn_radius_m, 28.0f);
}

// A chain of n nodes after one Tick event, each linked to every later one.
BlueprintGraph fully_linked(int n) {
    BlueprintGraph g;
    g.add_node(BlueprintNodeKind::OnTick);
    for (int i = 1; i < n; ++i) g.add_node(BlueprintNodeKind::ArithmeticOp, 0, 0, 1.0f);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            g.links.push_back({static_cast<std::uint32_t>(g.links.size() + 1), g.nodes[a].id, g.nodes[b].id, false, 0});
    g.next_link_id = g.links.size() + 1;
    return g;
}

TEST(BlueprintRunBudget, LinkAndEventVisitsCountAgainstTheBudget) {
    // One Tick node with 70,000 links to a node that does not exist uses up the budget on its own, so
    // the later Tick node never runs.
    BlueprintGraph g;
    const auto first = g.add_node(BlueprintNodeKind::OnTick);
    const auto second = g.add_node(BlueprintNodeKind::OnTick);
    const auto sparks = g.add_node(BlueprintNodeKind::EmitSparks);
    for (std::uint32_t i = 0; i < 70000; ++i) g.links.push_back({i + 1, first, 999999, false, 0});
    g.links.push_back({70001, second, sparks, false, 0});
    std::vector<BlueprintCommand> out;
    EXPECT_EQ(g.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out), 0u);

    // 70,000 Tick nodes with no links: the event visits alone end the firing.
    BlueprintGraph events;
    for (int i = 0; i < 70000; ++i) events.add_node(BlueprintNodeKind::OnTick);
    const auto last = events.add_node(BlueprintNodeKind::OnTick);
    events.connect(last, events.add_node(BlueprintNodeKind::EmitSparks));
    out.clear();
    EXPECT_EQ(events.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out), 0u);
}

TEST(BlueprintRunBudget, AFullyLinkedGraphFollowsNoMoreLinksThanTheBudget) {
    BlueprintGraph g = fully_linked(101);
    std::vector<BlueprintCommand> out;
    g.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    EXPECT_TRUE(out.empty());
    std::size_t followed = 0;
    for (const auto& l : g.links) followed += l.glow == 1.0f ? 1 : 0;
    EXPECT_GT(followed, 20u);  // the walk went as deep as links go
    EXPECT_LE(followed, static_cast<std::size_t>(kBlueprintRunBudget) / 2);  // a link and a node run each
    EXPECT_EQ(g.nodes[1].glow, 1.0f);
    EXPECT_EQ(g.links[0].glow, 1.0f);
}

TEST(BlueprintRunBudget, TheLookupFollowsEditsCopiesAndLoads) {
    BlueprintGraph g;
    const auto tick = g.add_node(BlueprintNodeKind::OnTick);
    const auto sparks = g.add_node(BlueprintNodeKind::EmitSparks, 0, 0, 3.0f);
    const auto toast = g.add_node(BlueprintNodeKind::BroadcastToast, 0, 0, 4.0f);
    g.connect(tick, sparks);
    std::vector<BlueprintCommand> out;
    g.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, BlueprintNodeKind::EmitSparks);

    const auto link = g.connect(tick, toast);  // an edit after a firing
    out.clear();
    g.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    EXPECT_EQ(out.size(), 2u);

    BlueprintGraph copy = g;  // the copy looks up its own vectors
    copy.disconnect(link);
    out.clear();
    copy.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    EXPECT_EQ(out.size(), 1u);
    out.clear();
    g.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    EXPECT_EQ(out.size(), 2u);

    g.links[0].to = toast;  // an end changed in place, then reindexed
    g.reindex();
    out.clear();
    g.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, BlueprintNodeKind::BroadcastToast);

    const auto loaded = BlueprintGraph::from_json(g.to_json_pretty());
    ASSERT_TRUE(loaded);
    BlueprintGraph again = *loaded;
    out.clear();
    again.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    EXPECT_EQ(out.size(), 2u);
}

}  // namespace
}  // namespace quor
