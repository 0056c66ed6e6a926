// The choreography, Zavoni, menu and career API lab's audit report, its "QUORCZMA1" document and snapshot,
// and its scene preview.
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/common/snapshot_words.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/common/text_cut.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"

namespace quor::jov {
namespace {

// Used by both put_text and Reader::text. The two sides have to agree on it, so that a text the
// writer accepts is also within the reader's limit.
constexpr std::uint32_t kCzmaTextCap = 256;
// The writer cuts a longer list down to this many durations, while the reader refuses a larger
// count. A config with 20 phases is therefore saved with its first 16.
constexpr std::uint32_t kCzmaMaxPhases = 16;

// Texts longer than the cap are cut back to a UTF-8 character boundary, so the snapshot reads back as text.
void put_text(std::vector<std::uint8_t>& out, const std::string& text) { write_str(out, utf8_cut(text, kCzmaTextCap)); }

// One byte per flag. Reader::flag takes any nonzero byte as true, so a stored 2 loads as true and
// is written back as 1.
void put_flag(std::vector<std::uint8_t>& out, bool flag) { out.push_back(flag ? 1 : 0); }

// Cursor over a borrowed buffer, which must outlive it. Each read continues where the previous one
// stopped and reports failure through its result, so calls must follow the order of the writes in
// serialize_binary.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;

    bool text(std::string& out) { return read_str_capped(data, size, pos, kCzmaTextCap, out); }
    bool flag(bool& out) {
        // The check comes before the access, so a buffer that ends early gives false and leaves
        // both out and pos unchanged.
        if (pos >= size) return false;
        out = data[pos++] != 0;
        return true;
    }
    bool i32(std::int32_t& out) { return read_i32(data, size, pos, out); }
    bool f64(double& out) { return read_f64(data, size, pos, out); }
};

}  // namespace

// Builds the four summaries from the current config, then judges and describes those same copies,
// so the verdict, the notes and the reported fields cannot disagree. The config itself is not
// changed.
ChoreoZavoniMenuApiAuditReport ChoreoZavoniMenuApiDirector::run_audit() const {
    ChoreoZavoniMenuApiAuditReport r;
    r.preset_id = config.preset_id;
    r.choreo = active_choreo_summary();
    r.zavoni = active_zavoni_summary();
    r.menu = active_menu_summary();
    r.career_api = active_career_api_summary();
    // A fixed figure that does not depend on the config.
    r.total_source_lines_ported = 4494;
    // The conditions are phrased as what must hold, so a NaN seek or hit time compares false and
    // fails the check.
    const bool choreo_ok = r.choreo.clamped_seek_sec >= 0.0 && r.choreo.hit_local_t >= 0.0 && r.choreo.hit_local_t <= 1.0;
    // Beyond the point and edge counts, this ties the audit to exactly seven library modes; adding
    // a mode to the library means updating the number here.
    const bool zavoni_ok = r.zavoni.unpacked_point_count >= 0 &&
                           r.zavoni.rig_edge_count <= r.zavoni.unpacked_point_count && r.zavoni.library_mode_count == 7;
    const bool menu_ok = !r.menu.club_route_key.empty() && r.menu.draft_storage_key.starts_with("jov.menu.tactics.");
    // Pages count from 1, so a clamped page of 0 fails, and the page size has to lie between 1 and
    // kCzmaCareerNotifMaxPerPage inclusive.
    const bool career_ok = r.career_api.clamped_page > 0 && r.career_api.clamped_per_page >= 1 &&
                           r.career_api.clamped_per_page <= kCzmaCareerNotifMaxPerPage;
    // The four results are merged into one flag, and the report does not say which group failed.
    // The notes below are written either way, so they are the place to look for the values.
    r.all_checks_passed = choreo_ok && zavoni_ok && menu_ok && career_ok;
    r.notes = {
        "Choreo: " + r.choreo.choreo_key + " phase=" + std::to_string(r.choreo.hit_phase_index),
        "Zavoni: mode=" + r.zavoni.library_mode + " pts=" + std::to_string(r.zavoni.unpacked_point_count) +
            " edges=" + std::to_string(r.zavoni.rig_edge_count),
        "Menu: scene=" + r.menu.scene + " club=" + r.menu.club_route_key + " badge=" + r.menu.badge_mode,
        "CareerApi: HTTP=" + std::to_string(r.career_api.http_status) + " err=" + r.career_api.error_classification +
            " sev=" + r.career_api.normalized_severity,
    };
    return r;
}

// Runs a fresh audit on each call. The field tables decide which summary members appear in each
// section and under which key, so a new summary member shows up here only once its table lists it.
std::string ChoreoZavoniMenuApiDirector::run_audit_json() const {
    const ChoreoZavoniMenuApiAuditReport r = run_audit();
    nlohmann::json choreo = nlohmann::json::object(), zavoni = nlohmann::json::object(),
                   menu = nlohmann::json::object(), career = nlohmann::json::object();
    put_fields(kCzmaChoreoFields, r.choreo, choreo);
    put_fields(kCzmaZavoniFields, r.zavoni, zavoni);
    put_fields(kCzmaMenuFields, r.menu, menu);
    put_fields(kCzmaCareerApiFields, r.career_api, career);
    // Every entry is a pair that starts with a string, which is what makes nlohmann::json read
    // this list as an object and not an array. Its default object type sorts by key, so the order
    // written here does not affect the output.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"careerApi", career},
        {"choreo", choreo},
        {"format", kCzmaMagic},
        {"menu", menu},
        {"notes", r.notes},
        {"presetId", r.preset_id},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"zavoni", zavoni},
    };
    // A non-finite choreography value is written as 0.0 (the check above already failed for it).
    return detail::json_dump_pretty(doc, 0.0);
}

// Writes the magic followed by the fields with no names or tags, so position alone identifies a
// value. Any field added, removed or moved here needs the same change at the same place in
// deserialize_binary, or every later field is misread.
std::vector<std::uint8_t> ChoreoZavoniMenuApiDirector::serialize_binary() const {
    const ChoreoZavoniMenuApiConfig& c = config;
    const MenuOrchestratorConfig& m = c.menu;
    std::vector<std::uint8_t> out;
    out.reserve(512);
    write_raw(out, kCzmaMagic);
    put_text(out, c.preset_id);
    put_text(out, c.choreo_key);
    write_i32(out, c.choreo_variant_index);
    // The capped count is what gets stored, and the loop writes exactly that many doubles. Storing
    // the full size instead would make the reader take later fields for durations or reject the
    // snapshot.
    const std::size_t phases = std::min<std::size_t>(c.choreo_phase_durations.size(), kCzmaMaxPhases);
    write_u32(out, static_cast<std::uint32_t>(phases));
    for (std::size_t i = 0; i < phases; ++i) write_f64(out, c.choreo_phase_durations[i]);
    write_f64(out, c.choreo_seek_sec);
    write_f64(out, c.choreo_scrub_normalized);
    write_f64(out, c.choreo_aux_rate);
    put_flag(out, c.choreo_auto_loop);
    put_flag(out, c.choreo_bone_mode);
    put_text(out, c.choreo_subject);
    put_flag(out, c.choreo_raw_fbx_mode);
    put_text(out, c.zavoni_library_mode);
    put_text(out, c.zavoni_category);
    put_text(out, c.zavoni_running_variant);
    write_i32(out, c.zavoni_packed_point_values);
    write_i32(out, c.zavoni_rig_root_count);
    put_flag(out, c.zavoni_aux_flag_1);
    put_flag(out, c.zavoni_aux_flag_2);
    put_flag(out, c.zavoni_mirror);
    write_f64(out, c.zavoni_aux_value_1);
    write_f64(out, c.zavoni_aux_value_2);
    put_flag(out, c.zavoni_celebration_pending);
    write_i32(out, c.zavoni_aux_count);
    // The order of this list is part of the format: the reader expects scene, tactics tab, club
    // id, club name and draft id in turn.
    for (const std::string* t : {&m.scene, &m.tactics_tab, &m.club_id, &m.club_name, &m.draft_id}) put_text(out, *t);
    put_flag(out, m.badge_svg);
    put_flag(out, m.badge_url);
    write_i32(out, m.best_overall);
    write_i32(out, m.best_outfield_overall);
    write_i32(out, m.aux_count);
    put_flag(out, c.career_api_authenticated);
    write_i32(out, c.career_api_page);
    write_i32(out, c.career_api_per_page);
    put_flag(out, c.career_api_aux_flag);
    write_i32(out, c.career_api_http_status);
    write_i32(out, c.career_api_latency_ms);
    put_text(out, c.career_api_error_reason);
    put_text(out, c.career_api_severity);
    write_i32(out, c.career_notif_total);
    write_i32(out, c.career_notif_loaded);
    write_i32(out, c.career_notif_aux_count);
    return out;
}

// Loads all or nothing. Everything is parsed into a local config that replaces the member only
// after the last field has been read, so a false result leaves the director as it was.
bool ChoreoZavoniMenuApiDirector::deserialize_binary(const std::uint8_t* data, std::size_t size) {
    // The null and size tests must come first, as memcmp would otherwise read past a short buffer.
    if (data == nullptr || size < 13 || std::memcmp(data, kCzmaMagic.data(), kCzmaMagic.size()) != 0) return false;
    Reader in{data, size, kCzmaMagic.size()};
    ChoreoZavoniMenuApiConfig c;  // the default preset
    MenuOrchestratorConfig& m = c.menu;
    std::uint32_t phases = 0;
    // The count is checked before it sizes the vector. Without the limit, a damaged count of
    // 4294967295 would ask for about 34 GB of doubles.
    if (!in.text(c.preset_id) || !in.text(c.choreo_key) || !in.i32(c.choreo_variant_index) ||
        !read_u32(data, size, in.pos, phases) || phases > kCzmaMaxPhases)
        return false;
    c.choreo_phase_durations.assign(phases, 0.0);
    for (double& d : c.choreo_phase_durations)
        if (!in.f64(d)) return false;
    // The && chain runs left to right and stops at the first failed read, so the order of the
    // terms is the byte order of the snapshot. Regrouping them for neatness would break loading.
    const bool ok =
        in.f64(c.choreo_seek_sec) && in.f64(c.choreo_scrub_normalized) && in.f64(c.choreo_aux_rate) &&
        in.flag(c.choreo_auto_loop) && in.flag(c.choreo_bone_mode) && in.text(c.choreo_subject) &&
        in.flag(c.choreo_raw_fbx_mode) && in.text(c.zavoni_library_mode) && in.text(c.zavoni_category) &&
        in.text(c.zavoni_running_variant) && in.i32(c.zavoni_packed_point_values) && in.i32(c.zavoni_rig_root_count) &&
        in.flag(c.zavoni_aux_flag_1) && in.flag(c.zavoni_aux_flag_2) && in.flag(c.zavoni_mirror) &&
        in.f64(c.zavoni_aux_value_1) && in.f64(c.zavoni_aux_value_2) && in.flag(c.zavoni_celebration_pending) &&
        in.i32(c.zavoni_aux_count) && in.text(m.scene) && in.text(m.tactics_tab) && in.text(m.club_id) &&
        in.text(m.club_name) && in.text(m.draft_id) && in.flag(m.badge_svg) && in.flag(m.badge_url) &&
        in.i32(m.best_overall) && in.i32(m.best_outfield_overall) && in.i32(m.aux_count) &&
        in.flag(c.career_api_authenticated) && in.i32(c.career_api_page) && in.i32(c.career_api_per_page) &&
        in.flag(c.career_api_aux_flag) && in.i32(c.career_api_http_status) && in.i32(c.career_api_latency_ms) &&
        in.text(c.career_api_error_reason) && in.text(c.career_api_severity) && in.i32(c.career_notif_total) &&
        in.i32(c.career_notif_loaded) && in.i32(c.career_notif_aux_count);
    if (!ok) return false;
    config = std::move(c);
    return true;
}

// Describes the preview as a plan and returns it. The tag is cleared before the cubes are added,
// and every cube carries that same tag. Colours and some sizes come from the same summaries that
// the audit uses, so the scene reflects the config at the time of the call.
StagingPlan ChoreoZavoniMenuApiDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const ChoreoSummary ch = active_choreo_summary();
    const ZavoniLabSummary z = active_zavoni_summary();
    const MenuOrchestratorSummary m = active_menu_summary();
    const CareerApiSummary api = active_career_api_summary();

    const auto lit = lit_look;
    const auto plain = matte_look;
    // Takes sizes as double so that computed heights can be passed directly. The casts are needed
    // because brace initialisation rejects an implicit narrowing from double to float.
    const auto spawn = [&](const char* name, const DVec3& position, double sx, double sy, double sz, const StagedLook& look) {
        add_staged_cube(plan, name, position,
                          Vec3{static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz)}, look, kSceneTag);
    };

    // The x position groups the cubes on the plinth: -5.6 for choreography, -1.8 for Zavoni, 1.9
    // for the menu and 5.6 for the career API.
    spawn("CzmaStudioStagePlinth", {0.0, 0.05, 0.0}, 16.5, 0.1, 9.5, plain({0.08f, 0.13f, 0.21f}));
    spawn("CzmaChoreoTimelineRail", {-5.6, 0.65, -2.0}, 2.8, 0.4, 0.6,
          ch.using_variant ? lit({0.76f, 0.36f, 0.98f}, {1.14f, 0.54f, 1.47f})
                           : lit({0.2f, 0.86f, 0.98f}, {0.3f, 1.29f, 1.47f}));
    spawn("CzmaChoreoBoneBeacon", {-5.6, 1.15, 1.8}, 0.9, 1.6, 0.9,
          ch.bone_mode ? lit({0.98f, 0.78f, 0.2f}, {1.47f, 1.17f, 0.3f}) : plain({0.24f, 0.38f, 0.5f}));
    spawn("CzmaZavoniRigPedestal", {-1.8, 0.5, -2.0}, 2.2, 0.8, 2.2,
          z.mirrored ? lit({0.96f, 0.46f, 0.24f}, {1.344f, 0.644f, 0.336f}) : plain({0.16f, 0.34f, 0.48f}));
    const double edges = z.rig_edge_count;
    // Height and y position both grow with the edge count: 10 edges give a height of 2.0 at y 1.5,
    // and 0 edges still leave a block 0.8 high.
    spawn("CzmaZavoniEdgeTower", {-1.8, 0.7 + 0.08 * edges, 1.7}, 0.8, 0.8 + 0.12 * edges, 0.8,
          z.running_v2_or_v3 ? lit({0.18f, 0.94f, 0.58f}, {0.27f, 1.41f, 0.87f}) : plain({0.38f, 0.46f, 0.56f}));
    spawn("CzmaZavoniJobBeacon", {-1.8, 1.1, 3.5}, 0.7, 1.0, 0.7,
          z.celebration_job_pending ? lit({0.98f, 0.72f, 0.18f}, {1.568f, 1.152f, 0.288f})
                                    : plain({0.24f, 0.3f, 0.38f}));
    spawn("CzmaMenuScenePodium", {1.9, 0.6, -2.0}, 2.4, 1.0, 1.8, plain({0.14f, 0.38f, 0.3f}));
    // Any mode other than "svg" or "url" gets the third look, so a new badge mode would share it
    // until it has a branch of its own.
    spawn("CzmaClubBadgeMonolith", {1.9, 1.35, 1.6}, 1.2, 1.9, 0.4,
          m.badge_mode == "svg"   ? lit({0.22f, 0.92f, 0.64f}, {0.33f, 1.38f, 0.96f})
          : m.badge_mode == "url" ? lit({0.26f, 0.82f, 0.98f}, {0.364f, 1.148f, 1.372f})
                                  : lit({0.96f, 0.78f, 0.24f}, {1.344f, 1.092f, 0.336f}));
    // The height follows the rating directly: 85 gives 1.7, and 0 gives a cube with no height.
    spawn("CzmaOutfieldStarPillar", {1.9, 0.9, 3.5}, 0.75, 0.02 * m.strongest_outfield_ovr, 0.75,
          lit({0.98f, 0.86f, 0.22f}, {1.372f, 1.204f, 0.308f}));
    // The timeout is tested first, so a timed-out call shows its own colour whatever its error
    // classification says.
    spawn("CzmaCareerApiGateway", {5.6, 1.3, -2.0}, 2.1, 2.1, 0.45,
          api.timed_out                        ? lit({0.98f, 0.52f, 0.18f}, {1.568f, 0.832f, 0.288f})
          : api.error_classification == "none" ? lit({0.18f, 0.94f, 0.56f}, {0.27f, 1.41f, 0.84f})
                                               : lit({0.96f, 0.22f, 0.24f}, {1.536f, 0.352f, 0.384f}));
    spawn("CzmaApiAuthShield", {5.6, 1.05, 1.6}, 1.1, 1.5, 1.1,
          api.session_authenticated ? plain({0.18f, 0.46f, 0.36f}) : plain({0.46f, 0.22f, 0.24f}));
    // Each page adds 0.3 to the height, so a last page of 4 gives 1.8. The y position stays at
    // 1.0, unlike that of the edge tower.
    spawn("CzmaNotifPaginatorRack", {5.6, 1.0, 3.5}, 1.3, 0.6 + 0.3 * api.last_page, 0.8,
          api.has_more ? lit({0.32f, 0.84f, 1.0f}, {0.448f, 1.176f, 1.4f}) : plain({0.28f, 0.34f, 0.44f}));
    return plan;
}

}  // namespace quor::jov
