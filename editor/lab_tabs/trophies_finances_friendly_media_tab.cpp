/*
 * Builds the lab page that edits one director's config and passes it on. The page's controls write
 * straight into the director's config, while the save, the command and the route work from the
 * workspace record, so most actions first copy the config into that record and then put their
 * result on the tab's status line. Staging and the audit read the director alone and skip the
 * copy. The free functions hold the behaviour, and the page only wires them to buttons; the
 * module's page method at the end supplies the director, record and tab state they share.
 */
#include "editor/lab_tabs/trophies_finances_friendly_media_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/trophies_finances_friendly_media_route.h"

namespace quor::editor {
namespace {

using TrophiesFinancesFriendlyMediaDirector = jov::TrophiesFinancesFriendlyMediaDirector;
using TrophiesFinancesFriendlyMediaConfig = jov::TrophiesFinancesFriendlyMediaConfig;

// The send uses this name both as the queued command and inside its status text, so the two cannot
// drift apart.
constexpr std::string_view kTrophiesFinancesFriendlyMediaCommand = "apply_trophies_finances_friendly_media";

// Each entry gives a label, an accessor, the choices and a fallback index (4 for the chapter, 1
// for the post). The accessor returns a mutable reference into the director's config, so a choice
// lands there directly. The page picks entries by position, 0 then 1, so swapping them would swap
// the combos on screen.
constexpr lab::TextCombo<TrophiesFinancesFriendlyMediaDirector> kTrophiesFinancesFriendlyMediaCombos[] = {
    {"Hikaye Bolumu",
     [](TrophiesFinancesFriendlyMediaDirector& d) -> std::string& { return d.config.media_chapter_id; },
     jov::kMediaChapterIds, 4},
    {"RodOzovi Gonderi", [](TrophiesFinancesFriendlyMediaDirector& d) -> std::string& { return d.config.fan_post_id; },
     jov::kFanPostIds, 1},
};

constexpr struct {
    // The bytes are UTF-8 written as hex escapes: a middle dot, a star and a dash. A hex escape
    // takes in every hex digit that follows it, so the space after \xB7 is what stops it from
    // swallowing the 100. Keep such a space, or split the literal, when editing these strings.
    std::string_view header = "TARIHI WAVE 118 \xC2\xB7 100/100 WASM \xE2\x98\x85 \xC2\xB7 73. Alt Sekme \xE2\x80\x94 "
                              "Kupa Muzesi, Kariyer Finans, Online Dostluk & Medya/RodOzovi";
    // Fixed text, not computed: 746 + 730 + 725 + 716 = 2,917. The line count in the audit status
    // comes from the audit report instead, so changing one does not change the other.
    std::string_view sources = "trophiesTab (746L) + financesScreen (730L) + onlineFriendly/index (725L) + mediaTab "
                               "(716L) = 2,917L";
    std::string_view section1 = "1. FL Kupa Muzesi (7 Kupa) & Kariyer Finans Ekrani";
    std::string_view section2 = "2. Online Dostluk Lobi/Takas & FL Medya / RodOzovi";
    std::string_view unlock = "Siradaki Kupayi Ac (+2 SP)";
    std::string_view lock = "Bilet/Tur Kilidini Degistir";
    std::string_view publish = "RodOzovi Gonderisi Paylas";
    std::string_view audit = "QUORTFFM1 Denetimi Kos";
} kTrophiesFinancesFriendlyMediaText;

constexpr lab::LabColour kTrophiesFinancesFriendlyMediaHeaderColour{0.46f, 0.98f, 0.84f, 1.0f};
constexpr lab::LabColour kTrophiesFinancesFriendlyMediaSection1Colour{0.98f, 0.82f, 0.34f, 1.0f};
constexpr lab::LabColour kTrophiesFinancesFriendlyMediaSection2Colour{0.55f, 0.88f, 1.0f, 1.0f};

// A reference to the shared field table, not a copy, so the controls here and the payload and
// route below work from the same rows.
constexpr const auto& kTrophiesFinancesFriendlyMediaFields = jov::kTrophiesFinancesFriendlyMediaConfigFields;

}  // namespace

// The span points at a constant array with static storage, so callers may keep it.
std::span<const lab::TextCombo<TrophiesFinancesFriendlyMediaDirector>> trophies_media_combos() {
    return kTrophiesFinancesFriendlyMediaCombos;
}

// Reads the record and not the director, so edits made since the last copy are absent unless the
// caller copies first, as the send does.
std::string trophies_media_payload(const TrophiesFinancesFriendlyMediaConfig& record) {
    return lab::rows_payload(jov::kTrophiesFinancesFriendlyMediaConfigFields, record);
}

// Takes its values from the director, so it shows edits that have not reached the record yet. The
// four summaries are held in locals because the text arguments point into their strings until the
// formatting is done.
std::array<std::string, 2> trophies_media_summary_lines(const TrophiesFinancesFriendlyMediaDirector& d) {
    const jov::TrophiesSummary t = d.active_trophies_summary();
    const jov::FinancesSummary f = d.active_finances_summary();
    const jov::OnlineFriendlySummary o = d.active_friendly_summary();
    const jov::MediaSummary m = d.active_media_summary();
    // The arguments must follow the format's order and types, as with printf, and %% prints one
    // percent sign. The trophy count comes from the config while its percentage comes from the
    // summary. A share of 33.333 prints as 33.3%.
    return {
        lab::format_text("Kupa: %d%% (%d/7, gala=%d) | Finans: net=$%d | kilit=%s | kapi=%s | pay=%.1f%%",
                         t.trophy_progress_pct, d.config.trophies_unlocked, t.gala_awards_claimed, f.season_net,
                         f.ticket_edits_locked ? "KILITLI" : "ACIK", f.mutation_gate_open ? "ACIK" : "MESGUL",
                         f.normalized_expense_share_pct),
        lab::format_text("Dostluk: %s (%s) | net=$%d | iade=$%d | kesinHata=%s | Medya: %s %s (%s, %d takipci, %d ulke)",
                         o.canonical_status.c_str(), o.canonical_role.c_str(), o.net_change, o.draw_refund,
                         o.definitive_settlement_error ? "EVET" : "HAYIR", m.chapter_tier.c_str(), m.fan_handle.c_str(),
                         m.verified_profile ? "ONAYLI" : "STANDART", m.initial_followers, m.doc_reach_countries),
    };
}

std::optional<std::size_t> trophies_media_current_preset(const TrophiesFinancesFriendlyMediaDirector& d) {
    return lab::preset_index(TrophiesFinancesFriendlyMediaDirector::available_presets(), d.config.preset_id);
}

void press_trophies_media_preset(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, std::size_t row) {
    const auto& ids = TrophiesFinancesFriendlyMediaDirector::available_presets();
    // A row past the end of the preset list changes nothing, and the old status stays. Past this
    // check the order matters: the preset must be applied before the copy, or the record would
    // keep the previous settings.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    lab::copy_config(lab.director, lab.record);
    lab::set_table_preset_status(tab.status, ids[row]);
}

// The copy and the status happen whether or not a trophy was added, so a press with nothing left
// to unlock still brings the record up to date. The count is read after the unlock: going from 6
// to 7 reports 7/7, and a further press returns false with the "already open" text and 7/7 again.
bool unlock_trophies_media_trophy(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab) {
    const bool added = lab.director.unlock_next_trophy();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, added ? "\xE2\x9C\x93 Yeni kupa muzeye eklendi" : "\xE2\x9C\x93 Tum 7 kupa zaten acik",
           " " + std::to_string(lab.director.config.trophies_unlocked) + "/7");
    return added;
}

// The director flips the lock and returns the state it now has, so the message describes the
// result of the press, not the state before it.
bool toggle_trophies_media_lock(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab) {
    const bool locked = lab.director.toggle_finances_sim_lock();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, locked ? "\xE2\x9C\x93 Finans bilet duzenleme KILITLENDI" : "\xE2\x9C\x93 Finans bilet duzenleme ACILDI",
           "");
    return locked;
}

// The gain is what the director returned for this post, while the fan love is read from the config
// afterwards. A gain of 120 with a reputation of 85 adds "+120 takipci" and "sevgi=85%" to the
// status.
std::int32_t publish_trophies_media_post(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab) {
    const std::int32_t gain = lab.director.publish_fan_pulse_post();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 RodOzovi gonderisi paylasildi",
           " +" + std::to_string(gain) + " takipci \xC2\xB7 sevgi=" + std::to_string(lab.director.config.fan_reputation) +
               "%");
    return gain;
}

// The plan comes from the director's current state, so unsent edits are staged too, and the
// workspace record stays as it was.
std::size_t stage_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, TrophiesFinancesFriendlyMediaDirector::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab,
                                        const lab::LabLiveLink& link) {
    // The payload is built in a callback, not beforehand, because it reads the record that the
    // first callback fills. A string made before this call would carry the values of the previous
    // copy.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kTrophiesFinancesFriendlyMediaCommand, [&] { lab::copy_config(lab.director, lab.record); },
        [&] { return trophies_media_payload(lab.record); });
    lab::set_table_send_status(tab.status,
                               " DUDUDER_IZIVOVEZO_V1.trophiesFinancesFriendlyMedia + " +
                                   std::string(kTrophiesFinancesFriendlyMediaCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { lab::copy_config(lab.director, lab.record); },
        [&] {
            // Built from the record's form, so it too has to run after the copy. Called earlier,
            // it would give a route for the old settings.
            return jov::build_trophies_finances_friendly_media_route(
                jov::group_form(jov::kTrophiesFinancesFriendlyMediaConfigFields, lab.record));
        });
    lab::set_table_route_status(tab.status, route);
    return route;
}

bool audit_trophies_media(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab) {
    // Checks the director as it stands and copies nothing. The friendly's status in the message
    // comes from the same report as the verdict, so the two belong to one run.
    const jov::TrophiesFinancesFriendlyMediaAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORTFFM1 GECTI" : "! QUORTFFM1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 100/100 WASM \xE2\x98\x85 \xC2\xB7 dostluk=" +
               audit.friendly.canonical_status);
    return audit.all_checks_passed;
}

// The button callbacks outlive this call. They copy the lab, which is just two references, and
// hold the tab by reference, so the director, the record and the tab state must live as long as
// the page does. The link and the stage target are captured by value and need no such guarantee.
lab::LabPage trophies_media_page(const TrophiesMediaLab& lab, TrophiesMediaTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang) {
    TrophiesFinancesFriendlyMediaDirector& d = lab.director;
    TrophiesFinancesFriendlyMediaConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kTrophiesFinancesFriendlyMediaText.header, kTrophiesFinancesFriendlyMediaHeaderColour,
                        kTrophiesFinancesFriendlyMediaText.sources, tab.status,
                        TrophiesFinancesFriendlyMediaDirector::available_presets(), trophies_media_current_preset(d),
                        [lab, &tab](std::size_t row) { press_trophies_media_preset(lab, tab, row); });

    // The controls write the director; the push and the buttons copy it into the group.
    lab::PageItems& museum = page.section(std::string(kTrophiesFinancesFriendlyMediaText.section1),
                                          kTrophiesFinancesFriendlyMediaSection1Colour);
    // The keys choose rows from the field table, and the controls get the live config, so an edit
    // changes the director at once but not the record.
    museum.controls(kTrophiesFinancesFriendlyMediaFields, c, lang,
                    {"trophiesUnlocked", "milestoneBadges", "ballonDorRank", "seasonGross", "expense409Pending"});
    museum.same_line().controls(kTrophiesFinancesFriendlyMediaFields, c, lang, {"serverTourLock"});
    museum.button(std::string(kTrophiesFinancesFriendlyMediaText.unlock),
                  [lab, &tab] { unlock_trophies_media_trophy(lab, tab); });
    museum.same_line().button(std::string(kTrophiesFinancesFriendlyMediaText.lock),
                              [lab, &tab] { toggle_trophies_media_lock(lab, tab); });
    lab::PageItems& media = page.section(std::string(kTrophiesFinancesFriendlyMediaText.section2),
                                         kTrophiesFinancesFriendlyMediaSection2Colour);
    media.controls(kTrophiesFinancesFriendlyMediaFields, c, lang, {"friendlyEntryFee", "friendlyStatusCode"});
    // The accessor is called here, while the page is built, and hands the combo the config's own
    // string to edit.
    media.text_combo(std::string(kTrophiesFinancesFriendlyMediaCombos[0].label),
                     kTrophiesFinancesFriendlyMediaCombos[0].value(d), kTrophiesFinancesFriendlyMediaCombos[0].items,
                     kTrophiesFinancesFriendlyMediaCombos[0].fallback);
    media.controls(kTrophiesFinancesFriendlyMediaFields, c, lang, {"fanReputation"});
    media.text_combo(std::string(kTrophiesFinancesFriendlyMediaCombos[1].label),
                     kTrophiesFinancesFriendlyMediaCombos[1].value(d), kTrophiesFinancesFriendlyMediaCombos[1].items,
                     kTrophiesFinancesFriendlyMediaCombos[1].fallback);
    media.controls(kTrophiesFinancesFriendlyMediaFields, c, lang, {"docPremiere"});
    media.button(std::string(kTrophiesFinancesFriendlyMediaText.publish),
                 [lab, &tab] { publish_trophies_media_post(lab, tab); });

    // These lines are finished text made while the page is built, so a later edit shows in them
    // only when the page is built again.
    for (const std::string& line : trophies_media_summary_lines(d)) page.results.line(line);
    // The init-capture makes a non-const copy of the target. Capturing it plainly would keep the
    // const of the parameter, and the mutable keyword would not lift that. Both are needed for the
    // callback to pass its copy on as a modifiable object.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_trophies_media(lab, tab, scene); });
    });
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_trophies_media(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_trophies_media(lab, tab, link); });
    page.action(std::string(kTrophiesFinancesFriendlyMediaText.audit), [lab, &tab] { audit_trophies_media(lab, tab); });
    return page;
}

void labs::TrophiesFinancesFriendlyMediaModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The record is the workspace's own group, not a temporary, so what the buttons copy into it
    // is there when the workspace is saved.
    const TrophiesMediaLab lab{director, ctx.workspace.trophies_finances_friendly_media};
    page = trophies_media_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
