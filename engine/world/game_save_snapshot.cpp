/*
 * Moves one quick save between the live game and a JSON file. On saving, capture fills a plain
 * struct from the scene, tracker and wanted level, and save_atomic writes the text that to_json
 * makes of it. On loading, load_from hands the file's text to from_json, and apply_to pushes the
 * resulting struct back into the three live objects. Reading is all or nothing: one unusable value
 * yields no snapshot, so game state is touched only by apply_to, after parsing has succeeded.
 */
#include "engine/world/game_save_snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/app_data_folder.h"
#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/scene/scene.h"
#include "engine/world/mission_tracker.h"
#include "engine/world/wanted_system.h"

namespace quor {
namespace {

// A quick save is well under a kilobyte; anything this large is not one.
constexpr std::uintmax_t kMaxSaveBytes = 1u << 20;


// The rotation rule of every reader: normalised in double, a stored unit rotation kept bit for bit.
Quat unit_rotation(const Quat& q) { return unit_quat(q.x, q.y, q.z, q.w); }

// Accepts whole numbers as well as fractions, so a hand-written 5 is as good as 5.0; strings,
// booleans and null give none.
std::optional<double> number(const nlohmann::json& j) {
    if (!j.is_number()) return std::nullopt;
    return j.get<double>();
}

// A non-negative integer, saturated to `max`; none for any other value.
std::optional<std::uint64_t> unsigned_up_to(const nlohmann::json& j, std::uint64_t max) {
    // The JSON parser stores a non-negative whole number as unsigned, so 300 with a max of 255
    // gives 255, while 3.0 is a fraction and gives none.
    if (j.is_number_unsigned()) return std::min<std::uint64_t>(j.get<std::uint64_t>(), max);
    return std::nullopt;  // negative integers, fractions and other types are not what the file holds
}

}  // namespace

// Starts from the struct's defaults, so without an active player entity the pose and health stay
// at those defaults while mission, wanted level and environment are still recorded. The rotation
// is copied as it is; it is normalised when the snapshot is applied or parsed.
GameSaveSnapshot GameSaveSnapshot::capture(const Scene& scene, const MissionTracker& tracker,
                                           const WantedSystem& wanted) {
    GameSaveSnapshot s;
    if (const std::optional<std::uint64_t> player = scene.active_player_entity()) {
        if (const Entity* e = scene.get(*player)) {
            s.player_pos = e->transform.position;
            s.player_rot = e->transform.rotation;
            // An entity without a vehicle part leaves the health at 100.
            if (e->vehicle) s.vehicle_health = e->vehicle->health;
        }
    }
    s.mission_score = tracker.score;
    s.mission_index = tracker.active_index;
    s.wanted_stars = wanted.stars;
    s.time_of_day = scene.environment.time_of_day_hours;
    s.weather = static_cast<std::uint8_t>(scene.environment.weather);
    return s;
}

// Without an active player entity the pose and health are skipped, and everything else is still
// restored.
void GameSaveSnapshot::apply_to(Scene& scene, MissionTracker& tracker, WantedSystem& wanted) const {
    if (const std::optional<std::uint64_t> player = scene.active_player_entity()) {
        if (Entity* e = scene.get(*player)) {
            e->transform.position = player_pos;
            // The fields are public and capture copies the rotation raw, so it is normalised here
            // even though from_json has already done so for a loaded save.
            e->transform.rotation = unit_rotation(player_rot);
            if (e->vehicle) e->vehicle->health = vehicle_health;
        }
    }
    tracker.score = mission_score;
    // Stored without a range check; the tracker reduces the index modulo its checkpoint count
    // whenever it uses it.
    tracker.active_index = mission_index;
    // Clearing comes first so that the stars below are added to an empty level and not on top of
    // the current one. The loop then makes one call per saved star, three calls for three stars,
    // around the saved position.
    wanted.clear(scene);
    for (std::uint32_t i = 0; i < wanted_stars; ++i) wanted.force_add_star(player_pos, scene);
    scene.environment.time_of_day_hours = time_of_day;
    scene.environment.weather = static_cast<WeatherKind>(weather);
}

std::string GameSaveSnapshot::to_json() const {
    // Every value written reads back: a non-finite number is written as the value a reader would keep.
    const bool rot_finite = std::isfinite(player_rot.x) && std::isfinite(player_rot.y) &&
                            std::isfinite(player_rot.z) && std::isfinite(player_rot.w);
    // One non-finite component replaces the whole rotation, because patching a single component
    // would produce a different, arbitrary rotation.
    const Quat out_rot = rot_finite ? player_rot : Quat{};
    nlohmann::json j = nlohmann::json::object();
    j["version"] = version;
    // JSON has no NaN or infinity, and the library writes them as null. A null here would make
    // from_json reject the entire save, hence the fallback for each number.
    j["player_pos"] = {finite_or(player_pos.x, 0.0), finite_or(player_pos.y, 0.0), finite_or(player_pos.z, 0.0)};
    j["player_rot"] = {static_cast<double>(out_rot.x), static_cast<double>(out_rot.y), static_cast<double>(out_rot.z),
                       static_cast<double>(out_rot.w)};
    // This fallback and the one for time_of_day repeat the member defaults in the header; keep
    // them equal.
    j["vehicle_health"] = finite_or(static_cast<double>(vehicle_health), 100.0);
    j["mission_score"] = mission_score;
    j["mission_index"] = mission_index;
    j["wanted_stars"] = wanted_stars;
    j["time_of_day"] = finite_or(static_cast<double>(time_of_day), 15.25);
    j["weather"] = static_cast<int>(weather);
    return detail::json_dump_pretty(j);
}

// Only the two pose arrays are required. For the other keys absence keeps the default, but a
// present key of the wrong type rejects the save. Unknown keys are ignored.
std::optional<GameSaveSnapshot> GameSaveSnapshot::from_json(std::string_view text) {
    const std::optional<nlohmann::json> parsed = detail::json_parse(std::string(text));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& j = *parsed;
    GameSaveSnapshot s;

    const auto pos = j.find("player_pos");
    const auto rot = j.find("player_rot");
    if (pos == j.end() || rot == j.end() || !pos->is_array() || !rot->is_array()) return std::nullopt;
    // Longer arrays pass, and their extra elements are not read.
    if (pos->size() < 3 || rot->size() < 4) return std::nullopt;
    double p[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> v = number((*pos)[static_cast<std::size_t>(i)]);
        if (!v) return std::nullopt;
        p[i] = *v;
    }
    double q[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = number((*rot)[static_cast<std::size_t>(i)]);
        if (!v) return std::nullopt;
        q[i] = *v;
    }
    s.player_pos = DVec3{p[0], p[1], p[2]};
    s.player_rot = unit_quat(q[0], q[1], q[2], q[3]);

    if (const auto it = j.find("version"); it != j.end()) {
        const auto v = unsigned_up_to(*it, std::numeric_limits<std::uint32_t>::max());
        if (!v) return std::nullopt;
        s.version = static_cast<std::uint32_t>(*v);
    }
    if (const auto it = j.find("vehicle_health"); it != j.end()) {
        const auto v = number(*it);
        if (!v) return std::nullopt;
        s.vehicle_health = static_cast<float>(*v);
    }
    if (const auto it = j.find("mission_score"); it != j.end()) {
        const auto v = unsigned_up_to(*it, std::numeric_limits<std::uint32_t>::max());
        if (!v) return std::nullopt;
        s.mission_score = static_cast<std::uint32_t>(*v);
    }
    if (const auto it = j.find("mission_index"); it != j.end()) {
        const auto v = unsigned_up_to(*it, std::numeric_limits<std::uint64_t>::max());
        if (!v) return std::nullopt;
        s.mission_index = *v;
    }
    if (const auto it = j.find("wanted_stars"); it != j.end()) {
        // The cap must come before the narrowing cast: 300 becomes 255 here, where the cast alone
        // would give 44.
        const auto v = unsigned_up_to(*it, 255);
        if (!v) return std::nullopt;
        s.wanted_stars = static_cast<std::uint8_t>(*v);
    }
    if (const auto it = j.find("time_of_day"); it != j.end()) {
        const auto v = number(*it);
        if (!v) return std::nullopt;
        s.time_of_day = static_cast<float>(*v);
    }
    if (const auto it = j.find("weather"); it != j.end()) {
        // Unlike the unsigned fields, a negative whole number is accepted and clamped: -3 becomes
        // 0 and 999 becomes 255.
        if (!it->is_number_integer()) return std::nullopt;
        s.weather = static_cast<std::uint8_t>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, 255));
    }
    return s;
}

bool GameSaveSnapshot::save_atomic(const std::filesystem::path& path, std::string* error) const {
    return atomic_write_text(path, to_json(), error);
}

std::optional<GameSaveSnapshot> GameSaveSnapshot::load_from(const std::filesystem::path& path) {
    std::error_code ec;
    // The error-code form reports a missing file or a directory without throwing. Checking the
    // size before opening keeps a huge file from being read into memory; exactly 1048576 bytes
    // still passes.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxSaveBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return from_json(text);
}

namespace {

/// HOME (else the current folder; an empty HOME stays empty, so the path is relative) and XDG_DATA_HOME.
DataFolderEnvironment save_environment() {
    // The current folder may have been deleted, so its lookup must not throw; "." then stands in
    // for it.
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) here = ".";
    DataFolderEnvironment env = data_folder_environment(here);
    // Has to follow the call above, since it overrides the home folder stored there.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '\0') env.home = std::filesystem::path{};
    return env;
}

}  // namespace

std::filesystem::path GameSaveSnapshot::default_save_path() {
    return app_data_folder(save_environment()) / "quicksave.json";
}

// Uses the same environment as default_save_path, so both agree on which folder is the app data
// folder.
std::filesystem::path GameSaveSnapshot::save_to_read(const std::filesystem::path& path) {
    return app_data_file_to_read(path, save_environment());
}

}  // namespace quor
