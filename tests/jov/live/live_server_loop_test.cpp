// The live-game server's loop and cap: the descriptors its connections may hold within the process's
// limit, the order in which connections waiting on their client make room, and an answer's file counted at
// the cap (503 with a Retry-After where there is no room for it, never a missing file).
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jov/live/live_game_server.h"
#include "jov/live/live_server_loop.h"
#include "tests/jov/live/live_test_client.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;
using live_server::Connection;
using live_server::Phase;

TEST(LiveServerLoop, DescriptorsWithinTheProcesssLimit) {
    const struct {
        std::size_t wanted;
        std::uint64_t soft_limit;
        std::size_t within;
    } rows[] = {
        {8192, 0, 8192},        // no bound
        {8192, 20000, 8192},    // the wanted number fits
        {8192, 1024, 768},      // all but the reserve
        {8192, 513, 257},
        {8192, 512, 256},       // half, below twice the reserve
        {8192, 256, 128},
        {8192, 1, 1},           // at least one
        {0, 1024, 1},
        {100, 1024, 100},
    };
    for (const auto& row : rows)
        EXPECT_EQ(live_server::descriptors_within(row.wanted, row.soft_limit), row.within)
            << row.wanted << " in " << row.soft_limit;
}

// Heads, then bodies, then closes, then answers a look found their client taking nothing of, then every
// other answer; within one of these the one that moved least lately, then the one accepted first; only once
// quiet (or stalled, for answers: briefly for one its client takes nothing of, the whole stall time for one
// not told yet or taken, however little) for long enough; never one not waiting on its client, one whose
// document is being stored, or the one excepted.
TEST(LiveServerLoop, RoomIsMadeByPhaseThenByQuiet) {
    using Clock = live_server::Clock;
    using Take = Connection::Take;
    const Clock::time_point t0{};
    const auto ms = [](int n) { return std::chrono::milliseconds(n); };
    const live_server::RoomRules rules{ms(20), ms(1000), ms(125)};
    struct Held {
        Phase phase;
        int quiet_for_ms;
        bool waiting = true;
        Take take = Take::unseen;  // for an answer: what the looks found its client taking
    };
    const auto make = [&](std::uint64_t order, const Held& held) {
        auto c = std::make_unique<Connection>();
        c->order = order;
        c->phase = held.phase;
        c->take = held.take;
        c->waiting = held.waiting;
        c->progress = t0 - ms(held.quiet_for_ms);
        return c;
    };
    const struct {
        const char* name;
        std::vector<Held> connections;
        int victim;      // index, or -1
        int next_in_ms;  // when the first will qualify (-1: not told)
    } rows[] = {
        {"none", {}, -1, -1},
        {"a head quiet long enough", {{Phase::head, 20, true}}, 0, -1},
        {"a head a moment behind", {{Phase::head, 19, true}}, -1, 1},
        {"a taken answer before its stall", {{Phase::answer, 999, true, Take::some}}, -1, 1},
        {"a taken answer stalled", {{Phase::answer, 1000, true, Take::some}}, 0, -1},
        {"an answer taking nothing before its first stall", {{Phase::answer, 124, true, Take::nothing}}, -1, 1},
        {"an answer taking nothing past its first stall", {{Phase::answer, 125, true, Take::nothing}}, 0, -1},
        {"an answer not told yet waits the whole stall", {{Phase::answer, 125, true}}, -1, 875},
        {"an answer not told yet stalled", {{Phase::answer, 1000, true}}, 0, -1},
        {"the first stall comes first",
         {{Phase::answer, 900, true, Take::some}, {Phase::answer, 100, true, Take::nothing}}, -1, 25},
        {"a head before a body", {{Phase::body, 500, true}, {Phase::head, 30, true}}, 1, -1},
        {"a body before a close", {{Phase::closing, 500, true}, {Phase::body, 30, true}}, 1, -1},
        {"a close before an answer", {{Phase::answer, 5000, true}, {Phase::closing, 30, true}}, 1, -1},
        {"an answer taking nothing before a taken one",
         {{Phase::answer, 5000, true, Take::some}, {Phase::answer, 130, true, Take::nothing}}, 1, -1},
        {"an answer taking nothing before one not told yet",
         {{Phase::answer, 5000, true}, {Phase::answer, 130, true, Take::nothing}}, 1, -1},
        {"the quietest of one phase", {{Phase::head, 30, true}, {Phase::head, 90, true}, {Phase::head, 60, true}}, 1, -1},
        {"the first accepted of two as quiet", {{Phase::head, 50, true}, {Phase::head, 50, true}}, 0, -1},
        {"not waiting on its client", {{Phase::head, 500, false}}, -1, -1},
        {"a document being stored", {{Phase::saving, 50000, true}}, -1, -1},
    };
    for (const auto& row : rows) {
        std::vector<std::unique_ptr<Connection>> connections;
        for (const Held& held : row.connections) connections.push_back(make(connections.size(), held));
        Clock::time_point next = Clock::time_point::max();
        const Connection* victim = live_server::room_victim(connections, rules, t0, &next);
        EXPECT_EQ(victim, row.victim < 0 ? nullptr : connections[static_cast<std::size_t>(row.victim)].get()) << row.name;
        if (row.next_in_ms >= 0) {
            EXPECT_EQ(next, t0 + ms(row.next_in_ms)) << row.name;
        }
        if (victim) {  // the one excepted is never chosen
            const Connection* other = live_server::room_victim(connections, rules, t0, nullptr, victim);
            EXPECT_NE(other, victim) << row.name;
        }
    }
}

// A download whose next bytes were read from the disk is not stalled by the time they took: after a 3 s read,
// an answer its client had just been taking is not the one that makes room until its client then stalls for the
// whole stall time, while one whose client had stalled before the read still is; the rate of what it took and
// its send deadline move on by the same time.
TEST(LiveServerLoop, TheTimeAnAnswersBytesSpentOnTheDiskIsNotItsClientsStall) {
    using Clock = live_server::Clock;
    const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(1);
    const auto ms = [](int n) { return std::chrono::milliseconds(n); };
    const live_server::RoomRules rules{ms(20), ms(1000), ms(125)};
    const auto on_disk = std::chrono::seconds(3);
    const Clock::time_point back = t0 + on_disk;  // when the read came back
    const auto answer = [&](int moved_before_ms) {
        auto c = std::make_unique<Connection>();
        c->phase = Phase::answer;
        c->take = Connection::Take::some;  // a download under way
        c->progress = c->marked = t0 - ms(moved_before_ms);
        c->send_began = t0 - ms(moved_before_ms);
        c->deadline = t0 + ms(500);
        live_server::resume_after_disk(*c, on_disk);
        c->waiting = true;  // its socket filled again at once
        return c;
    };
    std::vector<std::unique_ptr<Connection>> taking;
    taking.push_back(answer(25));
    EXPECT_EQ(taking[0]->progress, back - ms(25));
    EXPECT_EQ(taking[0]->marked, back - ms(25));
    EXPECT_EQ(taking[0]->send_began, back - ms(25));
    EXPECT_EQ(taking[0]->deadline, back + ms(500));
    Clock::time_point next = Clock::time_point::max();
    EXPECT_EQ(live_server::room_victim(taking, rules, back + ms(100), &next), nullptr);
    EXPECT_EQ(next, back + ms(975));
    EXPECT_EQ(live_server::room_victim(taking, rules, back + ms(975), nullptr), taking[0].get());

    std::vector<std::unique_ptr<Connection>> stalled;
    stalled.push_back(answer(1200));
    EXPECT_EQ(live_server::room_victim(stalled, rules, back, nullptr), stalled[0].get());
}

// The roots of a folder of served files, and a server on them whose downloads never make room (`cap`
// descriptors at most, 0 for the default).
JovLiveGameRoots served_roots(const fs::path& dir) {
    JovLiveGameRoots roots;
    roots.web_dist = fs::canonical(dir / "dist");
    roots.workspace_file = dir / "ws" / "workspace.json";
    return roots;
}

bool start_patient(JovLiveGameServer& server, const JovLiveGameRoots& roots, std::size_t cap = 0) {
    JovLiveServerLimits limits;
    if (cap > 0) limits.max_descriptors = cap;
    limits.answer_stall_ms = 600000;  // the downloads never make room here
    limits.send_timeout_ms = 600000;
    limits.min_bytes_per_second = 1;
    server.set_limits(limits);
    return server.start(roots, 0);
}

// An answer's file counts at the cap from its connection's acceptance: with two downloads of two files
// holding two descriptors each and room for five, a third request is not taken, since its answer's file would find no
// room (it waits in the listen queue, never answered 503 for want of a place its own connection took);
// once a download is gone, it is taken and answered whole.
TEST(LiveServerLoop, AConnectionIsTakenOnlyWithRoomForItsAnswersFile) {
    const fs::path dir = fs::temp_directory_path() / ("quor_live_loop_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "dist");
    std::ofstream(dir / "dist" / "ten.txt") << "0123456789";
    for (const char* name : {"big.bin", "other.bin"}) {
        std::ofstream big(dir / "dist" / name, std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 16; ++i) big << block;
    }
    JovLiveGameServer server;
    ASSERT_TRUE(start_patient(server, served_roots(dir), 5));
    const std::uint16_t port = server.port();
    const int first = slow_reader(port, "/big.bin");
    const int second = slow_reader(port, "/other.bin");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) {
        return s.open == 2 && s.waiting_on_clients == 2 && s.descriptors == 4;
    })) << server.connection_stats().descriptors;
    const int third = connect_to(port);
    ASSERT_GE(third, 0);
    ASSERT_TRUE(send_text(third, get_request(port, "/ten.txt")));
    pollfd nothing_yet{third, POLLIN, 0};
    EXPECT_EQ(::poll(&nothing_yet, 1, 200), 0);
    EXPECT_EQ(server.connection_stats().open, 2u);
    ::shutdown(first, SHUT_RDWR);
    ::close(first);
    const std::string whole = read_until_closed(third, Clock::now() + std::chrono::seconds(20));
    ::close(third);
    EXPECT_EQ(status_of(whole), "HTTP/1.1 200 OK");
    EXPECT_EQ(body_of(whole), "0123456789");
    ::close(second);
    server.stop();
    fs::remove_all(dir);
}

// Answers of one file send it from one descriptor, so a crowd asking for one large file holds a descriptor
// each, not two; a file replaced while they wait is another file, and each answer sends the bytes of the
// file it began with, whole.
TEST(LiveServerLoop, AnswersOfOneFileShareItsDescriptor) {
    const fs::path dir = fs::temp_directory_path() / ("quor_live_shared_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "dist");
    const auto write_big = [&](const fs::path& path, char fill) {
        std::ofstream big(path, std::ios::binary);
        big << std::string(std::size_t{4} << 20, fill);
    };
    write_big(dir / "dist" / "big.bin", 'x');
    JovLiveGameServer server;
    ASSERT_TRUE(start_patient(server, served_roots(dir)));
    const std::uint16_t port = server.port();
    const int first = slow_reader(port, "/big.bin");
    const int second = slow_reader(port, "/big.bin");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) {
        return s.open == 2 && s.waiting_on_clients == 2 && s.descriptors == 3;
    })) << server.connection_stats().descriptors;
    write_big(dir / "dist" / "new.tmp", 'y');
    fs::rename(dir / "dist" / "new.tmp", dir / "dist" / "big.bin");
    const int third = slow_reader(port, "/big.bin");
    ASSERT_GE(third, 0);
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) {
        return s.open == 3 && s.waiting_on_clients == 3 && s.descriptors == 5;
    })) << server.connection_stats().descriptors;
    const auto bound = Clock::now() + std::chrono::seconds(60);
    for (const auto& [fd, fill] : {std::pair{first, 'x'}, std::pair{second, 'x'}, std::pair{third, 'y'}}) {
        const std::string whole = read_until_closed(fd, bound);
        ::close(fd);
        EXPECT_EQ(status_of(whole), "HTTP/1.1 200 OK");
        EXPECT_TRUE(body_of(whole) == std::string(std::size_t{4} << 20, fill)) << fill;
    }
    EXPECT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.descriptors == 0; }));
    server.stop();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quor::jov
