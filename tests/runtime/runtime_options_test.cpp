/*
 * Checks within the test process how arguments turn into options, warnings, a refusal or a mode.
 * Most tests call parse, which builds an argument array and returns the ParsedCommandLine with its
 * options, warnings, error text and help and version flags. Audit presets are kept by row of the
 * audit table, so row_of first turns an option name into its row. The refusal table also sends its
 * arguments through run_runtime with string streams, to compare the exit code and the printed
 * text. The mode table hands the parsed options on to select_runtime_mode.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "jov/directors/director_registry.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/runtime_program.h"

namespace quor::runtime {
namespace {

// Takes the arguments without the program name and puts it in front, since the parser expects it
// at index 0 as main receives it. The pointers in argv refer to the local args, so they hold only
// for the length of the call.
ParsedCommandLine parse(std::vector<std::string> args) {
    // Has to come before the pointers are collected: inserting moves the strings, and pointers
    // taken earlier would dangle.
    args.insert(args.begin(), "quor-runtime");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    // The closing null pointer follows the convention of main and is not part of the count passed
    // on.
    argv.push_back(nullptr);
    return parse_runtime_command_line(static_cast<int>(args.size()), argv.data());
}

// Looks up the index under which options.audits.presets keeps an audit's preset, so the tests need
// no fixed row numbers.
std::size_t row_of(std::string_view option) {
    const auto& rows = runtime_cli::runtime_audit_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].option == option) return i;
    // ASSERT macros need a function that returns void, so the failure is recorded and the function
    // goes on. The 0 returned next is a real row; once this message appears, later checks in the
    // same test say little.
    ADD_FAILURE() << "no audit row " << option;
    return 0;
}

TEST(RuntimeCommandLine, NumbersReadWholeOrNotAtAll) {
    // An empty optional stands for text that is not a number as a whole: leading blanks, trailing
    // letters, a lone sign. Values past the range are held to the limits, so "99999999999" and
    // "2147483647" both give INT_MAX and a caller cannot tell them apart by the result.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {{"0", 0},      {"42", 42},        {"-3", -3},           {"+7", 7},
                 {"abc", {}},   {"", {}},          {"  12", {}},         {"12x", {}},
                 {"-", {}},     {"1.5", {}},       {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
                 {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(parse_cli_int(c.text), c.expected) << c.text;
}

TEST(RuntimeCommandLine, RealNumbersMustStayFiniteAsFloats) {
    // The value 1e300 fits a double but not a float and gives nothing, as do nan and inf. A comma
    // is not read as a decimal point.
    const struct {
        const char* text;
        std::optional<float> expected;
    } cases[] = {{"0.5", 0.5f}, {"5", 5.0f}, {"nan", {}}, {"inf", {}},  {"-inf", {}},
                 {"1e300", {}}, {"abc", {}}, {"", {}},    {"0,5", {}}, {"0.1", 0.1f}};
    for (const auto& c : cases) EXPECT_EQ(parse_cli_float(c.text), c.expected) << c.text;
}

TEST(RuntimeCommandLine, NumberOptionsWarnAndKeepTheirDefaultOrEndTheRun) {
    // The columns give the value each option ends with; 0, 0 and 1.0 are what stays when the
    // option is absent or refused. Smoke frames are strict: what is not a count from 1 to
    // 2147483647 ends the run with an error. The benchmark count and the bias are lenient: 10
    // becomes 30, 100000 becomes 5000, 0.1 becomes 0.4 and 5 becomes 2.2, while unreadable text
    // leaves the default of 300 or 1.0.
    const struct {
        std::vector<std::string> args;
        int smoke_frames;
        int benchmark_frames;
        float lod_bias;
        bool error;
    } cases[] = {
        {{"--pak", "g", "--smoke-frames", "5"}, 5, 0, 1.0f, false},
        {{"--pak", "g", "--smoke-frames", "2147483647"}, INT_MAX, 0, 1.0f, false},
        {{"--pak", "g", "--smoke-frames=7"}, 7, 0, 1.0f, false},
        // Past the range is refused, never held to it: a run that long would not end.
        {{"--pak", "g", "--smoke-frames", "2147483648"}, 0, 0, 1.0f, true},
        {{"--pak", "g", "--smoke-frames", "99999999999999999999"}, 0, 0, 1.0f, true},
        {{"--pak", "g", "--smoke-frames", "0"}, 0, 0, 1.0f, true},
        {{"--pak", "g", "--smoke-frames", "-3"}, 0, 0, 1.0f, true},
        {{"--pak", "g", "--smoke-frames", "abc"}, 0, 0, 1.0f, true},
        {{"--pak", "g", "--smoke-frames"}, 0, 0, 1.0f, true},
        {{"--benchmark"}, 0, 300, 1.0f, false},
        {{"--benchmark", "10"}, 0, 30, 1.0f, false},
        {{"--benchmark", "100000"}, 0, 5000, 1.0f, false},
        {{"--benchmark", "abc"}, 0, 300, 1.0f, false},
        {{"--benchmark", "-5"}, 0, 30, 1.0f, false},  // a negative number is a value, raised to 30
        {{"--benchmark=-5"}, 0, 30, 1.0f, false},
        {{"--audit-budget", "x", "--lod-bias", "0.5"}, 0, 0, 0.5f, false},
        {{"--audit-budget", "x", "--lod-bias", "-0.5"}, 0, 0, 0.4f, false},
        {{"--audit-budget", "x", "--lod-bias", "nan"}, 0, 0, 1.0f, false},
        {{"--audit-budget", "x", "--lod-bias", "5"}, 0, 0, 2.2f, false},
        {{"--audit-budget", "x", "--lod-bias", "1e40"}, 0, 0, 2.2f, false},  // past the float range: still a number
        {{"--audit-budget", "x", "--lod-bias", "0.1"}, 0, 0, 0.4f, false},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p = parse(c.args);
        // The last argument labels the row in a failure message, as it is usually the value that
        // matters.
        const std::string row = c.args.back();
        EXPECT_EQ(p.options.smoke_frames, c.smoke_frames) << row;
        EXPECT_EQ(p.options.benchmark_frames, c.benchmark_frames) << row;
        // Exact comparison of floats works here because each expected value is a default, a limit
        // or 0.5, which a float holds exactly.
        EXPECT_EQ(p.options.lod_bias, c.lod_bias) << row;
        // Only whether there is an error is checked here; the wording is compared in the table of
        // refusals further down.
        EXPECT_EQ(!p.error.empty(), c.error) << row;
    }
}

TEST(RuntimeCommandLine, ValueOptionsTakeTheNextArgumentAndTheLastOccurrenceWins) {
    // A repeated option replaces the earlier value instead of being refused or collected.
    EXPECT_EQ(parse({"--pak", "a.quorpak", "--pak", "b.quorpak"}).options.archive_path, "b.quorpak");
    EXPECT_EQ(parse({"--pak=c.quorpak"}).options.archive_path, "c.quorpak");
    EXPECT_EQ(parse({"--pak=--odd name"}).options.archive_path, "--odd name");  // attached: taken as it is
    // A lone "-" counts as a value, although other texts that begin with "-" are taken for
    // options.
    EXPECT_EQ(parse({"--pak", "-"}).options.archive_path, "-");
    const auto o = parse({"--weather", "rain", "--formation", "3-5-2", "--model", "classic", "--run-match"}).options;
    EXPECT_EQ(o.weather, "rain");
    EXPECT_EQ(o.formation, "3-5-2");
    EXPECT_EQ(o.ball_model, "classic");
    EXPECT_TRUE(o.run_match);
    // These two options were not given, so their defaults must survive the ones that were.
    EXPECT_EQ(o.atmosphere, "day");
    EXPECT_EQ(o.momentum, "balanced");
}

TEST(RuntimeCommandLine, PlatformSlugIsConsumedEvenWhenUnknown) {
    // The unknown slug still has to be used up as the option's value. Left over, "bogus" would be
    // a stray word and refuse the whole command line; here --inspect after it is still read.
    const auto unknown = parse({"--platform", "bogus", "--inspect"}).options;
    EXPECT_EQ(unknown.platform, TargetPlatform::LinuxX64);  // the platform this build runs on
    EXPECT_TRUE(unknown.inspect_archive);
    EXPECT_EQ(parse({"--platform", "linux-x64"}).options.platform, TargetPlatform::LinuxX64);
    EXPECT_EQ(parse({"--platform=web"}).options.platform, TargetPlatform::WebWasm);
}

TEST(RuntimeCommandLine, OptionalPresetsAndTheirDefaults) {
    // An optional preset is taken only when the next argument is not an option, so --model is read
    // as itself and the preset stays at its default.
    const auto lab = parse({"--jov-lab", "--model", "classic"}).options;
    EXPECT_EQ(lab.lab_preset, "power");
    EXPECT_EQ(lab.ball_model, "classic");
    EXPECT_EQ(parse({"--jov-lab", "balanced"}).options.lab_preset, "balanced");
    EXPECT_EQ(parse({"--jov-workspace-json"}).options.workspace_version, "v29");
    EXPECT_EQ(parse({"--jov-workspace-json", "v12"}).options.workspace_version, "v12");
    // An empty argument is the value given, and refused: dropping it would leave a stray word.
    EXPECT_EQ(parse({"--jov-lab", ""}).error,
              "Error: --jov-lab needs a lab preset, not an empty text (run quor-runtime --help for the usage)");
    EXPECT_EQ(parse({"--jov-lab=balanced"}).options.lab_preset, "balanced");
    EXPECT_EQ(parse({"--manager-audit=protect"}).options.audits.presets[row_of("--manager-audit")], "protect");
    // After "--" nothing is an option's value.
    EXPECT_EQ(parse({"--manager-audit", "--", "protect"}).options.audits.presets[row_of("--manager-audit")], "chase");
    // A preset that is no UTF-8 (a cut character, a stray byte) is taken as given, spelled out or attached: the
    // audit warns of it as of any unknown preset.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--manager-audit", "ab\xe2\x82"}, std::vector<std::string>{"--manager-audit=ab\xe2\x82"},
          std::vector<std::string>{"--setpiece-audit", "kick", "--manager-audit", "ab\xe2\x82"}}) {
        // The bytes e2 82 are the first two of a three-byte UTF-8 character. The last row also
        // names a second audit, so it shows that each audit keeps its own preset.
        const ParsedCommandLine parsed = parse(args);
        EXPECT_EQ(parsed.error, "") << args[0];
        EXPECT_EQ(parsed.options.audits.presets[row_of("--manager-audit")], "ab\xe2\x82") << args[0];
    }
}

TEST(RuntimeCommandLine, DiffTemplatesNeedsTwoValues) {
    // One value must not be stored alone: with half a pair in the options, a later step could take
    // the template diff for requested.
    const auto one = parse({"--diff-templates", "stadium"}).options;
    EXPECT_EQ(one.diff_template_a, "");
    EXPECT_EQ(one.diff_template_b, "");
    const auto two = parse({"--diff-templates", "stadium", "drift"}).options;
    EXPECT_EQ(two.diff_template_a, "stadium");
    EXPECT_EQ(two.diff_template_b, "drift");
}

// A command line that would run something else than was asked is refused with one line naming the option:
// a value left out or given another option in its place, an empty path, slug or preset, a value attached to an
// option that takes none. It never falls through to another mode.
TEST(RuntimeCommandLine, MissingSwallowedAndEmptyValuesAreRefusedNamingTheOption) {
    // Every refusal ends with this hint, so the table leaves it out and the comparison adds it.
    const std::string hint = " (run quor-runtime --help for the usage)";
    // The first fault ends the reading and is the only one reported. With --pak --smoke-frames 5
    // the message is about --pak, which found an option in place of its path, and says nothing
    // about the 5.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--pak"}, "Error: --pak needs an archive path, and none follows it"},
        {{"--pak", "A", "--smoke-frames"}, "Error: --smoke-frames needs a frame count, and none follows it"},
        {{"--pak", "A", "--platform", "--smoke-frames", "2"},
         "Error: --platform needs a platform slug, not the option \"--smoke-frames\" (a value that begins with \"-\" "
         "goes as --platform=<value>)"},
        {{"--pak", "--inspect"},
         "Error: --pak needs an archive path, not the option \"--inspect\" (a value that begins with \"-\" goes as "
         "--pak=<value>)"},
        {{"--pak", "--smoke-frames", "5"},
         "Error: --pak needs an archive path, not the option \"--smoke-frames\" (a value that begins with \"-\" goes "
         "as --pak=<value>)"},
        {{"--diff-templates", "stadium", "--info-json"},
         "Error: --diff-templates needs two template slugs, not the option \"--info-json\" (a value that begins with "
         "\"-\" goes as --diff-templates=<value>)"},
        {{"--diff-templates", "stadium"}, "Error: --diff-templates needs two template slugs, and none follows it"},
        {{"--audit-budget", "--lod-bias", "2"},
         "Error: --audit-budget needs a template slug, not the option \"--lod-bias\" (a value that begins with \"-\" "
         "goes as --audit-budget=<value>)"},
        {{"--inspect", "--platform"}, "Error: --platform needs a platform slug, and none follows it"},
        {{"--audit-budget", "x", "--lod-bias"}, "Error: --lod-bias needs a number, and none follows it"},
        {{"--weather", "--run-match", "--jov-workspace-json"},
         "Error: --weather needs a weather, not the option \"--run-match\" (a value that begins with \"-\" goes as "
         "--weather=<value>)"},
        {{"--pak", ""}, "Error: --pak needs an archive path, not an empty text"},
        {{"--pak=", "--smoke-frames", "2"}, "Error: --pak needs an archive path, not an empty text"},
        {{"--inspect-project", ""}, "Error: --inspect-project needs a project folder, not an empty text"},
        {{"--audit-template", ""}, "Error: --audit-template needs a template slug, not an empty text"},
        {{"--manager-audit="}, "Error: --manager-audit needs a preset, not an empty text"},
        {{"--jov-lab="}, "Error: --jov-lab needs a lab preset, not an empty text"},
        {{"--jov-lab", ""}, "Error: --jov-lab needs a lab preset, not an empty text"},
        {{"--jov-workspace-json", ""}, "Error: --jov-workspace-json needs a workspace version, not an empty text"},
        {{"--setpiece-audit", ""}, "Error: --setpiece-audit needs a preset, not an empty text"},
        {{"--manager-audit", ""}, "Error: --manager-audit needs a preset, not an empty text"},
        // After the preset an empty argument is no option's: a stray argument, never a preset's own preset.
        {{"--route-menu-pad-dialogue-audit", "balanced", ""}, "Error: unexpected argument \"\": no option takes it"},
        {{"--setpiece-audit", "two\nlines", ""}, "Error: unexpected argument \"\": no option takes it"},
        {{"--benchmark", ""}, "Error: --benchmark needs a frame count, not an empty text"},
        {{"--benchmark="}, "Error: --benchmark needs a frame count, not an empty text"},
        {{"--jov-workspace-json", "--weather", ""}, "Error: --weather needs a weather, not an empty text"},
        {{"--jov-lab", "--model="}, "Error: --model needs a ball model, not an empty text"},
        {{"--info-json=yes"}, "Error: --info-json takes no value, not \"yes\""},
        {{"--pak", "A", "--inspect=1"}, "Error: --inspect takes no value, not \"1\""},
        {{"--pak", "A", "--smoke-frames", "2147483648"},
         "Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"2147483648\" (past "
         "2147483647)"},
        {{"--pak", "A", "--smoke-frames", "-1"},
         "Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"-1\" (negative)"},
        {{"--pak", "A", "--smoke-frames", "0"},
         "Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"0\" (zero)"},
        {{"--pak", "A", "--smoke-frames", "12x"},
         "Error: --smoke-frames needs a whole number of frames from 1 to 2147483647, not \"12x\" (not a whole "
         "number)"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine p = parse(c.args);
        // The number of arguments is part of the label because many rows begin with the same
        // option.
        EXPECT_EQ(p.error, c.error + hint) << c.args[0] << " " << c.args.size();
        // The run answers the refusal alone: one line on standard error, nothing on standard output.
        std::vector<const char*> argv{"quor-runtime"};
        for (const auto& a : c.args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        // The same arguments go through the program's entry function, since a correct error text
        // from the parser would be of little use if the run carried on after it.
        EXPECT_EQ(run_runtime(static_cast<int>(argv.size()), argv.data(), out, err), kExitUsage) << c.args[0];
        EXPECT_EQ(out.str(), "") << c.args[0];
        EXPECT_EQ(err.str(), c.error + hint + "\n") << c.args[0];
    }
}

TEST(RuntimeCommandLine, HelpOrVersionInThePlaceOfAValueAnswersThem) {
    // Another option in the place of a value is refused, but help and version are answered there:
    // the parser recognises them before it complains about the missing path.
    EXPECT_TRUE(parse({"--pak", "--help"}).help);
    EXPECT_TRUE(parse({"--audit-template", "-h"}).help);
    EXPECT_TRUE(parse({"--pak", "--version"}).version);
    // Reading stops at --version as it does at --help, so the unknown option after it causes no
    // error.
    EXPECT_TRUE(parse({"--info-json", "--version", "--bogus"}).version);
    EXPECT_TRUE(parse({"--version"}).error.empty());
    EXPECT_TRUE(parse({"--version"}).warnings.empty());
}

TEST(RuntimeCommandLine, HelpStopsReadingTheArguments) {
    const auto p = parse({"--info-json", "--help", "--pak", "game.quorpak"});
    EXPECT_TRUE(p.help);
    // The path stands after --help and so is not read, although --pak by itself is a valid option.
    EXPECT_EQ(p.options.archive_path, "");
    EXPECT_TRUE(parse({"-h"}).help);
    EXPECT_TRUE(parse({"--manager-audit", "--help"}).help);
    // Option names are case-sensitive, so this spelling is not the help option.
    EXPECT_FALSE(parse({"--HELP"}).help);
}

TEST(RuntimeAuditOptions, PresetDefaultsValuesAndTheLastOccurrence) {
    const auto rig = row_of("--anim-rig-audit");
    // Without a preset the row's default is stored, so a requested audit has a preset to run with.
    EXPECT_EQ(parse({"--anim-rig-audit"}).options.audits.presets[rig], "strike");
    const auto sprint = parse({"--anim-rig-audit", "sprint"});
    EXPECT_EQ(sprint.options.audits.presets[rig], "sprint");
    // An audit has one preset slot; naming the option again overwrites it and does not queue a
    // second audit.
    EXPECT_EQ(parse({"--anim-rig-audit", "neutral", "--anim-rig-audit", "gk_dive"}).options.audits.presets[rig],
              "gk_dive");
    // An empty preset is the value given, refused rather than dropped.
    EXPECT_EQ(parse({"--anim-rig-audit", ""}).error,
              "Error: --anim-rig-audit needs a preset, not an empty text (run quor-runtime --help for the usage)");

    // The option that follows is not swallowed as a preset: the audit keeps its default and --pak
    // still gets its path.
    const auto manager = parse({"--manager-audit", "--pak", "game.quorpak"}).options;
    EXPECT_EQ(manager.audits.presets[row_of("--manager-audit")], "chase");
    EXPECT_EQ(manager.archive_path, "game.quorpak");
}

TEST(RuntimeAuditOptions, TheEarlierTableRowRunsWhateverTheOrderGiven) {
    // The rig audit is given last but stands earlier in the table, so it is the one chosen.
    const auto o = parse({"--goal-net-audit", "--anim-rig-audit"}).options;
    EXPECT_EQ(runtime_cli::first_requested_audit(o.audits), row_of("--anim-rig-audit"));
    // No audit requested gives an empty result and not row 0, which is a real audit.
    EXPECT_EQ(runtime_cli::first_requested_audit(parse({}).options.audits), std::nullopt);
}

TEST(RuntimeAuditOptions, TableIsTheRegistryOfDirectors) {
    const auto& registry = jov::director_registry();
    // Fatal on a mismatch, because the loop uses the constant as its bound and indexes both tables
    // with it.
    ASSERT_EQ(runtime_cli::kRuntimeAuditCount, registry.size());
    std::size_t with_builder = 0;
    for (std::size_t row = 0; row < runtime_cli::kRuntimeAuditCount; ++row) {
        const auto& r = runtime_cli::runtime_audit_rows()[row];
        // Addresses are compared, not contents: the rows must be the registry's own entries, so
        // that a copy that could drift apart from it fails.
        EXPECT_EQ(&r, &registry[row]) << r.option;
        EXPECT_EQ(runtime_cli::runtime_audit_builder(row), registry[row].audit) << r.option;
        // Each usage line has to begin with the row's own option, which catches a line pasted from
        // another row. The blank and bracket after the name stop a longer option name from
        // matching.
        EXPECT_EQ(r.usage.find("  quor-runtime " + std::string(r.option) + " ["), 0u) << r.option;
        if (runtime_cli::runtime_audit_builder(row) != nullptr) ++with_builder;
    }
    // A lower bound and not an exact number, so adding directors does not break the test while
    // losing many does.
    EXPECT_GE(with_builder, 25u);
    // One past the last row must give a null pointer, not a read beyond the table.
    EXPECT_EQ(runtime_cli::runtime_audit_builder(runtime_cli::kRuntimeAuditCount), nullptr);
}

TEST(RuntimeModes, PrecedenceAnswersOnlyTheFirstMode) {
    // Rows that ask for two modes fix their order: workspace document, lab match, template diff,
    // template audit, budget audit, director audit, benchmark, and then what --pak alone would
    // start. With --pak, inspection goes before the smoke run, and the windowed player is left
    // when neither is asked for. Without an archive, --inspect and --smoke-frames select nothing
    // and the usage is shown.
    const struct {
        std::vector<std::string> args;
        RuntimeMode expected;
    } cases[] = {
        {{}, RuntimeMode::Usage},
        {{"--pak"}, RuntimeMode::Usage},
        {{"--benchmark", "--info-json"}, RuntimeMode::Info},
        {{"--inspect-project", "dir", "--jov-lab"}, RuntimeMode::InspectProject},
        {{"--jov-lab", "--jov-workspace-json"}, RuntimeMode::WorkspaceDocument},
        {{"--diff-templates", "a", "b", "--jov-lab"}, RuntimeMode::LabMatch},
        {{"--audit-template", "x", "--diff-templates", "a", "b"}, RuntimeMode::TemplateDiff},
        {{"--audit-budget", "x", "--audit-template", "y"}, RuntimeMode::TemplateAudit},
        {{"--manager-audit", "--audit-budget", "x"}, RuntimeMode::BudgetAudit},
        {{"--benchmark", "--goal-net-audit"}, RuntimeMode::DirectorAudit},
        {{"--pak", "g", "--benchmark"}, RuntimeMode::Benchmark},
        {{"--audit-template", "x", "--pak", "g"}, RuntimeMode::TemplateAudit},
        {{"--pak", "g", "--inspect", "--smoke-frames", "2"}, RuntimeMode::InspectArchive},
        {{"--pak", "g", "--smoke-frames", "1"}, RuntimeMode::SmokeRun},
        {{"--pak", "g"}, RuntimeMode::WindowedPlayer},
        {{"--inspect", "--smoke-frames", "3"}, RuntimeMode::Usage},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // Only the options are passed on, not the error. A lone --pak is refused by the parser,
        // and here its empty path leads to the usage.
        EXPECT_EQ(select_runtime_mode(parse(c.args).options), c.expected) << joined;
    }
}

TEST(RuntimeUsage, HasTheModesLinesWithTheAuditLinesInTheMiddleThenTheSlugLists) {
    const std::string usage = runtime_usage_text();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass moves start behind the line break it found. Text after the last break would not be
    // collected, so start equals the size only when the text ends with a break.
    for (std::size_t nl; (nl = usage.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(usage.substr(start, nl - start));
    EXPECT_EQ(start, usage.size()) << "the text ends with a line break";
    // Fatal on a mismatch, because lines up to index 60 are read below.
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[0], "QuorGameStudio C++20 Standalone Runtime (v4.92.5)");
    EXPECT_EQ(lines[1], "Usage:");
    EXPECT_EQ(lines[2], "  quor-runtime --pak <path/to/game.quorpak> [--platform <slug>] [--inspect] [--smoke-frames N] "
                        "(default platform linux-x64)");
    // The audit lines begin at index 6, so a row stands at its number plus 6: row 0 at 6 and row
    // 45 at 51. A line added to this block moves the later indexes and the total of 62.
    EXPECT_EQ(lines[6], runtime_cli::runtime_audit_rows()[0].usage);
    EXPECT_EQ(lines[51], runtime_cli::runtime_audit_rows()[45].usage);
    EXPECT_EQ(lines[56], "  quor-runtime --info-json                   (Emit QUORINFO1 machine-readable engine & capability JSON)");
    EXPECT_EQ(lines[58], "Templates: openworld, jov2027, stadium, halisaha, turf, facility, campus, drift, character, sandbox "
                         "(any other slug builds openworld)");
    // The slugs come from the same function the program offers for them, so a new platform needs
    // no change on this line.
    EXPECT_EQ(lines[59], "Platforms: " + platform_slug_list());
    // Only the beginning of the alias list is fixed, so aliases can be added at its end.
    EXPECT_EQ(lines[60].rfind("Platform aliases: mac=macos-arm64, macos=macos-arm64, ", 0), 0u) << lines[60];
}

// An unknown option or a word no option takes is refused, never dropped: what remained could be another run
// (a mistyped "--smoke-frames" beside "--pak" would open a window). Only what cannot ask for a run is warned
// about and ignored: an unknown platform slug, and the arguments after "--".
TEST(RuntimeCommandLine, UnknownOptionsAndStrayWordsAreRefusedAndOnlyHarmlessLeftoversWarned) {
    const std::string hint = " (run quor-runtime --help for the usage)";
    // Written out in full and not taken from platform_slug_list, so a platform added, removed or
    // moved shows up here.
    const std::string platforms = "(platforms: macos-arm64, macos-universal, windows-x64, linux-x64, steamdeck, "
                                  "ios-arm64, android-arm64, web-wasm, ps5-pal, xbox-gdk-pal, switch-pal)";
    // In each row either the error or the warnings may be filled, not both: a refused command line
    // carries no warnings. An attached value is left out when the option is unknown, so
    // --smoke-frame=120 is reported by its name, and a tab in the name is shown as "?".
    const struct {
        std::vector<std::string> args;
        std::string error;  ///< without the usage hint; empty when the command line is taken
        std::vector<std::string> warnings;
    } cases[] = {
        {{"--pak", "a.quorpak", "--smoke-frames", "120"}, "", {}},
        {{"--pak", "a.quorpak", "--smoke-frame", "120"},
         "Error: unknown option \"--smoke-frame\" (did you mean --smoke-frames?)", {}},
        {{"--pak", "a.quorpak", "--smoke-frame=120"},
         "Error: unknown option \"--smoke-frame\" (did you mean --smoke-frames?)", {}},
        {{"--pak", "a.quorpak", "120"},
         "Error: unexpected argument \"120\": no option takes it", {}},
        {{"--platfrom", "linux-x64"}, "Error: unknown option \"--platfrom\" (did you mean --platform?)", {}},
        {{"--info-jsn"}, "Error: unknown option \"--info-jsn\" (did you mean --info-json?)", {}},
        {{"--anim-rig-audt"}, "Error: unknown option \"--anim-rig-audt\" (did you mean --anim-rig-audit?)", {}},
        {{"--completely-different"}, "Error: unknown option \"--completely-different\"", {}},
        {{"-x\ty"}, "Error: unknown option \"-x?y\"", {}},
        {{"--info-json", "--colour=red"}, "Error: unknown option \"--colour\"", {}},
        // Echoed values are cut to 64 bytes, back to a character boundary, and say how long they were.
        {{"--" + std::string(200, 'x')}, "Error: unknown option \"--" + std::string(62, 'x') + "\"... (202 bytes)", {}},
        {{"-" + [] {
              // The text is a dash and 40 characters of two bytes each, 81 bytes in all, so a cut
              // at 64 falls inside a character.
              std::string s;
              for (int i = 0; i < 40; ++i) s += "\xC3\xA9";
              return s;
          }()},
         "Error: unknown option \"-" + [] {
             // The dash and 31 whole characters make 63 bytes. Byte 64 would be the first half of
             // the next character, so it is dropped to keep the message valid UTF-8.
             std::string s;
             for (int i = 0; i < 31; ++i) s += "\xC3\xA9";
             return s;
         }() + "\"... (81 bytes)",
         {}},
        // "--help" and "--version" take no value either.
        {{"--help=all"}, "Error: --help takes no value, not \"all\"", {}},
        {{"--version=2"}, "Error: --version takes no value, not \"2\"", {}},
        {{"--pak", "--version=2"}, "Error: --version takes no value, not \"2\"", {}},
        {{"--inspect", "--help", "--bogus"}, "", {}},  // nothing after the help option is read
        {{"--pak", "a.quorpak", "--platform", "linux64"}, "", {"Warning: unknown platform \"linux64\" ignored " + platforms}},
        {{"--info-json", "--", "--pak", "x"},
         "",
         {"Warning: unexpected argument \"--pak\" ignored", "Warning: unexpected argument \"x\" ignored"}},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = parse(c.args);
        // An accepted command line must have a completely empty error, so the hint is added only
        // where an error is expected.
        EXPECT_EQ(parsed.error, c.error.empty() ? "" : c.error + hint) << c.args[0] << " " << c.args.size();
        EXPECT_EQ(parsed.warnings, c.warnings) << c.args[0];
    }
    // An unknown slug leaves the platform of the build in place, which is why a warning is enough
    // for it.
    EXPECT_EQ(parse({"--platform", "linux64"}).options.platform, built_for_platform());
}

// Every name of the table is an option the reader takes: given with a value where it takes one, none of them
// is refused as unknown.
TEST(RuntimeCommandLine, EveryOptionOfTheTableIsRead) {
    // Walks the program's own table, so an option that is listed there but not handled by the
    // reader fails without a new test row.
    for (const RuntimeOptionName& option : runtime_option_table()) {
        std::vector<std::string> args = {std::string(option.name)};
        // The value "1" suits few of these options. That does not matter, since an error about the
        // value itself is allowed and only the two texts below are not.
        if (option.value == OptionValueKind::Needed || option.value == OptionValueKind::Optional) args.push_back("1");
        // An option that takes two values needs both, or it would be refused for the missing one.
        if (option.value == OptionValueKind::Two) args.insert(args.end(), {"stadium", "drift"});
        const ParsedCommandLine parsed = parse(args);
        EXPECT_EQ(parsed.error.find("unknown option"), std::string::npos) << option.name << ": " << parsed.error;
        EXPECT_EQ(parsed.error.find("unexpected argument"), std::string::npos) << option.name << ": " << parsed.error;
    }
}

TEST(RuntimeCommandLine, TheClosestOptionIsAtMostTwoEditsAway) {
    // Two swapped letters, as in --inpsect, count as at most two edits and still find their
    // option. An empty result means that nothing is close enough, and the error then carries no
    // suggestion, as for --completely-different above.
    const struct {
        const char* unknown;
        const char* closest;
    } cases[] = {{"--smoke-frame", "--smoke-frames"}, {"--inpsect", "--inspect"}, {"--benchmrak", "--benchmark"},
                 {"-help", "--help"},                 {"--xyz", ""},            {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(closest_runtime_option(c.unknown), c.closest) << c.unknown;
}

TEST(RuntimeMessages, PathsAreQuotedWithBackslashEscapes) {
    EXPECT_EQ(echoed_value("a.quorpak"), "\"a.quorpak\"");
    // Raw strings show the bytes as they are: each quote and each backslash gains one backslash in
    // front, so the single backslash before x becomes two.
    EXPECT_EQ(echoed_value(R"(my "game"\x.quorpak)"), R"("my \"game\"\\x.quorpak")");
}

}  // namespace
}  // namespace quor::runtime
