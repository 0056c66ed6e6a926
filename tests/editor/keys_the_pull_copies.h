// The keys of each lab group that the pull copies into the lab's director after it took the record, as the lab
// settings' table of the pull lists them (its first groups by JSON key, the later ones by field name), in one table:
// the rows that say how each key comes back are read against it (tests/editor/row_returns_test.cpp), and the sweep
// of every control edits them in the file (tests/lab_tabs/every_control_pull_push_test.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::editor::testing {

/// One group of the table: the keys copied, or (`every_field`) every key of the record but its preset's id and the
/// keys listed, which are left out.
struct CopiedGroup {
    std::string_view group;
    bool every_field = false;
    std::vector<std::string_view> keys;
};

/// The table. A group of the record only (the studio's own views apply it, or nothing does) copies no key and is
/// left out.
inline const std::vector<CopiedGroup>& keys_the_pull_copies() {
    static const std::vector<CopiedGroup> groups = {
        // The career groups.
        {"stadiumArchitect", false,
         {"budget", "seatCapacity", "seatColorHex", "lineQuality", "mascotNw", "mascotNe", "mascotSw", "mascotSe"}},
        {"mediaPress", false, {"clubHandle", "verified", "followers"}},
        {"playerDevelopment", false, {"renderLodBias"}},
        {"calendarReplay", false, {"season", "totalMatchdays", "elapsedDays", "replayAngle", "replaySpeed"}},
        {"clubBuilder", false, {"clubName", "homeShirtHex", "homeShortsHex", "awayShirtHex", "thirdShirtHex"}},
        {"tacticsPlanV3", false,
         {"presetId", "tempo", "lineHeight", "pressingIntensity", "passingDirectness", "offsideTrap"}},
        {"managerDiscipline", false, {"ownerSubLocked"}},
        {"animTuning", false,
         {"windowStart", "windowEnd", "windowFeather", "aiMotionEnabled", "aiMotionAmount", "aiMotionSeed",
          "aiMotionClass"}},
        {"setPieceProbe", false, {"kind", "side", "wallCount", "launchSpeedMps", "sidespinRadS"}},
        {"playStyleAdapter", false, {"formation"}},
        {"matchLabs", false,
         {"labKind", "gameplayPreset", "auditCase", "runContext", "roleProfileDefensive", "playersInBox", "auditSeed",
          "targetSpeed", "gkLineDistanceBias"}},
        {"streetMatch", false,
         {"sideSize", "venueId", "goalkeeperEnabled", "goalSize", "controlMode", "useZuzadereViviPlayer", "offside",
          "throwIns", "ballPhysicsId", "pitchCondition", "weatherId"}},
        {"characterMotionMorph", false,
         {"mode", "morphPreset", "fromAnimState", "animState", "animOnce", "aerialKind", "aerialProgress",
          "aerialPower", "gkArchetype", "gkPhase", "gkProgress", "smileWeight", "mouthOpenWeight"}},
        // The match, club and presentation groups.
        {"moraleTutorialClock", false,
         {"season", "week", "fixtureId", "matchLengthMinutes", "secondHalf", "matchState", "tutorialCompletedCount",
          "activeTutorialStep", "inputDeadzone", "inputResponseRate", "showHeavyRainPuddles"}},
        {"coachCoverage", false,
         {"clubName", "managerName", "defensiveStyle", "defensiveDepth", "buildUpPlay", "chanceCreation",
          "narrowAttackingWidth", "ballFlightModel", "uniformPattern"}},
        {"realismReplay", false,
         {"profileId", "realTimebase", "probeShotX", "probeShotY", "probeIsHeader", "probePassKind", "replayAngle",
          "replayLoops", "varOffsideDepthM", "hapticEvent", "hapticIntensity"}},
        {"playerSkillSetPiece", false,
         {"archetypePreset", "dribblingStat", "tightPossessionStat", "finishingStat", "lowPassStat", "activeRoutine"}},
        {"goalNetPhysics", false,
         {"goalStyle", "netSystem", "contactPanel", "shotKind", "ballPhysicsId", "pitchCondition", "pitchStyle",
          "grassStyle", "pitchLineColor", "timeOfDay", "weather"}},
        {"audioControlPalette", false,
         {"w12Cue", "w12Power", "whistleCue", "announcerLang", "voiceGender", "homeHuman", "awayHuman",
          "connectedGamepads", "paletteId", "accentHex", "bgHex"}},
        {"cameraEmblemLife", false,
         {"cameraModeId", "fieldScale", "emblemShape", "emblemSymbol", "emblemPrimary", "emblemSecondary",
          "monthlyStatPoints", "coachHired", "doctorHired"}},
        {"gamepadFriendlySettlement", false,
         {"gamepadPreset", "movementMode", "activeSlot", "connectedSlots", "friendlyClubName", "matchType",
          "nationsStage", "onlineFriendly"}},
        {"modelSavePhone", false,
         {"modelCategory", "modelId", "modelView", "squadTeamId", "squadPlayerId", "saveSlot", "saveSchemaVersion",
          "phoneLocale", "phoneApp", "preMatchGlyph"}},
        {"playerMotorPerf", false, {"dribbleMode", "targetSpeedMps", "turnAngleDeg", "frameP95Ms"}},
        {"facilityMindFocus", false, {"previewHour", "petLoyalty", "businessId", "focusDirection"}},
        {"facilityDecorLineup", false, {"nearestFloorY", "accessoryId", "surfaceId", "moraleValue", "moneyLocale"}},
        {"matchBroadcastOffside", false,
         {"stationId", "replayAngle", "offsideMarginCm", "offsideBodyPart", "commentaryCue"}},
        {"careerOpsStaffTicket", false, {"devFocus", "ticketPrice", "negotiationRound", "trainingFocus"}},
        {"padTraceRealism", false,
         {"secondSeatHuman", "traceVersion", "tracePurpose", "traceShotMask", "replaySchemaVersion"}},
        {"matchHandoffAuth", false,
         {"handoffMode", "matchOutcome", "postMatchAction", "telemetryValid", "playedSteps", "gameDurationSteps",
          "finalFatigue", "careerGeneration", "hasCareerId", "mutationPath"}},
        {"workforceContracts", true, {}},
        {"aiV3DecisionAudit", false,
         {"overrideReasonCode", "controllerMode", "zavoniKickContext", "shotReactionRole", "matchPhase",
          "drillRejectReason", "forcedShotType", "conditionGrade", "formValue", "tacticalDelivery", "assignmentDuty",
          "anchorRadius", "anchorAuthority", "runnerCount"}},
        {"wasmFfiGpf", false,
         {"gfrVersion", "activeRunnerCount", "offsideShadowEnabled", "exactReplayRestore", "tiredFactor",
          "physicalVelocity", "role", "offsideTrapXM"}},
        // The groups the table names by field.
        {"mindManagerTactical", false,
         {"signalName", "playerStat99", "sourceSchema", "planRevision", "formationId"}},
        {"trainingTeamAiFl", false,
         {"stationId", "role", "playerModel", "authorityLocked", "shotInputBufferMs", "zavoniKicksVersion",
          "fullSprintTouchScale", "defenceJockeyGapM", "forcedShotType", "trackingReplayActive", "savedReplaySlots",
          "crowdSpectators"}},
        {"gfxAnimTacticalAudio", false,
         {"gfxProfile", "renderStyle", "colorStyle", "shadowMapSize", "animClipKey", "animScopeId", "animJointId",
          "animDegrees", "tacTargetRole", "tacPressTriggerMask", "announcerLang", "announcerPriority",
          "varCancelActive"}},
        {"careerDevSimStaff", false,
         {"devFocus", "devIntensity", "playerAge", "uncoachedDays", "tacticalIdentity", "staffRoleId", "staffPayPeriod",
          "staffQuality"}},
        {"soundStadiumMudPet", false,
         {"runtimeMuted", "announcerDucked", "crowdIntensity", "clubCode", "mudIntensity", "petSpecies", "petAdopted",
          "petLoyalty", "petMoraleBonus", "petWanderRadiusM"}},
        {"zuzadereViviOnlineSession", true,
         {"canonicalEurBalance", "browserAuthorityBound", "dualEngineBarrierOpen", "liveRouteValid"}},
        {"crowdCharNetGlobe", false,
         {"crowdStyle", "adBoardsHd", "clubCode", "sloganVariant", "shirtNumber", "customHairMaskVersion",
          "goalArchitecture", "netWeave", "countryKey", "usingPhotoTexture", "targetLatDeg", "targetLonDeg"}},
        {"routeMenuPadDialogue", true, {"soundtrackWidgetVisible", "gamepadSwapCount"}},
        {"liveMatchRuntime", true, {}},
        {"matchLoopLabPause", true, {}},
        {"devtoolsDiagAnimEditor", true, {}},
        {"masterHostOrchestrator", true, {}},
        {"careerTacticsFlTraining", true, {"upfrontPercent"}},
        // The seven groups pulled last, each with every field.
        {"choreoZavoniMenuApi", true, {}},
        {"figureHubBuilderFacilities", true, {}},
        {"milestonesTacticsBootProbe", true, {}},
        {"phoneSquadsSettingsLocker", true, {}},
        {"contractHairLaunchPenalty", true, {}},
        {"trophiesFinancesFriendlyMedia", true, {}},
        {"cupReplayBridgeChoreo", true, {}},
    };
    return groups;
}

/// A copied key the studio does not take back as the setting it came from, with why: its group holds what the
/// director works out from that setting, and taking that back as the setting moved it on every pull and push.
struct CopiedButComputed {
    std::string_view group;
    std::string_view key;
    std::string_view because;
};

inline const std::vector<CopiedButComputed>& copied_but_computed() {
    static const std::vector<CopiedButComputed> keys = {
        {"playerMotorPerf", "frameP95Ms", "the 95th percentile the frame probe measures from the lab's target"},
        {"cameraEmblemLife", "monthlyStatPoints", "the month's points after the session's award, not before it"},
    };
    return keys;
}

/// Whether the table copies `key` of `group` (a group's preset id counts as taken by its preset, not copied).
inline bool the_pull_copies(std::string_view group, std::string_view key) {
    for (const CopiedGroup& g : keys_the_pull_copies()) {
        if (g.group != group) continue;
        bool listed = false;
        for (const std::string_view k : g.keys) listed = listed || k == key;
        return g.every_field ? !listed && key != "presetId" : listed;
    }
    return false;
}

}  // namespace quor::editor::testing
