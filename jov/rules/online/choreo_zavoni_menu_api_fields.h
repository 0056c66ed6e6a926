// The field rows of the choreo zavoni menu api lab's settings record (`choreo_zavoni_menu_api_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/online/choreo_zavoni_menu_api_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull, the payload and the lab page need, in record order; the group
/// keys are the web game's names. The group holds the page size held to 1..100 and the severity normalised.
inline constexpr Field<ChoreoZavoniMenuApiConfig> kChoreoZavoniMenuApiConfigFields[] = {
    field<&ChoreoZavoniMenuApiConfig::preset_id>("presetId")
        .in_group(word(kChoreoZavoniMenuApiPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&ChoreoZavoniMenuApiConfig::choreo_key>("choreoKey").in_group(identifier_word(64)).in_payload(),
    field<&ChoreoZavoniMenuApiConfig::choreo_variant_index>("choreoVariantIndex")
        .in_group(truncated(-1, 15)),
    field<&ChoreoZavoniMenuApiConfig::choreo_scrub_normalized>("choreoScrubNormalized")
        .edited(slider_hint("Choreography scrub (0-1)", "Koreografi Scrub (0-1)", 0, 1, "%.2f")),
    field<&ChoreoZavoniMenuApiConfig::choreo_auto_loop>("choreoAutoLoop").in_group(on_off()),
    field<&ChoreoZavoniMenuApiConfig::choreo_bone_mode>("choreoBoneMode")
        .in_group(on_off())
        .edited(check_box_hint("Bone mode", "Kemik Modu (Bone Mode)")),
    field<&ChoreoZavoniMenuApiConfig::zavoni_library_mode>("zavoniLibraryMode")
        .in_group(word(kZavoniLibraryModes))
        .in_payload(),
    field<&ChoreoZavoniMenuApiConfig::zavoni_category>("zavoniCategory")
        .in_group(word(kZavoniCategories)),
    field<&ChoreoZavoniMenuApiConfig::zavoni_mirror>("zavoniMirror")
        .in_group(on_off())
        .edited(check_box_hint("Zavoni mirror", "Zavoni Ayna (Mirror)")),
    field<&ChoreoZavoniMenuApiConfig::zavoni_celebration_pending>("zavoniCelebrationPending")
        .in_group(on_off())
        .edited(check_box_hint("Celebration job queued", "Sevinc Is Kuyrugu Bekliyor")),
    field<&ChoreoZavoniMenuApiConfig::menu, &MenuOrchestratorConfig::scene>("menuScene")
        .in_group(word(kMenuScenes))
        .in_payload(),
    field<&ChoreoZavoniMenuApiConfig::menu, &MenuOrchestratorConfig::tactics_tab>("menuTacticsTab")
        .in_group(word(kMenuTacticsTabs))
        .in_payload()
        .edited(combo_hint("Tactics tab", "Taktik Sekmesi", 1)),
    field<&ChoreoZavoniMenuApiConfig::menu, &MenuOrchestratorConfig::club_id>("menuClubId")
        .in_group(whole_text(0, 32)),
    field<&ChoreoZavoniMenuApiConfig::menu, &MenuOrchestratorConfig::club_name>("menuClubName")
        .in_group(whole_text(1, 64)),
    field<&ChoreoZavoniMenuApiConfig::menu, &MenuOrchestratorConfig::draft_id>("menuDraftId")
        .in_group(identifier_word(48)),
    field<&ChoreoZavoniMenuApiConfig::career_api_authenticated>("careerApiAuthenticated")
        .in_group(on_off())
        .edited(check_box_hint("Career session token (auth)", "Kariyer Oturum Jetonu (Auth)")),
    field<&ChoreoZavoniMenuApiConfig::career_api_per_page>("careerApiPerPage")
        .in_group(truncated(1, 100), held_to_range())
        .in_payload()
        // The slider reaches 120 although the label says 100: the group holds the page size to 100.
        .edited(slider_hint("Notification page size (1-100)", "Bildirim Sayfa Boyutu (1-100)", 1, 120)),
    field<&ChoreoZavoniMenuApiConfig::career_api_http_status>("careerApiHttpStatus")
        .in_group(truncated_choice(kCareerApiHttpStatuses))
        .in_payload(),
    field<&ChoreoZavoniMenuApiConfig::career_api_latency_ms>("careerApiLatencyMs")
        .edited(slider_hint("API latency (ms)", "API Gecikmesi (ms)", 50, 35000)),
    field<&ChoreoZavoniMenuApiConfig::career_api_severity>("careerApiSeverity")
        .in_group(word(kNotificationSeverities), written_through(&normalize_notification_severity)),
};

/// The lab's group in the workspace document.
inline constexpr auto kChoreoZavoniMenuApiGroup = document_group<kChoreoZavoniMenuApiConfigFields>("choreoZavoniMenuApi");

}  // namespace quor::jov
