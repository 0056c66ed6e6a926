/*
 * Turns editor state and plain numbers into the short lines shown over the viewport, and supplies
 * the live bar's routes and engine status. The heads-up lines are formatted through one bounded
 * printf helper, so a long name or code cannot grow a line past its byte limit. The scoreboard
 * chooses its wording by template first and by live match state second. Nothing here changes the
 * state it reads.
 */
#include "editor/features/football_features.h"
#include "editor/operations/viewport_texts.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/editor_state.h"
#include "engine/world/scene_templates.h"
#include "jov/live/live_texts.h"

namespace quor::editor {
namespace {

/// printf into a buffer of `limit` + 1 bytes; a cut never splits a UTF-8 letter.
template <typename... Args>
std::string bounded(std::size_t limit, const char* format, Args... args) {
    // The extra byte is for the terminator snprintf writes: a limit of 95 needs a buffer of 96.
    std::string out(limit + 1, '\0');
    const int n = std::snprintf(out.data(), out.size(), format, args...);
    // A negative result is a formatting error and gives an empty string.
    if (n < 0) return {};
    // snprintf returns the length the whole text would have had, not what it wrote, so the count
    // is capped before it is used as a size.
    std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(n), limit);
    if (static_cast<std::size_t>(n) > limit) {
        while (length > 0 && (static_cast<unsigned char>(out[length]) & 0xC0u) == 0x80u) --length;
    }
    out.resize(length);
    return out;
}

// Sample clubs of the stadium-match route.
constexpr std::string_view kSampleHomeClub = "Bo\xC4\x9F" "azi\xC3\xA7i Y\xC4\xB1ld\xC4\xB1zlar\xC4\xB1";
constexpr std::string_view kSampleAwayClub = "Anadolu Kartallar\xC4\xB1";

enum class EngineText : std::uint8_t { WpeWebKitActive, MetalWkWebViewActive };

constexpr auto kEngineTexts = text_table<EngineText>({
    {EngineText::WpeWebKitActive, "WPE WebKit active", "WPE WebKit aktif"},
    {EngineText::MetalWkWebViewActive, "Metal WKWebView active", "Metal WKWebView aktif"},
});

}  // namespace

LiveWebEngine host_live_web_engine() {
#if defined(__APPLE__)
    return LiveWebEngine::MetalWkWebView;
#else
    // Every build that is not for an Apple platform reports this engine, not just Linux.
    return LiveWebEngine::WpeWebKit;
#endif
}

std::string_view live_web_engine_status(Language language, LiveWebEngine engine) {
    return kEngineTexts(engine == LiveWebEngine::MetalWkWebView ? EngineText::MetalWkWebViewActive
                                                                : EngineText::WpeWebKitActive,
                        language);
}

// The labels are views of string literals and stay valid after the return; the route is an owned
// string because the stadium match joins its address at run time.
std::array<LiveRoute, 8> live_routes() {
    return {{
        {"Menu", "Ana Men\xC3\xBC", "index.html#menu"},
        {"Career", "Kariyer", "index.html#career"},
        {"Stadium Match", "Stadyum Ma\xC3\xA7",
         "index.html#game?home=" + quor::detail::percent_encode(kSampleHomeClub) +
             "&away=" + quor::detail::percent_encode(kSampleAwayClub) +
             "&skip=1"},
        {"Turf Court", "Hal\xC4\xB1 Saha", "index.html#game?street=1&venue=turf-court&size=5"},
        {"Char Studio", "Karakter", "character-studio.html"},
        {"Anim Edit", "Animasyon", "cppanimedit.html"},
        {"Choreo", "Koreografi", "choreoedit.html"},
        {"Moment", "Tekrar", "moment.html"},
    }};
}

// The cursor is scaled but not clamped: 0.5 prints as 50%, and 1.2 would print as 120%.
std::string replay_hud_text(float speed, float cursor_normalized) {
    return bounded(95, "INSTANT REPLAY  %.2fx  |  %.0f%%", static_cast<double>(speed),
                   static_cast<double>(cursor_normalized) * 100.0);
}

std::string_view play_camera_name(std::uint8_t mode) {
    switch (mode) {
        case 1: return "Hood";
        case 2: return "Cockpit";
        case 3: return "Cinematic";
        case 4: return "Top-Down";
        default: return "Chase";
    }
}

std::string player_status_text(const EditorState& s) {
    // These defaults are what the line shows when there is no active player, its entity is gone or
    // it has no vehicle.
    double speed = 0.0, health = 100.0;
    if (const auto player = s.document.scene.active_player_entity()) {
        const Entity* e = s.document.scene.get(*player);
        if (e != nullptr && e->vehicle) {
            // Reversing gives a negative speed; the line shows its size, so -30 reads as 30 km/h.
            speed = std::fabs(static_cast<double>(e->vehicle->current_speed_kmh));
            health = static_cast<double>(e->vehicle->health);
        }
    }
    // Copied into a string because %s needs a terminated text, which a string_view does not
    // promise.
    const std::string cam(play_camera_name(s.gameplay.play_camera_mode));
    return bounded(255, "%.0f km/h | HP %.0f%% | Stars: %u | Score: %u | Cam: %s (C)", speed, health,
                   static_cast<unsigned>(s.services.wanted.stars), static_cast<unsigned>(s.services.missions.score), cam.c_str());
}

std::string scoreboard_text(const EditorState& s) {
    const auto& hud = s.features.broadcast_hud;
    const unsigned home = s.features.match_score.home, away = s.features.match_score.away;
    // A NaN or infinite clock counts as 0, as does a negative one, so the conversion to int below
    // gets a usable number.
    const double clock = std::isfinite(s.features.match_clock) ? std::max(s.features.match_clock, 0.0) : 0.0;
    // The cap keeps the cast within int and the minutes at five digits: 5999999 seconds prints as
    // 99999:59, and 125.7 seconds becomes 125 and prints as 02:05.
    const int whole = static_cast<int>(std::min(clock, 5999999.0));
    // A demo match that cannot keep up with slow frames says so after its clock.
    const char* slowed = !s.features.demo_slowed ? "" : is_turkish(s.language) ? " (yava\xC5\x9F)" : " (slowed)";
    // Tested before the live state, so the cage line uses the studio's own clock even when a live
    // match state is present.
    if (s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage)) {
        return bounded(255, "HALI SAHA 5v5 | %s %u - %u %s | %02d:%02d%s | Cage Rebounds: %u", hud.home_code.c_str(), home,
                       away, hud.away_code.c_str(), whole / 60, whole % 60, slowed,
                       static_cast<unsigned>(s.features.cage_rebounds));
    }
    if (s.document.current_template != static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) return {};
    // With a live state the clock and phase come from it, while the goals still come from
    // match_score; the slowed note is left out.
    if (s.features.live_match_state) {
        const jov::JovMatchState& live = *s.features.live_match_state;
        std::string suffix;
        // Open play adds nothing. Another mode adds its label, and the club code only when the
        // team is 0 or 1, so any other team value names no side.
        if (live.game_mode != static_cast<std::uint8_t>(jov::JovGameMode::OpenPlay)) {
            suffix = " | " + std::string(jov::jov_game_mode_label(static_cast<jov::JovGameMode>(live.game_mode), is_turkish(s.language)));
            if (live.set_piece_team == 0) suffix += " - " + hud.home_code;
            if (live.set_piece_team == 1) suffix += " - " + hud.away_code;
        }
        const std::string clock_text = jov::jov_clock_text(live);
        const std::string phase(jov::jov_phase_label(static_cast<jov::JovMatchPhase>(live.phase), is_turkish(s.language)));
        return bounded(255, "JOV 2027 | %s %u - %u %s | %s %s%s", hud.home_code.c_str(), home, away,
                       hud.away_code.c_str(), clock_text.c_str(), phase.c_str(), suffix.c_str());
    }
    return bounded(255, "JOV 2027 | %s %u - %u %s | %02d:%02d%s | CSM + 3K Crowd", hud.home_code.c_str(), home, away,
                   hud.away_code.c_str(), whole / 60, whole % 60, slowed);
}

std::string camera_preview_text(std::string_view name, float fov_deg, float near_clip, float far_clip) {
    const std::string n(name);
    // Near keeps two decimals and far is rounded to whole metres; the degree sign takes two of the
    // 127 bytes.
    return bounded(127, "CAM PREVIEW: %s  |  FOV %.0f\xC2\xB0  |  Near %.2fm / Far %.0fm", n.c_str(),
                   static_cast<double>(fov_deg), static_cast<double>(near_clip), static_cast<double>(far_clip));
}

// The plus flag prints a sign for positive angles too, so a turn's direction can be read from the
// text.
std::string gizmo_angle_text(float angle_deg) { return bounded(31, "%+.1f deg", static_cast<double>(angle_deg)); }

}  // namespace quor::editor
