/*
 * Turns a command line into one answer and an exit code. run_runtime parses the arguments, stops
 * early on a refused line or when no mode is left, writes the warnings, then answers help and
 * version itself or hands the options to run_mode. That switch calls one mode function, whose
 * return value becomes the exit code unless the closing check of the output fails. Diagnostics go
 * to `err` and answers to `out`, both owned by the caller. The usage text and the feature list are
 * assembled from the constant tables here, with the director audits' lines and the director
 * registry's ids placed between a head and a tail table.
 */
#include "runtime/cli/runtime_program.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/archive.h"
#include "engine/core/archive_file.h"
#include "engine/core/job_system.h"
#include "engine/core/text_util.h"
#include "jov/directors/director_registry.h"
#include "jov/rules/common/audit_lines.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/descriptor_output.h"
#include "runtime/cli/headless_benchmark.h"
#include "runtime/cli/lab_match_mode.h"
#include "runtime/cli/program_args.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/smoke_run.h"
#include "runtime/cli/template_modes.h"
#include "runtime/cli/workspace_document_mode.h"
#include "runtime/host/quor_runtime_host.h"

namespace quor::runtime {
namespace {

// Written before the director audits' own usage lines, with kUsageTail after them. These are plain
// literals, so a changed option or value list has to be edited here by hand, and an added line
// changes the line count stated in the header.
constexpr std::string_view kUsageHead[] = {
    "  quor-runtime --benchmark [frames]          (Run headless C++20 Bullet + JOV + NavGrid + SpatialHash + JobSystem benchmark)",
    "  quor-runtime --audit-template <slug>       (Run CI Scene Health JSON audit: openworld|jov2027|stadium|halisaha|facility|drift|character)",
    "  quor-runtime --audit-budget <slug> [--lod-bias F] (Run WebGPU Frustum/LOD Render Budget CI audit -> QUORBUDGET1 JSON)",
};

constexpr std::string_view kUsageTail[] = {
    "  quor-runtime --diff-templates <a> <b>      (Emit QUORDIFF1 structural diff between two scene templates)",
    "  quor-runtime --jov-lab [power|balanced] [--model realistic|classic] (Run modular JOV match lab -> QUORJOV_LAB1 JSON)",
    "  quor-runtime --inspect-project <dir>       (Scan a game project folder such as QuorJOV -> QUORPROJ_INDEX1 JSON)",
    "  quor-runtime --jov-workspace-json [v4..v34] [--atmosphere day|sunset|night] [--weather clear|rain|fog|snow] [--camera broadcast|tele|dynamic|pro] [--set-piece free_kick|corner_left|penalty] [--formation 4-3-3|4-4-2|4-2-3-1|3-5-2] [--audio-preset broadcast|stadium_roar|cinematic|silent] [--replay-moment goal|offside|foul|near_miss|save|custom] [--shootout off|ready|dramatic_4_4|clinched_win] [--momentum balanced|home_surge|away_comeback|derby_seesaw] [--run-match]",
    "  quor-runtime --info-json                   (Emit QUORINFO1 machine-readable engine & capability JSON)",
};

/// Runtime features before the directors.
constexpr std::string_view kFeaturesBeforeDirectors[] = {
    "WebGPU", "BulletPhysics3.24", "StudioProjectManifest", "MultiSceneDirtyGuard", "Exact3DGizmosWorldLocal",
    "TreeHierarchyDragDrop", "DiskContentBrowserImport", "MultiTabSyntaxCodeEditor", "ProjectFileCrud",
    "BlueprintVM2VariablesBranchDelay", "CustomPbrImageImport", "CustomWavAudioClipBank",
    "SceneCameraFrustumPilot", "DragDropHudCanvas", "ParticleVfxEmitters", "QuormatMaterialLibrary",
    "EmbeddedSceneBlueprints", "FullProjectAppExport", "LightingSkyAtmosphere", "AnimatorStateMachine",
    "HierarchyComponentFilters", "ViewportMarqueeBoxSelect", "StandaloneBlueprintRuntime",
    "BundledTextureMeshHydration", "ViewportAssetDragDrop", "CrossSceneEntityClipboard", "PlayModeFrameStep",
    "QuorJovModular", "JovBallAero", "JovMindSignals", "JovReferee", "JovUtilityAI", "JovWorkspaceSync",
    "JovProjectWorkspaceExplorer", "JovLiveEmbeddedGameViewport", "JovLiveAssetServer",
    "JovSplitTsCppLayerEditor", "JovAsyncSplitBuildRunner", "Jov74TabCockpit", "CTest300Milestone",
    "TS200Milestone", "Wasm90Milestone", "Wasm95Milestone", "Wasm100Milestone", "CentennialWave100",
    "Sub1KZeroMonolithStudio", "Sub1K110KMilestone", "Sub1K115KMilestone", "Sub1K120KMilestone",
    "StadiumArchitect3D", "ClubMediaPress", "PlayerDevelopmentSportsScience", "WebGpuRenderBudgetAudit",
    "CareerPoissonMatchSimulator", "CareerCalendarSeasonFlow", "MultiAngleReplayTimeline",
    "ClubBuilderDraftStore", "TacticsV3Schema5",
};

/// Runtime features after the directors (whose ids come from the registry, in its order).
constexpr std::string_view kFeaturesAfterDirectors[] = {
    "EconomyShop", "SceneDiff", "InputMap",
    "SpatialHashGrid", "SaveSlots", "EmscriptenWASM",
};

/// Number of export targets the information document announces.
constexpr unsigned kTargetPlatformCount = 11;

// Returns the exit code along with writing the line, so a mode can end in a single return
// statement.
int not_in_this_build(std::string_view what, std::ostream& err) {
    err << "Error: " << what << " is not available in this build\n";
    err.flush();
    return runtime_cli::kExitNotInThisBuild;
}

// Warns without stopping anything: the caller goes on to build the scene with the same slug. A
// template diff calls this once per side, so two unknown slugs give two lines.
void warn_unknown_template(std::string_view slug, std::ostream& err) {
    if (is_known_template_slug(slug)) return;
    err << "Warning: unknown template " << echoed_value(slug) << "; using the open-world city (templates: "
        << template_slug_list() << ")\n";
}

// Each case returns the exit code of its mode. The switch has no default label, which lets a
// compiler that checks enum switches point out a newly added mode that has no case.
int run_mode(const RuntimeOptions& o, int argc, const char* const* argv, std::ostream& out, std::ostream& err,
             WindowedPlayerEntry player) {
    switch (select_runtime_mode(o)) {
        case RuntimeMode::Info:
            out << runtime_info_document() << '\n';
            return kExitOk;
        case RuntimeMode::InspectProject: return run_project_inspection(o.project_folder, out, err);
        case RuntimeMode::WorkspaceDocument:
            return run_workspace_document_mode(o, out, err);
        case RuntimeMode::LabMatch: return run_lab_match_mode(o.lab_preset, o.ball_model, out, err);
        case RuntimeMode::TemplateDiff:
            warn_unknown_template(o.diff_template_a, err);
            warn_unknown_template(o.diff_template_b, err);
            return run_template_diff(o.diff_template_a, o.diff_template_b, out);
        case RuntimeMode::TemplateAudit:
            warn_unknown_template(o.template_audit_slug, err);
            return run_ci_template_audit(o.template_audit_slug, out);
        case RuntimeMode::BudgetAudit:
            warn_unknown_template(o.budget_audit_slug, err);
            return run_ci_budget_audit(o.budget_audit_slug, o.lod_bias, out);
        case RuntimeMode::DirectorAudit:
            // The audit call returns an optional exit code; an empty one counts as success.
            return runtime_cli::try_run_runtime_audit_cli(o.audits, out, err).value_or(kExitOk);
        case RuntimeMode::Benchmark: return run_headless_benchmark(o.benchmark_frames, out);
        case RuntimeMode::Usage: print_usage(err); return kExitUsage;
        case RuntimeMode::InspectArchive: return run_archive_inspection(o.archive_path, out, err);
        case RuntimeMode::SmokeRun: return run_smoke(o.archive_path, o.platform, o.smoke_frames, out, err);
        case RuntimeMode::WindowedPlayer: {
            // A null player is a normal configuration, answered with an error line and its own
            // exit code. Otherwise `out` is flushed before control passes to the player, so
            // nothing written earlier stays in the buffer while the window is open.
            if (player == nullptr) return not_in_this_build("the windowed player", err);
            out.flush();
            // argc can be 0 and argv[0] can be null, so both are tested before the program path is
            // read; the request then carries an empty string.
            return player(WindowedPlayerRequest{o.archive_path, o.platform, argc > 0 && argv[0] ? argv[0] : ""}, err);
        }
    }
    // Reached only by a value outside the enumerators, since each named mode returns above.
    return kExitUsage;
}

}  // namespace

// Renders through print_usage, so the string and the printed text cannot drift apart.
std::string runtime_usage_text() {
    std::ostringstream out;
    print_usage(out);
    return out.str();
}

void print_usage(std::ostream& out) {
    out << "QuorGameStudio C++20 Standalone Runtime (v" << kRuntimeVersion << ")\nUsage:\n";
    // The default platform is the one this binary was built for, so this line differs between
    // builds.
    out << "  quor-runtime --pak <path/to/game.quorpak> [--platform <slug>] [--inspect] [--smoke-frames N] (default platform "
        << platform_slug(built_for_platform()) << ")\n";
    for (const auto line : kUsageHead) out << line << '\n';
    runtime_cli::print_runtime_audit_usage(out);
    for (const auto line : kUsageTail) out << line << '\n';
    out << "  quor-runtime --help | --version             (Print this usage | the product's version)\n"
        << "Templates: " << template_slug_list() << " (any other slug builds openworld)\n"
        << "Platforms: " << platform_slug_list() << "\n"
        << "Platform aliases: " << platform_alias_list() << "\n"
        << "A value follows its option or is attached to it (--pak=<archive>); \"--\" ends the options.\n";
    out.flush();
}

namespace {

/// The pause lease stack the first director (the manager's) brought along; listed right after it.
constexpr std::string_view kFeatureAfterFirstDirector = "QuietPauseLeaseStack";

/// Every runtime feature in the information document's order: the directors' ids sit between the features
/// before and after them.
std::vector<std::string_view> runtime_features() {
    // The list holds views, not copies, so the names must outlive it; the tables here are static.
    // The tables give 58 names before the directors and 6 after, and one more is inserted in the
    // loop, so the header's total of 111 leaves 46 for the registry.
    std::vector<std::string_view> features(std::begin(kFeaturesBeforeDirectors), std::end(kFeaturesBeforeDirectors));
    for (const jov::DirectorEntry& entry : jov::director_registry()) {
        features.push_back(entry.id);
        // Compares addresses, not ids, so the extra name is added once, right after the first
        // entry. This needs director_registry() to give the same storage on each call. With an
        // empty registry the loop body never runs, so front() is not called and the extra name is
        // left out.
        if (&entry == &jov::director_registry().front()) features.push_back(kFeatureAfterFirstDirector);
    }
    features.insert(features.end(), std::begin(kFeaturesAfterDirectors), std::end(kFeaturesAfterDirectors));
    return features;
}

}  // namespace

std::size_t runtime_feature_count() { return runtime_features().size(); }

std::string runtime_info_document() {
    std::string features = "[";
    for (const std::string_view feature : runtime_features()) {
        // The opening bracket alone has size 1, so the first name gets no comma. After "WebGPU"
        // with its quotes the text is 9 characters long, and each later name is preceded by one.
        if (features.size() > 1) features += ',';
        features += '"';
        features += jov::json_escape(feature);
        features += '"';
    }
    features += ']';
    // The standard lets hardware_concurrency return 0 when the count is unknown, so the document
    // reports the job system's worker count derived from it, not the raw value. The figure can
    // differ from machine to machine.
    const std::size_t workers = job_worker_count_for(std::thread::hardware_concurrency());
    return jov::AuditLineWriter{}
        .text("format", "QUORINFO1")
        .text("engine", "QuorGameStudio")
        .text("version", kRuntimeVersion)
        .unsigned_integer("build", kRuntimeBuildNumber)
        .unsigned_integer("abi_version", static_cast<std::uint32_t>(quor_runtime_abi_version()))
        .unsigned_integer("builtin_meshes", AssetRegistry::with_builtin_primitives().meshes.size())
        .unsigned_integer("target_platforms", kTargetPlatformCount)
        .unsigned_integer("job_workers", workers)
        .raw("features", features)
        .finish();
}

// Works in two stages: reading the file, then verifying its records. An unreadable file gives
// kExitCannotOpen; content that is no valid archive gives kExitArchiveInvalid, whichever stage
// finds it. The listing starts only after both have passed, so a failure leaves `out` untouched.
int run_archive_inspection(const std::string& path, std::ostream& out, std::ostream& err) {
    // Only a regular file, read to at most an archive's largest size: a device or a FIFO is refused at once.
    ArchiveFileRead file = read_archive_file(path);
    // Uses the same message prefix and exit code as a failed verification below, so a caller need
    // not tell the two apart.
    if (!file.bytes && file.error == ArchiveFileError::NotAnArchive) {
        // Its record heads do not span the file: answered without reading the payloads.
        err << "CRC32 / Archive verification failed: " << one_line(file.reason) << '\n';
        err.flush();
        return kExitArchiveInvalid;
    }
    if (!file.bytes) {
        // The two messages differ in shape: an open failure puts the reason after a colon, while
        // the other reasons follow the path directly and complete the sentence.
        if (file.error == ArchiveFileError::CannotOpen)
            err << "Error: cannot open " << echoed_path(path) << ": " << one_line(file.reason) << '\n';
        else
            err << "Error: " << echoed_path(path) << ' ' << one_line(file.reason) << '\n';
        err.flush();
        return kExitCannotOpen;
    }
    // Takes over the buffer without copying it. Only file.file_bytes is used from `file` after
    // this point.
    const std::vector<std::uint8_t> image = std::move(*file.bytes);
    std::string error;
    QuorpakReadNotes notes;
    const auto vfs = QuorVfs::read_quorpak(image, &error, &notes);
    if (!vfs) {
        err << "CRC32 / Archive verification failed: " << one_line(error) << '\n';
        err.flush();
        return kExitArchiveInvalid;
    }
    // What every reader passes over is named here, and the archive still verifies.
    const std::uint64_t ignored = file.file_bytes - notes.records_end;
    // In a file of 1000 bytes whose records end at byte 988, 12 bytes are reported. The difference
    // is unsigned, so it relies on records_end never exceeding the file's size.
    if (ignored > 0)
        err << "Warning: " << ignored << (ignored == 1 ? " byte" : " bytes")
            << " after the archive's last record ignored (its records end at byte " << notes.records_end << " of "
            << file.file_bytes << ")\n";
    // A repeated path is a warning, not a failure: the run still reports the archive as verified
    // and returns kExitOk.
    for (const QuorpakReplacedRecord& replaced : notes.replaced)
        err << "Warning: record " << replaced.record << " of " << notes.records << " replaces an earlier record of "
            << echoed_path(replaced.path, detail::kNoQuote) << " (the later bytes are kept)\n";
    err.flush();
    // The file's and the entries' names come from outside: each is shown on its own line, whatever it holds.
    out << "QUORPAK1 Verified OK | " << one_line(std::filesystem::path(path).filename().string()) << " | "
        << file.file_bytes << " bytes | " << vfs->entry_count() << " entries\n";
    for (const auto& entry : vfs->list_entries()) {
        std::string line = "  " + one_line(entry.path);
        // Pads the indented name to 38 bytes so that the sizes line up: a 10-byte name makes a
        // 12-byte line and gets 26 spaces. Names of 36 bytes or more get none and are kept apart
        // from the size by the space that opens the tail format. The width counts bytes, so names
        // with multi-byte characters shift the column.
        if (line.size() < 38) line.append(38 - line.size(), ' ');
        // Large enough for the longest tail: a 20-digit size and 8 hex digits make 45 characters
        // plus the terminator.
        char tail[64];
        std::snprintf(tail, sizeof tail, " %8llu bytes  CRC32=0x%08x", static_cast<unsigned long long>(entry.size),
                      static_cast<unsigned>(entry.crc32));
        out << line << tail << '\n';
    }
    out.flush();
    return kExitOk;
}

// The order of the checks matters: help and version are tested first in each condition, so they
// are answered even if the line also holds an error or requests no mode. The early returns write
// to `err` alone and therefore skip the closing check of `out`.
int run_runtime(int argc, const char* const* argv, std::ostream& out, std::ostream& err, WindowedPlayerEntry player) {
    const ParsedCommandLine parsed = parse_runtime_command_line(argc, argv);
    // A refused command line says only why: nothing runs, so what would have been ignored does not matter.
    if (!parsed.help && !parsed.version && !parsed.error.empty()) {
        err << parsed.error << '\n';
        err.flush();
        return kExitUsage;
    }
    if (!parsed.help && !parsed.version && select_runtime_mode(parsed.options) == RuntimeMode::Usage) {
        // Nothing to run: the usage when no argument was given at all, else one line saying why, naming the first
        // argument that was ignored (a mistyped mode, most likely).
        constexpr std::string_view kWarning = "Warning: ";
        // The first warning is reused as the reason, with its 9-character "Warning: " prefix cut
        // off: "Warning: X" becomes "X, and no mode is left to run". This depends on the parser
        // starting its warnings with exactly that prefix.
        if (argc <= 1) print_usage(err);
        else if (parsed.warnings.empty())
            err << usage_error_line(kRuntimeProgram, "no mode to run: give a mode or --pak <archive>") << '\n';
        else
            err << usage_error_line(kRuntimeProgram, parsed.warnings.front().substr(kWarning.size()) +
                                                         ", and no mode is left to run")
                << '\n';
        err.flush();
        return kExitUsage;
    }
    // Written before the mode runs, so the warnings come ahead of any failure line of the mode
    // itself.
    for (const auto& warning : parsed.warnings) err << warning << '\n';
    err.flush();
    int code = kExitOk;
    // Usage that was asked for is an answer and goes to `out` with exit code kExitOk, unlike the
    // usage written to `err` above. Help wins if both flags are set.
    if (parsed.help) print_usage(out);
    else if (parsed.version) out << version_line(kRuntimeProgram) << '\n';
    else code = run_mode(parsed.options, argc, argv, out, err, player);
    // A failed output replaces the mode's own code, even a failing one, because a result that
    // could not be written cannot be relied on.
    return finish_output(out, err) ? code : kExitOutputFailed;
}

}  // namespace quor::runtime
