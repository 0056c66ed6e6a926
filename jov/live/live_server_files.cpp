#include "jov/live/live_server_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "engine/core/file_beneath.h"
#include "jov/live/live_server_connection.h"
#include "jov/live/live_server_impl.h"
#include "jov/live/live_server_loop.h"
#include "jov/live/live_static_files.h"

namespace quor::jov {

namespace fs = std::filesystem;

LiveServedFile open_live_file(const fs::path& folder, std::string_view relative) {
    return live_file_opened(open_beneath(folder, relative));
}

namespace {

// The first place of `path` in the roots holding a regular file, each place opened by `open`.
template <typename Open>
LiveServedFile first_place_served(const JovLiveGameRoots& roots, std::string_view path, Open&& open) {
    using Kind = LiveServedFile::Kind;
    LiveServedFile found;
    for (const LiveAssetPlace& place : live_asset_places(roots, path)) {
        LiveServedFile file = open(place.root, place.relative);
        if (file.kind == Kind::file || file.kind == Kind::busy) return file;
        if (file.kind == Kind::not_regular || (file.kind == Kind::failed && found.kind == Kind::absent))
            found.kind = file.kind;
    }
    return found;
}

}  // namespace

LiveServedFile open_live_asset(const JovLiveGameRoots& roots, std::string_view path) {
    return first_place_served(roots, path, open_live_file);
}

void LiveServedFolders::keep(const JovLiveGameRoots& roots) {
    close_all();
    for (const fs::path* root : {&roots.web_dist, &roots.engine_dir, &roots.public_dir, &roots.legacy_media_dir}) {
        if (root->empty()) continue;
        folders_.push_back({*root});
        folder(folders_.back());
    }
}

LiveServedFile LiveServedFolders::open_asset(const JovLiveGameRoots& roots, std::string_view path) {
    return first_place_served(roots, path, [this](const fs::path& folder, std::string_view relative) {
        return open_file(folder, relative);
    });
}

LiveServedFile LiveServedFolders::open_file(const fs::path& folder, std::string_view relative) {
    auto at = std::find_if(folders_.begin(), folders_.end(),
                           [&](const Kept& k) { return k.path.native() == folder.native(); });
    if (at == folders_.end()) {
        folders_.push_back({folder});
        at = folders_.end() - 1;
    }
    const int fd = this->folder(*at);
    return live_file_opened(fd < 0 ? -1 : open_beneath(fd, relative));
}

int LiveServedFolders::folder(Kept& kept) {
    const char* path = kept.path.empty() ? "." : kept.path.c_str();
    struct stat now{};
    if (::stat(path, &now) != 0) {
        const int err = errno;
        close_kept(kept);
        errno = err;
        return -1;
    }
    if (kept.fd >= 0 && now.st_dev == kept.dev && now.st_ino == kept.ino) return kept.fd;
    close_kept(kept);
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat opened{};
    if (fd < 0) return -1;
    if (::fstat(fd, &opened) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    kept = {std::move(kept.path), fd, opened.st_dev, opened.st_ino};
    return fd;
}

void LiveServedFolders::close_kept(Kept& kept) {
    if (kept.fd >= 0) ::close(kept.fd);
    kept.fd = -1;
}

void LiveServedFolders::close_all() {
    for (Kept& kept : folders_) close_kept(kept);
    folders_.clear();
}

void live_server::Server::answer_static(Connection& c, const Request& req) {
    using Kind = LiveServedFile::Kind;
    const bool head_only = req.method == "HEAD";
    LiveServedFile file = folders->open_asset(roots, req.path);
    // A process out of descriptors below the cap: connections that may make room give theirs (the open
    // takes the file's, and the folder's too when the folder is opened again).
    for (int tries = 0; tries < 2 && file.kind == Kind::busy && free_a_descriptor(&c, true); ++tries)
        file = folders->open_asset(roots, req.path);
    const auto busy = [&] {
        reply(c, "503 Service Unavailable", kTextType, "Service Unavailable", head_only, kRetryAfter);
    };
    switch (file.kind) {
        case Kind::file: break;
        case Kind::absent: return reply(c, "404 Not Found", kTextType, "Not Found: " + req.path, head_only);
        case Kind::failed: return reply(c, "404 Not Found", kTextType, "Not Found", head_only);
        case Kind::not_regular: return reply(c, "403 Forbidden", kTextType, "Forbidden", head_only);
        case Kind::busy: return busy();
    }
    const std::uint64_t size = file.size;
    // The server sends no validator, so an If-Range never matches: the whole file answers it.
    const LiveByteRange range = req.if_range ? LiveByteRange{} : parse_live_byte_range(req.range, size);
    const bool part = range.kind == LiveByteRange::Kind::part;
    const bool unsatisfiable = range.kind == LiveByteRange::Kind::unsatisfiable;
    const std::uint64_t start = part ? range.start : 0;
    const std::uint64_t length = part ? range.end - range.start + 1 : size;
    constexpr std::string_view kUnsatisfiableBody = "Range Not Satisfiable";
    // A file kept open for its bytes is one more descriptor at the cap, kept for it since its connection
    // was taken; without that, room is made for it, and a client that finds none is asked to come back,
    // never told the file is missing.
    const bool keeps_file = !head_only && !unsatisfiable && length > 0;
    if (keeps_file && !c.owes_file && !make_room(0, 1, &c)) {
        ::close(file.fd);
        return busy();
    }
    const bool immutable = starts_with(req.path, "/assets/");
    const std::string name = req.path == "/" ? std::string("index.html") : req.path;
    std::string& head = c.out;
    head.clear();
    if (part) head.append("HTTP/1.1 206 Partial Content\r\n");
    else if (unsatisfiable) head.append("HTTP/1.1 416 Range Not Satisfiable\r\n");
    else head.append("HTTP/1.1 200 OK\r\n");
    head.append("Content-Type: ")
        .append(unsatisfiable ? kTextType : mime_type_for_ext(fs::path(name).extension().string()))
        .append("\r\n");
    head.append("Content-Length: ")
        .append(std::to_string(unsatisfiable ? kUnsatisfiableBody.size() : length))
        .append("\r\n");
    head.append("Accept-Ranges: bytes\r\n");
    if (part) {
        head.append("Content-Range: bytes ").append(std::to_string(range.start)).append("-");
        head.append(std::to_string(range.end)).append("/").append(std::to_string(size)).append("\r\n");
    } else if (unsatisfiable) {
        head.append("Content-Range: bytes */").append(std::to_string(size)).append("\r\n");
    }
    head.append("Cache-Control: ")
        .append(immutable ? "public, max-age=31536000, immutable" : "no-store, no-cache, must-revalidate")
        .append("\r\n");
    if (!immutable) head.append("Pragma: no-cache\r\n");
    head.append("Connection: close\r\n\r\n");
    if (unsatisfiable && !head_only) head.append(kUnsatisfiableBody);
    c.out_at = 0;
    c.answering = true;
    c.send_began = now + std::chrono::milliseconds(limits.send_timeout_ms);
    c.sent = 0;
    if (!keeps_file) {
        ::close(file.fd);
        return;
    }
    c.file = share_file(file);
    settle_owed(c);
    c.file_at = static_cast<off_t>(start);
    c.file_due = length;
}

// The descriptor an answer sends `file` from: the one already open for the same file, `file`'s own closed,
// or `file`'s, one descriptor more. Every byte is read at its offset, so answers share it at any place.
int live_server::Server::share_file(const LiveServedFile& file) {
    for (SharedFile& open_file : shared_files) {
        if (open_file.device != file.device || open_file.inode != file.inode) continue;
        ::close(file.fd);
        ++open_file.users;
        return open_file.fd;
    }
    shared_files.push_back({file.fd, file.device, file.inode, 1});
    ++descriptors;
    publish_counts();
    return file.fd;
}

// An answer is done with its file: the last one closes it, one descriptor fewer.
void live_server::Server::release_file(int fd) {
    const auto at = std::find_if(shared_files.begin(), shared_files.end(),
                                 [fd](const SharedFile& f) { return f.fd == fd; });
    if (at == shared_files.end() || --at->users > 0) return;
    ::close(fd);
    shared_files.erase(at);
    --descriptors;
    publish_counts();
    accept_resumes = {};  // a descriptor is free again
}

}  // namespace quor::jov
