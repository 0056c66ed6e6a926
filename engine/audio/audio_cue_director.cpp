/*
 * Chooses the announcer line for a match event and works out how far the crowd sound drops beneath
 * it. A fixed table fills the rules through register_rule; trigger then finds a rule by id, tests
 * its cooldown and the priority of the running duck, picks a take and logs the result. The duck is
 * shared state: trigger starts it, step counts it down and clears the priority gate at its end,
 * and current_duck_gain reads it. Without regular calls to step, a high-priority line would go on
 * blocking lower ones. No sound is played here; the caller gets a clip path, a caption and a gain.
 */
#include "engine/audio/audio_cue_director.h"

#include <algorithm>
#include <array>

namespace quor {
namespace {

constexpr std::string_view kClipFolder = "/sound/announcer/turkish/";
// Used twice: as the shortest duck a cue can set and as the length of the fade in which the gain
// climbs back to 1.
constexpr float kMinDuckHold = 0.35f;

// The fields stand in the order of AudioCueRule, because the catalogue loop fills each rule by
// position; reordering either struct alone would mix up values.
struct CatalogueRow {
    std::string_view id;
    std::string_view category;
    std::uint32_t variants;
    std::uint8_t priority;
    float cooldown_s;
    float duck;
    float hold_s;
    std::string_view caption_tr;
    std::string_view caption_en;
    std::string_view caption_es;
};

// The array size has to follow the rows: with fewer rows than the size says, the rest would be
// value-initialised and registered with an empty id. Takes are numbered from 1 to the variants
// column, so "goal" with 5 can ask for goal_1.mp3 up to goal_5.mp3.
constexpr std::array<CatalogueRow, 31> kCatalogue{{
    {"goal", "goal", 5, 10, 1.5f, 0.55f, 3.2f, "Gol!", "Goal!", "¡Gol!"},
    {"hit_the_goalpost", "goal", 5, 9, 2.0f, 0.45f, 2.4f, "Top direkten dönüyor!", "It comes back off the post!",
     "¡El balón golpea el poste!"},
    {"goalkeeper_made_the_save", "goal", 4, 8, 2.0f, 0.42f, 2.2f, "Kaleci kurtardı.",
     "The goalkeeper makes the save.", "El portero realiza la parada."},
    {"failed_to_score_the_penalty_kick", "goal", 6, 9, 2.5f, 0.48f, 2.6f, "Penaltı kaçtı.", "The penalty is missed.",
     "Ha fallado el penalti."},
    {"shot", "goal", 2, 7, 1.8f, 0.32f, 1.6f, "Şut!", "He shoots!", "¡Dispara!"},
    {"took_a_long_shot", "goal", 4, 7, 2.2f, 0.36f, 1.8f, "Uzaktan bir şut!", "A shot from long range!",
     "¡Disparo desde lejos!"},
    {"ball_went_out_of_bounds_right_next_to_the_goalpost", "goal", 3, 7, 2.5f, 0.36f, 2.2f,
     "Top direğin hemen yanından auta gidiyor.", "The ball goes just wide of the post.",
     "El balón sale rozando el poste."},
    {"red_card", "referee", 4, 10, 2.5f, 0.52f, 2.8f, "Kırmızı kart!", "It is a red card.", "Tarjeta roja."},
    {"yellow_card", "referee", 4, 8, 2.5f, 0.40f, 2.2f, "Sarı kart.", "It is a yellow card.", "Tarjeta amarilla."},
    {"very_hard_foul", "referee", 3, 8, 2.5f, 0.42f, 2.2f, "Çok sert bir faul.", "That is a very hard foul.",
     "Es una entrada muy dura."},
    {"faul", "referee", 2, 6, 2.2f, 0.32f, 1.8f, "Faul!", "That is a foul.", "Es falta."},
    {"offside", "referee", 7, 7, 2.5f, 0.38f, 2.0f, "Ofsayt bayrağı kalktı.", "The flag is up for offside.",
     "El árbitro señala fuera de juego."},
    {"take_a_free_kick_from_very_close_range", "setpiece", 5, 8, 3.0f, 0.40f, 2.4f,
     "Tehlikeli bir noktadan serbest vuruş.", "A free kick from a dangerous position.",
     "Falta en una posición peligrosa."},
    {"will_take_a_long_range_free_kick", "setpiece", 4, 6, 3.0f, 0.34f, 2.2f,
     "Uzak mesafeden serbest vuruş kullanılacak.", "A long-range free kick is coming.",
     "Lanzará una falta desde lejos."},
    {"ball_out_corner_kick", "setpiece", 7, 6, 2.5f, 0.34f, 1.9f, "Köşe vuruşu.", "It is a corner kick.",
     "Saque de esquina."},
    {"ball_out_throw_in", "setpiece", 6, 4, 3.0f, 0.25f, 1.5f, "Taç atışı.", "The ball is out for a throw-in.",
     "Saque de banda."},
    {"ball_is_out_of_bounds", "setpiece", 10, 4, 2.8f, 0.25f, 1.6f, "Top oyun alanının dışında.",
     "The ball is out of play.", "El balón sale fuera."},
    {"match_has_started", "flow", 6, 9, 5.0f, 0.44f, 2.4f, "Maç başladı.", "The match is under way.",
     "Comienza el partido."},
    {"one_minute_left_and_the_score_remains_tied", "flow", 3, 9, 8.0f, 0.46f, 2.8f,
     "Bir dakika kaldı ve skor hâlâ eşit.", "One minute remains, and the score is still level.",
     "Queda un minuto y el marcador sigue empatado."},
    {"new_player_substitution_in_the_match", "flow", 1, 7, 4.0f, 0.38f, 2.4f, "Oyuncu değişikliği yapılıyor.",
     "There is a substitution.", "Hay un cambio."},
    {"entered_the_penalty_area_with_the_ball_exciting", "flow", 5, 7, 2.5f, 0.38f, 1.9f, "Ceza sahasına girdi!",
     "He is through into the penalty area!", "¡Se mete en el área!"},
    {"entered_the_penalty_area_with_the_ball", "flow", 2, 6, 2.8f, 0.32f, 1.8f, "Topla ceza sahasına girdi.",
     "He carries the ball into the penalty area.", "Entra con el balón en el área."},
    {"opens_a_cross", "flow", 3, 6, 2.2f, 0.32f, 1.6f, "Orta geliyor.", "The cross comes in.", "Llega el centro."},
    {"attacking_from_the_left_wing", "flow", 3, 5, 3.0f, 0.28f, 1.7f, "Sol kanattan geliyorlar.",
     "They attack down the left wing.", "Atacan por la banda izquierda."},
    {"attacking_from_the_right_wing", "flow", 3, 5, 3.0f, 0.28f, 1.7f, "Sağ kanattan geliyorlar.",
     "They attack down the right wing.", "Atacan por la banda derecha."},
    {"attack_starter", "flow", 4, 5, 3.0f, 0.26f, 1.6f, "Atak başlıyor.", "The attack begins.",
     "Comienza el ataque."},
    {"attack_continues", "flow", 2, 4, 3.2f, 0.24f, 1.5f, "Atak devam ediyor.", "The attack continues.",
     "Continúa el ataque."},
    {"long_pass", "flow", 3, 4, 3.0f, 0.24f, 1.5f, "Uzun bir pas.", "A long pass forward.",
     "Pase largo hacia delante."},
    {"opponent_intercepted_the_ball", "flow", 3, 5, 2.8f, 0.26f, 1.6f, "Rakip araya girdi.",
     "The opponent intercepts the ball.", "El rival intercepta el balón."},
    {"pass_was_inaccurate_it_went_to_the_opponent", "flow", 3, 4, 3.0f, 0.24f, 1.7f, "Hatalı pas rakibe gitti.",
     "The pass is misplaced and goes to the opponent.", "El pase no es preciso y llega al rival."},
    {"back_pass", "flow", 2, 3, 3.5f, 0.20f, 1.4f, "Geri pas.", "A back pass.", "Pase hacia atrás."},
}};

// Only "en" and "es" change the caption; both "tr" entries lead to the Turkish text in trigger.
constexpr std::array<std::string_view, 4> kLanguages{"en", "es", "tr", "tr-browser"};

}  // namespace

AudioCueDirector AudioCueDirector::with_jov_announcer_catalog() {
    AudioCueDirector director;
    director.rules.reserve(kCatalogue.size());
    director.rule_states.reserve(kCatalogue.size());
    for (const CatalogueRow& row : kCatalogue) {
        director.register_rule({std::string(row.id), std::string(row.category), row.variants, row.priority,
                                row.cooldown_s, row.duck, row.hold_s, std::string(row.caption_tr),
                                std::string(row.caption_en), std::string(row.caption_es)});
    }
    return director;
}

void AudioCueDirector::register_rule(AudioCueRule rule) {
    rule.variant_count = std::max<std::uint32_t>(rule.variant_count, 1);
    rule.priority = std::clamp<std::uint8_t>(rule.priority, 1, 10);
    // A NaN duck counts as no duck.
    rule.duck_amount = rule.duck_amount > 0.0f ? std::min(rule.duck_amount, 0.75f) : 0.0f;
    // A replaced rule keeps its slot and so the rule_states entry of the same index, which is how
    // its cooldown and last take survive.
    for (AudioCueRule& existing : rules) {
        if (existing.id == rule.id) {
            existing = std::move(rule);
            return;
        }
    }
    rules.push_back(std::move(rule));
    // Grows together with rules, since trigger uses one index for both vectors.
    rule_states.push_back({});
}

void AudioCueDirector::set_language(std::string_view text) {
    const bool known = std::find(kLanguages.begin(), kLanguages.end(), text) != kLanguages.end();
    language = known ? std::string(text) : std::string("tr");
}

void AudioCueDirector::set_duck_strength(float strength) {
    // The comparison is false for NaN, so a NaN strength turns ducking off.
    duck_strength = strength > 0.0f ? std::min(strength, 1.0f) : 0.0f;
}

void AudioCueDirector::step(float dt) {
    if (!(duck_remaining_s > 0.0f)) return;
    // The max ends the countdown at exactly 0, which makes the equality test below reliable: 0.01
    // s left and a dt of 0.016 give 0, not -0.006.
    duck_remaining_s = std::max(duck_remaining_s - (dt > 0.0f ? dt : 0.0f), 0.0f);
    if (duck_remaining_s == 0.0f) {
        duck_amount = 0.0f;
        // With no active priority left, a rule of any priority passes the gate again.
        active_priority = 0;
    }
}

std::uint32_t AudioCueDirector::pick_non_repeating_variant(std::uint32_t count, std::uint32_t last) {
    if (count < 2) return 1;
    // Linear congruential step; the unsigned product wraps modulo 2^32 by design of the generator.
    rng_state = rng_state * 1664525u + 1013904223u;
    // Takes the upper 16 bits because the low bits of such a generator repeat after short periods.
    std::uint32_t pick = (rng_state >> 16) % count + 1;
    // Moves a repeat on to the next take and wraps at the end: with 5 takes, a second 3 becomes 4
    // and a second 5 becomes 1. A last of 0, meaning not played yet, never matches.
    if (pick == last) pick = pick == count ? 1 : pick + 1;
    return pick;
}

std::optional<FiredAudioCue> AudioCueDirector::trigger(std::string_view id, double now_s, bool force) {
    std::size_t index = 0;
    while (index < rules.size() && rules[index].id != id) ++index;
    if (index == rules.size()) return std::nullopt;
    // Rules appended to the public vector directly get a fresh record instead of a read past the end.
    if (rule_states.size() < rules.size()) rule_states.resize(rules.size());
    // Both references are taken after the resize above, which may move the states to new memory.
    const AudioCueRule& rule = rules[index];
    AudioCueRuleState& state = rule_states[index];
    if (!force) {
        // The initial last_time_s of -1e9 lets a first play through. Time stamps must come from
        // one clock that does not run backwards, as a smaller now_s also counts as cooling down.
        if (now_s - state.last_time_s < static_cast<double>(rule.cooldown_s)) return std::nullopt;
        // Only a strictly lower priority is refused: during "goal" (10) a "shot" (7) is dropped,
        // while during "took_a_long_shot" (7) it takes over.
        if (duck_remaining_s > 0.0f && rule.priority < active_priority) return std::nullopt;
    }
    const std::uint32_t variant = pick_non_repeating_variant(rule.variant_count, state.last_variant);
    state.last_variant = variant;
    state.last_time_s = now_s;

    // The new cue replaces the running duck outright, even when it was forced and has a lower
    // priority, so the gate then follows the new value.
    active_priority = rule.priority;
    duck_amount = rule.duck_amount;
    duck_remaining_s = std::max(rule.duck_hold_s, kMinDuckHold);

    FiredAudioCue cue;
    cue.rule_id = rule.id;
    cue.variant = variant;
    cue.priority = rule.priority;
    // The folder is the same for every language; only the caption follows the language setting.
    cue.clip_path = std::string(kClipFolder) + rule.id + "_" + std::to_string(variant) + ".mp3";
    cue.caption = language == "en" ? rule.caption_en : language == "es" ? rule.caption_es : rule.caption_tr;
    // Read after the duck fields are set, so it shows this cue's own duck at full depth.
    cue.duck_gain = current_duck_gain();
    cue.time_s = now_s;

    history.insert(history.begin(), cue);
    if (history.size() > kHistoryLimit) history.pop_back();
    return cue;
}

float AudioCueDirector::current_duck_gain() const {
    if (!(duck_remaining_s > 0.0f)) return 1.0f;
    const float release = std::min(duck_remaining_s / kMinDuckHold, 1.0f);
    return std::clamp(1.0f - duck_strength * duck_amount * release, 0.25f, 1.0f);
}

// Summed on each call, so it follows direct edits of rules; the built-in catalogue gives 124.
std::uint32_t AudioCueDirector::total_variant_count() const {
    std::uint32_t total = 0;
    for (const AudioCueRule& rule : rules) total += rule.variant_count;
    return total;
}

void AudioCueDirector::clear_history() { history.clear(); }

}  // namespace quor
