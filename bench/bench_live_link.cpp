// The live link's two servers under load on loopback:
//  1. requests per second of the live-game HTTP server next to Python's http.server on the same file,
//     both driven by the same client (threads of connect, GET, read to close); then the same for a 64 KiB
//     file next to a bare one-thread epoll loop that only reads each request and sends the file (the
//     anchor: the server should reach 0.7 of it), in rounds taken in turn, against this build's server and
//     each live-game server probe given;
//  2. the times of 100 GET clients of the live-game server alone and beside one client that PUTs the
//     workspace back to back (each PUT written, synced and renamed into place on the disk), in rounds
//     taken in turn; the anchor is the GETs alone, and beside the PUTs their 99th percentile should stay
//     within twice it;
//  3. the same 100 GET clients alone and beside two clients that download a 64 MiB file back to back, its
//     pages dropped from the page cache before each download (posix_fadvise DONTNEED), so that every
//     download reads the disk, and again with the file's pages dropped every 50 ms meanwhile too (so
//     bytes read ahead are gone again before they are sent); the anchor is the GETs alone, and beside the
//     cold downloads, either way, their 99th percentile should stay within 1.5 times it. Against the
//     server of this build, and against each live-game server probe given (tests/jov/live_probe, of this
//     build or another), in the same run;
//  4. match-frame datagrams per second taken in by the UDP receiver (length check, loopback check,
//     decode) next to a raw recvmmsg loop that only counts them, both fed by the same flooding sender.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/bench_command_line.h"
#include "bench/bench_loopback.h"
#include "bench/bench_stats.h"
#include "engine/core/text_util.h"
#include "jov/live/live_game_server.h"
#include "jov/live/live_udp.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

using quor::bench::loopback;

bool one_request(std::uint16_t port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in a = loopback(port);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
              ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    char buf[16384];
    std::size_t total = 0;
    while (ok) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        if (total == 0 && (n < 12 || (std::string(buf, 12) != "HTTP/1.0 200" && std::string(buf, 12) != "HTTP/1.1 200")))
            ok = false;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok && total > 0;
}

// Requests per second for `path` over `seconds` with `threads` clients; failed requests are counted apart.
double http_rate(std::uint16_t port, double seconds, int threads, long* failures,
                 std::string_view path = "/index.html") {
    const std::string request = "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                                std::to_string(port) + "\r\nConnection: close\r\n\r\n";
    std::atomic<long> done{0}, failed{0};
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> pool;
    const auto start = Clock::now();
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            while (Clock::now() < end) (one_request(port, request) ? done : failed)++;
        });
    for (auto& t : pool) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    *failures = failed.load();
    return static_cast<double>(done.load()) / elapsed;
}

// What `clients` GET clients saw over `seconds`: their requests per second and the times of a request
// (connect to close), beside `beside_clients` clients that each run `beside` back to back when it is set.
struct GetTimes {
    double per_second = 0.0;
    double p50_ms = 0.0;
    double p99_ms = 0.0;
    long failed = 0;
    long beside = 0;  ///< runs of `beside` that succeeded meanwhile
};

GetTimes get_times(std::uint16_t port, double seconds, int clients, const std::function<bool()>& beside = {},
                   int beside_clients = 1) {
    const std::string request = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nConnection: close\r\n\r\n";
    std::atomic<long> failed{0}, beside_done{0};
    std::atomic<bool> stop{false};
    std::vector<std::vector<double>> times(static_cast<std::size_t>(clients));
    std::vector<std::thread> besides;
    for (int i = 0; beside && i < beside_clients; ++i)
        besides.emplace_back([&] {
            while (!stop.load()) beside_done += beside() ? 1 : 0;
        });
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    std::vector<std::thread> pool;
    for (int t = 0; t < clients; ++t)
        pool.emplace_back([&, t] {
            while (Clock::now() < end) {
                const auto began = Clock::now();
                if (one_request(port, request))
                    times[static_cast<std::size_t>(t)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - began).count());
                else
                    ++failed;
            }
        });
    for (auto& t : pool) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    for (auto& t : besides) t.join();
    std::vector<double> all;
    for (const auto& each : times) all.insert(all.end(), each.begin(), each.end());
    std::sort(all.begin(), all.end());
    GetTimes got;
    got.failed = failed.load();
    got.beside = beside_done.load();
    if (all.empty()) return got;
    got.per_second = static_cast<double>(all.size()) / elapsed;
    got.p50_ms = all[all.size() / 2];
    got.p99_ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    return got;
}

std::uint16_t free_tcp_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

bool wait_for_http(std::uint16_t port) {
    const std::string request = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int i = 0; i < 200; ++i) {
        if (one_request(port, request)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// A bare one-thread epoll loop that answers every request on its connection with one file: the request read
// to its blank line, a fixed head and the file sent with sendfile, then the connection closed. It keeps none
// of the server's rules (no deadlines, no cap, no look at the page cache, no staged close): the anchor for
// what one thread on this machine does with a file of that size.
class BareLoop {
public:
    ~BareLoop() { stop(); }

    bool start(const fs::path& file) {
        file_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st{};
        if (file_ < 0 || ::fstat(file_, &st) != 0) return false;
        size_ = st.st_size;
        head_ = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                std::to_string(size_) + "\r\nConnection: close\r\n\r\n";
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a = loopback(0);
        socklen_t len = sizeof a;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 1024) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return false;
        port_ = ntohs(a.sin_port);
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.ptr = nullptr;
        if (epoll_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, listen_, &e) != 0) return false;
        running_ = true;
        thread_ = std::thread([this] { run(); });
        return true;
    }

    std::uint16_t port() const { return port_; }

    void stop() {
        running_ = false;
        if (thread_.joinable()) thread_.join();
        for (Client* c : clients_) finish(c);
        clients_.clear();
        for (int* fd : {&epoll_, &listen_, &file_})
            if (*fd >= 0) ::close(std::exchange(*fd, -1));
    }

private:
    struct Client {
        int fd = -1;
        bool asked = false;
        std::uint32_t matched = 0;  // of the blank line's four bytes
        std::size_t head_at = 0;
        off_t file_at = 0;
    };

    void finish(Client* c) {
        ::close(c->fd);
        delete c;
    }

    void run() {
        epoll_event events[256];
        while (running_.load(std::memory_order_relaxed)) {
            const int n = ::epoll_wait(epoll_, events, 256, 50);
            for (int i = 0; i < n; ++i) {
                auto* c = static_cast<Client*>(events[i].data.ptr);
                if (!c) {
                    accept_all();
                } else if (!serve(c)) {
                    clients_.erase(c);
                    finish(c);
                }
            }
        }
    }

    void accept_all() {
        for (;;) {
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            auto* c = new Client{fd};
            epoll_event e{};
            e.events = EPOLLIN;
            e.data.ptr = c;
            ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
            clients_.insert(c);
        }
    }

    // False once the connection is done with, answered or not.
    bool serve(Client* c) {
        char buf[4096];
        while (!c->asked) {
            const ssize_t n = ::recv(c->fd, buf, sizeof buf, 0);
            if (n < 0 && errno == EAGAIN) return true;
            if (n <= 0) return false;
            static constexpr char kBlank[] = "\r\n\r\n";
            for (ssize_t i = 0; i < n && !c->asked; ++i) {
                c->matched = buf[i] == kBlank[c->matched] ? c->matched + 1 : buf[i] == '\r' ? 1 : 0;
                c->asked = c->matched == 4;
            }
        }
        while (c->head_at < head_.size()) {
            const ssize_t n = ::send(c->fd, head_.data() + c->head_at, head_.size() - c->head_at, MSG_NOSIGNAL);
            if (n < 0 && errno == EAGAIN) return wait_to_send(c);
            if (n <= 0) return false;
            c->head_at += static_cast<std::size_t>(n);
        }
        while (c->file_at < size_) {
            const ssize_t n = ::sendfile(c->fd, file_, &c->file_at, static_cast<std::size_t>(size_ - c->file_at));
            if (n < 0 && errno == EAGAIN) return wait_to_send(c);
            if (n <= 0) return false;
        }
        return false;  // all sent: the close ends the answer
    }

    bool wait_to_send(Client* c) {
        epoll_event e{};
        e.events = EPOLLOUT;
        e.data.ptr = c;
        ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c->fd, &e);
        return true;
    }

    int listen_ = -1, epoll_ = -1, file_ = -1;
    off_t size_ = 0;
    std::uint16_t port_ = 0;
    std::string head_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::unordered_set<Client*> clients_;
};

// A sender that floods `port` with valid frame datagrams until `stop` is set.
void flood(std::uint16_t port, const std::atomic<bool>& stop) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    quor::jov::JovMatchFrame frame;
    frame.player_count = 22;
    const auto packet = quor::jov::encode_jov_udp_packet(frame, 1, 0);
    sockaddr_in to = loopback(port);
    constexpr int kBatch = 32;
    mmsghdr msgs[kBatch]{};
    iovec iov[kBatch];
    for (int i = 0; i < kBatch; ++i) {
        iov[i] = {const_cast<std::uint8_t*>(packet.bytes.data()), packet.bytes.size()};
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
        msgs[i].msg_hdr.msg_name = &to;
        msgs[i].msg_hdr.msg_namelen = sizeof to;
    }
    while (!stop.load(std::memory_order_relaxed)) ::sendmmsg(fd, msgs, kBatch, MSG_DONTWAIT);
    ::close(fd);
}

double receiver_rate(double seconds) {
    quor::jov::JovUdpReceiver rx;
    if (!rx.start(0)) return 0.0;
    std::atomic<bool> stop{false};
    std::thread sender(flood, rx.bound_port(), std::cref(stop));
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) rx.poll_latest();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    sender.join();
    return static_cast<double>(rx.packets_received()) / elapsed;
}

double raw_recvmmsg_rate(double seconds) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in a = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    std::atomic<bool> stop{false};
    std::thread sender(flood, ntohs(a.sin_port), std::cref(stop));
    constexpr int kBatch = 64;
    static std::uint8_t buffers[kBatch][3000];
    mmsghdr msgs[kBatch]{};
    iovec iov[kBatch];
    for (int i = 0; i < kBatch; ++i) {
        iov[i] = {buffers[i], sizeof buffers[i]};
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }
    long received = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        const int n = ::recvmmsg(fd, msgs, kBatch, MSG_DONTWAIT, nullptr);
        if (n > 0) received += n;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    sender.join();
    ::close(fd);
    return static_cast<double>(received) / elapsed;
}

double decode_rate(double seconds) {
    quor::jov::JovMatchFrame frame;
    frame.player_count = 22;
    const auto packet = quor::jov::encode_jov_udp_packet(frame, 1, 0);
    long decoded = 0;
    std::uint32_t sink = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        for (int i = 0; i < 1000; ++i) {
            const auto f = quor::jov::decode_jov_udp_packet(packet);
            sink += f ? f->player_count : 0;
        }
        decoded += 1000;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (sink == 1) std::puts("");
    return static_cast<double>(decoded) / elapsed;
}

// A probe given as NAME=PROGRAM: its name.
std::string probe_name(const std::string& arg) { return arg.substr(0, arg.find('=')); }

// Runs the probe of NAME=PROGRAM on `dir` and calls `body` with its port while it runs; false when it does not
// start.
bool with_probe(const std::string& arg, const fs::path& dir, const std::function<void(std::uint16_t)>& body) {
    const std::string probe = arg.substr(arg.find('=') + 1);
    int to_child[2], from_child[2];
    if (::pipe(to_child) != 0) return false;
    if (::pipe(from_child) != 0) {
        ::close(to_child[0]);
        ::close(to_child[1]);
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(to_child[0], 0);
        ::dup2(from_child[1], 1);
        ::close(to_child[1]);
        ::close(from_child[0]);
        ::execl(probe.c_str(), probe.c_str(), "--root", dir.c_str(), "--web-dist", dir.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    std::string line;
    char ch;
    while (::read(from_child[0], &ch, 1) == 1 && ch != '\n') line.push_back(ch);
    const auto colon = line.rfind(':');
    const bool started = child > 0 && colon != std::string::npos;
    if (started) body(static_cast<std::uint16_t>(std::atoi(line.c_str() + colon + 1)));
    ::close(to_child[1]);  // the probe ends when its input closes
    ::close(from_child[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return started;
}

constexpr std::string_view kProgram = "bench_live_link";

void print_usage(std::ostream& out) {
    out << "Usage: bench_live_link [seconds] [NAME=PROGRAM ...]\n"
        << "       bench_live_link --help | --version\n"
        << "The live link's two servers under load on loopback: the HTTP server's requests per second next to\n"
        << "Python's http.server and, on a 64 KiB file, next to a bare epoll loop; 100 GET clients beside workspace\n"
        << "PUTs and beside cold 64 MiB downloads; the UDP receiver's datagrams per second next to a raw recvmmsg\n"
        << "loop. [seconds] per measurement, 0.1 to 600 (default 2); each NAME=PROGRAM is a live-game server probe\n"
        << "(tests/jov/live_probe, of this build or another) measured beside this build's server on the 64 KiB\n"
        << "file and the cold downloads.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 1000);
    if (args.exit_code) return *args.exit_code;
    const std::optional<double> seconds_read = args.seconds(0, kProgram, 0.1, 600.0, 2.0);
    if (!seconds_read) return quor::runtime::kExitUsage;
    const double seconds = *seconds_read;
    // The probes are the words after [seconds], each NAME=PROGRAM.
    if (!quor::bench::named_programs(args, 1, kProgram)) return quor::runtime::kExitUsage;
    const fs::path dir = fs::temp_directory_path() / ("bench_live_link_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream index(dir / "index.html");
        index << "<!doctype html><title>live</title>\n" << std::string(1000, 'x') << "\n";
    }
    constexpr int kClients = 8;

    // A probe that does not start ends the run at once with one line, whichever round it fails in; each is started
    // once before anything is measured.
    std::optional<std::string> probe_failed;
    const auto run_probe = [&](std::size_t a, const std::function<void(std::uint16_t)>& body) {
        if (!probe_failed && !with_probe(args.words[a], dir, body)) probe_failed = args.words[a];
        return !probe_failed;
    };
    const auto refuse_probe = [&] {
        std::fprintf(stderr,
                     "bench_live_link: the probe %s did not start (PROGRAM must be a live-game server probe, "
                     "tests/jov/live_probe, that prints its address)\n",
                     quor::runtime::echoed_value(*probe_failed).c_str());
        std::error_code ec;
        fs::remove_all(dir, ec);
        return 1;
    };
    for (std::size_t a = 1; a < args.words.size(); ++a)
        if (!run_probe(a, [](std::uint16_t) {})) return refuse_probe();

    quor::jov::JovLiveGameServer server;
    quor::jov::JovLiveGameRoots roots;
    roots.web_dist = dir;
    std::string error;
    if (!server.start(roots, 0, &error)) {
        std::fprintf(stderr, "bench_live_link: %s\n", error.c_str());
        return 1;
    }
    long ours_failed = 0, python_failed = 0;
    http_rate(server.port(), 0.3, kClients, &ours_failed);  // warm up
    const double ours = http_rate(server.port(), seconds, kClients, &ours_failed);

    // A 64 KiB file, one request per connection, from this build's server, the bare loop and each probe in
    // turn, round after round.
    {
        std::ofstream medium(dir / "medium.bin", std::ios::binary);
        medium << std::string(64 << 10, 'm');
    }
    struct MediumRun {
        std::string name;
        std::vector<double> rates;
        long failed = 0;
    };
    std::vector<MediumRun> medium_runs{{"this build", {}, 0}, {"bare epoll loop", {}, 0}};
    for (std::size_t a = 1; a < args.words.size(); ++a) medium_runs.push_back({probe_name(args.words[a]), {}, 0});
    BareLoop bare;
    const bool bare_started = bare.start(dir / "medium.bin");
    const auto medium_rate = [&](std::uint16_t port, MediumRun& run) {
        long failed = 0;
        http_rate(port, 0.2, kClients, &failed, "/medium.bin");  // warm up
        run.rates.push_back(http_rate(port, seconds, kClients, &failed, "/medium.bin"));
        run.failed += failed;
    };
    constexpr int kMediumRounds = 5;
    for (int round = 0; round < kMediumRounds && bare_started && !probe_failed; ++round) {
        medium_rate(server.port(), medium_runs[0]);
        medium_rate(bare.port(), medium_runs[1]);
        for (std::size_t a = 1; a < args.words.size(); ++a)
            run_probe(a, [&](std::uint16_t port) { medium_rate(port, medium_runs[a + 1]); });
    }
    bare.stop();
    server.stop();
    if (probe_failed) return refuse_probe();

    // 100 GET clients alone and beside back-to-back workspace PUTs, in rounds taken in turn so that the
    // machine's other load falls on both alike; the workspace lives on the disk beside the build's files.
    constexpr int kGetClients = 100;
    constexpr int kRounds = 3;
    roots.workspace_file = dir / "ws" / "workspace.json";
    std::string document = R"({"format":"DUDUDER_IZIVOVEZO_V1","notes":[)";
    for (int i = 0; i < 400; ++i) document += (i ? "," : "") + std::string("\"note ") + std::to_string(i) + "\"";
    document += "]}";
    if (!server.start(roots, 0, &error)) {
        std::fprintf(stderr, "bench_live_link: %s\n", error.c_str());
        return 1;
    }
    const std::string put = "PUT /quor-studio/workspace.json HTTP/1.1\r\nHost: 127.0.0.1:" +
                            std::to_string(server.port()) + "\r\nContent-Length: " +
                            std::to_string(document.size()) + "\r\n\r\n" + document;
    get_times(server.port(), 0.3, kGetClients);  // warm up
    std::vector<GetTimes> alone, beside;
    for (int round = 0; round < kRounds; ++round) {
        alone.push_back(get_times(server.port(), seconds, kGetClients));
        const auto put_once = [&] { return one_request(server.port(), put); };
        beside.push_back(get_times(server.port(), seconds, kGetClients, put_once));
    }
    server.stop();

    // The cold downloads: the file written and synced, so that its pages can be dropped.
    const fs::path cold_file = dir / "cold.bin";
    {
        std::ofstream cold(cold_file, std::ios::binary);
        const std::string block(1 << 20, 'c');
        for (int i = 0; i < 64; ++i) cold << block;
    }
    const int cold_fd = ::open(cold_file.c_str(), O_RDONLY);
    ::fsync(cold_fd);
    struct ColdRun {
        std::string name;
        std::vector<GetTimes> alone, beside, evicted;
    };
    const auto cold_rounds = [&](std::uint16_t port, ColdRun& run) {
        const std::string get_cold = "GET /cold.bin HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
        const auto download = [&, get_cold] {
            ::posix_fadvise(cold_fd, 0, 0, POSIX_FADV_DONTNEED);
            return one_request(port, get_cold);
        };
        // The same, while the file's pages are dropped every 50 ms.
        const auto evicting = [&] {
            std::atomic<bool> stop{false};
            std::thread evictor([&] {
                while (!stop.load()) {
                    ::posix_fadvise(cold_fd, 0, 0, POSIX_FADV_DONTNEED);
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            });
            const GetTimes times = get_times(port, seconds, kGetClients, download, 2);
            stop = true;
            evictor.join();
            return times;
        };
        get_times(port, 0.3, kGetClients);  // warm up
        for (int round = 0; round < kRounds; ++round) {
            run.alone.push_back(get_times(port, seconds, kGetClients));
            run.beside.push_back(get_times(port, seconds, kGetClients, download, 2));
            run.evicted.push_back(evicting());
        }
    };
    std::vector<ColdRun> cold_runs(1);
    cold_runs[0].name = "this build";
    if (server.start(roots, 0, &error)) {
        cold_rounds(server.port(), cold_runs[0]);
        server.stop();
    }
    for (std::size_t a = 1; a < args.words.size(); ++a) {
        ColdRun run;
        run.name = probe_name(args.words[a]);
        if (!run_probe(a, [&](std::uint16_t port) { cold_rounds(port, run); })) break;
        cold_runs.push_back(std::move(run));
    }
    ::close(cold_fd);
    if (probe_failed) return refuse_probe();
    const auto median_of = [](const std::vector<GetTimes>& rounds, double GetTimes::*field) {
        std::vector<double> v;
        for (const GetTimes& r : rounds) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };

    const std::uint16_t py_port = free_tcp_port();
    double python = 0.0;
    const pid_t py = ::fork();
    if (py == 0) {
        const int null_fd = ::open("/dev/null", O_WRONLY);
        ::dup2(null_fd, 1);
        ::dup2(null_fd, 2);
        const std::string port_text = std::to_string(py_port);
        ::execlp("python3", "python3", "-m", "http.server", port_text.c_str(), "--bind", "127.0.0.1", "--directory",
                 dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (py > 0 && wait_for_http(py_port)) python = http_rate(py_port, seconds, kClients, &python_failed);
    if (py > 0) {
        ::kill(py, SIGTERM);
        ::waitpid(py, nullptr, 0);
    }
    fs::remove_all(dir);

    const double rx = receiver_rate(seconds);
    const double raw = raw_recvmmsg_rate(seconds);
    const double dec = decode_rate(seconds);

    std::printf("HTTP GET /index.html, %d clients, one request per connection:\n", kClients);
    std::printf("  live-game server     %10.0f req/s  (%ld failed)\n", ours, ours_failed);
    if (python > 0.0)
        std::printf("  python3 http.server  %10.0f req/s  (%ld failed)  ratio %.2fx\n", python, python_failed, ours / python);
    else
        std::printf("  python3 http.server  not available\n");
    if (!medium_runs[1].rates.empty()) {
        std::printf("HTTP GET of a 64 KiB file, %d clients, one request per connection (%d rounds taken in turn;\n"
                    "medians of the rounds):\n",
                    kClients, kMediumRounds);
        const double anchor = quor::bench::median(medium_runs[1].rates);
        for (const MediumRun& run : medium_runs) {
            if (run.rates.empty()) continue;
            const double rate = quor::bench::median(run.rates);
            std::printf("  %-20s %10.0f req/s  (%ld failed)", run.name.c_str(), rate, run.failed);
            if (&run != &medium_runs[1])
                std::printf("  / bare loop %.2fx  (0.7x at least is the goal)", anchor > 0 ? rate / anchor : 0.0);
            std::printf("\n");
        }
    }
    std::printf("HTTP GET /index.html, %d clients, alone and beside one client PUTting a %zu-byte workspace back to\n"
                "back (%d rounds of each, taken in turn; medians of the rounds):\n",
                kGetClients, document.size(), kRounds);
    const char* beside_what = "PUTs stored";
    const auto print_times = [&](const char* name, const std::vector<GetTimes>& rounds) {
        long failed = 0, besides = 0;
        for (const GetTimes& r : rounds) {
            failed += r.failed;
            besides += r.beside;
        }
        std::printf("  %-20s %10.0f req/s  p50 %7.2f ms  p99 %7.2f ms  (%ld failed", name,
                    median_of(rounds, &GetTimes::per_second), median_of(rounds, &GetTimes::p50_ms),
                    median_of(rounds, &GetTimes::p99_ms), failed);
        if (besides > 0) std::printf(", %ld %s", besides, beside_what);
        std::printf(")\n");
    };
    print_times("GETs alone", alone);
    print_times("GETs beside PUTs", beside);
    const double anchor = median_of(alone, &GetTimes::p99_ms);
    std::printf("  p99 beside PUTs / alone  %.2fx  (2x at most is the goal)\n",
                anchor > 0 ? median_of(beside, &GetTimes::p99_ms) / anchor : 0.0);
    std::printf("HTTP GET /index.html, %d clients, alone and beside two clients downloading a cold 64 MiB file back\n"
                "to back, then the same with its pages dropped every 50 ms (%d rounds of each, taken in turn; medians\n"
                "of the rounds):\n",
                kGetClients, kRounds);
    beside_what = "cold downloads";
    for (const ColdRun& run : cold_runs) {
        if (run.alone.empty()) continue;
        std::printf(" %s:\n", run.name.c_str());
        print_times("GETs alone", run.alone);
        print_times("GETs beside cold", run.beside);
        const double quiet_p99 = median_of(run.alone, &GetTimes::p99_ms);
        print_times("GETs beside eviction", run.evicted);
        std::printf("  p99 beside cold downloads / alone  %.2fx  (1.5x at most is the goal)\n",
                    quiet_p99 > 0 ? median_of(run.beside, &GetTimes::p99_ms) / quiet_p99 : 0.0);
        std::printf("  p99 beside cold downloads under a 50 ms eviction / alone  %.2fx  (1.5x at most is the goal)\n",
                    quiet_p99 > 0 ? median_of(run.evicted, &GetTimes::p99_ms) / quiet_p99 : 0.0);
    }
    std::printf("UDP frame datagrams (584 bytes) from a flooding sender:\n");
    std::printf("  JovUdpReceiver       %10.0f datagrams/s taken in and decoded\n", rx);
    std::printf("  raw recvmmsg loop    %10.0f datagrams/s counted only  ratio %.2fx\n", raw, raw > 0 ? rx / raw : 0.0);
    std::printf("  decode alone         %10.0f frames/s in memory\n", dec);
    return 0;
}
