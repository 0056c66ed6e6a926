// The argument kit every program reads its command line with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cli/program_args.h"

namespace quor::runtime {
namespace {

// Builds an argv like the one main receives, with a program name first and a null pointer last
// that the count leaves out. The name is inserted before any pointer is taken, because the
// insertion moves the strings.
ProgramArguments split(std::vector<std::string> args) {
    args.insert(args.begin(), "prog");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return split_program_arguments(static_cast<int>(args.size()), argv.data());
}

TEST(ProgramArguments, AttachedValuesAndTheEndOfTheOptionsAreSplitOnce) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> texts;  ///< after the program
        std::vector<ArgForm> forms;
        // Index of the first text after the options, counting the program as 0. It equals the
        // total count when no "--" was given.
        int options_end;
    } cases[] = {
        {{"--pak=a=b"}, {"--pak", "a=b"}, {ArgForm::Plain, ArgForm::Attached}, 3},
        {{"--pak="}, {"--pak", ""}, {ArgForm::Plain, ArgForm::Attached}, 3},
        {{"--=x", "-p=x", "x=y"}, {"--=x", "-p=x", "x=y"}, {ArgForm::Plain, ArgForm::Plain, ArgForm::Plain}, 4},
        {{"--info-json", "--", "--pak=x", "--"}, {"--info-json", "--pak=x", "--"},
         {ArgForm::Plain, ArgForm::Operand, ArgForm::Operand}, 2},
        {{"--"}, {}, {}, 1},
    };
    // An option is split at its first '=', so "--pak=a=b" gives "a=b". The first "--" is dropped
    // and ends the options; after it "--pak=x" stays whole, and a second "--" is an ordinary
    // operand.
    for (const auto& c : cases) {
        const ProgramArguments a = split(c.args);
        ASSERT_EQ(a.count(), static_cast<int>(c.texts.size()) + 1) << c.args[0];
        EXPECT_EQ(std::vector<std::string>(a.texts.begin() + 1, a.texts.end()), c.texts) << c.args[0];
        EXPECT_EQ(std::vector<ArgForm>(a.forms.begin() + 1, a.forms.end()), c.forms) << c.args[0];
        EXPECT_EQ(a.options_end, c.options_end) << c.args[0];
        EXPECT_EQ(a.argv.back(), nullptr);
    }
}

TEST(ProgramArguments, NegativeNumbersAreValuesAndDashedWordsOptions) {
    // A lone dash and an empty text count as values; after a single dash, a digit decides for a
    // number.
    for (const char* value : {"-5", "-0.5", "-", "", "x", "1e40", "a-b"}) EXPECT_FALSE(looks_like_option(value)) << value;
    for (const char* option : {"--pak", "-h", "-x", "--5x", "-five"}) EXPECT_TRUE(looks_like_option(option)) << option;
}

TEST(ProgramArguments, WholeNumbersSayWhyTheyAreRefused) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"1", ""},          {"+7", ""},          {"100", ""},   {"101", "past 100"},
        {"0", "zero"},      {"-0", "zero"},      {"-3", "negative"}, {"abc", "not a whole number"},
        {"", "not a whole number"}, {"1.5", "not a whole number"}, {" 5", "not a whole number"},
        {"9223372036854775808", "past 100"}, {"99999999999999999999999", "past 100"},
        {"-99999999999999999999999", "negative"},
    };
    // The sign is judged before the range, so a huge negative number is "negative", and numbers
    // too big for 64 bits are still "past 100" instead of wrapping. A leading space is refused, a
    // leading plus is not.
    for (const auto& c : cases) EXPECT_EQ(whole_number_fault(c.text, 1, 100), c.fault) << c.text;
    // With a lower limit above 1, a positive number that is too small gets a reason naming that
    // limit.
    EXPECT_EQ(whole_number_fault("2", 5, 9), "below 5");
    EXPECT_EQ(whole_number_error("--frames", "frames", "0", 1, 100),
              "--frames needs a whole number of frames from 1 to 100, not \"0\" (zero)");
}

TEST(ProgramArguments, AnOptionsValueIsRefusedWhenMissingEmptyOrAnotherOption) {
    const struct {
        std::vector<std::string> args;  ///< the option first
        bool empty_allowed;
        std::string value;
        std::string error;
        bool help;
        // Position after the call, starting from 1 at the option itself: 2 when the following text
        // was consumed, 1 when it was left for the caller to read.
        int index_after;  ///< an empty value is read (and refused); an option or an operand stays unread
    } cases[] = {
        {{"--pak", "a"}, false, "a", "", false, 2},
        {{"--pak=--odd"}, false, "--odd", "", false, 2},
        {{"--pak", "-3"}, false, "-3", "", false, 2},
        {{"--pak"}, false, "", "--pak needs a path, and none follows it", false, 1},
        {{"--pak", "--", "a"}, false, "", "--pak needs a path, and none follows it", false, 1},
        {{"--pak", ""}, false, "", "--pak needs a path, not an empty text", false, 2},
        {{"--pak", ""}, true, "", "", false, 2},
        {{"--pak", "--inspect"}, false, "",
         "--pak needs a path, not the option \"--inspect\" (a value that begins with \"-\" goes as --pak=<value>)", false,
         1},
        {{"--pak", "--help"}, false, "", "", true, 1},
    };
    for (const auto& c : cases) {
        const ProgramArguments a = split(c.args);
        int index = 1;
        // An attached value is taken even if it looks like an option, as in "--pak=--odd", while
        // the same text standing alone is refused. A following --help is reported through the help
        // flag with no error text.
        const OptionValue v = take_option_value(a, index, "--pak", "a path", c.empty_allowed);
        EXPECT_EQ(v.error, c.error) << c.args.size();
        EXPECT_EQ(v.help, c.help) << c.args.size();
        // The value is compared only for an accepted result; after a refusal the error, the help
        // flag and the index are what count.
        if (v.ok()) {
            EXPECT_EQ(v.value, c.value);
        }
        EXPECT_EQ(index, c.index_after) << c.args.size();
    }
}

}  // namespace
}  // namespace quor::runtime
