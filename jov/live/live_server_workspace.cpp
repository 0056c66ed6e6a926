#include "jov/live/live_server_workspace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <exception>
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

LiveWorkspaceWriter::LiveWorkspaceWriter(fs::path file, std::function<void()> stored)
    : file_(std::move(file)), stored_(std::move(stored)) {}

LiveWorkspaceWriter::~LiveWorkspaceWriter() { finish(); }

bool LiveWorkspaceWriter::store(std::uint64_t ticket, std::string text) {
    if (!helper_.start([this] { run(); })) return false;
    auto job = std::make_unique<Job>();
    job->ticket = ticket;
    job->text = std::move(text);
    // The document still waiting, if the writer has not taken it meanwhile, is this thread's again: the new
    // one replaces it, and its write settles both.
    if (Job* replaced = waiting_.exchange(job.release(), std::memory_order_acq_rel)) delete replaced;
    else ++pending_;
    helper_.wake();
    return true;
}

std::vector<LiveWorkspaceWriter::Done> LiveWorkspaceWriter::take_done() {
    std::vector<Done> done;
    for (Job* job = written_.take_all(); job;) {
        done.push_back({job->ticket, job->written, std::move(job->line)});
        delete std::exchange(job, job->next);
    }
    return done;
}

void LiveWorkspaceWriter::drop_done() {
    for (Job* job = written_.take_all(); job;) delete std::exchange(job, job->next);
}

void LiveWorkspaceWriter::finish() {
    helper_.stop();
    drop_done();
}

void LiveWorkspaceWriter::run() {
    helper_.serve([this] {
        Job* job = waiting_.exchange(nullptr, std::memory_order_acq_rel);
        if (!job) return false;
        try {
            std::lock_guard lock(jov_workspace_write_mutex());
            job->written = atomic_write_text(file_, job->text, &job->line);
        } catch (const std::exception& e) {
            job->written = false;
            job->line = std::string("Workspace not saved: ") + e.what();
        }
        if (!job->written) std::fprintf(stderr, "%s\n", job->line.c_str());
        // The job goes back to the thread that made it, which frees it.
        written_.push(job);
        --pending_;
        if (stored_) stored_();
        return true;
    });
}

// The workspace is read whole on the disk's reader's thread, into room made for it here: this thread answers
// from that and never opens or reads the file itself.
void live_server::Server::answer_workspace_get(Connection& c, bool head_only) {
    using Kind = LiveWorkspaceRead::Kind;
    // A process out of descriptors: connections that may make room give theirs (see answer_static), and the
    // reader tries again.
    if (c.workspace && c.workspace->kind == Kind::busy && c.workspace_tries < 2 && free_a_descriptor(&c, true)) {
        ++c.workspace_tries;
        c.workspace.reset();
    }
    if (!c.workspace) {
        if (read_on_disk(c, -1, 0, kJovWorkspaceMaxBytes)) {
            c.phase = Phase::reading;
            c.deadline = Clock::time_point::max();
            return;
        }
        c.workspace.emplace(LiveWorkspaceRead{Kind::busy, {}});  // no reader: the client asks again
    }
    const LiveWorkspaceRead read = std::move(*c.workspace);
    c.workspace.reset();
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
    if (!writer || writer->file() != roots.workspace_file) {
        writer = std::make_unique<LiveWorkspaceWriter>(roots.workspace_file, waker());
    }
    const std::uint64_t ticket = ++stores;
    if (!writer->store(ticket, std::move(text))) {
        reply(c, "500 Internal Server Error", kJsonType, json_error("write_failed"), false);
        return;
    }
    c.phase = Phase::saving;
    c.waiting = false;
    c.deadline = Clock::time_point::max();
    c.stored_as = ticket;
    saving[ticket] = &c;
}

// Answers the connections whose documents the writer has settled since the last look: each write settles
// its own document and those it replaced (a connection gone meanwhile has no answer to take).
void live_server::Server::answer_stored_documents() {
    if (!writer) return;
    for (const LiveWorkspaceWriter::Done& done : writer->take_done()) {
        while (!saving.empty() && saving.begin()->first <= done.ticket) {
            Connection& c = *saving.begin()->second;
            saving.erase(saving.begin());
            if (done.written)
                reply(c, "200 OK", live_server::kJsonType, kStoredWorkspaceBody, false);
            else
                reply(c, "500 Internal Server Error", live_server::kJsonType, live_server::json_error("write_failed"),
                      false);
            start_answer(c);
        }
    }
}

}  // namespace quor::jov
