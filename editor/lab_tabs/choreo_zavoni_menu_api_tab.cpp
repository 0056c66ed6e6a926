/*
 * Builds a lab page around one director object and a workspace record that mirrors its
 * configuration. Controls, presets and step buttons change the director first, and the result is
 * then copied into the record. Payloads and routes are built from the record, while staging,
 * summaries and the audit read the director directly. Each button handler also writes its outcome
 * to the tab's shared status, so the latest action replaces the earlier report. The module's page
 * method ties the director to the workspace record and hands both to the page builder.
 */
#include "editor/lab_tabs/choreo_zavoni_menu_api_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/choreo_zavoni_menu_api_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/choreo_zavoni_menu_api_route.h"

namespace quor::editor {
namespace {

using ChoreoZavoniMenuApiDirector = jov::ChoreoZavoniMenuApiDirector;

// Used both as the command sent and as part of the status text, so the report names what was
// really sent.
constexpr std::string_view kChoreoZavoniMenuApiCommand = "apply_choreo_zavoni_menu_api";

// A reference to the shared field table, not a copy. Controls, payload and route all go through
// it, so a change to the table reaches all three.
constexpr const auto& kChoreoZavoniMenuApiFields = jov::kChoreoZavoniMenuApiConfigFields;
/// The page's texts are all Turkish, the rows' labels too.
constexpr Language kChoreoZavoniMenuApiPageLanguage = Language::Turkish;

// The page offers nine of the scenes, in its own order (the group accepts every scene of kMenuScenes).
constexpr std::string_view kScenes[] = {"home", "standard", "penalty", "street", "league",
                                        "cup",  "nations",  "online-friendly", "training"};

// The last value is the combo's fallback index: 1 means "standard" in kScenes. Reordering kScenes
// changes the scene it picks, so the two must be edited together.
constexpr lab::TextCombo<ChoreoZavoniMenuApiDirector> kChoreoZavoniMenuApiCombos[] = {
    {"Ana Menu Sahnesi", [](ChoreoZavoniMenuApiDirector& d) -> std::string& { return d.config.menu.scene; }, kScenes,
     1},
};

// Symbols are spelled as UTF-8 bytes in hex escapes. A hex escape takes in every hex digit that
// follows, so the space after each symbol also ends its escape; a digit or a letter from A to F
// placed directly behind it would be read as part of the number.
constexpr struct {
    std::string_view header = "Wave 113 \xC2\xB7 68. Alt Sekme \xE2\x98\x85 \xE2\x80\x94 Koreografi Editoru, Zavoni 3B Rig "
                              "Labi, Ana Menu Orkestratoru & Kariyer REST API";
    // Fixed text: 1,141 + 1,136 + 1,132 + 1,085 = 4,494. The audit's status takes its line total
    // from the audit report instead, so neither follows the other.
    std::string_view sources = "choreoEditor/index (1,141L) + zavoniAnimationLab (1,136L) + menu (1,132L) + careerApi "
                               "(1,085L) = 4,494L";
    std::string_view section1 = "1. Koreografi Zaman Cizelgesi & Zavoni 3B Rig Labi";
    std::string_view section2 = "2. Ana Menu Orkestratoru & Kariyer REST API (30sn Timeout)";
    // The 10% is written out here and matches the 0.1 passed in advance_choreo_scrub; change both
    // together.
    std::string_view scrub = "Koreografi +10% Ilerlet";
    std::string_view mode = "Zavoni Mod Degistir";
    std::string_view audit = "QUORCZMA1 Denetimi Kos";
} kChoreoZavoniMenuApiText;

constexpr lab::LabColour kChoreoZavoniMenuApiHeaderColour{0.48f, 0.94f, 0.96f, 1.0f};
constexpr lab::LabColour kChoreoZavoniMenuApiSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kChoreoZavoniMenuApiSection2Colour{0.95f, 0.80f, 0.45f, 1.0f};

}  // namespace

// The span views a constant array at namespace scope, so it stays valid for the whole run.
std::span<const lab::TextCombo<ChoreoZavoniMenuApiDirector>> choreo_menu_api_combos() {
    return kChoreoZavoniMenuApiCombos;
}

// Reads only the record given. Edits still held by the director are missing from the payload
// unless copy_config has run first.
std::string choreo_menu_api_payload(const jov::ChoreoZavoniMenuApiConfig& record) {
    return lab::rows_payload(kChoreoZavoniMenuApiFields, record);
}

// The four summaries are local copies, which keeps the c_str() pointers valid until the formatting
// is done. Arguments must follow the format specifiers in order and type, as with printf.
std::array<std::string, 2> choreo_menu_api_summary_lines(const ChoreoZavoniMenuApiDirector& d) {
    const jov::ChoreoSummary c = d.active_choreo_summary();
    const jov::ZavoniLabSummary z = d.active_zavoni_summary();
    const jov::MenuOrchestratorSummary m = d.active_menu_summary();
    const jov::CareerApiSummary a = d.active_career_api_summary();
    return {
        lab::format_text("Choreo: %s | Faz %d (local=%.2f, seek=%.2fs/%.2fs) | Zavoni: %s (%d nokta / %d kenar)",
                         c.choreo_key.c_str(), c.hit_phase_index, c.hit_local_t, c.clamped_seek_sec,
                         c.total_duration_sec, z.library_mode.c_str(), z.unpacked_point_count, z.rig_edge_count),
        lab::format_text("Menu: %s [%s] | %s (%s, arma=%s) | CareerAPI: HTTP %d (%s, sev=%s, sayfa %d/%d)",
                         m.scene.c_str(), m.tactics_tab.c_str(), m.club_route_key.c_str(), m.club_initials.c_str(),
                         m.badge_mode.c_str(), a.http_status, a.error_classification.c_str(),
                         a.normalized_severity.c_str(), a.clamped_page, a.last_page),
    };
}

// The index refers to the same preset list that press_choreo_menu_api_preset reads, so the marked
// row and the pressed row mean the same preset.
std::optional<std::size_t> choreo_menu_api_current_preset(const ChoreoZavoniMenuApiDirector& d) {
    return lab::preset_index(ChoreoZavoniMenuApiDirector::available_presets(), d.config.preset_id);
}

void press_choreo_menu_api_preset(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, std::size_t row) {
    const auto& ids = ChoreoZavoniMenuApiDirector::available_presets();
    // A row past the end changes nothing: director, record and status all stay as they were.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // The copy must follow apply_preset; done earlier, it would leave the previous configuration
    // in the record.
    lab::copy_config(lab.director, lab.record);
    lab::set_table_preset_status(tab.status, ids[row]);
}

void advance_choreo_scrub(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab) {
    // The step is a share of the whole timeline, not seconds: 0.1 is one tenth. The summary is
    // taken after it, so the status reports the new phase and time; a seek of 1.5 reads
    // "1.500000s".
    lab.director.scrub_choreo_normalized(0.1);
    lab::copy_config(lab.director, lab.record);
    const jov::ChoreoSummary c = lab.director.active_choreo_summary();
    // Six decimals, as a double turns into text in the C locale.
    lab::set_table_status(
        tab.status, "\xE2\x9C\x93 Koreografi ilerletildi",
        " faz=" + std::to_string(c.hit_phase_index) + " seek=" + lab::format_text("%f", c.clamped_seek_sec) + "s");
}

void cycle_zavoni_mode(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab) {
    lab.director.cycle_zavoni_library_mode();
    lab::copy_config(lab.director, lab.record);
    // The mode is read back from the director after the cycle, so the status shows the new one.
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Zavoni kutuphane modu degisti",
                          " -> " + lab.director.config.zavoni_library_mode);
}

// Places the director's current plan and leaves the record alone, so staging does not need a copy
// first. The placed count goes to both the status and the caller.
std::size_t stage_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, ChoreoZavoniMenuApiDirector::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab,
                                         const lab::LabLiveLink& link) {
    // The payload is passed as a callback rather than a finished string because it reads the
    // record that the first callback fills. Building it before the call would send the values from
    // before the copy.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kChoreoZavoniMenuApiCommand, [&] { lab::copy_config(lab.director, lab.record); },
        [&] { return choreo_menu_api_payload(lab.record); });
    lab::set_table_send_status(
        tab.status,
        " DUDUDER_IZIVOVEZO_V1.choreoZavoniMenuApi + " + std::string(kChoreoZavoniMenuApiCommand) + " gonderildi",
        sent);
    return sent;
}

std::string open_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { lab::copy_config(lab.director, lab.record); },
        [&] {
            // The route is built from the record, so it too sits in a callback that relies on the
            // copy made by the one before it.
            return jov::build_choreo_zavoni_menu_api_route(jov::group_form(kChoreoZavoniMenuApiFields, lab.record));
        });
    lab::set_table_route_status(tab.status, route);
    return route;
}

bool audit_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab) {
    const jov::ChoreoZavoniMenuApiAuditReport audit = lab.director.run_audit();
    // The mark and the returned value come from the same flag. Line total, mode and API
    // classification are appended whether the checks pass or not.
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORCZMA1 GECTI" : "! QUORCZMA1 UYARI",
                          " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 mode=" +
                              audit.zavoni.library_mode + " \xC2\xB7 api=" + audit.career_api.error_classification);
    return audit.all_checks_passed;
}

lab::LabPage choreo_menu_api_page(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, const lab::LabLiveLink& link,
                                  const lab::LabStageTarget& target) {
    ChoreoZavoniMenuApiDirector& d = lab.director;
    jov::ChoreoZavoniMenuApiConfig& c = d.config;
    lab::LabPage page;
    // The handlers copy lab, whose director is a reference, so they act on the same director as
    // the page. The tab is captured by reference and must outlive the page.
    lab::table_page_top(page, kChoreoZavoniMenuApiText.header, kChoreoZavoniMenuApiHeaderColour,
                        kChoreoZavoniMenuApiText.sources, tab.status, ChoreoZavoniMenuApiDirector::available_presets(),
                        choreo_menu_api_current_preset(d),
                        [lab, &tab](std::size_t row) { press_choreo_menu_api_preset(lab, tab, row); });

    // The controls write the director; the push and the buttons copy it into the group.
    lab::PageItems& choreo =
        page.section(std::string(kChoreoZavoniMenuApiText.section1), kChoreoZavoniMenuApiSection1Colour);
    // The names choose which controls appear here. Dropping one hides its control but does not
    // remove the field from the payload, which is built from the whole table.
    choreo.controls(kChoreoZavoniMenuApiFields, c, kChoreoZavoniMenuApiPageLanguage,
                    {"choreoScrubNormalized", "choreoBoneMode", "zavoniMirror", "zavoniCelebrationPending"});
    choreo.button(std::string(kChoreoZavoniMenuApiText.scrub), [lab, &tab] { advance_choreo_scrub(lab, tab); });
    choreo.same_line().button(std::string(kChoreoZavoniMenuApiText.mode), [lab, &tab] { cycle_zavoni_mode(lab, tab); });

    lab::PageItems& menu =
        page.section(std::string(kChoreoZavoniMenuApiText.section2), kChoreoZavoniMenuApiSection2Colour);
    // Each combo's accessor returns a reference to the string inside the director's configuration,
    // so the combo is given the live value and not a copy.
    for (const auto& combo : kChoreoZavoniMenuApiCombos)
        menu.text_combo(std::string(combo.label), combo.value(d), combo.items, combo.fallback);
    menu.controls(kChoreoZavoniMenuApiFields, c, kChoreoZavoniMenuApiPageLanguage, {"menuTacticsTab"});
    menu.separator();
    menu.controls(kChoreoZavoniMenuApiFields, c, kChoreoZavoniMenuApiPageLanguage,
                  {"careerApiAuthenticated", "careerApiPerPage", "careerApiLatencyMs"});

    // These lines are formatted while the page is being built; a later edit or button press shows
    // in them once the page is built again.
    for (const std::string& line : choreo_menu_api_summary_lines(d)) page.results.line(line);

    // The init capture matters: capturing the const reference parameter plainly would give a const
    // copy even in a mutable lambda, while this form stores a modifiable one for
    // stage_on_loaded_scene.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_choreo_menu_api(lab, tab, scene); });
    });
    // The link is captured by value, so the handler does not depend on the caller's object. The
    // returned outcome can be dropped because the status already holds it.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_choreo_menu_api(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_choreo_menu_api(lab, tab, link); });
    page.action(std::string(kChoreoZavoniMenuApiText.audit), [lab, &tab] { audit_choreo_menu_api(lab, tab); });
    return page;
}

void labs::ChoreoZavoniMenuApiModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This bundle is a local that ends with the call; the page's handlers keep their own copies of
    // it. The workspace record it is tied to must still exist when a handler runs.
    const ChoreoMenuApiLab lab{director, ctx.workspace.choreo_zavoni_menu_api};
    page = choreo_menu_api_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
