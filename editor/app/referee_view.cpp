/*
 * Draws a live match from a state record and an event log, top to bottom: a headline, the cards if
 * there are some, a table of team statistics and a list of events. The wording comes from the rule
 * and label functions in the passed language; this code adds layout and colours. Tree nodes and
 * the table are closed only when ImGui reports them open, since an unmatched close would upset its
 * stack.
 */
#include "editor/app/referee_view.h"

#include <cstdio>
#include <string>

#include "editor/rules/referee_view_rules.h"
#include "imgui.h"
#include "jov/live/live_texts.h"
#include "jov/match/match_records.h"

namespace quor::editor {
namespace {

// Other, and a value outside the enum, leave the switch and get the near-white at the end.
ImVec4 tone_colour(RefereeEventTone tone) {
    switch (tone) {
        case RefereeEventTone::Goal: return ImVec4(0.36f, 0.92f, 0.62f, 1.0f);
        case RefereeEventTone::RedCard: return ImVec4(1.0f, 0.42f, 0.40f, 1.0f);
        case RefereeEventTone::YellowCard: return ImVec4(1.0f, 0.86f, 0.30f, 1.0f);
        case RefereeEventTone::Other: break;
    }
    return ImVec4(0.86f, 0.90f, 0.96f, 1.0f);
}

}  // namespace

void draw_jov_referee_view(const jov::JovMatchState& state, const jov::JovMatchEventLog& log, Language language) {
    const bool tr = is_turkish(language);
    const std::string clock = referee_clock_text(state, language);
    const std::string phase(jov::jov_phase_label(static_cast<jov::JovMatchPhase>(state.phase), tr));
    ImGui::TextColored(ImVec4(1.0f, 0.86f, 0.42f, 1.0f), "%s  \xC2\xB7  %s  \xC2\xB7  %s", clock.c_str(), phase.c_str(),
                       describe_referee_decision(state, language).c_str());
    const std::string cards = referee_cards_text(state, language);
    if (!cards.empty()) ImGui::TextWrapped("%s %s", std::string(referee_text(RefereeText::Cards, language)).c_str(), cards.c_str());

    if (ImGui::TreeNode(std::string(referee_text(RefereeText::Statistics, language)).c_str())) {
        if (ImGui::BeginTable("jov_ref_stats", 3, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_RowBg)) {
            ImGui::TableSetupColumn(std::string(referee_text(RefereeText::Home, language)).c_str());
            ImGui::TableSetupColumn("");
            ImGui::TableSetupColumn(std::string(referee_text(RefereeText::Away, language)).c_str());
            ImGui::TableHeadersRow();
            // k is both the index into team_stats and the JovTeamStat value, so the enum must
            // number its values in the array's order. Team 0 is home, team 1 away.
            for (std::size_t k = 0; k < jov::kJovTeamStatCount; ++k) {
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::Text("%d", static_cast<int>(state.team_stats[0][k]));
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(std::string(jov::jov_team_stat_label(static_cast<jov::JovTeamStat>(k), tr)).c_str());
                ImGui::TableNextColumn();
                ImGui::Text("%d", static_cast<int>(state.team_stats[1][k]));
            }
            ImGui::EndTable();
        }
        ImGui::TreePop();
    }

    char node[96];
    // The text is the format and must take one size_t in each language; a longer result is cut at
    // 95 bytes.
    std::snprintf(node, sizeof node, std::string(referee_text(RefereeText::EventsNode, language)).c_str(), log.events().size());
    if (ImGui::TreeNodeEx(node, ImGuiTreeNodeFlags_DefaultOpen)) {
        if (log.events().empty()) {
            ImGui::TextDisabled("%s", std::string(referee_text(RefereeText::NothingYet, language)).c_str());
        } else {
            for (const RefereeEventRow& row : referee_event_rows(log, language))
                ImGui::TextColored(tone_colour(row.tone), "%s", row.text.c_str());
            // The test also keeps the unsigned subtraction below from wrapping: with 3 events more
            // than kRefereeEventRows it gives 3, with fewer the line is left out.
            if (log.events().size() > kRefereeEventRows) {
                char earlier[96];
                std::snprintf(earlier, sizeof earlier, std::string(referee_text(RefereeText::EarlierEvents, language)).c_str(),
                              log.events().size() - kRefereeEventRows);
                ImGui::TextDisabled("%s", earlier);
            }
        }
        // Stands outside the empty check, so losses show even when the log holds no events.
        if (log.lost() != 0) {
            char lost[128];
            std::snprintf(lost, sizeof lost, std::string(referee_text(RefereeText::LostEvents, language)).c_str(), log.lost());
            ImGui::TextColored(ImVec4(1.0f, 0.72f, 0.3f, 1.0f), "%s", lost);
        }
        ImGui::TreePop();
    }
}

}  // namespace quor::editor
