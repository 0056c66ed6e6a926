// The dialogue box's rules against a real editor state: the box's placement and choice labels, and what each kind
// of answer does to the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "editor/editor_state.h"
#include "editor/operations/dialogue_box.h"

namespace quor::editor {
namespace {

// Checks the box's placement and labels as plain calculations, then plays one-answer dialogues on
// a real EditorState and reads what each answer changed. The fixture builds the tree, starts it,
// clears the toast and takes choice 0, so a test only prepares the state beforehand and inspects
// it afterwards. The effects land in the mission score, the inventory, the toast text, the
// vehicles' health and the dialogue's active flag.
TEST(DialogueBox, PlacementAndChoiceLabels) {
    struct Case {
        float width;
        float box;
    };
    // The expected widths are the view's width less 60, held between 0 and 680: 500 gives 440, 740
    // just reaches 680, 1280 stays there, and 40 gives 0 instead of -20.
    for (const Case c : {Case{500.0f, 440.0f}, Case{1280.0f, 680.0f}, Case{740.0f, 680.0f}, Case{40.0f, 0.0f}}) {
        const DialogueBoxPlacement p = dialogue_box_placement(Vec2{10.0f, 20.0f}, Vec2{c.width, 700.0f});
        EXPECT_FLOAT_EQ(p.width, c.box) << c.width;
        EXPECT_FLOAT_EQ(p.anchor.x, 10.0f + c.width * 0.5f);
        EXPECT_FLOAT_EQ(p.anchor.y, 20.0f + 700.0f - 38.0f);
    }
    // The Turkish text is split after \x96 because a hex escape takes in every hex digit that
    // follows, and "d" and "e" are both hex digits.
    const DialogueChoice choice{"Pay", "\xC3\x96" "de", "", 0, false, false};
    // The index counts from 0 but the label from 1, so choice 1 reads "2.".
    EXPECT_EQ(dialogue_choice_label(1, choice, Language::English), "2. Pay");
    EXPECT_EQ(dialogue_choice_label(0, choice, Language::Turkish), "1. \xC3\x96" "de");
}

class DialogueAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = std::make_unique<EditorState>();
        state_->document.scene = Scene{};
    }
    /// Starts a one-node dialogue whose only answer is `choice` and takes it.
    void answer(const DialogueChoice& choice) {
        DialogueTree tree;
        DialogueNode node;
        node.id = "intro";
        node.speaker = "Vega";
        node.choices.push_back(choice);
        tree.nodes.push_back(node);
        state_->gameplay.dialogue.start(tree, "intro");
        // Anything toasted up to here is dropped, so text found afterwards comes from the answer.
        state_->services.log.toast_text.clear();
        apply_dialogue_choice(*state_, 0);
    }
    // An item that was never granted has no entry and counts as 0.
    std::uint32_t units(const char* item) const {
        for (const auto& i : state_->gameplay.inventory.items)
            if (i.id == item) return i.quantity;
        return 0;
    }
    std::unique_ptr<EditorState> state_;
};

TEST_F(DialogueAnswers, EachRewardKindDoesItsPartAndOnlyRewardsToast) {
    struct Case {
        const char* name;
        std::int32_t score;
        bool clear_wanted;
        bool repair;
        std::uint32_t score_after;
        std::uint32_t chips;
        std::uint32_t nitro;
        bool toast;
    };
    // A score of 150 brings a chip and 149 does not. A negative score leaves the total at 0 and
    // shows no toast, and a repair also grants one nitro cell.
    const Case cases[] = {
        {"score 150", 150, false, false, 150, 1, 0, true},
        {"score 149", 149, false, false, 149, 0, 0, true},
        {"negative score", -50, false, false, 0, 0, 0, false},
        {"wanted only", 0, true, false, 0, 0, 0, true},
        {"repair only", 0, false, true, 0, 0, 1, true},
        {"nothing", 0, false, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The framework ran this once for the whole test; calling it again gives each case a new
        // state, so score and items do not add up across rows.
        SetUp();
        const std::uint64_t car = state_->document.scene.spawn("Car", Transform64{});
        state_->document.scene.get(car)->vehicle = VehicleComponent{};
        state_->document.scene.get(car)->vehicle->health = 12.0f;
        const std::uint64_t npc = state_->document.scene.spawn("Npc car", Transform64{});
        state_->document.scene.get(npc)->vehicle = VehicleComponent{};
        // Both cars start at health 12, but this one is not player controlled, so a repair must
        // leave it alone.
        state_->document.scene.get(npc)->vehicle->is_player_controlled = false;
        state_->document.scene.get(npc)->vehicle->health = 12.0f;
        answer(DialogueChoice{"Take it", "Al", "", c.score, c.clear_wanted, c.repair});
        EXPECT_EQ(state_->services.missions.score, c.score_after) << c.name;
        EXPECT_EQ(units("syndicate_chip"), c.chips) << c.name;
        EXPECT_EQ(units("nitro_cell"), c.nitro) << c.name;
        EXPECT_EQ(state_->services.log.toast_text == "Dialogue Reward Applied: Take it", c.toast) << c.name;
        EXPECT_FLOAT_EQ(state_->document.scene.get(car)->vehicle->health, c.repair ? 100.0f : 12.0f) << c.name;
        EXPECT_FLOAT_EQ(state_->document.scene.get(npc)->vehicle->health, 12.0f) << c.name;
        EXPECT_FALSE(state_->gameplay.dialogue.active) << c.name;
    }
}

TEST_F(DialogueAnswers, TheScoreSaturatesInsteadOfWrapping) {
    // Adding 500 to a value 10 below the maximum would wrap round to 489 in 32 bits.
    state_->services.missions.score = UINT32_MAX - 10;
    answer(DialogueChoice{"Take it", "Al", "", 500, false, false});
    EXPECT_EQ(state_->services.missions.score, UINT32_MAX);
}

}  // namespace
}  // namespace quor::editor
