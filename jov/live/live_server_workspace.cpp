#include "jov/live/live_server_workspace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "jov/live/live_server_connection.h"
#include "jov/live/live_server_files.h"
#include "jov/live/live_server_impl.h"
#include "jov/workspace/workspace_file.h"

namespace quor::jov {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkspaceFormat = "DUDUDER_IZIVOVEZO_V1";
// What a GET answers where there is no document, and a PUT once its document is stored.
constexpr std::string_view kNoWorkspaceBody = "{\"format\":\"DUDUDER_IZIVOVEZO_V1\",\"exists\":false}\n";
constexpr std::string_view kStoredWorkspaceBody = R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})";

}  // namespace

LiveWorkspaceRead read_live_workspace(const fs::path& file, std::size_t max_bytes) {
    using Kind = LiveWorkspaceRead::Kind;
    // The file the studio reads, followed through a link as the studio follows it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st{};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return {Kind::not_regular, {}};  // a folder is there, though no document: never "missing"
    }
    const LiveServedFile opened = live_file_opened(fd);
    switch (opened.kind) {
        case LiveServedFile::Kind::file: break;
        case LiveServedFile::Kind::absent: return {Kind::absent, {}};
        case LiveServedFile::Kind::not_regular: return {Kind::not_regular, {}};
        case LiveServedFile::Kind::busy: return {Kind::busy, {}};
        case LiveServedFile::Kind::failed: return {Kind::failed, {}};
    }
    LiveWorkspaceRead read{Kind::document, {}};
    bool failed = false;
    char buf[8192];
    // At most one byte past the cap, whatever the file claims.
    while (read.bytes.size() <= max_bytes) {
        const ssize_t n = ::read(opened.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        read.bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(opened.fd);
    if (failed || read.bytes.size() > max_bytes) return {Kind::failed, {}};
    if (read.bytes.empty()) read.kind = Kind::absent;
    return read;
}

LiveWorkspaceWriter::LiveWorkspaceWriter(std::function<void()> stored) : stored_(std::move(stored)) {}

LiveWorkspaceWriter::~LiveWorkspaceWriter() { finish(); }

bool LiveWorkspaceWriter::store(std::uint64_t ticket, fs::path file, std::string text) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) {
        ending_ = false;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    queue_.push_back({ticket, std::move(file), std::move(text)});
    wake_.notify_one();
    return true;
}

std::vector<LiveWorkspaceWriter::Done> LiveWorkspaceWriter::take_done() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void LiveWorkspaceWriter::finish() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    done_.clear();
    ending_ = false;
}

std::size_t LiveWorkspaceWriter::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + writing_;
}

void LiveWorkspaceWriter::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !queue_.empty(); });
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            ++writing_;
        }
        bool written = false;
        try {
            std::lock_guard lock(jov_workspace_write_mutex());
            written = atomic_write_text(job.file, job.text);
        } catch (const std::exception&) {
            written = false;
        }
        {
            std::lock_guard lock(mutex_);
            done_.push_back({job.ticket, written});
            --writing_;
        }
        if (stored_) stored_();
    }
}

void live_server::Server::answer_workspace_get(Connection& c, bool head_only) {
    using Kind = LiveWorkspaceRead::Kind;
    LiveWorkspaceRead read = read_live_workspace(roots.workspace_file, kJovWorkspaceMaxBytes);
    // A process out of descriptors: connections that may make room give theirs (see answer_static).
    for (int tries = 0; tries < 2 && read.kind == Kind::busy && free_a_descriptor(&c); ++tries)
        read = read_live_workspace(roots.workspace_file, kJovWorkspaceMaxBytes);
    switch (read.kind) {
        case Kind::document: return reply(c, "200 OK", kJsonType, read.bytes, head_only);
        case Kind::absent: return reply(c, "200 OK", kJsonType, kNoWorkspaceBody, head_only);
        case Kind::not_regular: return reply(c, "403 Forbidden", kJsonType, json_error("not_a_file"), head_only);
        case Kind::busy:
            return reply(c, "503 Service Unavailable", kJsonType, json_error("busy"), head_only, kRetryAfter);
        case Kind::failed: return reply(c, "500 Internal Server Error", kJsonType, json_error("read_failed"), head_only);
    }
}

// A document the page sends is checked and indented here, then stored by the writer; the answer waits for
// the write, while every other client is served.
void live_server::Server::answer_workspace_put(Connection& c, Request& req) {
    if (req.content_length < 1 || req.content_length > kJovWorkspaceMaxBytes) {
        reply(c, "400 Bad Request", kJsonType, json_error("invalid_length"), false);
        return;
    }
    std::string body;
    if (!take_body(c, body)) {
        reply(c, "400 Bad Request", kJsonType, json_error("truncated"), false);
        return;
    }
    const nlohmann::json doc = quor::detail::json_parse_bounded_or_discarded(body);
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (!doc.is_object() || (format != doc.end() && (!format->is_string() || *format != kWorkspaceFormat))) {
        reply(c, "400 Bad Request", kJsonType, json_error("invalid_schema"), false);
        return;
    }
    // Stored indented, so the text can outgrow the body: one the reader would refuse is never stored, and
    // the document before it stays.
    std::string text = quor::detail::json_dump_pretty(doc) + "\n";
    if (text.size() > kJovWorkspaceMaxBytes) {
        reply(c, "413 Payload Too Large", kJsonType, json_error("too_large"), false);
        return;
    }
    if (!writer) {
        writer = std::make_unique<LiveWorkspaceWriter>([fd = wake_write] {
            const char one = 1;
            [[maybe_unused]] const ssize_t n = ::write(fd, &one, 1);
        });
    }
    if (!writer->store(c.order, roots.workspace_file, std::move(text))) {
        reply(c, "500 Internal Server Error", kJsonType, json_error("write_failed"), false);
        return;
    }
    c.phase = Phase::saving;
    c.waiting = false;
    c.deadline = Clock::time_point::max();
    saving[c.order] = &c;
}

// Answers the connections whose documents the writer has stored since the last look (a connection gone
// meanwhile has no answer to take).
void live_server::Server::answer_stored_documents() {
    if (!writer) return;
    for (const LiveWorkspaceWriter::Done& done : writer->take_done()) {
        const auto at = saving.find(done.ticket);
        if (at == saving.end()) continue;
        Connection& c = *at->second;
        saving.erase(at);
        if (done.written)
            reply(c, "200 OK", live_server::kJsonType, kStoredWorkspaceBody, false);
        else
            reply(c, "500 Internal Server Error", live_server::kJsonType, live_server::json_error("write_failed"), false);
        start_answer(c);
    }
}

}  // namespace quor::jov
