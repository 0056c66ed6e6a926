/*
 * Builds a lab page over a RouteMenuPadDialogueDirector and flattens the director's state into a
 * workspace snapshot. Edits go to the director first; copy_route_menu_pad then fills the snapshot
 * from the director's summaries and config, and the payload and the route are built from the
 * snapshot alone. Handlers keep the order change, copy, status, so that the snapshot is current
 * before the result is reported. The page is a picture of the director at build time, while its
 * callbacks hold references to the director, the snapshot and the tab, which must therefore
 * outlive it.
 */
#include "editor/lab_tabs/route_menu_pad_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/route_menu_pad_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/workspace_groups/runtime_host_devtools_groups.h"

namespace quor::editor {
namespace {

using jov::RouteMenuPadDialogueDirector;
using Snapshot = jov::RouteMenuPadDialogueWorkspaceSnapshot;
using lab::LabText;
using lab::pick;

constexpr std::string_view kCommand = "apply_route_menu_pad_dialogue";

// Pairs a payload key with the snapshot member it is read from. The key is independent of the
// member's name: football_life_view goes out as "zuzadereViviView". A new value needs a row here
// and an assignment in copy_route_menu_pad; without the row it is not sent, and without the
// assignment it goes out stale.
constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"routeKind", &Snapshot::route_kind},
    {"tournamentMode", &Snapshot::tournament_mode},
    {"streetSideSize", &Snapshot::street_side_size},
    {"zuzadereViviView", &Snapshot::football_life_view},
    {"soundtrackWidgetVisible", &Snapshot::soundtrack_widget_visible},
    {"menuSection", &Snapshot::menu_section},
    {"characterSlideIndex", &Snapshot::character_slide_index},
    {"reducedMotion", &Snapshot::reduced_motion},
    {"gamepadSlotCount", &Snapshot::gamepad_slot_count},
    {"gamepadPreset", &Snapshot::gamepad_preset},
    {"movementMode", &Snapshot::movement_mode},
    {"readOnlyTest", &Snapshot::read_only_test},
    {"gamepadSwapCount", &Snapshot::gamepad_swap_count},
    {"dialogueLocale", &Snapshot::dialogue_locale},
    {"dialogueView", &Snapshot::dialogue_view},
    {"dialogueApproach", &Snapshot::dialogue_approach},
    {"staffMorale", &Snapshot::staff_morale},
    {"staffWorkload", &Snapshot::staff_workload},
    {"contractMonthsDelta", &Snapshot::contract_months_delta},
    {"contractPayPercent", &Snapshot::contract_pay_percent},
};

// Pairs of English and Turkish text, in that order, from which pick takes one. The labels of
// sliders and check boxes are here too, because the page passes them to each control as plain
// text. In the hex escapes, the character after the last byte must not be a hex digit, or it would
// be read as part of the escape.
constexpr struct {
    LabText header{"WAVE 107 (SUB-TAB 62) \xE2\x80\x94 SPA Route Controller, 3-Section Home Menu, Multi-Slot Gamepad "
                   "Swap & Staff Dialogue FSM",
                   "WAVE 107 (62. ALT SEKME) \xE2\x80\x94 SPA Rota Motoru, 3-Bölümlü Ana Menü, Çok-Slot Gamepad Swap & "
                   "Personel Diyalog FSM"};
    LabText caption{"Built-in Presets:", "Hazır Senaryo Ön Ayarları:"};
    LabText applied{"Preset applied: ", "Ön ayar uygulandı: "};
    LabText section1{"1. SPA Route & Tournament Deep-Link Controller", "1. SPA Rota & Turnuva Derin Bağlantı Kontrolörü"};
    LabText side{"Street Side Size", "Sokak Takım Boyutu"};
    LabText stale{"Block Stale Career Draft", "Bayat Kariyer Taslağı Engelli"};
    LabText friendly{"Friendly Redirect (?friendly)", "Dostluk Yönlendirmesi (?friendly)"};
    LabText section2{"2. 3-Section Home Menu & Character Carousel", "2. 3-Bölümlü Ana Menü & Karakter Karuseli"};
    LabText prev{"L1 Prev Section", "L1 Önceki Bölüm"};
    LabText next{"R1 Next Section", "R1 Sonraki Bölüm"};
    LabText menu_section{"Menu section: ", "Menü bölümü: "};
    LabText slide{"Character Slide", "Karakter Slaytı"};
    LabText section3{"3. Multi-Slot Gamepad Atomic Swap & Live Test", "3. Çok-Slot Gamepad Atomik Takas & Canlı Test"};
    LabText slots{"Active Slot Count", "Aktif Slot Sayısı"};
    LabText swap{"Atomic Swap Slot 0 \xE2\x86\x94 Pad 1", "Slot 0 \xE2\x86\x94 Pad 1 Atomik Takas"};
    LabText swapped{"Swapped Slot 0 and Pad 1 atomically.", "Slot 0 ve Pad 1 atomik takas edildi."};
    LabText swap_refused{"Swap requires valid slot/pad indices.", "Takas için en az 2 slot gerekli."};
    LabText read_only{"Read-Only Live Test", "Salt-Okunur Canlı Test"};
    LabText exit_hold{"Start+Select Exit Hold (ms)", "Start+Select Çıkış Süresi (ms)"};
    LabText section4{"4. Facility Staff Dialogue FSM & Contract/Termination",
                     "4. Tesis Personel Diyalog FSM & Sözleşme/Fesih"};
    LabText morale{"Staff Morale", "Personel Morali"};
    LabText workload{"Workload", "İş Yükü"};
    LabText days{"Contract Days Remaining", "Sözleşme Kalan Gün"};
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
} kText;

constexpr lab::LabColour kHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr lab::LabColour kCurrentPresetColour{0.18f, 0.56f, 0.38f, 1.0f};

// The object count belongs between staged and staged_suffix, whose brackets match: 12 objects end
// the message with "(12 objs)". The steps keep a pointer to this object, so it must not become a
// local.
constexpr lab::ColumnReports kReports{
    .staged = {"Staged Route/Menu/Gamepad/Dialogue 3D showcase (", "Rota/Menü/Gamepad/Diyalog 3B sahnesi kuruldu ("},
    .synced = {"\xE2\x9C\x93 Synced Wave 107 (Sub-Tab 62) to live QuorJOV",
               "\xE2\x9C\x93 Wave 107 (62. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    .sync_failed = {"\xE2\x9A\xA0 Failed to save workspace", "\xE2\x9A\xA0 Workspace diske yazılamadı"},
    .opened = {"\xE2\x9C\x93 Opened route: ", "\xE2\x9C\x93 Rota açıldı: "},
    .staged_suffix = " objs)",
};

// Yields a plain C string for "%s" without making a std::string; the pointer is one of the
// arguments, literals in the calls here.
const char* pick_word(bool v, const char* yes, const char* no) { return v ? yes : no; }

}  // namespace

// Packs the tab's work into callbacks for the kit's column functions. The captured lab is a copy
// that still refers to the same director and snapshot, so a step acts on their state when it runs,
// not on the state when it was made.
lab::ColumnLabSteps route_menu_pad_steps(const RouteMenuPadLab& lab) {
    lab::ColumnLabSteps s;
    s.copy = [lab] { copy_route_menu_pad(lab); };
    // The staging plan comes straight from the director, so this step does not depend on the
    // snapshot having been copied.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Payload and route both read the snapshot. Unless s.copy has run since the last edit, they
    // describe the state before it.
    s.payload = [lab] { return route_menu_pad_payload(lab.snapshot); };
    s.route = [lab] { return lab.snapshot.build_route_menu_pad_dialogue_route(); };
    s.command = kCommand;
    s.reports = &kReports;
    return s;
}

// Fills the snapshot's 21 payload members, one for each row of kPayload. Most come from the four
// summaries, so the snapshot carries the values the director reports as active; those taken from
// d.config are read as they are set.
void copy_route_menu_pad(const RouteMenuPadLab& lab) {
    const RouteMenuPadDialogueDirector& d = lab.director;
    // The summaries are taken together before the first write, so the members filled from them
    // describe one state of the director.
    const jov::RouteSummary route = d.active_route_summary();
    const jov::MenuHomeSummary menu = d.active_menu_summary();
    const jov::GamepadSummary pad = d.active_gamepad_summary();
    const jov::StaffDialogueSummary talk = d.active_dialogue_summary();
    // lab is const, but its snapshot is reached through a reference, so it can still be written.
    Snapshot& s = lab.snapshot;
    s.preset_id = d.config.preset_id;
    s.route_kind = route.route_kind;
    // Read from the config, like reduced_motion and the contract months and pay below, while the
    // neighbouring route values come from the route summary.
    s.tournament_mode = d.config.route.tournament_mode;
    s.street_side_size = route.street_side_size;
    s.football_life_view = route.football_life_view;
    s.soundtrack_widget_visible = route.soundtrack_widget_visible;
    s.menu_section = menu.active_section;
    s.character_slide_index = menu.character_index;
    s.reduced_motion = d.config.reduced_motion;
    s.gamepad_slot_count = pad.slot_count;
    s.gamepad_preset = pad.gamepad_preset;
    s.movement_mode = pad.movement_mode;
    s.read_only_test = pad.read_only_test;
    s.gamepad_swap_count = pad.swap_count;
    s.dialogue_locale = talk.locale;
    s.dialogue_view = talk.active_view;
    s.dialogue_approach = talk.approach;
    s.staff_morale = talk.morale;
    s.staff_workload = talk.workload;
    // The contract terms are the raw config inputs, not the contract decision, which appears in
    // the summary line but is not stored in the snapshot.
    s.contract_months_delta = d.config.contract_months_delta;
    s.contract_pay_percent = d.config.contract_pay_percent;
}

std::string route_menu_pad_payload(const Snapshot& snapshot) {
    // The keys and their members come from kPayload, so changing what is sent means editing that
    // table and not this function.
    return lab::snapshot_payload<Snapshot>(kPayload, snapshot);
}

// One summary from each area, held in locals while format_text reads their strings. The format and
// the arguments pair up by position and type: "%d" takes the numbers, "%s" takes c_str pointers.
// With morale 70 and workload 40 the staff part contains "M:70 W:40".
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

// The flags are turned into words such as ALLOWED or GUARDED; career_tour_kind and
// football_life_view are printed as the director gives them, even if empty.
std::string route_menu_pad_route_line(const RouteMenuPadDialogueDirector& d) {
    const jov::RouteSummary r = d.active_route_summary();
    return lab::format_text("CareerEntry:%s \xC2\xB7 Tour:%s \xC2\xB7 Soundtrack:%s \xC2\xB7 Launch:%s \xC2\xB7 FL:%s",
                            pick_word(r.career_entry_route, "YES", "NO"), r.career_tour_kind.c_str(),
                            pick_word(r.soundtrack_widget_visible, "VISIBLE", "HIDDEN"),
                            pick_word(r.match_launch_allowed, "ALLOWED", "GUARDED"), r.football_life_view.c_str());
}

// The slider text says "5000ms" whenever the flag is set; it is a literal and does not follow a
// configured interval.
std::string route_menu_pad_menu_line(const RouteMenuPadDialogueDirector& d) {
    const jov::MenuHomeSummary m = d.active_menu_summary();
    return lab::format_text("Section:%s (%s) \xC2\xB7 Target:%s \xC2\xB7 AutoSlider:%s \xC2\xB7 ScrollLock:%s",
                            m.active_section.c_str(), m.progress_label.c_str(), m.active_character_button.c_str(),
                            pick_word(m.auto_slider_running, "5000ms", "OFF"), pick_word(m.scroll_locked, "LOCKED", "FREE"));
}

// The format has room for two slots, so with 12 active slots it still shows the pads of slots 0
// and 1. The uniqueness word comes from the director's flag and not from these two numbers.
std::string route_menu_pad_gamepad_line(const RouteMenuPadDialogueDirector& d) {
    const jov::GamepadSummary g = d.active_gamepad_summary();
    return lab::format_text("Slot0->Pad%d \xC2\xB7 Slot1->Pad%d \xC2\xB7 Unique:%s \xC2\xB7 EdgeBtn:%d \xC2\xB7 ExitHold:%s",
                            g.slot0_pad_index, g.slot1_pad_index, pick_word(g.unique_assignments_valid, "OK", "COLLISION"),
                            g.remap_edge_button, pick_word(g.live_test_exit_triggered, "EXIT_TRIGGERED", "HOLDING"));
}

// The two Y/N words stand in the order of the label, first for 12 and then for 6. Both are the
// director's answers; nothing is worked out from the contract days here.
std::string route_menu_pad_dialogue_line(const RouteMenuPadDialogueDirector& d) {
    const jov::StaffDialogueSummary t = d.active_dialogue_summary();
    return lab::format_text(
        "Locale:%s \xC2\xB7 View:%s \xC2\xB7 Tone:%s \xC2\xB7 Shorten(-12/-6):%s/%s \xC2\xB7 CashDue:%d \xC2\xB7 Guard:%s",
        t.locale.c_str(), t.active_view.c_str(), t.workload_tone.c_str(), pick_word(t.shorten12_allowed, "Y", "N"),
        pick_word(t.shorten6_allowed, "Y", "N"), t.cash_due_now, pick_word(t.operation_guard_valid, "VALID", "STALE_BLOCKED"));
}

// Returns the first index whose id equals the config's preset_id. The optional keeps "no such
// preset" apart from index 0, which is a real button.
std::optional<std::size_t> route_menu_pad_current_preset(const RouteMenuPadDialogueDirector& d) {
    const auto& ids = RouteMenuPadDialogueDirector::available_presets();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == d.config.preset_id) return i;
    return std::nullopt;
}

void press_route_menu_pad_preset(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, std::size_t row, Language lang) {
    const auto& ids = RouteMenuPadDialogueDirector::available_presets();
    // Guards the index below. If the list has 3 ids, row 3 is refused without changing the
    // director, the snapshot or the status; an empty list refuses any row.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    copy_route_menu_pad(lab);
    // The text is put together in the language of the press and stored as one finished string, not
    // as a pair to be picked from later.
    lab::set_status(tab.status, lab::StampPlace::Front, true, std::string(pick(kText.applied, lang)) + std::string(ids[row]));
}

void step_route_menu_section(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, int direction, Language lang) {
    lab.director.step_menu_section(direction);
    copy_route_menu_pad(lab);
    // The summary is asked for again after the step, which is what makes the status show the new
    // section's label.
    lab::set_status(tab.status, lab::StampPlace::Front, true, std::string(pick(kText.menu_section, lang)) + lab.director.active_menu_summary().progress_label);
}

void set_route_menu_pad_slots(const RouteMenuPadLab& lab, int count) {
    // The count is stored as given, with no range check in this function; the 1 to 12 limit
    // belongs to the slider on the page. A caller other than the slider has to pass a sensible
    // count itself.
    lab.director.config.gamepad_slot_count = count;
    // Must stand between the new count and the copy: earlier it would work with the old count,
    // later the snapshot would miss its corrections.
    lab.director.ensure_unique_gamepad_selections();
    copy_route_menu_pad(lab);
}

bool swap_route_menu_pad(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang) {
    // A refusal is an ordinary outcome: the snapshot is still copied, the status is marked as not
    // successful and gets the refusal text, and false is returned.
    const bool swapped = lab.director.assign_pad_to_slot_atomic(0, 1);
    copy_route_menu_pad(lab);
    lab::set_status(tab.status, lab::StampPlace::Front, swapped, std::string(pick(swapped ? kText.swapped : kText.swap_refused, lang)));
    return swapped;
}

void test_route_menu_pad_guard(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang) {
    // Whether the guard still holds is not tested here; the page shows it through
    // operation_guard_valid in the dialogue line.
    lab.director.advance_dialogue_session(true);
    copy_route_menu_pad(lab);
    lab::set_status(tab.status, lab::StampPlace::Front, true, std::string(pick(kText.guarded, lang)));
}

bool audit_route_menu_pad(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang) {
    // One flag decides the status mark, the message and the return value, so these three cannot
    // disagree.
    const bool passed = lab.director.run_audit().all_checks_passed;
    copy_route_menu_pad(lab);
    lab::set_status(tab.status, lab::StampPlace::Front, passed, std::string(pick(passed ? kText.passed : kText.flagged, lang)));
    return passed;
}

// Assembles the page in display order: header, summary and presets, four sections, then the
// actions. Callbacks take lab, steps, link and the language by value and tab by reference, so of
// the captured things only tab and the objects lab refers to must outlive the page.
lab::LabPage route_menu_pad_page(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    RouteMenuPadDialogueDirector& d = lab.director;
    // A reference into the director. The controls must work on the real config; on a copy, the
    // copy step would carry none of their edits to the snapshot.
    jov::RouteMenuPadDialogueConfig& c = d.config;
    const lab::ColumnLabSteps steps = route_menu_pad_steps(lab);
    // Given to controls that need no more than a copied snapshot after an edit. The slot count
    // needs more and has its own callback.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    page.header = {std::string(pick(kText.header, tr)), lab::LineStyle::Coloured, kHeaderColour};
    page.summary.push_back({route_menu_pad_summary(d), lab::LineStyle::Coloured, lab::kSummaryColour});
    page.summary.push_back({std::string(pick(kText.caption, tr))});
    page.status = tab.status;
    // The order of the labels is the contract here: the row handed to pick and the index in
    // current both count along this same list.
    for (const std::string_view id : RouteMenuPadDialogueDirector::available_presets()) page.presets.labels.emplace_back(id);
    page.presets.current = route_menu_pad_current_preset(d);
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_route_menu_pad_preset(lab, tab, row, tr); };

    // The returned reference is used until the next page.section call and not after it, so the
    // code does not depend on earlier references surviving a new section.
    lab::PageItems& route = page.section(std::string(pick(kText.section1, tr)), lab::kFirstHeadingColour);
    // The 2 and 6 are the limits given to the slider, so the side size picked here runs from 2 to
    // 6. The copy takes street_side_size from the route summary, not from this field directly.
    route.slider_int(std::string(pick(kText.side, tr)), c.route.street_side_size, 2, 6, "%d", copy);
    // This flag and the friendly redirect are not payload keys. The copy still follows an edit,
    // because the snapshot takes values from the route summary that the director derives.
    route.check(std::string(pick(kText.stale, tr)), c.route.block_stale_draft, copy);
    route.same_line().check(std::string(pick(kText.friendly, tr)), c.route.friendly_redirect, copy);
    route.line(route_menu_pad_route_line(d));
    lab::PageItems& menu = page.section(std::string(pick(kText.section2, tr)), lab::kSecondHeadingColour);
    menu.button(std::string(pick(kText.prev, tr)), [lab, &tab, tr] { step_route_menu_section(lab, tab, -1, tr); });
    menu.same_line().button(std::string(pick(kText.next, tr)), [lab, &tab, tr] { step_route_menu_section(lab, tab, +1, tr); });
    // Indices start at 0, so the range 0 to 2 gives three slides.
    menu.same_line().width(160.0f).slider_int(std::string(pick(kText.slide, tr)), c.character_slide_index, 0, 2, "%d", copy);
    menu.line(route_menu_pad_menu_line(d));
    lab::PageItems& pad = page.section(std::string(pick(kText.section3, tr)), lab::kFirstHeadingColour);
    // The callback receives the new count and stores it itself. Moving from 4 to 2 passes 2, which
    // is written to the config before the selections are made unique and the snapshot is copied.
    pad.slider_int(std::string(pick(kText.slots, tr)), c.gamepad_slot_count, 1, 12,
                   [lab](int count) { set_route_menu_pad_slots(lab, count); });
    pad.button(std::string(pick(kText.swap, tr)), [lab, &tab, tr] { swap_route_menu_pad(lab, tab, tr); });
    pad.same_line().check(std::string(pick(kText.read_only, tr)), c.read_only_test, copy);
    // The range is in milliseconds and starts at 0. The value stays in the director's config and
    // is not one of the payload keys.
    pad.slider_int(std::string(pick(kText.exit_hold, tr)), c.exit_hold_ms, 0, 1200, "%d", copy);
    pad.line(route_menu_pad_gamepad_line(d));
    lab::PageItems& staff = page.section(std::string(pick(kText.section4, tr)), lab::kSecondHeadingColour);
    staff.slider_int(std::string(pick(kText.morale, tr)), c.staff_morale, 0, 100, "%d", copy);
    staff.slider_int(std::string(pick(kText.workload, tr)), c.staff_workload, 0, 100, "%d", copy);
    // The slider starts at 30, so fewer days cannot be chosen with it. The days are not sent
    // themselves; the payload carries the months delta and the pay percentage instead.
    staff.slider_int(std::string(pick(kText.days, tr)), c.contract_days_remaining, 30, 1000, "%d", copy);
    staff.button(std::string(pick(kText.guard, tr)), [lab, &tab, tr] { test_route_menu_pad_guard(lab, tab, tr); });
    staff.line(route_menu_pad_dialogue_line(d));

    // target arrives as a const reference. The init-capture copies it without the const, and
    // mutable lets the body pass that copy on as modifiable. The caller's target is not changed
    // through it.
    page.action(std::string(pick(kText.stage, tr)), [steps, &tab, target = target, tr]() mutable {
        lab::stage_column_lab(steps, tab.status, target, tr);
    });
    page.action(std::string(pick(kText.audit, tr)), [lab, &tab, tr] { audit_route_menu_pad(lab, tab, tr); });
    // Sync and open share the steps object's payload, route and reports but go through different
    // kit functions. Both get tab.status to write to, so the result lands in the tab and not in
    // this page.
    page.action(std::string(pick(kText.sync, tr)), [steps, &tab, link, tr] { lab::send_column_lab(steps, tab.status, link, tr); });
    page.action(std::string(pick(kText.open, tr)), [steps, &tab, link, tr] { lab::open_column_lab(steps, tab.status, link, tr); });
    return page;
}

void labs::RouteMenuPadDialogueModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the module's director to the snapshot in the workspace. The struct itself may go at
    // the end of this call, because the callbacks hold their own copies of its references.
    const RouteMenuPadLab lab{director, ctx.features.jov_workspace.route_menu_pad_dialogue};
    // The assignment replaces the whole page, so anything the caller had put in it is lost.
    page = route_menu_pad_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
