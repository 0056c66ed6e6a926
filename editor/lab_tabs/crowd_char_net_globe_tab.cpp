/*
 * Binds the crowd, character texture, goal net and globe director to the lab kit's column layout.
 * Controls write the director's config and then run a copy step that stores the settings together
 * with the results computed from them in the workspace group. The command payload and the route
 * are built from that group, whereas the summary lines and the staged preview come from the
 * director. ccng_steps packs these operations as closures, and ccng_page hands them to the column
 * frame and reuses the copy step for its own controls.
 */
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/crowd_char_net_globe_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/crowd_char_net_globe_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using CrowdCharNetGlobeConfig = jov::CrowdCharNetGlobeConfig;
using CrowdCharNetGlobeDirector = jov::CrowdCharNetGlobeDirector;

using CrowdCharNetGlobeResults = jov::CrowdCharNetGlobeResults;
// One field table serves the controls, the payload and the route, so a row added or renamed there
// takes effect in all three. A constexpr reference needs a target with static storage.
constexpr const auto& kCrowdCharNetGlobeFields = jov::kCrowdCharNetGlobeConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void crowd_char_net_globe_copy_group(const CrowdCharNetGlobeLab& lab) {
    // Settings and results are refreshed together because the payload sends both; updating the
    // settings alone would pair new inputs with results of the old ones.
    lab::copy_config(lab.director, lab.record);
    lab.results = lab.director.shown();
}

// LabText members hold the English text first and the Turkish one second. The const char* members
// are printf formats shared by both languages, so a changed placeholder has to be matched in the
// order and type of the arguments where it is used.
constexpr struct {
    LabText header{"WAVE 106 (SUB-TAB 61) — Crowd v2 Atlas/LED Hoardings, UV4 Character Registry, 11-Arch Goal Net & 3D "
                   "Blue Marble Globe",
                   "WAVE 106 (61. ALT SEKME) — Seyirci v2 Atlas/LED Pano, UV4 Karakter Dokusu, 11-Şase Kale Ağı & 3B "
                   "Blue Marble Küre"};
    const char* summary = "Crowd:%s(%s %dx%d) · Char:#%d(Ink:%s Soft:%.2f) · Net:%s/%s(%d tris) · Globe:%s(%s %.1f,%.1f)";
    LabText stage{"Stage 3D Crowd Atlas, UV4 Kit, Goal Net & Globe", "3B Seyirci Atlası, UV4 Forma, Kale Ağı & Küre Kur"};
    LabText section1{"1) Crowd v1/v2 BMP Atlas, LED Hoardings & UV4 Character Registry",
                     "1) Seyirci v1/v2 BMP Atlas, LED Panolar & UV4 Karakter Kaydı"};
    LabText v2{"Crowd V2 Single Atlas (256x128)", "Seyirci V2 Tek Atlas (256x128)"};
    const char* left_line = "Texels:%d · SloganHash:0x%08X · ScalpMix:%.2f MaskV:%d";
    LabText section2{"2) 11-Arch Goal Net (5 Holes/3 Ropes) & 3D Blue Marble Globe",
                     "2) 11-Şase Kale Ağı (5 Delik/3 İp) & 3B Blue Marble Küre"};
    LabText torn{"Torn Scrap Net (5 Holes)", "Yırtık Mahalle Ağı (5 Delik)"};
    const char* right_line = "Net:-%d tris(%d ropes) · dLon:%.1f° Depth:%.2f Cap:%dpx";
    LabText open{"Open Wave 106 Globe/Stadium Route", "Wave 106 Küre/Stadyum Rotasını Aç"};
} kCrowdCharNetGlobeText;

// Entries are matched by position. The preset, staging and route texts end in a space or an open
// bracket because a value is to follow them.
constexpr lab::ColumnReports kCrowdCharNetGlobeReports{
    {"Applied Wave 106 preset: ", "Wave 106 profili uygulandı: "},
    {"Staged 3D Crowd v2 atlas, LED board, UV4 shirt/skin, goal net & Blue Marble globe (",
     "3B sahaya Seyirci v2 atlası, LED pano, UV4 forma/ten, kale ağı ve Blue Marble küre kuruldu ("},
    {"Synced Wave 106 (Sub-Tab 61) to live QuorJOV", "Wave 106 (61. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kCrowdCharNetGlobeHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kCrowdCharNetGlobeControlWidth = 165.0f;

}  // namespace

// The closures copy lab, which means copying its references: the steps may outlive this call but
// not the director, record and results. Applying a preset changes the director alone, and the
// group follows through the separate copy step. Payload and route read the record, so they need
// that copy first; staging reads the director and does not.
lab::ColumnLabSteps ccng_steps(const CrowdCharNetGlobeLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { crowd_char_net_globe_copy_group(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return ccng_payload(lab.record, lab.results); };
    s.route = [lab] {
        return jov::build_crowd_char_net_globe_route(jov::group_form(kCrowdCharNetGlobeFields, lab.record));
    };
    s.command = "apply_crowd_char_net_globe";
    s.reports = &kCrowdCharNetGlobeReports;
    s.presets = CrowdCharNetGlobeDirector::kPresetIds;
    return s;
}

std::span<const std::string_view> ccng_presets() { return CrowdCharNetGlobeDirector::kPresetIds; }

// Any text other than "v2" shows as unticked, an unknown one included, and is left as it is until
// the box is clicked.
bool ccng_crowd_v2_ticked(const CrowdCharNetGlobeConfig& c) { return c.crowd_style == "v2"; }
void set_ccng_crowd_v2(CrowdCharNetGlobeConfig& c, bool ticked) { c.crowd_style = ticked ? "v2" : "v1"; }
bool ccng_torn_net_ticked(const CrowdCharNetGlobeConfig& c) { return c.goal_architecture == "neighborhood-scrap"; }
// The previous architecture is not remembered. Ticking and unticking the box on some third
// architecture ends at "broadcast-tower", not at the one it started from.
void set_ccng_torn_net(CrowdCharNetGlobeConfig& c, bool ticked) {
    c.goal_architecture = ticked ? "neighborhood-scrap" : "broadcast-tower";
}

std::string ccng_payload(const CrowdCharNetGlobeConfig& record, const CrowdCharNetGlobeResults& results) {
    // Two tables make one payload: the settings rows are read from record and the result rows from
    // results.
    return lab::rows_payload(kCrowdCharNetGlobeFields, record, jov::kCrowdCharNetGlobeResultFields, results);
}

std::string ccng_summary(const CrowdCharNetGlobeDirector& d) {
    const jov::CrowdTextureSummary crowd = d.active_crowd_summary();
    const jov::CharTextureSummary chr = d.active_char_texture_summary();
    const jov::GoalNetSummary net = d.active_goal_net_summary();
    const jov::GlobeSummary globe = d.active_globe_summary();
    // The fourteen arguments follow the placeholders of the summary format in order. The summaries
    // stay in locals so that their c_str() pointers hold during the call.
    return lab::format_text(
        kCrowdCharNetGlobeText.summary, crowd.crowd_style.c_str(), crowd.club_code.c_str(), crowd.ad_board_width,
        crowd.ad_board_height, chr.shirt_number, chr.dark_ink_on_shirt ? "DARK" : "WHITE", chr.skin_soften_factor,
        net.architecture.c_str(), net.weave_pattern.c_str(), net.surviving_triangles, globe.country_key.c_str(),
        globe.using_photo_texture ? "2K_PHOTO" : "21_POLY", globe.target_lat_deg, globe.target_lon_deg);
}

std::string ccng_left_line(const CrowdCharNetGlobeDirector& d) {
    const jov::CrowdTextureSummary crowd = d.active_crowd_summary();
    const jov::CharTextureSummary chr = d.active_char_texture_summary();
    // The cast gives %08X the unsigned int it expects; the hash is padded to eight digits, so
    // 0x1A2B prints as 0x00001A2B.
    return lab::format_text(kCrowdCharNetGlobeText.left_line, crowd.active_atlas_texels,
                            static_cast<unsigned>(crowd.slogan_hash), chr.scalp_mix_at_sample_luma,
                            chr.custom_hair_mask_version);
}

std::string ccng_right_line(const CrowdCharNetGlobeDirector& d) {
    const jov::GoalNetSummary net = d.active_goal_net_summary();
    const jov::GlobeSummary globe = d.active_globe_summary();
    // The minus sign belongs to the format, so the removed count goes in as a positive number: 40
    // removed triangles read "Net:-40 tris".
    return lab::format_text(kCrowdCharNetGlobeText.right_line, net.removed_triangles, net.torn_rope_count,
                            globe.shortest_lon_delta_deg, globe.projected_depth, globe.render_cap_px);
}

lab::LabPage ccng_page(const CrowdCharNetGlobeLab& lab, CrowdCharNetGlobeTabState& tab, const lab::LabLiveLink& link,
                       const lab::LabStageTarget& target, Language tr) {
    // Refers to the config inside the director, not to a local, so the check box callbacks below
    // may capture it by reference and still be valid after the page is returned.
    CrowdCharNetGlobeConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = ccng_steps(lab);
    // Passed to the controls so that an edit updates the group at once, without waiting for a sync
    // or open action.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kCrowdCharNetGlobeText.header, tr)), kCrowdCharNetGlobeHeaderColour,
                      ccng_summary(lab.director), std::string(pick(kCrowdCharNetGlobeText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kCrowdCharNetGlobeText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& crowd =
        page.section(std::string(pick(kCrowdCharNetGlobeText.section1, tr)), lab::kFirstHeadingColour);
    // Names are added one at a time so that the width is set anew for both sliders.
    for (const std::string_view name : {"shirtNumber", "sloganVariant"})
        crowd.width(kCrowdCharNetGlobeControlWidth).controls(kCrowdCharNetGlobeFields, inputs, tr, {name}, copy);
    crowd.controls(kCrowdCharNetGlobeFields, inputs, tr, {"adBoardsHd"}, copy);
    // The config stores a text here, not a flag, so the box needs its own callback. The text has
    // to be set before copy() runs, or the group would take over the old generation and its
    // results.
    crowd.same_line().check(std::string(pick(kCrowdCharNetGlobeText.v2, tr)), ccng_crowd_v2_ticked(inputs),
                            [&inputs, copy](bool on) {
                                set_ccng_crowd_v2(inputs, on);
                                copy();
                            });
    crowd.dim(ccng_left_line(lab.director));
    lab::PageItems& globe =
        page.section(std::string(pick(kCrowdCharNetGlobeText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"targetLatDeg", "targetLonDeg"})
        globe.width(kCrowdCharNetGlobeControlWidth).controls(kCrowdCharNetGlobeFields, inputs, tr, {name}, copy);
    globe.controls(kCrowdCharNetGlobeFields, inputs, tr, {"usingPhotoTexture"}, copy);
    // Same order as the crowd box: the architecture is written first, then settings and results
    // are copied.
    globe.same_line().check(std::string(pick(kCrowdCharNetGlobeText.torn, tr)), ccng_torn_net_ticked(inputs),
                            [&inputs, copy](bool on) {
                                set_ccng_torn_net(inputs, on);
                                copy();
                            });
    globe.dim(ccng_right_line(lab.director));
    return page;
}

void labs::CrowdCharNetGlobeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Record and results are the two halves of the same workspace group, so the copy step keeps
    // them consistent for whoever reads the workspace.
    const CrowdCharNetGlobeLab lab{director, ctx.workspace.crowd_char_net_globe.config,
                                   ctx.workspace.crowd_char_net_globe.shown};
    page = ccng_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
