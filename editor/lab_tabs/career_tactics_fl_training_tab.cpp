/*
 * Edits a career tactics director through on-screen controls and hands its settings to the
 * workspace group, the live link and the scene. The director is the working copy and the group
 * record is what gets sent, so the preset, negotiation and substitution handlers copy director to
 * record after acting, and send and open pass that copy to the kit as a step. Staging, the audit
 * and the summary lines read the director directly. The handlers leave their outcome in the tab's
 * status, which the page shows when it is next built.
 */
#include "editor/lab_tabs/career_tactics_fl_training_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/career_tactics_fl_training_route.h"

namespace quor::editor {
namespace {

using CareerTacticsFlTrainingDirector = jov::CareerTacticsFlTrainingDirector;
using CareerTacticsFlTrainingRecord = jov::CareerTacticsFlTrainingGroupRecord;

// A reference to the one field table, not a copy. The controls, the payload and the route all use
// it, so a changed row affects all three.
constexpr const auto& kCareerTacticsFlTrainingFields = jov::kCareerTacticsConfigFields;
/// The page is in one language: the rows' Turkish labels.
constexpr Language kLanguage = Language::Turkish;
// Used both as the command that is sent and inside the status message, so the two can't drift
// apart.
constexpr std::string_view kCareerTacticsFlTrainingCommand = "apply_career_tactics_fl_training";

// A hex escape takes in every hex digit that follows it, so the space after each escaped group
// matters: a digit or a letter from a to f placed directly behind one would become part of the
// escape.
constexpr struct {
    std::string_view header = "Wave 112 \xC2\xB7 67. Alt Sekme \xE2\x98\x85 \xE2\x80\x94 Transfer Pazarligi, Modern Taktik "
                              "Dizilisi, FL Oturum Dogrulama & Sozlesmeler";
    std::string_view sources = "transfers (1,673L) + modernTacticsOverlay (1,497L) + trainingSession (1,231L) + "
                               "contracts (1,210L) = 5,611L";
    std::string_view section1 = "1. Transfer Pazarligi (4 Tur) & Modern Taktik Dizilisi";
    std::string_view section2 = "2. FL Egitim Oturumu (SHA-256) & Sozlesme/Kiralama";
    std::string_view round = "Pazarlik Turu +1";
    std::string_view sub = "Oyuncu Degisikligi +1";
    std::string_view audit = "QUORCTFT1 Denetimi Kos";
} kCareerTacticsFlTrainingText;

constexpr lab::LabColour kCareerTacticsFlTrainingHeaderColour{0.45f, 0.94f, 0.92f, 1.0f};
constexpr lab::LabColour kCareerTacticsFlTrainingSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kCareerTacticsFlTrainingSection2Colour{0.95f, 0.80f, 0.45f, 1.0f};

}  // namespace

// Overwrites the record's config with the director's. Control edits live only in the director
// until this runs, and anything built from the record before then uses the older values.
void copy_career_tactics(const CareerTacticsLab& lab) { lab::copy_config(lab.director, lab.record); }

// Builds from the record, not the director, so the copy has to come first. The shown fields are
// passed as a second table beside the config fields.
std::string career_tactics_payload(const CareerTacticsFlTrainingRecord& record) {
    return lab::rows_payload(kCareerTacticsFlTrainingFields, jov::kCareerTacticsShownFields, record);
}

// Asks the director for fresh summaries on each call, so the lines follow control edits that have
// not reached the group yet. The bool fields are turned into words here, and "%%%d" puts the
// percent sign before the number, so 40 reads "%40".
std::array<std::string, 3> career_tactics_summary_lines(const CareerTacticsFlTrainingDirector& d) {
    const jov::CtftTransferSummary t = d.active_transfer_summary();
    const jov::TacticsOverlaySummary o = d.active_tactics_summary();
    const jov::FootballLifeTrainingSessionSummary f = d.active_training_session_summary();
    const jov::ContractsLoanSummary c = d.active_contracts_summary();
    return {
        lab::format_text("Transfer: %s | Tur %d | Pesin %%%d | KarsiTeklif=%s | Sigorta=%s", t.active_route.c_str(),
                         t.negotiation_round, t.upfront_percent, t.counter_offer_allowed ? "ACIK" : "KAPALI",
                         t.insurance_active ? "AKTIF" : "RISKLI"),
        lab::format_text("Taktik: %s | FormaYazi=%s | Subs=%d (%s) | V1Goc=%s", o.formation.c_str(),
                         o.shirt_text_hex.c_str(), o.planned_subs_total, o.exceeds_sub_limit ? "LIMIT ASILDI" : "UYGUN",
                         o.legacy_v1_migration_triggered ? "EVET" : "HAYIR"),
        lab::format_text("FL Oturum: %s (poll=%dms, rota=%s) | Sozlesme: %s/%s | Opsiyon=%s", f.verification_state.c_str(),
                         f.bounded_poll_after_ms, f.route_compatible ? "OK" : "UYUMSUZ", c.clause_type.c_str(),
                         c.clause_status.c_str(), c.can_exercise_purchase_option ? "ACIK" : "KILITLI"),
    };
}

// Looks up the preset id alone and does not compare the settings, so the marked preset says which
// id the config carries, not that its values are unchanged.
std::optional<std::size_t> career_tactics_current_preset(const CareerTacticsFlTrainingDirector& d) {
    return lab::preset_index(CareerTacticsFlTrainingDirector::available_presets(), d.config.preset_id);
}

void press_career_tactics_preset(const CareerTacticsLab& lab, CareerTacticsTabState& tab, std::size_t row) {
    const auto& ids = CareerTacticsFlTrainingDirector::available_presets();
    // A row at or past the end returns before anything is touched: with n presets the valid rows
    // are 0 to n-1, and the config, the group and the status all stay as they were.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    copy_career_tactics(lab);
    lab::set_table_preset_status(tab.status, ids[row]);
}

// The director decides whether the round may advance. The copy and the status follow in both
// cases, so a refusal also brings earlier control edits into the group. The round shown is read
// after the call and is therefore the one now in force.
bool advance_career_negotiation(const CareerTacticsLab& lab, CareerTacticsTabState& tab) {
    const bool ok = lab.director.advance_negotiation_round();
    copy_career_tactics(lab);
    lab::set_table_status(tab.status, ok ? "\xE2\x9C\x93 Pazarlik turu ilerledi" : "! Karsi teklif kapali (Tur 4 / Serbest Kalma)",
           " tur=" + std::to_string(lab.director.config.negotiation_round));
    return ok;
}

// Follows the same pattern as the negotiation step: act, copy whatever the outcome, then report
// the total as it stands after the call. Callers can tell a refusal by the false result as well as
// by the status text.
bool record_career_substitution(const CareerTacticsLab& lab, CareerTacticsTabState& tab) {
    const bool ok = lab.director.record_match_substitution();
    copy_career_tactics(lab);
    lab::set_table_status(tab.status, ok ? "\xE2\x9C\x93 Degisiklik kaydedildi" : "! 3-degisiklik limiti asildi",
           " toplam=" + std::to_string(lab.director.config.subs_used));
    return ok;
}

// The plan comes from the director's current settings, so control edits count even when they have
// not been copied. The group is left alone. The returned number is what apply_staging_plan reports
// as placed.
std::size_t stage_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, CareerTacticsFlTrainingDirector::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab,
                                        const lab::LabLiveLink& link) {
    // The copy is passed as a separate step ahead of the payload because the payload reads the
    // record. Both capture by reference, which is sound only while they run inside this call.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kCareerTacticsFlTrainingCommand, [&] { copy_career_tactics(lab); },
        [&] { return career_tactics_payload(lab.record); });
    lab::set_table_send_status(tab.status,
                               " DUDUDER_IZIVOVEZO_V1.careerTacticsFlTraining + " +
                                   std::string(kCareerTacticsFlTrainingCommand) + " gonderildi",
                               sent);
    return sent;
}

// Returns the route as well as showing it. The route is built from the record's config and not the
// director's, so it depends on the copy step passed before it, in the same way as the payload.
std::string open_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { copy_career_tactics(lab); },
        [&] {
            return jov::build_career_tactics_fl_training_route(
                jov::group_form(kCareerTacticsFlTrainingFields, lab.record.config));
        });
    lab::set_table_route_status(tab.status, route);
    return route;
}

// Runs on the director and does not copy into the group. The status line gives the verdict, the
// audited line total, the verification state and whether the purchase option can be used; the
// return value carries the verdict alone.
bool audit_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab) {
    const jov::CareerTacticsFlTrainingAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORCTFT1 GECTI" : "! QUORCTFT1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 verify=" +
               audit.training_session.verification_state + " \xC2\xB7 loanOpt=" +
               (audit.contracts.can_exercise_purchase_option ? "OK" : "LOCKED"));
    return audit.all_checks_passed;
}

lab::LabPage career_tactics_page(const CareerTacticsLab& lab, CareerTacticsTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target) {
    CareerTacticsFlTrainingDirector& d = lab.director;
    // A reference to the live config. The controls below bind to it, so a copy here would take the
    // edits and lose them when the function returns.
    jov::CareerTacticsFlTrainingConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kCareerTacticsFlTrainingText.header, kCareerTacticsFlTrainingHeaderColour,
                        kCareerTacticsFlTrainingText.sources, tab.status,
                        CareerTacticsFlTrainingDirector::available_presets(), career_tactics_current_preset(d),
                        [lab, &tab](std::size_t row) { press_career_tactics_preset(lab, tab, row); });

    // The controls write the director only; the buttons and actions copy into the group.
    lab::PageItems& transfer =
        page.section(std::string(kCareerTacticsFlTrainingText.section1), kCareerTacticsFlTrainingSection1Colour);
    // The keys pick rows from the field table by name and must match the names there. They are
    // also drawn from the table used for the payload, so a renamed key has to change in both
    // places.
    transfer.controls(
        kCareerTacticsFlTrainingFields, c, kLanguage,
        {"negotiationRound", "sellOnPct", "releaseClauseTriggered", "formation", "isPreGame", "subsUsed"});
    // The closures copy lab, whose members refer to the director and the record, but hold tab by
    // reference, so the tab state must outlive the page. The bool result is not needed here
    // because the handler has already written the status.
    transfer.button(std::string(kCareerTacticsFlTrainingText.round),
                    [lab, &tab] { advance_career_negotiation(lab, tab); });
    transfer.same_line().button(std::string(kCareerTacticsFlTrainingText.sub),
                                [lab, &tab] { record_career_substitution(lab, tab); });
    lab::PageItems& session =
        page.section(std::string(kCareerTacticsFlTrainingText.section2), kCareerTacticsFlTrainingSection2Colour);
    session.controls(kCareerTacticsFlTrainingFields, c, kLanguage,
                     {"sessionPurpose", "sessionFocus", "sessionPollAfterMs"});
    session.separator();
    session.controls(kCareerTacticsFlTrainingFields, c, kLanguage, {"loanDaysElapsed", "loanActiveInjury"});
    // Shown only with the injury ticked; the days keep their value while hidden.
    if (c.loan_active_injury) session.controls(kCareerTacticsFlTrainingFields, c, kLanguage, {"injuryDays"});
    session.controls(kCareerTacticsFlTrainingFields, c, kLanguage, {"bindingPrecontract"});

    for (const std::string& line : career_tactics_summary_lines(d)) page.results.line(line);
    // The init-capture is deliberate: target is a reference to const, and a plain copy capture
    // would keep the const even in a mutable lambda. Writing target = target deduces a non-const
    // copy, which the stage call can then modify. The copy also frees the closure from the
    // caller's object.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_career_tactics(lab, tab, scene); });
    });
    // The link is captured by copy, so the button doesn't depend on the parameter after this
    // function has returned.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_career_tactics(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_career_tactics(lab, tab, link); });
    page.action(std::string(kCareerTacticsFlTrainingText.audit), [lab, &tab] { audit_career_tactics(lab, tab); });
    return page;
}

// Assigns a whole new page, so anything already put into page is replaced. The director and the
// tab state are not created here, which lets settings and status carry over from one build to the
// next.
void labs::CareerTacticsFlTrainingModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CareerTacticsLab lab{director, ctx.workspace.career_tactics_fl_training};
    page = career_tactics_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
