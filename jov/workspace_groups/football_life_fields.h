// The football life lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/football_life_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<ZuzadereViviWorkspaceSnapshot> kFootballLifeFields[] = {
    field<&ZuzadereViviWorkspaceSnapshot::chapter_id>("chapterId").in_group(word(kFootballLifeChapterIds)),
    field<&ZuzadereViviWorkspaceSnapshot::episode_id>("episodeId").in_group(identifier()),
    field<&ZuzadereViviWorkspaceSnapshot::height_cm>("heightCm").in_group(rounded(168, 198)),
    field<&ZuzadereViviWorkspaceSnapshot::weight_kg>("weightKg").in_group(rounded(60, 95)),
    field<&ZuzadereViviWorkspaceSnapshot::training_focus>("trainingFocus").in_group(word(kFootballLifeTrainingFocuses)),
    field<&ZuzadereViviWorkspaceSnapshot::coach_trust>("coachTrust").in_group(rounded(0, 100)),
    field<&ZuzadereViviWorkspaceSnapshot::fan_reputation>("fanReputation").in_group(rounded(0, 100)),
    field<&ZuzadereViviWorkspaceSnapshot::team_chemistry>("teamChemistry").in_group(rounded(0, 100)),
    field<&ZuzadereViviWorkspaceSnapshot::player_morale>("playerMorale").in_group(rounded(0, 100)),
    field<&ZuzadereViviWorkspaceSnapshot::has_coach>("hasCoach").in_group(on_off()),
    field<&ZuzadereViviWorkspaceSnapshot::has_doctor>("hasDoctor").in_group(on_off()),
};

/// The lab's group in the workspace document.
inline constexpr auto kFootballLifeGroup = document_group<kFootballLifeFields>("zuzadereVivi");

}  // namespace quor::jov
