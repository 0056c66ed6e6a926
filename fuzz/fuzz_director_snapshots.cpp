// libFuzzer entry for the binary snapshot reader of every registered lab's director that keeps one: the first input
// byte picks the director (in bar order), the rest is a snapshot (raw, or a truncated or edited snapshot of one of its
// presets).
// A refused snapshot leaves the settings as they were; an accepted one writes a snapshot that reads back
// to the same bytes; the audit document computed from what was read holds only finite numbers, the
// staging plan builds, and no arithmetic on the values read overflows (UndefinedBehaviorSanitizer).
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/labs/registered_labs.h"
#include "engine/scene/staging_plan.h"
#include "fuzz/fuzz_edits.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"

namespace {

using namespace quor::jov;

[[noreturn]] void fail(const char* director, const char* what) {
    std::fprintf(stderr, "director_snapshots: %s: %s\n", director, what);
    std::abort();
}

std::string text_of(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Every number of the audit document is finite; a value the writer could not write as a number (a NaN or
// an infinity) comes out as null.
void check_numbers(const char* director, const nlohmann::json& j) {
    if (j.is_null()) fail(director, "the audit holds a null (a number that is not finite)");
    if (j.is_number_float() && !std::isfinite(j.get<double>())) fail(director, "the audit holds a number that is not finite");
    if (j.is_structured())
        for (const auto& item : j) check_numbers(director, item);
}

// Extra range checks of rows whose summaries index into what they read.
void check_figure_hub(const FigureHubBuilderFacilitiesDirector& d) {
    const auto builder = d.active_builder_summary();
    const std::int32_t count = d.config.builder_kit_count;
    if (count > 0 && (builder.resolved_secondary_kit_index < 0 || builder.resolved_secondary_kit_index >= count))
        fail("figure_hub", "the secondary kit index lies outside the kit list");
}

template <class Director>
void check_director(const char* name, const std::uint8_t* data, std::size_t size,
                    void (*extra)(const Director&) = nullptr) {
    const auto& presets = Director::available_presets();
    const std::size_t n = std::size(presets);
    // The base document: the snapshot of the preset the second input byte names.
    Director base;
    base.apply_preset(std::string_view(presets[size > 1 ? data[1] % n : 0]));
    const std::string doc = quor::fuzz::edited_document(text_of(base.serialize_binary()), data + (size > 1 ? 2 : size),
                                                        size > 1 ? size - 2 : 0);

    Director d;
    d.apply_preset(std::string_view(presets[n > 1 ? 1 : 0]));
    const std::vector<std::uint8_t> before = d.serialize_binary();
    if (!d.deserialize_binary(reinterpret_cast<const std::uint8_t*>(doc.data()), doc.size())) {
        if (d.serialize_binary() != before) fail(name, "a refused snapshot changed the settings");
        return;
    }
    const std::vector<std::uint8_t> written = d.serialize_binary();
    Director again;
    if (!again.deserialize_binary(written.data(), written.size())) fail(name, "the written snapshot was refused");
    if (again.serialize_binary() != written) fail(name, "the written snapshot does not read back to the same bytes");

    const nlohmann::json audit = nlohmann::json::parse(d.run_audit_json(), nullptr, false);
    if (audit.is_discarded()) fail(name, "the audit document is not JSON");
    check_numbers(name, audit);
    const quor::StagingPlan plan = d.staging_plan();
    (void)plan;
    if (extra != nullptr) extra(d);
}

struct Row {
    const char* name;
    void (*run)(const char* name, const std::uint8_t* data, std::size_t size);
};

/// A director whose settings a binary snapshot holds, with the parts the check reads.
template <class Director>
concept KeepsASnapshot = requires(Director d, const std::uint8_t* data, std::size_t size) {
    Director::available_presets();
    d.apply_preset(std::string_view());
    d.serialize_binary();
    d.deserialize_binary(data, size);
    d.run_audit_json();
    d.staging_plan();
};

template <class Lab>
void run_lab(const char* name, const std::uint8_t* data, std::size_t size) {
    using Director = typename Lab::Director;
    if constexpr (std::is_same_v<Director, FigureHubBuilderFacilitiesDirector>)
        check_director<Director>(name, data, size, check_figure_hub);
    else
        check_director<Director>(name, data, size);
}

template <class Lab>
constexpr bool kFuzzed = [] {
    if constexpr (quor::editor::LabWithDirector<Lab>)
        return KeepsASnapshot<typename Lab::Director>;
    else
        return false;
}();

/// One row per registered lab whose director keeps a snapshot, in bar order.
constexpr std::size_t kRowCount = [] {
    std::size_t n = 0;
    quor::editor::for_each_lab([&]<class Lab>() { n += kFuzzed<Lab> ? 1 : 0; });
    return n;
}();

constexpr auto kRows = [] {
    std::array<Row, kRowCount> rows{};
    std::size_t next = 0;
    quor::editor::for_each_lab([&]<class Lab>() {
        if constexpr (kFuzzed<Lab>) rows[next++] = Row{Lab::place.en.data(), &run_lab<Lab>};
    });
    return rows;
}();
static_assert(kRowCount > 0);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Row& row = kRows[data[0] % kRows.size()];
    row.run(row.name, data + 1, size - 1);
    return 0;
}
