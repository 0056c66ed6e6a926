/*
 * Decides whether a UI frame would draw what the window already shows. same_as_shown walks the new
 * draw lists beside flat copies of the kept ones and stops at the first difference; keep then
 * replaces the copies with the new frame. After a false answer the caller must therefore draw and
 * present that frame, or call forget when it could not, because the copies already describe it.
 */
#include "editor/app/shown_ui_frame.h"

#include <cstring>

#include "imgui.h"

namespace quor::editor {
namespace {

void display_of(const ImDrawData& d, float out[6]) {
    out[0] = d.DisplayPos.x;
    out[1] = d.DisplayPos.y;
    out[2] = d.DisplaySize.x;
    out[3] = d.DisplaySize.y;
    out[4] = d.FramebufferScale.x;
    out[5] = d.FramebufferScale.y;
}

// An empty buffer may have a null data pointer, which memcmp must not be given even for a size of
// 0.
bool same_bytes(const std::uint8_t* kept, const void* now, std::size_t size) {
    return size == 0 || std::memcmp(kept, now, size) == 0;
}

// With ImGui's default 20-byte vertices and 2-byte indices, a quad's 4 vertices and 6 indices give
// 80 and 12 bytes.
std::uint32_t vertex_bytes(const ImDrawList& list) { return static_cast<std::uint32_t>(list.VtxBuffer.Size * sizeof(ImDrawVert)); }
std::uint32_t index_bytes(const ImDrawList& list) { return static_cast<std::uint32_t>(list.IdxBuffer.Size * sizeof(ImDrawIdx)); }

}  // namespace

bool ShownUiFrame::same_as_shown(const ImDrawData& draw_data) {
    bool same = valid_ && draw_data.Valid;
    float display[6];
    display_of(draw_data, display);
    if (same) same = std::memcmp(display, display_, sizeof display) == 0;
    if (same) same = list_sizes_.size() == static_cast<std::size_t>(draw_data.CmdListsCount) * 2;
    std::size_t at = 0, command = 0;
    for (int i = 0; same && i < draw_data.CmdListsCount; ++i) {
        const ImDrawList& list = *draw_data.CmdLists[i];
        const std::uint32_t vb = vertex_bytes(list), ib = index_bytes(list);
        // The sizes are tested first: once they match, as those of the earlier lists did, the byte
        // ranges lie inside geometry_. After a first list of 80 and 12 bytes, the second starts at
        // 92.
        if (list_sizes_[std::size_t(i) * 2] != vb || list_sizes_[std::size_t(i) * 2 + 1] != ib ||
            !same_bytes(geometry_.data() + at, list.VtxBuffer.Data, vb) ||
            !same_bytes(geometry_.data() + at + vb, list.IdxBuffer.Data, ib)) {
            same = false;
            break;
        }
        at += std::size_t(vb) + ib;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr || command >= commands_.size()) {
                same = false;
                break;
            }
            const Command& kept = commands_[command++];
            // The commands of the lists lie in one flat array; kept.list catches a command that
            // moved from one list to its neighbour.
            same = kept.list == static_cast<std::uint32_t>(i) && kept.clip[0] == cmd.ClipRect.x &&
                   kept.clip[1] == cmd.ClipRect.y && kept.clip[2] == cmd.ClipRect.z && kept.clip[3] == cmd.ClipRect.w &&
                   kept.texture == static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())) &&
                   kept.vertex_offset == cmd.VtxOffset && kept.index_offset == cmd.IdxOffset &&
                   kept.elements == cmd.ElemCount;
            if (!same) break;
        }
    }
    // A frame with fewer commands than were kept gets through the loop, so the count must match
    // too.
    if (same && command == commands_.size()) {
        ++kept_;
        return true;
    }
    keep(draw_data);
    return false;
}

// The flag alone makes the next same_as_shown fail; the old copies stay until its keep call
// replaces them.
void ShownUiFrame::forget() { valid_ = false; }

void ShownUiFrame::keep(const ImDrawData& draw_data) {
    display_of(draw_data, display_);
    geometry_.clear();
    list_sizes_.clear();
    commands_.clear();
    bool callbacks = false;
    for (int i = 0; i < draw_data.CmdListsCount; ++i) {
        const ImDrawList& list = *draw_data.CmdLists[i];
        const std::uint32_t vb = vertex_bytes(list), ib = index_bytes(list);
        list_sizes_.push_back(vb);
        list_sizes_.push_back(ib);
        // An offset rather than a pointer, since the resize can move the buffer.
        const std::size_t end = geometry_.size();
        geometry_.resize(end + vb + ib);
        if (vb > 0) std::memcpy(geometry_.data() + end, list.VtxBuffer.Data, vb);
        if (ib > 0) std::memcpy(geometry_.data() + end + vb, list.IdxBuffer.Data, ib);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr) callbacks = true;
            Command c{};
            c.clip[0] = cmd.ClipRect.x;
            c.clip[1] = cmd.ClipRect.y;
            c.clip[2] = cmd.ClipRect.z;
            c.clip[3] = cmd.ClipRect.w;
            c.texture = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID()));
            c.vertex_offset = cmd.VtxOffset;
            c.index_offset = cmd.IdxOffset;
            c.elements = cmd.ElemCount;
            c.list = static_cast<std::uint32_t>(i);
            commands_.push_back(c);
        }
    }
    // A callback draws what the lists do not say: such a frame is never taken as unchanged.
    valid_ = draw_data.Valid && !callbacks;
}

}  // namespace quor::editor
