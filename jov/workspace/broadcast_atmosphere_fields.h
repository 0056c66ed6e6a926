// The broadcast atmosphere group's field rows and its group in the workspace document: the reader and the writer
// take their keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/broadcast_telemetry_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<BroadcastAtmosphereSnapshot> kBroadcastAtmosphereFields[] = {
    field<&BroadcastAtmosphereSnapshot::camera_preset>("cameraPreset")
        .in_group(word(BroadcastAtmosphereSnapshot::kCameraPresets)),
    field<&BroadcastAtmosphereSnapshot::camera_height_m>("cameraHeightM").in_group(fraction(8.0f, 38.0f)),
    field<&BroadcastAtmosphereSnapshot::camera_zoom>("cameraZoom").in_group(fraction(0.6f, 1.6f)),
    field<&BroadcastAtmosphereSnapshot::time_of_day>("timeOfDay")
        .in_group(word(BroadcastAtmosphereSnapshot::kTimesOfDay))
        .derived_from("stadiumEnvironment"),
    field<&BroadcastAtmosphereSnapshot::weather>("weather")
        .in_group(word(BroadcastAtmosphereSnapshot::kWeathers))
        .derived_from("stadiumEnvironment"),
    field<&BroadcastAtmosphereSnapshot::pitch_wetness>("pitchWetness")
        .in_group(fraction(0.0f, 1.0f))
        .derived_from("stadiumEnvironment"),
    field<&BroadcastAtmosphereSnapshot::floodlight_intensity>("floodlightIntensity").in_group(fraction(0.2f, 2.5f)),
};

/// The group in the workspace document.
inline constexpr auto kBroadcastAtmosphereGroup = document_group<kBroadcastAtmosphereFields>("broadcastAtmosphere");

}  // namespace quor::jov
