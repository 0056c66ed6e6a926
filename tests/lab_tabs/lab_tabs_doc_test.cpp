// docs/lab-tabs.md against the registered labs: one row per lab in bar order, named by its English label, its tab
// header and its module beside it, and no row for a lab that is not registered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "quor_source_dir.h"

#include "editor/labs/registered_labs.h"

namespace quor::editor {
namespace {

struct DocRow {
    int position = 0;
    std::string label;
    std::string header;
    std::string holds;
};

std::string source_text(const std::string& relative) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The table rows under "## Lab sub-tabs": "| # | label | `header` | what it holds |".
std::vector<DocRow> lab_rows(const std::string& doc) {
    std::vector<DocRow> rows;
    std::istringstream lines(doc);
    std::string line;
    bool in_section = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("## ")) in_section = line == "## Lab sub-tabs";
        if (!in_section || !line.starts_with("| ") || line.starts_with("| #") || line.starts_with("|---")) continue;
        // The first three cells end at " | "; the last holds the rest of the line but its closing " |".
        std::string rest = line.substr(2, line.size() - 2 - (line.ends_with(" |") ? 2 : 0));
        std::vector<std::string> cells;
        for (int c = 0; c < 3; ++c) {
            const std::size_t bar = rest.find(" | ");
            if (bar == std::string::npos) break;
            cells.push_back(rest.substr(0, bar));
            rest.erase(0, bar + 3);
        }
        cells.push_back(rest);
        if (cells.size() != 4) {
            ADD_FAILURE() << "a lab row of docs/lab-tabs.md without four cells: " << line;
            continue;
        }
        DocRow row;
        row.position = std::atoi(cells[0].c_str());
        row.label = cells[1];
        row.header = cells[2].size() > 2 && cells[2].front() == '`' ? cells[2].substr(1, cells[2].size() - 2) : cells[2];
        row.holds = cells[3];
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(LabTabsDoc, ListsEveryRegisteredLabInBarOrderAndNothingElse) {
    const std::vector<DocRow> rows = lab_rows(source_text("docs/lab-tabs.md"));
    ASSERT_EQ(rows.size(), kLabCount) << "docs/lab-tabs.md lists " << rows.size() << " lab tabs, the studio registers "
                                      << kLabCount;
    std::size_t i = 0;
    for_each_lab([&]<class Lab>() {
        const DocRow& row = rows[i++];
        const LabPlace& place = Lab::place;
        SCOPED_TRACE("docs/lab-tabs.md row " + std::to_string(row.position) + " " + row.label);
        EXPECT_EQ(row.position, place.position);
        EXPECT_TRUE(row.label.starts_with(place.en)) << "the lab's English label is \"" << place.en << "\"";
        EXPECT_EQ(row.holds.find("Its label carries a count") != std::string::npos, place.count != SubTabCount::None);
        // The tab header named is there, and the module of the same stem is this lab's (its place names the position).
        ASSERT_TRUE(row.header.ends_with("_tab.h")) << row.header;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(QUOR_SOURCE_DIR) + "/editor/lab_tabs/" + row.header));
        const std::string stem = row.header.substr(0, row.header.size() - std::string_view("_tab.h").size());
        const std::string module = source_text("editor/labs/" + stem + "_lab.h");
        EXPECT_NE(module.find("LabPlace place{" + std::to_string(place.position) + ","), std::string::npos)
            << "editor/labs/" << stem << "_lab.h is not the module of position " << place.position;
    });
}

}  // namespace
}  // namespace quor::editor
