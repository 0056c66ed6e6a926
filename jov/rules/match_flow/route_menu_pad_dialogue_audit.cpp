// The route, menu, pad and dialogue lab's audit report, its "QUORRMPD1" document and snapshot, and its
// scene preview.
#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/common/snapshot_words.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"

namespace quor::jov {
namespace {

// Stored right after the magic and compared for equality on loading. The layout has no field keys,
// so adding, removing or reordering a field calls for a new number; otherwise old bytes would be
// read into the wrong members.
constexpr std::uint32_t kRouteMenuPadDialogueVersion = 1;
// Passed to the capped text reader for each string of a snapshot; it takes no part in writing.
constexpr std::uint32_t kRouteMenuPadDialogueTextCap = 256;

}  // namespace

// Works from the four summaries rather than the raw settings, and copies them into the report, so
// the report stays as it was when the director later changes.
RouteMenuPadDialogueAuditReport RouteMenuPadDialogueDirector::run_audit() const {
    RouteMenuPadDialogueAuditReport r;
    r.preset_id = config.preset_id;
    r.route = active_route_summary();
    r.menu = active_menu_summary();
    r.gamepad = active_gamepad_summary();
    r.dialogue = active_dialogue_summary();
    r.total_source_lines_ported = 3098;
    const auto in = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return v >= lo && v <= hi; };
    // Both ends of each range are allowed: a side size of 2 or 6 passes and 7 fails. A single
    // failing condition turns the verdict false, and the report does not record which one it was.
    // Cash due may be 0 but not negative.
    r.all_checks_passed = !r.route.route_kind.empty() && in(r.route.street_side_size, 2, 6) &&
                          in(r.menu.section_index, 0, 2) && in(r.menu.character_index, 0, 2) &&
                          r.gamepad.unique_assignments_valid && in(r.gamepad.slot_count, 1, 12) &&
                          !r.dialogue.workload_tone.empty() && r.dialogue.cash_due_now >= 0;
    // Built whatever the verdict, so a failed audit still carries its details. Four slots and two
    // swaps give "Pad:4slots swaps=2".
    r.notes = {
        "Route:" + r.route.route_kind + " hash=" + r.route.resolved_hash,
        "Menu:" + r.menu.progress_label + " char=" + r.menu.active_character_key,
        "Pad:" + std::to_string(r.gamepad.slot_count) + "slots swaps=" + std::to_string(r.gamepad.swap_count),
        "Dialogue:" + r.dialogue.locale + "/" + r.dialogue.active_view + " tone=" + r.dialogue.workload_tone,
    };
    return r;
}

// Runs a fresh audit, then lets the field tables fill one object per summary, so a key is renamed
// in its table and not here.
std::string RouteMenuPadDialogueDirector::run_audit_json() const {
    const RouteMenuPadDialogueAuditReport r = run_audit();
    nlohmann::json route = nlohmann::json::object(), menu = nlohmann::json::object(),
                   gamepad = nlohmann::json::object(), dialogue = nlohmann::json::object();
    put_fields(kRouteMenuPadDialogueRouteFields, r.route, route);
    put_fields(kRouteMenuPadDialogueMenuFields, r.menu, menu);
    put_fields(kRouteMenuPadDialogueGamepadFields, r.gamepad, gamepad);
    put_fields(kRouteMenuPadDialogueDialogueFields, r.dialogue, dialogue);
    // The JSON library turns this list into an object because each element is a pair that begins
    // with a string. An element of another shape would make the whole document an array. Its
    // default object type keeps keys sorted, so the order written here does not decide the output.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"dialogue", dialogue},
        {"gamepad", gamepad},
        {"magic", kRmpdMagic},
        {"menu", menu},
        {"notes", r.notes},
        {"presetId", r.preset_id},
        {"route", route},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

// Writes the fields by position alone. The order must match deserialize_binary step by step, and a
// change in one needs the same change in the other. The reserved 512 bytes only spare
// reallocations and are no limit.
std::vector<std::uint8_t> RouteMenuPadDialogueDirector::serialize_binary() const {
    const RouteMenuPadDialogueConfig& c = config;
    const RouteConfig& r = c.route;
    std::vector<std::uint8_t> out;
    out.reserve(512);
    // The magic goes out as bare bytes without a length. Its nine bytes and the four of the
    // version make up the 13 that the reader demands at least.
    write_raw(out, kRmpdMagic);
    write_u32(out, kRouteMenuPadDialogueVersion);
    // The list holds pointers because an initializer list of strings would copy each text.
    for (const std::string* t : {&c.preset_id, &r.route_kind, &r.route_hash, &r.tournament_mode, &r.football_life_view})
        write_str(out, *t);
    for (const std::int32_t v : {r.street_side_size, r.plan_human_count, r.plan_pad_count, r.load_sequence})
        write_i32(out, v);
    // Five booleans share one word, and their place in the list picks their bit. The reader must
    // name them in the same order.
    write_u32(out, flag_bits({r.street_goalkeeper, r.spare_route_flag, r.block_stale_draft, r.friendly_redirect,
                              r.launch_ready}));
    write_str(out, c.menu_section);
    write_i32(out, c.character_slide_index);
    write_i32(out, c.viewport_height);
    // Only the whole number is kept, so a swipe of 12.3 comes back as 12.0 and a reloaded config
    // can differ from the saved one in this field.
    write_i32(out, rounded_low32(c.swipe_delta_x));
    write_u32(out, flag_bits({c.reduced_motion, c.l1_held, c.r1_held}));
    write_i32(out, c.gamepad_slot_count);
    // Writes every entry of the container, not just the first gamepad_slot_count. No count is
    // stored for the loop, so the container's size is part of the layout.
    for (const std::int32_t pad : c.slot_pads) write_i32(out, pad);
    write_str(out, c.gamepad_preset);
    write_str(out, c.movement_mode);
    write_i32(out, c.exit_hold_ms);
    write_u32(out, c.previous_buttons);
    write_u32(out, c.current_buttons);
    write_i32(out, c.swap_count);
    write_u32(out, flag_bits({c.read_only_test, c.remap_armed}));
    for (const std::string* t : {&c.dialogue_locale, &c.dialogue_view, &c.dialogue_approach}) write_str(out, *t);
    for (const std::int32_t v :
         {c.staff_morale, c.staff_aux_a, c.staff_aux_b, c.staff_workload, c.contract_months_delta,
          c.contract_pay_percent, c.contract_days_remaining, c.cash_base, c.cash_extra, c.cash_credit,
          c.guard_session, c.guard_sequence, c.callback_session, c.callback_sequence})
        write_i32(out, v);
    return out;
}

// Returns false for null, short, foreign or cut-off data and leaves the current config as it was.
// The size test comes before memcmp so that the comparison cannot run past the buffer.
bool RouteMenuPadDialogueDirector::deserialize_binary(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < 13 || std::memcmp(data, kRmpdMagic.data(), kRmpdMagic.size()) != 0) return false;
    std::size_t pos = kRmpdMagic.size();
    std::uint32_t version = 0;
    if (!read_u32(data, size, pos, version) || version != kRouteMenuPadDialogueVersion) return false;
    // Fields are read into this local copy, which keeps a failure halfway through from leaving the
    // director with a mix of old and new values.
    RouteMenuPadDialogueConfig c;  // every default
    RouteConfig& r = c.route;
    // Both helpers share pos by reference and stop at the first failed read, so each field starts
    // where the previous one ended.
    const auto texts = [&](std::initializer_list<std::string*> fields) {
        for (std::string* f : fields)
            if (!read_str_capped(data, size, pos, kRouteMenuPadDialogueTextCap, *f)) return false;
        return true;
    };
    const auto ints = [&](std::initializer_list<std::int32_t*> fields) {
        for (std::int32_t* f : fields)
            if (!read_i32(data, size, pos, *f)) return false;
        return true;
    };
    std::int32_t swipe = 0;
    // The && chain fixes the reading order from left to right and skips the remaining reads once
    // one fails. Regrouping the terms would shift every later field.
    bool ok = texts({&c.preset_id, &r.route_kind, &r.route_hash, &r.tournament_mode, &r.football_life_view}) &&
              ints({&r.street_side_size, &r.plan_human_count, &r.plan_pad_count, &r.load_sequence}) &&
              read_low_byte_flags(data, size, pos,
                                  {&r.street_goalkeeper, &r.spare_route_flag, &r.block_stale_draft,
                                   &r.friendly_redirect, &r.launch_ready}) &&
              texts({&c.menu_section}) && ints({&c.character_slide_index, &c.viewport_height, &swipe}) &&
              read_low_byte_flags(data, size, pos, {&c.reduced_motion, &c.l1_held, &c.r1_held}) &&
              ints({&c.gamepad_slot_count});
    // The loop still visits the remaining pads after a failure, but the test of ok in front keeps
    // it from reading more.
    for (std::int32_t& pad : c.slot_pads) ok = ok && read_i32(data, size, pos, pad);
    ok = ok && texts({&c.gamepad_preset, &c.movement_mode}) && ints({&c.exit_hold_ms}) &&
         read_u32(data, size, pos, c.previous_buttons) && read_u32(data, size, pos, c.current_buttons) &&
         ints({&c.swap_count}) && read_low_byte_flags(data, size, pos, {&c.read_only_test, &c.remap_armed}) &&
         texts({&c.dialogue_locale, &c.dialogue_view, &c.dialogue_approach}) &&
         ints({&c.staff_morale, &c.staff_aux_a, &c.staff_aux_b, &c.staff_workload, &c.contract_months_delta,
               &c.contract_pay_percent, &c.contract_days_remaining, &c.cash_base, &c.cash_extra, &c.cash_credit,
               &c.guard_session, &c.guard_sequence, &c.callback_session, &c.callback_sequence});
    if (!ok) return false;
    c.swipe_delta_x = static_cast<double>(swipe);
    config = std::move(c);
    // Takes no argument and works on the director's own config, so it has to follow the
    // assignment. Loaded pad choices may therefore differ from the stored ones.
    ensure_unique_gamepad_selections();
    return true;
}

// Queues the clearing of the tag before the twelve new cubes, so applying the plan again replaces
// the preview instead of piling up boxes.
StagingPlan RouteMenuPadDialogueDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const RouteSummary route = active_route_summary();
    const MenuHomeSummary menu = active_menu_summary();
    const GamepadSummary pad = active_gamepad_summary();
    const StaffDialogueSummary dialogue = active_dialogue_summary();

    // For lit cubes the second colour is the first multiplied by a factor between 1.6 and 2.5, as
    // in 0.18 to 0.36 for the open gate. Change both together to keep the hue.
    const auto lit = lit_look;
    const auto idle = matte_look;
    // Sizes are computed in double and narrowed here, since a braced Vec3 would not accept them
    // without a cast. It also puts the scene tag on each cube, which is how a later plan finds
    // them.
    const auto spawn = [&](std::string name, const DVec3& position, double sx, double sy, double sz, const StagedLook& look) {
        add_staged_cube(plan, std::move(name), position,
                          Vec3{static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz)}, look, kSceneTag);
    };

    spawn("Rmpd_RoutePortalGate", {-7.5, 1.4, -3.5}, 2.2, 2.8, 0.45,
          route.match_launch_allowed ? lit({0.18f, 0.88f, 0.62f}, {0.36f, 1.76f, 1.24f})
                                     : lit({0.95f, 0.28f, 0.24f}, {2.28f, 0.672f, 0.576f}));
    spawn("Rmpd_CareerTourRail", {-5.2, 0.7, -3.5}, 1.4, route.career_entry_route ? 2.2 : 1.0, 0.6,
          route.career_entry_route ? lit({0.96f, 0.76f, 0.22f}, {1.728f, 1.368f, 0.396f})
                                   : idle({0.35f, 0.46f, 0.64f}));
    // The height grows with the side size: 2 gives 1.14 and 6 gives 2.42.
    spawn("Rmpd_StreetCompetitionPylon", {-3.0, 0.9, -3.5}, 1.1, 0.32 * route.street_side_size + 0.5, 1.1,
          idle({0.22f, 0.66f, 0.92f}));
    const double deck_x[] = {-2.2, 0.0, 2.2};
    // Names count from 1 while section_index counts from 0, so index 1 lights
    // "Rmpd_MenuDeckSection_2" at x = 0. An index outside 0 to 2 leaves all three idle.
    for (int k = 1; k <= 3; ++k) {
        const bool active = menu.section_index == k - 1;
        spawn("Rmpd_MenuDeckSection_" + std::to_string(k), {deck_x[k - 1], active ? 1.1 : 0.65, 0.5}, 1.65,
              active ? 2.1 : 1.15, 0.55,
              active ? lit({0.32f, 0.95f, 0.52f}, {0.704f, 2.09f, 1.144f}) : idle({0.24f, 0.3f, 0.4f}));
    }
    // Height stops growing at six slots: 4 give 1.6, while 6 and 12 both give 2.1, although the
    // audit accepts up to 12.
    spawn("Rmpd_GamepadSlotBank", {3.6, 0.95, -2.5}, 1.6, 0.25 * std::min(pad.slot_count, 6) + 0.6, 1.0,
          pad.unique_assignments_valid ? lit({0.25f, 0.78f, 0.98f}, {0.475f, 1.482f, 1.862f})
                                       : lit({0.98f, 0.25f, 0.25f}, {2.45f, 0.625f, 0.625f}));
    // Growth ends at four swaps, with a height of 2.0. The colour depends on the remap edge alone,
    // not on the count.
    spawn("Rmpd_GamepadSwapBridge", {5.8, 0.85, -2.5}, 1.4, 0.3 * std::min(pad.swap_count, 4) + 0.8, 0.7,
          pad.remap_edge_detected ? lit({0.98f, 0.85f, 0.22f}, {2.254f, 1.955f, 0.506f})
                                  : idle({0.42f, 0.52f, 0.78f}));
    spawn("Rmpd_GamepadLiveTestGauge", {7.8, 0.9, -2.5}, 1.0, pad.live_test_exit_triggered ? 2.6 : 1.2, 1.0,
          pad.live_test_exit_triggered ? lit({0.98f, 0.52f, 0.16f}, {2.352f, 1.248f, 0.384f})
                                       : idle({0.3f, 0.42f, 0.54f}));
    const std::string& tone = dialogue.workload_tone;
    // Workload moves the centre as well as the height: 50 puts it at 1.5 with a height of 1.8. Any
    // tone other than "steady" or "bad" gets the green look.
    spawn("Rmpd_StaffWorkloadBar", {3.6, 0.02 * dialogue.workload + 0.5, 2.8}, 1.2, 0.024 * dialogue.workload + 0.6,
          1.2,
          tone == "steady" ? lit({0.96f, 0.78f, 0.22f}, {1.728f, 1.404f, 0.396f})
          : tone == "bad"  ? lit({0.96f, 0.26f, 0.26f}, {2.112f, 0.572f, 0.572f})
                           : lit({0.28f, 0.92f, 0.54f}, {0.504f, 1.656f, 0.972f}));
    const std::string& decision = dialogue.contract_decision;
    // Three heights but two looks: "review" stands at 1.5 and other undecided or refused outcomes
    // at 0.9, both in the idle colour.
    spawn("Rmpd_StaffContractPillar", {5.8, 1.05, 2.8}, 1.3,
          decision == "accepted" ? 2.3 : (decision == "review" ? 1.5 : 0.9), 1.1,
          decision == "accepted" ? lit({0.3f, 0.88f, 0.68f}, {0.57f, 1.672f, 1.292f}) : idle({0.68f, 0.5f, 0.34f}));
    spawn("Rmpd_StaffOperationGuard", {7.8, 1.1, 2.8}, 1.15, dialogue.stale_async_blocked ? 2.5 : 1.4, 1.15,
          dialogue.stale_async_blocked ? lit({0.98f, 0.38f, 0.68f}, {2.254f, 0.874f, 1.564f})
                                       : lit({0.34f, 0.86f, 0.96f}, {0.544f, 1.376f, 1.536f}));
    return plan;
}

}  // namespace quor::jov
