/*
 * Pins the exact answers of the match lab catalogue's free functions: slug and preset lookups, the
 * run context gate, phase settlement, save banners, profile names and bias texts. Each test calls
 * these functions directly on literal input and shares no state with the others. Most lookups here
 * answer unknown input with a default value instead of an error, so a typo in a slug or id shows
 * up as the wrong value, not as a failure.
 */
#include "jov/rules/match_ai/match_lab_catalogue.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quor::jov {
namespace {

TEST(MatchLabCatalogue, SlugsFallBackToTheFirstValue) {
    EXPECT_EQ(native_match_lab_from_slug("goalkeeper-press"), NativeMatchLabKind::GoalkeeperPress);
    // Matching is case-sensitive: the capital K misses the slug "kit", and the lookup falls back
    // to the first kind.
    EXPECT_EQ(native_match_lab_from_slug("Kit"), NativeMatchLabKind::TacticalPhase);
    EXPECT_EQ(native_match_lab_slug(static_cast<NativeMatchLabKind>(8)), "tactical-phase");
    EXPECT_EQ(tactical_audit_case_from_slug("offside-line"), TacticalAuditCase::OffsideLine);
    EXPECT_EQ(tactical_audit_case_slug(static_cast<TacticalAuditCase>(4)), "settled");
    EXPECT_EQ(tactical_run_context_from_slug("wide-loose"), TacticalRunContext::WideLoose);
    EXPECT_EQ(tactical_run_context_from_slug("CENTRAL"), TacticalRunContext::Wide);
    EXPECT_EQ(tactical_run_context_slug(static_cast<TacticalRunContext>(5)), "wide");
}

TEST(MatchLabCatalogue, PresetsAreFoundByIdOrTurkishLabel) {
    ASSERT_EQ(all_gameplay_lab_presets().size(), 10u);
    EXPECT_EQ(find_gameplay_lab_preset("keeper-line").id, "keeper-line");
    EXPECT_EQ(find_gameplay_lab_preset("Kaleci · çizgi ve güven").id, "keeper-line");
    // Ids are compared with their letter case too. "Default" on the next line gives the default
    // preset whether it matches or falls back, and "arcadeX" shows that a matching prefix is not
    // enough.
    EXPECT_EQ(find_gameplay_lab_preset("KEEPER-LINE").id, "default");
    EXPECT_EQ(find_gameplay_lab_preset("Default").id, "default");
    EXPECT_EQ(find_gameplay_lab_preset("arcadeX").id, "default");
    const HumanShotContract arcade = human_shot_contract_for_preset("arcade");
    EXPECT_EQ(arcade.margin_k, 0.7);
    EXPECT_EQ(arcade.sigma_scale, 0.85);
}

TEST(MatchLabCatalogue, RegulationStepsShrinkWithSpeed) {
    // The expected values fit 7200 / speed, rounded to the nearest step and held between 300 and
    // 2400: 7 gives 1028.57, so 1029; 1 would give 7200 and is cut to 2400; 100 would give 72 and
    // is raised to 300.
    const int cases[][2] = {{0, 2400}, {1, 2400}, {3, 2400}, {4, 1800}, {5, 1440}, {7, 1029}, {12, 600}, {24, 300}, {100, 300}};
    for (const auto& c : cases) EXPECT_EQ(compute_tactical_audit_regulation_steps(c[0]), c[1]) << c[0];
}

TEST(MatchLabCatalogue, RunContextGateFollowsTheTable) {
    // One input is edited step by step through the whole test, so each check depends on the edits
    // above it.
    TacticalRunContextInput in;
    in.phase = 1;
    in.shape = 3;
    in.lane = 0;
    in.lateral_m = 9.9;
    in.speed = 2.0;
    in.duration = 3.0;
    const TacticalRunContextGate central = evaluate_tactical_run_context_gate(in, TacticalRunContext::Central);
    EXPECT_TRUE(central.context_ok);
    EXPECT_TRUE(central.context_engaged);
    EXPECT_TRUE(central.hold_open);
    EXPECT_FALSE(central.has_count);
    EXPECT_TRUE(central.ready_to_freeze);

    // For Central the primary flag closes the hold while the context stays engaged, and the closed
    // hold is enough to stop the freeze.
    in.primary_flag = true;
    const TacticalRunContextGate flagged = evaluate_tactical_run_context_gate(in, TacticalRunContext::Central);
    EXPECT_TRUE(flagged.context_engaged);
    EXPECT_FALSE(flagged.hold_open);
    EXPECT_FALSE(flagged.ready_to_freeze);

    const TacticalRunContextGate wide_idle = evaluate_tactical_run_context_gate(in, TacticalRunContext::Wide);
    EXPECT_TRUE(wide_idle.context_ok);
    EXPECT_FALSE(wide_idle.context_engaged);
    EXPECT_FALSE(wide_idle.ready_to_freeze);
    // Wide needs a count to engage. The primary flag is still set from above and does not close
    // the hold here, unlike in Central.
    in.count = 2;
    const TacticalRunContextGate wide = evaluate_tactical_run_context_gate(in, TacticalRunContext::Wide);
    EXPECT_TRUE(wide.context_engaged && wide.hold_open && wide.has_count && wide.ready_to_freeze);

    in.lane = -1;
    in.lateral_m = -16.0;
    in.count = 0;
    in.primary_flag = false;
    EXPECT_TRUE(evaluate_tactical_run_context_gate(in, TacticalRunContext::WideLoose).context_ok);
    EXPECT_FALSE(evaluate_tactical_run_context_gate(in, TacticalRunContext::Central).context_ok);
}

TEST(MatchLabCatalogue, RolePhaseSettlesOnTheSidesPhase) {
    EXPECT_TRUE(evaluate_role_profile_phase_settlement(true, 2, 4, 1, false).settled);
    // The last argument is the one change from the call above, and it alone turns a settled result
    // into an unsettled one.
    const RolePhaseSettlement d = evaluate_role_profile_phase_settlement(true, 2, 4, 1, true);
    EXPECT_EQ(d.phase, 1);
    EXPECT_FALSE(d.settled);
    EXPECT_TRUE(evaluate_role_profile_phase_settlement(true, 0, 3, 0, true).settled);
    EXPECT_FALSE(evaluate_role_profile_phase_settlement(true, -1, 4, 0, false).settled);
    EXPECT_FALSE(evaluate_role_profile_phase_settlement(false, 1, 4, 0, false).settled);
}

TEST(MatchLabCatalogue, SaveBannerPrefersConflictThenDirtyThenName) {
    EXPECT_EQ(resolve_gameplay_save_state_banner(true, true, "a", "b").state, "error");
    EXPECT_EQ(resolve_gameplay_save_state_banner(false, true, "a", "b").message,
              "KAYDEDİLMEDİ · Profili kaydet düğmesine bas");
    // A name of nothing but blanks counts as no new name, so the banner shows the saved profile's
    // name. Spaces, tabs and line ends are trimmed before that choice.
    const SaveStateBanner blank = resolve_gameplay_save_state_banner(false, false, "  \t ", "Benim");
    EXPECT_EQ(blank.state, "saved");
    EXPECT_EQ(blank.message, "✓ KAYITLI · Benim");
    const SaveStateBanner pending = resolve_gameplay_save_state_banner(false, false, " Yeni\r\n", "Benim");
    EXPECT_EQ(pending.state, "pending");
    EXPECT_EQ(pending.message, "YENİ AD HAZIR · \"Yeni\" henüz kaydedilmedi");
}

TEST(MatchLabCatalogue, CustomNamesNeverTakeAPresetLabel) {
    EXPECT_EQ(deduplicate_custom_profile_name("  Yoğun pres ", {}), "Yoğun pres · özel");
    // Numbering starts at 2, after the plain suffix is taken. "Benim" below keeps its name
    // although it is already in the list, because the suffix answers a clash with a preset label,
    // not with another custom name.
    EXPECT_EQ(deduplicate_custom_profile_name("Yoğun pres", {"Yoğun pres · özel", "Yoğun pres · özel 2"}),
              "Yoğun pres · özel 3");
    EXPECT_EQ(deduplicate_custom_profile_name("Benim", {"Benim"}), "Benim");
    EXPECT_EQ(deduplicate_custom_profile_name("   ", {}), "");
    // A long label plus the suffix is cut back to 40 bytes on a character boundary.
    const std::string long_label = deduplicate_custom_profile_name("Kaleci · çizgi ve güven", {});
    // In UTF-8 this name takes 35 bytes for 30 characters, since ·, ç, ü and ö need two bytes
    // each.
    EXPECT_LE(long_label.size(), 40u);
    EXPECT_EQ(long_label, "Kaleci · çizgi ve güven · özel");
    // 39 letters plus the two-byte ğ make 41 bytes. A cut at byte 40 would split the ğ, so the
    // whole letter goes and 39 bytes remain.
    std::string long_name(39, 'a');
    long_name.append("ğ");
    const std::string cut = deduplicate_custom_profile_name(long_name, {});
    EXPECT_EQ(cut, std::string(39, 'a'));
}

TEST(MatchLabCatalogue, AnimationNamesMapToCataloguePaths) {
    EXPECT_EQ(catalog_path_from_animation_name("assets\\media\\animations\\shot\\volley_mirror"), "shot/volley");
    EXPECT_EQ(catalog_path_from_animation_name("shot/volley"), "shot/volley");
    EXPECT_EQ(catalog_path_from_animation_name("idle/breathe"), "");
    EXPECT_EQ(catalog_path_from_animation_name("media/animations/"), "");
    EXPECT_EQ(catalog_path_from_animation_name("movement_special/x_mirror"), "movement_special/x");
}

TEST(MatchLabCatalogue, KeeperBiasTextsRoundAwayFromZero) {
    EXPECT_EQ(format_keeper_catch_bias_tr(0.05), "DENGELİ");
    EXPECT_EQ(format_keeper_catch_bias_tr(-0.05), "DENGELİ");
    EXPECT_EQ(format_keeper_catch_bias_tr(0.15), "TUT 15%");
    // -0.125 is exact in binary, so 12.5 is a true tie and shows the rounding direction. Values of
    // 0.05 either side of zero, and NaN, read as balanced.
    EXPECT_EQ(format_keeper_catch_bias_tr(-0.125), "YUMRUK 13%");
    EXPECT_EQ(format_keeper_distribution_bias_tr(-0.65), "KISA 65%");
    EXPECT_EQ(format_keeper_distribution_bias_tr(0.65), "UZUN 65%");
    EXPECT_EQ(format_keeper_distribution_bias_tr(std::nan("")), "DENGELİ");
}

}  // namespace
}  // namespace quor::jov
