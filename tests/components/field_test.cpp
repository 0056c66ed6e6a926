#include "engine/components/field.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace quor {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kTwo53 = 9007199254740992;

FieldDesc make_field(FieldKind kind, FieldValue def, std::optional<double> min = std::nullopt,
                     std::optional<double> max = std::nullopt, std::vector<std::string> options = {}) {
    FieldDesc f;
    f.name = "f";
    f.kind = kind;
    f.default_value = std::move(def);
    f.min = min;
    f.max = max;
    f.options = std::move(options);
    return f;
}

bool all_finite(const FieldValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return std::isfinite(*d);
    if (const auto* a = std::get_if<FieldVec3>(&v))
        return std::isfinite((*a)[0]) && std::isfinite((*a)[1]) && std::isfinite((*a)[2]);
    if (const auto* c = std::get_if<FieldColor>(&v))
        return std::isfinite((*c)[0]) && std::isfinite((*c)[1]) && std::isfinite((*c)[2]) && std::isfinite((*c)[3]);
    return true;
}

TEST(ComponentField, KindKeysRoundTripAndOutOfRangeKindsReadAsFloat) {
    const char* keys[] = {"bool", "int", "float", "string", "vec3", "color", "entity", "enum", "asset"};
    for (std::size_t i = 0; i < 9; ++i) {
        const auto kind = static_cast<FieldKind>(i);
        EXPECT_STREQ(field_kind_key(kind), keys[i]);
        EXPECT_EQ(field_kind_from_key(keys[i]), kind);
    }
    EXPECT_STREQ(field_kind_key(static_cast<FieldKind>(9)), "float");
    EXPECT_STREQ(field_kind_key(static_cast<FieldKind>(255)), "float");
    for (const char* bad : {"Bool", "Float", "integer", "", "float "})
        EXPECT_FALSE(field_kind_from_key(bad).has_value()) << bad;
}

TEST(ComponentField, KindDefaultsAndRepresentations) {
    EXPECT_EQ(default_field_value(FieldKind::Bool), FieldValue(false));
    EXPECT_EQ(default_field_value(FieldKind::Int), FieldValue(std::int64_t{0}));
    EXPECT_EQ(default_field_value(FieldKind::Float), FieldValue(0.0));
    EXPECT_EQ(default_field_value(FieldKind::String), FieldValue(std::string()));
    EXPECT_EQ(default_field_value(FieldKind::Vec3), FieldValue(FieldVec3{0, 0, 0}));
    EXPECT_EQ(default_field_value(FieldKind::Color), FieldValue(FieldColor{1, 1, 1, 1}));
    EXPECT_EQ(default_field_value(FieldKind::Entity), FieldValue(EntityRef{0}));
    EXPECT_EQ(default_field_value(FieldKind::Enum), FieldValue(std::int64_t{0}));
    EXPECT_EQ(default_field_value(FieldKind::Asset), FieldValue(std::string()));
    EXPECT_EQ(default_field_value(static_cast<FieldKind>(200)), FieldValue(0.0));

    EXPECT_TRUE(field_value_matches(FieldKind::Enum, std::int64_t{3}));
    EXPECT_TRUE(field_value_matches(FieldKind::Asset, std::string("a")));
    EXPECT_TRUE(field_value_matches(static_cast<FieldKind>(9), 1.0));
    EXPECT_FALSE(field_value_matches(FieldKind::Float, std::int64_t{1}));
    EXPECT_FALSE(field_value_matches(FieldKind::Entity, std::int64_t{1}));
    for (std::size_t i = 0; i < kFieldKindCount; ++i) {
        const auto kind = static_cast<FieldKind>(i);
        EXPECT_TRUE(field_value_matches(kind, default_field_value(kind))) << field_kind_key(kind);
    }
}

TEST(ComponentField, NewFieldDescriptionIsAnUnnamedFloatAtZero) {
    const FieldDesc f;
    EXPECT_TRUE(f.name.empty());
    EXPECT_EQ(f.kind, FieldKind::Float);
    EXPECT_EQ(f.default_value, FieldValue(0.0));
    EXPECT_FALSE(f.min || f.max || f.transient);
    EXPECT_TRUE(f.options.empty() && f.labels.empty() && f.tooltips.empty());
}

TEST(ComponentField, DisplayTextUsesNineSignificantDigits) {
    const struct {
        FieldValue value;
        const char* text;
    } cases[] = {
        {true, "true"},
        {false, "false"},
        {std::int64_t{-12}, "-12"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333"},
        {1e21, "1e+21"},
        {2.5, "2.5"},
        {1e-5, "1e-05"},
        {123456789.0, "123456789"},
        {1234567890.0, "1.23456789e+09"},
        {std::string("as is"), "as is"},
        {FieldVec3{1, 2, 3}, "1, 2, 3"},
        {FieldVec3{-0.5, 1e21, 0.25}, "-0.5, 1e+21, 0.25"},
        {FieldColor{1.0f, 0.5f, 0.1f, 1.0f}, "1, 0.5, 0.100000001, 1"},
        {EntityRef{42}, "#42"},
        {EntityRef{0}, "#0"},
        {EntityRef{18446744073709551615ull}, "#18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(field_value_to_string(c.value), c.text);
}

TEST(ComponentField, NumericReadingAcceptsOnlyWholeFiniteNumbers) {
    const struct {
        FieldValue value;
        std::optional<double> number;
    } cases[] = {
        {std::string("12"), 12.0},
        {std::string(" 3.5"), 3.5},
        {std::string("1e3"), 1000.0},
        {std::string("0x10"), 16.0},
        {std::string("-0.25"), -0.25},
        {std::string("12px"), std::nullopt},
        {std::string("inf"), std::nullopt},
        {std::string("nan"), std::nullopt},
        {std::string("1e999"), std::nullopt},
        {std::string(""), std::nullopt},
        {std::string("   "), std::nullopt},
        {std::string("3.5 "), std::nullopt},
        {std::string("3\0" "5", 3), std::nullopt},
        {std::string("3,5"), std::nullopt},
        {true, 1.0},
        {false, 0.0},
        {std::int64_t{-7}, -7.0},
        {2.25, 2.25},
        {kInf, std::nullopt},
        {kNaN, std::nullopt},
        {FieldVec3{1, 2, 3}, std::nullopt},
        {FieldColor{1, 1, 1, 1}, std::nullopt},
        {EntityRef{3}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(as_number(c.value), c.number) << field_value_to_string(c.value);
}

TEST(ComponentField, CoercionTable) {
    const std::vector<std::string> levels{"low", "mid", "high"};
    const FieldDesc boolean = make_field(FieldKind::Bool, true);
    const FieldDesc bool_bad_default = make_field(FieldKind::Bool, std::int64_t{1});
    const FieldDesc bounded_int = make_field(FieldKind::Int, std::int64_t{5}, 0.0, 10.0);
    const FieldDesc plain_int = make_field(FieldKind::Int, std::int64_t{4});
    const FieldDesc crossed_int = make_field(FieldKind::Int, std::int64_t{0}, 5.0, 3.0);
    const FieldDesc plain_float = make_field(FieldKind::Float, 2.5);
    const FieldDesc unit_float = make_field(FieldKind::Float, 0.5, 0.0, 1.0);
    const FieldDesc level = make_field(FieldKind::Enum, std::int64_t{1}, std::nullopt, std::nullopt, levels);
    const FieldDesc level_far_default = make_field(FieldKind::Enum, std::int64_t{7}, std::nullopt, std::nullopt, levels);
    const FieldDesc no_options = make_field(FieldKind::Enum, std::int64_t{3});
    const FieldDesc text = make_field(FieldKind::String, std::string("d"));
    const FieldDesc asset = make_field(FieldKind::Asset, std::string());
    const FieldDesc vec = make_field(FieldKind::Vec3, FieldVec3{9, 9, 9});
    const FieldDesc color = make_field(FieldKind::Color, FieldColor{0.1f, 0.2f, 0.3f, 0.4f});
    const FieldDesc color_bad_default = make_field(FieldKind::Color, 1.0);
    const FieldDesc entity = make_field(FieldKind::Entity, EntityRef{4});

    const struct {
        const char* rule;
        const FieldDesc& field;
        FieldValue in;
        FieldValue out;
    } cases[] = {
        {"bool yes", boolean, std::string("yes"), true},
        {"bool on", boolean, std::string("on"), true},
        {"bool capital Yes has no reading", boolean, std::string("Yes"), true},
        {"bool capital Yes, unusable default", bool_bad_default, std::string("Yes"), false},
        {"bool off", boolean, std::string("off"), false},
        {"bool empty text", boolean, std::string(""), false},
        {"bool text 2", boolean, std::string("2"), true},
        {"bool text 0.0", boolean, std::string("0.0"), false},
        {"bool int -1", boolean, std::int64_t{-1}, true},
        {"bool int 0", boolean, std::int64_t{0}, false},
        {"bool vec3", bool_bad_default, FieldVec3{1, 1, 1}, false},

        {"int above max", bounded_int, 12.6, std::int64_t{10}},
        {"int below min", bounded_int, std::int64_t{-3}, std::int64_t{0}},
        {"int text rounds", bounded_int, std::string("7.5"), std::int64_t{8}},
        {"int true", bounded_int, true, std::int64_t{1}},
        {"int negative half", plain_int, -2.5, std::int64_t{-3}},
        {"int positive half", plain_int, 2.5, std::int64_t{3}},
        {"int huge float", plain_int, 1e300, std::int64_t{kTwo53}},
        {"int huge negative float", plain_int, -1e300, std::int64_t{-kTwo53}},
        {"int 2^60", plain_int, std::int64_t{1} << 60, std::int64_t{kTwo53}},
        {"int 2^53 - 1", plain_int, std::int64_t{kTwo53 - 1}, std::int64_t{kTwo53 - 1}},
        {"int -2^53", plain_int, std::int64_t{-kTwo53}, std::int64_t{-kTwo53}},
        {"int unreadable text", plain_int, std::string("abc"), std::int64_t{4}},
        {"int entity", plain_int, EntityRef{3}, std::int64_t{4}},
        {"int max wins over min", crossed_int, std::int64_t{0}, std::int64_t{3}},

        {"float true", plain_float, true, 1.0},
        {"float int", plain_float, std::int64_t{7}, 7.0},
        {"float unreadable text", plain_float, std::string("abc"), 2.5},
        {"float NaN", plain_float, kNaN, 2.5},
        {"float hex text", plain_float, std::string("0x10"), 16.0},
        {"float bounded", unit_float, 1.5, 1.0},
        {"float bounded below", unit_float, std::string("-3"), 0.0},
        {"float not rounded", plain_float, 0.3, 0.3},

        {"enum option text", level, std::string("mid"), std::int64_t{1}},
        {"enum number text held", level, std::string("3"), std::int64_t{2}},
        {"enum float rounds", level, 1.5, std::int64_t{2}},
        {"enum negative", level, std::int64_t{-4}, std::int64_t{0}},
        {"enum wrong case", level, std::string("MID"), std::int64_t{1}},
        {"enum wrong case, default held", level_far_default, std::string("MID"), std::int64_t{2}},
        {"enum huge", level, 1e300, std::int64_t{2}},
        {"enum no options text", no_options, std::string("mid"), std::int64_t{0}},
        {"enum no options number", no_options, std::int64_t{5}, std::int64_t{0}},

        {"string float", text, 2.5, std::string("2.5")},
        {"string vec3", text, FieldVec3{1, 2, 3}, std::string("1, 2, 3")},
        {"string entity", text, EntityRef{7}, std::string("#7")},
        {"string flag", text, false, std::string("false")},
        {"asset int", asset, std::int64_t{-12}, std::string("-12")},

        {"vec3 from colour", vec, FieldColor{1, 0, 0, 0.5f}, FieldVec3{1, 0, 0}},
        {"vec3 non-finite zeroed", vec, FieldVec3{kNaN, -kInf, 2}, FieldVec3{0, 0, 2}},
        {"vec3 text", vec, std::string("1, 2, 3"), FieldVec3{9, 9, 9}},

        {"color from vec3", color, FieldVec3{2, 3, 4}, FieldColor{2, 3, 4, 1}},
        {"color from vec3 non-finite zeroed", color, FieldVec3{1e300, kNaN, 0.5}, FieldColor{0, 0, 0.5f, 1}},
        {"color NaN zeroed", color, FieldColor{std::nanf(""), 0.5f, 0, 1}, FieldColor{0, 0.5f, 0, 1}},
        {"color not held to 0..1", color, FieldColor{2, -1, 0, 1}, FieldColor{2, -1, 0, 1}},
        {"color int", color, std::int64_t{1}, FieldColor{0.1f, 0.2f, 0.3f, 0.4f}},
        {"color int, unusable default", color_bad_default, std::int64_t{1}, FieldColor{1, 1, 1, 1}},

        {"entity negative", entity, std::int64_t{-5}, EntityRef{0}},
        {"entity int", entity, std::int64_t{5}, EntityRef{5}},
        {"entity ref", entity, EntityRef{9}, EntityRef{9}},
        {"entity hash text", entity, std::string("#5"), EntityRef{4}},
        {"entity float", entity, 5.0, EntityRef{4}},
    };
    for (const auto& c : cases) {
        const FieldValue got = coerce_field_value(c.field, c.in);
        EXPECT_EQ(got, c.out) << c.rule << ": got " << field_value_to_string(got);
        EXPECT_TRUE(field_value_matches(c.field.kind, got)) << c.rule;
        if (all_finite(got)) {
            EXPECT_EQ(coerce_field_value(c.field, got), got) << c.rule << " (again)";
        }
    }
}

TEST(ComponentField, Vec3FromColourKeepsAnInfiniteComponent) {
    const FieldDesc vec = make_field(FieldKind::Vec3, FieldVec3{0, 0, 0});
    const FieldValue got = coerce_field_value(vec, FieldColor{std::numeric_limits<float>::infinity(), 0, 0, 1});
    ASSERT_TRUE(std::holds_alternative<FieldVec3>(got));
    EXPECT_EQ(std::get<FieldVec3>(got)[0], kInf);
}

TEST(ComponentField, LocalizedTextFallsBackFromLocaleToLanguageToEnglish) {
    const LanguageMap en_and_empty_tr{{"en", "Health"}, {"tr", ""}};
    EXPECT_EQ(localized_text(en_and_empty_tr, "tr", "id"), "Health");
    const LanguageMap pt_only{{"pt", "Vida"}};
    EXPECT_EQ(localized_text(pt_only, "pt-BR", "id"), "Vida");
    EXPECT_EQ(localized_text(pt_only, "pt_BR", "id"), "Vida");
    EXPECT_EQ(localized_text(pt_only, "de", "id"), "id");
    EXPECT_EQ(localized_text(LanguageMap{}, "en", "fallback"), "fallback");
    const LanguageMap both{{"en", "Brain"}, {"tr", "Beyin"}, {"tr-TR", "Beyin TR"}, {"", "blank"}};
    EXPECT_EQ(localized_text(both, "tr-TR", "id"), "Beyin TR");
    EXPECT_EQ(localized_text(both, "tr_TR", "id"), "Beyin");
    EXPECT_EQ(localized_text(both, "de", "id"), "Brain");
    EXPECT_EQ(localized_text(both, "-x", "id"), "blank");
    // The result points into the map, not at a copy.
    EXPECT_EQ(localized_text(both, "tr", "id").data(), both.at("tr").data());
}

// Selects a Turkish LC_NUMERIC (decimal comma) for one test, generating the locale data into a
// private folder when the system has none; restores "C" and LOCPATH afterwards.
class ComponentFieldTurkishNumeric : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("LOCPATH")) old_locpath_ = old;
        if (std::setlocale(LC_NUMERIC, "tr_TR.UTF-8") || std::setlocale(LC_NUMERIC, "tr_TR")) return;
        dir_ = std::filesystem::temp_directory_path() / ("quor_field_locale_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const std::string out = (dir_ / "tr_TR.UTF-8").string();
        const char* argv[] = {"localedef", "-i", "tr_TR", "-f", "UTF-8", out.c_str(), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            GTEST_SKIP() << "tr_TR locale is not installed and could not be generated";
        ::setenv("LOCPATH", dir_.c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR locale could not be selected";
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        if (old_locpath_) ::setenv("LOCPATH", old_locpath_->c_str(), 1);
        else ::unsetenv("LOCPATH");
        if (!dir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }
    std::optional<std::string> old_locpath_;
    std::filesystem::path dir_;
};

TEST_F(ComponentFieldTurkishNumeric, NumbersReadAndPrintWithAPointUnderADecimalCommaLocale) {
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));  // the process locale really differs
    EXPECT_EQ(as_number(std::string("3.5")), 3.5);
    EXPECT_EQ(as_number(std::string("3,5")), std::nullopt);
    EXPECT_EQ(field_value_to_string(0.5), "0.5");
    EXPECT_EQ(field_value_to_string(FieldColor{1.0f, 0.5f, 0.1f, 1.0f}), "1, 0.5, 0.100000001, 1");
    EXPECT_EQ(coerce_field_value(make_field(FieldKind::Float, 0.0), std::string("2.25")), FieldValue(2.25));
}

}  // namespace
}  // namespace quor
