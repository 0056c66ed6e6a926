/*
 * Lays out a lab page for phone, squad, settings and locker values from a shared field table
 * instead of hand-written controls. The workspace keeps a record of the same config type the
 * director uses, and lab::copy_config brings it up to date after an action has changed the
 * director. The payload and the route form are both derived from that record through the table, so
 * the copy must come first. Staging, audit and summary lines bypass the record and ask the
 * director. Tab state receives the status of each action and has to outlive the page, whose
 * closures refer to it.
 */
#include "editor/lab_tabs/phone_squads_settings_locker_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/phone_squads_settings_locker_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/phone_squads_settings_locker_route.h"

namespace quor::editor {
namespace {

using PhoneSquadsSettingsLockerDirector = jov::PhoneSquadsSettingsLockerDirector;
// Binding a reference keeps one table behind the controls, the payload and the route form, so they
// share the same field names.
constexpr const auto& kPhoneSquadsSettingsLockerFields = jov::kPhoneSquadsSettingsLockerConfigFields;
/// The page's texts are all Turkish, the rows' labels too.
constexpr Language kPhoneSquadsSettingsLockerPageLanguage = Language::Turkish;

// Used both as the command that is sent and inside the status text, so the two cannot drift apart.
constexpr std::string_view kPhoneSquadsSettingsLockerCommand = "apply_phone_squads_settings_locker";

// The members are initialised in place because the constexpr object has no initialiser of its own.
// They are string_views of literals, so they stay valid for the whole run and are turned into
// strings where the page needs to own them.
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
} kPhoneSquadsSettingsLockerText;

constexpr lab::LabColour kPhoneSquadsSettingsLockerHeaderColour{0.46f, 0.96f, 0.88f, 1.0f};
constexpr lab::LabColour kPhoneSquadsSettingsLockerSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kPhoneSquadsSettingsLockerSection2Colour{0.98f, 0.78f, 0.36f, 1.0f};

}  // namespace

// Takes only the record, so the caller decides when it is refreshed; the table determines what is
// written.
std::string phone_locker_payload(const jov::PhoneSquadsSettingsLockerConfig& record) {
    return lab::rows_payload(kPhoneSquadsSettingsLockerFields, record);
}

// The four summaries are held in locals so that their strings outlive the formatting calls. Flags
// become Turkish words here: a kit clash gives VAR and none gives YOK. The order of arguments has
// to follow the placeholders.
std::array<std::string, 2> phone_locker_summary_lines(const PhoneSquadsSettingsLockerDirector& d) {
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

// Searches the preset list for the id in the config, so the marked button depends on the
// director's state and not on a remembered row.
std::optional<std::size_t> phone_locker_current_preset(const PhoneSquadsSettingsLockerDirector& d) {
    return lab::preset_index(PhoneSquadsSettingsLockerDirector::available_presets(), d.config.preset_id);
}

void press_phone_locker_preset(const PhoneLockerLab& lab, PhoneLockerTabState& tab, std::size_t row) {
    const auto& ids = PhoneSquadsSettingsLockerDirector::available_presets();
    // Guards the index below: with four presets, for example, rows 0 to 3 pass and row 4 returns
    // without touching anything.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // The record has to be taken after the preset is applied, otherwise it would keep the old
    // settings.
    lab::copy_config(lab.director, lab.record);
    lab::set_table_preset_status(tab.status, ids[row]);
}

// The return value tells whether there was anything unread. The record is copied even when there
// was not, which also picks up earlier control edits.
bool mark_phone_read(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    const bool had_unread = lab.director.mark_all_phone_notifications_read();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(
        tab.status,
        had_unread ? "\xE2\x9C\x93 Tum telefon bildirimleri okundu" : "\xE2\x9C\x93 Zaten 0 okunmamis bildirim", "");
    return had_unread;
}

// Director first, then the record, then the message, so the chemistry and morale in the status are
// the values after the talk.
void deliver_pep_talk(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    lab.director.deliver_locker_pep_talk();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Soyunma odasi motivasyon konusmasi yapildi",
                          " kimya=" + std::to_string(lab.director.config.team_chemistry) +
                              "% moral=" + std::to_string(lab.director.config.team_morale) + "%");
}

// The palette change is decided by the director; this function passes its answer on as the message
// and the return value.
bool toggle_kit_palette(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    const bool changed = lab.director.toggle_settings_kit_palette_change();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(
        tab.status, changed ? "\xE2\x9C\x93 Oto 3. Forma tetiklendi" : "\xE2\x9C\x93 Mevcut 3. Forma korunuyor", "");
    return changed;
}

// Works on a scene the caller has already obtained and leaves the record alone, as the plan is
// made from the director.
std::size_t stage_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, PhoneSquadsSettingsLockerDirector::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link) {
    // Two steps are handed over: one copies the config into the record, the other builds the
    // payload from it. The payload is correct only if the copy has run. The lambdas hold
    // references to this call's parameters, so they must not be kept after it returns.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kPhoneSquadsSettingsLockerCommand, [&] { lab::copy_config(lab.director, lab.record); },
        [&] { return phone_locker_payload(lab.record); });
    lab::set_table_send_status(tab.status,
                               " DUDUDER_IZIVOVEZO_V1.phoneSquadsSettingsLocker + " +
                                   std::string(kPhoneSquadsSettingsLockerCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { lab::copy_config(lab.director, lab.record); },
        [&] {
            // group_form puts the record into the form the route builder takes, using the same
            // table as the payload.
            return jov::build_phone_squads_settings_locker_route(
                jov::group_form(kPhoneSquadsSettingsLockerFields, lab.record));
        });
    lab::set_table_route_status(tab.status, route);
    return route;
}

// Reports on the director without copying to the record. The two status texts depend on
// all_checks_passed, which is also the result.
bool audit_phone_locker(const PhoneLockerLab& lab, PhoneLockerTabState& tab) {
    const jov::PhoneSquadsSettingsLockerAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORPSSL1 GECTI" : "! QUORPSSL1 UYARI",
                          " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 tel=" +
                              audit.phone.intl_locale + " \xC2\xB7 soyunma=" + audit.locker.chemistry_tier);
    return audit.all_checks_passed;
}

lab::LabPage phone_locker_page(const PhoneLockerLab& lab, PhoneLockerTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target) {
    PhoneSquadsSettingsLockerDirector& d = lab.director;
    // The controls take this reference, so what they edit is the director's config and not the
    // workspace record.
    jov::PhoneSquadsSettingsLockerConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kPhoneSquadsSettingsLockerText.header, kPhoneSquadsSettingsLockerHeaderColour,
                        kPhoneSquadsSettingsLockerText.sources, tab.status,
                        PhoneSquadsSettingsLockerDirector::available_presets(), phone_locker_current_preset(d),
                        [lab, &tab](std::size_t row) { press_phone_locker_preset(lab, tab, row); });

    lab::PageItems& phone =
        page.section(std::string(kPhoneSquadsSettingsLockerText.section1), kPhoneSquadsSettingsLockerSection1Colour);
    // The strings pick rows of the field table by name, so renaming a field there has to be
    // followed here. No copy action is passed, so an edit waits for the next action that copies
    // the config.
    phone.controls(kPhoneSquadsSettingsLockerFields, c, kPhoneSquadsSettingsLockerPageLanguage,
                   {"phoneLocale", "phoneActiveApp", "phoneUnread", "squadsTacticalIdentity", "squadsPlayerOvr"});
    phone.button(std::string(kPhoneSquadsSettingsLockerText.read), [lab, &tab] { mark_phone_read(lab, tab); });

    lab::PageItems& locker =
        page.section(std::string(kPhoneSquadsSettingsLockerText.section2), kPhoneSquadsSettingsLockerSection2Colour);
    // The two boxes are split into separate calls so that same_line() can place the second beside
    // the first.
    locker.controls(kPhoneSquadsSettingsLockerFields, c, kPhoneSquadsSettingsLockerPageLanguage, {"kitPaletteChanged"});
    locker.same_line().controls(kPhoneSquadsSettingsLockerFields, c, kPhoneSquadsSettingsLockerPageLanguage,
                                {"offlineAiFriendly"});
    locker.controls(kPhoneSquadsSettingsLockerFields, c, kPhoneSquadsSettingsLockerPageLanguage,
                    {"teamChemistry", "coachTrust", "teammateId"});
    locker.button(std::string(kPhoneSquadsSettingsLockerText.pep), [lab, &tab] { deliver_pep_talk(lab, tab); });
    locker.same_line().button(std::string(kPhoneSquadsSettingsLockerText.palette),
                              [lab, &tab] { toggle_kit_palette(lab, tab); });

    // Added at build time as finished text, so a later change shows once the page is built again.
    for (const std::string& line : phone_locker_summary_lines(d)) page.results.line(line);

    // The init-capture makes a non-const copy of the const parameter, and mutable lets the closure
    // pass that copy on as modifiable. A plain capture would keep it const.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        // The inner lambda captures by reference and receives the scene as an argument, so
        // stage_phone_locker is reached only with a scene in hand.
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_phone_locker(lab, tab, scene); });
    });
    // Each closure owns copies of the lab's references and of the link, so it can run after this
    // function has returned.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_phone_locker(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_phone_locker(lab, tab, link); });
    page.action(std::string(kPhoneSquadsSettingsLockerText.audit), [lab, &tab] { audit_phone_locker(lab, tab); });
    return page;
}

void labs::PhoneSquadsSettingsLockerModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Ties the module's director to the workspace record for this page; both are held by reference
    // and must remain while its actions can be pressed.
    const PhoneLockerLab lab{director, ctx.workspace.phone_squads_settings_locker};
    // Assigning the result replaces whatever the page held before.
    page = phone_locker_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
