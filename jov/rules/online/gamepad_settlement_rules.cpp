/*
 * Works as a set of stateless functions plus one small event ring. Action names, presets and
 * button mappings are tied together by position: the action catalogue's order is the index order
 * of each mapping's buttons. Colour texts go through one parser that answers with nothing on bad
 * input, and its callers then put in a fallback. Pad identities are made from a list of ids and
 * later resolved against a possibly different list. The settlement function clamps goals first,
 * then picks one of three paths: competition, career fixture or plain report.
 */
#include "jov/rules/online/gamepad_settlement_rules.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {
namespace {

// Indices follow all_gamepad_actions(), so pass is 0, through 3, cross 1 and so on. Cross and
// slide share button 1. This table is both the "technical" preset and the base that
// normalize_gamepad_mapping() writes over.
constexpr GamepadButtonMapping kTechnicalButtons{{0, 3, 1, 2, 5, 7, 6, 1, 4, 9, 8}};

// Colour of the text, or nothing when it is not a colour.
std::optional<std::uint32_t> parse_color(std::string_view text) {
    // Trims only spaces and tabs; any other stray character fails the digit test below and rejects
    // the whole text.
    const auto trim = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && trim(text.front())) text.remove_prefix(1);
    while (!text.empty() && trim(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // The two prefixes are stripped one after the other, so "#0x167447" parses as well. The
    // emptiness test has to be repeated afterwards, because "#" or "0x" alone leaves no digits.
    if (text.front() == '#') text.remove_prefix(1);
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    // At most 8 digits get here, so the 64-bit value cannot overflow. Larger values saturate
    // instead of losing their top digits: "1000000" gives 0xFFFFFF. Short forms are not expanded:
    // "#fff" is 0x000FFF.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, 0xFFFFFF));
}

// The first key with a non-empty text decides. If that text does not parse, the fallback is
// returned at once and later keys are not tried, so key order is priority order.
std::uint32_t color_by_keys(const std::unordered_map<std::string, std::string>& colors,
                            std::initializer_list<const char*> keys, std::uint32_t fallback) {
    for (const char* key : keys) {
        const auto it = colors.find(key);
        if (it == colors.end() || it->second.empty()) continue;
        return parse_color(it->second).value_or(fallback);
    }
    return fallback;
}

// −1 for a draw, 0 when the first side has more goals, 1 when the second has.
std::int32_t winner_of(std::int32_t home, std::int32_t away) { return home == away ? -1 : (home < away ? 1 : 0); }

}  // namespace

void BoundedGameplayEventRing::push(GameplayProgressEventSpec event) {
    if (events_.size() < capacity_) {
        events_.push_back(std::move(event));
        return;
    }
    // Reached only when the list is full. With capacity 3 and events a, b, c stored, pushing d
    // replaces a in slot 0 and moves oldest_ to 1, so the order from oldest on is b, c, d.
    events_[oldest_] = std::move(event);
    oldest_ = (oldest_ + 1) % capacity_;
}

std::vector<GameplayProgressEventSpec> BoundedGameplayEventRing::drain() {
    // Turns the wrapped storage back into time order. Before the first wrap oldest_ is 0 and the
    // rotation changes nothing.
    std::rotate(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(oldest_), events_.end());
    std::vector<GameplayProgressEventSpec> out = std::move(events_);
    // A moved-from vector has an unspecified content, so it is cleared explicitly. oldest_ must go
    // back to 0 with it, since push() appends again from slot 0.
    events_.clear();
    oldest_ = 0;
    return out;
}

const std::vector<std::string>& all_gamepad_actions() {
    // Position matters here: normalize_gamepad_mapping() uses the index of a name as the index
    // into the buttons array. Adding or moving an action means changing the array size and each
    // preset's numbers too.
    static const std::vector<std::string> actions{"pass",   "through", "cross",  "shoot", "sprint", "superSprint",
                                                  "shield", "slide",   "switch", "start", "select"};
    return actions;
}

const std::vector<GamepadPresetSpec>& all_gamepad_presets() {
    static const std::vector<GamepadPresetSpec> presets{
        {"fluid", "Ak\xC4\xB1" "c\xC4\xB1 D\xC3\xBCzen", "analog", {{0, 3, 2, 1, 5, 7, 6, 2, 4, 9, 8}}},
        {"technical", "Teknik D\xC3\xBCzen", "analog", kTechnicalButtons},
        {"classic", "Klasik Y\xC3\xB6n", "dpad", {{0, 3, 1, 2, 5, 7, 6, 1, 4, 9, 8}}},
    };
    return presets;
}

GamepadPresetSpec canonical_gamepad_preset(std::string_view name) {
    for (const GamepadPresetSpec& p : all_gamepad_presets())
        if (p.id == name) return p;
    // The fallback is found by position, so "technical" has to stay the second row.
    return all_gamepad_presets()[1];
}

std::string gamepad_button_label(std::int32_t index) {
    static constexpr std::string_view kLabels[] = {"A",  "B",  "X",  "Y",  "L1", "R1", "L2", "R2", "SELECT", "START",
                                                   "L3", "R3", "\xE2\x86\x91", "\xE2\x86\x93", "\xE2\x86\x90",
                                                   "\xE2\x86\x92"};
    if (index >= 0 && index < 16) return std::string(kLabels[index]);
    return "B" + std::to_string(index);
}

GamepadButtonMapping normalize_gamepad_mapping(const std::unordered_map<std::string, std::int32_t>& map) {
    GamepadButtonMapping mapping = kTechnicalButtons;
    const auto& actions = all_gamepad_actions();
    for (const auto& [raw_key, value] : map) {
        // Older or alternative names are rewritten to catalogue names before the lookup. A key
        // that still matches no action changes nothing.
        std::string_view key = raw_key;
        if (key == "switch_player") key = "switch";
        else if (key == "tackle") key = "slide";
        else if (key == "lob") key = "cross";
        else if (key == "restart") key = "start";
        else if (key == "skill") key = "select";
        // Out-of-range buttons are held to the nearest end rather than dropped: 40 becomes 31 and
        // −3 becomes 0.
        const std::int32_t held = std::clamp(value, 0, kGamepadMaxButtonIndex);
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i] == key) mapping.buttons[i] = held;
    }
    return mapping;
}

std::optional<GamepadIdentitySpec> gamepad_identity_of(const std::vector<std::string>& ids, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size() || ids[index].empty()) return std::nullopt;
    GamepadIdentitySpec identity{ids[index], 0};
    // Counts equal ids before this one, which tells identical pads apart. For ids X, Y, X and
    // index 2 the result is X with occurrence 1.
    for (std::int32_t i = 0; i < index; ++i)
        if (ids[i] == identity.id) ++identity.occurrence;
    return identity;
}

std::int32_t resolve_gamepad_identity_index(const std::vector<std::string>& ids, const GamepadIdentitySpec& identity) {
    if (identity.id.empty()) return -1;
    std::vector<std::int32_t> matches;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == identity.id) matches.push_back(static_cast<std::int32_t>(i));
    if (matches.empty()) return -1;
    // matches is not empty here, so size minus 1 cannot wrap. A negative occurrence counts as 0,
    // and one beyond the end takes the last match: X with occurrence 1 still finds the single X
    // left after a pad is unplugged.
    const std::size_t pick =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(identity.occurrence, 0)), matches.size() - 1);
    return matches[pick];
}

// The slot is clamped to 0..11, so slot 12 yields the same key as slot 11.
std::string gamepad_selected_storage_key(std::int32_t slot) {
    return "velquist.selectedGamepadIndex." + std::to_string(std::clamp(slot, 0, kGamepadSlotCount - 1));
}

std::string gamepad_identity_storage_key(std::int32_t slot) {
    return "velquist.selectedGamepadId." + std::to_string(std::clamp(slot, 0, kGamepadSlotCount - 1));
}

std::uint32_t parse_friendly_color_value(std::string_view text, std::uint32_t fallback) {
    return parse_color(text).value_or(fallback);
}

ProjectedFriendlyClub project_friendly_team_snapshot(const FriendlyTeamSnapshotSpec& s) {
    ProjectedFriendlyClub p;
    p.club_id = s.club_id;
    p.club_name = s.club_name.empty() ? std::string("Friendly FC") : s.club_name;
    p.shirt_color = color_by_keys(s.colors, {"shirt", "primary", "home_shirt", "shirt_color"}, 0x167447);
    p.shorts_color = color_by_keys(s.colors, {"shorts", "secondary", "home_shorts", "shorts_color"}, 0xF5F7F5);
    // Socks fall back to the projected shirt colour, so the shirt must be worked out first.
    p.socks_color = color_by_keys(s.colors, {"socks", "tertiary", "home_socks", "socks_color"}, p.shirt_color);
    p.gk_shirt_color = color_by_keys(s.colors, {"gk_shirt", "gkShirt", "goalkeeper_shirt"}, 0xFFB000);
    p.gk_shorts_color = color_by_keys(s.colors, {"gk_shorts", "gkShorts", "goalkeeper_shorts"}, 0x7A4F00);
    // Non-finite strength becomes 3. Values above 10 are read as a rating where 60 maps to 1 and
    // each 7 points add 1: 74 gives 3 and 88 gives 5. Values up to 10 are only clamped to 1..5.
    double strength = std::isfinite(s.strength) ? s.strength : 3.0;
    if (strength > 10.0) strength = (strength - 60.0) / 7.0 + 1.0;
    p.strength_1_to_5 = std::clamp(strength, 1.0, 5.0);
    const std::int32_t n = std::clamp(s.roster_size, 0, 40);
    // Squads below 18 are topped up to exactly 18: a size of 12 gives 6 fillers, and a negative
    // size counts as 0 and gives 18. Larger squads are kept up to 40.
    if (s.roster_size >= 18) {
        p.final_roster_size = n;
        p.filler_count = 0;
        p.first_filler_id.clear();
    } else {
        p.final_roster_size = 18;
        p.filler_count = 18 - n;
        p.first_filler_id = "friendly-fill-" + (s.club_id.empty() ? p.club_name : s.club_id) + "-0";
    }
    return p;
}

bool is_knockout_match_configuration(std::string_view match_type, std::string_view nations_stage) {
    // Any nations cup stage text other than "group" counts as knockout; the stage is ignored for
    // other match types.
    return match_type == "cup" || (match_type == "nations-cup" && nations_stage != "group");
}

PlayedMatchSettlement evaluate_played_match_settlement(const MatchSettlementInput& in) {
    PlayedMatchSettlement s;
    s.is_knockout = is_knockout_match_configuration(in.match_type, in.nations_stage);
    const std::int32_t h = std::max(in.home_goals, 0), a = std::max(in.away_goals, 0);
    s.fixture_home_goals = h;
    s.fixture_away_goals = a;
    // A level knockout without a shootout keeps the record's defaults, outcome "needs-shootout"
    // and no winner. Later code can therefore rely on a knockout without a shootout having unequal
    // goals.
    if (s.is_knockout && h == a && !in.has_shootout) return s;
    // Competition types are tested before career_fixture, so a cup or league match is never
    // reversed even if that flag is set.
    if (in.match_type == "cup" || in.match_type == "league" || in.match_type == "nations-cup") {
        s.outcome = "recorded";
        if (s.is_knockout) {
            const std::int32_t home = in.has_shootout ? std::max(in.shootout_home_goals, 0) : h;
            const std::int32_t away = in.has_shootout ? std::max(in.shootout_away_goals, 0) : a;
            s.winner_side = home <= away ? 1 : 0;
            s.notify_cup_ended = true;
        } else {
            s.winner_side = winner_of(h, a);
        }
    } else if (in.career_fixture) {
        s.outcome = "recorded";
        s.reversed_for_fixture = !in.home_as_scheduled;
        // The fixture was scheduled with the sides the other way round, so the goals are swapped
        // before the winner is taken. A played 2-1 is stored as 1-2 with winner side 1, the
        // scheduled away side.
        if (s.reversed_for_fixture) {
            s.fixture_home_goals = a;
            s.fixture_away_goals = h;
        }
        s.winner_side = winner_of(s.fixture_home_goals, s.fixture_away_goals);
    } else {
        s.outcome = "reported";
        s.report_browser_match = !in.online_match;
        s.winner_side = winner_of(h, a);
    }
    return s;
}

}  // namespace quor::jov
