/*
 * Builds the four presets, edits the stored settings and derives the summaries the lab shows. The
 * only state is the inherited config: the step, assign, repair and advance methods write to it,
 * while the summaries are recomputed from it on each call and store nothing. Raw values may be out
 * of range or unlisted in config; the summaries normalise or clamp many of them on the way out.
 * The route helpers are static and work on the hash text alone.
 */
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"

#include <algorithm>
#include <cmath>


namespace quor::jov {
namespace {

// All arguments are plain integers, so a wrong order still compiles. Staff is morale, aux a, aux
// b, workload; contract is months delta, pay percent, days remaining; cash is base, extra, credit.
void set_staff(RouteMenuPadDialogueConfig& c, std::array<std::int32_t, 4> staff, std::array<std::int32_t, 3> contract,
               std::array<std::int32_t, 3> cash) {
    c.staff_morale = staff[0];
    c.staff_aux_a = staff[1];
    c.staff_aux_b = staff[2];
    c.staff_workload = staff[3];
    c.contract_months_delta = contract[0];
    c.contract_pay_percent = contract[1];
    c.contract_days_remaining = contract[2];
    c.cash_base = cash[0];
    c.cash_extra = cash[1];
    c.cash_credit = cash[2];
}

// Starts from the default record, so a field not set here keeps its default; the side size stays 3
// that way, in step with size=3 in the hash, which is not parsed for it.
RouteMenuPadDialogueConfig street_preset() {
    RouteMenuPadDialogueConfig c;
    c.preset_id = std::string(kRouteMenuPadDialoguePresetIds[1]);
    c.route.route_kind = "street";
    c.route.route_hash = "#game?street=1&size=3&gk=1&venue=turf-court&goalSize=small&streetMode=player";
    c.route.plan_human_count = 1;
    c.route.plan_pad_count = 1;
    c.route.load_sequence = 3;
    c.character_slide_index = 2;
    c.swipe_delta_x = -64.0;
    c.viewport_height = 420;
    c.gamepad_slot_count = 1;
    c.gamepad_preset = "alternate";
    c.movement_mode = "dpad";
    c.read_only_test = true;
    c.exit_hold_ms = 950;
    c.remap_armed = true;
    // With the remap armed, 5 & ~1 leaves 4, so button 2 is reported as newly pressed.
    c.previous_buttons = 1;
    c.current_buttons = 5;
    c.dialogue_locale = "en";
    c.dialogue_view = "encourage";
    c.dialogue_approach = "challenge";
    set_staff(c, {68, 65, 76, 74}, {6, 100, 240}, {90000, 14000, 6000});
    return c;
}

RouteMenuPadDialogueConfig cup_preset() {
    RouteMenuPadDialogueConfig c;
    c.preset_id = std::string(kRouteMenuPadDialoguePresetIds[2]);
    c.route.route_kind = "game";
    c.route.route_hash = "#game?home=XH&away=XA&mode=cup&cup=cup1&fixture=qf1&cupHome=1&round=0";
    // Set apart from the mode=cup in the hash, because the competition gate reads this field and
    // not the hash text.
    c.route.tournament_mode = "cup";
    c.route.football_life_view = "development";
    c.route.street_side_size = 5;
    c.route.plan_human_count = 2;
    c.route.plan_pad_count = 4;
    c.route.load_sequence = 5;
    c.menu_section = "competitions";
    c.r1_held = true;
    c.viewport_height = 950;
    c.gamepad_slot_count = 4;
    c.dialogue_locale = "es";
    c.dialogue_view = "contract";
    c.dialogue_approach = "recognize";
    set_staff(c, {84, 82, 88, 58}, {24, 120, 500}, {210000, 28000, 15000});
    return c;
}

RouteMenuPadDialogueConfig career_preset() {
    RouteMenuPadDialogueConfig c;
    c.preset_id = std::string(kRouteMenuPadDialoguePresetIds[3]);
    c.route.route_kind = "career";
    c.route.route_hash = "#team-facility?from=career&return=career-club&sound=off";
    c.route.football_life_view = "phone";
    c.route.block_stale_draft = true;
    c.route.plan_human_count = 1;
    c.route.plan_pad_count = 1;
    c.route.load_sequence = 7;
    c.menu_section = "career";
    c.character_slide_index = 1;
    c.reduced_motion = true;
    c.viewport_height = 1200;
    c.gamepad_slot_count = 1;
    c.gamepad_preset = "two-button";
    c.dialogue_locale = "zh";
    c.dialogue_view = "fire";
    c.dialogue_approach = "listen";
    // Pay of 90 percent fails the "more than 90" test and the months are negative, so this offer
    // comes out as "rejected".
    set_staff(c, {34, 29, 72, 92}, {-12, 90, 480}, {180000, 24000, 12000});
    c.guard_session = 3;
    c.guard_sequence = 4;
    // Guard session 3 against callback session 2 makes the dialogue summary report a blocked stale
    // callback, although both sequences are 4.
    c.callback_session = 2;
    c.callback_sequence = 4;
    return c;
}

// Rows in button order; the first is the default (the record's own default values). The cup row's swap
// is an action run after its values are stored (see apply_preset).
const std::array<RouteMenuPadDialogueConfig, 4>& rmpd_presets() {
    // Built once on first use and kept until the program ends, so the span handed out by
    // preset_rows() stays valid.
    static const std::array<RouteMenuPadDialogueConfig, 4> rows{RouteMenuPadDialogueConfig{}, street_preset(), cup_preset(), career_preset()};
    return rows;
}

// Without a '?' find() gives npos and substr() keeps the whole text. The result is a view into the
// argument and must not outlive it.
std::string_view route_path(std::string_view route) { return route.substr(0, route.find('?')); }

// Zero or a negative count still means one slot, and the upper bound keeps loops over slot_pads
// inside the array.
std::int32_t effective_slots(std::int32_t count) { return std::clamp(count, 1, kRmpdGamepadSlotCount); }

template <std::size_t N>
bool one_of(std::string_view text, const std::string_view (&words)[N]) {
    return std::find(std::begin(words), std::end(words), text) != std::end(words);
}

// Expects a section that has already been normalised; anything unlisted gives 0.
std::int32_t section_index_of(std::string_view normalised) {
    for (std::int32_t i = 0; i < 3; ++i)
        if (kRmpdMenuSections[i] == normalised) return i;
    return 0;
}

}  // namespace

void RouteMenuPadDialogueDirector::reset() { apply_preset(kRouteMenuPadDialoguePresetIds[0]); }

std::span<const RouteMenuPadDialogueConfig> RouteMenuPadDialogueDirector::preset_rows() { return rmpd_presets(); }

bool RouteMenuPadDialogueDirector::apply_preset(std::string_view preset_id) {
    // The values must be stored first, because the swap below reads the slot count and the pad map
    // from config.
    if (!ConfigDirector::apply_preset(preset_id)) return false;
    // Slots 0, 1, 2, 3 go from pads 0, 1, 2, 3 to 2, 1, 0, 3 and the swap count becomes 1, so the
    // config then differs from its preset row in these two fields.
    if (preset_id == kRouteMenuPadDialoguePresetIds[2]) assign_pad_to_slot_atomic(0, 2);
    return true;
}

bool RouteMenuPadDialogueDirector::is_career_entry_route(std::string_view route) {
    constexpr std::string_view kPaths[] = {"#career",       "#new-team",        "#my-squad",        "#stadium-tour",
                                           "#team-facility", "#incoming-offers", "#transfer-catalog"};
    const std::string_view path = route_path(route);
    // The dash is part of the prefix: "#career-club" matches, "#careers" does not.
    return one_of(path, kPaths) || (path.size() >= 8 && path.starts_with("#career-"));
}

std::string RouteMenuPadDialogueDirector::career_tour_kind(std::string_view route) {
    const std::string_view path = route_path(route);
    if (path == "#stadium-tour") return "stadium";
    if (path == "#team-facility") return "facility";
    return "none";
}

std::string RouteMenuPadDialogueDirector::strip_sound_test_flag(std::string_view route) {
    const std::string_view path = route_path(route);
    // Tour routes keep their query untouched, and equal sizes mean there is no '?'. Past this
    // point a '?' is known to follow the path, so skipping one character below stays in bounds.
    if (!is_career_entry_route(route) || path == "#stadium-tour" || path == "#team-facility" ||
        path.size() == route.size())
        return std::string(route);
    std::string_view query = route.substr(path.size() + 1);
    std::string kept;
    while (true) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        // Pieces are compared whole, so "#career?sound=off&&from=home" becomes
        // "#career?from=home", while "sound=offline" would stay.
        if (!piece.empty() && piece != "sound=off") {
            if (!kept.empty()) kept += '&';
            kept += piece;
        }
        // Must leave before remove_prefix(): npos + 1 wraps to 0, which would remove nothing and
        // repeat the last piece forever.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return kept.empty() ? std::string(path) : std::string(path) + "?" + kept;
}

std::string RouteMenuPadDialogueDirector::parse_football_life_view(std::string_view route) {
    const std::size_t at = route.find("view=");
    if (at == std::string_view::npos) return "hub";
    const std::string_view rest = route.substr(at + 5);
    // The value runs to the next '&' or to the end: "view=phone&x=1" gives "phone". An empty or
    // unlisted value becomes "hub".
    return normalize_rmpd_football_life_view(rest.substr(0, rest.find('&')));
}

std::string RouteMenuPadDialogueDirector::workload_tone_for(std::int32_t workload) {
    if (workload >= 88) return "bad";
    if (workload < 68) return "good";
    return "steady";
}

bool RouteMenuPadDialogueDirector::step_menu_section(std::int32_t direction) {
    const std::int32_t index = section_index_of(normalize_menu_section(config.menu_section));
    // Adding 3 keeps the remainder from going negative: back from index 0 is (0 - 1 + 3) % 3 = 2.
    // A direction of 0 counts as forward.
    const std::int32_t next = (index + (direction < 0 ? -1 : 1) + 3) % 3;
    config.menu_section = std::string(kRmpdMenuSections[next]);
    return true;
}

bool RouteMenuPadDialogueDirector::assign_pad_to_slot_atomic(std::int32_t slot, std::int32_t pad) {
    const std::int32_t n = effective_slots(config.gamepad_slot_count);
    if (slot < 0 || slot >= n || pad < 0 || pad >= kRmpdGamepadSlotCount) return false;
    auto& pads = config.slot_pads;
    // The slot already has this pad, so the call succeeds without counting a swap.
    if (pads[slot] == pad) return true;
    // Only slots in use are searched; a slot beyond the count may hold the same number. If no slot
    // in use holds the pad, the old pad of this slot is simply released.
    for (std::int32_t i = 0; i < n; ++i) {
        if (i == slot || pads[i] != pad) continue;
        // Must run before the slot is overwritten, while pads[slot] still holds the pad to hand
        // over.
        pads[i] = pads[slot];
        break;
    }
    pads[slot] = pad;
    // Stops at the largest 32-bit value, since signed overflow is undefined.
    config.swap_count = config.swap_count == 2147483647 ? config.swap_count : config.swap_count + 1;
    // Clears up duplicates or bad numbers that were in the map before the swap; a map that is
    // already unique stays as it is.
    ensure_unique_gamepad_selections();
    return true;
}

// Walks the slots in order, so the earliest holder keeps its pad. A replacement may take a number
// that a later slot holds, which then moves as well: 3, 3, 0 becomes 3, 0, 1.
void RouteMenuPadDialogueDirector::ensure_unique_gamepad_selections() {
    const std::int32_t n = effective_slots(config.gamepad_slot_count);
    std::array<bool, kRmpdGamepadSlotCount> used{};
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t& pad = config.slot_pads[i];
        // The range test has to come first, as pad indexes the array right after it.
        if (pad >= 0 && pad < kRmpdGamepadSlotCount && !used[pad]) {
            used[pad] = true;
            continue;
        }
        // A free pad is always found: there are at most twelve slots, and the earlier ones have
        // used at most eleven pads.
        for (std::int32_t p = 0; p < kRmpdGamepadSlotCount; ++p)
            if (!used[p]) {
                pad = p;
                used[p] = true;
                break;
            }
    }
}

std::int32_t RouteMenuPadDialogueDirector::detect_rising_edge_button() const {
    if (!config.remap_armed) return -1;
    const std::uint32_t rising = config.current_buttons & ~config.previous_buttons;
    // Scanning upwards makes the lowest button win when several go down together; bits above 16
    // are ignored.
    for (std::int32_t b = 0; b <= 16; ++b)
        if ((rising >> b) & 1u) return b;
    return -1;
}

void RouteMenuPadDialogueDirector::advance_dialogue_session(bool stale_callback) {
    const auto bump = [](std::int32_t v) { return v == 2147483647 ? v : v + 1; };
    config.guard_session = bump(config.guard_session);
    config.guard_sequence = bump(config.guard_sequence);
    // A stale callback keeps its old numbers: from 1/1 the guard moves to 2/2 and the callback
    // stays at 1/1, so the dialogue summary blocks it. A later normal call copies the advanced
    // guard and makes them match again.
    if (!stale_callback) {
        config.callback_session = config.guard_session;
        config.callback_sequence = config.guard_sequence;
    }
}

RouteSummary RouteMenuPadDialogueDirector::active_route_summary() const {
    const RouteConfig& r = config.route;
    RouteSummary s;
    s.route_kind = normalize_rmpd_route_kind(r.route_kind);
    s.resolved_hash = r.friendly_redirect ? std::string("#menu?online-friendly=1") : strip_sound_test_flag(r.route_hash);
    // Judged on the stored hash, not the resolved one, so a friendly redirect does not change this
    // flag or the tour kind.
    s.career_entry_route = s.route_kind == "career" || is_career_entry_route(r.route_hash);
    s.career_tour_kind = career_tour_kind(r.route_hash);
    s.football_life_view =
        s.route_kind == "football-life" ? parse_football_life_view(r.route_hash)
                                        : normalize_rmpd_football_life_view(r.football_life_view);
    s.soundtrack_widget_visible = s.route_kind == "menu";
    s.stale_draft_blocked = r.block_stale_draft;
    s.friendly_redirect = r.friendly_redirect;
    const std::string_view mode =
        one_of(r.tournament_mode, kRmpdTournamentModes) ? std::string_view(r.tournament_mode) : "none";
    // Only these three modes are gated on pads and readiness; "penalty" and "none" may launch even
    // when launch_ready is false.
    if (mode == "cup" || mode == "league" || mode == "nations-cup") {
        s.control_plan_complete =
            r.plan_human_count > 0 && std::max(r.plan_pad_count, 0) >= std::min(r.plan_human_count, 4);
        s.match_launch_allowed = s.control_plan_complete && r.launch_ready;
    } else {
        s.control_plan_complete = true;
        s.match_launch_allowed = true;
    }
    s.street_side_size = normalize_street_side_size(r.street_side_size);
    s.load_sequence = std::max(r.load_sequence, 1);
    return s;
}

MenuHomeSummary RouteMenuPadDialogueDirector::active_menu_summary() const {
    const RouteMenuPadDialogueConfig& c = config;
    MenuHomeSummary s;
    s.active_section = normalize_menu_section(c.menu_section);
    s.section_index = section_index_of(s.active_section);
    s.progress_label = "0" + std::to_string(s.section_index + 1) + " / 03";
    // Wrapping also covers negative values (-1 becomes 2) and keeps the index inside the two
    // three-entry tables below.
    s.character_index = wrap_character_slide_index(c.character_slide_index);
    constexpr std::string_view kKeys[] = {"player", "headCoach", "youngPlayer"};
    constexpr std::string_view kButtons[] = {"#btn-match", "#btn-career", "#btn-football-life"};
    s.active_character_key = std::string(kKeys[s.character_index]);
    s.active_character_button = std::string(kButtons[s.character_index]);
    s.auto_slider_running = !c.reduced_motion;
    s.scroll_locked = c.viewport_height < 700;
    // Only the distance counts, not the direction: -64 advances, 40 does not.
    s.swipe_would_advance = std::fabs(c.swipe_delta_x) >= 48.0;
    // Both shoulders held cancel out to 0.
    s.shoulder_step_delta = c.l1_held ? (c.r1_held ? 0 : -1) : (c.r1_held ? 1 : 0);
    s.section_count = 3;
    s.action_binding_count = 20;
    return s;
}

GamepadSummary RouteMenuPadDialogueDirector::active_gamepad_summary() const {
    const RouteMenuPadDialogueConfig& c = config;
    GamepadSummary s;
    s.slot_count = effective_slots(c.gamepad_slot_count);
    s.slot0_pad_index = c.slot_pads[0];
    // With a single slot the second value repeats the first slot's pad, and the unused slot's
    // number is not shown.
    s.slot1_pad_index = s.slot_count >= 2 ? c.slot_pads[1] : c.slot_pads[0];
    std::array<bool, kRmpdGamepadSlotCount> seen{};
    s.unique_assignments_valid = true;
    // Only reports whether the slots in use are valid and distinct; repairing them is left to
    // ensure_unique_gamepad_selections().
    for (std::int32_t i = 0; i < s.slot_count; ++i) {
        const std::int32_t pad = c.slot_pads[i];
        if (pad < 0 || pad >= kRmpdGamepadSlotCount || seen[pad]) {
            s.unique_assignments_valid = false;
            break;
        }
        seen[pad] = true;
    }
    s.gamepad_preset = normalize_rmpd_gamepad_preset(c.gamepad_preset);
    s.movement_mode = normalize_rmpd_movement_mode(c.movement_mode);
    s.read_only_test = c.read_only_test;
    // The hold counts only in read-only test mode, and exactly 900 ms is enough.
    s.live_test_exit_triggered = c.read_only_test && c.exit_hold_ms >= 900;
    s.remap_edge_button = detect_rising_edge_button();
    s.remap_edge_detected = s.remap_edge_button >= 0;
    s.swap_count = std::max(c.swap_count, 0);
    s.button_count = 17;
    return s;
}

StaffDialogueSummary RouteMenuPadDialogueDirector::active_dialogue_summary() const {
    const RouteMenuPadDialogueConfig& c = config;
    StaffDialogueSummary s;
    s.locale = normalize_rmpd_dialogue_locale(c.dialogue_locale);
    s.active_view = normalize_rmpd_dialogue_view(c.dialogue_view);
    s.approach = normalize_rmpd_dialogue_approach(c.dialogue_approach);
    s.morale = std::clamp(c.staff_morale, 0, 100);
    s.workload = std::clamp(c.staff_workload, 0, 100);
    s.workload_tone = workload_tone_for(s.workload);
    // Both limits are exclusive: 370 days does not allow the twelve-month cut, and 240 days allows
    // only the six-month one.
    s.shorten12_allowed = c.contract_days_remaining > 370;
    s.shorten6_allowed = c.contract_days_remaining > 188;
    // The stricter test must come first, since every offer that passes it would also pass the
    // "review" test. With morale 68 and +6 months, 110 percent is accepted and 100 percent goes to
    // review.
    if (c.contract_pay_percent >= 110 && c.contract_months_delta >= 6 && c.staff_morale >= 50)
        s.contract_decision = "accepted";
    else if (c.contract_pay_percent > 90 && c.contract_months_delta >= 0 && c.staff_morale >= 40)
        s.contract_decision = "review";
    else
        s.contract_decision = "rejected";
    // Summed in 64 bits because two large amounts can exceed 32. Negative inputs count as 0, and
    // credit above the total leaves 0 due. The defaults give 120000 + 18000 - 10000 = 128000.
    const std::int64_t due = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(std::max(0, c.cash_base)) + std::max(0, c.cash_extra) - std::max(0, c.cash_credit));
    s.cash_due_now = static_cast<std::int32_t>(std::min<std::int64_t>(due, 2147483647));
    s.total_net_loss = s.cash_due_now;
    // Both numbers must match; an equal sequence from another session is still stale.
    s.operation_guard_valid = c.guard_session == c.callback_session && c.guard_sequence == c.callback_sequence;
    s.stale_async_blocked = !s.operation_guard_valid;
    return s;
}

RouteMenuPadDialogueShown RouteMenuPadDialogueDirector::shown() const {
    const RouteSummary route = active_route_summary();
    // Taken from the summaries rather than from config, so the view is resolved and the count is
    // not negative. The values are matched by position and must follow the member order of the
    // struct.
    return RouteMenuPadDialogueShown{route.football_life_view, route.soundtrack_widget_visible,
                                     active_gamepad_summary().swap_count};
}

}  // namespace quor::jov
