// The live-game server under a flood of clients that never read, on loopback, in a process whose descriptor
// limit is the server's cap (64, 256 and 1,024 descriptors): each flood client asks for a 16 MiB file and
// reads nothing, and is opened again as soon as the server cuts it, so the flood stays as large for the whole
// measurement. Beside it, for a fixed time, 32 real GET clients ask back to back for a small page and for the
// telemetry (half each, the connect counted in the time; a GET started in that time is awaited 30 s at most), and two paced downloads take a 4 MiB file 64 KiB
// every 25 ms and every 100 ms. Two floods: 2,048 clients with a 4 KiB receive buffer at each cap, and 128
// clients with the system's default buffers at a cap of 64 (a client whose kernel takes the first part of the
// answer and then nothing). Each row gives the real GETs answered whole, their 50th and 99th percentile times,
// those answered busy (503) and those that failed (cut, short or timed out), how many downloads arrived whole
// and how many were cut, and the flood clients the server cut with the median time each held its connection.
// The server is this build's, run in a child process, and each live-game server probe given (tests/jov/live_probe,
// of this build or another); the builds take each measurement in turn, the first of them changing from one to
// the next, so the machine's other load falls on all alike. Not a test: the figures depend on the machine.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bench/bench_command_line.h"
#include "bench/bench_loopback.h"
#include "bench/bench_stats.h"
#include "engine/core/text_util.h"
#include "jov/live/live_game_server.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr std::string_view kProgram = "bench_live_flood";
constexpr std::size_t kFloodFileBytes = std::size_t{16} << 20;
constexpr std::size_t kDownloadBytes = std::size_t{4} << 20;
constexpr int kGetClients = 32;
// How long one real GET may take, its connect counted; one still unanswered by then failed.
constexpr auto kGetBound = std::chrono::seconds(30);
// The flood opens its clients one connect at a time, as fast as the server's listen queue takes them, and
// gives a connect up after a while (the queue full): a real client's connect competes with one of the flood's,
// not with thousands, as with clients that each connect once.
constexpr int kFloodConnecting = 1;
constexpr auto kFloodConnectBound = std::chrono::seconds(2);
// How long the flood runs before the measured time starts.
constexpr auto kFloodWarmUp = std::chrono::milliseconds(1500);

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

using quor::bench::loopback;

std::string get_request(std::uint16_t port, std::string_view path) {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
}

// A connected client socket by `deadline`, or -1; `receive_buffer` 0 keeps the system's default.
int connect_by(std::uint16_t port, Clock::time_point deadline, int receive_buffer = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (receive_buffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    const sockaddr_in a = loopback(port);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    pollfd p{fd, POLLOUT, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) continue;
        int error = 0;
        socklen_t len = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len);
        if (error != 0) break;
        return fd;
    }
    ::close(fd);
    return -1;
}

bool send_all(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Clock::now() < deadline) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        return false;
    }
    return true;
}

// An answer read to the server's close: whether it is a whole "200 OK" whose body is `expected` (any body of
// its Content-Length when `expected` is empty); `busy` when it is a whole 503.
struct Answer {
    bool whole = false;
    bool busy = false;
};

Answer judge(const std::string& got, std::string_view expected) {
    Answer a;
    const std::size_t end = got.find("\r\n\r\n");
    if (end == std::string::npos) return a;
    const std::string_view head(got.data(), end);
    const std::string_view body(got.data() + end + 4, got.size() - end - 4);
    const std::size_t at = head.find("\r\nContent-Length: ");
    if (at == std::string_view::npos) return a;
    const unsigned long long length = std::strtoull(head.data() + at + 18, nullptr, 10);
    if (body.size() != length) return a;
    if (head.substr(0, 15) == "HTTP/1.1 200 OK") a.whole = expected.empty() || body == expected;
    else a.busy = head.substr(0, 12) == "HTTP/1.1 503";
    return a;
}

// Reads what the server sends until it closes, by `deadline`; `pause` after each `piece` bytes taken (no
// pause: as fast as it comes). False when the deadline passed first or the connection failed.
bool read_to_close(int fd, std::string& got, Clock::time_point deadline, std::size_t piece = 65536,
                   std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    std::vector<char> buffer(piece);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n == 0) return true;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) return false;
        got.append(buffer.data(), static_cast<std::size_t>(n));
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
}

// The server of one build, running in a child process whose descriptor limit is the cap: this build's server
// itself, or a probe program.
class ServerProcess {
public:
    // Starts it; false, after one line on stderr, when it does not come up.
    bool start(const std::string& probe, const fs::path& dir, int cap) {
        int to_child[2], from_child[2];
        if (::pipe2(to_child, O_CLOEXEC) != 0) return false;
        if (::pipe2(from_child, O_CLOEXEC) != 0) {
            ::close(to_child[0]);
            ::close(to_child[1]);
            return false;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::dup2(to_child[0], 0);
            ::dup2(from_child[1], 1);
            ::close(to_child[1]);  // its input ends when the bench closes it
            ::close(from_child[0]);
            if (!probe.empty()) {
                const std::string cap_text = std::to_string(cap);
                ::execl(probe.c_str(), probe.c_str(), "--root", dir.c_str(), "--web-dist", dir.c_str(), "--nofile",
                        cap_text.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            ::_exit(serve_here(dir, cap));
        }
        ::close(to_child[0]);
        ::close(from_child[1]);
        input_ = to_child[1];
        std::string line;
        char ch;
        while (child_ > 0 && ::read(from_child[0], &ch, 1) == 1 && ch != '\n') line.push_back(ch);
        ::close(from_child[0]);
        const auto colon = line.rfind(':');
        if (child_ > 0 && colon != std::string::npos && line.rfind("http://", 0) == 0)
            port_ = static_cast<std::uint16_t>(std::atoi(line.c_str() + colon + 1));
        if (port_ == 0) {
            std::fprintf(stderr, "%s: the server %s did not start\n", std::string(kProgram).c_str(),
                         quor::runtime::echoed_value(probe.empty() ? "of this build" : probe).c_str());
            stop();
            return false;
        }
        return true;
    }
    std::uint16_t port() const { return port_; }
    // Ends it: its input closes, and it stops.
    void stop() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
        child_ = -1;
        port_ = 0;
    }
    ~ServerProcess() { stop(); }

private:
    // This build's server in the child: the cap set, the base URL printed, and a stop once the input closes.
    static int serve_here(const fs::path& dir, int cap) {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(cap);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
        quor::jov::JovLiveGameRoots roots;
        roots.web_dist = dir;
        quor::jov::JovLiveGameServer server;
        if (!server.start(roots, 0, nullptr)) return 1;
        const std::string line = server.base_url() + "\n";
        if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
        char sink[64];
        while (::read(0, sink, sizeof sink) > 0) {
        }
        server.stop();
        return 0;
    }

    pid_t child_ = -1;
    int input_ = -1;
    std::uint16_t port_ = 0;
};

// `count` clients that each ask for the flood file and never read, opened again as soon as the server cuts one
// (or a connect fails), a few connects under way at once, on a thread of its own until stop().
class Flood {
public:
    Flood(std::uint16_t port, int count, int receive_buffer)
        : port_(port), count_(count), receive_buffer_(receive_buffer), request_(get_request(port, "/flood.bin")) {}
    ~Flood() { stop(); }

    bool start() {
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        if (epoll_ < 0) return false;
        thread_ = std::thread([this] { run(); });
        return true;
    }
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        for (const auto& [fd, client] : clients_) ::close(fd);
        clients_.clear();
        if (epoll_ >= 0) ::close(epoll_);
        epoll_ = -1;
    }
    // From here on, the clients cut are counted and their lives noted.
    void measure() { measuring_ = true; }
    long cut() const { return cut_.load(); }
    long opened() const { return opened_.load(); }
    // The median time from a measured client's connect to the server's cut, in milliseconds.
    double median_life_ms() {
        const std::lock_guard lock(lives_lock_);
        return quor::bench::median(lives_);
    }

private:
    struct Client {
        Clock::time_point connected{};
        bool asked = false;
    };

    void open_one() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return;
        if (receive_buffer_ > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer_, sizeof receive_buffer_);
        const sockaddr_in a = loopback(port_);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
            ::close(fd);
            return;
        }
        epoll_event e{};
        e.events = EPOLLOUT | EPOLLRDHUP;
        e.data.fd = fd;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
        clients_[fd] = Client{Clock::now(), false};
        ++connecting_;
        ++opened_;
    }

    void run() {
        std::vector<epoll_event> events(256);
        while (!stopping_.load()) {
            while (static_cast<int>(clients_.size()) < count_ && connecting_ < kFloodConnecting && !stopping_.load()) {
                const std::size_t before = clients_.size();
                open_one();
                if (clients_.size() == before) break;  // no descriptor or no socket now: tried again next turn
            }
            for (auto at = clients_.begin(); at != clients_.end();) {
                if (!at->second.asked && Clock::now() - at->second.connected > kFloodConnectBound) {
                    ::close(at->first);
                    --connecting_;
                    at = clients_.erase(at);
                } else {
                    ++at;
                }
            }
            const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 20);
            for (int i = 0; i < n; ++i) {
                const int fd = events[static_cast<std::size_t>(i)].data.fd;
                const std::uint32_t got = events[static_cast<std::size_t>(i)].events;
                const auto at = clients_.find(fd);
                if (at == clients_.end()) continue;
                Client& client = at->second;
                if (got & (EPOLLERR | EPOLLHUP | EPOLLRDHUP)) {
                    if (!client.asked) --connecting_;
                    if (client.asked && measuring_.load()) {
                        ++cut_;
                        const std::lock_guard lock(lives_lock_);
                        lives_.push_back(ms_between(client.connected, Clock::now()));
                    }
                    ::close(fd);
                    clients_.erase(at);
                    continue;
                }
                if ((got & EPOLLOUT) && !client.asked) {
                    --connecting_;
                    client.asked = true;
                    client.connected = Clock::now();
                    ::send(fd, request_.data(), request_.size(), MSG_NOSIGNAL);
                    epoll_event e{};
                    e.events = EPOLLRDHUP;  // never read: only the server's cut is waited for
                    e.data.fd = fd;
                    ::epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &e);
                }
            }
        }
    }

    std::uint16_t port_;
    int count_;
    int receive_buffer_;
    std::string request_;
    int epoll_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false}, measuring_{false};
    std::unordered_map<int, Client> clients_;  // the flood thread's own
    int connecting_ = 0;                       // of those, the ones whose connect is still under way
    std::atomic<long> opened_{0}, cut_{0};
    std::mutex lives_lock_;
    std::vector<double> lives_;
};

// What one measurement saw.
struct Seen {
    std::vector<double> get_ms;  // of the real GETs answered whole
    long busy = 0;               // real GETs answered 503
    long failed = 0;             // real GETs cut, short, wrong or not answered within their bound
    long downloads_whole = 0, downloads_cut = 0;
    long flood_cut = 0;
    double flood_life_ms = 0.0;
    double load_before = 0.0, load_after = 0.0;
};

struct Case {
    std::string name;
    int flood_clients;
    int receive_buffer;  // of the flood clients; 0: the system's default
    int cap;             // descriptors the server's process may open
};

double load_average() {
    double load = 0.0;
    return ::getloadavg(&load, 1) == 1 ? load : 0.0;
}

// One measurement: the flood opened, then for `seconds` the real GETs and the paced downloads beside it.
Seen measure(std::uint16_t port, const Case& c, double seconds, const std::string& page) {
    Seen seen;
    seen.load_before = load_average();
    Flood flood(port, c.flood_clients, c.receive_buffer);
    if (!flood.start()) return seen;
    std::this_thread::sleep_for(kFloodWarmUp);
    flood.measure();
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::mutex lock;
    std::vector<std::thread> clients;
    for (int t = 0; t < kGetClients; ++t)
        clients.emplace_back([&, t] {
            const std::string paths[2] = {"/index.html", "/quor-studio/telemetry.json"};
            for (int i = t; Clock::now() < end; ++i) {
                const bool telemetry = i % 2 == 1;
                const auto began = Clock::now();
                const auto bound = began + kGetBound;
                std::string got;
                const int fd = connect_by(port, bound);
                const bool read = fd >= 0 && send_all(fd, get_request(port, paths[telemetry ? 1 : 0]), bound) &&
                                  read_to_close(fd, got, bound);
                if (fd >= 0) ::close(fd);
                const Answer a = read ? judge(got, telemetry ? std::string_view() : std::string_view(page)) : Answer{};
                const std::lock_guard hold(lock);
                if (a.whole) seen.get_ms.push_back(ms_between(began, Clock::now()));
                else if (a.busy) ++seen.busy;
                else ++seen.failed;
            }
        });
    for (const int pause_ms : {25, 100})
        clients.emplace_back([&, pause_ms] {
            while (Clock::now() < end) {
                const auto bound = Clock::now() + std::chrono::seconds(40);
                std::string got;
                const int fd = connect_by(port, bound);
                const bool read = fd >= 0 && send_all(fd, get_request(port, "/download.bin"), bound) &&
                                  read_to_close(fd, got, bound, 65536, std::chrono::milliseconds(pause_ms));
                if (fd >= 0) ::close(fd);
                const Answer a = read ? judge(got, {}) : Answer{};
                const std::lock_guard hold(lock);
                ++(a.whole && got.size() > kDownloadBytes ? seen.downloads_whole : seen.downloads_cut);
            }
        });
    for (std::thread& t : clients) t.join();
    seen.flood_cut = flood.cut();
    seen.flood_life_ms = flood.median_life_ms();
    flood.stop();
    seen.load_after = load_average();
    return seen;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

void print_usage(std::ostream& out) {
    out << "Usage: bench_live_flood [seconds] [NAME=PROGRAM ...]\n"
        << "       bench_live_flood --help | --version\n"
        << "The live-game server beside a flood of clients that never read, on loopback, its process's descriptor\n"
        << "limit the cap: 2,048 clients with a 4 KiB receive buffer at caps of 64, 256 and 1,024 descriptors, and\n"
        << "128 clients with the system's default buffers at 64; beside each flood, real GETs back to back and two\n"
        << "paced downloads for [seconds], 1 to 120 (default 20). Prints the real GETs answered whole with their 50th\n"
        << "and 99th percentile times, those answered busy and those failed, the downloads whole and cut, and the\n"
        << "flood clients cut with the median time each held its connection. Each NAME=PROGRAM is a live-game server\n"
        << "probe (tests/jov/live_probe, of this build or another) measured in turn with this build's server.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 5);
    if (args.exit_code) return *args.exit_code;
    const std::optional<double> seconds_read = args.seconds(0, kProgram, 1.0, 120.0, 20.0);
    if (!seconds_read) return quor::runtime::kExitUsage;
    const std::optional<std::vector<quor::bench::NamedProgram>> probes = quor::bench::named_programs(args, 1, kProgram);
    if (!probes) return quor::runtime::kExitUsage;
    // The builds measured: this build's server (no program), then each probe.
    std::vector<quor::bench::NamedProgram> builds{{"this build", {}}};
    builds.insert(builds.end(), probes->begin(), probes->end());
    const std::vector<Case> cases{
        {"2,048 unread, cap 64", 2048, 4096, 64},
        {"2,048 unread, cap 256", 2048, 4096, 256},
        {"2,048 unread, cap 1,024", 2048, 4096, 1024},
        {"128 unread, default buffers, cap 64", 128, 0, 64},
    };
    // The flood's clients, the real ones and a margin, in this process.
    constexpr rlim_t kNeeded = 2048 + kGetClients + 64;
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < kNeeded) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, kNeeded);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur < kNeeded) {
        std::fprintf(stderr, "%s: the flood needs %lu descriptors and the process may open %lu; raise its limit "
                             "(ulimit -n)\n",
                     std::string(kProgram).c_str(), static_cast<unsigned long>(kNeeded),
                     static_cast<unsigned long>(limit.rlim_cur));
        return 1;
    }
    ::signal(SIGPIPE, SIG_IGN);

    const fs::path dir = fs::temp_directory_path() / ("bench_live_flood_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string page = "<!doctype html><title>live</title>\n" + std::string(1000, 'x') + "\n";
    {
        std::ofstream(dir / "index.html", std::ios::binary) << page;
        std::ofstream(dir / "flood.bin", std::ios::binary) << std::string(kFloodFileBytes, 'f');
        std::ofstream(dir / "download.bin", std::ios::binary) << std::string(kDownloadBytes, 'd');
    }
    if (!fs::exists(dir / "download.bin", ec)) {
        std::fprintf(stderr, "%s: cannot write the served files under %s\n", std::string(kProgram).c_str(),
                     quor::runtime::echoed_value(dir.string()).c_str());
        return 1;
    }

    std::printf("%-37s %-12s %6s %8s %8s %5s %6s %10s %7s %9s %11s\n", "flood", "build", "GETs", "p50 ms", "p99 ms",
                "503", "failed", "downloads", "dl cut", "flood cut", "life p50 ms");
    std::fflush(stdout);
    int status = 0;
    std::size_t first = 0;
    for (const Case& c : cases) {
        for (std::size_t k = 0; k < builds.size(); ++k) {
            const quor::bench::NamedProgram& b = builds[(first + k) % builds.size()];
            ServerProcess server;
            if (!server.start(b.program, dir, c.cap)) {
                status = 1;
                continue;
            }
            const Seen seen = measure(server.port(), c, *seconds_read, page);
            server.stop();
            std::printf("%-37s %-12s %6zu %8.0f %8.0f %5ld %6ld %10ld %7ld %9ld %11.0f   (load %.1f to %.1f)\n",
                        c.name.c_str(), b.name.c_str(), seen.get_ms.size(), percentile(seen.get_ms, 0.5),
                        percentile(seen.get_ms, 0.99), seen.busy, seen.failed, seen.downloads_whole,
                        seen.downloads_cut, seen.flood_cut, seen.flood_life_ms, seen.load_before, seen.load_after);
            std::fflush(stdout);
        }
        first = (first + 1) % builds.size();
    }
    fs::remove_all(dir, ec);
    return quor::bench::finish_printed_figures(status);
}
