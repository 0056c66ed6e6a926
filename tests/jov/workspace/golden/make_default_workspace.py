#!/usr/bin/env python3
"""Writes default_workspace.json: the default football workspace document, typed in from the documented
defaults of each group (not taken from the program's output). 32-bit floats are widened to double and
printed in the shortest form that reads back, as the document prints them. The lab groups come
from the hand-written default texts of tests/jov/workspace_groups/golden/. Groups whose
records are not built yet are empty objects. Run from this folder: python3 make_default_workspace.py"""
import json
import os
import struct


class F32(float):
    """A documented 32-bit float default: printed as its widened double."""


def f32(v):
    return F32(struct.unpack("<f", struct.pack("<f", v))[0])


groups = {
    "ball": {"model": "realistic", "dragCoeffBase": f32(0.22), "magnusScale": f32(0.072),
             "turfRestitution": f32(0.54), "turfRollDrag": f32(1.38)},
    "ai": {"mindInfluenceScale": f32(1.0), "shotMaxDistM": f32(28.0), "passProgressWeight": f32(0.45),
           "dribbleSpaceWeight": f32(0.42)},
    "referee": {"strictness": f32(0.55), "advantageWindowSec": f32(2.6), "offsideToleranceM": f32(0.12)},
    "dribbling": {"profileId": "v29", "lowSpeedBallOffset": f32(0.32), "runBallOffset": f32(0.7),
                  "sprintBallOffset": f32(1.4), "tetherSpring": f32(3.6), "ballAutonomy": f32(0.48),
                  "footRhythmWeight": f32(0.62), "ballisticTouchModel": f32(0), "knockChaseGain": f32(0)},
    "tacticsV3": {"formation": "4-3-3", "defensiveWidth": 50, "defensiveDepth": 55, "offensiveWidth": 55,
                  "pressingIntensity": 60, "buildUpTempo": 55, "rosterFingerprint": 0},
    "studioBridge": {"gameSpeedGear": 2, "watchMode": False, "skipCeremony": False, "activeZavoniCategory": "all"},
    # The first five-star sample club and its short code.
    "clubOverride": {"clubName": "Castelmar", "shortCode": "CAS", "primaryHex": "#f5f5fa", "secondaryHex": "#1e3a8a",
                     "accentHex": "#2e5ce0"},
    "animationBank": {"totalClips": 0, "loopedClips": 0, "contactMarkedClips": 0, "familiesCount": 0,
                      "goalkeeperClips": 0, "celebrationClips": 0, "locomotionClips": 0},
    "broadcastAtmosphere": {"cameraPreset": "broadcast", "cameraHeightM": f32(18), "cameraZoom": f32(1),
                            "timeOfDay": "day", "weather": "clear", "pitchWetness": f32(0.12),
                            "floodlightIntensity": f32(1)},
    "matchTelemetry": {"homeGoals": 0, "awayGoals": 0, "matchMinute": 0, "homePossessionPct": f32(50),
                       "homeShots": 0, "awayShots": 0, "homeXg": f32(0), "awayXg": f32(0), "homePasses": 0,
                       "awayPasses": 0, "homeFouls": 0, "awayFouls": 0, "offsides": 0, "saves": 0,
                       "replayBookmarkSec": f32(0), "lastEventSummary": ""},
    "setPieceScenario": {"kind": "free_kick", "attackingSide": "home", "takerShirtNumber": 10,
                         "ballSpotXM": f32(31), "ballSpotYM": f32(4.5), "wallCount": 4, "targetPowerPct": f32(78),
                         "targetCurvePct": f32(35)},
    # No starters: the average rating is 0 and the fingerprint is the FNV-1a offset basis.
    "audioMix": {"muted": False, "masterGain": f32(0.85), "sfxGain": f32(0.85), "crowdGain": f32(0.7),
                 "commentaryGain": f32(0.8), "musicGain": f32(0.45), "crowdExcitement": f32(0.4),
                 "commentaryLang": "tr", "musicTheme": "stadium"},
    "replayMoment": {"kind": "goal", "cameraAngle": "inside_goal", "matchMinute": 0, "playheadSec": f32(0),
                     "windowSec": f32(7), "playbackSpeed": f32(0.35), "slowMotion": True, "ballCam": True,
                     "focusShirtNumber": 9, "title": "Goal Replay"},
    "penaltyShootout": {"active": False, "finished": False, "suddenDeath": False, "homeTurn": True,
                        "regulationHomeGoals": 1, "regulationAwayGoals": 1, "winnerTeam": -1, "homeGoals": 0,
                        "awayGoals": 0, "homeKicks": [], "awayKicks": []},
    "matchMomentum": {"currentBalance": f32(0), "peakHomeDominance": f32(0), "peakAwayDominance": f32(0),
                      "swingCount": 0, "dominantSide": "balanced", "samples": []},
    "graphicsProfile": {"profile": "broadcast120", "renderStyle": "broadcast2027", "maxFps": 120,
                        "shadowQuality": "soft", "shadowMapSize": 2048, "fxaaEnabled": True, "sharpening": f32(0.35),
                        "grassFeel": f32(0.85), "stadiumHdTextures": True, "crowdV2": True,
                        "secondaryArticulation": True},
    "studioAudio": {"masterVolume": f32(1.0), "effectsVolume": f32(0.9), "ballSoundsVolume": f32(0.9),
                    "announcerVolume": f32(0.9), "crowdVolume": f32(0.75), "refereeVolume": f32(0.85),
                    "playerVoicesVolume": f32(0.7), "announcerLanguage": "tr", "stadiumReverbWet": f32(0.34),
                    "crowdDuckStrength": f32(0.85), "goalMusicEnabled": True},
    "cameraRig": {"context": "standard", "mode": "broadcast", "preset": "default", "height": 0, "zoom": 0,
                  "trackingSpeed": 10, "ballFocus": 10, "lateralOffset": 0, "pitchAngle": 0, "dynamicZoom": 4,
                  "powerShotZoom": True, "shotCameraMode": "mine"},
    "gameplayControl": {"assist": {"defence": "semi", "sliding": "semi", "switching": "semi", "pass": "semi",
                                   "throughPass": "semi", "shot": "semi"},
                        "nextSwitchIndicator": "on", "difficulty": "normal", "gameSpeedGear": f32(2.0),
                        "haptics": {"enabled": True, "intensity": f32(0.8), "ballFeedback": True,
                                    "tackleFeedback": True, "duelFeedback": True}},
    "ballTraining": {"ballStyle": "classic", "trainingScenario": "dribbling", "streetVenue": "turf-court",
                     "streetGoalSize": "small", "streetSideSize": 5},
    "choreography": {"activeId": "ball_place_freekick", "type": "scene", "ballMode": "ground", "speedScale": f32(1.0),
                     "sideSign": 1, "loop": False, "retimeEnabled": True, "phaseCount": 3, "durationSec": f32(2.95)},
    # The banner carries the first sample club's short code.
    "crowdTifo": {"bannerCode": "CAS", "pattern": "club_lettering", "waveMode": "cheer_random", "density": f32(0.92),
                  "primaryHex": "#f5f5fa", "secondaryHex": "#1e3a8a", "accentHex": "#f5cc38", "awayHex": "#dc242e"},
    "characterStudio": {"hairStyle": "short", "beardStyle": "none", "hairHex": "#241914", "skinHex": "#d8a47f",
                        "bootsHex": "#18d4ff", "heightM": f32(1.81), "buildWidth": f32(1.0), "shirtNumber": 10},
    # The two sample clubs of the lab match.
    "venuePreset": {"venue": "stadium", "teamSize": 11, "homeClub": "Castelmar", "awayClub": "FC Corvana",
                    "nightFloodlights": False, "v3TacticalRoutes": True, "v3MindSignals": True, "v3AeroBall": True},
    # No overrides and no side switched off.
    "v3Flags": {"overrides": {}, "homeOff": [], "awayOff": []},
    "stadiumEnvironment": {"pitchStyle": "broadcast", "grassStyle": "stadium", "pitchCondition": "pristine",
                           "pitchLineColor": "white", "weather": "sunny", "timeOfDay": "afternoon",
                           "goalStyle": "broadcast", "goalNetSystem": "balanced", "netTension": f32(1),
                           "netDamping": f32(1)},
    "squadLineup": {"teamName": "Castelmar", "formation": "4-3-3", "averageOverall": f32(0),
                    "rosterFingerprint": 2166136261, "starters": []},
}

# The lab groups already built: their documented defaults, as written by hand beside the group tests.
GROUP_GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "workspace_groups", "golden")
for name, count in (("career_default.json", 21), ("match_control_facility_default.json", 19), ("mind_training_presentation_default.json", 7),
                    ("runtime_host_devtools_default.json", 6), ("menu_hub_club_screen_default.json", 7)):
    with open(os.path.join(GROUP_GOLDEN, name), encoding="utf-8") as wave:
        wave_groups = json.load(wave)
    assert len(wave_groups) == count, (name, len(wave_groups))
    for key, value in wave_groups.items():
        assert key not in groups and isinstance(value, dict) and value, key
        groups[key] = value

empty = []

root = {"format": "DUDUDER_IZIVOVEZO_V1", "schemaVersion": 1, "projectName": "JOV 2027 Live Workspace",
        "sourceApp": "QuorGameStudio", "revision": 1}
root.update(groups)
for key in empty:
    assert key not in root
    root[key] = {}
assert len(root) == 92, len(root)


def render(value, depth):
    pad = "  " * depth
    if isinstance(value, dict):
        if not value:
            return "{}"
        keys = sorted(value, key=lambda k: k.encode())
        body = ",\n".join(f'{pad}  {json.dumps(k)}: {render(value[k], depth + 1)}' for k in keys)
        return "{\n" + body + "\n" + pad + "}"
    if isinstance(value, F32):
        return repr(float(value))
    return json.dumps(value, ensure_ascii=False)


with open("default_workspace.json", "w", encoding="utf-8", newline="\n") as out:
    out.write(render(root, 0))
