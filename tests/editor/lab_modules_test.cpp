// The registered labs: each once in bar order, in the list and in the set the studio holds, and each registered
// director directed by the lab its registry row places it in. Their workspace groups: lab_groups_test.cpp.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "editor/labs/registered_labs.h"
#include "jov/directors/director_registry.h"

namespace quor::editor {
namespace {

TEST(LabModules, EveryLabOnceInBarOrder) {
    std::vector<int> positions;
    for_each_lab([&]<class Lab>() { positions.push_back(Lab::place.position); });
    ASSERT_EQ(positions.size(), kLabCount);
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i], static_cast<int>(i) + 5);
    // The set holds the same modules in the same order.
    const auto labs = std::make_unique<LabSet>();
    std::vector<int> held;
    labs->for_each([&]<class Lab>(Lab&) { held.push_back(Lab::place.position); });
    EXPECT_EQ(held, positions);
}

TEST(LabModules, EachRegisteredDirectorIsDirectedByTheLabItsRegistryRowNames) {
    // The bar position of the lab directing each registered director, in the set's order of directors.
    const auto labs = std::make_unique<LabSet>();
    std::vector<int> lab_of;
    labs->for_each([&]<class Lab>(Lab& module) {
        if constexpr (LabWithDirector<Lab>) {
            static_assert(kLabsDirecting<typename Lab::Director, RegisteredLabs> == 1, "one lab per director");
            EXPECT_EQ(&labs->director<typename Lab::Director>(), &module.director) << Lab::place.position;
            lab_of.push_back(Lab::place.position);
        }
    });
    ASSERT_EQ(lab_of.size(), jov::kDirectorCount);
    for (std::size_t i = 0; i < jov::kDirectorCount; ++i) {
        const jov::DirectorEntry& entry = jov::director_registry()[i];
        EXPECT_EQ(lab_of[i], entry.lab.sub_tab) << entry.id;
    }
}

}  // namespace
}  // namespace quor::editor
