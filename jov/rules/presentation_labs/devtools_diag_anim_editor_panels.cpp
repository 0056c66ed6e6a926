// The dev-tools lab's tool rules (mirrored joints, the tuning envelope, touch windows, frame wrapping,
// clip names, catalogue paths, banner kinds, label tables) and the four tool summaries built on them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/text_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/text_cut.h"

#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {
namespace {

// Clip-category folders of the animation catalogue, tested in this order.
constexpr std::array<std::string_view, 13> kCatalogPrefixes{
    "ballcontrol/", "celebration/", "deflect/", "highpass/", "interfere/", "movement/", "movement_special/",
    "pass/",        "shot/",        "sliding/", "special/",  "trap/",      "trip/"};

// Stripped by normalized_clip_name, so a clip and its mirrored twin share one short name and one
// catalogue path.
constexpr std::string_view kMirrorSuffix = "_mirror";
constexpr std::string_view kEmDash = "\xE2\x80\x94";
constexpr std::string_view kAnimationFolder = "media/animations/";

// One direction of a left/right swap. Both directions are listed, so a single lookup is enough and
// mirroring twice gives the first joint back: 4 becomes 5, and 5 becomes 4.
struct JointPair {
    std::int32_t joint;
    std::int32_t mirrored;
};
constexpr JointPair kMirrorPairs[] = {{2, 3}, {3, 2}, {4, 5}, {5, 4}, {6, 7}, {7, 6},
                                      {8, 9}, {9, 8}, {10, 11}, {11, 10}};

// NaN fails both comparisons and comes back unchanged, while infinities end up at 0 or 1.
double clamp01_keep_nan(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

// Backslashes turned into slashes, then a trailing "_mirror" removed.
std::string normalized_clip_name(std::string_view name) {
    std::string copy(name);
    std::replace(copy.begin(), copy.end(), '\\', '/');
    // The length test must run first: for a shorter name the subtraction would wrap around and
    // substr would throw. Just one suffix is removed, so "pass\a_mirror" gives "pass/a" but
    // "a_mirror_mirror" gives "a_mirror".
    if (copy.size() >= kMirrorSuffix.size() &&
        std::string_view(copy).substr(copy.size() - kMirrorSuffix.size()) == kMirrorSuffix) {
        copy.resize(copy.size() - kMirrorSuffix.size());
    }
    return copy;
}

bool is_banner_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The name without spaces, tabs, line feeds and carriage returns at either end.
std::string_view trim_banner_blanks(std::string_view s) {
    while (!s.empty() && is_banner_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_banner_blank(s.back())) s.remove_suffix(1);
    // The view points into the caller's characters and must not outlive them. A text of blanks
    // alone comes back empty.
    return s;
}

// Names of a player's animation function, tactical task, on-ball action and match phase, by code.
constexpr std::array<std::string_view, 15> kFunctionNames{
    "None",    "Movement", "BallControl", "Trap",  "ShortPass", "LongPass", "HighPass", "Header",
    "Shot",    "Deflect",  "Catch",       "Interfere", "Trip",  "Sliding",  "Special"};
// The position in each of these tables is the code itself, so a name inserted in the middle
// relabels every later code. The sizes match the limits in the field table, here 0 to 10 for
// debug.taskCode.
constexpr std::array<std::string_view, 11> kTaskNames{
    "Inactive",     "Protect",         "Mark",        "Hold",         "Recover",    "SupportPossession",
    "CounterPress", "CoverTransition", "RestDefence", "OfferSupport", "AttackSpace"};
constexpr std::array<std::string_view, 7> kOnBallNames{"Pass",    "Shoot",     "Cross", "Dribble",
                                                       "Control", "Clearance", "Carry"};
constexpr std::array<std::string_view, 8> kPhaseNames{"Unknown",       "BuildUp",
                                                      "Progression",   "FinalThird",
                                                      "DefensiveTransition", "SettledDefence",
                                                      "AttackingTransition", "SettledAttack"};

// A code and its label; codes outside a table print as "#" and the code.
struct CodeLabel {
    std::int32_t code;
    std::string_view label;
};
// Pairs instead of a plain array because the codes start at -1, which could not serve as an index.
constexpr CodeLabel kPressureLabels[] = {
    {-1, "kapali"},       {0, "normal"},       {1, "kaleci kisa oyun"}, {2, "agir dokunus"},
    {3, "geri pas"},      {4, "genis alici"},  {5, "surekli pres"},     {6, "topu fazla tutma"},
    {7, "merkez tasiyici tehdidi"}, {8, "tasiyiciyi karsilama"},
};
constexpr CodeLabel kNaturalnessStyleLabels[] = {
    {1, "Dogal / dengeli"}, {2, "Dik / ekonomik"}, {3, "Atak / one egimli"},
    {4, "Alcak / guclu"},   {5, "Serbest / asimetrik"},
};
constexpr CodeLabel kClipSourceLabels[] = {{1, "dosyadan"}, {2, "otomatik uretilmis"}};
// Used by active_tuning_summary for a source code with no row, where the other labels fall back to
// "#" and the code.
constexpr std::string_view kUnknownClipSource = "kaynak bilinmiyor";

// Save banner texts by kind (middle dot U+00B7, check mark U+2713).
constexpr std::string_view kBannerError = "KAYIT CAKISMASI \xC2\xB7 JSON ile yedekle";
constexpr std::string_view kBannerDirty = "KAYDEDILMEDI \xC2\xB7 Profili kaydet dugmesine bas";
constexpr std::string_view kBannerPending = "YENI AD HAZIR \xC2\xB7 ";
constexpr std::string_view kBannerSaved = "\xE2\x9C\x93 KAYITLI \xC2\xB7 ";

std::string hash_code(std::int32_t code) { return "#" + std::to_string(code); }

template <std::size_t N>
std::string code_label(const CodeLabel (&table)[N], std::int32_t code) {
    // Linear search, first match wins. Pressure code 2 gives "agir dokunus"; code 9 has no row and
    // gives "#9".
    for (const CodeLabel& row : table) {
        if (row.code == code) return std::string(row.label);
    }
    return hash_code(code);
}

// "Name (index)" for an index inside the table, else "#index".
template <std::size_t N>
std::string format_enum_label(const std::array<std::string_view, N>& names, std::size_t count, std::int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. For function codes, 8 gives "Shot (8)", 15 gives "#15" and -1 gives "#-1".
    if (index >= 0 && static_cast<std::size_t>(index) < count && static_cast<std::size_t>(index) < N) {
        return std::string(names[static_cast<std::size_t>(index)]) + " (" + std::to_string(index) + ")";
    }
    return hash_code(index);
}

std::int32_t clamp_i(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

constexpr double kValidSpeeds[] = {0.25, 0.5, 1.0, 1.5};

}  // namespace

std::int32_t DevtoolsDiagAnimEditorDirector::mirrored_tuning_joint(std::int32_t joint) {
    // Joints without a row, such as 0, 1 and 12, are their own mirror. active_tuning_summary
    // relies on this to tell whether a symmetric edit touches a second joint.
    for (const JointPair& pair : kMirrorPairs) {
        if (pair.joint == joint) return pair.mirrored;
    }
    return joint;
}

double DevtoolsDiagAnimEditorDirector::compute_tuning_envelope(double start, double end, double feather,
                                                               double phase) {
    // Both ends belong to the window. With no feather the weight is therefore 1 exactly at start
    // and end; with a feather it is 0 there and rises inwards.
    if (phase < start || phase > end) return 0.0;
    if (feather <= 0.0) return 1.0;
    const double rise = clamp01_keep_nan((phase - start) / feather);
    const double fall = clamp01_keep_nan((end - phase) / feather);
    // The nearer edge decides the weight, which the cubic below then eases. With start 0.2, end
    // 0.8, feather 0.1 and phase 0.25, rise is 0.5 and fall is capped at 1, so m is 0.5 and the
    // result 0.25 * 2 = 0.5. From phase 0.3 to 0.7 it is 1.
    const double m = std::min(rise, fall);
    return m * m * (3.0 - 2.0 * m);
}

bool DevtoolsDiagAnimEditorDirector::compute_touch_focus_window(std::int32_t frame, std::int32_t frame_count,
                                                                double& start, double& end, double& feather) {
    // Two frames are the minimum because the phase divides by frame_count - 1. On false the three
    // outputs are left untouched, so callers must check the result before reading them.
    if (frame < 0 || frame_count < 2) return false;
    const double x = static_cast<double>(frame) / static_cast<double>(frame_count - 1);
    // The window reaches 0.1 to either side of the touch phase and is cut at the clip's ends.
    // Frame 10 of 21 is phase 0.5 and gives 0.4 to 0.6; frame 0 gives 0 to 0.1.
    start = std::max(x - 0.1, 0.0);
    end = std::min(x + 0.1, 1.0);
    feather = 0.04;
    return true;
}

std::int32_t DevtoolsDiagAnimEditorDirector::step_frame_wrapped(std::int32_t frame, std::int32_t delta,
                                                               std::int32_t frame_count) {
    if (frame_count <= 0) return 0;
    const std::int64_t n = frame_count;
    // Summed in 64 bits, so a large frame plus a large delta cannot overflow.
    const std::int64_t sum = static_cast<std::int64_t>(frame) + delta;
    // The remainder of a negative number is negative in C++, hence the added n and second
    // remainder. Frame 0 stepped by -1 in 30 frames gives (-1 + 30) % 30 = 29.
    return static_cast<std::int32_t>((sum % n + n) % n);
}

double DevtoolsDiagAnimEditorDirector::to_visible_axis_value(double value, std::int32_t axis, bool mirrored_view) {
    // A mirrored view flips the sign on axes 1 and 2 and keeps axis 0, so 10 degrees on axis 1
    // shows as -10.
    return (mirrored_view && axis != 0) ? -value : value;
}

std::string DevtoolsDiagAnimEditorDirector::short_clip_name(std::string_view clip_name) {
    const std::string copy = normalized_clip_name(clip_name);
    const std::size_t slash = copy.rfind('/');
    std::string part = slash == std::string::npos ? copy : copy.substr(slash + 1);
    // A name ending in a slash has no last part, so "pass/" is shown whole. The dash appears only
    // when nothing is left, as for an empty name or a bare "_mirror".
    if (!part.empty()) return part;
    if (!copy.empty()) return copy;
    return std::string(kEmDash);
}

std::string DevtoolsDiagAnimEditorDirector::catalog_path_from_animation_name(std::string_view animation_name) {
    const std::string copy = normalized_clip_name(animation_name);
    // The folder text has 17 characters, so a shorter name cannot contain it. It may stand
    // anywhere in the name: "x/media/animations/pass/a" gives "pass/a".
    if (copy.size() > 16) {
        const std::size_t at = copy.find(kAnimationFolder);
        if (at != std::string::npos) return copy.substr(at + kAnimationFolder.size());
    }
    // A name that already starts with a category folder is returned as its own path. Each prefix
    // ends in a slash, so "movement/" does not match "movement_special/a". Any other name gives an
    // empty path.
    for (const std::string_view prefix : kCatalogPrefixes) {
        if (std::string_view(copy).substr(0, prefix.size()) == prefix) return copy;
    }
    return std::string();
}

std::string DevtoolsDiagAnimEditorDirector::resolve_save_state_banner_kind(bool profile_conflict, bool profile_dirty,
                                                                           std::string_view new_name,
                                                                           std::string_view saved_name) {
    // The order is the priority: a conflict hides unsaved edits, and both hide a pending name. The
    // returned words are keys that active_debug_summary and the beacon table of the scene preview
    // compare against, so a changed word must change there too.
    if (profile_conflict) return "error";
    if (profile_dirty) return "dirty";
    const std::string_view trimmed = trim_banner_blanks(new_name);
    if (trimmed.empty()) return "saved";
    // Only the new name is trimmed. " A " against a saved "A" counts as saved, while "B" is
    // pending.
    return trimmed == saved_name ? "saved" : "pending";
}

// --- summaries ------------------------------------------------------------------------------------

TuningPanelSummary DevtoolsDiagAnimEditorDirector::active_tuning_summary() const {
    const TuningPanelConfig& t = config.tuning;
    TuningPanelSummary s;
    s.panel_open = t.panel_open;
    s.target_kind = t.target_kind;
    s.quiet_pause_owned = t.quiet_pause_owned;
    // The text up to the first colon is dropped, so "k:pass/a_mirror" is shown as "a". A key
    // without a colon is taken whole.
    const std::size_t colon = t.clip_key.find(':');
    const std::string_view path =
        colon == std::string::npos ? std::string_view(t.clip_key) : std::string_view(t.clip_key).substr(colon + 1);
    std::string visible = short_clip_name(path);
    // Counts bytes, not characters: 38 bytes are shown in full, longer names are cut and get the
    // dots.
    if (visible.size() >= 39) {
        // Cut back to a character boundary so the shown key stays valid UTF-8.
        visible = jov::utf8_cut_copy(visible, 37) + "...";
    }
    s.visible_clip_key = std::move(visible);
    s.clip_source_label = kUnknownClipSource;
    for (const CodeLabel& row : kClipSourceLabels) {
        if (row.code == t.clip_source) s.clip_source_label = row.label;
    }
    s.mirrored_pair_joint = mirrored_tuning_joint(t.active_joint);
    // Two joints are written only if the active joint has a distinct partner. With pair writing
    // on, joint 4 counts 2 and joint 12 counts 1.
    s.symmetry_write_count = (t.symmetry_pair_write && s.mirrored_pair_joint != t.active_joint) ? 2 : 1;
    s.visible_axis_deg = to_visible_axis_value(t.joint_offset_deg, t.active_axis, t.mirrored_view);
    // Negative counters count as 0, and the 64-bit sum is held to the 32-bit range instead of
    // wrapping.
    s.total_activity = jov::saturate_i32(static_cast<std::int64_t>(std::max(t.edit_activity, std::int32_t{0})) +
                                         std::max(t.extra_activity, std::int32_t{0}));
    s.undo_depth = clamp_i(t.undo_depth, 0, kDdaeHistoryLimit);
    s.redo_depth = clamp_i(t.redo_depth, 0, kDdaeHistoryLimit);
    return s;
}

DebugPanelSummary DevtoolsDiagAnimEditorDirector::active_debug_summary() const {
    const DebugPanelConfig& d = config.debug;
    DebugPanelSummary s;
    s.panel_open = d.panel_open;
    s.function_label = format_enum_label(kFunctionNames, kFunctionNames.size(), d.function_code);
    s.task_label = format_enum_label(kTaskNames, kTaskNames.size(), d.task_code);
    s.on_ball_label = format_enum_label(kOnBallNames, kOnBallNames.size(), d.on_ball_code);
    s.phase_label = format_enum_label(kPhaseNames, kPhaseNames.size(), d.phase_code);
    s.pressure_label = code_label(kPressureLabels, d.pressure_code);
    s.naturalness_style_label = code_label(kNaturalnessStyleLabels, d.naturalness_style);
    s.save_banner_kind =
        resolve_save_state_banner_kind(d.profile_conflict, d.profile_dirty, d.new_profile_name, d.saved_profile_name);
    if (s.save_banner_kind == "error") {
        s.save_banner_text = kBannerError;
    } else if (s.save_banner_kind == "dirty") {
        s.save_banner_text = kBannerDirty;
    } else if (s.save_banner_kind == "pending") {
        s.save_banner_text = std::string(kBannerPending).append(trim_banner_blanks(d.new_profile_name));
    } else {
        s.save_banner_text = std::string(kBannerSaved).append(d.saved_profile_name);
    }
    if (d.naturalness_enabled) {
        // A NaN amount is shown as 0.00 so the route always holds a number.
        const double amount = clamp_nan_low(d.naturalness_amount, 0.0, 1.0);
        // The route's seed is the naturalness style held to 1 to 5, not the config's
        // ai_motion_seed. Amount 0.8 and style 3 give "aiMotionAmount=0.80&aiMotionSeed=3".
        s.naturalness_hash_route = "game?aiMotion=1&aiMotionAmount=" + detail::format_c("%.2f", amount) +
                                   "&aiMotionSeed=" + std::to_string(clamp_i(d.naturalness_style, 1, 5));
    } else {
        s.naturalness_hash_route = "game?aiMotion=off";
    }
    s.catalog_path = catalog_path_from_animation_name(config.animation_path);
    return s;
}

DefenseAuditSummary DevtoolsDiagAnimEditorDirector::active_defense_audit_summary() const {
    const DevtoolsDiagAnimEditorConfig& c = config;
    DefenseAuditSummary s;
    s.phase_label = c.defense_phase == 1 ? "DefensiveTransition" : "SettledDefense";
    s.worst_defender_slot = clamp_i(c.worst_defender_slot, 0, 10);
    // Needs the audit switched on, at least 120 diagnostic steps, and a step that has moved off
    // the sample's start.
    const bool gate = c.defense_audit_enabled && c.diagnostic_step >= 120 && c.diagnostic_step != c.sample_start_step;
    if (!gate) {
        s.elapsed_native_steps = 0;
    } else if (c.sample_start_step >= 0) {
        // Step 300 with start 240 gives 60. A start later than the step still counts as 1, and so
        // does a negative start in the branch below.
        s.elapsed_native_steps = jov::saturate_i32(
            std::max(static_cast<std::int64_t>(c.diagnostic_step) - c.sample_start_step, std::int64_t{1}));
    } else {
        s.elapsed_native_steps = 1;
    }
    // A sample from another phase is not comparable. Label, slot and elapsed steps are already set
    // by now; the error fields keep their initial values.
    if (c.sample_phase != c.defense_phase) {
        s.sample_admitted = false;
        return s;
    }
    // Both admission levels must reach 0.5 and the rejection level must not exceed it. NaN in any
    // of the three fails its comparison and refuses the sample.
    s.sample_admitted = (c.admission_level_a >= 0.5 && c.admission_level_b >= 0.5) ? gate && c.rejection_level <= 0.5
                                                                                   : false;
    if (!s.sample_admitted) return s;
    const double steps = static_cast<double>(s.elapsed_native_steps);
    s.shape_error = std::max(c.shape_error, 0.0);
    // Width counts in both directions, the gap only beyond its limit. A gap of 6 against a limit
    // of 4 gives 2, weighted over 60 steps to 120.
    s.width_error = std::fabs(c.observed_width - c.reference_width);
    s.gap_excess = std::max(c.observed_gap - c.gap_limit, 0.0);
    s.weighted_shape_error = s.shape_error * steps;
    s.weighted_width_error = s.width_error * steps;
    s.weighted_gap_excess = s.gap_excess * steps;
    s.worst_defender_error_m = std::max(c.worst_defender_error_m, 0.0);
    return s;
}

ClipEditorSummary DevtoolsDiagAnimEditorDirector::active_clip_editor_summary() const {
    const DevtoolsDiagAnimEditorConfig& c = config;
    ClipEditorSummary s;
    s.part_count = 14;
    // At least two frames are assumed, which keeps the divisor n - 1 at 1 or more for an empty or
    // one-frame clip.
    const std::int64_t n = std::max(c.frame_count, std::int32_t{2});
    s.current_frame = static_cast<std::int32_t>((c.current_frame % n + n) % n);
    const double last = static_cast<double>(n - 1);
    s.current_phase = static_cast<double>(s.current_frame) / last;
    s.envelope_weight = compute_tuning_envelope(c.envelope_start, c.envelope_end, c.envelope_feather, s.current_phase);
    // Same 0.1 reach and 0.04 feather as compute_touch_focus_window; change them together. A
    // negative touch frame falls back to the edited envelope.
    if (c.touch_frame >= 0) {
        const double x = static_cast<double>(c.touch_frame) / last;
        s.touch_focus_start = std::max(x - 0.1, 0.0);
        s.touch_focus_end = std::min(x + 0.1, 1.0);
        s.touch_focus_feather = 0.04;
    } else {
        s.touch_focus_start = c.envelope_start;
        s.touch_focus_end = c.envelope_end;
        s.touch_focus_feather = c.envelope_feather;
    }
    // Follows the editor's own mirror flag, which is separate from the tuning panel's
    // mirrored_view.
    s.canonical_joint_id =
        c.editor_mirrored_view ? mirrored_tuning_joint(c.tuning.active_joint) : c.tuning.active_joint;
    s.speed_valid = false;
    s.effective_speed = 1.0;
    for (const double speed : kValidSpeeds) {
        // The tolerance admits values with small rounding errors, and the config's value is kept,
        // not the table's. A speed such as 1.2 matches nothing and leaves 1.0, marked invalid.
        if (std::fabs(c.playback_speed - speed) <= 1e-6) {
            s.speed_valid = true;
            s.effective_speed = c.playback_speed;
            break;
        }
    }
    s.catalog_path = catalog_path_from_animation_name(c.animation_path);
    s.ai_motion_seed = clamp_i(c.ai_motion_seed, 0, 5);
    return s;
}

}  // namespace quor::jov
