/*
 * Builds the training and team AI page and the set of steps behind its buttons. The page's
 * controls are bound directly to the director's config. The copy step then puts that config and
 * the results computed from it into the workspace, and the payload reads both from there while the
 * route reads the config alone. A config change that is not followed by the copy would therefore
 * not reach the payload or the route. The summary and the two detail lines are read from the
 * director itself each time the page is built.
 */
#include "editor/lab_tabs/training_teamai_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/training_teamai_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/training_teamai_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using TrainingTeamaiConfig = jov::TrainingTeamAiFlConfig;

using TrainingTeamaiResults = jov::TrainingTeamAiFlResults;
// The payload, the route and the page's controls share this table, so the names given to the
// controls below must be names of its rows.
constexpr const auto& kTrainingTeamaiFields = jov::kTrainingTeamAiFlConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void training_teamai_copy_group(const TrainingTeamAiLab& lab) {
    lab::copy_config(lab.director, lab.record);
    // Refreshed in the same step as the config, so that the payload does not pair new inputs with
    // results of older ones.
    lab.results = lab.director.shown();
}

constexpr struct {
    LabText header{"WAVE 101 (SUB-TAB 56) — 15 C++ Training Stations, GPF TeamAI, FL Authority & 102-Knob Lab/Replay "
                   "Reader",
                   "WAVE 101 (56. ALT SEKME) — 15 C++ Antrenman İstasyonu, GPF TeamAI, FL Otorite & 102-Ayarlı "
                   "Lab/Tekrar Okuyucu"};
    // Sixteen printf conversions, in four groups of four: station, team AI, authority, replay.
    // They must match the arguments in training_teamai_summary in number, type and order. Left and
    // right counts of 3 and 2 print as "3v2".
    const char* summary = "Stn:%s(%s %dv%d) · AI:%s(Bias:%.2f Trap:%.1fm Mark:%.2f) · FL:%s/%s(%s,FF:%dms) · "
                          "Lab:%dKnobs(Buf:%dms K:%d Crowd:%d)";
    LabText stage{"Stage 3D Training, TeamAI & FL Rig", "3B Antrenman, TeamAI & FL Sahnesi Kur"};
    LabText section1{"1) 15 C++ Training Stations & GPF TeamAI (14 Tactics + Mixup)",
                     "1) 15 C++ Antrenman İstasyonu & GPF TeamAI (14 Taktik + Mixup)"};
    const char* left_line = "Trainee:(%.1f,%.1f) · Width:%.2f · OwnHalf:%.2f/%.2f · StartDist:%.1fm";
    LabText section2{"2) Zuzadere Vivi Authority (44 Keys) & 102-Knob Lab / Replay Reader",
                     "2) Zuzadere Vivi Otoritesi (44 Anahtar) & 102-Ayarlı Lab / Tekrar Okuyucu"};
    // In "%df" the f is a plain letter after the number: an active replay with 120 frames prints
    // "ON(120f)".
    const char* right_line = "FL:%s(IDs %d/%d · %d keys) · Tracking:%s(%df) · Slots:%d · Pose:%s";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Wave 101 Match Route", "Wave 101 Maç Rotasını Aç"};
} kTrainingTeamaiText;

// Filled by position, so the pairs must keep the order of the members of ColumnReports: preset,
// staged, synced, sync failed, opened. The staged text ends in an open bracket for the count.
constexpr lab::ColumnReports kTrainingTeamaiReports{
    {"Applied Wave 101 preset: ", "Wave 101 profili uygulandı: "},
    {"Staged 3D training beacon, GPF offside trap, FL authority gate & 102-knob console (",
     "3B sahaya 15-istasyon antrenman feneri, GPF ofsayt tuzağı, FL otorite kapısı & 102-ayarlı konsol kuruldu ("},
    {"Synced Wave 101 (Sub-Tab 56) to live QuorJOV", "Wave 101 (56. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kTrainingTeamaiHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kTrainingTeamaiControlWidth = 165.0f;

}  // namespace

// Each callback captures the lab by value. The lab's members are references, so the copies still
// act on the same director, record and results, and the steps stay usable after the caller's own
// lab object is gone.
lab::ColumnLabSteps training_teamai_steps(const TrainingTeamAiLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { training_teamai_copy_group(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the workspace copies and not the director, so it sends the values of the last copy
    // step.
    s.payload = [lab] { return training_teamai_payload(lab.record, lab.results); };
    s.route = [lab] { return jov::build_training_teamai_fl_route(jov::group_form(kTrainingTeamaiFields, lab.record)); };
    s.command = "apply_training_teamai_fl";
    s.reports = &kTrainingTeamaiReports;
    // A preset button's row is resolved through this list, so its order is the order of the
    // presets.
    s.presets = jov::kTrainingTeamAiFlPresetIds;
    return s;
}

// Joins the config rows and the result rows in one payload. Each field table must stay next to the
// struct it describes.
std::string training_teamai_payload(const TrainingTeamaiConfig& record, const TrainingTeamaiResults& results) {
    return lab::rows_payload(kTrainingTeamaiFields, record, jov::kTrainingTeamAiFlResultFields, results);
}

std::string training_teamai_summary(const jov::TrainingTeamAiFlReplayDirector& d) {
    const jov::TrAiFlTrainingStationSpec station = d.active_training_station();
    const jov::TrAiFlTeamAiSummary ai = d.active_team_ai_summary();
    const jov::TrAiFlAuthoritySummary authority = d.active_authority_summary();
    const jov::TrAiFlLabReplaySummary replay = d.active_lab_replay_summary();
    // The strings are passed as c_str() for the printf format; the four local summaries keep them
    // alive during the call. The lock state is shown as a fixed word in both languages.
    return lab::format_text(kTrainingTeamaiText.summary, station.station_id.c_str(), station.flow.c_str(),
                            station.left_count, station.right_count, ai.role.c_str(), ai.offensiveness_bias,
                            ai.trap_offset_x_m, ai.marking_quality, authority.player_model.c_str(),
                            authority.player_skeleton.c_str(), authority.authority_locked ? "LOCK" : "OPEN",
                            authority.effective_fixed_frame_ms, replay.knob_count, replay.shot_input_buffer_ms,
                            replay.zavoni_kicks_version, replay.crowd_spectators);
}

std::string training_teamai_left_line(const jov::TrainingTeamAiFlReplayDirector& d) {
    const jov::TrAiFlTrainingStationSpec station = d.active_training_station();
    const jov::TrAiFlTeamAiSummary ai = d.active_team_ai_summary();
    // The two "OwnHalf" figures are the attacking value first, then the defending one.
    return lab::format_text(kTrainingTeamaiText.left_line, station.trainee_x, station.trainee_y, ai.live_offense_width,
                            ai.live_offense_own_half, ai.live_defense_own_half, ai.trap_start_distance_m);
}

std::string training_teamai_right_line(const jov::TrainingTeamAiFlReplayDirector& d) {
    const jov::TrAiFlAuthoritySummary authority = d.active_authority_summary();
    const jov::TrAiFlLabReplaySummary replay = d.active_lab_replay_summary();
    return lab::format_text(
        kTrainingTeamaiText.right_line, authority.model_pair_valid ? "PAIR_OK" : "BAD", authority.native_left_team_id,
        authority.native_right_team_id, authority.total_property_keys, replay.tracking_replay_active ? "ON" : "OFF",
        replay.tracking_frame_count, replay.saved_replay_slots, replay.pose_active ? "ACT" : "IDLE");
}

void press_training_teamai_preset(const TrainingTeamAiLab& lab, TrainingTeamAiTabState& tab, std::size_t row,
                                  Language lang) {
    // Builds the same steps as the page does, so a preset applied through here takes the same path
    // as one pressed on the page.
    lab::press_column_preset(training_teamai_steps(lab), tab.status, row, lang);
}

// For use after director.config has been changed: it only copies, and leaves the config as it is.
void change_training_teamai_input(const TrainingTeamAiLab& lab) { training_teamai_copy_group(lab); }

lab::LabPage training_teamai_page(const TrainingTeamAiLab& lab, TrainingTeamAiTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language tr) {
    // A reference to the director's own config, so the controls change it in place and the
    // director needs no separate apply.
    TrainingTeamaiConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = training_teamai_steps(lab);
    // Handed to each control below as its action, so an edited input is carried into the workspace
    // by the same copy step the buttons use.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kTrainingTeamaiText.header, tr)), kTrainingTeamaiHeaderColour,
                      training_teamai_summary(lab.director), std::string(pick(kTrainingTeamaiText.stage, tr)),
                      std::string(pick(kTrainingTeamaiText.sync, tr)), std::string(pick(kTrainingTeamaiText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left = page.section(std::string(pick(kTrainingTeamaiText.section1, tr)), lab::kFirstHeadingColour);
    for (const std::string_view name : {"userTactics", "opponentGoals", "possessionBalance60s"})
        left.width(kTrainingTeamaiControlWidth).controls(kTrainingTeamaiFields, inputs, tr, {name}, copy);
    left.dim(training_teamai_left_line(lab.director));
    lab::PageItems& right =
        page.section(std::string(pick(kTrainingTeamaiText.section2, tr)), lab::kSecondHeadingColour);
    right.controls(kTrainingTeamaiFields, inputs, tr, {"authorityLocked"}, copy);
    for (const std::string_view name : {"shotInputBufferMs", "fullSprintTouchScale", "defenceJockeyGapM"})
        right.width(kTrainingTeamaiControlWidth).controls(kTrainingTeamaiFields, inputs, tr, {name}, copy);
    right.dim(training_teamai_right_line(lab.director));
    return page;
}

// The local lab ends with this call, but the page's callbacks hold copies of it. Those copies
// refer to this module's director and to the workspace, so both must outlive the page.
void labs::TrainingTeamaiModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const TrainingTeamAiLab lab{director, ctx.workspace.training_team_ai_fl.config,
                                ctx.workspace.training_team_ai_fl.shown};
    page = training_teamai_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
