// The phone, squads, settings and locker room lab: rules, actions, preset summaries, the "PSSL1" snapshot and
// the preview.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {


// Exercises one director class from its pure rules outward: static text and number functions
// first, then a public config that presets and actions change and that summaries, an audit
// document, a byte snapshot and a staged preview are derived from. Tests edit the config directly
// and ask again, so each derived result must follow its current values. Failed presets and failed
// reads must leave that config as it was. The rule tables keep values next to each limit, such as
// 99 and 100 unread, because that is where a changed comparison shows.
TEST(PhoneSquadsSettingsLockerRules, TextRules) {
    const struct {
        int unread;
        std::string_view badge;
    } badges[] = {{-3, ""}, {0, ""}, {99, "99"}, {100, "99+"}, {140, "99+"}, {1, "1"}};
    for (const auto& b : badges) EXPECT_EQ(PhoneSquadsSettingsLockerDirector::format_phone_badge(b.unread), b.badge) << b.unread;
    const struct {
        std::string_view name, short_name;
    } names[] = {{"Emirhan Jr", "Jr"}, {"Carl Ross III", "Ross III"}, {"Carl Ross iii", "Ross iii"},
                 {"  Solo  ", "Solo"}, {"", ""},                      {"A B C", "C"}, {"Jo Van Sr", "Van Sr"}};
    for (const auto& n : names) EXPECT_EQ(PhoneSquadsSettingsLockerDirector::format_opponent_short_name(n.name), n.short_name) << n.name;
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::resolve_phone_intl_locale("zh"), "zh-CN");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::resolve_phone_intl_locale("es"), "es");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::resolve_phone_intl_locale("ZH"), "tr");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::format_phone_initials("Anadolu SK"), "AS");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::format_phone_initials("  dragon fc united "), "DF");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::format_phone_initials(" \t"), "JOV");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_phone_post_kind(true, true), "player");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_phone_post_kind(false, true), "match");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_phone_post_kind(false, false), "club");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::default_formation_for_identity("Pressing"), "4-4-2");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_position_group("LWB"), "def");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_position_group("cb"), "att");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_position_group("CAM"), "mid");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_ovr_tier(79), "emerald");
    EXPECT_EQ(PhoneSquadsSettingsLockerDirector::classify_locker_chemistry_tier(34), "risk");
}

TEST(PhoneSquadsSettingsLockerRules, ColoursClashesAndBonds) {
    const struct {
        std::string_view text;
        // Surrounding blanks and one leading # are dropped, then exactly six hex digits must
        // remain. "##abcdef" loses one # and is left with seven characters, so it gives the
        // fallback. The fallback 7 matches none of the valid colours here, which keeps the two
        // outcomes apart.
        std::uint32_t value;
    } colours[] = {{"#1e3a8a", 0x1E3A8A}, {"1E3A8A", 0x1E3A8A}, {"  #abcdef\t", 0xABCDEF}, {"#abcde", 7},
                   {"#abcdeg", 7},        {"##abcdef", 7},      {"", 7},                   {"   ", 7}};
    for (const auto& c : colours) EXPECT_EQ(PhoneSquadsSettingsLockerDirector::parse_hex_color_to_u32(c.text, 7), c.value) << c.text;
    // Two white shirts are exempt from the clash rule, even though letter case is ignored
    // elsewhere. Two empty texts still count as equal and do clash.
    EXPECT_FALSE(PhoneSquadsSettingsLockerDirector::has_home_kit_color_clash("#ffffff", "#FFFFFF"));
    EXPECT_FALSE(PhoneSquadsSettingsLockerDirector::has_home_kit_color_clash("#fff", "#ffffff"));
    EXPECT_TRUE(PhoneSquadsSettingsLockerDirector::has_home_kit_color_clash("", ""));
    EXPECT_TRUE(PhoneSquadsSettingsLockerDirector::has_home_kit_color_clash(" #CC2222", "#cc2222 "));
    const struct {
        std::string_view id;
        // The bond is chemistry plus a bonus, capped at 100. For "keeper_quendo" the bonus is 8
        // with a floor of 40: 31 gives 39 and is lifted to 40, while 90 gives 98. The captain gets
        // 5, as does "Keeper_quendo", because ids match by exact case. The INT32_MAX row needs the
        // addition to stay clear of overflow before the cap applies.
        int chemistry, bond;
    } bonds[] = {{"keeper_quendo", 31, 40},  {"keeper_quendo", 32, 40},  {"keeper_quendo", 90, 98},
                 {"captain_tessun", 25, 30}, {"captain_tessun", 95, 100}, {"Keeper_quendo", 90, 95},
                 {"winger_ostav", INT32_MAX, 100}};
    for (const auto& b : bonds) EXPECT_EQ(PhoneSquadsSettingsLockerDirector::compute_teammate_bond_level(b.id, b.chemistry), b.bond) << b.id;
}

TEST(PhoneSquadsSettingsLockerDirector, PresetSummariesAndActions) {
    PhoneSquadsSettingsLockerDirector d;
    EXPECT_EQ(d.config, PhoneSquadsSettingsLockerConfig{});
    auto p = d.active_phone_summary();
    EXPECT_EQ(p.intl_locale, "tr");
    EXPECT_EQ(p.badge_text, "12");
    EXPECT_EQ(p.club_initials, "AS");
    EXPECT_EQ(p.post_kind, "club");
    EXPECT_FALSE(p.badge_capped);
    auto q = d.active_squads_summary();
    EXPECT_EQ(q.default_formation, "4-2-3-1");
    EXPECT_EQ(q.short_name, "Jr");
    EXPECT_EQ(q.position_group, "att");
    EXPECT_EQ(q.ovr_tier, "amber");
    auto l = d.active_locker_summary();
    EXPECT_EQ(l.chemistry_tier, "legendary");
    EXPECT_EQ(l.captain_bond_level, 89);
    EXPECT_TRUE(l.set_piece_perk_unlocked);
    EXPECT_TRUE(l.vice_captain_perk_unlocked);

    // This preset has more than 99 unread, so the badge text and the capped flag must change
    // together.
    ASSERT_TRUE(d.apply_preset("phone-badge99-kit-clash-blocked"));
    p = d.active_phone_summary();
    EXPECT_EQ(p.badge_text, "99+");
    EXPECT_TRUE(p.badge_capped);
    EXPECT_EQ(p.intl_locale, "zh-CN");
    EXPECT_EQ(p.post_kind, "player");
    q = d.active_squads_summary();
    EXPECT_EQ(q.default_formation, "5-3-2");
    EXPECT_EQ(q.position_group, "def");
    EXPECT_EQ(q.ovr_tier, "emerald");
    auto s = d.active_settings_summary();
    EXPECT_EQ(s.home_shirt_rgb, 0xCC2222u);
    // The clash and the invalid name length occur together here, so the refused save below
    // reflects a config with both problems.
    EXPECT_TRUE(s.home_kit_clash);
    EXPECT_FALSE(s.name_length_valid);
    EXPECT_FALSE(s.save_allowed);
    EXPECT_EQ(d.active_locker_summary().chemistry_tier, "high");
    EXPECT_EQ(d.active_locker_summary().captain_bond_level, 68);
    // The audit still passes for a config that may not be saved: a refused save is a legitimate
    // state and not an audit failure.
    EXPECT_TRUE(d.run_audit().all_checks_passed);

    ASSERT_TRUE(d.apply_preset("all-white-classic-auto-third-kit"));
    s = d.active_settings_summary();
    // White against white is no clash, yet it does trigger the third kit, and saving stays
    // allowed.
    EXPECT_FALSE(s.home_kit_clash);
    EXPECT_TRUE(s.auto_third_kit_triggered);
    EXPECT_TRUE(s.save_allowed);

    const PhoneSquadsSettingsLockerConfig before = d.config;
    // Preset ids match by exact case. An unknown id returns false and must not touch the config,
    // not even partly.
    EXPECT_FALSE(d.apply_preset("PHONE-SQUADS-SETTINGS-LOCKER-OK"));
    EXPECT_EQ(d.config, before);

    ASSERT_TRUE(d.apply_preset("phone-squads-settings-locker-ok"));
    // The result tells whether anything was unread, so the second call, which finds a count of 0,
    // returns false.
    EXPECT_TRUE(d.mark_all_phone_notifications_read());
    EXPECT_EQ(d.config.phone_unread, 0);
    EXPECT_FALSE(d.mark_all_phone_notifications_read());
    // Both values sit just under 100. Morale gains 5 for each talk, 94 to 99, and then stops at
    // 100, while chemistry hits the cap on the first talk. The delivered flag does not block a
    // second talk.
    d.config.team_chemistry = 97;
    d.config.team_morale = 94;
    EXPECT_TRUE(d.deliver_locker_pep_talk());
    EXPECT_EQ(d.config.team_chemistry, 100);
    EXPECT_EQ(d.config.team_morale, 99);
    EXPECT_TRUE(d.deliver_locker_pep_talk());
    EXPECT_EQ(d.config.team_morale, 100);
    EXPECT_TRUE(d.config.pep_talk_delivered);
    // The returned values alternate, so a second call undoes the first.
    EXPECT_TRUE(d.toggle_settings_kit_palette_change());
    EXPECT_FALSE(d.toggle_settings_kit_palette_change());
}

TEST(PhoneSquadsSettingsLockerAudit, DocumentMembers) {
    PhoneSquadsSettingsLockerDirector d;
    const std::string text = d.run_audit_json();
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["format"], "QUORPSSL1");
    EXPECT_EQ(doc["wave"], 116);
    EXPECT_EQ(doc["totalSourceLinesPorted"], 3238);
    EXPECT_EQ(doc["phone"]["appCount"], 7);
    EXPECT_EQ(doc["squads"]["searchDebounceMs"], 150);
    EXPECT_EQ(doc["settings"]["sidebarLinks"], 12);
    EXPECT_EQ(doc["locker"]["teammateCount"], 4);
    // The colour is written as a plain decimal number: 1981066 is 0x1E3A8A.
    EXPECT_EQ(doc["settings"]["homeShirtRgb"], 1981066);
    // The member counts catch a member that is added or dropped without a check of its own.
    EXPECT_EQ(doc["phone"].size(), 9u);
    EXPECT_EQ(doc["squads"].size(), 6u);
    EXPECT_EQ(doc["settings"].size(), 6u);
    EXPECT_EQ(doc["locker"].size(), 7u);
    std::vector<std::string> keys;
    // The parsed object iterates in key order, not in the order of the text, so the expected list
    // is alphabetical.
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"allChecksPassed", "format", "locker", "phone", "presetId", "settings",
                                              "squads", "totalSourceLinesPorted", "wave"}));
    // 0xC3 opens a two-byte UTF-8 sequence, but a space follows it. The parser rejects malformed
    // UTF-8, so the audit writer must not pass such a byte through.
    d.config.club_name = "\xC3 x";
    EXPECT_TRUE(nlohmann::json::accept(d.run_audit_json()));
}

TEST(PhoneSquadsSettingsLockerSnapshot, DefaultSizeRoundTripsRefusalsAndClamps) {
    const auto bytes = PhoneSquadsSettingsLockerDirector{}.serialize_binary();
    ASSERT_EQ(bytes.size(), 225u);
    // The five magic bytes "PSSL1" are followed by the preset id length as four bytes, lowest
    // first: 0x1F is 31, the length of "phone-squads-settings-locker-ok".
    const std::vector<std::uint8_t> head = {0x50, 0x53, 0x53, 0x4C, 0x31, 0x1F, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 9), head);
    for (const std::string& id : PhoneSquadsSettingsLockerDirector::available_presets()) {
        PhoneSquadsSettingsLockerDirector src, dst;
        ASSERT_TRUE(src.apply_preset(id));
        // The target starts from a named preset instead of the defaults, so a field the reader
        // skipped would keep a differing old value and break the comparison.
        ASSERT_TRUE(dst.apply_preset("locker-risk-pep-talk-es-phone"));
        const auto b = src.serialize_binary();
        ASSERT_TRUE(dst.deserialize_binary(b.data(), b.size())) << id;
        EXPECT_EQ(dst.config, src.config) << id;
    }
    PhoneSquadsSettingsLockerDirector d;
    ASSERT_TRUE(d.apply_preset("locker-risk-pep-talk-es-phone"));
    const PhoneSquadsSettingsLockerConfig before = d.config;
    // Every shorter prefix is refused, from no bytes up to one byte missing at the end.
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(d.deserialize_binary(bytes.data(), n)) << n;
    auto magic = bytes;
    magic[4] = '2';
    EXPECT_FALSE(d.deserialize_binary(magic.data(), magic.size()));
    auto long_id = bytes;
    // Byte 5 is the lowest byte of the first text length, and 129 is one above the 128 bytes a
    // text may have.
    long_id[5] = 129;
    EXPECT_FALSE(d.deserialize_binary(long_id.data(), long_id.size()));
    EXPECT_EQ(d.config, before);

    PhoneSquadsSettingsLockerDirector src;
    // Each number lies outside its range and must come back at the nearest limit, for example 5000
    // as 999 and an overall rating of 10 as 40. The 200-character id comes back cut to 128.
    src.config.phone_unread = 5000;
    src.config.phone_extra_count_2 = 65;
    src.config.squads.player_ovr = 10;
    src.config.locker_extra_count = 20;
    src.config.coach_trust = -5;
    src.config.team_morale = 101;
    src.config.preset_id = std::string(200, 'p');
    auto b = src.serialize_binary();
    // Surplus bytes after the last field are ignored, unlike missing ones.
    b.insert(b.end(), 4, 0x11);
    ASSERT_TRUE(d.deserialize_binary(b.data(), b.size()));
    EXPECT_EQ(d.config.phone_unread, 999);
    EXPECT_EQ(d.config.phone_extra_count_2, 64);
    EXPECT_EQ(d.config.squads.player_ovr, 40);
    EXPECT_EQ(d.config.locker_extra_count, 13);
    EXPECT_EQ(d.config.coach_trust, 0);
    EXPECT_EQ(d.config.team_morale, 100);
    EXPECT_EQ(d.config.preset_id, std::string(128, 'p'));
}

TEST(PhoneSquadsSettingsLockerPreview, TwelveTaggedBoxes) {
    Scene scene;
    // This entity carries a similar tag but is not one of the staged boxes, so staging must leave
    // it alone. That is why the scene holds 13 entities below.
    scene.get(scene.spawn_mesh("Near", Transform64{}, MeshRef{}, MaterialPbr{}))->tag =
        "JovPhoneSquadsSettingsLocker3";
    PhoneSquadsSettingsLockerDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Applying the plan again must replace the earlier boxes, not add twelve more.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, PhoneSquadsSettingsLockerDirector::kSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    // The lookup runs afresh on each use, so no entity pointer is held across a restaging.
    const auto box = [&](std::string_view name) { return career_labs_test::named(scene, name); };
    EXPECT_FLOAT_EQ(box("PsslSquadOvrTotem")->transform.scale.y, 2.85f);
    // The tolerance is far finer than float precision near 2.14, so the position has to be
    // computed in double.
    EXPECT_NEAR(box("PsslSquadOvrTotem")->transform.position.y, 2.14, 1e-12);
    EXPECT_FLOAT_EQ(box("PsslSettingsHomeSwatch")->material.base_color[2], 138.0f / 255.0f);
    const struct {
        int chemistry;
        // The height is 0.6 plus 0.025 for each chemistry point: 79 gives 2.575 and 80 gives 2.6.
        // That one point also switches the colour, so 80 is the first value of the brighter red.
        float h, red;
    } columns[] = {{79, 2.575f, 0.24f}, {80, 2.6f, 0.98f}};
    for (const auto& c : columns) {
        d.config.team_chemistry = c.chemistry;
        apply_staging_plan(scene, d.staging_plan());
        EXPECT_FLOAT_EQ(box("PsslLockerChemistryColumn")->transform.scale.y, c.h);
        EXPECT_FLOAT_EQ(box("PsslLockerChemistryColumn")->material.base_color[0], c.red);
    }
    d.config.phone_unread = 100;
    d.config.coach_trust = 89;
    // An unreadable colour stages as black and does not drop the box, so the count below is still
    // twelve.
    d.config.home_shirt_hex = "#zzzzzz";
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_FLOAT_EQ(box("PsslPhoneUnreadBeacon")->material.base_color[0], 0.96f);
    EXPECT_FLOAT_EQ(box("PsslLockerCoachTrustPillar")->material.roughness, 0.55f);
    EXPECT_FLOAT_EQ(box("PsslSettingsHomeSwatch")->material.base_color[0], 0.0f);
    EXPECT_EQ(career_labs_test::tagged(scene, PhoneSquadsSettingsLockerDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
