// The registered labs: each once in bar order, and each registered director directed by the lab its registry row
// places it in.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "editor/features/football_directors.h"
#include "editor/features/lab_modules.h"
#include "jov/directors/director_registry.h"

namespace quor::editor {
namespace {

// Where T stands in the studio's list of registered directors (the registry's order).
template <class T, class... Ts>
constexpr std::size_t index_in(const std::tuple<Ts...>*) {
    constexpr std::array<bool, sizeof...(Ts)> same{std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < same.size(); ++i)
        if (same[i]) return i;
    return same.size();
}

template <class T>
constexpr std::size_t director_index = index_in<T>(static_cast<const decltype(FootballDirectors::registered)*>(nullptr));

TEST(LabModules, EveryLabOnceInBarOrder) {
    std::vector<int> positions;
    for_each_lab([&]<class Lab>() { positions.push_back(Lab::place.position); });
    ASSERT_EQ(positions.size(), kLabCount);
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i], static_cast<int>(i) + 5);
}

TEST(LabModules, EachRegisteredDirectorIsDirectedByTheLabItsRegistryRowNames) {
    // The bar position of the lab directing each registered director, 0 when no lab directs it.
    std::vector<int> lab_of(kRegisteredDirectorCount, 0);
    std::size_t directing = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithDirector<Lab>) {
            constexpr std::size_t index = director_index<typename Lab::Director>;
            static_assert(index < kRegisteredDirectorCount, "a lab directs a director the studio holds in its list");
            EXPECT_EQ(lab_of[index], 0) << "two labs direct one director: " << Lab::place.position;
            lab_of[index] = Lab::place.position;
            ++directing;
        }
    });
    EXPECT_EQ(directing, jov::kDirectorCount);
    for (std::size_t i = 0; i < jov::kDirectorCount; ++i) {
        const jov::DirectorEntry& entry = jov::director_registry()[i];
        EXPECT_EQ(lab_of[i], entry.lab.sub_tab) << entry.id;
    }
}

}  // namespace
}  // namespace quor::editor
