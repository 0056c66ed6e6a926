// The field rows of the crowd char net globe lab's settings record (`crowd_char_net_globe_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need.
inline constexpr Field<CrowdCharNetGlobeConfig> kCrowdCharNetGlobeConfigFields[] = {
    field<&CrowdCharNetGlobeConfig::preset_id>("presetId")
        .in_group(word(kCrowdCharNetGlobePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::crowd_style>("crowdStyle")
        .in_group(word(kCrowdStyles), written_through(&normalize_crowd_style))
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::ad_boards_hd>("adBoardsHd")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("HD 2048x128 LED Hoardings", "HD 2048x128 LED Reklam Panoları")),
    field<&CrowdCharNetGlobeConfig::club_code>("clubCode")
        .in_group(text_through(&ccng_sanitize_club_code), written_through(&ccng_sanitize_club_code))
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::slogan_variant>("sloganVariant")
        .in_group(truncated(0, 4), written_through(&normalize_slogan_variant))
        .in_payload()
        .edited(slider_hint("Tifo Slogan Variant (0..4)", "Tifo Koreografi Varyantı (0..4)", 0, 4)),
    field<&CrowdCharNetGlobeConfig::shirt_number>("shirtNumber")
        .in_group(truncated(1, 99), held_to_range())
        .in_payload()
        .edited(slider_hint("Back Shirt Number (1..99)", "Sırt Forma Numarası (1..99)", 1, 99)),
    field<&CrowdCharNetGlobeConfig::custom_hair_mask_version>("customHairMaskVersion")
        .in_group(truncated(0, 999), written_through(&normalize_hair_mask_version))
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::goal_architecture>("goalArchitecture")
        .in_group(word(kGoalArchitectures))
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::net_weave>("netWeave")
        .in_group(word(kNetWeaves))
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::country_key>("countryKey")
        .in_group(text_through(&sanitize_country_key), written_through(&normalize_country_key))
        .in_payload(),
    field<&CrowdCharNetGlobeConfig::using_photo_texture>("usingPhotoTexture")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Blue Marble 2K Photo Texture", "Blue Marble 2K Foto Doku")),
    field<&CrowdCharNetGlobeConfig::target_lat_deg>("targetLatDeg")
        .in_group(fraction(-75.0f, 75.0f), held_to_range())
        .in_payload()
        .edited(slider_hint("Target Latitude (-75..75 deg)", "Hedef Enlem (-75..75°)", -75.0, 75.0, "%.1f")),
    field<&CrowdCharNetGlobeConfig::target_lon_deg>("targetLonDeg")
        .edited(slider_hint("Target Longitude (-180..180 deg)", "Hedef Boylam (-180..180°)", -180.0, 180.0, "%.1f")),
};

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<CrowdCharNetGlobeResults> kCrowdCharNetGlobeResultFields[] = {
    field<&CrowdCharNetGlobeResults::dark_ink_on_shirt>("darkInkOnShirt")
        .in_group(on_off()).computed().in_payload(),
    field<&CrowdCharNetGlobeResults::damaged_net>("damagedNet")
        .in_group(on_off()).computed().in_payload(),
    field<&CrowdCharNetGlobeResults::surviving_triangles>("survivingTriangles")
        .in_group(truncated(1000, 5536)).computed().in_payload(),
    field<&CrowdCharNetGlobeResults::target_lon_deg>("targetLonDeg")
        .in_group(fraction(-180.0f, 180.0f)).taken_by_step("the lab's pull step").in_payload(),
    field<&CrowdCharNetGlobeResults::pin_visible>("pinVisible")
        .in_group(on_off()).computed().in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCrowdCharNetGlobeGroup = document_group_with_shown<kCrowdCharNetGlobeConfigFields, kCrowdCharNetGlobeResultFields>("crowdCharNetGlobe");

}  // namespace quor::jov
