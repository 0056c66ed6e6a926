#include "editor/features/football_features.h"

#include "editor/features/shared_directors.h"
#include "engine/audio/audio_cue_director.h"

namespace quor::editor {

FootballFeatures::FootballFeatures()
    : audio_cue_director(std::make_unique<AudioCueDirector>(AudioCueDirector::with_jov_announcer_catalog())),
      shared(std::make_unique<SharedDirectors>()) {}

FootballFeatures::~FootballFeatures() = default;

}  // namespace quor::editor
