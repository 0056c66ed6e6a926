/*
 * Builds one address from three settings: the mud and pet words go through route_word with a list
 * and a default, while the club code passes through sanitize_club_code first and is
 * percent-encoded after that.
 */
#include "jov/workspace_groups/sound_stadium_mud_pet_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/presentation_labs/club_code.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_sound_stadium_mud_pet_route(const SoundStadiumMudPetConfig& group) {
    return "index.html#game?from=studio&ssmp=1&mud=" + route_word(group.mud_intensity, kMudIntensities, "heavy") +
           "&club=" + detail::percent_encode(sanitize_club_code(group.club_code)) +
           "&pet=" + route_word(group.pet_species, kPetSpecies, "dog");
}

}  // namespace quor::jov
