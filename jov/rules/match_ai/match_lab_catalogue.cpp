/*
 * Answers lookups and small rule questions for the match labs from constant tables, and keeps no
 * state between calls, so its functions can run in whatever order a caller likes. Slugs and enum
 * values pass through two shared templates that fall back to entry 0, and preset lookup falls back
 * to row 0 in the same way, which makes the first entry of those tables the default. The preset
 * table also reserves its labels: the custom-name rule checks against it. The gate, settlement and
 * banner functions derive their whole result from their arguments.
 */
#include "jov/rules/match_ai/match_lab_catalogue.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/text_cut.h"

namespace quor::jov {
namespace {

// Rows are filled by position in the member order of GameplayLabPreset, so a new member there
// shifts the meaning of the numbers unless it goes last. Row 0 must stay the default, since failed
// lookups return it. The audit text writes the preset count as a literal 10, which has to follow a
// change in the number of rows.
constexpr GameplayLabPreset kLabPresets[] = {
    {"Default", "default", 180, 750, 1.0, 0.82, 1.7, 0, 0, 0, 1.0, 1.0, 0.35, 1.0},
    {"Hızlı tepki", "fast-response", 280, 520, 0.86, 0.82, 1.7, 0, 0, 0, 1.0, 1.0, 0.35, 1.0},
    {"Manuel / düşük yardım", "manual-low", 90, 900, 0.3, 0.82, 1.7, 0, 0, 0, 1.0, 1.0, 0.35, 1.0},
    {"Agresif / arcade", "arcade", 340, 440, 0.92, 0.82, 1.7, 0, 0, 0, 0.88, 1.18, 0.7, 0.85},
    {"Simülasyon / ağır", "simulation", 210, 900, 0.55, 0.78, 1.7, 0, 0, 0, 1.08, 1.0, 0.13, 1.15},
    {"Akıcı pas oyunu", "fluid-passing", 230, 620, 0.72, 0.8, 1.7, 0, 0, 0, 1.0, 1.0, 0.35, 1.0},
    {"Direkt kontra", "direct-counter", 270, 560, 0.78, 0.86, 1.7, 0, 0, 0, 1.0, 1.0, 0.35, 1.0},
    {"Yoğun pres", "high-press", 180, 750, 1.0, 0.84, 1.35, 0, 0, 0, 1.0, 1.0, 0.35, 1.0},
    {"Kaleci · süpürücü", "keeper-sweeper", 180, 750, 1.0, 0.82, 1.7, 2.0, 0.15, 0.65, 1.0, 1.0, 0.35, 1.0},
    {"Kaleci · çizgi ve güven", "keeper-line", 180, 750, 1.0, 0.82, 1.7, -2.0, 0.65, -0.65, 1.0, 1.0, 0.35, 1.0},
};

// The closing slash is part of the match: "movement/" does not cover "movement_special/", which is
// why both are listed.
constexpr std::string_view kCatalogPrefixes[] = {
    "ballcontrol/", "celebration/", "deflect/", "highpass/", "interfere/", "movement/", "movement_special/",
    "pass/",        "shot/",        "sliding/", "special/",  "trap/",      "trip/",
};

// Counted in UTF-8 bytes, not letters: "ö" and "·" take two each.
constexpr std::size_t kCustomNameMaxBytes = 40;
constexpr std::string_view kCustomSuffix = " · özel";

// An enum value cast from a number beyond the list gives the first slug instead of reading past
// the array.
template <std::size_t N>
std::string_view listed_slug(const std::string_view (&slugs)[N], std::size_t i) {
    return i < N ? slugs[i] : slugs[0];
}

// Position and enumerator value must agree, because callers cast the result straight to the enum.
// Matching is exact, and unknown text lands on 0.
template <std::size_t N>
std::size_t listed_place(const std::string_view (&slugs)[N], std::string_view slug) {
    for (std::size_t i = 0; i < N; ++i) {
        if (slugs[i] == slug) return i;
    }
    return 0;
}

/// Blanks, tabs, line feeds and carriage returns off both ends.
std::string_view trim_name(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string percent_text(std::string_view word, double value) {
    // The cap keeps llround inside the range of long long for huge or infinite values.
    const long long n = std::llround(std::min(value, 1e15));
    return std::string(word) + " " + std::to_string(n) + "%";
}

// Both limits are strict, so -0.05 to 0.05 reads as balanced, and so does NaN because both
// comparisons fail. With the keeper-line preset a catch bias of 0.65 gives "TUT 65%" and a
// distribution bias of -0.65 gives "KISA 65%".
std::string bias_text(double bias, std::string_view negative, std::string_view positive) {
    if (bias < -0.05) return percent_text(negative, -100.0 * bias);
    if (bias > 0.05) return percent_text(positive, 100.0 * bias);
    return "DENGELİ";
}

}  // namespace

std::string_view native_match_lab_slug(NativeMatchLabKind kind) {
    return listed_slug(kNativeMatchLabSlugs, static_cast<std::size_t>(kind));
}
NativeMatchLabKind native_match_lab_from_slug(std::string_view slug) {
    return static_cast<NativeMatchLabKind>(listed_place(kNativeMatchLabSlugs, slug));
}
std::string_view tactical_audit_case_slug(TacticalAuditCase c) {
    return listed_slug(kTacticalAuditCaseSlugs, static_cast<std::size_t>(c));
}
TacticalAuditCase tactical_audit_case_from_slug(std::string_view slug) {
    return static_cast<TacticalAuditCase>(listed_place(kTacticalAuditCaseSlugs, slug));
}
std::string_view tactical_run_context_slug(TacticalRunContext c) {
    return listed_slug(kTacticalRunContextSlugs, static_cast<std::size_t>(c));
}
TacticalRunContext tactical_run_context_from_slug(std::string_view slug) {
    return static_cast<TacticalRunContext>(listed_place(kTacticalRunContextSlugs, slug));
}

std::span<const GameplayLabPreset> all_gameplay_lab_presets() { return kLabPresets; }

const GameplayLabPreset& find_gameplay_lab_preset(std::string_view name) {
    for (const GameplayLabPreset& p : kLabPresets) {
        // Ids and labels are both accepted because the director stores the label while code names
        // presets by id.
        if (p.id == name || p.label == name) return p;
    }
    return kLabPresets[0];
}

HumanShotContract human_shot_contract_for_preset(std::string_view name) {
    const GameplayLabPreset& p = find_gameplay_lab_preset(name);
    return {p.human_shot_margin_k, p.human_shot_sigma_scale};
}

int compute_tactical_audit_regulation_steps(int speed) {
    const double s = static_cast<double>(std::max(speed, 1));
    // Up to speed 3 the two speeds cancel out to 2400; above that the result is 7200 / speed, so
    // speed 4 gives 1800 and speed 10 gives 720. From 24 on it stays at 300. Zero and negative
    // speeds count as 1, which also keeps the divisor above zero.
    const double steps = std::round(std::min(s, 3.0) * 2400.0 / std::min(s, 24.0));
    return std::max(static_cast<int>(steps), 300);
}

TacticalRunContextGate evaluate_tactical_run_context_gate(const TacticalRunContextInput& in,
                                                          TacticalRunContext context) {
    TacticalRunContextGate g;
    const double travel = in.speed * in.duration;
    const bool wide = context == TacticalRunContext::Wide;
    // Phase 1 and shape 3 are required in every context. Wide asks for nothing more; the other two
    // accept lane 0 within 10 m sideways, and WideLoose also accepts lane -1 beyond 15 m. Both
    // lane rules need more than 5 of travel: speed 6 for 1.0 passes, speed 5 for 1.0 does not.
    g.context_ok = in.phase == 1 && in.shape == 3 &&
                   (wide || (in.lane == 0 && std::abs(in.lateral_m) < 10.0 && travel > 5.0) ||
                    (context == TacticalRunContext::WideLoose && in.lane == -1 && std::abs(in.lateral_m) > 15.0 &&
                     travel > 5.0));
    g.has_count = in.count > 0;
    if (wide) {
        // In Wide a positive count or both flags together open the hold; one flag alone is not
        // enough.
        const bool engaged = in.count > 0 || (in.primary_flag && in.secondary_flag);
        g.context_engaged = engaged;
        g.hold_open = engaged;
        g.ready_to_freeze = engaged && g.context_ok;
    } else {
        // Outside Wide the flags work the other way round: either one closes the hold, and the
        // count has no say in it.
        const bool flagged = in.primary_flag || in.secondary_flag;
        g.context_engaged = true;
        g.hold_open = !flagged;
        g.ready_to_freeze = !flagged && g.context_ok;
    }
    return g;
}

RolePhaseSettlement evaluate_role_profile_phase_settlement(bool enabled, int slot, int attacking_phase,
                                                           int defending_phase, bool defensive) {
    RolePhaseSettlement r;
    r.enabled = enabled;
    r.slot = slot;
    r.phase = defensive ? defending_phase : attacking_phase;
    // The settled phase is 0 when defending and 4 when attacking. The phase is reported even if
    // the profile is disabled or the slot is negative.
    r.settled = enabled && slot >= 0 && r.phase == (defensive ? 0 : 4);
    return r;
}

SaveStateBanner resolve_gameplay_save_state_banner(bool conflict, bool dirty, std::string_view edited_name,
                                                   std::string_view saved_name) {
    if (conflict) return {"error", "KAYIT ÇAKIŞMASI · JSON ile yedekle"};
    if (dirty) return {"dirty", "KAYDEDİLMEDİ · Profili kaydet düğmesine bas"};
    const std::string_view edited = trim_name(edited_name);
    // A name field left blank counts as unchanged, not as a rename to nothing.
    if (edited.empty() || edited == saved_name) return {"saved", "✓ KAYITLI · " + std::string(saved_name)};
    return {"pending", "YENİ AD HAZIR · \"" + std::string(edited) + "\" henüz kaydedilmedi"};
}

std::string deduplicate_custom_profile_name(std::string_view name, const std::vector<std::string>& existing) {
    // Cuts count bytes and back off to a character boundary so a name never ends in half a letter.
    const std::string trimmed(utf8_cut(trim_name(name), kCustomNameMaxBytes));
    if (trimmed.empty()) return {};
    const bool is_label =
        std::any_of(std::begin(kLabPresets), std::end(kLabPresets), [&](const GameplayLabPreset& p) { return p.label == trimmed; });
    // A name that is no preset label goes back trimmed and cut, without a look at the existing
    // names.
    if (!is_label) return trimmed;

    const std::string base(utf8_cut(trimmed + std::string(kCustomSuffix), kCustomNameMaxBytes));
    std::string candidate = base;
    int counter = 2;
    for (bool clash = true; clash;) {
        clash = std::find(existing.begin(), existing.end(), candidate) != existing.end();
        if (clash) {
            // Each try starts again from base, so counters do not pile up: "Default · özel", then
            // "Default · özel 2", then "Default · özel 3". Room for the counter is taken from the
            // base, which keeps the number whole within 40 bytes. The loop ends because every
            // counter gives a new text and the list is finite.
            const std::string suffix = " " + std::to_string(counter++);
            const std::size_t room = kCustomNameMaxBytes > suffix.size() ? kCustomNameMaxBytes - suffix.size() : 0;
            candidate = std::string(utf8_cut(base, room)) + suffix;
        }
    }
    return candidate;
}

std::string catalog_path_from_animation_name(std::string_view name) {
    std::string text(name);
    // Slashes are unified first, since the folder searches below know the forward slash alone.
    std::replace(text.begin(), text.end(), '\\', '/');
    constexpr std::string_view kMirror = "_mirror";
    // Mirrored clips share the path of their source: "pass/short_mirror" becomes "pass/short". The
    // ending must be the very last text, so a file extension after it keeps it in place.
    if (text.size() >= kMirror.size() && text.compare(text.size() - kMirror.size(), kMirror.size(), kMirror) == 0) {
        text.resize(text.size() - kMirror.size());
    }
    constexpr std::string_view kMedia = "media/animations/";
    // The media folder text is 17 bytes long, so shorter names cannot hold it. It may stand
    // anywhere in the name, and what follows it is returned without the prefix check below.
    if (text.size() > 16) {
        const std::size_t at = text.find(kMedia);
        if (at != std::string::npos) return text.substr(at + kMedia.size());
    }
    for (std::string_view prefix : kCatalogPrefixes) {
        if (text.starts_with(prefix)) return text;
    }
    return {};
}

std::string format_keeper_catch_bias_tr(double bias) { return bias_text(bias, "YUMRUK", "TUT"); }
std::string format_keeper_distribution_bias_tr(double bias) { return bias_text(bias, "KISA", "UZUN"); }

}  // namespace quor::jov
