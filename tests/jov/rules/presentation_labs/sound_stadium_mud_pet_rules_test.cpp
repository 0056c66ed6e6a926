#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/presentation_labs/sound_stadium_mud_pet_rules.h"

namespace quor::jov::sound_stadium_mud_pet_rules_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SoundRules, CrowdLoopVolumeMixesBaseIntensityAndGain) {
    EXPECT_EQ(ssmp_crowd_loop_volume(false, 1.45, 0.8, false), 0.2784);
    EXPECT_EQ(ssmp_crowd_loop_volume(true, 1.15, 0.85, false), 0.1173);
    EXPECT_EQ(ssmp_crowd_loop_volume(false, 0.65, 0.6, false), 0.0936);
    EXPECT_EQ(ssmp_crowd_loop_volume(false, 1.45, 0.8, true), 0.0);
    EXPECT_EQ(ssmp_crowd_loop_volume(false, 3.0, 1.0, false), 0.384);
    EXPECT_EQ(ssmp_crowd_loop_volume(false, 1.45, kNaN, false), 0.0);
    EXPECT_EQ(ssmp_crowd_loop_volume(false, kNaN, 1.0, false), 0.24);  // non-finite intensity counts as 1
    EXPECT_EQ(ssmp_crowd_loop_volume(false, 0.1, 1.0, false), 0.12);   // intensity held to 0.5
}

TEST(SoundRules, DribbleTurfAndPostFiltersAtTheListedSpeeds) {
    const double dribble[][3] = {{0.7, 248.0, 117.4}, {0.25, 162.5, 107.5}, {2.0, 305.0, 124.0},
                                 {-0.1, 115.0, 102.0}, {kNaN, 115.0, 102.0}, {kInf, 115.0, 102.0}};
    for (const auto& row : dribble) {
        EXPECT_EQ(ssmp_dribble_lowpass_hz(row[0]), row[1]) << row[0];
        EXPECT_EQ(ssmp_dribble_body_start_hz(row[0]), row[2]) << row[0];
    }
    const double roll[][2] = {{7.1, 1080.0}, {4.7, 896.0}, {9.5, 1264.0}, {1.0, 0.0},
                              {1.1, 620.0},  {20.0, 1540.0}, {kNaN, 0.0}, {kInf, 0.0}};
    for (const auto& row : roll) EXPECT_EQ(ssmp_turf_roll_bandpass_hz(row[0]), row[1]) << row[0];
    const double clang[][3] = {{24.0, 0.705, 1.021}, {5.0, 0.359, 0.935}, {14.0, 0.514, 0.973},
                               {27.5, 0.737, 1.029}, {1.0, 0.34, 0.93},   {-8.0, 0.34, 0.93},
                               {kNaN, 0.34, 0.93},   {60.0, 0.74, 1.03}};
    for (const auto& row : clang) {
        EXPECT_EQ(ssmp_post_clang_volume(row[0]), row[1]) << row[0];
        EXPECT_EQ(ssmp_post_clang_rate(row[0]), row[2]) << row[0];
    }
}

TEST(SoundRules, TargetHitToneIsCaseSensitive) {
    EXPECT_EQ(ssmp_target_hit_primary_hz("bullseye"), 880.0);
    EXPECT_EQ(ssmp_target_hit_primary_hz("mid"), 660.0);
    EXPECT_EQ(ssmp_target_hit_primary_hz("outer"), 523.0);
    EXPECT_EQ(ssmp_target_hit_primary_hz("miss"), 220.0);
    EXPECT_EQ(ssmp_target_hit_primary_hz(""), 220.0);
    EXPECT_EQ(ssmp_target_hit_primary_hz("Bullseye"), 220.0);
}

TEST(StadiumRules, LumaAndLiftedLuma) {
    EXPECT_EQ(ssmp_rgb_luma(0xA90432), 58.58);
    EXPECT_EQ(ssmp_lift_luma_to(0xA90432, 70.0), 70.0);
    EXPECT_EQ(ssmp_rgb_luma(0xFDB912), 186.29);
    EXPECT_EQ(ssmp_lift_luma_to(0xFDB912, 70.0), 186.29);
    EXPECT_EQ(ssmp_rgb_luma(0xFFFFFF), 255.0);
    EXPECT_EQ(ssmp_rgb_luma(0xFF000000u), 0.0);
    EXPECT_EQ(ssmp_lift_luma_to(0x000000, 69.996), 70.0);
    EXPECT_EQ(ssmp_lift_luma_to(0x000000, kNaN), 0.0);
}

TEST(StadiumRules, DotColumnsCountBytesAsGlyphs) {
    EXPECT_EQ(ssmp_dot_text_columns(""), 0);
    EXPECT_EQ(ssmp_dot_text_columns("A"), 5);
    EXPECT_EQ(ssmp_dot_text_columns("DV  >>  DV  >>  DV"), 107);
    EXPECT_EQ(ssmp_dot_text_columns("\xC3\x96"), 11);
}

TEST(StadiumRules, ClubCodeKeepsTheFirstThreeAsciiLetters) {
    EXPECT_EQ(ssmp_sanitize_club_code("dv"), "DV");
    EXPECT_EQ(ssmp_sanitize_club_code("1-f c 9 bar"), "FCB");
    EXPECT_EQ(ssmp_sanitize_club_code("12 34"), "JOV");
    EXPECT_EQ(ssmp_sanitize_club_code(""), "JOV");
    EXPECT_EQ(ssmp_sanitize_club_code("\xC3\x96z"), "Z");
    EXPECT_EQ(ssmp_sanitize_club_code("galatasaray"), "GAL");
}

TEST(MudRules, MudCountsAndPatchByLevel) {
    struct Case {
        const char* level;
        int water, studs, scars, tufts;
        double opacity, scale;
    };
    const Case cases[] = {{"heavy", 16, 115, 21, 155, 1.0, 1.0}, {"extreme", 28, 150, 30, 95, 1.0, 1.0},
                          {"normal", 7, 54, 8, 92, 0.48, 0.78},  {"Heavy", 7, 54, 8, 92, 1.0, 1.0},
                          {"light", 7, 54, 8, 92, 1.0, 1.0},     {"", 7, 54, 8, 92, 1.0, 1.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ssmp_mud_water_pockets(c.level), c.water) << c.level;
        EXPECT_EQ(ssmp_mud_stud_clusters(c.level), c.studs) << c.level;
        EXPECT_EQ(ssmp_mud_slide_scars(c.level), c.scars) << c.level;
        EXPECT_EQ(ssmp_mud_grass_tufts(c.level), c.tufts) << c.level;
        EXPECT_EQ(ssmp_mud_goal_opacity(c.level), c.opacity) << c.level;
        EXPECT_EQ(ssmp_mud_goal_scale(c.level), c.scale) << c.level;
    }
}

TEST(MudRules, TrafficWeightOfSamplePoints) {
    const double cases[][3] = {{0.06, 0.5, 0.9973}, {0.5, 0.5, 1.0},    {0.5, 0.16, 0.42}, {0.25, 0.35, 0.0213},
                               {0.0, 0.0, 0.0506},  {1.0, 1.0, 0.0506}, {kNaN, 0.5, 0.7246}, {0.0, 0.5, 0.7246}};
    for (const auto& c : cases) EXPECT_EQ(ssmp_mud_traffic_weight(c[0], c[1]), c[2]) << c[0] << " " << c[1];
    EXPECT_EQ(ssmp_mud_traffic_weight(-3.0, 9.0), ssmp_mud_traffic_weight(0.0, 1.0));
}

TEST(PetRules, SpeciesAndSexWordsInSeveralLanguages) {
    const char* species[][2] = {
        {"  K\xC3\xB6pek\n", "dog"}, {"DOG", "dog"},        {"Kedi", "cat"},      {"GATO ", "cat"},
        {"\xE7\x8B\x97", "dog"},      {"\xE7\x8C\xAB", "cat"}, {"KOPEK", "dog"},    {"K\xC3\x96PEK", "dog"},
        {"perro", "dog"},             {"feline", "cat"},      {"parrot", "other"}, {"dog\v", "other"},
        {"cat\f", "other"},           {"", "other"}};
    for (const auto& row : species) EXPECT_EQ(ssmp_normalize_pet_species(row[0]), row[1]) << row[0];
    const char* sex[][2] = {{"Erkek", "male"},
                            {" di\xC5\x9Fi", "female"},
                            {"D\xC4\xB0\xC5\x9E\xC4\xB0", "unknown"},  // Turkish capitals with the dotted I
                            {"\xE9\x9B\x8C\xE6\x80\xA7", "female"},
                            {"\xE9\x9B\x84\xE6\x80\xA7", "male"},
                            {"HEMBRA", "female"},
                            {"macho", "male"},
                            {"disi", "female"},
                            {"", "unknown"},
                            {"unknown", "unknown"}};
    for (const auto& row : sex) EXPECT_EQ(ssmp_normalize_pet_sex(row[0]), row[1]) << row[0];
}

TEST(PetRules, IdempotencyKeyLengthAfterTrimmingSpacesAndTabs) {
    EXPECT_TRUE(ssmp_is_valid_pet_idempotency_key("petting-550e8400-e29b-41d4-a716-446655440000"));
    EXPECT_FALSE(ssmp_is_valid_pet_idempotency_key("1234567"));
    EXPECT_TRUE(ssmp_is_valid_pet_idempotency_key("\t 12345678 \t"));
    EXPECT_TRUE(ssmp_is_valid_pet_idempotency_key(std::string(100, 'k')));
    EXPECT_FALSE(ssmp_is_valid_pet_idempotency_key(std::string(101, 'k')));
    EXPECT_FALSE(ssmp_is_valid_pet_idempotency_key(std::string(20, ' ')));
    EXPECT_TRUE(ssmp_is_valid_pet_idempotency_key("\n1234567"));  // only spaces and tabs are trimmed
}

TEST(PetRules, LoyaltyAndMoraleClamps) {
    EXPECT_EQ(ssmp_clamp_pet_loyalty(78.4, true), 78);
    EXPECT_EQ(ssmp_clamp_pet_loyalty(78.5, true), 79);
    EXPECT_EQ(ssmp_clamp_pet_loyalty(-5.0, true), 0);
    EXPECT_EQ(ssmp_clamp_pet_loyalty(250.0, false), 100);
    EXPECT_EQ(ssmp_clamp_pet_loyalty(kNaN, true), 12);
    EXPECT_EQ(ssmp_clamp_pet_loyalty(kNaN, false), 0);
    EXPECT_EQ(ssmp_clamp_pet_loyalty(kInf, true), 12);
    EXPECT_EQ(ssmp_clamp_pet_morale_bonus(6.5), 6.5);
    EXPECT_EQ(ssmp_clamp_pet_morale_bonus(15.004), 15.0);
    EXPECT_EQ(ssmp_clamp_pet_morale_bonus(3.14159), 3.14);
    EXPECT_EQ(ssmp_clamp_pet_morale_bonus(-1.0), 0.0);
    EXPECT_EQ(ssmp_clamp_pet_morale_bonus(kNaN), 0.0);
}

}  // namespace
}  // namespace quor::jov::sound_stadium_mud_pet_rules_test
