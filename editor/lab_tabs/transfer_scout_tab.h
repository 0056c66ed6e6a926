// The transfers, contracts and scouting tab (sub-tab 21): the career's scouting network tuned from the transfer
// group (leading scout, quality, base accuracy and candidate capacity, with the club staff's scouting bonus), seeded
// searches into a shortlist, signings against the transfer budget behind the medical gate, the owned squad's
// contracts with their workload and cards, the weekly wages, the "apply_transfer_scout" push and three transfer
// screens of the web game. Its page edits the transfer group directly and reports on the studio's status line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/transfer_scout_lab.h"

namespace quor::jov {
class ClubManagementDirector;
class TransferScoutDirector;
struct PlayerContractRecord;
struct ScoutedCandidate;
struct ScoutingNetworkInput;
struct ScoutingNetworkSummary;
struct TransferScoutWorkspaceSnapshot;
enum class TransferSigningResult : std::uint8_t;
}  // namespace quor::jov

namespace quor::editor {

/// What the tab acts on: the transfer market (budget, squad, shortlist), the club's staff (read for its scouting
/// bonus) and the transfer group.
struct TransferScoutLab {
    jov::TransferScoutDirector& market;
    const jov::ClubManagementDirector& staff;
    jov::TransferScoutWorkspaceSnapshot& group;
};

// --- scouting -----------------------------------------------------------------------------------------------

/// The scouting input of the group: its scout, quality, accuracy percent as a fraction, capacity and region, with
/// the staff's "scouting" bonus as the club bonus.
jov::ScoutingNetworkInput transfer_scouting_input(const TransferScoutLab& lab);
/// "1. Scouting Network & Shortlist Reports (80.0% · ±3–4 OVR)".
std::string scouting_header(const jov::ScoutingNetworkSummary& summary, Language lang);
/// A scout role button's label ("Chief", "Youth", "Regional", "Intl"); the id itself for any other.
std::string_view scout_role_label(std::string_view role_id, Language lang);
/// "Club Bonus: +9.0% (+1 slots -> 7)".
std::string scouting_bonus_line(double club_bonus, const jov::ScoutingNetworkSummary& summary, Language lang);
/// "Discovery: Prospect 54–64 OVR · Veteran 69–79 OVR".
std::string scouting_discovery_line(const jov::ScoutingNetworkSummary& summary, Language lang);
/// "Run Scouting Search": the seed raised by one and searched with, the selection back to the first row; reported
/// with the count, which is returned.
std::size_t run_transfer_scouting_search(const TransferScoutLab& lab, TransferScoutTabState& tab,
                                         lab::LabStatus& status, Language lang);
/// The selection back to the first row when it is not a row of the shortlist.
void hold_candidate_selection(const jov::TransferScoutDirector& market, TransferScoutTabState& tab);
/// One shortlist row: "✓ " when owned, position, name, age, scouted range, the fee ("FA +" and the signing fee for
/// a free agent) and " [ENGEL]" or " [ŞARTLI]" by the medical gate; at most 179 bytes.
std::string shortlist_row(const jov::ScoutedCandidate& candidate, bool owned);
/// The selected candidate's medical gate line in the gate's colour.
lab::StatusLine candidate_gate_line(const jov::ScoutedCandidate& candidate, Language lang);
/// "Sign / Transfer Candidate": the market's budget from the group, the selected candidate signed (confirmed), the
/// budget back into the group; reported. The signing's result, none without a selected candidate.
std::optional<jov::TransferSigningResult> sign_selected_candidate(const TransferScoutLab& lab,
                                                                  const TransferScoutTabState& tab,
                                                                  lab::LabStatus& status, Language lang);

// --- contracts ----------------------------------------------------------------------------------------------

/// "2. Squad Contracts & Health Telemetry (6/32 · 1890€/wk)".
std::string contracts_header(const jov::TransferScoutDirector& market, Language lang);
/// The budget slider's change: the group and the market take the value.
void store_transfer_budget(const TransferScoutLab& lab, int budget);
/// "Pay Weekly Wages": the market's budget from the group, one week of wages paid (the budget may go below 0), the
/// budget back into the group; reported with the total, which is returned.
int pay_transfer_weekly_wages(const TransferScoutLab& lab, lab::LabStatus& status, Language lang);
/// The two lines of an owned player: the contract ("€/hf" in both languages) and the dim health line ("AKTİF" /
/// "HARİÇ" in both languages).
struct ContractLines {
    std::string contract;
    std::string health;
};
ContractLines contract_lines(const jov::PlayerContractRecord& player, Language lang);
/// "Reset Starter Squad": the market's starters and budget, the budget into the group; no report.
void reset_transfer_starter_squad(const TransferScoutLab& lab);

// --- the web game -------------------------------------------------------------------------------------------

inline constexpr std::string_view kTransferScoutCommand = "apply_transfer_scout";
inline constexpr std::string_view kTransferScreenCommand = "open_transfer_screen";
/// The push's payload: the group's seven fields.
std::string transfer_scout_payload(const jov::TransferScoutWorkspaceSnapshot& group);
/// The transfer screen command's payload: the market screen and the scout role.
std::string transfer_screen_payload(const jov::TransferScoutWorkspaceSnapshot& group);
/// "Push Transfer/Scout Live": save, queue "apply_transfer_scout" whatever the save did; reported with the scout
/// role and the workspace revision as it is after the save. Whether the save succeeded.
bool push_transfer_scout(const jov::TransferScoutWorkspaceSnapshot& group, const lab::LabLiveLink& link,
                         const std::uint32_t& revision, lab::LabStatus& status, Language lang);
/// A screen button: the screen stored, saved (result unused), "open_transfer_screen" queued, the route shown and
/// reported. Returns the route.
std::string open_transfer_market_screen(jov::TransferScoutWorkspaceSnapshot& group, const lab::LabLiveLink& link,
                                        std::string_view screen, lab::LabStatus& status, Language lang);

// --- the page -----------------------------------------------------------------------------------------------

/// The page under the lab's name, two sections: the scouting network (its header with the accuracy and margin, the role buttons, the
/// quality, accuracy and capacity sliders, the bonus and discovery lines, the search, the shortlist, the selected
/// candidate's gate line and the sign button) and the contracts (its header, the budget slider, the wages, the squad's
/// contract lines, the starter reset, the push and the three screens). Its buttons report on the studio's status line
/// through `ctx`, which the page's actions keep.
lab::LabPage transfer_scout_page(const TransferScoutLab& lab, TransferScoutTabState& tab, LabPageContext& ctx);

}  // namespace quor::editor
