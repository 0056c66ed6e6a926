/*
 * Folds names to plain lower-case text and picks one roster entry for a typed name in passes that
 * go from strict to loose. The query and both names of each entry go through the same folding, so
 * the passes compare like with like. A pass that finds a match ends the search, which means a
 * looser pass runs only after the stricter ones have failed. Nothing is kept between calls.
 */
#include "jov/rules/tactics/name_matching.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quor::jov {
namespace {

std::vector<std::string> split_space_tokens(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        // The length check keeps trailing spaces from producing an empty token.
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

struct Cand {
    std::string id;
    std::string short_folded;
    std::string full_folded;
    std::string combined_folded;
    std::vector<std::string> tokens;  ///< sorted, unique
};

// The set merges the tokens of both names and drops repeats: "B. Demo" with "Bob Demo" gives b,
// bob and demo. The combined text lets a substring match run across the end of the short name into
// the full one.
Cand make_cand(const SetPieceRosterEntry& e) {
    Cand c;
    c.id = e.id;
    c.short_folded = fold_person_name_tr(e.short_name);
    c.full_folded = fold_person_name_tr(e.full_name);
    c.combined_folded = fold_person_name_tr(e.short_name + " " + e.full_name);
    std::set<std::string> tokens;
    for (std::string& t : split_space_tokens(c.short_folded)) tokens.insert(std::move(t));
    for (std::string& t : split_space_tokens(c.full_folded)) tokens.insert(std::move(t));
    c.tokens.assign(tokens.begin(), tokens.end());
    return c;
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Sizes are unsigned, so a plain subtraction would wrap to a huge value when b is larger.
std::size_t abs_diff(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

char fold_c3(unsigned char b) {
    // Receives the second byte of a UTF-8 pair led by 0xC3. Clearing bit 0x20 maps a lower-case
    // letter to its capital, so one test covers both: ç is 0xA7 and becomes 0x87, the byte of Ç.
    const unsigned char c = b & static_cast<unsigned char>(~0x20u);
    if (c == 0x87) return 'c';
    if (c == 0x96) return 'o';
    if (c == 0x9C) return 'u';
    if (b == 0x80 || b == 0x81 || b == 0x83 || b == 0xA0 || b == 0xA1 || b == 0xA3) return 'a';
    if (b == 0x88 || b == 0x89 || b == 0xA8 || b == 0xA9) return 'e';
    if (c == 0x8D) return 'i';
    if (c == 0x91) return 'n';
    if (c == 0x93) return 'o';
    return ' ';
}

}  // namespace

std::string fold_person_name_tr(std::string_view name) {
    std::string raw;
    raw.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(name[i]);
        // These lead bytes use up the next byte as well, so a pair yields one character. A lead
        // byte at the very end has no partner and becomes a space below.
        if ((b0 == 0xC3 || b0 == 0xC4 || b0 == 0xC5) && i + 1 < name.size()) {
            const auto b = static_cast<unsigned char>(name[++i]);
            if (b0 == 0xC5) raw += (b == 0x9E || b == 0x9F) ? 's' : ' ';
            else if (b0 == 0xC4) raw += (b == 0xB0 || b == 0xB1) ? 'i' : (b == 0x9E || b == 0x9F) ? 'g' : ' ';
            else raw += fold_c3(b);
            continue;
        }
        if (b0 >= 'A' && b0 <= 'Z') raw += static_cast<char>(b0 - 'A' + 'a');
        else if ((b0 >= 'a' && b0 <= 'z') || (b0 >= '0' && b0 <= '9')) raw += static_cast<char>(b0);
        else raw += ' ';
    }
    std::string out;
    out.reserve(raw.size());
    for (const char c : raw) {
        // Drops leading and repeated spaces, leaving at most one at the end for the pop below. "Ö.
        // Şan" thus becomes "o san".
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

int levenshtein_distance_capped(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    if (abs_diff(a.size(), b.size()) > 2) return 99;
    // Two rows are enough, because each cell needs only the row above and its left neighbour.
    std::vector<int> prev(b.size() + 1), cur(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        cur[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int substitute = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, substitute});
        }
        // The finished row moves into prev, which is why the result is read from there; with an
        // empty a it is simply the length of b.
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

std::string resolve_player_id_for_name(std::string_view name, const std::vector<SetPieceRosterEntry>& roster) {
    const std::string q = fold_person_name_tr(name);
    // An empty query must stop here, since the substring search would find it in every entry.
    if (q.empty() || roster.empty()) return "";
    const std::vector<std::string> query_tokens = split_space_tokens(q);

    // Later passes keep pointers into this vector, so it must not grow once they start.
    std::vector<Cand> cands;
    cands.reserve(roster.size());
    for (const SetPieceRosterEntry& e : roster) cands.push_back(make_cand(e));

    for (const Cand& c : cands)
        if (c.short_folded == q || c.full_folded == q) return c.id;

    // Token pass.
    std::vector<const Cand*> matches;
    for (const Cand& c : cands) {
        // all_of is true for an empty range, so an entry without tokens would otherwise match
        // every query.
        if (c.tokens.empty() || query_tokens.empty()) continue;
        const bool query_in_cand = std::all_of(query_tokens.begin(), query_tokens.end(),
                                               [&](const std::string& t) { return contains(c.tokens, t); });
        const bool cand_in_query = std::all_of(c.tokens.begin(), c.tokens.end(),
                                               [&](const std::string& t) { return contains(query_tokens, t); });
        if (query_in_cand || cand_in_query) matches.push_back(&c);
    }
    if (!matches.empty()) {
        // The nearest token count wins, then the nearest short-name length; the stable sort leaves
        // full ties in roster order. For the query "demo", an entry with only that token beats one
        // with b, bob and demo.
        std::stable_sort(matches.begin(), matches.end(), [&](const Cand* a, const Cand* b) {
            const std::size_t ta = abs_diff(a->tokens.size(), query_tokens.size());
            const std::size_t tb = abs_diff(b->tokens.size(), query_tokens.size());
            if (ta != tb) return ta < tb;
            return abs_diff(a->short_folded.size(), q.size()) < abs_diff(b->short_folded.size(), q.size());
        });
        return matches.front()->id;
    }

    // Substring pass.
    for (const Cand& c : cands) {
        // Blank names are excluded because an empty string is found in every text.
        const bool hit = c.combined_folded.find(q) != std::string::npos ||
                         (!c.short_folded.empty() && q.find(c.short_folded) != std::string::npos) ||
                         (!c.full_folded.empty() && q.find(c.full_folded) != std::string::npos);
        if (hit) matches.push_back(&c);
    }
    if (!matches.empty()) {
        std::stable_sort(matches.begin(), matches.end(), [&](const Cand* a, const Cand* b) {
            return abs_diff(a->short_folded.size(), q.size()) < abs_diff(b->short_folded.size(), q.size());
        });
        return matches.front()->id;
    }

    // Scoring pass.
    const Cand* best = nullptr;
    double best_sum = 0.0;
    for (const Cand& c : cands) {
        double sum = 0.0;
        std::size_t hits = 0;
        // Each query token scores at most once, on the first candidate token that qualifies in
        // sorted order: 2.0 if equal, 1.5 for a prefix, 1.2 for one edit.
        for (const std::string& t : query_tokens) {
            for (const std::string& u : c.tokens) {
                double add = 0.0;
                if (t == u) add = 2.0;
                else if (t.size() >= 3 && u.size() >= 3 && (t.starts_with(u) || u.starts_with(t))) add = 1.5;
                else if (t.size() >= 4 && u.size() >= 4 && levenshtein_distance_capped(t, u) < 2) add = 1.2;
                if (add > 0.0) {
                    sum += add;
                    ++hits;
                    break;
                }
            }
        }
        // A query of several words needs two matching words, so one shared surname isn't enough.
        if (query_tokens.size() > 1 && hits < 2) continue;
        if (best == nullptr || sum > best_sum) {
            best = &c;
            best_sum = sum;
        }
    }
    // One loose hit of 1.5 or 1.2 stays below the threshold, while two one-edit hits reach 2.4 and
    // pass.
    return best != nullptr && best_sum >= 2.0 ? best->id : "";
}

}  // namespace quor::jov
