// A connection's states in the live-game server: what it waits for in each phase, and the time rules its
// bytes move by (the deadline a length earns at the minimum rate, and the bytes that rate moves in a time).
#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "jov/live/live_server_connection.h"

namespace quor::jov {
namespace {

using live_server::Connection;
using live_server::Phase;

TEST(LiveServerConnection, TransferTimeAndBytesInAgree) {
    using std::chrono::microseconds;
    const struct {
        std::uint64_t bytes;
        std::uint32_t rate;
        microseconds time;
    } rows[] = {
        {0, 1000, microseconds(0)},
        {1000, 1000, microseconds(1000000)},
        {1500, 1000, microseconds(1500000)},
        {1, 3, microseconds(333333)},
        {262144, 262144, microseconds(1000000)},
        {5, 0, microseconds(5000000)},  // a rate of 0 reads as 1
        {UINT64_MAX, 1, std::chrono::seconds(std::uint64_t{1} << 32)},  // capped at 2^32 s
    };
    for (const auto& row : rows) {
        EXPECT_EQ(live_server::transfer_time(row.bytes, row.rate), row.time) << row.bytes << " at " << row.rate;
        if (row.bytes < (std::uint64_t{1} << 40) && row.rate > 0) {
            // What the rate moves in that time is the length again, within a byte of rounding.
            const std::uint64_t back = live_server::bytes_in(row.time, row.rate);
            EXPECT_LE(back, row.bytes) << row.bytes;
            EXPECT_GE(back + 1, row.bytes) << row.bytes;
        }
    }
    EXPECT_EQ(live_server::bytes_in(std::chrono::microseconds(-5), 1000), 0u);
    EXPECT_EQ(live_server::bytes_in(std::chrono::seconds(3), 0), 3u);
}

// Room to send while something is left to send; the client's bytes while its head or (with nothing to send)
// its body is read and after its answer is shut; neither while its document is stored.
TEST(LiveServerConnection, EachPhaseWaitsForWhatItNeeds) {
    const struct {
        const char* name;
        Phase phase;
        std::size_t out;  // bytes of `out` left to send
        std::uint64_t file_due;
        bool shut;
        short events;
    } rows[] = {
        {"a head", Phase::head, 0, 0, false, POLLIN},
        {"a body", Phase::body, 0, 0, false, POLLIN},
        {"a body behind its 100 Continue", Phase::body, 25, 0, false, POLLOUT},
        {"an answer being sent", Phase::answer, 10, 0, false, POLLOUT},
        {"a file being sent", Phase::answer, 0, 4096, false, POLLOUT},
        {"an answer shut", Phase::answer, 0, 0, true, POLLIN},
        {"a close", Phase::closing, 0, 0, true, POLLIN},
        {"a document being stored", Phase::saving, 0, 0, false, 0},
    };
    for (const auto& row : rows) {
        Connection c;
        c.phase = row.phase;
        c.out.assign(row.out, 'x');
        c.file_due = row.file_due;
        c.shut = row.shut;
        EXPECT_EQ(live_server::wanted_events(c), row.events) << row.name;
    }
}

}  // namespace
}  // namespace quor::jov
