/*
 * Builds one lab page over a director and its workspace group. Controls edit the director's config
 * in place and then run the copy step, which writes the config and the results computed from it
 * into the group. The payload and the route read the group and not the director, so they carry an
 * edit only after that copy has run. The text lines read the director's summaries while the page
 * is built, so a later edit shows in them when the page is built again.
 */
#include "editor/lab_tabs/graphics_anim_tactical_audio_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/graphics_anim_tactical_audio_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using GraphicsAnimTacticalAudioConfig = jov::GfxAnimTacticalAudioConfig;
using GraphicsAnimTacticalAudioDirector = jov::GraphicsAnimTacticalAudioDirector;

using GraphicsAnimTacticalAudioResults = jov::GfxAnimTacticalAudioResults;
// Bound by reference, so the sliders, the payload and the route form all walk the same field
// table, and a field added there reaches them without a second list here.
constexpr const auto& kGraphicsAnimTacticalAudioFields = jov::kGfxAnimTacticalAudioConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void graphics_anim_tactical_audio_copy_group(const GraphicsAnimTacticalAudioLab& lab) {
    // Config and results are written in one step so that the payload does not pair new settings
    // with results of an earlier config. The lab is const, but its members are references, so the
    // group behind them can still be assigned.
    lab::copy_config(lab.director, lab.record);
    lab.results = lab.director.shown();
}

// Header, headings and button labels come in two languages; the two format strings have a single
// text and are shown alike in both.
constexpr struct {
    LabText header{"WAVE 102 (SUB-TAB 57) — 6-Profile Graphics Leaf, Anim Tuning v2 (15x13x3), 23-Instr Tactical Adapter "
                   "& Announcer FSM",
                   "WAVE 102 (57. ALT SEKME) — 6-Profil Grafik Yaprağı, Anim Tuning v2 (15×13×3), 23-Talimat Taktik "
                   "Adaptörü & Spiker Rejisi"};
    // Takes fifteen arguments, which gata_summary passes in this order and with these types. A
    // conversion added, dropped or moved here needs the same change there, since the format is a
    // plain pointer handed on at run time.
    const char* summary = "Gfx:%s/%s(CAS:%.3f Sh:%d Crowd:%d) · Anim:S%d/J%d(%.1f° %s) · Tac:%s(Fam:%.2f Suit:%.2f) · "
                          "Voice:%s(P%d %dms)";
    LabText stage{"Stage 3D Gfx, Anim, Tactical & Audio Rig", "3B Grafik, Anim, Taktik & Spiker Sahnesi Kur"};
    LabText section1{"1) Graphics Leaf (Broadcast 2027) & Animation Tuning Schema v2",
                     "1) Grafik Yaprağı (Broadcast 2027) & Animasyon Tuning Şema v2"};
    // Four numbers and then the clip text, filled by gata_left_line.
    const char* left_line = "Exp:%.2f Con:%.2f Sat:%.2f Sepia:%.2f · Clip:%s";
    LabText section2{"2) 23-Instruction Tactical Adapter & Announcer Priority / VAR Cancel",
                     "2) 23-Talimat Taktik Adaptörü & Spiker Öncelik / VAR İptal Rejisi"};
    // Four decimals, then two whole numbers, filled by gata_right_line.
    const char* right_line = "Pos:(%.2f,%.2f) · PressNorm:%.2f · Vol:%.2f · Quiet:%dms · Serial:#%d";
    LabText open{"Open Wave 102 Match Route", "Wave 102 Maç Rotasını Aç"};
} kGraphicsAnimTacticalAudioText;

// Initialised by position, so the order must stay that of the members of ColumnReports. Texts that
// end in a colon or an open bracket are beginnings that need something after them.
constexpr lab::ColumnReports kGraphicsAnimTacticalAudioReports{
    {"Applied Wave 102 preset: ", "Wave 102 profili uygulandı: "},
    {"Staged 3D Broadcast120 tower, 15x13x3 anim rig, tactical slot & announcer mast (",
     "3B sahaya Broadcast120 kulesi, 15×13×3 anim rig, taktik yuva & spiker öncelik direği kuruldu ("},
    {"Synced Wave 102 (Sub-Tab 57) to live QuorJOV", "Wave 102 (57. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kGraphicsAnimTacticalAudioHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kGraphicsAnimTacticalAudioControlWidth = 165.0f;

}  // namespace

// Each function captures the lab by value, which copies its references and not the objects. The
// lab passed in may be a temporary, but the director and the workspace group must outlive the
// steps and every page that holds them.
lab::ColumnLabSteps gata_steps(const GraphicsAnimTacticalAudioLab& lab) {
    lab::ColumnLabSteps s;
    // Hands the id to the director alone; the group keeps its old values until the copy step runs.
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { graphics_anim_tactical_audio_copy_group(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the group, so what is sent is what the last copy stored, even if the director has
    // changed since.
    s.payload = [lab] { return gata_payload(lab.record, lab.results); };
    // The route is built from the group's record through the shared field table, so it agrees with
    // the settings in the payload.
    s.route = [lab] {
        return jov::build_gfx_anim_tactical_audio_route(jov::group_form(kGraphicsAnimTacticalAudioFields, lab.record));
    };
    s.command = "apply_gfx_anim_tactical_audio";
    // The steps keep a pointer, which stays valid because the reports are a constant at namespace
    // scope.
    s.reports = &kGraphicsAnimTacticalAudioReports;
    s.presets = GraphicsAnimTacticalAudioDirector::kPresetIds;
    return s;
}

// The settings go through the config table and the results through their own table, so each value
// needs a row in the matching table to be sent.
std::string gata_payload(const GraphicsAnimTacticalAudioConfig& record,
                         const GraphicsAnimTacticalAudioResults& results) {
    return lab::rows_payload(kGraphicsAnimTacticalAudioFields, record, jov::kGfxAnimTacticalAudioResultFields, results);
}

// The four summaries are kept in locals because the format call takes raw character pointers into
// their strings; the locals hold those strings alive until the text has been made.
std::string gata_summary(const GraphicsAnimTacticalAudioDirector& d) {
    const jov::GraphicsSummary g = d.active_graphics_summary();
    const jov::AnimTuningSummary a = d.active_anim_tuning_summary();
    const jov::TacticalAdapterSummary t = d.active_tactical_adapter_summary();
    const jov::AnnouncerSummary v = d.active_announcer_summary();
    // The arguments follow the format's order: graphics, animation, tactics, voice. An effective
    // sharpening of 0.25 prints as CAS:0.250, and a clip key that is not valid prints BAD in the
    // brackets after the degrees.
    return lab::format_text(kGraphicsAnimTacticalAudioText.summary, g.profile_id.c_str(), g.color_style.c_str(),
                            g.effective_sharpening, g.shadow_map_size, g.crowd_render_count, a.scope_id, a.joint_id,
                            a.clamped_degrees, a.clip_key_valid ? "KEY_OK" : "BAD", t.target_role.c_str(),
                            t.familiarity, t.role_suitability, v.language.c_str(), v.priority, v.min_gap_ms);
}

std::string gata_left_line(const GraphicsAnimTacticalAudioDirector& d) {
    const jov::GraphicsSummary g = d.active_graphics_summary();
    // The animation summary is used straight from the call: even as a temporary it lives to the
    // end of this statement, so the pointer to its clip key is good while the text is formatted.
    return lab::format_text(kGraphicsAnimTacticalAudioText.left_line, g.adj_exposure, g.adj_contrast, g.adj_saturation,
                            g.adj_sepia, d.active_anim_tuning_summary().clip_key.c_str());
}

std::string gata_right_line(const GraphicsAnimTacticalAudioDirector& d) {
    const jov::TacticalAdapterSummary t = d.active_tactical_adapter_summary();
    const jov::AnnouncerSummary v = d.active_announcer_summary();
    return lab::format_text(kGraphicsAnimTacticalAudioText.right_line, t.engine_x, t.engine_y, t.press_trigger_norm,
                            v.volume, v.quiet_window_ms, v.goal_serial);
}

// Everything shown is worked out during this call, while the presses stored in the page run later
// through the bound steps. The tab's status is passed to the column frame.
lab::LabPage gata_page(const GraphicsAnimTacticalAudioLab& lab, GraphicsAnimTacticalAudioTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language tr) {
    // A reference into the director, so a control changes the live config directly, without an
    // apply step.
    GraphicsAnimTacticalAudioConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = gata_steps(lab);
    // Each control gets this action, so that an edit reaches the group as well as the director.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    // The frame goes in first, with the presses made from the steps; the two sections are then
    // added to the same page.
    lab::column_page(
        page,
        {std::string(pick(kGraphicsAnimTacticalAudioText.header, tr)), kGraphicsAnimTacticalAudioHeaderColour,
         gata_summary(lab.director), std::string(pick(kGraphicsAnimTacticalAudioText.stage, tr)),
         std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kGraphicsAnimTacticalAudioText.open, tr))},
        steps, tab.status, target, link, tr);
    // This section is filled completely before the next one is added, so the reference is not used
    // after the page has grown.
    lab::PageItems& left =
        page.section(std::string(pick(kGraphicsAnimTacticalAudioText.section1, tr)), lab::kFirstHeadingColour);
    // One field per call, so that the width can be given again ahead of each control. The names
    // must match rows of the field table.
    for (const std::string_view name : {"upscaleRatio", "jointOffsetDeg", "windowFeather"})
        left.width(kGraphicsAnimTacticalAudioControlWidth)
            .controls(kGraphicsAnimTacticalAudioFields, inputs, tr, {name}, copy);
    left.dim(gata_left_line(lab.director));
    lab::PageItems& right =
        page.section(std::string(pick(kGraphicsAnimTacticalAudioText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"pressTriggerMask", "priority"})
        right.width(kGraphicsAnimTacticalAudioControlWidth)
            .controls(kGraphicsAnimTacticalAudioFields, inputs, tr, {name}, copy);
    // Added without a width, unlike the sliders above it.
    right.controls(kGraphicsAnimTacticalAudioFields, inputs, tr, {"varCancelActive"}, copy);
    right.dim(gata_right_line(lab.director));
    return page;
}

// Binds the module's own director to the workspace group. The steps in the finished page refer to
// both, so the page must not be used after either is gone.
void labs::GraphicsAnimTacticalAudioModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const GraphicsAnimTacticalAudioLab lab{director, ctx.workspace.gfx_anim_tactical_audio.config,
                                           ctx.workspace.gfx_anim_tactical_audio.shown};
    // Replaces whatever the page held before.
    page = gata_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
