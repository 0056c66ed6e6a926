// The field rows of the live match runtime lab's settings record (`live_match_runtime_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_flow/live_match_runtime_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need, in record order; the group keys are
/// the web game's names. The group holds the formation and the tutorial step normalised, the substitutions and
/// the completed steps held to their ranges, and the plan revision as the config holds it (held to 1..9999).
inline constexpr Field<LiveMatchRuntimeConfig> kLiveMatchRuntimeConfigFields[] = {
    field<&LiveMatchRuntimeConfig::preset_id>("presetId")
        .in_group(word(kLiveMatchRuntimePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&LiveMatchRuntimeConfig::ai_v3_mode>("aiV3Mode")
        .in_group(truncated(0, 2))
        .in_payload()
        .edited(slider_hint("AI V3 Mode (0=V2, 1=Shadow, 2=Active)", "AI V3 Modu (0=V2, 1=Gölge, 2=Aktif)", 0, 2)),
    field<&LiveMatchRuntimeConfig::match_step>("matchStep").in_group(truncated(0, 100000)).in_payload(),
    field<&LiveMatchRuntimeConfig::match_phase>("matchPhase")
        .in_group(truncated(0, 3))
        .in_payload()
        .edited(slider_hint("Match Phase (0..3)", "Maç Fazı (0..3)", 0, 3)),
    field<&LiveMatchRuntimeConfig::online_career_live>("onlineCareerLive")
        .in_group(on_off())
        .in_payload(),
    field<&LiveMatchRuntimeConfig::football_life_session>("footballLifeSession")
        .in_group("zuzadereViviSession", on_off())  // the page picks the row as "footballLifeSession"
        .in_payload()
        .edited(check_box_hint("Zuzadere Vivi Session", "Zuzadere Vivi Oturumu")),
    field<&LiveMatchRuntimeConfig::real_broadcast_live>("realBroadcastLive")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Real Tele Broadcast Hard-Cut", "Gerçek Tele Yayın Kesmesi")),
    field<&LiveMatchRuntimeConfig::set_piece_mode>("setPieceMode")
        .in_group(truncated_choice(kLiveMatchSetPieceModes))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::goal_celebration_active>("goalCelebrationActive")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("3-Stage Goal Celebration", "Gol Sevinci 3-Kademeli Reji")),
    field<&LiveMatchRuntimeConfig::inside_goal_replay_active>("insideGoalReplayActive")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Inside-Goal Replay & Net Shake", "Kale İçi Tekrar & Ağ Sarsıntısı")),
    field<&LiveMatchRuntimeConfig::formation>("formation")
        .in_group(word(kLiveMatchRuntimeFormations), written_through(&normalize_live_match_formation))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::plan_revision>("planRevision")
        .in_group(truncated(1, 9999), held_to_range())
        .in_payload(),
    field<&LiveMatchRuntimeConfig::substitutions_used>("substitutionsUsed")
        .in_group(truncated(0, 5), held_to_range())
        .in_payload(),
    field<&LiveMatchRuntimeConfig::w12_sub_board_enabled>("w12SubBoardEnabled")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("W12 LED Sub Board Queue", "W12 LED Değişiklik Tabelası")),
    field<&LiveMatchRuntimeConfig::fl_owner_sub_blocked>("flOwnerSubBlocked")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("FL Owner Sub Protection", "FL Sahibi Değişiklik Kilidi")),
    field<&LiveMatchRuntimeConfig::tutorial_step_id>("tutorialStepId")
        .in_group(word(kLiveMatchTutorialStepIds), written_through(&normalize_tutorial_step_id))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::tutorial_completed_steps>("tutorialCompletedSteps")
        .in_group(truncated(0, 16), held_to_range())
        .in_payload()
        .edited(slider_hint("Completed Steps (0..16)", "Tamamlanan Adım (0..16)", 0, 16)),
    field<&LiveMatchRuntimeConfig::tutorial_action_successes>("tutorialActionSuccesses")
        .in_group(truncated(0, 3))
        .in_payload(),
    field<&LiveMatchRuntimeConfig::parried_rebound_window>("parriedReboundWindow")
        .edited(check_box_hint("Parried Shot Rebound Window (1.4s)", "Kaleci Sekmesi Penceresi (1.4s)")),
};

/// The lab's group in the workspace document.
inline constexpr auto kLiveMatchRuntimeGroup = document_group<kLiveMatchRuntimeConfigFields>("liveMatchRuntime");

}  // namespace quor::jov
