// What the choreography, Zavoni, menu and career API lab shows: four records computed from its scenario,
// with the field tables of the audit document ("choreo", "zavoni", "menu", "careerApi").
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

// The strings start empty while the numbers carry sample values that agree with each other: a seek
// of 1.25 s lies halfway through a duration of 2.5 s. Whoever fills the record must set the
// strings.
struct ChoreoSummary {
    std::string choreo_key;
    bool using_variant = false;
    double total_duration_sec = 2.5;
    double clamped_seek_sec = 1.25;
    std::int32_t hit_phase_index = 1;
    double hit_local_t = 0.38;
    bool raw_fbx_mode = true;
    bool bone_mode = false;
};

// Plain results with no link back to the settings: `library_mode_count` is a literal 7 here, so it
// does not follow a change to the list of modes by itself.
struct ZavoniLabSummary {
    std::string library_mode;
    std::string category;
    std::int32_t unpacked_point_count = 14;
    std::int32_t rig_edge_count = 13;
    bool running_v2_or_v3 = true;
    bool mirrored = false;
    bool celebration_job_pending = false;
    std::int32_t library_mode_count = 7;
};

// Apart from `badge_mode`, the texts start empty, so a default record names no scene, tab, club or
// draft until it is filled.
struct MenuOrchestratorSummary {
    std::string scene;
    std::string tactics_tab;
    std::string club_route_key;
    std::string club_initials;
    std::string draft_storage_key;
    std::string badge_mode = "url";
    std::int32_t strongest_outfield_ovr = 88;
};

// The defaults describe one coherent answer: status 200, no timeout, severity "success", and page
// 1 with a last page of 2, which is why `has_more` starts true. Change them together.
struct CareerApiSummary {
    bool session_authenticated = true;
    std::int32_t clamped_page = 1;
    std::int32_t clamped_per_page = 25;
    std::int32_t http_status = 200;
    bool timed_out = false;
    std::string normalized_severity = "success";
    std::string error_classification = "none";
    std::int32_t last_page = 2;
    bool has_more = true;
};

// One row for each member of the record, binding it to its audit key. The key is typed by hand, so
// renaming a member leaves the document's key as it was.
inline constexpr Field<ChoreoSummary> kCzmaChoreoFields[] = {
    field<&ChoreoSummary::choreo_key>("choreoKey"),
    field<&ChoreoSummary::using_variant>("usingVariant"),
    field<&ChoreoSummary::total_duration_sec>("totalDurationSec"),
    field<&ChoreoSummary::clamped_seek_sec>("clampedSeekSec"),
    field<&ChoreoSummary::hit_phase_index>("hitPhaseIndex"),
    field<&ChoreoSummary::hit_local_t>("hitLocalT"),
    field<&ChoreoSummary::raw_fbx_mode>("rawFbxMode"),
    field<&ChoreoSummary::bone_mode>("boneMode"),
};

// A member added to the record does not appear here by itself; it needs its own row.
inline constexpr Field<ZavoniLabSummary> kCzmaZavoniFields[] = {
    field<&ZavoniLabSummary::library_mode>("libraryMode"),
    field<&ZavoniLabSummary::category>("category"),
    field<&ZavoniLabSummary::unpacked_point_count>("unpackedPointCount"),
    field<&ZavoniLabSummary::rig_edge_count>("rigEdgeCount"),
    field<&ZavoniLabSummary::running_v2_or_v3>("runningV2OrV3"),
    field<&ZavoniLabSummary::mirrored>("mirrored"),
    field<&ZavoniLabSummary::celebration_job_pending>("celebrationJobPending"),
    field<&ZavoniLabSummary::library_mode_count>("libraryModeCount"),
};

// Rows carry a key and no read or write rule, unlike the settings' rows, as these values are
// computed and not edited.
inline constexpr Field<MenuOrchestratorSummary> kCzmaMenuFields[] = {
    field<&MenuOrchestratorSummary::scene>("scene"),
    field<&MenuOrchestratorSummary::tactics_tab>("tacticsTab"),
    field<&MenuOrchestratorSummary::club_route_key>("clubRouteKey"),
    field<&MenuOrchestratorSummary::club_initials>("clubInitials"),
    field<&MenuOrchestratorSummary::draft_storage_key>("draftStorageKey"),
    field<&MenuOrchestratorSummary::badge_mode>("badgeMode"),
    field<&MenuOrchestratorSummary::strongest_outfield_ovr>("strongestOutfieldOvr"),
};

// The page figures are listed under their clamped names, so a reader of the document sees the held
// values and not the ones requested.
inline constexpr Field<CareerApiSummary> kCzmaCareerApiFields[] = {
    field<&CareerApiSummary::session_authenticated>("sessionAuthenticated"),
    field<&CareerApiSummary::clamped_page>("clampedPage"),
    field<&CareerApiSummary::clamped_per_page>("clampedPerPage"),
    field<&CareerApiSummary::http_status>("httpStatus"),
    field<&CareerApiSummary::timed_out>("timedOut"),
    field<&CareerApiSummary::normalized_severity>("normalizedSeverity"),
    field<&CareerApiSummary::error_classification>("errorClassification"),
    field<&CareerApiSummary::last_page>("lastPage"),
    field<&CareerApiSummary::has_more>("hasMore"),
};

}  // namespace quor::jov
