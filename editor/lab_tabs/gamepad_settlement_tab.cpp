/*
 * Builds a two-column lab page for gamepad settings, an online friendly club and the settling of a
 * played score, and carries out its edits. Each draw evaluates the director once and formats its
 * text lines from that result. Edits reach the director's config first and are then copied to the
 * workspace group record with lab::copy_config. That copy matters because the payload and the
 * route read the record, while staging reads the director. Stage, sync and open run through the
 * steps bound here; the preset buttons are bound by the page itself.
 */
#include "editor/lab_tabs/gamepad_settlement_tab.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/gamepad_settlement_route.h"

namespace quor::editor {
namespace {

using jov::GamepadFriendlySettlementConfig;
using jov::GamepadFriendlySettlementDirector;
using lab::LabText;
using lab::pick;
constexpr const auto& kGamepadSettlementFields = jov::kGamepadSettlementConfigFields;
constexpr const auto& kGamepadSettlementShownFields = jov::kGamepadSettlementShownFields;

constexpr float kGamepadSettlementControlWidth = 165.0f;
constexpr float kGoalsWidth = 76.0f;
constexpr std::int32_t kMostGoals = 19;
constexpr std::string_view kGamepadSettlementCommand = "apply_gamepad_friendly_settlement";

// The entries used as formats reach lab::format_text through .data(), which passes no length. They
// must stay zero-terminated literals whose placeholders match the arguments in order and type.
constexpr struct {
    LabText header{"JOV 2027 12-Slot Gamepad, Friendly Snapshot Projection & Knockout Settlement (Sub-Tab 43)",
                   "JOV 2027 12-Yuva Gamepad, Dostluk Kulüp Projeksiyonu & Eleme Sonuç Yerleşimi (Alt Sekme 43)"};
    LabText summary{"Pad:%s (%s · Shoot:%s Cross:%s) · Slots:%d/12 · Club:%s (%.2f★ · %d+%d) · Settle:%s (%s) · "
                    "Ring:%zu [%d..%d]",
                    ""};
    LabText applied{"Applied Gamepad/Settlement preset: ", "Gamepad/Yerleşim profili yüklendi: "};
    LabText stage{"Stage 3D Gamepad Dock & KO Gate", "3B Gamepad Yuvası & Eleme Kapısı Kur"};
    LabText section1{"1) 12-Slot Gamepad Layout & Identity", "1) 12-Yuva Gamepad Düzeni & Kimlik Çözümü"};
    LabText gamepad_preset{"Gamepad Preset (3)", "Gamepad Düzeni (3)"};
    LabText key{"Key: %s · Pass:%s Through:%s L1/R1:%s/%s", ""};
    LabText section2{"2) Online Friendly Projection & Settlement", "2) Online Dostluk Projeksiyonu & Sonuç Yerleşimi"};
    LabText home{"Home", "Ev Gol"};
    LabText away{"Away", "Dep Gol"};
    LabText outcome{"Outcome: %s · Fixture %d-%d (Rev:%s) · Fillers: +%d", ""};
    LabText open{"Open Controls & Cup Screen", "Kontrol & Turnuva Ekranını Aç"};
} kGamepadSettlementText;

constexpr lab::ColumnReports kGamepadSettlementReports{
    .staged = {"Staged 3D 6-slot gamepad dock, online friendly kit & knockout gate (",
               "3B stadyuma 6-yuva gamepad rıhtımı, online dostluk forması ve eleme kapısı kuruldu ("},
    .synced = {"Synced 12-slot Gamepad, Friendly Projection & Settlement to live QuorJOV",
               "12-yuva gamepad, dostluk projeksiyonu & yerleşim canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened Controls/Cup screen: ", "Kontrol/Turnuva ekranı açıldı: "},
    .staged_suffix = " objs)",
};

/// The ids of the gamepad presets, in their order.
std::vector<std::string_view> gamepad_preset_ids() {
    // The views point at the ids inside the preset table and own no text, so they hold only as
    // long as the table's entries do.
    std::vector<std::string_view> ids;
    for (const jov::GamepadPresetSpec& p : jov::all_gamepad_presets()) ids.emplace_back(p.id);
    return ids;
}

}  // namespace

// Each closure captures the lab by value, but its members are references, so the copy still acts
// on the same director and record. Both must outlive the steps; the struct passed in need not.
lab::ColumnLabSteps gamepad_settlement_steps(const GamepadSettlementLab& lab) {
    lab::ColumnLabSteps s;
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // The payload is made when the step runs, not when it is bound, so it carries the record's
    // values of that moment. A config change not yet copied to the record would be missing from
    // it.
    s.payload = [lab] { return gamepad_settlement_payload(lab.record); };
    s.route = [lab] {
        // The route is built from the record's config in its group form, the same source as the
        // payload, so both describe the same settings.
        return jov::build_gamepad_settlement_route(jov::group_form(kGamepadSettlementFields, lab.record.config));
    };
    s.command = kGamepadSettlementCommand;
    s.reports = &kGamepadSettlementReports;
    return s;
}

std::span<const std::string_view> gamepad_match_types() { return jov::kSettlementMatchTypes; }

// Actions and buttons are matched by place: an action found at index 3 of the action list takes
// the preset's button 3. Reordering one list without the other would show wrong bindings.
std::string gamepad_action_button(const jov::GamepadPresetSpec& preset, std::string_view action) {
    const std::vector<std::string>& actions = jov::all_gamepad_actions();
    const auto at = std::find(actions.begin(), actions.end(), action);
    const auto index = static_cast<std::size_t>(at - actions.begin());
    // The second test covers a preset with fewer buttons than there are actions. Both cases give
    // "?", so the callers can format the result without a check.
    if (at == actions.end() || index >= preset.buttons.buttons.size()) return "?";
    return jov::gamepad_button_label(preset.buttons.buttons[index]);
}

// Out-of-range scores move to the nearer end: -3 becomes 0, 25 becomes 19, and 7 stays 7.
std::int32_t hold_typed_goals(std::int32_t typed) { return std::clamp(typed, 0, kMostGoals); }

// Gathers the results in one value, so the summary, the key line and the outcome line of a draw
// agree with each other.
GamepadSettlementEvaluation evaluate_gamepad_settlement(const GamepadFriendlySettlementDirector& d) {
    GamepadSettlementEvaluation e;
    e.pad = d.evaluate_gamepad_preset();
    e.club = d.evaluate_friendly_projection();
    e.settlement = d.evaluate_settlement();
    // The two serials are handed over for the call to set, while its return value is the number of
    // events kept.
    e.kept_events = static_cast<std::size_t>(d.simulate_progress_ring_overflow(e.first_serial, e.last_serial));
    return e;
}

// Uses the English format in every language. The roster is split into its own players and fillers
// by subtraction: a final roster of 18 with 5 fillers prints "13+5".
std::string gamepad_settlement_summary(const GamepadSettlementEvaluation& e, std::int32_t connected_slots) {
    return lab::format_text(kGamepadSettlementText.summary.en.data(), e.pad.id.c_str(), e.pad.movement_mode.c_str(),
                            gamepad_action_button(e.pad, "shoot").c_str(),
                            gamepad_action_button(e.pad, "cross").c_str(), connected_slots, e.club.club_name.c_str(),
                            e.club.strength_1_to_5, e.club.final_roster_size - e.club.filler_count, e.club.filler_count,
                            e.settlement.outcome.c_str(), e.settlement.is_knockout ? "KO" : "Pts", e.kept_events,
                            e.first_serial, e.last_serial);
}

// The L1/R1 pair of the format takes the "switch" and "sprint" actions, in that order. The storage
// key depends on the active slot alone, the bindings on the preset.
std::string gamepad_key_line(const jov::GamepadPresetSpec& pad, std::int32_t active_slot) {
    return lab::format_text(kGamepadSettlementText.key.en.data(),
                            jov::gamepad_identity_storage_key(active_slot).c_str(),
                            gamepad_action_button(pad, "pass").c_str(), gamepad_action_button(pad, "through").c_str(),
                            gamepad_action_button(pad, "switch").c_str(), gamepad_action_button(pad, "sprint").c_str());
}

// Prints the goals held by the settlement for the fixture, not the typed score, and YES when the
// settlement is marked as reversed.
std::string gamepad_outcome_line(const GamepadSettlementEvaluation& e) {
    const jov::PlayedMatchSettlement& s = e.settlement;
    return lab::format_text(kGamepadSettlementText.outcome.en.data(), s.outcome.c_str(), s.fixture_home_goals,
                            s.fixture_away_goals, s.reversed_for_fixture ? "YES" : "NO", e.club.filler_count);
}

std::string gamepad_settlement_payload(const jov::GamepadSettlementGroupRecord& record) {
    return lab::rows_payload(kGamepadSettlementFields, kGamepadSettlementShownFields, record);
}

// Applies the preset, copies the config to the record, then reports the preset's id in the tab's
// status. A row past the preset list returns early and leaves the config, record and status alone.
void press_gamepad_settlement_preset(const GamepadSettlementLab& lab, GamepadSettlementTabState& tab, std::size_t row,
                                     Language lang) {
    const auto& ids = GamepadFriendlySettlementDirector::kPresetIds;
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    lab::copy_config(lab.director, lab.record);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kGamepadSettlementText.applied,
                            std::string(ids[row]), lang);
}

void choose_gamepad_preset(const GamepadSettlementLab& lab, std::size_t row) {
    const auto& presets = jov::all_gamepad_presets();
    if (row >= presets.size()) return;
    lab.director.config.gamepad_preset = presets[row].id;
    // The movement mode is a config field of its own, so it has to be set with the preset's id;
    // otherwise the config would keep the mode of the preset chosen before.
    lab.director.config.movement_mode = presets[row].movement_mode;
    lab::copy_config(lab.director, lab.record);
}

void choose_gamepad_match_type(const GamepadSettlementLab& lab, std::size_t row) {
    if (row >= std::size(jov::kSettlementMatchTypes)) return;
    lab.director.config.settlement.match_type = std::string(jov::kSettlementMatchTypes[row]);
    lab::copy_config(lab.director, lab.record);
}

// The conditional picks the field itself, not its value, so the assignment writes straight to the
// home or away goals. The other side's goals stay as they are.
void type_gamepad_goals(const GamepadSettlementLab& lab, bool home, std::int32_t typed) {
    jov::MatchSettlementInput& s = lab.director.config.settlement;
    (home ? s.home_goals : s.away_goals) = hold_typed_goals(typed);
    lab::copy_config(lab.director, lab.record);
}

void labs::GamepadSettlementModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const GamepadSettlementLab lab{director, ctx.workspace.gamepad_friendly_settlement};
    GamepadFriendlySettlementConfig& c = director.config;
    GamepadSettlementTabState& state = tab;
    // Evaluated before any control is added, so the lines show the config as it stood at the start
    // of this draw. An edit made through a control shows up with the next evaluation.
    const GamepadSettlementEvaluation e = evaluate_gamepad_settlement(director);
    lab::column_page(
        page,
        {std::string(pick(kGamepadSettlementText.header, tr)), lab::kColumnHeaderColour,
         gamepad_settlement_summary(e, c.connected_slots), std::string(pick(kGamepadSettlementText.stage, tr)),
         std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kGamepadSettlementText.open, tr))},
        gamepad_settlement_steps(lab), tab.status, ctx.stage, ctx.link, tr);
    // The button labels are the preset ids in their own order, so the row a button reports indexes
    // the same list in press_gamepad_settlement_preset.
    const auto& ids = GamepadFriendlySettlementDirector::kPresetIds;
    page.presets.labels.assign(ids.begin(), ids.end());
    // The closure takes the tab state through a local reference, as a member cannot be captured by
    // its name alone. The lab and language are copied because both are locals of this function.
    page.presets.pick = [lab, &state, tr](std::size_t row) { press_gamepad_settlement_preset(lab, state, row, tr); };

    lab::PageItems& left =
        page.section(std::string(pick(kGamepadSettlementText.section1, tr)), lab::kFirstHeadingColour);
    // This combo has its own pick function, as one choice changes two config fields. The plain
    // field controls below need only the copy to the record.
    left.width(kGamepadSettlementControlWidth)
        .choice_combo(std::string(pick(kGamepadSettlementText.gamepad_preset, tr)), c.gamepad_preset,
                      gamepad_preset_ids(), [lab](std::size_t row) { choose_gamepad_preset(lab, row); });
    // Adding the fields one at a time lets the width be set again before each control.
    for (const std::string_view name : {"activeSlot", "connectedSlots"})
        left.width(kGamepadSettlementControlWidth).controls(kGamepadSettlementFields, c, tr, {name}, [lab] {
            lab::copy_config(lab.director, lab.record);
        });
    left.dim(gamepad_key_line(e.pad, c.active_slot));

    lab::PageItems& right =
        page.section(std::string(pick(kGamepadSettlementText.section2, tr)), lab::kSecondHeadingColour);
    right.width(kGamepadSettlementControlWidth).controls(kGamepadSettlementFields, c, tr, {"matchType"}, [lab] {
        lab::copy_config(lab.director, lab.record);
    });
    // A typed score is stored, then held to 0..19 with the copy.
    right.width(kGoalsWidth)
        .int_input(std::string(pick(kGamepadSettlementText.home, tr)), c.settlement.home_goals,
                   [lab] { type_gamepad_goals(lab, true, lab.director.config.settlement.home_goals); });
    // The friendly's score is an input of the settlement: the group keeps only the outcome computed from it.
    right.mark_not_read_back(tr, lab::NotReadBack::Computed);
    right.same_line()
        .width(kGoalsWidth)
        .int_input(std::string(pick(kGamepadSettlementText.away, tr)), c.settlement.away_goals,
                   [lab] { type_gamepad_goals(lab, false, lab.director.config.settlement.away_goals); });
    right.mark_not_read_back(tr, lab::NotReadBack::Computed);
    right.line(gamepad_outcome_line(e));
}

}  // namespace quor::editor
