/*
 * Holds each lab director to its own preset list: a listed id must be stored in the config once
 * applied, and the first must be what a new director starts with. A new director is made for each
 * id, so no id passes on what an earlier one left behind.
 */
#include <string>

#include <gtest/gtest.h>

#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_mind_director.h"

namespace quor::jov {
namespace {

// Every listed preset id is a preset row whose id it stores; the first is what a new director holds.
TEST(ClubLabPresets, ListedIdsAreRowsAndTheFirstIsTheDefault) {
    for (const std::string_view id : FacilityMindBusinessFocusDirector::kPresetIds) {
        FacilityMindBusinessFocusDirector d;
        EXPECT_TRUE(d.apply_preset(id)) << id;
        EXPECT_EQ(d.config.preset_id, id);
    }
    for (const std::string_view id : FacilityDecorLineupGuardDirector::kPresetIds) {
        FacilityDecorLineupGuardDirector d;
        EXPECT_TRUE(d.apply_preset(id)) << id;
        EXPECT_EQ(d.config.preset_id, id);
    }
    // Only the stored id is checked for this director; the result of apply_preset is not looked
    // at.
    for (const std::string_view id : CareerOpsStaffTicketSessionDirector::kPresetIds) {
        CareerOpsStaffTicketSessionDirector d;
        d.apply_preset(id);
        EXPECT_EQ(d.config.preset_id, id);
    }
    EXPECT_EQ(FacilityMindBusinessFocusDirector{}.config.preset_id, FacilityMindBusinessFocusDirector::kPresetIds[0]);
    EXPECT_EQ(FacilityDecorLineupGuardDirector{}.config.preset_id, FacilityDecorLineupGuardDirector::kPresetIds[0]);
    EXPECT_EQ(CareerOpsStaffTicketSessionDirector{}.config.preset_id, CareerOpsStaffTicketSessionDirector::kPresetIds[0]);
    EXPECT_EQ(facility_mind_audit_document("no-such-preset"), facility_mind_audit_document(""));
    // An unknown id gives a known preset's document in full, so the text passed in, such as the
    // quote mark below, does not show up in it.
    EXPECT_EQ(facility_decor_audit_document("no-such-preset"), facility_decor_audit_document("executive-suite-desk"));
    EXPECT_EQ(career_ops_audit_document("x\"y"), career_ops_audit_document("champions-ticket-peak"));
}

}  // namespace
}  // namespace quor::jov
