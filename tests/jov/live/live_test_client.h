// A raw loopback client for the live-game server's tests: requests sent as bytes, answers read to the close.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "jov/live/live_game_server.h"

namespace quor::jov::live_test {

using Clock = std::chrono::steady_clock;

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
