#include "jov/live/live_server_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/sendfile.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <vector>

#include "jov/live/live_server_disk.h"
#include "jov/live/live_server_impl.h"

namespace quor::jov {

namespace live_server {

Clock::duration transfer_time(std::uint64_t bytes, std::uint32_t rate) {
    const std::uint64_t r = rate == 0 ? 1 : rate;
    const std::uint64_t seconds = std::min<std::uint64_t>(bytes / r, std::uint64_t{1} << 32);
    return std::chrono::seconds(seconds) + std::chrono::microseconds((bytes % r) * 1000000 / r);
}

std::uint64_t bytes_in(Clock::duration time, std::uint32_t rate) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    if (us <= 0) return 0;
    const std::uint64_t r = rate == 0 ? 1 : rate;
    return static_cast<std::uint64_t>(us) / 1000000 * r + static_cast<std::uint64_t>(us) % 1000000 * r / 1000000;
}

void resume_after_disk(Connection& c, Clock::duration on_disk) {
    if (on_disk <= Clock::duration::zero()) return;
    c.progress += on_disk;
    c.marked += on_disk;
    c.send_began += on_disk;
    c.deadline += on_disk;
}

short wanted_events(const Connection& c) {
    if (c.disk) return 0;  // it waits on the disk, not on its client
    const bool sending = c.out_at < c.out.size() || c.file_due > 0;
    short events = sending ? POLLOUT : 0;
    if (c.phase == Phase::head || (c.phase == Phase::body && !sending) || c.shut) events |= POLLIN;
    return events;
}

long untaken_bytes(int fd) {
#if defined(__linux__)
    int n = 0;
    return ::ioctl(fd, SIOCOUTQ, &n) == 0 ? n : -1;
#elif defined(SO_NWRITE)
    int n = 0;
    socklen_t len = sizeof n;
    return ::getsockopt(fd, SOL_SOCKET, SO_NWRITE, &n, &len) == 0 ? n : -1;
#else
    (void)fd;
    return -1;
#endif
}

bool peer_window_open(int fd) {
#if defined(__linux__)
    tcp_info info{};
    socklen_t len = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0) return false;
    // An older system gives a shorter record, without the window.
    if (len < offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd) return false;
    return info.tcpi_snd_wnd > 0;
#else
    (void)fd;
    return false;
#endif
}

void count_taken(Connection& c, long untaken, Clock::time_point now, std::uint32_t min_rate) {
    if (untaken < c.untaken) c.taken += static_cast<std::uint64_t>(c.untaken - untaken);
    c.untaken = untaken;
    const bool whole = untaken == 0;
    if (c.taken == 0 || (!whole && c.taken < bytes_in(now - c.marked, min_rate))) return;
    c.marked = now;
    c.taken = 0;
    if (!whole && !c.filled) {
        c.filled = true;  // perhaps only the client's buffer: the rate counts from here
        return;
    }
    c.filled = true;
    c.progress = now;
    c.take = Connection::Take::some;
}

void tell_take(Connection& c, bool open, Clock::time_point now, Clock::duration quiet) {
    using Take = Connection::Take;
    if (c.take == Take::some) return;
    const auto taken_all = static_cast<long long>(c.sent) - c.untaken;  // of the answer, since it began
    if (c.held >= 0 && (open || taken_all > c.held)) {
        c.take = Take::some;
        return;
    }
    if (open) return;  // its buffer still filling
    if (c.held < 0) c.held = std::max(taken_all, 0LL);
    else if (now - c.last_send >= quiet) c.take = Take::nothing;
}

void hold_little_unsent(int fd) {
#if defined(TCP_NOTSENT_LOWAT)
    const int most = kMostUnsent;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &most, sizeof most);
#else
    (void)fd;
#endif
}

bool room_to_send(int fd) {
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) != 0;
}

ssize_t send_from_file(int socket, int file, off_t at, std::size_t length) {
#if defined(__linux__)
    // The call cannot be asked for no SIGPIPE, so the thread holds the signal back from its first call on (only the
    // server's thread sends files, and it starts no process), and one a call raised is taken at once: a call that
    // found the client gone sent less than it was given, some bytes perhaps.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    thread_local const bool held_back = ::pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr) == 0;
    off_t offset = at;
    const ssize_t n = ::sendfile(socket, file, &offset, length);
    if (held_back && (n < 0 || static_cast<std::size_t>(n) < length)) {
        const int err = errno;
        const timespec none{0, 0};
        while (::sigtimedwait(&pipe_signal, nullptr, &none) < 0 && errno == EINTR) {
        }
        errno = err;
    }
    return n;
#else
    (void)socket;
    (void)file;
    (void)at;
    (void)length;
    errno = ENOSYS;
    return -1;
#endif
}

void reset_on_close(int fd) {
    const linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
}

}  // namespace live_server

namespace {

// The most of a file handed to the socket at once: what the socket holds unsent at most, so a piece is read
// only when the socket has room for about as much.
constexpr std::size_t kFileChunk = live_server::kMostUnsent;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// Holds a send's last partial segment back until more bytes, or the shutdown, push it.
#if defined(MSG_MORE)
constexpr int kHoldBack = MSG_MORE;
#else
constexpr int kHoldBack = 0;
#endif

}  // namespace

// The time-outs: a head or body not there by its deadline, an answer not taken by its own, a close done.
// A connection whose document is being stored has none: its answer follows the write.
void live_server::Server::look_at_deadlines(Connection& c) {
    if (c.phase == Phase::answer && c.untaken >= 0 && now >= c.next_look) look_at_taken(c);
    if (c.shut && !c.whole && c.untaken <= 1) {
        // All taken when nothing but the closing FIN may still be untaken (or the system does not tell).
        c.whole = true;
        c.phase = Phase::closing;
        c.progress = now;
        c.deadline = now + std::chrono::milliseconds(std::max(limits.linger_ms, 0));
    }
    if (now < c.deadline) return;
    switch (c.phase) {
        case Phase::head: return end(c, false);  // too slow: no answer
        case Phase::body:
            c.body.ended = true;
            c.body_state = Connection::Body::ended;
            return answer_request(c);
        case Phase::closing: return end(c, false);
        case Phase::answer: return end(c, true);  // not taken in time, so what is left is dropped at once
        case Phase::saving:
        case Phase::reading: return;
    }
}

// Reads what the head's client sent; a head whole is answered at once, one refused or cut ends the
// connection without an answer.
void live_server::Server::read_head(Connection& c) {
    char chunk[kLiveReceiveChunk];
    for (;;) {
        const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            c.progress = now;
            if (take_live_head_bytes(c.head, std::string_view(chunk, static_cast<std::size_t>(n)))) break;
            if (c.head.refused) return end(c, false);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        return end(c, false);  // closed or failed before its head
    }
    auto head = parse_live_request_head(c.head.head(), port);
    if (!head) return end(c, false);
    c.request.emplace(Request{std::move(*head), c.head.rest()});
    c.head = {};
    answer_request(c);
}

// Reads the body's next bytes, never past its announced length; once it is whole (or the client stopped
// first), the request is answered.
void live_server::Server::read_body(Connection& c) {
    char chunk[kLiveReceiveChunk];
    for (std::size_t want = live_body_wanted(c.body); want > 0; want = live_body_wanted(c.body)) {
        const ssize_t n = ::recv(c.fd, chunk, want, 0);
        if (n > 0) {
            c.progress = now;
            c.body.body.append(chunk, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        c.body.ended = true;
        break;
    }
    c.body_state = c.body.complete() ? Connection::Body::whole : Connection::Body::ended;
    answer_request(c);
}

// The staged close of a connection whose answer was handed whole to the socket: its sending side is shut
// (the client sees the answer end), then what the client still sends (the rest of a body refused early, a
// pipelined request) is read and dropped until the client closes, so it never turns into a reset that
// loses the answer. Until the client has taken the whole answer, the answer's own deadline holds; once it
// has, the reading lasts `linger_ms` at most. Dropping more than `linger_bytes` cuts the connection off.
void live_server::Server::read_and_drop(Connection& c) {
    char sink[16384];
    for (;;) {
        const ssize_t n = ::recv(c.fd, sink, sizeof sink, 0);
        if (n > 0) {
            c.dropped += static_cast<std::size_t>(n);
            if (c.whole) c.progress = now;
            if (c.dropped > limits.linger_bytes) return end(c, true);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        // The client's end (it closed or stopped sending: the system still delivers the answer's rest), or
        // an error.
        return end(c, false);
    }
}

// Answers the request whose head (and body, if the answer asked for one) has been read. An answer that asks
// for the body first sets the connection to read it, with a "100 Continue" to a client that waits for one;
// one that stores a document is sent once the document is stored.
void live_server::Server::answer_request(Connection& c) {
    for (;;) {
        answer(c, *c.request);
        if (c.body_state != Connection::Body::wanted || c.phase == Phase::body) break;
        c.body = begin_live_body(c.request->content_length, std::move(c.request->rest));
        if (live_body_wanted(c.body) == 0) {
            c.body_state = Connection::Body::whole;
            continue;
        }
        c.phase = Phase::body;
        c.deadline = now + std::chrono::milliseconds(limits.body_deadline_ms) +
                     live_server::transfer_time(c.request->content_length, limits.min_bytes_per_second);
        if (c.request->expect_continue) {
            c.out.assign(kContinue);
            c.out_at = 0;
            send_more(c);
            if (c.done) return;
        }
        if (c.out_at >= c.out.size()) read_body(c);
        return;
    }
    if (c.body_state == Connection::Body::wanted) return;  // the body is being read
    if (c.phase == Phase::saving || c.phase == Phase::reading || c.done) return;  // answered once stored or read
    if (!c.answering) return end(c, false);                // no answer (cannot happen: every route answers)
    start_answer(c);
}

// The answer in `out` (and the file after it) starts on its way.
void live_server::Server::start_answer(Connection& c) {
    begin_answer(c);
    send_more(c);
}

// An answer starts: what its client takes is counted from here, and its stall too (its client had
// nothing to take before).
void live_server::Server::begin_answer(Connection& c) {
    c.phase = Phase::answer;
    c.progress = std::max(c.progress, now);
    settle_owed(c);
    // Nothing sent yet, nothing untaken, unless a "100 Continue" went first.
    c.untaken = c.request->expect_continue ? live_server::untaken_bytes(c.fd) : (live_server::kKnowsUntaken ? 0 : -1);
    c.taken = 0;
    c.marked = now;
    c.take = Connection::Take::unseen;
    c.held = -1;
    c.filled = false;
    c.last_send = now;
    c.next_look = now + first_look() / 2;
    set_send_deadline(c);
}

// Every byte of an answer has its deadline: the send time-out, then the minimum rate for all bytes up to it.
// What is due now is the next piece, up to its end.
void live_server::Server::set_send_deadline(Connection& c) {
    const std::uint64_t piece =
        c.out_at < c.out.size() ? c.out.size() - c.out_at : std::min<std::uint64_t>(kFileChunk, c.file_due);
    c.deadline = c.send_began + live_server::transfer_time(c.sent + piece, limits.min_bytes_per_second);
}

// The answer's next piece of its file, only bytes in memory (unless `wait`): its length in `got`, or where it
// is instead. The piece that ends the answer is read into `file_piece` (`copied`), so a small answer leaves in
// one send with its head and its FIN; bytes the system counts in memory may still be on their way from the
// disk (another answer's read brought them in), so those are read without waiting for them. Any other piece
// goes from the system's memory to the socket uncopied, as far as the file's mapping shows its pages there and
// read whole: an answer whose client takes none of it costs no copy.
live_server::Server::Piece live_server::Server::read_piece(Connection& c, std::size_t& got, bool& copied,
                                                           bool wait) {
    auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kFileChunk, c.file_due));
    copied = !live_server::kSendsFromFile || want == c.file_due;
    if (!wait) {
        // Bytes not in memory are read on the disk's reader's thread first, and the answer goes on once they
        // are. Every piece is looked at, those read ahead too: the system may have dropped them again since.
        const auto count = copied ? FileLook::Count::cached : FileLook::Count::read_whole;
        const long long in_memory = c.look.in_memory(c.file, static_cast<std::uint64_t>(c.file_at) + c.file_due,
                                                        static_cast<std::uint64_t>(c.file_at), want, count);
        if (in_memory < 0 || static_cast<std::uint64_t>(in_memory) < c.file_due) read_nothing_ahead(c);
        if (in_memory == 0) return Piece::on_disk;
        if (in_memory > 0) want = static_cast<std::size_t>(in_memory);
        else copied = true;  // the system does not tell: a read that never waits stands for the look
    }
    if (!copied) {
        got = want;
        return Piece::read;
    }
    file_piece.resize(kFileChunk);
    ssize_t n;
    do {
#if defined(RWF_NOWAIT)
        iovec into{file_piece.data(), want};
        n = ::preadv2(c.file, &into, 1, c.file_at, wait ? 0 : RWF_NOWAIT);
        // A file system that cannot read without waiting: the look above stands for it.
        if (n < 0 && errno == EOPNOTSUPP) n = ::preadv2(c.file, &into, 1, c.file_at, 0);
#else
        n = ::pread(c.file, file_piece.data(), want, c.file_at);
#endif
    } while (n < 0 && errno == EINTR);
    if (n < 0 && errno == EAGAIN) return Piece::on_disk;
    if (n <= 0) return Piece::ended;  // the file shrank under the answer, or cannot be read
    got = static_cast<std::size_t>(n);
    return Piece::read;
}

// Sends what the socket takes of `out` and the file after it: every byte by its deadline (the send time-out,
// then the minimum rate for all bytes up to it). The answer's head goes with the file's first piece, so a
// small answer is one send; a piece sent from the file follows its head held back for it, so they leave
// together. The file is sent again from where the socket stopped taking it, so a waiting answer holds no copy
// of it. One piece of a file at most goes in a turn, so a download's turn holds the other connections no
// longer than that; the socket's room brings the answer back the next turn. A "100 Continue" sent whole
// returns to the body; an answer sent whole shuts the sending side.
void live_server::Server::send_more(Connection& c) {
    for (bool piece_sent = false;;) {
        const std::size_t head = c.out.size() - c.out_at;
        std::size_t piece = 0;
        bool copied = true;
        if (c.file_due > 0 && piece_sent && head == 0) return;  // its next piece goes next turn
        if (c.file_due > 0 && (head == 0 || c.answering)) {
            const Piece found = read_piece(c, piece, copied, false);
            if (found == Piece::on_disk && head == 0) {
                if (read_on_disk(c, c.file, static_cast<std::uint64_t>(c.file_at),
                                 std::min(c.file_due, live_server::kDiskReadAhead)))
                    return;
                // No reader: the bytes are read as they come.
                if (read_piece(c, piece, copied, true) != Piece::read) return end(c, false);
            } else if (found == Piece::ended && head == 0) {
                return end(c, false);  // the answer cannot be finished
            }
        }
        if (head == 0 && piece == 0) break;
        // A piece from the file goes after the head, in a send of its own.
        const std::size_t of_file = copied || head == 0 ? piece : 0;
        ssize_t n;
        if (!copied && head == 0) {
            n = live_server::send_from_file(c.fd, c.file, c.file_at, piece);
        } else {
            iovec parts[2] = {{c.out.data() + c.out_at, head}, {file_piece.data(), of_file}};
            msghdr message{};
            message.msg_iov = head > 0 ? parts : parts + 1;
            message.msg_iovlen = (head > 0 ? 1 : 0) + (of_file > 0 ? 1 : 0);
            // The answer's last bytes are held back for the shutdown that follows them, so its FIN leaves with
            // them in one segment instead of one of its own; a head, for the piece that follows it.
            const bool last = c.answering && of_file == c.file_due;
            const bool more = last || of_file < piece;
            n = ::sendmsg(c.fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT | (more ? kHoldBack : 0));
        }
        if (n > 0) {
            // Where the system does not tell what the client took, a send that went through stands for it.
            if (c.untaken >= 0) c.untaken += static_cast<long>(n);
            else c.progress = now;
            const std::size_t of_head = std::min(head, static_cast<std::size_t>(n));
            c.out_at += of_head;
            c.file_at += static_cast<off_t>(static_cast<std::size_t>(n) - of_head);
            c.file_due -= static_cast<std::size_t>(n) - of_head;
            piece_sent = piece_sent || static_cast<std::size_t>(n) > of_head;
            if (c.answering) {
                c.sent += static_cast<std::uint64_t>(n);
                c.last_send = now;
                set_send_deadline(c);
            }
            if (static_cast<std::size_t>(n) < head + of_file) {
                c.waiting = true;  // the socket took all it had room for: it waits on its client
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            c.waiting = true;
            return;
        }
        return end(c, false);  // the client went, or the file ends before the answer does (it shrank)
    }
    c.out.clear();
    c.out_at = 0;
    if (c.answering) shut_sending(c);
}

// The disk's reader reads ahead for an answer that is more than the piece in memory now, so the system reads
// none ahead of its own: sending a piece in memory never starts a read of the next ones on the server's
// thread. An answer sent whole from memory at once has no next piece, and is spared the call.
void live_server::Server::read_nothing_ahead(Connection& c) {
    if (c.reads_ahead_off) return;
    c.reads_ahead_off = true;
#if defined(POSIX_FADV_RANDOM)
    ::posix_fadvise(c.file, 0, 0, POSIX_FADV_RANDOM);
#endif
}

// The whole answer is in the socket: the client sees it end, and what it still sends is read and dropped.
void live_server::Server::shut_sending(Connection& c) {
    close_file(c);
    ::shutdown(c.fd, SHUT_WR);
    c.shut = true;
    c.waiting = true;
    look_at_taken(c);
    look_at_deadlines(c);
}

// How often the server looks at what an answer's client took: often enough to tell a client that stopped
// reading from one that reads in bursts, well within the stall time.
int live_server::Server::look_ms() const { return std::clamp(limits.answer_stall_ms / 8, 1, 250); }

// When the server has told whether an answer's client takes it at all, counted from the answer's start: an
// eighth of the stall time. Half of it goes by before the look that waits for the client's buffer to fill.
live_server::Clock::duration live_server::Server::first_look() const {
    return std::chrono::milliseconds(std::max(limits.answer_stall_ms, 0) / 8);
}

// Looks at what the answer's client took since the last look (count_taken), and while the server has not
// told whether it takes the answer at all, at its window too (tell_take), every half first look until then.
void live_server::Server::look_at_taken(Connection& c) {
    c.next_look = now + std::chrono::milliseconds(look_ms());
    if (c.untaken < 0) return;
    const long untaken = live_server::untaken_bytes(c.fd);
    if (untaken < 0) return;
    live_server::count_taken(c, untaken, now, limits.min_bytes_per_second);
    if (c.take == Connection::Take::some) return;
    live_server::tell_take(c, live_server::peer_window_open(c.fd), now, first_look());
    // Until told: every half first look while the window has not been seen shut, then when the client will
    // have been quiet a whole first look since the server last handed its socket bytes.
    if (c.take == Connection::Take::unseen)
        c.next_look = c.held >= 0 ? std::max<live_server::Clock::time_point>(now + std::chrono::milliseconds(1),
                                                                              c.last_send + first_look())
                                  : now + std::max<live_server::Clock::duration>(first_look() / 2,
                                                                                 std::chrono::milliseconds(1));
}

// The request's body, once read whole. The first time an answer asks, the body is not there yet: the
// answer is put off (false, and nothing it replies counts), the body read, and the request answered again.
bool live_server::Server::take_body(Connection& c, std::string& body) {
    if (c.body_state == Connection::Body::none) c.body_state = Connection::Body::wanted;
    if (c.body_state != Connection::Body::whole) return false;
    body = std::move(c.body.body);
    return true;
}

void live_server::Server::reply(Connection& c, std::string_view status, std::string_view type,
                                    std::string_view body, bool head_only, std::string_view extra_fields) {
    if (c.body_state == Connection::Body::wanted || c.answering) return;
    std::string& out = c.out;
    out.clear();
    out.reserve(160 + extra_fields.size() + body.size());
    out.append("HTTP/1.1 ").append(status).append("\r\nContent-Type: ").append(type);
    out.append("\r\nContent-Length: ").append(std::to_string(body.size())).append("\r\n").append(extra_fields);
    out.append("Cache-Control: no-cache\r\nConnection: close\r\n\r\n");
    if (!head_only) out.append(body);
    c.out_at = 0;
    c.answering = true;
    c.send_began = now + std::chrono::milliseconds(limits.send_timeout_ms);
    c.sent = 0;
}

}  // namespace quor::jov
