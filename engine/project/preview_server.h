// Static-file HTTP server on the loopback address for previewing a web export in a browser.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quor {

/// Serves one folder on 127.0.0.1 at a port the system picks, one request per connection, with the
/// cross-origin isolation and no-store headers on every answer. Runs on a thread of its own.
class WebPreviewServer {
public:
    /// A stopped server.
    WebPreviewServer();
    /// Stops serving (as stop) and frees the server.
    ~WebPreviewServer();
    WebPreviewServer(const WebPreviewServer&) = delete;
    WebPreviewServer& operator=(const WebPreviewServer&) = delete;

    /// Serves `folder`, stopping any earlier run first. False with a reason in `error` (when given)
    /// when the folder is missing or the socket cannot be created or bound; the server is then stopped.
    bool start(const std::filesystem::path& folder, std::string* error = nullptr);
    /// Stops serving and closes every connection; returns promptly, also with silent clients connected.
    void stop();
    /// True while serving.
    bool is_running() const;
    /// Bound port, 0 when stopped.
    std::uint16_t port() const;
    /// "http://127.0.0.1:<port>/" while running, empty otherwise.
    std::string url() const;

private:
    struct Impl;
    Impl* impl_;
};

/// Content type answered for a file name, chosen by its lower-cased extension.
const char* preview_content_type(std::string_view file_name);

}  // namespace quor
