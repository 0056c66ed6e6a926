/*
 * Collects characters in a fixed array and empties it through one drain, shared by overflow, sync
 * and the destructor. After the first failure the write loop is skipped, so later output is
 * dropped and the first error stays.
 */
#include "runtime/cli/descriptor_output.h"

#include <unistd.h>

#include <cerrno>

namespace quor::runtime {

DescriptorOutputBuffer::DescriptorOutputBuffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

DescriptorOutputBuffer::~DescriptorOutputBuffer() { drain(); }

bool DescriptorOutputBuffer::drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (error_ == 0 && next < end) {
        const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(end - next));
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
        } else if (written == 0) {
            // A write of zero bytes sets no errno, so one is chosen here; otherwise the loop would
            // retry forever.
            error_ = EIO;
        } else {
            // A write may take fewer bytes than offered; the next round starts at the first one
            // left.
            next += written;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

DescriptorOutputBuffer::int_type DescriptorOutputBuffer::overflow(int_type ch) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int DescriptorOutputBuffer::sync() { return drain() ? 0 : -1; }

}  // namespace quor::runtime
