// Open settings record of the model viewer, save and phone lab. The default member values are the preset
// "luxury-bus-showcase"; no field is checked on assignment (the evaluations fall back where a value is outside
// their tables). The record is also the lab's workspace group record: the table names each setting's group key
// (the web game's names), its read and write rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/president_phone.h"
#include "jov/rules/common/sample_names.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kModelSavePhonePresetIds{"luxury-bus-showcase", "match-player-back",
                                                                          "save-backup-recovery", "president-phone-zh"};
/// The model catalogue's categories.
inline constexpr std::string_view kModelViewerCategories[] = {"players", "goalkeepers", "referees",    "managers",
                                                              "goals",   "goalNets",    "clubVehicles"};
inline constexpr std::string_view kModelViewerViews[] = {"front", "back"};
/// The controls whose glyph the pre-match screen shows.
inline constexpr std::string_view kPreMatchGlyphControls[] = {"cross", "circle", "triangle", "square",
                                                              "start", "dpad",   "key"};

/// A model id: 1..36 ASCII letters, digits, "-" or "_".
bool is_model_viewer_id(std::string_view text);
/// A squad's team or player id: 1..32 ASCII letters, digits, "-" or "_".
bool is_squad_archive_id(std::string_view text);
/// A save slot: 1..28 ASCII letters, digits, "-" or "_".
bool is_save_slot_id(std::string_view text);

struct ModelViewerSavePhoneConfig {
    std::string preset_id = "luxury-bus-showcase";
    std::string model_category = "clubVehicles";
    std::string model_id = "club-bus-luxury";
    std::string model_view = "front";
    std::string squad_team_id{kSampleClubSquadId};
    std::string squad_player_id = "p10";
    std::string save_slot = "career";
    std::int32_t save_schema_version = 5;
    bool simulate_corrupt_primary = false;
    std::string phone_locale = "tr";
    std::string phone_app = "home";
    std::string contact_name = "Anka Spor";
    std::string pre_match_glyph = "cross";

    friend bool operator==(const ModelViewerSavePhoneConfig&, const ModelViewerSavePhoneConfig&) = default;
};

}  // namespace quor::jov
