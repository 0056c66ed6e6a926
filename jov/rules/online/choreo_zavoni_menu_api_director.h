// Director of the choreography, Zavoni, menu and career API lab: the choreography timeline, the Zavoni rig
// library, the main menu's keys and initials and the career REST API's error class and paging; four presets,
// two actions, four summaries, the "QUORCZMA1" audit and snapshot, and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_config.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/rules/online/choreo_zavoni_menu_api_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Largest page size a summary reports.
inline constexpr std::int32_t kCzmaCareerNotifMaxPerPage = 100;
/// Head of the snapshot and "format" of the audit document.
inline constexpr std::string_view kCzmaMagic = "QUORCZMA1";

struct ChoreoZavoniMenuApiAuditReport {
    std::string preset_id;
    ChoreoSummary choreo;
    ZavoniLabSummary zavoni;
    MenuOrchestratorSummary menu;
    CareerApiSummary career_api;
    std::int32_t total_source_lines_ported = 4494;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class ChoreoZavoniMenuApiDirector : public ConfigDirector<ChoreoZavoniMenuApiDirector, ChoreoZavoniMenuApiConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovChoreoZavoniMenuApi3D";
    /// The Zavoni library modes in cycling order.
    static constexpr const auto& kModes = kZavoniLibraryModes;

    /// On the default preset.
    ChoreoZavoniMenuApiDirector() = default;

    void reset();
    /// The presets in button order; the first is the default.
    static std::span<const ChoreoZavoniMenuApiConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kChoreoZavoniMenuApiPresetIds;
    /// The config's rows: its workspace group, the studio's pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kChoreoZavoniMenuApiConfigFields;

    /// The seek held to 0..total − 0.01 (NaN → 0).
    static double clamp_choreo_seek_time(double seek_sec, double total_sec);
    /// The phase a timeline position 0..1 hits and the position inside it (hundredths); both always written.
    static void resolve_phase_at_normalized_x(double x, const std::vector<double>& durations, std::int32_t& index,
                                              double& local_t);
    static std::int32_t unpack_rig_point_count(std::int32_t packed_values);
    static std::int32_t build_rig_edge_count(std::int32_t points, std::int32_t roots);
    /// "id:" + id, or "name:" + name when the id is empty.
    static std::string build_club_route_key(std::string_view club_id, std::string_view club_name);
    /// The first characters of the first two words, upper-cased (a non-ASCII first character is kept whole).
    static std::string build_club_initials(std::string_view club_name);
    static std::string build_tactics_draft_storage_key(std::string_view draft_id);
    static std::string classify_career_api_error(std::int32_t http_status, std::int32_t latency_ms,
                                                 std::string_view reason);

    /// Moves the scrub position by delta (held to 0..1) and seeks there.
    void scrub_choreo_normalized(double delta);
    /// The next library mode; an unknown mode becomes "running".
    void cycle_zavoni_library_mode();

    ChoreoSummary active_choreo_summary() const;
    ZavoniLabSummary active_zavoni_summary() const;
    MenuOrchestratorSummary active_menu_summary() const;
    CareerApiSummary active_career_api_summary() const;

    ChoreoZavoniMenuApiAuditReport run_audit() const;
    /// The "QUORCZMA1" document (no final line break).
    std::string run_audit_json() const;
    /// Magic then every field; texts cut to 256 bytes on a character boundary, at most 16 durations.
    std::vector<std::uint8_t> serialize_binary() const;
    /// Replaces the scenario only when the whole snapshot reads; false otherwise, nothing changed.
    bool deserialize_binary(const std::uint8_t* data, std::size_t size);

    /// Plan: replaces the lab's tagged preview cubes with twelve new ones.
    StagingPlan staging_plan() const;


    friend bool operator==(const ChoreoZavoniMenuApiDirector&, const ChoreoZavoniMenuApiDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string choreo_zavoni_menu_api_audit_document(std::string_view preset_id) {
    return audit_document<ChoreoZavoniMenuApiDirector>(preset_id);
}

}  // namespace quor::jov
