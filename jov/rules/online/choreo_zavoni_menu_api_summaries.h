// What the choreography, Zavoni, menu and career API lab shows: four records computed from its scenario,
// with the field tables of the audit document ("choreo", "zavoni", "menu", "careerApi").
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

struct CzmaChoreoSummary {
    std::string choreo_key;
    bool using_variant = false;
    double total_duration_sec = 2.5;
    double clamped_seek_sec = 1.25;
    std::int32_t hit_phase_index = 1;
    double hit_local_t = 0.38;
    bool raw_fbx_mode = true;
    bool bone_mode = false;
};

struct CzmaZavoniLabSummary {
    std::string library_mode;
    std::string category;
    std::int32_t unpacked_point_count = 14;
    std::int32_t rig_edge_count = 13;
    bool running_v2_or_v3 = true;
    bool mirrored = false;
    bool celebration_job_pending = false;
    std::int32_t library_mode_count = 7;
};

struct CzmaMenuOrchestratorSummary {
    std::string scene;
    std::string tactics_tab;
    std::string club_route_key;
    std::string club_initials;
    std::string draft_storage_key;
    std::string badge_mode = "url";
    std::int32_t strongest_outfield_ovr = 88;
};

struct CzmaCareerApiSummary {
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

inline constexpr Field<CzmaChoreoSummary> kCzmaChoreoFields[] = {
    field<&CzmaChoreoSummary::choreo_key>("choreoKey"),
    field<&CzmaChoreoSummary::using_variant>("usingVariant"),
    field<&CzmaChoreoSummary::total_duration_sec>("totalDurationSec"),
    field<&CzmaChoreoSummary::clamped_seek_sec>("clampedSeekSec"),
    field<&CzmaChoreoSummary::hit_phase_index>("hitPhaseIndex"),
    field<&CzmaChoreoSummary::hit_local_t>("hitLocalT"),
    field<&CzmaChoreoSummary::raw_fbx_mode>("rawFbxMode"),
    field<&CzmaChoreoSummary::bone_mode>("boneMode"),
};

inline constexpr Field<CzmaZavoniLabSummary> kCzmaZavoniFields[] = {
    field<&CzmaZavoniLabSummary::library_mode>("libraryMode"),
    field<&CzmaZavoniLabSummary::category>("category"),
    field<&CzmaZavoniLabSummary::unpacked_point_count>("unpackedPointCount"),
    field<&CzmaZavoniLabSummary::rig_edge_count>("rigEdgeCount"),
    field<&CzmaZavoniLabSummary::running_v2_or_v3>("runningV2OrV3"),
    field<&CzmaZavoniLabSummary::mirrored>("mirrored"),
    field<&CzmaZavoniLabSummary::celebration_job_pending>("celebrationJobPending"),
    field<&CzmaZavoniLabSummary::library_mode_count>("libraryModeCount"),
};

inline constexpr Field<CzmaMenuOrchestratorSummary> kCzmaMenuFields[] = {
    field<&CzmaMenuOrchestratorSummary::scene>("scene"),
    field<&CzmaMenuOrchestratorSummary::tactics_tab>("tacticsTab"),
    field<&CzmaMenuOrchestratorSummary::club_route_key>("clubRouteKey"),
    field<&CzmaMenuOrchestratorSummary::club_initials>("clubInitials"),
    field<&CzmaMenuOrchestratorSummary::draft_storage_key>("draftStorageKey"),
    field<&CzmaMenuOrchestratorSummary::badge_mode>("badgeMode"),
    field<&CzmaMenuOrchestratorSummary::strongest_outfield_ovr>("strongestOutfieldOvr"),
};

inline constexpr Field<CzmaCareerApiSummary> kCzmaCareerApiFields[] = {
    field<&CzmaCareerApiSummary::session_authenticated>("sessionAuthenticated"),
    field<&CzmaCareerApiSummary::clamped_page>("clampedPage"),
    field<&CzmaCareerApiSummary::clamped_per_page>("clampedPerPage"),
    field<&CzmaCareerApiSummary::http_status>("httpStatus"),
    field<&CzmaCareerApiSummary::timed_out>("timedOut"),
    field<&CzmaCareerApiSummary::normalized_severity>("normalizedSeverity"),
    field<&CzmaCareerApiSummary::error_classification>("errorClassification"),
    field<&CzmaCareerApiSummary::last_page>("lastPage"),
    field<&CzmaCareerApiSummary::has_more>("hasMore"),
};

}  // namespace quor::jov
