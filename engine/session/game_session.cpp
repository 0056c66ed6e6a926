/*
 * Loads a packed game into a session and advances it tick by tick. Loading goes from file to bytes
 * to scene, then adds quality settings, blueprint and assets. A tick lends the session's members
 * to a GameplayFrame, runs the scheduler on it, and turns the resulting events into sounds, HUD
 * text, sparks and blueprint events. Blueprint commands queue up in pending_commands and run near
 * the end of the tick. The asset importers sit in one slot shared by all sessions, so replace them
 * before loading.
 */
#include "engine/session/game_session.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/gltf/gltf_import.h"
#include "engine/assets/image_import.h"
#include "engine/audio/wav.h"
#include "engine/core/archive.h"
#include "engine/core/archive_file.h"
#include "engine/core/text_util.h"
#include "engine/project/project_manifest.h"
#include "engine/session/session_importers.h"

namespace quor {

namespace {

// A function-local static is built on first use, so the slot is ready even when called during
// another file's static initialisation.
SessionImporters& importer_slot() {
    static SessionImporters importers = asset_importers();
    return importers;
}

/// File name without folder and without its last extension; the extension lower-case with its dot.
void split_name(std::string_view path, std::string& stem, std::string& extension) {
    // "assets/audio/Horn.Big.WAV" gives the stem "Horn.Big" and the extension ".wav".
    const std::size_t slash = path.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    // A leading dot starts a name, not an extension: ".png" has the stem ".png" and no extension.
    if (dot == std::string_view::npos || dot == 0) {
        stem = std::string(file);
        extension.clear();
        return;
    }
    stem = std::string(file.substr(0, dot));
    extension = detail::ascii_lower(file.substr(dot));
}

/// The line for an archive entry the boot did not load: its path as every line shows a path, then why.
std::string not_loaded(std::string_view kind, std::string_view path, std::string_view reason) {
    return "Warning: " + std::string(kind) + " " + detail::echoed_path(path, detail::kNoQuote) + " not loaded: " +
           detail::printable_text(reason.empty() ? std::string_view("the decoder gave no reason") : reason);
}

// Makes one pass over the archive, in which folder and extension together decide what an entry is.
// A failed asset costs one warning line and the pass goes on, so a broken texture never stops the
// game from loading.
void load_archive_assets(GameSession& session, const QuorVfs& vfs) {
    const SessionImporters& importers = session_importers();
    for (const VfsEntryMeta& meta : vfs.list_entries()) {
        const std::string& path = meta.path;
        std::string stem;
        std::string ext;
        split_name(path, stem, ext);
        // The folder is matched exactly and by prefix, so subfolders count. The extension is
        // already lower-case, so "Wall.PNG" qualifies as a texture.
        const bool audio = path.starts_with("assets/audio/") && ext == ".wav";
        const bool image = path.starts_with("assets/textures/") &&
                           (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga");
        const bool mesh = path.starts_with("assets/meshes/") && ext == ".glb";
        // Other entries, such as the scene itself, are passed over without a warning.
        if (!audio && !image && !mesh) continue;
        const std::string_view kind = audio ? "sound" : image ? "texture" : "mesh";
        // An unset importer turns its kind off silently. Calling an empty std::function would
        // throw. Sounds are decoded directly and need no importer.
        if ((image && !importers.texture_from_image) || (mesh && !importers.mesh_from_glb)) continue;
        const auto bytes = vfs.read(path);  // a listed entry
        if (!bytes) continue;
        std::string error;
        // What a decoder left out of an asset it kept, one line each, as the studio's import reports it.
        const auto kept_in_part = [&](const std::vector<std::string>& warnings) {
            for (const std::string& warning : warnings)
                session.asset_warnings.push_back("Warning: " + std::string(kind) + " " +
                                                 detail::echoed_path(path, detail::kNoQuote) + ": " +
                                                 detail::printable_text(warning));
        };
        if (audio) {
            std::vector<std::string> warnings;
            if (auto samples = decode_wav_mono_44k(*bytes, &error, &warnings)) {
                session.audio.register_audio_clip("wav:" + sanitize_project_slug(stem, "clip"), std::move(*samples));
                // Partial-loss warnings are added just for a clip that was kept. A failed one gets
                // the single line below instead.
                kept_in_part(warnings);
            } else {
                session.asset_warnings.push_back(not_loaded(kind, path, error));
            }
        } else if (image) {
            if (auto set = importers.texture_from_image(*bytes, &error)) {
                // The key drops folder and extension, so a/brick.png and b/brick.jpg share one key
                // and the later entry replaces the earlier.
                session.textures.insert_or_assign("custom:" + sanitize_project_slug(stem, "tex"), std::move(*set));
            } else {
                session.asset_warnings.push_back(not_loaded(kind, path, error));
            }
        } else {
            std::vector<std::string> warnings;
            // The mesh importer gets the stem as it stands in the archive, not a slug with a
            // prefix as sounds and textures do.
            if (auto asset = importers.mesh_from_glb(stem, *bytes, &error, &warnings)) {
                session.assets.insert(std::move(*asset));
                kept_in_part(warnings);
            } else {
                session.asset_warnings.push_back(not_loaded(kind, path, error));
            }
        }
    }
}

// Caps the number at 9, so a larger one plays preset 9 instead of becoming an enum value beyond
// it.
SfxPreset preset_number(std::uint32_t n) { return static_cast<SfxPreset>(std::min<std::uint32_t>(n, 9)); }

}  // namespace

// The match is a case-sensitive search anywhere in the name. The scene's name therefore decides
// whether streaming, wanted level and missions run, and renaming a scene can switch them on or
// off.
bool is_open_world_scene(std::string_view scene_name) {
    // The city and its night drift track, which is built on the same streamed city.
    for (const std::string_view marker : {"Open World", "QuorCity", "Neon Night Drift Track"})
        if (scene_name.find(marker) != std::string_view::npos) return true;
    return false;
}

// The default importers. The texture one fixes the three material numbers its loader wants, and
// the mesh one passes its arguments straight through.
SessionImporters asset_importers() {
    SessionImporters importers;
    importers.texture_from_image = [](std::span<const std::uint8_t> bytes, std::string* error) {
        return load_pbr_texture_image_bytes(bytes, 1.6f, 0.55f, 0.05f, error);
    };
    importers.mesh_from_glb = [](std::string_view stem, std::span<const std::uint8_t> bytes, std::string* error,
                                 std::vector<std::string>* warnings) {
        return load_gltf_bytes(stem, bytes, error, warnings);
    };
    return importers;
}

// Replaces the whole set, so an importer left empty in the argument disables that kind of asset in
// later loads.
void set_session_importers(SessionImporters importers) { importer_slot() = std::move(importers); }
const SessionImporters& session_importers() { return importer_slot(); }

// Makes a session that can tick with an empty scene. The quality for platform value 0 is
// provisional: from_quorpak_bytes replaces it once the platform is known.
GameSession::GameSession()
    : assets(AssetRegistry::with_builtin_primitives()),
      missions(MissionTracker::city_circuit()),
      quality(platform_default_quality(static_cast<TargetPlatform>(0))),
      scheduler(make_default_gameplay_pipeline()) {
    // The same cell size that rebake_nav_grid passes to the bake.
    nav.cell_size = 2.0f;
}

GameSession::~GameSession() = default;

// Returns null when the archive cannot be read, or the main scene is absent or does not parse.
// Past that point problems no longer fail the load: a blueprint that does not parse leaves the
// session's default one, and assets that fail become warnings.
std::unique_ptr<GameSession> GameSession::from_quorpak_bytes(std::span<const std::uint8_t> bytes,
                                                             TargetPlatform platform, bool init_audio,
                                                             std::string* error) {
    std::optional<QuorVfs> vfs = QuorVfs::read_quorpak(bytes, error);
    if (!vfs) return nullptr;
    const auto scene_bytes = vfs->read("scenes/main.quorscene");
    if (!scene_bytes) {
        if (error) *error = "Archive missing scenes/main.quorscene";
        return nullptr;
    }
    // A view over the bytes with their explicit length, as they carry no terminating zero.
    // scene_bytes must stay alive until the parse is done.
    const std::string_view scene_text(reinterpret_cast<const char*>(scene_bytes->data()), scene_bytes->size());
    std::optional<Scene> scene = Scene::from_json(scene_text, error);
    if (!scene) return nullptr;

    auto session = std::make_unique<GameSession>();
    session->scene = std::move(*scene);
    session->platform = platform;
    session->quality = platform_default_quality(platform);
    // Set before the first streamer update below, which would otherwise run with the default
    // radius.
    session->streamer.streaming_radius = session->quality.streaming_radius;
    if (init_audio) session->audio.init();

    // A blueprint inside the scene takes precedence over the script file. The script is not tried
    // as a fallback when the scene's own blueprint fails to parse.
    if (!session->scene.blueprint.empty()) {
        if (auto graph = BlueprintGraph::from_json(session->scene.blueprint)) session->blueprint = std::move(*graph);
    } else if (const auto script = vfs->read("scripts/main.quorbp")) {
        const std::string_view text(reinterpret_cast<const char*>(script->data()), script->size());
        if (auto graph = BlueprintGraph::from_json(text)) session->blueprint = std::move(*graph);
    }

    load_archive_assets(*session, *vfs);

    // Streams the surroundings once at load, so the city around the player does not have to wait
    // for the first tick.
    if (is_open_world_scene(session->scene.name)) {
        if (const auto player = session->scene.active_player_entity()) {
            if (const Entity* e = session->scene.get(*player)) {
                // Copied out because update may change the scene's entities, which could leave a
                // reference into `e` dangling.
                const DVec3 position = e->transform.position;
                session->streamer.update(position, session->scene);
            }
        }
    }
    return session;
}

std::unique_ptr<GameSession> GameSession::from_quorpak_file(const std::filesystem::path& path,
                                                            TargetPlatform platform, bool init_audio,
                                                            std::string* error) {
    // Only a regular file, and never more than an archive can hold: a device or a pipe would never end.
    ArchiveFileRead file = read_archive_file(path);
    if (!file.bytes) {
        // The path as every line shows one: when cut, its end, followed by its length.
        const std::string shown = detail::echoed_path(path.string(), detail::kNoQuote);
        // The three cases differ in who names the file: a failed open gets a prefix, path and
        // reason, a bad archive gets the reader's words alone, and other errors put the path
        // before the reason.
        if (error)
            *error = file.error == ArchiveFileError::CannotOpen     ? "Cannot open .quorpak file: " + shown + ": " + file.reason
                     : file.error == ArchiveFileError::NotAnArchive ? file.reason  // the archive reader's words
                                                                    : shown + " " + file.reason;
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes = std::move(*file.bytes);
    return from_quorpak_bytes(bytes, platform, init_audio, error);
}

// Queues commands without running them. They wait in pending_commands until
// execute_pending_blueprint_commands.
void GameSession::fire_graph_event(BlueprintEventKind kind, const DVec3& origin, float signal, std::string_view key) {
    blueprint.fire_event(kind, origin, signal, total_time, pending_commands, key);
}

// Advances the session by one step and returns this step's impacts. Systems run first, then
// feedback and graph events, then the queued blueprint commands.
std::vector<CollisionImpact> GameSession::tick(float dt, const GameplayInput& input) {
    if (!(dt >= 0.001f)) dt = 0.001f;  // also catches NaN
    // A long stall is not caught up: after a 0.2 s pause the game advances 0.05 s, so total_time
    // can lag behind the real clock.
    dt = std::min(dt, 0.05f);
    total_time += dt;
    // Done before the frame is built, so the systems already see the result of the switch.
    if (input.interact) toggle_vehicle_foot();
    // Must precede the scheduler, whose AI systems read the grid.
    ensure_nav_grid();

    // The frame borrows pointers to the session's members and lives for this tick alone.
    GameplayFrame frame;
    frame.scene = &scene;
    frame.dt = dt;
    frame.game_dt = 0.0f;
    frame.time = total_time;
    frame.input = input;
    frame.physics = &physics;
    frame.streamer = &streamer;
    frame.wanted = &wanted;
    frame.missions = &missions;
    frame.open_world = is_open_world_scene(scene.name);
    frame.nav = &nav;
    frame.assets = &assets;
    // The camera position becomes the focus when there is no player.
    if (const auto camera = scene.primary_camera_entity()) frame.camera_pos = scene.world_transform(*camera).position;
    frame.clear_outputs();
    run_gameplay_phases(scheduler, frame);

    const bool hear = audible();
    GameplayEvents& ev = frame.events;
    if (!ev.impacts.empty() && hear) {
        // Just the first impact is heard, however many there are. Its volume is held between 0.35
        // and 1, so an intensity of 0.1 plays at 0.35 and one of 3 at 1.
        audio.play_preset(SfxPreset::ImpactCrash, std::clamp(ev.impacts.front().intensity, 0.35f, 1.0f));
    }
    for (const std::string& notice : ev.wanted_notices) {
        // hud_message holds one line, and each later message replaces it. When a wanted notice and
        // a trigger fall in the same tick, the trigger's text stays.
        hud_message = notice;
        if (hear) audio.play_preset(SfxPreset::PoliceSiren, 0.7f);
    }
    for (const std::string& message : ev.mission_messages) {
        hud_message = message;
        if (hear) audio.play_preset(SfxPreset::MissionPassed, 0.85f);
    }
    if (hear) {
        for (const AiStateTransition& t : ev.ai_transitions) {
            if (t.to == AiBrainState::Chase) audio.play_preset_3d(SfxPreset::PoliceSiren, t.position, 0.45f, 95.0f);
        }
    }
    for (const PickupEvent& p : ev.pickups) {
        hud_message = "Collected: " + p.item_id;
        // A quantity of 3 appends " x3", while 0 and 1 show the item alone.
        if (p.quantity != 0 && p.quantity != 1) hud_message += " x" + std::to_string(p.quantity);
        pending_sparks.push_back(p.position);
        if (hear) audio.play_preset_3d(SfxPreset::MissionPassed, p.position, 0.85f, 90.0f);
    }
    for (const TriggerOutcome& t : ev.triggers) {
        // A teleport sounds and sparks at its destination. The graph event below still reports the
        // trigger's own position.
        const DVec3 at = t.kind == TriggerVolumeKind::Teleport ? t.target_pos : t.position;
        if (hear) {
            SfxPreset preset = SfxPreset::GlassUiClick;
            float range = 90.0f;
            switch (t.kind) {
                case TriggerVolumeKind::SpeedBoost: preset = SfxPreset::NitroBoost; range = 95.0f; break;
                case TriggerVolumeKind::GoalZone: preset = SfxPreset::MissionPassed; range = 120.0f; break;
                // These two keep the click sound and the range of 90 set above.
                case TriggerVolumeKind::Teleport:
                case TriggerVolumeKind::AudioCue: break;
                case TriggerVolumeKind::ShockwaveTrap: preset = SfxPreset::ExplosionBoom; range = 120.0f; break;
            }
            audio.play_preset_3d(preset, at, 0.9f, range);
        }
        pending_sparks.push_back(DVec3{at.x, at.y + 0.8, at.z});
        hud_message = "Trigger: " + t.label;
        fire_graph_event(BlueprintEventKind::TriggerHit, t.position, t.magnitude);
    }
    if (hear) {
        audio.set_listener(frame.focus, Vec3{1.0f, 0.0f, 0.0f});
        for (const AudioEmitEvent& e : ev.audio_emits) {
            // An emitter whose clip is unnamed or not registered falls back to its numbered
            // preset.
            if (!e.clip_id.empty() && audio.has_audio_clip(e.clip_id)) {
                audio.play_clip_3d(e.clip_id, e.position, e.gain, e.max_distance);
            } else {
                // Keeps the low byte, and preset_number then caps it: an index of 300 becomes 44
                // and ends as preset 9.
                const auto low = static_cast<std::uint32_t>(static_cast<std::uint32_t>(e.preset_index) & 0xFFu);
                audio.play_preset_3d(preset_number(low), e.position, e.gain, e.max_distance);
            }
        }
    }

    // Timers go before the Tick event, so commands from timers that ran out stand ahead of the
    // Tick's in the queue.
    blueprint.step_timers(dt, &pending_commands, total_time);
    fire_graph_event(BlueprintEventKind::Tick, frame.focus, dt);

    for (const FiredAnimEvent& a : ev.anim_events) {
        // Every event is counted, including kinds that match no branch below and have no other
        // effect.
        ++anim_events_seen;
        if (a.kind == "impact") {
            pending_sparks.push_back(DVec3{a.position.x, a.position.y + 0.35, a.position.z});
            if (hear) audio.play_preset_3d(SfxPreset::ImpactCrash, a.position, 0.45f, 80.0f);
        } else if (a.kind == "contact") {
            if (hear) audio.play_preset_3d(SfxPreset::AsphaltStep, a.position, 0.3f, 55.0f);
        } else if (a.kind == "vfx") {
            pending_sparks.push_back(DVec3{a.position.x, a.position.y + 0.5, a.position.z});
        }
    }
    if (!ev.impacts.empty()) {
        // Like the crash sound, the graph hears of the first impact only.
        fire_graph_event(BlueprintEventKind::Collision, ev.impacts.front().position, ev.impacts.front().intensity);
    }
    // Runs after the event loops, so commands cannot disturb a list being walked. Changes they
    // make to the world reach the systems in the next tick.
    execute_pending_blueprint_commands();

    // Copied because the events are moved into last_events next, and both the caller and
    // last_events need the impacts. `ev` refers to the moved object, so it must not be read after
    // that.
    std::vector<CollisionImpact> impacts = ev.impacts;
    last_events = std::move(frame.events);
    return impacts;
}

std::vector<DVec3> GameSession::drain_pending_spark_vfx() {
    std::vector<DVec3> out = std::move(pending_sparks);
    // A moved-from vector is valid but its content is unspecified. Clearing it makes sure no spark
    // is handed out twice.
    pending_sparks.clear();
    return out;
}

// Without a player the position and vehicle values keep their defaults, and on foot just the
// vehicle values do.
GameSessionTelemetry GameSession::telemetry() const {
    GameSessionTelemetry t;
    if (const auto id = scene.active_player_entity()) {
        if (const Entity* player = scene.get(*id)) {
            t.player_pos = player->transform.position;
            if (player->vehicle) {
                t.vehicle_speed_kmh = player->vehicle->current_speed_kmh;
                t.vehicle_health = player->vehicle->health;
            }
        }
    }
    t.entity_count = scene.entities.size();
    t.loaded_chunks = streamer.loaded.size();
    t.mission_score = static_cast<std::int32_t>(missions.score);
    t.wanted_stars = wanted.stars;
    t.blueprint_commands_run = blueprint_commands_run;
    t.anim_events_seen = anim_events_seen;
    return t;
}

// Centres the grid on the player, or on the default position when there is none. It bakes
// unconditionally, so calling it directly refreshes a grid that ensure_nav_grid would leave alone.
void GameSession::rebake_nav_grid() {
    DVec3 centre;
    if (const auto id = scene.active_player_entity()) {
        if (const Entity* player = scene.get(*id)) centre = player->transform.position;
    }
    nav.bake_from_scene(scene, centre, 96.0f, 2.0f, 0.85f);
}

// Bakes the grid once it is needed, and does nothing while a baked one exists.
void GameSession::ensure_nav_grid() {
    if (nav.baked() || total_time < next_nav_bake_time) return;
    // Set before the scan, so a scene without AI or nav agents is searched at most once per second
    // of session time: a scan at 3.0 puts off the next to 4.0.
    next_nav_bake_time = total_time + 1.0;
    const bool needed = std::any_of(scene.entities.begin(), scene.entities.end(),
                                    [](const Entity& e) { return e.ai_brain.has_value() || e.nav_agent.has_value(); });
    if (needed) rebake_nav_grid();
}

}  // namespace quor
