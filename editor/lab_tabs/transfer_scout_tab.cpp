/*
 * Turns the transfer group and the transfer market into a two-section lab page, and turns its
 * clicks into changes to them. Text builders format values into lines, action functions change
 * state and fill a status, and the two section functions wire both into widgets. The page's texts
 * are computed while it is built, so a click's effect on them appears when it is next built. The
 * transfer budget is held twice, in the group and in the market: signing and paying wages copy it
 * from the group first and write it back afterwards. Click actions hold references to the market,
 * group, tab state and context, which must outlive the page.
 */
#include "editor/lab_tabs/transfer_scout_tab.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/shared_director_access.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/transfer_scout_lab.h"
#include "engine/core/text_util.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/rules/club/transfer_scouting.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/transfer_scout_record.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using TransferScoutGroup = jov::TransferScoutWorkspaceSnapshot;

// Each pair is English first, then Turkish. Some entries are format strings or sentence fragments
// rather than whole labels, so editing one means checking the function that completes it.
struct TransferScoutTexts {
    LabText header{labs::TransferScoutModule::place.en, labs::TransferScoutModule::place.tr};
    LabText scouting_title{"1. Scouting Network & Shortlist Reports", "1. Scout Ağı & Aday Gözlem Raporları"};
    LabText quality{"Quality", "Kalite"};
    LabText accuracy{"Accuracy (%)", "Doğruluk (%)"};
    LabText capacity{"Capacity", "Kapasite"};
    // Used as a printf format with a double and two ints; both languages must keep the same
    // conversions in the same order. With a bonus of 0.09, 1 extra slot and 7 candidates it reads
    // "+9.0% (+1 slots -> 7)".
    LabText bonus{"Club Bonus: +%.1f%% (+%d slots -> %d)", "Kulüp Bonusu: +%.1f%% (+%d aday -> %d)"};
    // Takes four ints in the order prospect minimum, prospect maximum, veteran minimum, veteran
    // maximum, in both languages.
    LabText discovery{"Discovery: Prospect %d–%d OVR · Veteran %d–%d OVR",
                      "Keşif Aralığı: Genç %d–%d OVR · Deneyimli %d–%d OVR"};
    LabText search{"🔍 Run Scouting Search", "🔍 Yeni Scout Raporu Üret"};
    LabText searched{"✓ Generated scouting report: ", "✓ Scout raporu hazır: "};
    // Opens a parenthesis that the search report closes after the time. The "searched" text, the
    // count, this fragment and the time make one sentence.
    LabText candidates{" candidates (", " aday ("};
    LabText gate{"Medical Gate", "Sağlık Kapısı"};
    LabText week{"wk", "hf"};
    LabText sign{"✍️ Sign / Transfer Candidate", "✍️ Oyuncuyu İmzala / Transfer Et"};
    LabText signed_player{"✓ Signed player: ", "✓ Sözleşme imzalandı: "};
    LabText sign_rejected{"✗ Signing rejected (", "✗ Transfer reddedildi ("};
    LabText contracts_title{"2. Squad Contracts & Health Telemetry", "2. Kadro Sözleşmeleri & Sağlık Telemetrisi"};
    LabText budget{"Transfer Budget (€)", "Transfer Bütçesi (€)"};
    LabText pay{"💶 Pay Weekly Wages", "💶 Haftalık Maaş Öde"};
    // Ends in a minus sign that belongs to the amount: a total of 1890 is reported as "-1890€".
    LabText paid{"✓ Paid weekly player wages: -", "✓ Haftalık oyuncu maaşları ödendi: -"};
    LabText fatigue{"Fat", "Yorg"};
    LabText yellow{"YC", "Sarı"};
    LabText insurance{"Ins", "Sigorta"};
    LabText reset{"Reset Starter Squad", "Başlangıç Kadrosunu Sıfırla"};
    LabText push{"⚡ Push Transfer/Scout Live", "⚡ Transfer & Scout Ayarlarını Gönder"};
    LabText pushed{"✓ Pushed transfer/scout live (", "✓ Transfer & Scout ayarları canlı oyuna gönderildi ("};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    LabText screen_opened{"✓ Opened transfer screen: ", "✓ Transfer ekranı açıldı: "};
};
constexpr TransferScoutTexts kTransferScoutText;

constexpr LabColour kTransferScoutTitleColour{0.28f, 0.92f, 1.0f, 1.0f};
constexpr LabColour kTransferScoutChosenColour{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kGoColour{0.10f, 0.56f, 0.36f, 1.0f};
// This colour and the two medical gate colours below are chosen in candidate_gate_line: blocked,
// conditional, then clear for everything else.
constexpr LabColour kBlockedColour{1.0f, 0.42f, 0.42f, 1.0f};
constexpr LabColour kConditionalColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kClearColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kContractsTitleColour{0.98f, 0.80f, 0.30f, 1.0f};

struct ScoutRole {
    std::string_view id;
    LabText label;
};
// Supplies button labels only. The buttons themselves come from jov::all_scout_role_ids(), so a
// role added there without an entry here still gets a button, labelled with its id.
constexpr ScoutRole kScoutRoles[] = {
    {"chief-scout", {"Chief", "Baş Scout"}},
    {"youth-scout", {"Youth", "Genç Scout"}},
    {"regional-scout", {"Regional", "Bölgesel"}},
    {"international-scout", {"Intl", "Uluslararası"}},
};

struct MarketScreen {
    LabText label;
    std::string_view key;
};
// The buttons follow this order. The key, not the label, is stored in the group and sent to the
// web game, so labels can be reworded freely while keys cannot.
constexpr MarketScreen kMarketScreens[] = {
    {{"Transfers", "Transfer"}, "transfers"},
    {{"Scouting", "Scout"}, "scouting"},
    {{"Offers", "Teklifler"}, "incoming-offers"},
};

// Printed in the contracts header as the squad's upper figure; nothing in these functions checks
// the squad against it.
constexpr int kSquadLimit = 32;

// Returns an owned string so that callers can pass c_str() to a format call: the temporary lives
// until the end of that whole expression.
std::string transfer_scout_text(const LabText& t, Language lang) { return std::string(pick(t, lang)); }

// The message is a function of the language rather than a finished text, so one report can be
// worded in both languages and the status can hold each.
void transfer_scout_report(lab::LabStatus& status, bool ok, const lab::LabMessage& message, Language lang) {
    status = lab::status_in_both(ok, message, lang);
}

}  // namespace

// --- scouting -----------------------------------------------------------------------------------------------

jov::ScoutingNetworkInput transfer_scouting_input(const TransferScoutLab& lab) {
    jov::ScoutingNetworkInput in;
    in.scout_role_id = lab.group.scout_role_id;
    in.scout_quality = lab.group.scout_quality;
    // The group keeps whole percent while the network wants a fraction: 80 becomes 0.80. The
    // summary's accuracy is a fraction as well, which is why scouting_header multiplies it by 100.
    in.base_accuracy = lab.group.base_accuracy_pct * 0.01;
    in.base_candidate_capacity = lab.group.base_candidate_capacity;
    // Read from the staff on each call, so a staff change counts from the next search or page
    // build without being stored in the group.
    in.club_bonus = lab.staff.aggregated_effect_bonus("scouting");
    in.region_focus = lab.group.region_focus;
    return in;
}

std::string scouting_header(const jov::ScoutingNetworkSummary& s, Language lang) {
    return lab::format_text("%s (%.1f%% · ±%d–%d OVR)",
                            transfer_scout_text(kTransferScoutText.scouting_title, lang).c_str(), s.accuracy * 100.0,
                            s.margin_min, s.margin_max);
}

std::string_view scout_role_label(std::string_view role_id, Language lang) {
    for (const ScoutRole& role : kScoutRoles)
        if (role.id == role_id) return pick(role.label, lang);
    // The fallback returns the caller's own view, so the result lives no longer than the id's
    // storage. The role buttons copy it into a string at once.
    return role_id;
}

std::string scouting_bonus_line(double club_bonus, const jov::ScoutingNetworkSummary& s, Language lang) {
    // data() serves as the C format string here; this relies on the text being a null-terminated
    // literal, as the ones in the text table are.
    return lab::format_text(pick(kTransferScoutText.bonus, lang).data(), club_bonus * 100.0, s.bonus_slots,
                            s.candidate_count);
}

std::string scouting_discovery_line(const jov::ScoutingNetworkSummary& s, Language lang) {
    return lab::format_text(pick(kTransferScoutText.discovery, lang).data(), s.prospect_overall_min,
                            s.prospect_overall_max, s.veteran_overall_min, s.veteran_overall_max);
}

std::size_t run_transfer_scouting_search(const TransferScoutLab& lab, TransferScoutTabState& tab,
                                         lab::LabStatus& status, Language lang) {
    ++tab.scout_seed;  // wraps past the largest seed, as the counter is unsigned
    // The input is built from the group at this moment, so slider and role changes made since the
    // last search take effect now. The seed was raised first, so repeating a search with unchanged
    // settings still uses a different seed.
    const std::size_t n = lab.market.run_scouting_search(transfer_scouting_input(lab), tab.scout_seed).size();
    // The old index would point at an unrelated candidate in the new shortlist.
    tab.selected_cand_idx = 0;
    // Reported as a success whatever the count; a search that finds nobody shows a count of 0
    // rather than an error.
    transfer_scout_report(
        status, true,
        [&](Language l) -> std::string {
            return transfer_scout_text(kTransferScoutText.searched, l) + std::to_string(n) +
                   transfer_scout_text(kTransferScoutText.candidates, l) + lab::now_hms() + ")";
        },
        lang);
    return n;
}

void hold_candidate_selection(const jov::TransferScoutDirector& market, TransferScoutTabState& tab) {
    // With 3 candidates an index of 5 or -1 becomes 0, while 2 stays. With an empty shortlist the
    // index is 0 too, which is still not a row, so callers must test for an empty list before
    // indexing.
    if (tab.selected_cand_idx < 0 || static_cast<std::size_t>(tab.selected_cand_idx) >= market.candidates.size())
        tab.selected_cand_idx = 0;
}

std::string shortlist_row(const jov::ScoutedCandidate& c, bool owned) {
    // A blocked gate wins over the verdict, so a blocked candidate with verdict 1 is tagged as
    // blocked. The tags do not vary with the language, as the function takes none.
    const char* gate = c.gate.blocked ? " [ENGEL]" : c.gate.verdict == 1 ? " [ŞARTLI]" : "";
    // This local hides the helper function of the same name for the rest of the body. One fee is
    // shown: a free agent with a signing fee of 5000 reads "FA +5000€", anyone else with a
    // transfer fee of 5000 reads "5000€".
    const std::string transfer_scout_text =
        lab::format_text("%s[%-3s] %-14s (%dy) OVR %d-%d · %s%d€%s", owned ? "✓ " : "", c.position.c_str(),
                         c.name.c_str(), c.age, c.scouted_overall_min, c.scouted_overall_max,
                         c.free_agent ? "FA +" : "", c.free_agent ? c.signing_fee : c.transfer_fee, gate);
    return std::string(detail::utf8_truncate(transfer_scout_text, 179));
}

lab::StatusLine candidate_gate_line(const jov::ScoutedCandidate& c, Language lang) {
    // Uses the same precedence as the tag in shortlist_row; change both together, or a row and its
    // gate line will disagree.
    const LabColour colour = c.gate.blocked ? kBlockedColour : c.gate.verdict == 1 ? kConditionalColour : kClearColour;
    // Unlike the shortlist row, this prints both fees for everyone. A free agent with transfer fee
    // 0, signing fee 4000 and wage 300 ends in "FA 0€ + 4000€ · 300€/wk".
    return lab::StatusLine{
        lab::format_text("%s: %s · %s %d€ + %d€ · %d€/%s", transfer_scout_text(kTransferScoutText.gate, lang).c_str(),
                         (is_turkish(lang) ? c.gate.label_tr : c.gate.label_en).c_str(), c.free_agent ? "FA" : "Fee",
                         c.transfer_fee, c.signing_fee, c.weekly_wage_demand,
                         transfer_scout_text(kTransferScoutText.week, lang).c_str()),
        colour};
}

std::optional<jov::TransferSigningResult> sign_selected_candidate(const TransferScoutLab& lab,
                                                                  const TransferScoutTabState& tab,
                                                                  lab::LabStatus& status, Language lang) {
    const auto& list = lab.market.candidates;
    // Without a valid row nothing changes, neither the budget nor the status, so the studio's
    // status line keeps its last message.
    if (tab.selected_cand_idx < 0 || static_cast<std::size_t>(tab.selected_cand_idx) >= list.size()) return std::nullopt;
    // A copy, not a reference: the name is needed for the report after the signing, which may
    // change the shortlist.
    const jov::ScoutedCandidate candidate = list[static_cast<std::size_t>(tab.selected_cand_idx)];
    // The group's figure is the one the user edits, so it replaces the market's before the signing
    // is judged against it.
    lab.market.transfer_budget = lab.group.transfer_budget;
    const jov::TransferSigningResult result = lab.market.attempt_sign_candidate(candidate, true);
    // Copied back for a rejection too, so both budgets agree on every path.
    lab.group.transfer_budget = lab.market.transfer_budget;
    // Only Accepted counts as success; any other result turns the status to failure and puts its
    // id in the message.
    const bool accepted = result == jov::TransferSigningResult::Accepted;
    transfer_scout_report(
        status, accepted,
        [&](Language l) -> std::string {
            return accepted ? transfer_scout_text(kTransferScoutText.signed_player, l) + candidate.name + " (" +
                                  lab::now_hms() + ")"
                            : transfer_scout_text(kTransferScoutText.sign_rejected, l) +
                                  jov::transfer_signing_result_id(result) + "): " + candidate.name + " (" +
                                  lab::now_hms() + ")";
        },
        lang);
    return result;
}

// --- contracts ----------------------------------------------------------------------------------------------

std::string contracts_header(const jov::TransferScoutDirector& market, Language lang) {
    // The size is capped before the cast so that it fits the int that %d expects; squads of
    // ordinary size are unaffected.
    return lab::format_text("%s (%d/%d · %d€/%s)",
                            transfer_scout_text(kTransferScoutText.contracts_title, lang).c_str(),
                            static_cast<int>(std::min<std::size_t>(market.squad.size(), 1000000)), kSquadLimit,
                            market.total_weekly_wages(), transfer_scout_text(kTransferScoutText.week, lang).c_str());
}

// Writes both copies at once, so the market has the new budget before any signing or wage payment
// copies it over.
void store_transfer_budget(const TransferScoutLab& lab, int budget) {
    lab.group.transfer_budget = budget;
    lab.market.transfer_budget = budget;
}

int pay_transfer_weekly_wages(const TransferScoutLab& lab, lab::LabStatus& status, Language lang) {
    // Same bracket as in sign_selected_candidate: group to market, the operation, market to group.
    // Dropping the first copy would charge an outdated budget; dropping the last would let the
    // next operation restore the money just spent.
    lab.market.transfer_budget = lab.group.transfer_budget;
    const int total = lab.market.collect_weekly_wages();
    lab.group.transfer_budget = lab.market.transfer_budget;
    transfer_scout_report(
        status, true,
        [&](Language l) -> std::string {
            return transfer_scout_text(kTransferScoutText.paid, l) + std::to_string(total) + "€ (" + lab::now_hms() +
                   ")";
        },
        lang);
    return total;
}

ContractLines contract_lines(const jov::PlayerContractRecord& p, Language lang) {
    // The band is derived from the workload percent on each call rather than stored, so the
    // percent and the label beside it cannot disagree.
    const jov::WorkloadRiskBand band = jov::classify_workload_band(p.workload_pct);
    ContractLines lines;
    lines.contract = lab::format_text(
        "[%-3s] %-12s OVR:%d · %s (%d%%) · %d€/hf · %dy", p.position.c_str(), p.name.c_str(), p.overall,
        is_turkish(lang) ? jov::squad_role_label_tr(p.squad_role) : jov::squad_role_label_en(p.squad_role),
        p.promised_minutes_pct, p.weekly_wage, p.contract_years);
    // The leading spaces indent this line under the contract line. The card count is printed
    // against a fixed 5, so two yellow cards read "2/5".
    lines.health = lab::format_text(
        "   %s:%d%% (%s) · %s:%d/5 · %s:%s", transfer_scout_text(kTransferScoutText.fatigue, lang).c_str(),
        p.workload_pct, is_turkish(lang) ? jov::workload_band_label_tr(band) : jov::workload_band_label_en(band),
        transfer_scout_text(kTransferScoutText.yellow, lang).c_str(), p.yellow_cards,
        transfer_scout_text(kTransferScoutText.insurance, lang).c_str(), p.insurance_active ? "AKTİF" : "HARİÇ");
    return lines;
}

// The budget flows only from market to group here, the reverse of the first step of a signing: the
// reset sets the market's budget, and copying the group's in would undo that.
void reset_transfer_starter_squad(const TransferScoutLab& lab) {
    lab.market.reset_starter_squad();
    lab.group.transfer_budget = lab.market.transfer_budget;
}

// --- the web game -------------------------------------------------------------------------------------------

std::string transfer_scout_payload(const TransferScoutGroup& g) {
    // The keys are the names the web game receives. Accuracy goes out as whole percent, 80 and not
    // 0.80, and the club bonus is not part of the payload. The braced int64 conversions would fail
    // to compile if a field's type could lose values.
    const lab::PayloadEntry entries[] = {
        {"scoutRoleId", g.scout_role_id},
        {"scoutQuality", std::int64_t{g.scout_quality}},
        {"baseAccuracyPct", std::int64_t{g.base_accuracy_pct}},
        {"baseCandidateCapacity", std::int64_t{g.base_candidate_capacity}},
        {"regionFocus", g.region_focus},
        {"transferBudget", std::int64_t{g.transfer_budget}},
        {"marketScreen", g.market_screen},
    };
    return lab::build_payload(entries);
}

std::string transfer_screen_payload(const TransferScoutGroup& g) {
    const lab::PayloadEntry entries[] = {{"marketScreen", g.market_screen}, {"scoutRoleId", g.scout_role_id}};
    return lab::build_payload(entries);
}

bool push_transfer_scout(const TransferScoutGroup& group, const lab::LabLiveLink& link, const std::uint32_t& revision,
                         lab::LabStatus& status, Language lang) {
    // The payload is passed as a function that reads the group when called, so it reflects the
    // group at the time of sending.
    const lab::LabSendOutcome outcome =
        lab::send_lab(link, kTransferScoutCommand, nullptr, [&group] { return transfer_scout_payload(group); });
    // Success needs both the save and the queue. Saved but not queued gives the pushed text with
    // the not-queued note and a failed status; a failed save gives the write error, with the same
    // note added if the queue refused too.
    transfer_scout_report(
        status, outcome.saved && outcome.queued,
        [&](Language l) -> std::string {
            // The revision is read here, after send_lab has returned. It is taken by reference for
            // that reason; by value it would show the number from before the save.
            std::string message = outcome.saved
                                      ? transfer_scout_text(kTransferScoutText.pushed, l) + group.scout_role_id +
                                            " · rev " + std::to_string(revision) + " · " + lab::now_hms() + ")"
                                      : transfer_scout_text(kTransferScoutText.push_failed, l);
            // A command the live game's queue refused is no push either.
            if (!outcome.queued) message += pick(lab::kNotQueued, l);
            return message;
        },
        lang);
    // Reports the save alone: a refused command still returns true and is visible only in the
    // status.
    return outcome.saved;
}

std::string open_transfer_market_screen(TransferScoutGroup& group, const lab::LabLiveLink& link,
                                        std::string_view screen, lab::LabStatus& status, Language lang) {
    // Must come first, as the saved workspace, the route and the command's payload are all taken
    // from the group afterwards.
    group.market_screen = std::string(screen);
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = group.build_transfer_route();
    lab::queue_lab_command(link, kTransferScreenCommand, transfer_screen_payload(group));
    // The link's callbacks may be unset, hence the test here and before the save. The route is
    // still returned and reported when there is nothing to navigate.
    if (link.navigate) link.navigate(route);
    transfer_scout_report(
        status, true,
        [&](Language l) -> std::string {
            return transfer_scout_text(kTransferScoutText.screen_opened, l) + route + " (" + lab::now_hms() + ")";
        },
        lang);
    return route;
}

// --- the page -----------------------------------------------------------------------------------------------

namespace {

/// Runs `step` over a copy of the studio's status line and writes the line back when the step changed it.
template <class Step>
void on_studio_status(LabPageContext& ctx, Step step) {
    lab::LabStatus status = ctx.studio_status;
    step(status);
    // All four fields are compared, so a step that did nothing, such as signing without a selected
    // row, does not report. A step that produces exactly the status already shown is not reported
    // again either.
    if (status.ok != ctx.studio_status.ok || status.text != ctx.studio_status.text ||
        status.text_en != ctx.studio_status.text_en || status.text_tr != ctx.studio_status.text_tr)
        ctx.report(status);
}

void scouting_section(lab::LabPage& page, const TransferScoutLab& lab, TransferScoutTabState& tab, LabPageContext& ctx,
                      Language tr) {
    TransferScoutGroup& g = lab.group;
    // Evaluated once per build and shared by the header, bonus line and discovery line, so the
    // three describe the same settings.
    const jov::ScoutingNetworkInput input = transfer_scouting_input(lab);
    const jov::ScoutingNetworkSummary summary = jov::evaluate_scouting_network(input);
    lab::PageItems& items = page.section(scouting_header(summary, tr), kTransferScoutTitleColour);

    std::vector<std::string> ids;
    std::vector<std::string> roles;
    // Stays empty when the group holds a role id that is not in the list; no button is then marked
    // as chosen.
    std::optional<std::size_t> chosen;
    for (const char* id : jov::all_scout_role_ids()) {
        // Tested before the id is added, so the size is this id's own row: for the third id two
        // are already stored, giving 2.
        if (g.scout_role_id == id) chosen = ids.size();
        ids.emplace_back(id);
        roles.emplace_back(scout_role_label(id, tr));
    }
    // The action owns a copy of the ids, since the local vector is gone by the time of a click.
    // Row numbers match because ids and roles are filled in step.
    items.small_button_row(
        roles, [lab, ids](std::size_t row) { lab.group.scout_role_id = ids[row]; }, chosen, kTransferScoutChosenColour);

    items.width(120.0f).slider_int(transfer_scout_text(kTransferScoutText.quality, tr), g.scout_quality, 40, 99, "%d");
    items.same_line().width(120.0f).slider_int(transfer_scout_text(kTransferScoutText.accuracy, tr),
                                               g.base_accuracy_pct, 45, 95, "%d");
    items.width(120.0f).slider_int(transfer_scout_text(kTransferScoutText.capacity, tr), g.base_candidate_capacity, 2,
                                   18, "%d");
    items.same_line().dim(scouting_bonus_line(input.club_bonus, summary, tr));
    items.dim(scouting_discovery_line(summary, tr));

    items.button(
        transfer_scout_text(kTransferScoutText.search, tr),
        [lab, &tab, &ctx, tr] {
            on_studio_status(ctx, [&](lab::LabStatus& status) { run_transfer_scouting_search(lab, tab, status, tr); });
        },
        kGoColour);
    // Runs on each build because the shortlist can change without the selection being reset, as
    // after a signing; the gate line below indexes with this value.
    hold_candidate_selection(lab.market, tab);

    const auto& list = lab.market.candidates;
    lab::PageItems& shortlist = items.child("ScoutShortlistChild", 128.0f);
    for (std::size_t i = 0; i < list.size(); ++i)
        shortlist.selectable(shortlist_row(list[i], lab.market.owns_player(list[i].id)),
                             static_cast<int>(i) == tab.selected_cand_idx,
                             [&tab, i] { tab.selected_cand_idx = static_cast<int>(i); });

    // Index 0 is no row of an empty list, so the gate line and the sign button are left out.
    if (list.empty()) return;
    const lab::StatusLine gate = candidate_gate_line(list[static_cast<std::size_t>(tab.selected_cand_idx)], tr);
    items.coloured(gate.text, gate.colour);
    // The action reads the selected row at click time, not the one shown at build time;
    // sign_selected_candidate therefore checks the range again.
    items.small_button(transfer_scout_text(kTransferScoutText.sign, tr), [lab, &tab, &ctx, tr] {
        on_studio_status(ctx, [&](lab::LabStatus& status) { sign_selected_candidate(lab, tab, status, tr); });
    });
}

void contracts_section(lab::LabPage& page, const TransferScoutLab& lab, LabPageContext& ctx, Language tr) {
    TransferScoutGroup& g = lab.group;
    lab::PageItems& items = page.section(contracts_header(lab.market, tr), kContractsTitleColour);
    // Takes a change function instead of only the field, so that a move reaches the market's
    // budget as well as the group's.
    items.width(160.0f).slider_int(
        transfer_scout_text(kTransferScoutText.budget, tr), g.transfer_budget, 0, 250000,
        [lab](int budget) { store_transfer_budget(lab, budget); }, "%d");
    items.same_line().small_button(transfer_scout_text(kTransferScoutText.pay, tr), [lab, &ctx, tr] {
        on_studio_status(ctx, [&](lab::LabStatus& status) { pay_transfer_weekly_wages(lab, status, tr); });
    });

    lab::PageItems& contracts = items.child("ContractsListChild", 152.0f);
    for (const jov::PlayerContractRecord& player : lab.market.squad) {
        const ContractLines lines = contract_lines(player, tr);
        contracts.line(lines.contract);
        contracts.dim(lines.health);
    }
    // Needs no on_studio_status wrapper, because the reset produces no report.
    items.small_button(transfer_scout_text(kTransferScoutText.reset, tr), [lab] { reset_transfer_starter_squad(lab); });

    items.separator();
    items.button(
        transfer_scout_text(kTransferScoutText.push, tr),
        [lab, &ctx, tr] {
            on_studio_status(ctx, [&](lab::LabStatus& status) {
                // The context's revision is handed on by reference, so the save made during the
                // push is reflected in the message.
                push_transfer_scout(lab.group, ctx.link, ctx.workspace_revision, status, tr);
            });
        },
        kGoColour);
    // Each action copies its screen's key, a view of a literal in the static table, so it stays
    // valid after the loop. Each button joins the push button's line.
    for (const MarketScreen& screen : kMarketScreens)
        items.same_line().button(transfer_scout_text(screen.label, tr), [lab, &ctx, key = screen.key, tr] {
            on_studio_status(ctx, [&](lab::LabStatus& status) {
                open_transfer_market_screen(lab.group, ctx.link, key, status, tr);
            });
        });
}

}  // namespace

lab::LabPage transfer_scout_page(const TransferScoutLab& lab, TransferScoutTabState& tab, LabPageContext& ctx) {
    // Despite its name, this is the page's current language, whichever it is; the section
    // functions use the same name for their parameter.
    const Language tr = ctx.language;
    lab::LabPage page;
    page.header = {transfer_scout_text(kTransferScoutText.header, tr), lab::LineStyle::Coloured,
                   kTransferScoutTitleColour};
    scouting_section(page, lab, tab, ctx, tr);
    contracts_section(page, lab, ctx, tr);
    return page;
}

void labs::TransferScoutModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Only a bundle of references, so the copies captured by the page's actions still reach the
    // shared directors and the workspace group after this local is gone.
    const TransferScoutLab lab{shared_transfer_scout(ctx.shared), shared_club_management(ctx.shared),
                               ctx.workspace.transfer_scout};
    page = transfer_scout_page(lab, tab, ctx);
}

}  // namespace quor::editor
