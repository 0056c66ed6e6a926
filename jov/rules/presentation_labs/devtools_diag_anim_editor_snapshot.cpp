// The dev-tools lab's binary settings snapshot "QUORDDAE1": the magic, then the fields of
// kDevtoolsDiagAnimEditorFields in table order (little-endian, no version word, no padding). The flag word
// holds the thirteen booleans in bits 0 to 12; bits 13 to 31 are written 0 and ignored when read.
#include <cstring>

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {

std::vector<std::uint8_t> DevtoolsDiagAnimEditorDirector::serialize_binary() const {
    std::vector<std::uint8_t> out;
    out.reserve(376);
    write_raw(out, kDdaeMagic);
    write_snapshot_fields(kDevtoolsDiagAnimEditorFields, config, out);
    return out;
}

bool DevtoolsDiagAnimEditorDirector::deserialize_binary(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMinimumSize = 13;  // magic and the preset id's length word
    if (data == nullptr || size < kMinimumSize) return false;
    if (std::memcmp(data, kDdaeMagic.data(), kDdaeMagic.size()) != 0) return false;
    DevtoolsDiagAnimEditorConfig next;
    std::size_t pos = kDdaeMagic.size();
    if (!read_snapshot_fields(kDevtoolsDiagAnimEditorFields, data, size, pos, next)) return false;
    config = std::move(next);
    return true;
}

}  // namespace quor::jov
