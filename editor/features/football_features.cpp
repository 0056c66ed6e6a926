#include "editor/features/football_features.h"

#include "editor/features/shared_directors.h"

namespace quor::editor {

FootballFeatures::FootballFeatures() : shared(std::make_unique<SharedDirectors>()) {}

FootballFeatures::~FootballFeatures() = default;

}  // namespace quor::editor
