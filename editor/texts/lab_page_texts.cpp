/*
 * Answers each lookup from a table built at compile time.
 */
#include "editor/texts/lab_page_texts.h"

namespace quor::editor {
namespace {

// The key is the row index, so a new enumerator needs its row at the same position or the build
// stops.
constexpr auto kLabPageTexts = text_table<LabPageText>({
    {LabPageText::NotReadBack, "Not read back from the workspace", "Çalışma alanından geri okunmaz"},
    {LabPageText::NotReadBackComputed, "Not read back from the workspace: it keeps only what is computed from this",
     "Çalışma alanından geri okunmaz: yalnızca bundan hesaplanan saklanır"},
});

}  // namespace

std::string_view lab_page_text(LabPageText key, Language language) { return kLabPageTexts(key, language); }

}  // namespace quor::editor
