// Director of the route, menu, pad and dialogue lab: the hash route controller, the three-section home menu,
// multi-slot gamepad assignment and the facility staff dialogue; four presets, four summaries, the audit
// report with its "QUORRMPD1" document, the binary snapshot and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Head of the snapshot and of the audit document.
inline constexpr std::string_view kRmpdMagic = "QUORRMPD1";

struct RouteMenuPadDialogueAuditReport {
    std::string preset_id;
    RouteSummary route;
    MenuHomeSummary menu;
    GamepadSummary gamepad;
    StaffDialogueSummary dialogue;
    std::int32_t total_source_lines_ported = 3098;
    bool all_checks_passed = false;
    std::vector<std::string> notes;
};

class RouteMenuPadDialogueDirector : public ConfigDirector<RouteMenuPadDialogueDirector, RouteMenuPadDialogueConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovRouteMenuPadDialogue3D";

    /// On the default preset.
    RouteMenuPadDialogueDirector() = default;

    void reset();
    /// Replaces every field with the preset's; an unknown id (compared exactly) changes nothing.
    bool apply_preset(std::string_view preset_id);
    /// The presets in button order; the first is the default.
    static std::span<const RouteMenuPadDialogueConfig> preset_rows();
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kRouteMenuPadDialoguePresetIds;
    /// The config's rows: its workspace group, the studio's pull, the payload and the page.
    static constexpr const auto& kConfigFields = kRouteMenuPadDialogueConfigFields;
    /// What the lab shows beside its config in its workspace group.
    using ShownType = RouteMenuPadDialogueShown;

    /// "#career", "#new-team", "#my-squad", "#stadium-tour", "#team-facility", "#incoming-offers",
    /// "#transfer-catalog" or a path beginning "#career-".
    static bool is_career_entry_route(std::string_view route);
    /// "stadium", "facility" or "none".
    static std::string career_tour_kind(std::string_view route);
    /// A career route (not a tour) without its "sound=off" and empty query pieces.
    static std::string strip_sound_test_flag(std::string_view route);
    /// The safe view of the first "view=" value; "hub" when there is none.
    static std::string parse_football_life_view(std::string_view route);
    /// "bad" from 88, "good" below 68, else "steady".
    static std::string workload_tone_for(std::int32_t workload);

    /// One section back (negative direction) or forward, wrapping; always true.
    bool step_menu_section(std::int32_t direction);
    /// Gives the pad to the slot, swapping with the slot that held it; false (nothing changed) for a slot
    /// outside the effective count or a pad outside 0..11.
    bool assign_pad_to_slot_atomic(std::int32_t slot, std::int32_t pad);
    /// Gives every duplicate or out-of-range slot the lowest unused pad.
    void ensure_unique_gamepad_selections();
    /// The lowest button 0..16 pressed now and not before while a remap is armed; −1 otherwise.
    std::int32_t detect_rising_edge_button() const;
    /// Advances the guard; a normal (not stale) callback is accepted with it.
    void advance_dialogue_session(bool stale_callback);

    RouteSummary active_route_summary() const;
    MenuHomeSummary active_menu_summary() const;
    GamepadSummary active_gamepad_summary() const;
    StaffDialogueSummary active_dialogue_summary() const;
    /// The values the lab shows beside its config: the route's life-mode view, the soundtrack widget, the swaps.
    RouteMenuPadDialogueShown shown() const;

    RouteMenuPadDialogueAuditReport run_audit() const;
    /// The "QUORRMPD1" document (no final line break).
    std::string run_audit_json() const;
    /// Magic, version 1, then every field; texts whole, the swipe rounded to an integer.
    std::vector<std::uint8_t> serialize_binary() const;
    /// Replaces the settings (then repairs the slot map) only when the whole snapshot reads.
    bool deserialize_binary(const std::uint8_t* data, std::size_t size);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;

    friend bool operator==(const RouteMenuPadDialogueDirector&, const RouteMenuPadDialogueDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id keeps the default).
inline std::string route_menu_pad_dialogue_audit_document(std::string_view preset_id) {
    return audit_document<RouteMenuPadDialogueDirector>(preset_id);
}

}  // namespace quor::jov
