/*
 * Presents a director's pad, trace and realism settings as a two-section lab page and mirrors them
 * into one workspace snapshot. Sliders and check boxes are bound to the director's config, and
 * copy_pad_trace then gathers plain settings and evaluated results into the snapshot. Payload and
 * route are made from the snapshot alone, whereas staging and the summary ask the director, so the
 * snapshot must be refreshed before a send. Tables of member pointers drive the sliders and the
 * payload, and pad_trace_steps packs the operations for the column kit.
 */
#include "editor/lab_tabs/pad_trace_tab.h"

#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/pad_trace_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/workspace_groups/match_control_facility_groups.h"

namespace quor::editor {
namespace {

using jov::PadTraceRealismAuthorityDirector;
using lab::LabText;
using lab::pick;
using Config = jov::PadTraceRealismAuthorityConfig;
using Snapshot = jov::PadTraceRealismWorkspaceSnapshot;

// Pairs each payload key with the snapshot member that supplies it. The two names can differ from
// the config's: traceShotMask comes from trace_shot_mask, which copy_pad_trace fills from
// shot_mask.
constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"secondSeatHuman", &Snapshot::second_seat_human},
    {"keyboardMode", &Snapshot::keyboard_mode},
    {"padStalled", &Snapshot::pad_stalled},
    {"traceVersion", &Snapshot::trace_version},
    {"tracePurpose", &Snapshot::trace_purpose},
    {"traceShotMask", &Snapshot::trace_shot_mask},
    {"aimStickValid", &Snapshot::aim_stick_valid},
    {"realismScore", &Snapshot::realism_score},
    {"replaySchemaVersion", &Snapshot::replay_schema_version},
    {"replayPlayerModel", &Snapshot::replay_player_model},
    {"authorityValid", &Snapshot::authority_valid},
};

using Slider = lab::LabSlider<Config>;
// Each row holds a label, the config member it edits, the lowest and highest value and a printf
// format. The format has to suit the member's type, so whole numbers use %d here. The shot mask's
// 0 to 15 covers every combination of four bits; 5, for example, sets bits 0 and 2.
constexpr Slider kLeftSliders[] = {
    {{"Frozen Time (ms)", "Donuk Süre (ms)"}, &Config::frozen_time_ms, 0, 1200, "%d"},
    {{"Trace Version (v1/v2)", "İz Protokolü (v1/v2)"}, &Config::trace_version, 1, 2, "%d"},
    {{"Shot Mask (0..15)", "Şut Maskesi (0..15)"}, &Config::shot_mask, 0, 15, "%d"},
};
// Fractional settings need a floating format: a pass completion of 0.85 is displayed as 0.850 and
// goals per match of 2.7 as 2.70.
constexpr Slider kRightSliders[] = {
    {{"Pass Completion", "Pas İsabeti"}, &Config::pass_completion, 0.5f, 0.96f, "%.3f"},
    {{"Goals / Match", "Maç Başına Gol"}, &Config::goals_per_match, 0.5f, 6.0f, "%.2f"},
    {{"Authority Schema (v1/v2)", "Otorite Şeması (v1/v2)"}, &Config::replay_schema_version, 1, 2, "%d"},
};
constexpr float kSliderWidth = 165.0f;

// The trace's recording limits and the realism reference's counts, as the web game fixes them.
constexpr int kMaxRecords = 20000;
constexpr int kMaxTicks = 360000;
constexpr int kMaxBytes = 1048576;
constexpr int kTrailTicks = 60;
constexpr int kMetrics = 32;
constexpr int kRoles = 11;
constexpr int kStats = 22;
constexpr int kStartupSteps = 6;

// Texts that differ by language are LabText and go through pick(); the pad labels and the formats
// have one wording for both languages. The formats must keep the number and order of their
// placeholders.
constexpr struct {
    LabText header{"JOV 2027 Local Pad Roster, Action Trace v2, Literature.v0 Realism & Replay Authority (50TH SUB-TAB!)",
                   "JOV 2027 Yerel Kol Sahipliği, Aksiyon İzi v2, Gerçekçilik v0 & Tekrar Otoritesi (50. ALT SEKME!)"};
    const char* summary = "KB:%s \xC2\xB7 Watchdog:%s (%dms) \xC2\xB7 Trace:v%d/%s (Aim:%s) \xC2\xB7 Lit.v0:%.1f/100 "
                          "\xC2\xB7 Replay:v%d (%s/%s)";
    LabText stage{"Stage 3D Pad Dock, AimStick & Realism Podium", "3B Kol Rıhtımı, Nişan İzi & Gerçekçilik Podyumu Kur"};
    LabText section1{"1) 2-Seat Local Pad Roster & Action Trace v2", "1) 2-Koltuk Kol Sahipliği & Aksiyon İzi v2"};
    LabText second_seat{"Second Seat Human", "2. Koltuk İnsan"};
    std::string_view seat0 = "P1 Pad";
    std::string_view seat1 = "P2 Pad";
    const char* limits = "MaxRec:%d \xC2\xB7 MaxTicks:%d \xC2\xB7 MaxBytes:%d \xC2\xB7 Trail:%dt";
    LabText section2{"2) Literature.v0 Realism (32) & Replay Authority",
                     "2) Literature.v0 Gerçekçilik (32) & Tekrar Otoritesi"};
    const char* metrics = "Metrics:%d (29 scored) \xC2\xB7 Roles:%d \xC2\xB7 Stats:%d \xC2\xB7 Startup:%d";
    LabText open{"Open Match / Realism Route", "Maç / Gerçekçilik Rotasını Aç"};
} kText;

constexpr lab::ColumnReports kReports{
    {"Applied Sub-Tab 50 preset: ", "50. Alt Sekme profili yüklendi: "},
    {"Staged 3D 2-seat pad dock, stall watchdog, aimStick reticle, 4 realism pillars & authority gate (",
     "3B sahneye 2 kol rıhtımı, nabız bekçisi, nişan izi, 4 gerçekçilik sütunu & otorite kapısı kuruldu ("},
    {"Synced 50th Sub-Tab (Pad/Trace/Realism/Authority) to live QuorJOV",
     "50. Alt Sekme (Kol/İz/Gerçekçilik/Otorite) canlı QuorJOV'ye gönderildi"},
    lab::kSyncFailed,
    {"Opened route: ", "Rota açıldı: "},
};

}  // namespace

// Copying lab into the closures copies references, so the steps see later changes to the director
// and snapshot and depend on both staying alive.
lab::ColumnLabSteps pad_trace_steps(const PadTraceLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // Calls copy_pad_trace directly and not change_pad_trace_input, so extra work added only to
    // the latter would not run for the page's controls.
    s.copy = [lab] { copy_pad_trace(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return pad_trace_payload(lab.snapshot); };
    // The route takes nothing from the director, so it reflects the state at the last copy.
    s.route = [lab] { return lab.snapshot.build_pad_trace_realism_route(); };
    s.command = "apply_pad_trace_realism";
    s.reports = &kReports;
    s.presets = jov::kPadTracePresetIds;
    return s;
}

// Evaluates the director afresh on each call and leaves the snapshot alone, so the line can be
// ahead of what was last copied.
std::string pad_trace_summary(const PadTraceRealismAuthorityDirector& d) {
    const jov::LocalPadWatchdogStatus watchdog = d.active_pad_watchdog();
    const jov::FlReplayAuthorityBoundsReportCpp authority = d.active_authority_report();
    const std::string keyboard(d.active_keyboard_mode());
    const double score = d.active_realism_composite_score();
    // The c_str() pointers refer to locals and to the director's config, which all live until the
    // formatted string has been made.
    return lab::format_text(kText.summary, keyboard.c_str(), watchdog.stalled ? "STALLED" : "LIVE",
                            static_cast<int>(watchdog.effective_limit_ms), d.config.trace_version,
                            d.config.trace_purpose.c_str(), d.active_aim_stick_valid() ? "OK" : "NO", score,
                            d.config.replay_schema_version, authority.player_model.c_str(),
                            authority.player_skeleton.c_str());
}

// Gives "MaxRec:20000", "MaxTicks:360000", "MaxBytes:1048576" and "Trail:60t", joined by the
// separator in the format.
std::string pad_trace_limits_line() {
    return lab::format_text(kText.limits, kMaxRecords, kMaxTicks, kMaxBytes, kTrailTicks);
}

std::string pad_trace_metrics_line() { return lab::format_text(kText.metrics, kMetrics, kRoles, kStats, kStartupSteps); }

// The spans view constant tables with static storage, so callers may keep them; they are the same
// rows the page draws.
std::span<const Slider> pad_trace_left_sliders() { return kLeftSliders; }
std::span<const Slider> pad_trace_right_sliders() { return kRightSliders; }

// Sets the twelve members that kPayload lists; a new payload key needs an assignment here as well.
// The pad flags, frozen time, pass completion and goals per match are not copied as such.
void copy_pad_trace(const PadTraceLab& lab) {
    const PadTraceRealismAuthorityDirector& d = lab.director;
    const Config& c = d.config;
    // Watchdog and authority are each evaluated once, before the first write to the snapshot.
    const jov::LocalPadWatchdogStatus watchdog = d.active_pad_watchdog();
    const jov::FlReplayAuthorityBoundsReportCpp authority = d.active_authority_report();
    Snapshot& s = lab.snapshot;
    s.preset_id = c.preset_id;
    s.second_seat_human = c.second_seat_human;
    // Takes the mode the director evaluates, stored as a string the snapshot owns.
    s.keyboard_mode = std::string(d.active_keyboard_mode());
    s.pad_stalled = watchdog.stalled;
    s.trace_version = c.trace_version;
    s.trace_purpose = c.trace_purpose;
    s.trace_shot_mask = c.shot_mask;
    s.aim_stick_valid = d.active_aim_stick_valid();
    // The score is narrowed from double to float here, while the summary line formats the double.
    s.realism_score = static_cast<float>(d.active_realism_composite_score());
    s.replay_schema_version = c.replay_schema_version;
    s.replay_player_model = authority.player_model;
    s.authority_valid = authority.bounds_valid;
}

std::string pad_trace_payload(const Snapshot& snapshot) { return lab::snapshot_payload<Snapshot>(kPayload, snapshot); }

// The steps are built for this one call; the outcome is reported through tab.status.
void press_pad_trace_preset(const PadTraceLab& lab, PadTraceTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(pad_trace_steps(lab), tab.status, row, lang);
}

void change_pad_trace_input(const PadTraceLab& lab) { copy_pad_trace(lab); }

std::size_t stage_pad_trace(const PadTraceLab& lab, PadTraceTabState& tab, lab::LabStageTarget& target, Language lang) {
    return lab::stage_column_lab(pad_trace_steps(lab), tab.status, target, lang);
}

lab::LabPage pad_trace_page(const PadTraceLab& lab, PadTraceTabState& tab, const lab::LabLiveLink& link,
                            const lab::LabStageTarget& target, Language tr) {
    // The controls are bound to this config, so it must not be replaced by a local copy.
    Config& c = lab.director.config;
    const lab::ColumnLabSteps steps = pad_trace_steps(lab);
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    // The header entries are passed by position: title, colour, summary, then the stage, sync and
    // open labels.
    lab::column_page(page,
                     {std::string(pick(kText.header, tr)), kPadTraceHeaderColour, pad_trace_summary(lab.director),
                      std::string(pick(kText.stage, tr)), std::string(pick(lab::kSyncLabel, tr)),
                      std::string(pick(kText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left = page.section(std::string(pick(kText.section1, tr)), lab::kFirstHeadingColour);
    // The copy action goes with each box and slider, because the snapshot does not follow the
    // config by itself.
    left.check(std::string(pick(kText.second_seat, tr)), c.second_seat_human, copy);
    left.same_line().check(std::string(kText.seat0), c.seat0_has_pad, copy);
    left.same_line().check(std::string(kText.seat1), c.seat1_has_pad, copy);
    // One width and one copy action serve the whole table, so a new row in kLeftSliders needs no
    // change here.
    left.sliders<Config>(kLeftSliders, c, tr, kSliderWidth, copy);
    left.dim(pad_trace_limits_line());
    lab::PageItems& right = page.section(std::string(pick(kText.section2, tr)), lab::kSecondHeadingColour);
    right.sliders<Config>(kRightSliders, c, tr, kSliderWidth, copy);
    right.dim(pad_trace_metrics_line());
    return page;
}

void labs::PadTraceRealismModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the module's director to the snapshot inside the editor's features, so copies land in
    // the shared workspace and not in the tab.
    const PadTraceLab lab{director, ctx.features.jov_workspace.pad_trace_realism};
    page = pad_trace_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
