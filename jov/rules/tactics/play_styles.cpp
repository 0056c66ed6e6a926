/*
 * Holds the two style catalogues as constant tables and turns style names into changes to a
 * player. A name is looked up by its exact text, and the row found supplies attribute keys with
 * their deltas. add_attr_delta resolves each key to a profile member and clamps the result, so
 * both apply functions share one range rule. They work on a copy and return it, leaving the
 * caller's profile as it was. The curl and place-kicking bonuses take a separate path: they are
 * summed and never touch the attributes.
 */
#include "jov/rules/tactics/play_styles.h"

#include <array>
#include <cmath>

namespace quor::jov {
namespace {

// Columns follow the field order of PlayStyleDef, ending with curl and place kicking. Keep the
// array size equal to the number of rows: a spare slot would be zero-filled with a null name,
// which the lookup would then read as text. "Dead Ball" has no attribute keys and acts through its
// field bonuses alone.
constexpr std::array<PlayStyleDef, 30> kPlayStyles{{
    {"Power Shot", "Shooting", "Sert Şut", "physical_shotpower", 0.07, "technical_shot", 0.04, 0, 0},
    {"Finesse Shot", "Shooting", "Plase Şut", "technical_shot", 0.06, "", 0, 0.04, 0.06},
    {"Trivela", "Shooting", "Trivela", "technical_shot", 0.04, "", 0, 0.05, 0},
    {"First-time Shot", "Shooting", "Gelişine Şut", "technical_volley", 0.06, "", 0, 0, 0},
    {"Acrobatic", "Shooting", "Akrobatik", "technical_volley", 0.05, "physical_agility", 0.03, 0, 0},
    {"Whipped Pass", "Passing", "Kavisli Orta", "technical_highpass", 0.07, "", 0, 0.06, 0},
    {"Long Ball Pass", "Passing", "Uzun Top", "technical_highpass", 0.06, "", 0, 0, 0},
    {"Pinged Pass", "Passing", "Keskin Yerden", "technical_shortpass", 0.05, "", 0, 0, 0},
    {"Incisive Pass", "Passing", "Ara Pas Ustası", "mental_vision", 0.07, "technical_shortpass", 0.03, 0, 0},
    {"Tiki Taka", "Passing", "Tiki Taka", "technical_shortpass", 0.06, "mental_calmness", 0.03, 0, 0},
    {"Trickster", "Dribbling", "Çalım Ustası", "technical_dribble", 0.07, "technical_ballcontrol", 0.04, 0, 0},
    {"Technical", "Dribbling", "Teknik", "technical_ballcontrol", 0.06, "technical_dribble", 0.03, 0, 0},
    {"Flair", "Dribbling", "Yaratıcı Dokunuş", "technical_dribble", 0.04, "", 0, 0, 0},
    {"First Touch", "Dribbling", "İlk Kontrol", "technical_ballcontrol", 0.06, "", 0, 0, 0},
    {"Press Proven", "Dribbling", "Baskıya Direnç", "physical_balance", 0.05, "mental_calmness", 0.03, 0, 0},
    {"Quick Step", "Physical", "Ani Patlama", "physical_acceleration", 0.07, "", 0, 0, 0},
    {"Rapid", "Physical", "Süratli", "physical_velocity", 0.07, "physical_stamina", 0.03, 0, 0},
    {"Relentless", "Physical", "Yorulmaz", "mental_workrate", 0.07, "physical_stamina", 0.04, 0, 0},
    {"Bruiser", "Physical", "Omuz Omuza", "physical_balance", 0.06, "technical_standingtackle", 0.03, 0, 0},
    {"Block", "Defending", "Şut Bloğu", "mental_defensivepositioning", 0.06, "", 0, 0, 0},
    {"Anticipate", "Defending", "Önsezi", "mental_defensivepositioning", 0.06, "physical_reaction", 0.03, 0, 0},
    {"Intercept", "Defending", "Pas Arası", "technical_standingtackle", 0.06, "mental_defensivepositioning", 0.03, 0,
     0},
    {"Slide Tackle", "Defending", "Kayarak Müdahale", "technical_slidingtackle", 0.08, "", 0, 0, 0},
    {"Jockey", "Defending", "Gölge Savunma", "technical_standingtackle", 0.05, "", 0, 0, 0},
    {"Power Header", "Physical", "Güçlü Kafa", "technical_header", 0.08, "", 0, 0, 0},
    {"Cross Claimer", "GK", "Yan Top Hakimi", "technical_header", 0.04, "physical_agility", 0.03, 0, 0},
    {"Footwork", "GK", "Ayak Refleksi", "physical_reaction", 0.07, "physical_agility", 0.03, 0, 0},
    {"Rush Out", "GK", "Hızlı Çıkış", "physical_acceleration", 0.05, "physical_reaction", 0.03, 0, 0},
    {"Interstellar", "GK", "Yıldız Refleks", "physical_reaction", 0.06, "technical_ballcontrol", 0.03, 0, 0},
    {"Dead Ball", "Passing", "Duran Top Uzmanı", "", 0, "", 0, 0.05, 0.08},
}};

// These deltas are applied without a strength factor, so the numbers are the full step sizes.
constexpr std::array<PlayingStyleDef, 10> kPlayingStyles{{
    {"Goal Poacher", "Fırsatçı Golcü", "mental_offensivepositioning", 0.07, "technical_shot", 0.04},
    {"Fox in the Box", "Ceza Sahası Tilkisi", "mental_offensivepositioning", 0.07, "technical_volley", 0.04},
    {"Deep-Lying Forward", "Sahte / Geri Forvet", "technical_shortpass", 0.05, "mental_vision", 0.04},
    {"Creative Playmaker", "Yaratıcı Oyun Kurucu", "mental_vision", 0.07, "technical_shortpass", 0.04},
    {"Orchestrator", "Orkestra Şefi", "mental_vision", 0.06, "mental_calmness", 0.04},
    {"Hole Player", "Boşluk Koşucusu", "mental_offensivepositioning", 0.05, "mental_vision", 0.04},
    {"Prolific Winger", "Üretken Kanat", "technical_highpass", 0.06, "physical_acceleration", 0.04},
    {"Roaming Flank", "Gezgin Kanat", "physical_stamina", 0.05, "technical_dribble", 0.04},
    {"Anchor Man", "Çapa Ön Libero", "mental_defensivepositioning", 0.06, "technical_standingtackle", 0.04},
    {"Build Up", "Oyun Kuran Stoper", "technical_shortpass", 0.05, "mental_calmness", 0.04},
}};

// Ties a text key to the profile member it changes, which lets the catalogues name attributes as
// plain text.
struct AttrField {
    const char* key;
    double PlayerAttrProfile::* member;
};

// A catalogue key that has no row here changes nothing and raises no error, so a new or renamed
// attribute needs its entry in this table too.
constexpr std::array<AttrField, 21> kAttrFields{{
    {"physical_shotpower", &PlayerAttrProfile::physical_shotpower},
    {"physical_agility", &PlayerAttrProfile::physical_agility},
    {"physical_balance", &PlayerAttrProfile::physical_balance},
    {"physical_acceleration", &PlayerAttrProfile::physical_acceleration},
    {"physical_velocity", &PlayerAttrProfile::physical_velocity},
    {"physical_stamina", &PlayerAttrProfile::physical_stamina},
    {"physical_reaction", &PlayerAttrProfile::physical_reaction},
    {"technical_shot", &PlayerAttrProfile::technical_shot},
    {"technical_volley", &PlayerAttrProfile::technical_volley},
    {"technical_highpass", &PlayerAttrProfile::technical_highpass},
    {"technical_shortpass", &PlayerAttrProfile::technical_shortpass},
    {"technical_dribble", &PlayerAttrProfile::technical_dribble},
    {"technical_ballcontrol", &PlayerAttrProfile::technical_ballcontrol},
    {"technical_standingtackle", &PlayerAttrProfile::technical_standingtackle},
    {"technical_slidingtackle", &PlayerAttrProfile::technical_slidingtackle},
    {"technical_header", &PlayerAttrProfile::technical_header},
    {"mental_vision", &PlayerAttrProfile::mental_vision},
    {"mental_calmness", &PlayerAttrProfile::mental_calmness},
    {"mental_workrate", &PlayerAttrProfile::mental_workrate},
    {"mental_defensivepositioning", &PlayerAttrProfile::mental_defensivepositioning},
    {"mental_offensivepositioning", &PlayerAttrProfile::mental_offensivepositioning},
}};

// Range of an attribute after a delta. Attributes that no delta reaches keep their base value,
// even one outside this range.
constexpr double kAttrMin = 0.05;
constexpr double kAttrMax = 0.98;

void add_attr_delta(PlayerAttrProfile& profile, std::string_view key, double delta) {
    // An empty key marks an unused slot. A zero delta also leaves before the clamp, so it cannot
    // pull an out-of-range value to a limit.
    if (key.empty() || delta == 0.0) return;
    for (const AttrField& f : kAttrFields) {
        if (key != f.key) continue;
        double& value = profile.*(f.member);
        const double sum = value + delta;
        // For example, 0.95 + 0.07 = 1.02 is stored as 0.98, and 0.0 + 0.03 is stored as 0.05.
        // Finiteness is tested first because std::clamp would let a NaN through; a non-finite sum,
        // even positive infinity, becomes 0.05.
        value = std::isfinite(sum) ? std::clamp(sum, kAttrMin, kAttrMax) : kAttrMin;
        return;
    }
}

}  // namespace

std::span<const PlayStyleDef> all_play_styles() { return kPlayStyles; }

// The pointer refers to the static table, so it stays valid for the whole run and must not be
// freed. Case and suffix count: "Finesse Shot+" does not find "Finesse Shot".
const PlayStyleDef* find_play_style(std::string_view name) {
    for (const PlayStyleDef& row : kPlayStyles)
        if (name == row.name) return &row;
    return nullptr;
}

std::span<const PlayingStyleDef> all_playing_styles() { return kPlayingStyles; }

const PlayingStyleDef* find_playing_style(std::string_view name) {
    for (const PlayingStyleDef& row : kPlayingStyles)
        if (name == row.name) return &row;
    return nullptr;
}

// The clamp runs after each delta rather than once at the end, so list order can matter near the
// limits. A name listed twice counts twice: two "Rapid" entries at strength 1 take a velocity of
// 0.50 to 0.57 and then 0.64.
PlayerAttrProfile apply_playstyles_to_profile(const PlayerAttrProfile& base, const std::vector<std::string>& names,
                                              double strength) {
    PlayerAttrProfile out = base;
    // Written as a negated comparison so that a NaN strength also returns the plain copy.
    if (!(strength > 0.0)) return out;
    for (const std::string& name : names) {
        const PlayStyleDef* row = find_play_style(name);
        if (row == nullptr) continue;
        add_attr_delta(out, row->attr_a, row->delta_a * strength);
        add_attr_delta(out, row->attr_b, row->delta_b * strength);
    }
    return out;
}

// Sums without an upper limit, and repeated names add up. "Finesse Shot" with "Dead Ball" at
// strength 0.5 gives curl 0.02 + 0.025 = 0.045 and place kicking 0.03 + 0.04 = 0.07.
std::pair<double, double> compute_playstyle_field_bonus(const std::vector<std::string>& names, double strength) {
    if (!(strength > 0.0)) return {0.0, 0.0};
    double curl = 0.0;
    double place = 0.0;
    for (const std::string& name : names) {
        const PlayStyleDef* row = find_play_style(name);
        if (row == nullptr) continue;
        curl = std::fma(row->curl_bonus, strength, curl);
        place = std::fma(row->place_kicking_bonus, strength, place);
    }
    return {curl, place};
}

// Shares the clamp with the play styles: "Goal Poacher" takes an offensive positioning of 0.80 to
// 0.87, but a shot of 0.96 stops at 0.98 instead of reaching 1.00.
PlayerAttrProfile apply_playing_style_bonus(const PlayerAttrProfile& base, std::string_view name) {
    PlayerAttrProfile out = base;
    const PlayingStyleDef* row = find_playing_style(name);
    if (row == nullptr) return out;
    add_attr_delta(out, row->attr_a, row->delta_a);
    add_attr_delta(out, row->attr_b, row->delta_b);
    return out;
}

}  // namespace quor::jov
