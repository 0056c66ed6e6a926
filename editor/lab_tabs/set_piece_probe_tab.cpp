/*
 * Turns a set-piece director into a page of text lines, sliders and buttons, and keeps a workspace
 * record in step with it. Sliders edit the director's config directly, then a shared callback
 * copies the outcome into the record and stages the arc again. The payload and the route are built
 * from the record, not from the director, so a copy has to come before either. The contact frame
 * and the foot live in the tab state until an action passes them on. Button callbacks run after
 * the page is built, so they hold their own copy of the reference bundle.
 */
#include "editor/lab_tabs/set_piece_probe_tab.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/set_piece_probe_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

// One field table serves both the payload and the route, so the two follow the same rows of the
// record.
constexpr const auto& kSetPieceProbeFields = jov::kSetPieceProbeRecordFields;

// Labels of the preset buttons, in the order of the director's preset names.
constexpr LabText kPresetLabels[] = {
    {"Free-Kick (3)", "Frikik (3)"},       {"Corner (4)", "Korner (4)"}, {"Penalty (6)", "Penaltı (6)"},
    {"Goal-Kick (2)", "Kale Vuruşu (2)"}, {"Throw-In (5)", "Taç (5)"},  {"Kickoff (1)", "Santra (1)"},
};
// A button's row number indexes these labels and the preset names alike, so equal length is
// checked at compile time. Order is not checked: two swapped labels would still build but name the
// wrong presets.
static_assert(std::size(kPresetLabels) == jov::kSetPiecePresetNames.size());

// The format texts are picked at run time, so the two languages of a pair must keep the same
// conversions in the same order as the arguments passed to them.
constexpr struct {
    LabText header{"JOV 2027 3D Ballistic Set-Piece, 9.15m Wall & Zavoni Kick-Probe Lab (Sub-Tab 31)",
                   "JOV 2027 3B Balistik Duran Top, 9.15m Baraj & Zavoni Vuruş Probu Lab (Alt Sekme 31)"};
    LabText summary{"Distance: %.1fm (%s) · Wall Height: %.2fm (%s) · Magnus Bend: %+.2fm · Verdict: %s",
                    "Mesafe: %.1fm (%s) · Baraj Yükseklik: %.2fm (%s) · Falso Sapması: %+.2fm · Sonuç: %s"};
    LabText clears{"CLEARS", "GEÇTİ"};
    LabText blocked{"BLOCKED", "BARAJDA"};
    LabText stage{"Stage 3D Wall & Arc", "3B Sahada Baraj + Yay Kur"};
    LabText section1{"1) Magnus Spin & 9.15m Wall Ballistics", "1) Magnus Falso & 9.15m Baraj Fiziği"};
    LabText section2{"2) Zavoni 13-Frame Support-Sole Probe & Lab", "2) Zavoni 13-Kare Destek Tabanı Probu & Canlı Lab"};
    LabText goal_plane{"Goal Plane: Y=%.2fm (bar 2.44m) · Z=%+.2fm (±3.66m) · Flight: %.2fs",
                       "Kale Düzlemi: Y=%.2fm (üst direk 2.44m) · Z=%+.2fm (±3.66m) · Uçuş: %.2fs"};
    LabText peak{"Peak Height: %.2fm · Native Mode: %d · Wall Band: %s",
                 "Tepe Yüksekliği: %.2fm · Native Mod: %d · Baraj Bandı: %s"};
    LabText contact{"Contact Frame", "Temas Karesi"};
    LabText mirrored{"Mirrored (Right Support)", "Ayna (Sağ Destek)"};
    LabText verify{"Verify 13-Frame Sole Probe (<=3mm)", "13-Kare Taban Probu Doğrula (<=3mm)"};
    LabText sole{"Support sole [", "Destek tabanı ["};
    // Fixed text that repeats kProbeFirstError and kProbeSecondError in millimetres (0.0012 m is
    // 1.2 mm, 0.0009 m is 0.9 mm), so it has to change together with them.
    const char* sole_tail = ") · err 1.2mm/0.9mm <= 3.0mm";
    const char* result = "%s [%d..%d] (%d samples · foot=%s · corr=%.2fm)";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Native Set-Piece Lab", "Duran Top Labında Aç (cppmatch)"};
} kSetPieceProbeText;

// Filled by position: preset, stage, sync, save failure, open. Texts that end in a colon or an
// open bracket are beginnings that still need a value after them.
constexpr lab::ColumnReports kSetPieceProbeReports{
    {"Loaded set-piece preset: ", "Duran top şablonu yüklendi: "},
    {"Staged 24-pt ballistic arc + 9.15m wall in 3D (", "3B stadyuma 24-noktalı balistik yay + baraj yerleştirildi ("},
    {"Synced Set-Piece Probe to live QuorJOV", "Duran Top & Vuruş Probu canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Native Set-Piece Lab: ", "Canlı Duran Top Labı açıldı: "},
};

constexpr lab::LabColour kOffTargetColour{0.98f, 0.78f, 0.34f, 1.0f};
constexpr float kContactWidth = 90.0f;
// The probe's fixed correction and sole errors (metres).
constexpr double kProbeCorrection = 0.04;
constexpr double kProbeFirstError = 0.0012;
constexpr double kProbeSecondError = 0.0009;

// The plan is asked for at call time and so reflects the director as it is then; callers change
// the config or preset first and stage second.
std::size_t stage_arc(const SetPieceProbeLab& lab, Scene& scene) {
    return apply_staging_plan(scene, lab.director.staging_plan());
}

}  // namespace

// The closures refer to the caller's lab object, so the steps must be used while it is alive; the
// buttons below build and use them within one statement. The contact frame is taken by value, so a
// later edit in the tab does not reach steps already built.
lab::ColumnLabSteps setpiece_probe_steps(const SetPieceProbeLab& lab, const SetPieceProbeTabState& tab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [&lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [&lab, frame = tab.contact_frame] { copy_setpiece_probe(lab, frame); };
    s.stage = [&lab](Scene& scene) { return stage_arc(lab, scene); };
    s.payload = [&lab] { return setpiece_probe_payload(lab.record); };
    s.route = [&lab] { return jov::build_setpiece_lab_route(jov::group_form(kSetPieceProbeFields, lab.record)); };
    s.command = "apply_setpiece_probe";
    s.reports = &kSetPieceProbeReports;
    s.presets = jov::kSetPiecePresetNames;
    return s;
}

std::span<const LabText> setpiece_probe_preset_labels() { return kPresetLabels; }

// The record can be written through a const lab because its members are references, and the const
// does not extend to what they refer to.
void copy_setpiece_probe(const SetPieceProbeLab& lab, std::int32_t contact_frame) {
    jov::capture_set_piece_probe_record(lab.director, lab.record);
    // The frame belongs to the tab, not the director, and is set after the capture so that the
    // tab's value is the one that stands.
    lab.record.contact_frame = contact_frame;
    lab.record.hold = false;
}

std::string setpiece_probe_payload(const jov::SetPieceProbeRecord& record) {
    return lab::rows_payload(kSetPieceProbeFields, record);
}

lab::StatusLine setpiece_probe_summary(const jov::SetPieceArcSolution& arc, Language lang) {
    const std::string band(jov::wall_band_id(arc.wall_band));
    const std::string wall(pick(arc.clears_wall ? kSetPieceProbeText.clears : kSetPieceProbeText.blocked, lang));
    // The temporary string around the picked text lives until the full expression ends, so its
    // c_str() pointer stays valid while the line is formatted. The bend is printed with its sign:
    // 0.4 becomes +0.40m.
    return lab::StatusLine{
        lab::format_text(std::string(pick(kSetPieceProbeText.summary, lang)).c_str(), arc.distance_m, band.c_str(),
                         arc.height_at_wall_m, wall.c_str(), arc.lateral_bend_m, arc.verdict.c_str()),
        arc.on_target ? lab::kSummaryColour : kOffTargetColour};
}

std::string setpiece_goal_plane_line(const jov::SetPieceArcSolution& arc, Language lang) {
    return lab::format_text(std::string(pick(kSetPieceProbeText.goal_plane, lang)).c_str(), arc.goal_plane_y_m,
                            arc.goal_plane_z_m, arc.flight_time_s);
}

// The mode comes from the director's kind but the height and band come from the arc, so the arc
// must have been computed from that same config, as the page does.
std::string setpiece_peak_line(const jov::SetPieceArcSolution& arc, const jov::SetPieceKickProbeDirector& d,
                               Language lang) {
    const std::string band(jov::wall_band_id(arc.wall_band));
    return lab::format_text(std::string(pick(kSetPieceProbeText.peak, lang)).c_str(), arc.peak_height_m,
                            jov::native_set_piece_mode_for_kind(d.config.kind), band.c_str());
}

lab::StatusLine setpiece_probe_result_line(const jov::KickProbeSupportWindow& p) {
    // For example, a verified probe of frames 10 to 22 with 13 samples and a correction of 0.04
    // reads "VERIFIED [10..22] (13 samples", then the foot and "corr=0.04m".
    return lab::StatusLine{
        lab::format_text(kSetPieceProbeText.result, p.verified ? "VERIFIED" : "FAILED", p.first_frame, p.last_frame,
                         p.sample_count, p.support_foot.c_str(), p.correction_m),
        p.verified ? lab::kStatusOkColour : lab::kStatusFailColour};
}

void press_setpiece_preset(const SetPieceProbeLab& lab, SetPieceProbeTabState& tab, lab::LabStageTarget& target,
                           std::size_t row, Language lang) {
    // With six presets, row 6 or above has no name to look up; returning here leaves the director,
    // status and scene untouched.
    if (row >= jov::kSetPiecePresetNames.size()) return;
    lab::press_column_preset(setpiece_probe_steps(lab, tab), tab.status, row, lang);
    lab::restage_on_venue(target, [&lab](Scene& scene) { return stage_arc(lab, scene); });
}

void change_setpiece_config(const SetPieceProbeLab& lab, const SetPieceProbeTabState& tab,
                            lab::LabStageTarget& target) {
    copy_setpiece_probe(lab, tab.contact_frame);
    lab::restage_on_venue(target, [&lab](Scene& scene) { return stage_arc(lab, scene); });
}

void set_setpiece_contact_frame(SetPieceProbeTabState& tab, std::int32_t value) {
    // A value of -5 becomes 0 and 100001 becomes 100000.
    tab.contact_frame = std::clamp(value, 0, kMaxSetPieceContactFrame);
}

void verify_setpiece_support(const SetPieceProbeLab& lab, SetPieceProbeTabState& tab, Language lang) {
    // The result is kept in a local so that the status flag and the report text in both languages
    // describe the same run.
    const jov::KickProbeSupportWindow p = lab.director.run_support_probe(
        tab.contact_frame, tab.mirrored, kProbeCorrection, kProbeFirstError, kProbeSecondError);
    copy_setpiece_probe(lab, tab.contact_frame);
    // Builds the text for whichever language it is given. The escaped bytes are a UTF-8 check
    // mark; frames 10 to 22 give "Support sole [10..22] (" followed by the foot and the fixed
    // tail.
    const auto message = [&](Language l) {
        return std::string(p.verified ? "\xE2\x9C\x93 " : "! ") + std::string(pick(kSetPieceProbeText.sole, l)) +
               std::to_string(p.first_frame) + ".." + std::to_string(p.last_frame) + "] (" + p.support_foot +
               kSetPieceProbeText.sole_tail;
    };
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, p.verified, message, lang);
}

lab::LabPage setpiece_probe_page(const SetPieceProbeLab& lab, SetPieceProbeTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    jov::SetPieceKickProbeDirector& d = lab.director;
    // Computed once per build, so the summary, goal plane and peak lines all describe the same
    // flight.
    const jov::SetPieceArcSolution arc = d.compute_arc();
    lab::LabPage page;
    page.header = {std::string(pick(kSetPieceProbeText.header, tr)), lab::LineStyle::Coloured,
                   lab::kColumnHeaderColour};
    const lab::StatusLine summary = setpiece_probe_summary(arc, tr);
    page.summary.push_back({summary.text, lab::LineStyle::Coloured, summary.colour});
    page.status = tab.status;
    for (const LabText& label : kPresetLabels) page.presets.labels.emplace_back(pick(label, tr));
    // Writing target = target makes a non-const copy; a plain capture of the const reference would
    // stay const and could not be passed on as a mutable stage target. The tab is held by
    // reference and must outlive the page.
    page.presets.pick = [lab, &tab, target = target, tr](std::size_t row) mutable {
        press_setpiece_preset(lab, tab, target, row, tr);
    };

    lab::PageItems& ballistics =
        page.section(std::string(pick(kSetPieceProbeText.section1, tr)), lab::kFirstHeadingColour);
    const lab::PageAction changed = [lab, &tab, target = target]() mutable { change_setpiece_config(lab, tab, target); };
    for (const jov::Field<jov::SetPieceBallisticConfig>& row : jov::kSetPieceBallisticFields)
        ballistics.control(row, d.config, tr, changed);

    lab::PageItems& probe = page.section(std::string(pick(kSetPieceProbeText.section2, tr)), lab::kSecondHeadingColour);
    probe.dim(setpiece_goal_plane_line(arc, tr));
    probe.dim(setpiece_peak_line(arc, d, tr));
    probe.separator();
    // The setter receives the field's own value and so clamps what was typed in place. The record
    // is not touched here; it takes the frame at the next copy, such as a slider move or a verify.
    probe.width(kContactWidth).int_input(std::string(pick(kSetPieceProbeText.contact, tr)), tab.contact_frame, [&tab] {
        set_setpiece_contact_frame(tab, tab.contact_frame);
    });
    probe.mark_not_read_back(tr);  // the group keeps it; the pull gives the probe kind, side, wall, speed and spin
    probe.same_line().check(std::string(pick(kSetPieceProbeText.mirrored, tr)), tab.mirrored);
    probe.small_button(std::string(pick(kSetPieceProbeText.verify, tr)),
                       [lab, &tab, tr] { verify_setpiece_support(lab, tab, tr); });
    const lab::StatusLine result = setpiece_probe_result_line(d.probe);
    probe.coloured(result.text, result.colour);

    // The steps are built on the press, not with the page, so they take the contact frame as it
    // stands at that moment.
    page.action(std::string(pick(kSetPieceProbeText.stage, tr)), [lab, &tab, target = target, tr]() mutable {
        lab::stage_column_lab(setpiece_probe_steps(lab, tab), tab.status, target, tr);
    });
    page.action(std::string(pick(kSetPieceProbeText.sync, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(setpiece_probe_steps(lab, tab), tab.status, link, tr); });
    page.action(std::string(pick(kSetPieceProbeText.open, tr)),
                [lab, &tab, link, tr] { lab::open_column_lab(setpiece_probe_steps(lab, tab), tab.status, link, tr); });
    return page;
}

void labs::SetPieceProbeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The bundle is a temporary that ends with this statement. The callbacks keep working through
    // their copies, whose references lead to the director and the workspace record.
    page = setpiece_probe_page(SetPieceProbeLab{director, ctx.workspace.set_piece_probe}, tab, ctx.link,
                               ctx.stage, ctx.language);
}

}  // namespace quor::editor
