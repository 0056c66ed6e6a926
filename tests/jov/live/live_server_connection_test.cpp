// A connection's states in the live-game server: what it waits for in each phase, the time rules its
// bytes move by (the deadline a length earns at the minimum rate, and the bytes that rate moves in a time),
// what the looks at an answer's socket tell of its client, and how much a socket holds for a client that
// takes nothing.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "jov/live/live_server_connection.h"
#include "jov/live/live_server_loop.h"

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

// The looks at an answer's socket, as the server makes them (every half first look while it has not told),
// fed what the socket would show: the bytes the client has taken of the answer and whether its window is open.
// A client that takes nothing more once its window is shut is one that takes nothing, whatever its receive
// buffer took before (its first fill moves no byte of its own); one whose window opens again, or that takes
// bytes after it was seen shut, however few, reads, and keeps the stall rule. At the cap, only the former
// makes room at the first look.
TEST(LiveServerConnection, LooksTellAClientThatTakesNothingWhateverItsBufferTook) {
    using Clock = live_server::Clock;
    using Take = Connection::Take;
    const auto ms = [](int n) { return std::chrono::milliseconds(n); };
    constexpr std::uint32_t kRate = 262144;  // the default minimum rate: 16 KiB in 62 ms
    const live_server::RoomRules rules{ms(20), ms(1000), ms(125)};
    struct Look {
        int at_ms;
        long long taken;  // of the answer, since it began
        bool open;        // the client's window
    };
    const struct {
        const char* name;
        std::uint64_t sent;  // the answer's bytes in the socket
        std::vector<Look> looks;
        Take told;
        int progress_ms;  // the client's last byte moved, as the looks count it
        bool makes_room;  // at the cap, 130 ms after the answer began
        int last_send_ms = 0;  // when the server last handed the socket bytes of the answer
    } rows[] = {
        {"a default buffer that fills and is never read", 262144, {{62, 128000, false}, {125, 128000, false}},
         Take::nothing, 0, true},
        {"a small buffer never read", 262144, {{62, 4096, false}, {125, 4096, false}}, Take::nothing, 0, true},
        {"a buffer full at the first look, nothing taken by the second", 262144,
         {{62, 200000, false}, {125, 200000, false}}, Take::nothing, 0, true},
        {"still quiet at the second look, but for less than the first look", 262144,
         {{62, 128000, false}, {124, 128000, false}}, Take::unseen, 0, false},
        // Its last read made room, and the server sent more 50 ms in: its pause since is shorter than a first
        // look, wherever the looks fall.
        {"a reader that read just before its window was seen shut, pausing 100 ms", 262144,
         {{62, 128000, false}, {124, 128000, false}, {150, 128000, false}}, Take::unseen, 0, false, 50},
        {"the same reader taking its next bytes after the pause", 262144,
         {{62, 128000, false}, {124, 128000, false}, {150, 128000, false}, {175, 192000, false}}, Take::some, 175,
         false, 50},
        {"a window open again at the second look", 262144, {{62, 128000, false}, {124, 128000, true}}, Take::some, 0,
         false},
        {"a slow reader: a little taken after the window shut", 262144, {{62, 128000, false}, {124, 130048, false}},
         Take::some, 0, false},
        {"a slow reader whose window opens and shuts, then pauses", 262144,
         {{62, 128000, false}, {124, 132096, true}, {186, 136192, false}, {248, 136192, false}}, Take::some, 0, false},
        {"a reader at the rate", 1 << 20, {{62, 128000, false}, {124, 200000, false}}, Take::some, 124, false},
        {"a reader at the rate that stops with its window shut", 1 << 20,
         {{62, 128000, true}, {124, 300000, true}, {186, 300000, false}, {248, 300000, false}}, Take::some, 124, false},
        {"a buffer still filling at the first look", 1 << 20, {{62, 60000, true}, {124, 128000, false},
                                                               {186, 128000, false}},
         Take::some, 124, false},
        {"the whole answer taken at the first look", 100000, {{62, 100000, false}}, Take::some, 62, false},
    };
    const Clock::time_point t0{};
    for (const auto& row : rows) {
        auto c = std::make_unique<Connection>();
        c->phase = Phase::answer;
        c->waiting = true;
        c->progress = c->marked = t0;
        c->sent = row.sent;
        // The answer handed to the socket at once: untaken until the client takes it.
        c->untaken = static_cast<long>(row.sent);
        c->last_send = t0 + ms(row.last_send_ms);
        for (const Look& look : row.looks) {
            live_server::count_taken(*c, static_cast<long>(row.sent - static_cast<std::uint64_t>(look.taken)),
                                     t0 + ms(look.at_ms), kRate);
            if (c->take != Take::some) live_server::tell_take(*c, look.open, t0 + ms(look.at_ms), rules.first_stall);
        }
        EXPECT_EQ(c->take, row.told) << row.name;
        EXPECT_EQ(c->progress, t0 + ms(row.progress_ms)) << row.name;
        std::vector<std::unique_ptr<Connection>> held;
        held.push_back(std::move(c));
        const Connection* victim = live_server::room_victim(held, rules, t0 + ms(130), nullptr, nullptr);
        EXPECT_EQ(victim != nullptr, row.makes_room) << row.name;
    }
}

// A socket whose client never reads holds no more than about a piece unsent beside what the client's
// buffer took: sends then find no room, and the socket tells none until the client takes bytes again.
TEST(LiveServerConnection, ASocketHoldsLittleUnsentForAClientThatTakesNothing) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    ::setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const int server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    ASSERT_GE(server, 0);
    live_server::hold_little_unsent(server);
    EXPECT_TRUE(live_server::room_to_send(server));
    const std::string piece(65536, 'x');
    std::uint64_t sent = 0;
    for (int i = 0; i < 1000; ++i) {  // far more than any socket holds
        const ssize_t n = ::send(server, piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0) break;
        sent += static_cast<std::uint64_t>(n);
    }
#if defined(TCP_NOTSENT_LOWAT)
    // The client's buffer, a piece unsent and the last send's segment at most.
    EXPECT_LE(sent, std::uint64_t{512} << 10);
    EXPECT_FALSE(live_server::room_to_send(server));
#endif
    EXPECT_GT(sent, 0u);
    ::close(server);
    ::close(client);
    ::close(listener);
}

}  // namespace
}  // namespace quor::jov
