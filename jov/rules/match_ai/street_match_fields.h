// The field rows of the street match lab's settings record (`street_match_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/street_match_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need, in record order; the group keys are the
/// web game's names. Every group row is in the lab's payload; the physics model and the controllers are not in
/// the group.
inline constexpr Field<StreetMatchConfigState> kStreetMatchConfigFields[] = {
    field<&StreetMatchConfigState::side_size_outfield>("sideSize")
        .in_group(truncated(1, 6))
        .in_payload(),
    field<&StreetMatchConfigState::goalkeeper_enabled>("goalkeeperEnabled")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Goalkeeper Enabled (+1 GK)", "Kaleci Aktif (+1 GK)")),
    field<&StreetMatchConfigState::venue_id>("venueId").in_group(word(kStreetVenues)).in_payload(),
    field<&StreetMatchConfigState::goal_size>("goalSize").in_group(word(kStreetGoalSizes)).in_payload(),
    field<&StreetMatchConfigState::control_mode>("controlMode")
        .in_group(word(kStreetControlModes))
        .in_payload(),
    field<&StreetMatchConfigState::use_football_life_player>("useFootballLifePlayer")
        .in_group("useZuzadereViviPlayer", on_off())  // the page picks the row as "useFootballLifePlayer"
        .in_payload()
        .edited(check_box_hint("Use Zuzadere Vivi Player", "Zuzadere Vivi Oyuncum")),
    field<&StreetMatchConfigState::offside>("offside")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Offside Rule", "Ofsayt Kuralı")),
    field<&StreetMatchConfigState::throw_ins>("throwIns")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Throw-Ins (Off = Wall Rebound)", "Taç Atışı (Kapalı = Kafes Sekmesi)")),
    field<&StreetMatchConfigState::ball_physics_id>("ballPhysicsId")
        .in_group(word(kStreetBallPhysicsIds))
        .in_payload(),
    field<&StreetMatchConfigState::pitch_condition>("pitchCondition")
        .in_group(word(kStreetPitchConditions))
        .in_payload()
        .edited(combo_hint("Pitch Condition (7)", "Zemin Koşulu (7)")),
    field<&StreetMatchConfigState::weather_id>("weatherId")
        .in_group(word(kStreetWeatherIds))
        .in_payload()
        .edited(combo_hint("Weather Physics (6)", "Hava Fiziği (6)")),
};

/// The lab's group in the workspace document.
inline constexpr auto kStreetMatchGroup = document_group<kStreetMatchConfigFields>("streetMatch");

}  // namespace quor::jov
