// Runs the live-game server for outside clients (curl, Python) and answers commands on stdin:
//   stats  -> "threads=N fds=M running=0|1 port=P"
//   stop   -> stops the server, then prints the stats
//   start  -> starts it again on the same roots and port 0, then prints the base URL
//   enqueue TYPE PAYLOAD -> queues a command from the studio side and prints its id
// Usage: live_server_probe --root DIR [--web-dist DIR] [--workspace FILE] [--port N] [--head-ms N]
//        [--body-ms N] [--send-ms N] [--cap N] [--quiet-ms N] [--stall-ms N] [--linger-ms N] [--rate N]
//        [--nofile N] [--hold-fds N]
//   --nofile N    the process may open N descriptors at once (its soft limit), set before the server starts
//   --hold-fds N  the process holds N more descriptors open (of /dev/null) beside the server's
// Prints the base URL on the first line once the server runs; ends when stdin closes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "jov/live/live_game_server.h"

namespace {

int count_entries(const char* dir) {
    DIR* d = ::opendir(dir);
    if (!d) return -1;
    int n = 0;
    while (const dirent* e = ::readdir(d))
        if (e->d_name[0] != '.') ++n;
    ::closedir(d);
    return n - 1;  // the descriptor of this listing
}

int thread_count() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    return -1;
}

void print_stats(const quor::jov::JovLiveGameServer& server) {
    std::cout << "threads=" << thread_count() << " fds=" << count_entries("/proc/self/fd")
              << " running=" << (server.is_running() ? 1 : 0) << " port=" << server.port() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root, web_dist, workspace;
    int port = 0;
    long nofile = 0, hold = 0;
    quor::jov::JovLiveServerLimits limits;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--root") root = value;
        else if (key == "--web-dist") web_dist = value;
        else if (key == "--workspace") workspace = value;
        else if (key == "--port") port = std::atoi(value);
        else if (key == "--head-ms") limits.head_deadline_ms = std::atoi(value);
        else if (key == "--body-ms") limits.body_deadline_ms = std::atoi(value);
        else if (key == "--send-ms") limits.send_timeout_ms = std::atoi(value);
        else if (key == "--cap") limits.max_connections = static_cast<std::size_t>(std::atoi(value));
        else if (key == "--quiet-ms") limits.quiet_ms = std::atoi(value);
        else if (key == "--stall-ms") limits.answer_stall_ms = std::atoi(value);
        else if (key == "--linger-ms") limits.linger_ms = std::atoi(value);
        else if (key == "--rate") limits.min_bytes_per_second = static_cast<std::uint32_t>(std::atol(value));
        else if (key == "--nofile") nofile = std::atol(value);
        else if (key == "--hold-fds") hold = std::atol(value);
        else {
            std::cerr << "live_server_probe: unknown option " << key << "\n";
            return 2;
        }
    }
    if (nofile > 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(nofile);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            std::cerr << "live_server_probe: cannot set the descriptor limit to " << nofile << "\n";
            return 2;
        }
    }
    std::vector<int> held;
    for (long i = 0; i < hold; ++i) held.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    quor::jov::JovLiveGameRoots roots = quor::jov::resolve_live_game_roots(root);
    if (!web_dist.empty()) roots.web_dist = web_dist;
    if (!workspace.empty()) roots.workspace_file = workspace;
    quor::jov::JovLiveGameServer server;
    server.set_limits(limits);
    std::string error;
    if (!server.start(roots, static_cast<std::uint16_t>(port), &error)) {
        std::cerr << "live_server_probe: " << error << "\n";
        return 1;
    }
    std::cout << server.base_url() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "stats") {
            print_stats(server);
        } else if (command == "stop") {
            server.stop();
            print_stats(server);
        } else if (command == "start") {
            if (!server.start(roots, 0, &error)) std::cout << "error " << error << std::endl;
            else std::cout << server.base_url() << std::endl;
        } else if (command == "enqueue") {
            std::string type, payload;
            words >> type;
            std::getline(words >> std::ws, payload);
            std::cout << server.enqueue_command(type, payload) << std::endl;
        }
    }
    server.stop();
    return 0;
}
