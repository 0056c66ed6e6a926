// The field rows of the trophies finances friendly media lab's settings record (`trophies_finances_friendly_media_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to; the group holds its
/// numbers within the same ranges and the friendly's status and role normalised. The pull takes every row back
/// after the preset.
inline constexpr Field<TrophiesFinancesFriendlyMediaConfig> kTrophiesFinancesFriendlyMediaConfigFields[] = {
    field<&TrophiesFinancesFriendlyMediaConfig::preset_id>("presetId")
        .in_group(word(kTrophiesFinancesFriendlyMediaPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&TrophiesFinancesFriendlyMediaConfig::trophies_unlocked>("trophiesUnlocked", limits(0, 7))
        .in_group(truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Trophies in the museum (0-7)", "Muzedeki Kupa (0-7)", 0, 7)),
    // the page picks the row as "milestoneBadges"
    field<&TrophiesFinancesFriendlyMediaConfig::milestone_badges>("milestoneBadges", limits(0, 8))
        .in_group("trophiesMilestones", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Milestone badges (0-8)", "Basarim Rozeti (0-8)", 0, 8)),
    field<&TrophiesFinancesFriendlyMediaConfig::trophy_extra_count>("trophyExtraCount", limits(0, 19)),
    field<&TrophiesFinancesFriendlyMediaConfig::skill_points>("skillPoints", limits(0, 99)),
    field<&TrophiesFinancesFriendlyMediaConfig::gala_award_1_claimed>("galaAward1Claimed"),
    field<&TrophiesFinancesFriendlyMediaConfig::gala_award_2_claimed>("galaAward2Claimed"),
    // the page picks the row as "ballonDorRank"
    field<&TrophiesFinancesFriendlyMediaConfig::ballon_dor_rank>("ballonDorRank", limits(1, 5))
        .in_group("trophiesBallonDorRank", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Ballon d'Or rank (1-5)", "Ballon d'Or Sira (1-5)", 1, 5)),
    field<&TrophiesFinancesFriendlyMediaConfig::ballon_dor_votes>("ballonDorVotes", limits(0, 100)),
    // "afterlifePath" is its key in the lab's audit document (trophies.afterlifePath)
    field<&TrophiesFinancesFriendlyMediaConfig::afterlife_path>("afterlifePath").in_group("trophiesAfterlifePath", word(kAfterlifePaths)),
    // the page picks the row as "seasonGross"
    field<&TrophiesFinancesFriendlyMediaConfig::season_gross>("seasonGross", limits(0, 50000000))
        .in_group("financesSeasonGross", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Season income ($)", "Sezon Geliri ($)", 0, 300000)),
    field<&TrophiesFinancesFriendlyMediaConfig::season_expense_1>("seasonExpense1", limits(0, 50000000)),
    field<&TrophiesFinancesFriendlyMediaConfig::season_expense_2>("financesOpDue", limits(0, 50000000))
        .in_group(truncated_to_limits(), held_to_range()),
    field<&TrophiesFinancesFriendlyMediaConfig::expense_409_pending>("expense409Pending")
        .in_group("financesOpWaiting", on_off())  // the page picks the row as "expense409Pending"
        .edited(check_box_hint("Business expense waits on 409", "Isletme Gideri 409 Bekliyor")),
    field<&TrophiesFinancesFriendlyMediaConfig::server_tour_lock>("serverTourLock")
        .in_group("financesSimLocked", on_off())  // the page picks the row as "serverTourLock"
        .edited(check_box_hint("Server tour lock", "Sunucu Tur Kilidi")),
    field<&TrophiesFinancesFriendlyMediaConfig::mutation_gate_enabled>("mutationGateEnabled"),
    field<&TrophiesFinancesFriendlyMediaConfig::mutation_gate_blocked>("mutationGateBlocked"),
    field<&TrophiesFinancesFriendlyMediaConfig::business_expense>("businessExpense", limits(0, 1000000)),
    field<&TrophiesFinancesFriendlyMediaConfig::business_active>("businessActive"),
    field<&TrophiesFinancesFriendlyMediaConfig::expense_share>("expenseShare"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_status>("friendlyStatus")
        .in_group(word(kFriendlyStatuses), written_through(&normalize_friendly_status))
        .in_payload(),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_role>("friendlyRole")
        .in_group(word(kFriendlyRoles), written_through(&normalize_friendly_role)),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_entry_fee>("friendlyEntryFee", limits(0, 10000))
        .in_group(truncated_to_limits(), held_to_range())
        .edited(slider_hint("Friendly entry fee ($)", "Dostluk Giris Ucreti ($)", 0, 500)),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_payout>("friendlyPayout", limits(0, 50000)),
    field<&TrophiesFinancesFriendlyMediaConfig::draw_refund_share>("drawRefundShare"),
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_result>("friendlyResult"),
    // the page picks the row as "friendlyStatusCode"
    field<&TrophiesFinancesFriendlyMediaConfig::friendly_status_code>("friendlyStatusCode", limits(200, 599))
        .in_group("friendlyHttpStatus", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Friendly HTTP code", "Dostluk HTTP Kodu", 200, 503)),
    field<&TrophiesFinancesFriendlyMediaConfig::host_ready>("hostReady"),
    field<&TrophiesFinancesFriendlyMediaConfig::guest_ready>("guestReady"),
    field<&TrophiesFinancesFriendlyMediaConfig::media_chapter_id>("mediaChapterId")
        .in_group(word(kMediaChapterIds))
        .in_payload()
        .edited(combo_hint("Story chapter", "Hikaye Bolumu")),
    field<&TrophiesFinancesFriendlyMediaConfig::fan_display_name>("fanDisplayName"),
    // the page picks the row as "fanReputation"
    field<&TrophiesFinancesFriendlyMediaConfig::fan_reputation>("fanReputation", limits(0, 100))
        .in_group("mediaFanReputation", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Fan love index (%)", "Taraftar Sevgi Indeksi (%)", 0, 100)),
    field<&TrophiesFinancesFriendlyMediaConfig::fan_post_id>("mediaPostId")
        .in_group(word(kFanPostIds))
        .edited(combo_hint("RodOzovi post", "RodOzovi Gonderi")),
    field<&TrophiesFinancesFriendlyMediaConfig::media_extra_count>("mediaExtraCount", limits(0, 12)),
    field<&TrophiesFinancesFriendlyMediaConfig::doc_premiere>("docPremiere")
        .in_group("mediaDocPremiered", on_off())  // the page picks the row as "docPremiere"
        .edited(check_box_hint("Documentary world premiere (190 countries)", "Belgesel Dunya Galasi (190 Ulke)")),
};

/// The lab's group in the workspace document.
inline constexpr auto kTrophiesFinancesFriendlyMediaGroup = document_group<kTrophiesFinancesFriendlyMediaConfigFields>("trophiesFinancesFriendlyMedia");

}  // namespace quor::jov
