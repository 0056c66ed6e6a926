#!/usr/bin/env python3
"""Writes the default texts of the three combined-lab group sets (mind_training_presentation_default.json,
runtime_host_devtools_default.json, menu_hub_club_screen_default.json), typed in from the documented defaults of
each record (not taken from the program's output), and the expected texts of the hostile fixtures
(*_hostile_expected.json): the defaults with the
values each hostile field must leave behind, derived by hand from the reading rules. 32-bit floats are
widened to double and printed in the shortest form that reads back, as the document prints them.
Run from this folder: python3 make_combined_lab_goldens.py"""
import json
import struct


class F32(float):
    """A documented 32-bit float: printed as its widened double."""


def f32(v):
    return F32(struct.unpack("<f", struct.pack("<f", v))[0])


MIND_TRAINING_PRESENTATION = {
    "mindManagerTactical": {
        "presetId": "centennial-elite-chase", "signalName": "firstTimeFinishBias", "signalValue": f32(0.86),
        "signalStrength": f32(0.72), "appliedDelta": f32(0.13), "managerAction": "chase", "workloadPlan": "normal",
        "squadReadiness": f32(0.65), "productionScale": f32(1.16), "playerStat99": 88, "matchFormScale": f32(1.07),
        "managerComm": f32(0.87), "sourceSchema": 5, "targetSchema": 5, "planRevision": 4, "formationId": "4-3-3"},
    "trainingTeamAiFl": {
        "presetId": "target-drill-fl-authority", "stationId": "target", "stationFlow": "repeating-restart",
        "role": "CF", "offensivenessBias": f32(0.5), "trapOffsetXM": f32(25), "markingQuality": f32(0.78),
        "playerModel": "jov", "authorityLocked": True, "effectiveFixedFrameMs": 0, "shotInputBufferMs": 180,
        "zavoniKicksVersion": 2, "fullSprintTouchScale": f32(1.075), "defenceJockeyGapM": f32(1.7),
        "forcedShotType": 0, "trackingReplayActive": False, "savedReplaySlots": 4, "crowdSpectators": 28000},
    "gfxAnimTacticalAudio": {
        "presetId": "broadcast120-studio-live", "gfxProfile": "broadcast120", "renderStyle": "broadcast2027",
        "colorStyle": "broadcast", "effectiveSharpening": f32(0.4), "shadowMapSize": 1024, "crowdRenderCount": 8100,
        "animClipKey": "authored:kick/shot_power_r", "animScopeId": 8, "animJointId": 3, "animDegrees": f32(12.5),
        "tacTargetRole": "CF", "tacFamiliarity": f32(1.0), "tacRoleSuitability": f32(1.0), "tacPressTriggerMask": 7,
        "announcerLang": "tr", "announcerPriority": 10, "varCancelActive": False},
    "careerDevSimStaff": {
        "presetId": "u21-specialist-dev-surge", "devFocus": "attack", "devIntensity": "intense", "playerAge": 19,
        "dailyDevRate": f32(1.85), "uncoachedDays": 0, "tacticalIdentity": "pressing",
        "homePossessionPct": f32(53.6), "expectedShots": f32(12.1), "injuryRiskPct": f32(10.2),
        "playerMatchRating": f32(7.9), "staffRoleId": "attacking-coach", "staffPayPeriod": "monthly",
        "staffQuality": 90, "staffRoleCapacity": 5, "staffWorkInfluence": f32(1.18), "severanceWeeks": f32(2.15),
        "effectiveImpactDelta": f32(0.05), "projectedCycleDays": 62},
    # The sample home club's two-letter code (jov/rules/common/sample_club_codes.h).
    "soundStadiumMudPet": {
        "presetId": "broadcast-derby-heavy-mud", "runtimeMuted": False, "announcerDucked": False,
        "crowdIntensity": f32(1.45), "crowdLoopVolume": f32(0.2784), "postClangVolume": f32(0.7), "clubCode": "DV",
        "stadiumTextureCount": 10, "stadiumTotalTexels": 1441792, "seatVariants": 8, "mudIntensity": "heavy",
        "mudWaterPockets": 16, "mudStudClusters": 115, "petSpecies": "dog", "petAdopted": True, "petLoyalty": 78,
        "petMoraleBonus": f32(6.5), "petWanderRadiusM": f32(3.2)},
    "zuzadereViviOnlineSession": {
        "presetId": "v7-training-live-lockstep", "migrationSource": "v7-backup", "position": "CF",
        "homeTier": "studio", "canonicalEurBalance": 2500, "failClosedBlocked": False, "sessionPurpose": "training",
        "reservedPhysicsTicks": 180000, "browserAuthorityBound": True, "verificationStatus": "verified",
        "repoStatus": "ready", "profileRevision": 12, "supersedeActiveSession": False, "resolvedImportRace": False,
        "onlineMode": "live", "onlinePhase": "connecting", "onlineEndReason": "", "dualEngineBarrierOpen": True,
        "liveRouteValid": True, "heartbeatSilenceMs": 0, "peerRttMs": 28},
    "crowdCharNetGlobe": {
        "presetId": "broadcast-v2-derby-globe", "crowdStyle": "v2", "adBoardsHd": True, "clubCode": "DV",
        "sloganVariant": 0, "shirtNumber": 10, "darkInkOnShirt": False, "customHairMaskVersion": 0,
        "goalArchitecture": "broadcast-tower", "netWeave": "square", "damagedNet": False,
        "survivingTriangles": 5536, "countryKey": "TR", "usingPhotoTexture": True, "targetLatDeg": f32(41.01),
        "targetLonDeg": f32(28.98), "pinVisible": True},
}

RUNTIME_HOST_DEVTOOLS = {
    "routeMenuPadDialogue": {
        "presetId": "home-matches-dual-pad", "routeKind": "menu", "tournamentMode": "none", "streetSideSize": 3,
        "zuzadereViviView": "hub", "soundtrackWidgetVisible": True, "menuSection": "matches",
        "characterSlideIndex": 0, "reducedMotion": False, "gamepadSlotCount": 2, "gamepadPreset": "default",
        "movementMode": "analog", "readOnlyTest": False, "gamepadSwapCount": 0, "dialogueLocale": "tr",
        "dialogueView": "main", "dialogueApproach": "inspire", "staffMorale": 78, "staffWorkload": 62,
        "contractMonthsDelta": 12, "contractPayPercent": 110},
    "liveMatchRuntime": {
        "presetId": "v3-derby-broadcast-live", "aiV3Mode": 2, "matchStep": 1800, "matchPhase": 1,
        "zuzadereViviSession": False, "onlineCareerLive": False, "setPieceMode": 3, "goalCelebrationActive": False,
        "insideGoalReplayActive": False, "realBroadcastLive": False, "formation": "4-3-3", "planRevision": 5,
        "substitutionsUsed": 1, "w12SubBoardEnabled": True, "flOwnerSubBlocked": False,
        "tutorialStepId": "beat_defender", "tutorialCompletedSteps": 9, "tutorialActionSuccesses": 1},
    "matchLoopLabPause": {
        "presetId": "broadcast120-144hz-live", "renderStyle": "broadcast2027", "graphicsProfile": "broadcast120",
        "maxFps": 120, "fixedFrameMs": 0, "zuzadereViviAuthority": False, "onlineLockstepActive": False,
        "instantReplayActive": False, "paused": False, "highRefreshConfidence": 3, "activeLab": "tactical-phase",
        "roleProfileDefensive": False, "kitLabArtificial": False, "pauseMenuOpen": False,
        "gameplayMutationsLocked": False, "keyboardMode": "single", "savedReplayFrames": 640, "replayCardUsed": 4},
    "devtoolsDiagAnimEditor": {
        "presetId": "f8-f9-live-tuning-debug", "tuningPanelOpen": True, "tuningTargetKind": "clip",
        "tuningClipSource": 1, "tuningMirroredView": False, "tuningSymmetryEnabled": True, "tuningActiveJoint": 6,
        "tuningUndoDepth": 4, "debugPanelOpen": True, "debugFunctionCode": 8, "debugPhaseCode": 3,
        "debugNaturalnessEnabled": True, "debugNaturalnessStyle": 3, "debugProfileDirty": False,
        "debugProfileConflict": False, "defenseAuditEnabled": True, "defenseTargetPhase": 0,
        "editorCurrentFrame": 24, "editorPlaybackSpeedPct": 100},
    "masterHostOrchestrator": {
        "presetId": "live-match-ready-career-apply", "flTrainingPurpose": "weekly_objective", "nativeStep": 1200,
        "reloadInvalidated": False, "shotOutcomeMatched": False, "quietPauseLeases": 0,
        "engineStartupState": "ready", "engineLocalCelebrations": "loaded", "engineOnlineLockstep": False,
        "engineFinalizedEpisodes": 3, "engineValidSlotMask": 31, "flActiveView": "hub", "flActiveHubTab": "story",
        "flPosition": "CF", "flLocale": "tr", "flTrainingReturnStatus": "complete",
        "flRewardVerificationAvailable": True, "careerSeason": 1, "careerWeek": 12, "careerSyncHttpStatus": 200,
        "careerOnlinePyramid": False},
    "careerTacticsFlTraining": {
        "presetId": "transfer-counter-lineup-verified", "transferRoute": "#career-transfers", "negotiationRound": 2,
        "upfrontPercent": 50, "installmentCount": 4, "sellOnPercent": 15, "releaseClauseTriggered": False,
        "insuranceStatus": "active", "agentMandateStatus": "formal_offer_received", "tacticsTab": "lineup",
        "formation": "4-3-3", "isPreGame": False, "layoutVersion": 2, "subsUsed": 1,
        "flPurpose": "weekly_objective", "flFocus": "finishing", "flActivity": "1v1", "flVerifyStatus": "verified",
        "flHttpStatus": 200, "honourKind": "league-title", "clauseType": "sell_on_profit", "clauseStatus": "active",
        "loanDaysElapsed": 45, "loanActiveInjury": False},
}

MENU_HUB_CLUB_SCREEN = {
    "choreoZavoniMenuApi": {
        "presetId": "choreo-freekick-zavoni-menu-ok", "choreoKey": "ball_place_freekick", "choreoVariantIndex": -1,
        "choreoBoneMode": False, "choreoAutoLoop": True, "zavoniLibraryMode": "zavoni",
        "zavoniCategory": "locomotion", "zavoniMirror": False, "zavoniCelebrationPending": False,
        "menuScene": "standard", "menuTacticsTab": "lineup", "menuClubId": "42", "menuClubName": "Castelmar",
        "menuDraftId": "match-01", "careerApiAuthenticated": True, "careerApiHttpStatus": 200,
        "careerApiPerPage": 25, "careerApiSeverity": "success"},
    "figureHubBuilderFacilities": {
        "presetId": "figure-dive-hub-builder-ok", "figureMeshName": "ch38_shirt", "figureGkArchetype": "dive",
        "figureLoop": True, "hubCareerId": 42, "hubRevision": 7, "hubSeasonSyncState": "ready",
        "hubStoredReceipts": 18, "builderOwnedCount": 18, "builderPrimaryKitIndex": 0,
        "builderSecondaryKitIndex": 2, "builderNameErrorKind": "none", "facilitiesTargetId": "stadium",
        "facilitiesClubBudget": 50000, "facilitiesTerminationDue": 12500, "facilitiesVacancyDays": 6},
    "milestonesTacticsBootProbe": {
        "presetId": "fl-drill-tactics-boot-ok", "flWeeklyDrillId": "drill_freekick",
        "flMedicalTreatmentId": "ice_bath", "flFatiguePct": 28, "flBalance": 450, "tacticsFormation": "4-3-3",
        "tacticsDefensiveDepth": 71, "tacticsPlayerStat": 82, "tacticsOutOfPosition": False,
        "bootRouteMode": "game", "bootDraftCorrupted": False, "bootFramePerfFrames": 1200,
        "probeRosterMismatches": 0, "probeCadenceTicks": 120, "probeInspectFov": f32(45.0),
        "probeRainIntensity": f32(0.0)},
    # The captain's teammate id, shared with the locker director.
    "phoneSquadsSettingsLocker": {
        "presetId": "phone-squads-settings-locker-ok", "phoneLocale": "tr", "phoneActiveApp": "home",
        "phoneUnread": 12, "phoneSocialAvailable": True, "squadsTacticalIdentity": "pressing",
        "squadsPlayerPosition": "CF", "squadsPlayerOvr": 82, "squadsViewMode": "pitch",
        "settingsHomeShirtHex": "#1e3a8a", "settingsHomeShortsHex": "#ffffff", "settingsPaletteChanged": False,
        "settingsOfflineAi": False, "lockerTeamChemistry": 84, "lockerCoachTrust": 92,
        "lockerTeammateId": "captain_tessun"},
    "contractHairLaunchPenalty": {
        "presetId": "contract-hair-launch-penalty-ok", "contractSquadRole": "star", "contractWeeklyWage": 14000,
        "contractDurationYears": 3, "contractFreeAgent": False, "hairBaseMode": "bald", "hairActiveTool": "paint",
        "hairBrushPx": 18, "hairPartCount": 3, "launchNativeLab": "none", "launchSideSelectMode": "free",
        "launchOnlineCareerLive": False, "launchFlAuthority": False, "penaltyRole": "kick",
        "penaltyPlayerScore": 2, "penaltyOpponentScore": 1, "penaltySuddenDeath": False},
    "trophiesFinancesFriendlyMedia": {
        "presetId": "trophies-finances-friendly-media-ok", "trophiesUnlocked": 5, "trophiesMilestones": 6,
        "trophiesBallonDorRank": 2, "trophiesAfterlifePath": "manager", "financesSeasonGross": 92000,
        "financesOpDue": 19000, "financesSimLocked": False, "financesOpWaiting": False,
        "friendlyStatus": "in_progress", "friendlyRole": "host", "friendlyEntryFee": 50, "friendlyHttpStatus": 200,
        "mediaChapterId": "ch5_league_glory", "mediaFanReputation": 72, "mediaPostId": "post_celebration",
        "mediaDocPremiered": False},
    "cupReplayBridgeChoreo": {
        "presetId": "cup-replay-bridge-choreo-ok", "cupTeamCount": 16, "cupHumanCount": 2,
        "cupPreviewMode": "bracket", "cupFeaturedRating": 87, "replayStingerMode": "auto",
        "replayFoulEnabled": True, "replayHalftimeEnabled": True, "replayCutStyle": 1,
        "bridgeOnlineLockstep": False, "bridgeFlAuthority": False, "bridgeSlidingVersion": 2,
        "bridgeJointTuning": True, "choreoEase": "smooth", "choreoBallMode": "hand_r",
        "choreoLeftFootMirror": False, "choreoPhaseDisabled": False},
}

FIELD_COUNTS = {"mind_training_presentation": [16, 18, 18, 19, 18, 21, 17], "runtime_host_devtools": [21, 18, 18, 19, 21, 24],
                "menu_hub_club_screen": [18, 16, 16, 16, 17, 17, 17]}

# What each hostile fixture (w*_hostile.json) must leave behind, field by field; fields not named keep their
# defaults because their hostile value is refused.
HOSTILE_MIND_TRAINING_PRESENTATION = {
    "mindManagerTactical": {"signalValue": f32(1.0), "signalStrength": f32(0.0), "appliedDelta": f32(-0.5),
                            "managerAction": "improve-attack", "squadReadiness": f32(0.0),
                            "productionScale": f32(1.32), "playerStat99": 66, "matchFormScale": f32(0.8),
                            "managerComm": f32(1.0), "sourceSchema": 3, "targetSchema": 5, "planRevision": 999999},
    "trainingTeamAiFl": {"offensivenessBias": f32(0.0), "trapOffsetXM": f32(20), "markingQuality": f32(1.0),
                         "authorityLocked": False, "effectiveFixedFrameMs": 100, "shotInputBufferMs": 600,
                         "zavoniKicksVersion": 1, "fullSprintTouchScale": f32(1.125),
                         "defenceJockeyGapM": f32(0.5), "forcedShotType": 4, "savedReplaySlots": 0,
                         "crowdSpectators": 120000},
    "gfxAnimTacticalAudio": {"colorStyle": "neutral", "effectiveSharpening": f32(0.0), "shadowMapSize": 512,
                             "crowdRenderCount": 0, "animScopeId": 14, "animJointId": 0, "animDegrees": f32(-18),
                             "tacFamiliarity": f32(0.2), "tacRoleSuitability": f32(0.88),
                             "tacPressTriggerMask": 15, "announcerLang": "tr-browser", "announcerPriority": 1},
    "careerDevSimStaff": {"playerAge": 15, "dailyDevRate": f32(0.0), "uncoachedDays": 365,
                          "homePossessionPct": f32(34), "expectedShots": f32(20.5), "injuryRiskPct": f32(4.5),
                          "playerMatchRating": f32(10), "staffRoleId": "r" * 40, "staffQuality": 94,
                          "staffRoleCapacity": 0, "staffWorkInfluence": f32(0.72), "severanceWeeks": f32(3.25),
                          "effectiveImpactDelta": f32(0.0), "projectedCycleDays": 1},
    "soundStadiumMudPet": {"runtimeMuted": True, "crowdIntensity": f32(1.6), "crowdLoopVolume": f32(1.0),
                           "postClangVolume": f32(0.34), "clubCode": "JOV", "stadiumTextureCount": 32,
                           "stadiumTotalTexels": 1024, "seatVariants": 1, "mudWaterPockets": 64,
                           "mudStudClusters": 0, "petLoyalty": 100, "petMoraleBonus": f32(15),
                           "petWanderRadiusM": f32(0.5)},
    "zuzadereViviOnlineSession": {"migrationSource": "empty", "canonicalEurBalance": 10000000,
                                  "reservedPhysicsTicks": 1, "profileRevision": 9999, "onlineMode": "ai",
                                  "onlineEndReason": "", "heartbeatSilenceMs": 0, "peerRttMs": 1000},
    "crowdCharNetGlobe": {"clubCode": "JOV", "sloganVariant": 4, "shirtNumber": 1, "customHairMaskVersion": 999,
                          "survivingTriangles": 1000, "countryKey": "UNITEDKI", "targetLatDeg": f32(75),
                          "targetLonDeg": f32(-180)},
}
HOSTILE_RUNTIME_HOST_DEVTOOLS = {
    "routeMenuPadDialogue": {"routeKind": "football-life", "streetSideSize": 4, "characterSlideIndex": 2,
                             "gamepadSlotCount": 1, "gamepadSwapCount": 999, "staffMorale": 100,
                             "staffWorkload": 0, "contractMonthsDelta": 6},
    "liveMatchRuntime": {"aiV3Mode": 0, "matchStep": 100000, "matchPhase": 3, "setPieceMode": 3,
                         "formation": "5-3-2", "planRevision": 1, "substitutionsUsed": 5,
                         "tutorialStepId": "pressured_through_pass", "tutorialCompletedSteps": 16,
                         "tutorialActionSuccesses": 3},
    "matchLoopLabPause": {"renderStyle": "classic", "maxFps": 60, "fixedFrameMs": 16, "highRefreshConfidence": 0,
                          "savedReplayFrames": 1800, "replayCardUsed": 12},
    "devtoolsDiagAnimEditor": {"tuningClipSource": 1, "tuningActiveJoint": 12, "tuningUndoDepth": 32,
                               "debugFunctionCode": 14, "debugPhaseCode": 7, "debugNaturalnessStyle": 1,
                               "defenseTargetPhase": 1, "editorCurrentFrame": 0, "editorPlaybackSpeedPct": 50},
    "masterHostOrchestrator": {"flTrainingPurpose": "none", "nativeStep": 0, "quietPauseLeases": 8,
                               "engineFinalizedEpisodes": -1, "engineValidSlotMask": 63,
                               "flTrainingReturnStatus": "", "careerSeason": 99, "careerWeek": 12,
                               "careerSyncHttpStatus": 503},
    "careerTacticsFlTraining": {"transferRoute": "#career-squad", "negotiationRound": 1, "upfrontPercent": 100,
                                "installmentCount": 4, "sellOnPercent": 0, "agentMandateStatus": "",
                                "layoutVersion": 1, "subsUsed": 5, "flHttpStatus": 0, "loanDaysElapsed": 365},
}
HOSTILE_MENU_HUB_CLUB_SCREEN = {
    "choreoZavoniMenuApi": {"choreoVariantIndex": 3, "menuClubId": "", "careerApiHttpStatus": 422,
                            "careerApiPerPage": 100, "menuDraftId": "d" * 48},
    "figureHubBuilderFacilities": {"hubCareerId": -1, "hubRevision": 99999, "hubStoredReceipts": 96,
                                   "builderOwnedCount": 32, "builderPrimaryKitIndex": 0,
                                   "facilitiesTargetId": "atk-coach", "facilitiesClubBudget": 9999999,
                                   "facilitiesVacancyDays": 6},
    "milestonesTacticsBootProbe": {"flFatiguePct": 100, "flBalance": 0, "tacticsDefensiveDepth": 1,
                                   "tacticsPlayerStat": 99, "bootFramePerfFrames": 128,
                                   "probeRosterMismatches": 16, "probeCadenceTicks": 100000,
                                   "probeInspectFov": f32(60.0), "probeRainIntensity": f32(2.0)},
    "phoneSquadsSettingsLocker": {"phoneUnread": 999, "squadsPlayerPosition": "CDM", "squadsPlayerOvr": 40,
                                  "settingsHomeShirtHex": "#abcdef", "lockerTeamChemistry": 100,
                                  "lockerCoachTrust": 55, "lockerTeammateId": "keeper_quendo"},
    "contractHairLaunchPenalty": {"contractWeeklyWage": 14000, "contractDurationYears": 5, "hairBrushPx": 6,
                                  "hairPartCount": 64, "hairActiveTool": "removePart", "penaltyPlayerScore": 20,
                                  "penaltyOpponentScore": 0},
    "trophiesFinancesFriendlyMedia": {"trophiesUnlocked": 7, "trophiesMilestones": 8, "trophiesBallonDorRank": 1,
                                      "financesSeasonGross": 50000000, "financesOpDue": 0,
                                      "friendlyStatus": "cancelled", "friendlyEntryFee": 10000,
                                      "friendlyHttpStatus": 599, "mediaFanReputation": 100},
    "cupReplayBridgeChoreo": {"cupTeamCount": 8, "cupHumanCount": 4, "cupFeaturedRating": 1, "replayCutStyle": 2,
                              "bridgeSlidingVersion": 1, "choreoBallMode": "both_hands"},
}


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


def write(name, groups):
    with open(name, "w", encoding="utf-8", newline="\n") as out:
        out.write(render(groups, 0) + "\n")


for name, groups, hostile in (("mind_training_presentation", MIND_TRAINING_PRESENTATION, HOSTILE_MIND_TRAINING_PRESENTATION),
                              ("runtime_host_devtools", RUNTIME_HOST_DEVTOOLS, HOSTILE_RUNTIME_HOST_DEVTOOLS),
                              ("menu_hub_club_screen", MENU_HUB_CLUB_SCREEN, HOSTILE_MENU_HUB_CLUB_SCREEN)):
    assert [len(g) for g in groups.values()] == FIELD_COUNTS[name], name
    write(f"{name}_default.json", groups)
    expected = {key: dict(group) for key, group in groups.items()}
    for key, changes in hostile.items():
        for field, value in changes.items():
            assert field in expected[key], (key, field)
            expected[key][field] = value
    write(f"{name}_hostile_expected.json", expected)
