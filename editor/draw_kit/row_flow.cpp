/*
 * Layout arithmetic for rows, columns, captions, pictures and wrapped text, kept free of any
 * drawing or window state: each result depends only on the arguments. Text results are views into
 * the caller's string, which must outlive them.
 */
#include "editor/draw_kit/row_flow.h"

namespace quor::editor {

bool fits_on_line(float line_end, float spacing, float next_width, float right_edge) {
    return line_end + spacing + next_width <= right_edge;
}

bool label_fits_beside(float label_width, float room) { return label_width <= room; }

bool label_and_content_fit_beside(float label_width, float room, float field_width, float content_width) {
    return label_fits_beside(label_width, room) && content_width <= field_width;
}

int columns_that_fit(float region_width, int wanted, float min_column_width) {
    if (wanted < 1) return 1;
    if (!(min_column_width > 0.0f)) return wanted;
    const float fit = region_width / min_column_width;
    if (!(fit >= 1.0f)) return 1;  // also a region of no width (or NaN)
    // Compared as floats before the cast, so a huge ratio never reaches the int conversion. A
    // region of 500 with a minimum of 120 gives 4.17, hence 4 columns of 6 wanted.
    return fit >= static_cast<float>(wanted) ? wanted : static_cast<int>(fit);
}

CaptionAndValue caption_and_value(std::string_view format) {
    std::size_t conversion = format.find('%');
    // Steps over both characters of an escaped "%%". In "Load 50%%: %d" the search passes the pair
    // and stops at "%d", so the caption is "Load 50%%:", still escaped. A lone "%" at the very end
    // counts as a conversion.
    while (conversion != std::string_view::npos && conversion + 1 < format.size() && format[conversion + 1] == '%')
        conversion = format.find('%', conversion + 2);
    if (conversion == std::string_view::npos) return CaptionAndValue{{}, format};
    const std::size_t colon = format.substr(0, conversion).rfind(": ");
    if (colon == std::string_view::npos) return CaptionAndValue{{}, format};
    return CaptionAndValue{format.substr(0, colon + 1), format.substr(colon + 2)};
}

float picture_scale(float natural_width, float room) {
    if (!(natural_width > 0.0f) || room >= natural_width) return 1.0f;
    // A picture 800 wide in a room of 400 gets 0.5; in a room of 100 the ratio 0.125 is raised to
    // 0.25.
    const float scale = room / natural_width;
    return scale >= kLeastPictureScale ? scale : kLeastPictureScale;  // also a room of no width (or NaN)
}

std::vector<std::string_view> wrapped_lines(std::string_view text, float width,
                                            const std::function<float(std::string_view)>& measure) {
    std::vector<std::string_view> lines;
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        // The line grows a word at a time while it still fits; its first word stays on it whatever its width.
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        for (;;) {
            const std::size_t next_word = text.find_first_not_of(' ', end);
            if (next_word == std::string_view::npos) break;
            std::size_t next_end = text.find(' ', next_word);
            if (next_end == std::string_view::npos) next_end = text.size();
            // Measures the whole candidate line, inner spaces included, rather than adding up word
            // widths. The negated test also breaks the line when the measure is NaN.
            if (!(measure(text.substr(start, next_end - start)) <= width)) break;
            end = next_end;
        }
        lines.push_back(text.substr(start, end - start));
        // Skips the run of spaces at the break; when only spaces or nothing remain this is npos,
        // which ends the outer loop.
        start = text.find_first_not_of(' ', end);
    }
    return lines;
}

}  // namespace quor::editor
