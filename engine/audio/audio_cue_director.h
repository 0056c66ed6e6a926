// Match announcer lines: a catalogue of cue rules with cooldowns, a priority gate, varied takes and crowd ducking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// One announcer line and how it plays.
struct AudioCueRule {
    std::string id;                  ///< unique key, also the clip file stem
    std::string category;            ///< "goal", "referee", "setpiece" or "flow" in the catalogue
    std::uint32_t variant_count = 1; ///< recorded takes, at least 1
    std::uint8_t priority = 1;       ///< 1..10; higher wins while a line is ducking
    float cooldown_s = 0.0f;         ///< minimum time between two plays of this rule
    float duck_amount = 0.0f;        ///< 0..0.75, how deep the crowd is ducked
    float duck_hold_s = 0.0f;        ///< how long the duck lasts (at least 0.35 s when applied)
    std::string caption_tr;
    std::string caption_en;
    std::string caption_es;
};

/// A line that fired: the history entry and the result of a trigger.
struct FiredAudioCue {
    std::string rule_id;
    std::uint32_t variant = 1;   ///< from 1
    std::uint8_t priority = 1;
    std::string clip_path;       ///< "/sound/announcer/turkish/<id>_<variant>.mp3"
    std::string caption;         ///< in the director's language
    float duck_gain = 1.0f;      ///< ducking gain right after this cue
    double time_s = 0.0;         ///< the caller's time stamp
};

/// Per-rule memory of the director.
struct AudioCueRuleState {
    double last_time_s = -1e9;
    std::uint32_t last_variant = 0;
};

/// Decides which announcer line plays, with which take and caption, and how far the crowd ducks.
class AudioCueDirector {
public:
    /// Most entries the history keeps.
    static constexpr std::size_t kHistoryLimit = 32;

    /// A director with the 31 football announcer rules registered in order.
    static AudioCueDirector with_jov_announcer_catalog();

    /// Clamps variant count, priority and duck amount, then adds the rule or replaces one of the same id
    /// (whose cooldown and last take are kept).
    void register_rule(AudioCueRule rule);
    /// Stores "en", "es", "tr" or "tr-browser"; any other text stores "tr".
    void set_language(std::string_view language);
    /// Stores the ducking strength clamped to 0..1.
    void set_duck_strength(float strength);
    /// Counts the duck down by dt seconds (a negative dt counts as 0).
    void step(float dt);
    /// A take from 1 to count differing from `last` when count >= 2; 1 without touching the generator otherwise.
    std::uint32_t pick_non_repeating_variant(std::uint32_t count, std::uint32_t last);
    /// Fires a line; empty (nothing changed) for an unknown id, a line still cooling down or one
    /// below the speaking line's priority, unless forced.
    std::optional<FiredAudioCue> trigger(std::string_view id, double now_s, bool force);
    /// Gain for the crowd ambience now, 0.25..1.
    float current_duck_gain() const;
    /// Sum of the takes of all rules.
    std::uint32_t total_variant_count() const;
    /// Empties the history; cooldowns, last takes and the duck stay.
    void clear_history();

    std::vector<AudioCueRule> rules;             ///< in registration order
    std::vector<AudioCueRuleState> rule_states;  ///< one per rule, same index
    std::vector<FiredAudioCue> history;          ///< newest first
    std::string language = "tr";
    float duck_strength = 1.0f;
    float duck_remaining_s = 0.0f;
    float duck_amount = 0.0f;
    std::uint8_t active_priority = 0;
    std::uint32_t rng_state = 0x572027A1u;
};

}  // namespace quor
