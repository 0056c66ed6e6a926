// Advice to the system about a large buffer that is written once, front to back.
#pragma once

#include <cstddef>

namespace quor {

/// Asks the system to give the whole 2 MiB pages within [data, data + size) as huge pages when they are first
/// written, so that a buffer of many megabytes written once (a scene's document kept for undo) costs a page fault
/// per 2 MiB instead of one per 4 KiB. Nothing where the system has no such advice, or for a buffer holding no
/// whole huge page; the buffer's bytes are never touched.
void advise_huge_pages(void* data, std::size_t size);

}  // namespace quor
