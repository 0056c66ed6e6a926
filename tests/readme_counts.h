// The counts README.md and the pages under docs/ give, held to the code. A count is a phrase of the documents with
// "#" where each number stands ("a dock of # tool tabs") and the numbers the code gives for it: every place the
// phrase stands must carry those numbers, and it must stand somewhere, so a count gone stale fails, and so does a
// sentence reworded without its count (reword the phrase here with it). Line breaks and runs of blanks in the
// documents read as one blank.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quor::test {

struct DocumentCount {
    std::string phrase;                ///< with "#" for each number
    std::vector<std::size_t> numbers;  ///< what the code gives, one per "#"
    std::string source;                ///< where the code keeps them, for the failure message
};

/// Checks every count against the documents (a failure of the running test for each count gone stale or missing).
/// Compiled once, in readme_counts.cpp.
void expect_document_counts(const std::vector<DocumentCount>& counts);

}  // namespace quor::test
