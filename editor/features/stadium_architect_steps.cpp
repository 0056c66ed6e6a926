/*
 * Copies the stadium build and budget between the shared architect and its workspace record, one
 * function for each direction. Both walk the corners through one helper, so a mascot keeps its
 * place on the way out and back.
 */
#include "editor/features/stadium_architect_steps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "engine/world/stadium_architect.h"
#include "jov/rules/club/stadium_architect_record.h"

namespace quor::editor {

namespace {

/// The record's four corner mascots, in the build's corner order.
template <class Record>
auto corner_mascots(Record& record) {
    // The pointers are to const when the record is const, so one helper serves reading and
    // writing; index 0 is mascot_nw and pairs with build.mascots[0].
    return std::array{&record.mascot_nw, &record.mascot_ne, &record.mascot_sw, &record.mascot_se};
}

}  // namespace

void capture_stadium_architect_record(const StadiumArchitectDirector& director, jov::StadiumArchitectRecord& record) {
    const StadiumBuildState& build = director.state;
    record.seat_capacity = build.seat_capacity;
    record.seat_color_hex = build.seat_paint_hex;
    record.line_quality = build.line_visibility;
    const auto mascots = corner_mascots(record);
    for (std::size_t i = 0; i < mascots.size(); ++i) *mascots[i] = build.mascots[i].mascot_id;
    record.budget = director.budget;
}

void take_stadium_architect_record(const jov::StadiumArchitectRecord& record, StadiumArchitectDirector& director) {
    StadiumBuildState& build = director.state;
    build.seat_capacity = record.seat_capacity;
    build.seat_paint_hex = record.seat_color_hex;
    build.line_visibility = record.line_quality;
    const auto mascots = corner_mascots(record);
    for (std::size_t i = 0; i < mascots.size(); ++i) {
        build.mascots[i].mascot_id = *mascots[i];
        // Only a match at position 0 counts: "live-owl" is live, "my-live-owl" is not.
        build.mascots[i].live = mascots[i]->rfind("live-", 0) == 0;
    }
    director.budget = std::max(record.budget, 0);
}

}  // namespace quor::editor
