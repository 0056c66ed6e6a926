// The cases of the sweep "every leaf round-trips", shared by the document's own read-then-write sweep and the
// studio's pull-then-push sweep: for every leaf of every group the document's rows give, documents with that leaf
// set to accepted values other than its default (numbers at a few points of the range and between its steps,
// every listed word, both switches), each with the value it must be written back as. The value a leaf is written
// back as follows its read rule, named in each case; a rule that keeps what it read expects the value itself (a
// float leaf as its 32-bit value widened).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/group_read.h"
#include "jov/workspace/workspace_group_leaves.h"

namespace quor::jov::leaf_sweep {

using nlohmann::json;

/// One document value of a leaf and the value it must be written back as, with the rule that says so.
struct LeafCase {
    json input;
    json expected;
    std::string rule;
};

/// The leaves whose cases no read rule gives: those the group's own steps read (a step row's key, a row read by the
/// group), as keys of the group's object, with their cases. A case of a group with rows that names no such leaf fails the sweep, and so does a key the writer writes
/// that neither a row nor a case names (see hand_written_keys).
struct HandLeaf {
    std::string_view group;
    std::string_view key;  ///< "assist.defence": the member "defence" of the object "assist"
    std::vector<LeafCase> cases;
};

inline json as_float(double v) { return json(static_cast<double>(static_cast<float>(v))); }

inline std::vector<HandLeaf> hand_leaves() {
    const auto kept = [](std::vector<json> values, const char* rule) {
        std::vector<LeafCase> cases;
        for (json& v : values) cases.push_back(LeafCase{v, v, rule});
        return cases;
    };
    return {
        // Leaves their group's own steps read.
        {"dribbling", "profileId",
         kept({"v4", "v25", "v7"}, "a profile id (the profile first, then the group's numbers over it)")},
        {"animTuning", "windowEnd",
         {{0.9, as_float(0.9), "held above the start to 1"}, {1.0, 1.0, "held above the start to 1"},
          {3.0, 1.0, "held above the start to 1"}}},
        {"ball", "model",
         {{"classic", "classic", "\"classic\" or \"engine\" is the classic model, any other word the realistic"},
          {"engine", "classic", "\"classic\" or \"engine\" is the classic model, any other word the realistic"},
          {"realistic", "realistic", "\"classic\" or \"engine\" is the classic model, any other word the realistic"}}},
        {"squadLineup", "starters",
         {{json::array({json{{"shirtNumber", 9}, {"name", "Aydın"}, {"role", "FW"}, {"overall", 88},
                             {"xNorm", 0.5}, {"yNorm", 0.25}}}),
           json::array({json{{"shirtNumber", 9}, {"name", "Aydın"}, {"role", "FW"}, {"overall", 88},
                             {"xNorm", 0.5}, {"yNorm", 0.25}}}),
           "starters as read"}}},
        {"penaltyShootout", "homeKicks", kept({json::array({true, false})}, "kicks as read")},
        {"penaltyShootout", "awayKicks", kept({json::array({false, true})}, "kicks as read")},
        {"matchMomentum", "samples",
         {{json::array({json{{"minute", 10}, {"balance", 0.3137}}}),
           json::array({json{{"balance", static_cast<double>(0.3137f)}, {"minute", 10}}}), "samples as read"}}},
        {"v3Flags", "overrides",
         {{json{{"v3-ai-press", true}, {"v3-ball-spin", false}}, json{{"v3-ai-press", true}, {"v3-ball-spin", false}},
           "overrides of well-formed flag names"},
          {json{{"v3-ai-press", true}, {"ai-press", true}}, json{{"v3-ai-press", true}},
           "overrides of well-formed flag names"}}},
        {"v3Flags", "homeOff",
         {{json::array({"v3-ai-press", "ball-spin"}), json::array({"ai-press", "ball-spin"}),
           "flags switched off, held without their \"v3-\" prefix"}}},
        {"v3Flags", "awayOff",
         {{json::array({"v3-ball-spin"}), json::array({"ball-spin"}),
           "flags switched off, held without their \"v3-\" prefix"}}},
        {"gameplayControl", "gameSpeedGear",
         {{1.0, 1.0, "the nearest of the seven gears"}, {1.6, 1.5, "the nearest of the seven gears"},
          {4.4, 4.0, "the nearest of the seven gears"}, {9, 5.0, "the nearest of the seven gears"}}},
    };
}

/// Every key of a written group, as the sweep names it (objects reached into, lists and maps as one leaf).
inline void hand_written_keys(const json& object, const std::string& prefix, std::vector<std::string>& keys) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        // An object is reached into, but an empty one or one keyed by dotted names (a map) is one leaf.
        bool map = it->is_object() && it->empty();
        if (it->is_object())
            for (auto child = it->begin(); child != it->end(); ++child) map = map || child.key().find('.') != std::string::npos;
        if (it->is_object() && !map)
            hand_written_keys(*it, key, keys);
        else
            keys.push_back(key);
    }
}

namespace detail_cases {

inline double clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }
inline std::int64_t whole(double v) { return static_cast<std::int64_t>(v); }

/// A whole number as the group holds it: cut toward zero (or rounded half away from zero), held to lo..hi.
inline json truncated(double v, double lo, double hi) { return json(whole(clamp(std::trunc(v), lo, hi))); }
inline json rounded(double v, double lo, double hi) { return json(whole(clamp(std::round(v), lo, hi))); }

/// Points of a whole range: its ends, its middle, a number between two steps and a step past each end (kept in
/// the int range).
inline std::vector<double> whole_points(double lo, double hi) {
    constexpr double kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
    lo = std::max(lo, kIntMin);
    hi = std::min(hi, kIntMax);
    const double mid = std::floor((lo + hi) / 2.0);
    std::vector<double> points{lo, hi, mid, mid + 0.75, mid + 0.5, mid - 0.25};
    if (lo > kIntMin + 1) points.push_back(lo - 1);
    if (hi < kIntMax - 1) points.push_back(hi + 1);
    return points;
}

/// A float as a reader of a fraction keeps it: within the float range held to lo..hi, beyond it `beyond`.
inline json fraction(double v, float lo, float hi, double beyond) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return json(beyond);
    return json(static_cast<double>(std::clamp(static_cast<float>(v), lo, hi)));
}

inline std::string repeated(char c, std::size_t n) { return std::string(n, c); }

inline std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace detail_cases

/// The words any leaf of the document lists and every text of the default document: the candidates of a leaf whose
/// words a check or a normaliser gives rather than a list.
inline std::vector<std::string> word_pool(const std::vector<GroupLeaves>& groups, const json& defaults) {
    std::set<std::string> pool{"",   "a",  "on", "off", "x", "ARENA", "Kadıköy 1907", "#1a2b3c", "tr", "en", "es",
                               "@harbour_lights.fc", "@" + std::string(40, 'h')};
    for (const GroupLeaves& g : groups)
        for (const GroupLeaf& l : g.leaves)
            for (const std::string_view w : l.read.words) pool.insert(std::string(w));
    for (const auto& [group_key, group] : defaults.items())
        if (group.is_object())
            for (const auto& [key, value] : group.items())
                if (value.is_string()) pool.insert(value.get<std::string>());
    return {pool.begin(), pool.end()};
}

/// The value the leaf's write rule makes of the value its read rule stored (`read`, as the group would write it
/// with no write rule).
inline json written_through(const GroupLeaf& leaf, const json& read) {
    const FieldWrite& w = leaf.write;
    switch (w.kind) {
    case WriteRule::kAsHeld: return read;
    case WriteRule::kHeldToRange:
        if (read.is_number_float())
            return json(static_cast<double>(static_cast<float>(
                detail_cases::clamp(read.get<double>(), leaf.read.lo, leaf.read.hi))));
        if (read.is_number()) return json(detail_cases::whole(detail_cases::clamp(read.get<double>(), leaf.read.lo, leaf.read.hi)));
        return read;
    case WriteRule::kWholeThrough:
        if (read.is_string()) {
            const std::string text = read.get<std::string>();
            return json(std::string(1, static_cast<char>(w.whole(static_cast<unsigned char>(text[0])))));
        }
        return json(std::int64_t{w.whole(static_cast<std::int32_t>(read.get<std::int64_t>()))});
    case WriteRule::kTextThrough: return json(w.text(read.get<std::string>()));
    case WriteRule::kDoubleThrough: {
        const double n = w.number(read.get<double>());
        return rule_member(leaf.read.kind) == RuleMember::kFloat ? as_float(n) : json(n);
    }
    }
    return read;
}

/// The cases of one leaf with its default value as the default document writes it; `pool` gives the candidate
/// words of a leaf whose words a check or a normaliser gives. A leaf no case fits gets none (the sweep lists it).
inline std::vector<LeafCase> leaf_cases(const GroupLeaf& leaf, const json& default_value,
                                        const std::vector<std::string>& pool) {
    using namespace detail_cases;
    std::vector<LeafCase> cases;
    const FieldRule& r = leaf.read;
    const auto add = [&](json input, json read, const char* rule) {
        cases.push_back(LeafCase{std::move(input), written_through(leaf, read), rule});
    };
    const auto kept = [&](json value, const char* rule) { add(value, value, rule); };
    // A refused value leaves the field as it was: the default, as the default document writes it.
    const auto refused = [&](json value, const char* rule) {
        cases.push_back(LeafCase{std::move(value), default_value, rule});
    };
    // Of the candidate words a check or a normaliser takes, a few besides the default.
    constexpr std::size_t kMostPoolWords = 6;
    std::size_t pool_words = 0;
    const auto another_word = [&](const std::string& w) {
        return w != default_value && pool_words < kMostPoolWords && (++pool_words, true);
    };
    const std::size_t max_bytes = static_cast<std::size_t>(r.hi);

    if (leaf.result) {
        // A result is written from the record: a document's value is never read.
        refused(default_value.is_string() ? json("not-read") : default_value.is_boolean() ? json(!default_value.get<bool>()) : json(12),
                "a result, never read");
        return cases;
    }
    switch (r.kind) {
    case ReadRule::kWord:
        if (r.valid == nullptr) {
            for (const std::string_view w : r.words) kept(std::string(w), "a word of its list");
        } else {
            for (const std::string& w : pool)
                if (r.valid(w) && another_word(w)) kept(w, "a word its check accepts");
        }
        for (const char* other : {"not-a-listed-word", "", "two words", "../up", "/root"})
            if (r.valid == nullptr ? !detail::is_listed(r.words, other) : !r.valid(other)) {
                refused(other, "a word its list or check refuses is refused");
                break;
            }
        break;
    case ReadRule::kSlug:
        for (const std::string_view w : r.words) kept(std::string(w), "a slug of its list");
        refused("not-a-slug", "a word outside its list is refused");
        break;
    case ReadRule::kWholeText:
        kept(repeated('w', static_cast<std::size_t>(r.lo)), "a text of its least bytes");
        kept(repeated('W', max_bytes), "a text of its most bytes");
        refused(repeated('w', max_bytes + 1), "a longer text is refused");
        break;
    case ReadRule::kFreeText:
    case ReadRule::kFreeTextOrEmpty:
        if (max_bytes >= 14) kept("Kadıköy 1907", "a text within its bytes");
        kept(repeated('t', max_bytes), "a text of its most bytes");
        add(repeated('u', max_bytes + 5), repeated('u', max_bytes), "a longer text cut to its most bytes");
        if (r.kind == ReadRule::kFreeTextOrEmpty)
            kept("", "the empty text");
        else
            refused("", "the empty text is refused");
        break;
    case ReadRule::kIdentifier:
        kept("pitch-7_B", "an identifier");
        kept(repeated('i', 48), "an identifier of 48 bytes");
        add(repeated('j', 60), repeated('j', 48), "a longer identifier cut to 48 bytes");
        refused("two words", "a text with a space is refused");
        break;
    case ReadRule::kIdentifierWord:
        kept(std::string("a-1_B").substr(0, max_bytes), "an identifier within its bytes");
        kept(repeated('k', max_bytes), "an identifier of its most bytes");
        refused(repeated('k', max_bytes + 1), "a longer identifier is refused");
        break;
    case ReadRule::kCutChecked:
        for (const std::string& w : pool)
            if (const std::string cut = w.substr(0, max_bytes); r.valid(cut) && another_word(w))
                add(w, cut, "a text cut to its most bytes, its check accepting the cut");
        break;
    case ReadRule::kHexColor:
        kept("#1a2B3c", "a colour as given");
        kept("#FFFFFF", "a colour as given");
        refused("#12345", "a colour of five digits is refused");
        break;
    case ReadRule::kHexColorLowered:
        add("#1A2B3c", "#1a2b3c", "a colour lowered");
        kept("#00ff7f", "a colour lowered");
        refused("1a2b3c", "a colour without its mark is refused");
        break;
    case ReadRule::kLetters: {
        const std::string upper = std::string("QWERTYUIOPASDFGHJKLZXCVBNM").substr(0, max_bytes);
        add(upper, lowered(upper), "letters lowered");
        refused(upper + "Q", "one letter too many is refused");
        break;
    }
    case ReadRule::kTextThrough:
    case ReadRule::kTextThroughKeyed:
        for (const std::string& w : pool) {
            const std::string n = r.kind == ReadRule::kTextThrough ? r.text_through(w) : r.keyed_text_through(leaf.key, w);
            if (!n.empty() && another_word(w)) add(w, n, "a text through its normaliser");
        }
        if (const std::string n = r.kind == ReadRule::kTextThrough ? r.text_through("") : r.keyed_text_through(leaf.key, "");
            n.empty())
            refused("", "a text its normaliser empties is refused");
        else
            add("", n, "a text through its normaliser");
        break;
    case ReadRule::kSwitch:
        kept(true, "a switch");
        kept(false, "a switch");
        refused(1, "a number is not a switch");
        break;
    case ReadRule::kTruncated:
    case ReadRule::kTruncatedUnsigned:
    case ReadRule::kTruncatedDouble:
        for (const double v : whole_points(r.lo, r.hi)) add(v, truncated(v, r.lo, r.hi), "cut toward zero, held to its range");
        refused("7", "a text is not a number");
        break;
    case ReadRule::kRounded:
        for (const double v : whole_points(r.lo, r.hi)) add(v, rounded(v, r.lo, r.hi), "rounded half away from zero, held to its range");
        break;
    case ReadRule::kWholeScaled:
        for (const double v : whole_points(r.lo, r.hi)) add(v, truncated(v, r.lo, r.hi), "whole units cut toward zero, held to its range");
        break;
    case ReadRule::kWrapped:
        for (const double v : whole_points(r.lo, r.hi))
            if (v == std::trunc(v)) add(v, truncated(v, r.lo, r.hi), "a whole number held to its range");
        break;
    case ReadRule::kStep:
        for (const double v : whole_points(r.lo, r.hi)) add(v, rounded(v, r.lo, r.hi), "rounded half away from zero, held to its range");
        break;
    case ReadRule::kUnsigned:
        for (const double v : whole_points(std::max(r.lo, 0.0), r.hi))
            if (v == std::trunc(v) && v >= 0) add(json(static_cast<std::uint64_t>(v)), truncated(v, r.lo, r.hi), "an unsigned number held to its range");
        break;
    case ReadRule::kTruncatedChoice:
        for (const int c : r.choices) kept(c, "one of its choices");
        if (!r.choices.empty() && r.choices.back() >= 0)
            add(r.choices.back() + 0.5, json(r.choices.back()), "one of its choices, cut toward zero");
        break;
    case ReadRule::kUnsignedChoice:
        for (const int c : r.choices) kept(json(static_cast<std::uint64_t>(c)), "one of its choices");
        break;
    case ReadRule::kTruncatedThrough:
    case ReadRule::kRoundedThrough:
    case ReadRule::kTruncatedIf:
    case ReadRule::kPercentIf:
    case ReadRule::kLowBitsThrough: {
        const double d = default_value.is_number() ? default_value.get<double>() : 0.0;
        for (const double v : {d + 1, d - 1, d + 3, d + 10, 0.0, 1.0, 2.0, 100.0}) {
            const int n = static_cast<int>(v);
            if (r.kind == ReadRule::kTruncatedIf || r.kind == ReadRule::kPercentIf) {
                if (r.whole_if(n)) kept(n, "a whole number its check accepts");
            } else {
                add(n, json(std::int64_t{r.whole_through(n)}), "a whole number through its map");
            }
        }
        break;
    }
    case ReadRule::kFraction:
    case ReadRule::kSignedFraction: {
        const float lo = static_cast<float>(r.lo), hi = static_cast<float>(r.hi);
        const double span = static_cast<double>(hi) - static_cast<double>(lo);
        for (const double v : {r.lo, r.hi, r.lo + span / 2.0, r.lo + span * 0.3137, r.lo + span * 0.8011})
            add(v, fraction(v, lo, hi, r.lo), "a 32-bit float as read, held to its range");
        add(r.lo - 1.0 - std::fabs(span), json(static_cast<double>(lo)), "below its range: its low end");
        add(r.hi + 1.0 + std::fabs(span), json(static_cast<double>(hi)), "above its range: its high end");
        if (r.kind == ReadRule::kFraction)
            add(1e39, json(static_cast<double>(lo)), "beyond the float range: its low end");
        else
            add(1e39, json(static_cast<double>(hi)), "beyond the float range: the end of its sign");
        break;
    }
    case ReadRule::kFloatIf: {
        const double d = default_value.is_number() ? default_value.get<double>() : 0.0;
        for (const double v : {d * 0.5, d + 0.3137, d * 1.25, 0.0, 1.0})
            if (r.float_if(static_cast<float>(v))) add(v, as_float(v), "a 32-bit float its check accepts");
        break;
    }
    case ReadRule::kSeed:
        kept(json(std::uint64_t{12345}), "a seed");
        kept(json(std::uint64_t{4294967295u}), "a seed");
        add(json(std::uint64_t{0}), json(std::uint64_t{1}), "a seed of 0 is 1");
        add(json(std::uint64_t{4294967296u + 7u}), json(std::uint64_t{7}), "a seed's low 32 bits");
        break;
    case ReadRule::kFixed: add(json(r.lo + 5.0), json(whole(r.lo)), "fixed: always its one value"); break;
    case ReadRule::kLetterWithin: {
        const int lo = static_cast<int>(r.lo), hi = static_cast<int>(r.hi);
        for (const int c : {lo, (lo + hi) / 2, hi}) kept(std::string(1, static_cast<char>(c)), "a letter within its range");
        refused("ab", "two letters are refused");
        break;
    }
    case ReadRule::kByGroup: break;  // read by its group's finish step: the sweep's table of such leaves names them
    }
    return cases;
}

}  // namespace quor::jov::leaf_sweep

namespace quor::jov::leaf_sweep {

/// A leaf whose group reads it together with others (its finish step), with the rule that gives its written value
/// and the leaves of its group that move with it.
struct GroupRule {
    std::string_view group;
    std::string_view key;
    std::string_view rule;
    /// The value written for a document's value of the leaf (null: the case's own expectation stands).
    json (*expected)(const json& input, const LeafCase& plain) = nullptr;
    std::vector<std::string_view> moves{};  ///< other keys of the group the leaf's value moves
};

/// The groups' rules that reach past one leaf.
inline const std::vector<GroupRule>& group_rules() {
    static const std::vector<GroupRule> rules = {
        {"squadLineup", "starters", "the average and the fingerprint are the starters'", nullptr,
         {"averageOverall", "rosterFingerprint"}},
        {"matchMomentum", "samples", "the balance, the peaks, the swings and the side are the samples'", nullptr,
         {"currentBalance", "peakHomeDominance", "peakAwayDominance", "swingCount", "dominantSide"}},
        {"penaltyShootout", "homeKicks", "the goals are the kicks'", nullptr, {"homeGoals"}},
        {"penaltyShootout", "awayKicks", "the goals are the kicks'", nullptr, {"awayGoals"}},
        {"competitionKit", "teamCount", "rounded, then held to the format's team counts (a league of 8 or 16)",
         [](const json& input, const LeafCase&) {
             const double n = std::round(input.get<double>());
             return json(n > 11 ? 16 : 8);
         }},
        {"trainingTeamAiFl", "effectiveFixedFrameMs", "0 while the authority is locked (as it is by default)",
         [](const json&, const LeafCase&) { return json(0); }},
    };
    return rules;
}

inline const GroupRule* group_rule(std::string_view group, std::string_view key) {
    for (const GroupRule& r : group_rules())
        if (r.group == group && r.key == key) return &r;
    return nullptr;
}

/// A leaf the sweep has no document value for, with why (every other leaf has at least one case).
struct UnsweptLeaf {
    std::string_view group;
    std::string_view key;
    std::string_view why;
};

inline const std::vector<UnsweptLeaf>& unswept_leaves() {
    static const std::vector<UnsweptLeaf> leaves = {};
    return leaves;
}

inline bool is_unswept(std::string_view group, std::string_view key) {
    for (const UnsweptLeaf& l : unswept_leaves())
        if (l.group == group && l.key == key) return true;
    return false;
}

/// One case of the sweep: a document value of one leaf of one group and the value written back.
struct SweptCase {
    std::string group;
    std::string key;  ///< dotted for a leaf inside an object of its group
    LeafCase c;
    std::vector<std::string_view> moves;  ///< other keys of the group that may move with it
};

/// The member the dotted key reaches in the group object, null when it is missing.
inline json* leaf_at(json& group, std::string_view key) {
    json* at = &group;
    while (true) {
        const std::size_t dot = key.find('.');
        const std::string part(key.substr(0, dot));
        if (!at->is_object() || !at->contains(part)) return nullptr;
        at = &(*at)[part];
        if (dot == std::string_view::npos) return at;
        key = key.substr(dot + 1);
    }
}

/// Every case of every leaf of every group, in the writer's order; the defaults are the default document as written.
inline std::vector<SweptCase> sweep_cases(const std::vector<GroupLeaves>& groups, json defaults) {
    const std::vector<std::string> pool = word_pool(groups, defaults);
    const std::vector<HandLeaf> by_hand = hand_leaves();
    std::vector<SweptCase> cases;
    for (const GroupLeaves& g : groups) {
        json& group = defaults[std::string(g.key)];
        const auto add = [&](std::string_view key, const LeafCase& c) {
            const GroupRule* rule = group_rule(g.key, key);
            SweptCase s{std::string(g.key), std::string(key), c, {}};
            if (rule != nullptr) {
                if (rule->expected) s.c.expected = rule->expected(c.input, c), s.c.rule = std::string(rule->rule);
                s.moves = rule->moves;
            }
            cases.push_back(std::move(s));
        };
        for (const GroupLeaf& leaf : g.leaves) {
            const std::string path = leaf.path();
            const json* value = leaf_at(group, path);
            for (const LeafCase& c : leaf_cases(leaf, value != nullptr ? *value : json(), pool)) add(path, c);
        }
        for (const HandLeaf& h : by_hand)
            if (h.group == g.key)
                for (const LeafCase& c : h.cases) add(h.key, c);
    }
    return cases;
}

/// The cases of one document: at most one case of each group (the groups are read and written each on its own, so
/// one document carries a case of every group at once).
using Round = std::vector<const SweptCase*>;

/// The cases in rounds: round r holds the r-th case of each group.
inline std::vector<Round> rounds_of(const std::vector<SweptCase>& cases) {
    std::vector<Round> rounds;
    std::map<std::string, std::size_t> next;
    for (const SweptCase& s : cases) {
        const std::size_t r = next[s.group]++;
        if (rounds.size() <= r) rounds.resize(r + 1);
        rounds[r].push_back(&s);
    }
    return rounds;
}

/// The document of the round: the default document with each case's leaf set to its value.
inline json round_document(json defaults, const Round& round) {
    for (const SweptCase* s : round)
        if (json* at = leaf_at(defaults[s->group], s->key)) *at = s->c.input;
    return defaults;
}

/// What differs in `written` from the round's expectation: each case's leaf, or any other leaf of the document that
/// moved from `base` (but the header and the leaves `exempt` names, "group.key"); empty when nothing does.
inline std::string round_fault(const json& written, const json& base, const Round& round,
                               const std::set<std::string>& exempt = {}) {
    std::map<std::string, const SweptCase*> by_group;
    for (const SweptCase* s : round) by_group[s->group] = s;
    std::string fault;
    for (auto it = base.begin(); it != base.end(); ++it) {
        if (!it->is_object()) continue;
        const auto found = by_group.find(it.key());
        const SweptCase* s = found != by_group.end() ? found->second : nullptr;
        json want = *it;
        if (s != nullptr)
            if (json* at = leaf_at(want, s->key)) *at = s->c.expected;
        const json* got_group = written.contains(it.key()) ? &written.at(it.key()) : nullptr;
        // A group that equals its expectation whole needs no look at its leaves (the text tells equal numbers of
        // other types apart).
        if (got_group != nullptr && *got_group == want && got_group->dump() == want.dump()) continue;
        const std::string where =
            s != nullptr ? s->group + "." + s->key + " = " + s->c.input.dump() + " (" + s->c.rule + "): "
                         : it.key() + " (no case): ";
        std::vector<std::string> keys;
        hand_written_keys(want, "", keys);
        for (const std::string& key : keys) {
            if (exempt.count(it.key() + "." + key) != 0) continue;
            if (s != nullptr && key != s->key && std::find(s->moves.begin(), s->moves.end(), key) != s->moves.end())
                continue;
            const json& expected = *leaf_at(want, key);
            const json* got = got_group != nullptr ? leaf_at(const_cast<json&>(*got_group), key) : nullptr;
            const std::string got_text = got != nullptr ? got->dump() : "(missing)";
            if (got_text != expected.dump())
                fault += where + it.key() + "." + key + " written " + got_text + ", expected " + expected.dump() + "\n";
        }
    }
    return fault;
}

}  // namespace quor::jov::leaf_sweep
