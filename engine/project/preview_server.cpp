/*
 * Accepts loopback HTTP connections on one background thread and answers each on a short-lived
 * thread of its own. start() binds the socket, fills in Impl and only then launches serve_loop,
 * which hands accepted descriptors to handle_connection. That method reads the request head,
 * checks Host and Origin, maps the target to a file under root and streams it through send_all.
 * The atomic running flag is the stop signal that the accept, receive and send loops poll in short
 * slices. stop() therefore clears it first, joins the accept thread, which in turn joins the
 * connections, and closes the listening socket last.
 */
#include "engine/project/preview_server.h"

#include "engine/core/file_beneath.h"
#include "engine/core/paths.h"
#include "engine/core/text_util.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quor {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kIdlePollMs = 150;           // the accept loop notices stop within this time
constexpr int kSlicePollMs = 50;           // connections re-check the running flag this often
constexpr std::size_t kMaxConnections = 8; // further clients are closed at once
// Clients beyond the cap are accepted and closed, so the queue only has to hold a burst until the accept
// loop gets to it: as deep as the system allows, so a burst never waits for SYN retries.
constexpr int kBacklog = SOMAXCONN;
constexpr std::size_t kRequestCap = 4095;  // the request line and headers must fit here
// Counted from the start of the connection, so a client that trickles single bytes gains no extra
// time.
constexpr auto kReadDeadline = std::chrono::milliseconds(2000);
// Counted from the last successful send, so a large file may take longer than this as long as it
// keeps moving.
constexpr auto kSendStallDeadline = std::chrono::milliseconds(5000);
constexpr std::size_t kChunk = 64 * 1024;

#if defined(MSG_NOSIGNAL)
// Sending to a connection the client has closed raises SIGPIPE, which ends the process by default;
// with this flag send fails with an error instead.
constexpr int kSendFlags = MSG_NOSIGNAL;
#else
constexpr int kSendFlags = 0;
#endif

struct ContentType {
    const char* ext;
    const char* type;
};

// Extensions are lower-case and keep their dot, the form preview_content_type compares against.
constexpr ContentType kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".htm", "text/html; charset=utf-8"},
    {".js", "application/javascript; charset=utf-8"},
    {".mjs", "application/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".json", "application/json; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wgsl", "text/plain; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".md", "text/plain; charset=utf-8"},
    {".png", "image/png"},
};
constexpr const char* kDefaultContentType = "application/octet-stream";

void set_reason(std::string* error, const char* text) {
    if (error) *error = text;
}

// Resetting to -1 makes a second call harmless: it cannot close a number the system has meanwhile
// given to another file.
void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Whether `inner` lies inside `outer`, compared component by component.
bool is_inside(const fs::path& outer, const fs::path& inner) {
    // Comparing components rather than text keeps /a/bc out of /a/b: "b" and "bc" differ, although
    // one string is a prefix of the other.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator adds an empty last component
        if (i == inner.end() || *o != *i) return false;
    }
    return true;
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (detail::ascii_lower(a[k]) != detail::ascii_lower(b[k])) return false;
    return true;
}

}  // namespace

// The plain fields are shared with the worker threads without a lock. start() writes them before
// the accept thread exists, and stop() resets them only after that thread has been joined, so
// running alone has to be atomic.
struct WebPreviewServer::Impl {
    int listen_fd = -1;
    std::uint16_t port = 0;
    fs::path root;
    std::atomic<bool> running{false};
    std::thread thread;

    // The worker holds its own reference to done and sets it as its last step, which tells the
    // accept loop that joining this thread will not wait on a client.
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void serve_loop();
    void handle_connection(int fd);
    bool host_allowed(std::string_view host) const;
    bool origin_allowed(std::string_view origin) const;
    bool send_all(int fd, const char* data, std::size_t size) const;
    void answer_text(int fd, int status, const char* reason, const char* body) const;
};

bool WebPreviewServer::Impl::send_all(int fd, const char* data, std::size_t size) const {
    // Moved forward after each successful send, so the stall limit measures silence and not total
    // transfer time.
    auto last_progress = Clock::now();
    while (size > 0) {
        // Checked on each turn, so a client that stops reading delays stop() by about one poll
        // slice.
        if (!running.load()) return false;
        pollfd p{fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, kSlicePollMs);
        if (r < 0 && errno != EINTR) return false;
        if (r <= 0) {
            if (Clock::now() - last_progress > kSendStallDeadline) return false;
            continue;
        }
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return false;
        // MSG_DONTWAIT keeps a full socket buffer from blocking past the running check. send may
        // take only part of the data; the remainder goes out on later turns.
        const ssize_t n = ::send(fd, data, size, kSendFlags | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        last_progress = Clock::now();
    }
    return true;
}

namespace {
std::string header_text(int status, const char* reason, const char* type, std::uint64_t length) {
    std::string h = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    h += "Content-Type: ";
    h += type;
    h += "\r\nContent-Length: " + std::to_string(length) + "\r\n";
    // Together these two headers make the page cross-origin isolated, which browsers require
    // before they expose SharedArrayBuffer.
    h += "Cross-Origin-Opener-Policy: same-origin\r\n";
    h += "Cross-Origin-Embedder-Policy: require-corp\r\n";
    h += "Cache-Control: no-store\r\n";
    h += "Connection: close\r\n\r\n";
    return h;
}
}  // namespace

void WebPreviewServer::Impl::answer_text(int fd, int status, const char* reason, const char* body) const {
    const std::string_view b(body);
    const std::string head = header_text(status, reason, "text/plain", b.size());
    if (send_all(fd, head.data(), head.size())) send_all(fd, b.data(), b.size());
}

bool WebPreviewServer::Impl::host_allowed(std::string_view host) const {
    const std::string suffix = ":" + std::to_string(port);
    return iequals(host, "127.0.0.1" + suffix) || iequals(host, "localhost" + suffix);
}

// The whole origin is compared, scheme included, so an https origin or the literal "null" fails.
bool WebPreviewServer::Impl::origin_allowed(std::string_view origin) const {
    const std::string suffix = ":" + std::to_string(port);
    return iequals(origin, "http://127.0.0.1" + suffix) || iequals(origin, "http://localhost" + suffix);
}

void WebPreviewServer::Impl::handle_connection(int fd) {
    // Read the request head, waiting at most the read deadline and never past a stop.
    std::string request;
    char buffer[1024];
    const auto deadline = Clock::now() + kReadDeadline;
    while (request.size() < kRequestCap && request.find("\r\n\r\n") == std::string::npos) {
        if (!running.load() || Clock::now() >= deadline) break;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, kSlicePollMs);
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        // Limits the read so the request never grows past the cap: after three full reads of 1024
        // bytes, 4095 - 3072 leaves room for 1023.
        const std::size_t room = std::min(sizeof buffer, kRequestCap - request.size());
        const ssize_t n = ::recv(fd, buffer, room, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        // Zero means the client has finished sending; whatever arrived before that is still parsed
        // below.
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    if (request.empty() || !running.load()) return;

    // Request line: method (every request is served as a GET) and target.
    const std::size_t line_end = request.find('\n');
    const std::string_view first_line = std::string_view(request).substr(0, line_end);
    std::vector<std::string_view> words;
    // Splits on runs of whitespace, so "GET /a.js HTTP/1.1" gives three words and the target is
    // the second. A line with a single word leaves the target empty, which later becomes the index
    // page.
    for (std::size_t k = 0; k < first_line.size();) {
        while (k < first_line.size() && detail::ascii_space(first_line[k])) ++k;
        const std::size_t start = k;
        while (k < first_line.size() && !detail::ascii_space(first_line[k])) ++k;
        if (k > start) words.push_back(first_line.substr(start, k - start));
    }
    std::string target = words.size() > 1 ? std::string(words[1]) : std::string();

    // Headers: the browser must be talking to us by a loopback name, from our own origin if any.
    bool host_ok = false;
    // Browsers leave Origin out of ordinary navigations, so its absence is accepted. Host has no
    // such default: without it the request ends in 403.
    bool origin_ok = true;
    std::size_t pos = line_end == std::string::npos ? request.size() : line_end + 1;
    while (pos < request.size()) {
        std::size_t end = request.find('\n', pos);
        if (end == std::string::npos) end = request.size();
        const std::string_view line = detail::ascii_trim(std::string_view(request).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) break;
        // Only the first colon separates name from value, so "Host: localhost:8123" keeps its port
        // in the value.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = detail::ascii_trim(line.substr(colon + 1));
        if (iequals(name, "Host")) host_ok = host_allowed(value);
        if (iequals(name, "Origin")) origin_ok = origin_allowed(value);
    }
    if (!host_ok || !origin_ok) {
        answer_text(fd, 403, "Forbidden", "403 Forbidden");
        return;
    }

    if (target.empty() || target == "/") target = "/index.html";
    // The query is cut off before the file lookup, so "/app.js?v=2" names the same file as
    // "/app.js".
    if (const std::size_t q = target.find('?'); q != std::string::npos) target.resize(q);
    const std::size_t first = target.find_first_not_of('/');
    target.erase(0, first == std::string::npos ? target.size() : first);
    const std::optional<std::string> clean = sanitize_vfs_path(target);
    // A dot that starts any path component hides the file: ".git/config" and "a/.env" are refused,
    // while "app.min.js" passes.
    bool hidden = false;
    if (clean) {
        for (std::size_t k = 0; k < clean->size(); ++k)
            if ((*clean)[k] == '.' && (k == 0 || (*clean)[k - 1] == '/')) hidden = true;
    }
    if (!clean || hidden) {
        answer_text(fd, 403, "Forbidden", "403 Forbidden");
        return;
    }

    std::error_code ec;
    // The root is resolved anew for each request, so both sides of the containment check below
    // have their links followed in the same way.
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return answer_text(fd, 404, "Not Found", "404 Not Found");
    const fs::path file = fs::weakly_canonical(root / *clean, ec);
    if (ec || !is_inside(base, file) || !fs::is_regular_file(file, ec))
        return answer_text(fd, 404, "Not Found", "404 Not Found");

    // Opened beneath the folder and without waiting: a link swapped in since the check cannot lead out of
    // it, and a FIFO put in the file's place cannot hold the connection (fstat then refuses it).
    const int file_fd = open_beneath(base, file.lexically_relative(base).string());
    struct stat st{};
    if (file_fd < 0 || ::fstat(file_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (file_fd >= 0) ::close(file_fd);
        return answer_text(fd, 404, "Not Found", "404 Not Found");
    }
    // The length promised in the header is fixed here. A file that grows meanwhile is still cut at
    // this size, because the loop below never reads more than what is left of it.
    const std::uint64_t length = static_cast<std::uint64_t>(st.st_size);
    const std::string head = header_text(200, "OK", preview_content_type(file.filename().string()), length);
    if (send_all(fd, head.data(), head.size())) {
        std::vector<char> chunk(kChunk);
        std::uint64_t left = length;
        // With full reads, a file of 150000 bytes goes out as 65536, 65536 and 18928.
        while (left > 0) {
            const ssize_t n = ::read(file_fd, chunk.data(), std::min<std::uint64_t>(chunk.size(), left));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // the file shrank: the short body tells the client
            if (!send_all(fd, chunk.data(), static_cast<std::size_t>(n))) break;
            left -= static_cast<std::uint64_t>(n);
        }
    }
    ::close(file_fd);
}

void WebPreviewServer::Impl::serve_loop() {
    std::vector<Connection> connections;
    // Joins finished workers, or with all set waits for the rest too. A std::thread destroyed
    // while still joinable terminates the process, so each one is joined before it is erased.
    auto reap = [&](bool all) {
        for (auto it = connections.begin(); it != connections.end();) {
            if (all || it->done->load()) {
                it->thread.join();
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
    };
    while (running.load()) {
        reap(false);
        pollfd p{listen_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, kIdlePollMs);
        // A timeout or an interrupted poll just leads back to the running check and another reap.
        if (r <= 0) continue;
        const int fd = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
#if defined(SO_NOSIGPIPE)
        int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);
#endif
        if (connections.size() >= kMaxConnections) {
            ::close(fd);
            continue;
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        // std::thread throws when the system cannot start another thread. No worker exists then to
        // close the descriptor, so the handler does it and the loop goes on serving.
        try {
            std::thread t([this, fd, done] {
                handle_connection(fd);
                ::close(fd);
                done->store(true);
            });
            connections.push_back({std::move(t), done});
        } catch (const std::system_error&) {
            ::close(fd);
        }
    }
    // running is already false here, so the workers leave their own loops and these joins end
    // soon.
    reap(true);
}

WebPreviewServer::WebPreviewServer() : impl_(new Impl) {}

WebPreviewServer::~WebPreviewServer() {
    stop();
    delete impl_;
}

bool WebPreviewServer::start(const std::filesystem::path& folder, std::string* error) {
    stop();
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        set_reason(error, "Preview directory does not exist");
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        set_reason(error, "Failed to create preview socket");
        return false;
    }
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads the choice back into addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, kBacklog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close_fd(fd);
        set_reason(error, "Failed to bind localhost preview server");
        return false;
    }
    impl_->listen_fd = fd;
    impl_->port = ntohs(addr.sin_port);
    impl_->root = folder;
    // Must be set before the thread starts, since serve_loop would otherwise see false and return
    // at once.
    impl_->running.store(true);
    try {
        impl_->thread = std::thread([this] { impl_->serve_loop(); });
    } catch (const std::system_error&) {
        impl_->running.store(false);
        close_fd(impl_->listen_fd);
        impl_->port = 0;
        set_reason(error, "Failed to start preview server thread");
        return false;
    }
    return true;
}

void WebPreviewServer::stop() {
    // Joining comes before closing, so the accept loop never polls a closed or reused descriptor,
    // and before the port reset, because workers read port while checking Host.
    impl_->running.store(false);
    if (impl_->thread.joinable()) impl_->thread.join();
    close_fd(impl_->listen_fd);
    impl_->port = 0;
}

bool WebPreviewServer::is_running() const { return impl_->running.load(); }

std::uint16_t WebPreviewServer::port() const { return impl_->port; }

std::string WebPreviewServer::url() const {
    if (!impl_->running.load()) return {};
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

const char* preview_content_type(std::string_view file_name) {
    // Only the last dot counts: "app.min.JS" is looked up as ".js", and a name without a dot gets
    // the default type.
    const std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos) return kDefaultContentType;
    const std::string ext = detail::ascii_lower(file_name.substr(dot));
    for (const ContentType& c : kContentTypes)
        if (ext == c.ext) return c.type;
    return kDefaultContentType;
}

}  // namespace quor
