#pragma once
// Limits every HTTP request obeys: how long to wait for a connection, how long a transfer may stall
// without receiving a byte, how long a whole request may take, and the largest body accepted.

#include <cstddef>

namespace engine::net {

class HttpSettings {
public:
    static int connectTimeoutMs();
    static int stallTimeoutMs();
    // The whole request, from the start to the last byte; a server trickling bytes ends here.
    static int deadlineMs();
    static size_t maxBodyBytes();
    static void SetConnectTimeoutMs(int ms);
    static void SetStallTimeoutMs(int ms);
    static void SetDeadlineMs(int ms);
    static void SetMaxBodyBytes(size_t bytes);
    // Back to the defaults (10 s to connect, 20 s of silence, 5 min in all, 256 MB).
    static void Reset();
};

}  // namespace engine::net
