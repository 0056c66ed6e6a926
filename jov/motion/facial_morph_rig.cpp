/*
 * Maps morph channel names to slots in a fixed weight array and fills that array by single channel
 * or from a preset table. The position of a name in the table is its index in the weights, so
 * every access by name goes through the same lookup. Unknown names never write: the setter reports
 * false and the getter gives 0. Presets start from a full reset, so they replace earlier weights
 * and don't blend with them.
 */
#include "jov/motion/facial_morph_rig.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {

namespace {

// Order is data here: inserting or moving a name shifts the index of those after it, and weights
// stored by index would then drive other channels. Names must stay unique, since the lookup stops
// at the first match.
constexpr std::array<std::string_view, kMorphChannelCount> kChannels = {
    "headWidth", "headHeight", "headDepth", "foreheadWidth", "foreheadHeight", "foreheadDepth", "templeWidth",
    "browSpacing", "browWidth", "browHeight",
    "browArch", "browDepth", "browOuterHeight", "eyeSpacing", "eyeWidth", "eyeHeight", "eyeVertical", "eyeDepth",
    "eyeTilt", "innerEyeSpacing",
    "innerEyeHeight", "outerEyeHeight", "upperEyelidHeight", "lowerEyelidHeight", "noseWidth", "noseLength",
    "noseHeight", "noseBridgeWidth", "noseBridgeDepth", "noseProjection",
    "noseTipWidth", "noseTipUp", "nostrilWidth", "noseRootHeight", "noseTipHorizontal", "cheekWidth", "cheekHeight",
    "cheekDepth", "cheekFullness", "mouthWidth",
    "mouthHeight", "mouthProjection", "mouthCorner", "upperLip", "lowerLip", "lipWidth", "philtrumLength", "cupidBow",
    "leftMouthCorner", "rightMouthCorner",
    "jawWidth", "jawHeight", "jawDepth", "jawAngle", "chinWidth", "chinHeight", "chinProjection", "chinCleft",
    "earWidth", "earHeight",
    "earOut", "earVertical", "leftEyeVertical", "leftEyeWidth", "leftBrowHeight", "leftCheekDepth",
    "rightEyeVertical", "rightEyeWidth", "rightBrowHeight", "rightCheekDepth",
    "noseHump", "noseHumpSide", "leftEarScale", "rightEarScale", "leftEarOut", "rightEarOut", "earlobeSize",
    "earlobeOut", "leftEyeYaw", "rightEyeYaw",
    "browThickness", "midfaceLength", "leftEyeballScale", "rightEyeballScale", "eyeSocketScale", "eyeBagDepth",
    "nasolabialDepth", "noseDeviation", "jawShift", "cheekboneFlare",
    "templeDepth", "occiputBulge", "leftEarVertical", "rightEarVertical", "lipCornerDepth", "chinTipSide",
    "mouthOpen", "earUpperWidth", "earLowerWidth", "leftEarUpperWidth",
    "rightEarUpperWidth", "leftEarLowerWidth", "rightEarLowerWidth", "upperLipHeight", "lowerLipHeight",
    "upperEyelidFold", "smile", "sideContourHeight", "earTipPoint", "earLowerOut",
    "earMidOut", "earUpperOut", "rightEarLowerOut", "leftEarLowerOut", "rightEarMidOut", "leftEarMidOut",
    "rightEarUpperOut", "leftEarUpperOut", "chinCleftLower", "earFlareClean",
    "#120", "#121",
};

struct PresetWeight {
    std::string_view channel;
    float weight;
};
// count says how many of the six slots are in use. youth_prodigy fills five, and its sixth stays
// value-initialised and is never looked up.
struct FacePreset {
    std::string_view id;
    PresetWeight weights[6];
    int count;
};
constexpr FacePreset kFacePresets[] = {
    {"goal_roar",
     {{"mouthOpen", 0.85f}, {"smile", 0.58f}, {"browArch", 0.44f}, {"cheekFullness", 0.3f}, {"jawHeight", 0.22f},
      {"upperEyelidHeight", -0.15f}},
     6},
    {"veteran_jaw",
     {{"jawWidth", 0.52f}, {"jawAngle", 0.36f}, {"chinCleft", 0.3f}, {"nasolabialDepth", 0.34f},
      {"eyeBagDepth", 0.22f}, {"browThickness", 0.38f}},
     6},
    {"youth_prodigy",
     {{"headWidth", -0.1f}, {"cheekFullness", 0.26f}, {"eyeHeight", 0.18f}, {"jawWidth", -0.18f}, {"smile", 0.24f}},
     5},
    {"focused_athlete",
     {{"browHeight", -0.22f}, {"browArch", 0.18f}, {"jawWidth", 0.28f}, {"cheekboneFlare", 0.24f},
      {"chinProjection", 0.16f}, {"smile", 0.06f}},
     6},
};

}  // namespace

const std::array<std::string_view, kMorphChannelCount>& all_engine_morph_channels() { return kChannels; }

// A linear scan with an exact, case-sensitive comparison. Callers must test for -1 before indexing
// the weights.
int engine_morph_channel_index(std::string_view name) {
    for (int i = 0; i < kMorphChannelCount; ++i)
        if (kChannels[i] == name) return i;
    return -1;
}

void FacialMorphRigState::reset() {
    weights.fill(0.0f);
    preset = "neutral";
}

// Out-of-range values are limited, not rejected: 1.7 is stored as 1 and -3 as -1, both returning
// true. The preset name isn't touched, so it can go on naming a preset whose weights have since
// been edited.
bool FacialMorphRigState::set_channel(std::string_view name, float value) {
    const int i = engine_morph_channel_index(name);
    if (i < 0) return false;
    // std::min/max with the value first: a NaN compares false and becomes the bound (1).
    const float upper = (value < 1.0f) ? value : 1.0f;
    weights[i] = (upper > -1.0f) ? upper : -1.0f;
    if (std::isnan(value)) weights[i] = 1.0f;
    return true;
}

// A result of 0 may mean a neutral channel or an unknown name; use engine_morph_channel_index() to
// tell them apart.
float FacialMorphRigState::get_channel(std::string_view name) const {
    const int i = engine_morph_channel_index(name);
    return i < 0 ? 0.0f : weights[i];
}

// Negative weights count by size. The comparison is inclusive, so a threshold of 0 counts neutral
// channels too: after reset() it gives 122, while any positive threshold gives 0.
int FacialMorphRigState::active_channel_count(float threshold) const {
    return static_cast<int>(
        std::count_if(weights.begin(), weights.end(), [&](float w) { return std::fabs(w) >= threshold; }));
}

void FacialMorphRigState::apply_preset(std::string_view id) {
    // Resetting first means an unknown id leaves a neutral face, with preset reading "neutral".
    reset();
    for (const FacePreset& p : kFacePresets) {
        if (p.id != id) continue;
        preset = std::string(p.id);
        for (int i = 0; i < p.count; ++i) {
            const int c = engine_morph_channel_index(p.weights[i].channel);
            // Written directly, without the limiting in set_channel(), so table weights must
            // already lie in -1..1. The index check skips a name missing from the channel table.
            if (c >= 0) weights[c] = p.weights[i].weight;
        }
    }
}

}  // namespace quor::jov
