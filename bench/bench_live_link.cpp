// The live link's two servers under load on loopback:
//  1. requests per second of the live-game HTTP server next to Python's http.server on the same file,
//     both driven by the same client (threads of connect, GET, read to close);
//  2. match-frame datagrams per second taken in by the UDP receiver (length check, loopback check,
//     decode) next to a raw recvmmsg loop that only counts them, both fed by the same flooding sender.
// Usage: bench_live_link [seconds per measurement, default 2]
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "jov/live/live_game_server.h"
#include "jov/live/live_udp.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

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

// Requests per second over `seconds` with `threads` clients; failed requests are counted apart.
double http_rate(std::uint16_t port, double seconds, int threads, long* failures) {
    const std::string request = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nConnection: close\r\n\r\n";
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

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    const fs::path dir = fs::temp_directory_path() / ("bench_live_link_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream index(dir / "index.html");
        index << "<!doctype html><title>live</title>\n" << std::string(1000, 'x') << "\n";
    }
    constexpr int kClients = 8;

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
    server.stop();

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
    std::printf("UDP frame datagrams (584 bytes) from a flooding sender:\n");
    std::printf("  JovUdpReceiver       %10.0f datagrams/s taken in and decoded\n", rx);
    std::printf("  raw recvmmsg loop    %10.0f datagrams/s counted only  ratio %.2fx\n", raw, raw > 0 ? rx / raw : 0.0);
    std::printf("  decode alone         %10.0f frames/s in memory\n", dec);
    return 0;
}
