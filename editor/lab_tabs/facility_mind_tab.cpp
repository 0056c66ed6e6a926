/*
 * Fills a two-section page from a director that works out its schedule, lighting, pet, mind,
 * business and focus results from the config on request. The kit's column frame supplies the
 * presets and the stage, sync and open buttons, driven by the callbacks from facility_mind_steps.
 * The text lines evaluate the director afresh during each build, whereas payload and route read
 * the group record. Controls write the config and then copy it, which keeps the record in step
 * with what the page shows.
 */
#include "editor/lab_tabs/facility_mind_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/facility_mind_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/facility_mind_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using FacilityMindDirector = jov::FacilityMindBusinessFocusDirector;
constexpr const auto& kFacilityMindFields = jov::kFacilityMindConfigFields;
// Paired with the config rows in the payload and the route, so both cover the same two sets of
// rows from the record.
constexpr const auto& kFacilityMindShownFields = jov::kFacilityMindShownFields;

constexpr struct {
    LabText header{"JOV 2027 Facility Schedule, Mind Evidence, Club Businesses & 2D Spatial Focus (Sub-Tab 46)",
                   "JOV 2027 Tesis Zamanlaması, Zihin Kanıtı, Kulüp İşletmeleri & 2B Uzamsal Odak (Alt Sekme 46)"};
    // Must match the arguments of facility_mind_summary in order and type. The "%%" prints one
    // percent sign, so a loyalty of 80 shows as "(80%)".
    const char* summary = "Saat:%s (%s · %s · Ceiling:%.2f) · Pet:%s (%d%%) · Mind:Rep=%d GK=%d · Biz:%s [%s Net:%.0f] · "
                          "Focus:%s->%s";
    LabText stage{"Stage 3D Facility Clock, 4 Businesses & Focus Grid", "3B Tesis Saati, 4 İşletme & Odak Izgarası Kur"};
    LabText section1{"1) Facility Clock (07-22), 4-Period Lighting & Pet Bond",
                     "1) Tesis Çalışma Saati (07–22), 4-Dönem Işık & Evcil Dost"};
    // The two "Exp" labels mean different things: the first is the mind evidence's experience as a
    // whole number, the second the lighting's exposure with two decimals.
    const char* left_line = "Archetype:%s · Exp:%d · Cond:%d · Exp:%.2f";
    LabText section2{"2) 4 Club Micro-Businesses & 2D Spatial Focus", "2) 4 Kulüp İşletmesi & 2B Gamepad Uzamsal Odak"};
    // "Exp" here is the weekly expense, printed without decimals like the gross.
    const char* right_line = "Opening:%d · Gross:%.0f · Exp:%.0f · Score:%.1f";
    LabText open{"Open 3D Facility Tour", "3B Tesis Turunu Aç"};
} kFacilityMindText;

// Matched by position in the order preset, stage, sync, failed save, open. The pairs share one
// type, so the compiler would not notice two of them swapped.
constexpr lab::ColumnReports kFacilityMindReports{
    {"Applied Facility Mind/Business preset: ", "Tesis Zihin & İşletme profili yüklendi: "},
    {"Staged 3D facility clock beacon, 4 business kiosks, pet pedestal & 5-node focus grid (",
     "3B tesise saat feneri, 4 işletme kiosku, evcil dost ve 5-düğümlü odak ızgarası kuruldu ("},
    {"Synced Facility Clock, Mind Evidence, Business & Spatial Focus to live QuorJOV",
     "Tesis saati, zihin kanıtı, işletme & uzamsal odak canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Facility screen: ", "Tesis ekranı açıldı: "},
};

constexpr lab::LabColour kFacilityMindHeaderColour{0.30f, 0.88f, 1.0f, 1.0f};

}  // namespace

// The callbacks hold copies of `lab`, which are references to the same director and record, so
// those two must stay alive as long as the steps are in use.
lab::ColumnLabSteps facility_mind_steps(const FacilityMindLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // The one step here that carries settings from the director to the record; payload and route
    // see a preset or an edit after it has run.
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    // Plans from the director, so staging does not depend on a copy having been made.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return facility_mind_payload(lab.record); };
    s.route = [lab] {
        return jov::build_facility_mind_route(
            jov::group_form(kFacilityMindFields, kFacilityMindShownFields, lab.record));
    };
    s.command = "apply_facility_mind_focus";
    s.reports = &kFacilityMindReports;
    s.presets = FacilityMindDirector::kPresetIds;
    s.stage_template = ProjectTemplate::ClubFacilityCampus;
    return s;
}

std::span<const std::string_view> facility_focus_directions() { return jov::kFacilityFocusDirections; }

std::string facility_mind_payload(const jov::FacilityMindFocusGroupRecord& record) {
    return lab::rows_payload(kFacilityMindFields, kFacilityMindShownFields, record);
}

// The six results are held in locals so that their strings outlive the c_str() pointers passed to
// the formatter. Nothing is cached between calls, so the line reflects the config as it is at this
// build.
std::string facility_mind_summary(const FacilityMindDirector& d) {
    const jov::FacilityOperatingState schedule = d.evaluate_schedule();
    const jov::FacilityLightPalette light = d.evaluate_lighting();
    const jov::FacilityPetBlockResult pet = d.evaluate_pet_policy();
    const jov::FacilityMindEvidence mind = d.evaluate_mind_evidence();
    const jov::ClubBusinessAudit business = d.evaluate_business();
    const jov::SpatialFocusResolution focus = d.evaluate_spatial_focus();
    // The pet percentage is the config's own loyalty value, while the text before it is the
    // policy's reason. When no focus target is found, the last field reads "none" and target_id is
    // left unread.
    return lab::format_text(kFacilityMindText.summary, schedule.time_label.c_str(), schedule.period.c_str(),
                            schedule.open ? "OPEN" : "CLOSED", light.ceiling_intensity, pet.reason.c_str(),
                            d.config.pet_loyalty, mind.market_reputation, mind.keeper_handling_100,
                            business.business_id.c_str(), business.status.c_str(), business.net_weekly,
                            focus.origin_id.c_str(), focus.found ? focus.target_id.c_str() : "none");
}

// Evaluates the mind evidence and the lighting again instead of taking them from the summary, so
// it can be called alone.
std::string facility_mind_left_line(const FacilityMindDirector& d) {
    const jov::FacilityMindEvidence mind = d.evaluate_mind_evidence();
    return lab::format_text(kFacilityMindText.left_line, mind.archetype.c_str(), mind.experience, mind.condition_score,
                            d.evaluate_lighting().exposure);
}

std::string facility_mind_right_line(const FacilityMindDirector& d) {
    const jov::ClubBusinessAudit business = d.evaluate_business();
    // The score comes from the focus resolution, not the business: this line closes a section that
    // covers both.
    return lab::format_text(kFacilityMindText.right_line, business.opening_cost, business.gross_weekly,
                            business.expense_weekly, d.evaluate_spatial_focus().best_score);
}

// Adds to the page it is given. The column frame goes in first and the two sections after it.
void labs::FacilityMindModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const FacilityMindLab lab{director, ctx.workspace.facility_mind_focus};
    jov::FacilityMindBusinessFocusConfig& config = director.config;
    // Does the same as the copy step from facility_mind_steps and is made here because the steps
    // are passed straight to column_page without being kept.
    const lab::PageAction copy = [lab] { lab::copy_config(lab.director, lab.record); };
    lab::column_page(page,
                     {std::string(pick(kFacilityMindText.header, tr)), kFacilityMindHeaderColour,
                      facility_mind_summary(director), std::string(pick(kFacilityMindText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kFacilityMindText.open, tr))},
                     facility_mind_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left = page.section(std::string(pick(kFacilityMindText.section1, tr)), lab::kFirstHeadingColour);
    // One row at a time, so that a width is set before each control. The order of the names is the
    // order on the page.
    for (const std::string_view name : {"facilityHour", "petLoyalty", "playerAge"})
        left.width(175.0f).controls(kFacilityMindFields, config, tr, {name}, copy);
    left.dim(facility_mind_left_line(director));

    // The left section is complete before this one is added, so its reference is not used once the
    // page has grown.
    lab::PageItems& right = page.section(std::string(pick(kFacilityMindText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"businessId", "focusDirection"})
        right.width(165.0f).controls(kFacilityMindFields, config, tr, {name}, copy);
    // Evaluated as the page is built, so an edit made through the controls above shows in this
    // line no later than the next build.
    right.dim(facility_mind_right_line(director));
}

}  // namespace quor::editor
