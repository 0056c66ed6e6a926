/*
 * Builds the tactics V3 page as data and carries out what its controls do. An edit goes to the
 * director first, then copy_tactics_v3 brings the workspace record into line with it. The payload
 * and the route are read from the record, so a change that left out the copy would send an older
 * plan. The tab state carries the selected slot, the moment and the status line from one page
 * build to the next. The page's callbacks hold the lab by value, which copies two references, and
 * the tab state by reference, so the director, the record and the tab state must outlive the page.
 */
#include "editor/lab_tabs/tactics_v3_tab.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/tactics_v3_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/rules/tactics/tactics_v3_fields.h"
#include "jov/rules/tactics/tactics_v3_record.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/tactics_v3_route.h"

namespace quor::editor {
namespace {

using jov::TacticalMacroMomentV3;
using lab::LabText;
using lab::pick;

// The payload and the route are both given this one table, so the record's rows are described in a
// single place.
constexpr const auto& kTacticsV3Fields = jov::kTacticsV3RecordFields;

// The order here is the button order: a button's row number indexes this array again in
// press_tactics_v3_preset. The id goes to the director and into the record, while the label is
// only for display.
constexpr TacticsV3Preset kTacticsV3Presets[] = {
    {"balanced", {"Balanced 4-3-3", "Dengeli 4-3-3"}},
    {"gegenpress", {"Gegenpress", "Gegenpress"}},
    {"tiki_taka", {"Tiki-Taka", "Tiki-Taka"}},
    {"low_block_counter", {"Low-Block Counter", "Alçak Blok Kontra"}},
};

// The moment buttons are labelled from this array and a pressed row is looked up in it again, so
// reordering it moves the buttons and their effect together.
constexpr TacticalMacroMomentV3 kMoments[] = {TacticalMacroMomentV3::SettledAttack,
                                              TacticalMacroMomentV3::AttackingTransition,
                                              TacticalMacroMomentV3::DefensiveTransition,
                                              TacticalMacroMomentV3::SettledDefence};
// The duty combo receives tactical_duty_id of the slot as its current choice, and a picked row
// goes back through tactical_duty_from_id. The spellings must therefore match the ids those two
// functions use.
constexpr std::string_view kDuties[] = {"defend", "support", "attack"};

constexpr std::string_view kTacticsV3Command = "apply_tactics_v3_schema5";
// Queued by open_tactics_v3 with the preset id alone; the nine-row payload goes with the command
// above.
constexpr std::string_view kOpenCommand = "open_tactics_v3_screen";

constexpr struct {
    LabText header{"JOV 2027 Tactics V3 Schema-5 — 33 Role Archetypes, 14 Team Instructions & 4 Macro Moments (Live 3D)",
                   "JOV 2027 Taktik V3 Şema-5 — 33 Rol Arketipi, 14 Takım Talimatı & 4 Makro An (3B Canlı Diziliş)"};
    LabText preset_loaded{"Loaded Tactics V3 preset: ", "Taktik V3 şablonu yüklendi: "};
    LabText stage{"Morph 3D Stadium Formation", "3B Stadyum Dizilişini Güncelle"};
    LabText moment_chosen{"Active Macro Moment & 3D morphed: ", "Makro An seçildi & 3B saha güncellendi: "};
    // Leaves its bracket open: tactics_v3_page adds the selected slot's id and the closing
    // bracket.
    LabText section1{"1) Starting XI Slots & 33 Role Archetypes (Selected: ", "1) İlk 11 Slot & 33 Rol Arketipi (Seçili: "};
    LabText slot_col{"Slot", "Slot"};
    LabText player_col{"Player", "Oyuncu"};
    LabText archetype_col{"Archetype", "Arketip"};
    LabText duty_col{"Duty", "Görev"};
    LabText archetype_combo{"Role Archetype (33)", "Rol Arketipi (33)"};
    LabText section2{"2) 14 Team Instructions & Compiled 9 Moment Principles",
                     "2) 14 Takım Talimatı & Derlenen 9 Moment İlkesi"};
    // The text is used as a printf format chosen at run time, so the compiler can't check it
    // against its arguments. Both languages must keep five %.2f conversions in the same order:
    // width, depth, compactness, tempo, directness.
    LabText principles1{"Width %.2f · Depth %.2f · Compact %.2f · Tempo %.2f · Direct %.2f",
                        "Genişlik %.2f · Derinlik %.2f · Sıkılık %.2f · Tempo %.2f · Doğrudan %.2f"};
    LabText principles2{"Press %.2f · Support %.2f · Risk %.2f · Rest Defence %.2f",
                        "Baskı %.2f · Destek %.2f · Risk %.2f · Geride Güvenlik %.2f"};
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Tactics Screen (#career-squad)", "Taktik Ekranını Aç (#career-squad)"};
} kTacticsV3Text;

constexpr lab::LabColour kValidColour{0.35f, 0.95f, 0.62f, 1.0f};
constexpr lab::LabColour kInvalidColour{1.00f, 0.45f, 0.45f, 1.0f};
constexpr lab::LabColour kActiveMomentColour{0.16f, 0.56f, 0.86f, 1.0f};
constexpr lab::LabColour kTacticsV3Section2Colour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr lab::LabColour kCurrentValueColour{0.18f, 0.62f, 0.44f, 1.0f};

/// A message with no version of its own in either language (a name, a key and its value).
void tactics_v3_report(TacticsV3TabState& tab, bool ok, const std::string& message) {
    lab::set_status_same_in_both(tab.status, lab::StampPlace::Front, ok, message);
}

// The message is a function of the language, so one lambda serves both texts of the status. It
// must choose its words by the language it is called with, not by the caller's lang.
void tactics_v3_report(TacticsV3TabState& tab, bool ok, const lab::LabMessage& message, Language lang) {
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, ok, message, lang);
}

// Asks the director for the plan when it is called, so edits made after the page was built are
// included. The return value is the count that the stage report prints.
std::size_t morph(const TacticsV3Lab& lab, Scene& scene, TacticalMacroMomentV3 moment) {
    return apply_staging_plan(scene, lab.director.moment_plan(moment));
}

// The staged text stops after an open bracket, and stage_tactics_v3 supplies the rest: with a
// count of 11 the English status reads "Morphed 3D players (11 · " plus the moment's label and
// ")".
constexpr lab::ColumnReports kTacticsV3Reports{
    .staged = {"Morphed 3D players (", "11 oyuncu 3B sahada konumlandı ("},
    .synced = {"Synced Tactics V3 Schema-5 to live game.", "Taktik V3 Şema-5 ayarları canlı oyuna eşitlendi."},
    .sync_failed = {"Workspace sync failed.", "Çalışma alanı eşitlemesi başarısız."},
    .opened = {"Opened live route: ", "Canlı rota açıldı: "},
};

// Replaces a selection past the end by slot 0 without changing the tab state: with eleven slots,
// 10 stays 10 and 11 becomes 0. Callers index director.slots with the result, so they rely on the
// plan holding at least one slot.
std::size_t selected_slot(const TacticsV3Lab& lab, const TacticsV3TabState& tab) {
    return tab.selected_slot < lab.director.slots.size() ? tab.selected_slot : 0;
}

// The format is copied into a std::string because snprintf needs a terminated text and a
// string_view does not promise one. A format with four conversions leaves e unused, which printf
// permits. Output longer than 255 bytes is cut.
std::string format2(std::string_view format, double a, double b, double c, double d, double e = 0.0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, std::string(format).c_str(), a, b, c, d, e);
    return buf;
}

}  // namespace

// The callbacks refer to the caller's lab and tab, so the returned steps may be used only while
// both are alive; the callers here use them up before they return. No stage step is set, because
// staging needs a moment that only stage_tactics_v3 has.
lab::ColumnLabSteps tactics_v3_steps(const TacticsV3Lab& lab, const TacticsV3TabState& tab) {
    lab::ColumnLabSteps s;
    s.copy = [&lab, &tab] { copy_tactics_v3(lab, tab); };
    s.payload = [&lab] { return tactics_v3_payload(lab.record); };
    s.route = [&lab] { return jov::build_tactics_v3_route(jov::group_form(kTacticsV3Fields, lab.record)); };
    s.command = kTacticsV3Command;
    s.reports = &kTacticsV3Reports;
    return s;
}

std::span<const TacticsV3Preset> tactics_v3_presets() { return kTacticsV3Presets; }

// The lab is const but its members are references, so the record is still written through it.
void copy_tactics_v3(const TacticsV3Lab& lab, const TacticsV3TabState& tab) {
    jov::capture_tactics_v3_record(lab.director, lab.record);
    // These two fields come from the tab's choices and are set after the capture, so nothing the
    // capture writes can replace them.
    lab.record.active_moment = std::string(jov::tactical_macro_moment_id(tab.moment));
    lab.record.focus_archetype = lab.director.slots[selected_slot(lab, tab)].archetype;
}

std::string tactics_v3_payload(const jov::TacticsV3Record& record) {
    return lab::rows_payload(kTacticsV3Fields, record);
}

void press_tactics_v3_preset(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::size_t row, Language lang) {
    // A row past the last preset changes nothing, not even the status.
    if (row >= std::size(kTacticsV3Presets)) return;
    lab.director.apply_tactical_preset(kTacticsV3Presets[row].id);
    // Has to be set here because the copy leaves the preset id alone. open_tactics_v3 later sends
    // this value as "presetId".
    lab.record.preset_id = std::string(kTacticsV3Presets[row].id);
    copy_tactics_v3(lab, tab);
    tactics_v3_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(kTacticsV3Text.preset_loaded, l)) +
                   std::string(pick(kTacticsV3Presets[row].label, l));
        },
        lang);
}

void stage_tactics_v3(const TacticsV3Lab& lab, TacticsV3TabState& tab, lab::LabStageTarget& target,
                      TacticalMacroMomentV3 moment, Language lang) {
    // The count is followed by the moment's label.
    const std::string suffix = " · " + std::string(jov::tactical_macro_moment_label(moment, is_turkish(lang))) + ")";
    // The shared reports are constant, so the moment's suffix goes into a local copy. The steps
    // keep a pointer to that copy and must not be used after this function returns.
    lab::ColumnReports reports = kTacticsV3Reports;
    reports.staged_suffix = suffix;
    lab::ColumnLabSteps s = tactics_v3_steps(lab, tab);
    // Stages the moment passed in, which need not be tab.moment: the page's stage button passes
    // the moment it was built with.
    s.stage = [&](Scene& scene) { return morph(lab, scene, moment); };
    s.reports = &reports;
    lab::stage_column_lab(s, tab.status, target, lang);
}

void choose_tactics_v3_moment(const TacticsV3Lab& lab, TacticsV3TabState& tab, lab::LabStageTarget& target,
                              TacticalMacroMomentV3 moment, Language lang) {
    // Must come before copy_tactics_v3, which writes tab.moment into the record as the active
    // moment.
    tab.moment = moment;
    lab::restage_on_venue(target, [&](Scene& scene) { return morph(lab, scene, moment); });
    copy_tactics_v3(lab, tab);
    tactics_v3_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(kTacticsV3Text.moment_chosen, l)) +
                   std::string(jov::tactical_macro_moment_label(moment, is_turkish(l)));
        },
        lang);
}

void choose_tactics_v3_archetype(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::string_view archetype) {
    const std::size_t slot = selected_slot(lab, tab);
    // The setter takes archetype and duty together, so the slot's present duty is passed back in
    // to keep it.
    lab.director.set_slot_archetype(slot, archetype, lab.director.slots[slot].duty);
    copy_tactics_v3(lab, tab);
    tactics_v3_report(tab, true, lab.director.slots[slot].slot_id + " -> " + std::string(archetype));
}

void choose_tactics_v3_duty(const TacticsV3Lab& lab, TacticsV3TabState& tab, jov::TacticalDutyV3 duty) {
    const std::size_t slot = selected_slot(lab, tab);
    // Held as a separate string because the setter is given this same slot to change; a view into
    // the slot's own text could be overwritten while it is being read.
    const std::string archetype = lab.director.slots[slot].archetype;
    lab.director.set_slot_archetype(slot, archetype, duty);
    copy_tactics_v3(lab, tab);
}

void press_tactics_v3_instruction(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::string_view key,
                                  std::string_view value) {
    // The director is changed before the copy, since the capture reads the instruction values from
    // it. Key and value are ids, so the status "key = value" is the same in both languages.
    lab.director.set_team_instruction(key, value);
    copy_tactics_v3(lab, tab);
    tactics_v3_report(tab, true, std::string(key) + " = " + std::string(value));
}

std::string open_tactics_v3(const TacticsV3Lab& lab, TacticsV3TabState& tab, const lab::LabLiveLink& link,
                            Language lang) {
    const std::string route = lab::open_column_lab(tactics_v3_steps(lab, tab), tab.status, link, lang);
    // The game's screen follows the preset the route was opened with.
    const lab::PayloadEntry preset[] = {{"presetId", lab::PayloadValue{lab.record.preset_id}}};
    // A link may come without a command queue; then only the route step runs. The route is
    // returned in either case.
    if (link.queue_command) link.queue_command(kOpenCommand, lab::build_payload(preset));
    return route;
}

std::string tactics_v3_archetype_label(std::string_view archetype, Language lang) {
    const jov::TacticalRoleArchetypeV3* row = jov::find_tactical_role_archetype_v3(archetype);
    // An id the catalogue does not know is shown as it stands, so the slot table still has text in
    // that cell.
    if (row == nullptr) return std::string(archetype);
    return std::string(is_turkish(lang) ? row->label_tr : row->label_en);
}

TacticsV3PlanLine tactics_v3_plan_line(const jov::TacticalPlanV3Director& director) {
    // The plan is validated anew on each call and nothing is kept, so an edit shows in the summary
    // line and its colour at the next page build.
    const jov::TacticalSchemaValidationV3 v = director.validate_schema_5();
    return TacticsV3PlanLine{director.plan_name + " · " + v.summary, v.valid};
}

lab::LabPage tactics_v3_page(const TacticsV3Lab& lab, TacticsV3TabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language tr) {
    jov::TacticalPlanV3Director& director = lab.director;
    const TacticsV3PlanLine plan = tactics_v3_plan_line(director);
    const TacticalMacroMomentV3 moment = tab.moment;  // this page's moment, for the stage and the principles
    lab::LabPage page;
    page.header = {std::string(pick(kTacticsV3Text.header, tr)), lab::LineStyle::Coloured, lab::kColumnHeaderColour};
    page.summary.push_back({plan.text, lab::LineStyle::Coloured, plan.valid ? kValidColour : kInvalidColour});
    page.status = tab.status;
    for (const auto& p : kTacticsV3Presets) page.presets.labels.emplace_back(pick(p.label, tr));
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_tactics_v3_preset(lab, tab, row, tr); };

    // Taken once, so the heading, the marked table row and both combos speak of the same slot
    // throughout this page.
    const std::size_t slot = selected_slot(lab, tab);
    lab::PageItems& slots = page.section(
        std::string(pick(kTacticsV3Text.section1, tr)) + director.slots[slot].slot_id + ")", lab::kFirstHeadingColour);
    std::vector<std::string> moment_labels;
    // Stays empty when tab.moment is not among kMoments, and then no moment button is marked as
    // active.
    std::optional<std::size_t> active;
    for (std::size_t i = 0; i < std::size(kMoments); ++i) {
        moment_labels.emplace_back(jov::tactical_macro_moment_label(kMoments[i], is_turkish(tr)));
        if (kMoments[i] == tab.moment) active = i;
    }
    // The callback needs its own target that it may change, as choose_tactics_v3_moment takes a
    // non-const reference. Writing "target = target" drops the const of the parameter, which a
    // plain [target] capture would keep, and "mutable" lets the call pass the copy on.
    slots.small_button_row(
        moment_labels,
        [lab, &tab, target = target, tr](std::size_t row) mutable {
            if (row < std::size(kMoments)) choose_tactics_v3_moment(lab, tab, target, kMoments[row], tr);
        },
        active, kActiveMomentColour);
    lab::PageTable table;
    table.id = "TacticsV3SlotsTbl";
    table.columns = {{std::string(pick(kTacticsV3Text.slot_col, tr)), 56.0f, 0.0f},
                     {std::string(pick(kTacticsV3Text.player_col, tr)), 68.0f, 0.0f},
                     {std::string(pick(kTacticsV3Text.archetype_col, tr)), 150.0f, 0.0f},
                     {std::string(pick(kTacticsV3Text.duty_col, tr)), 56.0f, 0.0f}};
    table.height = 155.0f;
    table.scroll_sideways = true;  // the archetypes' names are long: a narrow dock scrolls the table
    // A click on a row only moves the selection. The record's focus_archetype follows at the next
    // copy, for example when an archetype, a duty or a moment is chosen. The cells must keep the
    // order of the columns above.
    for (std::size_t i = 0; i < director.slots.size(); ++i) {
        const jov::TacticalSlotV3& s = director.slots[i];
        table.rows.push_back({{s.slot_id, s.player_label, tactics_v3_archetype_label(s.archetype, tr),
                               std::string(jov::tactical_duty_id(s.duty))},
                              i == slot,
                              [&tab, i] { tab.selected_slot = i; }});
    }
    // The board's focused slot and its archetype are the lab's choice: the group's focus rows are not read back.
    slots.table(std::move(table));
    slots.mark_not_read_back(tr);

    const jov::TacticalRoleArchetypeV3* archetypes = jov::all_tactical_role_archetypes_v3();
    std::vector<std::string> archetype_labels;
    // Row 0 is the fallback when the slot's archetype id matches no catalogue row.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < jov::kTacticalArchetypeCount; ++i) {
        archetype_labels.emplace_back(is_turkish(tr) ? archetypes[i].label_tr : archetypes[i].label_en);
        if (archetypes[i].id == director.slots[slot].archetype) chosen = i;
    }
    // Copied before the call below moves the label list away. Reading the list among that call's
    // own arguments would depend on the order in which they are evaluated.
    std::string shown = archetype_labels[chosen];
    // The callback keeps the pointer to the catalogue, not a copy of its rows, so the catalogue
    // must outlive the page. The row is checked before it indexes the array.
    slots.width(210.0f).combo(std::string(pick(kTacticsV3Text.archetype_combo, tr)), std::move(shown),
                              std::move(archetype_labels), chosen, [lab, &tab, archetypes](std::size_t row) {
                                  if (row < jov::kTacticalArchetypeCount)
                                      choose_tactics_v3_archetype(lab, tab, archetypes[row].id);
                              });
    slots.mark_not_read_back(tr);
    slots.same_line().width(95.0f).choice_combo(std::string(pick(kTacticsV3Text.duty_col, tr)),
                                                jov::tactical_duty_id(director.slots[slot].duty), kDuties,
                                                [lab, &tab](std::size_t row) {
                                                    if (row < std::size(kDuties))
                                                        choose_tactics_v3_duty(lab, tab, jov::tactical_duty_from_id(kDuties[row]));
                                                });

    lab::PageItems& team = page.section(std::string(pick(kTacticsV3Text.section2, tr)), kTacticsV3Section2Colour);
    lab::PageItems& instructions = team.child("TacticsV3InstScroll", 125.0f);
    const jov::TacticalTeamInstructionV3* rows = jov::all_tactical_team_instructions_v3();
    for (std::size_t i = 0; i < jov::kTacticalInstructionCount; ++i) {
        const jov::TacticalTeamInstructionV3& row = rows[i];
        const std::string value = director.team_instruction_value(row.key);
        // Pads the label with spaces to 19 bytes: one of 12 bytes gets 7 spaces, and one longer
        // than 19 is printed whole.
        instructions.line(lab::format_text("%-19s", std::string(is_turkish(tr) ? row.label_tr : row.label_en).c_str()));
        for (std::size_t v = 0; v < row.value_count; ++v) {
            // The values repeat from row to row: each button is kept apart under its instruction's key.
            const std::string_view key = row.key, choice = row.values[v];
            // Key and choice are captured as views into the catalogue's text, not as strings. The
            // button whose choice equals the director's present value gets the colour.
            instructions.same_line().small_button(
                std::string(choice) + "##" + std::string(key),
                [lab, &tab, key, choice] { press_tactics_v3_instruction(lab, tab, key, choice); },
                choice == value ? std::optional<lab::LabColour>(kCurrentValueColour) : std::nullopt);
        }
    }
    // Uses the moment fixed at the top of this function, as the stage button does, so the figures
    // and the staged shape belong together. Pressing a moment button changes them at the next page
    // build.
    const jov::TacticalMomentPrinciplesV3 p = director.compiled_principles(moment);
    team.line(format2(pick(kTacticsV3Text.principles1, tr), p.width, p.depth, p.compactness, p.tempo, p.directness));
    team.line(format2(pick(kTacticsV3Text.principles2, tr), p.press, p.support, p.risk, p.rest_defence));

    page.action(std::string(pick(kTacticsV3Text.stage, tr)),
                [lab, &tab, target = target, moment, tr]() mutable { stage_tactics_v3(lab, tab, target, moment, tr); });
    // The steps are built when the button is pressed, because they refer to the lab they are
    // given: here that is the callback's own copy. Steps built now would refer to this function's
    // parameter, which may be gone by then. The link is copied for the same reason.
    page.action(std::string(pick(kTacticsV3Text.sync, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(tactics_v3_steps(lab, tab), tab.status, link, tr); });
    page.action(std::string(pick(kTacticsV3Text.open, tr)),
                [lab, &tab, link, tr] { open_tactics_v3(lab, tab, link, tr); });
    return page;
}

// The lab passed here is a temporary; that works because the page's callbacks copy it. Its
// director comes from the shared state, so edits made on this page reach whatever else uses that
// director.
void labs::TacticsV3Module::page(LabPageContext& ctx, lab::LabPage& page) {
    page = tactics_v3_page(TacticsV3Lab{shared_tactical_plan_v3_director(ctx.shared),
                                        ctx.workspace.tactics_plan_v3},
                           tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
