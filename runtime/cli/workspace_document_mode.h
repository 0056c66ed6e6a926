// The runtime's workspace document mode: a football workspace document built from command-line choices
// (and optionally one lab match), printed and never saved.
#pragma once

#include <iosfwd>
#include <string>

namespace quor::runtime {

struct RuntimeOptions;

/// The document's text for the workspace version, atmosphere, weather, camera and formation options, with
/// the lab match's figures when "--run-match" was given.
std::string workspace_document_text(const RuntimeOptions& options);

/// Prints the document and a line break; returns 0. Values the document does not take (an unknown weather,
/// formation, …) and choices for groups this build does not hold yet each give a "Warning: …" line.
int run_workspace_document_mode(const RuntimeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quor::runtime
