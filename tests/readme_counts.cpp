/*
 * Searches the project's Markdown documents for phrases with numbers in them and compares those
 * numbers with the ones the caller supplies. The documents are first flattened to single-spaced
 * text, so a phrase is found even when it wraps over a line break. Each phrase then becomes a
 * regular expression with one capture group per number, and a mismatch is reported with the
 * document and its original line.
 */
#include "tests/readme_counts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string_view>

#include "quor_source_dir.h"

namespace quor::test {
namespace {

/// A document's text with every run of blanks and line breaks as one blank, and the line each character came from.
struct FlatDocument {
    std::string name;
    std::string text;
    // Runs parallel to text, one entry per character, so the position of a match can be used
    // directly as an index.
    std::vector<int> line_of;
};

std::vector<FlatDocument> flat_documents() {
    namespace fs = std::filesystem;
    const fs::path root = QUOR_SOURCE_DIR;
    std::vector<fs::path> paths = {root / "README.md"};
    // Takes the pages directly in docs/; subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md") paths.push_back(entry.path());
    std::vector<FlatDocument> out;
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        FlatDocument doc{fs::relative(path, root).string(), {}, {}};
        int line = 1;
        for (const char c : raw) {
            const bool blank = c == ' ' || c == '\n' || c == '\t';
            // A blank is kept only after a non-blank, so "a \n b" becomes "a b" and leading blanks
            // vanish. Both containers must grow together here.
            if (!blank || (!doc.text.empty() && doc.text.back() != ' ')) {
                doc.text += blank ? ' ' : c;
                doc.line_of.push_back(line);
            }
            // Counted after the character is stored, so a line feed belongs to the line it ends.
            if (c == '\n') ++line;
        }
        out.push_back(std::move(doc));
    }
    return out;
}

// Everything but "#" must match literally, so characters special to a regex are escaped: "# tabs."
// becomes "(\d+) tabs\.".
std::regex phrase_pattern(const std::string& phrase) {
    std::string pattern;
    for (const char c : phrase) {
        if (c == '#') pattern += "(\\d+)";
        else if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += std::string("\\") + c;
        else pattern += c;
    }
    return std::regex(pattern);
}

}  // namespace

/// Checks every count against the documents.
void expect_document_counts(const std::vector<DocumentCount>& counts) {
    const std::vector<FlatDocument> documents = flat_documents();
    for (const DocumentCount& count : counts) {
        const std::regex pattern = phrase_pattern(count.phrase);
        std::size_t found = 0;
        for (const FlatDocument& doc : documents) {
            for (auto it = std::sregex_iterator(doc.text.begin(), doc.text.end(), pattern); it != std::sregex_iterator();
                 ++it) {
                ++found;
                const std::smatch& m = *it;
                const int line = doc.line_of[static_cast<std::size_t>(m.position(0))];
                // Group 0 is the whole match, hence the + 1. This has to hold before the loop
                // indexes the groups, and on failure it leaves the function, so later counts are
                // not checked.
                ASSERT_EQ(m.size(), count.numbers.size() + 1) << "one number for each \"#\" of \"" << count.phrase << "\"";
                for (std::size_t k = 0; k < count.numbers.size(); ++k)
                    EXPECT_EQ(m[k + 1].str(), std::to_string(count.numbers[k]))
                        << doc.name << ":" << line << ": \"" << m.str(0) << "\": the code gives "
                        << count.numbers[k] << " (" << count.source << ")";
            }
        }
        EXPECT_GT(found, 0u) << "no document says \"" << count.phrase << "\" (" << count.source
                             << "): reword the phrase here with the sentence";
    }
}

}  // namespace quor::test
