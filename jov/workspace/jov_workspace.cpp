#include "jov/workspace/jov_workspace.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

using nlohmann::json;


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

/// Any number: an integer keeps its low 32 bits, a fraction is cut toward zero and held to the int32
/// limits; then held to lo..hi.
void read_i32(const json& o, const char* key, std::int32_t& out, std::int32_t lo, std::int32_t hi) {
    const json* v = member(o, key);
    if (!v || !v->is_number()) return;
    std::int32_t n;
    if (v->is_number_unsigned()) n = static_cast<std::int32_t>(static_cast<std::uint32_t>(v->get<std::uint64_t>()));
    else if (v->is_number_integer()) n = static_cast<std::int32_t>(static_cast<std::uint32_t>(v->get<std::int64_t>()));
    else {
        const double d = std::trunc(v->get<double>());
        n = d <= -2147483648.0 ? std::numeric_limits<std::int32_t>::min()
            : d >= 2147483647.0 ? std::numeric_limits<std::int32_t>::max()
                                : static_cast<std::int32_t>(d);
    }
    out = n < lo ? lo : (n > hi ? hi : n);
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

const json* group(const json& root, const char* key) {
    const json* g = member(root, key);
    return g && g->is_object() ? g : nullptr;
}

// --- groups --------------------------------------------------------------------------------------------------

// One float field of a group: its key, member and range; the lower bound is also what a non-finite value
// is written as.
template <class T>
struct F32Field {
    const char* key;
    float T::*member;
    float lo;
    float hi;
};

template <class T, std::size_t N>
void put_f32s(json& o, const T& v, const F32Field<T> (&fields)[N]) {
    for (const F32Field<T>& f : fields) put_f32(o, f.key, v.*f.member, f.lo);
}

template <class T, std::size_t N>
void read_f32s(const json& g, T& v, const F32Field<T> (&fields)[N]) {
    for (const F32Field<T>& f : fields) read_f32(g, f.key, v.*f.member, f.lo, f.hi);
}

constexpr F32Field<BallPhysicsConfig> kBallFloats[] = {
    {"dragCoeffBase", &BallPhysicsConfig::drag_coeff_base, 0.05f, 0.55f},
    {"magnusScale", &BallPhysicsConfig::magnus_scale, 0.0f, 0.25f},
    {"turfRestitution", &BallPhysicsConfig::turf_restitution, 0.15f, 0.9f},
    {"turfRollDrag", &BallPhysicsConfig::turf_roll_drag, 0.2f, 4.0f},
};

json write_ball(const BallPhysicsConfig& b) {
    json o = json::object();
    o["model"] = b.model != 0 ? "classic" : "realistic";
    put_f32s(o, b, kBallFloats);
    return o;
}

void read_ball(const json& g, BallPhysicsConfig& b) {
    if (const std::string* m = read_text(g, "model")) b.model = (*m == "classic" || *m == "engine") ? 1 : 0;
    read_f32s(g, b, kBallFloats);
}

constexpr F32Field<AiDecisionWeights> kAiFloats[] = {
    {"mindInfluenceScale", &AiDecisionWeights::mind_influence_scale, 0.0f, 2.0f},
    {"shotMaxDistM", &AiDecisionWeights::shot_max_dist_m, 14.0f, 40.0f},
    {"passProgressWeight", &AiDecisionWeights::pass_progress_weight, 0.0f, 2.0f},
    {"dribbleSpaceWeight", &AiDecisionWeights::dribble_space_weight, 0.0f, 2.0f},
};

json write_ai(const AiDecisionWeights& a) {
    json o = json::object();
    put_f32s(o, a, kAiFloats);
    return o;
}

void read_ai(const json& g, AiDecisionWeights& a) {
    read_f32s(g, a, kAiFloats);
}

constexpr F32Field<RefereeConfig> kRefereeFloats[] = {
    {"strictness", &RefereeConfig::strictness, 0.05f, 1.0f},
    {"advantageWindowSec", &RefereeConfig::advantage_window_sec, 0.5f, 6.0f},
    {"offsideToleranceM", &RefereeConfig::offside_tolerance_m, 0.0f, 0.5f},
};

json write_referee(const RefereeConfig& r) {
    json o = json::object();
    put_f32s(o, r, kRefereeFloats);
    return o;
}

void read_referee(const json& g, RefereeConfig& r) {
    read_f32s(g, r, kRefereeFloats);
}

constexpr F32Field<DribblingTuningSnapshot> kDribblingFloats[] = {
    {"lowSpeedBallOffset", &DribblingTuningSnapshot::low_speed_ball_offset, 0.15f, 1.0f},
    {"runBallOffset", &DribblingTuningSnapshot::run_ball_offset, 0.3f, 1.8f},
    {"sprintBallOffset", &DribblingTuningSnapshot::sprint_ball_offset, 0.6f, 2.8f},
    {"tetherSpring", &DribblingTuningSnapshot::tether_spring, 0.5f, 12.0f},
    {"ballAutonomy", &DribblingTuningSnapshot::ball_autonomy, 0.0f, 1.0f},
    {"footRhythmWeight", &DribblingTuningSnapshot::foot_rhythm_weight, 0.0f, 1.0f},
    {"ballisticTouchModel", &DribblingTuningSnapshot::ballistic_touch_model, 0.0f, 1.0f},
    {"knockChaseGain", &DribblingTuningSnapshot::knock_chase_gain, 0.0f, 1.0f},
};

json write_dribbling(const DribblingTuningSnapshot& d) {
    json o = json::object();
    o["profileId"] = d.profile_id;
    put_f32s(o, d, kDribblingFloats);
    return o;
}

void read_dribbling(const json& g, DribblingTuningSnapshot& d) {
    // The profile replaces the whole record first; the numbers that follow override single values.
    if (const std::string* id = read_text(g, "profileId"); id && DribblingTuningSnapshot::is_valid_profile_id(*id))
        d = DribblingTuningSnapshot::preset_by_id(*id);
    read_f32s(g, d, kDribblingFloats);
}

json write_tactics(const TacticsV3Snapshot& t) {
    json o = json::object();
    o["formation"] = t.formation;
    o["defensiveWidth"] = t.defensive_width;
    o["defensiveDepth"] = t.defensive_depth;
    o["offensiveWidth"] = t.offensive_width;
    o["pressingIntensity"] = t.pressing_intensity;
    o["buildUpTempo"] = t.build_up_tempo;
    o["rosterFingerprint"] = t.roster_fingerprint;
    return o;
}

void read_tactics(const json& g, TacticsV3Snapshot& t) {
    if (const std::string* f = read_text(g, "formation"); f && is_known_formation(*f)) t.formation = *f;
    read_i32(g, "defensiveWidth", t.defensive_width, 1, 100);
    read_i32(g, "defensiveDepth", t.defensive_depth, 1, 100);
    read_i32(g, "offensiveWidth", t.offensive_width, 1, 100);
    read_i32(g, "pressingIntensity", t.pressing_intensity, 1, 100);
    read_i32(g, "buildUpTempo", t.build_up_tempo, 1, 100);
    read_u32(g, "rosterFingerprint", t.roster_fingerprint);
}

constexpr F32Field<BroadcastAtmosphereSnapshot> kAtmosphereFloats[] = {
    {"cameraHeightM", &BroadcastAtmosphereSnapshot::camera_height_m, 8.0f, 38.0f},
    {"cameraZoom", &BroadcastAtmosphereSnapshot::camera_zoom, 0.6f, 1.6f},
};

json write_atmosphere(const BroadcastAtmosphereSnapshot& a) {
    json o = json::object();
    o["cameraPreset"] = a.camera_preset;
    put_f32s(o, a, kAtmosphereFloats);
    o["timeOfDay"] = a.time_of_day;
    o["weather"] = a.weather;
    put_f32(o, "pitchWetness", a.pitch_wetness, 0.0f);
    put_f32(o, "floodlightIntensity", a.floodlight_intensity, 0.2f);
    return o;
}

void read_atmosphere(const json& g, BroadcastAtmosphereSnapshot& a) {
    using S = BroadcastAtmosphereSnapshot;
    if (const std::string* s = read_text(g, "cameraPreset"); s && S::is_valid_camera_preset(*s)) a.camera_preset = *s;
    read_f32s(g, a, kAtmosphereFloats);
    if (const std::string* s = read_text(g, "timeOfDay"); s && S::is_valid_time_of_day(*s)) a.time_of_day = *s;
    if (const std::string* s = read_text(g, "weather"); s && S::is_valid_weather(*s)) a.weather = *s;
    read_f32(g, "pitchWetness", a.pitch_wetness, 0.0f, 1.0f);
    read_f32(g, "floodlightIntensity", a.floodlight_intensity, 0.2f, 2.5f);
}

json write_telemetry(const MatchTelemetrySnapshot& t) {
    json o = json::object();
    o["homeGoals"] = t.home_goals;
    o["awayGoals"] = t.away_goals;
    o["matchMinute"] = t.match_minute;
    put_f32(o, "homePossessionPct", t.home_possession_pct, 0.0f);
    o["homeShots"] = t.home_shots;
    o["awayShots"] = t.away_shots;
    put_f32(o, "homeXg", t.home_xg, 0.0f);
    put_f32(o, "awayXg", t.away_xg, 0.0f);
    o["homePasses"] = t.home_passes;
    o["awayPasses"] = t.away_passes;
    o["homeFouls"] = t.home_fouls;
    o["awayFouls"] = t.away_fouls;
    o["offsides"] = t.offsides;
    o["saves"] = t.saves;
    put_f32(o, "replayBookmarkSec", t.replay_bookmark_sec, 0.0f);
    o["lastEventSummary"] = t.last_event_summary;
    return o;
}

void read_telemetry(const json& g, MatchTelemetrySnapshot& t) {
    read_u32(g, "homeGoals", t.home_goals, 99);
    read_u32(g, "awayGoals", t.away_goals, 99);
    read_u32(g, "matchMinute", t.match_minute, 120);
    read_f32(g, "homePossessionPct", t.home_possession_pct, 0.0f, 100.0f);
    read_u32(g, "homeShots", t.home_shots, 999);
    read_u32(g, "awayShots", t.away_shots, 999);
    read_f32(g, "homeXg", t.home_xg, 0.0f, 20.0f);
    read_f32(g, "awayXg", t.away_xg, 0.0f, 20.0f);
    read_u32(g, "homePasses", t.home_passes, 9999);
    read_u32(g, "awayPasses", t.away_passes, 9999);
    read_u32(g, "homeFouls", t.home_fouls, 999);
    read_u32(g, "awayFouls", t.away_fouls, 999);
    read_u32(g, "offsides", t.offsides, 999);
    read_u32(g, "saves", t.saves, 999);
    read_f32(g, "replayBookmarkSec", t.replay_bookmark_sec, 0.0f, 7200.0f);
    if (const std::string* s = read_text(g, "lastEventSummary")) t.last_event_summary = utf8_cut_copy(*s, 120);
}

json write_bridge(const StudioBridgeSnapshot& b) {
    json o = json::object();
    o["gameSpeedGear"] = b.game_speed_gear;
    o["watchMode"] = b.watch_mode;
    o["skipCeremony"] = b.skip_ceremony;
    o["activeZavoniCategory"] = b.active_zavoni_category;
    return o;
}

void read_flag(const json& o, const char* key, bool& out) {
    if (const json* v = member(o, key); v && v->is_boolean()) out = v->get<bool>();
}

void read_bridge(const json& g, StudioBridgeSnapshot& b) {
    read_i32(g, "gameSpeedGear", b.game_speed_gear, 1, 4);
    read_flag(g, "watchMode", b.watch_mode);
    read_flag(g, "skipCeremony", b.skip_ceremony);
    if (const std::string* c = read_text(g, "activeZavoniCategory")) b.active_zavoni_category = utf8_cut_copy(*c, 32);
}

json write_club(const ClubOverrideSnapshot& c) {
    json o = json::object();
    o["clubName"] = c.club_name;
    o["shortCode"] = c.short_code;
    o["primaryHex"] = c.primary_hex;
    o["secondaryHex"] = c.secondary_hex;
    o["accentHex"] = c.accent_hex;
    return o;
}

void read_colour(const json& g, const char* key, std::string& out) {
    if (const std::string* h = read_text(g, key); h && ClubOverrideSnapshot::is_valid_hex_color(*h)) out = *h;
}

void read_club(const json& g, ClubOverrideSnapshot& c) {
    if (const std::string* n = read_text(g, "clubName"); n && !n->empty()) c.club_name = utf8_cut_copy(*n, 48);
    if (const std::string* s = read_text(g, "shortCode")) c.short_code = sanitize_short_code(*s);
    read_colour(g, "primaryHex", c.primary_hex);
    read_colour(g, "secondaryHex", c.secondary_hex);
    read_colour(g, "accentHex", c.accent_hex);
}

json write_bank(const AnimationBankSnapshot& a) {
    json o = json::object();
    o["totalClips"] = a.total_clips;
    o["loopedClips"] = a.looped_clips;
    o["contactMarkedClips"] = a.contact_marked_clips;
    o["familiesCount"] = a.families_count;
    o["goalkeeperClips"] = a.goalkeeper_clips;
    o["celebrationClips"] = a.celebration_clips;
    o["locomotionClips"] = a.locomotion_clips;
    return o;
}

void read_bank(const json& g, AnimationBankSnapshot& a) {
    read_u32(g, "totalClips", a.total_clips, 100000);
    read_u32(g, "loopedClips", a.looped_clips, 100000);
    read_u32(g, "contactMarkedClips", a.contact_marked_clips, 100000);
    read_u32(g, "familiesCount", a.families_count, 10000);
    read_u32(g, "goalkeeperClips", a.goalkeeper_clips, 100000);
    read_u32(g, "celebrationClips", a.celebration_clips, 100000);
    read_u32(g, "locomotionClips", a.locomotion_clips, 100000);
}

constexpr F32Field<AudioMixSnapshot> kAudioFloats[] = {
    {"masterGain", &AudioMixSnapshot::master_gain, 0.0f, 1.0f},
    {"sfxGain", &AudioMixSnapshot::sfx_gain, 0.0f, 1.0f},
    {"crowdGain", &AudioMixSnapshot::crowd_gain, 0.0f, 1.0f},
    {"commentaryGain", &AudioMixSnapshot::commentary_gain, 0.0f, 1.0f},
    {"musicGain", &AudioMixSnapshot::music_gain, 0.0f, 1.0f},
    {"crowdExcitement", &AudioMixSnapshot::crowd_excitement, 0.0f, 1.0f},
};

json write_audio(const AudioMixSnapshot& m) {
    json o = json::object();
    o["muted"] = m.muted;
    put_f32s(o, m, kAudioFloats);
    o["commentaryLang"] = m.commentary_lang;
    o["musicTheme"] = m.music_theme;
    return o;
}

void read_audio(const json& g, AudioMixSnapshot& m) {
    read_flag(g, "muted", m.muted);
    read_f32s(g, m, kAudioFloats);
    if (const std::string* l = read_text(g, "commentaryLang"); l && AudioMixSnapshot::is_valid_commentary_lang(*l))
        m.commentary_lang = *l;
    if (const std::string* t = read_text(g, "musicTheme"); t && AudioMixSnapshot::is_valid_music_theme(*t))
        m.music_theme = *t;
}

constexpr F32Field<ReplayMomentSnapshot> kReplayFloats[] = {
    {"playheadSec", &ReplayMomentSnapshot::playhead_sec, 0.0f, 7200.0f},
    {"windowSec", &ReplayMomentSnapshot::window_sec, 1.5f, 15.0f},
    {"playbackSpeed", &ReplayMomentSnapshot::playback_speed, 0.1f, 2.0f},
};

json write_replay(const ReplayMomentSnapshot& r) {
    json o = json::object();
    o["kind"] = r.kind;
    o["cameraAngle"] = r.camera_angle;
    o["matchMinute"] = r.match_minute;
    put_f32s(o, r, kReplayFloats);
    o["slowMotion"] = r.slow_motion;
    o["ballCam"] = r.ball_cam;
    o["focusShirtNumber"] = r.focus_shirt_number;
    o["title"] = r.title;
    return o;
}

void read_replay(const json& g, ReplayMomentSnapshot& r) {
    if (const std::string* k = read_text(g, "kind"); k && ReplayMomentSnapshot::is_valid_kind(*k)) r.kind = *k;
    if (const std::string* a = read_text(g, "cameraAngle"); a && ReplayMomentSnapshot::is_valid_camera_angle(*a))
        r.camera_angle = *a;
    read_u32(g, "matchMinute", r.match_minute, 120);
    read_f32s(g, r, kReplayFloats);
    read_flag(g, "slowMotion", r.slow_motion);
    read_flag(g, "ballCam", r.ball_cam);
    read_shirt(g, "focusShirtNumber", r.focus_shirt_number);
    if (const std::string* t = read_text(g, "title"); t && !t->empty()) r.title = utf8_cut_copy(*t, 64);
}

json write_shootout(const PenaltyShootoutSnapshot& p) {
    json o = json::object();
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
    return o;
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

json write_momentum(const MatchMomentumSnapshot& m) {
    json o = json::object();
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
    return o;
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

constexpr F32Field<GraphicsProfileSnapshot> kGraphicsFloats[] = {
    {"sharpening", &GraphicsProfileSnapshot::sharpening, 0.0f, 1.0f},
    {"grassFeel", &GraphicsProfileSnapshot::grass_feel, 0.0f, 1.0f},
};

json write_graphics(const GraphicsProfileSnapshot& g) {
    json o = json::object();
    o["profile"] = g.profile;
    o["renderStyle"] = g.render_style;
    o["maxFps"] = g.max_fps;
    o["shadowQuality"] = g.shadow_quality;
    o["shadowMapSize"] = g.shadow_map_size;
    o["fxaaEnabled"] = g.fxaa_enabled;
    put_f32s(o, g, kGraphicsFloats);
    o["stadiumHdTextures"] = g.stadium_hd_textures;
    o["crowdV2"] = g.crowd_v2;
    o["secondaryArticulation"] = g.secondary_articulation;
    return o;
}

void read_graphics(const json& g, GraphicsProfileSnapshot& p) {
    // The profile replaces the whole record first; the keys that follow override single values.
    if (const std::string* n = read_text(g, "profile"); n && GraphicsProfileSnapshot::is_valid_profile(*n))
        p = GraphicsProfileSnapshot::preset_by_name(*n);
    if (const std::string* s = read_text(g, "renderStyle"); s && GraphicsProfileSnapshot::is_valid_render_style(*s))
        p.render_style = *s;
    if (const json* v = member(g, "maxFps"); v && v->is_number_unsigned()) {
        const auto fps = static_cast<std::uint32_t>(v->get<std::uint64_t>());
        p.max_fps = (fps == 0 || fps == 30 || fps == 60 || fps == 90 || fps == 120) ? fps : 120;
    }
    if (const std::string* q = read_text(g, "shadowQuality"); q && (*q == "off" || *q == "basic" || *q == "soft"))
        p.shadow_quality = *q;
    if (const json* v = member(g, "shadowMapSize"); v && v->is_number_unsigned()) {
        const auto size = static_cast<std::uint32_t>(v->get<std::uint64_t>());
        p.shadow_map_size = (size == 512 || size == 1024 || size == 2048 || size == 4096) ? size : 2048;
    }
    read_flag(g, "fxaaEnabled", p.fxaa_enabled);
    read_f32s(g, p, kGraphicsFloats);
    read_flag(g, "stadiumHdTextures", p.stadium_hd_textures);
    read_flag(g, "crowdV2", p.crowd_v2);
    read_flag(g, "secondaryArticulation", p.secondary_articulation);
}

constexpr F32Field<StudioAudioProfileSnapshot> kStudioAudioFloats[] = {
    {"masterVolume", &StudioAudioProfileSnapshot::master_volume, 0.0f, 1.0f},
    {"effectsVolume", &StudioAudioProfileSnapshot::effects_volume, 0.0f, 1.0f},
    {"ballSoundsVolume", &StudioAudioProfileSnapshot::ball_sounds_volume, 0.0f, 1.0f},
    {"announcerVolume", &StudioAudioProfileSnapshot::announcer_volume, 0.0f, 1.0f},
    {"crowdVolume", &StudioAudioProfileSnapshot::crowd_volume, 0.0f, 1.0f},
    {"refereeVolume", &StudioAudioProfileSnapshot::referee_volume, 0.0f, 1.0f},
    {"playerVoicesVolume", &StudioAudioProfileSnapshot::player_voices_volume, 0.0f, 1.0f},
};

json write_studio_audio(const StudioAudioProfileSnapshot& a) {
    json o = json::object();
    put_f32s(o, a, kStudioAudioFloats);
    o["announcerLanguage"] = a.announcer_language;
    put_f32(o, "stadiumReverbWet", a.stadium_reverb_wet, 0.0f);
    put_f32(o, "crowdDuckStrength", a.crowd_duck_strength, 0.0f);
    o["goalMusicEnabled"] = a.goal_music_enabled;
    return o;
}

void read_studio_audio(const json& g, StudioAudioProfileSnapshot& a) {
    read_f32s(g, a, kStudioAudioFloats);
    if (const std::string* l = read_text(g, "announcerLanguage");
        l && StudioAudioProfileSnapshot::is_valid_announcer_language(*l))
        a.announcer_language = *l;
    read_f32(g, "stadiumReverbWet", a.stadium_reverb_wet, 0.0f, 0.85f);
    read_f32(g, "crowdDuckStrength", a.crowd_duck_strength, 0.0f, 1.0f);
    read_flag(g, "goalMusicEnabled", a.goal_music_enabled);
}

/// A camera step: the number rounded half away from zero to a 64-bit integer (saturating), its low 32 bits
/// as a signed integer, then held to lo..hi.
void read_step(const json& o, const char* key, std::int32_t& out, std::int32_t lo, std::int32_t hi) {
    const json* v = member(o, key);
    if (!v || !v->is_number()) return;
    const double r = std::round(v->get<double>());
    const std::int64_t n = r >= 9223372036854775807.0    ? std::numeric_limits<std::int64_t>::max()
                           : r <= -9223372036854775808.0 ? std::numeric_limits<std::int64_t>::min()
                                                         : static_cast<std::int64_t>(r);
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
    out = low < lo ? lo : (low > hi ? hi : low);
}

json write_camera_rig(const CameraRigWorkspaceSnapshot& r) {
    json o = json::object();
    o["context"] = r.context;
    o["mode"] = r.mode;
    o["preset"] = r.preset;
    o["height"] = r.height;
    o["zoom"] = r.zoom;
    o["trackingSpeed"] = r.tracking_speed;
    o["ballFocus"] = r.ball_focus;
    o["lateralOffset"] = r.lateral_offset;
    o["pitchAngle"] = r.pitch_angle;
    o["dynamicZoom"] = r.dynamic_zoom;
    o["powerShotZoom"] = r.power_shot_zoom;
    o["shotCameraMode"] = r.shot_camera_mode;
    return o;
}

void read_camera_rig(const json& g, CameraRigWorkspaceSnapshot& r) {
    using C = CameraRigWorkspaceSnapshot;
    if (const std::string* s = read_text(g, "context"); s && C::is_valid_context(*s)) r.context = *s;
    if (const std::string* s = read_text(g, "mode"); s && C::is_valid_mode(*s)) r.mode = *s;
    if (const std::string* s = read_text(g, "preset"); s && C::is_valid_preset(*s)) r.preset = *s;
    read_step(g, "height", r.height, -10, 10);
    read_step(g, "zoom", r.zoom, -10, 10);
    read_step(g, "trackingSpeed", r.tracking_speed, 0, 20);
    read_step(g, "ballFocus", r.ball_focus, 0, 20);
    read_step(g, "lateralOffset", r.lateral_offset, -10, 10);
    read_step(g, "pitchAngle", r.pitch_angle, -10, 10);
    read_step(g, "dynamicZoom", r.dynamic_zoom, 0, 10);
    read_flag(g, "powerShotZoom", r.power_shot_zoom);
    if (const std::string* s = read_text(g, "shotCameraMode"); s && C::is_valid_shot_camera_mode(*s))
        r.shot_camera_mode = *s;
}

json write_gameplay(const GameplayControlSnapshot& g) {
    json o = json::object();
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
    return o;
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

json write_training(const BallTrainingWorkspaceSnapshot& t) {
    json o = json::object();
    o["ballStyle"] = t.ball_style;
    o["trainingScenario"] = t.training_scenario;
    o["streetVenue"] = t.street_venue;
    o["streetGoalSize"] = t.street_goal_size;
    o["streetSideSize"] = t.street_side_size;
    return o;
}

void read_training(const json& g, BallTrainingWorkspaceSnapshot& t) {
    using T = BallTrainingWorkspaceSnapshot;
    if (const std::string* s = read_text(g, "ballStyle"); s && T::is_valid_ball_style(*s)) t.ball_style = *s;
    if (const std::string* s = read_text(g, "trainingScenario"); s && T::is_valid_training_scenario(*s))
        t.training_scenario = *s;
    if (const std::string* s = read_text(g, "streetVenue"); s && T::is_valid_street_venue(*s)) t.street_venue = *s;
    if (const std::string* s = read_text(g, "streetGoalSize"); s && T::is_valid_street_goal_size(*s))
        t.street_goal_size = *s;
    read_step(g, "streetSideSize", t.street_side_size, 1, 6);
}

json write_choreography(const ChoreographyWorkspaceSnapshot& c) {
    json o = json::object();
    o["activeId"] = c.active_id;
    o["type"] = c.type;
    o["ballMode"] = c.ball_mode;
    put_f32(o, "speedScale", c.speed_scale, 0.25f);
    o["sideSign"] = c.side_sign;
    o["loop"] = c.loop;
    o["retimeEnabled"] = c.retime_enabled;
    o["phaseCount"] = c.phase_count;
    put_f32(o, "durationSec", c.duration_sec, 0.1f);
    return o;
}

void read_choreography(const json& g, ChoreographyWorkspaceSnapshot& c) {
    if (const std::string* id = read_text(g, "activeId")) {
        const std::string_view cut = std::string_view(*id).substr(0, 64);
        bool ok = !cut.empty();
        for (const char ch : cut)
            ok = ok && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                        ch == '_');
        if (ok) c.active_id = std::string(cut);
    }
    if (const std::string* t = read_text(g, "type")) c.type = *t == "anim" ? "anim" : "scene";
    if (const std::string* m = read_text(g, "ballMode")) {
        if (ChoreographyWorkspaceSnapshot::is_valid_ball_mode(*m)) c.ball_mode = *m;
        else if (*m == "hands") c.ball_mode = "hand_r";
    }
    read_f32(g, "speedScale", c.speed_scale, 0.25f, 2.5f);
    if (const json* v = member(g, "sideSign"); v && v->is_number_integer()) {
        const auto bits = v->is_number_unsigned() ? v->get<std::uint64_t>() : static_cast<std::uint64_t>(v->get<std::int64_t>());
        c.side_sign = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)) < 0 ? -1 : 1;
    }
    read_flag(g, "loop", c.loop);
    read_flag(g, "retimeEnabled", c.retime_enabled);
    if (const json* v = member(g, "phaseCount"); v && v->is_number_unsigned()) {
        const auto n = static_cast<std::uint32_t>(v->get<std::uint64_t>());
        c.phase_count = n == 0 ? 1 : (n > 32 ? 32 : n);
    }
    read_f32(g, "durationSec", c.duration_sec, 0.1f, 60.0f);
}

json write_tifo(const CrowdTifoSnapshot& t) {
    json o = json::object();
    o["bannerCode"] = t.banner_code;
    o["pattern"] = t.pattern;
    o["waveMode"] = t.wave_mode;
    put_f32(o, "density", t.density, 0.35f);
    o["primaryHex"] = t.primary_hex;
    o["secondaryHex"] = t.secondary_hex;
    o["accentHex"] = t.accent_hex;
    o["awayHex"] = t.away_hex;
    return o;
}

void read_tifo(const json& g, CrowdTifoSnapshot& t) {
    if (const std::string* b = read_text(g, "bannerCode")) {
        std::string code = sanitize_banner_code(*b);
        if (!code.empty()) t.banner_code = std::move(code);
    }
    if (const std::string* p = read_text(g, "pattern"); p && CrowdTifoSnapshot::is_valid_pattern(*p)) t.pattern = *p;
    if (const std::string* w = read_text(g, "waveMode"); w && CrowdTifoSnapshot::is_valid_wave_mode(*w)) t.wave_mode = *w;
    read_f32(g, "density", t.density, 0.35f, 1.0f);
    read_colour(g, "primaryHex", t.primary_hex);
    read_colour(g, "secondaryHex", t.secondary_hex);
    read_colour(g, "accentHex", t.accent_hex);
    read_colour(g, "awayHex", t.away_hex);
}

constexpr F32Field<CharacterAppearanceSnapshot> kCharacterFloats[] = {
    {"heightM", &CharacterAppearanceSnapshot::height_m, 1.65f, 2.06f},
    {"buildWidth", &CharacterAppearanceSnapshot::build_width, 0.85f, 1.18f},
};

json write_character(const CharacterAppearanceSnapshot& c) {
    json o = json::object();
    o["hairStyle"] = c.hair_style;
    o["beardStyle"] = c.beard_style;
    o["hairHex"] = c.hair_hex;
    o["skinHex"] = c.skin_hex;
    o["bootsHex"] = c.boots_hex;
    put_f32s(o, c, kCharacterFloats);
    o["shirtNumber"] = c.shirt_number;
    return o;
}

void read_character(const json& g, CharacterAppearanceSnapshot& c) {
    using C = CharacterAppearanceSnapshot;
    if (const std::string* h = read_text(g, "hairStyle"); h && C::is_valid_hair_style(*h)) c.hair_style = *h;
    if (const std::string* b = read_text(g, "beardStyle"); b && C::is_valid_beard_style(*b)) c.beard_style = *b;
    read_colour(g, "hairHex", c.hair_hex);
    read_colour(g, "skinHex", c.skin_hex);
    read_colour(g, "bootsHex", c.boots_hex);
    read_f32s(g, c, kCharacterFloats);
    read_shirt(g, "shirtNumber", c.shirt_number);
}

json write_venue(const VenueMatchPresetSnapshot& v) {
    json o = json::object();
    o["venue"] = v.venue;
    o["teamSize"] = v.team_size;
    o["homeClub"] = v.home_club;
    o["awayClub"] = v.away_club;
    o["nightFloodlights"] = v.night_floodlights;
    o["v3TacticalRoutes"] = v.v3_tactical_routes;
    o["v3MindSignals"] = v.v3_mind_signals;
    o["v3AeroBall"] = v.v3_aero_ball;
    return o;
}

void read_venue(const json& g, VenueMatchPresetSnapshot& v) {
    if (const std::string* s = read_text(g, "venue"); s && VenueMatchPresetSnapshot::is_valid_venue(*s)) v.venue = *s;
    if (const json* n = member(g, "teamSize"); n && n->is_number_unsigned()) {
        const auto size = static_cast<std::uint32_t>(n->get<std::uint64_t>());
        v.team_size = (size == 5 || size == 7) ? size : 11;
    }
    if (const std::string* s = read_text(g, "homeClub"); s && !s->empty()) v.home_club = utf8_cut_copy(*s, 48);
    if (const std::string* s = read_text(g, "awayClub"); s && !s->empty()) v.away_club = utf8_cut_copy(*s, 48);
    read_flag(g, "nightFloodlights", v.night_floodlights);
    read_flag(g, "v3TacticalRoutes", v.v3_tactical_routes);
    read_flag(g, "v3MindSignals", v.v3_mind_signals);
    read_flag(g, "v3AeroBall", v.v3_aero_ball);
}

json write_v3_flags(const V3FlagOverridesSnapshot& f) {
    json overrides = json::object();
    for (const auto& [name, on] : f.overrides)
        if (V3FlagOverridesSnapshot::is_valid_flag_name(name)) overrides[name] = on;
    json o = json::object();
    o["overrides"] = std::move(overrides);
    o["homeOff"] = f.home_off;
    o["awayOff"] = f.away_off;
    return o;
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

constexpr F32Field<StadiumEnvironmentSnapshot> kStadiumFloats[] = {
    {"netTension", &StadiumEnvironmentSnapshot::net_tension, 0.4f, 2.0f},
    {"netDamping", &StadiumEnvironmentSnapshot::net_damping, 0.4f, 2.0f},
};

json write_stadium(const StadiumEnvironmentSnapshot& s) {
    json o = json::object();
    o["pitchStyle"] = s.pitch_style;
    o["grassStyle"] = s.grass_style;
    o["pitchCondition"] = s.pitch_condition;
    o["pitchLineColor"] = s.pitch_line_color;
    o["weather"] = s.weather;
    o["timeOfDay"] = s.time_of_day;
    o["goalStyle"] = s.goal_style;
    o["goalNetSystem"] = s.goal_net_system;
    put_f32s(o, s, kStadiumFloats);
    return o;
}

void read_stadium_text(const json& g, const char* key, std::string& out) {
    if (const std::string* s = read_text(g, key)) out = normalize_stadium_text(key, *s);
}

void read_stadium(const json& g, StadiumEnvironmentSnapshot& s) {
    read_stadium_text(g, "pitchStyle", s.pitch_style);
    read_stadium_text(g, "grassStyle", s.grass_style);
    read_stadium_text(g, "pitchCondition", s.pitch_condition);
    read_stadium_text(g, "pitchLineColor", s.pitch_line_color);
    read_stadium_text(g, "weather", s.weather);
    read_stadium_text(g, "timeOfDay", s.time_of_day);
    read_stadium_text(g, "goalStyle", s.goal_style);
    read_stadium_text(g, "goalNetSystem", s.goal_net_system);
    read_f32s(g, s, kStadiumFloats);
}

constexpr F32Field<SetPieceScenarioSnapshot> kSetPieceFloats[] = {
    {"ballSpotXM", &SetPieceScenarioSnapshot::ball_spot_x_m, -52.5f, 52.5f},
    {"ballSpotYM", &SetPieceScenarioSnapshot::ball_spot_y_m, -34.0f, 34.0f},
};

json write_set_piece(const SetPieceScenarioSnapshot& s) {
    json o = json::object();
    o["kind"] = s.kind;
    o["attackingSide"] = s.attacking_side;
    o["takerShirtNumber"] = s.taker_shirt_number;
    put_f32s(o, s, kSetPieceFloats);
    o["wallCount"] = s.wall_count;
    put_f32(o, "targetPowerPct", s.target_power_pct, 10.0f);
    put_f32(o, "targetCurvePct", s.target_curve_pct, -100.0f);
    return o;
}

void read_set_piece(const json& g, SetPieceScenarioSnapshot& s) {
    if (const std::string* k = read_text(g, "kind"); k && SetPieceScenarioSnapshot::is_valid_kind(*k)) s.kind = *k;
    if (const std::string* side = read_text(g, "attackingSide")) s.attacking_side = *side == "away" ? "away" : "home";
    read_shirt(g, "takerShirtNumber", s.taker_shirt_number);
    read_f32s(g, s, kSetPieceFloats);
    read_u32(g, "wallCount", s.wall_count, 6);
    read_f32(g, "targetPowerPct", s.target_power_pct, 10.0f, 100.0f);
    read_f32(g, "targetCurvePct", s.target_curve_pct, -100.0f, 100.0f);
}

json write_lineup(const SquadLineupSnapshot& l) {
    json o = json::object();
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
    return o;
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

}  // namespace

std::string JovProjectWorkspace::to_json_pretty() const {
    json root = json::object();
    root["format"] = std::string(kJovWorkspaceFormat);
    root["schemaVersion"] = 1;
    root["projectName"] = project_name;
    root["sourceApp"] = source_app;
    root["revision"] = revision;
    root["ball"] = write_ball(ball);
    root["ai"] = write_ai(ai);
    root["referee"] = write_referee(referee);
    root["dribbling"] = write_dribbling(dribbling);
    root["tacticsV3"] = write_tactics(tactics_v3);
    root["studioBridge"] = write_bridge(studio_bridge);
    root["clubOverride"] = write_club(club_override);
    root["animationBank"] = write_bank(animation_bank);
    root["broadcastAtmosphere"] = write_atmosphere(broadcast_atmosphere);
    root["matchTelemetry"] = write_telemetry(match_telemetry);
    root["setPieceScenario"] = write_set_piece(set_piece_scenario);
    root["squadLineup"] = write_lineup(squad_lineup);
    root["audioMix"] = write_audio(audio_mix);
    root["replayMoment"] = write_replay(replay_moment);
    root["penaltyShootout"] = write_shootout(penalty_shootout);
    root["matchMomentum"] = write_momentum(match_momentum);
    root["graphicsProfile"] = write_graphics(graphics_profile);
    root["venuePreset"] = write_venue(venue_preset);
    root["v3Flags"] = write_v3_flags(v3_flags);
    root["stadiumEnvironment"] = write_stadium(stadium_environment);
    root["choreography"] = write_choreography(choreography);
    root["crowdTifo"] = write_tifo(crowd_tifo);
    root["characterStudio"] = write_character(character_studio);
    root["studioAudio"] = write_studio_audio(studio_audio);
    root["cameraRig"] = write_camera_rig(camera_rig);
    root["gameplayControl"] = write_gameplay(gameplay_control);
    root["ballTraining"] = write_training(ball_training);
    detail::serialize_career_lab_workspaces(root, *this);
    detail::serialize_recent_lab_workspaces(root, *this);
    detail::serialize_w100_lab_workspaces(root, *this);
    detail::serialize_w107_lab_workspaces(root, *this);
    detail::serialize_w113_lab_workspaces(root, *this);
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
            const auto n = static_cast<std::uint32_t>(r->get<std::uint64_t>());
            revision = n == 0 ? 1 : n;
        }
        if (const json* g = group(root, "ball")) read_ball(*g, ball);
        if (const json* g = group(root, "ai")) read_ai(*g, ai);
        if (const json* g = group(root, "referee")) read_referee(*g, referee);
        if (const json* g = group(root, "dribbling")) read_dribbling(*g, dribbling);
        if (const json* g = group(root, "tacticsV3")) read_tactics(*g, tactics_v3);
        if (const json* g = group(root, "studioBridge")) read_bridge(*g, studio_bridge);
        if (const json* g = group(root, "clubOverride")) read_club(*g, club_override);
        if (const json* g = group(root, "animationBank")) read_bank(*g, animation_bank);
        if (const json* g = group(root, "broadcastAtmosphere")) read_atmosphere(*g, broadcast_atmosphere);
        if (const json* g = group(root, "matchTelemetry")) read_telemetry(*g, match_telemetry);
        if (const json* g = group(root, "setPieceScenario")) read_set_piece(*g, set_piece_scenario);
        if (const json* g = group(root, "squadLineup")) read_lineup(*g, squad_lineup);
        if (const json* g = group(root, "audioMix")) read_audio(*g, audio_mix);
        if (const json* g = group(root, "replayMoment")) read_replay(*g, replay_moment);
        if (const json* g = group(root, "penaltyShootout")) read_shootout(*g, penalty_shootout);
        if (const json* g = group(root, "matchMomentum")) read_momentum(*g, match_momentum);
        if (const json* g = group(root, "graphicsProfile")) read_graphics(*g, graphics_profile);
        if (const json* g = group(root, "venuePreset")) read_venue(*g, venue_preset);
        if (const json* g = group(root, "v3Flags")) read_v3_flags(*g, v3_flags);
        if (const json* g = group(root, "stadiumEnvironment")) read_stadium(*g, stadium_environment);
        if (const json* g = group(root, "choreography")) read_choreography(*g, choreography);
        if (const json* g = group(root, "crowdTifo")) read_tifo(*g, crowd_tifo);
        if (const json* g = group(root, "characterStudio")) read_character(*g, character_studio);
        if (const json* g = group(root, "studioAudio")) read_studio_audio(*g, studio_audio);
        if (const json* g = group(root, "cameraRig")) read_camera_rig(*g, camera_rig);
        if (const json* g = group(root, "gameplayControl")) read_gameplay(*g, gameplay_control);
        if (const json* g = group(root, "ballTraining")) read_training(*g, ball_training);
        detail::parse_career_lab_workspaces(root, *this);
        detail::parse_recent_lab_workspaces(root, *this);
        detail::parse_w100_lab_workspaces(root, *this);
        detail::parse_w107_lab_workspaces(root, *this);
        detail::parse_w113_lab_workspaces(root, *this);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor::jov
