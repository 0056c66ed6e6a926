// The workforce, procedural player and contracts lab over its module: the group's normalised words and numbers (and
// the three procedural texts as stored), the OVR slider raising the potential, payload order and widened floats, the lines,
// presets, staging on the club campus, sync whatever the save did and the transfer route's fallbacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/lab_tabs/workforce_contracts_tab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "editor/labs/workforce_contracts_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Tests set raw values in the director's config, run one of the lab's steps and then check one of
// two results: the record in the workspace, or the JSON group written from it. The two differ on
// purpose, since the record keeps odd values as typed while the JSON holds normalised ones.
class WorkforceContractsTab : public testing::LabPageTest {
public:
    labs::WorkforceContractsModule& module() { return LabPageTest::lab<labs::WorkforceContractsModule>(); }
    // Made anew on each call but refers to the module's director and the workspace record, so
    // edits through one temporary reach the others.
    WorkforceContractsLab lab() {
        return WorkforceContractsLab{module().director, features->jov_workspace.workforce_contracts};
    }
    jov::WorkforceContractsConfig& config() { return lab().director.config; }
    jov::WorkforceContractsConfig& group() { return features->jov_workspace.workforce_contracts; }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        // Gives the JSON form, where the fallbacks and limits show; group() gives the record
        // itself.
        return copied_group("workforceContracts");
    }
    lab::LabStatus& status() { return module().tab.status; }
};

TEST_F(WorkforceContractsTab, TheOvrSliderRaisesThePotentialButNeverLowersIt) {
    struct Row {
        std::int32_t potential, overall, potential_after;
    };
    // The potential becomes the larger of the two numbers: 88 with an overall of 90 rises to 90,
    // with 50 it stays at 88, and an equal 88 changes nothing.
    for (const Row row : {Row{88, 90, 90}, Row{88, 50, 88}, Row{88, 88, 88}, Row{60, 92, 92}}) {
        config().potential = row.potential;
        config().overall = row.overall;
        // A marker that the slider has no reason to touch. Once it matches the config again, the
        // handler has copied the config into the group and not just adjusted the potential.
        group().preset_id = "stale";
        change_workforce_procedural_ovr(lab());
        EXPECT_EQ(config().potential, row.potential_after) << row.overall;
        EXPECT_EQ(group().preset_id, config().preset_id);  // the group followed
    }
}

TEST_F(WorkforceContractsTab, TheGroupHoldsNormalisedSummariesAndTheProceduralTextsAsStored) {
    // None of these words is known to the lab, and several of the numbers below are past their
    // limits, so each field shows what is put in its place.
    config().department = "catering";
    config().pay_period = "fortnightly";
    config().transfer_status = "lost";
    config().squad_role = "mascot";
    config().medical_status = "pending-scan";
    config().nationality = "zz";
    config().position = "XYZ";
    config().style_hint = "juggling";
    config().effect_strength = 9.0;
    config().contract_years = 9;
    config().agent_reputation_delta = -40;
    config().injury_insurance_percent = 120;
    config().installment_interval_days = -3;
    // Taken after all the edits, because the JSON is a snapshot and does not follow later changes
    // to the config.
    const nlohmann::json g = written_group();
    EXPECT_EQ(g["staffDepartment"], "technical");
    EXPECT_EQ(g["staffPayPeriod"], "weekly");
    EXPECT_EQ(g["offerStatus"], "withdrawn");
    EXPECT_EQ(g["offerSquadRole"], "rotation");
    EXPECT_EQ(g["offerMedicalStatus"], "passed");
    // The country, position and focus pass through untouched, unlike the words above them, which
    // fall back to a known value such as technical or weekly.
    EXPECT_EQ(g["procCountryCode"], "zz");
    EXPECT_EQ(g["procPosition"], "XYZ");
    EXPECT_EQ(g["procFocus"], "juggling");
    // The value passes through a 32-bit float, so the expected number is 1.3f widened to double; a
    // plain 1.3 would not be equal.
    EXPECT_EQ(g["staffEffectStrength"].get<double>(), static_cast<double>(1.3f));  // held to 0.7..1.3
    // The numbers as the director's summaries hold them.
    const jov::ContractSummary contract = lab().director.active_contract_summary();
    // Compared with the summary instead of a fixed number, so the test demands that group and
    // summary agree without repeating the limits themselves.
    EXPECT_EQ(g["contractDurationYears"], contract.duration_years);
    EXPECT_EQ(g["agentReputationDelta"], contract.agent_reputation_delta);
    EXPECT_EQ(g["injuryInsurancePercent"], contract.injury_insurance_percent);
    EXPECT_EQ(g["installmentIntervalDays"], lab().director.active_transfer_offer_summary().installment_interval_days);
    // An action copies the config itself into the record.
    lab::copy_config(lab().director, group());
    // The record equals the config with all its unknown words and the strength of 9, so the
    // replaced values above belong to the JSON form alone.
    EXPECT_EQ(group(), config());

    // Only the route replaces the unknown position.
    RecordedLink rec;
    // The position XYZ, kept in the JSON, becomes CF here, while the department and squad role
    // show the same fallbacks as the group.
    const std::string route = lab::open_column_lab(workforce_contracts_steps(lab()),
                                                   status(), rec.link(), Language::English);
    EXPECT_EQ(route, "index.html#career?from=studio&dept=technical&pos=CF&role=rotation");
    EXPECT_EQ(status().text, "[09:05:03] Opened route: " + route);
    // The language changes only the status text; the route is the same as in the English call.
    lab::open_column_lab(workforce_contracts_steps(lab()),
                         status(), rec.link(), Language::Turkish);
    EXPECT_EQ(status().text, "[09:05:03] Rota açıldı: " + route);
}

TEST_F(WorkforceContractsTab, ThePayloadSortsItsSixteenKeysAndWidensItsFloats) {
    lab::copy_config(lab().director, group());
    const std::string payload = workforce_contracts_payload(group());
    // Listed in the order they must appear in the text. Upper-case letters sort before lower-case
    // ones, and the test depends on this list staying sorted.
    const char* keys[] = {"agentCareerSuccessRate", "agentReputationDelta", "contractDurationYears",
                          "injuryInsurancePercent", "installmentIntervalDays", "offerMedicalStatus",
                          "offerSquadRole",         "offerStatus",          "presetId",
                          "procCountryCode",        "procFocus",            "procPosition",
                          "staffDepartment",        "staffDomain",          "staffEffectStrength",
                          "staffPayPeriod"};
    // The text opens with a brace, so the first key is found at position 1 and already passes the
    // check for being greater than 0.
    std::size_t previous = 0;
    for (const char* key : keys) {
        // The quotes and the colon belong to the search text, so a key is not mistaken for a value
        // or for part of a longer key.
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // A reverse search limited to position 0 succeeds only if the payload starts with this text.
    // 78.5 is exact in binary and stays short, while the strength of 1.18 comes out as
    // 1.1799999475479126 after widening.
    EXPECT_EQ(payload.rfind("{\"agentCareerSuccessRate\":78.5,", 0), 0u) << payload;
    EXPECT_NE(payload.find("\"staffEffectStrength\":1.1799999475479126,"), std::string::npos) << payload;
    // The loop proves that the listed keys are there; the count of 16 shows that no others are.
    EXPECT_EQ(nlohmann::json::parse(payload).size(), 16u);
}

TEST_F(WorkforceContractsTab, LinesQuoteTheSummariesWithSixtyFourBitValues) {
    // Refers to the module's director, which is still on its starting values here, so the fixed
    // parts below, such as CF and 78.5%, are those of the default config.
    const jov::WorkforceContractsProcgenDirector& d = lab().director;
    const jov::WorkforceSummary staff = d.active_workforce_summary();
    const jov::ProcPlayerSummary player = d.active_proc_player_summary();
    const jov::TransferOfferSummary offer = d.active_transfer_offer_summary();
    const jov::ContractSummary contract = d.active_contract_summary();
    // Most parts are built from the summaries, so the test checks layout and rounding and not the
    // money rules. The weekly pay is shown with no decimals, and the agent's change carries a plus
    // sign when it is positive.
    EXPECT_EQ(workforce_contracts_summary(d),
              "Staff:" + staff.department + "/" + staff.career_stage + " (" + staff.pay_period + " " +
                  lab::format_text("%.0f", staff.weekly_equivalent_eur) + "€/w) · Proc:CF " + player.role + " (" +
                  player.playing_style + " €" + std::to_string(player.market_value_eur) + ") · Offer:" + offer.status +
                  "/" + offer.medical_status + " (Max €" + std::to_string(offer.maximum_commitment_eur) +
                  ") · Agent:78.5% (+4) · Ins:75%");
    // The hash is padded with zeros to eight hexadecimal digits, so a small value keeps the same
    // width.
    EXPECT_EQ(workforce_contracts_left_line(d),
              "Portrait: " + player.portrait_url + lab::format_text(" (FNV=0x%08X)", static_cast<unsigned>(player.fnv_hash)));
    EXPECT_EQ(workforce_contracts_right_line(d), "Ledger:BALANCED · Net:€" + std::to_string(contract.lifetime_net_receipts) +
                                                     " · SellerNet:€" + std::to_string(offer.seller_net_eur));
    config().agent_reputation_delta = -6;
    // A negative change shows its own minus sign alone, where +4 had a plus added.
    EXPECT_NE(workforce_contracts_summary(lab().director).find("(-6)"), std::string::npos);
}

TEST_F(WorkforceContractsTab, PresetsStageAndSyncReportInTheirWords) {
    // Goes through all the preset ids and alternates the language: even rows are checked in
    // English, odd rows in Turkish.
    for (std::size_t row = 0; row < jov::WorkforceContractsProcgenDirector::kPresetIds.size(); ++row) {
        const std::string id(jov::WorkforceContractsProcgenDirector::kPresetIds[row]);
        lab::press_column_preset(workforce_contracts_steps(lab()), status(), row, language_of(row % 2 == 1));
        EXPECT_EQ(group().preset_id, id);
        EXPECT_EQ(status().text, (row % 2 == 1 ? "[09:05:03] 52. Alt Sekme profili uygulandı: "
                                               : "[09:05:03] Applied Sub-Tab 52 preset: ") +
                                     id);
    }
    struct Stage {
        ProjectTemplate before, after;
    };
    // The open city is swapped for the club campus, while the cage already suits the stage and is
    // kept.
    for (const Stage st : {Stage{ProjectTemplate::OpenWorldCity, ProjectTemplate::ClubFacilityCampus},
                           Stage{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage}}) {
        load(st.before);
        live_view = true;
        lab::LabStageTarget target = stage_target();
        // The number placed is returned by the stage and then expected in the status text, so the
        // two must agree but the test does not fix the number.
        const std::size_t placed = lab::stage_column_lab(workforce_contracts_steps(lab()),
                                                         status(), target, Language::English);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(st.after));
        EXPECT_FALSE(live_view);
        EXPECT_EQ(status().text, "[09:05:03] Staged 3D workforce pillars, procedural scout podium, transfer vault & "
                                 "insurance rail (" +
                                     std::to_string(placed) + " objs)");
    }
    for (const bool save_ok : {true, false}) {
        RecordedLink rec;
        rec.save_ok = save_ok;
        // Changed only in the config, so finding 40 in the group afterwards shows that the sync
        // copies before it saves and sends.
        config().injury_insurance_percent = 40;
        EXPECT_EQ(lab::sync_column_lab(workforce_contracts_steps(lab()),
                                       status(), rec.link(), Language::Turkish), save_ok);
        EXPECT_EQ(group().injury_insurance_percent, 40);
        // Exactly one command goes out on both passes, also when the save fails: the game still
        // gets the new values even though they did not reach the disk.
        ASSERT_EQ(rec.commands.size(), 1u);
        // The payload is built again from the group after the sync, so the command must carry the
        // copied values and not those from before the edit.
        EXPECT_EQ(rec.commands[0],
                  (std::pair<std::string, std::string>{"apply_workforce_contracts", workforce_contracts_payload(group())}));
        EXPECT_EQ(status().ok, save_ok);
        EXPECT_EQ(status().text, save_ok ? "[09:05:03] 52. Alt Sekme (Personel/Prosedürel/Transfer/Sözleşme) canlı "
                                           "QuorJOV'ye gönderildi"
                                         : "[09:05:03] Workspace diske yazılamadı");
    }
}

}  // namespace
}  // namespace quor::editor
