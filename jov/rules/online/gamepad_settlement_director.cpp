/*
 * Turns one settings record into evaluated results, an audit document and a scene plan. The
 * evaluate methods hand parts of the config to the rules, and the shown values, the document and
 * the plan all go through them, so the three agree for the same config. Nothing is cached: each
 * call evaluates the current config again, and no method here changes it. The progress ring
 * simulation feeds the audit document alone.
 */
#include "jov/rules/online/gamepad_settlement_director.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

// Built once on first use and kept for the program's life, so the span that preset_rows() returns
// stays valid. The first row names only its id and friendly team; the rest comes from the config's
// default member values (technical pad, slot 0, a 2-2 cup final, 40 events), so changing those
// defaults changes this preset too. The nested team and settlement lists are filled by position
// and must follow their structs' member order.
const std::array<GamepadFriendlySettlementConfig, 4>& gfs_presets() {
    static const std::array<GamepadFriendlySettlementConfig, 4> rows{{
        GamepadFriendlySettlementConfig{.preset_id = "cup-shootout-tech",
                  .friendly = {"club_anka", std::string(kSampleClubName),
                               {{"shirt", "#167447"}, {"shorts", "#f5f7f5"}, {"gk_shirt", "#ffb000"}}, 78.0, 13}},
        GamepadFriendlySettlementConfig{.preset_id = "friendly-online-fluid",
                  .gamepad_preset = "fluid",
                  .movement_mode = "analog",
                  .active_slot = 0,
                  .connected_slots = 4,
                  .friendly = {"online_bosphorus", "Bosphorus FC",
                               {{"primary", "#0284c7"}, {"secondary", "#f8fafc"}, {"gkShirt", "#f59e0b"}}, 81.0, 14},
                  .settlement = {"exhibition", "group", false, true, true, 3, 2, false, 0, 0},
                  .progress_event_count = 48},
        GamepadFriendlySettlementConfig{.preset_id = "career-away-classic",
                  .gamepad_preset = "classic",
                  .movement_mode = "dpad",
                  .active_slot = 1,
                  .connected_slots = 2,
                  .friendly = {"career_tessaro", "Tessaro United",
                               {{"home_shirt", "#b91c1c"}, {"home_shorts", "#fbbf24"}, {"goalkeeper_shirt", "#10b981"}},
                               84.0, 18},
                  .settlement = {"exhibition", "group", true, false, false, 2, 0, false, 0, 0},
                  .progress_event_count = 36},
        GamepadFriendlySettlementConfig{.preset_id = "nations-group-draw",
                  .gamepad_preset = "technical",
                  .movement_mode = "analog",
                  .active_slot = 0,
                  .connected_slots = 2,
                  .friendly = {"nat_tr", "T\xC3\xBCrkiye XI",
                               {{"shirt", "#dc2626"}, {"shorts", "#ffffff"}, {"socks", "#dc2626"}}, 79.0, 16},
                  .settlement = {"nations-cup", "group", false, true, false, 1, 1, false, 0, 0},
                  .progress_event_count = 32},
    }};
    return rows;
}

// The mask keeps the low 24 bits, so the text is always "#" and six lower-case digits: 0xAB gives
// "#0000ab".
std::string hex6(std::uint32_t color) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", color & 0xFFFFFFu);
    return text;
}

// Splits 0xRRGGBB into channels from 0 to 1 by plain division: 0x167447 gives 22/255, 116/255 and
// 71/255, about 0.09, 0.45 and 0.28.
Rgb rgb_of(std::uint32_t color) {
    return Rgb{static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
               static_cast<float>(color & 0xFF) / 255.0f};
}

}  // namespace

GamepadSettlementShown GamepadFriendlySettlementDirector::shown() const {
    const ProjectedFriendlyClub club = evaluate_friendly_projection();
    const PlayedMatchSettlement settle = evaluate_settlement();
    // Filled by position, so the order must match the members of GamepadSettlementShown.
    return GamepadSettlementShown{static_cast<float>(club.strength_1_to_5), club.final_roster_size, settle.is_knockout,
                                  settle.outcome};
}

std::span<const GamepadFriendlySettlementConfig> GamepadFriendlySettlementDirector::preset_rows() {
    return gfs_presets();
}

GamepadPresetSpec GamepadFriendlySettlementDirector::evaluate_gamepad_preset() const {
    GamepadPresetSpec preset = canonical_gamepad_preset(config.gamepad_preset);
    // The configured mode replaces the one the canonical preset brings, on a local copy. Any word
    // other than "dpad" counts as "analog".
    preset.movement_mode = config.movement_mode == "dpad" ? "dpad" : "analog";
    return preset;
}

ProjectedFriendlyClub GamepadFriendlySettlementDirector::evaluate_friendly_projection() const {
    return project_friendly_team_snapshot(config.friendly);
}

PlayedMatchSettlement GamepadFriendlySettlementDirector::evaluate_settlement() const {
    return evaluate_played_match_settlement(config.settlement);
}

std::uint64_t GamepadFriendlySettlementDirector::simulate_progress_ring_overflow(std::int32_t& first_serial,
                                                                                 std::int32_t& last_serial) const {
    // The audit document states this capacity as its own literal 32, so both must change together.
    BoundedGameplayEventRing ring(32);
    // A zero or negative count still pushes one event. Of the presets, 40, 48 and 36 events exceed
    // the ring, while 32 just fill it.
    const std::int32_t n = std::clamp(config.progress_event_count, 1, 128);
    for (std::int32_t s = 1; s <= n; ++s) {
        GameplayProgressEventSpec e;
        // The test for multiples of 3 comes first, so serial 3 is "dribble_won" although odd, 5 is
        // "kick" and 4 is "resolved". The fields follow separate cycles: serial 12 is a
        // "dribble_won" that also carries "shot" and "goal", and serial 10 is the first with a
        // free kick.
        e.kind = s % 3 == 0 ? "dribble_won" : (s % 2 == 1 ? "kick" : "resolved");
        e.serial = s;
        e.action = s % 4 == 0 ? "shot" : "short_pass";
        e.result = s % 4 == 0 ? "goal" : "completed";
        e.detail_code = 0;
        e.set_piece = s % 10 == 0 ? "freekick" : "";
        ring.push(std::move(e));
    }
    const auto kept = ring.drain();
    // Both outputs are written on every call, as 0 if nothing was kept, because front() and back()
    // need a non-empty container.
    first_serial = kept.empty() ? 0 : kept.front().serial;
    last_serial = kept.empty() ? 0 : kept.back().serial;
    return kept.size();
}

std::string GamepadFriendlySettlementDirector::to_gamepad_settlement_audit_json() const {
    const GamepadPresetSpec pad = evaluate_gamepad_preset();
    const ProjectedFriendlyClub club = evaluate_friendly_projection();
    const PlayedMatchSettlement s = evaluate_settlement();
    std::int32_t first = 0, last = 0;
    // Must run before the document is built, since it fills first and last.
    const std::uint64_t kept = simulate_progress_ring_overflow(first, last);
    // nlohmann::json keeps object keys sorted, so the order written here does not affect the
    // output. The slot numbers are clamped for the document alone; the config keeps its raw
    // values. Match type and stage come from the config, the remaining settlement values from the
    // evaluation.
    const nlohmann::json doc = {
        {"format", "QUORGAMEPADSETTLE1"},
        {"friendlyProjection",
         {{"clubId", club.club_id},
          {"clubName", club.club_name},
          {"fillerCount", club.filler_count},
          {"finalRosterSize", club.final_roster_size},
          {"firstFillerId", club.first_filler_id},
          {"gkShirtHex", hex6(club.gk_shirt_color)},
          {"shirtHex", hex6(club.shirt_color)},
          {"shortsHex", hex6(club.shorts_color)},
          {"strength1To5", club.strength_1_to_5}}},
        {"gamepadInput",
         {{"actionCount", all_gamepad_actions().size()},
          {"activeSlot", std::clamp(config.active_slot, 0, kGamepadSlotCount - 1)},
          {"connectedSlots", std::clamp(config.connected_slots, 0, kGamepadSlotCount)},
          {"crossLabel", gamepad_button_label(pad.buttons.buttons[2])},
          {"movementMode", pad.movement_mode},
          {"passLabel", gamepad_button_label(pad.buttons.buttons[0])},
          {"presetCount", all_gamepad_presets().size()},
          {"presetId", pad.id},
          {"shootLabel", gamepad_button_label(pad.buttons.buttons[3])},
          {"slotCapacity", kGamepadSlotCount},
          {"storageKey", gamepad_identity_storage_key(config.active_slot)}}},
        {"matchSettlement",
         {{"fixtureAwayGoals", s.fixture_away_goals},
          {"fixtureHomeGoals", s.fixture_home_goals},
          {"isKnockout", s.is_knockout},
          {"matchType", config.settlement.match_type},
          {"nationsStage", config.settlement.nations_stage},
          {"notifyCupEnded", s.notify_cup_ended},
          {"outcome", s.outcome},
          {"reportBrowserMatch", s.report_browser_match},
          {"reversedForFixture", s.reversed_for_fixture},
          {"winnerSide", s.winner_side}}},
        {"presetId", config.preset_id},
        {"progressRing", {{"capacity", 32}, {"firstSerial", first}, {"keptEvents", kept}, {"lastSerial", last}}},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan GamepadFriendlySettlementDirector::staging_plan() const {
    StagingPlan plan;
    // Every entity added below carries this same tag, which lets the next plan's clear find them
    // all.
    plan.clear_tag(kSceneTag);
    const ProjectedFriendlyClub club = evaluate_friendly_projection();
    const PlayedMatchSettlement s = evaluate_settlement();
    constexpr Rgb kDark{0.0f, 0.0f, 0.0f};
    const auto spawn = [&](std::string name, const DVec3& position, const Vec3& size, MeshKind mesh, const Rgb& color,
                           float roughness, const Rgb& emissive) {
        plan.add(std::move(name), staging_transform(position, size), builtin_mesh(mesh),
                     staging_material(Rgba{color[0], color[1], color[2], 1.0f}, 0.1f, roughness, emissive),
                     kSceneTag);
    };
    // Only the lower end is held: an active slot of 6 or more matches none of the six docks, so
    // none is drawn as active.
    const std::int32_t active = std::max(config.active_slot, 0);
    const std::int32_t connected = std::clamp(config.connected_slots, 0, kGamepadSlotCount);
    for (std::int32_t i = 0; i < 6; ++i) {
        // Centres the row on x = 0: the docks stand at -15, -9, -3, 3, 9 and 15.
        const DVec3 at{6.0 * i - 15.0, 0.45, 22.0};
        const Vec3 size{1.1f, 0.9f, 1.1f};
        const std::string name = "JovGamepadDock_Slot" + std::to_string(i + 1);
        // The active test comes before the connected one, so the active dock is highlighted even
        // when its index is not below the connected count. With active 1 and connected 2, dock 0
        // is connected, 1 active and 2 to 5 idle. Each glow is the base colour scaled, by 1.8 for
        // active and 1.2 for connected, so a new tint needs both triples changed.
        if (i == active)
            spawn(name, at, size, MeshKind::Cylinder, {0.2f, 0.96f, 0.65f}, 0.25f, {0.36f, 1.728f, 1.17f});
        else if (i < connected)
            spawn(name, at, size, MeshKind::Cylinder, {0.28f, 0.78f, 1.0f}, 0.25f, {0.336f, 0.936f, 1.2f});
        else
            spawn(name, at, size, MeshKind::Cylinder, {0.25f, 0.28f, 0.34f}, 0.55f, kDark);
    }
    // Shirt and shorts share x = -4 and stack into one figure; the goalkeeper's shirt stands alone
    // at x = 4.
    spawn("JovFriendlyKit_Shirt", {-4.0, 1.5, 0.0}, {0.8f, 1.6f, 0.8f}, MeshKind::Capsule, rgb_of(club.shirt_color),
          0.55f, kDark);
    spawn("JovFriendlyKit_Shorts", {-4.0, 0.45, 0.0}, {0.9f, 0.5f, 0.9f}, MeshKind::Cube, rgb_of(club.shorts_color),
          0.55f, kDark);
    spawn("JovFriendlyKit_GK", {4.0, 1.5, 0.0}, {0.8f, 1.6f, 0.8f}, MeshKind::Capsule, rgb_of(club.gk_shirt_color),
          0.55f, kDark);
    // Both branches use the same name, place and size, so the outcome alters only the colours and
    // the entity count stays at eleven. Every outcome other than "needs-shootout" gets the green
    // arch.
    if (s.outcome == "needs-shootout")
        spawn("JovSettlement_Arch", {0.0, 3.2, -14.0}, {6.8f, 0.55f, 0.75f}, MeshKind::Cube, {1.0f, 0.58f, 0.16f},
              0.25f, {1.7f, 0.986f, 0.272f});
    else
        spawn("JovSettlement_Arch", {0.0, 3.2, -14.0}, {6.8f, 0.55f, 0.75f}, MeshKind::Cube, {0.24f, 0.95f, 0.58f},
              0.25f, {0.36f, 1.425f, 0.87f});
    // A knockout gets a glowing gold sphere, any other match a rougher blue one without glow. This
    // depends on the knockout flag alone, so a knockout already decided still shows gold beneath a
    // green arch.
    if (s.is_knockout)
        spawn("JovSettlement_TrophyBeacon", {0.0, 1.6, -14.0}, {1.2f, 1.2f, 1.2f}, MeshKind::Sphere,
              {1.0f, 0.84f, 0.22f}, 0.25f, {1.6f, 1.344f, 0.352f});
    else
        spawn("JovSettlement_TrophyBeacon", {0.0, 1.6, -14.0}, {1.2f, 1.2f, 1.2f}, MeshKind::Sphere,
              {0.45f, 0.65f, 0.95f}, 0.55f, kDark);
    return plan;
}

}  // namespace quor::jov
