/*
 * Runs a Turkish-language lab page for phone, rival squad, settings and locker-room values held by
 * a director. The button handlers for presets, notifications, pep talk and palette follow one
 * pattern: change the director, sync its config into the workspace snapshot, then write a status
 * line. Sending and route opening hand the kit a sync step together with a builder that reads the
 * snapshot. Staging, the audit and the summary lines use the director directly. The page's
 * closures copy the lab's references but refer to the tab state, so that state must outlive the
 * page.
 */
#include "editor/lab_tabs/phone_locker_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/phone_locker_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"

namespace quor::editor {
namespace {

using Director = jov::PhoneSquadsSettingsLockerDirector;
using Snapshot = jov::PhoneSquadsSettingsLockerWorkspaceSnapshot;

constexpr std::string_view kCommand = "apply_phone_squads_settings_locker";

// Six values are sent; the other members that sync_pssl_to_workspace fills stay in the snapshot
// and are not part of the payload.
constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"phoneLocale", &Snapshot::phone_locale},
    {"phoneActiveApp", &Snapshot::phone_active_app},
    {"squadsTacticalIdentity", &Snapshot::squads_tactical_identity},
    {"lockerTeamChemistry", &Snapshot::locker_team_chemistry},
    {"lockerCoachTrust", &Snapshot::locker_coach_trust},
};

// These lists hold the exact strings stored in the config, so changing an entry changes the stored
// value and not just its display.
constexpr std::string_view kLocales[] = {"tr", "en", "es", "zh"};
constexpr std::string_view kApps[] = {"home", "social", "staff", "notifications", "store", "stadium", "club"};
constexpr std::string_view kIdentities[] = {"balanced", "possession", "pressing", "counter", "direct"};
// The teammates the locker rules know: the captain, the winger, the goalkeeper and the playmaker.
constexpr std::string_view kTeammates[] = {"captain_tessun", "winger_ostav", "keeper_quendo", "playmaker_lirbo"};

// Each accessor returns a reference to the config's string, so the combo can be bound to it. A
// function is used because a plain pointer to member could not reach the nested
// squads.tactical_identity. The page picks rows by index, so reordering them would move the
// combos: 0, 1 and 2 belong to the phone section and 3 to the locker section.
constexpr lab::TextCombo<Director> kCombos[] = {
    {"Telefon Dili", [](Director& d) -> std::string& { return d.config.phone_locale; }, kLocales, 0},
    {"Aktif Uygulama", [](Director& d) -> std::string& { return d.config.phone_active_app; }, kApps, 0},
    {"Rakip Taktik Kimlik", [](Director& d) -> std::string& { return d.config.squads.tactical_identity; }, kIdentities, 0},
    {"Soyunma Odasi Arkadasi", [](Director& d) -> std::string& { return d.config.teammate_id; }, kTeammates, 0},
};

constexpr struct {
    std::string_view header = "TARIHI WAVE 116 \xC2\xB7 71. Alt Sekme \xE2\x98\x85 (200. TS Testi!) \xE2\x80\x94 Baskan "
                              "Telefonu, Rakip Kadrolar, Kariyer Ayarlari & Soyunma Odasi";
    std::string_view sources = "presidentPhone (828L) + opponentSquadsScreen (824L) + career/settings (805L) + "
                               "lockerRoomView (781L) = 3,238L";
    std::string_view section1 = "1. Baskan Telefonu (7 Uygulama / 4 Dil) & Rakip Kadro";
    std::string_view section2 = "2. Kariyer Ayarlari & Soyunma Odasi Kimyasi";
    std::string_view read = "Tum Bildirimleri Okundu Yap";
    std::string_view pep = "Motivasyon Konusmasi (+5 Kimya/+5 Moral)";
    std::string_view palette = "Palet Degisimi Tetikle";
    std::string_view audit = "QUORPSSL1 Denetimi Kos";
} kText;

constexpr lab::LabColour kHeaderColour{0.46f, 0.96f, 0.88f, 1.0f};
constexpr lab::LabColour kSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kSection2Colour{0.98f, 0.78f, 0.36f, 1.0f};

// The director is taken as non-const because the accessor hands out a writable reference into its
// config.
void add_combo(lab::PageItems& items, const lab::TextCombo<Director>& combo, Director& d) {
    items.text_combo(std::string(combo.label), combo.value(d), combo.items, combo.fallback);
}

}  // namespace

std::span<const lab::TextCombo<Director>> phone_locker_combos() { return kCombos; }

// Copies the config one way, from director to snapshot, and limits the numeric values on the way.
// The director keeps its own figures unchanged, so the two can differ after a sync.
void sync_pssl_to_workspace(const PhoneLockerLab& lab) {
    const jov::PhoneSquadsSettingsLockerConfig& c = lab.director.config;
    Snapshot& s = lab.snapshot;
    s.preset_id = c.preset_id;
    s.phone_locale = c.phone_locale;
    s.phone_active_app = c.phone_active_app;
    // An unread count of 1200 is stored as 999 and -3 as 0. This bound is wider than the page's
    // slider, which ends at 150.
    s.phone_unread = std::clamp(c.phone_unread, 0, 999);
    s.phone_social_available = c.phone_social_available;
    s.squads_tactical_identity = c.squads.tactical_identity;
    s.squads_player_position = c.squads.player_position;
    // A rating of 35 becomes 40 and 120 becomes 99, the same range as the page's slider.
    s.squads_player_ovr = std::clamp(c.squads.player_ovr, 40, 99);
    s.squads_view_mode = c.squads.view_mode;
    s.settings_home_shirt_hex = c.home_shirt_hex;
    s.settings_home_shorts_hex = c.home_shorts_hex;
    s.settings_palette_changed = c.kit_palette_changed;
    s.settings_offline_ai = c.offline_ai_friendly;
    // Held to a percentage: 104 is stored as 100. Coach trust is treated the same way.
    s.locker_team_chemistry = std::clamp(c.team_chemistry, 0, 100);
    s.locker_coach_trust = std::clamp(c.coach_trust, 0, 100);
    s.locker_teammate_id = c.teammate_id;
}

std::string phone_locker_payload(const Snapshot& snapshot) { return lab::snapshot_payload<Snapshot>(kPayload, snapshot); }

// Builds two lines from four evaluated summaries. The summaries are named locals because the
// c_str() pointers must stay valid while the text is formatted. Arguments match the placeholders
// by position, and in the second line only the bond level is a number (%d).
std::array<std::string, 2> phone_locker_summary_lines(const Director& d) {
    const jov::PhoneSummary p = d.active_phone_summary();
    const jov::OpponentSquadsSummary q = d.active_squads_summary();
    const jov::PsslSettingsSummary s = d.active_settings_summary();
    const jov::PsslLockerSummary l = d.active_locker_summary();
    return {
        lab::format_text("Telefon: %s | rozet='%s' | harf=%s | gonderi=%s | Kadro: %s | %s (%s/%s)",
                         p.intl_locale.c_str(), p.badge_text.c_str(), p.club_initials.c_str(), p.post_kind.c_str(),
                         q.default_formation.c_str(), q.short_name.c_str(), q.position_group.c_str(), q.ovr_tier.c_str()),
        lab::format_text("Ayarlar: cakisma=%s | kayit=%s | oto3=%s | Soyunma: %s | bag=%d | duranTop=%s | 2.Kaptan=%s",
                         s.home_kit_clash ? "VAR" : "YOK", s.save_allowed ? "ACIK" : "KILITLI",
                         s.auto_third_kit_triggered ? "EVET" : "HAYIR", l.chemistry_tier.c_str(), l.captain_bond_level,
                         l.set_piece_perk_unlocked ? "ACIK" : "KAPALI", l.vice_captain_perk_unlocked ? "ACIK" : "KAPALI"),
    };
}

// Found from the config's preset id and not from the last button pressed, so it also follows a
// preset applied by other means.
std::optional<std::size_t> phone_locker_current_preset(const Director& d) {
    return lab::preset_index(Director::available_presets(), d.config.preset_id);
}

void press_phone_locker_preset(const PhoneLockerLab& lab, PhoneLockerTabState& tab, std::size_t row) {
    const auto& ids = Director::available_presets();
    // A row equal to the number of presets is already out of range. It returns before any change,
    // so director, snapshot and status stay as they were.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // Comes after apply_preset, since an earlier sync would store the previous preset's values.
    sync_pssl_to_workspace(lab);
    lab::set_table_preset_status(tab.status, ids[row]);
}

// The director's answer selects the message and is returned to the caller; the snapshot is synced
// in both cases.
bool mark_phone_read(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    const bool had_unread = lab.director.mark_all_phone_notifications_read();
    sync_pssl_to_workspace(lab);
    lab::set_table_status(
        tab.status,
        had_unread ? "\xE2\x9C\x93 Tum telefon bildirimleri okundu" : "\xE2\x9C\x93 Zaten 0 okunmamis bildirim", "");
    return had_unread;
}

void deliver_pep_talk(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    lab.director.deliver_locker_pep_talk();
    sync_pssl_to_workspace(lab);
    // The figures are read after the talk, straight from the config and therefore without the
    // sync's limits. Morale appears only in this message, as the sync does not copy it.
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Soyunma odasi motivasyon konusmasi yapildi",
                          " kimya=" + std::to_string(lab.director.config.team_chemistry) +
                              "% moral=" + std::to_string(lab.director.config.team_morale) + "%");
}

// The result is the director's own report of whether something changed, and it decides between the
// two messages.
bool toggle_kit_palette(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    const bool changed = lab.director.toggle_settings_kit_palette_change();
    sync_pssl_to_workspace(lab);
    lab::set_table_status(
        tab.status, changed ? "\xE2\x9C\x93 Oto 3. Forma tetiklendi" : "\xE2\x9C\x93 Mevcut 3. Forma korunuyor", "");
    return changed;
}

// Needs no sync, because the staging plan comes from the director. The count returned is the same
// one reported in the status.
std::size_t stage_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, Director::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link) {
    // The payload reads the snapshot, so the sync is passed along as a separate step to refresh it
    // first. Both lambdas capture by reference and are meant for use during this call only.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kCommand, [&] { sync_pssl_to_workspace(lab); }, [&] { return phone_locker_payload(lab.snapshot); });
    lab::set_table_send_status(tab.status, " DUDUDER_IZIVOVEZO_V1.phoneSquadsSettingsLocker + " + std::string(kCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link) {
    // The route builder belongs to the snapshot, which is why opening a route also brings a sync
    // step.
    const std::string route = lab::open_lab_route(
        link, [&] { sync_pssl_to_workspace(lab); }, [&] { return lab.snapshot.build_phone_squads_settings_locker_route(); });
    lab::set_table_route_status(tab.status, route);
    return route;
}

// Leaves the snapshot untouched; the report supplies the pass or warning text, the line total, the
// locale and the chemistry tier shown in the status.
bool audit_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    const jov::PhoneSquadsSettingsLockerAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORPSSL1 GECTI" : "! QUORPSSL1 UYARI",
                          " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 tel=" +
                              audit.phone.intl_locale + " \xC2\xB7 soyunma=" + audit.locker.chemistry_tier);
    return audit.all_checks_passed;
}

lab::LabPage phone_locker_page(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target) {
    Director& d = lab.director;
    // A reference into the director, so the sliders and boxes below are bound to the live config.
    jov::PhoneSquadsSettingsLockerConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kText.header, kHeaderColour, kText.sources, tab.status,
                        Director::available_presets(), phone_locker_current_preset(d),
                        [lab, &tab](std::size_t row) { press_phone_locker_preset(lab, tab, row); });

    lab::PageItems& phone = page.section(std::string(kText.section1), kSection1Colour);
    add_combo(phone, kCombos[0], d);
    add_combo(phone, kCombos[1], d);
    // No sync is passed with the sliders, boxes or combos, so their edits reach the snapshot when
    // one of the actions next syncs.
    phone.slider_int("Okunmamis Bildirim (>99 = 99+)", c.phone_unread, 0, 150);
    add_combo(phone, kCombos[2], d);
    phone.slider_int("Rakip Oyuncu OVR", c.squads.player_ovr, 40, 99);
    phone.button(std::string(kText.read), [lab, &tab] { mark_phone_read(lab, tab); });

    lab::PageItems& locker = page.section(std::string(kText.section2), kSection2Colour);
    locker.check("Forma Paleti Degisti (Oto 3. Forma)", c.kit_palette_changed);
    locker.same_line().check("Cevrimdisi AI Dostluk", c.offline_ai_friendly);
    locker.slider_int("Soyunma Odasi Kimyasi (%)", c.team_chemistry, 0, 100);
    locker.slider_int("Hoca Guven Indeksi (%)", c.coach_trust, 0, 100);
    add_combo(locker, kCombos[3], d);
    locker.button(std::string(kText.pep), [lab, &tab] { deliver_pep_talk(lab, tab); });
    locker.same_line().button(std::string(kText.palette), [lab, &tab] { toggle_kit_palette(lab, tab); });

    // The lines are made once per page build and show the director's state at that moment.
    for (const std::string& line : phone_locker_summary_lines(d)) page.results.line(line);

    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target] {
        // A target without a scene function makes the press do nothing, not even change the
        // status. The check comes first because calling an empty function object would fail.
        if (target.scene) stage_phone_locker(lab, tab, target.scene());
    });
    // The link is captured by value, so the action does not depend on the caller's object after
    // the page is returned.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_phone_locker(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_phone_locker(lab, tab, link); });
    page.action(std::string(kText.audit), [lab, &tab] { audit_phone_locker(lab, tab); });
    return page;
}

void labs::PhoneSquadsSettingsLockerModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Pairs the module's director with the snapshot in the shared workspace; the closures copy
    // this pair, so the local itself need not last.
    const PhoneLockerLab lab{director, ctx.features.jov_workspace.phone_squads_settings_locker};
    page = phone_locker_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
