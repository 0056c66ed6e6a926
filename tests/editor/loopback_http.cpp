/*
 * Speaks just enough HTTP/1.1 over a blocking IPv4 socket to put one request to a local server and
 * collect the raw reply. The GET form passes through the general one, which opens, uses and closes
 * its own socket on each call.
 */
#include "tests/editor/loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace quor::editor::testing {

std::string loopback_http_get(std::uint16_t port, const std::string& path) {
    return loopback_http_request(port, "GET", path);
}

std::string loopback_http_request(std::uint16_t port, const std::string& method, const std::string& path,
                                  const std::string& body, const std::string& content_type) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        // Connection: close asks the server to hang up after its answer, which is what ends the
        // receive loop.
        std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                              "\r\nConnection: close\r\n";
        if (!body.empty()) {
            request += "Content-Type: " + content_type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        }
        request += "\r\n" + body;
        // MSG_NOSIGNAL turns a closed peer into an error return, not a SIGPIPE that would end the
        // test program.
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buf[4096];
            // Stops at 0 (closed) or -1 (error or time-out), keeping what arrived.
            for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

}  // namespace quor::editor::testing
