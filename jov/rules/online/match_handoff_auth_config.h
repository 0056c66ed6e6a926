// Settings of the match result, hand-off and career generation authority lab, and what the lab shows of them.
// The default member values are the default preset. The settings record is also the lab's workspace group
// record, together with the shown record (the game mode's name, the clip source, the authority verdict): their
// field tables name each value's group key, read and write rules, payload flag and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kMatchHandoffAuthPresetIds{
    "fulltime-derby-events", "training-handoff-guard", "career-gen-conflict-409", "online-career-live-auth"};
/// The match status contract's game modes by id (0..6).
inline constexpr std::array<std::string_view, 7> kMatchStatusGameModes{"Normal", "KickOff", "GoalKick", "FreeKick",
                                                                       "Corner", "ThrowIn", "Penalty"};
inline constexpr std::string_view kMatchHandoffModes[] = {"match", "training"};
inline constexpr std::string_view kMatchOutcomes[] = {"completed", "aborted"};
inline constexpr std::string_view kPostMatchActions[] = {"menu", "replay", "team-selection"};

/// Whether the path may be echoed to the web game as a request path on its own server: 1..96 bytes, a leading
/// "/" not followed by another (that would name another host), no "..", no backslash (browsers read it as a
/// slash) and no control byte.
constexpr bool is_same_site_path(std::string_view path) {
    if (path.empty() || path.size() > 96 || path[0] != '/') return false;
    if (path.size() > 1 && path[1] == '/') return false;
    if (path.find("..") != std::string_view::npos) return false;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '\\') return false;
    }
    return true;
}
/// The path when it is a same-site path, else the empty text (which a group's reader refuses).
inline std::string same_site_path_or_empty(std::string_view path) {
    return is_same_site_path(path) ? std::string(path) : std::string();
}

/// The lab's scenario; the default member values are the default preset.
/// The lab's scenario; the default member values are the default preset.
struct MatchHandoffAuthDirectorConfig {
    std::string preset_id = "fulltime-derby-events";
    std::int32_t game_mode = 0;
    std::string clip_key = "authored:kick/power_shot.anim";
    std::string route_hash = "#game?home=Halvorsund&away=Merrowdale";
    std::string handoff_mode = "match";
    bool training_scenario_present = false;
    bool training_fallback_squad = false;
    std::string online_session_id = "vq-derby-2027-01";
    std::string online_build_id = "a1b2c3d4e5f60708";
    std::string match_outcome = "completed";
    std::string post_match_action = "menu";
    bool telemetry_valid = true;
    bool stats_present = true;
    bool events_present = true;
    std::int32_t played_steps = 5400;
    std::int32_t game_duration_steps = 5400;
    double final_fatigue = 0.32;
    bool goal_scorer_away = false;
    std::int32_t career_generation = 2;
    bool has_career_id = true;
    std::int32_t career_id = 104;
    std::string create_intent{};
    std::string mutation_method = "POST";
    std::string mutation_path = "/api/online-career/match/start";
    std::int32_t approved_credits = 2500;

    friend bool operator==(const MatchHandoffAuthDirectorConfig&, const MatchHandoffAuthDirectorConfig&) = default;
};

/// What the lab shows of its scenario in its workspace group (see the director's shown()): the game mode's name, the
/// clip key's source (0 neither, 1 authored, 2 generated) and whether the generation authority record holds.
/// The defaults are the default preset's.
struct MatchHandoffAuthShown {
    std::string game_mode = "Normal";
    std::int32_t clip_source = 1;
    bool authority_valid = true;

    friend bool operator==(const MatchHandoffAuthShown&, const MatchHandoffAuthShown&) = default;
};

}  // namespace quor::jov
