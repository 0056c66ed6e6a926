/*
 * Builds an editor lab page around a director's pad, trace and realism settings and connects it to
 * the shared column-lab kit. The page's controls are bound to the director's config; a copy step
 * then writes that config, and the values derived from it, into two workspace objects. The sync
 * payload and the route are built from those workspace objects, while staging and the summary line
 * read the director directly, so the copy has to run before anything is sent. Preset, stage and
 * page code all work from one bundle of closures made by pad_trace_steps.
 */
#include "editor/lab_tabs/pad_trace_realism_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/pad_trace_realism_route.h"

namespace quor::editor {
namespace {

using jov::PadTraceRealismAuthorityDirector;
using lab::LabText;
using lab::pick;
using PadTraceRealismConfig = jov::PadTraceRealismAuthorityConfig;
using PadTraceRealismShown = jov::PadTraceShown;
// A reference to the shared field table, so the controls, the payload and the route form below all
// work from the same rows.
constexpr const auto& kPadTraceRealismFields = jov::kPadTraceRealismConfigFields;

constexpr float kPadTraceRealismSliderWidth = 165.0f;

// The trace's recording limits and the realism reference's counts, as the web game fixes them.
constexpr int kMaxRecords = 20000;
constexpr int kMaxTicks = 360000;
constexpr int kMaxBytes = 1048576;
constexpr int kTrailTicks = 60;
constexpr int kMetrics = 32;
constexpr int kPadTraceRealismRoles = 11;
constexpr int kStats = 22;
constexpr int kStartupSteps = 6;

// Each member carries its own initialiser because the object is constexpr and declared without
// one; a plain pointer member lacking it would not compile. The const char* members are
// printf-style formats, so their placeholders must stay in step with the arguments of the
// functions that use them.
constexpr struct {
    LabText header{"JOV 2027 Local Pad Roster, Action Trace v2, Literature.v0 Realism & Replay Authority (50TH SUB-TAB!)",
                   "JOV 2027 Yerel Kol Sahipliği, Aksiyon İzi v2, Gerçekçilik v0 & Tekrar Otoritesi (50. ALT SEKME!)"};
    // The space after each \xB7 also ends the hex escape, which would otherwise take in a
    // following hex digit such as the A of Aim.
    const char* summary = "KB:%s \xC2\xB7 Watchdog:%s (%dms) \xC2\xB7 Trace:v%d/%s (Aim:%s) \xC2\xB7 Lit.v0:%.1f/100 "
                          "\xC2\xB7 Replay:v%d (%s/%s)";
    LabText stage{"Stage 3D Pad Dock, AimStick & Realism Podium", "3B Kol Rıhtımı, Nişan İzi & Gerçekçilik Podyumu Kur"};
    LabText section1{"1) 2-Seat Local Pad Roster & Action Trace v2", "1) 2-Koltuk Kol Sahipliği & Aksiyon İzi v2"};
    const char* limits = "MaxRec:%d \xC2\xB7 MaxTicks:%d \xC2\xB7 MaxBytes:%d \xC2\xB7 Trail:%dt";
    LabText section2{"2) Literature.v0 Realism (32) & Replay Authority",
                     "2) Literature.v0 Gerçekçilik (32) & Tekrar Otoritesi"};
    const char* metrics = "Metrics:%d (29 scored) \xC2\xB7 Roles:%d \xC2\xB7 Stats:%d \xC2\xB7 Startup:%d";
    LabText open{"Open Match / Realism Route", "Maç / Gerçekçilik Rotasını Aç"};
} kPadTraceRealismText;

// The preset, staging and route texts stop at a colon or an open bracket because they are
// completed at run time; keep those endings when rewording.
constexpr lab::ColumnReports kPadTraceRealismReports{
    {"Applied Sub-Tab 50 preset: ", "50. Alt Sekme profili yüklendi: "},
    {"Staged 3D 2-seat pad dock, stall watchdog, aimStick reticle, 4 realism pillars & authority gate (",
     "3B sahneye 2 kol rıhtımı, nabız bekçisi, nişan izi, 4 gerçekçilik sütunu & otorite kapısı kuruldu ("},
    {"Synced 50th Sub-Tab (Pad/Trace/Realism/Authority) to live QuorJOV",
     "50. Alt Sekme (Kol/İz/Gerçekçilik/Otorite) canlı QuorJOV'ye gönderildi"},
    lab::kSyncFailed,
    {"Opened route: ", "Rota açıldı: "},
};

}  // namespace

// The closures capture lab by value, but its members are references, so each copy still acts on
// the same director and workspace objects. Those must outlive the returned steps.
lab::ColumnLabSteps pad_trace_steps(const PadTraceLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { change_pad_trace_input(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the workspace objects and not the director, so an edit that has not been copied yet is
    // absent from the payload.
    s.payload = [lab] { return pad_trace_payload(lab.record, lab.shown); };
    s.route = [lab] {
        return jov::build_pad_trace_realism_route(jov::group_form(kPadTraceRealismFields, lab.record), lab.shown);
    };
    s.command = "apply_pad_trace_realism";
    // The steps hold only a pointer, which stays valid because the reports are a namespace
    // constant.
    s.reports = &kPadTraceRealismReports;
    s.presets = jov::kPadTracePresetIds;
    return s;
}

std::string pad_trace_summary(const PadTraceRealismAuthorityDirector& d) {
    const jov::LocalPadWatchdogStatus watchdog = d.active_pad_watchdog();
    const jov::FlReplayAuthorityBoundsReportCpp authority = d.active_authority_report();
    // An owning, terminated string is needed for c_str(), and it has to live until the text is
    // formatted.
    const std::string keyboard(d.active_keyboard_mode());
    const double score = d.active_realism_composite_score();
    // The limit is cast because its placeholder is %d; a fraction, if there is one, is dropped.
    return lab::format_text(kPadTraceRealismText.summary, keyboard.c_str(), watchdog.stalled ? "STALLED" : "LIVE",
                            static_cast<int>(watchdog.effective_limit_ms), d.config.trace_version,
                            d.config.trace_purpose.c_str(), d.active_aim_stick_valid() ? "OK" : "NO", score,
                            d.config.replay_schema_version, authority.player_model.c_str(),
                            authority.player_skeleton.c_str());
}

std::string pad_trace_limits_line() {
    return lab::format_text(kPadTraceRealismText.limits, kMaxRecords, kMaxTicks, kMaxBytes, kTrailTicks);
}

// Gives "Metrics:32 (29 scored)", then 11 roles, 22 stats and 6 startup steps. The 29 is literal
// text in the format, so it does not follow a change to kMetrics.
std::string pad_trace_metrics_line() {
    return lab::format_text(kPadTraceRealismText.metrics, kMetrics, kPadTraceRealismRoles, kStats, kStartupSteps);
}

std::string pad_trace_payload(const PadTraceRealismConfig& record, const PadTraceRealismShown& shown) {
    return lab::rows_payload(kPadTraceRealismFields, record, jov::kPadTraceShownFields, shown);
}

void press_pad_trace_preset(const PadTraceLab& lab, PadTraceTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(pad_trace_steps(lab), tab.status, row, lang);
}

// The lab is const, yet both lines write through its reference members. The shown values are
// replaced as a whole, so none is left over from an earlier config.
void change_pad_trace_input(const PadTraceLab& lab) {
    lab::copy_config(lab.director, lab.record);
    lab.shown = lab.director.shown();
}

std::size_t stage_pad_trace(const PadTraceLab& lab, PadTraceTabState& tab, lab::LabStageTarget& target, Language lang) {
    return lab::stage_column_lab(pad_trace_steps(lab), tab.status, target, lang);
}

lab::LabPage pad_trace_page(const PadTraceLab& lab, PadTraceTabState& tab, const lab::LabLiveLink& link,
                            const lab::LabStageTarget& target, Language tr) {
    // Non-const on purpose of the controls: they are given the director's own config and not a
    // copy of it.
    PadTraceRealismConfig& c = lab.director.config;
    const lab::ColumnLabSteps steps = pad_trace_steps(lab);
    // Handed to each control below, so that an edit also refreshes the workspace objects.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    // The summary is formatted here, so it shows the director as it stood when the page was built.
    lab::column_page(page,
                     {std::string(pick(kPadTraceRealismText.header, tr)), kPadTraceHeaderColour,
                      pad_trace_summary(lab.director), std::string(pick(kPadTraceRealismText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kPadTraceRealismText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left = page.section(std::string(pick(kPadTraceRealismText.section1, tr)), lab::kFirstHeadingColour);
    left.controls(kPadTraceRealismFields, c, tr, {"secondSeatHuman"}, copy);
    // Each seat box has its own call because same_line() has to come between two boxes that share
    // a row.
    left.same_line().controls(kPadTraceRealismFields, c, tr, {"seat0HasPad"}, copy);
    left.same_line().controls(kPadTraceRealismFields, c, tr, {"seat1HasPad"}, copy);
    for (const std::string_view name : {"frozenTimeMs", "traceVersion", "shotMask"})
        left.width(kPadTraceRealismSliderWidth).controls(kPadTraceRealismFields, c, tr, {name}, copy);
    left.dim(pad_trace_limits_line());
    // The left section is complete before this one is opened, so its reference is not used after
    // the second section() call.
    lab::PageItems& right =
        page.section(std::string(pick(kPadTraceRealismText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"passCompletion", "goalsPerMatch", "replaySchemaVersion"})
        right.width(kPadTraceRealismSliderWidth).controls(kPadTraceRealismFields, c, tr, {name}, copy);
    right.dim(pad_trace_metrics_line());
    return page;
}

void labs::PadTraceRealismModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This local may go out of scope after the call, since the steps copy it; the director and the
    // workspace objects it refers to have to stay.
    const PadTraceLab lab{director, ctx.workspace.pad_trace_realism.config,
                          ctx.workspace.pad_trace_realism.shown};
    page = pad_trace_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
