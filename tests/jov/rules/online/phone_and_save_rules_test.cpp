// The club phone's tables and initials, the save keys, the envelope text, its reader and the lifecycle.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "jov/rules/online/phone_rules.h"
#include "jov/rules/online/save_envelope.h"

namespace quor::jov::phone_save_test {
namespace {

// Pins the small lookup tables behind the club phone and the text format of a save. The phone
// functions are pure lookups with a fallback for unknown names. The save functions build on one
// another: a slot gives the primary and backup keys, the writer produces the envelope text, the
// reader accepts it for a matching slot and version, and the lifecycle simulation reports how
// those steps end with or without a corrupt primary. Nothing is shared between tests.
TEST(PhoneRules, AppsAndLocalesInOrder) {
    EXPECT_EQ(all_phone_apps(),
              (std::vector<std::string>{"home", "social", "staff", "notifications", "store", "stadium", "club"}));
    EXPECT_EQ(all_phone_locales(), (std::vector<std::string>{"tr", "en", "es", "zh"}));
}

TEST(PhoneRules, Initials) {
    // The first byte of each of the first two words is taken and upper-cased, so "ali veli deli"
    // gives AV and a single word gives one letter. Tabs and the other whitespace separate words
    // too, and a name without words gives JOV. As it works on bytes, a word that starts with a
    // two-byte letter contributes just \xC3, which is not valid UTF-8 by itself.
    const struct {
        std::string_view name, initials;
    } rows[] = {
        {"Anka Spor", "AS"},   {"ali veli deli", "AV"}, {"  x  ", "X"},      {"Yildiz Academy", "YA"},
        {"", "JOV"},           {" \t\n\v\f\r", "JOV"},  {"tessaro\tfc", "TF"}, {"9lives club", "9C"},
        {"\xC3\xBC" "mit a", "\xC3" "A"},
    };
    for (const auto& row : rows) EXPECT_EQ(format_phone_initials(row.name), row.initials) << row.name;
}

TEST(PhoneRules, LocaleTagsAndTitles) {
    // Matching is exact, so "fr", the empty string and "zh " with its trailing space take the
    // Turkish values. "TR" lands there through the same fallback. Chinese is the row whose tag
    // differs from its locale.
    const struct {
        std::string_view locale, intl, title;
    } rows[] = {
        {"tr", "tr", "KUL\xC3\x9C" "P TELEFONU"},
        {"en", "en", "CLUB PHONE"},
        {"es", "es", "TEL\xC3\x89" "FONO DEL CLUB"},
        {"zh", "zh-CN", "\xE4\xBF\xB1\xE4\xB9\x90\xE9\x83\xA8\xE6\x89\x8B\xE6\x9C\xBA"},
        {"TR", "tr", "KUL\xC3\x9C" "P TELEFONU"},
        {"fr", "tr", "KUL\xC3\x9C" "P TELEFONU"},
        {"", "tr", "KUL\xC3\x9C" "P TELEFONU"},
        {"zh ", "tr", "KUL\xC3\x9C" "P TELEFONU"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(resolve_phone_intl_locale(row.locale), row.intl) << row.locale;
        EXPECT_EQ(phone_title_for_locale(row.locale), row.title) << row.locale;
    }
}

TEST(PhoneRules, PreMatchGlyphs) {
    // Names are case-sensitive, and an unknown one gives KEY, so the caller has text to show in
    // that case too.
    const struct {
        std::string_view name, glyph;
    } rows[] = {
        {"cross", "\xE2\x9C\x95"},    {"circle", "\xE2\x97\x8B"}, {"square", "\xE2\x96\xA1"},
        {"triangle", "\xE2\x96\xB3"}, {"start", "START"},        {"dpad", "\xE2\x97\x80 \xE2\x96\xB6"},
        {"Cross", "KEY"},             {"", "KEY"},               {"select", "KEY"},
    };
    for (const auto& row : rows) EXPECT_EQ(pre_match_glyph_symbol(row.name), row.glyph) << row.name;
}

TEST(SaveEnvelope, KeysOfASlot) {
    EXPECT_EQ(save_slot_primary_key("league"), "jov.save.league");
    EXPECT_EQ(save_slot_backup_key("league"), "jov.save.league.backup");
    // An empty slot shares its keys with career, so the two name the same save.
    EXPECT_EQ(save_slot_primary_key(""), "jov.save.career");
    EXPECT_EQ(save_slot_backup_key(""), "jov.save.career.backup");
    // The slot goes into the key unchanged, slashes and dots included.
    EXPECT_EQ(save_slot_primary_key("a/../b"), "jov.save.a/../b");
}

TEST(SaveEnvelope, ExactCompactText) {
    // The whole text is compared: members in alphabetical order, no spaces, and the tag wrapped in
    // a payload object. A new member or another game version therefore changes this expectation.
    EXPECT_EQ(write_save_envelope("career", 5, "v1_clean", "2026-11-26T12:00:00Z"),
              R"({"createdAt":"2026-11-26T12:00:00Z","format":"jov-save","gameVersion":"4.89.0","payload":{"tag":"v1_clean"},"schemaVersion":5,"slot":"career","updatedAt":"2026-11-26T12:00:00Z"})");
    // createdAt stays put whatever the time of the write; non-ASCII slots are written unescaped.
    EXPECT_EQ(write_save_envelope("lig\xC3\xBC", 2, "v2_optimistic", "2026-11-26T12:05:00Z"),
              "{\"createdAt\":\"2026-11-26T12:00:00Z\",\"format\":\"jov-save\",\"gameVersion\":\"4.89.0\","
              "\"payload\":{\"tag\":\"v2_optimistic\"},\"schemaVersion\":2,\"slot\":\"lig\xC3\xBC\","
              "\"updatedAt\":\"2026-11-26T12:05:00Z\"}");
    // Invalid UTF-8 in a slot is replaced, never thrown.
    EXPECT_NE(write_save_envelope("\xFF", 1, "t", "x").find("\"slot\":\"\xEF\xBF\xBD\""), std::string::npos);
}

TEST(SaveEnvelope, ReaderAcceptsOnlyWhatTheSlotAndVersionExpect) {
    const std::string good = write_save_envelope("career", 5, "v1_clean", "2026-11-26T12:00:00Z");
    // The reader checks format, slot, version and that the payload is an object. Extra members are
    // allowed and the times may be absent. Types are strict, so "5" and 5.0 are refused as
    // versions. 4294967301 is 2^32 + 5, which would pass as 5 if it were cut to 32 bits before the
    // comparison. Broken or deeply nested text has to return false, not throw.
    const struct {
        std::string text;
        bool valid;
    } rows[] = {
        {good, true},
        {"{corrupt-json", false},
        {"", false},
        {"[1,2]", false},
        {R"({"format":"jov-save1","slot":"career","schemaVersion":5,"payload":{}})", false},
        {R"({"format":"jov-save","slot":"league","schemaVersion":5,"payload":{}})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":4,"payload":{}})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":5})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":5,"payload":"x"})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":5,"payload":{},"extra":[1]})", true},
        {R"({"format":"jov-save","slot":"career","schemaVersion":5,"payload":{"tag":"a"}})", true},
        {R"({"format":7,"slot":"career","schemaVersion":5,"payload":{}})", false},
        {R"({"format":"jov-save","slot":["career"],"schemaVersion":5,"payload":{}})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":"5","payload":{}})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":5.0,"payload":{}})", false},
        {R"({"format":"jov-save","slot":"career","schemaVersion":4294967301,"payload":{}})", false},
        {std::string(400, '[') + std::string(400, ']'), false},
    };
    for (const auto& row : rows) EXPECT_EQ(is_valid_save_envelope(row.text, "career", 5), row.valid) << row.text;
    // Missing members count as "" and 0.
    EXPECT_TRUE(is_valid_save_envelope(R"({"format":"jov-save","payload":{}})", "", 0));
}

TEST(SaveEnvelope, Lifecycle) {
    // Each result lists the two keys, then whether the primary was written, the backup rotated,
    // the save recovered from it and the rejected command restored, and last the version.
    // Corruption flips the third and fourth flags and leaves the first two true. Versions 0 and -3
    // both come out as 1, and the empty slot uses the career keys.
    const struct {
        std::string_view slot;
        std::int32_t schema;
        bool corrupt;
        SaveRepositoryAuditResult result;
    } rows[] = {
        {"career", 5, false, {"jov.save.career", "jov.save.career.backup", true, true, false, true, 5}},
        {"career", 5, true, {"jov.save.career", "jov.save.career.backup", true, true, true, false, 5}},
        {"", 2, false, {"jov.save.career", "jov.save.career.backup", true, true, false, true, 2}},
        {"league", 0, false, {"jov.save.league", "jov.save.league.backup", true, true, false, true, 1}},
        {"league", -3, true, {"jov.save.league", "jov.save.league.backup", true, true, true, false, 1}},
        {"football-life", 3, false,
         {"jov.save.football-life", "jov.save.football-life.backup", true, true, false, true, 3}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(simulate_save_envelope_lifecycle(row.slot, row.schema, row.corrupt), row.result)
            << row.slot << " " << row.schema << " " << row.corrupt;
}

}  // namespace
}  // namespace quor::jov::phone_save_test
