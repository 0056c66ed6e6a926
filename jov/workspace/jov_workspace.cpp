#include "jov/workspace/jov_workspace.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/text_cut.h"
#include "jov/workspace_groups/group_fields.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;


// --- writing -------------------------------------------------------------------------------------------------

/// A 32-bit float widened to double; a non-finite value becomes the value a reader stores for it.
void put_f32(json& o, const char* key, float v, float lower_bound) {
    o[key] = static_cast<double>(std::isfinite(v) ? v : lower_bound);
}

// --- reading -------------------------------------------------------------------------------------------------

const json* member(const json& o, const char* key) {
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

/// Any number, rounded to float (beyond the float range: infinite), then held to lo..hi; not finite → lo.
void read_f32(const json& o, const char* key, float& out, float lo, float hi) {
    const json* v = member(o, key);
    if (!v || !v->is_number()) return;
    const double d = v->get<double>();
    // Half an ulp above the largest float: from here on the nearest float is infinite.
    constexpr double kOverflow = static_cast<double>(FLT_MAX) + 0x1p103;
    float f;
    if (!std::isfinite(d) || std::fabs(d) >= kOverflow) f = std::numeric_limits<float>::infinity();
    else if (std::fabs(d) > static_cast<double>(FLT_MAX)) f = d < 0 ? -FLT_MAX : FLT_MAX;
    else f = static_cast<float>(d);
    if (!std::isfinite(f)) out = lo;
    else out = f < lo ? lo : (f > hi ? hi : f);
}

/// Only an unsigned integer: its low 32 bits, held at `cap`.
void read_u32(const json& o, const char* key, std::uint32_t& out,
              std::uint32_t cap = std::numeric_limits<std::uint32_t>::max()) {
    const json* v = member(o, key);
    if (!v || !v->is_number_unsigned()) return;
    const auto n = static_cast<std::uint32_t>(v->get<std::uint64_t>());
    out = n > cap ? cap : n;
}

/// A shirt number: an unsigned integer whose 0 stores 1, held at 99.
void read_shirt(const json& o, const char* key, std::uint32_t& out) {
    const json* v = member(o, key);
    if (!v || !v->is_number_unsigned()) return;
    std::uint32_t n = 0;
    read_u32(o, key, n, 99);
    out = n == 0 ? 1 : n;
}

const std::string* read_text(const json& o, const char* key) {
    const json* v = member(o, key);
    return v && v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
}

// --- groups --------------------------------------------------------------------------------------------------

// Field rows of the groups, fields in the order the records declare them.

namespace ball_physics {
using R = BallPhysicsConfig;
constexpr GroupField<R> kFields[] = {
    field("dragCoeffBase", &R::drag_coeff_base, fraction(0.05f, 0.55f)),
    field("magnusScale", &R::magnus_scale, fraction(0.0f, 0.25f)),
    field("turfRestitution", &R::turf_restitution, fraction(0.15f, 0.9f)),
    field("turfRollDrag", &R::turf_roll_drag, fraction(0.2f, 4.0f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace ball_physics

namespace ai_weights {
using R = AiDecisionWeights;
constexpr GroupField<R> kFields[] = {
    field("mindInfluenceScale", &R::mind_influence_scale, fraction(0.0f, 2.0f)),
    field("shotMaxDistM", &R::shot_max_dist_m, fraction(14.0f, 40.0f)),
    field("passProgressWeight", &R::pass_progress_weight, fraction(0.0f, 2.0f)),
    field("dribbleSpaceWeight", &R::dribble_space_weight, fraction(0.0f, 2.0f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace ai_weights

namespace referee {
using R = RefereeConfig;
constexpr GroupField<R> kFields[] = {
    field("strictness", &R::strictness, fraction(0.05f, 1.0f)),
    field("advantageWindowSec", &R::advantage_window_sec, fraction(0.5f, 6.0f)),
    field("offsideToleranceM", &R::offside_tolerance_m, fraction(0.0f, 0.5f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace referee

namespace dribbling {
using R = DribblingTuningSnapshot;
constexpr GroupField<R> kFields[] = {
    field("profileId", &R::profile_id, read_by_group<std::string>()),
    field("lowSpeedBallOffset", &R::low_speed_ball_offset, fraction(0.15f, 1.0f)),
    field("runBallOffset", &R::run_ball_offset, fraction(0.3f, 1.8f)),
    field("sprintBallOffset", &R::sprint_ball_offset, fraction(0.6f, 2.8f)),
    field("tetherSpring", &R::tether_spring, fraction(0.5f, 12.0f)),
    field("ballAutonomy", &R::ball_autonomy, fraction(0.0f, 1.0f)),
    field("footRhythmWeight", &R::foot_rhythm_weight, fraction(0.0f, 1.0f)),
    field("ballisticTouchModel", &R::ballistic_touch_model, fraction(0.0f, 1.0f)),
    field("knockChaseGain", &R::knock_chase_gain, fraction(0.0f, 1.0f)),
};
// The profile replaces the whole record first; the numbers that follow override single values.
void start(const json& g, R& r) {
    if (const std::string* id = read_text(g, "profileId"); id && R::is_valid_profile_id(*id)) r = R::preset_by_id(*id);
}
constexpr GroupRows<R> kRows{.fields = kFields, .start = &start};
}  // namespace dribbling

namespace tactics_v3 {
using R = TacticsV3Snapshot;
constexpr GroupField<R> kFields[] = {
    field("formation", &R::formation, word(&is_known_formation)),
    field("defensiveWidth", &R::defensive_width, wrapped(1, 100)),
    field("defensiveDepth", &R::defensive_depth, wrapped(1, 100)),
    field("offensiveWidth", &R::offensive_width, wrapped(1, 100)),
    field("pressingIntensity", &R::pressing_intensity, wrapped(1, 100)),
    field("buildUpTempo", &R::build_up_tempo, wrapped(1, 100)),
    field("rosterFingerprint", &R::roster_fingerprint, unsigned_range(0, UINT32_MAX)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace tactics_v3

namespace studio_bridge {
using R = StudioBridgeSnapshot;
constexpr GroupField<R> kFields[] = {
    field("gameSpeedGear", &R::game_speed_gear, wrapped(1, 4)),
    field("watchMode", &R::watch_mode, on_off()),
    field("skipCeremony", &R::skip_ceremony, on_off()),
    field("activeZavoniCategory", &R::active_zavoni_category, free_text_or_empty(32)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace studio_bridge

namespace club_override {
using R = ClubOverrideSnapshot;
constexpr GroupField<R> kFields[] = {
    field("clubName", &R::club_name, free_text(48)),
    field("shortCode", &R::short_code, text_through(&sanitize_short_code)),
    field("primaryHex", &R::primary_hex, word(&R::is_valid_hex_color)),
    field("secondaryHex", &R::secondary_hex, word(&R::is_valid_hex_color)),
    field("accentHex", &R::accent_hex, word(&R::is_valid_hex_color)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace club_override

namespace animation_bank {
using R = AnimationBankSnapshot;
constexpr GroupField<R> kFields[] = {
    field("totalClips", &R::total_clips, unsigned_range(0, 100000)),
    field("loopedClips", &R::looped_clips, unsigned_range(0, 100000)),
    field("contactMarkedClips", &R::contact_marked_clips, unsigned_range(0, 100000)),
    field("familiesCount", &R::families_count, unsigned_range(0, 10000)),
    field("goalkeeperClips", &R::goalkeeper_clips, unsigned_range(0, 100000)),
    field("celebrationClips", &R::celebration_clips, unsigned_range(0, 100000)),
    field("locomotionClips", &R::locomotion_clips, unsigned_range(0, 100000)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace animation_bank

namespace broadcast_atmosphere {
using R = BroadcastAtmosphereSnapshot;
constexpr GroupField<R> kFields[] = {
    field("cameraPreset", &R::camera_preset, word(&R::is_valid_camera_preset)),
    field("cameraHeightM", &R::camera_height_m, fraction(8.0f, 38.0f)),
    field("cameraZoom", &R::camera_zoom, fraction(0.6f, 1.6f)),
    field("timeOfDay", &R::time_of_day, word(&R::is_valid_time_of_day)),
    field("weather", &R::weather, word(&R::is_valid_weather)),
    field("pitchWetness", &R::pitch_wetness, fraction(0.0f, 1.0f)),
    field("floodlightIntensity", &R::floodlight_intensity, fraction(0.2f, 2.5f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace broadcast_atmosphere

namespace match_telemetry {
using R = MatchTelemetrySnapshot;
constexpr GroupField<R> kFields[] = {
    field("homeGoals", &R::home_goals, unsigned_range(0, 99)),
    field("awayGoals", &R::away_goals, unsigned_range(0, 99)),
    field("matchMinute", &R::match_minute, unsigned_range(0, 120)),
    field("homePossessionPct", &R::home_possession_pct, fraction(0.0f, 100.0f)),
    field("homeShots", &R::home_shots, unsigned_range(0, 999)),
    field("awayShots", &R::away_shots, unsigned_range(0, 999)),
    field("homeXg", &R::home_xg, fraction(0.0f, 20.0f)),
    field("awayXg", &R::away_xg, fraction(0.0f, 20.0f)),
    field("homePasses", &R::home_passes, unsigned_range(0, 9999)),
    field("awayPasses", &R::away_passes, unsigned_range(0, 9999)),
    field("homeFouls", &R::home_fouls, unsigned_range(0, 999)),
    field("awayFouls", &R::away_fouls, unsigned_range(0, 999)),
    field("offsides", &R::offsides, unsigned_range(0, 999)),
    field("saves", &R::saves, unsigned_range(0, 999)),
    field("replayBookmarkSec", &R::replay_bookmark_sec, fraction(0.0f, 7200.0f)),
    field("lastEventSummary", &R::last_event_summary, free_text_or_empty(120)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace match_telemetry

/// "away", or "home" for any other text.
std::string home_or_away(std::string_view side) { return side == "away" ? "away" : "home"; }

namespace set_piece_scenario {
using R = SetPieceScenarioSnapshot;
constexpr GroupField<R> kFields[] = {
    field("kind", &R::kind, word(&R::is_valid_kind)),
    field("attackingSide", &R::attacking_side, text_through(&home_or_away)),
    field("takerShirtNumber", &R::taker_shirt_number, unsigned_range(1, 99)),
    field("ballSpotXM", &R::ball_spot_x_m, fraction(-52.5f, 52.5f)),
    field("ballSpotYM", &R::ball_spot_y_m, fraction(-34.0f, 34.0f)),
    field("wallCount", &R::wall_count, unsigned_range(0, 6)),
    field("targetPowerPct", &R::target_power_pct, fraction(10.0f, 100.0f)),
    field("targetCurvePct", &R::target_curve_pct, fraction(-100.0f, 100.0f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace set_piece_scenario

namespace audio_mix {
using R = AudioMixSnapshot;
constexpr GroupField<R> kFields[] = {
    field("muted", &R::muted, on_off()),
    field("masterGain", &R::master_gain, fraction(0.0f, 1.0f)),
    field("sfxGain", &R::sfx_gain, fraction(0.0f, 1.0f)),
    field("crowdGain", &R::crowd_gain, fraction(0.0f, 1.0f)),
    field("commentaryGain", &R::commentary_gain, fraction(0.0f, 1.0f)),
    field("musicGain", &R::music_gain, fraction(0.0f, 1.0f)),
    field("crowdExcitement", &R::crowd_excitement, fraction(0.0f, 1.0f)),
    field("commentaryLang", &R::commentary_lang, word(&R::is_valid_commentary_lang)),
    field("musicTheme", &R::music_theme, word(&R::is_valid_music_theme)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace audio_mix

namespace replay_moment {
using R = ReplayMomentSnapshot;
constexpr GroupField<R> kFields[] = {
    field("kind", &R::kind, word(&R::is_valid_kind)),
    field("cameraAngle", &R::camera_angle, word(&R::is_valid_camera_angle)),
    field("matchMinute", &R::match_minute, unsigned_range(0, 120)),
    field("playheadSec", &R::playhead_sec, fraction(0.0f, 7200.0f)),
    field("windowSec", &R::window_sec, fraction(1.5f, 15.0f)),
    field("playbackSpeed", &R::playback_speed, fraction(0.1f, 2.0f)),
    field("slowMotion", &R::slow_motion, on_off()),
    field("ballCam", &R::ball_cam, on_off()),
    field("focusShirtNumber", &R::focus_shirt_number, unsigned_range(1, 99)),
    field("title", &R::title, free_text(64)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace replay_moment

bool is_shadow_quality(std::string_view quality) {
    return quality == "off" || quality == "basic" || quality == "soft";
}
constexpr int kMaxFpsChoices[] = {0, 30, 60, 90, 120};
constexpr int kShadowMapChoices[] = {512, 1024, 2048, 4096};

namespace graphics_profile {
using R = GraphicsProfileSnapshot;
constexpr GroupField<R> kFields[] = {
    field("profile", &R::profile, read_by_group<std::string>()),
    field("renderStyle", &R::render_style, word(&R::is_valid_render_style)),
    field("maxFps", &R::max_fps, unsigned_choice(kMaxFpsChoices, 120)),
    field("shadowQuality", &R::shadow_quality, word(&is_shadow_quality)),
    field("shadowMapSize", &R::shadow_map_size, unsigned_choice(kShadowMapChoices, 2048)),
    field("fxaaEnabled", &R::fxaa_enabled, on_off()),
    field("sharpening", &R::sharpening, fraction(0.0f, 1.0f)),
    field("grassFeel", &R::grass_feel, fraction(0.0f, 1.0f)),
    field("stadiumHdTextures", &R::stadium_hd_textures, on_off()),
    field("crowdV2", &R::crowd_v2, on_off()),
    field("secondaryArticulation", &R::secondary_articulation, on_off()),
};
// The profile replaces the whole record first; the keys that follow override single values.
void start(const json& g, R& r) {
    if (const std::string* name = read_text(g, "profile"); name && R::is_valid_profile(*name))
        r = R::preset_by_name(*name);
}
constexpr GroupRows<R> kRows{.fields = kFields, .start = &start};
}  // namespace graphics_profile

constexpr int kTeamSizeChoices[] = {5, 7};

namespace venue_preset {
using R = VenueMatchPresetSnapshot;
constexpr GroupField<R> kFields[] = {
    field("venue", &R::venue, word(&R::is_valid_venue)),
    field("teamSize", &R::team_size, unsigned_choice(kTeamSizeChoices, 11)),
    field("homeClub", &R::home_club, free_text(48)),
    field("awayClub", &R::away_club, free_text(48)),
    field("nightFloodlights", &R::night_floodlights, on_off()),
    field("v3TacticalRoutes", &R::v3_tactical_routes, on_off()),
    field("v3MindSignals", &R::v3_mind_signals, on_off()),
    field("v3AeroBall", &R::v3_aero_ball, on_off()),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace venue_preset

namespace stadium_environment {
using R = StadiumEnvironmentSnapshot;
constexpr GroupField<R> kFields[] = {
    field("pitchStyle", &R::pitch_style, text_through_keyed(&normalize_stadium_text)),
    field("grassStyle", &R::grass_style, text_through_keyed(&normalize_stadium_text)),
    field("pitchCondition", &R::pitch_condition, text_through_keyed(&normalize_stadium_text)),
    field("pitchLineColor", &R::pitch_line_color, text_through_keyed(&normalize_stadium_text)),
    field("weather", &R::weather, text_through_keyed(&normalize_stadium_text)),
    field("timeOfDay", &R::time_of_day, text_through_keyed(&normalize_stadium_text)),
    field("goalStyle", &R::goal_style, text_through_keyed(&normalize_stadium_text)),
    field("goalNetSystem", &R::goal_net_system, text_through_keyed(&normalize_stadium_text)),
    field("netTension", &R::net_tension, fraction(0.4f, 2.0f)),
    field("netDamping", &R::net_damping, fraction(0.4f, 2.0f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace stadium_environment

/// 1..64 ASCII letters, digits, "-" and "_".
bool is_choreography_id(std::string_view id) { return is_identifier(id, 64); }
/// "anim", or "scene" for any other text.
std::string anim_or_scene(std::string_view type) { return type == "anim" ? "anim" : "scene"; }

namespace choreography {
using R = ChoreographyWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("activeId", &R::active_id, cut_checked(64, &is_choreography_id)),
    field("type", &R::type, text_through(&anim_or_scene)),
    field("ballMode", &R::ball_mode, read_by_group<std::string>()),
    field("speedScale", &R::speed_scale, fraction(0.25f, 2.5f)),
    field("sideSign", &R::side_sign, read_by_group<int>()),
    field("loop", &R::loop, on_off()),
    field("retimeEnabled", &R::retime_enabled, on_off()),
    field("phaseCount", &R::phase_count, unsigned_range(1, 32)),
    field("durationSec", &R::duration_sec, fraction(0.1f, 60.0f)),
};
// A ball mode of the list, or the older "hands" (the right hand); a side sign from an integer's low 32 bits.
void finish(const json& g, R& r) {
    if (const std::string* m = read_text(g, "ballMode")) {
        if (R::is_valid_ball_mode(*m))
            r.ball_mode = *m;
        else if (*m == "hands")
            r.ball_mode = "hand_r";
    }
    if (const json* v = member(g, "sideSign"); v && v->is_number_integer()) {
        const auto bits =
            v->is_number_unsigned() ? v->get<std::uint64_t>() : static_cast<std::uint64_t>(v->get<std::int64_t>());
        r.side_sign = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)) < 0 ? -1 : 1;
    }
}
constexpr GroupRows<R> kRows{kFields, &finish};
}  // namespace choreography

namespace crowd_tifo {
using R = CrowdTifoSnapshot;
constexpr GroupField<R> kFields[] = {
    field("bannerCode", &R::banner_code, text_through(&sanitize_banner_code)),
    field("pattern", &R::pattern, word(&R::is_valid_pattern)),
    field("waveMode", &R::wave_mode, word(&R::is_valid_wave_mode)),
    field("density", &R::density, fraction(0.35f, 1.0f)),
    field("primaryHex", &R::primary_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
    field("secondaryHex", &R::secondary_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
    field("accentHex", &R::accent_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
    field("awayHex", &R::away_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace crowd_tifo

namespace character_studio {
using R = CharacterAppearanceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("hairStyle", &R::hair_style, word(&R::is_valid_hair_style)),
    field("beardStyle", &R::beard_style, word(&R::is_valid_beard_style)),
    field("hairHex", &R::hair_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
    field("skinHex", &R::skin_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
    field("bootsHex", &R::boots_hex, word(&ClubOverrideSnapshot::is_valid_hex_color)),
    field("heightM", &R::height_m, fraction(1.65f, 2.06f)),
    field("buildWidth", &R::build_width, fraction(0.85f, 1.18f)),
    field("shirtNumber", &R::shirt_number, unsigned_range(1, 99)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace character_studio

namespace studio_audio {
using R = StudioAudioProfileSnapshot;
constexpr GroupField<R> kFields[] = {
    field("masterVolume", &R::master_volume, fraction(0.0f, 1.0f)),
    field("effectsVolume", &R::effects_volume, fraction(0.0f, 1.0f)),
    field("ballSoundsVolume", &R::ball_sounds_volume, fraction(0.0f, 1.0f)),
    field("announcerVolume", &R::announcer_volume, fraction(0.0f, 1.0f)),
    field("crowdVolume", &R::crowd_volume, fraction(0.0f, 1.0f)),
    field("refereeVolume", &R::referee_volume, fraction(0.0f, 1.0f)),
    field("playerVoicesVolume", &R::player_voices_volume, fraction(0.0f, 1.0f)),
    field("announcerLanguage", &R::announcer_language, word(&R::is_valid_announcer_language)),
    field("stadiumReverbWet", &R::stadium_reverb_wet, fraction(0.0f, 0.85f)),
    field("crowdDuckStrength", &R::crowd_duck_strength, fraction(0.0f, 1.0f)),
    field("goalMusicEnabled", &R::goal_music_enabled, on_off()),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace studio_audio

namespace camera_rig {
using R = CameraRigWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("context", &R::context, word(&R::is_valid_context)),
    field("mode", &R::mode, word(&R::is_valid_mode)),
    field("preset", &R::preset, word(&R::is_valid_preset)),
    field("height", &R::height, step(-10, 10)),
    field("zoom", &R::zoom, step(-10, 10)),
    field("trackingSpeed", &R::tracking_speed, step(0, 20)),
    field("ballFocus", &R::ball_focus, step(0, 20)),
    field("lateralOffset", &R::lateral_offset, step(-10, 10)),
    field("pitchAngle", &R::pitch_angle, step(-10, 10)),
    field("dynamicZoom", &R::dynamic_zoom, step(0, 10)),
    field("powerShotZoom", &R::power_shot_zoom, on_off()),
    field("shotCameraMode", &R::shot_camera_mode, word(&R::is_valid_shot_camera_mode)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace camera_rig

namespace ball_training {
using R = BallTrainingWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("ballStyle", &R::ball_style, word(&R::is_valid_ball_style)),
    field("trainingScenario", &R::training_scenario, word(&R::is_valid_training_scenario)),
    field("streetVenue", &R::street_venue, word(&R::is_valid_street_venue)),
    field("streetGoalSize", &R::street_goal_size, word(&R::is_valid_street_goal_size)),
    field("streetSideSize", &R::street_side_size, step(1, 6)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace ball_training

// Groups written and read by hand: a number stored as a word, lists and nested objects.

void write_ball(const BallPhysicsConfig& b, json& o) {
    o["model"] = b.model != 0 ? "classic" : "realistic";
    write_rows(ball_physics::kRows, b, o);
}

void read_ball(const json& g, BallPhysicsConfig& b) {
    if (const std::string* m = read_text(g, "model")) b.model = (*m == "classic" || *m == "engine") ? 1 : 0;
    read_rows(ball_physics::kRows, g, b);
}

void read_flag(const json& o, const char* key, bool& out) {
    if (const json* v = member(o, key); v && v->is_boolean()) out = v->get<bool>();
}

void write_shootout(const PenaltyShootoutSnapshot& p, json& o) {
    o["active"] = p.active;
    o["finished"] = p.finished;
    o["suddenDeath"] = p.sudden_death;
    o["homeTurn"] = p.home_turn;
    o["regulationHomeGoals"] = p.regulation_home_goals;
    o["regulationAwayGoals"] = p.regulation_away_goals;
    o["winnerTeam"] = p.winner_team;
    o["homeGoals"] = p.home_goals();
    o["awayGoals"] = p.away_goals();
    json home = json::array(), away = json::array();
    for (const bool k : p.home_kicks) home.push_back(k);
    for (const bool k : p.away_kicks) away.push_back(k);
    o["homeKicks"] = std::move(home);
    o["awayKicks"] = std::move(away);
}

void read_kicks(const json& g, const char* key, std::vector<bool>& out) {
    const json* list = member(g, key);
    if (!list || !list->is_array()) return;
    std::vector<bool> kicks;
    for (const json& e : *list) {
        if (kicks.size() == 20) break;
        if (e.is_boolean()) kicks.push_back(e.get<bool>());
    }
    out = std::move(kicks);
}

void read_shootout(const json& g, PenaltyShootoutSnapshot& p) {
    read_flag(g, "active", p.active);
    read_flag(g, "finished", p.finished);
    read_flag(g, "suddenDeath", p.sudden_death);
    read_flag(g, "homeTurn", p.home_turn);
    read_u32(g, "regulationHomeGoals", p.regulation_home_goals, 99);
    read_u32(g, "regulationAwayGoals", p.regulation_away_goals, 99);
    if (const json* w = member(g, "winnerTeam"); w && w->is_number_integer()) {
        const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(
            w->is_number_unsigned() ? w->get<std::uint64_t>() : static_cast<std::uint64_t>(w->get<std::int64_t>())));
        p.winner_team = (low == 0 || low == 1) ? low : -1;
    }
    read_kicks(g, "homeKicks", p.home_kicks);
    read_kicks(g, "awayKicks", p.away_kicks);
    // A decided shoot-out is settled whatever the text said.
    if (p.is_clinched()) {
        p.finished = true;
        p.sudden_death = false;
        p.winner_team = p.home_goals() > p.away_goals() ? 0 : 1;
    }
}

void write_momentum(const MatchMomentumSnapshot& m, json& o) {
    put_f32(o, "currentBalance", m.current_balance, 0.0f);
    put_f32(o, "peakHomeDominance", m.peak_home_dominance, 0.0f);
    put_f32(o, "peakAwayDominance", m.peak_away_dominance, 0.0f);
    o["swingCount"] = m.swing_count;
    o["dominantSide"] = std::string(m.dominant_side_label());
    json samples = json::array();
    for (const MatchMomentumSampleSnapshot& s : m.samples) {
        json e = json::object();
        e["minute"] = s.minute;
        put_f32(e, "balance", s.balance, -1.0f);
        samples.push_back(std::move(e));
    }
    o["samples"] = std::move(samples);
}

void read_momentum(const json& g, MatchMomentumSnapshot& m) {
    const json* list = member(g, "samples");
    if (!list || !list->is_array()) return;
    std::vector<MatchMomentumSampleSnapshot> samples;
    for (const json& e : *list) {
        if (!e.is_object() || samples.size() == 32) break;
        MatchMomentumSampleSnapshot s;
        read_u32(e, "minute", s.minute, 120);
        read_f32(e, "balance", s.balance, -1.0f, 1.0f);
        samples.push_back(s);
    }
    m = MatchMomentumSnapshot::from_samples(std::move(samples));
}

void write_lineup(const SquadLineupSnapshot& l, json& o) {
    o["teamName"] = l.team_name;
    o["formation"] = l.formation;
    put_f32(o, "averageOverall", l.average_overall(), 0.0f);
    o["rosterFingerprint"] = l.compute_fingerprint();
    json starters = json::array();
    for (const SquadStarterSlotSnapshot& s : l.starters) {
        json e = json::object();
        e["shirtNumber"] = s.shirt_number;
        e["name"] = s.name;
        e["role"] = s.role;
        e["overall"] = s.overall;
        put_f32(e, "xNorm", s.x_norm, 0.04f);
        put_f32(e, "yNorm", s.y_norm, 0.06f);
        starters.push_back(std::move(e));
    }
    o["starters"] = std::move(starters);
}

void read_lineup(const json& g, SquadLineupSnapshot& l) {
    if (const std::string* n = read_text(g, "teamName"); n && !n->empty()) l.team_name = utf8_cut_copy(*n, 48);
    if (const std::string* f = read_text(g, "formation"); f && SquadLineupSnapshot::is_valid_formation(*f))
        l.formation = *f;
    const json* list = member(g, "starters");
    if (!list || !list->is_array()) return;
    // Positions a starter leaves out come from the formation just read.
    const auto& slots = SquadLineupSnapshot::formation_slots_norm(l.formation);
    std::vector<SquadStarterSlotSnapshot> starters;
    for (std::size_t i = 0; i < list->size() && i < 11; ++i) {
        const json& e = (*list)[i];
        if (!e.is_object()) break;
        SquadStarterSlotSnapshot s;
        s.shirt_number = static_cast<std::uint32_t>(i + 1);
        read_shirt(e, "shirtNumber", s.shirt_number);
        s.name = "Player";
        if (const std::string* n = read_text(e, "name"))
            s.name = n->empty() ? "Player " + std::to_string(i + 1) : utf8_cut_copy(*n, 40);
        s.role = i == 0 ? "GK" : "MF";
        if (const std::string* r = read_text(e, "role"); r && SquadLineupSnapshot::is_valid_role(*r)) s.role = *r;
        s.overall = 75;
        read_u32(e, "overall", s.overall, 99);
        if (s.overall < 40) s.overall = 40;
        s.x_norm = slots[i].first;
        s.y_norm = slots[i].second;
        read_f32(e, "xNorm", s.x_norm, 0.04f, 0.96f);
        read_f32(e, "yNorm", s.y_norm, 0.06f, 0.94f);
        starters.push_back(std::move(s));
    }
    if (!starters.empty()) l.starters = std::move(starters);
}

void write_v3_flags(const V3FlagOverridesSnapshot& f, json& o) {
    json overrides = json::object();
    for (const auto& [name, on] : f.overrides)
        if (V3FlagOverridesSnapshot::is_valid_flag_name(name)) overrides[name] = on;
    o["overrides"] = std::move(overrides);
    o["homeOff"] = f.home_off;
    o["awayOff"] = f.away_off;
}

constexpr std::size_t kMaxV3Overrides = 128;

void read_v3_side(const json& g, const char* key, bool home, V3FlagOverridesSnapshot& f) {
    const json* list = member(g, key);
    if (!list || !list->is_array()) return;
    for (const json& e : *list)
        if (e.is_string()) f.set_side_off(home, e.get_ref<const std::string&>(), true);
}

/// Starts from an empty record whatever the group holds.
void read_v3_flags(const json& g, V3FlagOverridesSnapshot& f) {
    f.clear();
    if (const json* o = member(g, "overrides"); o && o->is_object()) {
        // Entries come in key order; stop once the record is full.
        for (auto it = o->begin(); it != o->end() && f.overrides.size() < kMaxV3Overrides; ++it) {
            if (it.value().is_boolean() && V3FlagOverridesSnapshot::is_valid_flag_name(it.key()))
                f.overrides[it.key()] = it.value().get<bool>();
        }
    }
    read_v3_side(g, "homeOff", true, f);
    read_v3_side(g, "awayOff", false, f);
}

void write_gameplay(const GameplayControlSnapshot& g, json& o) {
    json assist = json::object();
    assist["defence"] = g.assist.defence;
    assist["sliding"] = g.assist.sliding;
    assist["switching"] = g.assist.switching;
    assist["pass"] = g.assist.pass;
    assist["throughPass"] = g.assist.through_pass;
    assist["shot"] = g.assist.shot;
    o["assist"] = std::move(assist);
    o["nextSwitchIndicator"] = g.next_switch_indicator;
    o["difficulty"] = g.difficulty;
    // A gear that is not finite is written as the gear a reader would make of it.
    o["gameSpeedGear"] = static_cast<double>(
        std::isfinite(g.game_speed_gear) ? g.game_speed_gear : GameplayControlSnapshot::normalize_speed_gear(g.game_speed_gear));
    json haptics = json::object();
    haptics["enabled"] = g.haptics.enabled;
    put_f32(haptics, "intensity", g.haptics.intensity, 0.0f);
    haptics["ballFeedback"] = g.haptics.ball_feedback;
    haptics["tackleFeedback"] = g.haptics.tackle_feedback;
    haptics["duelFeedback"] = g.haptics.duel_feedback;
    o["haptics"] = std::move(haptics);
}

void read_assist_level(const json& a, const char* key, std::string& out) {
    if (const std::string* l = read_text(a, key); l && GameplayControlSnapshot::is_valid_assist_level(*l)) out = *l;
}

void read_gameplay(const json& g, GameplayControlSnapshot& c) {
    if (const json* a = member(g, "assist"); a && a->is_object()) {
        read_assist_level(*a, "defence", c.assist.defence);
        read_assist_level(*a, "sliding", c.assist.sliding);
        read_assist_level(*a, "switching", c.assist.switching);
        read_assist_level(*a, "pass", c.assist.pass);
        read_assist_level(*a, "throughPass", c.assist.through_pass);
        read_assist_level(*a, "shot", c.assist.shot);
    }
    if (const std::string* n = read_text(g, "nextSwitchIndicator")) c.next_switch_indicator = *n == "off" ? "off" : "on";
    if (const std::string* d = read_text(g, "difficulty"); d && GameplayControlSnapshot::is_valid_difficulty(*d))
        c.difficulty = *d;
    if (const json* v = member(g, "gameSpeedGear"); v && v->is_number()) {
        float gear = std::numeric_limits<float>::infinity();
        read_f32(g, "gameSpeedGear", gear, -std::numeric_limits<float>::infinity(),
                 std::numeric_limits<float>::infinity());
        c.game_speed_gear = GameplayControlSnapshot::normalize_speed_gear(gear);
    }
    if (const json* h = member(g, "haptics"); h && h->is_object()) {
        read_flag(*h, "enabled", c.haptics.enabled);
        read_f32(*h, "intensity", c.haptics.intensity, 0.0f, 1.0f);
        read_flag(*h, "ballFeedback", c.haptics.ball_feedback);
        read_flag(*h, "tackleFeedback", c.haptics.tackle_feedback);
        read_flag(*h, "duelFeedback", c.haptics.duel_feedback);
    }
}

// The document's groups; JSON objects keep their keys sorted, so the order of the rows changes nothing in
// the text.
constexpr GroupEntry<JovProjectWorkspace> kWorkspaceGroups[] = {
    group_by<&JovProjectWorkspace::ball, &write_ball, &read_ball>("ball"),
    group<&JovProjectWorkspace::ai, ai_weights::kRows>("ai"),
    group<&JovProjectWorkspace::referee, referee::kRows>("referee"),
    group<&JovProjectWorkspace::dribbling, dribbling::kRows>("dribbling"),
    group<&JovProjectWorkspace::tactics_v3, tactics_v3::kRows>("tacticsV3"),
    group<&JovProjectWorkspace::studio_bridge, studio_bridge::kRows>("studioBridge"),
    group<&JovProjectWorkspace::club_override, club_override::kRows>("clubOverride"),
    group<&JovProjectWorkspace::animation_bank, animation_bank::kRows>("animationBank"),
    group<&JovProjectWorkspace::broadcast_atmosphere, broadcast_atmosphere::kRows>("broadcastAtmosphere"),
    group<&JovProjectWorkspace::match_telemetry, match_telemetry::kRows>("matchTelemetry"),
    group<&JovProjectWorkspace::set_piece_scenario, set_piece_scenario::kRows>("setPieceScenario"),
    group_by<&JovProjectWorkspace::squad_lineup, &write_lineup, &read_lineup>("squadLineup"),
    group<&JovProjectWorkspace::audio_mix, audio_mix::kRows>("audioMix"),
    group<&JovProjectWorkspace::replay_moment, replay_moment::kRows>("replayMoment"),
    group_by<&JovProjectWorkspace::penalty_shootout, &write_shootout, &read_shootout>("penaltyShootout"),
    group_by<&JovProjectWorkspace::match_momentum, &write_momentum, &read_momentum>("matchMomentum"),
    group<&JovProjectWorkspace::graphics_profile, graphics_profile::kRows>("graphicsProfile"),
    group<&JovProjectWorkspace::venue_preset, venue_preset::kRows>("venuePreset"),
    group_by<&JovProjectWorkspace::v3_flags, &write_v3_flags, &read_v3_flags>("v3Flags"),
    group<&JovProjectWorkspace::stadium_environment, stadium_environment::kRows>("stadiumEnvironment"),
    group<&JovProjectWorkspace::choreography, choreography::kRows>("choreography"),
    group<&JovProjectWorkspace::crowd_tifo, crowd_tifo::kRows>("crowdTifo"),
    group<&JovProjectWorkspace::character_studio, character_studio::kRows>("characterStudio"),
    group<&JovProjectWorkspace::studio_audio, studio_audio::kRows>("studioAudio"),
    group<&JovProjectWorkspace::camera_rig, camera_rig::kRows>("cameraRig"),
    group_by<&JovProjectWorkspace::gameplay_control, &write_gameplay, &read_gameplay>("gameplayControl"),
    group<&JovProjectWorkspace::ball_training, ball_training::kRows>("ballTraining"),
};

}  // namespace

std::string JovProjectWorkspace::to_json_pretty() const {
    json root = json::object();
    root["format"] = std::string(kJovWorkspaceFormat);
    root["schemaVersion"] = 1;
    root["projectName"] = project_name;
    root["sourceApp"] = source_app;
    root["revision"] = revision;
    write_groups(kWorkspaceGroups, *this, root);
    detail::write_career_club_groups(root, *this);
    detail::write_match_control_facility_groups(root, *this);
    detail::write_mind_training_presentation_groups(root, *this);
    detail::write_runtime_host_devtools_groups(root, *this);
    detail::write_menu_hub_club_screen_groups(root, *this);
    return quor::detail::json_dump_pretty(root);
}

bool JovProjectWorkspace::apply_json(std::string_view text) {
    try {
        const std::optional<json> parsed = quor::detail::json_parse(std::string(text));
        if (!parsed || !parsed->is_object()) return false;
        const json& root = *parsed;
        const std::string* format = read_text(root, "format");
        if (!format || *format != kJovWorkspaceFormat) return false;

        if (const std::string* name = read_text(root, "projectName"); name && !name->empty())
            project_name = utf8_cut_copy(*name, 80);
        if (const std::string* app = read_text(root, "sourceApp")) source_app = utf8_cut_copy(*app, 40);
        if (const json* r = member(root, "revision"); r && r->is_number_unsigned()) {
            // Saturating: a larger number reads as the largest revision, never as its low 32 bits.
            const std::uint64_t n = r->get<std::uint64_t>();
            revision = n == 0 ? 1 : static_cast<std::uint32_t>(std::min<std::uint64_t>(n, UINT32_MAX));
        }
        read_groups(kWorkspaceGroups, root, *this);
        detail::read_career_club_groups(root, *this);
        detail::read_match_control_facility_groups(root, *this);
        detail::read_mind_training_presentation_groups(root, *this);
        detail::read_runtime_host_devtools_groups(root, *this);
        detail::read_menu_hub_club_screen_groups(root, *this);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor::jov
