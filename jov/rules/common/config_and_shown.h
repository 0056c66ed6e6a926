// A lab's workspace group record that holds its director's config and, beside it, the values the lab shows (what
// the director evaluates from its config and its own state, such as a count of violations). The config is read and
// written through its field table; the shown values through a table of their own, written and read like any group
// row but never taken back into the director (mark their rows `computed`, or say what takes them back). One group
// object holds the rows of both;
// field_table.h has the writer and reader of both parts. The record is plain data, so the workspace document holds
// it without the tables.
//
//   struct LabShown { std::int32_t violations = 0; };
//   inline constexpr Field<LabShown> kLabShownFields[] = {
//       field<&LabShown::violations>("violations").in_group("labViolations", truncated(0, 9)).computed(),
//   };
//   ConfigAndShown<LabConfig, LabShown> record;  // the owner's member; its group entry names both tables
#pragma once

namespace quor::jov {

/// A group record of a config and the values shown beside it.
template <class Config, class Shown>
struct ConfigAndShown {
    Config config;  ///< the director's config
    Shown shown;    ///< the values the lab showed when the record was copied

    bool operator==(const ConfigAndShown&) const = default;
};

}  // namespace quor::jov
