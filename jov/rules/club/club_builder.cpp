/*
 * Builds a new club's draft: a fixed sample market is deduplicated, players are picked against a
 * budget, and kit colours are checked or chosen by brightness and distance. The free functions
 * hold no state, and the director's methods combine them over its public members. Spend is not
 * stored but summed from the owned ids and the current market whenever the budget is asked for, so
 * drafting, removing and claiming credits take effect at once. The market and the budget must
 * therefore be in place before any player is selected. The last two functions copy part of that
 * state to and from the saved record.
 */
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_builder_record.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {

namespace {

std::string lower_trim_hex(std::string_view text) { return to_lower_ascii(trim_copy(text)); }

// Weighted brightness of a 0xRRGGBB colour on a 0..255 scale, since the weights add up to 1. Green
// counts most: #16a34a gives about 6.6 + 95.7 + 8.4 = 110.7.
double luminance(std::uint32_t c) {
    return 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
}

constexpr StoreCreditPackage kPackages[] = {
    {"starter-pack", "Başlangıç Kredi Paketi", "Starter Credit Pack", 25000, 2500, 79},
    {"club-pack", "Kulüp Takviye Paketi", "Club Boost Pack", 60000, 9000, 179},
    {"pro-pack", "Şampiyonluk Paketi", "Championship Pack", 150000, 30000, 399},
    {"legend-pack", "Efsane Başkan Paketi", "Legend Chairman Pack", 350000, 90000, 849},
};

// Names are paired with rows by index, so kSampleBuilderPlayerNames needs at least as many entries
// as kRows, in the same order. Inserting a row in the middle shifts the names of all later
// players.
std::vector<BuilderMarketPlayer> default_market() {
    // Club column: 0..3 the sample clubs, 4 "Serbest", 5 "Elit Lig".
    static constexpr struct {
        const char* id;
        const char* position;
        int overall, age, price, provider, club;
    } kRows[] = {
        {"bld-gk-1", "GK", 78, 28, 12500, 10101, 0},   {"bld-gk-2", "GK", 74, 34, 7200, 10102, 1},
        {"bld-def-1", "DEF", 79, 29, 13800, 10201, 2}, {"bld-def-2", "DEF", 81, 25, 18500, 10202, 3},
        {"bld-def-3", "DEF", 77, 26, 11400, 10203, 4}, {"bld-def-4", "DEF", 75, 27, 9100, 10204, 4},
        {"bld-def-5", "DEF", 73, 24, 7400, 10205, 0},  {"bld-mid-1", "MID", 84, 30, 24000, 10301, 5},
        {"bld-mid-2", "MID", 80, 24, 16900, 10302, 5}, {"bld-mid-3", "MID", 76, 25, 10800, 10303, 3},
        {"bld-mid-4", "MID", 82, 20, 21500, 10304, 5}, {"bld-mid-5", "MID", 74, 26, 8600, 10305, 4},
        {"bld-fwd-1", "FWD", 81, 19, 19800, 10401, 5}, {"bld-fwd-2", "FWD", 79, 24, 15200, 10402, 2},
        {"bld-fwd-3", "FWD", 78, 26, 14100, 10403, 5}, {"bld-fwd-4", "FWD", 75, 19, 9800, 10404, 1},
        {"bld-fwd-5", "FWD", 74, 24, 8400, 10405, 2},  {"bld-fwd-6", "FWD", 72, 33, 5600, 10406, 4},
    };
    std::vector<BuilderMarketPlayer> out;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const auto& r = kRows[i];
        // Only 0..3 may index the sample clubs; 4 and 5 are stand-alone texts, and the test on 4
        // keeps them out of the array.
        const std::string club = r.club < 4 ? std::string(kSampleBuilderClubs[static_cast<std::size_t>(r.club)])
                                            : (r.club == 4 ? "Serbest" : "Elit Lig");
        out.push_back({r.id, std::string(kSampleBuilderPlayerNames[i]), r.position, r.overall, r.age, r.price,
                       r.provider, club});
    }
    return out;
}

}  // namespace

std::uint32_t parse_hex_color_to_int(std::string_view text, std::uint32_t fallback) {
    std::string s = lower_trim_hex(text);
    if (s.empty()) return fallback;
    if (s.front() == '#') s.erase(0, 1);
    // Exactly six digits must remain after one "#", so the short form "#fff" gives the fallback,
    // and the value below cannot exceed 24 bits.
    if (s.size() != 6) return fallback;
    std::uint32_t v = 0;
    for (const char c : s) {
        // -1 marks a character that is no hex digit. Only lower-case letters are tested because
        // the text was lowered above.
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (d < 0) return fallback;
        v = v * 16u + static_cast<std::uint32_t>(d);
    }
    return v;
}

const char* resolve_contrasting_kit_text_color(std::string_view hex) {
    // An unreadable colour is taken as black, luminance 0, and so gets white text. The default
    // home green at about 111 gets white too, the default away shirt at about 250 the dark text.
    return luminance(parse_hex_color_to_int(hex, 0)) > 160.0 ? "#111827" : "#ffffff";
}

bool has_home_kit_color_clash(std::string_view shirt_hex, std::string_view shorts_hex) {
    const std::string shirt = lower_trim_hex(shirt_hex), shorts = lower_trim_hex(shorts_hex);
    // White on white is allowed on purpose of this test, and an empty shirt text never clashes.
    // Case and outer blanks do not matter, as both texts were normalised.
    return !shirt.empty() && shirt == shorts && shirt != "#ffffff";
}

int compute_builder_available_budget(int starting_budget, int credits, int committed_spend, int other_spend) {
    // The sum runs in 64 bits so that large inputs cannot overflow before saturation. The result
    // may be negative when spending exceeds funds; it is not raised to 0.
    const std::int64_t v = static_cast<std::int64_t>(std::max(starting_budget, 0)) + std::max(credits, 0) -
                           std::max(committed_spend, 0) - std::max(other_spend, 0);
    return saturate_i32(v);
}

// Picks the candidate whose nearer neighbour among the two shirts is farthest away. With the
// default shirts "#f59e0b" scores about 317 against the home green, ahead of "#111827" at about
// 274, and wins.
std::string compute_auto_third_kit_hex(std::string_view home_shirt_hex, std::string_view away_shirt_hex) {
    // The fallbacks equal the default shirts in ClubIdentitySettings, so unreadable texts are
    // judged as if the club wore those.
    const std::uint32_t home = parse_hex_color_to_int(home_shirt_hex, 0x16A34A);
    const std::uint32_t away = parse_hex_color_to_int(away_shirt_hex, 0xF8FAFC);
    static constexpr const char* kCandidates[] = {"#f59e0b", "#06b6d4", "#a855f7", "#ef4444", "#111827", "#f8fafc"};
    auto distance = [](std::uint32_t a, std::uint32_t b) {
        const double dr = static_cast<double>((a >> 16) & 0xFF) - static_cast<double>((b >> 16) & 0xFF);
        const double dg = static_cast<double>((a >> 8) & 0xFF) - static_cast<double>((b >> 8) & 0xFF);
        const double db = static_cast<double>(a & 0xFF) - static_cast<double>(b & 0xFF);
        // Brightness difference is added with weight 1.5 to the plain RGB distance, so a colour
        // that differs in lightness beats one that differs equally in hue alone.
        return 1.5 * std::fabs(luminance(a) - luminance(b)) + std::sqrt(dr * dr + dg * dg + db * db);
    };
    std::string best = kCandidates[0];
    double best_score = -1.0;
    for (const char* candidate : kCandidates) {
        const std::uint32_t c = parse_hex_color_to_int(candidate, 0xF59E0B);
        // The smaller distance counts: a candidate equal to either shirt scores 0, however far it
        // is from the other.
        const double score = std::min(distance(c, home), distance(c, away));
        // Strictly greater, so on a tie the earlier candidate stays. Starting at -1 lets even a
        // score of 0 be taken.
        if (score > best_score) {
            best_score = score;
            best = candidate;
        }
    }
    return best;
}

std::vector<BuilderMarketPlayer> deduplicate_builder_players(const std::vector<BuilderMarketPlayer>& players) {
    std::vector<BuilderMarketPlayer> out;
    std::set<std::string> seen;
    for (const BuilderMarketPlayer& p : players) {
        if (p.price < 0 || p.id.empty()) continue;
        // The prefixes keep the two kinds of key apart, so provider 12 and a catalog id "12" do
        // not collide. Provider ids below 1 count as absent.
        const std::string key =
            p.provider_id >= 1 ? "provider:" + std::to_string(p.provider_id) : "catalog:" + p.id;
        // The first entry with a key is kept and later ones dropped, which preserves the input
        // order.
        if (seen.insert(key).second) out.push_back(p);
    }
    return out;
}

std::span<const StoreCreditPackage> all_store_credit_packages() { return kPackages; }

ClubBuilderDirector::ClubBuilderDirector() { reset_default_draft(120000); }

void ClubBuilderDirector::reset_default_draft(int budget) {
    starting_budget = std::max(budget, 0);
    approved_credits = 0;
    other_spend = 0;
    credit_orders = 0;
    // Both lists are emptied together, since each drafted id has one transfer entry beside it.
    owned_ids.clear();
    draft_transfers.clear();
    identity = ClubIdentitySettings{};
    // Must follow the identity reset, as it reads the home and away shirts from there.
    regenerate_third_kit();
    market = deduplicate_builder_players(default_market());
    // Runs last because select_player needs the market, the budget and an empty squad. The four
    // cost 7200 + 7400 + 8600 + 9800 = 33000, leaving 87000 of 120000. Refusals are ignored: a
    // budget of 15000 gets only the first two.
    for (const char* id : {"bld-gk-2", "bld-def-5", "bld-mid-5", "bld-fwd-4"}) select_player(id);
}

bool ClubBuilderDirector::select_player(std::string_view id) {
    if (owned_ids.size() >= kBuilderSquadCap || is_owned(id)) return false;
    const std::optional<BuilderMarketPlayer> player = find_player(id);
    // A price equal to the available budget is still accepted. The lookup comes first, so the
    // price is read only from a player that was found.
    if (!player || available_budget() < player->price) return false;
    owned_ids.emplace_back(id);
    // The fee records the price at the time of drafting, with no loan and a one-year contract. The
    // budget does not read it; committed_spend takes prices from the market.
    draft_transfers.push_back({player->id, player->club, player->price, 0, 1});
    return true;
}

std::optional<BuilderMarketPlayer> ClubBuilderDirector::find_player(std::string_view id) const {
    for (const BuilderMarketPlayer& p : market)
        if (p.id == id) return p;
    // The result is a copy, so later changes to the market do not reach a player already returned.
    return std::nullopt;
}

bool ClubBuilderDirector::is_owned(std::string_view id) const {
    return std::find(owned_ids.begin(), owned_ids.end(), id) != owned_ids.end();
}

int ClubBuilderDirector::committed_spend() const {
    std::int64_t sum = 0;
    // An owned id that the market no longer holds adds nothing, so replacing the market can change
    // the spend.
    for (const std::string& id : owned_ids)
        if (const auto p = find_player(id)) sum += p->price;
    return saturate_i32(sum);
}

int ClubBuilderDirector::available_budget() const {
    return compute_builder_available_budget(starting_budget, approved_credits, committed_spend(), other_spend);
}

double ClubBuilderDirector::owned_avg_overall() const {
    double sum = 0.0;
    int n = 0;
    for (const std::string& id : owned_ids)
        if (const auto p = find_player(id)) {
            sum += p->overall;
            ++n;
        }
    // Divides by the players found, not by the number of owned ids. The four starters give (74 +
    // 73 + 74 + 75) / 4 = 74.
    return n == 0 ? 0.0 : sum / n;
}

bool ClubBuilderDirector::remove_player(std::string_view id) {
    const auto it = std::find(owned_ids.begin(), owned_ids.end(), id);
    if (it == owned_ids.end()) return false;
    owned_ids.erase(it);
    const auto t = std::find_if(draft_transfers.begin(), draft_transfers.end(),
                                [&](const BuilderDraftTransfer& d) { return d.player_id == id; });
    if (t != draft_transfers.end()) draft_transfers.erase(t);
    // No refund step is needed: the price leaves committed_spend as soon as the id is gone.
    return true;
}

int ClubBuilderDirector::claim_credit_package(std::string_view id) {
    for (const StoreCreditPackage& p : kPackages)
        if (id == p.id) {
            const int added = p.credits + p.bonus_credits;
            approved_credits = add_sat_i32(approved_credits, added);
            credit_orders = add_sat_i32(credit_orders, 1);
            // Returns the pack's full amount, 25000 + 2500 = 27500 for "starter-pack", even if the
            // saturated total rose by less.
            return added;
        }
    return 0;
}

void ClubBuilderDirector::regenerate_third_kit() {
    identity.third_shirt_hex = compute_auto_third_kit_hex(identity.home_shirt_hex, identity.away_shirt_hex);
}

std::vector<BuilderMarketPlayer> ClubBuilderDirector::filtered_market(std::string_view position,
                                                                      BuilderMarketSort sort) const {
    std::vector<BuilderMarketPlayer> out;
    for (const BuilderMarketPlayer& p : market)
        if (!is_owned(p.id) && (position.empty() || position == "ALL" || position == p.position)) out.push_back(p);
    std::sort(out.begin(), out.end(), [sort](const BuilderMarketPlayer& a, const BuilderMarketPlayer& b) {
        if (sort == BuilderMarketSort::Price) return a.price < b.price;
        if (sort == BuilderMarketSort::Age) return a.age < b.age;
        // Better players come first and, at equal overall, the cheaper one: "bld-def-2" at 18500
        // precedes "bld-fwd-1" at 19800, both 81. Price and age sort upwards with no second key,
        // and std::sort leaves the order of equal ones open.
        if (a.overall != b.overall) return a.overall > b.overall;
        return a.price < b.price;
    });
    return out;
}

void capture_club_builder_record(const ClubBuilderDirector& director, ClubBuilderRecord& record) {
    const ClubIdentitySettings& id = director.identity;
    record.club_name = id.club_name;
    record.home_shirt_hex = id.home_shirt_hex;
    record.home_shorts_hex = id.home_shorts_hex;
    record.away_shirt_hex = id.away_shirt_hex;
    record.third_shirt_hex = id.third_shirt_hex;
    record.starting_budget = director.starting_budget;
    // select_player stops at kBuilderSquadCap, so a squad drafted through it fits the narrower
    // type and the 0..32 range of the record's field row.
    record.owned_count = static_cast<std::int32_t>(director.owned_ids.size());
}

void take_club_builder_record(const ClubBuilderRecord& record, ClubBuilderDirector& director) {
    // Identity parts that the record lacks, such as socks, crest and club code, keep their present
    // values. Colour texts are copied without parsing.
    ClubIdentitySettings& id = director.identity;
    id.club_name = record.club_name;
    id.home_shirt_hex = record.home_shirt_hex;
    id.home_shorts_hex = record.home_shorts_hex;
    id.away_shirt_hex = record.away_shirt_hex;
    id.third_shirt_hex = record.third_shirt_hex;
}

}  // namespace quor::jov
