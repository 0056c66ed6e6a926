/*
 * Feeds raw bytes to the engine's parsers and turns what they accept back into text or bytes, so a
 * caller can compare one round trip with the next. The wrappers in the unnamed namespace share one
 * signature and are reached by name through kReaders. An empty answer stands for a refusal or, in
 * rows marked false, also for an input that passed its checks; a broken check ends the process
 * through abort. seeds_for builds starting documents under the same names, so a row and its branch
 * there belong together. The wrappers start from fresh objects, except that obj reuses files in a
 * folder per process and host_load keeps one session between calls.
 */
#include "fuzz/readers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include <unistd.h>

#include "engine/assets/gltf/gltf_import.h"
#include "engine/assets/image_decode.h"
#include "engine/assets/obj_io.h"
#include "engine/audio/wav.h"
#include "engine/components/component_registry.h"
#include "engine/core/archive.h"
#include "engine/core/input_map.h"
#include "engine/gameplay/achievements.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/dialogue.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/net_snapshot.h"
#include "engine/gameplay/player_economy.h"
#include "engine/gameplay/quests.h"
#include "engine/gameplay/save_slot_payload.h"
#include "engine/gameplay/time_trial.h"
#include "engine/scene/documents.h"
#include "engine/scene/hud_canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_reader.h"
#include "engine/project/project_manifest.h"
#include "engine/session/game_session.h"
#include "engine/world/game_save_snapshot.h"
#include "jov/motion/choreography.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "runtime/host/quor_runtime_host.h"
#include "tests/assets/gltf_fixture.h"
#include "tests/assets/image_samples.h"

namespace quor::fuzz {
namespace {

using Out = std::optional<std::string>;

// The one-pass scene reader must give what the tree reader gives (the same scene or the same error)
// for every document it does not hand over.
Out scene(std::string_view b) {
    std::string fast_error, tree_error;
    bool handed_over = false;
    const auto fast = detail::read_scene_one_pass(b, &fast_error, &handed_over);
    auto s = detail::read_scene_tree(b, &tree_error);
    // The order of the tests matters: both readers must first agree on acceptance, and only then
    // is either result dereferenced. With two scenes, the text and next_id must match; with two
    // refusals, the error messages must match.
    if (!handed_over && (fast.has_value() != s.has_value() ||
                         (s ? fast->to_json_pretty() != s->to_json_pretty() || fast->next_id != s->next_id
                            : fast_error != tree_error))) {
        std::fprintf(stderr, "scene: the one-pass reader differs from the tree reader\n");
        std::abort();
    }
    // The tree reader's scene is the one written, so a document the one-pass reader hands over
    // still gets its round trip.
    return s ? Out(s->to_json_pretty()) : std::nullopt;
}
Out prefab(std::string_view b) {
    auto p = PrefabAsset::from_json(b);
    return p ? Out(p->to_json_pretty()) : std::nullopt;
}
Out material(std::string_view b) {
    auto m = MaterialAsset::from_json(b);
    return m ? Out(m->to_json_pretty()) : std::nullopt;
}
Out clipboard(std::string_view b) {
    Scene s;
    const auto ids = s.paste_entities_clipboard(b, {});
    // The paste reports the ids it made, so a clipboard that yields no entity counts as refused.
    // The ids of a successful paste then select what is copied out again.
    if (ids.empty()) return std::nullopt;
    return s.serialize_entities_clipboard(ids);
}
Out hud(std::string_view b) {
    auto h = HudCanvasLayout::from_json(b);
    return h ? Out(h->to_json_pretty()) : std::nullopt;
}
Out blueprint(std::string_view b) {
    auto g = BlueprintGraph::from_json(b);
    if (!g) return std::nullopt;
    // One firing of a copy stays bounded; firing changes variables, so the loaded graph is written.
    BlueprintGraph fired = *g;
    std::vector<BlueprintCommand> out;
    // The commands in out are dropped; the call is made to show that a loaded graph can fire and
    // return.
    fired.fire_event(BlueprintEventKind::Tick, {}, 1.0f, 0.0, out);
    return g->to_json_pretty();
}
Out dialogue(std::string_view b) {
    auto d = DialogueTree::from_json(b);
    return d ? Out(d->to_json_pretty()) : std::nullopt;
}
Out save_slot(std::string_view b) {
    auto p = SaveSlotPayload::from_json(b);
    return p ? Out(p->to_json_pretty()) : std::nullopt;
}
// Serves the table rows whose type offers apply_json and to_json_pretty. Each call starts from a
// default object, so nothing of an earlier input, accepted or refused, can show up in the text
// returned.
template <class T>
Out applied(std::string_view b) {
    T t;
    if (!t.apply_json(std::string(b))) return std::nullopt;
    return t.to_json_pretty();
}
Out time_trial(std::string_view b) {
    TimeTrialTracker t;
    return t.load_from_json(b) ? Out(t.to_json_pretty()) : std::nullopt;
}
Out components(std::string_view b) {
    ComponentRegistry r;
    const auto report = r.load_json(b, ComponentOrigin::Data);
    // One rejected entry refuses the whole document, so a registry that loaded only in part is
    // never written back.
    if (report.rejected != 0) return std::nullopt;
    return r.to_json_pretty();
}
Out datagram(std::string_view b) {
    const auto d = decode_net_datagram(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()));
    if (!d) return std::nullopt;
    // Encodes from the decoded sequence and records alone, so the answer shows what the decoder
    // understood, not a copy of the input. The result is binary held in a string and may contain
    // zero bytes.
    const auto bytes = encode_net_datagram(d->sequence, d->records);
    return std::string(bytes.begin(), bytes.end());
}

// Reports a broken check and stops the process, which libFuzzer records as a crash on the current
// input. Because it never returns, callers can dereference an optional right after the check that
// guards it.
[[noreturn]] void fail(const char* reader, const char* what) {
    std::fprintf(stderr, "%s: %s\n", reader, what);
    std::abort();
}

// Gives a view without copying, so the bytes behind b must outlive the span.
std::span<const std::uint8_t> bytes_of(std::string_view b) {
    return {reinterpret_cast<const std::uint8_t*>(b.data()), b.size()};
}

// Copies by length, so zero bytes in binary formats survive.
std::string text_of(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A folder of this process for readers that take a path; in memory where the system has a tmpfs, as the
// atomic writer's syncs would otherwise set the pace.
const std::filesystem::path& scratch() {
    // The folder is made once, on the first call, and its path is reused for the life of the
    // process. The process id in the name keeps fuzzers that run side by side from overwriting
    // each other's files.
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        // With an error code passed in, a failed lookup of /dev/shm gives false instead of
        // throwing, and the system's temporary folder is used.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path();
        const auto d = base / ("quor_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// reader opens it by path. Truncation matters because the same path is reused: a short input must
// not keep the tail of a longer one.
void put_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What every imported mesh holds: a finite box around every finite position, unit bone rotations.
void check_mesh(const char* reader, const MeshAsset& m) {
    const Aabb64& b = m.bounds;
    // Tested before the vertices, since a comparison with a NaN bound is false and would let each
    // position pass. A mesh with no vertices must have a finite box too.
    if (!std::isfinite(b.min.x) || !std::isfinite(b.min.y) || !std::isfinite(b.min.z) || !std::isfinite(b.max.x) ||
        !std::isfinite(b.max.y) || !std::isfinite(b.max.z))
        fail(reader, "the mesh box is not finite");
    for (const Vertex& v : m.vertices) {
        // Positions with a NaN or an infinity are tolerated and skipped; the box has to cover only
        // the finite ones. A position exactly on the box's face counts as inside.
        if (!finite(v.position)) continue;
        const Vec3 p = v.position;
        if (p.x < b.min.x || p.y < b.min.y || p.z < b.min.z || p.x > b.max.x || p.y > b.max.y || p.z > b.max.z)
            fail(reader, "a finite position lies outside the mesh box");
    }
    for (const SkeletonBone& bone : m.skeleton.bones) {
        const Quat q = bone.rotation;
        // The products are taken in double, so large float components do not overflow to infinity
        // and rounding stays far below the tolerance.
        const double len = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
        // Written as a negated "less than" so that a NaN length fails as well: every comparison
        // with NaN is false. A length of 1.000001 passes, 1.0001 does not.
        if (!(std::fabs(len - 1.0) < 1e-5)) fail(reader, "a bone rotation is not a unit rotation");
    }
}

// The sizes are compared first, which keeps memcmp within both arrays. Comparing vertices as bytes
// lets a NaN match the same NaN, where a comparison of floats would report two equal reads as
// different.
bool same_mesh(const MeshAsset& a, const MeshAsset& b) {
    return a.vertices.size() == b.vertices.size() && a.indices == b.indices && a.bounds == b.bounds &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

// The glTF/GLB importer has no writer: a read is checked, read again, and nothing is written back.
Out gltf(std::string_view b) {
    std::string error;
    const auto mesh = load_gltf_bytes("fuzz", bytes_of(b), &error);
    if (!mesh) {
        // A refusal must explain itself: an empty message here is a failure even though rejecting
        // the bytes is fine.
        if (error.empty()) fail("gltf", "refused without a reason");
        return std::nullopt;
    }
    check_mesh("gltf", *mesh);
    // Reads the same bytes under the same name, so a difference can only come from the importer,
    // such as a result that depends on leftover memory or on iteration order.
    const auto again = load_gltf_bytes("fuzz", bytes_of(b), &error);
    if (!again || !same_mesh(*mesh, *again)) fail("gltf", "a second read differs");
    return std::nullopt;
}
Out obj(std::string_view b) {
    const auto in = scratch() / "in.obj";
    // Input and output are separate files, so the text returned is what the writer produced and
    // never the input left in place.
    const auto out = scratch() / "out.obj";
    put_file(in, b);
    std::string error;
    const auto mesh = load_obj_file(in, &error);
    if (!mesh) {
        if (error.empty()) fail("obj", "refused without a reason");
        return std::nullopt;
    }
    check_mesh("obj", *mesh);
    // Whatever the reader accepts must be writable; a failed save is therefore a failure and not a
    // refusal.
    if (!save_mesh_obj(*mesh, out, &error)) fail("obj", "a mesh that was read cannot be written");
    return file_text(out);
}
// The image decoder has no writer: what it gives must be whole and within its budget.
Out image(std::string_view b) {
    std::string reason;
    const auto img = decode_image_rgba(bytes_of(b), &reason);
    if (!img) {
        if (reason.empty()) fail("image", "refused without a reason");
        return std::nullopt;
    }
    // Widened to 64 bits before multiplying: 65536 x 65536 would wrap to 0 in 32 bits. The limit
    // is tested before the multiplication by 4, the bytes per RGBA pixel, so that product stays
    // small too.
    const std::uint64_t pixels = std::uint64_t(img->width) * img->height;
    if (pixels == 0 || pixels > kMaxDecodedImagePixels || img->rgba.size() != pixels * 4u)
        fail("image", "the pixels do not match the size");
    return std::nullopt;
}
Out wav(std::string_view b) {
    std::string error;
    const auto samples = decode_wav_mono_44k(bytes_of(b), &error);
    if (!samples) {
        if (error.empty()) fail("wav", "refused without a reason");
        return std::nullopt;
    }
    for (const float v : *samples)
        if (!std::isfinite(v) || v < -1.0f || v > 1.0f) fail("wav", "a sample is not within -1..1");
    // The 16-bit writer scales by 32767 and the reader by 32768, so a sample comes back within two steps
    // rather than bit for bit; the row checks that and writes nothing back.
    const auto back = decode_wav_mono_44k(encode_wav_pcm16(*samples), &error);
    if (!back || back->size() != samples->size()) fail("wav", "the written file does not read back");
    // For example, 0.5 scales to 16383.5, is stored as 16383 or 16384, and returns as about
    // 0.49997 or 0.5, at most one step of 1/32768 away. The negated form also catches NaN. The
    // sizes were matched above, so both indexes are in range.
    for (std::size_t i = 0; i < back->size(); ++i)
        if (!(std::fabs((*back)[i] - (*samples)[i]) <= 2.0f / 32768.0f)) fail("wav", "a sample moved by more than two steps");
    return std::nullopt;
}
Out quick_save(std::string_view b) {
    const auto s = GameSaveSnapshot::from_json(b);
    if (!s) return std::nullopt;
    const Quat q = s->player_rot;
    const double len = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    // The reader has to deliver a unit rotation whatever numbers the document holds. The tolerance
    // is tighter than the one for mesh bones, and NaN fails here as well.
    if (!(std::fabs(len - 1.0) < 1e-6)) fail("quick_save", "the rotation read is not a unit rotation");
    return s->to_json();
}
Out manifest(std::string_view b) {
    std::string error;
    const auto m = StudioProjectManifest::from_json(b, &error);
    if (!m) {
        if (error.empty()) fail("manifest", "refused without a reason");
        return std::nullopt;
    }
    return m->to_json_pretty();
}
Out choreography(std::string_view b) {
    const auto c = jov::ChoreoSequence::from_json(b);
    return c ? Out(c->to_json_pretty()) : std::nullopt;
}
// A refused snapshot leaves the configuration as it was (a preset other than the default is loaded first).
Out anim_editor_snapshot(std::string_view b) {
    jov::DevtoolsDiagAnimEditorDirector d;
    // Index 1 needs at least two presets. Starting away from the default makes a refused snapshot
    // that resets the object visible; from the default, such a reset would look like no change.
    d.apply_preset(jov::DevtoolsDiagAnimEditorDirector::available_presets()[1]);
    const jov::DevtoolsDiagAnimEditorDirector before = d;
    if (!d.deserialize_binary(reinterpret_cast<const std::uint8_t*>(b.data()), b.size())) {
        if (!(d == before)) fail("anim_editor_snapshot", "a refused snapshot changed the configuration");
        return std::nullopt;
    }
    return text_of(d.serialize_binary());
}
// Booting the same archive twice gives the same game, and its quick save applies back unchanged.
Out session(std::string_view b) {
    std::string error;
    const auto s = GameSession::from_quorpak_bytes(bytes_of(b), TargetPlatform::LinuxX64, false, &error);
    if (!s) {
        if (error.empty()) fail("session", "refused without a reason");
        return std::nullopt;
    }
    const auto again = GameSession::from_quorpak_bytes(bytes_of(b), TargetPlatform::LinuxX64, false, &error);
    // The two boots are compared before the save is applied below, as applying it may change s.
    if (!again || again->scene.to_json_pretty() != s->scene.to_json_pretty() ||
        again->capture_save_json() != s->capture_save_json())
        fail("session", "a second boot differs");
    const std::string save = s->capture_save_json();
    // The save is captured, applied to the session it came from and captured again; both texts
    // must be the same.
    if (!s->apply_save_json(save) || s->capture_save_json() != save) fail("session", "the quick save does not apply back");
    return std::nullopt;
}
// The same checks with the bytes as the scene of an archive that is otherwise whole, so the boot itself
// meets hostile scenes rather than stopping at the archive's checksums.
Out session_scene(std::string_view b) {
    QuorVfs vfs;
    // Uses the same path as seed_archive, where the boot finds its main scene. A scene the archive
    // will not take counts as refused.
    if (!vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(b.begin(), b.end()))) return std::nullopt;
    const std::vector<std::uint8_t> pak = vfs.write_quorpak();
    // The view points into pak, which lives until session returns.
    return session(std::string_view(reinterpret_cast<const char*>(pak.data()), pak.size()));
}
Out host_create(std::string_view b) {
    RuntimeHandle h = quor_runtime_create_from_pak(bytes_of(b).data(), b.size(), "linux-x64");
    if (h == nullptr) return std::nullopt;
    RuntimeHostTelemetry t{};
    // Both calls answer 0 on success, and the telemetry is asked for only after a tick that
    // worked. One step of 0.016 s is about a frame at 60 per second.
    if (quor_runtime_tick(h, nullptr, 0.016f) != 0 || quor_runtime_get_telemetry(h, &t) != 0)
        fail("host_create", "a created session does not tick");
    // Each accepted input creates its own session, so it must be released here or memory would
    // grow over a long run.
    quor_runtime_destroy(h);
    return std::nullopt;
}
// Fills a buffer of 65536 bytes and takes the text by the returned length, not by a terminator. A
// negative result means the save failed, which is a failure of the check for any session.
std::string host_save(RuntimeHandle h) {
    std::vector<char> buffer(1 << 16);
    const std::int32_t n = quor_runtime_save_snapshot_json(h, buffer.data(), buffer.size());
    if (n < 0) fail("host_load", "the session cannot be saved");
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}
// One session for every input: a refused document leaves it as it was; an accepted one gives a save that
// loads back to the same save.
Out host_load(std::string_view b) {
    // Booted on the first call and kept until the process ends, which spares each input the cost
    // of a boot.
    static RuntimeHandle h = [] {
        const auto pak = seed_archive();
        return quor_runtime_create_from_pak(pak.data(), pak.size(), "linux-x64");
    }();
    if (h == nullptr) fail("host_load", "the seed archive does not boot");
    // Taken anew for each input, because an accepted document changes the shared session and an
    // older save would no longer describe it.
    const std::string before = host_save(h);
    const std::string text(b.data(), b.size());  // zero-terminated (the text ends at a zero byte inside it)
    if (quor_runtime_load_snapshot_json(h, text.c_str()) != 0) {
        if (host_save(h) != before) fail("host_load", "a refused document changed the session");
        return std::nullopt;
    }
    return host_save(h);
}

}  // namespace

std::vector<std::uint8_t> seed_archive() {
    QuorVfs vfs;
    const std::string text = seed_scene_text();
    // session_scene stores its input under this same path, so both kinds of archive boot alike.
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(text.begin(), text.end()));
    return vfs.write_quorpak();
}

std::string seed_scene_text() {
    Scene scene("Seed");
    Transform64 t;
    t.position = {0, -0.25, 0};
    const std::uint64_t ground = scene.spawn("Ground", t);
    scene.get(ground)->physics = PhysicsBodyComponent{RigidBodyKind::Static, ColliderKind::Box, {40, 0.5, 40}};
    t.position = {0, 0.5, 0};
    // The squares of the two equal parts sum to 1, so this is a unit rotation. It is set after the
    // ground was spawned, so only the car is turned.
    t.rotation = Quat{0.0f, 0.70710677f, 0.0f, 0.70710677f};
    const std::uint64_t car = scene.spawn_mesh("Player Car", t, MeshRef{MeshKind::VehicleBody, {}}, MaterialPbr{});
    scene.get(car)->vehicle.emplace();
    PhysicsBodyComponent body{RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 0.5f, 2.0f}};
    body.mass_kg = 1200.0f;
    scene.get(car)->physics = body;
    return scene.to_json_pretty();
}

// The name is the key: make_seeds uses it for the folder and passes it to seeds_for, so a new row
// needs a branch there too. Leaving out the third value means writes is true. Rows marked false
// answer empty even when the input is good, so their round trip cannot be compared from outside.
// The extern declaration in the header gives this const array external linkage.
const ReaderRow kReaders[] = {
    {"scene", scene},
    {"prefab", prefab},
    {"material", material},
    {"clipboard", clipboard},
    {"hud", hud},
    {"blueprint", blueprint},
    {"dialogue", dialogue},
    {"save_slot", save_slot},
    {"inventory", applied<InventoryStore>},
    {"quests", applied<QuestLog>},
    {"achievements", applied<AchievementTracker>},
    {"health", applied<HealthShieldPool>},
    {"economy", applied<PlayerEconomy>},
    {"waves", applied<WaveDirector>},
    {"input_map", applied<InputMap>},
    {"time_trial", time_trial},
    {"components", components},
    {"datagram", datagram},
    {"gltf", gltf, false},
    {"obj", obj},
    {"image", image, false},
    {"wav", wav, false},
    {"quick_save", quick_save},
    {"manifest", manifest},
    {"choreography", choreography},
    {"anim_editor_snapshot", anim_editor_snapshot},
    {"session", session, false},
    {"session_scene", session_scene, false},
    {"host_create", host_create, false},
    {"host_load", host_load},
};
// The header declares the array without a size, so other sources need this count to walk it.
const std::size_t kReaderCount = std::size(kReaders);

// Builds one linked pair of entities first, as several branches share it: b is a child of a, its
// name holds a non-ASCII letter in UTF-8, and a carries a camera, a light and a turned transform.
std::vector<std::string> seeds_for(std::string_view name) {
    Scene s("Seed");
    const auto a = s.spawn("a", {});
    const auto b = s.spawn("b \xc3\xa7", {});
    s.get(b)->parent = a;
    s.get(a)->camera.emplace();
    s.get(a)->point_light.emplace();
    s.get(a)->transform.rotation = Quat::from_euler_yxz_deg({10, 20, 30});
    s.hud_canvas = HudCanvasLayout::action_rpg_hud();
    s.blueprint = BlueprintGraph::interactive_door_and_score().to_json_pretty();
    if (name == "scene") return {s.to_json_pretty(), Scene{}.to_json_pretty()};
    if (name == "prefab") return {s.make_prefab(a).to_json_pretty()};
    if (name == "material") return {MaterialAsset{}.to_json_pretty()};
    if (name == "clipboard") return {s.serialize_entities_clipboard({a, b})};
    if (name == "hud") return {s.hud_canvas.to_json_pretty(), HudCanvasLayout::racing_telemetry_hud().to_json_pretty()};
    if (name == "blueprint")
        return {BlueprintGraph::jov_goal_pyrotechnics().to_json_pretty(),
                BlueprintGraph::city_trigger_surge().to_json_pretty(), s.blueprint};
    if (name == "dialogue") return {DialogueTree{}.to_json_pretty()};
    if (name == "save_slot") return {SaveSlotPayload{}.to_json_pretty()};
    if (name == "inventory") return {InventoryStore{}.to_json_pretty()};
    if (name == "quests") return {QuestLog{}.to_json_pretty()};
    if (name == "achievements") return {AchievementTracker{}.to_json_pretty()};
    if (name == "health") return {HealthShieldPool{}.to_json_pretty()};
    if (name == "economy") return {PlayerEconomy{}.to_json_pretty()};
    if (name == "waves") return {WaveDirector{}.to_json_pretty()};
    if (name == "input_map") return {InputMap{}.to_json_pretty()};
    if (name == "time_trial") return {TimeTrialTracker{}.to_json_pretty()};
    if (name == "components") return {ComponentRegistry{}.to_json_pretty()};
    if (name == "datagram") {
        // The first record leaves its third member at the default, the second gives a unit
        // rotation, so the datagram holds both cases.
        const NetEntityState records[2] = {{1, {1, 2, 3}, {}, 1.0f}, {7, {-4, 0.5, 9}, {0, 0.70710677f, 0, 0.70710677f}, 2.0f}};
        const auto bytes = encode_net_datagram(3, records);
        return {std::string(bytes.begin(), bytes.end())};
    }
    if (name == "gltf") {
        testing::GltfFixture f;
        const std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
        const int pos = f.add_floats(positions, "VEC3", 3);
        const std::vector<std::uint16_t> idx{0, 1, 2, 2, 1, 3};
        // Six indices of two bytes each make a view of 12 bytes; 5123 is glTF's code for unsigned
        // 16-bit components.
        const int view = f.add_view(idx.data(), idx.size() * 2);
        const int ind = f.add_accessor(view, 5123, idx.size(), "SCALAR");
        f.add_mesh(nlohmann::json::array({{{"attributes", {{"POSITION", pos}}}, {"indices", ind}}}));
        // The rotation has length sqrt(2), about 1.414, and node 0 is also the skin's only joint,
        // while check_mesh accepts only bone rotations of unit length.
        f.doc["nodes"] = nlohmann::json::array({{{"name", "root"}, {"rotation", {0.0, 1.0, 0.0, 1.0}}, {"mesh", 0}}});
        f.doc["skins"] = nlohmann::json::array({{{"joints", {0}}}});
        return {text_of(f.glb()), f.gltf_text()};
    }
    if (name == "obj") {
        MeshAsset m;
        const float p[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0.5f}};
        for (const auto& c : p) {
            Vertex v;
            v.position = Vec3{c[0], c[1], c[2]};
            v.normal = Vec3{0, 0, 1};
            v.uv = Vec2{c[0], c[1]};
            m.vertices.push_back(v);
        }
        m.indices = {0, 1, 2, 2, 1, 3};
        // The vertices were pushed by hand, so the box has to be computed from them before the
        // mesh is used.
        m.recompute_bounds();
        const auto path = scratch() / "seed.obj";
        // A failed save gives no seeds, rather than an empty one.
        if (!save_mesh_obj(m, path)) return {};
        return {file_text(path)};
    }
    if (name == "image") {
        // TGA, raw and run-length, 2 x 2 at 24 bits per pixel.
        std::string raw(18, '\0'), rle(18, '\0');
        // In TGA's 18-byte header, byte 2 is the image type: 2 is raw true colour, 10 the same
        // with run-length packets. The loop below sets the low bytes of width and height and the
        // bits per pixel.
        raw[2] = 2;
        rle[2] = 10;
        for (std::string* t : {&raw, &rle}) {
            (*t)[12] = 2;
            (*t)[14] = 2;
            (*t)[16] = 24;
        }
        // Raw pixels take 2 x 2 x 3 = 12 bytes. The run-length packet needs 4: in 0x83 the high
        // bit marks a run and the low bits hold 3, one less than its 4 pixels, followed by one
        // colour.
        raw += std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12);
        rle += std::string("\x83\x10\x20\x30", 4);
        std::vector<std::string> seeds{raw, rle};
        // And the decoder tests' sample images of every format.
        for (const test::ImageSample& sample : test::image_samples()) seeds.emplace_back(sample.bytes.begin(), sample.bytes.end());
        return seeds;
    }
    if (name == "wav") {
        std::vector<float> tone(441);
        // At 0.1 radians per sample a cycle takes about 63 samples, so 441 samples hold about
        // seven cycles. The peak of 0.5 stays clear of clipping.
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
        return {text_of(encode_wav_pcm16(tone)), text_of(encode_wav_pcm16({}))};
    }
    // Both readers take the same save document. The first seed sets fields away from their
    // defaults, the second keeps the defaults.
    if (name == "quick_save" || name == "host_load") {
        GameSaveSnapshot g;
        g.player_pos = {10, 0.5, -3};
        g.player_rot = unit_quat(0, 1, 0, 1);
        g.mission_index = 2;
        g.wanted_stars = 3;
        return {g.to_json(), GameSaveSnapshot{}.to_json()};
    }
    if (name == "manifest") {
        StudioProjectManifest m;
        m.scenes.push_back("scenes/Level 2.quorscene");
        return {m.to_json_pretty(), StudioProjectManifest{}.to_json_pretty()};
    }
    if (name == "choreography") {
        std::vector<std::string> out;
        // One seed per built-in preset, so a preset added to the list gets its seed without a
        // change here.
        for (const std::string& id : jov::ChoreoSequence::builtin_preset_ids())
            out.push_back(jov::ChoreoSequence::preset_by_id(id).to_json_pretty());
        return out;
    }
    if (name == "anim_editor_snapshot") {
        std::vector<std::string> out;
        for (const std::string_view id : jov::DevtoolsDiagAnimEditorDirector::available_presets()) {
            jov::DevtoolsDiagAnimEditorDirector d;
            d.apply_preset(id);
            out.push_back(text_of(d.serialize_binary()));
        }
        return out;
    }
    // These two readers take a whole archive, while session_scene takes only the scene document
    // and wraps it itself.
    if (name == "session" || name == "host_create") return {text_of(seed_archive())};
    if (name == "session_scene") return {seed_scene_text(), s.to_json_pretty()};
    // A name without a branch gives an empty list, not an error; make_seeds then leaves that
    // reader's folder without new seeds.
    return {};
}

}  // namespace quor::fuzz
