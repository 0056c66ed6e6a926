// The crowd tifo group's field rows and its group in the workspace document: the reader, the writer, the crowd page's
// colours and occupancy slider and the tifo payload all take their keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the payload carries every one as the group writes it. The crowd page
/// edits the colours from their rows; its pattern and wave combos show the engine's tifo labels (the first for a word
/// it does not know) and its occupancy slider shows the share in per cent as typed, so those stay the page's own.
inline constexpr Field<CrowdTifoSnapshot> kCrowdTifoFields[] = {
    field<&CrowdTifoSnapshot::banner_code>("bannerCode").in_group(text_through(&sanitize_banner_code)).in_payload(),
    field<&CrowdTifoSnapshot::pattern>("pattern").in_group(word(CrowdTifoSnapshot::kPatterns)).in_payload(),
    field<&CrowdTifoSnapshot::wave_mode>("waveMode").in_group(word(CrowdTifoSnapshot::kWaveModes)).in_payload(),
    field<&CrowdTifoSnapshot::density>("density").in_group(fraction(0.35f, 1.0f)).in_payload(),
    field<&CrowdTifoSnapshot::primary_hex>("primaryHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Primary", "Ana")),
    field<&CrowdTifoSnapshot::secondary_hex>("secondaryHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Base", "Zemin")),
    field<&CrowdTifoSnapshot::accent_hex>("accentHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Accent", "Vurgu")),
    field<&CrowdTifoSnapshot::away_hex>("awayHex")
        .in_group(hex_color())
        .in_payload()
        .edited(colour_hint("Away", "Deplasman")),
};

/// The occupancy row (the share of seats that hold a card).
inline constexpr const Field<CrowdTifoSnapshot>& kCrowdTifoDensityRow = row_named(kCrowdTifoFields, "density");

/// The group in the workspace document.
inline constexpr auto kCrowdTifoGroup = document_group<kCrowdTifoFields>("crowdTifo");

}  // namespace quor::jov
