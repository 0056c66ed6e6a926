/*
 * Builds one editor page, in Turkish, for a contract, hair, match-launch and penalty lab, and
 * carries out its buttons. The director holds the working config: the page's controls are given
 * that config, and the summaries are computed from the director. The workspace record is what gets
 * sent and put into the route, so the handlers that change, send or open call copy_config first.
 * Staging and auditing work from the director alone and leave the record as it was. Every handler
 * ends by writing its outcome to the tab's status, which the next built page shows at its top.
 */
#include "editor/lab_tabs/contract_hair_launch_penalty_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/contract_hair_launch_penalty_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/contract_hair_launch_penalty_route.h"

namespace quor::editor {
namespace {

using ContractHairLaunchPenaltyDirector = jov::ContractHairLaunchPenaltyDirector;
// Bound by reference, so the table is not copied. The same table drives the control rows, the
// payload and the route form; the keys listed in the page below have to match it.
constexpr const auto& kContractHairLaunchPenaltyFields = jov::kContractHairLaunchPenaltyConfigFields;
/// The page's texts are all Turkish, the rows' labels too.
constexpr Language kContractHairLaunchPenaltyPageLanguage = Language::Turkish;

constexpr std::string_view kContractHairLaunchPenaltyCommand = "apply_contract_hair_launch_penalty";

// The values come from the members' default initialisers. In these literals the space after an
// escape such as \xB7 matters: a hex escape takes every hex digit that follows, so "\xB772" would
// no longer be a middle dot before 72.
constexpr struct {
    std::string_view header = "WAVE 117 \xC2\xB7 72. Alt Sekme \xE2\x98\x85 (99/99 WASM!) \xE2\x80\x94 Sozlesme Pazarligi, "
                              "3B Sac Editoru, Mac Baslatma & Konsol Penalti";
    std::string_view sources = "playerContractModal (774L) + HairEditor (766L) + matchLaunchAndRouteController (762L) + "
                               "consolePenalty (758L) = 3,060L";
    std::string_view section1 = "1. Oyuncu Sozlesme Pazarligi & 3B Sac Editoru (1024px)";
    std::string_view section2 = "2. Mac Baslatma Rotasi & Konsol Penalti Mini Oyunu";
    std::string_view wage = "Maasi +%10 Artir";
    std::string_view part = "Tepeye 3B Sac Parcasi Ekle";
    std::string_view goal = "Penalti Gol Kaydet";
    std::string_view save = "Penalti Kurtaris/Kacti";
    std::string_view audit = "QUORCHLP1 Denetimi Kos";
} kContractHairLaunchPenaltyText;

constexpr lab::LabColour kContractHairLaunchPenaltyHeaderColour{0.50f, 0.96f, 0.90f, 1.0f};
constexpr lab::LabColour kContractHairLaunchPenaltySection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kContractHairLaunchPenaltySection2Colour{0.98f, 0.78f, 0.36f, 1.0f};

// Returns a C string so the result can go straight to a %s of format_text.
const char* contract_hair_launch_penalty_yes_no(bool v) { return v ? "EVET" : "HAYIR"; }

}  // namespace

// Reads the record, not the director, so edits show up here only after copy_config has run.
std::string contract_hair_payload(const jov::ContractHairLaunchPenaltyConfig& record) {
    return lab::rows_payload(kContractHairLaunchPenaltyFields, record);
}

// Most values come from the four summaries, but the part count and the two scores are read from
// the config. The summaries are kept in locals so that their c_str() pointers stay valid while the
// text is formatted. In the formats %% prints one percent sign, so 60 promised minutes read "60%",
// and a part size of 0.012 reads "0.0120m".
std::array<std::string, 2> contract_hair_summary_lines(const ContractHairLaunchPenaltyDirector& d) {
    const jov::ContractHairLaunchPenaltyContractSummary c = d.active_contract_summary();
    const jov::HairSummary h = d.active_hair_summary();
    const jov::LaunchRouteSummary l = d.active_launch_summary();
    const jov::PenaltySummary p = d.active_penalty_summary();
    return {
        lab::format_text(
            "Sozlesme: %s (skor=%.2f/%.2f, pesin=$%d, rol=%s/%d%%) | Sac: %.4fm (%s, kafa=%s, UV=%s, %d parca)",
            c.decision.c_str(), c.acceptance_score, c.acceptance_threshold, c.immediate_cost, c.expected_role.c_str(),
            c.promised_minutes_pct, h.part_size_m, h.is_shape_tool ? "sekil" : "firca",
            h.head_hit_valid ? "OK" : "BOYUN", h.uv_stroke_continuous ? "OK" : "DIKIS", d.config.hair.part_count),
        lab::format_text(
            "Baslatma: %s | klavye=%s | engel=%s | izle=%s | Penalti: %d-%d | mesafe=%.2f/%.2f | seri=%s | "
            "bitti=%s",
            l.launch_branch.c_str(), l.keyboard_share.c_str(), contract_hair_launch_penalty_yes_no(l.seat_plan_blocked),
            contract_hair_launch_penalty_yes_no(l.watch_only), d.config.player_score, d.config.opponent_score,
            p.keeper_distance, p.save_reach, contract_hair_launch_penalty_yes_no(p.sudden_death_active),
            contract_hair_launch_penalty_yes_no(p.shootout_finished)),
    };
}

std::optional<std::size_t> contract_hair_current_preset(const ContractHairLaunchPenaltyDirector& d) {
    return lab::preset_index(ContractHairLaunchPenaltyDirector::available_presets(), d.config.preset_id);
}

void press_contract_hair_preset(const ContractHairLab& lab, ContractHairTabState& tab, std::size_t row) {
    const auto& ids = ContractHairLaunchPenaltyDirector::available_presets();
    // A row past the end of the list is ignored: config, record and status all stay as they were.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    lab::copy_config(lab.director, lab.record);
    lab::set_table_preset_status(tab.status, ids[row]);
}

std::int32_t bump_contract_wage(const ContractHairLab& lab, ContractHairTabState& tab) {
    const std::int32_t wage = lab.director.bump_contract_wage_10pct();
    lab::copy_config(lab.director, lab.record);
    // The decision is asked for after the raise, so it judges the new wage. A raise to 5500
    // reports " -> $5500 (" followed by that decision and ")".
    lab::set_table_status(
        tab.status, "\xE2\x9C\x93 Haftalik maas +%10 artirildi",
        " -> $" + std::to_string(wage) + " (" + lab.director.active_contract_summary().decision + ")");
    return wage;
}

std::int32_t add_hair_part(const ContractHairLab& lab, ContractHairTabState& tab) {
    const std::int32_t parts = lab.director.add_hair_part_at_crown();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B sac parcasi eklendi",
                          " -> toplam " + std::to_string(parts) + " parca");
    return parts;
}

// The kick is recorded before the summary is read, so score and flags include it. A finished
// shootout takes precedence over sudden death, and the sudden-death mark is added only after a
// goal: a goal making it 5-4 in an unfinished sudden death gives " skor=5-4 (SERI)", while a miss
// there gives the bare score.
void record_penalty(const ContractHairLab& lab, ContractHairTabState& tab, bool scored) {
    lab.director.record_penalty_kick(scored);
    lab::copy_config(lab.director, lab.record);
    const jov::PenaltySummary p = lab.director.active_penalty_summary();
    const jov::ContractHairLaunchPenaltyConfig& c = lab.director.config;
    std::string details = " skor=" + std::to_string(c.player_score) + "-" + std::to_string(c.opponent_score);
    if (p.shootout_finished)
        details += " (BITTI)";
    else if (scored && p.sudden_death_active)
        details += " (SERI)";
    lab::set_table_status(
        tab.status, scored ? "\xE2\x9C\x93 Penalti GOL kaydedildi" : "\xE2\x9C\x93 Penalti kurtarildi/kacti", details);
}

// Places the director's current plan into the given scene and returns the number placed, which the
// status also reports.
std::size_t stage_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, ContractHairLaunchPenaltyDirector::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link) {
    // The payload callback reads the record that the first callback refreshes, so the copy has to
    // come first or the old values would be sent.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kContractHairLaunchPenaltyCommand, [&] { lab::copy_config(lab.director, lab.record); },
        [&] { return contract_hair_payload(lab.record); });
    lab::set_table_send_status(tab.status,
                               " DUDUDER_IZIVOVEZO_V1.contractHairLaunchPenalty + " +
                                   std::string(kContractHairLaunchPenaltyCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { lab::copy_config(lab.director, lab.record); },
        [&] {
            // The route is built from the record through the field table, the same source the
            // payload uses.
            return jov::build_contract_hair_launch_penalty_route(
                jov::group_form(kContractHairLaunchPenaltyFields, lab.record));
        });
    lab::set_table_route_status(tab.status, route);
    return route;
}

// The decision and line count are reported whether or not the checks pass; only the leading text
// and the returned flag tell the two apart.
bool audit_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab) {
    const jov::ContractHairLaunchPenaltyAuditReport audit = lab.director.run_audit();
    lab::set_table_status(
        tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORCHLP1 GECTI" : "! QUORCHLP1 UYARI",
        " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 karar=" + audit.contract.decision);
    return audit.all_checks_passed;
}

lab::LabPage contract_hair_page(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target) {
    ContractHairLaunchPenaltyDirector& d = lab.director;
    jov::ContractHairLaunchPenaltyConfig& c = d.config;
    lab::LabPage page;
    // The handlers capture lab by value and tab by reference. Copying lab is cheap and still
    // reaches the same director, but tab must outlive the page and its callbacks.
    lab::table_page_top(page, kContractHairLaunchPenaltyText.header, kContractHairLaunchPenaltyHeaderColour,
                        kContractHairLaunchPenaltyText.sources, tab.status,
                        ContractHairLaunchPenaltyDirector::available_presets(), contract_hair_current_preset(d),
                        [lab, &tab](std::size_t row) { press_contract_hair_preset(lab, tab, row); });

    // All items of this section are added before page.section is called again, so the reference is
    // not used past that point.
    lab::PageItems& contract =
        page.section(std::string(kContractHairLaunchPenaltyText.section1), kContractHairLaunchPenaltySection1Colour);
    contract.controls(kContractHairLaunchPenaltyFields, c, kContractHairLaunchPenaltyPageLanguage,
                      {"squadRole", "weeklyWage", "durationYears", "freeAgent", "hairActiveTool", "hairBrushPx"});
    contract.button(std::string(kContractHairLaunchPenaltyText.wage), [lab, &tab] { bump_contract_wage(lab, tab); });
    contract.same_line().button(std::string(kContractHairLaunchPenaltyText.part),
                                [lab, &tab] { add_hair_part(lab, tab); });

    lab::PageItems& launch =
        page.section(std::string(kContractHairLaunchPenaltyText.section2), kContractHairLaunchPenaltySection2Colour);
    launch.controls(kContractHairLaunchPenaltyFields, c, kContractHairLaunchPenaltyPageLanguage,
                    {"launchNativeLab", "launchSideSelectMode", "launchOnlineCareerLive"});
    launch.same_line().controls(kContractHairLaunchPenaltyFields, c, kContractHairLaunchPenaltyPageLanguage,
                                {"launchFlAuthority"});
    launch.controls(kContractHairLaunchPenaltyFields, c, kContractHairLaunchPenaltyPageLanguage,
                    {"playerScore", "opponentScore", "suddenDeath"});
    launch.button(std::string(kContractHairLaunchPenaltyText.goal), [lab, &tab] { record_penalty(lab, tab, true); });
    launch.same_line().button(std::string(kContractHairLaunchPenaltyText.save),
                              [lab, &tab] { record_penalty(lab, tab, false); });

    // These lines are text made while the page is built, so a later button press appears in them
    // only once the page is built again.
    for (const std::string& line : contract_hair_summary_lines(d)) page.results.line(line);

    // The init-capture target = target drops the const of the parameter, which a plain copy
    // capture would keep. Together with mutable it gives stage_on_loaded_scene a modifiable copy.
    // The inner lambda may capture by reference because it is handed over within this call.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_contract_hair(lab, tab, scene); });
    });
    // link is captured by value, so the action does not depend on the caller's reference staying
    // alive.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_contract_hair(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_contract_hair(lab, tab, link); });
    page.action(std::string(kContractHairLaunchPenaltyText.audit), [lab, &tab] { audit_contract_hair(lab, tab); });
    return page;
}

void labs::ContractHairLaunchPenaltyModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This local ends with the call, but the page's callbacks hold their own copies of it. What
    // must live on is the director and the workspace record behind it, and the tab.
    const ContractHairLab lab{director, ctx.workspace.contract_hair_launch_penalty};
    page = contract_hair_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
