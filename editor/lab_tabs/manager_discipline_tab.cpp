/*
 * Runs a lab page on which match evidence is fed to a manager decision, and lineup, cards and a
 * pause are tried on the same director. The page builder reads the director and the tab state
 * afresh and hangs callbacks on its controls; those callbacks lead to the free functions here. The
 * scenario, evaluate, lock, substitution, card and reset actions change the director first, copy
 * it into the record next and set the tab's status last. The payload and the route are built from
 * the record, while staging reads the director, so a change to the director has to be copied
 * before it is sent.
 */
#include "editor/lab_tabs/manager_discipline_tab.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/manager_discipline_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/manager_discipline_record.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/manager_discipline_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

// A reference to the one field table, not a copy. Payload rows and the route form are both built
// from it, so the two cover the same fields.
constexpr const auto& kManagerDisciplineFields = jov::kManagerDisciplineRecordFields;

// Row order is button order: the page adds one label per row, and the pressed row indexes this
// table again. The id goes to the preset lookup, so it has to match an id known there; the labels
// are free to change.
constexpr ManagerScenario kScenarios[] = {
    {"chase", {"0-2 Chase Game", "0-2 Gol Ara"}},
    {"protect", {"1-0 82' Protect", "1-0 82' Skoru Koru"}},
    {"threat", {"High Threat", "Yüksek Tehdit"}},
    {"fatigue", {"Exhausted (Sub)", "Yorgun Kadro (Değ.)"}},
    {"formation", {"Formation Review", "Diziliş Uyumsuz"}},
};

/// The evidence sliders: label, field, range.
struct EvidenceSlider {
    LabText label;
    // A pointer to member, so one loop can draw the sliders and write straight into the tab's
    // evidence. It fits only fields of type double, which is why the integer goals have their own
    // inputs.
    double jov::ManagerEvidenceV3::*field;
    // Bounds of the slider in the field's own unit: 0 to 4 for the two xG rows, 0 to 1 for the
    // others.
    float lo, hi;
};
// Rows are drawn in this order. The page recognises the mean fatigue row by its field pointer, not
// by its position or label, so rows can be moved without losing that row's extra step.
constexpr EvidenceSlider kSliders[] = {
    {{"xG For", "xG For"}, &jov::ManagerEvidenceV3::xg_for, 0.0f, 4.0f},
    {{"xG Against", "xG Against"}, &jov::ManagerEvidenceV3::xg_against, 0.0f, 4.0f},
    {{"Unresolved Threat", "Çözülmemiş Tehdit"}, &jov::ManagerEvidenceV3::unresolved_threat, 0.0f, 1.0f},
    {{"Mean Fatigue", "Ortalama Yorgunluk"}, &jov::ManagerEvidenceV3::mean_fatigue, 0.0f, 1.0f},
    {{"Match Progress", "Maç İlerlemesi"}, &jov::ManagerEvidenceV3::match_progress, 0.0f, 1.0f},
    {{"Formation Fit", "Diziliş Uyumu"}, &jov::ManagerEvidenceV3::formation_fit, 0.0f, 1.0f},
};

constexpr std::string_view kManagerDisciplineCommand = "apply_manager_discipline";

constexpr struct {
    LabText header{"JOV 2027 Manager Brain V3, 3-Sub Lineup & Referee Discipline Lab (Live 3D Pitch)",
                   "JOV 2027 Menajer Beyni V3, 3-Değişiklik Kadro & Hakem Disiplin Lab (Canlı 3B Sahne)"};
    // A printf format: both languages need the same conversions in the same order, here four
    // integers, two strings and one double. A translation that reorders them would make the
    // arguments be read as the wrong types.
    LabText summary{"On Pitch: %d/11 · Subs: %d/3 · Cards: %dY / %dR · Clutch Clock: %s · Last Decision: %s (%.0f%%)",
                    "Aktif Sahada: %d/11 · Değişiklik: %d/3 · Kartlar: %d Sarı / %d Kırmızı · Saat: %s · Son Karar: %s "
                    "(%.0f%%)"};
    LabText evaluated{"Evaluated Manager V3 scenario -> ", "Menajer V3 senaryosu değerlendirildi → "};
    LabText stage{"Apply Cards/Fatigue to 3D", "3B Sahaya Yansıt"};
    LabText section1{"1) Manager Brain V3 Evidence & 7 Contributions", "1) Menajer Beyni V3 Kanıt Motoru & 7 Katkı Barı"};
    LabText goals_for{"Goals For", "Skor Biz"};
    LabText goals_against{"Against", "Rakip"};
    LabText evaluate{"Evaluate Manager Brain V3", "Menajer Kararı Üret"};
    LabText decision{"Manager Decision: ", "Menajer Kararı: "};
    LabText apply{"Apply to Tactics V3", "Taktik V3'e Uygula"};
    LabText applied{"Applied manager decision to Tactics V3 Schema-5", "Menajer kararı Taktik V3 Şema-5 planına işlendi"};
    LabText not_applied{"Decision does not directly mutate plan (hold/review)",
                        "Bu karar plan değişikliği gerektirmiyor (hold/review)"};
    // Takes seven doubles, in the order the page passes them: score, xG, territory, threat, plan
    // failure, fatigue, clock.
    LabText contributions{"Score %.2f · xG %.2f · Terr %.2f · Threat %.2f · PlanFail %.2f · Fatigue %.2f · Clock %.2f", ""};
    LabText review{"Review Class: %s · Max Coach Delta: +%.1f%%", "Kanıt Sınıfı: %s · Maks Koç Sapması: +%.1f%%"};
    LabText section2{"2) 3-Sub Matchday Lineup & Referee Discipline", "2) 3-Değişiklik Kadro & Hakem Disiplin Masası"};
    // Opens a bracket that lock_end closes; the page puts a starter's name between them. The
    // Turkish ending carries words as well as the bracket, hence two pieces rather than a fixed
    // suffix.
    LabText lock_label{"Zuzadere Vivi Owner Sub Lock (#9 ", "Zuzadere Vivi Sahip Kilidi (#9 "};
    LabText lock_end{")", " çıkamaz)"};
    LabText lock_on{"Owner substitution lock enabled: p10", "Sahip değişiklik kilidi aktif: p10"};
    LabText lock_off{"Owner substitution lock disabled", "Sahip değişiklik kilidi kaldırıldı"};
    LabText starter{"Starter", "Çıkan / Kart"};
    LabText bench{"Bench", "Yedek"};
    LabText substitute{"Make Substitution (Max 3)", "Oyuncu Değiştir (Maks 3)"};
    // Ends in an open bracket on purpose: the caller appends the count and closes it, so one used
    // substitution reads "Substitution completed (1/3)".
    LabText substituted{"Substitution completed (", "Değişiklik tamamlandı ("};
    LabText blocked{"Substitution blocked: ", "Değişiklik reddedildi: "};
    LabText yellow{"Yellow Card", "Sarı Kart"};
    LabText red{"Red Card", "Kırmızı Kart"};
    LabText reset{"Reset Match", "Maçı Sıfırla"};
    LabText reset_done{"Reset matchday lineup, subs & cards", "Kadro, değişiklikler ve kartlar sıfırlandı"};
    LabText release{"Release Quiet Pause", "Sessiz Duraklatmayı Bırak"};
    LabText released{"QuietPause lease released", "QuietPause kilidi serbest bırakıldı"};
    LabText acquire{"Acquire Quiet Pause", "Sessiz Duraklatma Kirala"};
    LabText acquired{"Acquired QuietPause lease #", "QuietPause kirası alındı #"};
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Live Match", "Canlı Maçta Aç"};
} kManagerDisciplineText;

constexpr lab::LabColour kManagerDisciplineSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};

/// A message with no version of its own in either language (a name, a key and its value).
void manager_discipline_report(ManagerBrainTabState& tab, bool ok, const std::string& message) {
    lab::set_status_same_in_both(tab.status, lab::StampPlace::Front, ok, message);
}

// The message is a callable that builds the text for a given language, so a status can be had in
// both. Callers pass lambdas that capture their locals by reference, so the callable must be run
// before this call returns and must not be stored.
void manager_discipline_report(ManagerBrainTabState& tab, bool ok, const lab::LabMessage& message, Language lang) {
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, ok, message, lang);
}

// The staged texts end in an open bracket, and staged_suffix supplies the words and bracket that
// close it. Change them together.
constexpr lab::ColumnReports kManagerDisciplineReports{
    .staged = {"Applied discipline & fatigue to 3D pitch (", "Kart ve yorgunluk durumu 3B sahaya işlendi ("},
    .synced = {"Synced Manager V3 & Discipline to live QuorJOV", "Menajer V3 & Disiplin canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened live match: ", "Canlı maç açıldı: "},
    .staged_suffix = " HomePlayer)",
};

std::string card_text(const jov::DisciplineToastPresentation& toast) {
    return toast.title + " · " + toast.player + " (" + toast.club_line + ")";
}

// Null when the selected row is past the end, which includes an empty lineup. The pointer leads
// into the director's own list, so don't hold it across a call that may change the starters.
const jov::MatchdayPlayerSlot* starter_at(const ManagerBrainLab& lab, const ManagerBrainTabState& tab) {
    return tab.starter < lab.director.starters.size() ? &lab.director.starters[tab.starter] : nullptr;
}

}  // namespace

// Bundles what the shared stage, sync and open routines need from this lab. The lambdas hold lab
// and tab by reference, so the result may be used only while both are alive; the page's callbacks
// build it anew at the press and use it within that one call. Payload and route read the record,
// so they show the director's latest state only once copy has run.
lab::ColumnLabSteps manager_brain_steps(const ManagerBrainLab& lab, const ManagerBrainTabState& tab) {
    lab::ColumnLabSteps s;
    s.copy = [&lab, &tab] { copy_manager_brain(lab, tab); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [&lab] { return manager_brain_payload(lab.record); };
    s.route = [&lab] { return jov::build_manager_route(jov::group_form(kManagerDisciplineFields, lab.record)); };
    s.command = kManagerDisciplineCommand;
    s.reports = &kManagerDisciplineReports;
    return s;
}

// The span views a static table, so it stays valid for the whole run, and its indices are the rows
// that press_manager_scenario takes.
std::span<const ManagerScenario> manager_brain_scenarios() { return kScenarios; }

// The cast drops the fraction instead of rounding. A confidence of 0.876 gives 87 here, while the
// summary line prints the same value through "%.0f" as 88.
int manager_confidence_percent(double confidence) { return static_cast<int>(confidence * 100.0); }

// Brings the record up to date with the director and the tab. The lab is const, yet its parts can
// be written because it holds references to them.
void copy_manager_brain(const ManagerBrainLab& lab, const ManagerBrainTabState& tab) {
    jov::capture_manager_discipline_record(lab.director, lab.record);
    // The policy lives in the tab, not in the director, so these two values are filled in
    // separately. They come after the capture so that the tab's values are the ones that stand.
    lab.record.evidence_quality = static_cast<float>(tab.policy.evidence_quality);
    lab.record.cooldown_ms = static_cast<int>(tab.policy.cooldown_ms);
}

std::string manager_brain_payload(const jov::ManagerDisciplineRecord& record) {
    return lab::rows_payload(kManagerDisciplineFields, record);
}

std::string manager_brain_summary(const jov::MatchManagerDisciplineDirector& d, Language lang) {
    char buf[512];
    const std::string clock = jov::format_fl_clutch_match_clock(450, 75);
    // The string temporaries give snprintf null-terminated text and live until the full call ends,
    // so their c_str() pointers hold for its duration. Output beyond the buffer is cut, not
    // overrun.
    std::snprintf(buf, sizeof buf, std::string(pick(kManagerDisciplineText.summary, lang)).c_str(),
                  d.active_on_pitch_count(), d.substitutions_used, d.yellows, d.reds, clock.c_str(),
                  std::string(jov::manager_action_v3_label(d.last_decision.action, is_turkish(lang))).c_str(),
                  d.last_decision.confidence * 100.0);
    return buf;
}

// An index past the end gives an empty string. Otherwise the row reads like "#7 Name [Y]", with no
// mark for a player without cards.
std::string manager_brain_starter_item(const jov::MatchManagerDisciplineDirector& d, std::size_t index) {
    if (index >= d.starters.size()) return {};
    const jov::MatchdayPlayerSlot& p = d.starters[index];
    // Sent off is tested first, so a player who has yellow cards and is also sent off shows only
    // [RED].
    const char* mark = p.sent_off ? " [RED]" : p.yellow_cards > 0 ? " [Y]" : "";
    return "#" + std::to_string(p.shirt_number) + " " + p.display_name + mark;
}

std::string manager_brain_bench_item(const jov::MatchManagerDisciplineDirector& d, std::size_t index) {
    if (index >= d.bench.size()) return {};
    const jov::MatchdayPlayerSlot& p = d.bench[index];
    // A player marked subbed_out is labelled and not left out, so row n of the drop-down stays
    // index n of the bench.
    return "#" + std::to_string(p.shirt_number) + " " + p.display_name + (p.subbed_out ? " [OUT]" : "");
}

// Keeps the peak tied to the mean, since the page has a slider for the mean only.
void set_manager_mean_fatigue(ManagerBrainTabState& tab, double mean) {
    tab.evidence.mean_fatigue = mean;
    // The peak sits 0.12 above the mean and stops at 1: a mean of 0.50 gives 0.62, and 0.95 gives
    // 1.0 rather than 1.07.
    tab.evidence.peak_fatigue = std::min(mean + 0.12, 1.0);
}

// Starts a scenario from a clean state and evaluates it at once. A row outside the table returns
// before anything is touched, the status included.
void press_manager_scenario(const ManagerBrainLab& lab, ManagerBrainTabState& tab, std::size_t row, Language lang) {
    if (row >= std::size(kScenarios)) return;
    tab.evidence = jov::manager_scenario_preset(kScenarios[row].id);
    // The preset has just replaced the whole evidence, its now_ms included. Clearing the memory
    // before the evaluation keeps what earlier runs left behind, on another timeline, out of this
    // decision.
    lab.director.memory = jov::ManagerMemoryV3{};
    const jov::ManagerDecisionV3 decision = lab.director.evaluate_manager(tab.evidence, tab.policy);
    copy_manager_brain(lab, tab);
    manager_discipline_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(kManagerDisciplineText.evaluated, l)) +
                   std::string(jov::manager_action_v3_label(decision.action, is_turkish(l))) + " (" +
                   std::to_string(manager_confidence_percent(decision.confidence)) + "%)";
        },
        lang);
}

// Evaluates the evidence as the sliders now stand. Unlike a scenario press it keeps the director's
// memory, so repeated presses form a sequence.
void evaluate_manager_brain(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang) {
    // Moves the evidence clock on by 30 seconds per press, so two presses are 60000 ms further on.
    // Without it, repeated evaluations would all carry the same time, while the policy passed
    // along holds a cooldown in milliseconds.
    tab.evidence.now_ms += 30000;
    const jov::ManagerDecisionV3 decision = lab.director.evaluate_manager(tab.evidence, tab.policy);
    copy_manager_brain(lab, tab);
    manager_discipline_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(kManagerDisciplineText.decision, l)) +
                   std::string(jov::manager_action_v3_label(decision.action, is_turkish(l))) + " · " + decision.reason;
        },
        lang);
}

bool apply_manager_to_tactics(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang) {
    // Works from the decision the director stored last, not from the current sliders; moved
    // sliders count only after another evaluation. A false result means the plan was left as it
    // was, and it is reported as a status that is not ok.
    const bool changed = jov::apply_manager_decision_to_tactics_v3(lab.director.last_decision, lab.tactics);
    copy_manager_brain(lab, tab);
    manager_discipline_report(
        tab, changed,
        [&](Language l) -> std::string {
            return std::string(pick(changed ? kManagerDisciplineText.applied : kManagerDisciplineText.not_applied, l));
        },
        lang);
    return changed;
}

void set_manager_owner_lock(const ManagerBrainLab& lab, ManagerBrainTabState& tab, bool on, Language lang) {
    // The lock is the player id itself, and an empty string means no lock. The page's check box
    // tests the same string for emptiness.
    lab.director.owner_locked_player_id = on ? std::string(jov::kOwnerLockedPlayerId) : std::string();
    copy_manager_brain(lab, tab);
    manager_discipline_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(on ? kManagerDisciplineText.lock_on : kManagerDisciplineText.lock_off, l));
        },
        lang);
}

// A row that no longer exists falls back to the first one. With an empty list the index 0 is still
// out of range, so callers go on checking the size before they index.
void clamp_manager_selection(const ManagerBrainLab& lab, ManagerBrainTabState& tab) {
    if (tab.starter >= lab.director.starters.size()) tab.starter = 0;
    if (tab.bench >= lab.director.bench.size()) tab.bench = 0;
}

bool substitute_manager_player(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang) {
    clamp_manager_selection(lab, tab);
    // Both ids are copied into strings before the director is called, so they stay intact even if
    // the substitution alters the lists they came from. An empty list gives an empty id, and the
    // director decides on it.
    const std::string out = tab.starter < lab.director.starters.size() ? lab.director.starters[tab.starter].player_id : "";
    const std::string in = tab.bench < lab.director.bench.size() ? lab.director.bench[tab.bench].player_id : "";
    // Filled by the director when it turns the substitution down; read only on that path.
    std::string refusal;
    const bool done = lab.director.perform_substitution(out, in, &refusal);
    copy_manager_brain(lab, tab);
    if (done)
        manager_discipline_report(
            tab, true,
            [&](Language l) -> std::string {
                // The count is read from the director after the substitution, so the text shows
                // the state that followed it.
                return std::string(pick(kManagerDisciplineText.substituted, l)) +
                       std::to_string(lab.director.substitutions_used) + "/3)";
            },
            lang);
    else
        manager_discipline_report(
            tab, false,
            [&](Language l) -> std::string { return std::string(pick(kManagerDisciplineText.blocked, l)) + refusal; },
            lang);
    return done;
}

// The report is one text for both languages, built from the toast the director returns, so the
// language parameter goes unused.
void card_manager_player(const ManagerBrainLab& lab, ManagerBrainTabState& tab, bool red, Language /*lang*/) {
    clamp_manager_selection(lab, tab);
    const jov::MatchdayPlayerSlot* p = starter_at(lab, tab);
    const jov::DisciplineToastPresentation toast =
        lab.director.issue_card(p != nullptr ? p->player_id : std::string(),
                                red ? jov::DisciplineCardKind::Red : jov::DisciplineCardKind::Yellow, red ? 74 : 68);
    copy_manager_brain(lab, tab);
    manager_discipline_report(tab, true, card_text(toast) + (red ? " \xE2\x86\x92 OYUN DI\xC5\x9EI" : ""));
}

// Resets the director and leaves the tab's evidence, policy and selected rows alone. Rows that no
// longer fit the new lists are corrected when the page is next built or the next substitution or
// card is pressed.
void reset_manager_match(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang) {
    lab.director.reset_match("Quor Athletic FC");
    copy_manager_brain(lab, tab);
    manager_discipline_report(
        tab, true, [&](Language l) -> std::string { return std::string(pick(kManagerDisciplineText.reset_done, l)); },
        lang);
}

void toggle_manager_quiet_pause(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang) {
    jov::QuietPauseLeaseStack& pause = lab.director.quiet_pause;
    // The page picks the button's text from this same flag, so the label and the effect of the
    // press agree.
    if (pause.paused) {
        pause.set_external_pause(false);
        manager_discipline_report(
            tab, true, [&](Language l) -> std::string { return std::string(pick(kManagerDisciplineText.released, l)); },
            lang);
    } else {
        const std::uint64_t token = pause.acquire("studio-manager-lab");
        manager_discipline_report(
            tab, true,
            [&](Language l) -> std::string {
                return std::string(pick(kManagerDisciplineText.acquired, l)) + std::to_string(token);
            },
            lang);
    }
}

// Builds the page from the current state. Callbacks copy the lab, which is a small set of
// references, but hold the tab by reference: the tab and the objects behind the lab must outlive
// the page, while the caller's lab variable need not.
lab::LabPage manager_brain_page(const ManagerBrainLab& lab, ManagerBrainTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target, Language tr) {
    jov::MatchManagerDisciplineDirector& d = lab.director;
    lab::LabPage page;
    page.header = {std::string(pick(kManagerDisciplineText.header, tr)), lab::LineStyle::Coloured,
                   lab::kColumnHeaderColour};
    page.summary.push_back({manager_brain_summary(d, tr), lab::LineStyle::Coloured, kManagerDisciplineSummaryColour});
    page.status = tab.status;
    for (const auto& sc : kScenarios) page.presets.labels.emplace_back(pick(sc.label, tr));
    // The row passed in is the position of the label, which equals the index in kScenarios because
    // the loop above adds them in table order.
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_manager_scenario(lab, tab, row, tr); };

    lab::PageItems& evidence =
        page.section(std::string(pick(kManagerDisciplineText.section1, tr)), lab::kFirstHeadingColour);
    evidence.width(90.0f).int_input(std::string(pick(kManagerDisciplineText.goals_for, tr)), tab.evidence.goals_for);
    evidence.same_line().width(90.0f).int_input(std::string(pick(kManagerDisciplineText.goals_against, tr)),
                                                tab.evidence.goals_against);
    for (const EvidenceSlider& slider : kSliders) {
        lab::PageAction after;
        // The slider has already written the new mean when this step runs, so it only has to bring
        // the peak into line. The other rows keep an empty action.
        if (slider.field == &jov::ManagerEvidenceV3::mean_fatigue)
            after = [&tab] { set_manager_mean_fatigue(tab, tab.evidence.mean_fatigue); };
        evidence.slider(std::string(pick(slider.label, tr)), tab.evidence.*slider.field, slider.lo, slider.hi, "%.2f",
                        std::move(after));
    }
    evidence.button(std::string(pick(kManagerDisciplineText.evaluate, tr)),
                    [lab, &tab, tr] { evaluate_manager_brain(lab, tab, tr); });
    evidence.same_line().button(std::string(pick(kManagerDisciplineText.apply, tr)),
                                [lab, &tab, tr] { apply_manager_to_tactics(lab, tab, tr); });
    evidence.separator();
    // Figures of the last evaluation, not of the sliders above: moving a slider leaves these lines
    // as they are until a button evaluates again.
    const jov::ManagerDecisionV3& last = d.last_decision;
    evidence.dim(lab::format_text(std::string(pick(kManagerDisciplineText.contributions, tr)).c_str(),
                                  last.score_contribution, last.xg_contribution, last.territory_contribution,
                                  last.threat_contribution, last.plan_fail_contribution, last.fatigue_contribution,
                                  last.clock_contribution));
    // max_coach_delta is a fraction, so 0.05 is shown as +5.0%.
    evidence.dim(lab::format_text(std::string(pick(kManagerDisciplineText.review, tr)).c_str(),
                                  std::string(jov::manager_action_v3_review_class(last.action)).c_str(),
                                  last.max_coach_delta * 100.0));

    lab::PageItems& squad =
        page.section(std::string(pick(kManagerDisciplineText.section2, tr)), lab::kSecondHeadingColour);
    // Index 9 is the tenth starter, so the list needs at least ten entries; with fewer, the label
    // is drawn with an empty name.
    const std::string striker = d.starters.size() > 9 ? d.starters[9].display_name : std::string();
    // The box shows the director's lock: the one the pull gives back and the match plays by.
    squad.check(std::string(pick(kManagerDisciplineText.lock_label, tr)) + striker +
                    std::string(pick(kManagerDisciplineText.lock_end, tr)),
                !d.owner_locked_player_id.empty(),
                [lab, &tab, tr](bool on) { set_manager_owner_lock(lab, tab, on, tr); });
    // Must come before the drop-downs, since a reset or a substitution may have changed the lists
    // since the rows were chosen.
    clamp_manager_selection(lab, tab);
    std::vector<std::string> starters, bench;
    // Every starter is added, in list order, so the row a drop-down hands back can be stored
    // directly as the index. The closed box shows the bare name, the opened list the number and
    // marks too.
    for (std::size_t i = 0; i < d.starters.size(); ++i) starters.push_back(manager_brain_starter_item(d, i));
    for (std::size_t i = 0; i < d.bench.size(); ++i) bench.push_back(manager_brain_bench_item(d, i));
    squad.width(170.0f).combo(std::string(pick(kManagerDisciplineText.starter, tr)),
                              tab.starter < d.starters.size() ? d.starters[tab.starter].display_name : "",
                              std::move(starters), tab.starter, [&tab](std::size_t row) { tab.starter = row; });
    squad.same_line().width(155.0f).combo(std::string(pick(kManagerDisciplineText.bench, tr)),
                                          tab.bench < d.bench.size() ? d.bench[tab.bench].display_name : "",
                                          std::move(bench), tab.bench, [&tab](std::size_t row) { tab.bench = row; });
    squad.small_button(std::string(pick(kManagerDisciplineText.substitute, tr)),
                       [lab, &tab, tr] { substitute_manager_player(lab, tab, tr); });
    squad.same_line().small_button(std::string(pick(kManagerDisciplineText.yellow, tr)),
                                   [lab, &tab, tr] { card_manager_player(lab, tab, false, tr); });
    squad.same_line().small_button(std::string(pick(kManagerDisciplineText.red, tr)),
                                   [lab, &tab, tr] { card_manager_player(lab, tab, true, tr); });
    squad.same_line().small_button(std::string(pick(kManagerDisciplineText.reset, tr)),
                                   [lab, &tab, tr] { reset_manager_match(lab, tab, tr); });
    squad.small_button(
        std::string(pick(d.quiet_pause.paused ? kManagerDisciplineText.release : kManagerDisciplineText.acquire, tr)),
        [lab, &tab, tr] { toggle_manager_quiet_pause(lab, tab, tr); });

    // The target arrives as a const reference. A plain copy capture would keep that const even in
    // a mutable lambda; the form "target = target" makes a non-const copy that the staging call
    // can modify.
    page.action(std::string(pick(kManagerDisciplineText.stage, tr)), [lab, &tab, target = target, tr]() mutable {
        lab::stage_column_lab(manager_brain_steps(lab, tab), tab.status, target, tr);
    });
    // The steps are built when the button is pressed, so they act on the state of that moment. The
    // link is copied because the caller's reference may be gone by then.
    page.action(std::string(pick(kManagerDisciplineText.sync, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(manager_brain_steps(lab, tab), tab.status, link, tr); });
    page.action(std::string(pick(kManagerDisciplineText.open, tr)),
                [lab, &tab, link, tr] { lab::open_column_lab(manager_brain_steps(lab, tab), tab.status, link, tr); });
    return page;
}

void labs::ManagerDisciplineModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The lab is a local, which is enough because the callbacks copy it. It joins the module's own
    // director to the workspace's record and to the plan director obtained from the shared
    // context, so a decision applied here changes that shared plan.
    const ManagerBrainLab lab{director, ctx.workspace.manager_discipline,
                              shared_tactical_plan_v3_director(ctx.shared)};
    page = manager_brain_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
