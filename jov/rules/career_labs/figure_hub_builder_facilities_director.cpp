/*
 * Turns one settings record into four summaries covering the animated figure, the career hub, the
 * squad builder and the club's facilities. Static rule functions do the arithmetic on plain
 * arguments, and the active_ methods feed them from the shared config, computing anew on each call
 * so that an edit shows at once. The audit gathers the four summaries, checks them and writes them
 * as JSON, while the staging plan turns them into coloured preview boxes. Drafting a player and
 * buying a facility change the config, and only after their conditions hold.
 */
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/common/text_cut.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {


// Rows in button order; the first is the default (the record's own default values).
const std::array<FigureHubBuilderFacilitiesConfig, 4>& fhbf_presets() {
    // Rows after the first give their values by position, so they must follow the record's
    // declaration order; a member inserted in the middle of the record shifts the meaning of the
    // values behind it. The ids stand in the same order as kFigureHubBuilderFacilitiesPresetIds.
    // The array is built on the first call and lives until the program ends.
    static const std::array<FigureHubBuilderFacilitiesConfig, 4> rows{{
        FigureHubBuilderFacilitiesConfig{},
        FigureHubBuilderFacilitiesConfig{"figure-gk-mirror-kit-clash", "ch38_eyelashes", false, false, false, 1.5, 0, 30, 30.0, 1.0, false,
                   0.5, -1, -1, "dive", -1, 1, 0xCC2222, 0xB91C1C, 99, 12, "fx-208", 44, "schedule_incomplete", 100000,
                   0, 60000, 500, 22, 10000, false, 0xCC2222, 3, 3, 8, "similar_taken", 88, 8000, "gym", false, 4,
                   18500, 3, 16},
        FigureHubBuilderFacilitiesConfig{"figure-one-on-one-builder-cap32", "ch38_hair", false, false, false, -0.2, 0, 30, 30.0, -1.0, true,
                   1.0, 1, 0, "spread", 1, 1, 0xF5D020, 0x0F172A, 7, 31, "fx-305", 120, "not_advanced", 100000, 50000,
                   90000, 6000, 32, 5000, false, 0xF5D020, 7, 7, 8, "forbidden", 0, 40000, "gym", true, 6, 9000, 0,
                   20},
        FigureHubBuilderFacilitiesConfig{"figure-boots-local-hub-place-only", "ch38_shoes", true, true, true, 0.5, 0, 30, 30.0, 1.0, true,
                   0.9, 0, 0, "dive", 0, 0, 0x16A34A, 0xFEF08A, -1, 1, "fx-local-1", 3, "sync_failed", 100000, 0,
                   95000, 0, 16, 12000, false, 0x1E293B, 1, 4, 8, "place_only", 0, 5000, "coach", false, 1, 4500, 1,
                   10},
    }};
    return rows;
}

// A price must not be 0, because the lookup returns 0 for an id that is not in the catalogue.
struct CatalogItem {
    std::string_view id;
    std::int32_t price;
};
// Holds the same twelve ids as kFacilityIds in another order. That is harmless because rows are
// found by id, never by index.
constexpr CatalogItem kFigureHubBuilderFacilitiesCatalog[] = {
    {"tv", 2500},         {"gym", 6000},       {"coach", 15000},     {"doctor", 11000},
    {"stadium", 12000},   {"cleaner", 3000},   {"console", 3500},    {"gk-coach", 9000},
    {"def-coach", 9000},  {"atk-coach", 9000}, {"talent-scout", 14000}, {"training-ground", 8000},
};

// These four archetypes make the keeper's clip independent of the shot. The match is exact and
// case-sensitive; other words, "dive" and "none" among them, give false.
bool fhbf_one_on_one(std::string_view archetype) {
    return archetype == "spread" || archetype == "smother" || archetype == "kick_save" || archetype == "high_parry";
}

// Weighted brightness from 0 to 255, since the three weights add up to 1. Bits above the low 24
// are masked away. For example, 0xF8FAFC gives about 249.6 and 0xCC2222 about 84.8.
double fhbf_luma(std::uint32_t c) {
    return 0.299 * static_cast<double>((c >> 16) & 0xFFu) + 0.587 * static_cast<double>((c >> 8) & 0xFFu) +
           0.114 * static_cast<double>(c & 0xFFu);
}

// Finds the words anywhere in the text, not just as whole words. The comparison is case-sensitive,
// so the caller lowers the text first and passes lower-case words.
bool fhbf_contains(const std::string& text, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

// The span points into the static array, so it stays valid after the call.
std::span<const FigureHubBuilderFacilitiesConfig> FigureHubBuilderFacilitiesDirector::preset_rows() {
    return fhbf_presets();
}

// Goes through apply_preset with the first row's id, the same path as choosing that preset, and
// passes on its result.
bool FigureHubBuilderFacilitiesDirector::reset() { return apply_preset(fhbf_presets()[0].preset_id); }

// The first matching group wins, so the order of the tests is part of the rule: "head_hair" is
// "hair" because hair is tested before head, and "body_shirt" is "shirt". Lowering the name first
// makes "Ch38_Shirt" match too. An empty or unknown name gives "other".
std::string FigureHubBuilderFacilitiesDirector::classify_character_mesh_part(std::string_view mesh_name) {
    const std::string name = to_lower_ascii(mesh_name);
    if (fhbf_contains(name, {"shirt", "jersey"})) return "shirt";
    if (fhbf_contains(name, {"short", "pant"})) return "shorts";
    if (fhbf_contains(name, {"sock"})) return "socks";
    if (fhbf_contains(name, {"shoe", "boot"})) return "boots";
    if (fhbf_contains(name, {"eyelash", "brow", "beard"})) return "eyelash_or_beard";
    if (fhbf_contains(name, {"hair"})) return "hair";
    if (fhbf_contains(name, {"body", "skin", "face", "head"})) return "body";
    return "other";
}

bool FigureHubBuilderFacilitiesDirector::should_hide_character_hair_mesh(bool visible_primary, bool visible_secondary,
                                                                         bool force_hidden) {
    // The forced flag beats both visibility flags; without it, one visible flag is enough to keep
    // the hair. The last preset has both flags set and is still hidden, because it forces it.
    return force_hidden || (!visible_primary && !visible_secondary);
}

// Brings a playhead time that has already moved back into the clip's range; it adds no time
// itself. Only the sign of the speed matters, choosing which end of the range is the finish. Both
// outputs are written on every path, and paused becomes true only when a clip that does not loop
// reaches its finish.
void FigureHubBuilderFacilitiesDirector::advance_clip_range_time(double time, std::int32_t start_frame,
                                                                 std::int32_t end_frame, double fps, double speed,
                                                                 bool loop, double& out_time, bool& out_paused) {
    out_paused = false;
    // NaN needs its own test because std::max(fps, 1.0) would return it unchanged. The lower bound
    // of 1 also keeps the divisions below away from zero.
    const double f = std::isnan(fps) ? 1.0 : std::max(fps, 1.0);
    const double start = static_cast<double>(start_frame) / f;
    const double end = static_cast<double>(end_frame) / f;
    // At least one frame long, so fmod never divides by zero when the end frame equals or precedes
    // the start. Frames 0 to 30 at 30 fps give a span of 1 second; frames 30 to 30 give 1/30.
    const double span = std::max(end - start, 1.0 / f);
    // A NaN speed counts as forward, as does zero.
    if (speed >= 0.0 || std::isnan(speed)) {
        if (time >= end) {
            if (loop) {
                // Carries the overshoot into the next round: with a range of 0 to 1, a time of 1.2
                // becomes 0.2, and a time of exactly 1 lands on the start.
                out_time = start + std::fmod(time - start, span);
            } else {
                out_time = end;
                out_paused = true;
            }
        } else {
            // A time before the start is lifted to it. A NaN time fails the comparisons and passes
            // through unchanged.
            out_time = std::max(time, start);
        }
    } else if (time <= start) {
        if (loop) {
            // The mirror of the forward wrap: in a range of 0 to 1, a time of -0.2 becomes 0.8,
            // and a time equal to the start lands on the end.
            out_time = end - std::fmod(start - time, span);
        } else {
            out_time = start;
            out_paused = true;
        }
    } else {
        out_time = std::min(time, end);
    }
}

double FigureHubBuilderFacilitiesDirector::compute_pass_leg_foot_retention(double weight) {
    // The NaN test comes first because std::clamp would hand NaN back; it then counts as the
    // lowest weight.
    const double w = std::isnan(weight) ? 0.72 : std::clamp(weight, 0.72, 1.0);
    // Gives back 42 % of what the weight lacks to 1. The default 0.8 becomes 0.884, and the
    // clamped range 0.72 to 1 becomes 0.8376 to 1, which lies inside the audit's bounds.
    return w + (1.0 - w) * 0.42;
}

// Takes the clip side before the target side, the reverse of their order in the record. Swapping
// them would matter, because only a target side of 0 rules out mirroring.
std::string FigureHubBuilderFacilitiesDirector::resolve_gk_clip_name(std::int32_t shot_side, std::int32_t shot_height,
                                                                     std::string_view archetype,
                                                                     std::int32_t clip_side,
                                                                     std::int32_t target_side) {
    const bool one_on_one = fhbf_one_on_one(archetype);
    // A one-on-one archetype or a shot without a side gives the idle clip; otherwise a negative
    // height picks the block and zero or more the dive.
    const std::string base =
        one_on_one || shot_side == 0 ? "gk_idle" : (shot_height < 0 ? "gk_block" : "gk_dive_save");
    // The suffix marks a clip to be mirrored, and staging_plan looks for it. The second preset has
    // shot side -1, height -1, clip side 1 and target side -1, which gives "gk_block__M".
    if (target_side != clip_side && target_side != 0 && (shot_side != 0 || one_on_one)) return base + "__M";
    return base;
}

double FigureHubBuilderFacilitiesDirector::compute_kit_contrast_score(std::uint32_t a, std::uint32_t b) {
    const auto channel = [](std::uint32_t c, int shift) { return static_cast<double>((c >> shift) & 0xFFu); };
    const double dr = channel(a, 16) - channel(b, 16), dg = channel(a, 8) - channel(b, 8),
                 db = channel(a, 0) - channel(b, 0);
    // Colour distance plus one and a half times the brightness difference, so it is symmetric,
    // never negative, and 0 for equal colours. The default kits give about 321.1 + 294.4 = 615.5,
    // while 0xCC2222 against 0xB91C1C gives about 20.8 + 14.8 = 35.6.
    return std::sqrt(dr * dr + dg * dg + db * db) + 1.5 * std::fabs(fhbf_luma(a) - fhbf_luma(b));
}

std::string FigureHubBuilderFacilitiesDirector::build_career_sim_request_key(std::int32_t career_id,
                                                                             std::int32_t revision,
                                                                             std::string_view fixture_id) {
    // The defaults give "42:7:fx-104". Negative career ids all become "local", so local careers
    // differ only by revision and fixture. The two colons keep the key from ever being empty.
    return (career_id < 0 ? std::string("local") : std::to_string(career_id)) + ":" + std::to_string(revision) + ":" +
           std::string(fixture_id);
}

std::string FigureHubBuilderFacilitiesDirector::resolve_builder_kit_text_hex(std::uint32_t rgb) {
    // Dark ink on light kits, white on the rest; a brightness of exactly 160 still gets white.
    return fhbf_luma(rgb & 0xFFFFFFu) > 160.0 ? "#111827" : "#ffffff";
}

std::int32_t FigureHubBuilderFacilitiesDirector::compute_builder_available_budget(std::int32_t budget,
                                                                                  std::int32_t extra,
                                                                                  std::int32_t spent,
                                                                                  std::int32_t reserved) {
    // A negative input counts as 0. The first operand is widened before adding, so the whole chain
    // runs in 64 bits and two large budgets cannot overflow. The defaults give 100000 + 20000 -
    // 45000 - 12000 = 63000; the result is negative when spending and reserves exceed the budgets.
    const std::int64_t sum = static_cast<std::int64_t>(std::max(budget, 0)) + std::max(extra, 0) -
                             std::max(spent, 0) - std::max(reserved, 0);
    return saturate_i32(sum);
}

std::int32_t FigureHubBuilderFacilitiesDirector::facility_catalog_price(std::string_view id) {
    for (const CatalogItem& item : kFigureHubBuilderFacilitiesCatalog)
        if (item.id == id) return item.price;
    // An unknown id costs 0, which purchase_target_facility and the facilities summary both read
    // as not for sale.
    return 0;
}

std::int32_t FigureHubBuilderFacilitiesDirector::compute_termination_shortfall(std::int32_t funds, std::int32_t due) {
    if (funds >= due) return 0;
    // Subtracts as unsigned numbers, where wrap-around is defined, unlike signed overflow. With
    // funds of 0 or more the difference always fits: a due of 200000 against 50000 leaves 150000.
    const auto wrapped =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(due) - static_cast<std::uint32_t>(funds));
    return wrapped < 0 ? 0 : wrapped;
}

bool FigureHubBuilderFacilitiesDirector::draft_one_builder_player() {
    // Asks the same summary the page shows, so a player can be drafted exactly when
    // can_add_candidate is true. A refusal leaves the config untouched.
    if (!active_builder_summary().can_add_candidate) return false;
    config.builder_owned_count = std::min(config.builder_owned_count + 1, 32);
    // Charges the price to the spent amount, so the next summary shows less budget: on the
    // defaults, spent goes from 45000 to 45500 and available from 63000 to 62500. A negative price
    // charges nothing, and the addition saturates instead of overflowing.
    config.builder_spent = add_sat_i32(config.builder_spent, std::max(config.builder_candidate_price, 0));
    return true;
}

bool FigureHubBuilderFacilitiesDirector::purchase_target_facility() {
    const std::int32_t price = facility_catalog_price(config.facilities_target_id);
    // All conditions are checked before anything changes. Once a purchase succeeds the target
    // counts as owned, so a second call returns false and does not charge again.
    if (price == 0 || config.facilities_target_owned || config.facilities_club_budget < price) return false;
    config.facilities_club_budget -= price;
    config.facilities_target_owned = true;
    // Capping at 11 before adding holds the count to 12 and keeps a huge count from overflowing.
    // On the defaults, buying the stadium takes the budget from 50000 to 38000 and the count from
    // 3 to 4.
    config.facilities_owned_count = std::min(config.facilities_owned_count, 11) + 1;
    return true;
}

FigureSummary FigureHubBuilderFacilitiesDirector::active_figure_summary() const {
    const FigureHubBuilderFacilitiesConfig& c = config;
    FigureSummary s;
    s.mesh_part = classify_character_mesh_part(c.figure_mesh_name);
    s.hair_hidden = should_hide_character_hair_mesh(c.hair_visible_primary, c.hair_visible_secondary,
                                                    c.hair_force_hidden);
    // Writes the stepped time and the pause flag straight into the summary through the reference
    // parameters.
    advance_clip_range_time(c.clip_time_sec, c.clip_start_frame, c.clip_end_frame, c.clip_fps, c.clip_speed,
                            c.figure_loop, s.stepped_clip_time_sec, s.clip_should_pause);
    s.pass_leg_foot_retention = compute_pass_leg_foot_retention(c.pass_leg_foot_weight);
    s.gk_clip_name =
        resolve_gk_clip_name(c.gk_shot_side, c.gk_shot_height, c.gk_archetype, c.gk_clip_side, c.gk_target_side);
    s.gk_one_on_one = fhbf_one_on_one(c.gk_archetype);
    return s;
}

HubSummary FigureHubBuilderFacilitiesDirector::active_hub_summary() const {
    const FigureHubBuilderFacilitiesConfig& c = config;
    HubSummary s;
    s.kit_contrast_score = compute_kit_contrast_score(c.hub_home_kit_rgb, c.hub_away_kit_rgb);
    // The limit itself does not clash: the warning needs a score strictly below 120.
    s.kit_clash_warning = s.kit_contrast_score < 120.0;
    s.sim_request_key = build_career_sim_request_key(c.hub_career_id, c.hub_revision, c.hub_fixture_id);
    // A negative count becomes 0 and a large one stops at the limit: the third preset's 120
    // receipts show as 96 and count as being at the cap.
    s.clamped_receipt_count = std::clamp(c.hub_stored_receipts, 0, kFhbfFinancialReceiptsLimit);
    s.receipts_at_cap = s.clamped_receipt_count >= kFhbfFinancialReceiptsLimit;
    s.season_sync_state = c.hub_season_sync_state;
    return s;
}

BuilderSummary FigureHubBuilderFacilitiesDirector::active_builder_summary() const {
    const FigureHubBuilderFacilitiesConfig& c = config;
    BuilderSummary s;
    s.available_budget =
        compute_builder_available_budget(c.builder_budget, c.builder_extra_budget, c.builder_spent, c.builder_reserved);
    // All three conditions must hold, and a price equal to the available budget is enough. The
    // third preset has 54000 available but already owns 32 players, so it cannot add one.
    s.can_add_candidate =
        !c.builder_draft_blocked && c.builder_owned_count < 32 && s.available_budget >= c.builder_candidate_price;
    s.home_text_hex = resolve_builder_kit_text_hex(c.builder_home_kit_rgb);
    // In 64 bits: with a count near 2^31 the sum index % h + h does not fit an int32.
    const std::int64_t h = std::max<std::int64_t>(c.builder_kit_count, 2);
    // Wraps an index of either sign into 0 to h - 1. The second step is needed because % keeps the
    // dividend's sign: with 8 kits, -1 first gives -1 and then 7.
    const std::int64_t p = ((c.builder_primary_kit_index % h) + h) % h;
    const std::int64_t sec = ((c.builder_secondary_kit_index % h) + h) % h;
    s.secondary_kit_auto_shifted = p == sec;
    // On a collision the secondary moves to the next kit, wrapping at the end: 7 and 7 of 8 kits
    // give 0. Since h is at least 2, the next kit always differs from the primary.
    s.resolved_secondary_kit_index = static_cast<std::int32_t>(p == sec ? (p + 1) % h : sec);
    s.name_error_kind = c.builder_name_error_kind;
    return s;
}

FhbfFacilitiesSummary FigureHubBuilderFacilitiesDirector::active_facilities_summary() const {
    const FigureHubBuilderFacilitiesConfig& c = config;
    FhbfFacilitiesSummary s;
    s.target_facility_price = facility_catalog_price(c.facilities_target_id);
    // The same three tests as purchase_target_facility; a change to one must be made in the other,
    // or the preview will disagree with the action.
    s.can_purchase_facility =
        s.target_facility_price != 0 && !c.facilities_target_owned && c.facilities_club_budget >= s.target_facility_price;
    s.termination_shortfall = compute_termination_shortfall(c.facilities_club_budget, c.facilities_termination_due);
    s.can_afford_termination = s.termination_shortfall == 0;
    // Needs both a dependent and more than 14 vacant days. The second preset, with 3 dependents
    // and 16 days, is active; the third, with 20 days but no dependents, is not.
    s.dependent_regression_active = c.facilities_dependent_count >= 1 && c.facilities_vacancy_days > 14;
    return s;
}

FigureHubBuilderFacilitiesAuditReport FigureHubBuilderFacilitiesDirector::run_audit() const {
    FigureHubBuilderFacilitiesAuditReport r;
    r.preset_id = config.preset_id;
    r.figure = active_figure_summary();
    r.hub = active_hub_summary();
    r.builder = active_builder_summary();
    r.facilities = active_facilities_summary();
    // Checks the rules' own bounds, not whether the settings are favourable: a kit clash, a
    // blocked purchase or an unaffordable termination does not fail the audit. The bone count and
    // squad size are not set in this method or the summary methods, so they are compared as the
    // records' defaults give them.
    r.all_checks_passed = (r.builder.home_text_hex == "#111827" || r.builder.home_text_hex == "#ffffff") &&
                          r.figure.pose_bone_count == 22 && r.figure.pass_leg_foot_retention >= 0.72 &&
                          r.figure.pass_leg_foot_retention <= 1.0 && r.hub.kit_contrast_score >= 0.0 &&
                          r.hub.clamped_receipt_count <= kFhbfFinancialReceiptsLimit && !r.hub.sim_request_key.empty() &&
                          r.builder.max_squad_size == 32;
    r.notes.push_back("Figure: part=" + r.figure.mesh_part + " gk=" + r.figure.gk_clip_name);
    // Rounded for reading only. A score of 119.6 is printed as 120, although the clash warning
    // still uses the unrounded value.
    r.notes.push_back("Hub: contrast=" + std::to_string(std::llround(r.hub.kit_contrast_score)) +
                      " key=" + r.hub.sim_request_key);
    r.notes.push_back("Builder: avail=" + std::to_string(r.builder.available_budget) + " ink=" +
                      r.builder.home_text_hex + " err=" + r.builder.name_error_kind);
    r.notes.push_back(std::string("Facilities: buy=") + (r.facilities.can_purchase_facility ? "OK" : "BLOCKED") +
                      " termShortfall=" + std::to_string(r.facilities.termination_shortfall));
    return r;
}

std::string FigureHubBuilderFacilitiesDirector::run_audit_json() const {
    // One report supplies the summaries, the notes and the verdict, so the parts of the document
    // describe the same state.
    const FigureHubBuilderFacilitiesAuditReport r = run_audit();
    nlohmann::json figure = nlohmann::json::object(), hub = nlohmann::json::object(),
                   builder = nlohmann::json::object(), facilities = nlohmann::json::object();
    // The sections are filled before the document is built because they are moved into it there.
    put_fields(kFigureHubBuilderFacilitiesFigureFields, r.figure, figure);
    put_fields(kFigureHubBuilderFacilitiesHubFields, r.hub, hub);
    put_fields(kFigureHubBuilderFacilitiesBuilderFields, r.builder, builder);
    put_fields(kFigureHubBuilderFacilitiesFacilitiesFields, r.facilities, facilities);
    // A non-finite stepped time (from an edited clip time) is written as 0.0.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"builder", std::move(builder)},
        {"facilities", std::move(facilities)},
        {"figure", std::move(figure)},
        {"format", kFhbfMagic},
        {"hub", std::move(hub)},
        {"notes", r.notes},
        {"presetId", r.preset_id},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan FigureHubBuilderFacilitiesDirector::staging_plan() const {
    StagingPlan plan;
    // Comes before the boxes are added, so applying the plan again replaces the old preview
    // instead of piling a second one on top.
    plan.clear_tag(kSceneTag);
    const FigureHubBuilderFacilitiesConfig& c = config;
    const FigureSummary f = active_figure_summary();
    const HubSummary h = active_hub_summary();
    const BuilderSummary b = active_builder_summary();
    const FhbfFacilitiesSummary fac = active_facilities_summary();
    const bool mirrored = f.gk_clip_name.size() >= 3 && f.gk_clip_name.ends_with("__M");
    const bool termination_ok = c.facilities_termination_due <= c.facilities_club_budget;
    const double n = static_cast<double>(c.builder_owned_count);
    // Grows with the number of owned players: 18 give a height of 0.6 + 1.44 = 2.04 and, further
    // down, a centre at 0.5 + 0.9 = 1.4.
    const float tower_h = static_cast<float>(0.6 + 0.08 * n);
    const bool named_ok = b.name_error_kind == "none";
    // Pairs a box with the factor passed to add_lab_preview_box; the plinth and the two kit
    // swatches carry 0.
    struct Box {
        LabPreviewBox box;
        float factor;
    };
    // Laid out from left to right by subject: figure, hub, builder, facilities. Most colours
    // follow a summary, so a rule change shows here without edits, while the hub swatches take
    // their colours directly from the settings.
    const Box boxes[] = {
        {{"FhbfShowcasePlinth", {0.0, 0.05, 0.0}, {16.5f, 0.1f, 9.5f}, {0.08f, 0.13f, 0.2f}, false}, 0.0f},
        {{"FhbfAnimatedFigureMannequin", {-5.6, 1.25, -2.0}, {1.0f, 2.2f, 0.8f},
          mirrored ? Rgb{0.96f, 0.56f, 0.18f} : Rgb{0.2f, 0.9f, 0.68f}, true},
         1.5f},
        {{"FhbfClipRangeIndicator", {-5.6, 0.95, 1.8}, {1.4f, 1.2f, 0.6f},
          f.clip_should_pause ? Rgb{0.96f, 0.26f, 0.24f} : Rgb{0.22f, 0.44f, 0.58f}, f.clip_should_pause},
         1.5f},
        {{"FhbfHubHomeSwatch", {-2.3, 1.15, -2.0}, {0.9f, 1.7f, 0.9f}, rgb_from_packed(c.hub_home_kit_rgb), false},
         0.0f},
        {{"FhbfHubAwaySwatch", {-1.1, 1.15, -2.0}, {0.9f, 1.7f, 0.9f}, rgb_from_packed(c.hub_away_kit_rgb), false},
         0.0f},
        {{"FhbfHubContrastReceiptGate", {-1.7, 1.05, 1.9}, {2.0f, 1.5f, 0.45f},
          h.kit_clash_warning ? Rgb{0.98f, 0.22f, 0.22f} : Rgb{0.18f, 0.94f, 0.56f}, true},
         h.kit_clash_warning ? 1.6f : 1.5f},
        {{"FhbfBuilderSquadTower", {1.9, 0.5 + 0.05 * n, -2.0}, {1.2f, tower_h, 1.2f},
          b.can_add_candidate ? Rgb{0.24f, 0.84f, 0.98f} : Rgb{0.96f, 0.62f, 0.18f}, true},
         b.can_add_candidate ? 1.5f : 1.4f},
        {{"FhbfBuilderKitGuard", {1.9, 1.05, 1.6}, {1.1f, 1.4f, 0.6f},
          b.secondary_kit_auto_shifted ? Rgb{0.96f, 0.78f, 0.2f} : Rgb{0.22f, 0.42f, 0.36f},
          b.secondary_kit_auto_shifted},
         1.5f},
        {{"FhbfBuilderIdentityShield", {1.9, 1.0, 3.5}, {0.9f, 1.2f, 0.5f},
          named_ok ? Rgb{0.18f, 0.94f, 0.58f} : Rgb{0.96f, 0.24f, 0.24f}, true},
         named_ok ? 1.5f : 1.6f},
        {{"FhbfFacilityPavilion", {5.6, 1.15, -2.0}, {2.2f, 1.8f, 1.6f},
          fac.can_purchase_facility ? Rgb{0.2f, 0.92f, 0.6f} : Rgb{0.38f, 0.42f, 0.48f}, fac.can_purchase_facility},
         1.5f},
        {{"FhbfTerminationBudgetGate", {5.6, 1.1, 1.6}, {1.6f, 1.6f, 0.45f},
          termination_ok ? Rgb{0.24f, 0.86f, 0.98f} : Rgb{0.96f, 0.24f, 0.24f}, true},
         termination_ok ? 1.4f : 1.6f},
        {{"FhbfVacancyRegressionBeacon", {5.6, 1.0, 3.5}, {0.75f, 1.3f, 0.75f},
          fac.dependent_regression_active ? Rgb{0.98f, 0.46f, 0.18f} : Rgb{0.24f, 0.34f, 0.42f},
          fac.dependent_regression_active},
         1.6f},
    };
    for (const Box& box : boxes) {
        add_lab_preview_box(plan, kSceneTag, box.box, box.factor);
    }
    return plan;
}

}  // namespace quor::jov
