/*
 * Shows a storage and online session director as a two-section column page and keeps a workspace
 * group in step with it. The group has two halves, the settings and the results computed from
 * them, and one copy step refreshes both. Presets run that step themselves, and the controls and
 * the kit's column steps are handed it. The payload reads both halves and the route reads the
 * settings, so each is current only after a copy; staging and the text lines read the director.
 * Callbacks keep references to the director, the group and the tab state, which must outlive the
 * page.
 */
#include "editor/lab_tabs/football_life_online_session_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/football_life_online_session_route.h"

namespace quor::editor {
namespace {

using jov::ZuzadereViviStorageOnlineSessionDirector;
using FootballLifeOnlineSessionConfig = jov::ZuzadereViviStorageOnlineSessionConfig;
using lab::LabText;
using lab::pick;

constexpr std::string_view kFootballLifeOnlineSessionCommand = "apply_football_life_online_session";

using FootballLifeOnlineSessionResults = jov::ZuzadereViviOnlineSessionResults;
constexpr const auto& kFootballLifeOnlineSessionFields = jov::kZuzadereViviOnlineSessionConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void football_life_online_session_copy_group(const FootballLifeSessionLab& lab) {
    // Both halves are refreshed together because the payload sends them side by side; copying one
    // alone would pair new settings with results of an earlier config.
    lab::copy_config(lab.director, lab.record);
    // Allowed through a const lab because results is a reference member: the const covers the
    // struct, not the object it refers to.
    lab.results = lab.director.shown();
}

constexpr struct {
    // Each text is an English and Turkish pair, and pick chooses one by language when the page is
    // built.
    LabText header{"WAVE 105 (HISTORIC SUB-TAB 60) \xE2\x80\x94 FL Canonical Storage v6->v7, REST/Authority API, "
                   "Revision CAS & Online Career Native Session",
                   "WAVE 105 (TARİHİ 60. ALT SEKME) \xE2\x80\x94 FL Kanonik Depolama v6->v7, REST/Otorite API, "
                   "Revizyon CAS & Online Kariyer Native Oturum"};
    // Ends in a space because the preset id is appended to it.
    LabText applied{"Applied Wave 105 preset: ", "Wave 105 profili uygulandı: "};
    LabText stage{"Stage 3D FL Vault, Authority, CAS & Online Barrier",
                  "3B FL Depo, Otorite, CAS & Online Bariyer Sahnesi Kur"};
    LabText section1{"1) FL v6->v7 Storage, REST/Authority API & Revision CAS",
                     "1) FL v6->v7 Depolama, REST/Otorite API & Revizyon CAS"};
    // The 45s/75s here is heading text alone; changing it alters no limit in the director.
    LabText section2{"2) Online Career Dual-Engine Barrier & Heartbeat Grace (45s/75s)",
                     "2) Online Kariyer Çift-Motor Bariyeri & Nabız Toleransı (45s/75s)"};
    LabText open{"Open Wave 105 FL/Online Route", "Wave 105 FL/Online Rotasını Aç"};
} kFootballLifeOnlineSessionText;

constexpr lab::LabColour kFootballLifeOnlineSessionHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kFootballLifeOnlineSessionSliderWidth = 165.0f;

// The staged texts end in an open bracket that staged_suffix closes, so a count of 12 between them
// reads "(12 objs)". The steps keep a pointer to this object, which works because it lasts as long
// as the program.
constexpr lab::ColumnReports kFootballLifeOnlineSessionReports{
    .staged = {"Staged 3D FL v7 vault, EUR pillar, SHA-256 authority gate, CAS tower & dual-engine barrier (",
               "3B sahaya FL v7 kasa, EUR sütunu, SHA-256 otorite kapısı, CAS kulesi & çift-motor bariyeri kuruldu ("},
    .synced = {"Synced Wave 105 (Historic Sub-Tab 60) to live QuorJOV",
               "Wave 105 (Tarihi 60. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened route: ", "Rota açıldı: "},
    .staged_suffix = " objs)",
};

}  // namespace

lab::ColumnLabSteps fl_session_steps(const FootballLifeSessionLab& lab) {
    lab::ColumnLabSteps s;
    // Each lambda holds a copy of lab, which is a set of references, so a step run later sees the
    // director and group as they are then.
    s.copy = [lab] { football_life_online_session_copy_group(lab); };
    // Stages from the director, so this step does not depend on the copy having run.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the group, so the copy step has to run first or the command carries the values of the
    // previous copy. The route step below depends on it in the same way.
    s.payload = [lab] { return fl_session_payload(lab.record, lab.results); };
    s.route = [lab] {
        return jov::build_football_life_online_session_route(
            jov::group_form(kFootballLifeOnlineSessionFields, lab.record));
    };
    s.command = kFootballLifeOnlineSessionCommand;
    s.reports = &kFootballLifeOnlineSessionReports;
    return s;
}

std::string fl_session_payload(const FootballLifeOnlineSessionConfig& record,
                               const FootballLifeOnlineSessionResults& results) {
    // Settings and results each come with their own row table; a value added to either struct
    // needs a row in the matching table to be sent.
    return lab::rows_payload(kFootballLifeOnlineSessionFields, record, jov::kZuzadereViviOnlineSessionResultFields,
                             results);
}

std::string fl_session_summary(const ZuzadereViviStorageOnlineSessionDirector& d) {
    // Held in locals so that the strings behind the c_str() calls live until the text is
    // formatted.
    const jov::StorageSummary storage = d.active_storage_summary();
    const jov::ApiAuthoritySummary api = d.active_api_authority_summary();
    const jov::RepositorySummary repo = d.active_repository_summary();
    const jov::OnlineSessionSummary online = d.active_online_session_summary();
    // The balance is cast to long long to match %lld exactly, since the type behind a 64-bit
    // integer differs between platforms and a variadic call does not convert it.
    return lab::format_text(
        "Store:%s(%s/%s EUR:%lld) \xC2\xB7 API:%s(%s %s) \xC2\xB7 Repo:%s(rev %d) \xC2\xB7 Online:%s/%s(%s RTT:%dms)",
        storage.migration_source.c_str(), storage.position.c_str(), storage.home_tier.c_str(),
        static_cast<long long>(storage.canonical_eur_balance), api.session_purpose.c_str(),
        api.verification_status.c_str(), api.browser_authority_bound ? "AUTH" : "NOAUTH", repo.status.c_str(),
        repo.profile_revision, online.mode.c_str(), online.phase.c_str(),
        online.dual_engine_barrier_open ? "BARRIER_OPEN" : "WAIT", online.peer_rtt_ms);
}

std::string fl_session_storage_line(const ZuzadereViviStorageOnlineSessionDirector& d) {
    const jov::StorageSummary storage = d.active_storage_summary();
    // Refers into the local storage summary, so that local must stay alive while the line is
    // formatted.
    const jov::InitialStats& st = storage.initial_stats;
    return lab::format_text("Stats(%s): D%d F%d P%d Pa%d S%d \xC2\xB7 Env:%s SupRec:%s", storage.position.c_str(),
                            st.dribbling, st.finishing, st.passing, st.pace, st.stamina,
                            d.active_api_authority_summary().verification_envelope_valid ? "OK" : "BAD",
                            d.active_repository_summary().supersede_recoverable ? "YES" : "NO");
}

std::string fl_session_online_line(const ZuzadereViviStorageOnlineSessionDirector& d) {
    const jov::OnlineSessionSummary online = d.active_online_session_summary();
    // An empty end reason is shown as "none", so the End field is not left blank while the session
    // has no reason to report.
    return lab::format_text("Route:%s \xC2\xB7 NextHB:%dms \xC2\xB7 Grace:%s \xC2\xB7 End:%s",
                            online.live_route_valid ? "VALID" : "BLOCKED", online.next_heartbeat_delay_ms,
                            online.within_heartbeat_grace ? "SAFE" : "EXPIRED",
                            online.end_reason.empty() ? "none" : online.end_reason.c_str());
}

void press_fl_session_preset(const FootballLifeSessionLab& lab, FootballLifeSessionTabState& tab, std::size_t row, Language lang) {
    const auto& ids = ZuzadereViviStorageOnlineSessionDirector::kPresetIds;
    // Rows count from 0, so a row equal to the number of presets is already out of range and
    // leaves the director, group and status untouched.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // Follows apply_preset, since the copy takes whatever config and results the director has at
    // that moment.
    football_life_online_session_copy_group(lab);
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kFootballLifeOnlineSessionText.applied,
                            std::string(ids[row]), lang);
}

// The parameter tr is the language chosen for the page, English or Turkish, not a flag that means
// Turkish.
lab::LabPage fl_session_page(const FootballLifeSessionLab& lab, FootballLifeSessionTabState& tab,
                             const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language tr) {
    ZuzadereViviStorageOnlineSessionDirector& d = lab.director;
    const lab::ColumnLabSteps steps = fl_session_steps(lab);
    // One copy step is shared by the controls below, so an edit can reach the group without a
    // separate button press.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    // The summary is formatted here, as the page is built; a later change to the director shows
    // once the page is built again.
    lab::column_page(
        page,
        {std::string(pick(kFootballLifeOnlineSessionText.header, tr)), kFootballLifeOnlineSessionHeaderColour,
         fl_session_summary(d), std::string(pick(kFootballLifeOnlineSessionText.stage, tr)),
         std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kFootballLifeOnlineSessionText.open, tr))},
        steps, tab.status, target, link, tr);
    // Labels are added in the order of kPresetIds, so the row handed to the pick callback indexes
    // the same id in press_fl_session_preset.
    for (const std::string_view id : ZuzadereViviStorageOnlineSessionDirector::kPresetIds)
        page.presets.labels.emplace_back(id);
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_fl_session_preset(lab, tab, row, tr); };

    lab::PageItems& storage =
        page.section(std::string(pick(kFootballLifeOnlineSessionText.section1, tr)), lab::kFirstHeadingColour);
    // One row is added per call, so that the width can be set before each of the two sliders.
    for (const std::string_view name : {"profileRevision", "physicsTickBudget"})
        storage.width(kFootballLifeOnlineSessionSliderWidth)
            .controls(kFootballLifeOnlineSessionFields, d.config, tr, {name}, copy);
    // The two flags take separate calls because same_line has to come between them to put the
    // second box beside the first.
    storage.controls(kFootballLifeOnlineSessionFields, d.config, tr, {"supersedeActiveSession"}, copy);
    storage.same_line().controls(kFootballLifeOnlineSessionFields, d.config, tr, {"corruptV7FailClosed"}, copy);
    storage.dim(fl_session_storage_line(d));
    lab::PageItems& online =
        page.section(std::string(pick(kFootballLifeOnlineSessionText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"heartbeatSilenceMs", "peerRttMs"})
        online.width(kFootballLifeOnlineSessionSliderWidth)
            .controls(kFootballLifeOnlineSessionFields, d.config, tr, {name}, copy);
    online.controls(kFootballLifeOnlineSessionFields, d.config, tr, {"opponentPrepared"}, copy);
    online.same_line().controls(kFootballLifeOnlineSessionFields, d.config, tr, {"liveRouteForbidden"}, copy);
    online.dim(fl_session_online_line(d));
    return page;
}

void labs::FootballLifeOnlineSessionModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Binds the group's config and shown parts as record and results, so the copy step writes
    // straight into the workspace.
    const FootballLifeSessionLab lab{director, ctx.workspace.zuzadere_vivi_online_session.config,
                                     ctx.workspace.zuzadere_vivi_online_session.shown};
    page = fl_session_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
