// The leaves of the workspace document the studio sets rather than the group it read: the push's refreshes from the
// studio's objects and the keys the pull's studio steps work out from other groups, each with why. The sweeps of a
// pull then a push (tests/editor/every_leaf_pull_push_test.cpp, tests/lab_tabs/every_control_pull_push_test.cpp)
// leave them out; the README's workspace lines name the derived ones.
#pragma once

#include <set>
#include <string>

namespace quor::editor::testing {

/// The leaves the push refreshes from the studio's objects rather than writing the group's own value, with why.
inline const std::set<std::string>& pushed_from_the_studio() {
    static const std::set<std::string> leaves = {
        "tacticsV3.rosterFingerprint",  // the home squad's names
        "clubOverride.primaryHex",      // the home squad's colours, written in lower case
        "clubOverride.accentHex",
        "audioMix.commentaryLang",      // the studio's language
        "replayMoment.ballCam",         // the replay tool's ball-camera option
        "squadLineup.teamName",         // a line-up of ten starters or fewer is rebuilt from the home squad
        "squadLineup.formation",
        "squadLineup.starters",
        "squadLineup.averageOverall",
        "squadLineup.rosterFingerprint",
    };
    return leaves;
}

/// The leaves the pull's studio views set from other groups after the pull took them, with why.
inline const std::set<std::string>& derived_on_pull() {
    static const std::set<std::string> leaves = {
        "ball.turfRollDrag",            // the stadium view: the pitch and the weather set the ball's roll drag,
        "broadcastAtmosphere.timeOfDay",  // the broadcast's light and weather,
        "broadcastAtmosphere.weather",
        "broadcastAtmosphere.pitchWetness",
        "venuePreset.nightFloodlights",   // and the venue's floodlights
        "ball.dragCoeffBase",           // the match ball's view: the ball style sets its drag and its turf bounce
        "ball.turfRestitution",         // (the stadium view set the bounce just before)
        "audioMix.muted",               // the audio view: the studio's audio profile sets the mix
        "audioMix.masterGain",
        "audioMix.sfxGain",
        "audioMix.crowdGain",
        "audioMix.commentaryGain",
        "audioMix.commentaryLang",
        "matchTelemetry.replayBookmarkSec",  // the replay view: the replay moment's playhead
        "penaltyShootout.homeKicks",    // the shoot-out view replays the kicks into the studio's shoot-out, in turn
        "penaltyShootout.awayKicks",    // and home first, and the push writes an active one from it
    };
    return leaves;
}

}  // namespace quor::editor::testing
