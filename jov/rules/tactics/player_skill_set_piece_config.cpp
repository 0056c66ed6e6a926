/*
 * Supplies the stats and takers a new config record starts with. The director's constructor at
 * once replaces these stats with the first preset's, while the takers outlast each preset, because
 * apply_preset carries them over.
 */
#include "jov/rules/tactics/player_skill_set_piece_config.h"

namespace quor::jov {

CanonicalPlayerStats PlayerSkillSetPieceConfig::default_stats() {
    return CanonicalPlayerStats{78, 80, 80, 79, 77, 62, 72, 74, 70, 79, 76, 75, 78, 80, 79, 82, 83, 74, 64, 80, 44, 44, 44,
                                44, 44, 3, 3, 6, 2};
}

TeamSetPieceTakersConfig PlayerSkillSetPieceConfig::default_takers() {
    TeamSetPieceTakersConfig t;
    t.fallback_taker = "Lorenzo Brancati";
    t.penalty_taker = "Lorenzo Brancati";
    t.free_kick_near_taker = "Nahuel Quirante";
    t.free_kick_long_taker = "Nahuel Quirante";
    t.corner_left_taker = "Kobe Haverbeke";
    t.corner_right_taker = "Nahuel Quirante";
    t.throw_in_taker = "Tarik Emre Kuscu";
    return t;
}

}  // namespace quor::jov
