// The gameplay control group's field rows and its group in the workspace document: its own rows (the switch
// indicator, the difficulty and the speed gear) and its two nested objects, the assists and the haptics, each an
// object of its own rows. The writer, the reader and the camera page's gameplay payload take their keys, words and
// ranges from these rows; the read step beside them puts the gear through the nearest gear (the rows write it as held).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/common/nested_rows.h"
#include "jov/workspace/gameplay_training_snapshots.h"

namespace quor::jov {

/// An assist setting: one of the record's levels.
inline constexpr auto kGameplayAssistLevel = word(GameplayControlSnapshot::kAssistLevels);

/// The camera page's words of the assist levels and the difficulties, in the page's order.
inline constexpr WordLabel kGameplayAssistLevelLabels[] = {
    {"assisted", "Assisted", "Yardımlı"}, {"semi", "Semi", "Yarı"}, {"manual", "Manual", "Manuel"}};
inline constexpr WordLabel kGameplayDifficultyLabels[] = {
    {"easy", "Easy", "Kolay"}, {"normal", "Normal", "Normal"}, {"hard", "Hard", "Zor"}, {"ultra", "Ultra", "Ultra"}};

/// An assist axis's row of level buttons, named after the axis.
constexpr EditorHint assist_buttons(std::string_view en, std::string_view tr) {
    return buttons_hint(en, tr, kGameplayAssistLevelLabels);
}

/// The rows of the group's "assist" object.
inline constexpr Field<GameplayControlSnapshot::Assist> kGameplayAssistFields[] = {
    field<&GameplayControlSnapshot::Assist::defence>("defence")
        .in_group(kGameplayAssistLevel)
        .in_payload()
        .edited(assist_buttons("Defence", "Savunma")),
    field<&GameplayControlSnapshot::Assist::sliding>("sliding")
        .in_group(kGameplayAssistLevel)
        .in_payload()
        .edited(assist_buttons("Sliding Tackle", "Kayarak Müdahale")),
    field<&GameplayControlSnapshot::Assist::switching>("switching")
        .in_group(kGameplayAssistLevel)
        .in_payload()
        .edited(assist_buttons("Player Switch", "Oyuncu Değişimi")),
    field<&GameplayControlSnapshot::Assist::pass>("pass")
        .in_group(kGameplayAssistLevel)
        .in_payload()
        .edited(assist_buttons("Pass Assist", "Pas Yardımı")),
    field<&GameplayControlSnapshot::Assist::through_pass>("throughPass")
        .in_group(kGameplayAssistLevel)
        .in_payload()
        .edited(assist_buttons("Through Pass", "Ara Pas")),
    field<&GameplayControlSnapshot::Assist::shot>("shot")
        .in_group(kGameplayAssistLevel)
        .in_payload()
        .edited(assist_buttons("Shot Assist", "Şut Yardımı")),
};

/// The rows of the group's "haptics" object.
inline constexpr Field<GameplayControlSnapshot::Haptics> kGameplayHapticsFields[] = {
    field<&GameplayControlSnapshot::Haptics::enabled>("enabled")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Gamepad Haptics", "")),
    field<&GameplayControlSnapshot::Haptics::intensity>("intensity")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload()
        .edited(rule_slider_hint("Intensity", "Şiddet", "%.0f%%").in_percent()),
    field<&GameplayControlSnapshot::Haptics::ball_feedback>("ballFeedback")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Ball", "Top")),
    field<&GameplayControlSnapshot::Haptics::tackle_feedback>("tackleFeedback")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Tackle", "Müdahale")),
    field<&GameplayControlSnapshot::Haptics::duel_feedback>("duelFeedback")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Duel", "İkili Mücadele")),
};

/// The group's rows, fields in record order, each nested object as one row.
inline constexpr Field<GameplayControlSnapshot> kGameplayControlFields[] = {
    field<&GameplayControlSnapshot::next_switch_indicator>("nextSwitchIndicator")
        .in_group(text_through(&GameplayControlSnapshot::off_or_on))
        .in_payload(),
    field<&GameplayControlSnapshot::difficulty>("difficulty")
        .in_group(word(GameplayControlSnapshot::kDifficulties))
        .in_payload()
        .edited(buttons_hint("AI Difficulty", "AI Zorluğu", kGameplayDifficultyLabels)),
    // Written as held (a gear that is not finite as 2, the gear a reader makes of it); read by the read step.
    field<&GameplayControlSnapshot::game_speed_gear>("gameSpeedGear").in_group(read_by_group<float>(2.0f)).in_payload(),
    nested<&GameplayControlSnapshot::assist, kGameplayAssistFields>("assist").in_payload(),
    nested<&GameplayControlSnapshot::haptics, kGameplayHapticsFields>("haptics").in_payload(),
};

/// The rows the camera page places on their own (the difficulty's buttons after its name) or reads the words of.
inline constexpr const Field<GameplayControlSnapshot>& kGameplayDifficultyRow =
    row_named(kGameplayControlFields, "difficulty");
inline constexpr const Field<GameplayControlSnapshot::Assist>& kGameplayAssistLevelRow =
    row_named(kGameplayAssistFields, "defence");

/// The intensity row the camera page slides (in percent).
inline constexpr const Field<GameplayControlSnapshot::Haptics>& kGameplayHapticsIntensityRow =
    row_named(kGameplayHapticsFields, "intensity");

/// The gear row.
inline constexpr const Field<GameplayControlSnapshot>& kGameplaySpeedGearRow =
    row_named(kGameplayControlFields, "gameSpeedGear");

/// The read step: a gear given as any number becomes the nearest gear (GameplayControlSnapshot::normalize_speed_gear).
inline void read_gameplay_speed_gear(const nlohmann::json& group, GameplayControlSnapshot& control) {
    float gear = 0.0f;
    if (detail::read_float_number(group, kGameplaySpeedGearRow.group.key, gear))
        control.game_speed_gear = GameplayControlSnapshot::normalize_speed_gear(gear);
}

/// The group in the workspace document.
inline constexpr auto kGameplayControlGroup =
    document_group<kGameplayControlFields, &read_gameplay_speed_gear>("gameplayControl");

}  // namespace quor::jov
