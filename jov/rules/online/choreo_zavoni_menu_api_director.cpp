/*
 * Derives timeline, rig, menu and paging values from the lab's config record. The static helpers
 * work on their arguments alone, the two actions rewrite config, and the four summaries compute
 * their results from it on each call, so no derived value has to be kept in step. Presets may hold
 * out-of-range values; these are bounded when a summary is built. Seek, scrub and phase lookup all
 * measure the timeline with positive_total, so they agree on its length.
 */
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/sample_names.h"

namespace quor::jov {
namespace {


constexpr const auto& kCzmaPresetIds = ChoreoZavoniMenuApiDirector::kPresetIds;

ChoreoZavoniMenuApiConfig bone_edit_preset() {
    ChoreoZavoniMenuApiConfig c;
    c.preset_id = std::string(kCzmaPresetIds[1]);
    c.choreo_key = "penalty_runup";
    c.choreo_variant_index = 0;
    c.choreo_phase_durations = {1.0, 1.5, 0.5};
    // Beyond the 3.0 s the phases add up to, so the summary reports 2.99.
    c.choreo_seek_sec = 9.0;
    c.choreo_scrub_normalized = 0.75;
    c.choreo_aux_rate = 0.5;
    c.choreo_bone_mode = true;
    c.choreo_subject = "ball";
    c.zavoni_library_mode = "running";
    c.zavoni_packed_point_values = 66;
    c.zavoni_mirror = true;
    c.zavoni_aux_value_1 = 1.5;
    c.zavoni_aux_value_2 = 4.2;
    c.zavoni_aux_count = 4;
    // Filled by position in the member order of MenuOrchestratorConfig. Swapping two neighbouring
    // members of the same type there would still compile but exchange their values here.
    c.menu = {"league", "tactics", "7", std::string(kSampleClubName), "league-w12", true, true, 92, 87, 1};
    c.career_api_page = 2;
    // The summary caps this at 100, which makes 180 notifications two pages.
    c.career_api_per_page = 500;
    c.career_api_aux_flag = true;
    c.career_api_latency_ms = 650;
    c.career_api_severity = "error";
    c.career_notif_total = 180;
    c.career_notif_loaded = 80;
    c.career_notif_aux_count = 5;
    return c;
}

ChoreoZavoniMenuApiConfig sliding_preset() {
    ChoreoZavoniMenuApiConfig c;
    c.preset_id = std::string(kCzmaPresetIds[2]);
    c.choreo_key = "goal_celebration";
    c.choreo_variant_index = 1;
    c.choreo_phase_durations = {1.2, 0.8};
    c.choreo_seek_sec = 0.6;
    c.choreo_scrub_normalized = 0.25;
    c.choreo_auto_loop = false;
    c.zavoni_library_mode = "sliding";
    c.zavoni_category = "sliding";
    c.zavoni_running_variant = "other";
    c.zavoni_packed_point_values = 45;
    c.zavoni_aux_flag_1 = false;
    c.zavoni_aux_flag_2 = false;
    c.zavoni_aux_value_1 = 0.5;
    c.zavoni_aux_value_2 = 5.4;
    c.zavoni_celebration_pending = true;
    c.zavoni_aux_count = 2;
    // With an empty club id the route key falls back to the name, giving "name:Anadolu FC".
    c.menu = {"street", "match", "", "Anadolu FC", "street-5v5", false, false, 75, 81, 0};
    // Reported as page 1 by the summary.
    c.career_api_page = 0;
    c.career_api_per_page = 20;
    c.career_api_http_status = 408;
    c.career_api_latency_ms = 30050;
    c.career_api_severity = "warning";
    c.career_notif_total = 0;
    c.career_notif_loaded = 0;
    c.career_notif_aux_count = 0;
    return c;
}

ChoreoZavoniMenuApiConfig setpieces_preset() {
    ChoreoZavoniMenuApiConfig c;
    c.preset_id = std::string(kCzmaPresetIds[3]);
    c.choreo_key = "corner_routine";
    c.choreo_phase_durations = {0.6, 0.9, 1.5};
    c.choreo_seek_sec = -0.5;
    c.choreo_scrub_normalized = 0.9;
    c.choreo_aux_rate = 1.25;
    c.choreo_subject = "ball";
    c.zavoni_library_mode = "setpieces";
    c.zavoni_category = "ball";
    c.zavoni_running_variant = "other";
    c.zavoni_packed_point_values = 39;
    c.zavoni_mirror = true;
    c.zavoni_aux_count = 6;
    c.menu = {"online-friendly", "environment", "99", "Bosphorus United", "online-77", false, true, 84, 86, 2};
    c.career_api_authenticated = false;
    c.career_api_per_page = 50;
    c.career_api_http_status = 422;
    c.career_api_latency_ms = 210;
    // Read before the status is classed, so this 422 gives "offer-rejected" and not "http-error".
    c.career_api_error_reason = "rejected";
    c.career_api_severity = "unknown";
    c.career_notif_total = 0;
    c.career_notif_loaded = 0;
    c.career_notif_aux_count = 0;
    return c;
}

// The row order must match kPresetIds, because each builder takes its id from there by index. The
// array is built on first use and lives until the program ends, so the span from preset_rows()
// stays valid.
const std::array<ChoreoZavoniMenuApiConfig, 4>& czma_presets() {
    static const std::array<ChoreoZavoniMenuApiConfig, 4> rows{ChoreoZavoniMenuApiConfig{}, bone_edit_preset(), sliding_preset(),
                                                setpieces_preset()};
    return rows;
}

// Compares plain characters, so bytes of non-ASCII text, which may be negative as char, need no
// cast and no locale is involved.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// Sum of the non-negative durations (NaN counts 0).
double positive_total(const std::vector<double>& durations) {
    double total = 0.0;
    // NaN needs its own test: std::max(NaN, 0.0) returns NaN, and one such phase would spoil the
    // whole total.
    for (const double d : durations) total += std::isnan(d) ? 0.0 : std::max(d, 0.0);
    return total;
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a whole valid sequence.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
    // continuation byte matches no pattern and gives 0.
    const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Must come before the loop, which would otherwise read past the end of a cut-off sequence.
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

void ChoreoZavoniMenuApiDirector::reset() { apply_preset(kCzmaPresetIds[0]); }

std::span<const ChoreoZavoniMenuApiConfig> ChoreoZavoniMenuApiDirector::preset_rows() { return czma_presets(); }

double ChoreoZavoniMenuApiDirector::clamp_choreo_seek_time(double seek_sec, double total_sec) {
    // A 3.0 s timeline allows seeks up to 2.99. Totals under 0.01, such as that of an empty list,
    // leave 0 as the only position.
    double limit = total_sec - 0.01;
    if (limit < 0.0) limit = 0.0;
    const double s = std::isnan(seek_sec) ? 0.0 : std::max(seek_sec, 0.0);
    return limit < s ? limit : s;
}

// Walks the phases until the target time falls inside one. With {1.0, 1.5, 0.5} and x = 0.75 the
// target is 2.25 s; phase 1 ends at 2.5, so index is 1 and local_t is 1.25 / 1.5, rounded to 0.83.
void ChoreoZavoniMenuApiDirector::resolve_phase_at_normalized_x(double x, const std::vector<double>& durations,
                                                                std::int32_t& index, double& local_t) {
    index = 0;
    local_t = 0.0;
    if (durations.empty()) return;
    double total = positive_total(durations);
    if (total < 0.001) total = 0.001;
    if (x > 1.0)
        x = 1.0;
    else if (x < 0.0)
        x = 0.0;
    const double target = x * total;
    double start = 0.0;
    std::size_t i = 0;
    for (; i < durations.size(); ++i) {
        const double d = durations[i];
        const double end = start + (std::isnan(d) ? 0.0 : std::max(d, 0.0));
        // A target exactly on a boundary stays in the earlier phase, at local_t 1. Stopping at the
        // last phase keeps i a valid index even if rounding puts the target past the summed end.
        if (!(target > end) || i + 1 == durations.size()) break;  // a NaN target stops at phase 0
        start = end;
    }
    index = static_cast<std::int32_t>(i);
    double own = durations[i];
    // The negated test also catches NaN, so the division below never gets a zero, negative or NaN
    // length.
    if (!(own >= 0.001)) own = 0.001;
    const double raw = (target - start) / own;
    local_t = raw < 0.0 ? 0.0 : std::round((raw > 1.0 ? 1.0 : raw) * 100.0) / 100.0;
}

std::int32_t ChoreoZavoniMenuApiDirector::unpack_rig_point_count(std::int32_t packed_values) {
    // Three packed values make one point and a remainder is dropped: 66 gives 22 points, 44 gives
    // 14.
    return std::max(packed_values, 0) / 3;
}

std::int32_t ChoreoZavoniMenuApiDirector::build_rig_edge_count(std::int32_t points, std::int32_t roots) {
    // Each point except a root has one edge to its parent, so 22 points with 1 root give 21.
    // Raising both inputs to 0 first also keeps the subtraction from overflowing.
    return std::max(std::max(points, 0) - std::max(roots, 0), 0);
}

std::string ChoreoZavoniMenuApiDirector::build_club_route_key(std::string_view club_id, std::string_view club_name) {
    // The prefix keeps an id and a club name with the same text from sharing a key.
    return club_id.empty() ? "name:" + std::string(club_name) : "id:" + std::string(club_id);
}

std::string ChoreoZavoniMenuApiDirector::build_club_initials(std::string_view name) {
    std::string initials;
    // Counts characters, not bytes, since one non-ASCII initial takes several bytes in the result.
    int collected = 0;
    for (std::size_t i = 0; i < name.size() && collected < 2; ++i) {
        // Only a character at the start or after a blank begins a word. This also skips the later
        // bytes of a multi-byte character.
        if (is_blank(name[i]) || (i > 0 && !is_blank(name[i - 1]))) continue;
        const char c = name[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            initials.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
            ++collected;
            continue;
        }
        // A word that begins with a non-ASCII character gives that whole character, or nothing when the
        // bytes are not valid UTF-8.
        if (const std::size_t n = utf8_sequence_length(name, i); n > 0) {
            initials.append(name.substr(i, n));
            ++collected;
        }
    }
    return initials;
}

std::string ChoreoZavoniMenuApiDirector::build_tactics_draft_storage_key(std::string_view draft_id) {
    return "jov.menu.tactics." + std::string(draft_id);
}

std::string ChoreoZavoniMenuApiDirector::classify_career_api_error(std::int32_t http_status, std::int32_t latency_ms,
                                                                   std::string_view reason) {
    // The order of the tests decides the class. A slow reply is a timeout even with status 200,
    // and a rejected offer wins over 401 and the general status ranges.
    if (http_status == 408 || latency_ms >= 30000) return "timeout-408";
    if (ascii_lower(reason) == "rejected") return "offer-rejected";
    if (http_status == 401) return "auth-401";
    if (http_status >= 500) return "server-error";
    if (http_status >= 400) return "http-error";
    return "none";
}

void ChoreoZavoniMenuApiDirector::scrub_choreo_normalized(double delta) {
    double x = config.choreo_scrub_normalized + delta;
    if (x > 1.0)
        x = 1.0;
    else if (x < 0.0)
        x = 0.0;
    config.choreo_scrub_normalized = x;
    const double total = positive_total(config.choreo_phase_durations);
    // The seek stops 0.01 s short of the end while the scrub position may reach 1.0: a 2.5 s
    // timeline scrubbed to the end seeks to 2.49.
    config.choreo_seek_sec = clamp_choreo_seek_time(x * total, total);
}

void ChoreoZavoniMenuApiDirector::cycle_zavoni_library_mode() {
    std::size_t next = 1;  // an unknown mode counts as "zavoni"
    for (std::size_t i = 0; i < kModes.size(); ++i)
        if (kModes[i] == config.zavoni_library_mode) {
            // Wraps from the last mode, "setpieces", back to "zavoni".
            next = (i + 1) % kModes.size();
            break;
        }
    config.zavoni_library_mode = std::string(kModes[next]);
}

ChoreoSummary ChoreoZavoniMenuApiDirector::active_choreo_summary() const {
    const ChoreoZavoniMenuApiConfig& c = config;
    ChoreoSummary s;
    s.choreo_key = c.choreo_key;
    s.using_variant = c.choreo_variant_index >= 0;
    s.total_duration_sec = positive_total(c.choreo_phase_durations);
    s.clamped_seek_sec = clamp_choreo_seek_time(c.choreo_seek_sec, s.total_duration_sec);
    // The hit phase follows the scrub position, not the seek time. The two are separate settings
    // that scrub_choreo_normalized brings into line, so a preset can show a seek in one phase and
    // a hit in another.
    resolve_phase_at_normalized_x(c.choreo_scrub_normalized, c.choreo_phase_durations, s.hit_phase_index,
                                  s.hit_local_t);
    s.raw_fbx_mode = c.choreo_raw_fbx_mode;
    s.bone_mode = c.choreo_bone_mode;
    return s;
}

ZavoniLabSummary ChoreoZavoniMenuApiDirector::active_zavoni_summary() const {
    const ChoreoZavoniMenuApiConfig& c = config;
    ZavoniLabSummary s;
    s.library_mode = c.zavoni_library_mode;
    s.category = c.zavoni_category;
    s.unpacked_point_count = unpack_rig_point_count(c.zavoni_packed_point_values);
    // Needs the point count from the line above: the default 42 values give 14 points and 13
    // edges.
    s.rig_edge_count = build_rig_edge_count(s.unpacked_point_count, c.zavoni_rig_root_count);
    s.running_v2_or_v3 = c.zavoni_running_variant == "running-v2" || c.zavoni_running_variant == "running-v3";
    s.mirrored = c.zavoni_mirror;
    s.celebration_job_pending = c.zavoni_celebration_pending;
    s.library_mode_count = static_cast<std::int32_t>(kModes.size());
    return s;
}

MenuOrchestratorSummary ChoreoZavoniMenuApiDirector::active_menu_summary() const {
    const MenuOrchestratorConfig& m = config.menu;
    MenuOrchestratorSummary s;
    s.scene = m.scene;
    s.tactics_tab = m.tactics_tab;
    s.club_route_key = build_club_route_key(m.club_id, m.club_name);
    s.club_initials = build_club_initials(m.club_name);
    s.draft_storage_key = build_tactics_draft_storage_key(m.draft_id);
    // An SVG badge wins when both flags are set; initials are used when neither is.
    s.badge_mode = m.badge_svg ? "svg" : (m.badge_url ? "url" : "initials");
    // An outfield rating of 0 or less counts as absent and falls back to the overall best.
    s.strongest_outfield_ovr = m.best_outfield_overall > 0 ? m.best_outfield_overall : m.best_overall;
    return s;
}

CareerApiSummary ChoreoZavoniMenuApiDirector::active_career_api_summary() const {
    const ChoreoZavoniMenuApiConfig& c = config;
    CareerApiSummary s;
    s.session_authenticated = c.career_api_authenticated;
    s.clamped_page = c.career_api_page > 1 ? c.career_api_page : 1;
    // The lower bound of 1 also protects the page count below from dividing by zero.
    s.clamped_per_page = std::clamp(c.career_api_per_page, 1, kCzmaCareerNotifMaxPerPage);
    s.http_status = c.career_api_http_status;
    // For whole milliseconds this is the same limit as in classify_career_api_error; change both
    // together or the flag and the class will disagree.
    s.timed_out = c.career_api_http_status == 408 || c.career_api_latency_ms > 29999;
    s.normalized_severity = normalize_notification_severity(c.career_api_severity);
    s.error_classification =
        classify_career_api_error(c.career_api_http_status, c.career_api_latency_ms, c.career_api_error_reason);
    if (c.career_api_authenticated) {
        // Summed in 64 bits: a total near the 32-bit limit gives its true page count.
        const std::int64_t total = std::max(c.career_notif_total, 0);
        // Division rounded up: 40 notifications at 25 per page give 64 / 25 = 2 pages, and none
        // give 0.
        const std::int64_t pages = (s.clamped_per_page + total - 1) / s.clamped_per_page;
        // Never below the current page, so an empty list still reports page 1 and a request for
        // page 5 of 2 reports 5.
        s.last_page = static_cast<std::int32_t>(std::max<std::int64_t>(pages, s.clamped_page));
        // Also true on the last page while fewer notifications are loaded than exist.
        s.has_more = pages > s.clamped_page || c.career_notif_loaded < total;
    } else {
        // Without a session the stored totals are ignored and a single page is reported.
        s.last_page = 1;
        s.has_more = false;
    }
    return s;
}

}  // namespace quor::jov
