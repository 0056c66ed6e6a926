/*
 * Builds the club economy page: a staff section, an expenses and matchday section, then the action
 * buttons. Controls edit the workspace's economy group or the tab state directly, and the figures
 * are worked out again from those values and the staff on each build. The free functions hold the
 * rules and return texts, lines or results; the page functions lay these out and wrap the presses
 * that report, so that their outcome lands on the studio's status line. The matchday's net runs
 * from the economy section into the push action, which sends the group's settings to the game.
 */
#include "editor/lab_tabs/club_economy_tab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/features/club_economy.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/club_economy_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/core/text_util.h"
#include "jov/rules/club/club_finances.h"
#include "jov/rules/club/staff_hierarchy.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/club_economy_record.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;
using ClubEconomyGroup = jov::ClubEconomyWorkspaceSnapshot;

// Several entries are printf formats. Both languages must keep the same conversions in the same
// order, because one argument list serves both; a literal percent sign is written %%.
struct ClubEconomyTexts {
    LabText staff_title{"1. Staff Org-Chart Tree (60 Roles)", "1. Personel Organizasyon Ağacı (60 Rol)"};
    LabText staff{"staff", "kişi"};
    LabText week{"wk", "hf"};
    LabText year{"yr", "yıl"};
    LabText forest{"Forest: %d roles · %d roots · max depth %d · cross-dept %d",
                   "Ağaç: %d rol · %d kök · maks derinlik %d · dış bağlı %d"};
    LabText hire{"+ Hire Role", "+ İşe Al"};
    LabText fire{"- Fire Last", "- Feshet"};
    LabText reset{"Reset Starter", "Başlangıç Kadrosu"};
    LabText hired{"✓ Hired staff: ", "✓ Personel atandı: "};
    LabText cap_reached{"⚠ Role slot cap reached: ", "⚠ Rol kontenjanı dolu: "};
    LabText fired{"✓ Terminated staff: ", "✓ Sözleşme feshedildi: "};
    // The 7 is part of the words and is not counted from the staff, so it has to be kept in step
    // with what reset_starter_staff loads.
    LabText reset_done{"✓ Reset to 7 starter staff (", "✓ Başlangıç 7 personel yüklendi ("};
    LabText negotiation{"Contract Negotiation Engine", "Sözleşme Pazarlık Motoru"};
    LabText salary{"Salary %", "Maaş %"};
    LabText signing{"Signing %", "İmza %"};
    LabText satisfaction{"Sat", "Memnuniyet"};
    LabText accepted{"ACCEPTED", "KABUL"};
    LabText review{"REVIEW", "İNCELEME"};
    LabText rejected{"REJECTED", "RET"};
    LabText expenses_title{"2. 9-Category Operating Expenses & Matchday P&L",
                           "2. 9-Kalem İşletme Giderleri & Maç Günü P&L"};
    LabText expenses{"Operating Expenses (%s · x%.2f): %.1f€/day · %.0f€/30d",
                     "Ortak Giderler (%s · x%.2f): %.1f€/gün · %.0f€/30gün"};
    LabText division{"Division", "Lig Kademesi"};
    LabText month{"Month", "Ay (Mevsim)"};
    LabText capacity{"Capacity", "Kapasite"};
    LabText ticket{"Ticket (€)", "Bilet (€)"};
    LabText team_ovr{"Team OVR", "Takım OVR"};
    LabText mascots{"Mascots", "Maskot"};
    LabText stadium{"Stadium", "Stadyum"};
    LabText training_ground{"Training Ground", "Antrenman Sahası"};
    LabText club_market{"Club Market", "Mağaza"};
    LabText restaurant{"Restaurant", "Restoran"};
    LabText sponsorships{"Sponsorships", "Sponsorluk"};
    LabText youth_center{"Youth Center", "Gençlik Merkezi"};
    LabText win{"Win (2-1)", "Galibiyet (2-1)"};
    LabText draw{"Draw (1-1)", "Beraberlik (1-1)"};
    LabText loss{"Loss (0-2)", "Mağlubiyet (0-2)"};
    LabText attendance{"Attendance: %d / %d (%.0f%%) · Gate: %d€ · Merch: %d€",
                       "Seyirci: %d / %d (%.0f%%) · Bilet: %d€ · Mağaza: %d€"};
    // The minus before the cost is part of the text, so the cost is passed as a positive amount;
    // %+d gives the net its own sign, as in +1200 or -300.
    LabText net{"League: %d€ · Bonus: %d€ · Cost: -%d€ · NET: %+d€", "Lig Payı: %d€ · Prim: %d€ · Gider: -%d€ · NET: %+d€"};
    LabText crowd{"🏟 Sync Attendance to 3D Crowd", "🏟 Seyirci Doluluğunu 3B Tribüne Uygula"};
    LabText crowd_synced{"✓ Synced 3D stadium crowd: %.0f%% (%zu GPU fans · %s)",
                         "✓ 3B tribün doluluğu güncellendi: %.0f%% (%zu GPU taraftar · %s)"};
    LabText push{"⚡ Push Economy to Live Game", "⚡ Ekonomiyi Canlı Oyuna Gönder"};
    LabText pushed{"✓ Pushed club economy live (Div ", "✓ Kulüp ekonomisi canlı oyuna gönderildi (Lig "};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
    LabText screen_opened{"✓ Opened career screen: ", "✓ Kariyer ekranı açıldı: "};
};
constexpr ClubEconomyTexts kClubEconomyText;

constexpr LabColour kStaffTitleColour{0.28f, 0.92f, 1.0f, 1.0f};
constexpr LabColour kClubEconomyChosenColour{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kHireColour{0.10f, 0.56f, 0.36f, 1.0f};
constexpr LabColour kNegotiationColour{0.98f, 0.82f, 0.34f, 1.0f};
constexpr LabColour kAcceptedColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kReviewColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kRejectedColour{1.0f, 0.42f, 0.42f, 1.0f};
constexpr LabColour kExpensesTitleColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kExpenseLineColour{0.28f, 0.92f, 1.0f, 1.0f};
constexpr LabColour kClubEconomyPushColour{0.10f, 0.56f, 0.36f, 1.0f};

struct EffectRow {
    std::string_view key;
    LabText label;
    LabColour colour;
};
constexpr EffectRow kEffects[] = {
    {"playerDevelopment", {"Player Dev", "Oyuncu Gelişimi"}, {0.26f, 0.78f, 0.96f, 1.0f}},
    {"scouting", {"Scouting", "Scout & Transfer"}, {0.98f, 0.72f, 0.24f, 1.0f}},
    {"injuryPrevention", {"Injury Prev", "Sakatlık Önleme"}, {0.32f, 0.90f, 0.58f, 1.0f}},
    {"clubManagement", {"Club Management", "Kulüp Yönetimi"}, {0.78f, 0.54f, 0.98f, 1.0f}},
};

struct CareerScreen {
    LabText label;
    std::string_view key;
};
constexpr CareerScreen kCareerScreens[] = {
    {{"Finances", "Finans"}, "finances"},
    {{"Club", "Kulüp"}, "club"},
    {{"Squad", "Kadro"}, "squad"},
};

// Indexed by the result mode: 0 win, 1 draw, 2 loss. The order has to match
// simulated_result_score, or a button would name one score and simulate another.
constexpr LabText ClubEconomyTexts::*kResults[] = {&ClubEconomyTexts::win, &ClubEconomyTexts::draw,
                                                   &ClubEconomyTexts::loss};

/// A formatted text cut like the fixed buffer it is shown from (never inside a UTF-8 character).
template <typename... Values>
std::string buffered(std::size_t buffer_bytes, const char* format, Values... values) {
    // One byte is kept back for the terminating zero, so a size of 64 leaves at most 63 bytes of
    // text. The size must be at least 1, since 0 would wrap round to a huge limit.
    return std::string(detail::utf8_truncate(lab::format_text(format, values...), buffer_bytes - 1));
}

std::string club_economy_text(const LabText& t, Language lang) { return std::string(pick(t, lang)); }

int role_cap(std::string_view role_id) {
    // An id that is not found counts as a cap of 1. The number is for the messages; hire_staff is
    // not given it and makes its own decision.
    const jov::StaffRoleDef* role = jov::find_staff_role(role_id);
    return role != nullptr ? role->max_headcount : 1;
}

}  // namespace

// --- staff --------------------------------------------------------------------------------------------------

std::string club_staff_header(const jov::ClubManagementDirector& staff, Language lang) {
    // The head count is capped at 1,000,000 before it is narrowed from size_t to the int that %d
    // expects. The temporary strings behind c_str() live until the call has returned.
    return lab::format_text("%s (%d %s · %.0f€/%s)", club_economy_text(kClubEconomyText.staff_title, lang).c_str(),
                            static_cast<int>(std::min<std::size_t>(staff.members.size(), 1000000)),
                            club_economy_text(kClubEconomyText.staff, lang).c_str(), staff.total_weekly_staff_payroll(),
                            club_economy_text(kClubEconomyText.week, lang).c_str());
}

std::string staff_department_button_label(const jov::StaffDepartmentDef& department, int count, Language lang) {
    return buffered(64, "%s (%d)##dept_%s", is_turkish(lang) ? department.label_tr : department.label_en, count, department.id);
}

// Changes department and moves the focus to the first role of its chart, so that hiring, firing
// and the negotiation act on a role that is on show. A department without roles leaves the focus
// as it was. department_id is read again after the assignment, so it must not be a view of
// group.active_department itself.
void press_staff_department(ClubEconomyGroup& group, std::string_view department_id) {
    group.active_department = std::string(department_id);
    const jov::StaffHierarchyForest forest = jov::build_builtin_staff_department_forest(department_id);
    if (!forest.nodes.empty()) group.focus_role_id = forest.nodes.front().role_id;
}

std::string staff_forest_summary(const jov::StaffHierarchyForest& forest, Language lang) {
    // data() hands the text on as a C string, which holds because these texts are string literals
    // and so end in a zero.
    return lab::format_text(pick(kClubEconomyText.forest, lang).data(), forest.node_count, forest.root_count,
                            forest.max_depth, forest.external_parent_count);
}

std::string staff_org_row(const jov::StaffHierarchyNode& node, int assigned, Language lang) {
    // Three spaces per level: depth 2 gives 6, and depths past 16 stop at 48, so that a deep tree
    // leaves room for the label in the 191 bytes. The clamp also keeps a negative depth from
    // turning into a huge unsigned length.
    const std::string indent(static_cast<std::size_t>(std::clamp(node.depth, 0, 16)) * 3, ' ');
    const char* branch = node.depth == 0 ? "▸ " : "└─ ";
    const std::string& label = is_turkish(lang) ? node.label_tr : node.label_en;
    const char* period = is_turkish(lang) ? jov::staff_pay_period_label_tr(node.pay_period)
                                 : jov::staff_pay_period_label_en(node.pay_period);
    // A role whose parent lies outside this chart names that parent after an arrow, since the
    // indentation alone cannot show the link.
    if (!node.external_parent_id.empty())
        return buffered(192, "%s%s%s [%d/%d] (%s · ↗%s)", indent.c_str(), branch, label.c_str(), assigned,
                        node.max_headcount, period, node.external_parent_id.c_str());
    return buffered(192, "%s%s%s [%d/%d] (%s)", indent.c_str(), branch, label.c_str(), assigned, node.max_headcount,
                    period);
}

StaffHireTerms staff_hire_terms(int division_level) {
    const int division = std::clamp(division_level, -1000, 1000);  // the workspace holds it to 1..5
    // Division 1 gives rating 92 - 5 = 87 and level 5, division 3 gives 77 and level 3, division 5
    // gives 67 and level 1. Past division 5 the level stays at 1 while the rating keeps falling;
    // below division 1 the level is held at 5.
    return StaffHireTerms{92 - 5 * division, division <= 5 ? std::min(6 - division, 5) : 1};
}

// Hires one person into the focused role on the terms for the club's division. The contract
// sliders play no part: staff_negotiation gives a preview, and its verdict is not read here.
bool hire_focus_role(const ClubEconomyLab& lab, lab::LabStatus& status, Language lang) {
    const std::string& role = lab.group.focus_role_id;
    const int cap = role_cap(role);
    const StaffHireTerms terms = staff_hire_terms(lab.group.division_level);
    if (lab.staff.hire_staff(role, terms.rating, terms.level)) {
        // The count is read after the hire, so the first person in a role with a cap of 2 shows as
        // 1/2.
        status = lab::status_in_both(
            true,
            [&](Language l) -> std::string {
                return club_economy_text(kClubEconomyText.hired, l) + role + " (" +
                       std::to_string(lab.staff.assigned_count(role)) + "/" + std::to_string(cap) + " · " +
                       lab::now_hms() + ")";
            },
            lang);
        return true;
    }
    status = lab::status_in_both(
        false,
        [&](Language l) -> std::string {
            return club_economy_text(kClubEconomyText.cap_reached, l) + role + " (" +
                   std::to_string(lab.staff.assigned_count(role)) + "/" + std::to_string(cap) + ")";
        },
        lang);
    return false;
}

bool fire_focus_role(const ClubEconomyLab& lab, lab::LabStatus& status, Language lang) {
    const std::string& role = lab.group.focus_role_id;
    // With nobody dismissed the status is left untouched, so the studio line keeps its previous
    // message.
    if (!lab.staff.fire_last_in_role(role)) return false;
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return club_economy_text(kClubEconomyText.fired, l) + role + " (" + lab::now_hms() + ")";
        },
        lang);
    return true;
}

void reset_club_starter_staff(const ClubEconomyLab& lab, lab::LabStatus& status, Language lang) {
    lab.staff.reset_starter_staff();
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return club_economy_text(kClubEconomyText.reset_done, l) + lab::now_hms() + ")";
        },
        lang);
}

std::string staff_negotiation_header(std::string_view focus_role_id, Language lang) {
    const jov::StaffRoleDef* role = jov::find_staff_role(focus_role_id);
    const std::string label = role != nullptr ? (is_turkish(lang) ? role->label_tr : role->label_en) : std::string(focus_role_id);
    return club_economy_text(kClubEconomyText.negotiation, lang) + ": " + label;
}

// Works in three steps: what a candidate for the focused role asks in this division, the offer the
// two percentages make of that demand, and the judgement of one against the other. The result is
// returned and not stored, so a moved slider shows in the next verdict.
jov::StaffContractEvaluation staff_negotiation(const ClubEconomyLab& lab, const ClubEconomyTabState& tab) {
    const jov::StaffCandidateDemand demand =
        lab.staff.default_demand_for_role(lab.group.focus_role_id, lab.group.division_level);
    const jov::StaffOfferTerms offer =
        jov::build_staff_offer_from_percent(demand, tab.contract_salary_percent, tab.contract_signing_percent);
    return jov::evaluate_staff_contract_offer(demand, offer);
}

lab::StatusLine staff_verdict_line(const jov::StaffContractEvaluation& v, Language lang) {
    // Decision 0 is accepted, 1 is under review and any other value is taken as rejected. The
    // colour below repeats the same test, so a new decision has to be added in both places.
    const LabText& word = v.decision == 0   ? kClubEconomyText.accepted
                          : v.decision == 1 ? kClubEconomyText.review
                                            : kClubEconomyText.rejected;
    const LabColour colour = v.decision == 0 ? kAcceptedColour : v.decision == 1 ? kReviewColour : kRejectedColour;
    return lab::StatusLine{
        lab::format_text("%s (%s) · %d€/%s · %d€/%s · %s %d%% · x%.3f", club_economy_text(word, lang).c_str(),
                         v.reason.c_str(), v.weekly_salary, club_economy_text(kClubEconomyText.week, lang).c_str(),
                         v.annual_salary, club_economy_text(kClubEconomyText.year, lang).c_str(),
                         club_economy_text(kClubEconomyText.satisfaction, lang).c_str(), v.satisfaction_pct,
                         v.mood_multiplier),
        colour};
}

std::vector<StaffEffectBar> staff_effect_bars(const jov::ClubManagementDirector& staff, Language lang) {
    std::vector<StaffEffectBar> bars;
    for (const EffectRow& row : kEffects) {
        const double bonus = staff.aggregated_effect_bonus(row.key);
        // A bonus of 0.15 fills the bar: 0.06 gives 0.4 and the text "+6.0%", while 0.30 stays at
        // a full bar but still reads "+30.0%", since the text is not clamped. NaN is caught first
        // because std::clamp would pass it through.
        const double fraction = std::isnan(bonus) ? 0.0 : std::clamp(bonus / 0.15, 0.0, 1.0);
        bars.push_back({static_cast<float>(fraction),
                        buffered(48, "%s: +%.1f%%", club_economy_text(row.label, lang).c_str(), bonus * 100.0),
                        row.colour});
    }
    return bars;
}

// --- expenses and the matchday ------------------------------------------------------------------------------

std::string operating_expense_line(const jov::OperatingExpenseProjection& p, Language lang) {
    return lab::format_text(pick(kClubEconomyText.expenses, lang).data(), p.tier_key, p.tier_multiplier, p.total_daily,
                            p.total_30_days);
}

std::vector<std::string> operating_expense_rows(const jov::OperatingExpenseProjection& p, Language lang) {
    std::vector<std::string> rows;
    for (const jov::OperatingExpenseLine& line : p.lines)
        rows.push_back(lab::format_text("%-22s  %6.1f€/g  (%5.0f€/ay · %2.0f%%)", is_turkish(lang) ? line.label_tr : line.label_en,
                                        line.daily_cost, line.cost_30_days, line.share * 100.0));
    return rows;
}

// Maps a result button to a score, home goals first. Any mode other than 0 and 1 counts as the 0-2
// loss, so a stray value still yields a score.
SimulatedScore simulated_result_score(int mode) {
    if (mode == 0) return {2, 1};
    if (mode == 1) return {1, 1};
    return {0, 2};
}

jov::MatchFinanceResult club_matchday(const ClubEconomyLab& lab, int mode) {
    const SimulatedScore score = simulated_result_score(mode);
    return jov::simulate_match_finances(club_matchday_input(lab.group, lab.staff, score.home, score.away));
}

std::string matchday_attendance_line(const jov::MatchFinanceResult& d, Language lang) {
    return lab::format_text(pick(kClubEconomyText.attendance, lang).data(), d.attendance, d.capacity,
                            d.occupancy * 100.0, d.gate_revenue, d.merch_revenue);
}

// A net of exactly 0 is shown in the accepted colour, like a gain.
lab::StatusLine matchday_net_line(const jov::MatchFinanceResult& d, Language lang) {
    return lab::StatusLine{lab::format_text(pick(kClubEconomyText.net, lang).data(), d.league_distribution,
                                            d.result_bonus, d.matchday_cost, d.net),
                           d.net >= 0 ? kAcceptedColour : kRejectedColour};
}

// Applies the attendance to the 3D crowd and returns the count that the message shows. Without a
// target it works on the stage as it is; with one it goes through try_stage_on_template, and if
// that fails it returns 0 with the held message and leaves the live view alone. frame_fill is used
// for the message alone: apply_club_economy_attendance_3d is not given it.
std::size_t sync_attendance_to_crowd(const FootballStage& stage, const RendererLink* renderer, double frame_fill,
                                     lab::LabStatus& status, Language lang, lab::LabStageTarget* target) {
    std::size_t n = 0;
    if (target == nullptr) {
        n = apply_club_economy_attendance_3d(stage, renderer);
    } else if (!lab::try_stage_on_template(*target, ProjectTemplate::FootballStadium, [&](Scene&) {
                   return n = apply_club_economy_attendance_3d(stage, renderer);
               })) {
        status = lab::LabStatus{false, lab::stamped(lab::StampPlace::End, pick(lab::kStageHeld, lang), lab::now_hms())};
        return 0;
    }
    stage.live_view = false;
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return buffered(144, pick(kClubEconomyText.crowd_synced, l).data(), frame_fill * 100.0, n,
                            lab::now_hms().c_str());
        },
        lang);
    return n;
}

// --- the web game -------------------------------------------------------------------------------------------

std::string club_economy_payload(const ClubEconomyGroup& g) {
    // The keys are the names sent to the game, so renaming one changes the message's format and
    // not just this function. Ints are widened to std::int64_t; texts and flags pass as they are.
    // The hired staff are not part of the payload.
    const lab::PayloadEntry entries[] = {
        {"divisionLevel", std::int64_t{g.division_level}},
        {"month", std::int64_t{g.month}},
        {"stadiumCapacity", std::int64_t{g.stadium_capacity}},
        {"ticketPrice", std::int64_t{g.ticket_price}},
        {"teamOverall", std::int64_t{g.team_overall}},
        {"opponentStrength", std::int64_t{g.opponent_strength}},
        {"liveMascotCount", std::int64_t{g.live_mascot_count}},
        {"activeDepartment", g.active_department},
        {"focusRoleId", g.focus_role_id},
        {"careerScreen", g.career_screen},
        {"hasStadium", g.has_stadium},
        {"hasTrainingGround", g.has_training_ground},
        {"hasClubMarket", g.has_club_market},
        {"hasClubRestaurant", g.has_club_restaurant},
        {"hasSponsorships", g.has_sponsorships},
        {"hasYouthCenter", g.has_youth_center},
    };
    return lab::build_payload(entries);
}

std::string career_screen_payload(const ClubEconomyGroup& g) {
    const lab::PayloadEntry entries[] = {
        {"careerScreen", g.career_screen},
        {"divisionLevel", std::int64_t{g.division_level}},
        {"activeDepartment", g.active_department},
        {"focusRoleId", g.focus_role_id},
    };
    return lab::build_payload(entries);
}

// revision comes by reference and is read after the send, so the message shows the value it has by
// then. The payload is handed over as a function, to be built when send_lab calls it.
bool push_club_economy(const ClubEconomyGroup& group, const lab::LabLiveLink& link, const std::uint32_t& revision,
                       int frame_net, lab::LabStatus& status, Language lang) {
    const lab::LabSendOutcome outcome =
        lab::send_lab(link, kClubEconomyCommand, nullptr, [&group] { return club_economy_payload(group); });
    const auto message = [&](Language l) {
        std::string words = outcome.saved
                                ? club_economy_text(kClubEconomyText.pushed, l) + std::to_string(group.division_level) +
                                      " · Net " + std::to_string(frame_net) + "€ · rev " + std::to_string(revision) +
                                      " · " + lab::now_hms() + ")"
                                : club_economy_text(kClubEconomyText.push_failed, l);
        // A command the live game's queue refused is no push either.
        if (!outcome.queued) words += pick(lab::kNotQueued, l);
        return words;
    };
    // Two results differ here: the status needs both the save and the queue, while the return
    // value tells of the save alone. A saved push whose command was refused returns true with a
    // failed status.
    status = lab::status_in_both(outcome.saved && outcome.queued, message, lang);
    return outcome.saved;
}

std::string open_club_career_screen(ClubEconomyGroup& group, const lab::LabLiveLink& link, std::string_view screen,
                                    lab::LabStatus& status, Language lang) {
    // The order matters: the group gets the screen first, because the route and the payload are
    // built from the group and the workspace push should already carry the choice. Navigation
    // comes after the command has been handed to the queue.
    group.career_screen = std::string(screen);
    if (link.push_workspace) link.push_workspace();  // a failed save shows in its own toast
    const std::string route = group.build_career_screen_route();
    lab::queue_lab_command(link, kCareerScreenCommand, career_screen_payload(group));
    if (link.navigate) link.navigate(route);
    status = lab::status_in_both(
        true,
        [&](Language l) -> std::string {
            return club_economy_text(kClubEconomyText.screen_opened, l) + route + " (" + lab::now_hms() + ")";
        },
        lang);
    return route;
}

// --- the page ---------------------------------------------------------------------------------------------

namespace {

/// Runs a rule that reports into a status on the studio's shared line, from the line as it stands.
template <class Rule>
void club_economy_on_studio_line(LabPageContext& ctx, Rule rule) {
    // Starts from a copy of the current line, so a rule that leaves the status alone, such as
    // firing from an empty role, reports the old line again instead of blanking it.
    lab::LabStatus status = ctx.studio_status;
    rule(status);
    ctx.report(status);
}

void staff_section(LabPageContext& ctx, const ClubEconomyLab& lab, ClubEconomyTabState& tab, lab::LabPage& page,
                   Language tr) {
    ClubEconomyGroup& g = lab.group;
    lab::PageItems& s = page.section(club_staff_header(lab.staff, tr), kStaffTitleColour);
    const auto departments = jov::all_staff_departments();
    for (std::size_t i = 0; i < departments.size(); ++i) {
        if (i % 3 != 0) s.same_line();
        const jov::StaffDepartmentDef& dept = departments[i];
        // The action keeps the id as its own std::string, because press_staff_department writes to
        // the group while it still reads the id.
        s.small_button(
            staff_department_button_label(dept, lab.staff.department_staff_count(dept.id), tr),
            [&g, id = std::string(dept.id)] { press_staff_department(g, id); },
            g.active_department == dept.id ? std::optional<LabColour>(kClubEconomyChosenColour) : std::nullopt);
    }

    const jov::StaffHierarchyForest forest = jov::build_builtin_staff_department_forest(g.active_department);
    s.dim(staff_forest_summary(forest, tr));
    lab::PageItems& chart = s.child("StaffOrgTreeChild", 138.0f);
    // The ## id is added after staff_org_row has cut its text, so a long label cannot cost a row
    // its identity. The forest is a local, so each action copies the role id rather than referring
    // to the node.
    for (const jov::StaffHierarchyNode& node : forest.nodes)
        chart.selectable(staff_org_row(node, lab.staff.assigned_count(node.role_id), tr) + "##" + node.role_id,
                         node.role_id == g.focus_role_id, [&g, id = node.role_id] { g.focus_role_id = id; });

    // The hire, fire and reset actions copy lab, a local of page(), but not the data: its group is
    // a reference, so a press works on the workspace's own group and on the role in focus at that
    // moment.
    s.small_button(
        club_economy_text(kClubEconomyText.hire, tr),
        [&ctx, lab, tr] {
            club_economy_on_studio_line(ctx, [&](lab::LabStatus& status) { hire_focus_role(lab, status, tr); });
        },
        kHireColour);
    s.same_line().small_button(club_economy_text(kClubEconomyText.fire, tr), [&ctx, lab, tr] {
        club_economy_on_studio_line(ctx, [&](lab::LabStatus& status) { fire_focus_role(lab, status, tr); });
    });
    s.same_line().small_button(club_economy_text(kClubEconomyText.reset, tr), [&ctx, lab, tr] {
        club_economy_on_studio_line(ctx, [&](lab::LabStatus& status) { reset_club_starter_staff(lab, status, tr); });
    });
    s.separator();

    s.coloured(staff_negotiation_header(g.focus_role_id, tr), kNegotiationColour);
    // The sliders write straight into the tab state, and the verdict below is worked out from the
    // same two values. Salary runs from 85 to 125 percent and signing from 0 to 150, so a signing
    // share of nothing can be tried while a salary of nothing cannot.
    s.width(120.0f).slider_int(club_economy_text(kClubEconomyText.salary, tr), tab.contract_salary_percent, 85, 125,
                               "%d");
    s.same_line().width(120.0f).slider_int(club_economy_text(kClubEconomyText.signing, tr),
                                           tab.contract_signing_percent, 0, 150, "%d");
    const lab::StatusLine verdict = staff_verdict_line(staff_negotiation(lab, tab), tr);
    s.coloured(verdict.text, verdict.colour);
    s.separator();
    for (const StaffEffectBar& bar : staff_effect_bars(lab.staff, tr))
        s.progress(bar.fraction, bar.overlay, bar.colour);
}

// One slider as data: label points to a member of the texts and field to the int in the economy
// group that it edits, so another int setting needs a label and a row in the table below, but no
// layout code.
struct SettingSlider {
    LabText ClubEconomyTexts::*label;
    int ClubEconomyGroup::*field;
    int lo, hi;
};
// Division 1 to 5 is the range in which staff_hire_terms gives a different level at each step; a
// wider range here would flatten out at level 5 or 1.
constexpr SettingSlider kSettingSliders[] = {
    {&ClubEconomyTexts::division, &ClubEconomyGroup::division_level, 1, 5},
    {&ClubEconomyTexts::month, &ClubEconomyGroup::month, 1, 12},
    {&ClubEconomyTexts::capacity, &ClubEconomyGroup::stadium_capacity, 600, 2000},
    {&ClubEconomyTexts::ticket, &ClubEconomyGroup::ticket_price, 1, 40},
    {&ClubEconomyTexts::team_ovr, &ClubEconomyGroup::team_overall, 45, 95},
    {&ClubEconomyTexts::mascots, &ClubEconomyGroup::live_mascot_count, 0, 4},
};
struct SettingBox {
    LabText ClubEconomyTexts::*label;
    bool ClubEconomyGroup::*field;
};
constexpr SettingBox kSettingBoxes[] = {
    {&ClubEconomyTexts::stadium, &ClubEconomyGroup::has_stadium},
    {&ClubEconomyTexts::training_ground, &ClubEconomyGroup::has_training_ground},
    {&ClubEconomyTexts::club_market, &ClubEconomyGroup::has_club_market},
    {&ClubEconomyTexts::restaurant, &ClubEconomyGroup::has_club_restaurant},
    {&ClubEconomyTexts::sponsorships, &ClubEconomyGroup::has_sponsorships},
    {&ClubEconomyTexts::youth_center, &ClubEconomyGroup::has_youth_center},
};

/// The economy section; returns this frame's matchday, whose net the push reports.
jov::MatchFinanceResult economy_section(LabPageContext& ctx, const ClubEconomyLab& lab, ClubEconomyTabState& tab,
                                        lab::LabPage& page, Language tr) {
    ClubEconomyGroup& g = lab.group;
    lab::PageItems& s = page.section(club_economy_text(kClubEconomyText.expenses_title, tr), kExpensesTitleColour);
    for (std::size_t i = 0; i < std::size(kSettingSliders); ++i) {
        if (i % 2 != 0) s.same_line();
        const SettingSlider& slider = kSettingSliders[i];
        s.width(115.0f).slider_int(club_economy_text(kClubEconomyText.*slider.label, tr), g.*slider.field, slider.lo,
                                   slider.hi, "%d");
    }
    for (std::size_t i = 0; i < std::size(kSettingBoxes); ++i) {
        if (i % 3 != 0) s.same_line();
        s.check(club_economy_text(kClubEconomyText.*kSettingBoxes[i].label, tr), g.*kSettingBoxes[i].field);
    }

    // The projection takes the settings and the staff together, so a hire in the section above can
    // move these figures too.
    const jov::OperatingExpenseProjection projection = jov::project_operating_expenses(club_expense_input(g, lab.staff));
    s.coloured(operating_expense_line(projection, tr), kExpenseLineColour);
    lab::PageItems& breakdown = s.child("OpexBreakdownChild", 92.0f);
    for (const std::string& row : operating_expense_rows(projection, tr)) breakdown.line(row);
    s.separator();

    // The mode is both the index into kResults and the value stored in the tab, so the bound of 3
    // has to equal the size of that array.
    for (int mode = 0; mode < 3; ++mode) {
        if (mode > 0) s.same_line();
        s.small_button(
            club_economy_text(kClubEconomyText.*kResults[mode], tr), [&tab, mode] { tab.sim_result_mode = mode; },
            tab.sim_result_mode == mode ? std::optional<LabColour>(kClubEconomyChosenColour) : std::nullopt);
    }
    // One result serves the attendance line, the net line, the crowd button and the push, so they
    // cannot disagree within a page.
    const jov::MatchFinanceResult day = club_matchday(lab, tab.sim_result_mode);
    s.line(matchday_attendance_line(day, tr));
    const lab::StatusLine net = matchday_net_line(day, tr);
    s.coloured(net.text, net.colour);
    // The fill is copied out of day, a local result. A press without a football stage does nothing
    // and leaves the status line alone.
    s.small_button(club_economy_text(kClubEconomyText.crowd, tr), [&ctx, fill = day.occupancy, tr] {
        if (!ctx.football) return;
        club_economy_on_studio_line(ctx, [&](lab::LabStatus& status) {
            sync_attendance_to_crowd(*ctx.football, ctx.renderer, fill, status, tr, &ctx.stage);
        });
    });
    return day;
}

}  // namespace

void labs::ClubEconomyModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const ClubEconomyLab lab{shared_club_management(ctx.shared), ctx.workspace.club_economy};
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured, kStaffTitleColour};
    staff_section(ctx, lab, tab, page, tr);
    const jov::MatchFinanceResult day = economy_section(ctx, lab, tab, page, tr);
    // net is copied when the button is built, so the message quotes the figure that stood on the
    // page, while the payload is made from the group as it is at the press.
    page.action(
        club_economy_text(kClubEconomyText.push, tr),
        [&ctx, lab, net = day.net, tr] {
            club_economy_on_studio_line(ctx, [&](lab::LabStatus& status) {
                push_club_economy(lab.group, ctx.link, ctx.workspace_revision, net, status, tr);
            });
        },
        kClubEconomyPushColour);
    // key is a view of a string literal, so copying the view into the action is enough. Another
    // screen needs just a row in kCareerScreens.
    for (const CareerScreen& screen : kCareerScreens)
        page.action(club_economy_text(screen.label, tr), [&ctx, lab, key = screen.key, tr] {
            club_economy_on_studio_line(
                ctx, [&](lab::LabStatus& status) { open_club_career_screen(lab.group, ctx.link, key, status, tr); });
        });
}

}  // namespace quor::editor
