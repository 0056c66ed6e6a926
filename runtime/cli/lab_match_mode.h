// The runtime's lab match mode: one quick headless match between two built-in sample squads, printed as
// its QUORJOV_LAB1 report.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace quor::runtime {

/// The report text of the lab match for a preset ("balanced" plays the two five-star squads, anything
/// else the five-star squad against the one-star one) and a ball model ("classic" or realistic).
std::string lab_match_report_text(std::string_view preset, std::string_view ball_model);

/// Prints the report and a line break; returns 0. A preset other than "power" and "balanced" plays as
/// "power", and a ball model other than "realistic" and "classic" as realistic, each with a "Warning: …"
/// line on `err`.
int run_lab_match_mode(std::string_view preset, std::string_view ball_model, std::ostream& out, std::ostream& err);

}  // namespace quor::runtime
