// The AI decision weights group's field rows and its group in the workspace document: the reader, the writer and
// the gameplay page's mind-influence slider take their keys and ranges from these rows.
#pragma once

#include "jov/lab/lab_squads.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows (the weights the document keeps; the others stay the studio's).
inline constexpr Field<AiDecisionWeights> kAiFields[] = {
    field<&AiDecisionWeights::mind_influence_scale>("mindInfluenceScale").in_group(fraction(0.0f, 2.0f)),
    field<&AiDecisionWeights::shot_max_dist_m>("shotMaxDistM").in_group(fraction(14.0f, 40.0f)),
    field<&AiDecisionWeights::pass_progress_weight>("passProgressWeight").in_group(fraction(0.0f, 2.0f)),
    field<&AiDecisionWeights::dribble_space_weight>("dribbleSpaceWeight").in_group(fraction(0.0f, 2.0f)),
};

/// The mind-influence row the gameplay page slides.
inline constexpr const Field<AiDecisionWeights>& kAiMindScaleRow = row_named(kAiFields, "mindInfluenceScale");

/// The group in the workspace document.
inline constexpr auto kAiGroup = document_group<kAiFields>("ai");

}  // namespace quor::jov
