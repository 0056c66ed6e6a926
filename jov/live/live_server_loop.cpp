#include "jov/live/live_server_loop.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/epoll.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <memory>
#include <utility>

#include "jov/live/live_served_file.h"
#include "jov/live/live_server_disk.h"
#include "jov/live/live_server_impl.h"

namespace quor::jov {

namespace live_server {

Waiter::Waiter() {
#if defined(__linux__)
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
#endif
}

Waiter::~Waiter() {
#if defined(__linux__)
    if (epoll_ >= 0) ::close(epoll_);
#endif
}

bool Waiter::ok() const {
#if defined(__linux__)
    return epoll_ >= 0;
#else
    return true;
#endif
}

void Waiter::set(int fd, void* key, short events, bool added) {
#if defined(__linux__)
    epoll_event e{};
    e.events = ((events & POLLIN) ? EPOLLIN : 0u) | ((events & POLLOUT) ? EPOLLOUT : 0u);
    e.data.ptr = key;
    ::epoll_ctl(epoll_, added ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &e);
#else
    (void)added;
    const auto [at, fresh] = index_.try_emplace(fd, watched_.size());
    if (fresh) watched_.push_back({fd, key, events});
    else watched_[at->second] = {fd, key, events};
#endif
}

void Waiter::drop(int fd) {
#if defined(__linux__)
    (void)fd;
#else
    const auto at = index_.find(fd);
    if (at == index_.end()) return;
    const std::size_t i = at->second;
    index_.erase(at);
    if (i + 1 != watched_.size()) {
        watched_[i] = watched_.back();
        index_[watched_[i].fd] = i;
    }
    watched_.pop_back();
#endif
}

void Waiter::forget(int fd) {
#if defined(__linux__)
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
#else
    drop(fd);
#endif
}

void Waiter::wait(int timeout_ms, std::vector<Ready>& ready) {
    ready.clear();
#if defined(__linux__)
    std::array<epoll_event, 256> events;
    const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), timeout_ms);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t e = events[static_cast<std::size_t>(i)].events;
        short got = 0;
        if (e & EPOLLIN) got |= POLLIN;
        if (e & EPOLLOUT) got |= POLLOUT;
        if (e & EPOLLERR) got |= POLLERR;
        if (e & EPOLLHUP) got |= POLLHUP;
        ready.push_back({events[static_cast<std::size_t>(i)].data.ptr, got});
    }
#else
    polled_.clear();
    for (const Watched& w : watched_) polled_.push_back({w.fd, w.events, 0});
    if (::poll(polled_.data(), polled_.size(), timeout_ms) <= 0) return;
    for (std::size_t i = 0; i < polled_.size(); ++i)
        if (polled_[i].revents) ready.push_back({watched_[i].key, polled_[i].revents});
#endif
}

std::size_t descriptors_within(std::size_t wanted, std::uint64_t soft_limit) {
    if (soft_limit == 0) return std::max<std::size_t>(1, wanted);
    const std::uint64_t room = soft_limit > 2 * kDescriptorReserve ? soft_limit - kDescriptorReserve : soft_limit / 2;
    return static_cast<std::size_t>(std::max<std::uint64_t>(1, std::min<std::uint64_t>(wanted, room)));
}

std::uint64_t open_descriptor_limit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

namespace {

bool takes_nothing(const Connection& c) { return c.phase == Phase::answer && c.take == Connection::Take::nothing; }

// The order in which connections make room: by phase, an answer whose client takes nothing of it before
// any other.
int room_rank(const Connection& c) { return static_cast<int>(c.phase) * 2 + (takes_nothing(c) ? 0 : 1); }

}  // namespace

Connection* room_victim(std::span<const std::unique_ptr<Connection>> connections, const RoomRules& rules,
                        Clock::time_point now, Clock::time_point* next, const Connection* except) {
    Connection* victim = nullptr;
    for (const auto& entry : connections) {
        Connection& c = *entry;
        if (c.done || !c.waiting || c.phase >= Phase::saving || &c == except) continue;
        const Clock::duration wait =
            c.phase != Phase::answer ? rules.quiet : takes_nothing(c) ? rules.first_stall : rules.stall;
        const Clock::time_point free_at = c.progress + wait;
        if (now < free_at) {
            if (next) *next = std::min(*next, free_at);
            continue;
        }
        const int rank = room_rank(c);
        if (!victim || rank < room_rank(*victim) ||
            (rank == room_rank(*victim) &&
             (c.progress < victim->progress || (c.progress == victim->progress && c.order < victim->order))))
            victim = &c;
    }
    return victim;
}

bool set_nonblocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

int accept_connection(int listen_fd) {
#if defined(__linux__)
    return ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#else
    const int fd = ::accept(listen_fd, nullptr, nullptr);
    if (fd >= 0 && !set_nonblocking(fd)) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
#endif
}


}  // namespace live_server

namespace {

// New connections taken in one turn at most.
constexpr std::size_t kAcceptBatch = 64;
// How long new connections stay in the listen queue after an accept found no descriptor free, unless one of
// the server's own connections frees one first.
constexpr auto kAcceptBackoff = std::chrono::milliseconds(50);

}  // namespace

// The server's thread: each turn it waits for any connection's bytes, room to send, a stored document or a
// deadline, serves what is ready, then takes the new connections there is room for. At the cap a new
// connection is taken only when a connection waiting on its client may make room for it; until then new
// connections wait in the listen queue, so a burst of real clients is served in turn, never closed.
void live_server::Server::run() {
    live_server::Waiter& waiting_on = *waiter;
    std::vector<live_server::Waiter::Ready> ready;
    waiting_on.set(wake_read, &wake_read, POLLIN, false);
    waiting_on.set(listen_fd, &listen_fd, POLLIN, false);
    short listen_events = POLLIN;
    const auto erase_done = [this] {
        std::erase_if(connections, [](const std::unique_ptr<Connection>& c) { return c->done; });
    };
    while (running.load()) {
        now = Clock::now();
        for (auto& c : connections)
            if (!c->done) look_at_deadlines(*c);
        make_room(0, 0);
        erase_done();
        Clock::time_point wake = now + std::chrono::seconds(1);
        std::size_t waiting = 0;
        for (auto& c : connections) {
            waiting += c->waiting ? 1 : 0;
            const short events = live_server::wanted_events(*c);
            if (events != c->watched) {
                waiting_on.set(c->fd, c.get(), events, c->watched >= 0);
                c->watched = events;
            }
            wake = std::min(wake, c->deadline);
            if (c->phase == Phase::answer && c->untaken >= 0) wake = std::min(wake, c->next_look);
        }
        waiting_now.store(waiting);
        publish_counts();
        bool room = false;
        if (now < accept_resumes) wake = std::min(wake, accept_resumes);
        else room = place_free() || room_victim(&wake);
        if ((room ? POLLIN : 0) != listen_events) {
            listen_events = room ? POLLIN : 0;
            waiting_on.set(listen_fd, &listen_fd, listen_events, true);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
        waiting_on.wait(static_cast<int>(std::clamp<long long>(wait, 0, 1000)), ready);
        now = Clock::now();
        bool incoming = false;
        for (const live_server::Waiter::Ready& r : ready) {
            if (r.key == &wake_read) {
                char sink[64];
                while (::read(wake_read, sink, sizeof sink) > 0) {
                }
                answer_stored_documents();
                answer_disk_reads();
            } else if (r.key == &listen_fd) {
                incoming = true;
            } else if (auto* c = static_cast<Connection*>(r.key); !c->done) {
                serve(*c, r.events);
            }
        }
        erase_done();
        if (incoming) take_new_connections();
    }
    end_all();
    waiting_on.forget(listen_fd);
    waiting_on.forget(wake_read);
}

// Takes up to a batch of what the listen queue holds while there is room (then the connections already open
// have their turn, so clients that keep connecting never starve them), each new connection in the place of
// one that may make room for it. One taken just as the connection that was to make room moved on waits over
// the cap for the next place a waiting client gives up.
void live_server::Server::take_new_connections() {
    for (std::size_t taken = 0; taken < kAcceptBatch && has_room(); ++taken) {
        int fd = live_server::accept_connection(listen_fd);
        // The process is out of descriptors below the cap (the rest of it holds more than the reserve): a
        // connection that may make room gives its descriptor to the new one.
        if (fd < 0 && live_server::out_of_descriptors(errno) && free_a_descriptor(nullptr))
            fd = live_server::accept_connection(listen_fd);
        if (fd < 0) {
            // Still none: the listen socket stays readable, so the loop stops waiting on it for a while (the
            // connections already open are served meanwhile, and one that closes ends the wait) instead of
            // spinning.
            if (live_server::out_of_descriptors(errno)) accept_resumes = now + kAcceptBackoff;
            return;
        }
        make_room(1, new_connection_needs());
        live_server::hold_little_unsent(fd);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->order = accepted++;
        ++open;
        ++descriptors;
        c->owes_file = true;
        ++owed;
        publish_counts();
        c->progress = now;
        c->deadline = now + std::chrono::milliseconds(limits.head_deadline_ms);
        Connection& added = *c;
        connections.push_back(std::move(c));
        read_head(added);  // the request often came with the connection
        std::erase_if(connections, [](const std::unique_ptr<Connection>& x) { return x->done; });
    }
}

void live_server::Server::serve(Connection& c, short revents) {
    if (revents & POLLNVAL) return end(c, false);
    if (c.disk) {  // it waits on the disk: only its client's going away counts
        if (revents & (POLLERR | POLLHUP)) end(c, false);
        return;
    }
    // Bytes to send go only when the socket has room: a piece of a file is never read for a socket that
    // takes none of it.
    if ((revents & POLLOUT) && (c.out_at < c.out.size() || c.file_due > 0)) {
        send_more(c);
        if (c.done) return;
    }
    if (c.phase == Phase::head) read_head(c);
    else if (c.phase == Phase::body && c.out_at >= c.out.size()) read_body(c);
    else if (c.shut) read_and_drop(c);
    else if (revents & (POLLERR | POLLHUP)) end(c, false);
}

// A request read whole and waiting for a descriptor is worth more than a client that has not sent one in
// the quiet time: for an answer, a connection waiting on its client's head, body or close makes room at
// once, so a request is refused only when every other connection is being answered. An answer whose
// client takes nothing of it gives its place once the server's first look has told so (an eighth of the
// stall time), so clients that never read hold places only briefly while others wait for one.
live_server::RoomRules live_server::Server::room_rules(bool for_an_answer) const {
    return {std::chrono::milliseconds(for_an_answer ? 0 : std::max(limits.quiet_ms, 0)),
            std::chrono::milliseconds(std::max(limits.answer_stall_ms, 0)), first_look()};
}

// An answer that would make room as one its client takes nothing of is looked at again first, so a client
// that has just taken bytes of it keeps its place.
live_server::Connection* live_server::Server::room_victim(Clock::time_point* next, const Connection* except,
                                                          bool for_an_answer) {
    for (;;) {
        Connection* victim = live_server::room_victim(connections, room_rules(for_an_answer), now, next, except);
        if (!victim || !live_server::takes_nothing(*victim)) return victim;
        look_at_taken(*victim);
        if (live_server::takes_nothing(*victim)) return victim;
    }
}

// A new connection's socket, and the file its answer may open (where the cap leaves room for two).
std::size_t live_server::Server::new_connection_needs() const { return limits.max_descriptors >= 2 ? 2 : 1; }

bool live_server::Server::place_free() const {
    return open < limits.max_connections && descriptors + owed + new_connection_needs() <= limits.max_descriptors;
}

bool live_server::Server::has_room() { return place_free() || room_victim(nullptr); }

// Closes connections that may make room until `more_connections` new ones holding `more_descriptors` fit
// within the caps, beside the descriptors held and those kept for answers still to start; false when they
// do not (no connection may make room yet).
bool live_server::Server::make_room(std::size_t more_connections, std::size_t more_descriptors,
                                        const Connection* except) {
    while (open + more_connections > limits.max_connections ||
           descriptors + owed + more_descriptors > limits.max_descriptors)
        if (!free_a_descriptor(except)) return false;
    return true;
}

// The descriptor kept for a connection's answer is given back: its answer started (with its file, or with
// none), or the connection ended.
void live_server::Server::settle_owed(Connection& c) {
    if (!c.owes_file) return;
    c.owes_file = false;
    --owed;
}

// Closes the connection that may make room (never `except`), by the rules for an answer when one waits for
// the room; false when none may yet. One whose answer was taken whole closes as it would have: what it sent
// since is read first, so the close sends no reset. Any other is reset.
bool live_server::Server::free_a_descriptor(const Connection* except, bool for_an_answer) {
    Connection* victim = room_victim(nullptr, except, for_an_answer);
    if (!victim) return false;
    if (victim->phase == Phase::closing) {
        char sink[16384];
        while (::recv(victim->fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
        }
    }
    end(*victim, victim->phase != Phase::closing);
    return true;
}

// The counts connection_stats() gives, as soon as they change: a client that has had its answer finds its
// connection counted until it is closed, whenever the server's thread next turns.
void live_server::Server::publish_counts() {
    open_now.store(open);
    descriptors_now.store(descriptors);
}

// Closes an answer's file: one descriptor fewer.
void live_server::Server::close_file(Connection& c) {
    c.look.stop();
    if (c.file < 0) return;
    release_file(std::exchange(c.file, -1));
}

// Closes the connection; `reset` drops what the client has not taken yet at once (a client cut off).
void live_server::Server::end(Connection& c, bool reset) {
    if (c.done) return;
    if (reset) live_server::reset_on_close(c.fd);
    if (c.watched >= 0 && waiter) waiter->drop(c.fd);
    if (c.phase == Phase::saving) saving.erase(c.stored_as);
    settle_owed(c);
    if (c.disk) {
        // The disk's reader still reads its file: the read closes it when it comes back.
        c.disk->owner = nullptr;
        c.disk = nullptr;
        c.look.stop();
        c.file = -1;
    }
    ::close(c.fd);
    close_file(c);
    c.done = true;
    --open;
    --descriptors;
    publish_counts();
    accept_resumes = {};  // a descriptor is free again
}

void live_server::Server::end_all() {
    for (auto& c : connections) {
        if (c->done) continue;
        ::shutdown(c->fd, SHUT_RDWR);
        end(*c, false);
    }
    connections.clear();
    saving.clear();
    open_now.store(0);
    waiting_now.store(0);
    descriptors_now.store(0);
}

// Wakes the server's thread: a document was stored, or a read done.
std::function<void()> live_server::Server::waker() const {
    return [fd = wake_write] {
        const char one = 1;
        [[maybe_unused]] const ssize_t n = ::write(fd, &one, 1);
    };
}

// Gives the connection's read to the disk's reader: `length` bytes of `fd` from `at`, or the workspace
// document of `length` bytes at most when `fd` is -1. False when the reader cannot start (a file's bytes
// are then sent as they come; the workspace GET is answered busy).
bool live_server::Server::read_on_disk(Connection& c, int fd, std::uint64_t at, std::uint64_t length) {
    if (!disk_reader) disk_reader = std::make_unique<live_server::DiskReader>(waker());
    auto r = std::make_unique<live_server::DiskRead>();
    r->owner = &c;
    r->fd = fd;
    r->at = at;
    r->length = length;
    if (fd < 0) {
        // The reader fills the room made here, so it allocates nothing; a read it ends without reading is
        // answered as a busy one.
        r->workspace = roots.workspace_file;
        r->found.kind = LiveWorkspaceRead::Kind::busy;
        r->found.bytes.reserve(static_cast<std::size_t>(length) + 1);
    }
    if (!disk_reader->read(r.get())) return false;
    c.disk = r.release();
    c.disk_since = now;
    c.waiting = false;
    return true;
}

// The connections whose reads are done go on: the workspace is answered from what was read, a file's bytes
// sent, or its answer ended where the reader found nothing more of it. A read whose connection ended
// meanwhile closes the file it kept open.
void live_server::Server::answer_disk_reads() {
    if (!disk_reader) return;
    for (live_server::DiskRead* next = disk_reader->take_read(); next;) {
        const std::unique_ptr<live_server::DiskRead> r(std::exchange(next, next->next));
        Connection* c = r->owner;
        if (!c) {
            if (r->fd >= 0) release_file(r->fd);
            continue;
        }
        c->disk = nullptr;
        if (r->fd < 0) {
            c->workspace = std::move(r->found);
            c->phase = Phase::answer;
            answer_request(*c);
        } else if (r->got == 0) {
            // The file ends where the answer stands (it shrank under it), or cannot be read there: the answer
            // cannot be finished and ends as a short file's does.
            end(*c, false);
        } else {
            live_server::resume_after_disk(*c, now - c->disk_since);
            // The socket may have filled meanwhile: then the answer goes on once it has room.
            if (live_server::room_to_send(c->fd)) send_more(*c);
            else c->waiting = true;
        }
    }
}

}  // namespace quor::jov
