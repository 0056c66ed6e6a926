/*
 * Shows a storage and online session director as a two-section column page and mirrors it into a
 * flat workspace snapshot. An edit or a preset changes the director's config, then copy_fl_session
 * asks the director for its four summaries and writes them over the snapshot. The command payload
 * and the route are built from the snapshot, so they are as recent as the last copy, while staging
 * and the text lines ask the director directly. Sliders, flag boxes and payload keys are described
 * by tables of member pointers. The director, snapshot and tab state must outlive the page, whose
 * callbacks refer to them.
 */
#include "editor/lab_tabs/football_life_session_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/football_life_session_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/workspace_groups/mind_training_presentation_groups.h"

namespace quor::editor {
namespace {

using jov::ZuzadereViviStorageOnlineSessionDirector;
using Config = jov::ZuzadereViviStorageOnlineSessionConfig;
using Snapshot = jov::ZuzadereViviOnlineSessionWorkspaceSnapshot;
using lab::LabText;
using lab::pick;

constexpr std::string_view kCommand = "apply_football_life_online_session";

// Pairs each key of the command with the snapshot member it is read from. The 21 rows match the 21
// assignments in copy_fl_session; a new value needs both, since a row alone would send whatever
// the snapshot already held.
constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"migrationSource", &Snapshot::migration_source},
    {"position", &Snapshot::position},
    {"homeTier", &Snapshot::home_tier},
    {"canonicalEurBalance", &Snapshot::canonical_eur_balance},
    {"failClosedBlocked", &Snapshot::fail_closed_blocked},
    {"sessionPurpose", &Snapshot::session_purpose},
    {"reservedPhysicsTicks", &Snapshot::reserved_physics_ticks},
    {"browserAuthorityBound", &Snapshot::browser_authority_bound},
    {"verificationStatus", &Snapshot::verification_status},
    {"repoStatus", &Snapshot::repo_status},
    {"profileRevision", &Snapshot::profile_revision},
    {"supersedeActiveSession", &Snapshot::supersede_active_session},
    {"resolvedImportRace", &Snapshot::resolved_import_race},
    {"onlineMode", &Snapshot::online_mode},
    {"onlinePhase", &Snapshot::online_phase},
    {"onlineEndReason", &Snapshot::online_end_reason},
    {"dualEngineBarrierOpen", &Snapshot::dual_engine_barrier_open},
    {"liveRouteValid", &Snapshot::live_route_valid},
    {"heartbeatSilenceMs", &Snapshot::heartbeat_silence_ms},
    {"peerRttMs", &Snapshot::peer_rtt_ms},
};

// Each row gives the label pair, the config member, the lowest and highest slider value and the
// number format. The tick budget set here is not a payload key itself: the command carries
// reservedPhysicsTicks, taken from the API summary.
constexpr lab::LabSlider<Config> kStorageSliders[] = {
    {{"Profile Revision (CAS)", "Profil Revizyonu (CAS)"}, &Config::profile_revision, 1.0f, 64.0f, "%d"},
    {{"Physics Tick Budget", "Fizik Tick Bütçesi"}, &Config::physics_tick_budget, 60000.0f, 360000.0f, "%d"},
};
// The silence slider ends at 50000 ms, so it can pass the 45 s named in the section heading but
// not the 75 s.
constexpr lab::LabSlider<Config> kOnlineSliders[] = {
    {{"Heartbeat Silence (ms)", "Nabız Sessizliği (ms)"}, &Config::heartbeat_silence_ms, 0.0f, 50000.0f, "%d"},
    {{"Peer RTT (ms)", "Eş Gecikmesi RTT (ms)"}, &Config::peer_rtt_ms, 0.0f, 250.0f, "%d"},
};

/// A check box bound to a flag of the director, and whether it sits on the line of the one before.
struct FlagBox {
    LabText label;
    // A pointer to member, not an address, so the table can be constexpr and is applied to
    // whichever config flag_boxes is given.
    bool Config::*field;
    // False for the first box of each table; true there would join it to the slider drawn above
    // it.
    bool same_line;
};
constexpr FlagBox kStorageFlags[] = {
    {{"Supersede 409 Active Session", "409 Etkin Oturumu Devral (Supersede)"}, &Config::supersede_active_session, false},
    {{"Corrupt v7 (Fail-Closed)", "Bozuk v7 (Fail-Closed)"}, &Config::corrupt_v7_fail_closed, true},
};
constexpr FlagBox kOnlineFlags[] = {
    {{"Opponent C++ Engine Ready", "Rakip C++ Motoru Hazır"}, &Config::opponent_prepared, false},
    {{"Forbidden Flag (assertLiveRoute)", "Yasaklı Bayrak (assertLiveRoute)"}, &Config::live_route_forbidden, true},
};

// English and Turkish pairs, resolved by pick. The applied and opened texts end in a space because
// a value follows them.
constexpr struct {
    LabText header{"WAVE 105 (HISTORIC SUB-TAB 60) \xE2\x80\x94 FL Canonical Storage v6->v7, REST/Authority API, "
                   "Revision CAS & Online Career Native Session",
                   "WAVE 105 (TARİHİ 60. ALT SEKME) \xE2\x80\x94 FL Kanonik Depolama v6->v7, REST/Otorite API, "
                   "Revizyon CAS & Online Kariyer Native Oturum"};
    LabText applied{"Applied Wave 105 preset: ", "Wave 105 profili uygulandı: "};
    LabText stage{"Stage 3D FL Vault, Authority, CAS & Online Barrier",
                  "3B FL Depo, Otorite, CAS & Online Bariyer Sahnesi Kur"};
    LabText section1{"1) FL v6->v7 Storage, REST/Authority API & Revision CAS",
                     "1) FL v6->v7 Depolama, REST/Otorite API & Revizyon CAS"};
    LabText section2{"2) Online Career Dual-Engine Barrier & Heartbeat Grace (45s/75s)",
                     "2) Online Kariyer Çift-Motor Bariyeri & Nabız Toleransı (45s/75s)"};
    LabText open{"Open Wave 105 FL/Online Route", "Wave 105 FL/Online Rotasını Aç"};
} kText;

constexpr lab::LabColour kHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kSliderWidth = 165.0f;

// The staged texts leave a bracket open for staged_suffix to close, so a count of 9 between them
// reads "(9 objs)". fl_session_steps hands out the address of this object, so it has to stay at
// namespace scope rather than become a local.
constexpr lab::ColumnReports kReports{
    .staged = {"Staged 3D FL v7 vault, EUR pillar, SHA-256 authority gate, CAS tower & dual-engine barrier (",
               "3B sahaya FL v7 kasa, EUR sütunu, SHA-256 otorite kapısı, CAS kulesi & çift-motor bariyeri kuruldu ("},
    .synced = {"Synced Wave 105 (Historic Sub-Tab 60) to live QuorJOV",
               "Wave 105 (Tarihi 60. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened route: ", "Rota açıldı: "},
    .staged_suffix = " objs)",
};

/// The flag boxes of a section; `after` runs once a flag changed.
void flag_boxes(lab::PageItems& items, std::span<const FlagBox> boxes, Config& config, Language lang,
                const lab::PageAction& after) {
    for (const FlagBox& box : boxes) {
        // Has to come before the box it places. With kStorageFlags, the supersede box starts a
        // line, then the corrupt v7 box is put beside it.
        if (box.same_line) items.same_line();
        // Reads as config.*(box.field), as member access binds tighter than the pointer-to-member
        // operator. The box edits the config itself, which is why config is a non-const reference.
        items.check(std::string(pick(box.label, lang)), config.*box.field, after);
    }
}

}  // namespace

lab::ColumnLabSteps fl_session_steps(const FootballLifeSessionLab& lab) {
    lab::ColumnLabSteps s;
    // The step copies lab, that is, its references, so running it later copies the director's
    // state of that moment into the same snapshot.
    s.copy = [lab] { copy_fl_session(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Payload and route both read the snapshot, so the copy step must run before either; otherwise
    // they describe the director as it was at the previous copy.
    s.payload = [lab] { return fl_session_payload(lab.snapshot); };
    s.route = [lab] { return lab.snapshot.build_football_life_online_session_route(); };
    s.command = kCommand;
    // Stores a pointer to the report texts, not a copy of them.
    s.reports = &kReports;
    return s;
}

std::span<const lab::LabSlider<Config>> fl_session_sliders(int section) {
    // Section 0 is storage; any other number, negative ones included, gives the online sliders.
    // The span views a static table, so it stays valid after the return.
    if (section == 0) return kStorageSliders;
    return kOnlineSliders;
}

void copy_fl_session(const FootballLifeSessionLab& lab) {
    const ZuzadereViviStorageOnlineSessionDirector& d = lab.director;
    // The summaries are taken once each, before the first write, and the director is held const
    // here, so the assignments below describe one state of it.
    const jov::StorageSummary storage = d.active_storage_summary();
    const jov::ApiAuthoritySummary api = d.active_api_authority_summary();
    const jov::RepositorySummary repo = d.active_repository_summary();
    const jov::OnlineSessionSummary online = d.active_online_session_summary();
    Snapshot& s = lab.snapshot;
    // The preset id is the one value read from the config; the other 20 come from the summaries,
    // so the snapshot holds what the director reports rather than the raw settings.
    s.preset_id = d.config.preset_id;
    s.migration_source = storage.migration_source;
    s.position = storage.position;
    s.home_tier = storage.home_tier;
    // Fits the balance to the snapshot's field. fl_session_summary prints the same balance as a
    // long long, so beyond the 32-bit maximum of 2,147,483,647 the page and the command can show
    // different amounts.
    s.canonical_eur_balance = jov::saturate_i32(storage.canonical_eur_balance);
    s.fail_closed_blocked = storage.fail_closed_blocked;
    s.session_purpose = api.session_purpose;
    s.reserved_physics_ticks = api.reserved_physics_ticks;
    s.browser_authority_bound = api.browser_authority_bound;
    s.verification_status = api.verification_status;
    s.repo_status = repo.status;
    // Taken from the repository summary although a slider sets a config member of the same name,
    // as are the supersede flag below and, from the online summary, the heartbeat silence and peer
    // RTT.
    s.profile_revision = repo.profile_revision;
    s.supersede_active_session = repo.supersede_active_session;
    s.resolved_import_race = repo.resolved_import_race;
    s.online_mode = online.mode;
    s.online_phase = online.phase;
    s.online_end_reason = online.end_reason;
    s.dual_engine_barrier_open = online.dual_engine_barrier_open;
    s.live_route_valid = online.live_route_valid;
    s.heartbeat_silence_ms = online.heartbeat_silence_ms;
    s.peer_rtt_ms = online.peer_rtt_ms;
}

std::string fl_session_payload(const Snapshot& snapshot) { return lab::snapshot_payload<Snapshot>(kPayload, snapshot); }

std::string fl_session_summary(const ZuzadereViviStorageOnlineSessionDirector& d) {
    // These locals own the strings that the c_str() pointers below refer to, so they must last
    // until format_text is done.
    const jov::StorageSummary storage = d.active_storage_summary();
    const jov::ApiAuthoritySummary api = d.active_api_authority_summary();
    const jov::RepositorySummary repo = d.active_repository_summary();
    const jov::OnlineSessionSummary online = d.active_online_session_summary();
    // The arguments have to follow the placeholders in order and type. A rev of 5 with the barrier
    // shut and an RTT of 40 gives "(rev 5)" and, at the end, "WAIT RTT:40ms)".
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
    // A reference into the local summary above, not a copy, so it is usable only while that local
    // exists.
    const jov::InitialStats& st = storage.initial_stats;
    return lab::format_text("Stats(%s): D%d F%d P%d Pa%d S%d \xC2\xB7 Env:%s SupRec:%s", storage.position.c_str(),
                            st.dribbling, st.finishing, st.passing, st.pace, st.stamina,
                            d.active_api_authority_summary().verification_envelope_valid ? "OK" : "BAD",
                            d.active_repository_summary().supersede_recoverable ? "YES" : "NO");
}

std::string fl_session_online_line(const ZuzadereViviStorageOnlineSessionDirector& d) {
    const jov::OnlineSessionSummary online = d.active_online_session_summary();
    return lab::format_text("Route:%s \xC2\xB7 NextHB:%dms \xC2\xB7 Grace:%s \xC2\xB7 End:%s",
                            online.live_route_valid ? "VALID" : "BLOCKED", online.next_heartbeat_delay_ms,
                            online.within_heartbeat_grace ? "SAFE" : "EXPIRED",
                            online.end_reason.empty() ? "none" : online.end_reason.c_str());
}

void press_fl_session_preset(const FootballLifeSessionLab& lab, FootballLifeSessionTabState& tab, std::size_t row, Language lang) {
    const auto& ids = ZuzadereViviStorageOnlineSessionDirector::kPresetIds;
    // An out-of-range row returns before the director, snapshot or status changes.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // Must follow apply_preset: copied earlier, the snapshot would hold the previous preset's
    // values under a status naming the new one.
    copy_fl_session(lab);
    // The message is built in the language the page had when its callback was made and is stored
    // as one finished string.
    lab::set_status(tab.status, lab::kColumnFrame.stamp, true, std::string(pick(kText.applied, lang)) + std::string(ids[row]));
}

lab::LabPage fl_session_page(const FootballLifeSessionLab& lab, FootballLifeSessionTabState& tab,
                             const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language tr) {
    ZuzadereViviStorageOnlineSessionDirector& d = lab.director;
    const lab::ColumnLabSteps steps = fl_session_steps(lab);
    // Handed to the sliders and flag boxes as their follow-up, so an edit refreshes the snapshot
    // without a button press.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kText.header, tr)), kHeaderColour, fl_session_summary(d),
                      std::string(pick(kText.stage, tr)), std::string(pick(lab::kSyncLabel, tr)),
                      std::string(pick(kText.open, tr))},
                     steps, tab.status, target, link, tr);
    // The labels keep the order of kPresetIds, so button row 2 applies the id at index 2.
    for (const std::string_view id : ZuzadereViviStorageOnlineSessionDirector::kPresetIds)
        page.presets.labels.emplace_back(id);
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_fl_session_preset(lab, tab, row, tr); };

    lab::PageItems& storage = page.section(std::string(pick(kText.section1, tr)), lab::kFirstHeadingColour);
    storage.sliders<Config>(kStorageSliders, d.config, tr, kSliderWidth, copy);
    flag_boxes(storage, kStorageFlags, d.config, tr, copy);
    // The line is formatted while the page is built, from the director's state at that point, and
    // does not follow later edits until the next build.
    storage.dim(fl_session_storage_line(d));
    lab::PageItems& online = page.section(std::string(pick(kText.section2, tr)), lab::kSecondHeadingColour);
    online.sliders<Config>(kOnlineSliders, d.config, tr, kSliderWidth, copy);
    flag_boxes(online, kOnlineFlags, d.config, tr, copy);
    online.dim(fl_session_online_line(d));
    return page;
}

void labs::FootballLifeOnlineSessionModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The lab ties the module's own director to the snapshot in the workspace. It is a local, but
    // callbacks keep copies of its references, so they work after this call returns.
    const FootballLifeSessionLab lab{director, ctx.features.jov_workspace.zuzadere_vivi_online_session};
    page = fl_session_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
