/*
 * Builds one lab page over a director, which holds the live config, and a workspace record that is
 * a copy of it. Controls change the director's config in place; presets, drafting, purchasing,
 * sending and opening a route bring the record up to date through lab::copy_config. The command
 * payload and the route are read from the record, so the copy has to come first, while staging,
 * the audit and the summary lines read the director. The page's callbacks refer to the director,
 * the record and the tab state, so those must outlive the page.
 */
#include "editor/lab_tabs/figure_hub_builder_facilities_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/figure_hub_builder_facilities_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/figure_hub_builder_facilities_route.h"

namespace quor::editor {
namespace {

using jov::FigureHubBuilderFacilitiesDirector;
// One row table feeds the controls, the payload and the route form. The names listed in fhbf_page
// pick rows by key, so a renamed key has to be changed there too.
constexpr const auto& kFigureHubBuilderFacilitiesFields = jov::kFigureHubBuilderFacilitiesConfigFields;
/// The page's texts are all Turkish, the rows' labels too.
constexpr Language kFigureHubBuilderFacilitiesPageLanguage = Language::Turkish;

constexpr std::string_view kFigureHubBuilderFacilitiesCommand = "apply_figure_hub_builder_facilities";

constexpr struct {
    // The escapes are the UTF-8 bytes of a middle dot, a star and a dash. A hex escape runs on
    // while hex digits follow, so the space after \xB7 keeps the 69 out of it.
    std::string_view header = "Wave 114 \xC2\xB7 69. Alt Sekme \xE2\x98\x85 \xE2\x80\x94 3B AnimatedFigure, Kariyer Hub "
                              "Kontrast/Fis, Takim Kurucu 32 & Tesis/Fesih";
    // The total is typed text: 1,034 + 1,005 + 967 + 921 = 3,927. Changing a part means changing
    // the total by hand; the audit status takes its line count from the report instead.
    std::string_view sources = "AnimatedFigure (1,034L) + career/hub (1,005L) + career/builder (967L) + "
                               "career/facilities (921L) = 3,927L";
    std::string_view section1 = "1. 3B AnimatedFigure (22 Kemik / GK) & Kariyer Hub";
    std::string_view section2 = "2. Takim Kurucu (32 Kadro) & Kulup Tesisleri / Fesih";
    std::string_view draft = "Kurucuda 1 Oyuncu Sec";
    std::string_view purchase = "Hedef Tesisi Satin Al";
    std::string_view audit = "QUORFHBF1 Denetimi Kos";
} kFigureHubBuilderFacilitiesText;

constexpr lab::LabColour kFigureHubBuilderFacilitiesHeaderColour{0.46f, 0.94f, 0.92f, 1.0f};
constexpr lab::LabColour kFigureHubBuilderFacilitiesSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kFigureHubBuilderFacilitiesSection2Colour{0.95f, 0.80f, 0.45f, 1.0f};

const char* figure_hub_builder_facilities_yes_no(bool v, const char* yes, const char* no) { return v ? yes : no; }

}  // namespace

std::string fhbf_payload(const jov::FigureHubBuilderFacilitiesConfig& record) {
    return lab::rows_payload(kFigureHubBuilderFacilitiesFields, record);
}

std::array<std::string, 2> fhbf_summary_lines(const FigureHubBuilderFacilitiesDirector& d) {
    // The four summaries stay in locals because the c_str() pointers below point into their
    // strings, which must live until format_text returns.
    const jov::FigureSummary f = d.active_figure_summary();
    const jov::HubSummary h = d.active_hub_summary();
    const jov::BuilderSummary b = d.active_builder_summary();
    const jov::FhbfFacilitiesSummary t = d.active_facilities_summary();
    return {
        lab::format_text(
            "Figure: %s | GK=%s | t=%.2fs (%s) | Hub: kontrast=%.1f (%s) | key=%s", f.mesh_part.c_str(),
            f.gk_clip_name.c_str(), f.stepped_clip_time_sec,
            figure_hub_builder_facilities_yes_no(f.clip_should_pause, "PAUSE", "PLAY"), h.kit_contrast_score,
            figure_hub_builder_facilities_yes_no(h.kit_clash_warning, "CAKISMA", "NET"), h.sim_request_key.c_str()),
        lab::format_text("Builder: butce=%d | 2.Forma=%d | yazi=%s | Facilities: fiyat=%d (%s) | fesihAcigi=%d",
                         b.available_budget, b.resolved_secondary_kit_index, b.home_text_hex.c_str(),
                         t.target_facility_price,
                         figure_hub_builder_facilities_yes_no(t.can_purchase_facility, "ALINABILIR", "KILITLI"),
                         t.termination_shortfall),
    };
}

std::optional<std::size_t> fhbf_current_preset(const FigureHubBuilderFacilitiesDirector& d) {
    const auto& ids = FigureHubBuilderFacilitiesDirector::available_presets();
    // The index is also a preset button's row, since the page labels its buttons from this same
    // list. An id that is not in the list gives nullopt, not row 0.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == d.config.preset_id) return i;
    return std::nullopt;
}

void press_fhbf_preset(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, std::size_t row) {
    const auto& ids = FigureHubBuilderFacilitiesDirector::available_presets();
    // A row past the end changes nothing, the status included: with 3 presets, row 3 returns here.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Profil uygulandi", " -> " + ids[row]);
}

bool draft_fhbf_player(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab) {
    const bool ok = lab.director.draft_one_builder_player();
    // Copies after a refused draft too, so the record still picks up control edits made since the
    // last copy.
    lab::copy_config(lab.director, lab.record);
    // The count is read after the attempt: 8 players then read " kadro=8/32". The 32 is fixed
    // text, not a value from the config. One refusal message covers both a full squad and a short
    // budget.
    lab::set_table_status(tab.status, ok ? "\xE2\x9C\x93 Oyuncu kadroya eklendi" : "! Kadro dolu/butce yetersiz",
           " kadro=" + std::to_string(lab.director.config.builder_owned_count) + "/32");
    return ok;
}

bool purchase_fhbf_facility(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab) {
    const bool ok = lab.director.purchase_target_facility();
    lab::copy_config(lab.director, lab.record);
    // The remaining budget is read after the purchase call, so it is the amount the director holds
    // once the attempt is over.
    lab::set_table_status(tab.status, ok ? "\xE2\x9C\x93 Tesis satin alindi" : "! Tesis zaten var/butce yetersiz",
           " kalan=" + std::to_string(lab.director.config.facilities_club_budget));
    return ok;
}

std::size_t stage_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, Scene& scene) {
    // The plan comes from the director, so control edits not yet copied show up in the scene, and
    // the record stays as it was.
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B WebGPU sahnesi kuruldu",
           " -> " + std::string(FigureHubBuilderFacilitiesDirector::kSceneTag) + " (" + std::to_string(placed) + " nesne)");
    return placed;
}

lab::LabSendOutcome send_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, const lab::LabLiveLink& link) {
    // The payload lambda reads the record when it is called, not when it is made, so it carries
    // the current config only if the copy lambda ran before it. Both capture by reference and are
    // valid only during this call.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kFigureHubBuilderFacilitiesCommand, [&] { lab::copy_config(lab.director, lab.record); },
        [&] { return fhbf_payload(lab.record); });
    lab::set_table_send_status(tab.status,
                               " DUDUDER_IZIVOVEZO_V1.figureHubBuilderFacilities + " +
                                   std::string(kFigureHubBuilderFacilitiesCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { lab::copy_config(lab.director, lab.record); },
        [&] {
            // The form is filled from the record, so control edits reach the route only through
            // the copy step above.
            return jov::build_figure_hub_builder_facilities_route(
                jov::group_form(kFigureHubBuilderFacilitiesFields, lab.record));
        });
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Canli rota acildi", " -> " + route);
    return route;
}

bool audit_fhbf(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab) {
    // The audit runs on the director and does not copy into the record. Pass or fail, the status
    // shows the same three figures; just the leading text and the returned flag differ.
    const jov::FigureHubBuilderFacilitiesAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORFHBF1 GECTI" : "! QUORFHBF1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 gk=" + audit.figure.gk_clip_name +
               " \xC2\xB7 avail=" + std::to_string(audit.builder.available_budget));
    return audit.all_checks_passed;
}

lab::LabPage fhbf_page(const FigureHubBuilderFacilitiesLab& lab, FigureHubBuilderFacilitiesTabState& tab,
                       const lab::LabLiveLink& link, const lab::LabStageTarget& target) {
    FigureHubBuilderFacilitiesDirector& d = lab.director;
    // A reference, so the controls bound to it edit the director's config; a copy would lose the
    // edits when this function returns.
    jov::FigureHubBuilderFacilitiesConfig& c = d.config;
    lab::LabPage page;
    // Capturing lab by value copies its two references, not the director or the record, so the
    // callback still reaches both after the caller's lab is gone.
    lab::table_page_top(page, kFigureHubBuilderFacilitiesText.header, kFigureHubBuilderFacilitiesHeaderColour,
                        kFigureHubBuilderFacilitiesText.sources, tab.status,
                        FigureHubBuilderFacilitiesDirector::available_presets(), fhbf_current_preset(d),
                        [lab, &tab](std::size_t row) { press_fhbf_preset(lab, tab, row); });

    // The controls write the director only; the buttons and actions copy into the group.
    lab::PageItems& figure =
        page.section(std::string(kFigureHubBuilderFacilitiesText.section1), kFigureHubBuilderFacilitiesSection1Colour);
    figure.controls(kFigureHubBuilderFacilitiesFields, c, kFigureHubBuilderFacilitiesPageLanguage,
                    {"gkArchetype", "figureLoop", "hubStoredReceipts", "hubSeasonSyncState"});
    lab::PageItems& builder =
        page.section(std::string(kFigureHubBuilderFacilitiesText.section2), kFigureHubBuilderFacilitiesSection2Colour);
    builder.controls(kFigureHubBuilderFacilitiesFields, c, kFigureHubBuilderFacilitiesPageLanguage,
                     {"builderOwnedCount", "facilitiesTargetId", "facilitiesClubBudget", "facilitiesVacancyDays"});
    builder.button(std::string(kFigureHubBuilderFacilitiesText.draft), [lab, &tab] { draft_fhbf_player(lab, tab); });
    builder.same_line().button(std::string(kFigureHubBuilderFacilitiesText.purchase),
                               [lab, &tab] { purchase_fhbf_facility(lab, tab); });

    for (const std::string& line : fhbf_summary_lines(d)) page.results.line(line);
    // The init capture copies target without its const, and mutable lets the body pass that copy
    // on as a modifiable object. A plain capture of the const reference would keep the const.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_fhbf(lab, tab, scene); });
    });
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_fhbf(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_fhbf(lab, tab, link); });
    page.action(std::string(kFigureHubBuilderFacilitiesText.audit), [lab, &tab] { audit_fhbf(lab, tab); });
    return page;
}

void labs::FigureHubBuilderFacilitiesModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The local lab ends with this call, but the page's callbacks hold their own copies of its
    // references to the module's director and the workspace record.
    const FigureHubBuilderFacilitiesLab lab{director, ctx.workspace.figure_hub_builder_facilities};
    page = fhbf_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
