// A raw loopback client for the live-game server's tests: requests sent as bytes, answers read to the close.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "jov/live/live_game_server.h"

namespace quor::jov::live_test {

using Clock = std::chrono::steady_clock;

// A unix socket bound at `path`, left there as a node of the file system (its descriptor closed).
inline bool bind_unix_socket(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (fd < 0 || text.size() >= sizeof address.sun_path) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path, text.data(), text.size());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

inline int connect_to(std::uint16_t port, int receive_buffer = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && receive_buffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the server sends until it closes, or until the deadline ("<time-out>" appended).
inline std::string read_until_closed(int fd, Clock::time_point deadline) {
    std::string got;
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return got + "<time-out>";
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return got;
        got.append(buf, static_cast<std::size_t>(n));
    }
}

// What the server sends up to and with the first blank line, or until the deadline.
inline std::string read_head(int fd, Clock::time_point deadline) {
    std::string got;
    char c;
    while (got.size() < 4 || got.compare(got.size() - 4, 4, "\r\n\r\n") != 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return got + "<time-out>";
        if (::recv(fd, &c, 1, 0) != 1) return got;
        got.push_back(c);
    }
    return got;
}

inline bool send_text(int fd, const std::string& text) {
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

inline std::string host_line(std::uint16_t port) { return "Host: 127.0.0.1:" + std::to_string(port) + "\r\n"; }

inline std::string get_request(std::uint16_t port, const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\n" + host_line(port) + "\r\n";
}

inline std::string put_head(std::uint16_t port, std::size_t length) {
    return "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host_line(port) +
           "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

inline std::string body_of(const std::string& answer) {
    const auto at = answer.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : answer.substr(at + 4);
}

inline std::string status_of(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

// The value of a field of the answer's head ("" when absent).
inline std::string field_of(const std::string& answer, const std::string& name) {
    const std::string head = answer.substr(0, answer.find("\r\n\r\n"));
    const std::string key = "\r\n" + name + ": ";
    const auto at = head.find(key);
    if (at == std::string::npos) return {};
    const auto from = at + key.size();
    return head.substr(from, head.find("\r\n", from) - from);
}

// One request on a fresh connection and everything answered, within `wait`.
inline std::string ask(std::uint16_t port, const std::string& request,
                       std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    const int fd = connect_to(port);
    if (fd < 0) return "<no connection>";
    const std::string answer = send_text(fd, request) ? read_until_closed(fd, Clock::now() + wait) : "<not sent>";
    ::close(fd);
    return answer;
}

// A client that asks for a file and then reads only when told, through a small receive buffer.
inline int slow_reader(std::uint16_t port, const std::string& path) {
    const int fd = connect_to(port, 4096);
    if (fd >= 0 && !send_text(fd, get_request(port, path))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A simple client's exchange: every byte of the request sent first, blocking as long as the server does not
// take them, and only then the answer read to the close. "<send failed: ...>" when the server cut the
// connection before the request was all sent. Hang guards: 30 s for a send, the deadline for the answer.
inline std::string send_all_then_read(std::uint16_t port, const std::string& request,
                                      Clock::time_point deadline = Clock::now() + std::chrono::seconds(30)) {
    const int fd = connect_to(port);
    if (fd < 0) return "<no connection>";
    const timeval guard{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
    for (std::size_t at = 0; at < request.size();) {
        const ssize_t n = ::send(fd, request.data() + at, request.size() - at, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string failed = std::string("<send failed: ") + std::strerror(errno) + ">";
            ::close(fd);
            return failed;
        }
        at += static_cast<std::size_t>(n);
    }
    const std::string answer = read_until_closed(fd, deadline);
    ::close(fd);
    return answer;
}

// Reads everything to the close `chunk` bytes at a time, pausing after each chunk, as a client that takes
// an answer only as fast as it uses it does; "<time-out>" appended when the bound passed first.
inline std::string paced_read(int fd, std::size_t chunk, std::chrono::milliseconds pause, Clock::time_point bound) {
    std::string got;
    std::vector<char> buf(chunk);
    for (;;) {
        std::size_t have = 0;
        while (have < chunk) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(bound - Clock::now()).count();
            pollfd p{fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return got + "<time-out>";
            const ssize_t n = ::recv(fd, buf.data() + have, chunk - have, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return got.append(buf.data(), have);
            have += static_cast<std::size_t>(n);
        }
        got.append(buf.data(), have);
        std::this_thread::sleep_for(pause);
    }
}

// Bytes that differ from their neighbours and from the same offset of another block, so a byte out of
// place or missing shows.
inline std::string patterned_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 65521) & 0xff);
    return bytes;
}

// Waits until the server's connections are as asked (a state, never a duration; the bound only ends a
// failing test). False when they never got there.
inline bool wait_for_connections(const JovLiveGameServer& server,
                                 const std::function<bool(const JovLiveServerStats&)>& ready,
                                 std::chrono::milliseconds bound = std::chrono::seconds(30)) {
    const auto give_up = Clock::now() + bound;
    while (!ready(server.connection_stats())) {
        if (Clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace quor::jov::live_test
