// The labs' settings taken back from a workspace document: one row for each registered lab that names its workspace
// group (`group`, editor/labs/lab_group.h), built from that group: the record (which the pull takes once, with
// every other group, by the document's table), the director it gives it to, the preset it applies and the record
// fields that then override the preset in the director's configuration, and the lab's copy step. The rows follow the registered labs' bar order, which is the document's
// group order. A lab whose group record is its director's config needs no field list: its config's field table
// says which rows the pull takes, and its copy step (the one its buttons run before they push) copies the config
// into the record whole.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

class LabSet;
struct SharedDirectors;

/// One record field bound to one configuration field, as a test probe: `perturb` moves the document's field
/// away from its value, `reached` tells whether the director's field now holds the converted record value.
struct WorkspaceLabFieldProbe {
    std::string_view record_field;
    std::function<void(jov::JovProjectWorkspace&)> perturb;
    std::function<bool(const jov::JovProjectWorkspace&, const LabSet&, const SharedDirectors&)> reached;
};

/// One lab's row.
struct WorkspaceLabRow {
    std::string_view group;  ///< the document's JSON key
    /// The director takes the record as the pull took it: the record's preset, then the listed fields.
    std::function<void(const jov::JovProjectWorkspace& records, LabSet& labs, SharedDirectors& shared)> apply;
    std::vector<WorkspaceLabFieldProbe> fields;
    /// The lab's copy step: the record takes the director's settings (none for a lab without one).
    std::function<void(const LabSet& labs, const SharedDirectors& shared, jov::JovProjectWorkspace& records)> capture;
};

/// Every lab whose settings a pull applies, in the document's group order.
std::span<const WorkspaceLabRow> workspace_lab_rows();

/// Runs every row: each director takes its lab's record, which the pull took from the document before.
void apply_workspace_labs(const jov::JovProjectWorkspace& records, LabSet& labs, SharedDirectors& shared);

/// Every lab's copy step at once: each group takes its director's settings as they are now, as the lab's buttons
/// copy them before they push (the push itself writes the groups as held).
void capture_workspace_labs(const LabSet& labs, const SharedDirectors& shared, jov::JovProjectWorkspace& records);

}  // namespace quor::editor
