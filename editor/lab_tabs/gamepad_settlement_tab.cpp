#include "editor/lab_tabs/gamepad_settlement_tab.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/workspace_groups/match_control_facility_groups.h"

namespace quor::editor {
namespace {

using jov::GamepadFriendlySettlementConfig;
using jov::GamepadFriendlySettlementDirector;
using jov::GamepadFriendlySettlementWorkspaceSnapshot;
using lab::LabText;
using lab::pick;
using Group = GamepadFriendlySettlementWorkspaceSnapshot;

constexpr lab::PayloadKey<Group> kPayload[] = {
    {"presetId", &Group::preset_id},
    {"gamepadPreset", &Group::gamepad_preset},
    {"movementMode", &Group::movement_mode},
    {"activeSlot", &Group::active_slot},
    {"connectedSlots", &Group::connected_slots},
    {"friendlyClubName", &Group::friendly_club_name},
    {"friendlyStrength", &Group::friendly_strength},
    {"friendlyRosterSize", &Group::friendly_roster_size},
    {"matchType", &Group::match_type},
    {"nationsStage", &Group::nations_stage},
    {"isKnockout", &Group::is_knockout},
    {"settlementOutcome", &Group::settlement_outcome},
    {"onlineFriendly", &Group::online_friendly},
};

constexpr std::string_view kMatchTypes[] = {"exhibition", "league", "cup", "nations-cup"};

constexpr lab::LabSlider<GamepadFriendlySettlementConfig> kSlotSliders[] = {
    {{"Active Slot (0-11)", "Aktif Yuva (0–11)"}, &GamepadFriendlySettlementConfig::active_slot, 0.0f, 11.0f, "%d"},
    {{"Connected Pads (0-12)", "Bağlı Kollar (0–12)"}, &GamepadFriendlySettlementConfig::connected_slots, 0.0f, 12.0f,
     "%d"},
};

constexpr float kControlWidth = 165.0f;
constexpr float kGoalsWidth = 76.0f;
constexpr std::int32_t kMostGoals = 19;
constexpr std::string_view kCommand = "apply_gamepad_friendly_settlement";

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
    LabText match_type{"Match Type", "Maç Türü"};
    LabText home{"Home", "Ev Gol"};
    LabText away{"Away", "Dep Gol"};
    LabText outcome{"Outcome: %s · Fixture %d-%d (Rev:%s) · Fillers: +%d", ""};
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Controls & Cup Screen", "Kontrol & Turnuva Ekranını Aç"};
} kText;

void report(GamepadSettlementTabState& tab, bool ok, const std::string& message) {
    lab::set_status(tab.status, lab::kColumnFrame.stamp, ok, message);
}

constexpr lab::ColumnReports kReports{
    .staged = {"Staged 3D 6-slot gamepad dock, online friendly kit & knockout gate (",
               "3B stadyuma 6-yuva gamepad rıhtımı, online dostluk forması ve eleme kapısı kuruldu ("},
    .synced = {"Synced 12-slot Gamepad, Friendly Projection & Settlement to live QuorJOV",
               "12-yuva gamepad, dostluk projeksiyonu & yerleşim canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened Controls/Cup screen: ", "Kontrol/Turnuva ekranı açıldı: "},
    .staged_suffix = " objs)",
};

/// The ids of the gamepad presets, in their order.
std::vector<std::string_view> gamepad_preset_ids() {
    std::vector<std::string_view> ids;
    for (const jov::GamepadPresetSpec& p : jov::all_gamepad_presets()) ids.emplace_back(p.id);
    return ids;
}

}  // namespace

lab::ColumnLabSteps gamepad_settlement_steps(const GamepadSettlementLab& lab) {
    lab::ColumnLabSteps s;
    s.copy = [&lab] { copy_gamepad_settlement(lab); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [&lab] { return gamepad_settlement_payload(lab.snapshot); };
    s.route = [&lab] { return lab.snapshot.build_gamepad_settlement_route(); };
    s.command = kCommand;
    s.reports = &kReports;
    return s;
}

GamepadSettlementTabState& gamepad_settlement_tab_state() {
    static GamepadSettlementTabState state;
    return state;
}

std::span<const std::string_view> gamepad_match_types() { return kMatchTypes; }

std::string gamepad_action_button(const jov::GamepadPresetSpec& preset, std::string_view action) {
    const std::vector<std::string>& actions = jov::all_gamepad_actions();
    const auto at = std::find(actions.begin(), actions.end(), action);
    const auto index = static_cast<std::size_t>(at - actions.begin());
    if (at == actions.end() || index >= preset.buttons.buttons.size()) return "?";
    return jov::gamepad_button_label(preset.buttons.buttons[index]);
}

std::int32_t hold_typed_goals(std::int32_t typed) { return std::clamp(typed, 0, kMostGoals); }

GamepadSettlementEvaluation evaluate_gamepad_settlement(const GamepadFriendlySettlementDirector& d) {
    GamepadSettlementEvaluation e;
    e.pad = d.evaluate_gamepad_preset();
    e.club = d.evaluate_friendly_projection();
    e.settlement = d.evaluate_settlement();
    e.kept_events = static_cast<std::size_t>(d.simulate_progress_ring_overflow(e.first_serial, e.last_serial));
    return e;
}

std::string gamepad_settlement_summary(const GamepadSettlementEvaluation& e, std::int32_t connected_slots) {
    return lab::format_text(kText.summary.en.data(), e.pad.id.c_str(), e.pad.movement_mode.c_str(),
                            gamepad_action_button(e.pad, "shoot").c_str(), gamepad_action_button(e.pad, "cross").c_str(),
                            connected_slots, e.club.club_name.c_str(), e.club.strength_1_to_5,
                            e.club.final_roster_size - e.club.filler_count, e.club.filler_count,
                            e.settlement.outcome.c_str(), e.settlement.is_knockout ? "KO" : "Pts", e.kept_events,
                            e.first_serial, e.last_serial);
}

std::string gamepad_key_line(const jov::GamepadPresetSpec& pad, std::int32_t active_slot) {
    return lab::format_text(kText.key.en.data(), jov::gamepad_identity_storage_key(active_slot).c_str(),
                            gamepad_action_button(pad, "pass").c_str(), gamepad_action_button(pad, "through").c_str(),
                            gamepad_action_button(pad, "switch").c_str(), gamepad_action_button(pad, "sprint").c_str());
}

std::string gamepad_outcome_line(const GamepadSettlementEvaluation& e) {
    const jov::PlayedMatchSettlement& s = e.settlement;
    return lab::format_text(kText.outcome.en.data(), s.outcome.c_str(), s.fixture_home_goals, s.fixture_away_goals,
                            s.reversed_for_fixture ? "YES" : "NO", e.club.filler_count);
}

void copy_gamepad_settlement(const GamepadSettlementLab& lab) {
    const GamepadFriendlySettlementDirector& d = lab.director;
    const jov::ProjectedFriendlyClub club = d.evaluate_friendly_projection();
    const jov::PlayedMatchSettlement settle = d.evaluate_settlement();
    Group& s = lab.snapshot;
    s.preset_id = d.config.preset_id;
    s.gamepad_preset = d.config.gamepad_preset;
    s.movement_mode = d.config.movement_mode;
    s.active_slot = d.config.active_slot;
    s.connected_slots = d.config.connected_slots;
    s.friendly_club_name = club.club_name;
    s.friendly_strength = static_cast<float>(club.strength_1_to_5);
    s.friendly_roster_size = club.final_roster_size;
    s.match_type = d.config.settlement.match_type;
    s.nations_stage = d.config.settlement.nations_stage;
    s.is_knockout = settle.is_knockout;
    s.settlement_outcome = settle.outcome;
    s.online_friendly = d.config.settlement.online_match;
}

std::string gamepad_settlement_payload(const Group& snapshot) {
    return lab::snapshot_payload<Group>(kPayload, snapshot);
}

void press_gamepad_settlement_preset(const GamepadSettlementLab& lab, GamepadSettlementTabState& tab, std::size_t row,
                                     Language lang) {
    const auto& ids = GamepadFriendlySettlementDirector::kPresetIds;
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    copy_gamepad_settlement(lab);
    report(tab, true, std::string(pick(kText.applied, lang)) + std::string(ids[row]));
}

void choose_gamepad_preset(const GamepadSettlementLab& lab, std::size_t row) {
    const auto& presets = jov::all_gamepad_presets();
    if (row >= presets.size()) return;
    lab.director.config.gamepad_preset = presets[row].id;
    lab.director.config.movement_mode = presets[row].movement_mode;
    copy_gamepad_settlement(lab);
}

void choose_gamepad_match_type(const GamepadSettlementLab& lab, std::size_t row) {
    if (row >= std::size(kMatchTypes)) return;
    lab.director.config.settlement.match_type = std::string(kMatchTypes[row]);
    copy_gamepad_settlement(lab);
}

void type_gamepad_goals(const GamepadSettlementLab& lab, bool home, std::int32_t typed) {
    jov::MatchSettlementInput& s = lab.director.config.settlement;
    (home ? s.home_goals : s.away_goals) = hold_typed_goals(typed);
    copy_gamepad_settlement(lab);
}

void labs::GamepadSettlementModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    GamepadSettlementTabState& tab = gamepad_settlement_tab_state();
    const GamepadSettlementLab lab{director, s.features.jov_workspace.gamepad_friendly_settlement};
    GamepadFriendlySettlementConfig& c = lab.director.config;

    const GamepadSettlementEvaluation e = evaluate_gamepad_settlement(lab.director);
    const lab::StatusLine summary[] = {{gamepad_settlement_summary(e, c.connected_slots), lab::kSummaryColour}};
    const auto& ids = GamepadFriendlySettlementDirector::kPresetIds;
    const std::vector<std::string> presets(ids.begin(), ids.end());
    const lab::ui::ColumnTop top = lab::ui::column_top(pick(kText.header, tr), lab::kColumnHeaderColour, summary,
                                                       tab.status, presets, pick(kText.stage, tr));
    if (top.preset) press_gamepad_settlement_preset(lab, tab, *top.preset, tr);
    if (top.stage) {
        lab::LabStageTarget target = lab::studio_stage_target(ctx);
        lab::stage_column_lab(gamepad_settlement_steps(lab), tab.status, target, tr);
    }

    lab::ui::LabSections sections(lab::kColumnFrame.layout, "JovGamepadSettleCols");
    sections.section(pick(kText.section1, tr), lab::kFirstHeadingColour);
    lab::ui::item_width(kControlWidth);
    if (const auto row = lab::ui::choice_combo(pick(kText.gamepad_preset, tr), c.gamepad_preset, gamepad_preset_ids()))
        choose_gamepad_preset(lab, *row);
    if (lab::ui::sliders<GamepadFriendlySettlementConfig>(kSlotSliders, c, tr, kControlWidth))
        copy_gamepad_settlement(lab);
    lab::ui::dim_line(gamepad_key_line(e.pad, c.active_slot));

    sections.section(pick(kText.section2, tr), lab::kSecondHeadingColour);
    lab::ui::item_width(kControlWidth);
    if (const auto row = lab::ui::choice_combo(pick(kText.match_type, tr), c.settlement.match_type, kMatchTypes))
        choose_gamepad_match_type(lab, *row);
    std::int32_t home = c.settlement.home_goals, away = c.settlement.away_goals;
    lab::ui::item_width(kGoalsWidth);
    if (lab::ui::int_input(pick(kText.home, tr), home)) type_gamepad_goals(lab, true, home);
    lab::ui::same_line();
    lab::ui::item_width(kGoalsWidth);
    if (lab::ui::int_input(pick(kText.away, tr), away)) type_gamepad_goals(lab, false, away);
    lab::ui::plain_line(gamepad_outcome_line(e));
    const lab::ui::ColumnBottom bottom = lab::ui::column_bottom(pick(kText.sync, tr), pick(kText.open, tr));
    if (bottom.sync) lab::sync_column_lab(gamepad_settlement_steps(lab), tab.status, lab::studio_live_link(s), tr);
    if (bottom.open) lab::open_column_lab(gamepad_settlement_steps(lab), tab.status, lab::studio_live_link(s), tr);
    sections.end();
}

}  // namespace quor::editor
