/*
 * Builds the page of another lab tab on the shared column steps, with a single record as its
 * workspace group. Controls write into the director's config and a callback copies it to that
 * record; the payload and the route are made from the record, the text lines and the staging plan
 * from the director. The rating control has a callback of its own, which first keeps the potential
 * at or above the rating and then does the same copy. Staging also names a scene template and asks
 * for it to be reloaded.
 */
#include "editor/lab_tabs/workforce_contracts_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/workforce_contracts_lab.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/workforce_contracts_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using WorkforceContractsDirector = jov::WorkforceContractsProcgenDirector;
using WorkforceContractsConfig = jov::WorkforceContractsConfig;
// Shared by the payload, the route form and the page's controls, which pick their fields from it
// by name.
constexpr const auto& kWorkforceContractsFields = jov::kWorkforceContractsConfigFields;

constexpr struct {
    LabText header{"JOV 2027 Workforce Policy, Procedural Player Generator, Transfer Market & Contract Normalizers "
                   "(SUB-TAB 52)",
                   "JOV 2027 Personel Politikası, Prosedürel Oyuncu, Transfer Pazarı & Sözleşme Normalleştirici (52. "
                   "ALT SEKME)"};
    // Holds fourteen placeholders, filled by position in workforce_contracts_summary. The double
    // percent signs print one percent sign each, and the plus flag always writes the sign of the
    // reputation change: 5 shows as "+5" and -3 as "-3".
    const char* summary = "Staff:%s/%s (%s %.0f€/w) · Proc:%s %s (%s €%lld) · Offer:%s/%s (Max €%lld) · "
                          "Agent:%.1f%% (%+d) · Ins:%d%%";
    LabText stage{"Stage 3D Workforce, Scout & Contract Vault", "3B Personel, Scout & Sözleşme Kasası Kur"};
    LabText section1{"1) Workforce Policy (22 Effects) & Procedural Player (16 Pools)",
                     "1) Personel Politikası (22 Etki) & Prosedürel Oyuncu (16 Havuz)"};
    // The hash is padded to eight upper-case hex digits, so 0x1A2B is shown as 0x00001A2B.
    const char* left_line = "Portrait: %s (FNV=0x%08X)";
    LabText section2{"2) Transfer Market v6 & Player Contract/Insurance Normalizer",
                     "2) Transfer Pazarı v6 & Sözleşme/Sigorta Normalleştirici"};
    // Both amounts use the long long format, which is why workforce_contracts_right_line casts
    // them before passing them on.
    const char* right_line = "Ledger:%s · Net:€%lld · SellerNet:€%lld";
    LabText open{"Open Career Transfer Route", "Kariyer Transfer Rotasını Aç"};
} kWorkforceContractsText;

// Positional like the other tabs' reports: preset, staged, synced, save failed, route opened.
// Swapping two entries would show the wrong message without any compile error, since all have the
// same type.
constexpr lab::ColumnReports kWorkforceContractsReports{
    {"Applied Sub-Tab 52 preset: ", "52. Alt Sekme profili uygulandı: "},
    {"Staged 3D workforce pillars, procedural scout podium, transfer vault & insurance rail (",
     "3B sahneye personel sütunları, prosedürel scout podyumu, transfer kasası & sigorta kalkanı kuruldu ("},
    {"Synced Sub-Tab 52 (Workforce/Procgen/Transfer/Contracts) to live QuorJOV",
     "52. Alt Sekme (Personel/Prosedürel/Transfer/Sözleşme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kWorkforceContractsHeaderColour{0.30f, 0.92f, 1.0f, 1.0f};
constexpr float kWorkforceContractsControlWidth = 165.0f;

}  // namespace

// The closures hold their own copy of the lab's two references, so they may outlive the caller's
// local lab but not the director or the record it refers to.
lab::ColumnLabSteps workforce_contracts_steps(const WorkforceContractsLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // One copy is enough here, since the group has no separately derived values to refresh.
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Taken from the record when the closure runs, so it carries whatever the last copy left there
    // rather than the director's current config.
    s.payload = [lab] { return workforce_contracts_payload(lab.record); };
    s.route = [lab] {
        return jov::build_workforce_contracts_route(jov::group_form(kWorkforceContractsFields, lab.record));
    };
    s.command = "apply_workforce_contracts";
    s.reports = &kWorkforceContractsReports;
    s.presets = WorkforceContractsDirector::kPresetIds;
    // Names the scene the pillars belong in; the flag below goes with it.
    s.stage_template = ProjectTemplate::ClubFacilityCampus;
    s.reload_stage_template = true;  // the campus is built afresh, also when it shows
    return s;
}

std::string workforce_contracts_payload(const WorkforceContractsConfig& record) {
    return lab::rows_payload(kWorkforceContractsFields, record);
}

// Combines four summaries with one value straight from the config, the player's position. The
// summaries stay in locals while their strings are being formatted, and the money values are cast
// to long long because variadic arguments must match their format exactly.
std::string workforce_contracts_summary(const WorkforceContractsDirector& d) {
    const jov::WorkforceSummary staff = d.active_workforce_summary();
    const jov::ProcPlayerSummary player = d.active_proc_player_summary();
    const jov::TransferOfferSummary offer = d.active_transfer_offer_summary();
    const jov::ContractSummary contract = d.active_contract_summary();
    return lab::format_text(
        kWorkforceContractsText.summary, staff.department.c_str(), staff.career_stage.c_str(), staff.pay_period.c_str(),
        staff.weekly_equivalent_eur, d.config.position.c_str(), player.role.c_str(), player.playing_style.c_str(),
        static_cast<long long>(player.market_value_eur), offer.status.c_str(), offer.medical_status.c_str(),
        static_cast<long long>(offer.maximum_commitment_eur), contract.agent_career_success_rate,
        contract.agent_reputation_delta, contract.injury_insurance_percent);
}

// The cast gives the hex format the unsigned int it expects, whatever integer type the hash is
// stored in.
std::string workforce_contracts_left_line(const WorkforceContractsDirector& d) {
    const jov::ProcPlayerSummary player = d.active_proc_player_summary();
    return lab::format_text(kWorkforceContractsText.left_line, player.portrait_url.c_str(),
                            static_cast<unsigned>(player.fnv_hash));
}

// Draws on two summaries: the balance flag and the lifetime receipts come from the contract, the
// seller's net from the transfer offer.
std::string workforce_contracts_right_line(const WorkforceContractsDirector& d) {
    const jov::ContractSummary contract = d.active_contract_summary();
    return lab::format_text(kWorkforceContractsText.right_line, contract.ledger_balanced ? "BALANCED" : "DRIFT",
                            static_cast<long long>(contract.lifetime_net_receipts),
                            static_cast<long long>(d.active_transfer_offer_summary().seller_net_eur));
}

// The plain callback for controls whose value affects no other field; the rating control uses the
// function below instead.
void change_workforce_contracts_input(const WorkforceContractsLab& lab) { lab::copy_config(lab.director, lab.record); }

// Runs after the control has written the new rating. Rating 85 with potential 80 gives potential
// 85; rating 70 with potential 80 leaves 80. Moving up to 90 and back to 70 therefore leaves the
// potential at 90 or more.
void change_workforce_procedural_ovr(const WorkforceContractsLab& lab) {
    WorkforceContractsConfig& c = lab.director.config;
    if (c.potential < c.overall) c.potential = c.overall;
    // Must come after the adjustment, or the record would keep a potential below the rating until
    // the next copy.
    lab::copy_config(lab.director, lab.record);
}

// Assembles the page afresh: the shared column first, then two sections with their controls, each
// closed by a dim line read from the director.
void labs::WorkforceContractsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const WorkforceContractsLab lab{director, ctx.workspace.workforce_contracts};
    // The controls edit the director through this reference, so its summaries reflect a change
    // even before the record is copied.
    WorkforceContractsConfig& c = director.config;
    const lab::PageAction copy = [lab] { change_workforce_contracts_input(lab); };
    // The lines are taken as the page is built: an edit shows in them from the next page on.
    lab::column_page(page,
                     {std::string(pick(kWorkforceContractsText.header, tr)), kWorkforceContractsHeaderColour,
                      workforce_contracts_summary(director), std::string(pick(kWorkforceContractsText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kWorkforceContractsText.open, tr))},
                     workforce_contracts_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left =
        page.section(std::string(pick(kWorkforceContractsText.section1, tr)), lab::kFirstHeadingColour);
    for (const std::string_view name : {"effectStrength", "experienceYears"})
        left.width(kWorkforceContractsControlWidth).controls(kWorkforceContractsFields, c, tr, {name}, copy);
    // Kept out of the loop above because it needs the callback that also raises the potential.
    // With the plain copy, a rating could end up above the potential in both the director and the
    // record.
    left.width(kWorkforceContractsControlWidth).controls(kWorkforceContractsFields, c, tr, {"overall"}, [lab] {
        change_workforce_procedural_ovr(lab);
    });
    left.width(kWorkforceContractsControlWidth).controls(kWorkforceContractsFields, c, tr, {"age"}, copy);
    left.dim(workforce_contracts_left_line(director));

    lab::PageItems& right =
        page.section(std::string(pick(kWorkforceContractsText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"contractYears", "agentReputationDelta", "injuryInsurancePercent"})
        right.width(kWorkforceContractsControlWidth).controls(kWorkforceContractsFields, c, tr, {name}, copy);
    // The release clause is added without a width call, but still copies the config when it
    // changes.
    right.controls(kWorkforceContractsFields, c, tr, {"releaseClauseTriggered"}, copy);
    right.dim(workforce_contracts_right_line(director));
}

}  // namespace quor::editor
