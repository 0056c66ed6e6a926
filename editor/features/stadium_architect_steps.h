// The stadium architect lab's two workspace steps: its group record filled from the shared architect, and the
// architect given the record (the studio's push and pull, and every lab action that shows the build).
#pragma once

namespace quor {
class StadiumArchitectDirector;
}

namespace quor::jov {
struct StadiumArchitectRecord;
}

namespace quor::editor {

/// The record takes the architect's seats, seat paint, line visibility, the four corners' mascot ids and the
/// budget; its target route stays.
void capture_stadium_architect_record(const StadiumArchitectDirector& director, jov::StadiumArchitectRecord& record);
/// The architect's build takes the record's seats, paint, line visibility and mascots (a mascot is live exactly when
/// its id begins with "live-"), and its budget (a negative one as 0).
void take_stadium_architect_record(const jov::StadiumArchitectRecord& record, StadiumArchitectDirector& director);

}  // namespace quor::editor
