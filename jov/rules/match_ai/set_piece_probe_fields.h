// The field rows of the set-piece probe lab's group record (`set_piece_probe_record.h`): each group key, its read
// and write rules and the payload's keys; and the page's sliders over the director's ballistic config. Only what
// reads or writes the group, the payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_ai/set_piece_ballistics.h"
#include "jov/rules/match_ai/set_piece_probe_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_setpiece_probe" payload. The pull applies the kind's preset, then the
/// director takes the side and the kick's three settings; the band and the keeper's restart are what the preset and
/// the arc give, the contact frame and the hold the lab's own view, which its push writes as it shows them.
inline constexpr Field<SetPieceProbeRecord> kSetPieceProbeRecordFields[] = {
    field<&SetPieceProbeRecord::kind>("kind").in_group(word(kSetPiecePresetNames)).taken_by_preset().in_payload(),
    field<&SetPieceProbeRecord::side>("side").in_group(word(kSetPieceSides)).in_payload(),
    field<&SetPieceProbeRecord::wall_band>("wallBand")
        .in_group(word(kSetPieceWallBandIds))
        .computed()
        .in_payload(),
    field<&SetPieceProbeRecord::keeper_restart>("keeperRestart")
        .in_group(word(kGoalKickRestartIds))
        .computed()
        .in_payload(),
    field<&SetPieceProbeRecord::wall_count>("wallCount").in_group(truncated(0, 6)).in_payload(),
    field<&SetPieceProbeRecord::launch_speed_mps>("launchSpeedMps")
        .in_group(fraction(8.0f, 40.0f))
        .in_payload(),
    field<&SetPieceProbeRecord::sidespin_rad_s>("sidespinRadS")
        .in_group(fraction(-60.0f, 60.0f))
        .in_payload(),
    field<&SetPieceProbeRecord::contact_frame>("contactFrame")
        .in_group(truncated(6, 180))
        .not_kept("the lab's own view: its push writes the one it shows")
        .in_payload(),
    field<&SetPieceProbeRecord::hold>("hold")
        .in_group(on_off())
        .not_kept("the lab's own view: its push writes the one it shows")
        .in_payload(),
};

/// The lab page's eight sliders over the director's kick (not in the group: the group holds the record above).
inline constexpr Field<SetPieceBallisticConfig> kSetPieceBallisticFields[] = {
    field<&SetPieceBallisticConfig::ball_x_m>("ballX")
        .edited(slider_hint("Ball X (m)", "Top X (m)", -50, 52, "%.1f").only_results_kept()),
    field<&SetPieceBallisticConfig::ball_z_m>("ballZ")
        .edited(slider_hint("Ball Lat Z (m)", "Top Yan Z (m)", -34, 34, "%.1f")),
    field<&SetPieceBallisticConfig::launch_speed_mps>("launchSpeed")
        .edited(slider_hint("Launch Speed (m/s)", "Çıkış Hızı (m/s)", 10, 38, "%.1f")),
    field<&SetPieceBallisticConfig::launch_elevation_deg>("elevation")
        .edited(slider_hint("Elevation (deg)", "Yükseliş Açısı (°)", 2, 45, "%.1f")),
    field<&SetPieceBallisticConfig::aim_offset_deg>("aimOffset")
        .edited(slider_hint("Aim Yaw Offset (deg)", "Hedef Sapması (°)", -28, 28, "%.1f")),
    field<&SetPieceBallisticConfig::sidespin_rad_s>("sidespin")
        .edited(slider_hint("Sidespin (rad/s)", "Yan Falso (rad/s)", -60, 60, "%.1f")),
    field<&SetPieceBallisticConfig::topspin_rad_s>("topspin")
        .edited(slider_hint("Topspin Dip (rad/s)", "Üst Falso / Dalış", -20, 40, "%.1f")),
    field<&SetPieceBallisticConfig::wall_count>("wallCount")
        .edited(slider_hint("Wall Defenders (0-6)", "Baraj Oyuncu (0-6)", 0, 6, "%d")),
};

/// The lab's group in the workspace document.
inline constexpr auto kSetPieceProbeGroup = document_group<kSetPieceProbeRecordFields>("setPieceProbe");

}  // namespace quor::jov
