// Standard output of the programs: a stream buffer that writes straight to a file descriptor and keeps the
// reason of a failed write, so a full disk or a closed reader is reported with its cause.
#pragma once

#include <array>
#include <streambuf>

namespace quor::runtime {

/// Buffers output for one file descriptor (not owned, not closed). A failed write keeps its errno, drops
/// the rest of the output and makes the stream fail at its next flush.
class DescriptorOutputBuffer : public std::streambuf {
public:
    explicit DescriptorOutputBuffer(int fd);
    ~DescriptorOutputBuffer() override;
    DescriptorOutputBuffer(const DescriptorOutputBuffer&) = delete;
    DescriptorOutputBuffer& operator=(const DescriptorOutputBuffer&) = delete;

    /// errno of the first write that failed; 0 while every write succeeded.
    int write_error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    /// Writes the buffered bytes; false once a write has failed.
    bool drain();

    int fd_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};

}  // namespace quor::runtime
