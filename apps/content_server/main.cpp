// Serves a built content folder on 127.0.0.1 until interrupted.
//   content_server --root <folder> [--port <n>]

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "apps/content_server/ContentServer.h"

namespace {
std::atomic<bool> stopRequested{false};
// Only sets the flag, since little else is allowed in a signal handler; stopping the server joins
// a thread and is left to main.
void OnSignal(int) {
    stopRequested = true;
}
}  // namespace

int main(int argc, char** argv) {
    std::string root;
    int port = 0;
    // Reads options in pairs: an unknown one is skipped with its value, and a last one without a
    // value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--root"))
            root = argv[i + 1];
        else if (!std::strcmp(argv[i], "--port"))
            port = std::atoi(argv[i + 1]);
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: content_server --root <folder> [--port <n>]\n");
        return 2;
    }
    ContentServer server(root);
    int bound = server.Start(port);
    if (bound < 0) {
        std::fprintf(stderr, "content_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("content_server: serving %s at %s\n", root.c_str(), server.baseUrl().c_str());
    // Output to a pipe is buffered, so without the flush a program waiting for the address would
    // not see it yet.
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
