/*
 * Builds, at compile time, a table with a row for each registered lab whose director stages, then
 * answers staging questions by searching it for a bar position. A first walk over the labs counts
 * the rows and a second fills them, so both must apply the same test. Plain function pointers in a
 * row hide the lab's type from the callers. Two further functions ask a named director for its
 * plan without the table.
 */
#include "editor/commands/lab_staging.h"

#include <array>
#include <cstddef>

#include "editor/labs/registered_labs.h"
#include "jov/directors/director.h"

namespace quor::editor {
namespace {

// The staging of a lab's director: its plan, and the state it sets first when it has one.
struct LabStaging {
    int position = 0;  ///< the lab's bar position, which the director's registry row names
    StagingPlan (*plan)(const LabSet&) = nullptr;
    void (*prepare)(LabSet&) = nullptr;
};

template <LabWithDirector Lab>
StagingPlan plan_of(const LabSet& labs) {
    return labs.get<Lab>().director.staging_plan();
}

template <LabWithDirector Lab>
void prepare_of(LabSet& labs) {
    labs.get<Lab>().prepare_staging();
}

// Every registered lab whose director stages, in bar order.
constexpr std::size_t kStagingLabCount = [] {
    std::size_t count = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithDirector<Lab>) count += jov::StagedDirector<typename Lab::Director> ? 1 : 0;
    });
    return count;
}();

constexpr auto kStagingLabs = [] {
    std::array<LabStaging, kStagingLabCount> rows{};
    std::size_t next = 0;
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithDirector<Lab>) {
            if constexpr (jov::StagedDirector<typename Lab::Director>) {
                // A test here that let in more labs than the counting walk would index past the
                // array, which a constexpr initializer rejects at compile time.
                LabStaging& row = rows[next++];
                row.position = Lab::place.position;
                row.plan = &plan_of<Lab>;
                if constexpr (requires(Lab& lab) { lab.prepare_staging(); }) row.prepare = &prepare_of<Lab>;
            }
        }
    });
    return rows;
}();

const LabStaging* lab_staging(int position) {
    for (const LabStaging& row : kStagingLabs)
        if (row.position == position) return &row;
    return nullptr;
}

}  // namespace

bool lab_director_stages(int position) { return lab_staging(position) != nullptr; }

StagingPlan lab_director_staging_plan(LabSet& labs, int position) {
    const LabStaging* director = lab_staging(position);
    if (director == nullptr) return {};
    // Comes before the plan, which reads the labs as const and so has to find the prepared state
    // in place.
    if (director->prepare != nullptr) director->prepare(labs);
    return director->plan(labs);
}

StagingPlan anim_tuning_mannequin_plan(const LabSet& labs, double phase, bool mirrored, const DVec3& origin) {
    return labs.director<jov::SkeletalAnimTuningDirector>().mannequin_plan(phase, mirrored, origin);
}

StagingPlan character_motion_staging_plan(const LabSet& labs) {
    return labs.director<jov::CharacterMotionMorphDirector>().staging_plan();
}

}  // namespace quor::editor
