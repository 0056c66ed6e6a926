/*
 * Derives display texts, tiers and levels from one settings record, then turns them into an audit
 * document and a set of preview boxes. The static rules work on plain arguments, the three actions
 * write to `config`, and the const summaries run the rules over `config` on each call. Nothing
 * derived is cached, so a changed setting shows in the next summary, audit or plan without a
 * refresh step. `run_audit` gathers the four summaries, `run_audit_json` writes that report with
 * some raw settings beside it, and `staging_plan` computes the summaries anew for its colours and
 * sizes.
 */
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"

#include <algorithm>
#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/common/text_cut.h"
#include "jov/rules/online/phone_rules.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {

using PhoneSquadsSettingsLockerSquads = OpponentSquadsConfig;

// Rows in button order; the first is the default (the record's own default values).
const std::array<PhoneSquadsSettingsLockerConfig, 4>& pssl_presets() {
    // Built on the first call and kept for the rest of the program. The values are positional, so
    // they follow the member order of the two config structs; swapping two members of the same
    // type there would still compile and silently mix up the rows. In the second row, 140 is the
    // unread count and 8 and 5 are the two extra counts.
    static const std::array<PhoneSquadsSettingsLockerConfig, 4> rows{{
        PhoneSquadsSettingsLockerConfig{},
        PhoneSquadsSettingsLockerConfig{"phone-badge99-kit-clash-blocked", "zh", "notifications", "Dragon FC", 140, 8, 5, false, true,
                   false, PhoneSquadsSettingsLockerSquads{"counter", "Baran Aksu", "CB", 74, "list", "value", false}, "AB", "#cc2222",
                   "#cc2222", "#ffffff", false, false, 3, 58, 82, 70, "winger_ostav", false},
        PhoneSquadsSettingsLockerConfig{"all-white-classic-auto-third-kit", "en", "store", "Castelmar", 0, 18, 16, true, false, false,
                   PhoneSquadsSettingsLockerSquads{"direct", "Arda Sirin", "AMF", 65, "pitch", "age", true}, "Castelmar", "#ffffff",
                   "#ffffff", "#111827", true, false, 1, 42, 68, 65, "keeper_quendo", false},
        PhoneSquadsSettingsLockerConfig{"locker-risk-pep-talk-es-phone", "es", "stadium", "Atletico Sur", 7, 11, 4, true, false, true,
                   PhoneSquadsSettingsLockerSquads{"possession", "Emir Kaplan", "GK", 56, "list", "name", false}, "Atletico Sur", "#0da678",
                   "#111827", "#f8fafc", false, true, 5, 28, 45, 52, "playmaker_lirbo", false},
    }};
    return rows;
}

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// Bytes of multi-byte UTF-8 characters never match, so such a character is not split.
bool pssl_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Splits at runs of blanks. The returned views point into `text`, so its characters must outlive
// the result.
std::vector<std::string_view> pssl_words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && pssl_blank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !pssl_blank(text[i])) ++i;
        // After trailing blanks `i` equals `start`, and this test keeps an empty word out of the
        // list. Blank text therefore gives an empty vector.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Value 0 to 15 of a digit in either case, or -1 for another character, which the colour parser
// takes as its signal to fall back.
int pssl_hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exact, case-sensitive comparison; a caller that wants to ignore case lowers the text first.
bool pssl_one_of(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

}  // namespace

// The span refers to the static rows, so it stays valid after the call.
std::span<const PhoneSquadsSettingsLockerConfig> PhoneSquadsSettingsLockerDirector::preset_rows() {
    return pssl_presets();
}

std::string PhoneSquadsSettingsLockerDirector::resolve_phone_intl_locale(std::string_view locale) {
    // The `jov::` qualifier picks the shared free function; the bare name would find this member
    // and call itself without end.
    return jov::resolve_phone_intl_locale(locale);
}

std::string PhoneSquadsSettingsLockerDirector::format_phone_initials(std::string_view name) {
    return jov::format_phone_initials(name);
}

// Negative counts are treated like zero and give no badge. 99 still prints as "99", while 100 and
// the 140 of the second preset print as "99+".
std::string PhoneSquadsSettingsLockerDirector::format_phone_badge(std::int32_t unread) {
    if (unread <= 0) return "";
    if (unread >= 100) return "99+";
    return std::to_string(unread);
}

// The player flag wins when both are set; "club" is the answer when neither is.
std::string PhoneSquadsSettingsLockerDirector::classify_phone_post_kind(bool player_post, bool match_post) {
    return player_post ? "player" : (match_post ? "match" : "club");
}

// An unknown or empty identity gets "4-4-2", so the result is never empty.
std::string PhoneSquadsSettingsLockerDirector::default_formation_for_identity(std::string_view identity) {
    if (identity == "pressing") return "4-2-3-1";
    if (identity == "counter") return "5-3-2";
    if (identity == "direct") return "3-5-2";
    if (identity == "possession") return "4-3-3";
    return "4-4-2";
}

// Keeps the last word of the name, so "Baran Aksu" becomes "Aksu". A name without words gives an
// empty string.
std::string PhoneSquadsSettingsLockerDirector::format_opponent_short_name(std::string_view name) {
    const std::vector<std::string_view> words = pssl_words(name);
    if (words.empty()) return "";
    const std::string_view last = words.back();
    // A generation suffix in any letter case keeps the word before it, so "Ali Can JR" becomes
    // "Can JR" with its spelling unchanged. Requiring three words also keeps the `size() - 2`
    // index within bounds.
    if (words.size() >= 3 && pssl_one_of(to_lower_ascii(last), {"jr", "sr", "ii", "iii"}))
        return std::string(words[words.size() - 2]) + " " + std::string(last);
    return std::string(last);
}

// Codes are matched in capitals only. Whatever is not listed counts as attack, which covers "CF"
// but also an unknown or empty code.
std::string PhoneSquadsSettingsLockerDirector::classify_position_group(std::string_view position) {
    if (position == "GK") return "gk";
    if (pssl_one_of(position, {"CB", "LB", "RB", "DF", "SW", "LWB", "RWB"})) return "def";
    if (pssl_one_of(position, {"CM", "LM", "RM", "MF", "CDM", "CAM", "CMF", "DMF", "AMF", "LMF", "RMF"})) return "mid";
    return "att";
}

// The thresholds are tested from the top down, so each test relies on the ones above having
// failed. The preset ratings 82, 74, 65 and 56 give amber, emerald, sky and gray.
std::string PhoneSquadsSettingsLockerDirector::classify_ovr_tier(std::int32_t ovr) {
    if (ovr >= 80) return "amber";
    if (ovr >= 70) return "emerald";
    if (ovr >= 60) return "sky";
    return "gray";
}

std::uint32_t PhoneSquadsSettingsLockerDirector::parse_hex_color_to_u32(std::string_view text,
                                                                        std::uint32_t fallback) {
    // `digits` is a view into this string, so the trimmed copy must stay a named local until
    // parsing ends.
    std::string trimmed = trim_copy(text);
    std::string_view digits = trimmed;
    if (digits.empty()) return fallback;
    // Removes one '#' at most; a second one stays and fails the length or digit test. The empty
    // check above has to come first, because `front()` needs a character.
    if (digits.front() == '#') digits.remove_prefix(1);
    if (digits.size() != 6) return fallback;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = pssl_hex_digit(c);
        if (d < 0) return fallback;
        // Each digit shifts the earlier ones up by four bits: "1e" goes from 1 to 16 + 14 = 30.
        // Six digits fill 24 bits, so nothing is shifted out.
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

// Both texts are trimmed and lowered before comparing, so "#CC2222" and " #cc2222" clash. The
// comparison is between texts, not parsed colours.
bool PhoneSquadsSettingsLockerDirector::has_home_kit_color_clash(std::string_view shirt, std::string_view shorts) {
    const std::string a = to_lower_ascii(trim_copy(shirt));
    const std::string b = to_lower_ascii(trim_copy(shorts));
    // An all-white kit is the one matching pair that is allowed. Testing the shirt alone is
    // enough, since a white shirt with other shorts would not match anyway.
    if (a == "#ffffff") return false;
    return a == b;
}

// Checked from the highest tier down; the preset values 84, 58, 42 and 28 land in legendary, high,
// standard and risk. Negative values are also "risk".
std::string PhoneSquadsSettingsLockerDirector::classify_locker_chemistry_tier(std::int32_t chemistry) {
    if (chemistry >= 80) return "legendary";
    if (chemistry >= 55) return "high";
    if (chemistry >= 35) return "standard";
    return "risk";
}

// Adds a bonus that depends on the teammate and holds the sum between that teammate's floor and
// 100. The initial 5 and 30 serve the captain and any unknown id; the playmaker changes only the
// bonus.
std::int32_t PhoneSquadsSettingsLockerDirector::compute_teammate_bond_level(std::string_view teammate_id,
                                                                            std::int32_t chemistry) {
    int bonus = 5, floor = 30;
    if (teammate_id == "keeper_quendo") {
        bonus = 8;
        floor = 40;
    } else if (teammate_id == "winger_ostav") {
        bonus = 10;
        floor = 35;
    } else if (teammate_id == "playmaker_lirbo") {
        bonus = 2;
    }
    // The saturating sum matters because the record accepts any integer, and a plain addition near
    // the type's limit would overflow. For the keeper, 42 gives 50, while 20 gives 28 and is
    // raised to 40; for the winger, 95 gives 105 and is cut to 100.
    return std::clamp(add_sat_i32(chemistry, bonus), floor, 100);
}

// A negative count is left as it is and also reports false.
bool PhoneSquadsSettingsLockerDirector::mark_all_phone_notifications_read() {
    if (config.phone_unread <= 0) return false;
    config.phone_unread = 0;
    return true;
}

bool PhoneSquadsSettingsLockerDirector::deliver_locker_pep_talk() {
    // Capping at 95 before adding keeps the result at 100 or below and cannot overflow: 84 becomes
    // 89 and 98 becomes 100. The delivered flag is not consulted, so each call adds again until
    // the cap is reached.
    config.team_chemistry = std::min(config.team_chemistry, 95) + 5;
    config.team_morale = std::min(config.team_morale, 95) + 5;
    config.pep_talk_delivered = true;
    return true;
}

bool PhoneSquadsSettingsLockerDirector::toggle_settings_kit_palette_change() {
    config.kit_palette_changed = !config.kit_palette_changed;
    return config.kit_palette_changed;
}

// Recomputed from `config`, so clearing the unread count empties the badge text in the next
// summary.
PhoneSummary PhoneSquadsSettingsLockerDirector::active_phone_summary() const {
    PhoneSummary s;
    s.intl_locale = resolve_phone_intl_locale(config.phone_locale);
    s.badge_text = format_phone_badge(config.phone_unread);
    s.club_initials = format_phone_initials(config.club_name);
    s.post_kind = classify_phone_post_kind(config.post_is_player, config.post_is_match);
    // Must use the same threshold as `format_phone_badge`, or the beacon colour and the "99+" text
    // would disagree.
    s.badge_capped = config.phone_unread >= 100;
    return s;
}

OpponentSquadsSummary PhoneSquadsSettingsLockerDirector::active_squads_summary() const {
    OpponentSquadsSummary s;
    s.default_formation = default_formation_for_identity(config.squads.tactical_identity);
    s.short_name = format_opponent_short_name(config.squads.player_name);
    s.position_group = classify_position_group(config.squads.player_position);
    s.ovr_tier = classify_ovr_tier(config.squads.player_ovr);
    return s;
}

PsslSettingsSummary PhoneSquadsSettingsLockerDirector::active_settings_summary() const {
    PsslSettingsSummary s;
    // A shirt text that does not parse becomes 0, which is black.
    s.home_shirt_rgb = parse_hex_color_to_u32(config.home_shirt_hex, 0);
    s.home_kit_clash = has_home_kit_color_clash(config.home_shirt_hex, config.home_shorts_hex);
    // Needs at least three bytes after trimming, so "AB" and "AB " both fail. The size counts
    // bytes, not letters.
    s.name_length_valid = trim_copy(config.settings_club_name).size() > 2;
    // Depends on the two fields set just above, so it has to come after them.
    s.save_allowed = s.name_length_valid && !s.home_kit_clash;
    s.auto_third_kit_triggered = config.kit_palette_changed;
    return s;
}

PsslLockerSummary PhoneSquadsSettingsLockerDirector::active_locker_summary() const {
    PsslLockerSummary s;
    s.chemistry_tier = classify_locker_chemistry_tier(config.team_chemistry);
    // Computed for whichever teammate is selected, not just the captain: the winger with chemistry
    // 58 gives 68.
    s.captain_bond_level = compute_teammate_bond_level(config.teammate_id, config.team_chemistry);
    // The perks build on one another: a trust of 82 unlocks only this one, and 92 unlocks both.
    s.set_piece_perk_unlocked = config.coach_trust >= 80;
    s.vice_captain_perk_unlocked = config.coach_trust >= 90;
    return s;
}

PhoneSquadsSettingsLockerAuditReport PhoneSquadsSettingsLockerDirector::run_audit() const {
    PhoneSquadsSettingsLockerAuditReport r;
    r.preset_id = config.preset_id;
    r.phone = active_phone_summary();
    r.squads = active_squads_summary();
    r.settings = active_settings_summary();
    r.locker = active_locker_summary();
    // Checks that the texts are present and the bond is in range, not that the settings are good.
    // A kit clash that blocks saving still passes, and the badge is left out because it is empty
    // when nothing is unread.
    r.all_checks_passed = !r.phone.intl_locale.empty() && !r.phone.club_initials.empty() &&
                          !r.squads.default_formation.empty() && !r.squads.position_group.empty() &&
                          !r.squads.ovr_tier.empty() && !r.locker.chemistry_tier.empty() &&
                          r.locker.captain_bond_level >= 30 && r.locker.captain_bond_level <= 100;
    return r;
}

std::string PhoneSquadsSettingsLockerDirector::run_audit_json() const {
    const PhoneSquadsSettingsLockerAuditReport r = run_audit();
    nlohmann::json phone = nlohmann::json::object(), squads = nlohmann::json::object(),
                   settings = nlohmann::json::object(), locker = nlohmann::json::object();
    // The field table writes the computed values; the raw settings are then added to the same
    // object, so their keys must differ from those in the table.
    put_fields(kPhoneSquadsSettingsLockerPhoneFields, r.phone, phone);
    phone["locale"] = config.phone_locale;
    phone["activeApp"] = config.phone_active_app;
    phone["unreadNotifications"] = config.phone_unread;
    put_fields(kPhoneSquadsSettingsLockerSquadsFields, r.squads, squads);
    squads["tacticalIdentity"] = config.squads.tactical_identity;
    put_fields(kPhoneSquadsSettingsLockerSettingsFields, r.settings, settings);
    put_fields(kPhoneSquadsSettingsLockerLockerFields, r.locker, locker);
    locker["teamChemistry"] = config.team_chemistry;
    locker["coachTrust"] = config.coach_trust;
    // The nested objects are moved in and must not be used afterwards. The default JSON object
    // type sorts its keys, so the order of these rows does not shape the output.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"format", r.format},
        {"locker", std::move(locker)},
        {"phone", std::move(phone)},
        {"presetId", r.preset_id},
        {"settings", std::move(settings)},
        {"squads", std::move(squads)},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"wave", r.wave},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan PhoneSquadsSettingsLockerDirector::staging_plan() const {
    StagingPlan plan;
    // Queued before the new boxes, so that a repeated plan replaces the earlier preview instead of
    // adding to it.
    plan.clear_tag(kSceneTag);
    const PhoneSummary p = active_phone_summary();
    const OpponentSquadsSummary q = active_squads_summary();
    const PsslSettingsSummary s = active_settings_summary();
    const PsslLockerSummary l = active_locker_summary();
    const float ovr = static_cast<float>(config.squads.player_ovr);
    // Height and centre both grow with the rating: 82 gives a height of 2.85 at y 2.14.
    const float totem_h = 0.8f + 0.025f * ovr;
    const double totem_y = 0.5 + 0.02 * static_cast<double>(config.squads.player_ovr);
    // Chemistry 84 gives a height of 2.7. The column is placed at half its height, 1.35, so its
    // base stays at y 0 as it grows; the trust pillar works the same way.
    const float chem_h = 0.6f + 0.025f * static_cast<float>(config.team_chemistry);
    const float trust_h = 0.6f + 0.025f * static_cast<float>(config.coach_trust);
    const bool amber = q.ovr_tier == "amber", legendary = l.chemistry_tier == "legendary";
    // Pairs a box with the factor that is passed beside it. Boxes whose last flag is always false
    // carry 0; the orb, the trust pillar and the pep talk pad keep a fixed factor while their flag
    // follows the state.
    struct Box {
        LabPreviewBox box;
        float factor;
    };
    const Box boxes[] = {
        {{"PsslShowcasePlinth", {0.0, 0.05, 0.0}, {17.0f, 0.1f, 9.5f}, {0.08f, 0.12f, 0.18f}, false}, 0.0f},
        {{"PsslPhoneChassis", {-6.2, 1.35, -2.0}, {1.1f, 2.4f, 0.25f}, {0.12f, 0.16f, 0.24f}, false}, 0.0f},
        {{"PsslPhoneUnreadBeacon", {-6.2, 1.2, 1.8}, {1.0f, 1.2f, 1.0f},
          p.badge_capped ? Rgb{0.96f, 0.24f, 0.24f} : Rgb{0.2f, 0.9f, 0.62f}, true},
         p.badge_capped ? 1.6f : 1.4f},
        {{"PsslSquadFormationDeck", {-2.2, 0.45, -2.0}, {2.6f, 0.7f, 1.8f}, {0.16f, 0.48f, 0.26f}, false}, 0.0f},
        {{"PsslSquadOvrTotem", {-2.2, totem_y, 1.8}, {1.1f, totem_h, 1.1f},
          amber ? Rgb{0.98f, 0.74f, 0.18f} : Rgb{0.22f, 0.8f, 0.96f}, true},
         amber ? 1.5f : 1.4f},
        {{"PsslSettingsHomeSwatch", {2.0, 1.2, -2.0}, {1.3f, 2.0f, 0.8f}, rgb_from_packed(s.home_shirt_rgb), false},
         0.0f},
        {{"PsslSettingsClashGate", {2.0, 1.1, 1.8}, {1.8f, 1.5f, 0.45f},
          s.save_allowed ? Rgb{0.18f, 0.94f, 0.56f} : Rgb{0.98f, 0.2f, 0.22f}, true},
         s.save_allowed ? 1.5f : 1.6f},
        {{"PsslSettingsAutoThirdOrb", {2.0, 1.1, 3.6}, {0.9f, 0.9f, 0.9f},
          s.auto_third_kit_triggered ? Rgb{0.96f, 0.68f, 0.2f} : Rgb{0.26f, 0.34f, 0.44f}, s.auto_third_kit_triggered},
         1.5f},
        {{"PsslLockerChemistryColumn", {6.0, static_cast<double>(chem_h) / 2.0, -2.0}, {1.3f, chem_h, 1.3f},
          legendary ? Rgb{0.98f, 0.52f, 0.14f} : Rgb{0.24f, 0.84f, 0.72f}, true},
         legendary ? 1.6f : 1.4f},
        {{"PsslLockerCoachTrustPillar", {6.0, static_cast<double>(trust_h) / 2.0, 1.6}, {1.2f, trust_h, 1.2f},
          l.vice_captain_perk_unlocked ? Rgb{0.96f, 0.82f, 0.24f} : Rgb{0.24f, 0.44f, 0.62f},
          l.vice_captain_perk_unlocked},
         1.5f},
        {{"PsslLockerPepTalkPad", {6.0, 0.7, 3.6}, {1.4f, 1.0f, 0.9f},
          config.pep_talk_delivered ? Rgb{0.2f, 0.96f, 0.58f} : Rgb{0.32f, 0.38f, 0.48f}, config.pep_talk_delivered},
         1.6f},
        {{"PsslLockerTeammateBench", {-6.2, 0.55, 3.6}, {2.2f, 0.8f, 0.8f}, {0.28f, 0.34f, 0.44f}, false}, 0.0f},
    };
    for (const Box& b : boxes) add_lab_preview_box(plan, kSceneTag, b.box, b.factor);
    return plan;
}

}  // namespace quor::jov
