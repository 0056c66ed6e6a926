// Bilingual branching conversations and the runner that plays one, handing rewards to its host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// One button of a dialogue node; an empty next ends the dialogue.
struct DialogueChoice {
    std::string label_en;
    std::string label_tr;
    std::string next;
    std::int32_t score_reward = 0;
    bool clear_wanted = false;
    bool repair_vehicle = false;
    friend bool operator==(const DialogueChoice&, const DialogueChoice&) = default;
};

/// One line of a conversation with its choices in display order.
struct DialogueNode {
    std::string id;
    std::string speaker;
    std::string text_en;
    std::string text_tr;
    std::vector<DialogueChoice> choices;
    friend bool operator==(const DialogueNode&, const DialogueNode&) = default;
};

/// A conversation; node ids are looked up byte for byte, first match wins.
struct DialogueTree {
    std::string id = "quorcity_fixer";
    std::string title = "Fixer Vega Briefing";
    std::vector<DialogueNode> nodes;

    /// First node with the id, or null.
    const DialogueNode* find_node(std::string_view node_id) const;
    /// The QUORDLG1 document text; never fails.
    std::string to_json_pretty() const;
    /// A tree from a QUORDLG1 document; empty when the text is not a usable document.
    static std::optional<DialogueTree> from_json(std::string_view text);

    /// The city fixer's briefing (nodes "intro", "contract", "tuneup").
    static DialogueTree quorcity_fixer_vega();
    /// The football head coach's briefing (nodes "intro", "confirm").
    static DialogueTree jov_coach_briefing();

    friend bool operator==(const DialogueTree&, const DialogueTree&) = default;
};

/// What choosing gave; the host applies the reward.
struct DialogueChoiceResult {
    std::int32_t score_reward = 0;
    bool clear_wanted = false;
    bool repair_vehicle = false;
    bool ended = false;
    std::string label;
    friend bool operator==(const DialogueChoiceResult&, const DialogueChoiceResult&) = default;
};

/// Plays one tree it owns.
class DialogueRunner {
public:
    DialogueTree tree;
    std::string current_id;
    bool active = false;

    /// Replaces the tree and begins at start_id (or the first node); stays inactive for an empty tree.
    void start(DialogueTree new_tree, std::string_view start_id);
    /// The current node, or null when inactive or the id names no node.
    const DialogueNode* current_node() const;
    /// Applies a choice; a bad index or a vanished node ends the dialogue without reward.
    DialogueChoiceResult choose(std::size_t index);
    /// Ends the dialogue; the tree stays.
    void close();
};

}  // namespace quor
