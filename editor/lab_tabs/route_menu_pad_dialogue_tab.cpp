/*
 * Builds the lab page over a RouteMenuPadDialogueDirector and carries out what its buttons and
 * controls do. The director holds the working state; the workspace group in lab.record is a copy
 * of it, and the payload and the route are built from that copy. A press therefore keeps one
 * order: change the director, copy to the group, then write tab.status. The text lines are worked
 * out from the director while the page is built, so a change shows once the page is built again.
 * Callbacks keep references to the director, the group and the tab, which must outlive the page.
 */
#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/route_menu_pad_dialogue_route.h"

namespace quor::editor {
namespace {

using jov::RouteMenuPadDialogueDirector;
using RouteMenuPadDialogueRecord = jov::RouteMenuPadDialogueGroupRecord;
using lab::LabText;
using lab::pick;

// A reference to the field table, not a copy. The route form, the payload and the page's controls
// go through it, so a key named in the page has to be an entry of this table.
constexpr const auto& kRouteMenuPadDialogueFields = jov::kRouteMenuPadDialogueConfigFields;
constexpr std::string_view kRouteMenuPadDialogueCommand = "apply_route_menu_pad_dialogue";

// Each LabText gives the English text first and the Turkish second. Some symbols are written as
// UTF-8 bytes in hex escapes. Such an escape swallows any hex digits that follow it, so a letter A
// to F or a digit must not come straight after one; here a space does.
constexpr struct {
    LabText header{"WAVE 107 (SUB-TAB 62) \xE2\x80\x94 SPA Route Controller, 3-Section Home Menu, Multi-Slot Gamepad "
                   "Swap & Staff Dialogue FSM",
                   "WAVE 107 (62. ALT SEKME) \xE2\x80\x94 SPA Rota Motoru, 3-Bölümlü Ana Menü, Çok-Slot Gamepad Swap & "
                   "Personel Diyalog FSM"};
    LabText caption{"Built-in Presets:", "Hazır Senaryo Ön Ayarları:"};
    LabText applied{"Preset applied: ", "Ön ayar uygulandı: "};
    LabText section1{"1. SPA Route & Tournament Deep-Link Controller", "1. SPA Rota & Turnuva Derin Bağlantı Kontrolörü"};
    LabText section2{"2. 3-Section Home Menu & Character Carousel", "2. 3-Bölümlü Ana Menü & Karakter Karuseli"};
    LabText prev{"L1 Prev Section", "L1 Önceki Bölüm"};
    LabText next{"R1 Next Section", "R1 Sonraki Bölüm"};
    LabText menu_section{"Menu section: ", "Menü bölümü: "};
    LabText section3{"3. Multi-Slot Gamepad Atomic Swap & Live Test", "3. Çok-Slot Gamepad Atomik Takas & Canlı Test"};
    LabText swap{"Atomic Swap Slot 0 \xE2\x86\x94 Pad 1", "Slot 0 \xE2\x86\x94 Pad 1 Atomik Takas"};
    LabText swapped{"Swapped Slot 0 and Pad 1 atomically.", "Slot 0 ve Pad 1 atomik takas edildi."};
    LabText swap_refused{"Swap requires valid slot/pad indices.", "Takas için en az 2 slot gerekli."};
    LabText section4{"4. Facility Staff Dialogue FSM & Contract/Termination",
                     "4. Tesis Personel Diyalog FSM & Sözleşme/Fesih"};
    LabText guard{"Test Stale Async Guard", "Bayat Async Korumasını Test Et"};
    LabText guarded{"OperationGuard advanced \xE2\x80\x94 stale async callback blocked.",
                    "OperationGuard oturumu ilerletildi \xE2\x80\x94 bayat yanıt engellendi."};
    LabText stage{"Stage in 3D Scene (12 Entities)", "3B Sahneye Yerleştir (12 Varlık)"};
    LabText audit{"Run Audit (QUORRMPD1)", "Denetimi Çalıştır (QUORRMPD1)"};
    LabText passed{"\xE2\x9C\x93 QUORRMPD1 audit passed (3,098 lines ported).",
                   "\xE2\x9C\x93 QUORRMPD1 denetimi geçti (3,098 satır eşlenik)."};
    LabText flagged{"\xE2\x9C\x97 QUORRMPD1 audit flagged warnings.", "\xE2\x9C\x97 QUORRMPD1 denetimi uyarı verdi."};
    LabText sync{"Sync Live to QuorJOV", "QuorJOV Canlı Eşitle"};
    LabText open{"Open Route in QuorJOV", "QuorJOV Rota Aç"};
} kRouteMenuPadDialogueText;

constexpr lab::LabColour kRouteMenuPadDialogueHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr lab::LabColour kRouteMenuPadDialogueCurrentPresetColour{0.18f, 0.56f, 0.38f, 1.0f};

// The staged text ends in an open bracket and staged_suffix closes it, so the object count goes
// between them: with 12 it ends "showcase (12 objs)". route_menu_pad_steps hands out this object's
// address, so it has to keep static storage.
constexpr lab::ColumnReports kRouteMenuPadDialogueReports{
    .staged = {"Staged Route/Menu/Gamepad/Dialogue 3D showcase (", "Rota/Menü/Gamepad/Diyalog 3B sahnesi kuruldu ("},
    .synced = {"\xE2\x9C\x93 Synced Wave 107 (Sub-Tab 62) to live QuorJOV",
               "\xE2\x9C\x93 Wave 107 (62. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    .sync_failed = {"\xE2\x9A\xA0 Failed to save workspace", "\xE2\x9A\xA0 Workspace diske yazılamadı"},
    .opened = {"\xE2\x9C\x93 Opened route: ", "\xE2\x9C\x93 Rota açıldı: "},
    .staged_suffix = " objs)",
};

// Returns one of the two pointers as it is, so the result lives as long as the argument. The
// callers pass literals, which makes it fit for "%s".
const char* pick_word(bool v, const char* yes, const char* no) { return v ? yes : no; }

}  // namespace

// The lambdas capture lab by value, which copies a struct of references and not the director or
// the group. The steps may outlive the caller's lab, but not those two objects.
lab::ColumnLabSteps route_menu_pad_steps(const RouteMenuPadLab& lab) {
    lab::ColumnLabSteps s;
    s.copy = [lab] { copy_route_menu_pad(lab); };
    // The plan is asked for when the step runs, so the scene gets the director's state at the
    // press and not at the page build.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the group and not the director, so the copy step has to run first for the latest edits
    // to be in the payload.
    s.payload = [lab] { return route_menu_pad_payload(lab.record); };
    // Built from record.config, under the same rule as the payload: a change that has not been
    // copied does not reach the route.
    s.route = [lab] {
        return jov::build_route_menu_pad_dialogue_route(
            jov::group_form(kRouteMenuPadDialogueFields, lab.record.config));
    };
    s.command = kRouteMenuPadDialogueCommand;
    s.reports = &kRouteMenuPadDialogueReports;
    return s;
}

// The group is written although lab is const, because constness of the struct does not extend to
// the objects its references name. The handlers below rely on the same rule to change the
// director.
void copy_route_menu_pad(const RouteMenuPadLab& lab) { lab::copy_config(lab.director, lab.record); }

std::string route_menu_pad_payload(const RouteMenuPadDialogueRecord& record) {
    // Two tables are needed because the record holds config values and, beside them, values shown
    // by the director; with the first table alone the latter would be left out.
    return lab::rows_payload(kRouteMenuPadDialogueFields, jov::kRouteMenuPadDialogueShownFields, record);
}

// The four summaries stay in locals so that their strings are alive while format_text reads the
// c_str pointers. Arguments match the format by position, so both must change together. With
// slot_count 2 and swap_count 1 the pad part begins "Pad:2sl(" and ends "swaps:1)".
std::string route_menu_pad_summary(const RouteMenuPadDialogueDirector& d) {
    const jov::RouteSummary route = d.active_route_summary();
    const jov::MenuHomeSummary menu = d.active_menu_summary();
    const jov::GamepadSummary pad = d.active_gamepad_summary();
    const jov::StaffDialogueSummary talk = d.active_dialogue_summary();
    return lab::format_text(
        "Route:%s(%s) \xC2\xB7 Menu:%s(%s) \xC2\xB7 Pad:%dsl(%s/%s swaps:%d) \xC2\xB7 Staff:%s/%s(M:%d W:%d %s %s)",
        route.route_kind.c_str(), route.resolved_hash.c_str(), menu.progress_label.c_str(),
        menu.active_character_key.c_str(), pad.slot_count, pad.gamepad_preset.c_str(), pad.movement_mode.c_str(),
        pad.swap_count, talk.locale.c_str(), talk.active_view.c_str(), talk.morale, talk.workload,
        talk.workload_tone.c_str(), talk.contract_decision.c_str());
}

// Shows what the director derives in its route summary, not the raw config. The three flags go
// through pick_word because the format takes strings throughout.
std::string route_menu_pad_route_line(const RouteMenuPadDialogueDirector& d) {
    const jov::RouteSummary r = d.active_route_summary();
    return lab::format_text("CareerEntry:%s \xC2\xB7 Tour:%s \xC2\xB7 Soundtrack:%s \xC2\xB7 Launch:%s \xC2\xB7 FL:%s",
                            pick_word(r.career_entry_route, "YES", "NO"), r.career_tour_kind.c_str(),
                            pick_word(r.soundtrack_widget_visible, "VISIBLE", "HIDDEN"),
                            pick_word(r.match_launch_allowed, "ALLOWED", "GUARDED"), r.football_life_view.c_str());
}

// "5000ms" is fixed text chosen by the running flag. No interval is read here, so a different
// interval needs this text changed as well.
std::string route_menu_pad_menu_line(const RouteMenuPadDialogueDirector& d) {
    const jov::MenuHomeSummary m = d.active_menu_summary();
    return lab::format_text("Section:%s (%s) \xC2\xB7 Target:%s \xC2\xB7 AutoSlider:%s \xC2\xB7 ScrollLock:%s",
                            m.active_section.c_str(), m.progress_label.c_str(), m.active_character_button.c_str(),
                            pick_word(m.auto_slider_running, "5000ms", "OFF"), pick_word(m.scroll_locked, "LOCKED", "FREE"));
}

// Shows slots 0 and 1 whatever the slot count is. "COLLISION" follows the director's own flag; the
// two indices are not compared here.
std::string route_menu_pad_gamepad_line(const RouteMenuPadDialogueDirector& d) {
    const jov::GamepadSummary g = d.active_gamepad_summary();
    return lab::format_text("Slot0->Pad%d \xC2\xB7 Slot1->Pad%d \xC2\xB7 Unique:%s \xC2\xB7 EdgeBtn:%d \xC2\xB7 ExitHold:%s",
                            g.slot0_pad_index, g.slot1_pad_index, pick_word(g.unique_assignments_valid, "OK", "COLLISION"),
                            g.remap_edge_button, pick_word(g.live_test_exit_triggered, "EXIT_TRIGGERED", "HOLDING"));
}

// The -12/-6 in the label is literal text, and the two answers follow in that order. With 12
// refused and 6 allowed it reads "Shorten(-12/-6):N/Y".
std::string route_menu_pad_dialogue_line(const RouteMenuPadDialogueDirector& d) {
    const jov::StaffDialogueSummary t = d.active_dialogue_summary();
    return lab::format_text(
        "Locale:%s \xC2\xB7 View:%s \xC2\xB7 Tone:%s \xC2\xB7 Shorten(-12/-6):%s/%s \xC2\xB7 CashDue:%d \xC2\xB7 Guard:%s",
        t.locale.c_str(), t.active_view.c_str(), t.workload_tone.c_str(), pick_word(t.shorten12_allowed, "Y", "N"),
        pick_word(t.shorten6_allowed, "Y", "N"), t.cash_due_now, pick_word(t.operation_guard_valid, "VALID", "STALE_BLOCKED"));
}

// Searches in list order and returns the first match, so the index is the same row number that
// press_route_menu_pad_preset takes. An id outside the list gives nullopt, and no button is
// current.
std::optional<std::size_t> route_menu_pad_current_preset(const RouteMenuPadDialogueDirector& d) {
    const auto& ids = RouteMenuPadDialogueDirector::available_presets();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == d.config.preset_id) return i;
    return std::nullopt;
}

void press_route_menu_pad_preset(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, std::size_t row, Language lang) {
    const auto& ids = RouteMenuPadDialogueDirector::available_presets();
    // A row past the end returns before anything is touched, so director, group and status stay as
    // they were. With 5 presets, row 4 is the last one accepted.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // Has to follow apply_preset; copied earlier, the group would keep the values from before the
    // press.
    copy_route_menu_pad(lab);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kRouteMenuPadDialogueText.applied,
                            std::string(ids[row]), lang);
}

void step_route_menu_section(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, int direction, Language lang) {
    lab.director.step_menu_section(direction);
    copy_route_menu_pad(lab);
    // The label is read from a fresh summary after the step, so the status names the section
    // arrived at and not the one left.
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kRouteMenuPadDialogueText.menu_section,
                            lab.director.active_menu_summary().progress_label, lang);
}

void set_route_menu_pad_slots(const RouteMenuPadLab& lab, int count) {
    lab.director.config.gamepad_slot_count = count;
    // Runs after the count is stored, so it works with the new number of slots, and before the
    // copy, so the group takes the corrected selections.
    lab.director.ensure_unique_gamepad_selections();
    copy_route_menu_pad(lab);
}

bool swap_route_menu_pad(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang) {
    // The result decides the status flag and its text and is returned to the caller. The page's
    // button ignores the return value and relies on the status.
    const bool swapped = lab.director.assign_pad_to_slot_atomic(0, 1);
    copy_route_menu_pad(lab);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, swapped,
                            swapped ? kRouteMenuPadDialogueText.swapped : kRouteMenuPadDialogueText.swap_refused, "",
                            lang);
    return swapped;
}

void test_route_menu_pad_guard(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang) {
    // The effect can be read in the dialogue line, where the guard flag shows as VALID or
    // STALE_BLOCKED.
    lab.director.advance_dialogue_session(true);
    copy_route_menu_pad(lab);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kRouteMenuPadDialogueText.guarded, "", lang);
}

bool audit_route_menu_pad(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang) {
    // Keeps just the overall verdict; single checks are not reported on the page. The copy comes
    // after the audit, so it takes the director's state as the audit leaves it.
    const bool passed = lab.director.run_audit().all_checks_passed;
    copy_route_menu_pad(lab);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, passed,
                            passed ? kRouteMenuPadDialogueText.passed : kRouteMenuPadDialogueText.flagged, "", lang);
    return passed;
}

lab::LabPage route_menu_pad_page(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    // d and c refer to the caller's director, not to locals, so controls bound to c still have a
    // target after this function returns.
    RouteMenuPadDialogueDirector& d = lab.director;
    jov::RouteMenuPadDialogueConfig& c = d.config;
    const lab::ColumnLabSteps steps = route_menu_pad_steps(lab);
    // The follow-up for plain controls: the control edits the config in place, then this brings
    // the group into line.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    page.header = {std::string(pick(kRouteMenuPadDialogueText.header, tr)), lab::LineStyle::Coloured,
                   kRouteMenuPadDialogueHeaderColour};
    page.summary.push_back({route_menu_pad_summary(d), lab::LineStyle::Coloured, lab::kSummaryColour});
    page.summary.push_back({std::string(pick(kRouteMenuPadDialogueText.caption, tr))});
    page.status = tab.status;
    page.status_form = lab::StatusForm::TextAlone;  // the messages carry their own marks
    // Labels are added in the order of available_presets, which makes a button's position the row
    // that current and pick use.
    for (const std::string_view id : RouteMenuPadDialogueDirector::available_presets()) page.presets.labels.emplace_back(id);
    page.presets.current = route_menu_pad_current_preset(d);
    // tab is captured by reference because the press writes its status there; lab and the language
    // are copied into the callback.
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_route_menu_pad_preset(lab, tab, row, tr); };

    // A section is filled completely before the next page.section call, so no earlier PageItems
    // reference is used after another section is added. Keep to that when adding controls.
    lab::PageItems& route =
        page.section(std::string(pick(kRouteMenuPadDialogueText.section1, tr)), lab::kFirstHeadingColour);
    route.controls(kRouteMenuPadDialogueFields, c, tr, {"streetSideSize", "blockStaleDraft"}, copy);
    route.same_line().controls(kRouteMenuPadDialogueFields, c, tr, {"friendlyRedirect"}, copy);
    route.line(route_menu_pad_route_line(d));
    lab::PageItems& menu =
        page.section(std::string(pick(kRouteMenuPadDialogueText.section2, tr)), lab::kSecondHeadingColour);
    menu.button(std::string(pick(kRouteMenuPadDialogueText.prev, tr)),
                [lab, &tab, tr] { step_route_menu_section(lab, tab, -1, tr); });
    menu.same_line().button(std::string(pick(kRouteMenuPadDialogueText.next, tr)),
                            [lab, &tab, tr] { step_route_menu_section(lab, tab, +1, tr); });
    menu.same_line().width(160.0f).controls(kRouteMenuPadDialogueFields, c, tr, {"characterSlideIndex"}, copy);
    menu.line(route_menu_pad_menu_line(d));
    lab::PageItems& pad =
        page.section(std::string(pick(kRouteMenuPadDialogueText.section3, tr)), lab::kFirstHeadingColour);
    // Takes more than the plain copy, since a new count can leave the pad selections clashing. The
    // count is read from the config when the callback runs; captured at page build it would be the
    // old one.
    pad.controls(kRouteMenuPadDialogueFields, c, tr, {"gamepadSlotCount"},
                 [lab] { set_route_menu_pad_slots(lab, lab.director.config.gamepad_slot_count); });
    pad.button(std::string(pick(kRouteMenuPadDialogueText.swap, tr)),
               [lab, &tab, tr] { swap_route_menu_pad(lab, tab, tr); });
    pad.same_line().controls(kRouteMenuPadDialogueFields, c, tr, {"readOnlyTest"}, copy);
    pad.controls(kRouteMenuPadDialogueFields, c, tr, {"exitHoldMs"}, copy);
    pad.line(route_menu_pad_gamepad_line(d));
    lab::PageItems& staff =
        page.section(std::string(pick(kRouteMenuPadDialogueText.section4, tr)), lab::kSecondHeadingColour);
    staff.controls(kRouteMenuPadDialogueFields, c, tr, {"staffMorale", "staffWorkload", "contractDaysRemaining"}, copy);
    staff.button(std::string(pick(kRouteMenuPadDialogueText.guard, tr)),
                 [lab, &tab, tr] { test_route_menu_pad_guard(lab, tab, tr); });
    staff.line(route_menu_pad_dialogue_line(d));

    // The init-capture makes a non-const copy of target. A plain capture of a const reference
    // would give a const member, which even a mutable lambda could not modify. Changes made by
    // staging stay in this callback's copy.
    page.action(std::string(pick(kRouteMenuPadDialogueText.stage, tr)),
                [steps, &tab, target = target, tr]() mutable { lab::stage_column_lab(steps, tab.status, target, tr); });
    page.action(std::string(pick(kRouteMenuPadDialogueText.audit, tr)),
                [lab, &tab, tr] { audit_route_menu_pad(lab, tab, tr); });
    // steps and link are copied into the callback, so neither the local steps nor the caller's
    // link object has to outlive the page.
    page.action(std::string(pick(kRouteMenuPadDialogueText.sync, tr)),
                [steps, &tab, link, tr] { lab::send_column_lab(steps, tab.status, link, tr); });
    page.action(std::string(pick(kRouteMenuPadDialogueText.open, tr)),
                [steps, &tab, link, tr] { lab::open_column_lab(steps, tab.status, link, tr); });
    return page;
}

void labs::RouteMenuPadDialogueModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This lab is a local, which is enough because the callbacks copy it. The director, the tab
    // and the workspace group behind it are what must stay alive while the page is in use.
    const RouteMenuPadLab lab{director, ctx.workspace.route_menu_pad_dialogue};
    page = route_menu_pad_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
