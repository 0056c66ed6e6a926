/*
 * Walks DialogueRunner through the built-in trees and small hand-made ones, then checks how trees
 * are written to and read from JSON. A runner takes a tree with start and exposes the node named
 * by current_id; choose then either moves current_id on or ends the dialogue. The expected results
 * list the reward, two flags carried over from the choice, whether the dialogue ended, and the
 * chosen label, in that order.
 */
#include "engine/gameplay/dialogue.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(DialogueRunner, StartFallsBackToFirstNodeAndEmptyTreeStaysInactive) {
    DialogueRunner r;
    r.start(DialogueTree::quorcity_fixer_vega(), "nowhere");
    ASSERT_TRUE(r.active);
    EXPECT_EQ(r.current_id, "intro");
    r.start(DialogueTree::quorcity_fixer_vega(), "tuneup");
    EXPECT_EQ(r.current_node()->id, "tuneup");
    // Starting an empty tree also ends the dialogue that was running before, since there is no
    // first node to fall back to.
    r.start(DialogueTree{}, "intro");
    EXPECT_FALSE(r.active);
    EXPECT_EQ(r.current_node(), nullptr);
}

TEST(DialogueRunner, FixerRepairChoiceRewardsAndMovesOnThenEnds) {
    DialogueRunner r;
    r.start(DialogueTree::quorcity_fixer_vega(), "intro");
    const auto first = r.choose(1);
    EXPECT_EQ(first, (DialogueChoiceResult{100, true, true, false, "Scramble Police Radar & Repair Car (100%)"}));
    EXPECT_EQ(r.current_id, "tuneup");
    EXPECT_EQ(r.current_node()->text_en,
              "Chassis welded to 100% and patrol heat wiped clean. Watch the wet harbor turns.");
    const auto second = r.choose(0);
    EXPECT_EQ(second, (DialogueChoiceResult{0, false, false, true, "Thanks, Vega."}));
    EXPECT_FALSE(r.active);
    EXPECT_TRUE(r.current_id.empty());
}

TEST(DialogueRunner, ChoiceWithoutNextPaysAndEnds) {
    DialogueRunner r;
    r.start(DialogueTree::jov_coach_briefing(), "intro");
    const auto res = r.choose(1);
    EXPECT_EQ(res, (DialogueChoiceResult{150, false, false, true, "Keep Ball Possession & Inspect xG Heatmap"}));
    EXPECT_FALSE(r.active);
}

TEST(DialogueRunner, BadIndexAndInactiveRunnerEndWithEmptyResult) {
    const DialogueChoiceResult ended{0, false, false, true, ""};
    DialogueRunner r;
    EXPECT_EQ(r.choose(0), ended);
    r.start(DialogueTree::quorcity_fixer_vega(), "intro");
    // The intro node has three choices, so 3 is the first index out of range; it ends the dialogue
    // rather than leaving the runner on the node.
    EXPECT_EQ(r.choose(3), ended);
    EXPECT_FALSE(r.active);
    EXPECT_EQ(r.choose(0), ended);
}

TEST(DialogueRunner, NextNamingNoNodePaysAndEnds) {
    DialogueTree t;
    // The choice names a next node that is not in the tree. Its 40 points and its flags are still
    // handed over as the dialogue ends.
    t.nodes.push_back({"a", "NPC", "hi", "hi", {{"Go", "Git", "ghost", 40, false, true}}});
    DialogueRunner r;
    r.start(t, "a");
    EXPECT_EQ(r.choose(0), (DialogueChoiceResult{40, false, true, true, "Go"}));
}

TEST(DialogueRunner, VanishedNodeAndCloseEndTheDialogue) {
    DialogueRunner r;
    r.start(DialogueTree::quorcity_fixer_vega(), "intro");
    // The node is looked up by current_id, so an id that matches nothing yields null instead of
    // the node shown before.
    r.current_id = "gone";
    EXPECT_EQ(r.current_node(), nullptr);
    EXPECT_TRUE(r.choose(0).ended);
    EXPECT_FALSE(r.active);
    r.start(DialogueTree::quorcity_fixer_vega(), "intro");
    r.close();
    EXPECT_FALSE(r.active);
    EXPECT_TRUE(r.current_id.empty());
    // close ends the run but keeps the tree.
    EXPECT_EQ(r.tree.nodes.size(), 3u);
}

TEST(DialogueTree, BuiltInTreesHoldTheirNodesAndChoices) {
    const auto fixer = DialogueTree::quorcity_fixer_vega();
    EXPECT_EQ(fixer.id, "quorcity_fixer");
    EXPECT_EQ(fixer.title, "Fixer Vega — Harbor Syndicate");
    ASSERT_EQ(fixer.nodes.size(), 3u);
    EXPECT_EQ(fixer.nodes[0].speaker, "Fixer Vega");
    EXPECT_EQ(fixer.nodes[0].choices.size(), 3u);
    EXPECT_EQ(fixer.nodes[0].choices[0].label_tr, "Liman Akrobasi Görevini Al (+500 Skor)");
    EXPECT_EQ(fixer.nodes[1].choices.size(), 1u);
    const auto coach = DialogueTree::jov_coach_briefing();
    EXPECT_EQ(coach.id, "jov_coach");
    ASSERT_EQ(coach.nodes.size(), 2u);
    EXPECT_EQ(coach.nodes[1].speaker, "Head Coach");
    EXPECT_EQ(coach.nodes[1].choices[0].label_tr, "Santra!");
}

TEST(DialogueTree, DocumentRoundTripsAndKeepsUtf8) {
    for (const auto& t : {DialogueTree::quorcity_fixer_vega(), DialogueTree::jov_coach_briefing()}) {
        const std::string text = t.to_json_pretty();
        EXPECT_NE(text.find("\"format\": \"QUORDLG1\""), std::string::npos);
        // The Turkish dotless i must stand in the text as itself, not as an escape sequence.
        EXPECT_NE(text.find("ı"), std::string::npos);
        const auto back = DialogueTree::from_json(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, t);
    }
}

// An absent text_tr takes the English text. A choices value that is not an array counts as no
// choices, unlike nodes, where a number refuses the whole document.
TEST(DialogueTree, ReaderDefaults) {
    const auto t = DialogueTree::from_json(
        R"({"nodes": [{"text_en": "Hello", "choices": [{}]}, {"id": "b", "choices": 5}]})");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->id, "custom");
    EXPECT_EQ(t->title, "Dialogue");
    ASSERT_EQ(t->nodes.size(), 2u);
    EXPECT_EQ(t->nodes[0].speaker, "NPC");
    EXPECT_EQ(t->nodes[0].text_tr, "Hello");
    EXPECT_EQ(t->nodes[0].choices[0], (DialogueChoice{"Continue", "Continue", "", 0, false, false}));
    EXPECT_TRUE(t->nodes[1].choices.empty());
}

TEST(DialogueTree, ReaderRefusesUnusableDocuments) {
    const char* bad[] = {
        R"({"id": "x", "title": "y"})",
        R"({"nodes": 3})",
        R"({"nodes": [1]})",
        R"({"nodes": [{"choices": [2]}]})",
        R"({"nodes": [{"speaker": 4}]})",
        R"({"nodes": [{"choices": [{"score_reward": "many"}]}]})",
        R"({"nodes": [{"choices": [{"clear_wanted": 1}]}]})",
        "[]",
        "{",
    };
    for (const char* text : bad) EXPECT_FALSE(DialogueTree::from_json(text).has_value()) << text;
    // An explicit null is accepted for nodes, though a missing key is refused.
    EXPECT_TRUE(DialogueTree::from_json(R"({"nodes": null})").has_value());
}

}  // namespace
}  // namespace quor
