// The set-piece probe lab's workspace group record: the restart, the attacking side, the wall's band, the keeper's
// restart, the kick's wall, launch speed and sidespin, the probe's contact frame and the hold switch, one member and
// one row each. The director keeps the kick among its own state (its ballistic config and the keeper's restart); the
// two steps below fill the record from it and give the kick back. The restart's, the band's, the side's and the
// keeper's words stand here once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class SetPieceKickProbeDirector;

/// Preset names the audit command line offers, the default first: one per restart kind.
inline constexpr std::array<std::string_view, 6> kSetPiecePresetNames = {"free-kick", "corner",   "penalty",
                                                                         "goal-kick", "throw-in", "kickoff"};
/// The wall's distance bands, in the order of NativeWallBand.
inline constexpr std::string_view kSetPieceWallBandIds[] = {"close", "medium", "long", "own-half"};
/// The goalkeeper's goal-kick restarts, in the order of GoalKickRestartMode.
inline constexpr std::string_view kGoalKickRestartIds[] = {"short", "flanks", "target", "mixed"};
/// The attacking side: "home" attacks the goal at +x.
inline constexpr std::string_view kSetPieceSides[] = {"home", "away"};

struct SetPieceProbeRecord {
    std::string kind = "free-kick";
    std::string side = "home";
    std::string wall_band = "medium";     ///< the band of the kick's distance (what the lab shows)
    std::string keeper_restart = "mixed";
    std::int32_t wall_count = 4;
    float launch_speed_mps = 25.8f;
    float sidespin_rad_s = 38.0f;
    std::int32_t contact_frame = 24;      ///< the lab's own: the probe's contact frame
    bool hold = false;                    ///< the lab's own: the native lab holds the kick (a copy clears it)

    friend bool operator==(const SetPieceProbeRecord&, const SetPieceProbeRecord&) = default;
};

/// The record takes the director's kind, side, the band of its arc, the keeper's restart, the wall count, launch
/// speed and sidespin (narrowed to floats); the contact frame and the hold switch stay.
void capture_set_piece_probe_record(const SetPieceKickProbeDirector& director, SetPieceProbeRecord& record);
/// The director applies the preset of the record's kind, then takes its wall count, launch speed and sidespin and
/// attacks +x unless the side is "away".
void take_set_piece_probe_record(const SetPieceProbeRecord& record, SetPieceKickProbeDirector& director);

}  // namespace quor::jov
