// The game texts that speak of the physics name the library the engine links, Bullet, and no other: the
// blueprint node labels, the achievements and the built-in dialogue lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gameplay/achievements.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/dialogue.h"

namespace quor {
namespace {

// Flattens the texts of all three sources into one list. Node kinds are walked by their count, but
// the dialogue trees are named one by one, so a new built-in tree has to be added here to be
// covered.
std::vector<std::string> game_texts() {
    std::vector<std::string> texts;
    for (int k = 0; k < kBlueprintNodeKindCount; ++k)
        texts.emplace_back(blueprint_node_label(static_cast<BlueprintNodeKind>(k)));
    // The range-for keeps the temporary tracker alive because defs is read straight from it as a
    // member.
    for (const AchievementDef& a : AchievementTracker{}.defs) {
        texts.push_back(a.title_en);
        texts.push_back(a.title_tr);
        texts.push_back(a.description);
    }
    for (const DialogueTree& tree : {DialogueTree::quorcity_fixer_vega(), DialogueTree::jov_coach_briefing()}) {
        for (const DialogueNode& n : tree.nodes) {
            texts.push_back(n.text_en);
            texts.push_back(n.text_tr);
            for (const DialogueChoice& c : n.choices) {
                texts.push_back(c.label_en);
                texts.push_back(c.label_tr);
            }
        }
    }
    return texts;
}

TEST(PhysicsLibraryTexts, NoGameTextNamesAnotherPhysicsLibrary) {
    // A case-sensitive search anywhere in the text; the offending text is printed on failure.
    for (const std::string& text : game_texts()) EXPECT_EQ(text.find("Jolt"), std::string::npos) << text;
}

TEST(PhysicsLibraryTexts, TheTextsThatNameTheLibraryNameBullet) {
    const std::vector<std::string> texts = game_texts();
    // Compares whole texts, so rewording any of the five below fails. It also proves the list is
    // filled, since the test above would pass on an empty one.
    const auto has = [&](const std::string& wanted) {
        for (const std::string& t : texts)
            if (t == wanted) return true;
        return false;
    };
    for (const char* wanted : {"Action: Bullet Shockwave", "Bullet Sharpshooter", "Bullet Keskin Nişancı",
                               "Launch 3 physical Bullet orbs (V)",
                               "Shatter a Destructible 3D physics prop into Bullet shards"})
        EXPECT_TRUE(has(wanted)) << wanted;
}

}  // namespace
}  // namespace quor
