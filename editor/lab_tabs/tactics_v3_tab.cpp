#include "editor/lab_tabs/tactics_v3_tab.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/tactics_v3_lab.h"
#include "engine/scene/staging_plan.h"
#include "imgui.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace_groups/career_club_groups.h"

namespace quor::editor {
namespace {

using jov::TacticalMacroMomentV3;
using jov::TacticsPlanV3Schema5Snapshot;
using lab::LabText;
using lab::pick;

constexpr TacticsV3Preset kPresets[] = {
    {"balanced", {"Balanced 4-3-3", "Dengeli 4-3-3"}},
    {"gegenpress", {"Gegenpress", "Gegenpress"}},
    {"tiki_taka", {"Tiki-Taka", "Tiki-Taka"}},
    {"low_block_counter", {"Low-Block Counter", "Alçak Blok Kontra"}},
};

constexpr lab::PayloadKey<TacticsPlanV3Schema5Snapshot> kPayload[] = {
    {"schemaVersion", &TacticsPlanV3Schema5Snapshot::schema_version},
    {"activeMoment", &TacticsPlanV3Schema5Snapshot::active_moment},
    {"presetId", &TacticsPlanV3Schema5Snapshot::preset_id},
    {"focusArchetype", &TacticsPlanV3Schema5Snapshot::focus_archetype},
    {"tempo", &TacticsPlanV3Schema5Snapshot::tempo},
    {"lineHeight", &TacticsPlanV3Schema5Snapshot::line_height},
    {"pressingIntensity", &TacticsPlanV3Schema5Snapshot::pressing_intensity},
    {"passingDirectness", &TacticsPlanV3Schema5Snapshot::passing_directness},
    {"offsideTrap", &TacticsPlanV3Schema5Snapshot::offside_trap},
};

/// The instructions the group mirrors, by their keys.
constexpr std::pair<std::string_view, std::string TacticsPlanV3Schema5Snapshot::*> kCopiedInstructions[] = {
    {"tempo", &TacticsPlanV3Schema5Snapshot::tempo},
    {"lineHeight", &TacticsPlanV3Schema5Snapshot::line_height},
    {"pressingIntensity", &TacticsPlanV3Schema5Snapshot::pressing_intensity},
    {"passingDirectness", &TacticsPlanV3Schema5Snapshot::passing_directness},
};

constexpr TacticalMacroMomentV3 kMoments[] = {TacticalMacroMomentV3::SettledAttack,
                                              TacticalMacroMomentV3::AttackingTransition,
                                              TacticalMacroMomentV3::DefensiveTransition,
                                              TacticalMacroMomentV3::SettledDefence};
constexpr std::string_view kDuties[] = {"defend", "support", "attack"};

constexpr std::string_view kCommand = "apply_tactics_v3_schema5";
constexpr std::string_view kOpenCommand = "open_tactics_v3_screen";

constexpr struct {
    LabText header{"JOV 2027 Tactics V3 Schema-5 — 33 Role Archetypes, 14 Team Instructions & 4 Macro Moments (Live 3D)",
                   "JOV 2027 Taktik V3 Şema-5 — 33 Rol Arketipi, 14 Takım Talimatı & 4 Makro An (3B Canlı Diziliş)"};
    LabText preset_loaded{"Loaded Tactics V3 preset: ", "Taktik V3 şablonu yüklendi: "};
    LabText stage{"Morph 3D Stadium Formation", "3B Stadyum Dizilişini Güncelle"};
    LabText moment_chosen{"Active Macro Moment & 3D morphed: ", "Makro An seçildi & 3B saha güncellendi: "};
    LabText section1{"1) Starting XI Slots & 33 Role Archetypes (Selected: ", "1) İlk 11 Slot & 33 Rol Arketipi (Seçili: "};
    LabText slot_col{"Slot", "Slot"};
    LabText player_col{"Player", "Oyuncu"};
    LabText archetype_col{"Archetype", "Arketip"};
    LabText duty_col{"Duty", "Görev"};
    LabText archetype_combo{"Role Archetype (33)", "Rol Arketipi (33)"};
    LabText section2{"2) 14 Team Instructions & Compiled 9 Moment Principles",
                     "2) 14 Takım Talimatı & Derlenen 9 Moment İlkesi"};
    LabText principles1{"Width %.2f · Depth %.2f · Compact %.2f · Tempo %.2f · Direct %.2f",
                        "Genişlik %.2f · Derinlik %.2f · Sıkılık %.2f · Tempo %.2f · Doğrudan %.2f"};
    LabText principles2{"Press %.2f · Support %.2f · Risk %.2f · Rest Defence %.2f",
                        "Baskı %.2f · Destek %.2f · Risk %.2f · Geride Güvenlik %.2f"};
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Tactics Screen (#career-squad)", "Taktik Ekranını Aç (#career-squad)"};
} kText;

constexpr lab::LabColour kValidColour{0.35f, 0.95f, 0.62f, 1.0f};
constexpr lab::LabColour kInvalidColour{1.00f, 0.45f, 0.45f, 1.0f};
constexpr lab::LabColour kActiveMomentColour{0.16f, 0.56f, 0.86f, 1.0f};
constexpr lab::LabColour kSection2Colour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr lab::LabColour kCurrentValueColour{0.18f, 0.62f, 0.44f, 1.0f};

void report(TacticsV3TabState& tab, bool ok, const std::string& message) {
    lab::set_status(tab.status, lab::kColumnFrame.stamp, ok, message);
}

std::size_t morph(const TacticsV3Lab& lab, Scene& scene, TacticalMacroMomentV3 moment) {
    return apply_staging_plan(scene, lab.director.moment_plan(moment));
}

constexpr lab::ColumnReports kReports{
    .staged = {"Morphed 3D players (", "11 oyuncu 3B sahada konumlandı ("},
    .synced = {"Synced Tactics V3 Schema-5 to live game.", "Taktik V3 Şema-5 ayarları canlı oyuna eşitlendi."},
    .sync_failed = {"Workspace sync failed.", "Çalışma alanı eşitlemesi başarısız."},
    .opened = {"Opened live route: ", "Canlı rota açıldı: "},
};

std::size_t selected_slot(const TacticsV3Lab& lab, const TacticsV3TabState& tab) {
    return tab.selected_slot < lab.director.slots.size() ? tab.selected_slot : 0;
}

std::string format2(std::string_view format, double a, double b, double c, double d, double e = 0.0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, std::string(format).c_str(), a, b, c, d, e);
    return buf;
}

// --- the tab's own widgets: the slot table and the instruction rows -------------------------------------------

/// The slot table; the slot clicked, if any.
std::optional<std::size_t> draw_tactics_v3_slot_table(const jov::TacticalPlanV3Director& director, std::size_t selected,
                                                      Language tr) {
    std::optional<std::size_t> picked;
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY;
    if (!ImGui::BeginTable("TacticsV3SlotsTbl", 4, flags, ImVec2(0.0f, 155.0f))) return picked;
    ImGui::TableSetupColumn(std::string(pick(kText.slot_col, tr)).c_str(), ImGuiTableColumnFlags_WidthFixed, 56.0f);
    ImGui::TableSetupColumn(std::string(pick(kText.player_col, tr)).c_str(), ImGuiTableColumnFlags_WidthFixed, 68.0f);
    ImGui::TableSetupColumn(std::string(pick(kText.archetype_col, tr)).c_str(), ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableSetupColumn(std::string(pick(kText.duty_col, tr)).c_str(), ImGuiTableColumnFlags_WidthFixed, 56.0f);
    ImGui::TableHeadersRow();
    for (std::size_t i = 0; i < director.slots.size(); ++i) {
        const jov::TacticalSlotV3& slot = director.slots[i];
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        if (ImGui::Selectable(slot.slot_id.c_str(), i == selected, ImGuiSelectableFlags_SpanAllColumns)) picked = i;
        lab::ui::note_item();
        ImGui::TableSetColumnIndex(1);
        ImGui::TextUnformatted(slot.player_label.c_str());
        ImGui::TableSetColumnIndex(2);
        ImGui::TextUnformatted(tactics_v3_archetype_label(slot.archetype, tr).c_str());
        ImGui::TableSetColumnIndex(3);
        ImGui::TextUnformatted(std::string(jov::tactical_duty_id(slot.duty)).c_str());
    }
    ImGui::EndTable();
    return picked;
}

/// The instruction rows; the key and value pressed, if any.
std::optional<std::pair<std::string, std::string>> draw_tactics_v3_instructions(
    const jov::TacticalPlanV3Director& director, Language tr, lab::LabColour current) {
    std::optional<std::pair<std::string, std::string>> pressed;
    ImGui::BeginChild("TacticsV3InstScroll", ImVec2(-1.0f, 125.0f), true);
    const jov::TacticalTeamInstructionV3* rows = jov::all_tactical_team_instructions_v3();
    for (std::size_t i = 0; i < jov::kTacticalInstructionCount; ++i) {
        const jov::TacticalTeamInstructionV3& row = rows[i];
        const std::string value = director.team_instruction_value(row.key);
        ImGui::PushID(static_cast<int>(i));
        const float left = ImGui::GetCursorPosX();
        ImGui::AlignTextToFramePadding();
        ImGui::Text("%-19s", std::string(is_turkish(tr) ? row.label_tr : row.label_en).c_str());
        ImGui::SameLine(left + 155.0f);
        for (std::size_t v = 0; v < row.value_count; ++v) {
            if (v > 0) ImGui::SameLine();
            const bool is_current = row.values[v] == value;
            if (lab::ui::small_button(row.values[v], is_current ? std::optional<lab::LabColour>(current) : std::nullopt))
                pressed = std::make_pair(std::string(row.key), std::string(row.values[v]));
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
    return pressed;
}

}  // namespace

lab::ColumnLabSteps tactics_v3_steps(const TacticsV3Lab& lab, const TacticsV3TabState& tab) {
    lab::ColumnLabSteps s;
    s.copy = [&lab, &tab] { copy_tactics_v3(lab, tab); };
    s.payload = [&lab] { return tactics_v3_payload(lab.snapshot); };
    s.route = [&lab] { return lab.snapshot.build_tactics_v3_route(); };
    s.command = kCommand;
    s.reports = &kReports;
    return s;
}

TacticsV3TabState& tactics_v3_tab_state() {
    static TacticsV3TabState state;
    return state;
}

std::span<const TacticsV3Preset> tactics_v3_presets() { return kPresets; }
std::span<const lab::PayloadKey<TacticsPlanV3Schema5Snapshot>> tactics_v3_payload_keys() { return kPayload; }

void copy_tactics_v3(const TacticsV3Lab& lab, const TacticsV3TabState& tab) {
    TacticsPlanV3Schema5Snapshot& s = lab.snapshot;
    s.schema_version = 5;
    s.active_moment = std::string(jov::tactical_macro_moment_id(tab.moment));
    s.focus_archetype = lab.director.slots[selected_slot(lab, tab)].archetype;
    for (const auto& [key, field] : kCopiedInstructions) s.*field = lab.director.team_instruction_value(key);
    s.offside_trap = lab.director.team_instruction_value("offsideTrap") == "on";
}

std::string tactics_v3_payload(const TacticsPlanV3Schema5Snapshot& snapshot) {
    return lab::snapshot_payload<TacticsPlanV3Schema5Snapshot>(kPayload, snapshot);
}

void press_tactics_v3_preset(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::size_t row, Language lang) {
    if (row >= std::size(kPresets)) return;
    lab.director.apply_tactical_preset(kPresets[row].id);
    lab.snapshot.preset_id = std::string(kPresets[row].id);
    copy_tactics_v3(lab, tab);
    report(tab, true, std::string(pick(kText.preset_loaded, lang)) + std::string(pick(kPresets[row].label, lang)));
}

void stage_tactics_v3(const TacticsV3Lab& lab, TacticsV3TabState& tab, lab::LabStageTarget& target,
                      TacticalMacroMomentV3 moment, Language lang) {
    // The count is followed by the moment's label.
    const std::string suffix = " · " + std::string(jov::tactical_macro_moment_label(moment, is_turkish(lang))) + ")";
    lab::ColumnReports reports = kReports;
    reports.staged_suffix = suffix;
    lab::ColumnLabSteps s = tactics_v3_steps(lab, tab);
    s.stage = [&](Scene& scene) { return morph(lab, scene, moment); };
    s.reports = &reports;
    lab::stage_column_lab(s, tab.status, target, lang);
}

void choose_tactics_v3_moment(const TacticsV3Lab& lab, TacticsV3TabState& tab, lab::LabStageTarget& target,
                              TacticalMacroMomentV3 moment, Language lang) {
    tab.moment = moment;
    if (!lab::stage_needs_template(target.current_template) && target.scene) morph(lab, target.scene(), moment);
    copy_tactics_v3(lab, tab);
    report(tab, true, std::string(pick(kText.moment_chosen, lang)) +
                          std::string(jov::tactical_macro_moment_label(moment, is_turkish(lang))));
}

void choose_tactics_v3_archetype(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::string_view archetype) {
    const std::size_t slot = selected_slot(lab, tab);
    lab.director.set_slot_archetype(slot, archetype, lab.director.slots[slot].duty);
    copy_tactics_v3(lab, tab);
    report(tab, true, lab.director.slots[slot].slot_id + " -> " + std::string(archetype));
}

void choose_tactics_v3_duty(const TacticsV3Lab& lab, TacticsV3TabState& tab, jov::TacticalDutyV3 duty) {
    const std::size_t slot = selected_slot(lab, tab);
    const std::string archetype = lab.director.slots[slot].archetype;
    lab.director.set_slot_archetype(slot, archetype, duty);
    copy_tactics_v3(lab, tab);
}

void press_tactics_v3_instruction(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::string_view key,
                                  std::string_view value) {
    lab.director.set_team_instruction(key, value);
    copy_tactics_v3(lab, tab);
    report(tab, true, std::string(key) + " = " + std::string(value));
}

std::string open_tactics_v3(const TacticsV3Lab& lab, TacticsV3TabState& tab, const lab::LabLiveLink& link,
                            Language lang) {
    const std::string route = lab::open_column_lab(tactics_v3_steps(lab, tab), tab.status, link, lang);
    // The game's screen follows the preset the route was opened with.
    const lab::PayloadEntry preset[] = {{"presetId", lab::PayloadValue{lab.snapshot.preset_id}}};
    if (link.queue_command) link.queue_command(kOpenCommand, lab::build_payload(preset));
    return route;
}

std::string tactics_v3_archetype_label(std::string_view archetype, Language lang) {
    const jov::TacticalRoleArchetypeV3* row = jov::find_tactical_role_archetype_v3(archetype);
    if (row == nullptr) return std::string(archetype);
    return std::string(is_turkish(lang) ? row->label_tr : row->label_en);
}

TacticsV3PlanLine tactics_v3_plan_line(const jov::TacticalPlanV3Director& director) {
    const jov::TacticalSchemaValidationV3 v = director.validate_schema_5();
    return TacticsV3PlanLine{director.plan_name + " · " + v.summary, v.valid};
}

void labs::TacticsV3Module::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    TacticsV3TabState& tab = tactics_v3_tab_state();
    const TacticsV3Lab lab{s.features.shared->tactical_plan_v3_director, s.features.jov_workspace.tactics_plan_v3};
    jov::TacticalPlanV3Director& director = lab.director;
    const TacticsV3PlanLine plan = tactics_v3_plan_line(director);
    const TacticalMacroMomentV3 moment = tab.moment;  // this draw's moment, for the stage and the principles
    lab::LabLiveLink link = lab::studio_live_link(s);
    lab::LabStageTarget target = lab::studio_stage_target(ctx);

    const lab::StatusLine summary[] = {{plan.text, plan.valid ? kValidColour : kInvalidColour}};
    lab::ui::frame_top(lab::kColumnFrame, pick(kText.header, tr), lab::kColumnHeaderColour, summary, tab.status);

    std::vector<std::string> preset_labels;
    for (const auto& p : kPresets) preset_labels.emplace_back(pick(p.label, tr));
    if (const auto row = lab::ui::preset_row(lab::kColumnFrame, preset_labels)) press_tactics_v3_preset(lab, tab, *row, tr);
    lab::ui::same_line();
    if (lab::ui::small_button(pick(kText.stage, tr))) stage_tactics_v3(lab, tab, target, moment, tr);

    std::vector<std::string> moment_labels;
    std::optional<std::size_t> active;
    for (std::size_t i = 0; i < std::size(kMoments); ++i) {
        moment_labels.emplace_back(jov::tactical_macro_moment_label(kMoments[i], is_turkish(tr)));
        if (kMoments[i] == tab.moment) active = i;
    }
    if (const auto m = lab::ui::small_button_row(moment_labels, active, kActiveMomentColour))
        choose_tactics_v3_moment(lab, tab, target, kMoments[*m], tr);

    lab::ui::LabSections sections(lab::kColumnFrame.layout, "JovTacticsV3Cols");
    const std::size_t slot = selected_slot(lab, tab);
    sections.section(std::string(pick(kText.section1, tr)) + director.slots[slot].slot_id + ")", lab::kFirstHeadingColour);
    if (const auto picked = draw_tactics_v3_slot_table(director, slot, tr)) tab.selected_slot = *picked;

    const jov::TacticalRoleArchetypeV3* archetypes = jov::all_tactical_role_archetypes_v3();
    std::vector<std::string> archetype_labels;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < jov::kTacticalArchetypeCount; ++i) {
        archetype_labels.emplace_back(is_turkish(tr) ? archetypes[i].label_tr : archetypes[i].label_en);
        if (archetypes[i].id == director.slots[tab.selected_slot].archetype) chosen = i;
    }
    lab::ui::item_width(210.0f);
    if (lab::ui::combo(pick(kText.archetype_combo, tr), archetype_labels[chosen], archetype_labels, chosen))
        choose_tactics_v3_archetype(lab, tab, archetypes[chosen].id);
    lab::ui::same_line();
    std::vector<std::string> duty_labels(std::begin(kDuties), std::end(kDuties));
    std::size_t duty = static_cast<std::size_t>(director.slots[tab.selected_slot].duty);
    lab::ui::item_width(95.0f);
    if (lab::ui::combo(pick(kText.duty_col, tr), jov::tactical_duty_id(director.slots[tab.selected_slot].duty),
                       duty_labels, duty))
        choose_tactics_v3_duty(lab, tab, jov::tactical_duty_from_id(kDuties[duty]));

    sections.section(pick(kText.section2, tr), kSection2Colour);
    if (const auto pressed = draw_tactics_v3_instructions(director, tr, kCurrentValueColour))
        press_tactics_v3_instruction(lab, tab, pressed->first, pressed->second);
    const jov::TacticalMomentPrinciplesV3 p = director.compiled_principles(moment);
    lab::ui::plain_line(format2(pick(kText.principles1, tr), p.width, p.depth, p.compactness, p.tempo, p.directness));
    lab::ui::plain_line(format2(pick(kText.principles2, tr), p.press, p.support, p.risk, p.rest_defence));
    lab::ui::separator();
    if (lab::ui::button(pick(kText.sync, tr))) lab::sync_column_lab(tactics_v3_steps(lab, tab), tab.status, link, tr);
    lab::ui::same_line();
    if (lab::ui::button(pick(kText.open, tr))) open_tactics_v3(lab, tab, link, tr);
    sections.end();
}

}  // namespace quor::editor
